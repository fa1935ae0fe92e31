#pragma once
// One run of the workspace patcher, from the command line to the exit code.
#include <ostream>
#include <string>

enum PatchResult {
    kPatched = 0,
    kAlreadyPatched = 1,
    kPreferencesUnreadable = 2,
    kBackupFailed = 3,
    kNoDefaultWorkspace = 4,
    kWorkspaceUnreadable = 5,
    kWriteFailed = 6,
    kXmlInitialisationFailed = 7,
};

struct RunSettings {
    std::string preferencesFile = "VectorWorks Preferences.xml";
    std::string userWorkspaceFolder = "./user/workspaces/";
    std::string programWorkspaceFolder = "./program/workspaces/";
};

// The last three arguments when there are at least three, else the defaults.
RunSettings TakeRunSettings(int argc, const char* const argv[]);

// folder + "/" + name + suffix, false when longer than 1023 characters.
bool ComposePath(std::string& path, const std::string& folder, const std::string& name, const char* suffix);

using XmlInitialiser = void (*)(const char* locale);

// Runs the patcher; every progress line and diagnostic goes to `err`. `initialise` stands in for the
// library's platform initialisation.
int RunPatcher(int argc, const char* const argv[], std::ostream& err, XmlInitialiser initialise = nullptr);
