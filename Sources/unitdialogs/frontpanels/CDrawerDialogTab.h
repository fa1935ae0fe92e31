#pragma once
// The base of every page of the drawer dialog: Enter and Escape act on the dialog, and a value change
// (not one made while the page fills its controls) reaches the dialog, which resets its favourite popup.

#include "dialogs/TabbedDialog.h"

class CabinetUnit;
class CDrawerDialog;
class FrontNode;

class CDrawerDialogTab : public DialogTab {
public:
    CDrawerDialogTab(int templateId, CDrawerDialog* dialog, FrontNode* node);

    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;

    CDrawerDialog* GetDrawerDialog() const { return fDialog; }
    FrontNode* GetNode() const { return fNode; }
    CabinetUnit* GetUnit() const { return fUnit; }

protected:
    CDrawerDialog* fDialog;
    FrontNode* fNode;
    CabinetUnit* fUnit;
};

// A page whose controls come with its own work: it holds its place and stores nothing.
class CDrawerEmptyTab : public CDrawerDialogTab {
public:
    using CDrawerDialogTab::CDrawerDialogTab;
    bool InitDialog() override { return false; }
};
