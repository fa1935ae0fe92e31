/*
 * Edits one template front and records which groups of its settings go to which kinds of front.
 * The constructor fills fTemplate from the unit and the door defaults; a favourite or the group
 * dialogs then change it in place. The check boxes enable the group buttons and OK, and
 * StoreValues turns them into flags on OK. FillSettings, called after that, passes on the flags
 * with a pointer to the template, so the dialog has to live as long as the settings are used.
 */
#include "unitdialogs/exchange/FrontChangeDlgNew.h"

#include "cabinet/object/FrontChangeSettings.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/DialogWindowParent.h"
#include "dialogs/PictureDialogItems.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "materials/GuiResourceCheck.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "unitdialogs/exchange/FrontExchangeDialogs.h"

namespace {

constexpr int kTitle = 20223;
constexpr int kHelpDefault = 1400;
constexpr int kOpenedPanelGroup = 13;

// The exchange buttons with their check boxes, icons, texts and help texts.
struct GroupRow {
    int check;
    int button;
    int icon;
    int text;
    int checkHelp;
    int buttonHelp;
};
constexpr GroupRow kGroups[6] = {
    {FrontChangeDlgNew::kBoardCheck, FrontChangeDlgNew::kBoardButton, 12027, 19979, 2564, 2563},
    {FrontChangeDlgNew::kFrameCheck, FrontChangeDlgNew::kFrameButton, 12023, 20008, 2556, 2555},
    {FrontChangeDlgNew::kGapCheck, FrontChangeDlgNew::kGapButton, 12025, 19768, 2560, 2559},
    {FrontChangeDlgNew::kOpeningCheck, FrontChangeDlgNew::kOpeningButton, 12026, 19959, 2562, 2561},
    {FrontChangeDlgNew::kHandleCheck, FrontChangeDlgNew::kHandleButton, 12024, 19646, 2558, 2557},
    {FrontChangeDlgNew::kKindCheck, FrontChangeDlgNew::kKindButton, 12022, 19347, 2553, 2552},
};

// The front-kind radios with their pictures, bitmaps and help texts.
struct KindRow {
    int radio;
    int picture;
    int bitmap;
    int help;
};
constexpr KindRow kKinds[4] = {
    {FrontChangeDlgNew::kAllFronts, FrontChangeDlgNew::kAllPicture, 31423, 2554},
    {FrontChangeDlgNew::kDrawerFronts, FrontChangeDlgNew::kDrawerPicture, 2414, 2565},
    {FrontChangeDlgNew::kDoorFronts, FrontChangeDlgNew::kDoorPicture, 2415, 2566},
    {FrontChangeDlgNew::kBlindFronts, FrontChangeDlgNew::kBlindPicture, 31422, 31716},
};

// The common texts the favourite choice recognises.
constexpr int16_t kSeparatorText = 21704, kNoneText = 21688, kEditFavoritesText = 21547;

}  // namespace

FrontChangeDlgNew::FrontChangeDlgNew(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit)
    : ExternalDialog(hostContext, kTemplate, parent), fUnit(unit), fOutline(outline), fFavouriteName("Front")
{
    // The unit's front is used only when both pointers are given and the outline was prepared with
    // result 0. Otherwise the template starts from its own initial values, and the defaults below
    // are loaded over those.
    if (fUnit && fOutline && fUnit->PrepareOutline(fOutline) == 0) {
        if (FrontNode* root = fUnit->GetFrontNode()) {
            FrontNode* found = root->FindFirstDoorNode();
            if (!found)
                found = root->FindFirstDrawerNode();
            if (found)
                fTemplate = found->GetDoor();
        }
    }
    // Door.txt over the first door: a key it lacks keeps that door's value.
    fTemplate.LoadDoorDefaults();
    // These settings follow the loading of the defaults so that they win over whatever it put
    // there.
    fTemplate.SetState(2);
    fTemplate.SetHandleCount(1);
    // The position type comes first and the handle's index second. Handle 0 gets type 1 here, and
    // InitDialog later replaces it with 0.
    fTemplate.SetHandlePosition(1, 0);
    fTemplate.SetConstructionGroup(2, ConstructionGroupRef(kOpenedPanelGroup));
    fPreset.SetDialog(this);

    BeginMessageMap();
    // Board and frame exclude each other: each handler names its own check box first and the one
    // to clear second. The other four groups can be combined freely and only need the controls
    // updated.
    OnCommandId(kBoardCheck, ui::BN_CLICKED, [this] { OnBoardOrFrameChecked(kBoardCheck, kFrameCheck); });
    OnCommandId(kFrameCheck, ui::BN_CLICKED, [this] { OnBoardOrFrameChecked(kFrameCheck, kBoardCheck); });
    for (int check : {int(kGapCheck), int(kOpeningCheck), int(kHandleCheck), int(kKindCheck)})
        OnCommandId(check, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kBoardButton, ui::BN_CLICKED, [this] { RunBoardDialog(); });
    OnCommandId(kFrameButton, ui::BN_CLICKED, [this] { RunFrameDialog(); });
    OnCommandId(kGapButton, ui::BN_CLICKED, [this] { RunGapDialog(); });
    OnCommandId(kKindButton, ui::BN_CLICKED, [this] { RunKindDialog(); });
    OnCommandId(kOpeningButton, ui::BN_CLICKED, [this] { RunOpeningDialog(); });
    OnCommandId(kHandleButton, ui::BN_CLICKED, [this] { RunHandleDialog(); });
    OnCommandId(kFavorites, ui::CBN_SELCHANGE, [this] { OnFavouriteChosen(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool FrontChangeDlgNew::InitDialog()
{
    SetTitleById(kTitle);
    SetStandardTexts();
    SetItemTextById(20300, kFavoriteLabel);
    SetItemTextById(20184, ui::IDOK);
    for (const GroupRow& row : kGroups)
        SetItemTextById(row.text, row.button);
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(kFavorites, 2570);
    for (const GroupRow& row : kGroups) {
        AddHelpItem(row.check, row.checkHelp);
        AddHelpItem(row.button, row.buttonHelp);
    }
    for (const KindRow& row : kKinds) {
        AddHelpItem(row.radio, row.help);
        AddHelpItem(row.picture, row.help);
    }
    AddHelpItem(ui::IDOK, 2571);
    AddHelpItem(ui::IDCANCEL, 2550);
    AddHelpItem(kManual, 2569);
    // The row number is also the index into fButtons, so the array needs a place for each row of
    // kGroups.
    for (int i = 0; i < 6; ++i)
        AttachThemedIconButton(fButtons[i], kGroups[i].button, kGroups[i].icon);
    AttachManualButton(kManual);
    // Each picture gets its own radio first and then the other three in table order: for row 1
    // these are the radios of rows 0, 2 and 3.
    for (int i = 0; i < 4; ++i) {
        int others[3];
        for (int j = 0, k = 0; j < 4; ++j)
            if (j != i)
                others[k++] = kKinds[j].radio;
        AddPictureItem(new RadioPictureDialogItem(this, kKinds[i].picture, kKinds[i].radio, others[0], others[1],
                                                  others[2]));
    }
    fPreset.FillPopupFromFolder(kFavorites, kFavouriteFolder);
    // No favourite is selected at first, since the template does not come from one yet.
    SelectComboIndex(kFavorites, -1);
    // Only the set-up starts handle 0 at position type 0: a favourite read later keeps its placement.
    fTemplate.SetHandlePosition(0, 0);
    ShowValues();
    UpdateControls();
    FocusItem(kAllFronts, false);
    return false;
}

// Sets the kind of front back to all fronts and leaves the group check boxes alone. As it also
// runs after a favourite is loaded, a choice such as doors only has to be made again then.
void FrontChangeDlgNew::ShowValues()
{
    for (const KindRow& row : kKinds)
        SetCheck(row.radio, row.radio == kAllFronts);
}

// Brings the buttons in line with the check boxes: a group's dialog opens only while the group is
// checked, and OK needs at least one checked group, as there would be nothing to change without
// one.
void FrontChangeDlgNew::UpdateControls()
{
    bool any = false;
    for (const GroupRow& row : kGroups) {
        const bool checked = GetCheck(row.check) != 0;
        EnableItem(row.button, checked);
        any = any || checked;
    }
    EnableItem(ui::IDOK, any);
}

void FrontChangeDlgNew::OnBoardOrFrameChecked(int checked, int other)
{
    // Only setting a check clears the other one; removing it leaves the other as it is, so neither
    // may be checked. The update has to follow, because clearing the other check also has to
    // disable that group's button.
    if (GetCheck(checked))
        SetCheck(other, false);
    UpdateControls();
}

void FrontChangeDlgNew::Draw(CDC* dc)
{
    if (!dc)
        return;
    for (const KindRow& row : kKinds)
        DrawTransparentBitmap(dc, kAnchor, row.picture, row.bitmap);
}

void FrontChangeDlgNew::StoreValues()
{
    // The all-fronts radio sets all three targets. With the door radio alone, doors become true
    // while drawers and blind fronts become false.
    const bool all = GetCheck(kAllFronts) != 0;
    fApplyToDoors = all || GetCheck(kDoorFronts);
    fApplyToDrawers = all || GetCheck(kDrawerFronts);
    fApplyToBlindFronts = all || GetCheck(kBlindFronts);
    fChangeKind = GetCheck(kKindCheck) != 0;
    fChangeOpening = GetCheck(kOpeningCheck) != 0;
    fChangeHandle = GetCheck(kHandleCheck) != 0;
    fChangeGaps = GetCheck(kGapCheck) != 0;
    fChangeFrame = GetCheck(kFrameCheck) != 0;
    fChangeBoard = GetCheck(kBoardCheck) != 0;
}

void FrontChangeDlgNew::OnOK()
{
    StoreValues();
    ExternalDialog::OnOK();
}

// The flags hold the user's choice only after OK, when StoreValues has run. The handle placement
// and the drawer opening come from their own dialogs instead, as confirmed there.
void FrontChangeDlgNew::FillSettings(FrontChangeSettings& s)
{
    s.changeKind = fChangeKind;
    s.changeOpening = fChangeOpening;
    s.changeHandle = fChangeHandle;
    s.changeGaps = fChangeGaps;
    s.changeFrame = fChangeFrame;
    s.applyToDoors = fApplyToDoors;
    s.applyToDrawers = fApplyToDrawers;
    s.keepHandlePlacement = fKeepHandlePlacement;
    s.changeBoard = fChangeBoard;
    s.applyToBlindFronts = fApplyToBlindFronts;
    s.drawerOpening = fDrawerOpening;
    // A pointer, not a copy: the element belongs to this dialog, and later changes to the template
    // show through it.
    s.templateElement = &fTemplate;
}

// ---------------------------------------------------------------------------------------------------
// Door favourites

void FrontChangeDlgNew::OnFavouriteChosen()
{
    int index = -1;
    TXString text;
    GetComboSelection(kFavorites, index, text);
    // A negative index means no entry is selected.
    if (index < 0)
        return;
    const TXString separator = GetCommonString(kSeparatorText);
    // Comparing just the first four bytes lets a separator line of another length count as one
    // too. Neither a separator nor the entry for none touches the template.
    if (text.bytes().substr(0, 4) == separator.bytes().substr(0, 4) || text == GetCommonString(kNoneText))
        return;
    // This entry is a command and not a favourite, so no file is read. Editing may have added or
    // removed files: the list is filled again and the last chosen name selected, or the first
    // entry when that name is gone.
    if (text == GetCommonString(kEditFavoritesText)) {
        // The handler may be unset; then the list is just filled again.
        if (const auto& edit = GetFavouriteDialogs().editFavourites)
            edit(kFavouriteFolder, false);
        fPreset.FillPopupFromFolder(kFavorites, kFavouriteFolder);
        SelectComboText(kFavorites, fFavouriteName);
        if (GetComboIndex(kFavorites) < 0)
            SelectComboIndex(kFavorites, 0);
        return;
    }
    // The default favourite is the folder's file of that name; any other name stays inside the folder.
    const TXString path = PresetFilePath(kFavouriteFolder, text);
    if (!path.IsEmpty()) {
        LWDefaultsReader reader(path, true);
        // The template changes only when the file was loaded; until this test it has not been
        // touched.
        if (reader.IsLoaded()) {
            // A favourite names no drawer opening: the opening dialog's confirmed value stays.
            ReadFavourite(reader, fTemplate);
            // A framed favourite's thickness is its frame's: the panel takes its own, as a door given it does.
            if (fUnit)
                fUnit->TakePanelThickness(fTemplate, path, false);
            ShowValues();
            UpdateControls();
        }
    }
    SelectComboText(kFavorites, text);
    // Remembered so that the editing branch above can select this name again after refilling the
    // list.
    fFavouriteName = text;
}

// Writes a favourite's values over the template key by key. What happens to a missing key depends
// on the call: some fall back to a fixed value, some to the element's current one. The order
// matters where a value serves as another's fallback, as with the frame's widths.
void FrontChangeDlgNew::ReadFavourite(LWFileReader& r, FrontElement& e)
{
    e.SetState(int16_t(r.GetInt("AnzahlTueren")));
    e.SetTypeCode(FrontElement::DoorTypeLetter(r.GetInt("TuerenTyp")));
    // An angle is set only for a leaf marked open; otherwise the template's angle stays. Both
    // leaves read the same key, so two open leaves get the same angle.
    if (r.GetBool("Tuer1Offen", false))
        e.SetOpeningAngle1(r.GetInt("Oeffnungswinkel"));
    if (r.GetBool("Tuer2Offen", false))
        e.SetOpeningAngle2(r.GetInt("Oeffnungswinkel"));
    const int hinge = r.GetInt("Beschlagseite");
    // 2, 3 and 4 give 'r', 'o' and 'u'; any other number, such as 0 or 1, gives 'l'.
    e.SetHingeSide(hinge == 2 ? 'r' : hinge == 3 ? 'o' : hinge == 4 ? 'u' : 'l');
    static const char* const kGapKeys[5] = {"Links", "Rechts", "Oben", "Unten", "Mitte"};
    // The place of a key in the list is the gap's index, so the keys must keep their order.
    for (int i = 0; i < 5; ++i)
        e.SetGap(i, r.GetDimension(kGapKeys[i]));
    e.SetThickness(r.GetDimension("TuerenStaerke"));
    e.SetKind(r.GetShortDefault("Rahmen", 0));
    const TXString joint = r.GetText("RahmenTyp");
    // Only the first byte of the text counts, and an empty text gives 'H'. The cast keeps a byte
    // above 127 from becoming negative.
    e.SetFrameType(joint.IsEmpty() ? 'H' : static_cast<unsigned char>(joint.GetAt(0)));
    // The rails and stiles that run through belong to the joint: a favourite's own, else the template's.
    e.SetFrameFlagA(r.GetBoolDefault("QuerFriesDurchlaufend", e.GetFrameFlagA()));
    e.SetFrameFlagB(r.GetBoolDefault("LaengsFriesDurchlaufend", e.GetFrameFlagB()));
    // Read before the rails, whose width falls back to it: a width of 60 with no width of its own
    // for the rails gives rails of 60.
    e.SetFrameValueA(r.GetDimension("RahmenBreite"));
    e.SetFrameThickness(r.GetDimension("RahmenDicke"));
    // The rails as the front editor reads a favourite: its rail width (else the stiles'), its thickness and
    // addition to length; the template's own rails left no rails at all, or rails of another board.
    e.SetFrameValueB(r.GetDimensionDefault("RahmenQuerBreite", e.GetFrameValueA()));
    // Takes the thickness set a few steps above, so it has to come after it.
    e.SetFrameValueC(e.GetFrameThickness());
    e.SetFrameValueD(r.GetDimension("RahmenZugabe"));
    e.SetHasFilling(r.GetBool("RahmenFill", false));
    e.SetFrameValueE(r.GetDimension("RahmenVersatzFill"));
    e.SetFrameValueF(r.GetDimension("RahmenNuttiefeFill"));
    e.SetHasBars(r.GetBool("RahmenSteg", false));
    e.SetBarThickness(r.GetDimension("RahmenStegDicke"));
    e.SetBarWidth(r.GetDimension("RahmenStegBreite"));
    e.SetHorizontalBarCount(r.GetShortDefault("RahmenStegHoriz", 0));
    e.SetVerticalBarCount(r.GetShortDefault("RahmenStegVert", 0));
    static const char* const kChamferKeys[8] = {"FasenBreiteOU", "FasenHoeheOU", "FasenBreiteLR", "FasenHoeheLR",
                                                "FasenBreiteU",  "FasenHoeheU",  "FasenBreiteR",  "FasenHoeheR"};
    // The list follows the order of the chamfer block, a width and then a depth for top, left,
    // bottom and right. The fifth key therefore lands at place 4, the bottom width that the
    // chamfer check reads.
    for (int i = 0; i < 8; ++i)
        e.SetFrontChamfer(i, r.GetDimension(kChamferKeys[i]));
    e.SetChamferCode(r.GetShortDefault("FasenCode", 0));
    // Panel values E to H, then D, B, C and A.
    static const std::pair<const char*, int> kPanelKeys[8] = {
        {"FillProfilVersatz", 4},    {"FillProfilHeight1", 5},     {"FillProfilHeight2", 6},
        {"FillProfilWidth", 7},      {"RahmenProfilWidthOut", 3},  {"RahmenProfilHeightOut", 1},
        {"RahmenProfilWidthIn", 2},  {"RahmenProfilHeightIn", 0}};
    // Each key carries its own index because the keys do not stand in index order: the fifth one,
    // for example, sets value 3.
    for (const auto& [key, index] : kPanelKeys)
        e.SetPanelValue(index, r.GetDimension(key));
    // A front with handles takes one; "Griffe" false takes none.
    e.SetHandleCount(r.GetBool("Griffe", false) ? 1 : 0);
    e.SetHandleName(r.GetText("GriffName").c_str());
    e.SetHandleHorizontalOffset(0, r.GetDimension("DistanceX"));
    e.SetHandlePositionValue(0, r.GetDimension("DistanceY"));
    // Here the handle's index is the second argument, unlike in the calls around it, where it
    // comes first.
    e.SetHandlePosition(r.GetShortDefault("Placement", 0), 0);
    e.SetHandleRotation(0, r.GetShortDefault("GriffAngle", 0));
}

// ---------------------------------------------------------------------------------------------------
// The group dialogs: each edits the template; only the check boxes decide what reaches the units.

void FrontChangeDlgNew::RunKindDialog()
{
    // Declared before the dialog, the scope and the parent are destroyed after it, so the parent
    // window object outlives the dialog that uses it. The other group dialogs keep the same order.
    GuiResourceCheck scope;
    SubDialogWindowParent parent;
    FrontenTauschArtDialog dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, DrawersOnly(), &fTemplate);
    // The result is not needed: the dialog was given the template itself, so nothing has to be
    // copied back here.
    dialog.DoModal();
}

void FrontChangeDlgNew::RunGapDialog()
{
    GuiResourceCheck scope;
    SubDialogWindowParent parent;
    FrontenTauschLuftDialog dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, DrawersOnly(), &fTemplate);
    dialog.DoModal();
}

// The drawer opening is not part of the template and is fetched separately. It is taken on OK
// only, so a cancelled dialog leaves the earlier value.
void FrontChangeDlgNew::RunOpeningDialog()
{
    GuiResourceCheck scope;
    SubDialogWindowParent parent;
    FrontenTauschOpenDialog dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, &fTemplate);
    if (dialog.DoModal() == ui::IDOK)
        fDrawerOpening = dialog.GetDrawerOpening();
}

void FrontChangeDlgNew::RunHandleDialog()
{
    GuiResourceCheck scope;
    SubDialogWindowParent parent;
    FrontenTauschGriffDialog dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, &fTemplate);
    // Until the dialog has been confirmed once it starts with the placement kept; from then on it
    // starts with it not kept. Cancelling changes neither the stored choice nor this state.
    dialog.SetKeepPlacement(!fHandleDialogConfirmed);
    if (dialog.DoModal() == ui::IDOK) {
        fKeepHandlePlacement = dialog.GetKeepPlacement();
        fHandleDialogConfirmed = true;
    }
}

void FrontChangeDlgNew::RunBoardDialog()
{
    GuiResourceCheck scope;
    SubDialogWindowParent parent;
    FrontenTauschPlatteDialog dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, &fTemplate);
    dialog.DoModal();
}

// Works on the same template as the board dialog. Since the two check boxes exclude each other, at
// most one of the two groups is passed on as changed.
void FrontChangeDlgNew::RunFrameDialog()
{
    GuiResourceCheck scope;
    SubDialogWindowParent parent;
    FrontenTauschRahmenDialog dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, &fTemplate);
    dialog.DoModal();
}
