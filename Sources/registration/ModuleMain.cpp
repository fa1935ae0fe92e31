/*
 * Answers the host's module actions: loading, running the catalogue command and registering the
 * help identifier. The data pointer carries values both ways and may be null, so it is tested
 * before each use. The application object only keeps a flag that InitInstance sets.
 */
#include "registration/ModuleMain.h"

#include "catalogue/CatalogueCommand.h"
#include "registration/CommandFrame.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/PluginEntry.h"

namespace {

// Reverse-domain help identifier: maker's domain, the word help and a fixed UUID.
constexpr const char* kHelpIdentifier = "com.lindwerk.help.6F1B2C3D-4E5A-4B6C-8D7E-9F0A1B2C3D4E";

int32_t RunCommand(int32_t* data)
{
    return RunInCommandFrame(EFolderSetUp::BeforeCommand, [data] {
        // The incoming value must be read before the chooser runs and before data is reset to 0
        // below. A null pointer counts as no pending check.
        StartupUpdateCheckPending = data && *data != 0;
        RunCatalogueSymbolChooser();
        if (data)
            *data = 0;
        return ModuleResult::kDone;
    });
}

}  // namespace

TXString GetHelpIdentifier()
{
    return TXString(kHelpIdentifier);
}

int32_t RunModuleAction(int32_t action, int32_t /*message*/, int32_t* data)
{
    switch (action) {
    case ModuleAction::kLoad:
        // The loaded state travels back through data, while the return value is the same kDone
        // that an unknown action gets.
        if (data)
            *data = ModuleResult::kLoaded;
        return ModuleResult::kDone;
    case ModuleAction::kRunCommand:
        return RunCommand(data);
    case ModuleAction::kRegisterHelp:
        return Host().Application().RegisterHelpIdentifier(GetHelpIdentifier()) ? ModuleResult::kHelpAccepted
                                                                                   : ModuleResult::kDone;
    default:
        return ModuleResult::kDone;
    }
}

int32_t AnswerModuleActionZero(int32_t, int32_t, int32_t*)
{
    return ModuleResult::kZero;
}

CHolzform2App& CHolzform2App::Instance()
{
    static CHolzform2App app;
    return app;
}

bool CHolzform2App::InitInstance()
{
    fInitialized = true;
    return true;
}
