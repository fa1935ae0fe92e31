#pragma once
// The workspace creator: a dialog that collects the workspaces folder (the host's, fixed), the workspace
// template and the folder of the tool-set icons, remembered in "WorkspaceCreatorDialog.txt"; on OK the
// command patches every workspace of the folder with the template.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"

class LWWorkspaceCreatorDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kWorkspaceLabel = 10,
        kWorkspaceField = 11,
        kWorkspaceButton = 12,
        kTemplateLabel = 13,
        kTemplateField = 14,
        kTemplateButton = 15,
        kPNGLabel = 16,
        kPNGField = 17,
        kPNGButton = 18,
    };

    LWWorkspaceCreatorDialog();

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    virtual void ReadControls();

    TXString GetWorkspaceFolder() const { return fWorkspaceFolder; }
    TXString GetTemplateFile() const { return fTemplateFile; }
    TXString GetPNGFolder() const { return fPNGFolder; }

private:
    // No event reaches it: the workspaces folder is the host's.
    void ChooseWorkspaceFolder();

    TXString fWorkspaceFolder;
    TXString fTemplateFile;
    TXString fPNGFolder;
};

// The menu command "WorkspaceCreator": the dialog, then the patch of every workspace; answers done, or
// zero when the patch failed (its alert says what).
int32_t RunWorkspaceCreatorCommand();
