// lwpatch PREFERENCES USER-WORKSPACES PROGRAM-WORKSPACES: puts the catalogue menu into the user's default
// host workspace. The result is the exit code; messages go to the error stream.
#include <iostream>

#include "PatchRun.h"
#include "ReplacementFile.h"

int main(int argc, char** argv)
{
    RemoveTemporaryFilesOnSignals();
    return RunPatcher(argc, argv, std::cerr);
}
