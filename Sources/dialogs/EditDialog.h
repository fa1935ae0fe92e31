#pragma once
// "Edit Unit...": picks the cabinet unit to edit from the document's unit symbols (by folder) and the
// units placed in the drawing; it can also delete a unit.

#include <memory>

#include "core/settings/RegisteredOperation.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/SymbolTreeView.h"
#include "sdk/MCObjectHandle.h"

class EditDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11157;
    static constexpr int kTree = 7284;
    static constexpr int kDelete = 7700;

    explicit EditDialog(IHost* hostContext);
    ~EditDialog() override;

    bool InitDialog() override;
    void UpdateControls() override;
    void OnOK() override;
    void OnCancel() override;

    void FillTree(bool unitMode);
    void DeleteUnit();
    // The tree's context menu entry "Duplicate": a copy of the chosen unit listed beside it, sorted in.
    void DuplicateUnit();
    // The copy DuplicateUnit lists: the new object and its name; null when none was made.
    static RegisteredOperation<MCObjectHandle(MCObjectHandle unit, TXString& name)>& CopyUnit();
    MCObjectHandle GetChosenUnit() const { return fChosenUnit; }
    int GetTreeCount() const { return fTree.GetCount(); }
    CTreeCtrl& GetTree() { return fTree; }

private:
    void OnTreeContextMenu();

    CTreeCtrl fTree;
    MCObjectHandle fChosenUnit = nullptr;
    std::unique_ptr<SymbolTreeView> fTreeView;
};
