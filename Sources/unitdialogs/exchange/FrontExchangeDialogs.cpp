/*
 * Lets the user edit a template FrontElement one group of values at a time: construction and
 * hinges, gaps, opening, handle, board or frame. Every dialog keeps a pointer to the caller's
 * element, so the element must outlive it. The constructor takes the start values and registers
 * the handlers, InitDialog fills the controls, and UpdateControls derives what is shown or enabled
 * from the current checks. OnOK runs StoreValues, which reads the controls back, and then the base
 * OnOK. The board and frame dialogs edit working copies in between, while the handle dialog leaves
 * its work to a helper. The drawer opening is the one result kept in a dialog instead of the
 * element.
 */
#include "unitdialogs/exchange/FrontExchangeDialogs.h"

#include <algorithm>
#include <array>

#include "LWNCBoards/export/KeyStates.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/PictureDialogItems.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/builders/HandleDefinition.h"
#include "model/materials/UnitGroupsFilter.h"
#include "ui/Mfc.h"

namespace {

constexpr int kHelpDefault = 1400;
constexpr int16_t kMessageMitreCase = 18180;
constexpr int16_t kMsgModernFrameWithoutSections = 18386, kMsgModernFrameWithoutSectionsAdvice = 18387;
// The one answer of AskMessageQuestion that counts as consent; any other is treated as declining.
constexpr int kYes = 1;

// OK, Cancel and manual help texts of a group dialog.
void AddButtonHelp(ExternalDialog& d, int manual, int okHelp, int cancelHelp, int manualHelp)
{
    d.AddHelpItem(ui::IDOK, okHelp);
    d.AddHelpItem(ui::IDCANCEL, cancelHelp);
    d.AddHelpItem(manual, manualHelp);
    d.AttachManualButton(manual);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Change Type...

FrontenTauschArtDialog::FrontenTauschArtDialog(IHost* hostContext, CWnd* parent, CabinetUnit* /*unit*/,
                                               bool drawersOnly, FrontElement* element)
    : ExternalDialog(hostContext, kTemplate, parent), fDrawersOnly(drawersOnly), fElement(element)
{
    BeginMessageMap();
    // Door count and hinge side share one handler because Draw picks the hinge picture from both:
    // a pair has no picture, a single door one for each side. UpdateControls then shows or hides
    // the hinge radios to match.
    for (int control : {int(kOneDoor), int(kTwoDoors), int(kHingeLeft), int(kHingeTop), int(kHingeRight),
                        int(kHingeBottom)})
        OnCommandId(control, ui::BN_CLICKED, [this] {
            RedrawItem(kHingePicture, true);
            UpdateControls();
            OnValueChanged();
        });
    // These three have their own handler because a click on the mitre can still be declined, and
    // then has to be taken back.
    for (int control : {int(kFaceMounted), int(kInUnit), int(kMitred)})
        OnCommandId(control, ui::BN_CLICKED, [this] { OnConstructionChosen(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

// Turns the element's type code into the number the radios are checked by. 'z' gives 1 (in the
// unit), 'g' gives 3 (mitred), and a letter not listed, such as the 'a' that StoreValues writes,
// gives 2 (face mounted). The numbers 4 to 7 have no radio in this dialog.
int FrontenTauschArtDialog::ConstructionNumber(char letter)
{
    switch (letter) {
    case 'z': return 1;
    case 'g': return 3;
    case 's': return 0;
    case 'i': return -1;
    case 'c': return 4;
    case 'b': return 5;
    case 'e': return 6;
    case 'd': return 7;
    default: return 2;
    }
}

bool FrontenTauschArtDialog::InitDialog()
{
    SetTitleById(20213);
    SetStandardTexts();
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kOneDoor, 3201}, {kOneDoorPicture, 3202}, {kTwoDoors, 3203},
                                 {kTwoDoorsPicture, 3204}, {kFaceMounted, 3209}, {kFaceMountedPicture, 3210},
                                 {kInUnit, 3211}, {kInUnitPicture, 3212}, {kMitred, 3213}, {kMitredPicture, 3214},
                                 {kHingeLeft, 3205}, {kHingeRight, 3207}, {kHingeTop, 3206}, {kHingeBottom, 3208}})
        AddHelpItem(control, help);
    AddButtonHelp(*this, kManual, 3216, 3200, 3215);
    AddPictureItem(new RadioPictureDialogItem(this, kOneDoorPicture, kOneDoor, kTwoDoors));
    AddPictureItem(new RadioPictureDialogItem(this, kTwoDoorsPicture, kTwoDoors, kOneDoor));
    AddPictureItem(new RadioPictureDialogItem(this, kMitredPicture, kMitred, kInUnit, kFaceMounted));
    AddPictureItem(new RadioPictureDialogItem(this, kFaceMountedPicture, kFaceMounted, kInUnit, kMitred));
    AddPictureItem(new RadioPictureDialogItem(this, kInUnitPicture, kInUnit, kFaceMounted, kMitred));
    SetItemTextById(19451, kNote);
    ShowItem(kNote, true);
    ShowValues();
    UpdateControls();
    FocusItem(kOneDoor, false);
    return false;
}

// Sets the radios from fConstructionNumber, for the first display as well as for undoing a
// declined mitre. Two numbers share a radio in two cases: 0 and 2 are both face mounted, -1 and 1
// both in the unit.
void FrontenTauschArtDialog::CheckConstruction()
{
    SetCheck(kFaceMounted, fConstructionNumber == 2 || fConstructionNumber == 0);
    SetCheck(kInUnit, fConstructionNumber == 1 || fConstructionNumber == -1);
    SetCheck(kMitred, fConstructionNumber == 3);
}

void FrontenTauschArtDialog::ShowValues()
{
    fConstructionNumber = ConstructionNumber(fElement->GetTypeCode());
    CheckConstruction();
    // The door count is the element's state: 1 a single door, 2 a pair.
    SetCheck(kOneDoor, fElement->GetState() == 1);
    SetCheck(kTwoDoors, fElement->GetState() == 2);
    const char hinge = fElement->GetHingeSide();
    // An element without a hinge side (0) is shown hinged on the left, the same fallback
    // StoreValues uses when no side is checked.
    SetCheck(kHingeLeft, hinge == 'l' || hinge == 0);
    SetCheck(kHingeRight, hinge == 'r');
    SetCheck(kHingeTop, hinge == 'o');
    SetCheck(kHingeBottom, hinge == 'u');
}

// A hinge side means something for a single door only, so a pair hides the four radios, and
// drawers hide the door count as well. The radios are hidden, not cleared: going from one door to
// two and back brings the earlier side up again, and StoreValues reads them even while hidden.
void FrontenTauschArtDialog::UpdateControls()
{
    const bool hinges = GetCheck(kOneDoor) && !fDrawersOnly;
    for (int control : {int(kHingeLeft), int(kHingeRight), int(kHingeTop), int(kHingeBottom)})
        ShowItem(control, hinges);
    for (int control : {int(kOneDoor), int(kTwoDoors), int(kOneDoorPicture), int(kTwoDoorsPicture)})
        ShowItem(control, !fDrawersOnly);
}

void FrontenTauschArtDialog::OnConstructionChosen()
{
    // The dialog changes no carcass setting itself; declining keeps the construction before.
    if (GetCheck(kMitred) && AskMessageQuestion(kMessageMitreCase) != kYes) {
        // fConstructionNumber still holds the choice before the click, since it is updated only
        // after the question. Setting it any earlier would leave nothing to go back to.
        CheckConstruction();
        return;
    }
    // Keeps the accepted choice as the value to restore next time. From here on only 1, 2 and 3
    // occur, because the radios cannot tell -1 from 1 or 0 from 2.
    fConstructionNumber = GetCheck(kInUnit) ? 1 : GetCheck(kMitred) ? 3 : 2;
}

void FrontenTauschArtDialog::Draw(CDC* dc)
{
    if (!dc || fDrawersOnly || !GetCheck(kOneDoor))
        return;
    // The last bitmap, 1971, stands for the top hinge and is also what appears if no side is
    // checked. With the right side checked the first two tests fail and 1970 is drawn.
    const int bitmap = GetCheck(kHingeLeft) ? 1968 : GetCheck(kHingeBottom) ? 1969 : GetCheck(kHingeRight) ? 1970 : 1971;
    DrawTransparentBitmap(dc, kAnchor, kHingePicture, bitmap);
}

// Reads everything from the radios. The construction goes back as 'z', 'a' or 'g', so an element
// that came in with 's' and was shown as face mounted leaves with 'a'. A door count other than one
// is stored as 2.
void FrontenTauschArtDialog::StoreValues()
{
    fElement->SetState(GetCheck(kOneDoor) ? 1 : 2);
    fElement->SetTypeCode(GetCheck(kInUnit) ? 'z' : GetCheck(kFaceMounted) ? 'a' : 'g');
    fElement->SetHingeSide(GetCheck(kHingeLeft)     ? 'l'
                           : GetCheck(kHingeRight)  ? 'r'
                           : GetCheck(kHingeTop)    ? 'o'
                           : GetCheck(kHingeBottom) ? 'u'
                                                    : 'l');
}

// Input errors keep the dialog open with the element untouched. The store has to come before the
// base OnOK, because it still reads the controls.
void FrontenTauschArtDialog::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------------
// Change Gap...

namespace {
// One gap of the dialog. The row's position in kGapRows is also the index passed to GetGap and
// SetGap: 0 left, 1 right, 2 top, 3 bottom, 4 centre. Reordering the rows would therefore swap the
// gaps in the element.
struct GapRow {
    int field;
    int label;
    int text;
    int help;
};
constexpr GapRow kGapRows[5] = {
    {FrontenTauschLuftDialog::kLeft, 8813, 19589, 3353},     {FrontenTauschLuftDialog::kRight, 8819, 19593, 3355},
    {FrontenTauschLuftDialog::kTop, 8823, 19592, 3356},      {FrontenTauschLuftDialog::kBottom, 8808, 19594, 3352},
    {FrontenTauschLuftDialog::kCentre, 8816, 19591, 3354},
};
}  // namespace

FrontenTauschLuftDialog::FrontenTauschLuftDialog(IHost* hostContext, CWnd* parent, CabinetUnit* /*unit*/,
                                                 bool drawersOnly, FrontElement* element)
    : ExternalDialog(hostContext, kTemplate, parent), fDrawersOnly(drawersOnly), fElement(element)
{
    BeginMessageMap();
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

// Fills the edits straight from the element while it sets up labels and help, so this dialog needs
// no separate ShowValues. UpdateControls follows to hide the centre gap where it does not apply.
bool FrontenTauschLuftDialog::InitDialog()
{
    SetTitleById(20215);
    SetStandardTexts();
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (int i = 0; i < 5; ++i) {
        SetItemTextById(kGapRows[i].text, kGapRows[i].label);
        AddHelpItem(kGapRows[i].field, kGapRows[i].help);
        // Plain lengths, as on the door page: a negative gap widens the front.
        SetEditReal(kGapRows[i].field, fElement->GetGap(i), true);
    }
    AddButtonHelp(*this, kManual, 3357, 3350, 3351);
    UpdateControls();
    FocusItem(kLeft, true);
    return false;
}

// The centre gap lies between two doors, so drawers do not show it. Its field is filled all the
// same, and StoreValues writes that value back, which leaves the element's centre gap as it was.
void FrontenTauschLuftDialog::UpdateControls()
{
    ShowItem(kCentreLabel, !fDrawersOnly);
    ShowItem(kCentre, !fDrawersOnly);
}

void FrontenTauschLuftDialog::StoreValues()
{
    // The same row index as in InitDialog, so each field returns to the gap it was filled from,
    // the hidden centre included.
    for (int i = 0; i < 5; ++i)
        fElement->SetGap(i, GetItemDimensionOrDash(kGapRows[i].field));
}

void FrontenTauschLuftDialog::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------------
// Change Opening...

FrontenTauschOpenDialog::FrontenTauschOpenDialog(IHost* hostContext, CWnd* parent, CabinetUnit* /*unit*/,
                                                 FrontElement* element)
    : ExternalDialog(hostContext, kTemplate, parent), fElement(element)
{
    BeginMessageMap();
    // The slider only writes its position into the angle edit. Draw and StoreValues read the edit
    // and never the slider, so the edit holds the one valid angle.
    OnMessage(ui::WM_HSCROLL, [this](WPARAM, LPARAM) -> LRESULT {
        // The slider object does not exist before InitDialog creates it, while this handler is
        // registered in the constructor.
        if (fSlider)
            SetItemInt(kAngle, fSlider->GetPos());
        return 0;
    });
    OnCommandId(kAngle, ui::EN_CHANGE, [this] {
        RedrawItem(kAnglePicture, true);
        UpdateControls();
        OnValueChanged();
    });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

FrontenTauschOpenDialog::~FrontenTauschOpenDialog() = default;

// Picks the picture for an opening angle in steps of 30 degrees. Subtracting 1 first keeps the
// upper bound of a step inside it: 30 gives row 0, 31 gives row 1, and 180 gives 179 / 30 = 5, the
// last entry. A single door at 90 gives 89 / 30 = 2 and so 2093. Angles below 1 or above 180 get a
// picture of their own, which also keeps the row inside the tables.
int FrontenTauschOpenDialog::AngleBitmap(long a, bool twoDoors)
{
    static constexpr int kOne[6] = {1962, 2092, 2093, 2094, 2095, 2096};
    static constexpr int kTwo[6] = {1960, 2073, 2074, 2075, 2078, 2079};
    if (a < 1 || a > 180)
        return twoDoors ? 1961 : 1963;
    const int row = int((a - 1) / 30);
    return twoDoors ? kTwo[row] : kOne[row];
}

bool FrontenTauschOpenDialog::InitDialog()
{
    SetTitleById(20216);
    SetStandardTexts();
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kAngle, 3401}, {kSlider, 3407}, {kAnglePicture, 3402},
                                 {kDrawerOpening, 3404}, {kDrawerPicture, 3403}})
        AddHelpItem(control, help);
    AddButtonHelp(*this, kManual, 3406, 3400, 3405);
    fSlider = std::make_unique<CSliderCtrl>();
    // The slider wrapper has no window until it is attached to the dialog's control, so the range
    // and the ticks can be set only after this line.
    fSlider->SubclassDlgItem(kSlider, this);
    // The range ends where AngleBitmap's table ends, and the ticks mark the same steps of 30 at
    // which the picture changes.
    fSlider->SetRange(0, 180);
    fSlider->SetTicFreq(30);
    // The dialog has one angle field, filled from the first opening angle, and the cast drops any
    // fraction: 92.5 is shown as 92.
    SetItemInt(kAngle, long(fElement->GetOpeningAngle1()));
    // The drawer opening comes from the dialog's own field, not from the element. Whoever opens
    // the dialog has to read it from there as well.
    SetItemDimensionOrDash(kDrawerOpening, fDrawerOpening);
    UpdateControls();
    FocusItem(kAngle, true);
    return false;
}

void FrontenTauschOpenDialog::Draw(CDC* dc)
{
    if (!dc)
        return;
    DrawTransparentBitmap(dc, kAnchor, kDrawerPicture, 2226);
    // The picture follows the text now in the angle edit, not the stored angle. A second code of 2
    // in the element selects the two-door series.
    DrawTransparentBitmap(dc, kAnchor, kAnglePicture, AngleBitmap(GetItemInt(kAngle), fElement->GetSecondCode() == 2));
}

// One angle serves both leaves, so a template that came in with two different angles leaves with
// equal ones. The angle goes into the element, the drawer opening into the dialog's own field.
void FrontenTauschOpenDialog::StoreValues()
{
    const long angle = GetItemRealOrDash(kAngle) != 0 ? GetItemInt(kAngle) : 0;
    fElement->SetOpeningAngle1(angle);
    fElement->SetOpeningAngle2(angle);
    const TXString text = GetItemText(kDrawerOpening);
    // An empty field is a valid entry meaning 0, so it is handled before the text is parsed as a
    // number.
    if (text.IsEmpty()) {
        fDrawerOpening = 0;
        return;
    }
    double value = 0;
    // The number is parsed into a local first, so fDrawerOpening changes only when the text could
    // be read.
    if (TGSDialog::GetEditReal(kDrawerOpening, value, true)) {
        fDrawerOpening = value;
        return;
    }
    Beep("");
    FocusItem(kDrawerOpening, true);
}

void FrontenTauschOpenDialog::OnOK()
{
    StoreValues();
    ExternalDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------------
// Change Handle...

FrontenTauschGriffDialog::FrontenTauschGriffDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                                   FrontElement* element)
    : ExternalDialog(hostContext, kTemplate, parent)
{
    // The helper needs its dialog, anchor, element and unit before the handlers below can run,
    // since nearly all of them pass straight on to it.
    fHelper.SetDialog(this);
    fHelper.SetOriginControl(kAnchor);
    fHelper.SetElement(element);
    fHelper.SetUnit(unit);
    BeginMessageMap();
    // The flag exists twice, in the helper and in this dialog, and both are flipped together. That
    // works only while they start out equal, which is what SetKeepPlacement is for.
    OnCommandId(kKeepPlacement, ui::BN_CLICKED, [this] {
        fHelper.ToggleKeepPlacement();
        fKeepPlacement = !fKeepPlacement;
        UpdateControls();
    });
    OnCommandId(kOthers, ui::BN_CLICKED, [this] { fHelper.PickHandleFromLibrary(); });
    for (int radio : {kOffsetRadio, kHeightRadio})
        OnCommandId(radio, ui::BN_CLICKED, [this] {
            fHelper.ApplyPreviewInputs();
            UpdateControls();
        });
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { fHelper.OnTreeSelectionChanged(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

// Sets both copies of the flag. Setting just one would make the next click on the check box flip
// them in opposite directions.
void FrontenTauschGriffDialog::SetKeepPlacement(bool keep)
{
    fKeepPlacement = keep;
    fHelper.SetKeepPlacement(keep);
}

bool FrontenTauschGriffDialog::InitDialog()
{
    SetTitleById(20214);
    SetStandardTexts();
    SetItemTextById(19645, kKeepPlacement);
    SetItemTextById(19769, kOthers);
    // The picture items are kept so that UpdateControls can switch them on and off. They therefore
    // have to exist before the UpdateControls call at the end of this method.
    fHotSpots = fHelper.CreateItems();
    fHelper.FinishItems();
    SetHelpTextItem(kHelpField, kHelpDefault);
    fHelper.RegisterHelpTexts();
    AddButtonHelp(*this, kManual, 3322, 3300, 3320);
    ShowValues();
    UpdateControls();
    return false;
}

void FrontenTauschGriffDialog::ShowValues()
{
    fHelper.ShowValues();
    SetCheck(kKeepPlacement, fKeepPlacement);
}

void FrontenTauschGriffDialog::UpdateControls()
{
    fHelper.UpdateControls();
    // While the handles of the units keep their placement, the pictures for choosing a new one are
    // switched off.
    for (PictureItem* item : fHotSpots)
        item->SetEnabled(!fKeepPlacement);
}

void FrontenTauschGriffDialog::Draw(CDC* dc)
{
    if (dc)
        fHelper.Draw(dc);
}

void FrontenTauschGriffDialog::StoreValues() { fHelper.StoreValues(); }

void FrontenTauschGriffDialog::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------------
// Change Board...

namespace {
constexpr int16_t kPartKindTexts = 12021;
constexpr int16_t kFrontGroupName = 18755;

// The popup with its default group (id -1) and the custom unit groups, the material selected; a
// user-named material stays, even when the custom unit groups no longer hold it.
void ShowMaterial(MaterialPopup& popup, const TXString& defaultName, const ConstructionGroupRef& material)
{
    // The popup is filled first because the search below runs over its entries. Searching before
    // that would miss the unit's own groups and add the material a second time.
    popup.FillWithName(defaultName);
    bool listed = false;
    for (int32_t i = 0; i < popup.GetEntryCount(); ++i) {
        const ConstructionGroupRef* entry = popup.GetEntry(i);
        // Only user-named entries count as a match, so a default entry that happens to carry the
        // same text does not stand in for the material. Upper and lower case are treated alike.
        listed = listed || (entry && entry->IsUserNamed() && entry->GetName().EqualNoCase(material.GetName().view()));
    }
    // Without this entry the selection below would have nothing to find for a material whose group
    // is gone from the list.
    if (material.IsUserNamed() && !listed)
        popup.AddEntry(material);
    popup.SelectGroup(material);
}
}

namespace {
// The back face of the board dialog: pictures (frame, left, right, top, bottom, sides, corners), the
// edits of top, bottom, left and right, the side buttons.
constexpr std::array<int, FasenHelper::kPictureCount> kBackPictures = {8956, 8954, 8957, 8955, 8958, 8914, 8912,
                                                                       8913, 8915, 8942, 8944, 8943, 8945};
// Edits lie in pairs, width before height, in the order top, bottom, left, right. Side n thus owns
// entries 2n and 2n + 1, and kBackButtons lists its buttons in the same order of sides. The front
// face's arrays must keep this layout too, because the same loops index both.
constexpr std::array<int, FasenHelper::kEditCount> kBackEdits = {8947, 8951, 8949, 8953, 8946, 8950, 8948, 8952};
constexpr std::array<int, 4> kBackButtons = {8939, 8941, 8938, 8940};
constexpr std::array<int, FasenHelper::kEditCount> kFrontEdits = {9998, 10002, 10000, 10004, 9997, 10001, 9999, 10003};
constexpr std::array<int, 4> kFrontButtons = {9987, 9991, 9986, 9989};
}  // namespace

FrontenTauschPlatteDialog::FrontenTauschPlatteDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                                     FrontElement* element)
    : ExternalDialog(hostContext, kTemplate, parent),
      fElement(element),
      fUnit(unit),
      fPanelMaterial(StartMaterial(element->GetFrontMaterial())),
      fThickness(element->GetThickness()),
      fFront(*element, &fLastChamferField),
      fBack(*element, &fLastChamferField)
{
    // Both faces get the address of the same fLastChamferField, so a chamfer edited on one face
    // can be repeated on the other. Each face is given its controls, then the two are paired, and
    // only then are their values loaded from the element.
    const PictureItemOwner owner(this);
    ConfigureFrontFace(fFront, owner);
    fBack.SetOwner(owner);
    fBack.SetPictureControls(kBackPictures);
    fBack.SetEditControls(kBackEdits, kBackButtons);
    fBack.SetBitmaps({1981, 2084, 2085, 2086, 2087, 1998, 2000, 2002, 2004, 1999, 2001, 2003, 2005});
    PairFaces(fFront, fBack);
    fFront.LoadFromElement();
    fBack.LoadFromElement();
    BeginMessageMap();
    // A changed edit reports the first edit of its pair.
    for (FasenHelper* face : {static_cast<FasenHelper*>(&fFront), static_cast<FasenHelper*>(&fBack)}) {
        const auto& edits = face == &fFront ? kFrontEdits : kBackEdits;
        for (size_t i = 0; i < edits.size(); ++i) {
            // Clearing the lowest bit of the index leads from either edit of a pair to its first
            // one. For the front face index 5 becomes 4, so a change in 10001 is recorded as 9997.
            const int first = edits[i & ~size_t(1)];
            OnCommandId(edits[i], ui::EN_CHANGE, [this, first] { fLastChamferField = first; });
        }
        const auto& buttons = face == &fFront ? kFrontButtons : kBackButtons;
        // Button n fills the pair of side n. The fallback is entry 4, the first left edit of the
        // same face: 9997 in front, 8946 at the back.
        for (size_t side = 0; side < 4; ++side)
            OnCommandId(buttons[side], ui::BN_CLICKED, [this, face, edits, side] {
                InsertChamfer(*face, edits[2 * side], edits[2 * side + 1], edits[4]);
            });
    }
    OnCommandId(kMaterialButton, ui::BN_CLICKED, [this] { ChooseUnitGroup(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

void FrontenTauschPlatteDialog::ChooseUnitGroup()
{
    // Also covers a call without a unit, for which InitDialog disables the button.
    if (fUnit)
        fMaterialPopup.RunUnitGroupMaterialDialog(fUnit, std::make_unique<UnitGroupsFrontFilter>());
}

// Copies the chamfer edited last into the pair of one side. The recorded field counts only if it
// is the first edit of a pair on either face; otherwise the fallback is the source. Right after
// opening the record is -1, so the front's top button fills 9998 and 10002 from the pair starting
// at 9997. Once 10000 has been edited, that pair is the source instead.
void FrontenTauschPlatteDialog::InsertChamfer(FasenHelper& face, int width, int height, int fallback)
{
    static constexpr int kKnownPairs[] = {9997, 9999, 9998, 10000, 8946, 8948, 8947, 8949};
    int last = fallback;
    for (int known : kKnownPairs)
        if (known == fLastChamferField)
            last = known;
    face.InsertLastValues(width, height, last);
    face.UpdateControls();
}

// The material the dialog starts with. A user-named one is kept whole; any other is replaced by a
// fresh reference carrying just the default front name, so whatever else it held is dropped.
ConstructionGroupRef FrontenTauschPlatteDialog::StartMaterial(const ConstructionGroupRef& material)
{
    if (material.IsUserNamed())
        return material;
    ConstructionGroupRef front;
    front.SetName(GetResourceString(kPartKindTexts, kFrontGroupName));
    return front;
}

bool FrontenTauschPlatteDialog::InitDialog()
{
    SetTitleById(20217);
    SetStandardTexts();
    SetItemTextById(19801, kMaterialButton);
    fFront.SetGroupTitle(20304, 8368);
    fBack.SetGroupTitle(19666, 8367);
    SetHelpTextItem(kHelpField, kHelpDefault);
    fFront.SetHelpTexts();
    fBack.SetHelpTexts();
    AddButtonHelp(*this, kManual, 3456, 3450, 3455);
    // The picture items of both faces are created before the first UpdateControls of either.
    fFront.CreatePictureItems();
    fBack.CreatePictureItems();
    fFront.UpdateControls();
    fBack.UpdateControls();
    // The unit material dialog needs a unit to show the groups of.
    EnableItem(kMaterialButton, fUnit != nullptr);
    // The popup must know its control before ShowValues fills it.
    fMaterialPopup.SetDialog(this, kMaterial);
    ShowValues();
    FocusItem(kThickness, true);
    // Filling the edits also fires their change handlers, which record a field as edited last. The
    // reset therefore has to stay behind ShowValues, or the first side button would copy from a
    // field the user never touched.
    fLastChamferField = -1;
    return false;
}

// Shows the working copies, not the element, so calling it again keeps the thickness and material
// held by the dialog.
void FrontenTauschPlatteDialog::ShowValues()
{
    fFront.ShowValues();
    fBack.ShowValues();
    SetItemDimensionOrDash(kThickness, fThickness);
    ShowMaterial(fMaterialPopup, GetResourceString(kPartKindTexts, kFrontGroupName), fPanelMaterial);
}

void FrontenTauschPlatteDialog::Draw(CDC* dc)
{
    if (!dc)
        return;
    DrawTransparentBitmap(dc, kAnchor, kSidePicture, 2473);
    fFront.Draw(dc, kAnchor);
    fBack.Draw(dc, kAnchor);
}

void FrontenTauschPlatteDialog::StoreValues()
{
    fFront.ReadControls();
    fBack.ReadControls();
    fThickness = GetItemDimensionOrDash(kThickness);
    // Without a selection in the popup the material from before stays.
    if (const ConstructionGroupRef* chosen = fMaterialPopup.GetSelectedGroup())
        fPanelMaterial = *chosen;
    // Kind 0 makes the template a board front, whatever it was before; the frame dialog stores 1
    // or 2 here.
    fElement->SetKind(0);
    fFront.StoreToElement();
    fBack.StoreToElement();
    fElement->SetThickness(fThickness);
    fElement->SetFrontMaterial(fPanelMaterial);
}

void FrontenTauschPlatteDialog::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------------
// Change Frame...

void FrameExchangePreset::Bind(ExternalDialog* dialog, FrameTabPresetOwner* owner)
{
    // Has to run before a preset is read: ReadValues does nothing while no owner is set. The key
    // reader gets the same owner, so both write into one set of values.
    SetDialog(dialog);
    fFrameOwner = owner;
    fKeys.SetFrameOwner(owner);
}

void FrameExchangePreset::ReadValues(LWFileReader& reader)
{
    if (!fFrameOwner)
        return;
    // Clearing first matters because the reader may leave values alone whose keys are missing:
    // without it, a profile without an inner edge could keep the one of the profile chosen before.
    // A panel preset clears nothing.
    if (!fFill) {
        // A frame profile names every dimension it has; those it lacks are 0.
        FrameTabValues& v = fFrameOwner->GetFrameValues();
        v.outerProfileWidth = v.outerProfileHeight = v.innerProfileWidth = v.innerProfileHeight = 0;
        v.stileWidth = v.railWidth = v.addToLength = 0;
        for (auto view : {FrameTabPresetOwner::kStileView, FrameTabPresetOwner::kRailView})
            fFrameOwner->SetViewThickness(view, 0);
    }
    fKeys.ReadValues(reader);
}

void FrameExchangePreset::ApplyToOwner()
{
    // The base applies the preset first, and the dialog takes its classic state afterwards. The
    // cast simply skips this step for a dialog of another class.
    CDialogPreset::ApplyToOwner();
    if (auto* dialog = dynamic_cast<FrontenTauschRahmenDialog*>(GetDialog()))
        dialog->TakeClassicFromChoice();
}

namespace {
using View = FrameTabPresetOwner::View;
// The dimension fields of the dialog and the working value each shows.
struct FrameField {
    // Joins a control to a member of FrameTabValues through a member pointer, so one loop can show
    // all dimensions and another can read them.
    int control;
    double FrameTabValues::*value;
};
// ShowValues and ReadControls both run over this table, so a row added here is shown and read at
// once. Loading it from the element and storing it back are written out separately in the
// constructor and in StoreValues.
constexpr FrameField kFrameFields[] = {
    {FrontenTauschRahmenDialog::kStileWidth, &FrameTabValues::stileWidth},
    {FrontenTauschRahmenDialog::kRailWidth, &FrameTabValues::railWidth},
    {FrontenTauschRahmenDialog::kAddition, &FrameTabValues::addToLength},
    {FrontenTauschRahmenDialog::kPanelOffset, &FrameTabValues::panelOffset},
    {FrontenTauschRahmenDialog::kGrooveDepth, &FrameTabValues::grooveDepth},
    {FrontenTauschRahmenDialog::kMuntinWidth, &FrameTabValues::muntinWidth},
    {FrontenTauschRahmenDialog::kOuterProfileWidth, &FrameTabValues::outerProfileWidth},
    {FrontenTauschRahmenDialog::kOuterProfileHeight, &FrameTabValues::outerProfileHeight},
    {FrontenTauschRahmenDialog::kInnerProfileWidth, &FrameTabValues::innerProfileWidth},
    {FrontenTauschRahmenDialog::kInnerProfileHeight, &FrameTabValues::innerProfileHeight},
    {FrontenTauschRahmenDialog::kProfileOffset, &FrameTabValues::profileOffset},
    {FrontenTauschRahmenDialog::kProfileHeight1, &FrameTabValues::profileHeight1},
    {FrontenTauschRahmenDialog::kProfileHeight2, &FrameTabValues::profileHeight2},
    {FrontenTauschRahmenDialog::kProfileWidth, &FrameTabValues::profileWidth},
};
struct ViewField {
    int control;
    View view;
};
// The rail view has no row because the dialog has a single frame thickness; ReadControls copies
// the stile's value to the rails.
constexpr ViewField kViewFields[] = {
    {FrontenTauschRahmenDialog::kFrameThickness, FrameTabPresetOwner::kStileView},
    {FrontenTauschRahmenDialog::kMuntinThickness, FrameTabPresetOwner::kMuntinView},
    {FrontenTauschRahmenDialog::kPanelThickness, FrameTabPresetOwner::kPanelView},
};
// The default names of the groups a template still has under no name of its own: panel, muntins,
// rails, stiles.
constexpr int16_t kGroupNames[4] = {18745, 18722, 18787, 18786};
constexpr int32_t kMuntinsPartKind = 14;

// The frame preview of Change Frame...: its popups name the sections' own groups.
class FrontExchangeFramePreview : public RahmenVorschauHelper {
public:
    using RahmenVorschauHelper::RahmenVorschauHelper;
    void SetupGroupPopups() override
    {
        static constexpr int16_t kNames[kPartCount] = {18786, 18787, 18962, 18745, 18700, 18759, 18758};
        // Not every part needs to have a popup, so empty slots are passed over. Each popup is
        // filled before its group is selected, as the selection needs the entries.
        for (size_t p = 0; p < kPartCount; ++p)
            if (fGroupPopups[p]) {
                fGroupPopups[p]->FillWithName(GetResourceString(kPartKindTexts, kNames[p]));
                fGroupPopups[p]->SelectGroup(fGroups[p]);
            }
    }
};

// The element's group number for panel, muntins, rails and stiles in turn: index 0, the panel, is
// group 2 and index 1, the muntins, is group 1. Loading and storing use the same table, so a
// change here moves both together.
constexpr int kGroupNumbers[4] = {2, 1, 3, 4};
}  // namespace

FrontenTauschRahmenDialog::FrontenTauschRahmenDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                                     FrontElement* element)
    : ExternalDialog(hostContext, kTemplate, parent), fElement(element), fUnit(unit)
{
    const FrontElement& e = *element;
    // Copies the whole frame description into working values, and the element stays as it is until
    // StoreValues. Kind 1 is the classic frame; any other kind, a board included, opens as a
    // modern frame.
    fClassic = e.GetKind() == 1;
    fValues.elementKind = e.GetKind();
    // An element without a frame type (0) starts as 'G', the mitred joint.
    fValues.frameType = e.GetFrameType() == 0 ? 'G' : char(e.GetFrameType());
    fValues.railFlag = e.GetFrameFlagA() ? 1 : 0;
    fValues.stileFlag = e.GetFrameFlagB() ? 1 : 0;
    // The flags say whether the frame has rails and stiles. Neither set would be no frame at all,
    // so it is taken as the full one with both.
    if (!fValues.railFlag && !fValues.stileFlag)
        fValues.railFlag = fValues.stileFlag = 1;
    fValues.panel = e.HasFilling();
    fValues.muntins = e.HasBars();
    fValues.horizontalMuntins = e.GetHorizontalBarCount();
    fValues.verticalMuntins = e.GetVerticalBarCount();
    fValues.stileWidth = e.GetFrameValueA();
    fValues.railWidth = e.GetFrameValueB();
    fValues.addToLength = e.GetFrameValueD();
    fValues.panelOffset = e.GetFrameValueE();
    fValues.grooveDepth = e.GetFrameValueF();
    fValues.muntinWidth = e.GetBarWidth();
    // The eight panel values are known by index alone: 0 and 1 are the inner and outer profile
    // heights, 2 and 3 their widths, 4 to 7 the chamfer. The array in StoreValues lists them in
    // this same order, and the two must be changed together.
    fValues.innerProfileHeight = e.GetPanelValue(0);
    fValues.outerProfileHeight = e.GetPanelValue(1);
    fValues.innerProfileWidth = e.GetPanelValue(2);
    fValues.outerProfileWidth = e.GetPanelValue(3);
    fValues.profileOffset = e.GetPanelValue(4);
    fValues.profileHeight1 = e.GetPanelValue(5);
    fValues.profileHeight2 = e.GetPanelValue(6);
    fValues.profileWidth = e.GetPanelValue(7);
    // For a frame the element's general thickness is that of its panel. Stiles and rails share the
    // separate frame thickness.
    fThickness[kPanelView] = e.GetThickness();
    fThickness[kMuntinView] = e.GetBarThickness();
    fThickness[kStileView] = fThickness[kRailView] = e.GetFrameThickness();
    const View views[4] = {kPanelView, kMuntinView, kRailView, kStileView};
    for (int i = 0; i < 4; ++i) {
        ConstructionGroupRef group = e.GetConstructionGroup(kGroupNumbers[i]);
        // A group without a user's name is replaced by a new reference with the default name, so
        // that the popup shows its default entry instead of an old id.
        if (!group.IsUserNamed()) {
            group = ConstructionGroupRef();
            group.SetName(GetResourceString(kPartKindTexts, kGroupNames[i]));
        }
        fGroups[views[i]] = group;
    }
    // The classic frame is offered if the template already is one, or if Shift is held while the
    // dialog is being constructed. The state is taken once, so releasing the key later changes
    // nothing.
    fClassicAllowed = e.GetKind() == 1 || GetShiftKeyState() != 0;
    fPreview = std::make_unique<FrontExchangeFramePreview>(PictureItemOwner(this));
    fPreview->SetControlIds({10147, 10091, 10088, 10089, 10093, 8711, 6463, 8842, 8836, 10092, 10087, 10090, 10094,
                             8708, 6462, 8841, 8835, 8611, 8613, 8614, 8702, 6459, 8838, 8832, kClassic, kModern});
    fPreview->SetHelpTextIds(FrameSectionHelpTexts());
    // The frame profile favourites carry the modern frame's sections under the frame page's keys.
    std::array<int16_t, 8> keys{};
    // Entries the source list does not fill stay 0 because the array is value-initialised. The
    // source may hold at most eight keys, or the copy would run past the end.
    std::copy(std::begin(kFrameSectionNameKeys), std::end(kFrameSectionNameKeys), keys.begin());
    fPreview->SetPresetKeys(kPresetKeyList, keys);
    fPreview->LoadFromElement(e);
    // The dialog is both the window and the owner of the values, hence the two arguments. Both
    // presets write into the same working values.
    fFramePreset.Bind(this, this);
    fFillPreset.Bind(this, this);
    BeginMessageMap();
    for (int radio : {int(kClassic), int(kModern)})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnKindChosen(); });
    // The controls are read before anything else, because the repaint draws the joint and the
    // muntins from the working values and not from the check boxes.
    for (int control : {int(kMitred), int(kTopContinuous), int(kSidesContinuous), int(kPanel), int(kMuntins)})
        OnCommandId(control, ui::BN_CLICKED, [this] {
            ReadControls();
            UpdateControls();
            Invalidate();
        });
    OnCommandId(kFramePresets, ui::CBN_SELCHANGE, [this] { OnPresetChosen(fFramePreset, kFramePresets); });
    OnCommandId(kFillPresets, ui::CBN_SELCHANGE, [this] { OnPresetChosen(fFillPreset, kFillPresets); });
    // The index is captured by value, so each button keeps its own row of kMaterials and the popup
    // with the same index.
    for (size_t i = 0; i < std::size(kMaterials); ++i)
        OnCommandId(kMaterials[i].button, ui::BN_CLICKED, [this, i] { ChooseUnitGroup(i); });
    OnCommandId(kSectionsButton, ui::BN_CLICKED, [this] {
        fPreview->OnFrameSectionButton();
        UpdateControls();
        Invalidate();
    });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

namespace {
// A joint picture whose click is the dialog's.
class JointPictureItem : public PictureDialogItem {
public:
    // Takes the method to call on a click. A plain radio picture would not do here, since clicking
    // the joint that is already chosen has to switch between the full frame and one with rails or
    // stiles alone.
    JointPictureItem(FrontenTauschRahmenDialog* dialog, int picture, void (FrontenTauschRahmenDialog::*select)())
        : PictureDialogItem(dialog, picture), fOwner(dialog), fSelect(select)
    {
    }
    void OnClick() override { (fOwner->*fSelect)(); }

private:
    FrontenTauschRahmenDialog* fOwner;
    void (FrontenTauschRahmenDialog::*fSelect)();
};
}  // namespace

// The bitmap id also serves as a state: 2485 is the full classic frame and 2486 one of rails only.
// JointBitmaps and UpdateControls compare against 2485, so a new id has to be changed there as
// well.
int FrontenTauschRahmenDialog::GetFrameJointPictureTop() const
{
    if (!fClassic)
        return 1974;
    return fValues.railFlag && !fValues.stileFlag ? 2486 : 2485;
}

// The counterpart for continuous sides: 2487 is the full classic frame, 2488 one of stiles only,
// and 2487 is again what the other methods compare with.
int FrontenTauschRahmenDialog::GetFrameJointPictureSides() const
{
    if (!fClassic)
        return 1975;
    return fValues.stileFlag && !fValues.railFlag ? 2488 : 2487;
}

// Gives the bitmaps of the three joint pictures in slot order, with 0 where a variant has none.
// The picture ids tell the full frame from the reduced one: 'H' with 2486, rails only, gives
// 20073, 0 and 20081, while 'H' with 2485 fills all three slots.
std::array<int, 3> FrontenTauschRahmenDialog::JointBitmaps(char joint, int topPicture, int sidesPicture)
{
    if (joint == 'G')
        return {20075, 20076, 20080};
    if (joint == 'H')
        return topPicture == 2485 ? std::array<int, 3>{20072, 20077, 20080} : std::array<int, 3>{20073, 0, 20081};
    return sidesPicture == 2487 ? std::array<int, 3>{20078, 20079, 20080} : std::array<int, 3>{0, 20074, 20082};
}

// Sets the joint radios alone. A full ShowValues would do more than a click on a joint picture
// calls for, as it rewrites every field and refills the popups.
void FrontenTauschRahmenDialog::ShowJoint()
{
    UpdatingGuard guard(this);
    SetCheck(kMitred, fValues.frameType == 'G');
    SetCheck(kTopContinuous, fValues.frameType == 'H');
    SetCheck(kSidesContinuous, fValues.frameType == 'V');
}

// Handles a click on a continuous joint. In the classic frame it flips the flag of the other
// members: starting from a full frame, a click on the top picture sets the stile flag from 1 to 0
// and leaves rails only, and a second click brings the stiles back. The modern frame keeps both
// flags at 1.
void FrontenTauschRahmenDialog::SelectJointContinuous(char joint, int picture, int16_t& flipped, int16_t& set)
{
    // Reading first saves what was typed and refreshes fClassic. It also sets both flags if the
    // mitre was checked, so the flip then starts from a full frame.
    ReadControls();
    if (fClassic) {
        RedrawItem(picture, true);
        flipped = flipped ? 0 : 1;
    } else {
        flipped = 1;
    }
    // The members that run through are present in either case, so the two flags can never both end
    // up 0.
    set = 1;
    fValues.frameType = joint;
    ShowJoint();
    UpdateControls();
}

void FrontenTauschRahmenDialog::SelectJointSidesContinuous()
{
    // Continuous sides keep the stiles and flip the rails.
    SelectJointContinuous('V', kSidesPicture, fValues.railFlag, fValues.stileFlag);
}

void FrontenTauschRahmenDialog::SelectJointTopContinuous()
{
    // The mirror case: continuous top and bottom keep the rails and flip the stiles.
    SelectJointContinuous('H', kTopPicture, fValues.stileFlag, fValues.railFlag);
}

void FrontenTauschRahmenDialog::Draw(CDC* dc)
{
    if (!dc)
        return;
    fPreview->DrawPreviews(dc, fClassic, 106, 102);
    const int top = GetFrameJointPictureTop();
    const int sides = GetFrameJointPictureSides();
    DrawTransparentBitmap(dc, kPictureAnchor, kMitredPicture, 1973);
    // The two frame kinds have separate controls for the same joint picture, so the target changes
    // together with the bitmap.
    DrawTransparentBitmap(dc, kPictureAnchor, fClassic ? kTopPicture : kModernTopPicture, top);
    DrawTransparentBitmap(dc, kPictureAnchor, fClassic ? kSidesPicture : kModernSidesPicture, sides);
    // The dimension and joint detail pictures below belong to the fields that UpdateControls shows
    // for the classic frame only.
    if (!fClassic)
        return;
    DrawTransparentBitmap(dc, kPictureAnchor, kStilePicture, 1978);
    DrawTransparentBitmap(dc, kPictureAnchor, kRailPicture, 1979);
    DrawTransparentBitmap(dc, kPictureAnchor, kPanelPicture, fValues.muntins ? 1976 : 1977);
    DrawTransparentBitmap(dc, kPictureAnchor, kFramePicture, 2009);
    if (fValues.muntins)
        DrawTransparentBitmap(dc, kPictureAnchor, kMuntinsPicture, 20091);
    // The joint is taken from the radios, and with none checked it counts as 'V'. The ids computed
    // above are passed along so that the detail pictures match the large ones.
    const char joint = GetCheck(kSidesContinuous) ? 'V' : GetCheck(kTopContinuous) ? 'H' : GetCheck(kMitred) ? 'G' : 'V';
    const std::array<int, 3> bitmaps = JointBitmaps(joint, top, sides);
    const int pictures[3] = {kJointPicture1, kJointPicture2, kJointPicture3};
    for (int i = 0; i < 3; ++i)
        DrawTransparentBitmap(dc, kPictureAnchor, pictures[i], bitmaps[size_t(i)]);
}

std::unique_ptr<UnitGroupsFilter> FrontenTauschRahmenDialog::MaterialFilter(size_t index)
{
    // Limits the unit groups on offer to those fitting the part; stiles and rails share the
    // default branch.
    switch (kMaterials[index].view) {
    case kPanelView: return std::make_unique<UnitGroupsPanelsFilter>();
    case kMuntinView: return std::make_unique<UnitGroupsStilesRailsFilter>();
    default: return std::make_unique<UnitGroupsFrameFilter>();
    }
}

void FrontenTauschRahmenDialog::ChooseUnitGroup(size_t index)
{
    if (fUnit)
        fPopups[index].RunUnitGroupMaterialDialog(fUnit, MaterialFilter(index));
}

bool FrontenTauschRahmenDialog::InitDialog()
{
    SetTitleById(20218);
    SetStandardTexts();
    for (auto [control, text] : {std::pair<int, int>{kPanel, 19641}, {kMuntins, 20149}, {kClassic, 20009},
                                 {kModern, 20025}, {kChamferHeading, 19607}, {kAdditionLabel, 20316},
                                 {kWidthsLabel, 19627}, {kRailWidthLabel, 19627}})
        SetItemTextById(text, control);
    AttachThemedIconButton(fFrameSave, kFrameSave, kIconPresetSave);
    AttachThemedIconButton(fFillSave, kFillSave, kIconPresetSave);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kMitred, 1504}, {kTopContinuous, 1501},
                                 {kSidesContinuous, 1511}, {kMuntins, 1505}, {kPanelThickness, 1545},
                                 {kInnerProfileWidth, 1549}, {kInnerProfileHeight, 1546}, {kOuterProfileWidth, 1550},
                                 {kOuterProfileHeight, 1547}, {kProfileOffset, 1517}, {kProfileWidth, 1516},
                                 {kProfileHeight2, 1515}, {kProfileHeight1, 1514}, {kFramePresets, 1548},
                                 {kFrameSave, 1553}, {kStileWidth, 1508}, {kRailWidth, 1508}, {kJointPicture2, 1508},
                                 {kJointPicture1, 1508}, {kFrameThickness, 1509}, {kAddition, 1557}, {kPanel, 1534},
                                 {kFillPresets, 1518}, {kFillSave, 1519}, {kHorizontalMuntins, 1506},
                                 {kVerticalMuntins, 1513}, {kPanelOffset, 1556}, {kMuntinWidth, 1554}})
        AddHelpItem(control, help);
    for (const MaterialControls& m : kMaterials) {
        SetItemTextById(19801, m.button);
        AddHelpItem(m.button, m.buttonHelp);
        AddHelpItem(m.popup, m.popupHelp);
    }
    for (auto [control, help] : {std::pair<int, int>{kMitredPicture, 1503}, {kModernTopPicture, 1500},
                                 {kTopPicture, 1500}, {kModernSidesPicture, 1510}, {kSidesPicture, 1510},
                                 {kFramePicture, 1507}, {kPanelPicture, 1502}, {kMuntinsPicture, 1512}})
        AddHelpItem(control, help);
    AttachManualButton(kManual);
    auto* mitred = new RadioPictureDialogItem(this, kMitredPicture, kMitred, kTopContinuous, kSidesContinuous);
    auto* sides = new JointPictureItem(this, kModernSidesPicture, &FrontenTauschRahmenDialog::SelectJointSidesContinuous);
    auto* top = new JointPictureItem(this, kTopPicture, &FrontenTauschRahmenDialog::SelectJointTopContinuous);
    // The items are kept here as well because UpdateControls enables and disables them together
    // with the joint radios.
    fJointItems = {mitred, sides, top};
    for (PictureItem* item : fJointItems) {
        AddPictureItem(item);
        item->SetEnabled(true);
    }
    // The popups must be tied to their controls before ShowValues fills them.
    for (size_t i = 0; i < std::size(kMaterials); ++i)
        fPopups[i].SetDialog(this, kMaterials[i].popup);
    fPreview->SetButtonText();
    fPreview->RegisterHelpTexts();
    fFramePreset.FillPopup(kFramePresets);
    fFillPreset.FillPopup(kFillPresets);
    // The presets are only read here; saving them is the frame pages' of the front dialogs.
    DisableItem(kFrameSave);
    DisableItem(kFillSave);
    fPreview->InitControls();
    ShowValues();
    UpdateControls();
    return false;
}

void FrontenTauschRahmenDialog::OnPresetChosen(FrameExchangePreset& preset, int popup)
{
    // A preset may set only some of the values. Reading the controls first keeps what the user
    // typed in the others, which would otherwise be lost when the values are shown again.
    ReadControls();
    preset.OnPopupChoice(popup);
    UpdateControls();
}

void FrontenTauschRahmenDialog::ShowValues()
{
    UpdatingGuard guard(this);
    SetCheck(kMitred, fValues.frameType == 'G');
    SetCheck(kTopContinuous, fValues.frameType == 'H');
    SetCheck(kSidesContinuous, fValues.frameType == 'V');
    SetCheck(kClassic, fClassic);
    SetCheck(kModern, !fClassic);
    SetCheck(kMuntins, fValues.muntins);
    SetCheck(kPanel, fValues.panel);
    SetItemInt(kHorizontalMuntins, fValues.horizontalMuntins);
    SetItemInt(kVerticalMuntins, fValues.verticalMuntins);
    for (const FrameField& f : kFrameFields)
        SetItemDimensionOrDash(f.control, fValues.*f.value);
    for (const ViewField& f : kViewFields)
        SetItemDimensionOrDash(f.control, fThickness[f.view]);
    // The default name comes from the row and the group from its view, so popup, button and group
    // stay matched through the one index.
    for (size_t i = 0; i < std::size(kMaterials); ++i)
        ShowMaterial(fPopups[i], GetResourceString(kPartKindTexts, kMaterials[i].defaultName),
                     fGroups[kMaterials[i].view]);
}

void FrontenTauschRahmenDialog::ReadControls()
{
    // With no joint checked the earlier frame type stays.
    if (GetCheck(kMitred))
        fValues.frameType = 'G';
    else if (GetCheck(kTopContinuous))
        fValues.frameType = 'H';
    else if (GetCheck(kSidesContinuous))
        fValues.frameType = 'V';
    // A mitre needs both members at each corner, so choosing it ends a frame of rails only or
    // stiles only.
    if (fValues.frameType == 'G')
        fValues.railFlag = fValues.stileFlag = 1;
    fValues.muntins = GetCheck(kMuntins) != 0;
    fValues.horizontalMuntins = int16_t(GetItemInt(kHorizontalMuntins));
    fValues.verticalMuntins = int16_t(GetItemInt(kVerticalMuntins));
    for (const FrameField& f : kFrameFields)
        fValues.*f.value = GetItemDimensionOrDash(f.control);
    for (const ViewField& f : kViewFields)
        fThickness[f.view] = GetItemDimensionOrDash(f.control);
    // The dialog has one field for the frame thickness; without this copy the rails would keep an
    // outdated value.
    fThickness[kRailView] = fThickness[kStileView];
    fValues.panel = GetCheck(kPanel) != 0;
    fClassic = GetCheck(kClassic) != 0;
    for (size_t i = 0; i < std::size(kMaterials); ++i) {
        ConstructionGroupRef& group = fGroups[kMaterials[i].view];
        // The muntins' own part kind, unless the popup names another group.
        if (kMaterials[i].view == kMuntinView)
            group.SetId(kMuntinsPartKind);
        // A popup without a selection leaves the group as it was.
        if (const ConstructionGroupRef* chosen = fPopups[i].GetSelectedGroup())
            group = *chosen;
    }
}

void FrontenTauschRahmenDialog::UpdateControls()
{
    // Without the classic frame allowed only the modern frame is offered, checked.
    ShowItem(kClassic, fClassicAllowed);
    ShowItem(kModern, fClassicAllowed);
    // Has to come before the classic check is read below, because everything after that depends on
    // it.
    if (!fClassicAllowed) {
        SetCheck(kModern, true);
        SetCheck(kClassic, false);
    }
    // The modern frame where frame sections are installed, or where the template has its sections already.
    EnableItem(kModern, fValues.elementKind == 2 || fPreview->HasFrameLibraries());
    const bool classic = GetCheck(kClassic) != 0;
    // The preview's controls and help are the modern frame's and swap places with the classic
    // fields.
    fPreview->ShowControls(!classic);
    fPreview->SetHelpActive(!classic);
    // The joint: the classic frame's always, the modern frame's once its sections name a partition.
    const bool joints = classic || !fPreview->GetPartitionName().IsEmpty();
    for (int control : {int(kMitred), int(kTopContinuous), int(kSidesContinuous)})
        EnableItem(control, joints);
    for (PictureItem* item : fJointItems)
        if (item)
            item->SetEnabled(joints);
    for (int control : {int(kStileWidth), int(kRailWidth), int(kFrameThickness), int(kAddition), int(kAdditionLabel),
                        int(kPanelOffset), int(kGrooveDepth),
                        int(kPanel), int(kMuntins), int(kPanelThickness), int(kFramePresets), int(kFillPresets),
                        int(kHorizontalMuntins), int(kVerticalMuntins), int(kOuterProfileWidth),
                        int(kOuterProfileHeight), int(kInnerProfileWidth), int(kInnerProfileHeight),
                        int(kChamferHeading), int(kPanelGroup), int(kFrameSave), int(kFillSave)})
        ShowItem(control, classic);
    // Muntin width and thickness take the places of the panel's chamfer.
    const bool muntins = classic && GetCheck(kMuntins);
    for (int control : {int(kMuntinWidth), int(kMuntinThickness)})
        ShowItem(control, muntins);
    for (int control : {int(kProfileOffset), int(kProfileHeight1), int(kProfileHeight2), int(kProfileWidth)})
        ShowItem(control, classic && !muntins);
    // Without a panel there is nothing to chamfer, rabbet or divide by muntins.
    const bool panel = GetCheck(kPanel) != 0;
    for (int control : {int(kFillPresets), int(kMuntins), int(kGrooveDepth), int(kProfileOffset), int(kProfileWidth),
                        int(kProfileHeight2), int(kMuntinWidth), int(kProfileHeight1), int(kMuntinThickness),
                        int(kPanelThickness), int(kPanelOffset)})
        EnableItem(control, panel);
    // The counts matter only where there is a panel to divide and muntins are switched on.
    for (int control : {int(kHorizontalMuntins), int(kVerticalMuntins)})
        EnableItem(control, panel && GetCheck(kMuntins));
    // A frame of rails only (stiles only) has no stiles (rails) to size or choose a material for.
    const bool noStiles = GetCheck(kTopContinuous) && GetFrameJointPictureTop() != 2485;
    // The modern frame's pictures have other ids, so both conditions can be true there without a
    // missing member. That has no effect, as each use below also asks for the classic frame.
    const bool noRails = GetCheck(kSidesContinuous) && GetFrameJointPictureSides() != 2487;
    // Overrides the loop above, which has just shown both widths for the classic frame. Moved
    // ahead of it, these calls would be undone.
    ShowItem(kStileWidth, classic && !noStiles);
    ShowItem(kWidthsLabel, classic && !noStiles);
    // One label heads the widths as long as there are stiles. With rails only it is hidden, and
    // this second label, with the same text, stands at the rail width instead.
    ShowItem(kRailWidthLabel, classic && noStiles);
    ShowItem(kRailWidth, classic && !noRails);
    // The materials: the panel's and muntins' only with a panel, each button only with a unit to choose in.
    for (const MaterialControls& m : kMaterials) {
        // Parts that the frame lacks are hidden, whereas those that merely need the panel stay
        // visible but disabled, so the layout does not jump when the panel is switched off.
        const bool shown = classic && (m.view != kMuntinView || muntins) && !(m.view == kStileView && noStiles) &&
                           !(m.view == kRailView && noRails);
        const bool enabled = m.view == kPanelView || m.view == kMuntinView ? panel : true;
        ShowItem(m.popup, shown);
        ShowItem(m.button, shown);
        EnableItem(m.popup, enabled);
        EnableItem(m.button, enabled && fUnit != nullptr);
    }
}

void FrontenTauschRahmenDialog::OnKindChosen()
{
    fClassic = GetCheck(kClassic) != 0;
    // The modern frame knows no variant of rails only or stiles only, so a reduced classic frame
    // becomes full again here and stays full on the way back.
    if (!fClassic)
        fValues.railFlag = fValues.stileFlag = 1;
    UpdateControls();
}

void FrontenTauschRahmenDialog::StoreValues()
{
    // Takes the last edits into the working values, from which everything below is stored.
    ReadControls();
    FrontElement& e = *fElement;
    e.SetFrameType(fValues.frameType);
    e.SetKind(fClassic ? 1 : 2);
    if (!fClassic) {
        // The sections chosen in the preview; the classic values stay as they were. A frame is no
        // perpendicular front (whose flag the front code would write in place of the frame's kind).
        fPreview->StoreToElement(e);
        e.SetVertical(false);
        // Its thickness is its sections': the drawers' boxes stand behind it by that much.
        if (const double profile = GetFrontProfileHeight(e.GetStileName(), e.GetRailName()); profile > 0)
            e.SetFrameThickness(profile);
        return;
    }
    // From here on the constructor's loading is reversed, value by value. A new classic value
    // needs a line in both places, or it is lost between opening the dialog and OK.
    e.SetThickness(fThickness[kPanelView]);
    e.SetFrameValueA(fValues.stileWidth);
    e.SetFrameValueB(fValues.railWidth);
    e.SetFrameThickness(fThickness[kStileView]);
    e.SetFrameValueD(fValues.addToLength);
    e.SetFrameValueE(fValues.panelOffset);
    e.SetFrameValueF(fValues.grooveDepth);
    e.SetHasFilling(fValues.panel);
    e.SetHasBars(fValues.muntins);
    e.SetHorizontalBarCount(fValues.horizontalMuntins);
    e.SetVerticalBarCount(fValues.verticalMuntins);
    e.SetBarWidth(fValues.muntinWidth);
    e.SetBarThickness(fThickness[kMuntinView]);
    e.SetFrameFlagA(fValues.railFlag != 0);
    e.SetFrameFlagB(fValues.stileFlag != 0);
    const double panel[8] = {fValues.innerProfileHeight, fValues.outerProfileHeight, fValues.innerProfileWidth,
                             fValues.outerProfileWidth, fValues.profileOffset, fValues.profileHeight1,
                             fValues.profileHeight2, fValues.profileWidth};
    // The index is the element's own numbering, so the array above must keep the order in which
    // the constructor reads the values.
    for (int i = 0; i < 8; ++i)
        e.SetPanelValue(i, panel[i]);
    const View views[4] = {kPanelView, kMuntinView, kRailView, kStileView};
    // Writes the groups under the numbers they were loaded from, those of parts the frame does not
    // show included.
    for (int i = 0; i < 4; ++i)
        e.SetConstructionGroup(kGroupNumbers[i], fGroups[views[i]]);
}

bool FrontenTauschRahmenDialog::HasInputError()
{
    // A modern frame is built of its sections: without a stile or rail the fronts would be left a frame
    // object that finds no profile, no board and no hinge cups.
    if (GetCheck(kClassic) || fPreview->HasStileOrRail())
        return false;
    // The message is shown here, so OnOK only has to stop: the dialog stays open, the element is
    // unchanged, and the user can still choose sections or switch to the classic frame.
    ShowInformAlert(GetMessageString(kMsgModernFrameWithoutSections),
                    GetMessageString(kMsgModernFrameWithoutSectionsAdvice));
    return true;
}

void FrontenTauschRahmenDialog::OnOK()
{
    // The check must come before StoreValues, which would already turn the template into a modern
    // frame without sections.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}
