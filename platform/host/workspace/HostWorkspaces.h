#pragma once
// The headless host's workspaces: workspace files (XML) of the user's workspaces folder opened into
// menus, menu items, palettes, tool sets and tools that the library changes through the workspace
// interfaces, and written back when saved. A job can make the host refuse what a real host may refuse.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/IWorkspaceFile.h"

class HostEnvironment;

class HostWorkspaces {
public:
    explicit HostWorkspaces(HostEnvironment& environment) : fEnvironment(environment) {}

    std::shared_ptr<IWorkspaceFile> NewWorkspaceFile();
    std::shared_ptr<IWorkspaceItemIdentifiers> NewIdentifiers();

    // Refusals: file names (case ignored) that do not open, item kinds (WorkspaceItemKind) that cannot be
    // created, names of menu items that cannot be appended to a menu.
    std::set<std::string> refuseOpen;
    std::set<int16_t> refuseCreate;
    std::set<std::string> refuseAppend;

    // Each workspace saved, with its text (GetText) after the save, in the order saved.
    struct Saved {
        std::string path;  // native
        std::string text;  // Windows-1252, as GetText answers it
    };
    std::vector<Saved> saved;

    HostEnvironment& environment() { return fEnvironment; }

private:
    HostEnvironment& fEnvironment;
};

// The host's Python service: a script is recorded, never run.
class HostPythonScripts {
public:
    struct Call {
        TXString folder;
        TXString fileName;
    };
    std::shared_ptr<IVWUnknown> NewInterface();
    std::vector<Call> calls;
    // Told of each call as it is made (the job writes it into the transcript).
    std::function<void(const Call&)> listener;
    // What the service answers (0: the script ran).
    int result = 0;
};
