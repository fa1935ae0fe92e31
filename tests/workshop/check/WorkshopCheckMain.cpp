// workshop-check: the workshop's rules (the ones test_workshop holds the sample kitchens to) on any kitchen
// road's output folder, e.g. of a kitchen scripts/kitchen-gen drew.
//
//   workshop-check [--kitchen NAME] [--program-folder DIR] OUTDIR
//
// Prints each rule held or failed with its findings, then "<held> of <rules> rules held"; exit status 0
// only when every rule holds, 1 when one fails, 2 when the folder cannot be read as a road's output.

#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

int Usage()
{
    std::cerr << "usage: workshop-check [--kitchen NAME] [--program-folder DIR] OUTDIR\n";
    return 2;
}

// The drawing the road was run on: the one <name>-dump.txt of the folder.
std::string KitchenOf(const fs::path& folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        const std::string name = e.path().filename().string();
        const std::string suffix = "-dump.txt";
        if (e.is_regular_file() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(name.substr(0, name.size() - suffix.size()));
    }
    return found.size() == 1 ? found.front() : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    std::string kitchen;
    fs::path programFolder = SourceDir() / "data";
    fs::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--kitchen" && i + 1 < argc)
            kitchen = argv[++i];
        else if (arg == "--program-folder" && i + 1 < argc)
            programFolder = argv[++i];
        else if (arg == "--help" || arg == "-h" || (!arg.empty() && arg[0] == '-') || !folder.empty())
            return Usage();
        else
            folder = arg;
    }
    if (folder.empty())
        return Usage();
    if (kitchen.empty())
        kitchen = KitchenOf(folder);
    if (kitchen.empty() || !fs::is_regular_file(folder / (kitchen + "-dump.txt"))) {
        std::cerr << "workshop-check: " << folder.string()
                  << ": no drawing dump <kitchen>-dump.txt of a kitchen road (name it with --kitchen)\n";
        return 2;
    }
    try {
        const workshop::Workshop w = workshop::Workshop::Read(folder, kitchen, programFolder);
        std::cout << "workshop-check: " << folder.string() << ": kitchen \"" << kitchen << "\", "
                  << w.cabinets.size() << " cabinets\n";
        if (w.cabinets.empty()) {
            std::cout << "FAILED the drawing has no cabinet\n";
            return 1;
        }
        const std::vector<workshop::Rule>& rules = workshop::AllRules();
        size_t held = 0;
        for (const workshop::Rule& rule : rules) {
            std::vector<workshop::Finding> found;
            try {
                found = rule.check(w);
            } catch (const std::exception& e) {
                found.push_back({"-", "-", "-", std::string("the rule stopped: ") + e.what()});
            }
            if (found.empty()) {
                ++held;
                std::cout << "held   " << rule.name << "\n";
                continue;
            }
            std::cout << "FAILED " << rule.name << ": " << rule.what << "\n";
            for (const workshop::Finding& f : found)
                std::cout << "  " << f << "\n";
        }
        std::cout << held << " of " << rules.size() << " rules held\n";
        return held == rules.size() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "workshop-check: " << folder.string() << ": " << e.what() << "\n";
        return 2;
    }
}
