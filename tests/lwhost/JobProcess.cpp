#include "JobProcess.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

void WriteAll(std::FILE* file, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

// The mutation test's coverage build counts the functions each test enters, and the counts are written at
// exit, which the child skips: it writes its program's own and those of the plug-ins it loaded (their
// libraries stay loaded, so their exit handlers never run); elsewhere there are no such functions.
extern "C" int __llvm_profile_write_file(void) __attribute__((weak));

void WriteCoverageCounts(const HostOptions& options)
{
    if (__llvm_profile_write_file)
        __llvm_profile_write_file();
    for (const std::string& path : {options.pluginPath, options.companionPath}) {
        void* library = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            continue;
        if (auto write = reinterpret_cast<int (*)()>(::dlsym(library, "lw_write_coverage_counts")))
            write();
        ::dlclose(library);
    }
}

}  // namespace

int RunHostJobApart(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    std::string none;
    return RunHostJobApart(options, out, err, {}, none);
}

int RunHostJobApart(const HostOptions& options, std::ostream& out, std::ostream& err,
                    const std::function<std::string()>& what, std::string& answer)
{
    // Unnamed files rather than pipes: a drawing dump can be larger than a pipe holds.
    std::FILE* outFile = std::tmpfile();
    std::FILE* errFile = std::tmpfile();
    std::FILE* answerFile = std::tmpfile();
    if (!outFile || !errFile || !answerFile) {
        for (std::FILE* file : {outFile, errFile, answerFile})
            if (file)
                std::fclose(file);
        err << "lwhost job: no temporary file for the output\n";
        return 2;
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::ostringstream childOut, childErr;
        const int status = RunHostJob(options, childOut, childErr);
        WriteAll(outFile, childOut.str());
        WriteAll(errFile, childErr.str());
        if (what)
            WriteAll(answerFile, what());
        std::cout.flush();
        std::fflush(nullptr);
        // Neither the test framework's nor the library's exit handlers belong to the child; the one that
        // removes the data tracker's file of this process is done here, so no test leaves it behind.
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::temp_directory_path(ignored) /
                                    ("lw-datatracker-" + std::to_string(::getpid()) + ".sqlite"),
                                ignored);
        WriteCoverageCounts(options);
        ::_exit(status);
    }
    int waited = 0;
    bool ended = child > 0;
    while (ended && ::waitpid(child, &waited, 0) < 0)
        ended = errno == EINTR;
    out << ReadAll(outFile);
    err << ReadAll(errFile);
    answer = ReadAll(answerFile);
    int status = 2;
    if (child < 0)
        err << "lwhost job: cannot start its process\n";
    else if (!ended)
        err << "lwhost job: its process was lost\n";
    else if (WIFEXITED(waited))
        status = WEXITSTATUS(waited);
    else if (WIFSIGNALED(waited)) {
        status = 128 + WTERMSIG(waited);
        err << "lwhost job: ended by signal " << WTERMSIG(waited) << "\n";
    }
    std::fclose(outFile);
    std::fclose(errFile);
    std::fclose(answerFile);
    return status;
}
