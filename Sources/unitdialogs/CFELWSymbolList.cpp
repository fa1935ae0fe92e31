/*
 * Fills a tree control in a dialog or tab with symbols and reports which one is selected. The
 * calls build on each other: an owner is set first, BindControl attaches the tree to the control,
 * and Fill creates the view. Before that, the queries return an empty result and the selection
 * calls do nothing.
 */
#include "unitdialogs/CFELWSymbolList.h"

#include "core/ResourceStrings.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/SymbolTreeView.h"

namespace {

constexpr int16_t kCommonNone = 21678;  // "'None'"

}  // namespace

CFELWSymbolList::CFELWSymbolList() = default;
CFELWSymbolList::~CFELWSymbolList() = default;

void CFELWSymbolList::SetOwnerDialog(ExternalDialog* dialog, char* name)
{
    fOwner = dialog;
    fOwnerTab = nullptr;
    fName = name;
}

void CFELWSymbolList::SetOwnerTab(ExternalDialog* tab, char* name)
{
    fOwner = tab;
    fOwnerTab = tab;
    fName = name;
}

void CFELWSymbolList::BindControl(int16_t controlId)
{
    // A control is subclassed once; binding it again keeps it.
    if (fBound && fBoundOwner == fOwner && fControlId == controlId)
        return;
    // The id is kept even when attaching fails, but fBound is false then, so a repeated call tries
    // again.
    fControlId = controlId;
    fBound = fOwner && fTree.SubclassDlgItem(controlId, fOwner);
    fBoundOwner = fBound ? fOwner : nullptr;
}

void CFELWSymbolList::Fill()
{
    if (!fBound)
        return;
    fView = std::make_unique<SymbolTreeView>(&fTree);
    const TXString preselect(fName ? fName : "");
    fView->Fill(GetCommonString(kCommonNone), &preselect, 0, false, fFlag != 0, fValue);
    if (!preselect.IsEmpty())
        fView->RevealByName(preselect);
}

bool CFELWSymbolList::GetSelectedName(TXString& name) const
{
    name.Clear();
    if (!fView || !fBound)
        return false;
    const HTREEITEM item = fTree.GetSelectedItem();
    // An item whose data is 0 carries no symbol handle, so its text is not reported as a symbol
    // name.
    if (!item || fTree.GetItemData(item) == 0)
        return false;
    name = fTree.GetItemText(item);
    return true;
}

MCObjectHandle CFELWSymbolList::GetSelectedSymbol() const
{
    if (!fView || !fBound)
        return nullptr;
    const HTREEITEM item = fTree.GetSelectedItem();
    return item ? reinterpret_cast<MCObjectHandle>(fTree.GetItemData(item)) : nullptr;
}

void CFELWSymbolList::SelectName(const TXString& name)
{
    if (!fView || name.IsEmpty())
        return;
    fView->SelectByName(name);
    fView->RevealByName(name);
}

void CFELWSymbolList::ShowName(const TXString& name)
{
    if (fView && !name.IsEmpty())
        fView->RevealByName(name);
}

HTREEITEM CFELWSymbolList::FindName(const TXString& name) const { return fView ? fView->FindItem(name) : 0; }

// Empties the view but keeps the object, so later calls still reach it; Fill replaces it with a
// new one.
void CFELWSymbolList::DestroyTree()
{
    if (fView)
        fView->Clear();
}
