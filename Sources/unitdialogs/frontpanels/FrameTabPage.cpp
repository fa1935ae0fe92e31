/*
 * Runs the frame page shared by the door, drawer and blind-front dialogs: one class template, with
 * the control ids, bitmaps and material groups that differ per front taken from a layout table.
 * Values travel from the front element into the model base class, from there to the controls
 * through ShowAllValues, back through ReadControls, and into the element through StoreValues. The
 * model's values and the thickness views hold the same thicknesses and groups twice, so the
 * setters write both. CreateMembers has to run before loading or set-up, because the preview,
 * presets and views are used without a null check. Click and edit handlers mostly end in
 * UpdateControls, which works out afresh what is enabled and shown.
 */
#include "unitdialogs/frontpanels/FrameTabPage.h"

#include <algorithm>
#include <limits>

#include "core/files/FileOperations.h"
#include "core/text/LWDictionary.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/PictureDialogItems.h"
#include "fronts/division/FrontElement.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

using namespace frametab;

namespace {

constexpr int16_t kTextPanel = 19641, kTextMuntins = 20149, kTextChamfer = 19607, kTextAddToLength = 20316,
                  kTextClassic = 20009, kTextModern = 20025, kHelpDefault = 1400;
// Where the element keeps the two panel profile heights (see FrontElement::GetPanelValue).
constexpr int kElementFillHeight1 = 5, kElementFillHeight2 = 6;

// The initialisers are positional: an entry added in the middle of FrameTabLayout shifts every id
// after it, in this table and in the drawer's. The last list holds the popup groups for slots 1 to
// 7, which CreateMembers reads at index slot - 1.
const FrameTabLayout kDoorLayout{
    FrameTabFront::kDoor, 10146, 10166, 10147, 8199, 8192, 8194, 8225, 8227, 7526, 8194, 8225, 8365, 10627,
    1973, 1974, 2485, 2486, 1975, 2487, 2488, 20076, 20075, 20077, 20072, 20073, 20079, 20078, 20074,
    {10147, 10091, 10088, 10089, 10093, 8711, 6463, 8842, 8836, 10092, 10087, 10090, 10094, 8708, 6462, 8841,
     8835, 8611, 8613, 8614, 8702, 6459, 8838, 8832, 10146, 10166},
    {15, 33, 69, 13, 61, 59, 60}};
// The blind front: the door's page, its V hot-spot on the whole large picture, its center stiles in
// their own group.
const FrameTabLayout kBlindFrontLayout = [] {
    // Starts as a copy, so a change to the door's table reaches the blind front too, except for
    // the three members set below. Index 2 of the popup groups is slot 3, which therefore gets 67
    // here and 69 on the door.
    FrameTabLayout l = kDoorLayout;
    l.front = FrameTabFront::kBlindFront;
    l.vHotSpot = l.vLarge;
    l.popupGroups[2] = 67;
    return l;
}();
const FrameTabLayout kDrawerLayout{
    FrameTabFront::kDrawer, 10145, 10165, 10148, 7693, 7692, 7695, 7694, 7696, 7660, 7695, 7694, 8364, 10628,
    2331, 2332, 2489, 2490, 2333, 2491, 2492, 20084, 20083, 20086, 20085, 20087, 20090, 20089, 20088,
    {10148, 10091, 10089, 10090, 10093, 8712, 6464, 8843, 8837, 10088, 10086, 10087, 10092, 8707, 6461, 8840,
     8834, 8612, 8614, 8613, 8703, 6460, 8839, 8833, 10145, 10165},
    {44, 45, 71, 46, 61, 59, 60}};

// One row of a help table, passed field by field to AddHelpItem. A second control of -1 means the
// text belongs to one control only; hidden lets the help answer while the control is not shown.
struct Help {
    int16_t text;
    int control;
    int second = -1;
    bool hidden = false;
};
constexpr bool H = true;
// Serves the blind front as well, since AddHelpItems only sets the drawer apart. The rows with
// plain numbers (8199, 8192, 8194, 8225, 8227) repeat picture ids from kDoorLayout, so an id
// changed there has to be changed here too.
const Help kDoorHelp[] = {
    {1548, kFramePresetPopup}, {1553, kSaveFramePreset}, {1504, kTypeG, -1, H}, {1501, kTypeH, -1, H},
    {1511, kTypeV, -1, H}, {1549, kInnerWidth}, {1546, kInnerHeight}, {1550, kOuterWidth}, {1547, kOuterHeight},
    {1508, kStileWidth, kRailWidth, H}, {1524, kStileButton, kRailButton}, {1525, kStilePopup, kRailPopup},
    {1509, kFrameThickness, -1, H}, {1557, kAddToLength}, {1534, kPanelOn}, {1518, kFillPresetPopup},
    {1519, kSaveFillPreset}, {1505, kMuntinsOn, -1, H}, {1506, kHorizontalMuntins, -1, H},
    {1513, kVerticalMuntins, -1, H}, {1517, kProfileOffset}, {1516, kProfileWidth}, {1515, kProfileHeight2},
    {1554, kMuntinWidth}, {1514, kProfileHeight1}, {1545, kPanelThickness}, {1556, kPanelOffset},
    {1521, kPanelButton, kMuntinButton}, {1522, kPanelPopup}, {1526, kMuntinPopup},
    {1503, 8199, -1, H}, {1500, 8192, -1, H}, {1500, 8194, -1, H}, {1510, 8225, -1, H}, {1510, 8227, -1, H},
    {1507, kFrameSection, -1, H}, {1502, kPanelSection, -1, H}, {1508, kStileIcon, kRailIcon, H},
    {1512, kMuntinShape, -1, H},
};
// As in the door's table, the plain numbers repeat picture ids, here 7692 to 7696 from
// kDrawerLayout, and must change together with them. A row with two controls gives both the same
// text.
const Help kDrawerHelp[] = {
    {2046, kFramePresetPopup}, {2051, kSaveFramePreset}, {2001, 7693, -1, H}, {2004, kTypeG, -1, H},
    {2000, 7692, 7695, H}, {2003, kTypeH, -1, H}, {2002, 7694, 7696, H}, {2009, kTypeV, -1, H},
    {2047, kInnerWidth}, {2044, kInnerHeight}, {2048, kOuterWidth}, {2045, kOuterHeight},
    {2007, kStileWidth, kRailWidth, H}, {2008, kFrameThickness, -1, H}, {2032, kPanelOn}, {2016, kFillPresetPopup},
    {2017, kSaveFillPreset}, {2005, kMuntinsOn, -1, H}, {2006, kHorizontalMuntins, -1, H},
    {2011, kVerticalMuntins, -1, H}, {2015, kProfileOffset}, {2014, kProfileWidth}, {2013, kProfileHeight2},
    {2012, kProfileHeight1}, {2043, kPanelThickness}, {2054, kPanelOffset}, {2052, kMuntinWidth},
    {2053, kMuntinThickness}, {2022, kStileButton, kRailButton}, {2023, kStilePopup, kRailPopup},
    {2019, kPanelButton, kMuntinButton}, {2020, kPanelPopup}, {2055, kAddToLength},
    {2007, kStileIcon, kRailIcon, H}, {2024, kMuntinPopup}, {2010, kMuntinShape, -1, H},
};

// The help items whose also-when-hidden flag follows the classic frame.
constexpr int kDoorHiddenHelp[] = {
    kFramePresetPopup, kSaveFramePreset, kInnerWidth, kInnerHeight, kOuterWidth, kOuterHeight, kStileWidth,
    kRailWidth, kFrameThickness, kPanelOn, kFillPresetPopup, kSaveFillPreset, kMuntinsOn, kHorizontalMuntins,
    kVerticalMuntins, kProfileOffset, kProfileWidth, kProfileHeight2, kProfileHeight1, kPanelThickness,
    kPanelOffset, kFrameSection, kPanelSection, kMuntinWidth, kStileButton, kStilePopup, kPanelButton,
    kMuntinButton, kRailButton, kRailPopup, kPanelPopup, kRailIcon, kStileIcon, kAddToLength, kMuntinPopup,
    kMuntinShape,
};
// Differs from the door's list: the muntin thickness is added, and the frame section, panel
// section and muntin shape are left out. A control left out keeps the flag its row in kDrawerHelp
// gave it, whichever frame kind is chosen.
constexpr int kDrawerHiddenHelp[] = {
    kFramePresetPopup, kSaveFramePreset, kInnerWidth, kInnerHeight, kOuterWidth, kOuterHeight, kStileWidth,
    kRailWidth, kFrameThickness, kPanelOn, kFillPresetPopup, kSaveFillPreset, kMuntinsOn, kHorizontalMuntins,
    kVerticalMuntins, kProfileOffset, kProfileWidth, kProfileHeight2, kProfileHeight1, kPanelThickness,
    kPanelOffset, kMuntinWidth, kMuntinThickness, kStileButton, kStilePopup, kPanelButton, kMuntinButton,
    kRailButton, kRailPopup, kPanelPopup, kRailIcon, kStileIcon, kAddToLength, kMuntinPopup,
};

// The controls of the classic half (the muntin, profile-height and row controls follow their own rules).
constexpr int kClassicControls[] = {
    kMuntinsOn, kHorizontalMuntins, kVerticalMuntins, kPanelOn, kInnerWidth, kInnerHeight, kOuterWidth,
    kOuterHeight, kFrameThickness, kPanelThickness, kPanelOffset, kFramePresetPopup, kSaveFramePreset,
    kFillPresetPopup, kSaveFillPreset, kAddToLength, kAddLabel, kGrooveDepth, kPanelButton, kPanelPopup,
    kFrameLabel, kPanelLabel, kPanelWarning,
};


// A frame-type picture: its click goes to the page.
class FrameTypeDialogItem : public PictureDialogTabItem {
public:
    FrameTypeDialogItem(DialogTab* tab, int32_t pictureId, std::function<void()> click)
        : PictureDialogTabItem(tab, pictureId), fClick(std::move(click)) {}
    void OnClick() override
    {
        // Calling an empty std::function throws, so an item made without a handler simply ignores
        // the click.
        if (fClick)
            fClick();
    }

private:
    // The handlers set in CreatePictureItems capture the page's this pointer, so an item must not
    // be clicked after its page is gone.
    std::function<void()> fClick;
};

// Picks the preset class by front and by purpose: fill is the panel's preset, otherwise the
// frame's. The door is the default branch, so a new FrameTabFront value without its own case gets
// the door's presets without any compile error.
std::unique_ptr<FrameTabPreset> MakePreset(FrameTabFront front, bool fill)
{
    switch (front) {
    case FrameTabFront::kDrawer:
        if (fill)
            return std::make_unique<DrawerFillPreset>();
        return std::make_unique<DrawerFramePreset>();
    case FrameTabFront::kBlindFront:
        if (fill)
            return std::make_unique<BlindFrontFillPreset>();
        return std::make_unique<BlindFrontFramePreset>();
    default:
        if (fill)
            return std::make_unique<DoorFillPreset>();
        return std::make_unique<DoorFramePreset>();
    }
}

// A length field read without complaint (for the checks that run while the page draws).
double Quiet(ExternalDialog& page, int id)
{
    // Text that does not parse, such as a half-typed or empty field, counts as 0. The caller
    // cannot tell that from a real 0, which is good enough for warnings and for the mitred height
    // but not for storing values.
    double v = 0;
    return TGSDialog::ParseLength(page.GetItemText(id), v) ? v : 0.0;
}

// Limits a typed count to what the 16-bit value can hold. 40000 becomes 32767, where a bare cast
// would typically wrap it to -25536. Negative counts down to -32768 pass unchanged.
int16_t Count(long value)
{
    return int16_t(std::clamp<long>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

// Returns a reference to a table that lives as long as the program, so callers may keep it. A
// front without its own case gets the door's layout.
const FrameTabLayout& FrameTabLayoutOf(FrameTabFront front)
{
    switch (front) {
    case FrameTabFront::kDrawer: return kDrawerLayout;
    case FrameTabFront::kBlindFront: return kBlindFrontLayout;
    default: return kDoorLayout;
    }
}

// An icon id of 0 means the piece is absent, and Draw skips it. railsOnly counts only for 'H' and
// stilesOnly only for the last branch, which takes every type other than 'G' and 'H', not just
// 'V'.
FrameTabPieceIcons PieceIconsOf(const FrameTabLayout& l, char type, bool railsOnly, bool stilesOnly)
{
    if (type == 'G')
        return {l.gStileIcon, l.gRailIcon, kBracketBoth};
    if (type == 'H')
        return railsOnly ? FrameTabPieceIcons{0, l.hRailsOnlyRailIcon, kBracketRails}
                         : FrameTabPieceIcons{l.hStileIcon, l.hRailIcon, kBracketBoth};
    return stilesOnly ? FrameTabPieceIcons{l.vStilesOnlyStileIcon, 0, kBracketStiles}
                      : FrameTabPieceIcons{l.vStileIcon, l.vRailIcon, kBracketBoth};
}

// The rails-only picture needs rails present and stiles absent: railFlag 1 with stileFlag 0 gives
// it, while 0 and 0 falls back to the full picture. ShowRows and Draw compare the returned id with
// hRailsOnlyBitmap to learn the state, so that id must differ from the other two.
int HPictureOf(const FrameTabLayout& l, bool classic, const FrameTabValues& v)
{
    if (!classic)
        return l.hSmallBitmap;
    return v.railFlag != 0 && v.stileFlag == 0 ? l.hRailsOnlyBitmap : l.hBitmap;
}

// Mirror of HPictureOf with the flags exchanged: stileFlag 1 and railFlag 0 give the stiles-only
// picture. Its id is likewise used as the test for that state and must stay distinct from the full
// and the small picture.
int VPictureOf(const FrameTabLayout& l, bool classic, const FrameTabValues& v)
{
    if (!classic)
        return l.vSmallBitmap;
    return v.stileFlag != 0 && v.railFlag == 0 ? l.vStilesOnlyBitmap : l.vBitmap;
}

// ---------------------------------------------------------------------------------------------
// Construction

template <class Tab>
void FrameTabPage<Tab>::RegisterMessages()
{
    // Tab is a template parameter, so members inherited from it are only found through this->. The
    // handlers capture the page and look up views and presets when they run, which means those
    // objects need not exist yet at registration.
    this->BeginMessageMap();
    this->OnCommandId(kMuntinsOn, ui::BN_CLICKED, [this] { OnMuntinsClicked(); });
    this->OnCommandId(kPanelOn, ui::BN_CLICKED, [this] { OnPanelClicked(); });
    for (int radio : {fLayout.classicRadio, fLayout.modernRadio})
        this->OnCommandId(radio, ui::BN_CLICKED, [this] { OnFrameKindClicked(); });
    // A type radio only refreshes the page. The new type enters the values with the next
    // ReadControls; until then Draw and ShowRows go by the radios themselves.
    for (int radio : {int(kTypeG), int(kTypeH), int(kTypeV)})
        this->OnCommandId(radio, ui::BN_CLICKED, [this] { UpdateControls(); });
    this->OnCommandId(kFramePresetPopup, ui::CBN_SELCHANGE, [this] { OnFramePresetChosen(); });
    this->OnCommandId(kFillPresetPopup, ui::CBN_SELCHANGE, [this] { OnFillPresetChosen(); });
    this->OnCommandId(kSaveFramePreset, ui::BN_CLICKED, [this] { OnSavePreset(true); });
    this->OnCommandId(kSaveFillPreset, ui::BN_CLICKED, [this] { OnSavePreset(false); });
    const std::pair<int, View> buttons[] = {
        {kStileButton, kStileView}, {kRailButton, kRailView}, {kPanelButton, kPanelView}, {kMuntinButton, kMuntinView}};
    // The view is copied into the lambda by an init-capture, because a structured binding cannot
    // be captured directly before C++20. A capture by reference would dangle once the loop step
    // ends.
    for (auto [button, view] : buttons)
        this->OnCommandId(button, ui::BN_CLICKED, [this, view = view] { ViewOf(view).OnChooseMaterial(); });
    this->OnCommandId(fLayout.sectionButton, ui::BN_CLICKED, [this] { OnChooseSections(); });
    // EN_CHANGE is also sent when the program sets the text of a field, not just on typing. That
    // is why these two handlers first test IsUpdating, and why code that fills the fields holds an
    // UpdatingGuard.
    this->OnCommandId(kFrameThickness, ui::EN_CHANGE, [this] { OnFrameThicknessEdited(); });
    // The profile heights share the handler of the panel thickness because the availability check
    // adds up all three fields.
    for (int field : {int(kPanelThickness), int(kProfileHeight1), int(kProfileHeight2)})
        this->OnCommandId(field, ui::EN_CHANGE, [this] { OnPanelThicknessEdited(); });
}

template <class Tab>
FrameTabPage<Tab>::~FrameTabPage() = default;

// Takes the getter as a member pointer, so one function serves the frame, panel and muntin
// thickness. The element is looked up at each call, and the result is 0 when there is none.
template <class Tab>
double FrameTabPage<Tab>::StoredValue(double (FrontElement::*get)() const)
{
    const FrontElement* e = Element();
    return e ? (e->*get)() : 0.0;
}

template <class Tab>
void FrameTabPage<Tab>::CreateMembers()
{
    const PictureItemOwner owner(static_cast<DialogTab*>(this));
    CabinetUnit* unit = this->GetUnit();
    const FrameTabPartKinds& kinds = PartKindsOf(fLayout.front);
    auto frame = [this] { return StoredValue(&FrontElement::GetFrameThickness); };
    // The stile and rail views share one thickness field, label and warning and differ in part
    // kind, button and popup. Stiles and rails can therefore have different materials but one
    // typed thickness, and a handler for that field has to inform both views.
    fViews[kStileView] = std::make_unique<FrontElementThicknessView>(
        owner, unit, kinds.stiles, kFrameThickness, kFrameLabel, kStileButton, kStilePopup, kFrameWarning, frame);
    fViews[kRailView] = std::make_unique<FrontElementThicknessView>(
        owner, unit, kinds.rails, kFrameThickness, kFrameLabel, kRailButton, kRailPopup, kFrameWarning, frame);
    fViews[kPanelView] = std::make_unique<FrontElementThicknessView>(
        owner, unit, kinds.panel, kPanelThickness, kPanelLabel, kPanelButton, kPanelPopup, kPanelWarning,
        [this] { return StoredValue(&FrontElement::GetThickness); });
    fViews[kMuntinView] = std::make_unique<FrontElementThicknessView>(
        owner, unit, kinds.muntins, kMuntinThickness, kMuntinLabel, kMuntinButton, kMuntinPopup, kFrameWarning,
        [this] { return StoredValue(&FrontElement::GetBarThickness); });

    fFillPreset = MakePreset(fLayout.front, true);
    fFramePreset = MakePreset(fLayout.front, false);
    fPreview = std::make_unique<RahmenVorschauHelper>(owner);
    fPreview->SetControlIds(fLayout.modernIds);
    fPreview->SetHelpTextIds(FrameSectionHelpTexts());
    // The array starts zeroed, so a shorter key list leaves zeros at the end. The copy runs for
    // the full length of kFrameSectionNameKeys, which must not exceed eight entries.
    std::array<int16_t, 8> keys{};
    std::copy(std::begin(kFrameSectionNameKeys), std::end(kFrameSectionNameKeys), keys.begin());
    fPreview->SetPresetKeys(kPresetKeyList, keys);
    // Slots count from 1 and the table from 0: slot 1 takes popupGroups[0] and slot 7 takes
    // popupGroups[6].
    for (int slot = 1; slot <= 7; ++slot)
        fPreview->SetPopupGroup(slot, fLayout.popupGroups[size_t(slot - 1)]);

    ModeRadios().SetOwner(this);
    ModeRadios().SetRadioIds(fLayout.classicRadio, fLayout.modernRadio);
}

// Without a dialog the front counts as unframed, and UpdateControls then disables the frame and
// panel fields.
template <class Tab>
bool FrameTabPage<Tab>::IsFrontFramed()
{
    return this->fDialog && this->fDialog->IsFramed();
}

template <class Tab>
bool FrameTabPage<Tab>::IsFrontMitred()
{
    // The drawer is ruled out before the dialog is asked, so a drawer never gets the mitred
    // treatment, whatever its dialog answers.
    return !fLayout.IsDrawer() && this->fDialog && this->fDialog->IsMitred();
}

template <class Tab>
bool FrameTabPage<Tab>::UsesDefaults()
{
    return this->fDialog && this->fDialog->UsesDocumentDefaults();
}

template <class Tab>
void FrameTabPage<Tab>::NotifyKindOne(bool kindOne)
{
    if (this->fDialog)
        this->fDialog->SetKindOneFlag(kindOne);
}

// The drawer's front page keeps the classic-frame flag.
template <>
void FrameTabPage<CDrawerDialogTab>::NotifyKindOne(bool kindOne)
{
    // This specialisation has to stand before the first use that would instantiate the general
    // version for the drawer, and so before the explicit instantiations at the end. Here the flag
    // goes to the front page, because StoreValues later relies on the kind that page writes.
    if (fDialog)
        fDialog->SetFrontTabClassicFrame(kindOne);
}

// The cabinet argument is unused; the data comes from the page's current front element. Without an
// element nothing is loaded, and the preview and the values stay as they were.
template <class Tab>
void FrameTabPage<Tab>::LoadFromCabinet(CabinetUnit*)
{
    if (FrontElement* e = Element()) {
        fPreview->LoadFromElement(*e);
        LoadFromElement(*e);
    }
}

template <class Tab>
void FrameTabPage<Tab>::LoadPage()
{
    LoadFromCabinet(this->GetUnit());
    fFillPreset->SetTab(this);
    fFramePreset->SetTab(this);
}

// ---------------------------------------------------------------------------------------------
// Set-up of the controls

template <class Tab>
bool FrameTabPage<Tab>::InitDialog()
{
    SetTexts();
    // InitDialog may run more than once for the same page. The two icon buttons are attached the
    // first time only, whereas texts, help, pictures and popups are set up again on each run.
    if (fFirstInit) {
        this->AttachIconButton(fSaveFrameButton, kSaveFramePreset, kIconSave);
        this->AttachIconButton(fSaveFillButton, kSaveFillPreset, kIconSave);
    }
    AddHelpItems();
    CreatePictureItems();
    FillPresetPopups();
    for (View view : {kPanelView, kMuntinView, kStileView, kRailView})
        ViewOf(view).SetupPopup();
    // On the door and blind front the save buttons start disabled. UpdateControls enables them
    // once the front is framed and the dialog does not use the document defaults.
    if (!fLayout.IsDrawer()) {
        this->EnableItem(kSaveFramePreset, false);
        this->EnableItem(kSaveFillPreset, false);
    }
    fPreview->InitControls();
    // The three type pictures keep their help even while they are hidden, independently of the
    // frame kind that SetHelpOverHidden follows for other controls.
    for (int picture : {fLayout.gPicture, fLayout.hSmall, fLayout.vSmall})
        this->SetHelpActiveWhenHidden(picture, true);
    fFirstInit = false;
    return false;
}

template <class Tab>
void FrameTabPage<Tab>::SetTexts()
{
    const std::pair<int16_t, int> texts[] = {{kTextPanel, kPanelOn},         {kTextMuntins, kMuntinsOn},
                                             {kTextChamfer, fLayout.chamferHeading}, {kTextAddToLength, kAddLabel},
                                             {kTextClassic, fLayout.classicRadio}, {kTextModern, fLayout.modernRadio}};
    for (auto [text, control] : texts)
        this->SetItemTextById(text, control);
    fPreview->SetButtonText();
}

template <class Tab>
void FrameTabPage<Tab>::AddHelpItems()
{
    this->SetHelpTextItem(-1, kHelpDefault);
    // A generic lambda, because the two tables have different lengths and are therefore different
    // array types.
    auto add = [this](const auto& table) {
        for (const Help& h : table)
            this->AddHelpItem(h.control, h.text, h.second, h.hidden);
    };
    if (fLayout.IsDrawer())
        add(kDrawerHelp);
    else
        add(kDoorHelp);
    fPreview->RegisterHelpTexts();
}

template <class Tab>
void FrameTabPage<Tab>::CreatePictureItems()
{
    // Items left from an earlier InitDialog are released first. The item pointers kept in the page
    // are stale from here until they are assigned again below, so nothing may use them in between.
    this->GetPictureItems().FreeAll();
    // 'G' has no variants, so a plain radio picture is enough. 'H' and 'V' go through the page
    // instead, because a click there may also have to change the stile and rail flags and then the
    // rows.
    fGItem = new RadioPictureDialogTabItem(this, fLayout.gPicture, kTypeG, kTypeH, kTypeV);
    fVItem = new FrameTypeDialogItem(this, fLayout.vHotSpot, [this] { OnVPictureClicked(); });
    fHItem = new FrameTypeDialogItem(this, fLayout.hHotSpot, [this] { OnHPictureClicked(); });
    fPanelWarningItem = fPanelChecker.CreateDialogTabItem(this, kPanelWarning);
    fFrameWarningItem = fFrameChecker.CreateDialogTabItem(this, kFrameWarning);
    for (PictureItem* item : {fGItem, fVItem, fHItem, fPanelWarningItem, fFrameWarningItem})
        this->AddPictureItem(item);
    // The warnings start without taking clicks. UpdateControls switches them on when a check
    // fails.
    EnablePicture(fPanelWarningItem, false);
    EnablePicture(fFrameWarningItem, false);
    for (auto& view : fViews)
        view->SetupButton();
}

// An absent folder is reported and leaves the popup with its fixed entries; the page works on, and the
// folder is made so that a profile can be saved into it.
template <class Tab>
void FrameTabPage<Tab>::FillPresetPopups()
{
    const std::pair<FrameTabPreset*, int> presets[] = {{fFramePreset.get(), kFramePresetPopup},
                                                       {fFillPreset.get(), kFillPresetPopup}};
    for (auto [preset, popup] : presets) {
        const TXString folder = GetFavoritesFilePath(preset->GetFolder());
        if (!FolderExists(folder)) {
            ShowFileAccessError(folder);
            CreateFolder(folder);
        }
        // Runs even when the folder was missing, so the popup is filled in either case. Because
        // the folder has just been created, the error is normally reported only once.
        preset->FillPopupWithoutDefault(popup, preset->GetFolder());
    }
}

// ---------------------------------------------------------------------------------------------
// Values

template <class Tab>
void FrameTabPage<Tab>::ShowFrameType()
{
    // A type other than the three letters leaves every radio unchecked. ReadControls then keeps
    // the stored type on a door or blind front, but sets 'V' on a drawer.
    const char type = GetFrameValues().frameType;
    this->SetCheck(kTypeG, type == 'G');
    this->SetCheck(kTypeH, type == 'H');
    this->SetCheck(kTypeV, type == 'V');
}

template <class Tab>
void FrameTabPage<Tab>::ShowMuntinValues()
{
    const FrameTabValues& v = GetFrameValues();
    ViewOf(kMuntinView).ShowValue();
    this->SetEditReal(kMuntinWidth, v.muntinWidth, true);
    this->SetEditReal(kProfileHeight1, v.profileHeight1, true);
    this->SetEditReal(kProfileHeight2, v.profileHeight2, true);
}

template <class Tab>
void FrameTabPage<Tab>::ShowAllValues()
{
    if (!this->IsWindow())
        return;
    // Filling the thickness and profile-height fields raises EN_CHANGE. Without the guard their
    // handlers would run UpdateControls while some controls still show the old values.
    UpdatingGuard guard(static_cast<DialogTab*>(this));
    const FrameTabValues& v = GetFrameValues();
    for (View view : {kPanelView, kMuntinView, kStileView, kRailView}) {
        // The base class is named on purpose: the page's own ReadViewThickness reads the visible
        // field while there is a window, so the new value would be replaced by the old text on
        // screen.
        ViewOf(view).SetThickness(FrameTabModel::ReadViewThickness(view));
        ViewOf(view).SetGroup(GetViewGroup(view));
    }
    ShowFrameType();
    // Kind 1 is the classic frame and 2 the modern one. Any other kind leaves both radios
    // unchecked, and ReadFrameKind then keeps the kind as it is.
    this->SetCheck(fLayout.classicRadio, v.elementKind == 1);
    this->SetCheck(fLayout.modernRadio, v.elementKind == 2);
    this->SetCheck(kMuntinsOn, v.muntins);
    this->SetItemInt(kHorizontalMuntins, v.horizontalMuntins);
    this->SetItemInt(kVerticalMuntins, v.verticalMuntins);
    this->SetEditReal(kStileWidth, v.stileWidth, true);
    this->SetEditReal(kRailWidth, v.railWidth, true);
    // The muntin view is missing from this loop because ShowMuntinValues shows it below, together
    // with the profile heights.
    for (View view : {kStileView, kRailView, kPanelView})
        ViewOf(view).ShowValue();
    const std::pair<int, double> lengths[] = {
        {kAddToLength, v.addToLength},        {kPanelOffset, v.panelOffset},
        {kGrooveDepth, v.grooveDepth},        {kOuterWidth, v.outerProfileWidth},
        {kOuterHeight, v.outerProfileHeight}, {kInnerWidth, v.innerProfileWidth},
        {kInnerHeight, v.innerProfileHeight}, {kProfileOffset, v.profileOffset},
        {kProfileWidth, v.profileWidth}};
    for (auto [field, value] : lengths)
        this->SetEditReal(field, value, true);
    ShowMuntinValues();
    this->SetCheck(kPanelOn, v.panel);
}

template <class Tab>
void FrameTabPage<Tab>::ReadFrameKind()
{
    if (this->GetCheck(fLayout.classicRadio))
        SetFrameKind(1);
    else if (this->GetCheck(fLayout.modernRadio))
        SetFrameKind(2);
}

template <class Tab>
void FrameTabPage<Tab>::ReadMuntinValues()
{
    FrameTabValues& v = GetFrameValues();
    MaterialThicknessPopupView& muntin = ViewOf(kMuntinView);
    muntin.ReadValue();
    // The base setters are enough here, since the view has just supplied these values; the page's
    // overrides would write them straight back into it. The group is copied into the model, so it
    // no longer depends on the view.
    FrameTabModel::SetViewThickness(kMuntinView, muntin.GetThickness());
    FrameTabModel::SetViewGroup(kMuntinView, *muntin.GetGroup());
    v.muntinWidth = this->GetEditReal(kMuntinWidth);
    v.profileHeight1 = this->GetEditReal(kProfileHeight1);
    v.profileHeight2 = this->GetEditReal(kProfileHeight2);
}

template <class Tab>
void FrameTabPage<Tab>::ReadControls()
{
    // Without a window there are no fields to read, and the loaded values stay in force.
    // StoreValues depends on this and handles that case itself.
    if (!this->IsWindow())
        return;
    FrameTabValues& v = GetFrameValues();
    ReadFrameKind();
    if (this->GetCheck(kTypeG))
        ChooseMitred();
    else if (this->GetCheck(kTypeH))
        v.frameType = 'H';
    else if (this->GetCheck(kTypeV) || fLayout.IsDrawer())
        v.frameType = 'V';
    v.muntins = this->GetCheck(kMuntinsOn) != 0;
    v.horizontalMuntins = Count(this->GetItemInt(kHorizontalMuntins));
    v.verticalMuntins = Count(this->GetItemInt(kVerticalMuntins));
    v.stileWidth = this->GetEditReal(kStileWidth);
    v.railWidth = this->GetEditReal(kRailWidth);
    for (View view : {kStileView, kRailView, kPanelView}) {
        MaterialThicknessPopupView& field = ViewOf(view);
        field.ReadValue();
        FrameTabModel::SetViewThickness(view, field.GetThickness());
        FrameTabModel::SetViewGroup(view, *field.GetGroup());
    }
    v.addToLength = this->GetEditReal(kAddToLength);
    v.panelOffset = this->GetEditReal(kPanelOffset);
    v.outerProfileWidth = this->GetEditReal(kOuterWidth);
    v.outerProfileHeight = this->GetEditReal(kOuterHeight);
    v.innerProfileWidth = this->GetEditReal(kInnerWidth);
    v.innerProfileHeight = this->GetEditReal(kInnerHeight);
    // Has to come after the frame thickness and the outer profile have been read. The rule derives
    // the outer profile from the thickness, and reading the fields afterwards would overwrite its
    // result.
    if (!fLayout.IsDrawer() && IsFrontMitred())
        ApplyMitredRule();
    v.profileOffset = this->GetEditReal(kProfileOffset);
    v.profileWidth = this->GetEditReal(kProfileWidth);
    v.grooveDepth = this->GetEditReal(kGrooveDepth);
    ReadMuntinValues();
    v.panel = this->GetCheck(kPanelOn) != 0;
    // The kind was read at the top of this function, so the dialog learns the current choice and
    // not the one from the last load.
    NotifyKindOne(v.elementKind == 1);
}

template <class Tab>
void FrameTabPage<Tab>::StoreValues()
{
    FrontElement* e = Element();
    if (!e)
        return;
    if (this->IsWindow()) {
        ReadControls();
    } else {
        // Does by hand what ReadControls would have done apart from the fields: a page that was
        // never opened still reports its kind and applies the mitred rule to the loaded values.
        NotifyKindOne(GetFrameValues().elementKind == 1);
        if (!fLayout.IsDrawer() && IsFrontMitred())
            ApplyMitredRule();
    }
    // The drawer front page has written the kind just before: an unframed drawer is not touched.
    const bool written = !fLayout.IsDrawer() || e->IsKindOneOrTwo();
    // Only a modern frame has sections to write. They go into the element before StoreToElement
    // runs, so the model's store finds them already in place.
    if (written && GetFrameValues().elementKind == 2)
        fPreview->StoreToElement(*e);
    StoreToElement(*e, this->GetUnit(), IsFrontFramed());
}

template <class Tab>
void FrameTabPage<Tab>::ReadPreferences(LWFileReader& reader)
{
    // The order, fill before frame, must match WritePreferences, since both presets share one
    // stream. The values reach the controls only through the ShowAllValues call that follows.
    fFillPreset->ReadValues(reader);
    fFramePreset->ReadValues(reader);
    ShowAllValues();
}

template <class Tab>
void FrameTabPage<Tab>::WritePreferences(LWFileWriter& writer)
{
    // The presets write the page's values, so what has been typed must be taken over first.
    ReadControls();
    fFillPreset->WriteValues(writer);
    fFramePreset->WriteValues(writer);
}

// While the page has its controls the presets read what the thickness fields show, and set what they show.
template <class Tab>
double FrameTabPage<Tab>::ReadViewThickness(View view)
{
    return this->IsWindow() ? ViewOf(view).ReadThickness() : FrameTabModel::ReadViewThickness(view);
}

template <class Tab>
double FrameTabPage<Tab>::GroupBoardThickness(View view)
{
    // The visible thickness is passed along to the unit with the group, and it is also the result
    // when the view has no unit.
    const double shown = ReadViewThickness(view);
    CabinetUnit* unit = ViewOf(view).GetUnit();
    return unit ? unit->GetGroupBoardThickness(GetViewGroup(view), shown) : shown;
}

template <class Tab>
void FrameTabPage<Tab>::SetViewThickness(View view, double thickness)
{
    // Model and view are both set because ReadViewThickness reads one or the other depending on
    // whether the window exists. Setting just one would give a different answer once the page is
    // opened or closed.
    FrameTabModel::SetViewThickness(view, thickness);
    ViewOf(view).SetThickness(thickness);
}

template <class Tab>
void FrameTabPage<Tab>::SetViewGroup(View view, const ConstructionGroupRef& group)
{
    FrameTabModel::SetViewGroup(view, group);
    ViewOf(view).SetGroup(group);
}

template <class Tab>
void FrameTabPage<Tab>::RedrawPicture(int16_t id)
{
    if (this->IsWindow())
        this->RedrawItem(id, true);
}

template <class Tab>
void FrameTabPage<Tab>::RefreshFrameMode()
{
    // The model's part runs with or without a window; the radios are only adjusted when there are
    // controls to adjust.
    FrameTabModel::RefreshFrameMode();
    if (this->IsWindow())
        ModeRadios().Apply();
}

// ---------------------------------------------------------------------------------------------
// Showing and enabling

template <class Tab>
void FrameTabPage<Tab>::EnablePicture(PictureItem* item, bool enable)
{
    if (item)
        this->EnablePictureItem(item, enable);
}

template <class Tab>
void FrameTabPage<Tab>::ShowRows(bool classic)
{
    const FrameTabValues& v = GetFrameValues();
    // Goes by the checked radio together with the flags in the values. With 'V' checked, stileFlag
    // 1 and railFlag 0, the rail button, popup and width disappear and the stile row stays. For a
    // modern frame both rows are hidden whatever the flags say.
    const bool noRails = this->GetCheck(kTypeV) && VPictureOf(fLayout, classic, v) == fLayout.vStilesOnlyBitmap;
    const bool noStiles = this->GetCheck(kTypeH) && HPictureOf(fLayout, classic, v) == fLayout.hRailsOnlyBitmap;
    for (int control : {int(kRailButton), int(kRailPopup), int(kRailWidth)})
        this->ShowItem(control, classic && !noRails);
    for (int control : {int(kStileButton), int(kStilePopup), int(kStileWidth)})
        this->ShowItem(control, classic && !noStiles);
}

template <class Tab>
void FrameTabPage<Tab>::ShowClassicControls(bool classic)
{
    // Taken from the check box and not from the values, so the layout is right even before the
    // values have been read back.
    const bool muntins = this->GetCheck(kMuntinsOn) != 0;
    for (int control : kClassicControls)
        this->ShowItem(control, classic);
    for (int control : {fLayout.muntinBox, fLayout.chamferHeading})
        this->ShowItem(control, classic);
    // Muntin width and thickness take the places of the two profile heights.
    for (int control : {int(kMuntinLabel), int(kMuntinWidth), int(kMuntinThickness), int(kMuntinButton),
                        int(kMuntinPopup)})
        this->ShowItem(control, classic && muntins);
    for (int control : {int(kProfileHeight1), int(kProfileHeight2)})
        this->ShowItem(control, classic && !muntins);
    ShowRows(classic);
    // Only a framed front with muntins loses the profile offset and width. An unframed front keeps
    // them even when the muntin box is checked.
    const bool profile = !IsFrontFramed() || !muntins;
    for (int control : {int(kProfileOffset), int(kProfileWidth)})
        this->ShowItem(control, classic && profile);
    fPreview->ShowControls(!classic);
}

template <class Tab>
void FrameTabPage<Tab>::SetHelpOverHidden(bool classic)
{
    auto set = [this, classic](const auto& table) {
        for (int control : table)
            this->SetHelpActiveWhenHidden(control, classic);
    };
    // The drawer switches its own table only; the help of the preview's sections is switched for
    // the door and blind front.
    if (fLayout.IsDrawer()) {
        set(kDrawerHiddenHelp);
        return;
    }
    set(kDoorHiddenHelp);
    fPreview->SetHelpActive(!classic);
}

template <class Tab>
void FrameTabPage<Tab>::RedrawPictures()
{
    for (int picture : {int(kFrameSection), int(kBracket), int(kMuntinShape), int(kRailIcon), int(kStileIcon),
                        int(kPanelSection), fLayout.gPicture, fLayout.hSmall, fLayout.vSmall, fLayout.hLarge,
                        fLayout.vLarge, int(kVerticalIcon), int(kHorizontalIcon)})
        this->RedrawItem(picture, true);
    fPreview->RedrawPreviews();
}

template <class Tab>
void FrameTabPage<Tab>::EnableControls(bool enable)
{
    for (int control : {kFramePresetPopup, kSaveFramePreset, kTypeG, kTypeH, kTypeV, kInnerWidth, kInnerHeight,
                        kOuterWidth, kOuterHeight, kStileWidth, kRailWidth, kAddToLength, kPanelOn, kFillPresetPopup,
                        kSaveFillPreset, kMuntinsOn, kHorizontalMuntins, kVerticalMuntins, kGrooveDepth,
                        kProfileOffset, kProfileWidth, kProfileHeight2, kMuntinWidth, kProfileHeight1, kPanelOffset,
                        kPanelButton, kPanelPopup, kMuntinButton, kMuntinPopup, kStileButton, kStilePopup, kRailButton,
                        kRailPopup})
        this->EnableItem(control, enable);
    for (auto& view : fViews)
        view->EnableControls(enable);
    for (PictureItem* item : {fGItem, fHItem, fVItem})
        EnablePicture(item, enable);
    this->EnableItem(fLayout.classicRadio, enable);
    this->EnableItem(fLayout.modernRadio, enable);
    fPreview->EnableControls(enable);
    // A drawer repaints its pictures from here only when everything is being disabled. The door
    // and blind front repaint on each call.
    if (!fLayout.IsDrawer() || !enable)
        RedrawPictures();
}

template <class Tab>
void FrameTabPage<Tab>::UpdateControls()
{
    if (!this->IsWindow())
        return;
    {
        // The guard covers the whole block. The thickness handlers call UpdateControls themselves,
        // so a field change made in here would otherwise start it again from inside.
        UpdatingGuard guard(static_cast<DialogTab*>(this));
        const bool framed = IsFrontFramed();
        const bool panel = this->GetCheck(kPanelOn) != 0;
        const bool muntins = this->GetCheck(kMuntinsOn) != 0;
        const bool classic = IsClassicChecked();
        // Everything is enabled first and the rules below then take away. A control missing from
        // those rules therefore stays usable, even on an unframed front.
        EnableControls(true);
        for (int control : {kTypeG, kTypeH, kTypeV, kSaveFramePreset, kSaveFillPreset, kOuterWidth, kOuterHeight,
                            kInnerWidth, kInnerHeight, kStileWidth, kRailWidth, kFramePresetPopup, kAddToLength,
                            kPanelOn, kRailButton, kRailPopup, kStileButton, kStilePopup})
            this->EnableItem(control, framed);
        ViewOf(kStileView).EnableControls(framed);
        ViewOf(kRailView).EnableControls(framed);
        this->EnableItem(fLayout.classicRadio, framed);
        this->EnableItem(fLayout.sectionButton, framed);
        // The panel's fields need both a framed front and the panel box. With the box off they are
        // grey, while the box itself follows framed alone and can be checked again. The muntin
        // counts additionally need the muntin box.
        const bool panelFields = framed && panel;
        for (int control : {kFillPresetPopup, kMuntinsOn, kGrooveDepth, kProfileOffset, kProfileWidth,
                            kProfileHeight2, kMuntinWidth, kProfileHeight1, kPanelOffset, kPanelButton, kPanelPopup,
                            kMuntinButton, kMuntinPopup})
            this->EnableItem(control, panelFields);
        ViewOf(kPanelView).EnableControls(panelFields);
        ViewOf(kMuntinView).EnableControls(panelFields);
        for (int control : {kHorizontalMuntins, kVerticalMuntins})
            this->EnableItem(control, panelFields && muntins);

        ViewOf(kMuntinView).ShowControls(muntins);
        this->RedrawItem(kFrameWarning, true);
        for (int control : {kMuntinWidth, kMuntinButton, kMuntinPopup})
            this->ShowItem(control, muntins && classic);
        for (int control : {kProfileHeight1, kProfileHeight2})
            this->ShowItem(control, !muntins && classic);
        ShowRows(classic);
        if (framed) {
            // Ignores the frame kind, so it can show these fields on a modern frame for the
            // moment. ShowClassicControls at the end of the block sets the final visibility and
            // must stay after this.
            for (int control : {kProfileOffset, kProfileWidth})
                this->ShowItem(control, !muntins);
            // On a mitred front the outer profile is not the user's choice: a frame thickness of
            // 22 shows width 0 and height 22, and both fields are locked. Quiet is used because
            // the thickness may be half typed at this moment.
            if (!fLayout.IsDrawer() && IsFrontMitred()) {
                this->SetEditReal(kOuterWidth, 0, true);
                this->SetEditReal(kOuterHeight, Quiet(*this, kFrameThickness), true);
                this->EnableItem(kOuterWidth, false);
                this->EnableItem(kOuterHeight, false);
            }
        }
        // A warning takes clicks only where it is drawn: a framed classic frame whose check fails.
        EnablePicture(fPanelWarningItem, framed && classic && IsPanelThicknessUnavailable());
        EnablePicture(fFrameWarningItem, framed && classic && IsFrameThicknessUnavailable());
        // For a classic frame the type can be chosen as soon as the front is framed. A modern
        // frame must also have a stile or rail section, since the type would otherwise have
        // nothing to act on.
        const bool types = GetFrameValues().elementKind == 1 ? framed : framed && fPreview->HasStileOrRail();
        for (PictureItem* item : {fGItem, fHItem, fVItem})
            EnablePicture(item, types);
        for (int radio : {kTypeG, kTypeH, kTypeV})
            this->EnableItem(radio, types);
        this->EnableItem(fLayout.modernRadio, framed && fPreview->HasFrameLibraries());
        // Comes after the individual rules so that it overrides them: with the document defaults
        // in use the page is for viewing only.
        if (UsesDefaults())
            EnableControls(false);
        ModeRadios().Apply();
        // Read a second time because applying the mode may change which radio is checked or shown.
        // The earlier value could then lay out the wrong half of the page.
        const bool nowClassic = IsClassicChecked();
        ShowClassicControls(nowClassic);
        if (nowClassic)
            RedrawPictures();
    }
}

template <class Tab>
void FrameTabPage<Tab>::OnShown()
{
    if (!fLayout.IsDrawer())
        this->FocusItem(kInnerWidth, true);
    this->RedrawItem(kVerticalIcon, true);
    this->RedrawItem(kHorizontalIcon, true);
}

// ---------------------------------------------------------------------------------------------
// Drawing

template <class Tab>
bool FrameTabPage<Tab>::IsPanelThicknessUnavailable()
{
    const FrontElement* e = Element();
    if (!e || !this->IsWindow())
        return false;
    // The check is on the total build-up, panel plus both profile heights, and compares the stored
    // sum with the visible one. Stored 16 + 4 + 2 makes 22; raising the first field to 18 makes
    // 24, and the checker is asked about that change.
    const double old = e->GetThickness() + e->GetPanelValue(kElementFillHeight1) + e->GetPanelValue(kElementFillHeight2);
    const double now = Quiet(*this, kPanelThickness) + Quiet(*this, kProfileHeight1) + Quiet(*this, kProfileHeight2);
    // The checker keeps the result of its last Init, so it is set up anew on every call. This
    // function runs on each repaint as well as from UpdateControls and must not raise messages.
    fPanelChecker.Init(this->GetUnit(), old, now, *ViewOf(kPanelView).GetGroup());
    return fPanelChecker.IsThicknessUnavailable();
}

template <class Tab>
bool FrameTabPage<Tab>::IsFrameThicknessUnavailable()
{
    const FrontElement* e = Element();
    if (!e || !this->IsWindow())
        return false;
    // The stile view's group stands for the whole frame here. The rails share the thickness field,
    // but their own group is not checked.
    fFrameChecker.Init(this->GetUnit(), e->GetFrameThickness(), Quiet(*this, kFrameThickness),
                       *ViewOf(kStileView).GetGroup());
    return fFrameChecker.IsThicknessUnavailable();
}

template <class Tab>
void FrameTabPage<Tab>::Draw(CDC* dc)
{
    const bool classic = IsClassicChecked();
    const FrameTabValues& v = GetFrameValues();
    const int anchor = fLayout.anchor;
    // Bitmap 0 means there is nothing to draw, which is how PieceIconsOf reports an absent stile
    // or rail.
    auto draw = [&](int control, int bitmap) {
        if (bitmap)
            this->DrawTransparentBitmap(dc, anchor, control, bitmap);
    };
    fPreview->DrawPreviews(dc, classic, 106, 102);
    if (classic && IsPanelThicknessUnavailable())
        draw(kPanelWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (classic && IsFrameThicknessUnavailable())
        draw(kFrameWarning, MaterialStaerkeChecker::kWarningBitmap);
    draw(fLayout.gPicture, fLayout.gBitmap);
    // A modern frame gets the small type pictures and nothing further; the sections themselves
    // were drawn by the preview above.
    if (!classic) {
        draw(fLayout.hSmall, fLayout.hSmallBitmap);
        draw(fLayout.vSmall, fLayout.vSmallBitmap);
        return;
    }
    draw(fLayout.hLarge, HPictureOf(fLayout, true, v));
    draw(fLayout.vLarge, VPictureOf(fLayout, true, v));
    const bool muntins = this->GetCheck(kMuntinsOn) != 0;
    draw(kHorizontalIcon, kBitmapHorizontalMuntins);
    draw(kVerticalIcon, kBitmapVerticalMuntins);
    draw(kFrameSection, kBitmapFrameSection);
    draw(kPanelSection, muntins ? kBitmapPanelWithMuntins : kBitmapPanel);
    if (muntins)
        draw(kMuntinShape, kBitmapMuntinShape);
    // No checked type radio draws as 'V'.
    const char type = this->GetCheck(kTypeG) ? 'G' : this->GetCheck(kTypeH) ? 'H' : 'V';
    // Uses the same picture comparison as ShowRows, so icons and fields agree. With 'H' checked,
    // railFlag 1 and stileFlag 0, no stile icon is drawn, the rail gets its rails-only icon and
    // the bracket covers the rails alone.
    const FrameTabPieceIcons icons =
        PieceIconsOf(fLayout, type, HPictureOf(fLayout, true, v) == fLayout.hRailsOnlyBitmap,
                     VPictureOf(fLayout, true, v) == fLayout.vStilesOnlyBitmap);
    draw(kStileIcon, icons.stile);
    draw(kRailIcon, icons.rail);
    draw(kBracket, icons.bracket);
}

// ---------------------------------------------------------------------------------------------
// Handlers

template <class Tab>
void FrameTabPage<Tab>::OnHPictureClicked()
{
    this->RedrawItem(fLayout.hLarge, true);
    // The order matters: the click changes type and flags in the values, ShowFrameType carries the
    // type to the radios, and UpdateControls then reads those radios to decide which rows are
    // visible.
    ClickHPicture(IsClassicChecked());
    ShowFrameType();
    UpdateControls();
}

template <class Tab>
void FrameTabPage<Tab>::OnVPictureClicked()
{
    // The door redraws its large place, the drawer its small one.
    this->RedrawItem(fLayout.vLarge, true);
    this->RedrawItem(fLayout.vSmall, true);
    ClickVPicture(IsClassicChecked());
    ShowFrameType();
    UpdateControls();
}

template <class Tab>
void FrameTabPage<Tab>::OnFrameKindClicked()
{
    // The values must hold the new kind before anything is shown, since UpdateControls decides
    // from elementKind whether the type pictures can be used.
    ReadFrameKind();
    const bool classic = GetFrameValues().elementKind == 1;
    ShowClassicControls(classic);
    SetHelpOverHidden(classic);
    UpdateControls();
    RedrawPictures();
}

template <class Tab>
void FrameTabPage<Tab>::OnMuntinsClicked()
{
    // The fields are read before the switch, because muntin width and thickness trade places with
    // the two profile heights. What was typed in the half about to be hidden is kept and is back
    // when the box is clicked again.
    ReadMuntinValues();
    GetFrameValues().muntins = this->GetCheck(kMuntinsOn) != 0;
    ShowMuntinValues();
    this->RedrawItem(kPanelSection, true);
    UpdateControls();
    this->RedrawItem(kHorizontalIcon, true);
    this->RedrawItem(kVerticalIcon, true);
    this->OnValueChanged();
}

template <class Tab>
void FrameTabPage<Tab>::OnPanelClicked()
{
    // Saves the muntin and profile fields first, as OnMuntinsClicked does, so that switching the
    // panel off and on does not lose them.
    ReadMuntinValues();
    GetFrameValues().panel = this->GetCheck(kPanelOn) != 0;
    ShowMuntinValues();
    this->RedrawItem(kPanelSection, true);
    UpdateControls();
    this->OnValueChanged();
}

template <class Tab>
void FrameTabPage<Tab>::OnFrameThicknessEdited()
{
    if (this->IsUpdating())
        return;
    // One field feeds both views, so both are told. UpdateControls then repeats the availability
    // check and sets whether the warning takes clicks.
    ViewOf(kStileView).OnThicknessEdited();
    ViewOf(kRailView).OnThicknessEdited();
    this->RedrawItem(kFrameWarning, true);
    UpdateControls();
}

template <class Tab>
void FrameTabPage<Tab>::OnPanelThicknessEdited()
{
    if (this->IsUpdating())
        return;
    ViewOf(kPanelView).OnThicknessEdited();
    if (!fLayout.IsDrawer())
        ViewOf(kMuntinView).OnThicknessEdited();
    this->RedrawItem(kPanelWarning, true);
    UpdateControls();
}

template <class Tab>
void FrameTabPage<Tab>::OnChooseSections()
{
    fPreview->OnFrameSectionButton();
    // The chosen sections decide whether the frame has a stile or rail, and with that whether the
    // type pictures can be used.
    UpdateControls();
}

template <class Tab>
void FrameTabPage<Tab>::OnFramePresetChosen()
{
    // On the door and blind front the typed values are taken over first, so whatever the preset
    // does not set stays as typed.
    if (!fLayout.IsDrawer())
        ReadControls();
    fFramePreset->OnPopupChoice(kFramePresetPopup);
    UpdateControls();
}

template <class Tab>
void FrameTabPage<Tab>::OnFillPresetChosen()
{
    ReadControls();
    fFillPreset->OnPopupChoice(kFillPresetPopup);
    this->RedrawItem(kPanelSection, true);
    UpdateControls();
    this->RedrawItem(kHorizontalIcon, true);
    this->RedrawItem(kVerticalIcon, true);
}

template <class Tab>
void FrameTabPage<Tab>::OnSavePreset(bool frame)
{
    // The preset saves the page's values and not the fields, so pending edits have to be read
    // before it runs.
    ReadControls();
    if (frame)
        fFramePreset->OnSave(kFramePresetPopup, false);
    else
        fFillPreset->OnSave(kFillPresetPopup, false);
}

// The template's members are defined in this source, so other sources can only link against the
// pages instantiated here. A further tab class needs its own line.
template class FrameTabPage<CDoorDialogTab>;
template class FrameTabPage<CDrawerDialogTab>;
template class FrameTabPage<BlindFrontDialogTab>;
