#include "worktop/ZubehoerAuswahlDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/CountertopInsertables.h"
#include "dialogs/HostFolders.h"
#include "hostobjects/objects/LibraryImport.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "worktop/AccessorySymbolPair.h"

namespace {

constexpr int16_t kPreviewSize = 250;
constexpr int16_t kPreviewRenderMode = 8;
constexpr int16_t kPreviewView = 6;
constexpr int16_t kTurnEditKind = 4;
constexpr int16_t kLengthEditKind = 5;
constexpr int16_t kNameWidth = 62;
constexpr int16_t kFieldWidth = 17;

// Button i of the grid, row by row: (horizontal, vertical).
constexpr int32_t kButtonCodes[9][2] = {{0, 4}, {1, 4}, {2, 4}, {0, 1}, {1, 1}, {2, 1}, {0, 3}, {1, 3}, {2, 3}};

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

TXString Text(int16_t id) { return GetDialogControlString(id); }

bool BothBySymbol(int32_t h, int32_t v)
{
    return h == WorktopAccessoryEntry::kModeBySymbol && v == WorktopAccessoryEntry::kModeBySymbol;
}

TXString CatalogueDescription(bool connectors, const TXString& name)
{
    if (name.IsEmpty())
        return TXString();
    if (connectors) {
        CountertopConnectors table;
        return table.FindById(name) ? table.GetDescription() : TXString();
    }
    CountertopInsertables table;
    return table.FindById(name) ? table.GetDescription() : TXString();
}

}  // namespace

RegisteredOperation<bool(bool, SymbolInfo&)>& AccessoryDialogServices::ChooseCountertopSymbol()
{
    static RegisteredOperation<bool(bool, SymbolInfo&)> slot("AccessoryDialogServices::ChooseCountertopSymbol");
    return slot;
}

// ---------------------------------------------------------------------------------------------
// The insertion-point buttons

bool ZubehoerAlignmentView::CodesOfButton(int button, int32_t& horizontal, int32_t& vertical)
{
    if (button < 0 || button > 8)
        return false;
    horizontal = kButtonCodes[button][0];
    vertical = kButtonCodes[button][1];
    return true;
}

int ZubehoerAlignmentView::ButtonOfCodes(int32_t horizontal, int32_t vertical)
{
    for (int b = 0; b < 9; ++b)
        if (kButtonCodes[b][0] == horizontal && kButtonCodes[b][1] == vertical)
            return b;
    return -1;
}

void ZubehoerAlignmentView::WriteAlignment(int32_t& horizontal, int32_t& vertical) const
{
    CodesOfButton(GetPickedPosition(), horizontal, vertical);
}

void ZubehoerAlignmentView::ShowAlignment(int32_t horizontal, int32_t vertical)
{
    const int button = ButtonOfCodes(horizontal, vertical);
    Pick(button < 0 ? 0 : button);
}

void ZubehoerAlignmentView::EnableAlignmentButtons(LayoutManagerDialog& dialog, bool disable)
{
    for (int p = 0; p < 9; ++p)
        dialog.EnableItem(int16_t(GetPictureId(p)), !disable);
}

void ZubehoerAlignmentView::RefreshAlignmentButtons(LayoutManagerDialog& dialog, bool empty)
{
    if (!empty) {
        ShowSelection(dialog);
        return;
    }
    TXString path = GetHostFolder(0);
    path << "lindwerk/Media/align/empty.png";
    for (int p = 0; p < 9; ++p)
        dialog.SetItemImageFromPath(int16_t(GetPictureId(p)), path);
}

// ---------------------------------------------------------------------------------------------
// The layout

int32_t ZubehoerAuswahlDialogView::CreateLayout(SymbolPreviewPane& preview, ZubehoerAlignmentView& alignment)
{
    fId = Layouts().CreateLayout(Text(fEdit ? kCtlAccessoryEditTitle : kCtlAccessoryInsertTitle), true,
                                 Text(kCtlOK), Text(kCtlCancel));
    fDialog.SetDialogId(fId);
    CreateSymbolGroup();
    CreateAlignmentItems();
    if (!fEdit)
        CreateInsertionPointGroup(alignment);
    CreateZItems();
    CreatePreview(preview);
    return fId;
}

void ZubehoerAuswahlDialogView::CreateSymbolGroup()
{
    IHostLayoutDialogs& l = Layouts();
    using D = ZubehoerAuswahlDialog;
    l.CreateGroupBox(fId, D::kSymbolGroup, Text(kCtlAccessorySymbolGroup), true);
    l.CreatePushButton(fId, D::kChoose, Text(kCtlAccessoryChoose));
    l.CreateStaticText(fId, D::kSymbolName, Text(kCtlAccessoryNoSymbol), kNameWidth);
    l.CreateStaticText(fId, D::kDescription, TXString(), kNameWidth);
    l.SetFirstLayoutItem(fId, D::kSymbolGroup);
    l.SetFirstGroupItem(fId, D::kSymbolGroup, D::kChoose);
    l.SetRightItem(fId, D::kChoose, D::kSymbolName, 0, 0);
    l.SetBelowItem(fId, D::kSymbolName, D::kDescription, 0, 0);
    l.SetHelpText(fId, D::kChoose, Text(kCtlAccessoryChooseHelp));
}

void ZubehoerAuswahlDialogView::CreateAlignmentItems()
{
    if (!fEdit)
        return;
    IHostLayoutDialogs& l = Layouts();
    using D = ZubehoerAuswahlDialog;
    l.CreateGroupBox(fId, D::kAlignmentGroup, Text(kCtlAccessoryAlignmentGroup), true);
    l.CreateGroupBox(fId, D::kFlushGroup, TXString(), false);
    l.CreateCheckBox(fId, D::kFlush, TXString());
    l.CreateGroupBox(fId, D::kOffsetGroup, TXString(), false);
    l.CreateStaticText(fId, D::kRotationLabel, Text(kCtlAccessoryRotation), -1);
    l.CreateEditReal(fId, D::kRotation, kTurnEditKind, 0, kFieldWidth);
    l.CreateStaticText(fId, D::kXLabel, Text(kCtlAccessoryX), -1);
    l.CreateEditReal(fId, D::kXOffset, kTurnEditKind, 0, kFieldWidth);
    l.CreateStaticText(fId, D::kYLabel, Text(kCtlAccessoryY), -1);
    l.CreateEditReal(fId, D::kYOffset, kLengthEditKind, 0, kFieldWidth);
    l.SetBelowItem(fId, D::kSymbolGroup, D::kAlignmentGroup, 0, 0);
    l.SetFirstGroupItem(fId, D::kAlignmentGroup, D::kFlushGroup);
    l.SetFirstGroupItem(fId, D::kFlushGroup, D::kFlush);
    l.SetRightItem(fId, D::kFlushGroup, D::kOffsetGroup, -2, 0);
    l.SetFirstGroupItem(fId, D::kOffsetGroup, D::kRotationLabel);
    l.SetRightItem(fId, D::kRotationLabel, D::kRotation, 0, 0);
    l.SetBelowItem(fId, D::kRotationLabel, D::kXLabel, 0, 0);
    l.SetRightItem(fId, D::kXLabel, D::kXOffset, 0, 0);
    l.SetBelowItem(fId, D::kXLabel, D::kYLabel, 0, 0);
    l.SetRightItem(fId, D::kYLabel, D::kYOffset, 0, 0);
    l.SetHelpText(fId, D::kRotation, Text(kCtlAccessoryRotationHelp));
    l.SetHelpText(fId, D::kXOffset, Text(kCtlAccessoryXHelp));
    l.SetHelpText(fId, D::kYOffset, Text(kCtlAccessoryYHelp));
    l.SetHelpText(fId, D::kFlush, Text(kCtlAccessoryFlushHelp));
}

void ZubehoerAuswahlDialogView::CreateInsertionPointGroup(ZubehoerAlignmentView& alignment)
{
    IHostLayoutDialogs& l = Layouts();
    using D = ZubehoerAuswahlDialog;
    l.CreateGroupBox(fId, D::kInsertionGroup, Text(kCtlAccessoryInsertionGroup), true);
    l.CreateCheckBox(fId, D::kOrigin, Text(kCtlAccessoryOrigin));
    const int16_t buttons = int16_t(alignment.CreateItems(fId, ZubehoerAlignmentView::kBase, TXString()));
    l.SetBelowItem(fId, D::kSymbolGroup, D::kInsertionGroup, 0, 0);
    l.SetFirstGroupItem(fId, D::kInsertionGroup, D::kOrigin);
    l.SetBelowItem(fId, D::kOrigin, buttons, 3, 1);
    l.SetHelpText(fId, D::kOrigin, Text(kCtlAccessoryOriginHelp));
}

void ZubehoerAuswahlDialogView::CreateZItems()
{
    IHostLayoutDialogs& l = Layouts();
    using D = ZubehoerAuswahlDialog;
    l.CreateStaticText(fId, D::kZLabel, Text(kCtlAccessoryZ), -1);
    l.CreateEditReal(fId, D::kZOffset, kLengthEditKind, 0, kFieldWidth);
    // With the offsets below Y; a new accessory has them below its insertion point.
    l.SetBelowItem(fId, fEdit ? int16_t(D::kYLabel) : int16_t(D::kInsertionGroup), D::kZLabel, 0, 0);
    l.SetRightItem(fId, D::kZLabel, D::kZOffset, 0, 0);
    l.SetHelpText(fId, D::kZOffset, Text(kCtlAccessoryZHelp));
    if (fEdit) {
        for (int16_t field : {D::kRotation, D::kXOffset, D::kYOffset, D::kZOffset})
            l.AlignItemEdge(fId, field, kAlignRightEdge, 1, kAlignByShift);
    }
}

int16_t ZubehoerAuswahlDialogView::LastGroup() const
{
    return fEdit ? int16_t(ZubehoerAuswahlDialog::kAlignmentGroup) : int16_t(ZubehoerAuswahlDialog::kInsertionGroup);
}

void ZubehoerAuswahlDialogView::CreatePreview(SymbolPreviewPane& preview)
{
    const int16_t group = preview.CreateItems(fId);
    Layouts().SetRightItem(fId, LastGroup(), group, 1, 2);
}

// ---------------------------------------------------------------------------------------------
// The dialog

ZubehoerAuswahlDialog::ZubehoerAuswahlDialog(bool edit) : fEdit(edit)
{
    fPreview.SetPreviewSize(kPreviewSize, kPreviewSize);
    fPreview.SetModes(kPreviewRenderMode, kPreviewView);
}

void ZubehoerAuswahlDialog::SetAccessory(const AccessoryChoice& choice) { fChoice = std::make_unique<AccessoryChoice>(choice); }

AccessoryChoice& ZubehoerAuswahlDialog::Choice()
{
    if (!fChoice)
        fChoice = std::make_unique<AccessoryChoice>();
    return *fChoice;
}

int32_t ZubehoerAuswahlDialog::CreateLayout()
{
    ZubehoerAuswahlDialogView view(*this, fEdit);
    return view.CreateLayout(fPreview, fAlignment);
}

void ZubehoerAuswahlDialog::InitItems()
{
    AccessoryChoice& c = Choice();
    fPreview.Attach(*this);
    if (HasInsertionPoint()) {
        fAlignment.Setup(*this);
        fAlignment.ShowAlignment(c.horizontal, c.vertical);
    }
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    fPreview.ReadPreferences(*this, reader);
    c.flush = reader.GetBool(kRecessKey, c.flush);
    if (HasZItems())
        SetItemClickable(kZLabel, true);
}

void ZubehoerAuswahlDialog::LoadSymbolItems()
{
    const AccessoryChoice& c = Choice();
    fPreview.WriteState(*this);
    fPreview.ShowSymbol(*this, c.symbolName);
    SetItemText(kSymbolName, c.symbolName.IsEmpty() ? Text(kCtlAccessoryNoSymbol) : c.symbolName);
    SetItemText(kDescription, c.description.IsEmpty() ? TXString() : MakeDialogText(c.description));
}

void ZubehoerAuswahlDialog::LoadValues()
{
    const AccessoryChoice& c = Choice();
    if (HasInsertionPoint()) {
        fAlignment.RefreshAlignmentButtons(*this, false);
        SetItemChecked(kOrigin, BothBySymbol(c.horizontal, c.vertical));
    }
    if (fEdit) {
        SetDimensionValue(kXOffset, c.xOffset);
        SetDimensionValue(kYOffset, c.yOffset);
        SetDimensionValue(kRotation, c.rotation);
        SetItemChecked(kFlush, c.flush);
    }
    SetDimensionValue(kZOffset, c.zOffset);
    LoadSymbolItems();
}

void ZubehoerAuswahlDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    fPreview.OnItemChanged(*this, item, Choice().symbolName);
    if (HasInsertionPoint())
        fAlignment.HandleEvent(*this, item, data);
    // OK has ended the dialog: its items are read and gone.
    if (item == 1 || item == 2)
        return;
    UpdateItems();
    if (item == kChoose) {
        ChooseAccessorySymbol();
    } else if (item == kZLabel && fEdit) {
        SetItemChecked(kFlush, !IsItemChecked(kFlush));
        UpdateItems();
    }
}

bool ZubehoerAuswahlDialog::HasRecess(const TXString& symbolName)
{
    return !symbolName.IsEmpty() && AccessorySymbolPair(symbolName).HasCutContour();
}

void ZubehoerAuswahlDialog::UpdateItems()
{
    const AccessoryChoice& c = Choice();
    EnableItem(1, !c.symbolName.IsEmpty());
    const bool recess = HasRecess(c.symbolName);
    EnableItem(kZLabel, recess);
    if (fEdit) {
        EnableItem(kFlush, recess);
        if (!recess)
            SetItemChecked(kFlush, false);
        EnableItem(kZOffset, IsItemChecked(kFlush));
    } else {
        // No flush check box: nothing lets the recess depth in.
        EnableItem(kZOffset, false);
    }
    if (HasInsertionPoint()) {
        const bool origin = IsItemChecked(kOrigin);
        fAlignment.EnableAlignmentButtons(*this, origin);
        fAlignment.RefreshAlignmentButtons(*this, origin);
    }
}

bool ZubehoerAuswahlDialog::PickSymbol(bool connectors)
{
    AccessoryChoice& c = Choice();
    SymbolInfo info;
    info.SetSymbolName(c.symbolName);
    RegisteredOperation<bool(bool, SymbolInfo&)>& chooser = AccessoryDialogServices::ChooseCountertopSymbol();
    if (!chooser.IsRegistered() || !chooser(connectors, info) || info.GetSymbolName().IsEmpty())
        return false;
    c.symbolName = info.GetSymbolName();
    c.description = CatalogueDescription(connectors, c.symbolName);
    ImportChosenSymbol(info, TXString());
    ImportChosenSymbol(info, "-S");
    c.libraryFolder = info.GetFolder();
    c.libraryFile = info.GetFile();
    return true;
}

void ZubehoerAuswahlDialog::ChooseAccessorySymbol()
{
    AccessoryChoice& c = Choice();
    if (PickSymbol(false)) {
        c.zOffset = AccessorySymbolPair(c.symbolName).GetContourStartDepth();
        SetDimensionValue(kZOffset, c.zOffset);
    }
    SetItemText(kSymbolName, c.symbolName.IsEmpty() ? Text(kCtlAccessoryNoSymbol) : c.symbolName);
    SetItemText(kDescription, c.description.IsEmpty() ? TXString() : MakeDialogText(c.description));
    UpdateItems();
    fPreview.ShowSymbol(*this, c.symbolName);
}

void ZubehoerAuswahlDialog::ReadRotation()
{
    AccessoryChoice& c = Choice();
    c.rotation = fEdit ? GetDimensionValue(kRotation) : 0;
    if (HasInsertionPoint() && IsItemChecked(kOrigin))
        c.horizontal = c.vertical = WorktopAccessoryEntry::kModeBySymbol;
}

void ZubehoerAuswahlDialog::OnOK()
{
    ReadRotation();
    AccessoryChoice& c = Choice();
    c.xOffset = fEdit ? GetDimensionValue(kXOffset) : 0;
    c.yOffset = fEdit ? GetDimensionValue(kYOffset) : 0;
    c.zOffset = GetDimensionValue(kZOffset);
    if (HasInsertionPoint()) {
        fAlignment.WriteAlignment(c.horizontal, c.vertical);
        if (IsItemChecked(kOrigin))
            c.horizontal = c.vertical = WorktopAccessoryEntry::kModeBySymbol;
    }
    c.flush = fEdit && IsItemChecked(kFlush);
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    fPreview.WritePreferences(*this, writer);
    writer.SetBool(kRecessKey, c.flush);
}

AccessoryChoice ZubehoerAuswahlDialog::ChoiceOfEntry(const WorktopAccessoryEntry& entry)
{
    AccessoryChoice c;
    c.symbolName = entry.GetArticle();
    c.description = entry.GetDescription();
    c.xOffset = entry.offsetX;
    c.yOffset = entry.offsetY;
    c.zOffset = entry.value3;
    c.location = entry.reference;
    c.horizontal = entry.modeX;
    c.vertical = entry.modeY;
    c.flush = entry.flag2 != 0;
    c.rotation = entry.rotation;
    c.libraryFolder = entry.GetType();
    c.libraryFile = entry.GetSupplier();
    c.distances = entry.GetChoiceText();
    c.quantity = entry.GetChoiceNumber();
    return c;
}

void ZubehoerAuswahlDialog::StoreCommonPart(const AccessoryChoice& c, WorktopAccessoryEntry& record)
{
    record.SetArticle(c.symbolName);
    record.SetSymbol(c.symbolName + "-S");
    record.SetDescription(c.description);
    const VWObjectHandle symbol(c.symbolName.IsEmpty() ? nullptr : Host().Document().GetNamedObject(c.symbolName));
    if (!symbol.IsSet())
        return;
    const WorldCube box = symbol.Get3DBounds();
    if (box.IsEmpty())
        return;
    record.SetWidth(box.maxX - box.minX);
    record.SetLength(box.maxY - box.minY);
    record.SetHeight(box.maxZ - box.minZ);
}

void ZubehoerAuswahlDialog::ApplyToAccessory(WorktopAccessoryEntry& record) const
{
    if (!fChoice)
        return;
    const AccessoryChoice& c = *fChoice;
    StoreCommonPart(c, record);
    record.offsetX = c.xOffset;
    record.offsetY = c.yOffset;
    record.value3 = c.zOffset;
    record.rotation = c.rotation;
    if (HasInsertionPoint()) {
        record.modeX = c.horizontal;
        record.modeY = c.vertical;
    }
    record.flag2 = c.flush ? 1 : 0;
    record.SetType(c.libraryFolder);
    record.SetSupplier(c.libraryFile);
}
