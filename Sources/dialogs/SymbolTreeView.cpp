/*
 * Fills a tree from the host's symbol library, prunes folders that show nothing, and finds,
 * selects and reveals entries by name. Fill stores the filter settings first, because AddLevel
 * walks the library recursively and asks Shows about each symbol, which reads them. Item data
 * tells the two kinds of entry apart: 0 marks a folder, anything else is a symbol's handle, and
 * pruning depends on this. Handle mode also needs the reader that SetHandleReader registers for
 * all views.
 */
#include "dialogs/SymbolTreeView.h"

#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

constexpr int16_t kCommonAllCategories = 21502;  // "'All'"
constexpr int16_t kBarHandlePartType = 1022;

SymbolTreeView::HandleReader& HandleReaderSlot()
{
    // The slot is created at the first call, so a reader can be registered even while other static
    // objects are still being set up.
    static SymbolTreeView::HandleReader reader;
    return reader;
}

}  // namespace

void SymbolTreeView::SetHandleReader(HandleReader reader) { HandleReaderSlot() = std::move(reader); }

void SymbolTreeView::Fill(const TXString& filterText, const TXString* nameToSelect, int /*unused*/, bool unitMode,
                          bool hideBarHandles, double widthLimit)
{
    fFilterText = filterText;
    fNameToSelect.Clear();
    if (nameToSelect)
        fNameToSelect = nameToSelect->GetLength() > kMaxNameToSelect ? nameToSelect->Left(kMaxNameToSelect)
                                                                      : *nameToSelect;
    // The remembered item belongs to the old contents, so it is dropped together with them.
    // AddLevel also relies on 0 here to know that no match was found yet.
    fItemToSelect = 0;
    Clear();
    fHideBarHandles = hideBarHandles;
    fWidthLimit = widthLimit;
    if (!fTree)
        return;
    AddLevel(Host().Resources().SymbolLibraryRoot(), unitMode, TVI_ROOT);
    for (HTREEITEM item = fTree->GetChildItem(TVI_ROOT); item;) {
        // The next sibling is fetched before pruning, because RemoveEmptyFolders may delete the
        // item it is given.
        HTREEITEM next = fTree->GetNextSiblingItem(item);
        RemoveEmptyFolders(item);
        item = next;
    }
    // Selecting waits until pruning is done. The item is still there, since it is a symbol and
    // only folders are removed.
    if (fItemToSelect) {
        fTree->SelectItem(fItemToSelect);
        Reveal(fItemToSelect);
    }
}

void SymbolTreeView::AddLevel(MCObjectHandle container, bool unitMode, HTREEITEM parent)
{
    if (!container)
        return;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = doc.FirstMember(container); h; h = doc.NextObject(h)) {
        const int16_t type = doc.GetObjectType(h);
        const TXString name = doc.GetObjectName(h);
        if (type == ObjectType::kSymbolFolder) {
            HTREEITEM folder = fTree->InsertItem(name, parent, TVI_LAST);
            fTree->SetItemData(folder, 0);
            // A folder starts closed; the owner switches its image as it opens and closes.
            fTree->SetItemImage(folder, kClosedFolder, kClosedFolder);
            AddLevel(h, unitMode, folder);
        } else if (type == ObjectType::kSymbolDefinition && Shows(h, unitMode)) {
            HTREEITEM item = fTree->InsertItem(name, parent, TVI_LAST);
            // The level is sorted by name as each symbol joins it.
            fTree->SortChildren(parent);
            fTree->SetItemData(item, reinterpret_cast<intptr_t>(h));
            fTree->SetItemImage(item, kUnit, kUnit);
            // The first exact match in library order wins; later symbols of the same name leave
            // the choice alone.
            if (!fNameToSelect.IsEmpty() && name.EqualExact(fNameToSelect.view()) && !fItemToSelect)
                fItemToSelect = item;
        }
    }
}

bool SymbolTreeView::Shows(MCObjectHandle symbol, bool unitMode) const
{
    if (unitMode) {
        VWObjectHandle object(symbol);
        bool holds = LoadUnitFromObject(object);
        if (!holds) {
            // A symbol counts as a unit when the unit data loads from the definition itself or,
            // failing that, from its first member. An empty definition has no first member and is
            // not shown.
            const MCObjectHandle first = Host().Document().FirstMember(symbol);
            holds = first && LoadUnitFromObject(VWObjectHandle(first));
        }
        if (!holds)
            return false;
        // The category text is the carcass model's; units read here carry none, so only "'All'" and an
        // empty filter show them.
        const TXString category;
        return category.EqualExact(fFilterText.view()) || fFilterText == GetCommonString(kCommonAllCategories);
    }
    const HandleReader& reader = HandleReaderSlot();
    int16_t partType = 0;
    double length = 0;
    // The reader is tested before the call because calling an empty std::function throws. Symbols
    // that load as a unit are left out of handle mode even if the reader accepts them.
    if (!reader || !reader(symbol, partType, length) || LoadUnitFromObject(VWObjectHandle(symbol)))
        return false;
    if (partType == kBarHandlePartType) {
        if (fHideBarHandles)
            return false;
        // Bar handles need 5 more than their length below the limit: at a limit of 600, length 594
        // is shown and 595 is not. Lengths up to 0.1 or from 1900 skip the check and stay visible.
        if (length + 5 >= fWidthLimit && length > 0.1 && length < 1900)
            return false;
    }
    return true;
}

bool SymbolTreeView::RemoveEmptyFolders(HTREEITEM item)
{
    if (fTree->GetItemData(item) != 0)
        return true;
    bool any = false;
    for (HTREEITEM child = fTree->GetChildItem(item); child;) {
        HTREEITEM next = fTree->GetNextSiblingItem(child);
        // The call stands left of the || on purpose: the other way round, the first symbol found
        // would stop the remaining siblings from being pruned. Children go first, so a folder
        // holding only empty folders is removed as well.
        any = RemoveEmptyFolders(child) || any;
        child = next;
    }
    if (!any)
        fTree->DeleteItem(item);
    return any;
}

void SymbolTreeView::Clear()
{
    if (fTree)
        fTree->DeleteAllItems();
}

HTREEITEM SymbolTreeView::FindItemBelow(HTREEITEM item, const TXString& text) const
{
    // The search goes depth first and compares folders as well as symbols, so a folder named like
    // the text is found before a symbol inside it. The tree pointer is not tested here; FindItem
    // does that.
    for (HTREEITEM child = fTree->GetChildItem(item); child; child = fTree->GetNextSiblingItem(child)) {
        if (fTree->GetItemText(child).EqualExact(text.view()))
            return child;
        if (HTREEITEM found = FindItemBelow(child, text))
            return found;
    }
    return 0;
}

HTREEITEM SymbolTreeView::FindItem(const TXString& text) const
{
    return fTree ? FindItemBelow(TVI_ROOT, text) : 0;
}

void SymbolTreeView::Reveal(HTREEITEM item)
{
    // The loop starts at the parent, so the item itself is not expanded when it is a folder.
    for (HTREEITEM parent = fTree->GetParentItem(item); parent; parent = fTree->GetParentItem(parent))
        fTree->Expand(parent, true);
}

void SymbolTreeView::SelectByName(const TXString& name)
{
    if (HTREEITEM item = FindItem(name)) {
        fTree->SelectItem(item);
        Reveal(item);
    }
}

void SymbolTreeView::RevealByName(const TXString& name)
{
    if (HTREEITEM item = FindItem(name))
        Reveal(item);
}

void SymbolTreeView::ClearItemStates()
{
    if (fTree)
        ClearItemStatesBelow(TVI_ROOT);
}

void SymbolTreeView::ClearItemStatesBelow(HTREEITEM item)
{
    for (HTREEITEM child = fTree->GetChildItem(item); child; child = fTree->GetNextSiblingItem(child)) {
        // The state 0 applies only to the three bits of the mask, so other states, such as
        // expanded, are kept.
        fTree->SetItemState(child, 0, ui::TVIS_SELECTED | ui::TVIS_FOCUSED | ui::TVIS_DROPHILITED);
        ClearItemStatesBelow(child);
    }
}

void SymbolTreeView::SelectFirst()
{
    // The first top entry may be a folder; it is selected without being expanded. An empty tree is
    // left as it is.
    if (fTree)
        if (HTREEITEM first = fTree->GetChildItem(TVI_ROOT))
            fTree->SelectItem(first);
}
