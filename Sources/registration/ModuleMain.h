#pragma once
// The library's answer to the host: the module actions and the application object.

#include <cstdint>

#include "core/settings/StartupUpdateCheck.h"
#include "sdk/TXString.h"

// Module main: ModuleAction::kLoad, kRunCommand (the catalogue command) and kRegisterHelp; other actions
// answer ModuleResult::kDone.
int32_t RunModuleAction(int32_t action, int32_t message, int32_t* data);
// ModuleAction::kAction5 and kAction6: answers ModuleResult::kZero and touches nothing.
int32_t AnswerModuleActionZero(int32_t action, int32_t message, int32_t* data);
// The package's help identifier handed to the host by ModuleAction::kRegisterHelp.
TXString GetHelpIdentifier();

// The library's application object; one static instance built at load.
class CHolzform2App {
public:
    static CHolzform2App& Instance();
    // Enables the hosting of controls in dialogs (nothing to enable headless) and reports success.
    bool InitInstance();
    bool IsInitialized() const { return fInitialized; }

private:
    bool fInitialized = false;
};
