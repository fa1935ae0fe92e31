// The front editor preferences' tabs of rails, construction bottoms and handles.

#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditPrefTabsHelpers.h"
CFEPLWTraversTab::CFEPLWTraversTab(FrontEditPrefDialogLW* dialog)
    : CFEPLWSlopedBoardTab(kTemplate, kPartKind, dialog, {"TVL", "TVR", "TV", "Travers"})
{
    // Called here and not in a base constructor, because a virtual call made while the bases are
    // being built would not reach this class's LoadFromPreferences.
    InitValues();
}

// Fills the page's working copy. Editing changes only the members and fFittings until
// StoreToPreferences copies them back, so the order of members here and there should be kept in
// step when a value is added.
void CFEPLWTraversTab::LoadFromPreferences()
{
    FELWPreferences& p = Prefs();
    fThickness = p.TraversDicke;
    fFrontRecess = p.TraversRuecksprungVorne;
    fBackRecess = p.TraversRuecksprungHinten;
    fWidthV = p.TraversBreiteV;
    fWidthH = p.TraversBreiteH;
    fBackDivision = p.TraversRWTeilung;
    fKind = p.GetStretcherPartKind();
    LoadEnds(p.TraversVerbinderPosition, p.TraversVerbinderZMass);
    fSloped = p.TraversVorneSchraeg;
    p.CopyStretcherFittingsInto(fFittings);
}

void CFEPLWTraversTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.TraversDicke = fThickness;
    p.TraversRuecksprungVorne = fFrontRecess;
    p.TraversRuecksprungHinten = fBackRecess;
    p.TraversBreiteV = fWidthV;
    p.TraversBreiteH = fWidthH;
    p.TraversRWTeilung = fBackDivision;
    // The part kind is stored as id and name together. The name is cut to the length the
    // preferences can hold, so a longer one comes back shortened.
    p.TraversMaterialIndex = fKind.GetId();
    p.TraversMaterialName = CutPartKindName(fKind.GetName());
    StoreEnds(p.TraversVerbinderPosition, p.TraversVerbinderZMass);
    p.TraversVorneSchraeg = fSloped;
    // The stored fittings are replaced, not merged: without the clearing, records removed on the
    // page would still be in the preferences beside the new ones.
    p.ClearStretcherFittings();
    p.TakeFirstStretcherFittings(fFittings);
}

bool CFEPLWTraversTab::InitDialog()
{
    InitPartKindControls();
    const struct {
        int control, companion, help;
    } help[] = {
        {kDivides2, kDivides2Picture, 2757}, {kDivides0, kDivides0Picture, 2758}, {kDivides1, kDivides1Picture, 2759},
        {kFrontRecess, -1, 2762}, {kThickness, -1, 2750}, {kStraight, kStraightPicture, 2763},
        {kSloped, kSlopedPicture, 2763}, {kMaterial, -1, 2755}, {kPartKindPopup, -1, 2756},
        {kLeftButton, -1, 2950}, {kRightButton, -1, 2950}, {kLeftPicture, -1, 2952}, {kRightPicture, -1, 2952},
        {kLeftText, -1, 2953}, {kRightText, -1, 2953}, {kLeftValue, -1, 2951}, {kRightValue, -1, 2951},
    };
    // The last argument is true for a row with a companion or with help 2952. So kDivides2 with
    // its picture gives true, kLeftPicture gives true through 2952, and kThickness with -1 and
    // 2750 gives false.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.companion != -1 || h.help == 2952);
    FinishInitDialog();
    return false;
}

void CFEPLWTraversTab::Draw(CDC* dc) { DrawBoard(dc, 20122); }

void CFEPLWTraversTab::ShowValues()
{
    // Marks the page as updating until the function ends, so that handlers which test IsUpdating
    // do not take the filling of the fields for input by the user.
    UpdatingGuard guard(this);
    ShowBoard();
    ShowLength(*this, kWidthV, fWidthV);
    ShowLength(*this, kWidthH, fWidthH);
    ShowEnds();
}

void CFEPLWTraversTab::ReadControls()
{
    ReadBoard();
    fWidthV = ReadLength(*this, kWidthV);
    fWidthH = ReadLength(*this, kWidthH);
}

// The two widths stay editable: they are not in the document preset's scope.
void CFEPLWTraversTab::EnableControls(bool enable) { EnableBoard(enable); }

// The back recess can be edited only while kDivides2 is not checked.
void CFEPLWTraversTab::ApplyEnablingRule() { EnableItem(kBackRecess, GetCheck(kDivides2) != 1); }

void CFEPLWTraversTab::ReadPreferences(LWFileReader& reader)
{
    ReadSlopedBoardPreferences(reader);
    // The current value serves as the default, so a preset without the key changes nothing: with
    // fWidthH at 100 and no "TraversBreiteH" in the file it stays 100. Both widths are in place
    // before FinishReading runs.
    fWidthH = reader.GetDimensionDefault("TraversBreiteH", fWidthH);
    fWidthV = reader.GetDimensionDefault("TraversBreiteV", fWidthV);
    FELWPreferences& p = Prefs();
    FinishReading(reader, p.TraversVerbinderPosition, p.TraversVerbinderZMass);
}

void CFEPLWTraversTab::WritePreferences(LWFileWriter& writer)
{
    // A preset holds what the page shows at this moment, which may differ from the stored
    // preferences. Without this read, the values last typed would be missing from the file.
    ReadControls();
    writer.WriteDimension("TraversDicke", fThickness);
    writer.WriteDimension("TraversBreiteH", fWidthH);
    writer.WriteDimension("TraversBreiteV", fWidthV);
    writer.WriteDimension("TraversRuecksprungVorne", fFrontRecess);
    writer.WriteDimension("TraversRuecksprungHinten", fBackRecess);
    WriteBoardTail(writer);
}

// ---- fixed shelf ----

CFEPLWKonstruktionsbodenTab::CFEPLWKonstruktionsbodenTab(FrontEditPrefDialogLW* dialog)
    : CFEPLWSlopedBoardTab(kTemplate, kPartKind, dialog, {"KBL", "KBR", "KB", "KonstrBoden"})
{
    // Both radio buttons refresh the controls, so that changing which of the two lengths is given
    // also changes which field can be edited.
    for (int id : {kBackRecessGiven, kDepthGiven})
        OnCommandId(id, ui::BN_CLICKED, [this] { UpdateControls(); });
    InitValues();
}

void CFEPLWKonstruktionsbodenTab::LoadFromPreferences()
{
    FELWPreferences& p = Prefs();
    fThickness = p.KonstrBodenDicke;
    fBackRecess = p.KonstrBodenRuecksprungHinten;
    fDepth = p.KonstrBodenTiefe;
    fFrontRecess = p.KonstrBodenRuecksprungVorne;
    fBackDivision = p.KonstrBodenRWTeilung;
    // Depth and back recess are both kept, and this flag tells which of them leads. When it is
    // set, ReadControls works out the back recess from the depth.
    fDepthDefinesRecess = p.KonstrBodenTiefeFuerRuecksprung;
    fKind = p.GetFixedShelfPartKind();
    fSloped = p.KonstrBodenVorneSchraeg;
    LoadEnds(p.KonstrBodenVerbinderPosition, p.KonstrBodenVerbinderZMass);
    p.CopyFixedShelfFittingsInto(fFittings);
}

void CFEPLWKonstruktionsbodenTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.KonstrBodenDicke = fThickness;
    p.KonstrBodenRuecksprungHinten = fBackRecess;
    p.KonstrBodenTiefe = fDepth;
    p.KonstrBodenRuecksprungVorne = fFrontRecess;
    p.KonstrBodenRWTeilung = fBackDivision;
    p.KonstrBodenTiefeFuerRuecksprung = fDepthDefinesRecess;
    p.KonstrBodenVorneSchraeg = fSloped;
    p.KonstrBodenMaterialIndex = fKind.GetId();
    p.KonstrBodenMaterialName = CutPartKindName(fKind.GetName());
    StoreEnds(p.KonstrBodenVerbinderPosition, p.KonstrBodenVerbinderZMass);
    // Cleared first for the same reason as with the stretcher: the page's list takes the place of
    // the stored one.
    p.ClearFixedShelfFittings();
    p.TakeFirstFixedShelfFittings(fFittings);
}

bool CFEPLWKonstruktionsbodenTab::InitDialog()
{
    InitPartKindControls();
    const struct {
        int control, companion, help;
        bool flag;
    } help[] = {
        {kDivides2, kDivides2Picture, 2757, true}, {kDivides0, kDivides0Picture, 2758, true},
        {kDivides1, kDivides1Picture, 2759, true}, {kFrontRecess, -1, 2762, false}, {kThickness, -1, 2750, false},
        {kDepthGiven, kDepth, 2764, false}, {kBackRecessGiven, kBackRecess, 2760, false},
        {kStraight, kStraightPicture, 2763, false}, {kSloped, kSlopedPicture, 2763, false},
        {kMaterial, -1, 2755, false}, {kPartKindPopup, -1, 2756, false}, {kLeftPicture, -1, 2753, true},
        {kRightPicture, -1, 2753, true}, {kLeftButton, -1, 2751, false}, {kRightButton, -1, 2751, false},
        {kLeftText, -1, 2754, false}, {kRightText, -1, 2754, false}, {kLeftValue, -1, 2752, false},
        {kRightValue, -1, 2752, false},
    };
    // Here the flag stands in the table, because the stretcher's rule does not fit: kDepthGiven
    // and kBackRecessGiven have a companion and still pass false, while kLeftPicture has none and
    // passes true.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.flag);
    FinishInitDialog();
    return false;
}

void CFEPLWKonstruktionsbodenTab::Draw(CDC* dc) { DrawBoard(dc, 18128); }

void CFEPLWKonstruktionsbodenTab::ShowValues()
{
    UpdatingGuard guard(this);
    ShowBoard();
    ShowLength(*this, kDepth, fDepth);
    // One flag drives both radio buttons with opposite values, so one of the two is checked after
    // each call.
    SetCheck(kBackRecessGiven, !fDepthDefinesRecess);
    SetCheck(kDepthGiven, fDepthDefinesRecess);
    ShowEnds();
}

void CFEPLWKonstruktionsbodenTab::ReadControls()
{
    // The shared fields come first, because the calculation below needs the front recess as it now
    // stands on the page.
    ReadBoard();
    fDepth = ReadLength(*this, kDepth);
    fDepthDefinesRecess = GetCheck(kDepthGiven) == 1;
    if (fDepthDefinesRecess) {
        // The depth gives the back recess: what is left of the unit's depth behind the shelf.
        if (CabinetUnit* unit = GetUnit()) {
            // The outline's depth takes precedence over the unit's own. With a depth of 600, a
            // back allowance of 20, a front recess of 10 and a shelf depth of 500, 580 are
            // available and the back recess becomes 580 - 10 - 500 = 70. Without a back the full
            // 600 count and it becomes 90.
            const double depth = unit->GetOutline() ? unit->GetOutline()->GetDepth() : unit->GetDepth();
            const double available = depth - (unit->HasBack() ? unit->GetBackDepthAllowance() : 0);
            fBackRecess = available - fFrontRecess - fDepth;
        }
    }
}

void CFEPLWKonstruktionsbodenTab::EnableControls(bool enable)
{
    EnableBoard(enable);
    // Unlike the stretcher's two widths, the shelf's own controls are locked together with the
    // shared ones.
    for (int id : {kDepth, kDepthGiven, kBackRecessGiven})
        EnableItem(id, enable);
}

void CFEPLWKonstruktionsbodenTab::ApplyEnablingRule()
{
    // When kDivides2 is checked, both lengths and both radio buttons are locked. Otherwise the
    // radio buttons are open and one length can be edited: the depth if kDepthGiven is checked,
    // else the back recess.
    const bool divides = GetCheck(kDivides2) == 1;
    const bool depthGiven = GetCheck(kDepthGiven) == 1;
    EnableItem(kBackRecess, !divides && !depthGiven);
    EnableItem(kDepth, !divides && depthGiven);
    EnableItem(kBackRecessGiven, !divides);
    EnableItem(kDepthGiven, !divides);
}

void CFEPLWKonstruktionsbodenTab::ReadPreferences(LWFileReader& reader)
{
    ReadSlopedBoardPreferences(reader);
    fDepth = reader.GetDimensionDefault("KonstrBodenTiefe", fDepth);
    // Reading the flag here does not calculate the back recess; ReadControls does so when it next
    // runs with the flag set.
    fDepthDefinesRecess = reader.GetBoolDefault("KonstrBodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    FELWPreferences& p = Prefs();
    FinishReading(reader, p.KonstrBodenVerbinderPosition, p.KonstrBodenVerbinderZMass);
}

void CFEPLWKonstruktionsbodenTab::WritePreferences(LWFileWriter& writer)
{
    // With the depth given, this call also recalculates the back recess, so the value written
    // below fits the depth of the current unit.
    ReadControls();
    writer.WriteDimension("KonstrBodenDicke", fThickness);
    writer.WriteDimension("KonstrBodenTiefe", fDepth);
    writer.WriteDimension("KonstrBodenRuecksprungHinten", fBackRecess);
    writer.WriteDimension("KonstrBodenRuecksprungVorne", fFrontRecess);
    writer.WriteBool("KonstrBodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    WriteBoardTail(writer);
}

// ---------------------------------------------------------------------------------------------
// Handle

CFEPLWGriffeTab::CFEPLWGriffeTab(FrontEditPrefDialogLW* dialog)
    : CFEPLWDialogTab(kTemplate, -1, dialog), fPreview(fFirst), fNode(std::make_unique<FrontNode>())
{
    BeginMessageMap();
    // The offsets are taken when a field loses the focus and not at each key, so a half-typed
    // number is never read.
    for (int field : {kBottomOffset, kOffsetX, kOffsetY})
        OnCommandId(field, ui::EN_KILLFOCUS, [this] { OnValueChanged(); });
    for (int radio : {kBottomRadio, kOffsetRadio})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnValueChanged(); });
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { OnTreeSelection(); });
    // A folder of handles shows whether it is open.
    OnNotifyCode(kTree, ui::TVN_ITEMEXPANDED,
                 [this](ui::NMHDR* n, LRESULT* r) { fPreview.GetSymbolList().OnTreeItemExpanded(n, r); });
    OnCommandId(kOthers, ui::BN_CLICKED, [this] { ChooseOtherHandle(); });
    InitValues();
}

CFEPLWGriffeTab::~CFEPLWGriffeTab() = default;

// Replaces the base version, which would call LoadFromPreferences. The handle name and offsets go
// to the preview through Init instead.
void CFEPLWGriffeTab::InitValues()
{
    const FELWPreferences& p = Prefs();
    // A scratch door carries the handle name for the preview.
    fNode->GetDoor().SetState(1);
    fNode->GetDoor().SetHandleName(p.GetHandleName().c_str());
    GriffPreviewHelper::ControlIds ids;
    ids.tree = kTree;
    ids.label = kLabel;
    ids.preview = kPreview;
    ids.horizontalField = kOffsetX;
    ids.verticalField = kOffsetY;
    ids.dimensionPicture = kDimensionPicture;
    ids.anchor = kAnchor;
    ids.heightField = kBottomOffset;
    ids.linkingPicture = kLinkingPicture;
    ids.offsetRadio = kOffsetRadio;
    ids.heightRadio = kBottomRadio;
    fPreview.SetOwner(PictureItemOwner(static_cast<DialogTab*>(this)));
    // The preview gets a plain pointer to the node, which this page owns through its unique_ptr.
    // Replacing fNode would need a new Init, or the preview would hold a dangling pointer.
    fPreview.Init(GetUnit(), p.GetHandleName(), p.GetHandleOffsetX(), p.GetHandleOffsetY(), ids, fNode.get(), 0,
                  false);
    // Stays set until InitDialog has filled the list; until then OnValueChanged returns at once
    // and cannot read controls that are not ready.
    fBuilding = true;
}

void CFEPLWGriffeTab::LoadFromPreferences()
{
    fPreview.LoadFromFrontEditorPreferences();
    // The scratch door has its own copy of the choice to follow, so its name is set again whenever
    // values are loaded, read from a preset or picked in the tree.
    fNode->GetDoor().SetHandleName(fPreview.GetChosenName());
}

void CFEPLWGriffeTab::StoreToPreferences() { fPreview.StoreToFrontEditorPreferences(); }

bool CFEPLWGriffeTab::InitDialog()
{
    fPreview.SetLabelText();
    SetItemTextById(19769, kOthers);
    SetHelpTextItem(-1, kHelpDefault);
    fPreview.SetHelpTexts();
    {
        // Filling the tree can send selection messages. Under the guard OnTreeSelection ignores
        // them, so they do not replace the chosen handle. The block ends the guard before
        // UpdateControls runs.
        UpdatingGuard guard(this);
        fPreview.RefreshList(-1);
    }
    fBuilding = false;
    UpdateControls();
    return false;
}

void CFEPLWGriffeTab::Refresh()
{
    if (IsUpdating())
        return;
    RedrawItem(kPreview, true);
    RedrawItem(kDimensionPicture, true);
}

// The page keeps no offsets of its own: the preview helper holds the values, and drawing, showing,
// reading and enabling are passed on to it.
void CFEPLWGriffeTab::Draw(CDC* dc) { fPreview.Draw(dc, 142, 142); }
void CFEPLWGriffeTab::ShowValues() { fPreview.ShowValues(); }
void CFEPLWGriffeTab::ReadControls() { fPreview.ReadControls(); }
void CFEPLWGriffeTab::EnableControls(bool enable) { fPreview.EnableAll(enable); }

void CFEPLWGriffeTab::UpdateControls()
{
    // The order matters: all controls are enabled, the preview then applies its own rules, and a
    // document preset locks everything at the end. Locking earlier would be undone by the steps
    // before it.
    EnableControls(true);
    {
        UpdatingGuard guard(this);
        fPreview.UpdateControls(true);
    }
    if (DialogUsesDocumentPreset())
        EnableControls(false);
}

void CFEPLWGriffeTab::OnValueChanged()
{
    if (fBuilding)
        return;
    ReadControls();
    UpdateControls();
}

void CFEPLWGriffeTab::OnTreeSelection()
{
    if (IsUpdating())
        return;
    // The preview takes over the selection first, since GetChosenName supplies the door's new
    // name. The pictures are redrawn last, when name and controls agree.
    fPreview.OnTreeSelectionChanged();
    fNode->GetDoor().SetHandleName(fPreview.GetChosenName());
    UpdateControls();
    Refresh();
}

void CFEPLWGriffeTab::ChooseOtherHandle()
{
    fPreview.ChooseFromLibrary();
    UpdateControls();
}

void CFEPLWGriffeTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    // The preview writes the handle's own keys, and the four keys below add the offsets and the
    // switch under separate names, which ReadPreferences prefers when they are present.
    fPreview.WritePreset(writer);
    writer.WriteDimension("HandleOffsetX", fPreview.GetHorizontalOffset());
    writer.WriteDimension("HandleOffsetY", fPreview.GetVerticalOffset());
    writer.WriteDimension("HandleOffsetBottom", fPreview.GetHeightAboveFloor());
    writer.WriteBool("HandleUseBottomOffset", fPreview.GetUseFloorHeight());
}

void CFEPLWGriffeTab::ReadPreferences(LWFileReader& reader)
{
    // Must run before the lines below, which use its results as defaults. If the handle's own keys
    // give a horizontal offset of 30, a "HandleOffsetX" of 45 makes it 45, and without that key it
    // stays 30.
    fPreview.ReadPreset(reader);
    // These win over what the preview read. A preset without them keeps the offsets and the switch of the
    // handle's own keys, as the front editor's preferences read the same file; the bottom offset has no
    // other key and is 0.
    fPreview.SetHorizontalOffset(reader.GetDimensionDefault("HandleOffsetX", fPreview.GetHorizontalOffset()));
    fPreview.SetVerticalOffset(reader.GetDimensionDefault("HandleOffsetY", fPreview.GetVerticalOffset()));
    fPreview.SetHeightAboveFloor(reader.GetDimensionDefault("HandleOffsetBottom", 0));
    fPreview.SetUseFloorHeight(reader.GetBoolDefault("HandleUseBottomOffset", fPreview.GetUseFloorHeight()));
    ShowValues();
    fNode->GetDoor().SetHandleName(fPreview.GetChosenName());
    // Applies the lock of a document preset again, as the values just read may also have changed
    // which fields can be edited.
    UpdateControls();
    Refresh();
}

