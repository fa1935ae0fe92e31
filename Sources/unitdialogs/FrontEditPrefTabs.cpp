/*
 * Implements the pages of the front editor's preferences dialog, from the frame to the handle. A
 * page works on member copies: LoadFromPreferences fills them from the shared FELWPreferences,
 * StoreToPreferences writes them back, and ReadPreferences and WritePreferences exchange them with
 * a preset file. ShowValues carries members to the controls and ReadControls carries them back, so
 * changed members must be shown before the controls are read again. Where a page has
 * UpdateControls, it sets what can be edited and lets the document preset lock the controls last.
 * Stop, stretcher and fixed shelf share a base class that manages their two ends.
 */
#include "unitdialogs/FrontEditPrefTabs.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "fittings/DuebelTabView.h"
#include "fittings/FachbodenTraegerDialog.h"
#include "fittings/VerbinderDialog.h"
#include "fittings/VerbinderFilter.h"
#include "fittings/VerbinderTabView.h"
#include "core/ResourceStrings.h"
#include "fronts/FrontNode.h"
#include "fronts/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/BeschlaegePresets.h"
#include "model/CabinetUnit.h"
#include "model/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/FELWPreferences.h"

namespace {

// Instance creates the object on first use, so there is something to refer to at any time. Fetch
// it anew in each method instead of keeping the reference: once the instance has been released and
// its pointer cleared, the next call makes a different object.
FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

enum : int { kHelpDefault = 1400 };
enum : int16_t { kStrFaceFrame = 19600 };

// A typed length; one that is not finite reads as 0 and is never stored.
double ReadLength(ExternalDialog& page, int id)
{
    const double value = page.GetEditReal(id);
    return std::isfinite(value) ? value : 0;
}

void ShowLength(ExternalDialog& page, int id, double value)
{
    page.SetItemText(id, TGSDialog::FormatLength(value));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Frame

CFEPLWFaceFrameTab::CFEPLWFaceFrameTab(FrontEditPrefDialogLW* dialog) : CFEPLWDialogTab(kTemplate, kPartKind, dialog)
{
    BeginMessageMap();
    OnCommandId(kHorizontal, ui::BN_CLICKED, [this] { OnHorizontalClicked(); });
    OnCommandId(kVertical, ui::BN_CLICKED, [this] { OnVerticalClicked(); });
    // The page classes that are actually created call InitValues themselves at the end of their
    // constructors. In C++ a virtual call made while a base class is still under construction does
    // not reach the overrides of the derived page, so a shared base constructor could not do this
    // for them.
    InitValues();
}

void CFEPLWFaceFrameTab::LoadFromPreferences()
{
    const FELWPreferences& p = Prefs();
    fHorizontal = p.HatHorizontalFaceFrame;
    fVertical = p.HatVertikalFaceFrame;
    fHorizontalWidth = p.HoriFaceFrameBreite;
    fHorizontalOffset = p.HoriFaceFrameVersatz;
    fHorizontalAllowance = p.HoriFaceFrameZugabe;
    fVerticalWidth = p.VertFaceFrameBreite;
    fVerticalOffset = p.VertFaceFrameVersatz;
    fVerticalAllowance = p.VertFaceFrameZugabe;
}

// Stores the members as they stand and does not look at the controls. Text typed since the last
// ReadControls is not included, so the controls have to be read before this is called.
void CFEPLWFaceFrameTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.HatHorizontalFaceFrame = fHorizontal;
    p.HatVertikalFaceFrame = fVertical;
    p.HoriFaceFrameBreite = fHorizontalWidth;
    p.HoriFaceFrameVersatz = fHorizontalOffset;
    p.HoriFaceFrameZugabe = fHorizontalAllowance;
    p.VertFaceFrameBreite = fVerticalWidth;
    p.VertFaceFrameVersatz = fVerticalOffset;
    p.VertFaceFrameZugabe = fVerticalAllowance;
}

bool CFEPLWFaceFrameTab::InitDialog()
{
    SetItemTextById(kStrFaceFrame, kHorizontal);
    SetItemTextById(kStrFaceFrame, kVertical);
    SetHelpTextItem(-1, kHelpDefault);
    // The horizontal and the vertical row mean the same things, so a help number is shared by the
    // two controls of a pair, such as 3123 for both widths.
    for (int id : {kHorizontalWidth, kVerticalWidth})
        AddHelpItem(id, 3123, -1, true);
    for (int id : {kHorizontalOffset, kVerticalOffset})
        AddHelpItem(id, 3125, -1, true);
    for (int id : {kHorizontalAllowance, kVerticalAllowance})
        AddHelpItem(id, 3126, -1, true);
    for (int id : {kHorizontalPicture, kVerticalPicture})
        AddHelpItem(id, 3124, -1, true);
    Refresh();
    return false;
}

void CFEPLWFaceFrameTab::Draw(CDC* dc)
{
    DrawTransparentBitmap(dc, kAnchor, kHorizontalPicture, 4231);
    DrawTransparentBitmap(dc, kAnchor, kVerticalPicture, 20070);
}

void CFEPLWFaceFrameTab::ShowValues()
{
    {
        // The guard marks the page as updating while the controls are filled from the members. The
        // inner braces end it before UpdateControls, so that enabling and redrawing run with the
        // page no longer marked.
        UpdatingGuard guard(this);
        SetCheck(kHorizontal, fHorizontal);
        SetCheck(kVertical, fVertical);
        ShowLength(*this, kHorizontalWidth, fHorizontalWidth);
        ShowLength(*this, kHorizontalOffset, fHorizontalOffset);
        ShowLength(*this, kHorizontalAllowance, fHorizontalAllowance);
        ShowLength(*this, kVerticalWidth, fVerticalWidth);
        ShowLength(*this, kVerticalOffset, fVerticalOffset);
        ShowLength(*this, kVerticalAllowance, fVerticalAllowance);
    }
    UpdateControls();
}

void CFEPLWFaceFrameTab::ReadControls()
{
    // Only the state 1 counts as on; any other check state reads as off. The lengths go through
    // ReadLength, so a field whose number is not finite gives 0 here and in what is stored or
    // written later.
    fHorizontal = GetCheck(kHorizontal) == 1;
    fVertical = GetCheck(kVertical) == 1;
    fHorizontalWidth = ReadLength(*this, kHorizontalWidth);
    fHorizontalOffset = ReadLength(*this, kHorizontalOffset);
    fHorizontalAllowance = ReadLength(*this, kHorizontalAllowance);
    fVerticalWidth = ReadLength(*this, kVerticalWidth);
    fVerticalOffset = ReadLength(*this, kVerticalOffset);
    fVerticalAllowance = ReadLength(*this, kVerticalAllowance);
}

void CFEPLWFaceFrameTab::EnableControls(bool enable)
{
    for (int id : {int(kHorizontal), int(kVertical), int(kHorizontalWidth), int(kHorizontalOffset),
                   int(kHorizontalAllowance), int(kVerticalWidth), int(kVerticalOffset), int(kVerticalAllowance)})
        EnableItem(id, enable);
}

// The order matters: everything is enabled, then each row follows its own check box, and the
// document preset overrules both at the end. With horizontal off and vertical on, the three
// horizontal fields are grey and the three vertical ones can be edited; with the document preset
// in use all eight controls are disabled.
void CFEPLWFaceFrameTab::UpdateControls()
{
    EnableControls(true);
    for (int id : {kHorizontalWidth, kHorizontalOffset, kHorizontalAllowance})
        EnableItem(id, fHorizontal);
    for (int id : {kVerticalWidth, kVerticalOffset, kVerticalAllowance})
        EnableItem(id, fVertical);
    if (DialogUsesDocumentPreset())
        EnableControls(false);
    Refresh();
}

// Flips the member instead of reading the check box, so member and box must agree before the
// click. ShowValues and ReadControls both bring them into line; code that sets one without the
// other would turn later clicks around.
void CFEPLWFaceFrameTab::OnHorizontalClicked()
{
    fHorizontal = !fHorizontal;
    UpdateControls();
    // The row just clicked is offered the focus together with its own flag. When that row went
    // off, the other row's width is offered in the same way, so that typing can go on in a row
    // that is still in use.
    FocusItem(kHorizontalWidth, fHorizontal);
    if (!fHorizontal)
        FocusItem(kVerticalWidth, fVertical);
}

void CFEPLWFaceFrameTab::OnVerticalClicked()
{
    fVertical = !fVertical;
    UpdateControls();
    FocusItem(kVerticalWidth, fVertical);
    if (!fVertical)
        FocusItem(kHorizontalWidth, fHorizontal);
}

void CFEPLWFaceFrameTab::ReadPreferences(LWFileReader& reader)
{
    // The current member is passed as the default for each key. A preset that lacks a key
    // therefore leaves that value as it is, and presets that hold just some of the keys can be
    // read one after the other.
    fHorizontal = reader.GetBoolDefault("HatHorizontalFaceFrame", fHorizontal);
    fVertical = reader.GetBoolDefault("HatVertikalFaceFrame", fVertical);
    fHorizontalWidth = reader.GetDimensionDefault("HoriFaceFrameBreite", fHorizontalWidth);
    fHorizontalOffset = reader.GetDimensionDefault("HoriFaceFrameVersatz", fHorizontalOffset);
    fHorizontalAllowance = reader.GetDimensionDefault("HoriFaceFrameZugabe", fHorizontalAllowance);
    fVerticalWidth = reader.GetDimensionDefault("VertFaceFrameBreite", fVerticalWidth);
    fVerticalOffset = reader.GetDimensionDefault("VertFaceFrameVersatz", fVerticalOffset);
    fVerticalAllowance = reader.GetDimensionDefault("VertFaceFrameZugabe", fVerticalAllowance);
    UpdateControls();
    ShowValues();
}

void CFEPLWFaceFrameTab::WritePreferences(LWFileWriter& writer)
{
    // The file is written from the members, so the controls are read first; otherwise lengths
    // typed but not yet taken over would be missing from the preset.
    ReadControls();
    writer.WriteBool("HatHorizontalFaceFrame", fHorizontal);
    writer.WriteDimension("HoriFaceFrameBreite", fHorizontalWidth);
    writer.WriteDimension("HoriFaceFrameVersatz", fHorizontalOffset);
    writer.WriteDimension("HoriFaceFrameZugabe", fHorizontalAllowance);
    writer.WriteBool("HatVertikalFaceFrame", fVertical);
    writer.WriteDimension("VertFaceFrameBreite", fVerticalWidth);
    writer.WriteDimension("VertFaceFrameVersatz", fVerticalOffset);
    writer.WriteDimension("VertFaceFrameZugabe", fVerticalAllowance);
}

// ---------------------------------------------------------------------------------------------
// Colours

CFEPLWFarbenTab::CFEPLWFarbenTab(FrontEditPrefDialogLW* dialog) : CFEPLWDialogTab(kTemplate, -1, dialog)
{
    BeginMessageMap();
    OnCommandId(kActive, ui::BN_CLICKED, [this] { ChooseActiveColour(); });
    OnCommandId(kParent, ui::BN_CLICKED, [this] { ChooseParentColour(); });
    InitValues();
}

void CFEPLWFarbenTab::InitValues()
{
    fActive = fParent = 0;
    LoadFromPreferences();
}

void CFEPLWFarbenTab::LoadFromPreferences()
{
    fActive = Prefs().FarbeAktivesSegment;
    fParent = Prefs().FarbeVaterSegment;
}

void CFEPLWFarbenTab::StoreToPreferences()
{
    Prefs().FarbeAktivesSegment = fActive;
    Prefs().FarbeVaterSegment = fParent;
}

bool CFEPLWFarbenTab::InitDialog()
{
    SetHelpTextItem(-1, kHelpDefault);
    return false;
}

// The two colours are not shown in an edit field that ReadControls could read back. The members
// are the page's working copy, and a choice reaches the shared preferences through
// StoreToPreferences, not at once.
void CFEPLWFarbenTab::ChooseActiveColour() { Host().ModalUI().ChooseColour(fActive); }
void CFEPLWFarbenTab::ChooseParentColour() { Host().ModalUI().ChooseColour(fParent); }

void CFEPLWFarbenTab::ReadPreferences(LWFileReader& reader)
{
    // The reader works with int while the colour is an unsigned 32-bit value, so it is converted
    // on the way in and back again. A value with its top bit set becomes negative in between and
    // returns to the same bits.
    fActive = uint32_t(reader.GetIntDefault("FarbeAktivesSegment", int(fActive)));
    fParent = uint32_t(reader.GetIntDefault("FarbeVaterSegment", int(fParent)));
}

void CFEPLWFarbenTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    writer.WriteLong("FarbeAktivesSegment", long(fActive));
    writer.WriteLong("FarbeVaterSegment", long(fParent));
}

// ---------------------------------------------------------------------------------------------
// Partition

namespace {

enum : int16_t { kStrMaterial = 19590, kStrBack = 20043 };
constexpr int kIconConnectors = 12051;
// The connector dialog's usage and joint value of partitions.
constexpr int32_t kPartitionUsage = 9, kPartitionJointValue = 120;
// Ties the code of one partition end to the controls that serve it: the measure field, the
// description, the connector button and the two pictures that can stand for the end. Loops over
// the four ends use this instead of naming each control.
struct EndControls {
    char side;
    int z, text, button, picture, mitrePicture;
};
// The order l, L, r, R is also the index order of fPositions, fZ and fButtons, and kSides must
// list the codes in the same order, because SideIndex finds an index there that is then used in
// this table. Entries 0 and 1 belong to the first board, entries 2 and 3 to the second board of a
// double partition.
constexpr EndControls kEnds[4] = {
    {'l', CFEPLWMittelseitenTab::kZUpper, CFEPLWMittelseitenTab::kTextUpper, CFEPLWMittelseitenTab::kConnectorsUpper,
     CFEPLWMittelseitenTab::kUpperLeft, CFEPLWMittelseitenTab::kUpperLeftMitre},
    {'L', CFEPLWMittelseitenTab::kZLower, CFEPLWMittelseitenTab::kTextLower, CFEPLWMittelseitenTab::kConnectorsLower,
     CFEPLWMittelseitenTab::kLowerLeft, CFEPLWMittelseitenTab::kLowerLeftMitre},
    {'r', CFEPLWMittelseitenTab::kZUpperSecond, CFEPLWMittelseitenTab::kTextUpperSecond,
     CFEPLWMittelseitenTab::kConnectorsUpperSecond, CFEPLWMittelseitenTab::kUpperRight,
     CFEPLWMittelseitenTab::kUpperRightMitre},
    {'R', CFEPLWMittelseitenTab::kZLowerSecond, CFEPLWMittelseitenTab::kTextLowerSecond,
     CFEPLWMittelseitenTab::kConnectorsLowerSecond, CFEPLWMittelseitenTab::kLowerRight,
     CFEPLWMittelseitenTab::kLowerRightMitre},
};

}  // namespace

// Keeps the page under its own type as well, because the click handlers call methods that the
// general tab class does not have.
CFEPLWMittelseitenTabDialogItem::CFEPLWMittelseitenTabDialogItem(CFEPLWMittelseitenTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

void MittelseiteObenDialogItem::OnClick() { fPage->CycleUpperJoint(); }
void MittelseiteObenDoppelDialogItem::OnClick() { fPage->CycleUpperJointDouble(); }
void MittelseiteUntenDialogItem::OnClick() { fPage->CycleLowerJoint(); }
void MittelseiteUntenDoppelDialogItem::OnClick() { fPage->CycleLowerJointDouble(); }

// Remembers which end the picture stands for. Two pictures, the plain and the mitred one, are
// created with the same code and so act on the same position.
VerbinderPosPictureTabItem::VerbinderPosPictureTabItem(CFEPLWMittelseitenTab* page, int32_t pictureId, char side)
    : PictureDialogTabItem(page, pictureId), fPage(page), fSide(side)
{
}

void VerbinderPosPictureTabItem::OnClick() { fPage->TogglePosition(fSide); }

CFEPLWMittelseitenTab::CFEPLWMittelseitenTab(FrontEditPrefDialogLW* dialog, bool straightTopForced)
    : CFEPLWDialogTab(kTemplate, kPartKind, dialog), fStraightTopForced(straightTopForced)
{
    BeginMessageMap();
    for (int id : {kSingle, kDouble})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnDoubleChanged(); });
    for (int id : {kDepthGiven, kBackRecessGiven})
        OnCommandId(id, ui::BN_CLICKED, [this] { UpdateControls(); });
    // A change of the back division just re-evaluates which fields can be edited. The member
    // fBackDivision follows at the next ReadControls, whereas the depth and recess buttons above
    // go through UpdateControls, which reads the controls at once.
    for (int id : {kBackDivides2, kBackDivides1, kBackDivides0})
        OnCommandId(id, ui::BN_CLICKED, [this] { ApplyEnablingRule(); });
    OnCommandId(kMaterial, ui::BN_CLICKED, [this] { EditPartKind(); });
    for (const EndControls& end : kEnds) {
        // Copied into a local so that the handler captures one character by value. It runs long
        // after this loop has ended.
        const char side = end.side;
        OnCommandId(end.button, ui::BN_CLICKED, [this, side] { ChooseConnectors(side); });
    }
    InitValues();
}

// Position of an end code in the four-element arrays: 'l' is 0, 'L' is 1, 'r' is 2 and 'R' is 3.
// An unknown code also gives 0, so a caller cannot tell it from the first end and must pass one of
// the four.
int CFEPLWMittelseitenTab::SideIndex(char side)
{
    for (int i = 0; i < 4; ++i)
        if (kSides[i] == side)
            return i;
    return 0;
}

// Returns the joint code set at one end, so that CopyToEnd can compare two ends. Both boards have
// their own codes, even while the partition is single.
int32_t CFEPLWMittelseitenTab::TerminationKind(char side) const
{
    switch (side) {
    case 'l': return fUpper;
    case 'r': return fUpperSecond;
    case 'L': return fLower;
    case 'R': return fLowerSecond;
    default: return 5;
    }
}

middleside::Joints CFEPLWMittelseitenTab::GetJoints() const
{
    // The aggregate is filled in the order upper, second upper, lower, second lower. That differs
    // from the order l, L, r, R of the arrays, so the two must not be copied into each other by
    // index.
    return {fUpper, fUpperSecond, fLower, fLowerSecond, fDouble};
}

// Works out the bitmap of a picture whose look depends on the joints and connector positions.
// Because the arrays run l, L, r, R, the upper right picture takes index 2 and the lower left one
// index 1. A control that is not listed gives 0; Draw passes exactly the twelve that are.
int CFEPLWMittelseitenTab::PictureBitmap(int controlId) const
{
    using namespace middleside;
    const Joints j = GetJoints();
    switch (controlId) {
    case kUpperJoint: return UpperJoint(j);
    case kUpperJointSecond: return UpperJointSecond(j);
    case kLowerJoint: return LowerJoint(j, true);
    case kLowerJointSecond: return LowerJointSecond(j, true);
    case kUpperLeft: return UpperLeftConnector(j, fPositions[0]);
    case kUpperLeftMitre: return UpperLeftMitreConnector(j, fPositions[0]);
    case kUpperRight: return UpperRightConnector(j, fPositions[2]);
    case kUpperRightMitre: return UpperRightMitreConnector(j, fPositions[2], false);
    case kLowerLeft: return LowerLeftConnector(j, fPositions[1]);
    case kLowerLeftMitre: return LowerLeftMitreConnector(j, true, fPositions[1]);
    case kLowerRight: return LowerRightConnector(j, fPositions[3]);
    case kLowerRightMitre: return LowerRightMitreConnector(j, true, fPositions[3], false);
    default: return 0;
    }
}

void CFEPLWMittelseitenTab::LoadFromPreferences()
{
    FELWPreferences& p = Prefs();
    // The forced choice is written into the shared preferences before anything is loaded, so it is
    // already in effect there even if this page is never stored. The line that loads fStraightTop
    // further down then picks it up.
    if (fStraightTopForced)
        p.MittelseiteObenGerade = true;
    fThickness = p.MittelseiteDicke;
    fBackRecess = p.MittelseiteRuecksprungHinten;
    fDepth = p.MittelseiteTiefe;
    fFrontRecess = p.MittelseiteRuecksprungVorne;
    fBackDivision = p.MittelseiteRWTeilung;
    fDepthDefinesRecess = p.MittelseiteTiefeFuerRuecksprung;
    fDouble = p.MittelseiteDoppelt;
    fStraightTop = p.MittelseiteObenGerade;
    fUpper = p.MidAnschlussOben;
    fUpperSecond = p.MidAnschlussObenDoppel;
    fLower = p.MidAnschlussUnten;
    fLowerSecond = p.MidAnschlussUntenDoppel;
    fKind = p.GetPartitionPartKind();
    for (int i = 0; i < 4; ++i) {
        fPositions[i] = p.MittelseiteVerbinderPosition[i];
        fZ[i] = p.MittelseiteVerbinderZMass[i];
    }
    p.CopyPartitionFittingsInto(fFittings);
}

void CFEPLWMittelseitenTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.MittelseiteDicke = fThickness;
    p.MittelseiteRuecksprungHinten = fBackRecess;
    p.MittelseiteTiefe = fDepth;
    p.MittelseiteRuecksprungVorne = fFrontRecess;
    p.MittelseiteRWTeilung = fBackDivision;
    p.MittelseiteTiefeFuerRuecksprung = fDepthDefinesRecess;
    p.MittelseiteDoppelt = fDouble;
    p.MittelseiteObenGerade = fStraightTop;
    p.MidAnschlussOben = fUpper;
    p.MidAnschlussObenDoppel = fUpperSecond;
    p.MidAnschlussUnten = fLower;
    p.MidAnschlussUntenDoppel = fLowerSecond;
    p.MittelseiteMaterialIndex = fKind.GetId();
    // Index and name of the part kind are stored side by side. The name goes through
    // CutPartKindName, as it does when the preset is written, so both places hold the same form of
    // it.
    p.MittelseiteMaterialName = CutPartKindName(fKind.GetName());
    for (int i = 0; i < 4; ++i) {
        p.MittelseiteVerbinderPosition[i] = fPositions[i];
        p.MittelseiteVerbinderZMass[i] = fZ[i];
    }
    // The fittings kept so far are cleared before the page's list is handed over. In the other
    // order the fittings just taken would be cleared along with the old ones.
    p.ClearPartitionFittings();
    p.TakeFirstPartitionFittings(fFittings);
}

bool CFEPLWMittelseitenTab::InitDialog()
{
    SetItemTextById(kStrMaterial, kMaterial);
    SetItemTextById(kStrBack, kBackGroup);
    FillMaterialPopup(kPartKindPopup);
    SetHelpTextItem(-1, kHelpDefault);
    const struct {
        int control, companion, help;
        bool hidden;
    } help[] = {
        {kSingle, kSinglePicture, 2801, true}, {kDouble, kDoublePicture, 2801, true},
        {kUpperJoint, kUpperJointSecond, 2800, true}, {kLowerJoint, kLowerJointSecond, 2800, true},
        {kBackDivides2, kBackPicture2, 2809, true}, {kBackDivides0, kBackPicture0, 2810, true},
        {kBackDivides1, kBackPicture1, 2811, true}, {kFrontRecess, -1, 2814, false},
        {kDepthGiven, kDepth, 2815, false}, {kBackRecessGiven, kBackRecess, 2812, false},
        {kThickness, -1, 2802, false}, {kMaterial, -1, 2807, false}, {kPartKindPopup, -1, 2808, false},
    };
    // Each row of the table becomes one help entry. A companion of -1 means that the entry stands
    // for one control; otherwise button and picture, or button and field, lead to the same help
    // text.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.hidden);
    for (const EndControls& end : kEnds) {
        AddHelpItem(end.button, 2803, -1, false);
        AddHelpItem(end.picture, 2805, -1, true);
        AddHelpItem(end.mitrePicture, 2805, -1, true);
        AddHelpItem(end.z, 2804, -1, false);
        AddHelpItem(end.text, 2806, -1, false);
    }
    // These lists hold plain pointers for EnableControls to walk through and do not delete the
    // items. They are emptied first, so that a second run of InitDialog does not leave the
    // pointers of the first run in them.
    fRadioItems.clear();
    fJointItems.clear();
    fConnectorItems.clear();
    auto radio = [this](PictureItem* item) {
        AddPictureItem(item);
        fRadioItems.push_back(item);
    };
    // The arguments after the page are the picture, the radio button it stands for and then the
    // other buttons of the group. A new choice in a group has to be added to the argument lists of
    // its neighbours too.
    radio(new RadioPictureDialogTabItem(this, kSinglePicture, kSingle, kDouble));
    radio(new RadioPictureDialogTabItem(this, kDoublePicture, kDouble, kSingle));
    radio(new RadioPictureDialogTabItem(this, kBackPicture2, kBackDivides2, kBackDivides1, kBackDivides0));
    radio(new RadioPictureDialogTabItem(this, kBackPicture1, kBackDivides1, kBackDivides2, kBackDivides0));
    radio(new RadioPictureDialogTabItem(this, kBackPicture0, kBackDivides0, kBackDivides2, kBackDivides1));
    for (PictureItem* item : std::initializer_list<PictureItem*>{
             new MittelseiteObenDialogItem(this, kUpperJoint), new MittelseiteUntenDialogItem(this, kLowerJoint),
             new MittelseiteObenDoppelDialogItem(this, kUpperJointSecond),
             new MittelseiteUntenDoppelDialogItem(this, kLowerJointSecond)}) {
        AddPictureItem(item);
        fJointItems.push_back(item);
    }
    // The straight-top choice stays usable while the dialog uses the document preset.
    AddPictureItem(new RadioPictureDialogTabItem(this, kStraightTopPicture, kStraightTop, kNotStraightTop));
    AddPictureItem(new RadioPictureDialogTabItem(this, kNotStraightTopPicture, kNotStraightTop, kStraightTop));
    // Each of the four ends has two pictures, one plain and one mitred, at different control ids.
    // Both carry the same end code, so a click on whichever is shown toggles the same entry of
    // fPositions.
    for (auto [picture, side] : {std::pair<int, char>{kUpperLeft, 'l'}, {kUpperRight, 'r'}, {kLowerLeft, 'L'},
                                 {kLowerRight, 'R'}, {kUpperLeftMitre, 'l'}, {kUpperRightMitre, 'r'},
                                 {kLowerLeftMitre, 'L'}, {kLowerRightMitre, 'R'}}) {
        auto* item = new VerbinderPosPictureTabItem(this, picture, side);
        AddPictureItem(item);
        fConnectorItems.push_back(item);
    }
    for (int i = 0; i < 4; ++i)
        AttachIconButton(fButtons[i], kEnds[i].button, kIconConnectors);
    // The moves are relative to where the controls stand, so the flag lets them happen once. A
    // second pass would add them up: the shift of (2, 1) for the upper left mitre picture would
    // become (4, 2).
    if (fPicturesToMove) {
        // The connector pictures sit a few pixels off their places in the template.
        MoveItemBy(kUpperLeftMitre, 2, 1);
        MoveItemBy(kLowerLeft, 1, 0);
        MoveItemBy(kUpperRightMitre, 0, 2);
        MoveItemBy(kLowerRight, -2, 1);
        fPicturesToMove = false;
    }
    OnShown();
    ApplyEnablingRule();
    return false;
}

void CFEPLWMittelseitenTab::Draw(CDC* dc)
{
    for (auto [control, bitmap] : {std::pair<int, int>{kSinglePicture, 18121}, {kDoublePicture, 18122},
                                   {kOverview, 18123}, {kBackPicture2, 2594}, {kBackPicture1, 2593},
                                   {kBackPicture0, 2592}, {kNotStraightTopPicture, 22277},
                                   {kStraightTopPicture, 22276}})
        DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    // These bitmaps follow the state of the page. Their numbers are worked out at each paint, so a
    // click handler just changes a member and asks for a redraw; the bitmaps in the loop above are
    // fixed.
    for (int control : {kUpperJoint, kUpperJointSecond, kLowerJoint, kLowerJointSecond, kUpperLeft, kUpperLeftMitre,
                        kUpperRight, kUpperRightMitre, kLowerLeft, kLowerLeftMitre, kLowerRight, kLowerRightMitre})
        DrawTransparentBitmap(dc, kAnchor, control, PictureBitmap(control));
}

void CFEPLWMittelseitenTab::RedrawPictures() { Refresh(); }

void CFEPLWMittelseitenTab::ShowDescriptions()
{
    for (const EndControls& end : kEnds) {
        TXString text;
        double reference = 0;
        // DescribeMatching can also change the distance passed in. Here that result is dropped and
        // just the text is used, so showing descriptions does not alter the measure fields;
        // ChooseConnectors is where the distance is taken over.
        fFittings.DescribeMatching(text, kCodeFAUF, -1, end.side, reference);
        SetItemText(end.text, text);
    }
}

void CFEPLWMittelseitenTab::ShowValues()
{
    {
        UpdatingGuard guard(this);
        ShowLength(*this, kThickness, fThickness);
        ShowLength(*this, kBackRecess, fBackRecess);
        ShowLength(*this, kDepth, fDepth);
        ShowLength(*this, kFrontRecess, fFrontRecess);
        // Three radio buttons stand for one number. A stored value other than 0, 1 or 2 checks
        // none of them, and the next ReadControls then turns it into 0.
        SetCheck(kBackDivides2, fBackDivision == 2);
        SetCheck(kBackDivides1, fBackDivision == 1);
        SetCheck(kBackDivides0, fBackDivision == 0);
        SetCheck(kBackRecessGiven, !fDepthDefinesRecess);
        SetCheck(kDepthGiven, fDepthDefinesRecess);
        SetCheck(kSingle, !fDouble);
        SetCheck(kDouble, fDouble);
        SetCheck(kStraightTop, fStraightTop);
        SetCheck(kNotStraightTop, !fStraightTop);
        fMaterialPopup.SelectGroup(fKind);
        for (int i = 0; i < 4; ++i)
            ShowLength(*this, kEnds[i].z, fZ[i]);
        ShowDescriptions();
    }
    // The pictures are redrawn after the guard has gone, when joints, positions and the double
    // setting have their new values.
    RedrawPictures();
}

// Takes over everything that has a control. The joint codes and connector positions are not read
// here, because they live just in the members and change through clicks on their pictures.
void CFEPLWMittelseitenTab::ReadControls()
{
    fThickness = ReadLength(*this, kThickness);
    fBackRecess = ReadLength(*this, kBackRecess);
    fDepth = ReadLength(*this, kDepth);
    fFrontRecess = ReadLength(*this, kFrontRecess);
    // Tested from 2 downwards, with 0 for the rest. If no button is checked, the result is 0 as
    // well.
    fBackDivision = GetCheck(kBackDivides2) == 1 ? 2 : GetCheck(kBackDivides1) == 1 ? 1 : 0;
    fDepthDefinesRecess = GetCheck(kDepthGiven) == 1;
    fDouble = GetCheck(kDouble) == 1;
    fStraightTop = GetCheck(kStraightTop) == 1;
    for (int i = 0; i < 4; ++i)
        fZ[i] = ReadLength(*this, kEnds[i].z);
    // Without a selection in the popup the pointer is null and the kind from before stays, so a
    // kind that the popup does not list is not lost by reading the controls.
    if (const ConstructionGroupRef* group = fMaterialPopup.GetSelectedGroup())
        fKind = *group;
}

void CFEPLWMittelseitenTab::EnableControls(bool enable)
{
    for (const EndControls& end : kEnds)
        for (int id : {end.button, end.z, end.text})
            EnableItem(id, enable);
    // The conversions to int give the list one element type; enumerators of different enum types
    // could not form such a list. The pictures are items and not controls, so they need the
    // separate loop below.
    for (int id : {int(kSingle), int(kDouble), int(kBackRecessGiven), int(kDepthGiven), int(kThickness),
                   int(kBackRecess), int(kDepth), int(kFrontRecess), int(kBackDivides2), int(kBackDivides1),
                   int(kBackDivides0), int(kPartKindPopup), int(kMaterial)})
        EnableItem(id, enable);
    for (const std::vector<PictureItem*>* items : {&fConnectorItems, &fRadioItems, &fJointItems})
        for (PictureItem* item : *items)
            EnablePictureItem(item, enable);
}

// Decides between depth and back recess. With division 2 neither the two fields nor their two
// buttons can be used; otherwise both buttons are free and just the field of the checked one can
// be edited. The buttons are asked directly instead of the members, because a click on the back
// division comes here without a ReadControls before it.
void CFEPLWMittelseitenTab::ApplyEnablingRule()
{
    const bool divides = GetCheck(kBackDivides2) == 1;
    const bool depthGiven = GetCheck(kDepthGiven) == 1;
    EnableItem(kBackRecess, !divides && !depthGiven);
    EnableItem(kDepth, !divides && depthGiven);
    EnableItem(kBackRecessGiven, !divides);
    EnableItem(kDepthGiven, !divides);
}

void CFEPLWMittelseitenTab::UpdateControls()
{
    {
        UpdatingGuard guard(this);
        EnableControls(true);
    }
    // fDouble has to be current before the loop below, which shows or hides the button, measure
    // and text of the entries 2 and 3, the ends of the second board.
    ReadControls();
    for (int i = 2; i < 4; ++i)
        for (int id : {kEnds[i].button, kEnds[i].z, kEnds[i].text})
            ShowItem(id, fDouble);
    ApplyEnablingRule();
    // Comes after the enabling rule, which would otherwise switch single fields back on. The
    // redraw makes the pictures show the locked state.
    if (DialogUsesDocumentPreset()) {
        EnableControls(false);
        RedrawPictures();
    }
}

void CFEPLWMittelseitenTab::OnDoubleChanged()
{
    RedrawPictures();
    UpdateControls();
}

void CFEPLWMittelseitenTab::CycleUpperJoint()
{
    // The next joint of the first board depends on whether the partition is double, so that choice
    // is read from the controls first. The second board's joint steps through its own sequence
    // without it.
    ReadControls();
    fUpper = middleside::NextUpperJoint(fUpper, fDouble);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::CycleUpperJointDouble()
{
    fUpperSecond = middleside::NextUpperJointSecond(fUpperSecond);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::CycleLowerJoint()
{
    ReadControls();
    fLower = middleside::NextLowerJoint(fLower, fDouble, true);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::CycleLowerJointDouble()
{
    fLowerSecond = middleside::NextLowerJointSecond(fLowerSecond, true);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::TogglePosition(char side)
{
    int32_t& code = fPositions[SideIndex(side)];
    // Switches between the codes 'l' and 'r'. Any other code stays as it is, but the picture is
    // still redrawn and the focus still goes to the measure field of that end.
    if (code == 'l')
        code = 'r';
    else if (code == 'r')
        code = 'l';
    RedrawPictures();
    FocusItem(kEnds[SideIndex(side)].z, true);
}

// Gives an end the fittings and the measure of another. Nothing happens if both are the same end,
// if the target already has fittings of its own, or if the joint codes differ, since connectors
// chosen for one joint need not suit another. The measure is copied as text between the two
// fields, so the caller has to run ReadControls afterwards to get it into fZ.
void CFEPLWMittelseitenTab::CopyToEnd(char from, char to)
{
    if (from == to || fFittings.HasMatching(kCodeFAUF, -1, to) || TerminationKind(from) != TerminationKind(to))
        return;
    CabinetUnit* unit = GetUnit();
    // The wooden pins are checked against the carcass side they go into.
    fFittings.CopyMatchingToSide(kCodeFAUF, -1, from, to, unit ? unit->GetLeftSideThickness() : 0, 0);
    SetItemText(kEnds[SideIndex(to)].z, GetItemText(kEnds[SideIndex(from)].z));
}

// Opens the connector dialog for one end and spreads the result. The controls are read first,
// because thickness and recesses typed on the page go into the dialog. Without a unit there are no
// board thicknesses to pass, so the method returns before anything is touched.
void CFEPLWMittelseitenTab::ChooseConnectors(char side)
{
    CabinetUnit* unit = GetUnit();
    if (!unit)
        return;
    ReadControls();
    // Both views get the address of the page's own list and not a copy, so changes made in them
    // show up in fFittings. The views and the filter are handed on by address and must live until
    // the dialog has finished.
    VerbinderTabView connectors(unit, &fFittings, nullptr, kCodeFAUF, side, kPartitionUsage, kPartitionJointValue);
    DuebelTabView dowels(unit, &fFittings, nullptr, kCodeFAUF, side, kPartitionUsage);
    VerbinderKFAFilter filter;
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(unit, &connectors, &dowels);
    // The carcass board the end meets: the top for the upper ends, the bottom for the lower ones. The
    // set-backs count from its edges.
    const bool upper = side == 'l' || side == 'r';
    const double partnerFront = upper ? unit->GetTopDistanceFront() : unit->GetBottomDistanceFront();
    const double partnerBack = upper ? unit->GetTopDistanceBackTotal() : unit->GetBottomDistanceBackTotal();
    dialog.SetFirstThickness(fThickness);
    dialog.SetSecondThickness(upper ? unit->GetTopBoardThickness() : unit->GetBottomBoardThickness());
    // The recess is turned from the carcass front to the edge of the board the end meets: a front
    // recess of 20 against a top board set back by 5 gives 15.
    dialog.SetRecessFront(fFrontRecess - partnerFront);
    // With a back recess of 10, a back allowance of 18 and a partner board distance of 8 the
    // result is 10 + 18 - 8 = 20. For division 2 the allowance is left out, which gives 10 - 8 =
    // 2.
    dialog.SetRecessBack(fBackRecess + (fBackDivision == 2 ? 0 : unit->GetBackDepthAllowance()) - partnerBack);
    // The joint: for 'l' the upper end with the second board's upper end, for 'L' and 'R' the lower end
    // with the second board's lower end, for 'r' the lower end with the second board's upper end.
    int32_t kind = fLower, pair = fLowerSecond;
    if (side == 'l')
        kind = fUpper, pair = fUpperSecond;
    else if (side == 'r')
        pair = fUpperSecond;
    // Of the second board's joint code just the low byte is tested, and the dialog learns whether
    // it is set, not which joint it is.
    dialog.SetJointParameters(kind, (pair & 0xFF) != 0, 0, kPartitionJointValue);
    // The order number of the first connector is copied before the dialog runs, since the dialog
    // can change or remove the record behind the pointer. An end without a connector counts as an
    // empty number.
    const FittingRecord* first = fFittings.Find(kCodeFAUF, -1, side, 0);
    const TXString before = first ? first->GetOrderNumber() : TXString();
    const bool confirmed = dialog.Run();
    if (confirmed) {
        const int zEdit = kEnds[SideIndex(side)].z;
        double z = ReadLength(*this, zEdit);
        TXString text;
        fFittings.DescribeMatching(text, kCodeFAUF, -1, side, z);
        const FittingRecord* now = fFittings.Find(kCodeFAUF, -1, side, 0);
        // The measure field is rewritten just when the first connector has become a different one.
        // If the order number is the same as before, a measure the user typed for it stays in the
        // field.
        if ((now ? now->GetOrderNumber() : TXString()) != before)
            ShowLength(*this, zEdit, z);
    }
    // Runs after a cancel too, so that texts and members match the list in either case; copying to
    // the other ends is left to a confirmed dialog.
    ShowDescriptions();
    ReadControls();
    if (!confirmed)
        return;
    // An end is offered the copy when the board it would meet exists, and the second board's ends
    // just for a double partition. CopyToEnd sorts out the rest: after a choice for 'l' in a
    // single partition, 'L' gets the same connectors if it has none yet and its joint code equals
    // that of 'l'.
    if (unit->HasBottomBoard())
        CopyToEnd(side, 'L');
    if (unit->HasTopBoard())
        CopyToEnd(side, 'l');
    if (fDouble) {
        if (unit->HasTopBoard())
            CopyToEnd(side, 'r');
        if (unit->HasBottomBoard())
            CopyToEnd(side, 'R');
    }
    // The copies have changed the list and the measure fields, so the texts are built again and
    // the measures are read into fZ.
    ShowDescriptions();
    ReadControls();
}

void CFEPLWMittelseitenTab::ReadPreferences(LWFileReader& reader)
{
    fThickness = reader.GetDimensionDefault("MittelseiteDicke", fThickness);
    fBackRecess = reader.GetDimensionDefault("MittelseiteRuecksprungHinten", fBackRecess);
    fDepth = reader.GetDimensionDefault("MittelseiteTiefe", fDepth);
    fFrontRecess = reader.GetDimensionDefault("MittelseiteRuecksprungVorne", fFrontRecess);
    fDouble = reader.GetBoolDefault("MittelseiteDoppelt", fDouble);
    fStraightTop = reader.GetBoolDefault("MittelseiteObenGerade", fStraightTop);
    fDepthDefinesRecess = reader.GetBoolDefault("MittelseiteTiefeFuerRuecksprung", fDepthDefinesRecess);
    fBackDivision = reader.GetShortDefault("MittelseiteRWTeilung", int16_t(fBackDivision));
    fKind.SetId(reader.GetShortDefault("MittelseiteMaterialIndex", int16_t(fKind.GetId())));
    fUpper = reader.GetShortDefault("MidAnschlussOben", int16_t(fUpper));
    fUpperSecond = reader.GetShortDefault("MidAnschlussObenDoppel", int16_t(fUpperSecond));
    fLower = reader.GetShortDefault("MidAnschlussUnten", int16_t(fLower));
    fLowerSecond = reader.GetShortDefault("MidAnschlussUntenDoppel", int16_t(fLowerSecond));
    fKind.SetName(reader.GetTextDefault("MittelseiteMaterialName", fKind.GetName()));
    FELWPreferences& p = Prefs();
    // The connectors go into the page's list, while positions and measures land in the shared
    // preferences and are copied from there by the loop. Reading a preset therefore changes the
    // preferences object even before the page is stored.
    p.ReadPartitionConnectors(reader, fFittings);
    for (int i = 0; i < 4; ++i) {
        fPositions[i] = p.MittelseiteVerbinderPosition[i];
        fZ[i] = p.MittelseiteVerbinderZMass[i];
    }
    RedrawPictures();
    // The values must be on the screen before UpdateControls, because that method calls
    // ReadControls; without this line the old control contents would overwrite what was just read
    // from the file.
    ShowValues();
    UpdateControls();
    ShowValues();
}

void CFEPLWMittelseitenTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    writer.WriteDimension("MittelseiteDicke", fThickness);
    writer.WriteDimension("MittelseiteRuecksprungHinten", fBackRecess);
    writer.WriteDimension("MittelseiteTiefe", fDepth);
    writer.WriteDimension("MittelseiteRuecksprungVorne", fFrontRecess);
    writer.WriteBool("MittelseiteDoppelt", fDouble);
    writer.WriteBool("MittelseiteObenGerade", fStraightTop);
    writer.WriteBool("MittelseiteTiefeFuerRuecksprung", fDepthDefinesRecess);
    writer.WriteInt("MittelseiteRWTeilung", fBackDivision);
    writer.WriteInt("MittelseiteMaterialIndex", fKind.GetId());
    writer.WriteText("MittelseiteMaterialName", CutPartKindName(fKind.GetName()));
    writer.WriteInt("MidAnschlussOben", fUpper);
    writer.WriteInt("MidAnschlussObenDoppel", fUpperSecond);
    writer.WriteInt("MidAnschlussUnten", fLower);
    writer.WriteInt("MidAnschlussUntenDoppel", fLowerSecond);
    for (int i = 0; i < 4; ++i) {
        // The end code sits between the name and the suffix: index 1 gives "VerbinderZMassLMS" and
        // "VerbinderPositionLMS". The keys of 'l' and 'L' differ just in case. The position is
        // written as a number, 108 for 'l' and 114 for 'r'.
        writer.WriteDimension(TXString("VerbinderZMass") + kSides[i] + "MS", fZ[i]);
        writer.WriteInt(TXString("VerbinderPosition") + kSides[i] + "MS", fPositions[i]);
    }
    // Family by family, each for the four ends.
    for (FittingFamily family : kFittingFamilies)
        for (char side : kSides)
            SaveFittingFamily(writer, family, "MS", side);
}

// ---------------------------------------------------------------------------------------------
// Adjustable shelf

namespace {

enum : int16_t { kStrFittings = 19588, kStrNoFitting = 19946 };
constexpr int kIconShelfFittings = 12020;
constexpr int kBitmapClusterOn = 22063, kBitmapClusterOff = 22212;

// The shelf fittings' key families by kind, in the order they are written.
struct ShelfFamily {
    const char* family;
    int16_t kind;
};
// The index in this table is also the index into the counters of WriteShelfFittings, which expects
// three entries; a further family needs larger counters and loops there.
constexpr ShelfFamily kShelfFamilies[] = {{"Duebel", 16}, {"Bodentraeger", 3}, {"Sonstige", 5}};

}  // namespace

CFEPLWFachBodenTabDialogItem::CFEPLWFachBodenTabDialogItem(CFEPLWFachbodenTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

void ClusterBohrPictureDialogTabItem::OnClick() { fPage->ToggleCluster(); }

CFEPLWFachbodenTab::CFEPLWFachbodenTab(FrontEditPrefDialogLW* dialog) : CFEPLWDialogTab(kTemplate, kPartKind, dialog)
{
    BeginMessageMap();
    for (int id : {kBackRecessGiven, kDepthGiven})
        OnCommandId(id, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kMaterial, ui::BN_CLICKED, [this] { EditPartKind(); });
    OnCommandId(kFittings, ui::BN_CLICKED, [this] {
        // The fittings dialog is given the board thickness from the member, so a thickness just
        // typed has to be taken over first. The description is rebuilt when the dialog was
        // confirmed.
        ReadControls();
        if (RunShelfFittingsDialog())
            ShowFittings();
    });
    InitValues();
}

void CFEPLWFachbodenTab::LoadFromPreferences()
{
    const FELWPreferences& p = Prefs();
    fThickness = p.FachbodenDicke;
    fBackRecess = p.FachbodenRuecksprungHinten;
    fDepth = p.FachbodenTiefe;
    fFrontRecess = p.FachbodenRuecksprungVorne;
    fWidthReduction = p.FachbodenVerkuerztBoden;
    fBackDivision = p.FachbodenRWTeilung;
    fDepthDefinesRecess = p.FachbodenTiefeFuerRuecksprung;
    fKind = p.GetShelfPartKind();
    fSloped = p.FachbodenVorneSchraeg;
    fUpperHoles = p.ClusterBohrungenOben;
    fLowerHoles = p.ClusterBohrungenUnten;
    fHoleSpacing = p.ClusterBohrungenAbstand;
    fCluster = p.BohrCluster;
    p.CopyShelfFittingsInto(fFittings);
}

void CFEPLWFachbodenTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.FachbodenDicke = fThickness;
    p.FachbodenRuecksprungHinten = fBackRecess;
    p.FachbodenTiefe = fDepth;
    p.FachbodenRuecksprungVorne = fFrontRecess;
    p.FachbodenVerkuerztBoden = fWidthReduction;
    p.FachbodenRWTeilung = fBackDivision;
    p.FachbodenTiefeFuerRuecksprung = fDepthDefinesRecess;
    p.FachbodenMaterialIndex = fKind.GetId();
    p.FachbodenMaterialName = CutPartKindName(fKind.GetName());
    p.FachbodenVorneSchraeg = fSloped;
    p.ClusterBohrungenOben = fUpperHoles;
    p.ClusterBohrungenUnten = fLowerHoles;
    p.ClusterBohrungenAbstand = fHoleSpacing;
    p.BohrCluster = fCluster;
    p.ClearShelfFittings();
    p.TakeShelfFittings(fFittings);
    ShowFittings();
}

bool CFEPLWFachbodenTab::InitDialog()
{
    SetItemTextById(kStrFittings, kFittings);
    SetItemTextById(kStrMaterial, kMaterial);
    SetItemTextById(kStrBack, kBackGroup);
    FillMaterialPopup(kPartKindPopup);
    SetHelpTextItem(-1, kHelpDefault);
    const struct {
        int control, companion, help;
    } help[] = {
        {kThickness, -1, 2700}, {kBackRecessGiven, kBackRecess, 2708}, {kDepthGiven, kDepth, 2712},
        {kFrontRecess, -1, 2710}, {8339, kWidthReduction, 2703}, {kDividesBack, kDividesBackPicture, 2707},
        {kKeepsBack, kKeepsBackPicture, 2706}, {kStraight, kStraightPicture, 2711}, {kSloped, kSlopedPicture, 2711},
        {kMaterial, -1, 2704}, {kPartKindPopup, -1, 2705}, {kFittings, -1, 2701}, {kFittingsText, -1, 2702},
    };
    // The last argument is derived from the row: entries with a companion pass true and entries
    // without one pass false.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.companion != -1);
    AttachIconButton(fFittingsButton, kFittings, kIconShelfFittings);
    fItems.clear();
    for (PictureItem* item : std::initializer_list<PictureItem*>{
             new RadioPictureDialogTabItem(this, kDividesBackPicture, kDividesBack, kKeepsBack),
             new RadioPictureDialogTabItem(this, kKeepsBackPicture, kKeepsBack, kDividesBack),
             new RadioPictureDialogTabItem(this, kSlopedPicture, kSloped, kStraight),
             new RadioPictureDialogTabItem(this, kStraightPicture, kStraight, kSloped),
             new ClusterBohrPictureDialogTabItem(this, kCluster)}) {
        AddPictureItem(item);
        fItems.push_back(item);
    }
    // The spacing is kept, read and written, but never shown.
    ShowItem(kHoleSpacing, false);
    return false;
}

void CFEPLWFachbodenTab::Draw(CDC* dc)
{
    for (auto [control, bitmap] : {std::pair<int, int>{kDividesBackPicture, 2586}, {kKeepsBackPicture, 2587},
                                   {kSlopedPicture, 2589}, {kStraightPicture, 2588}, {9705, 18127}, {6568, 18091},
                                   {8339, 2590}})
        DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    // The cluster picture doubles as the switch. It has no check box behind it, and the bitmap is
    // picked from fCluster at each paint.
    DrawTransparentBitmap(dc, kAnchor, kCluster, fCluster ? kBitmapClusterOn : kBitmapClusterOff);
}

// Puts the text for no fitting into the field first and replaces it when a description is found.
// The search runs over any side, then once more for the side code ' ' if the first attempt gave
// nothing. The distance that comes back is not used on this page.
void CFEPLWFachbodenTab::ShowFittings()
{
    SetItemText(kFittingsText, GetDialogControlString(kStrNoFitting));
    TXString text;
    double reference = 0;
    fFittings.DescribeMatching(text, kCodeFAUF, -1, FittingList::kAnySide, reference);
    if (text.IsEmpty())
        fFittings.DescribeMatching(text, kCodeFAUF, -1, ' ', reference);
    if (!text.IsEmpty())
        SetItemText(kFittingsText, text);
}

void CFEPLWFachbodenTab::ShowValues()
{
    {
        UpdatingGuard guard(this);
        ShowLength(*this, kThickness, fThickness);
        ShowLength(*this, kBackRecess, fBackRecess);
        ShowLength(*this, kDepth, fDepth);
        ShowLength(*this, kFrontRecess, fFrontRecess);
        ShowLength(*this, kWidthReduction, fWidthReduction);
        // The two buttons know the values 1 and 0. With any other stored value neither is checked,
        // and ReadControls then makes it 0.
        SetCheck(kDividesBack, fBackDivision == 1);
        SetCheck(kKeepsBack, fBackDivision == 0);
        SetCheck(kDepthGiven, fDepthDefinesRecess);
        SetCheck(kBackRecessGiven, !fDepthDefinesRecess);
        fMaterialPopup.SelectGroup(fKind);
        SetCheck(kSloped, fSloped);
        SetCheck(kStraight, !fSloped);
        SetItemInt(kUpperHoles, fUpperHoles);
        SetItemInt(kLowerHoles, fLowerHoles);
        ShowLength(*this, kHoleSpacing, fHoleSpacing);
        ShowFittings();
    }
    Refresh();
}

void CFEPLWFachbodenTab::ReadControls()
{
    fThickness = ReadLength(*this, kThickness);
    fBackRecess = ReadLength(*this, kBackRecess);
    fDepth = ReadLength(*this, kDepth);
    fFrontRecess = ReadLength(*this, kFrontRecess);
    fWidthReduction = ReadLength(*this, kWidthReduction);
    // With a unit depth of 580, a back allowance of 20, a front recess of 30 and a shelf depth of
    // 500 the back recess becomes 580 - 20 - 30 - 500 = 30. The outline's depth is preferred over
    // the unit's own, and a unit without a back has no allowance taken off. Without a unit the
    // recess read from the field stays. The result goes into the member; the field shows it after
    // the next ShowValues.
    if (GetCheck(kDepthGiven) == 1) {
        // The depth gives the back recess: what is left of the unit's depth behind the shelf.
        if (CabinetUnit* unit = GetUnit()) {
            const double depth = unit->GetOutline() ? unit->GetOutline()->GetDepth() : unit->GetDepth();
            fBackRecess = depth - (unit->HasBack() ? unit->GetBackDepthAllowance() : 0) - fFrontRecess - fDepth;
        }
    }
    fBackDivision = GetCheck(kDividesBack) == 1 ? 1 : 0;
    fDepthDefinesRecess = GetCheck(kDepthGiven) == 1;
    if (const ConstructionGroupRef* group = fMaterialPopup.GetSelectedGroup())
        fKind = *group;
    fSloped = GetCheck(kSloped) == 1;
    fUpperHoles = int16_t(GetItemInt(kUpperHoles));
    fLowerHoles = int16_t(GetItemInt(kLowerHoles));
    fHoleSpacing = ReadLength(*this, kHoleSpacing);
}

void CFEPLWFachbodenTab::EnableControls(bool enable)
{
    for (int id : {kFittings, kFittingsText, kDepth, kBackRecess, kThickness, kFrontRecess, kDepthGiven,
                   kBackRecessGiven, kWidthReduction, kDividesBack, kKeepsBack, kMaterial, kPartKindPopup, kSloped,
                   kStraight, kLowerHoles, kUpperHoles, kHoleSpacing})
        EnableItem(id, enable);
    for (PictureItem* item : fItems)
        EnablePictureItem(item, enable);
}

void CFEPLWFachbodenTab::UpdateControls()
{
    // Enabling everything comes first and the restrictions follow. ReadControls has to run before
    // them, because the choice between depth and back recess is taken from the member it fills.
    // The document preset comes last, so that nothing after it can enable a control again.
    EnableControls(true);
    {
        UpdatingGuard guard(this);
        ReadControls();
    }
    EnableItem(kDepth, fDepthDefinesRecess);
    EnableItem(kBackRecess, !fDepthDefinesRecess);
    UpdateClusterControls();
    if (DialogUsesDocumentPreset())
        EnableControls(false);
}

// Changes the member alone, then has the picture redrawn and the hole fields enabled or disabled.
// Nothing is written to the preferences before StoreToPreferences.
void CFEPLWFachbodenTab::ToggleCluster()
{
    fCluster = !fCluster;
    Refresh();
    UpdateClusterControls();
}

void CFEPLWFachbodenTab::UpdateClusterControls()
{
    // The hidden spacing field is switched along with the two hole counts, and the line after the
    // loop makes sure that it stays hidden.
    for (int id : {kLowerHoles, kUpperHoles, kHoleSpacing})
        EnableItem(id, fCluster);
    ShowItem(kHoleSpacing, false);
}

// The dialog gets the address of the page's list and edits it in place, so there is no result to
// copy back; the return value says whether it was confirmed. Call ReadControls before, since the
// thickness comes from the member.
bool CFEPLWFachbodenTab::RunShelfFittingsDialog()
{
    FachbodenTraegerDialog dialog(GetUnit(), kCodeFAUF, nullptr, -1);
    dialog.SetFittingList(&fFittings);
    dialog.SetBoardThickness(fThickness);
    return dialog.Run();
}

void CFEPLWFachbodenTab::ReadPreferences(LWFileReader& reader)
{
    fThickness = reader.GetDimensionDefault("FachbodenDicke", fThickness);
    fBackRecess = reader.GetDimensionDefault("FachbodenRuecksprungHinten", fBackRecess);
    fFrontRecess = reader.GetDimensionDefault("FachbodenRuecksprungVorne", fFrontRecess);
    fWidthReduction = reader.GetDimensionDefault("FachbodenVerkuerztBoden", fWidthReduction);
    fDepth = reader.GetDimensionDefault("FachbodenTiefe", fDepth);
    fDepthDefinesRecess = reader.GetBoolDefault("FachbodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    fBackDivision = reader.GetShortDefault("FachbodenRWTeilung", int16_t(fBackDivision));
    // Builds a new reference from the index instead of changing the old one, with the old index as
    // the default. The name on the next line is read without the old name as its default.
    fKind = ConstructionGroupRef(reader.GetIntDefault("FachbodenMaterialIndex", fKind.GetId()));
    fKind.SetName(reader.GetText("FachbodenMaterialName"));
    fSloped = reader.GetBoolDefault("FachbodenVorneSchraeg", fSloped);
    // No defaults: a preset without them has no cluster drilling.
    fCluster = reader.GetBool("BohrCluster", false);
    fLowerHoles = int16_t(reader.GetInt("ClusterBohrungenUnten"));
    fUpperHoles = int16_t(reader.GetInt("ClusterBohrungenOben"));
    fHoleSpacing = reader.GetDimensionDefault("ClusterBohrungenAbstand", 0);
    Refresh();
    Prefs().ReadShelfFittings(reader, fFittings);
}

// Writes the shelf's fittings as numbered keys, counted separately for each family. Two records of
// kind 16 and one of kind 3 get the numbers 0 and 1 under "Duebel" and 0 under "Bodentraeger", and
// the counts at the end are 2, 1 and 0. Records of another component or of a kind not in the table
// are passed over.
void CFEPLWFachbodenTab::WriteShelfFittings(LWFileWriter& writer)
{
    int counts[3] = {};
    for (int16_t i = 0; i < fFittings.GetCount(); ++i) {
        const FittingRecord* r = fFittings.GetAt(i);
        if (!r || r->GetComponentCode() != kCodeFAUF)
            continue;
        for (int f = 0; f < 3; ++f) {
            if (r->GetFittingKind() != kShelfFamilies[f].kind)
                continue;
            // A list of the one record, so that the numbered keys describe this record.
            FittingList one;
            one.Add(*r);
            BeschlaegePresetSaver saver(writer, one);
            const TXString family(kShelfFamilies[f].family);
            saver.SetNumberedKeys({family + "ArtikelNr", family + "Anzahl", family + "Location",
                                   family + "BestellNr", family + "Lieferant"});
            saver.SaveNumbered(r->GetSide(), kCodeFAUF, -1, "FB", kShelfFamilies[f].kind, counts[f]++);
        }
    }
    // The counts are written after the records, when they are final, and for a family without
    // records too, which then gets 0.
    for (int f = 0; f < 3; ++f)
        writer.WriteInt(TXString(kShelfFamilies[f].family) + "MaxCount", counts[f]);
}

void CFEPLWFachbodenTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    writer.WriteDimension("FachbodenDicke", fThickness);
    writer.WriteDimension("FachbodenRuecksprungHinten", fBackRecess);
    writer.WriteDimension("FachbodenRuecksprungVorne", fFrontRecess);
    writer.WriteDimension("FachbodenVerkuerztBoden", fWidthReduction);
    writer.WriteDimension("FachbodenTiefe", fDepth);
    writer.WriteBool("FachbodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    writer.WriteInt("FachbodenRWTeilung", fBackDivision);
    writer.WriteInt("FachbodenMaterialIndex", fKind.GetId());
    writer.WriteText("FachbodenMaterialName", CutPartKindName(fKind.GetName()));
    writer.WriteBool("FachbodenVorneSchraeg", fSloped);
    writer.WriteInt("ClusterBohrungenOben", fUpperHoles);
    writer.WriteInt("ClusterBohrungenUnten", fLowerHoles);
    writer.WriteDimension("ClusterBohrungenAbstand", fHoleSpacing);
    writer.WriteBool("BohrCluster", fCluster);
    WriteShelfFittings(writer);
}

// ---------------------------------------------------------------------------------------------
// Stop and stretcher

CFEPLWTwoEndTab::CFEPLWTwoEndTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog, const Keys& keys,
                                 bool stopPictures)
    : CFEPLWDialogTab(templateId, partKind, dialog), fKeys(keys), fStopPictures(stopPictures)
{
    // The page can be created without a dialog; the unit is then null, and both helpers are given
    // that null.
    CabinetUnit* unit = dialog ? dialog->GetCabinetUnit() : nullptr;
    // The two helpers work on the one fitting list of the page and are told apart by their end
    // code. They refer to the list and to the page, so both must outlive them.
    fLeft = std::make_unique<FrontaufteilungsPrefBeschlaegeHelper>(fFittings, this, unit, 'l');
    fRight = std::make_unique<FrontaufteilungsPrefBeschlaegeHelper>(fFittings, this, unit, 'r');
    fLeft->SetControls(kLeftValue, kLeftText, kLeftButton, kLeftPicture);
    fRight->SetControls(kRightValue, kRightText, kRightButton, kRightPicture);
    // The stop has its own four bitmap numbers for the end pictures. The other two pages skip this
    // and keep what the helper starts with.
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

void CFEPLWTwoEndTab::UpdateControls()
{
    // The common sequence of the three pages with two ends. Enabling, reading and the rule are
    // supplied by the page, so a page normally changes ApplyEnablingRule and not this method. The
    // rule may rely on members that were just read, and the document preset has the last word.
    EnableControls(true);
    {
        UpdatingGuard guard(this);
        ReadControls();
    }
    ApplyEnablingRule();
    if (DialogUsesDocumentPreset())
        EnableControls(false);
}

void CFEPLWTwoEndTab::AddRadioPictures(std::initializer_list<RadioPictureDialogTabItem*> items)
{
    // Emptied first, so that a repeated InitDialog does not collect the items twice. The list
    // serves to enable and disable them together.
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

void CFEPLWTwoEndTab::DrawEnds(CDC* dc)
{
    // The anchor control belongs to the page's template. fStopPictures tells the stop from the
    // stretcher and the fixed shelf, which share the anchor of their common base.
    const int anchor = fStopPictures ? int(CFEPLWSchlagleisteTab::kAnchor) : int(CFEPLWSlopedBoardTab::kAnchor);
    fLeft->DrawPicture(dc, anchor, false);
    fRight->DrawPicture(dc, anchor, false);
}

// Sets control texts without a guard of its own; the three pages call it from ShowValues, where
// their guard is still in force.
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

void CFEPLWTwoEndTab::LoadEnds(const int32_t position[2], const double z[2])
{
    // Index 0 is the left end and index 1 the right one, here and in StoreEnds. The preferences
    // keep the measuring side as a number, so 108 becomes the character 'l'.
    fLeft->SetMeasuringSide(char(position[0]));
    fLeft->SetValue(z[0]);
    fRight->SetMeasuringSide(char(position[1]));
    fRight->SetValue(z[1]);
}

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
        // End code and suffix together form the tail of the key. The left end of the stop gives
        // "VerbinderZMasslSLL", its right end "VerbinderZMassrSLR". The fittings are saved with
        // the same suffix and end code, so a changed suffix affects them too.
        const TXString tail = TXString() + end->GetEnd() + suffix;
        writer.WriteDimension("VerbinderZMass" + tail, end->GetValue());
        writer.WriteInt("VerbinderPosition" + tail, end->GetMeasuringSide());
        SaveFittings(writer, suffix, end->GetEnd());
    }
}

// Reads both ends of a preset. The page's side reader puts connectors into the list and measures
// into the preferences; position and z must be the arrays of that same page inside the
// preferences, because they are read right after it. The connectors stored under the shorter
// shared key are merged in at the end.
void CFEPLWTwoEndTab::ReadEnds(LWFileReader& reader, int32_t position[2], double z[2])
{
    FELWPreferences& p = Prefs();
    const std::string legacy(fKeys.legacy);
    for (auto [end, suffix, index] :
         {std::tuple<FrontaufteilungsPrefBeschlaegeHelper*, const char*, int>{fLeft.get(), fKeys.left, 0},
          {fRight.get(), fKeys.right, 1}}) {
        // The comparison is made on a std::string so that it goes by content; comparing the plain
        // character pointers would compare addresses.
        if (legacy == "SL")
            p.ReadStopSideConnectors(reader, fFittings, end->GetEnd(), suffix);
        else if (legacy == "TV")
            p.ReadStretcherSideConnectors(reader, fFittings, end->GetEnd(), suffix);
        else
            p.ReadFixedShelfSideConnectors(reader, fFittings, end->GetEnd(), suffix);
        end->SetMeasuringSide(char(position[index]));
        end->SetValue(z[index]);
    }
    Refresh();
    // The shared set goes into a list of its own and not straight into fFittings, so that the
    // merge can still tell it from the connectors read for each end.
    FittingList single;
    p.ReadLegacyConnectorSet(reader, fKeys.legacy, single);
    FELWPreferences::MergeLegacyConnectorSet(reader, fKeys.legacy, fFittings, single);
}

void CFEPLWTwoEndTab::ChooseConnectors(char end)
{
    // The dialog is opened by the helper of the chosen end. After a confirmation the other end is
    // offered the same connectors, with the ids of both measure fields so that the measure can go
    // along. Descriptions and members are brought up to date after a cancel as well.
    const bool confirmed = End(end).OpenConnectorDialog(end);
    if (confirmed)
        CopyConnectorsToOtherSides(end, End(end).GetValueId(), End(end == 'l' ? 'r' : 'l').GetValueId());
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

void CFEPLWTwoEndTab::ReadPartKind()
{
    // A null result means that nothing is selected, and the kind held so far is kept.
    if (const ConstructionGroupRef* group = fMaterialPopup.GetSelectedGroup())
        fKind = *group;
}

void CFEPLWTwoEndTab::ReadBoardPreferences(LWFileReader& reader)
{
    // Key puts the page's own prefix in front, so this reads "SchlagleisteDicke" for the stop and
    // "TraversDicke" for the stretcher. The names must match those that the pages spell out in
    // full when writing.
    fThickness = reader.GetDimensionDefault(Key("Dicke"), fThickness);
    fFrontRecess = reader.GetDimensionDefault(Key("RuecksprungVorne"), fFrontRecess);
    fKind.SetId(reader.GetShortDefault(Key("MaterialIndex"), int16_t(fKind.GetId())));
    fKind.SetName(reader.GetTextDefault(Key("MaterialName"), fKind.GetName()));
}

void CFEPLWTwoEndTab::FinishReading(LWFileReader& reader, int32_t position[2], double z[2])
{
    // The ends are read before anything is shown, so that their measures are among the values put
    // on the screen. Showing comes before UpdateControls, which reads the controls and would bring
    // back the old contents otherwise.
    ReadEnds(reader, position, z);
    ShowValues();
    UpdateControls();
    ShowValues();
}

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
    // True for the entries with a companion and also for help 2902, the two end pictures, which
    // have no companion but need the same treatment.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.companion != -1 || h.help == 2902);
    InitEnds();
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
    // The stop knows two divisions. If neither button is checked, the back counts as not divided.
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
    FinishReading(reader, p.SchlagleisteVerbinderPosition, p.SchlagleisteVerbinderZMass);
}

void CFEPLWSchlagleisteTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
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
    // The rule is virtual and resolved at the time of the click, so the handler set up here runs
    // the version of the stretcher or the fixed shelf.
    for (int id : {kDivides2, kDivides1, kDivides0})
        OnCommandId(id, ui::BN_CLICKED, [this] { ApplyEnablingRule(); });
}

// The common end of InitDialog for both pages, called after their help entries are set. The rule
// comes last, because it narrows what can be edited once the page is up.
void CFEPLWSlopedBoardTab::FinishInitDialog()
{
    InitEnds();
    AddRadioPictures({new RadioPictureDialogTabItem(this, kDivides2Picture, kDivides2, kDivides1, kDivides0),
                      new RadioPictureDialogTabItem(this, kDivides1Picture, kDivides1, kDivides2, kDivides0),
                      new RadioPictureDialogTabItem(this, kDivides0Picture, kDivides0, kDivides2, kDivides1),
                      new RadioPictureDialogTabItem(this, kSlopedPicture, kSloped, kStraight),
                      new RadioPictureDialogTabItem(this, kStraightPicture, kStraight, kSloped)});
    OnShown();
    ApplyEnablingRule();
}

void CFEPLWSlopedBoardTab::DrawBoard(CDC* dc, int overviewBitmap)
{
    // The overview is the one bitmap that differs between the two pages: 20122 for the stretcher
    // and 18128 for the fixed shelf.
    for (auto [control, bitmap] : {std::pair<int, int>{kOverview, overviewBitmap}, {kDivides2Picture, 2585},
                                   {kDivides1Picture, 2586}, {kDivides0Picture, 2587}, {kStraightPicture, 2588},
                                   {kSlopedPicture, 2589}})
        DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    DrawEnds(dc);
}

void CFEPLWSlopedBoardTab::ShowBoard()
{
    // Shows the fields both pages have in common. It sets no guard and leaves out the ends, so the
    // caller has to hold an UpdatingGuard and call ShowEnds itself.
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

// Unlike ShowBoard this includes the two ends, so the pages do not call ReadEnds again and just
// add their own fields.
void CFEPLWSlopedBoardTab::ReadBoard()
{
    fThickness = ReadLength(*this, kThickness);
    fBackRecess = ReadLength(*this, kBackRecess);
    fFrontRecess = ReadLength(*this, kFrontRecess);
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
    // The shared part covers thickness, front recess and part kind; the three values here are
    // those the stop lacks or reads in another way, such as the division, which is a number from 0
    // to 2 here and a flag there.
    ReadBoardPreferences(reader);
    fBackRecess = reader.GetDimensionDefault(Key("RuecksprungHinten"), fBackRecess);
    fBackDivision = reader.GetShortDefault(Key("RWTeilung"), int16_t(fBackDivision));
    fSloped = reader.GetBoolDefault(Key("VorneSchraeg"), fSloped);
}

void CFEPLWSlopedBoardTab::WriteBoardTail(LWFileWriter& writer)
{
    WriteDivisionAndKind(writer);
    writer.WriteBool(Key("VorneSchraeg"), fSloped);
    WriteEnds(writer);
}

// ---- stretcher ----

CFEPLWTraversTab::CFEPLWTraversTab(FrontEditPrefDialogLW* dialog)
    : CFEPLWSlopedBoardTab(kTemplate, kPartKind, dialog, {"TVL", "TVR", "TV", "Travers"})
{
    InitValues();
}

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
    p.TraversMaterialIndex = fKind.GetId();
    p.TraversMaterialName = CutPartKindName(fKind.GetName());
    StoreEnds(p.TraversVerbinderPosition, p.TraversVerbinderZMass);
    p.TraversVorneSchraeg = fSloped;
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
    // As on the stop page, the end pictures count as pictures without having a companion; here
    // their help number is 2952.
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.companion != -1 || h.help == 2952);
    FinishInitDialog();
    return false;
}

void CFEPLWTraversTab::Draw(CDC* dc) { DrawBoard(dc, 20122); }

void CFEPLWTraversTab::ShowValues()
{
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

// With division 2 the back recess cannot be typed. Testing for "not 2" also covers the case that
// no button is checked, which leaves the field usable.
void CFEPLWTraversTab::ApplyEnablingRule() { EnableItem(kBackRecess, GetCheck(kDivides2) != 1); }

void CFEPLWTraversTab::ReadPreferences(LWFileReader& reader)
{
    ReadSlopedBoardPreferences(reader);
    fWidthH = reader.GetDimensionDefault("TraversBreiteH", fWidthH);
    fWidthV = reader.GetDimensionDefault("TraversBreiteV", fWidthV);
    // The arrays handed over lie in the shared preferences, where the side reader for stretchers
    // leaves its results; the page's helpers then take them from there.
    FELWPreferences& p = Prefs();
    FinishReading(reader, p.TraversVerbinderPosition, p.TraversVerbinderZMass);
}

void CFEPLWTraversTab::WritePreferences(LWFileWriter& writer)
{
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
    // These two go through UpdateControls and not just the rule, because the member
    // fDepthDefinesRecess and the derived back recess have to follow the click as well.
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
    // Both ends write straight into the arrays of the preferences, index 0 for left and 1 for
    // right, as LoadEnds expects them.
    StoreEnds(p.KonstrBodenVerbinderPosition, p.KonstrBodenVerbinderZMass);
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
    // The last argument has a column of its own here, since it does not follow from the companion:
    // the rows with help 2757 and 2763 both have a picture as companion but differ in it.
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
    SetCheck(kBackRecessGiven, !fDepthDefinesRecess);
    SetCheck(kDepthGiven, fDepthDefinesRecess);
    ShowEnds();
}

void CFEPLWKonstruktionsbodenTab::ReadControls()
{
    // Has to come first: the calculation below uses the front recess read here, and replaces the
    // back recess read here when the depth is given.
    ReadBoard();
    fDepth = ReadLength(*this, kDepth);
    fDepthDefinesRecess = GetCheck(kDepthGiven) == 1;
    if (fDepthDefinesRecess) {
        // The depth gives the back recess: what is left of the unit's depth behind the shelf.
        if (CabinetUnit* unit = GetUnit()) {
            const double depth = unit->GetOutline() ? unit->GetOutline()->GetDepth() : unit->GetDepth();
            // For a unit 560 deep with an allowance of 10, a front recess of 20 and a shelf depth
            // of 500, 550 are available and the back recess is 550 - 20 - 500 = 30. Without a back
            // the allowance drops out and the result is 40.
            const double available = depth - (unit->HasBack() ? unit->GetBackDepthAllowance() : 0);
            fBackRecess = available - fFrontRecess - fDepth;
        }
    }
}

void CFEPLWKonstruktionsbodenTab::EnableControls(bool enable)
{
    EnableBoard(enable);
    for (int id : {kDepth, kDepthGiven, kBackRecessGiven})
        EnableItem(id, enable);
}

void CFEPLWKonstruktionsbodenTab::ApplyEnablingRule()
{
    // Division 2 takes both the depth and the recess out of use, including the buttons that choose
    // between them. For the other divisions one of the two fields can be edited, depending on the
    // checked button. This replaces the stretcher's simpler rule, as there is a depth here too.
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
    // The page's own values are read before FinishReading, which shows all values and then reads
    // the controls again; a value read after it would not appear on the page.
    fDepth = reader.GetDimensionDefault("KonstrBodenTiefe", fDepth);
    fDepthDefinesRecess = reader.GetBoolDefault("KonstrBodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    FELWPreferences& p = Prefs();
    FinishReading(reader, p.KonstrBodenVerbinderPosition, p.KonstrBodenVerbinderZMass);
}

void CFEPLWKonstruktionsbodenTab::WritePreferences(LWFileWriter& writer)
{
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
    // The fields are taken over when they lose the focus and not at each keystroke, so that a
    // half-typed number is not read and put back in another form.
    for (int field : {kBottomOffset, kOffsetX, kOffsetY})
        OnCommandId(field, ui::EN_KILLFOCUS, [this] { OnValueChanged(); });
    for (int radio : {kBottomRadio, kOffsetRadio})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnValueChanged(); });
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { OnTreeSelection(); });
    OnCommandId(kOthers, ui::BN_CLICKED, [this] { ChooseOtherHandle(); });
    InitValues();
}

// Defined here, where FrontNode is a complete type, which std::unique_ptr needs in order to delete
// it.
CFEPLWGriffeTab::~CFEPLWGriffeTab() = default;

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
    // The owner is set before Init. The preview also gets a plain pointer to the scratch node,
    // which stays the property of the page and has to live as long as the preview uses it.
    fPreview.SetOwner(PictureItemOwner(static_cast<DialogTab*>(this)));
    fPreview.Init(GetUnit(), p.GetHandleName(), p.GetHandleOffsetX(), p.GetHandleOffsetY(), ids, fNode.get(), 0,
                  false);
    // Holds back OnValueChanged until InitDialog has filled the list; before that, reading the
    // controls would replace the loaded values with the contents of empty fields.
    fBuilding = true;
}

void CFEPLWGriffeTab::LoadFromPreferences()
{
    // The preview keeps the chosen handle and its offsets, so loading and storing are passed on to
    // it. The scratch door has to be given the name again whenever it changes, since the drawing
    // takes it from there.
    fPreview.LoadFromFrontEditorPreferences();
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
        // Filling the tree can send selection messages. While the guard is in place
        // OnTreeSelection returns at once, so that a passing selection does not replace the handle
        // from the preferences.
        UpdatingGuard guard(this);
        fPreview.FillList();
    }
    // Cleared when the list is complete and before UpdateControls; from here on changes in the
    // fields are taken over.
    fBuilding = false;
    UpdateControls();
    return false;
}

void CFEPLWGriffeTab::Refresh()
{
    // Does nothing while values are being filled in, which saves repeated drawing. Afterwards just
    // the preview and the dimension picture are redrawn, not the whole page.
    if (IsUpdating())
        return;
    RedrawItem(kPreview, true);
    RedrawItem(kDimensionPicture, true);
}

void CFEPLWGriffeTab::Draw(CDC* dc) { fPreview.Draw(dc, 142, 142); }
void CFEPLWGriffeTab::ShowValues() { fPreview.ShowValues(); }
void CFEPLWGriffeTab::ReadControls() { fPreview.ReadControls(); }
void CFEPLWGriffeTab::EnableControls(bool enable) { fPreview.EnableAll(enable); }

void CFEPLWGriffeTab::UpdateControls()
{
    EnableControls(true);
    {
        UpdatingGuard guard(this);
        fPreview.UpdateControls(true);
    }
    // Has to follow the preview's own update, which decides between the offset and the height
    // fields and could otherwise enable some of them again.
    if (DialogUsesDocumentPreset())
        EnableControls(false);
}

void CFEPLWGriffeTab::OnValueChanged()
{
    if (fBuilding)
        return;
    // The controls are read before they are updated, because the choice between offset and height
    // decides which fields can be edited.
    ReadControls();
    UpdateControls();
}

void CFEPLWGriffeTab::OnTreeSelection()
{
    if (IsUpdating())
        return;
    // The preview takes over the selection first, since the name it then returns goes to the
    // scratch door, and the redraw at the end relies on both.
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
    // The handle's own keys come first. The four keys below repeat the offsets and the switch
    // under separate names and add the height above the floor, so that ReadPreferences can let
    // them take precedence.
    fPreview.WritePreset(writer);
    writer.WriteDimension("HandleOffsetX", fPreview.GetHorizontalOffset());
    writer.WriteDimension("HandleOffsetY", fPreview.GetVerticalOffset());
    writer.WriteDimension("HandleOffsetBottom", fPreview.GetHeightAboveFloor());
    writer.WriteBool("HandleUseBottomOffset", fPreview.GetUseFloorHeight());
}

void CFEPLWGriffeTab::ReadPreferences(LWFileReader& reader)
{
    // Must run before the lines below, because the offsets and the switch it reads serve as their
    // defaults.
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
    UpdateControls();
    Refresh();
}
