/*
 * Connects a dialog's tree control to a symbol tree view and keeps one name in it marked in bold.
 * An owner has to be set before BindControl, and Fill does nothing until the binding has
 * succeeded. Fill creates the view that selecting, finding and revealing by name go through;
 * before it they find nothing or return at once. The mark is separate from the tree's selection,
 * so SelectName has to move both.
 */
#include "unitdialogs/fronteditor/CFELWSymbolList.h"

#include <vector>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/SymbolTreeView.h"

namespace {


}  // namespace

CFELWSymbolList::CFELWSymbolList() = default;
CFELWSymbolList::~CFELWSymbolList() = default;

// Only the pointer is kept, so the buffer must outlive its use here. Fill reads it anew each time
// and so picks up text the caller has changed since.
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
    fControlId = controlId;
    fBound = fOwner && fTree.SubclassDlgItem(controlId, fOwner);
    // A failed binding leaves no bound owner, so the next call with the same control tries again
    // instead of returning early.
    fBoundOwner = fBound ? fOwner : nullptr;
}

void CFELWSymbolList::Fill()
{
    if (!fBound)
        return;
    // Each Fill replaces the view, and with it the previous one is destroyed.
    fView = std::make_unique<SymbolTreeView>(&fTree);
    const TXString preselect(fName ? fName : "");
    fView->Fill(GetCommonString(kCommonNone2), &preselect, 0, false, fFlag != 0, fValue);
    if (!preselect.IsEmpty())
        fView->RevealByName(preselect);
}

bool CFELWSymbolList::GetSelectedName(TXString& name) const
{
    name.Clear();
    if (!fView || !fBound)
        return false;
    const HTREEITEM item = fTree.GetSelectedItem();
    // An item whose data is 0 stands for no symbol; it counts as no selection and the name stays
    // empty.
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
    TXString current;
    // The old name has to be read before SelectByName moves the selection, or the previous item
    // could no longer be found to take its mark away.
    GetSelectedName(current);
    if (!fView)
        return;
    if (!current.IsEmpty())
        if (const HTREEITEM item = fView->FindItem(current))
            fTree.SetItemState(item, 0, ui::TVIS_BOLD);
    // With an empty name the old mark is already gone, and the selection stays where it was.
    if (name.IsEmpty())
        return;
    fView->SelectByName(name);
    fView->RevealByName(name);
    if (const HTREEITEM item = fView->FindItem(name))
        fTree.SetItemState(item, ui::TVIS_BOLD, ui::TVIS_BOLD);
}

void CFELWSymbolList::ClearMarks()
{
    if (!fBound)
        return;
    // An explicit stack replaces recursion. Each item pushes its next sibling and its first child,
    // which together reach the whole tree; missing ones are pushed as null and skipped, so an
    // empty tree ends after one round.
    std::vector<HTREEITEM> pending{fTree.GetChildItem(TVI_ROOT)};
    while (!pending.empty()) {
        const HTREEITEM item = pending.back();
        pending.pop_back();
        if (!item)
            continue;
        fTree.SetItemState(item, 0, ui::TVIS_BOLD);
        pending.push_back(fTree.GetNextSiblingItem(item));
        pending.push_back(fTree.GetChildItem(item));
    }
}

void CFELWSymbolList::OnTreeItemExpanded(ui::NMHDR* notification, LRESULT* result)
{
    if (result)
        *result = 0;
    if (!fBound || !notification)
        return;
    const auto* tree = reinterpret_cast<const ui::NMTREEVIEW*>(notification);
    const int image = tree->action == ui::TVE_EXPAND ? kOpenFolderImage : kClosedFolderImage;
    // The image is given twice, for the normal and the selected state, so a folder keeps its look
    // when selected.
    fTree.SetItemImage(tree->item, image, image);
}

void CFELWSymbolList::ShowName(const TXString& name)
{
    if (fView && !name.IsEmpty())
        fView->RevealByName(name);
}

HTREEITEM CFELWSymbolList::FindName(const TXString& name) const { return fView ? fView->FindItem(name) : 0; }

void CFELWSymbolList::DestroyTree()
{
    // The view is emptied but not released, so the checks on fView in the other methods still pass
    // afterwards.
    if (fView)
        fView->Clear();
}
