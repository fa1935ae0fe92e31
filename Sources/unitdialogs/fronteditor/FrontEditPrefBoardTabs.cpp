// The front editor preferences' tabs of boards with two ends: strikes and sloped boards.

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
// Both end helpers are built over the same fFittings list and tell their connectors apart only by
// the letter 'l' or 'r', so what one end changes in the list is there for the other. The unit may
// be null when there is no dialog. A derived constructor can add its own commands afterwards
// because the message map is already open by then.
CFEPLWTwoEndTab::CFEPLWTwoEndTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog, const Keys& keys,
                                 bool stopPictures)
    : CFEPLWDialogTab(templateId, partKind, dialog), fKeys(keys), fStopPictures(stopPictures)
{
    CabinetUnit* unit = dialog ? dialog->GetCabinetUnit() : nullptr;
    fLeft = std::make_unique<FrontaufteilungsPrefBeschlaegeHelper>(fFittings, this, unit, 'l');
    fRight = std::make_unique<FrontaufteilungsPrefBeschlaegeHelper>(fFittings, this, unit, 'r');
    fLeft->SetControls(kLeftValue, kLeftText, kLeftButton, kLeftPicture);
    fRight->SetControls(kRightValue, kRightText, kRightButton, kRightPicture);
    // Both ends of a stop get the same four pictures; without this call the helpers stay with the
    // pictures they start with.
    if (stopPictures) {
        fLeft->SetPictures(31417, 31418, 31419, 31420);
        fRight->SetPictures(31417, 31418, 31419, 31420);
    }
    BeginMessageMap();
    OnCommandId(kLeftButton, ui::BN_CLICKED, [this] { ChooseConnectors('l'); });
    OnCommandId(kRightButton, ui::BN_CLICKED, [this] { ChooseConnectors('r'); });
}

CFEPLWTwoEndTab::~CFEPLWTwoEndTab() = default;

void CFEPLWTwoEndTab::OnShown()
{
    Refresh();
    FocusItem(FocusId(), true);
}

// The order matters: everything is enabled first so that the rule starts from a known state, then
// the controls are read into the fields, then the rule is applied to them. The document preset
// comes last and overrides whatever the rule has left enabled.
void CFEPLWTwoEndTab::UpdateControls()
{
    EnableControls(true);
    {
        UpdatingGuard guard(this);
        ReadControls();
    }
    ApplyEnablingRule();
    if (DialogUsesDocumentPreset())
        EnableControls(false);
}

// Registers the pictures with the tab and also remembers them for EnableRadioPictures. Clearing
// the list first keeps a repeated call from leaving the items of an earlier one in it.
void CFEPLWTwoEndTab::AddRadioPictures(std::initializer_list<RadioPictureDialogTabItem*> items)
{
    fRadioItems.clear();
    for (RadioPictureDialogTabItem* item : items) {
        AddPictureItem(item);
        fRadioItems.push_back(item);
    }
}

void CFEPLWTwoEndTab::EnableRadioPictures(bool enable)
{
    for (PictureItem* item : fRadioItems)
        EnablePictureItem(item, enable);
}

void CFEPLWTwoEndTab::InitEnds()
{
    fLeft->CreatePictureItem();
    fRight->CreatePictureItem();
}

// The anchor control belongs to the derived tab, so fStopPictures also decides which tab's id is
// used here. A further kind of two-ended tab with its own anchor would need a case of its own.
void CFEPLWTwoEndTab::DrawEnds(CDC* dc)
{
    const int anchor = fStopPictures ? int(CFEPLWSchlagleisteTab::kAnchor) : int(CFEPLWSlopedBoardTab::kAnchor);
    fLeft->DrawPicture(dc, anchor, false);
    fRight->DrawPicture(dc, anchor, false);
}

// Shows the values held by the helpers, not those in the preferences, so LoadEnds or ReadEnds must
// have filled the helpers before.
void CFEPLWTwoEndTab::ShowEnds()
{
    for (FrontaufteilungsPrefBeschlaegeHelper* end : {fLeft.get(), fRight.get()}) {
        SetItemText(end->GetValueId(), TGSDialog::FormatLength(end->GetValue()));
        end->RefreshDescription(-1);
    }
}

void CFEPLWTwoEndTab::ReadEnds()
{
    fLeft->ReadValue();
    fRight->ReadValue();
}

void CFEPLWTwoEndTab::EnableEnds(bool enable)
{
    fLeft->EnableControls(enable);
    fRight->EnableControls(enable);
}

// Index 0 is the left end and index 1 the right, as in StoreEnds. The measuring side is a
// character kept in a 32-bit integer, hence the cast.
void CFEPLWTwoEndTab::LoadEnds(const int32_t position[2], const double z[2])
{
    fLeft->SetMeasuringSide(char(position[0]));
    fLeft->SetValue(z[0]);
    fRight->SetMeasuringSide(char(position[1]));
    fRight->SetValue(z[1]);
}

// Takes what the helpers hold at this moment; text typed into the value fields counts only once
// the parameterless ReadEnds has run.
void CFEPLWTwoEndTab::StoreEnds(int32_t position[2], double z[2])
{
    position[0] = fLeft->GetMeasuringSide();
    z[0] = fLeft->GetValue();
    position[1] = fRight->GetMeasuringSide();
    z[1] = fRight->GetValue();
}

void CFEPLWTwoEndTab::WriteEnds(LWFileWriter& writer)
{
    for (auto [end, suffix] : {std::pair<FrontaufteilungsPrefBeschlaegeHelper*, const char*>{fLeft.get(), fKeys.left},
                               {fRight.get(), fKeys.right}}) {
        // The end letter goes before the suffix: the left end of a stop, with 'l' and "SLL",
        // writes "VerbinderZMasslSLL" and "VerbinderPositionlSLL". Changing a suffix or the order
        // would make values already stored unreachable.
        const TXString tail = TXString() + end->GetEnd() + suffix;
        writer.WriteDimension("VerbinderZMass" + tail, end->GetValue());
        writer.WriteInt("VerbinderPosition" + tail, end->GetMeasuringSide());
        SaveFittings(writer, suffix, end->GetEnd());
    }
}

// Fills the shared fittings list one end at a time, then gives each helper its measuring side and
// value from the arrays. These are not read from the file here but come from the caller.
void CFEPLWTwoEndTab::ReadEnds(LWFileReader& reader, int32_t position[2], double z[2])
{
    FELWPreferences& p = Prefs();
    const std::string legacy(fKeys.legacy);
    for (auto [end, suffix, index] :
         {std::tuple<FrontaufteilungsPrefBeschlaegeHelper*, const char*, int>{fLeft.get(), fKeys.left, 0},
          {fRight.get(), fKeys.right, 1}}) {
        // The legacy key doubles as the mark of the board kind: "SL" is the stop, "TV" the
        // stretcher, and whatever else is taken as a fixed shelf.
        if (legacy == "SL")
            p.ReadStopSideConnectors(reader, fFittings, end->GetEnd(), suffix);
        else if (legacy == "TV")
            p.ReadStretcherSideConnectors(reader, fFittings, end->GetEnd(), suffix);
        else
            p.ReadFixedShelfSideConnectors(reader, fFittings, end->GetEnd(), suffix);
        // The stop tab passes arrays that are members of the preferences object p, so they are
        // looked at only after p has read this end's connectors.
        end->SetMeasuringSide(char(position[index]));
        end->SetValue(z[index]);
    }
    Refresh();
    FittingList single;
    // The set stored under the key without a side goes into a list of its own first and is then
    // merged, so it cannot simply replace the connectors just read for each end.
    p.ReadLegacyConnectorSet(reader, fKeys.legacy, single);
    FELWPreferences::MergeLegacyConnectorSet(reader, fKeys.legacy, fFittings, single);
}

// For 'l' the left value field is passed as the source and the right one as the other side; for
// 'r' it is the reverse. Nothing is copied when the dialog is cancelled.
void CFEPLWTwoEndTab::ChooseConnectors(char end)
{
    const bool confirmed = End(end).OpenConnectorDialog(end);
    if (confirmed)
        CopyConnectorsToOtherSides(end, End(end).GetValueId(), End(end == 'l' ? 'r' : 'l').GetValueId());
    // Both descriptions are renewed, since copying may have changed the opposite end as well;
    // reading the controls then brings the fields in line with the value fields.
    fLeft->RefreshDescription(-1);
    fRight->RefreshDescription(-1);
    ReadControls();
}

void CFEPLWTwoEndTab::InitPartKindControls()
{
    SetItemTextById(kStrMaterial, kMaterial);
    SetItemTextById(kStrBack, kBackGroup);
    FillMaterialPopup(kPartKindPopup);
    SetHelpTextItem(-1, kHelpDefault);
}

// With no group selected in the popup the previous kind stays, so an empty selection does not wipe
// a loaded material.
void CFEPLWTwoEndTab::ReadPartKind()
{
    if (const ConstructionGroupRef* group = fMaterialPopup.GetSelectedGroup())
        fKind = *group;
}

// The current field is the default for each key, so a file lacking a key leaves that value alone.
// Key puts the tab's prefix before the name: the stop tab, built with "Schlagleiste", reads
// "SchlagleisteDicke".
void CFEPLWTwoEndTab::ReadBoardPreferences(LWFileReader& reader)
{
    fThickness = reader.GetDimensionDefault(Key("Dicke"), fThickness);
    fFrontRecess = reader.GetDimensionDefault(Key("RuecksprungVorne"), fFrontRecess);
    fKind.SetId(reader.GetShortDefault(Key("MaterialIndex"), int16_t(fKind.GetId())));
    fKind.SetName(reader.GetTextDefault(Key("MaterialName"), fKind.GetName()));
}

void CFEPLWTwoEndTab::FinishReading(LWFileReader& reader, int32_t position[2], double z[2])
{
    ReadEnds(reader, position, z);
    // The loaded values must be in the controls before UpdateControls, because that reads the
    // controls back into the fields. With 19 loaded and 16 still displayed, the thickness would
    // fall back to 16. The second ShowValues displays the fields as they are after that reading.
    ShowValues();
    UpdateControls();
    ShowValues();
}

// The name is cut here just as in StoreToPreferences, so the file and the preferences hold the
// same form, while fKind keeps its own.
void CFEPLWTwoEndTab::WriteDivisionAndKind(LWFileWriter& writer)
{
    writer.WriteInt(Key("RWTeilung"), fBackDivision);
    writer.WriteInt(Key("MaterialIndex"), fKind.GetId());
    writer.WriteText(Key("MaterialName"), CutPartKindName(fKind.GetName()));
}

// ---- stop ----

CFEPLWSchlagleisteTab::CFEPLWSchlagleisteTab(FrontEditPrefDialogLW* dialog)
    : CFEPLWTwoEndTab(kTemplate, kPartKind, dialog, {"SLL", "SLR", "SL", "Schlagleiste"}, true)
{
    OnCommandId(kMaterial, ui::BN_CLICKED, [this] { EditPartKind(); });
    InitValues();
}

void CFEPLWSchlagleisteTab::LoadFromPreferences()
{
    FELWPreferences& p = Prefs();
    fThickness = p.SchlagleisteDicke;
    fWidth = p.SchlagleisteBreite;
    fFrontRecess = p.SchlagleisteRuecksprungVorne;
    fBackDivision = p.SchlagleisteRWTeilung;
    fKind = p.GetStopPartKind();
    LoadEnds(p.SchlagleisteVerbinderPosition, p.SchlagleisteVerbinderZMass);
    p.CopyStopFittingsInto(fFittings);
}

// Stores the fields as they stand without reading the controls, so ReadControls must have run for
// the latest input to count.
void CFEPLWSchlagleisteTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.SchlagleisteDicke = fThickness;
    p.SchlagleisteBreite = fWidth;
    p.SchlagleisteRuecksprungVorne = fFrontRecess;
    p.SchlagleisteRWTeilung = fBackDivision;
    p.SchlagleisteMaterialIndex = fKind.GetId();
    p.SchlagleisteMaterialName = CutPartKindName(fKind.GetName());
    StoreEnds(p.SchlagleisteVerbinderPosition, p.SchlagleisteVerbinderZMass);
    // Emptied before it is filled again, so that a connector removed in the tab does not stay
    // behind in the preferences.
    p.ClearStopFittings();
    p.TakeFirstStopFittings(fFittings);
}

bool CFEPLWSchlagleisteTab::InitDialog()
{
    InitPartKindControls();
    const struct {
        int control, companion, help;
    } help[] = {
        {kKeeps, kKeepsPicture, 2852}, {kDivides, kDividesPicture, 2853}, {kFrontRecess, -1, 2855},
        {kThickness, -1, 2850}, {kWidth, -1, 2851}, {kMaterial, -1, 2904}, {kPartKindPopup, -1, 2905},
        {kLeftValue, -1, 2901}, {kRightValue, -1, 2901}, {kLeftText, -1, 2903}, {kRightText, -1, 2903},
        {kLeftButton, -1, 2900}, {kRightButton, -1, 2900}, {kLeftPicture, -1, 2902}, {kRightPicture, -1, 2902},
    };
    // A companion of -1 means there is none. The last argument is true for pictures only: the two
    // radio rows with a companion picture and the two end pictures with help 2902; the thickness
    // row, for example, passes false.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.companion != -1 || h.help == 2902);
    InitEnds();
    // Each item names its picture, then the radio button it stands for, then the other button of
    // the group.
    AddRadioPictures({new RadioPictureDialogTabItem(this, kDividesPicture, kDivides, kKeeps),
                      new RadioPictureDialogTabItem(this, kKeepsPicture, kKeeps, kDivides)});
    OnShown();
    return false;
}

void CFEPLWSchlagleisteTab::Draw(CDC* dc)
{
    DrawTransparentBitmap(dc, kAnchor, kOverview, 18124);
    DrawTransparentBitmap(dc, kAnchor, kDividesPicture, 18125);
    DrawTransparentBitmap(dc, kAnchor, kKeepsPicture, 18126);
    DrawEnds(dc);
}

void CFEPLWSchlagleisteTab::ShowValues()
{
    // The guard spans the whole filling: if a change led to ReadControls halfway, controls not yet
    // filled would overwrite the fields still waiting to be shown.
    UpdatingGuard guard(this);
    ShowLength(*this, kThickness, fThickness);
    ShowLength(*this, kWidth, fWidth);
    ShowLength(*this, kFrontRecess, fFrontRecess);
    SetCheck(kDivides, fBackDivision == 1);
    SetCheck(kKeeps, fBackDivision == 0);
    fMaterialPopup.SelectGroup(fKind);
    ShowEnds();
}

void CFEPLWSchlagleisteTab::ReadControls()
{
    fThickness = ReadLength(*this, kThickness);
    fWidth = ReadLength(*this, kWidth);
    fFrontRecess = ReadLength(*this, kFrontRecess);
    fBackDivision = GetCheck(kDivides) == 1 ? 1 : 0;
    ReadPartKind();
    ReadEnds();
}

void CFEPLWSchlagleisteTab::EnableControls(bool enable)
{
    for (int id : {int(kLeftButton), int(kDivides), int(kKeeps), int(kThickness), int(kWidth), int(kFrontRecess),
                   int(kPartKindPopup), int(kMaterial)})
        EnableItem(id, enable);
    EnableRadioPictures(enable);
    EnableEnds(enable);
}

void CFEPLWSchlagleisteTab::ReadPreferences(LWFileReader& reader)
{
    ReadBoardPreferences(reader);
    fWidth = reader.GetDimensionDefault("SchlagleisteBreite", fWidth);
    // Read as a flag: any other value than 0 divides the back.
    fBackDivision = reader.GetBoolDefault("SchlagleisteRWTeilung", fBackDivision != 0) ? 1 : 0;
    FELWPreferences& p = Prefs();
    // Comes last because it displays the fields and reads them back, so all board values must
    // already be loaded.
    FinishReading(reader, p.SchlagleisteVerbinderPosition, p.SchlagleisteVerbinderZMass);
}

void CFEPLWSchlagleisteTab::WritePreferences(LWFileWriter& writer)
{
    // Brings the latest input into the fields first, so the file gets what the tab displays.
    ReadControls();
    // These spelled-out keys must match those that Key builds in ReadBoardPreferences.
    writer.WriteDimension("SchlagleisteDicke", fThickness);
    writer.WriteDimension("SchlagleisteBreite", fWidth);
    writer.WriteDimension("SchlagleisteRuecksprungVorne", fFrontRecess);
    WriteDivisionAndKind(writer);
    WriteEnds(writer);
}

// ---- stretcher and fixed shelf ----

CFEPLWSlopedBoardTab::CFEPLWSlopedBoardTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog,
                                           const Keys& keys)
    : CFEPLWTwoEndTab(templateId, partKind, dialog, keys, false)
{
    OnCommandId(kMaterial, ui::BN_CLICKED, [this] { EditPartKind(); });
    // Only the back division buttons run the rule again; the sloped and straight buttons do not
    // trigger it here.
    for (int id : {kDivides2, kDivides1, kDivides0})
        OnCommandId(id, ui::BN_CLICKED, [this] { ApplyEnablingRule(); });
}

void CFEPLWSlopedBoardTab::FinishInitDialog()
{
    InitEnds();
    AddRadioPictures({new RadioPictureDialogTabItem(this, kDivides2Picture, kDivides2, kDivides1, kDivides0),
                      new RadioPictureDialogTabItem(this, kDivides1Picture, kDivides1, kDivides2, kDivides0),
                      new RadioPictureDialogTabItem(this, kDivides0Picture, kDivides0, kDivides2, kDivides1),
                      new RadioPictureDialogTabItem(this, kSlopedPicture, kSloped, kStraight),
                      new RadioPictureDialogTabItem(this, kStraightPicture, kStraight, kSloped)});
    OnShown();
    // Applied once more after OnShown, so the rule has the last word on what is enabled when the
    // tab opens.
    ApplyEnablingRule();
}

void CFEPLWSlopedBoardTab::DrawBoard(CDC* dc, int overviewBitmap)
{
    for (auto [control, bitmap] : {std::pair<int, int>{kOverview, overviewBitmap}, {kDivides2Picture, 2585},
                                   {kDivides1Picture, 2586}, {kDivides0Picture, 2587}, {kStraightPicture, 2588},
                                   {kSlopedPicture, 2589}})
        DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    DrawEnds(dc);
}

// Neither takes the updating guard nor shows the ends, so the caller has to see to both;
// ReadBoard, in contrast, includes the ends.
void CFEPLWSlopedBoardTab::ShowBoard()
{
    ShowLength(*this, kThickness, fThickness);
    ShowLength(*this, kBackRecess, fBackRecess);
    ShowLength(*this, kFrontRecess, fFrontRecess);
    SetCheck(kDivides1, fBackDivision == 1);
    SetCheck(kDivides0, fBackDivision == 0);
    SetCheck(kDivides2, fBackDivision == 2);
    fMaterialPopup.SelectGroup(fKind);
    SetCheck(kSloped, fSloped);
    SetCheck(kStraight, !fSloped);
}

void CFEPLWSlopedBoardTab::ReadBoard()
{
    fThickness = ReadLength(*this, kThickness);
    fBackRecess = ReadLength(*this, kBackRecess);
    fFrontRecess = ReadLength(*this, kFrontRecess);
    // Tested from 2 downwards, with 0 as the fallback when neither of the other two buttons is
    // checked.
    fBackDivision = GetCheck(kDivides2) == 1 ? 2 : GetCheck(kDivides1) == 1 ? 1 : 0;
    ReadPartKind();
    fSloped = GetCheck(kSloped) == 1;
    ReadEnds();
}

void CFEPLWSlopedBoardTab::EnableBoard(bool enable)
{
    for (int id : {int(kLeftButton), int(kThickness), int(kBackRecess), int(kFrontRecess), int(kDivides2),
                   int(kDivides1), int(kDivides0), int(kPartKindPopup), int(kMaterial), int(kSloped), int(kStraight)})
        EnableItem(id, enable);
    EnableRadioPictures(enable);
    EnableEnds(enable);
}

void CFEPLWSlopedBoardTab::ReadSlopedBoardPreferences(LWFileReader& reader)
{
    ReadBoardPreferences(reader);
    fBackRecess = reader.GetDimensionDefault(Key("RuecksprungHinten"), fBackRecess);
    // Read as a number, unlike the stop's flag, because the division has three values here; a flag
    // would turn 2 into 1.
    fBackDivision = reader.GetShortDefault(Key("RWTeilung"), int16_t(fBackDivision));
    fSloped = reader.GetBoolDefault(Key("VorneSchraeg"), fSloped);
}

// Thickness and the two recesses, which ReadSlopedBoardPreferences expects, are not written here,
// nor are the controls read; the caller does both beforehand.
void CFEPLWSlopedBoardTab::WriteBoardTail(LWFileWriter& writer)
{
    WriteDivisionAndKind(writer);
    writer.WriteBool(Key("VorneSchraeg"), fSloped);
    WriteEnds(writer);
}

// ---- stretcher ----

