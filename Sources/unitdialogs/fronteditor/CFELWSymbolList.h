#pragma once
// Binds a tree control of a dialog or tab page to a symbol tree view listing the document's handle
// symbols, with the name to preselect kept by the caller. The flag hides handle strips, the value is the
// size limit of the handles shown.

#include <memory>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "ui/Mfc.h"

class ExternalDialog;
class SymbolTreeView;

class CFELWSymbolList {
public:
    CFELWSymbolList();
    virtual ~CFELWSymbolList();
    CFELWSymbolList(const CFELWSymbolList&) = delete;
    CFELWSymbolList& operator=(const CFELWSymbolList&) = delete;

    virtual void Fill();

    // The owner window and the caller's name buffer (at least 256 characters, terminated).
    void SetOwnerDialog(ExternalDialog* dialog, char* name);
    void SetOwnerTab(ExternalDialog* tab, char* name);
    void BindControl(int16_t controlId);
    void SetFlag(bool flag) { fFlag = flag ? 1 : 0; }
    void SetValue(double value) { fValue = value; }
    bool GetFlag() const { return fFlag != 0; }
    double GetValue() const { return fValue; }
    bool IsBound() const { return fBound; }

    // Empties the name, then copies the selected symbol's name; whether one is selected.
    bool GetSelectedName(TXString& name) const;
    MCObjectHandle GetSelectedSymbol() const;
    // The selected name loses its mark; a non-empty new name is marked, selected and revealed.
    void SelectName(const TXString& name);
    // Reveals the item of the name without selecting it.
    void ShowName(const TXString& name);
    // The tree item of the name; none before Fill or when no item has it.
    HTREEITEM FindName(const TXString& name) const;
    void DestroyTree();
    // Every item of the tree loses its mark.
    void ClearMarks();
    // A folder opened shows its open image (1), one closed its closed image (0); the result is 0.
    void OnTreeItemExpanded(ui::NMHDR* notification, LRESULT* result);
    // The folder images of the tree.
    static constexpr int kClosedFolderImage = 0;
    static constexpr int kOpenFolderImage = 1;

private:
    CTreeCtrl fTree;
    ExternalDialog* fOwner = nullptr;
    ExternalDialog* fOwnerTab = nullptr;
    ExternalDialog* fBoundOwner = nullptr;
    std::unique_ptr<SymbolTreeView> fView;
    int16_t fControlId = 0;
    char* fName = nullptr;
    uint8_t fFlag = 0;
    double fValue = 0;
    bool fBound = false;
};
