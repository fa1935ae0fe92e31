#include <iostream>

#include "HostJob.h"

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(argc, argv, options, error)) {
        std::cerr << "lwhost: " << error << "\n" << HostUsage();
        return 2;
    }
    if (options.showHelp) {
        std::cout << HostUsage();
        return 0;
    }
    return RunHostJob(options, std::cout, std::cerr);
}
