#pragma once
// The base of the pages of a unit's tabbed dialogs: a page keeps its owning dialog, and Enter and
// Escape pressed in a page act on that dialog, as OK and Cancel would.

#include "dialogs/TabbedDialog.h"

class CMainDialogTab : public DialogTab {
public:
    CMainDialogTab(IHost* hostContext, int templateId, CTabbedDialog* owner)
        : DialogTab(hostContext, templateId, owner), fOwner(owner)
    {
    }

    void OnOK() override
    {
        if (fOwner)
            fOwner->OnOK();
    }
    void OnCancel() override
    {
        if (fOwner)
            fOwner->OnCancel();
    }
    void OnValueChanged() override {}

    CTabbedDialog* GetOwner() const { return fOwner; }

private:
    CTabbedDialog* fOwner;
};
