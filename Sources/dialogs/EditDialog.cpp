#include "dialogs/EditDialog.h"

#include <string>

#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

constexpr int16_t kTitleEditUnit = 20234;       // "Edit Unit..."
constexpr int16_t kCtlEditDots = 19321;         // "Edit..."
constexpr int16_t kCommonAllCategories = 21502;  // "'All'"
constexpr int kMenuDuplicate = 1;
constexpr int kHelpField = 8993;
constexpr int kHelpDefault = 1400, kHelpCancel = 2250, kHelpEdit = 2254, kHelpDelete = 2252, kHelpTree = 1050;

// The symbol definition standing for a selected object, or the object itself.
MCObjectHandle UnitCarrierOf(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    if (object && doc.GetObjectType(object) == ObjectType::kSymbol)
        if (MCObjectHandle definition = doc.GetSymbolDefinition(object))
            return definition;
    return object;
}

}  // namespace

EditDialog::EditDialog(IHost* hostContext) : ExternalDialog(hostContext, kTemplate)
{
    BeginMessageMap();
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { UpdateControls(); });
    OnNotifyCode(kTree, ui::NM_DBLCLK, [this](ui::NMHDR*, LRESULT*) { OnOK(); });
    OnCommandId(kDelete, ui::BN_CLICKED, [this] { DeleteUnit(); });
    OnNotifyCode(kTree, ui::NM_RCLICK, [this](ui::NMHDR*, LRESULT*) { OnTreeContextMenu(); });
    WireHelpKey();
    OnNotifyCode(kTree, ui::TVN_ITEMEXPANDED, [this](ui::NMHDR* n, LRESULT* result) {
        if (result)
            *result = 0;
        const auto* tree = reinterpret_cast<const ui::NMTREEVIEW*>(n);
        const int image = tree->action == ui::TVE_EXPAND ? SymbolTreeView::kOpenFolder : SymbolTreeView::kClosedFolder;
        fTree.SetItemImage(tree->item, image, image);
    });
}

EditDialog::~EditDialog() = default;

bool EditDialog::InitDialog()
{
    SetTitleById(kTitleEditUnit);
    SetStandardTexts();
    SetItemText(ui::IDOK, GetControlString(kCtlEditDots));
    SetItemText(kDelete, GetControlString(kCtlDelete));
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(ui::IDCANCEL, kHelpCancel);
    AddHelpItem(ui::IDOK, kHelpEdit);
    AddHelpItem(kDelete, kHelpDelete);
    AddHelpItem(kTree, kHelpTree);
    fTree.SubclassDlgItem(kTree, this);
    FillTree(true);
    return true;
}

void EditDialog::FillTree(bool unitMode)
{
    TXString preselect;
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    if (!selected.empty()) {
        TXString name;
        if (LoadUnitFromObject(VWObjectHandle(UnitCarrierOf(selected.front())), &name))
            preselect = name;
    }
    fTreeView = std::make_unique<SymbolTreeView>(&fTree);
    ConvertTextToWindowsCharset(preselect);
    fTreeView->Fill(GetCommonString(kCommonAllCategories), &preselect, 0, unitMode, false, 0);

    // Units placed in the drawing, each name once.
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> placed;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        const int16_t type = doc.GetObjectType(h);
        if (type == ObjectType::kPluginObject || type == ObjectType::kSymbol)
            placed.push_back(h);
        return false;
    });
    for (MCObjectHandle h : placed) {
        TXString unitName;
        if (!LoadUnitFromObject(VWObjectHandle(h), &unitName))
            continue;
        TXString name = doc.GetObjectName(h);
        if (name.IsEmpty())
            name = unitName;
        ConvertTextToWindowsCharset(name);
        if (fTreeView->FindItem(name))
            continue;
        const HTREEITEM item = fTree.InsertItem(name, TVI_ROOT, TVI_LAST);
        fTree.SetItemData(item, reinterpret_cast<intptr_t>(h));
        fTree.SetItemImage(item, SymbolTreeView::kUnit, SymbolTreeView::kUnit);
        if (!preselect.IsEmpty() && name.EqualExact(preselect.view()) && !fTree.GetSelectedItem())
            fTree.SelectItem(item);
    }
    FocusItem(kTree, false);
    UpdateControls();
}

void EditDialog::UpdateControls()
{
    fChosenUnit = nullptr;
    if (const HTREEITEM item = fTree.GetSelectedItem())
        fChosenUnit = reinterpret_cast<MCObjectHandle>(fTree.GetItemData(item));
    EnableItem(ui::IDOK, fChosenUnit != nullptr);
    EnableItem(kDelete, fChosenUnit != nullptr);
}

void EditDialog::OnOK()
{
    UpdateControls();
    if (fChosenUnit)
        ExternalDialog::OnOK();
}

void EditDialog::OnCancel()
{
    fChosenUnit = nullptr;
    ExternalDialog::OnCancel();
}

void EditDialog::DeleteUnit()
{
    if (AskMessageQuestion(kMsgDeleteObjectsNoUndo) != 1)
        return;
    if (!fChosenUnit)
        return;
    Host().Document().DeleteObject(fChosenUnit, true);
    fChosenUnit = nullptr;
    FillTree(true);
    UpdateControls();
}

void EditDialog::OnTreeContextMenu()
{
    UpdateControls();
    if (!fChosenUnit)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kMenuDuplicate, GetControlString(kCtlDuplicateButton));
    CPoint at;
    GetCursorPos(&at);
    if (menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this) == kMenuDuplicate)
        DuplicateUnit();
}

void EditDialog::DuplicateUnit()
{
    UpdateControls();
    if (!fChosenUnit || !CopyUnit().IsRegistered())
        return;
    TXString name;
    const MCObjectHandle copy = CopyUnit()(fChosenUnit, name);
    if (!copy)
        return;
    ConvertTextToWindowsCharset(name);
    // The copy joins the chosen item's level, which is then sorted by name as the tree view sorts it.
    const HTREEITEM parent = fTree.GetParentItem(fTree.GetSelectedItem());
    const HTREEITEM item = fTree.InsertItem(name, parent, TVI_LAST);
    fTree.SetItemData(item, reinterpret_cast<intptr_t>(copy));
    fTree.SetItemImage(item, 2, 2);
    fTree.SortChildren(parent);
    UpdateControls();
}

RegisteredOperation<MCObjectHandle(MCObjectHandle unit, TXString& name)>& EditDialog::CopyUnit()
{
    static RegisteredOperation<MCObjectHandle(MCObjectHandle, TXString&)> operation("EditDialog::CopyUnit");
    return operation;
}
