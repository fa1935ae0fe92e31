/*
 * Runs the dialog page that sets how a front area is divided into parts and which front, if any,
 * goes with a new division. LoadNode copies a node's division into members, ShowValues writes
 * these to the controls, and ReadControls takes them back. UpdateControls is the hub: it reads the
 * controls first and then decides what is shown and enabled, so a handler must bring the controls
 * up to date before calling it. ApplyToNode stores the measuring settings in the node, while
 * deleting and the context menu commands go through fEditor. An UpdatingGuard keeps the page's own
 * writes from being taken for user input.
 */
#include "unitdialogs/fronteditor/CFELWAufteilungTab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "fronts/division/EditPopups.h"
#include "fronts/division/FrontNode.h"
#include "core/text/LanguageTexts.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

constexpr int kIconGrid = 12042;
// Bitmaps of the page.
constexpr int kBitmapHorizontal = 2352, kBitmapVertical = 2353;
constexpr int kBitmapSeparatorFeet = 2481, kBitmapSeparatorDE = 2358, kBitmapSeparatorEN = 2480,
              kBitmapSeparatorNL = 22234, kBitmapSeparatorIT = 22275;
constexpr int kBitmapInside = 2356, kBitmapCentres = 2357, kBitmapMeasureOther = 20069;
constexpr int kBitmapBlindFront = 31424, kBitmapDoor = 2354, kBitmapDrawer = 2355;

struct Help {
    int control;
    int text;
};
// A control and its picture carry the same text number, such as 3113 for both kDoor and
// kDoorPicture, so either one leads to the same help.
constexpr Help kHelp[] = {
    {CFELWAufteilungTab::kNew, 3102}, {CFELWAufteilungTab::kEdit, 3105}, {CFELWAufteilungTab::kDelete, 3111},
    {CFELWAufteilungTab::kQuantityLabel, 3106}, {CFELWAufteilungTab::kValues, 3107},
    {CFELWAufteilungTab::kHorizontal, 3188}, {CFELWAufteilungTab::kVertical, 3188},
    {CFELWAufteilungTab::kHorizontalPicture, 3188}, {CFELWAufteilungTab::kVerticalPicture, 3188},
    {CFELWAufteilungTab::kAbsolute, 3187}, {CFELWAufteilungTab::kEqual, 3187},
    {CFELWAufteilungTab::kPercentage, 3187}, {CFELWAufteilungTab::kProportional, 3187},
    {CFELWAufteilungTab::kGrid, 3172}, {CFELWAufteilungTab::kBlindFront, 31718},
    {CFELWAufteilungTab::kBlindFrontPicture, 31718}, {CFELWAufteilungTab::kDoor, 3113},
    {CFELWAufteilungTab::kDoorPicture, 3113}, {CFELWAufteilungTab::kDrawer, 3120},
    {CFELWAufteilungTab::kDrawerPicture, 3120}, {CFELWAufteilungTab::kBlindFrontPopup, 31717},
    {CFELWAufteilungTab::kDoorPopup, 3115}, {CFELWAufteilungTab::kDrawerPopup, 3121},
    {CFELWAufteilungTab::kInside, 3140}, {CFELWAufteilungTab::kCentres, 3168},
};
// The divider radios and pictures of each direction with their help texts.
constexpr Help kVerticalHelp[] = {
    {CFELWAufteilungTab::kDividers, 3156}, {CFELWAufteilungTab::kDividersPicture, 3156},
    {CFELWAufteilungTab::kDoubleDividers, 3116}, {CFELWAufteilungTab::kDoubleDividersPicture, 3116},
    {CFELWAufteilungTab::kNoDividers, 3162}, {CFELWAufteilungTab::kNoDividersPicture, 3162},
    {CFELWAufteilungTab::kStops, 3178}, {CFELWAufteilungTab::kStopsPicture, 3178},
};
constexpr Help kHorizontalHelp[] = {
    {CFELWAufteilungTab::kShelves, 3127}, {CFELWAufteilungTab::kShelvesPicture, 3127},
    {CFELWAufteilungTab::kFixedShelves, 3138}, {CFELWAufteilungTab::kFixedShelvesPicture, 3138},
    {CFELWAufteilungTab::kNoShelves, 3161}, {CFELWAufteilungTab::kNoShelvesPicture, 3161},
};
// These two lists drive both the click registration in the constructor and the showing and
// enabling in UpdateControls, so a new radio has to be entered here to take part in both.
constexpr int kVerticalRadios[] = {CFELWAufteilungTab::kDividers, CFELWAufteilungTab::kDoubleDividers,
                                   CFELWAufteilungTab::kStops, CFELWAufteilungTab::kNoDividers};
constexpr int kHorizontalRadios[] = {CFELWAufteilungTab::kShelves, CFELWAufteilungTab::kFixedShelves,
                                     CFELWAufteilungTab::kNoShelves};
// The position in this array is the gap index used by fFrontGaps and GetFrontGap: 0 left, 1 right,
// 2 top, 3 bottom, 4 middle. Reordering it would put gaps into the wrong boxes.
constexpr int kGapEdits[5] = {CFELWAufteilungTab::kGapLeft, CFELWAufteilungTab::kGapRight,
                              CFELWAufteilungTab::kGapTop, CFELWAufteilungTab::kGapBottom,
                              CFELWAufteilungTab::kGapMiddle};
// The letters are the values held in fDivisionMode and delivered by the node's GetSizeUnit, so
// they must stay in step with the node.
constexpr struct {
    int control;
    char mode;
} kModes[] = {{CFELWAufteilungTab::kEqual, 'g'}, {CFELWAufteilungTab::kAbsolute, 'm'},
              {CFELWAufteilungTab::kProportional, 'p'}, {CFELWAufteilungTab::kPercentage, '%'}};

// Text strings of the controls whose texts change with the front box.
constexpr int kTextInside = 19759, kTextInUnit = 19569, kTextCentres = 20033, kTextFaceMounted = 19372;

// The result is dereferenced unchecked, so Instance() has to yield an object whenever this runs,
// for the first time in the page's constructor.
FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Picture items

CFELWAufteilungDialogTabItem::CFELWAufteilungDialogTabItem(CFELWAufteilungTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

// A click on the picture takes the same path as a click on the check box. The box itself has not
// changed at that point, which is why the handler flips its member instead of reading the box.
void CFELWDoorDialogTabItem::OnClick()
{
    if (fPage)
        fPage->OnDoorToggled();
}

void CFELWDrawerDialogTabItem::OnClick()
{
    if (fPage)
        fPage->OnDrawerToggled();
}

void CFELWBlindFrontDialogTabItem::OnClick()
{
    if (fPage)
        fPage->OnBlindFrontToggled();
}

// ---------------------------------------------------------------------------------------------
// Set-up

CFELWAufteilungTab::CFELWAufteilungTab(CTabbedDialog* owner) : CFELWDialogTab(kTemplate, owner)
{
    // The preference is just the starting value; as soon as ReadControls runs, the flag follows
    // the radios.
    fDoubleDivider = Prefs().MittelseiteDoppelt;
    // The filler needs its page before InitDialog calls FillFavoritePopups.
    fPopupFiller.SetTab(this);
    for (CFrontElementPreset* preset :
         {static_cast<CFrontElementPreset*>(&fDoorPreset), static_cast<CFrontElementPreset*>(&fDrawerPreset),
          static_cast<CFrontElementPreset*>(&fBlindFrontPreset)})
        preset->SetDialog(owner);

    BeginMessageMap();
    OnCommandId(kNew, ui::BN_CLICKED, [this] { OnNew(); });
    OnCommandId(kEdit, ui::BN_CLICKED, [this] { OnEdit(); });
    OnCommandId(kDelete, ui::BN_CLICKED, [this] { OnDelete(); });
    OnCommandId(kGrid, ui::BN_CLICKED, [this] { OnFitToGrid(); });
    // An edit control also sends EN_CHANGE when the program sets its text, so OnCountChanged has
    // to tell its own writes from typing by means of IsUpdating.
    OnCommandId(kQuantity, ui::EN_CHANGE, [this] { OnCountChanged(); });
    for (int control : {int(kCentres), int(kInside), int(kFrontMeasure)})
        OnCommandId(control, ui::BN_CLICKED, [this] { OnMeasureChanged(); });
    OnCommandId(kHorizontal, ui::BN_CLICKED, [this] { OnHorizontal(); });
    OnCommandId(kVertical, ui::BN_CLICKED, [this] { OnVertical(); });
    OnCommandId(kDoor, ui::BN_CLICKED, [this] { OnDoorToggled(); });
    OnCommandId(kDrawer, ui::BN_CLICKED, [this] { OnDrawerToggled(); });
    OnCommandId(kBlindFront, ui::BN_CLICKED, [this] { OnBlindFrontToggled(); });
    // The radios need no handlers of their own, because UpdateControls reads the whole state from
    // the controls.
    for (int control : kVerticalRadios)
        OnCommandId(control, ui::BN_CLICKED, [this] { UpdateControls(); });
    for (int control : kHorizontalRadios)
        OnCommandId(control, ui::BN_CLICKED, [this] { UpdateControls(); });
    for (const auto& m : kModes)
        OnCommandId(m.control, ui::BN_CLICKED, [this] { UpdateControls(); });
}

bool CFELWAufteilungTab::InitDialog()
{
    for (auto [control, text] : {std::pair<int, int>{kNew, 19943}, {kEdit, 19320}, {kDelete, 19518},
                                 {kQuantityLabel, 19341}, {kValuesLabel, 19587}, {kSeparatorLabel, 20308},
                                 {kEqual, 19644}, {kAbsolute, 19308}, {kProportional, 20003},
                                 {kPercentage, 20004}, {kFrontGroup, 19630}, {kInside, kTextInside},
                                 {kCentres, kTextCentres}, {kFrontMeasure, 19637}})
        SetItemTextById(text, control);
    for (const Help& h : kHelp)
        AddHelpItem(h.control, h.text);
    // Help is registered for both directions up front; SetDirectionHelp later chooses which set is
    // active.
    for (const Help& h : kVerticalHelp)
        AddHelpItem(h.control, h.text);
    for (const Help& h : kHorizontalHelp)
        AddHelpItem(h.control, h.text);
    AttachIconButton(fGridButton, kGrid, kIconGrid);
    SetUpPictures();
    FillFavoritePopups();
    MoveItemBy(kDividersPicture, -1, 0);
    ShowItem(kConversion, false);
    ShowItem(kGrid, true);
    return false;
}

void CFELWAufteilungTab::SetUpPictures()
{
    // Each radio picture names its own radio first and then the others of the group.
    AddPictureItem(new RadioPictureDialogTabItem(this, kHorizontalPicture, kHorizontal, kVertical));
    AddPictureItem(new RadioPictureDialogTabItem(this, kVerticalPicture, kVertical, kHorizontal));
    // Plain pointers to these items are kept in members because UpdateControls enables and
    // disables them later, so the items must stay alive as long as the page is updated.
    fBlindFrontItem = new CFELWBlindFrontDialogTabItem(this, kBlindFrontPicture);
    fDoorItem = new CFELWDoorDialogTabItem(this, kDoorPicture);
    fDrawerItem = new CFELWDrawerDialogTabItem(this, kDrawerPicture);
    for (PictureItem* item : {fBlindFrontItem, fDoorItem, fDrawerItem})
        AddPictureItem(item);
    // The order matters: the first four pictures belong to the vertical direction and the rest to
    // the horizontal one. UpdateControls tells them apart by index, so a picture added to the
    // first group needs the limit there changed too.
    fDividerPictures = {
        new RadioPictureDialogTabItem(this, kDividersPicture, kDividers, kDoubleDividers, kStops, kNoDividers),
        new RadioPictureDialogTabItem(this, kDoubleDividersPicture, kDoubleDividers, kDividers, kStops, kNoDividers),
        new RadioPictureDialogTabItem(this, kStopsPicture, kStops, kDividers, kDoubleDividers, kNoDividers),
        new RadioPictureDialogTabItem(this, kNoDividersPicture, kNoDividers, kDividers, kDoubleDividers, kStops),
        new RadioPictureDialogTabItem(this, kShelvesPicture, kShelves, kFixedShelves, kNoShelves),
        new RadioPictureDialogTabItem(this, kFixedShelvesPicture, kFixedShelves, kShelves, kNoShelves),
        new RadioPictureDialogTabItem(this, kNoShelvesPicture, kNoShelves, kShelves, kFixedShelves)};
    for (PictureItem* item : fDividerPictures)
        AddPictureItem(item);
}

void CFELWAufteilungTab::FillFavoritePopups()
{
    const struct {
        CFrontElementPreset* preset;
        int popup;
    } popups[] = {{&fDoorPreset, kDoorPopup}, {&fDrawerPreset, kDrawerPopup}, {&fBlindFrontPreset, kBlindFrontPopup}};
    for (const auto& p : popups) {
        TXString name;
        // With a document default the popup is filled for that preset by folder and name, and
        // UpdateControls then keeps it disabled. Without one it offers the folder's contents.
        if (p.preset->HasDocumentDefault(&name))
            fPopupFiller.FillPopupWithDocumentPreset(p.popup, p.preset->GetFolder(), name, nullptr);
        else
            fPopupFiller.FillPopupFromFolder(p.popup, p.preset->GetFolder());
    }
}

void CFELWAufteilungTab::OnShown()
{
    CFELWDialogTab::OnShown();
    FocusItem(kQuantity, true);
}

void CFELWAufteilungTab::SetNode(FrontNode* node, int zone)
{
    // The base class takes over the node first; OnShown then puts the focus into the count box for
    // the new node.
    CFELWDialogTab::SetNode(node, zone);
    OnShown();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void CFELWAufteilungTab::Draw(CDC* dc)
{
    if (!dc)
        return;
    DrawTransparentBitmap(dc, kAnchor, kHorizontalPicture, kBitmapHorizontal);
    DrawTransparentBitmap(dc, kAnchor, kVerticalPicture, kBitmapVertical);
    int separator = kBitmapSeparatorEN;
    // Feet and inches take precedence over the language, so a German program with a feet and inch
    // document gets the feet picture.
    if (DocumentIsFeetAndInch()) {
        separator = kBitmapSeparatorFeet;
    } else {
        // Another language shows the English example.
        const TXString code = GetLanguageCode();
        if (code == "DE")
            separator = kBitmapSeparatorDE;
        else if (code == "NL")
            separator = kBitmapSeparatorNL;
        else if (code == "IT")
            separator = kBitmapSeparatorIT;
    }
    DrawTransparentBitmap(dc, kAnchor, kSeparatorPicture, separator);
    DrawTransparentBitmap(dc, kAnchor, kMeasurePicture,
                          fMeasureKind == 'l'   ? kBitmapInside
                          : fMeasureKind == 'r' ? kBitmapCentres
                                                : kBitmapMeasureOther);
    DrawTransparentBitmap(dc, kAnchor, kBlindFrontPicture, kBitmapBlindFront);
    DrawTransparentBitmap(dc, kAnchor, kDoorPicture, kBitmapDoor);
    DrawTransparentBitmap(dc, kAnchor, kDrawerPicture, kBitmapDrawer);
    // The pictures of one direction are drawn at a time, matching the radios that UpdateControls
    // shows.
    if (GetCheck(kHorizontal)) {
        DrawTransparentBitmap(dc, kAnchor, kShelvesPicture, 18175);
        DrawTransparentBitmap(dc, kAnchor, kFixedShelvesPicture, 18176);
        DrawTransparentBitmap(dc, kAnchor, kNoShelvesPicture, 18177);
    }
    if (GetCheck(kVertical)) {
        DrawTransparentBitmap(dc, kAnchor, kDividersPicture, 18178);
        DrawTransparentBitmap(dc, kAnchor, kDoubleDividersPicture, 18182);
        DrawTransparentBitmap(dc, kAnchor, kNoDividersPicture, 18181);
        DrawTransparentBitmap(dc, kAnchor, kStopsPicture, 18180);
    }
}

void CFELWAufteilungTab::OnNodeShown()
{
    // Both sets are redrawn, since after a change of direction one set has to appear and the other
    // has to disappear.
    for (int picture : {kDividersPicture, kDoubleDividersPicture, kStopsPicture, kNoDividersPicture, kShelvesPicture,
                        kFixedShelvesPicture, kNoShelvesPicture})
        RedrawItem(picture, true);
}

FrontDrawStyle CFELWAufteilungTab::GetLayers() const
{
    FrontDrawStyle s(6216);
    s.AddFrameKinds();
    return s;
}

void CFELWAufteilungTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    // All three fields are set before the switch, so nothing of the caller's style survives and a
    // layer not listed below gets colour 0, width 1 and line style 1.
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    switch (layer) {
    case 1:
        style.colourCode = 1;
        style.penWidth = 0;
        break;
    case 8: case 64: case 128: case 2048:
        style.penWidth = 3;
        break;
    case 4096: case 8192: case 16384: case 32768: case 65536: case 1048576:
        style.penWidth = 3;
        style.lineStyle = 1;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Loading, showing, reading, storing

void CFELWAufteilungTab::LoadNode(FrontNode* node)
{
    // Without a node the members keep their previous values.
    if (!node)
        return;
    fDivisionCount = node->GetChildCount();
    fDivisionText = node->GetSizeListText();
    fDivisionMode = node->GetSizeUnit();
    fMeasureKind = node->GetDimensionBasis();
    fFrontMeasure = node->GetFrontDimensionFlag();
    // The gaps are cleared first because they are fetched from the node just for a divided node
    // with front measuring; otherwise those of the node loaded before would remain.
    std::fill(std::begin(fFrontGaps), std::end(fFrontGaps), 0.0);
    // A divided node dictates the direction. The divider kind is left alone here, and
    // UpdateControls disables its radios for such a node.
    if (node->GetFirstChild()) {
        fDirection = node->GetOrientation();
        if (fFrontMeasure)
            node->GetFrontGaps(fFrontGaps);
        return;
    }
    // For an undivided node the shape suggests the direction: 600 wide by 720 high gives 'H',
    // while 900 by 720 gives 'V'. A square also gives 'V', as the comparison is strict.
    fDirection = node->GetInnerWidth() < node->GetInnerHeight() ? 'H' : 'V';
    // A vertical division knows 'M' or ' ' (none), so a shelf kind such as 'E' left from a
    // horizontal division is replaced, and the preference decides between single and double.
    if (fDirection == 'V' && fDividerKind != 'M' && fDividerKind != ' ') {
        fDividerKind = 'M';
        fDoubleDivider = Prefs().MittelseiteDoppelt;
    }
    RefreshDividerRadios();
}

void CFELWAufteilungTab::ShowValues()
{
    // Without the guard, writing the count would set off OnCountChanged, which rebuilds the value
    // list.
    UpdatingGuard guard(this);
    SetCheck(kCentres, fMeasureKind == 'r');
    SetCheck(kInside, fMeasureKind == 'l');
    SetCheck(kFrontMeasure, fFrontMeasure);
    for (int i = 0; i < 5; ++i)
        SetItemText(kGapEdits[i], FormatLength(fFrontGaps[i]));
    RedrawItem(kMeasurePicture, true);
    SetItemInt(kQuantity, fDivisionCount);
    SetItemText(kValues, fDivisionText);
    for (const auto& m : kModes)
        SetCheck(m.control, fDivisionMode == m.mode);
    SetCheck(kHorizontal, fDirection == 'H');
    SetCheck(kVertical, fDirection == 'V');
    SetCheck(kDoor, fNewDoor);
    SetCheck(kDrawer, fNewDrawer);
    SetCheck(kBlindFront, fNewBlindFront);
    RefreshDividerRadios();
    // This must come last. It reads the members back from the controls, so any control not yet
    // written would overwrite its member with old contents.
    UpdateControls();
}

void CFELWAufteilungTab::RefreshDividerRadios()
{
    // The radios of both directions are set from the one kind, whichever direction is current. ' '
    // selects the "none" radio in both groups, and the stop flag outranks the double flag.
    const bool some = fDividerKind != ' ';
    SetCheck(kDividers, some && !fDoubleDivider && !fStopDivider);
    SetCheck(kDoubleDividers, some && fDoubleDivider && !fStopDivider);
    SetCheck(kStops, some && fStopDivider);
    SetCheck(kNoDividers, !some);
    SetCheck(kShelves, FrontNode::IsShelf(fDividerKind));
    SetCheck(kFixedShelves, FrontNode::IsConstructionBottom(fDividerKind));
    SetCheck(kNoShelves, !some);
    // If no shelf radio fits the kind, shelves become the default and the member turns to 'E',
    // even when the direction is vertical. The kind that counts is settled by the next
    // ReadControls, which takes it from the radios of the checked direction.
    if (!GetCheck(kShelves) && !GetCheck(kFixedShelves) && !GetCheck(kNoShelves)) {
        fDividerKind = 'E';
        SetCheck(kShelves, true);
    }
    if (!GetCheck(kDividers) && !GetCheck(kDoubleDividers) && !GetCheck(kStops) && !GetCheck(kNoDividers)) {
        fDividerKind = 'M';
        SetCheck(kDividers, true);
    }
}

char CFELWAufteilungTab::ReadDividerKind(bool& stop, bool& doubled)
{
    // ' ' stands for no divider. Single, stop and double dividers share 'M' and differ by the
    // flags: the double radio gives 'M' with doubled true. In the horizontal direction both flags
    // come back false, so the members passed in lose their earlier values.
    char kind = ' ';
    stop = doubled = false;
    if (GetCheck(kVertical)) {
        if (GetCheck(kDividers)) {
            kind = 'M';
        } else if (GetCheck(kStops)) {
            kind = 'M';
            stop = true;
        } else if (GetCheck(kDoubleDividers)) {
            kind = 'M';
            doubled = true;
        }
    } else if (GetCheck(kHorizontal)) {
        if (GetCheck(kShelves))
            kind = 'E';
        else if (GetCheck(kFixedShelves))
            kind = 'D';
    }
    return kind;
}

void CFELWAufteilungTab::ReadControls()
{
    fMeasureKind = GetCheck(kCentres) ? 'r' : 'l';
    fFrontMeasure = GetCheck(kFrontMeasure) != 0;
    for (int i = 0; i < 5; ++i) {
        double v = 0;
        // Text that can't be read as a length counts as 0, which ShowGap treats as "no gap of its
        // own".
        fFrontGaps[i] = ParseLength(GetItemText(kGapEdits[i]), v) ? v : 0.0;
    }
    fDivisionCount = int32_t(GetItemInt(kQuantity));
    fDivisionText = GetItemText(kValues);
    // The list is cut to kMaxReadValues characters, so a longer entry loses its end.
    if (fDivisionText.GetLength() > kMaxReadValues)
        fDivisionText = fDivisionText.Left(kMaxReadValues);
    // If no mode radio is checked, the mode loaded before is kept.
    for (const auto& m : kModes)
        if (GetCheck(m.control))
            fDivisionMode = m.mode;
    fDirection = GetCheck(kHorizontal) ? 'H' : 'V';
    fDividerKind = ReadDividerKind(fStopDivider, fDoubleDivider);
    fNewDoor = GetCheck(kDoor) != 0;
    fNewDrawer = GetCheck(kDrawer) != 0;
    fNewBlindFront = GetCheck(kBlindFront) != 0;
}

void CFELWAufteilungTab::ApplyToNode()
{
    if (!fNode)
        return;
    // The members are stored as they stand. The constructor registers no handler for the gap
    // boxes, so ReadControls must have run after the last entry there for it to be included.
    fNode->SetDimensionBasis(fMeasureKind);
    fNode->SetFrontDimensionFlag(fFrontMeasure);
    // With front measuring off, the gaps already in the node are left untouched.
    if (fFrontMeasure)
        fNode->SetFrontGaps(fFrontGaps);
}

// ---------------------------------------------------------------------------------------------
// Enabling

void CFELWAufteilungTab::ShowGap(int control, int index)
{
    // The gaps of a part depend on its parent's division, so a node without a parent leaves the
    // box unchanged.
    FrontNode* parent = fNode ? fNode->GetParent() : nullptr;
    if (!parent)
        return;
    double gap = fNode->GetFrontGap(index);
    // A gap of 0 is derived from the parent: a part at the outer edge takes the parent's gap of
    // that side, and an inner edge takes half the middle gap. With a left gap of 3 and a middle
    // gap of 5, the first of several columns shows 3 on the left and 2.5 on the right.
    if (gap == 0) {
        // Left (0) and bottom (3) are the sides where the children begin, so they are tested
        // against the first child; right and top are tested against the last one.
        const bool atEnd = (index == 0 || index == 3) ? fNode->IsFirstChild() : fNode->GetNextSibling() == nullptr;
        gap = atEnd ? parent->GetFrontGap(index) : parent->GetFrontGap(4) / 2;
    }
    SetItemText(control, FormatLength(gap));
}

void CFELWAufteilungTab::UpdateControls()
{
    UpdatingGuard guard(this);
    // Reading comes first because the decisions below use both the members and the controls, for
    // example fDivisionCount and fDirection.
    ReadControls();
    ShowItem(kConversion, false);
    const bool node = fNode != nullptr;
    const bool divided = node && fNode->GetFirstChild() != nullptr;
    for (int control : {int(kQuantity), int(kValues), int(kEqual), int(kAbsolute), int(kProportional),
                        int(kPercentage), int(kHorizontal), int(kVertical), int(kInside), int(kCentres),
                        int(kFrontMeasure)})
        EnableItem(control, node);
    // The gap boxes can be used just with front measuring on, and the same condition swaps the
    // texts of kCentres and kInside.
    const bool gaps = node && GetCheck(kFrontMeasure);
    for (int control : kGapEdits)
        EnableItem(control, gaps);
    SetItemTextById(gaps ? kTextFaceMounted : kTextCentres, kCentres);
    SetItemTextById(gaps ? kTextInUnit : kTextInside, kInside);
    // A part of a 'V' division has neighbours to its left and right, otherwise above and below, so
    // just the two boxes along the parent's direction are filled. This happens after ReadControls,
    // so fFrontGaps takes up the shown values at the next read.
    if (gaps && fNode->GetParent()) {
        if (fNode->GetParent()->GetOrientation() == 'V') {
            ShowGap(kGapLeft, 0);
            ShowGap(kGapRight, 1);
        } else {
            ShowGap(kGapBottom, 3);
            ShowGap(kGapTop, 2);
        }
    }
    EnableItem(kDelete, divided);
    const bool vertical = GetCheck(kVertical) != 0, horizontal = GetCheck(kHorizontal) != 0;
    // The radios of the other direction are hidden. Those of the current one stay visible for a
    // divided node but can't be changed.
    for (int control : kVerticalRadios) {
        ShowItem(control, vertical);
        EnableItem(control, vertical && node && !divided);
    }
    for (int control : kHorizontalRadios) {
        ShowItem(control, horizontal);
        EnableItem(control, horizontal && node && !divided);
    }
    for (size_t i = 0; i < fDividerPictures.size(); ++i) {
        // The first four entries are the vertical pictures, as laid down in SetUpPictures.
        const bool ofVertical = i < 4;
        EnablePictureItem(fDividerPictures[i], (ofVertical ? vertical : horizontal) && node && !divided);
    }
    // A division needs at least two parts, so a count of 0 or 1 blocks both buttons.
    const long quantity = GetItemInt(kQuantity);
    EnableItem(kNew, quantity > 1);
    EnableItem(kEdit, quantity > 1);
    // Fronts can be chosen for an undivided node with a count other than 0, so entering 3 there
    // makes the boxes available while 0 disables them.
    const bool fronts = node && !divided && fDivisionCount != 0;
    const struct {
        int box;
        int popup;
        PictureItem* item;
        CFrontElementPreset* preset;
    } boxes[] = {{kDoor, kDoorPopup, fDoorItem, &fDoorPreset},
                 {kDrawer, kDrawerPopup, fDrawerItem, &fDrawerPreset},
                 {kBlindFront, kBlindFrontPopup, fBlindFrontItem, &fBlindFrontPreset}};
    for (const auto& b : boxes) {
        EnableItem(b.box, fronts);
        if (b.item)
            EnablePictureItem(b.item, fronts);
        // The favourite can be picked once its box is ticked, unless a document default already
        // settles the choice.
        EnableItem(b.popup, fronts && GetCheck(b.box) && !b.preset->HasDocumentDefault());
    }
    EnableItem(kGrid, divided && fDirection == 'H');
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CFELWAufteilungTab::OnCountChanged()
{
    // Ignores changes the page makes itself, such as those of ShowValues.
    if (IsUpdating())
        return;
    const long n = GetItemInt(kQuantity);
    if (n > 1) {
        UpdatingGuard guard(this);
        // The list is built anew from the node's sizes, not from the text in the box, and padded
        // with a zero for each added part. An undivided node with an empty list and a count of 3
        // gives "0  0  0  "; a node with two parts and a count of 4 gets two zeros appended. A
        // count below the present number of parts leaves the node's list whole.
        std::string text = fNode ? fNode->GetSizeListText().bytes() : std::string();
        const char* pad = DocumentIsFeetAndInch() ? "0;  " : "0  ";
        const int start = fNode ? fNode->GetChildCount() : 0;
        const int limit = int(std::min<long>(n, kMaxPositions));
        // The length is tested before appending, so the text can pass kMaxValuesText by less than
        // one pad.
        for (int i = start; i < limit && text.size() < kMaxValuesText; ++i)
            text += pad;
        SetItemText(kValues, TXString(text));
    }
    UpdateControls();
    RedrawItem(kMeasurePicture, true);
    FocusItem(kQuantity, false);
}

void CFELWAufteilungTab::OnDelete()
{
    // The division to delete is the one selected in the editor, not this page's fNode.
    if (fEditor)
        fEditor->DeleteSelectedDivision();
}

void CFELWAufteilungTab::OnMeasureChanged()
{
    // Draw picks the measure picture by fMeasureKind, so the member has to be current before the
    // redraw is requested.
    fMeasureKind = GetCheck(kCentres) ? 'r' : 'l';
    fFrontMeasure = GetCheck(kFrontMeasure) != 0;
    RedrawItem(kMeasurePicture, true);
    UpdateControls();
}

void CFELWAufteilungTab::SetDirectionHelp()
{
    const bool vertical = GetCheck(kVertical) != 0;
    // The current direction's help is switched on and the other's off. If neither direction is
    // checked, the horizontal set is active.
    for (const Help& h : kVerticalHelp)
        SetHelpActiveWhenHidden(h.control, vertical);
    for (const Help& h : kHorizontalHelp)
        SetHelpActiveWhenHidden(h.control, !vertical);
}

void CFELWAufteilungTab::OnHorizontal()
{
    // A shelf choice made earlier is kept; the radios are refreshed just when none of them is
    // checked.
    if (!GetCheck(kShelves) && !GetCheck(kFixedShelves) && !GetCheck(kNoShelves))
        RefreshDividerRadios();
    SetDirectionHelp();
    OnNodeShown();
    UpdateControls();
}

void CFELWAufteilungTab::OnVertical()
{
    // Reading the controls in the horizontal direction clears fDoubleDivider, so on the way back
    // from a shelf kind the preference supplies it again.
    if (fDividerKind != 'M' && fDividerKind != ' ') {
        fDividerKind = 'M';
        fDoubleDivider = Prefs().MittelseiteDoppelt;
        RefreshDividerRadios();
    }
    if (!GetCheck(kDividers) && !GetCheck(kDoubleDividers) && !GetCheck(kStops) && !GetCheck(kNoDividers))
        RefreshDividerRadios();
    SetDirectionHelp();
    OnNodeShown();
    UpdateControls();
}

void CFELWAufteilungTab::OnDoorToggled()
{
    // At most one kind of front is chosen at a time. With the drawer on, a click on the door turns
    // the door on and the drawer off; a second click leaves all three off.
    fNewDoor = !fNewDoor;
    if (fNewDoor)
        fNewDrawer = fNewBlindFront = false;
    // All three boxes must be set before UpdateControls, which reads these members back from them.
    SetCheck(kDoor, fNewDoor);
    SetCheck(kDrawer, fNewDrawer);
    SetCheck(kBlindFront, fNewBlindFront);
    TXString name;
    if (fNewDoor && fDoorPreset.HasDocumentDefault(&name)) {
        // The document preset is looked up in the popup under its plain name and then with the
        // document preset label in front.
        SelectComboText(kDoorPopup, name);
        SelectComboText(kDoorPopup, GetCommonString(kCommonDocumentPreset) + ": " + name);
    }
    UpdateControls();
}

void CFELWAufteilungTab::OnDrawerToggled()
{
    fNewDrawer = !fNewDrawer;
    if (fNewDrawer)
        fNewDoor = fNewBlindFront = false;
    SetCheck(kDoor, fNewDoor);
    SetCheck(kDrawer, fNewDrawer);
    SetCheck(kBlindFront, fNewBlindFront);
    UpdateControls();
}

void CFELWAufteilungTab::OnBlindFrontToggled()
{
    fNewBlindFront = !fNewBlindFront;
    if (fNewBlindFront)
        fNewDoor = fNewDrawer = false;
    SetCheck(kDoor, fNewDoor);
    SetCheck(kDrawer, fNewDrawer);
    SetCheck(kBlindFront, fNewBlindFront);
    TXString name;
    if (fNewBlindFront && fBlindFrontPreset.HasDocumentDefault(&name)) {
        SelectComboText(kBlindFrontPopup, name);
        SelectComboText(kBlindFrontPopup, GetCommonString(kCommonDocumentPreset) + ": " + name);
    }
    UpdateControls();
}

void CFELWAufteilungTab::OnPreferencesChanged()
{
    fDoubleDivider = Prefs().MittelseiteDoppelt;
    // A divided node keeps its radios as they are. For an undivided one they must be refreshed
    // before UpdateControls, which would otherwise read the old radios and undo the new
    // preference.
    if (fNode && !fNode->GetFirstChild()) {
        RefreshDividerRadios();
        UpdateControls();
    }
}

// ---------------------------------------------------------------------------------------------
// The node's context menu

void CFELWAufteilungTab::ShowNodeMenu(FrontNode* node, const WorldPt&)
{
    if (!node || !fEditor)
        return;
    // index and text are declared outside the block so that the choice outlives the menu, which is
    // destroyed before the editor changes the node.
    int16_t index = -1;
    TXString text;
    {
        EditNodePopup menu(node, fEditor);
        menu.Track(0, fEditor, index, text);
    }
    FrontEditDialogLW& editor = *fEditor;
    // The case numbers are the indexes reported by the menu, so they must match the order of the
    // entries in EditNodePopup.
    switch (index) {
    case 0: editor.CutSegment(node); break;
    case 1: editor.CopySegment(node); break;
    case 2: editor.PasteSegment(node); break;
    case 3: editor.PasteSegmentFlipped(node); break;
    case 4: editor.SaveSegmentAsFavorite(node); break;
    case 5: editor.DeleteDivision(node); break;
    case 6: editor.CreateDoor(node); break;
    case 7: editor.CreateDrawer(node); break;
    case 8: editor.CreateBlindFront(node); break;
    case 9: editor.InsertSymbol(node); break;
    case 10: editor.ShowSegmentProperties(node); break;
    default:
        // Favourites start at kFirstDesignIndex and are identified by their text, not by their
        // index. An index left at -1 or an empty text does nothing.
        if (index >= EditNodePopup::kFirstDesignIndex && !text.IsEmpty())
            editor.ApplyFavoriteToSegment(node, text);
        break;
    }
}
