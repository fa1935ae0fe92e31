#pragma once
// The base of the material dialog's pages: a page edits the unit group (or the combined group of several)
// that the unit-group lists hand it, never the unit itself; Enter and Escape in a page act on the dialog.
// LockPictureItem is the padlock beside a section that protects it against changes.

#include "dialogs/PictureDialogItems.h"
#include "dialogs/TabbedDialog.h"
#include "materials/UnitGroupViews.h"

class MaterialDialogLW;

class CMatDialogTab : public DialogTab, public UnitGroupView {
public:
    CMatDialogTab(IHost* hostContext, int templateId, CTabbedDialog* owner);

    void OnOK() override;
    void OnCancel() override;

    // A lock picture of the page was clicked.
    virtual void OnLockClicked(int16_t /*pictureId*/) {}
    // The dialog has read a material favourite.
    virtual void OnPresetRead() {}
    // The dialog's "Use document preset" changed.
    virtual void OnUseDocumentPreset(bool /*use*/) {}

    // UnitGroupView: the concrete pages show and store their sections.
    UnitGroup* GetShownGroup() override { return fUnitGroup; }
    void StoreValues() override {}

    MaterialDialogLW* GetDialog() const;
    CTabbedDialog* GetOwner() const { return fOwner; }

protected:
    CTabbedDialog* fOwner;
    UnitGroup* fUnitGroup = nullptr;
};

class LockPictureItem : public PictureDialogTabItem {
public:
    LockPictureItem(CMatDialogTab* tab, int32_t pictureId) : PictureDialogTabItem(tab, pictureId), fPage(tab) {}
    void OnClick() override
    {
        if (fPage)
            fPage->OnLockClicked(GetControlId());
    }

private:
    CMatDialogTab* fPage;
};
