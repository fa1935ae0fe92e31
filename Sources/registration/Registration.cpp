#include "registration/Registration.h"

#include <cstring>

#include "core/LWLogger.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/shell/CommandFrame.h"
#include "core/Singleton.h"
#include "registration/InterfaceComponents.h"

namespace {

struct CommandEntry {
    const char* name;
    int32_t (*run)();
};

// Checks the resource path file interactively (copying the default resources on a first start) and
// answers 1 when the folders are ready.
int32_t CheckFoldersCommand()
{
    if (!CheckProgramFolders())
        return 0;
    // The run log says which folders the check settled on.
    LWLogger::Instance().AddMessage("Data folder: " + GetDataFolder());
    LWLogger::Instance().AddMessage("Settings folder: " + GetSettingsFolder());
    return 1;
}

const CommandEntry kCommands[] = {
    {"CheckProgramFolders", &CheckFoldersCommand},
};

}  // namespace

void RegisterPluginComponents(std::vector<PluginComponent>& components)
{
    // The symbol catalogue command, run by a module action; its name is the catalogue product's.
    components.push_back({EComponentKind::Command, GetResourceString(kListNames, 31962).bytes(), ModuleAction::kRunCommand});
    for (const CommandEntry& c : kCommands)
        components.push_back({EComponentKind::Command, c.name, 0});
    RegisterInterfaceComponents(components);
}

int32_t RunRegisteredCommand(const char* name)
{
    if (!name)
        return -1;
    for (const CommandEntry& c : kCommands) {
        if (std::strcmp(c.name, name) != 0)
            continue;
        return RunInCommandFrame(EFolderSetUp::ByCommand, c.run);
    }
    return -1;
}
