#pragma once
// Fills a tree control of a framework dialog with the document's symbol folders and symbol definitions:
// the unit symbols of a category (unit mode) or the handle symbols that fit a front (handle mode), and
// finds and selects entries by name. Items carry the definition's handle by value; folders carry none.

#include <functional>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "ui/Mfc.h"

class SymbolTreeView {
public:
    enum Image : int { kClosedFolder = 0, kOpenFolder = 1, kUnit = 2 };
    static constexpr size_t kMaxNameToSelect = 31;
    // The handle definition reader (handle mode): true when the symbol holds a handle, with its part type
    // and length. The fronts register it; without one handle mode shows nothing.
    using HandleReader = std::function<bool(MCObjectHandle symbol, int16_t& partType, double& length)>;
    static void SetHandleReader(HandleReader reader);

    explicit SymbolTreeView(CTreeCtrl* tree) : fTree(tree) {}
    virtual ~SymbolTreeView() = default;

    void Fill(const TXString& filterText, const TXString* nameToSelect, int unused, bool unitMode,
              bool hideBarHandles, double widthLimit);
    void Clear();
    HTREEITEM FindItem(const TXString& text) const;
    HTREEITEM FindItemBelow(HTREEITEM item, const TXString& text) const;
    void SelectByName(const TXString& name);
    void RevealByName(const TXString& name);
    void SelectFirst();
    // No item selected, focused or drop-highlighted afterwards.
    void ClearItemStates();

private:
    void AddLevel(MCObjectHandle container, bool unitMode, HTREEITEM parent);
    bool Shows(MCObjectHandle symbol, bool unitMode) const;
    // Removes folders without a symbol below them; answers whether the item is left.
    bool RemoveEmptyFolders(HTREEITEM item);
    // Expands every folder above the item.
    void Reveal(HTREEITEM item);
    void ClearItemStatesBelow(HTREEITEM item);

    CTreeCtrl* fTree;
    TXString fFilterText;
    TXString fNameToSelect;
    HTREEITEM fItemToSelect = 0;
    bool fHideBarHandles = false;
    double fWidthLimit = 0;
};
