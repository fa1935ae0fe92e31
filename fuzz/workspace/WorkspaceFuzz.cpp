// The workspace patcher's whole run on a workspace of arbitrary bytes: parse, check, patch, write, and a
// second run on the written result. Beside the workspace lie files it may include; outside its folder
// lies one it may not, which must never reach the written result.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "PatchRun.h"
#include "XmlFiles.h"

namespace fs = std::filesystem;

namespace {

fs::path gRoot;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Run()
{
    const std::string prefs = (gRoot / "prefs.xml").string();
    const std::string user = (gRoot / "user").string();
    const std::string program = (gRoot / "program").string();
    const char* argv[] = {"lwpatch", prefs.c_str(), user.c_str(), program.c_str()};
    std::ostream quiet(nullptr);
    return RunPatcher(4, argv, quiet);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Kept set up for the whole process; each run only counts up and down.
    InitialiseXml("en_US");
    gRoot = lwfuzz::ScratchFolder("fuzz-workspace");
    fs::create_directories(gRoot / "user");
    fs::create_directories(gRoot / "program");
    std::ofstream(gRoot / "prefs.xml") << "<Preferences><defaultWorkspace>W</defaultWorkspace></Preferences>";
    std::ofstream(gRoot / "program" / "part.txt") << "beside";
    std::ofstream(gRoot / "program" / "part.xml") << "<r><ResourceManagerID>7</ResourceManagerID></r>";
    std::ofstream(gRoot / "outside.txt") << "OUTSIDE-THE-FOLDER";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path target = gRoot / "user" / "W.vww";
    const fs::path backup = gRoot / "user" / "W-PLBackup.vww";
    fs::remove(target);
    fs::remove(backup);
    lwfuzz::WriteInput(gRoot / "program" / "W.vww", data, size);

    const int first = Run();
    LW_FUZZ_CHECK(first == kPatched || first == kAlreadyPatched || first == kWorkspaceUnreadable);
    LW_FUZZ_CHECK(fs::exists(target) == (first == kPatched));
    LW_FUZZ_CHECK(!fs::exists(backup));
    // No temporary file stays behind.
    LW_FUZZ_CHECK(std::distance(fs::directory_iterator(gRoot / "user"), fs::directory_iterator()) == (first == kPatched));
    if (first != kPatched)
        return 0;

    // What was written reads back, holds the catalogue item, and is backed up but left as it is.
    const std::string patched = ReadBytes(target);
    LW_FUZZ_CHECK(patched.find("OUTSIDE-THE-FOLDER") == std::string::npos);
    LW_FUZZ_CHECK(Run() == kAlreadyPatched);
    LW_FUZZ_CHECK(ReadBytes(target) == patched);
    LW_FUZZ_CHECK(ReadBytes(backup) == patched);
    return 0;
}
