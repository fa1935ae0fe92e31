/*
 * Runs the front page of the drawer dialog: mounting, framing, gaps, setback, opening length and
 * the shape choices. Values are loaded from the node into fields in the constructor, shown by
 * ShowValues, read back by ReadControls and written to the drawer element by StoreValues. Presets
 * take a side path through DrawerFrontValues, which starts from the current fields. UpdateControls
 * applies the rules on which choices go together, opens or shuts the panel and frame pages, and
 * ends by updating the dialog. The one-letter type is central: 'a' face-mounted, 'z' in the unit,
 * 'g' mitred, 'o' without double panel.
 */
#include "unitdialogs/frontpanels/CDrawerFrontTab.h"

#include <cctype>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/PictureDialogItems.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

namespace {
constexpr int16_t kTextGap = 19767, kTextOverlap = 19371;
constexpr int16_t kMessageMitreCase = 18180;
// Left, right, top, bottom: the fields, the preset keys below and the element's gaps 0 to 3 share
// this order, so they must change together.
constexpr int kGapFields[4] = {CDrawerFrontTab::kGapLeft, CDrawerFrontTab::kGapRight, CDrawerFrontTab::kGapTop,
                               CDrawerFrontTab::kGapBottom};
const char* const kGapKeys[4] = {"LuftLinks", "LuftRechts", "LuftOben", "LuftUnten"};
constexpr int kPictures[] = {CDrawerFrontTab::kWithoutDoublePicture, CDrawerFrontTab::kWithDoublePicture,
                             CDrawerFrontTab::kFlushPicture,         CDrawerFrontTab::kFramedPicture,
                             CDrawerFrontTab::kFaceMountedPicture,   CDrawerFrontTab::kInUnitPicture,
                             CDrawerFrontTab::kMitredPicture,        CDrawerFrontTab::kSetBackPicture,
                             CDrawerFrontTab::kOpeningPicture};

// Text that cannot be parsed as a length counts as 0, so reading the page never fails on a bad
// entry.
double ParsedOrZero(const TXString& text)
{
    double v = 0;
    return TGSDialog::ParseLength(text, v) ? v : 0.0;
}
}  // namespace

CDrawerFrontTab::CDrawerFrontTab(CDrawerDialog* dialog, FrontNode* node)
    : CDrawerDialogTab(kTemplate, dialog, node)
{
    // Loaded before any window exists, so the dialog's questions get the node's values as soon as
    // the page is constructed.
    LoadFromCabinet(fUnit);

    BeginMessageMap();
    for (int radio : {kWithoutDouble, kWithDouble})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnDoublePanelClicked(); });
    for (int radio : {kFlush, kFramed})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnFramedClicked(); });
    for (int radio : {kFaceMounted, kInUnit, kMitred})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnMountingClicked(); });
    for (int field : {kGapLeft, kGapRight, kGapTop, kGapBottom, kSetBack, kOpeningLength})
        OnCommandId(field, ui::EN_CHANGE, [this] { OnValueChanged(); });
    for (int radio : {kRectangular, kShaped})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnValueChanged(); });
}

// Turns a stored number into a front kind from 0 to 3. With UsePIO off the result is 1 whatever is
// stored; the character codes 'n' and 'j' give 1 and 2; 0 to 3 pass unchanged; anything else, such
// as 7, becomes 0.
int CDrawerFrontTab::FrontTypeOfPreset(bool usePIO, int stored)
{
    if (!usePIO || stored == 'n')
        return 1;
    if (stored == 'j')
        return 2;
    return stored >= 0 && stored <= 3 ? stored : 0;
}

int CDrawerFrontTab::ReadFrontType(LWFileReader& reader)
{
    // A preset with neither key counts as UsePIO on with type 0, which gives kind 0, an unframed
    // front.
    return FrontTypeOfPreset(reader.GetBool("UsePIO", true), reader.GetIntDefault("FrontType", 0));
}

void CDrawerFrontTab::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    const FrontElement& e = fNode->Drawer();
    fFrontType = e.GetKind();
    fClassicFrame = fFrontType == 1 ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        fGaps[i] = e.GetGap(i);
    // A parent measured by its fronts decides for its sub-segments too.
    const FrontNode* parent = fNode->GetParent();
    // When set, UpdateControls keeps the four gap fields disabled.
    fOwnGaps = fNode->GetFrontDimensionFlag() || (parent && parent->GetFrontDimensionFlag()) ? 1 : 0;
    fOpeningLength = e.GetDrawerOpening();
    fSetBack = e.GetSetback();
    fFramed = e.IsKindOneOrTwo() ? 1 : 0;
    fLetter = e.GetTypeCode();
    // There is no separate flag in the element: type 'o' alone says that the double panel is
    // missing.
    fDoublePanel = fLetter != 'o' ? 1 : 0;
    fPerpendicular = e.IsVertical() ? 1 : 0;
    fShaped = fNode->GetGFlag() ? 1 : 0;
}

bool CDrawerFrontTab::InitDialog()
{
    SetGapGroupText();
    SetHelpTextItem(-1, 1400);
    for (auto [control, help] :
         {std::pair<int, int>{kFlushPicture, 2108}, {kFlush, 2109}, {kFramedPicture, 2110}, {kFramed, 2111},
          {kFaceMountedPicture, 2104}, {kFaceMounted, 2105}, {kInUnitPicture, 2106}, {kInUnit, 2107},
          {kSetBack, 2117}, {kGapTop, 2116}, {kGapBottom, 2113}, {kGapLeft, 2114}, {kGapRight, 2115},
          {kWithoutDoublePicture, 2102}, {kWithoutDouble, 2103}, {kWithDouble, 2101}, {kWithDoublePicture, 2100}})
        AddHelpItem(control, help);
    AddOpeningHelpItem();
    // Makes a picture act like its radio button: the radio is checked and the listed others are
    // cleared, with -1 for no second one. The face-mounted picture, for instance, clears both
    // in-unit and mitred.
    struct Spot {
        int picture, radio, clear1, clear2;
    };
    for (const Spot& s : {Spot{kWithoutDoublePicture, kWithoutDouble, kWithDouble, -1},
                          Spot{kWithDoublePicture, kWithDouble, kWithoutDouble, -1},
                          Spot{kFlushPicture, kFlush, kFramed, -1}, Spot{kFramedPicture, kFramed, kFlush, -1},
                          Spot{kFaceMountedPicture, kFaceMounted, kInUnit, kMitred},
                          Spot{kInUnitPicture, kInUnit, kFaceMounted, kMitred},
                          Spot{kMitredPicture, kMitred, kInUnit, kFaceMounted},
                          Spot{kUprightPicture, kUpright, kPerpendicular, -1},
                          Spot{kPerpendicularPicture, kPerpendicular, kUpright, -1},
                          Spot{kRectangularPicture, kRectangular, kShaped, -1},
                          Spot{kShapedPicture, kShaped, kRectangular, -1}}) {
        auto* item = new RadioPictureDialogTabItem(this, s.picture, s.radio, s.clear1, s.clear2);
        AddPictureItem(item);
        // Remembered by picture number so that EnableHotSpot can switch a picture together with
        // its radio.
        fHotSpots[s.picture] = item;
    }
    return false;
}

void CDrawerFrontTab::AddOpeningHelpItem() { AddHelpItem(kOpeningLength, 2112); }

bool CDrawerFrontTab::HasObliqueCorners()
{
    if (!fNode)
        return false;
    Extended2DPoly outline = fNode->GetOutline();
    return outline.HasObliqueCorners();
}

// True when the drawer's two side lengths differ, as with 500 and 540. Outlines of another kind
// than 0 give no such lengths and count as straight.
bool CDrawerFrontTab::HasSlantedSides()
{
    if (!fNode || fNode->GetOutline().GetKind() != 0)
        return false;
    double depth = fNode->GetOutline().GetDepth(), first = 0, second = 0;
    fNode->GetDrawerDepth(depth, first, second);
    return first != second;
}

double CDrawerFrontTab::ReadSetBackField() { return ParsedOrZero(GetItemText(kSetBack)); }

void CDrawerFrontTab::Draw(CDC* dc)
{
    const bool oblique = HasObliqueCorners(), slanted = HasSlantedSides();
    if (oblique || slanted) {
        // The rectangular and shaped pictures exist in three pairs, for oblique corners, slanted
        // sides or both. On a plain outline neither is drawn, matching the radios UpdateControls
        // hides.
        DrawTransparentBitmap(dc, kAnchor, kRectangularPicture, oblique && slanted ? 20043 : oblique ? 20045 : 20047);
        DrawTransparentBitmap(dc, kAnchor, kShapedPicture, oblique && slanted ? 20044 : oblique ? 20046 : 20048);
    }
    for (auto [picture, bitmap] : {std::pair<int, int>{kWithoutDoublePicture, 2168}, {kWithDoublePicture, 2462},
                                   {kFlushPicture, 2187}, {kFramedPicture, 2188}, {kFaceMountedPicture, 1952},
                                   {kInUnitPicture, 1953}, {kMitredPicture, 18013}})
        DrawTransparentBitmap(dc, kAnchor, picture, bitmap);
    if (oblique) {
        DrawTransparentBitmap(dc, kAnchor, kUprightPicture, 18169);
        DrawTransparentBitmap(dc, kAnchor, kPerpendicularPicture, 18170);
    }
    DrawOpeningPicture(dc);
    // Depends on the in-unit radio itself as well as on the double panel, so clicks on either
    // choice have to redraw this picture.
    DrawTransparentBitmap(dc, kAnchor, kSetBackPicture,
                          fDoublePanel ? (GetCheck(kInUnit) ? 2228 : 2227) : 2465);
}

void CDrawerFrontTab::DrawOpeningPicture(CDC* dc)
{
    DrawTransparentBitmap(dc, kAnchor, kOpeningPicture, fDoublePanel ? 2226 : 2464);
}

void CDrawerFrontTab::OnShown() { FocusItem(kSetBack, true); }

// Type 'o' is shown as face-mounted until UpdateControls changes it. CheckMitre also calls this to
// put the radios back after a refused mitre.
void CDrawerFrontTab::ShowOpeningTypeLetter()
{
    SetCheck(kFaceMounted, fLetter == 'a' || fLetter == 'o');
    SetCheck(kInUnit, fLetter == 'z');
    SetCheck(kMitred, fLetter == 'g');
}

void CDrawerFrontTab::ShowValues()
{
    // Filling the edit fields raises change messages; the guard stops OnValueChanged from passing
    // them to the dialog as user edits.
    UpdatingGuard guard(this);
    for (int i = 0; i < 4; ++i)
        SetItemText(kGapFields[i], FormatLength(fGaps[i]));
    SetItemText(kOpeningLength, FormatLength(fOpeningLength));
    SetItemText(kSetBack, FormatLength(fSetBack));
    SetCheck(kFlush, !fFramed);
    SetCheck(kFramed, fFramed != 0);
    ShowOpeningTypeLetter();
    SetCheck(kWithoutDouble, !fDoublePanel);
    SetCheck(kWithDouble, fDoublePanel != 0);
    SetCheck(kUpright, !fPerpendicular);
    SetCheck(kPerpendicular, fPerpendicular != 0);
    SetCheck(kRectangular, !fShaped);
    SetCheck(kShaped, fShaped != 0);
}

void CDrawerFrontTab::ReadControls()
{
    for (int i = 0; i < 4; ++i)
        fGaps[i] = ParsedOrZero(GetItemText(kGapFields[i]));
    fOpeningLength = ParsedOrZero(GetItemText(kOpeningLength));
    fSetBack = ParsedOrZero(GetItemText(kSetBack));
    fDoublePanel = GetCheck(kWithDouble) ? 1 : 0;
    // Without a double panel the mounting radios are ignored, because UpdateControls sets them to
    // in-unit just for display.
    fLetter = 'o';
    if (fDoublePanel)
        fLetter = GetCheck(kFaceMounted) ? 'a' : GetCheck(kInUnit) ? 'z' : GetCheck(kMitred) ? 'g' : 'a';
    fPerpendicular = GetCheck(kPerpendicular) ? 1 : 0;
    // The shaped choice counts only if the outline has oblique corners or slanted sides; a mark
    // left on a hidden radio is ignored.
    fShaped = (HasObliqueCorners() || HasSlantedSides()) && GetCheck(kShaped) ? 1 : 0;
    fFramed = GetCheck(kFramed) ? 1 : 0;
    // Unframed gives 0, a classic frame 1 and a modern frame 2.
    fFrontType = !fFramed ? 0 : fClassicFrame ? 1 : 2;
    // The loci box overrides the radios: the kind becomes 3 and the front counts as unframed, even
    // if the framed radio is still checked.
    if (fDialog && fDialog->IsLociChosen()) {
        fFrontType = 3;
        fFramed = 0;
    }
    // Reading this page therefore also changes the frame page, which has to follow the kind.
    if (fDialog)
        fDialog->SetFrameTabKind(fFrontType);
}

void CDrawerFrontTab::StoreValues()
{
    if (!fNode)
        return;
    // The fields may lag behind the controls, since edits in the text fields only report a change
    // and do not update the members.
    ReadControls();
    FrontElement& e = fNode->GetDrawer();
    // Gap 4 belongs to the node's division, not to the front.
    for (int i = 0; i < 4; ++i)
        e.SetGap(i, fGaps[i]);
    e.SetDrawerOpening(fOpeningLength);
    e.SetSetback(fSetBack);
    e.SetKind(fFrontType);
    e.SetVertical(fPerpendicular != 0);
    e.SetTypeCode(fLetter);
    fNode->SetGFlag(fShaped != 0);
}

void CDrawerFrontTab::SetGapGroupText()
{
    // The gaps are called overlaps when a face-mounted front lies on a face frame and the node's
    // face frame flag is set. The type letter is part of the test, so the caption is set again on
    // each update.
    const bool overlap = fUnit && fUnit->GetFaceFrameKind() != 'N' && fLetter == 'a' && fNode &&
                         fNode->GetFaceFrameFlag();
    SetItemTextById(overlap ? kTextOverlap : kTextGap, kGapGroup);
}

void CDrawerFrontTab::EnableHotSpot(int picture, bool enable)
{
    auto it = fHotSpots.find(picture);
    // Pictures without a hot spot, such as the setback picture, are simply skipped.
    if (it != fHotSpots.end())
        EnablePictureItem(it->second, enable);
}

void CDrawerFrontTab::RedrawPictures()
{
    for (int picture : kPictures)
        RedrawItem(picture, true);
}

void CDrawerFrontTab::EnableControls(bool enable)
{
    for (int control : {kWithoutDouble, kWithDouble, kFlush, kFramed, kFaceMounted, kInUnit, kMitred, kUpright,
                        kPerpendicular, kSetBack, kGapTop, kGapRight, kGapBottom, kGapLeft})
        EnableItem(control, enable);
    for (int picture : {kWithoutDoublePicture, kWithDoublePicture, kFlushPicture, kFramedPicture, kFaceMountedPicture,
                        kInUnitPicture, kMitredPicture, kUprightPicture, kPerpendicularPicture})
        EnableHotSpot(picture, enable);
    if (!enable)
        RedrawPictures();
}

void CDrawerFrontTab::UpdateControls()
{
    {
        // The inner block ends the guard before the dialog is updated below.
        UpdatingGuard guard(this);
        // All controls start enabled and the rules below take some away, so a rule must come after
        // this call to have an effect.
        EnableControls(true);
        SetGapGroupText();
        const bool faceFrame = fUnit && fUnit->GetFaceFrameKind() != 'N';
        for (int field : kGapFields)
            EnableItem(field, fDoublePanel && !fOwnGaps);
        for (int radio : {kFlush, kFramed, kFaceMounted, kInUnit})
            EnableItem(radio, fDoublePanel != 0);
        EnableItem(kMitred, fDoublePanel && !faceFrame);
        // Only the marks change here; the type letter becomes 'o' when ReadControls next runs.
        if (!fDoublePanel) {
            SetCheck(kFaceMounted, false);
            SetCheck(kInUnit, true);
            SetCheck(kMitred, false);
        }
        for (int picture : {kFlushPicture, kFramedPicture, kFaceMountedPicture, kInUnitPicture})
            EnableHotSpot(picture, fDoublePanel != 0);
        if (fDialog) {
            // At most one of the two pages is open: an unframed front opens the panel page, a
            // framed one the frame page, and a front without double panel neither.
            fDialog->SetTabEnabled(CDrawerDialog::kPagePanel, fDoublePanel && !fFramed);
            fDialog->SetTabEnabled(CDrawerDialog::kPageFrame, fDoublePanel && fFramed);
        }
        const bool oblique = HasObliqueCorners(), slanted = HasSlantedSides();
        for (int radio : {kUpright, kPerpendicular}) {
            ShowItem(radio, oblique);
            EnableItem(radio, oblique);
        }
        EnableHotSpot(kUprightPicture, oblique);
        EnableHotSpot(kPerpendicularPicture, oblique);
        // The radio is hidden in this case but ReadControls still reads it, so an old mark has to
        // be cleared.
        if (!oblique)
            SetCheck(kPerpendicular, false);
        for (int radio : {kRectangular, kShaped})
            ShowItem(radio, oblique || slanted);
        EnableHotSpot(kRectangularPicture, oblique || slanted);
        EnableHotSpot(kShapedPicture, oblique || slanted);
        // A modern frame cannot be mitred: only flush fronts and classic frames can.
        bool mitre = fDoublePanel && !faceFrame;
        if (fFramed && !fClassicFrame)
            mitre = false;
        EnableItem(kMitred, mitre);
        EnableHotSpot(kMitredPicture, mitre);
        // Switching to a modern frame while mitred is checked moves the mounting to face-mounted,
        // as the mitred radio has just been disabled.
        if (fFramed && !fClassicFrame && GetCheck(kMitred)) {
            SetCheck(kMitred, false);
            SetCheck(kFaceMounted, true);
        }
        // Kind 3 leaves no framed choice, so the radios are forced to flush. The kind comes from
        // the last ReadControls or preset, not from the dialog's box directly.
        const bool loci = fFrontType == 3;
        EnableItem(kFramed, !loci && fDoublePanel);
        EnableHotSpot(kFramedPicture, !loci && fDoublePanel);
        if (loci) {
            RedrawPictures();
            SetCheck(kFlush, true);
            SetCheck(kFramed, false);
        }
        // Comes last so that document defaults win over each of the rules above that enabled
        // something.
        if (fDialog && fDialog->UsesDocumentDefaults())
            EnableControls(false);
    }
    // The shown depth and the lock button depend on this page's choices.
    if (fDialog)
        fDialog->UpdateControls();
}

// Returns false if the user refuses the mitre. It must run before the type letter changes, because
// the old letter is what a refusal restores.
bool CDrawerFrontTab::CheckMitre()
{
    if (!GetCheck(kMitred))
        return true;
    // A mitred front needs every corner of the unit to be of kind 'G'; if one is not, the user is
    // asked before they are all changed.
    if (fUnit && !fUnit->AllCornersOfKind('G')) {
        if (AskMessageQuestion(kMessageMitreCase) != 1) {
            ShowOpeningTypeLetter();
            return false;
        }
        // The caller keeps the corner kinds and puts them back when the dialog is cancelled.
        fUnit->SetAllCornerKinds('G');
    }
    // Accepting the mitre also makes the front flush, whatever frame was chosen before.
    fFramed = 0;
    SetCheck(kFlush, true);
    SetCheck(kFramed, false);
    return true;
}

void CDrawerFrontTab::OnDoublePanelClicked()
{
    // The field is set before the redraws because both pictures are chosen by it.
    fDoublePanel = GetCheck(kWithDouble) ? 1 : 0;
    RedrawItem(kSetBackPicture, true);
    RedrawItem(kOpeningPicture, true);
    UpdateControls();
    OnValueChanged();
}

void CDrawerFrontTab::OnFramedClicked()
{
    fFramed = GetCheck(kFramed) ? 1 : 0;
    // The handle page has to know about the frame as well, and is reached through the dialog.
    if (fDialog)
        fDialog->SetHandleTabFramed(fFramed != 0);
    UpdateControls();
    OnValueChanged();
}

void CDrawerFrontTab::OnMountingClicked()
{
    if (!CheckMitre())
        return;
    fLetter = GetCheck(kInUnit) ? 'z' : GetCheck(kMitred) ? 'g' : 'a';
    // A mitred front has no gaps. The fields are cleared along with the members, since
    // ReadControls takes the gaps from the fields.
    if (fLetter == 'g') {
        for (int i = 0; i < 4; ++i) {
            fGaps[i] = 0;
            SetItemText(kGapFields[i], FormatLength(0));
        }
    }
    RedrawItem(kSetBackPicture, true);
    UpdateControls();
    OnValueChanged();
}

void DrawerFrontValues::Read(LWFileReader& reader)
{
    // Only the first character counts, in lower case, so a stored "Z" gives 'z'. A missing or
    // empty entry keeps the current letter. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    const TXString type = reader.GetTextDefault("SchubladenTyp", TXString(std::string(1, letter)));
    if (!type.IsEmpty())
        letter = char(std::tolower(static_cast<unsigned char>(type[0])));
    openingLength = reader.GetDimensionDefault("OeffnungsLaenge", openingLength);
    for (int i = 0; i < 4; ++i)
        gaps[i] = reader.GetDimensionDefault(kGapKeys[i], gaps[i]);
    setBack = reader.GetDimensionDefault("FrontRuecksprung", setBack);
    framed = reader.GetBool("Rahmen", framed);
    perpendicular = reader.GetBool("FrontSenkrecht", perpendicular);
    // Unlike the values above, a missing type does not keep the current kind: it is read as 0.
    frontType = CDrawerFrontTab::ReadFrontType(reader);
    classicFrame = frontType == 1;
}

void DrawerFrontValues::Write(LWFileWriter& writer) const
{
    writer.WriteText("SchubladenTyp", TXString(std::string(1, letter)));
    writer.WriteDimension("OeffnungsLaenge", openingLength);
    for (int i = 0; i < 4; ++i)
        writer.WriteDimension(kGapKeys[i], gaps[i]);
    writer.WriteDimension("FrontRuecksprung", setBack);
    writer.WriteBool("Rahmen", framed);
    writer.WriteBool("FrontSenkrecht", perpendicular);
    // Written as true so that ReadFrontType takes the number below at its word; with false it
    // would return 1 for any kind.
    writer.WriteBool("UsePIO", true);
    writer.WriteInt("FrontType", frontType);
}

// Copies fields, not controls, so a caller who needs the latest input calls ReadControls first.
// The shaped choice is not included and so is not part of a preset.
DrawerFrontValues CDrawerFrontTab::GetValues() const
{
    DrawerFrontValues v;
    v.letter = fLetter;
    for (int i = 0; i < 4; ++i)
        v.gaps[i] = fGaps[i];
    v.openingLength = fOpeningLength;
    v.setBack = fSetBack;
    v.framed = fFramed != 0;
    v.perpendicular = fPerpendicular != 0;
    v.frontType = fFrontType;
    v.classicFrame = fClassicFrame != 0;
    return v;
}

void CDrawerFrontTab::TakeValues(const DrawerFrontValues& v)
{
    fLetter = v.letter;
    // Derived from the letter, since the preset has no key for the double panel.
    fDoublePanel = fLetter != 'o' ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        fGaps[i] = v.gaps[i];
    fOpeningLength = v.openingLength;
    fSetBack = v.setBack;
    fFramed = v.framed ? 1 : 0;
    fPerpendicular = v.perpendicular ? 1 : 0;
    fFrontType = v.frontType;
    fClassicFrame = v.classicFrame ? 1 : 0;
}

void CDrawerFrontTab::ReadPreferences(LWFileReader& reader)
{
    DrawerFrontValues values = GetValues();
    values.Read(reader);
    TakeValues(values);
    if (fDialog) {
        // The loci box must match the new kind before the controls are read again. With FrontType
        // 3 and the box left clear, the next ReadControls would turn the kind back into 0, 1 or 2.
        fDialog->SetLociFromKind(fFrontType);
        fDialog->ShowFrameTabKind(fFrontType);
    }
    UpdateControls();
}

void CDrawerFrontTab::WritePreferences(LWFileWriter& writer)
{
    // Brings the fields up to date first, because GetValues does not look at the controls.
    ReadControls();
    GetValues().Write(writer);
}

// ---------------------------------------------------------------------------------------------
// Document defaults

void CDrawerFrontTabDocPref::UpdateControls()
{
    // The base runs first and the opening length is hidden afterwards. The hidden field keeps its
    // text, so ReadControls still reads it and the preset still stores it.
    CDrawerFrontTab::UpdateControls();
    ShowItem(kOpeningLength, false);
    ShowItem(kOpeningPicture, false);
}
