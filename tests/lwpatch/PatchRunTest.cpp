// The parts of a run that the program cannot be made to show from outside.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>

#include "PatchRun.h"
#include "ReplacementFile.h"
#include "SequentialUuid.h"

namespace {

void FailingInitialiser(const char*)
{
    throw xercesc::XMLPlatformUtilsException(__FILE__, __LINE__, xercesc::XMLExcepts::CPtr_PointerIsZero);
}

}  // namespace

TEST(PatchRunTest, FailedInitialisationEndsWithSeven)
{
    // The exception's text comes from the library's message loader, which needs the library set up.
    xercesc::XMLPlatformUtils::Initialize();
    const char* argv[] = {"lwpatch", "p.xml", "user", "program"};
    std::ostringstream err;
    EXPECT_EQ(7, RunPatcher(4, argv, err, FailingInitialiser));
    EXPECT_EQ(0u, err.str().find("preferencesFile - p.xml\nuserWorkspaceFolder - user\nprogramWorkspaceFolder - program\n"
                                 "Error during initialization! :\n"))
        << err.str();
    EXPECT_GT(err.str().size(), std::string("Error during initialization! :\n").size() + 60);
    EXPECT_EQ('\n', err.str().back());
    xercesc::XMLPlatformUtils::Terminate();
}

TEST(PatchRunTest, UuidTextIsUpperCaseInFieldOrder)
{
    const Uuid bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xf0, 0x0d, 0x10, 0x20, 0x30, 0x40, 0x5a, 0xff};
    EXPECT_EQ("01234567-89AB-CDEF-F00D-102030405AFF", FormatUuid(bytes));

    // Time-based: version 1 in the high nibble of byte 6, and a new one each time.
    const Uuid first = NewSequentialUuid();
    const Uuid second = NewSequentialUuid();
    EXPECT_EQ(0x10, first[6] & 0xF0);
    EXPECT_NE(first, second);
}

TEST(PatchRunTest, ComposedPathsAlwaysInsertTheSeparator)
{
    std::string path;
    EXPECT_TRUE(ComposePath(path, "./user/workspaces/", "Standard", ".vww"));
    EXPECT_EQ("./user/workspaces//Standard.vww", path);
    EXPECT_TRUE(ComposePath(path, "user", "Standard", "-PLBackup.vww"));
    EXPECT_EQ("user/Standard-PLBackup.vww", path);
    EXPECT_TRUE(ComposePath(path, std::string(1017, 'f'), "n", ".vww"));
    EXPECT_FALSE(ComposePath(path, std::string(1018, 'f'), "n", ".vww"));
}

// A signal that ends the program while a file is being replaced takes the temporary file with it; the
// file being replaced stays as it was.
TEST(PatchRunTest, SignalsThatEndTheProgramRemoveTheTemporaryFile)
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "lwpatch-signal-XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    const fs::path folder = pattern;
    for (int signal : {SIGTERM, SIGINT, SIGSEGV}) {
        const pid_t pid = fork();
        if (pid == 0) {
            RemoveTemporaryFilesOnSignals();
            ReplacementFile file((folder / "target").string());
            if (!file.IsOpen() || !file.Write("half", 4))
                std::_Exit(100);
            raise(signal);
            std::_Exit(101);
        }
        int status = 0;
        ASSERT_EQ(pid, waitpid(pid, &status, 0));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " ended with " << status;
        EXPECT_TRUE(fs::is_empty(folder)) << signal;
    }
    fs::remove_all(folder);
}
