/*
 * Builds the material chooser's dialog and carries texts between its controls and two presenters.
 * The constructor gives the rows their ids and registers the view, CreateDialogLayout then
 * creates, places and aligns the controls, and OnInitializeContent has the presenters fill them.
 * Texture popups work as a round trip: a row passes its popup id to the presenter, and RowOfPopup
 * turns such an id back into a row when the view is called with one. Control events reach the
 * presenter last, after the favourites presenter has seen those of its own row.
 */
#include "materials/MaterialDialogView.h"

#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/VWClass.h"
#include "materials/FavoritesDialog.h"
#include "materials/MaterialDialogPresenter.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kListHelpTexts = 12042;

// Control ids of the dialog besides the presenter's.
enum : int32_t {
    // These ids and the presenter's share one number range and interleave: the board row takes 13
    // and 14 from here and 15 to 17 from there. A new id must be free in both enums.
    kConstructionGroup = 10, kDescriptionLabel = 11, kDescriptionField = 12,
    kBoardGroup = 13, kBoardLabel = 14,
    kCovering1Group = 18, kCovering1Label = 19,
    kCovering2Group = 23, kCovering2Label = 24,
    kEdgeGroup = 28, kEdgeLabel = 29,
    kLaminate1Group = 33, kLaminate1Label = 34, kLaminate1Field = 36,
    kLaminate2Group = 37, kLaminate2Label = 38, kLaminate2Field = 40,
    kLaminate3Group = 41, kLaminate3Label = 42, kLaminate3Field = 44,
    kNoteGroup = 45, kNoteField = 46, kFavoriteLabel = 47, kFavoriteGroup = 51,
};

// Texts by number.
enum : int16_t {
    kTitleConstruction = 23533, kTextOK = 19954, kTextCancel = 19304,
    kTextFavorite = 23558, kTextSave = 23560, kTextEdit = 23559,
};

// String numbers above 32767 arrive as negative 16-bit values.
constexpr int16_t Number(int value) { return static_cast<int16_t>(value > 32767 ? value - 65536 : value); }

// The three helpers pass every string number through Number, so callers write the plain positive
// value. 23535 passes unchanged, while 40000 would become 40000 - 65536 = -25536.
TXString Title(int number) { return GetDialogTitleString(Number(number)); }
TXString Control(int number) { return GetDialogControlString(Number(number)); }
TXString Help(int number) { return GetDialogResourceString(kListHelpTexts, Number(number)); }

const char* const kRowImage = "Vectorworks/ModeViewBar/Zoom.png";

// Alignment groups of the layout.
enum : int16_t { kAlignButtons = 12, kAlignFields = 13, kAlignPopups = 20, kAlignRight = 5, kAlignBottom = 10 };

}  // namespace

// ---- ChooseMaterialGroupCtrl ----

ChooseMaterialGroupCtrl::ChooseMaterialGroupCtrl(MaterialDialogPresenter& presenter, int32_t groupId,
                                                 int32_t labelId, int32_t buttonId, int32_t fieldId, int32_t popupId)
    : VWGroupBoxCtrl(groupId), fLabel(labelId), fButton(buttonId), fField(fieldId), fPopup(popupId),
      fPresenter(presenter)
{
}

ChooseMaterialGroupCtrl::~ChooseMaterialGroupCtrl() = default;

bool ChooseMaterialGroupCtrl::Create(VWFC::VWUI::VWDialog* dialog, const TXString& label, const TXString& imagePath,
                                     int16_t fieldWidth, int16_t popupWidth)
{
    bool ok = VWGroupBoxCtrl::CreateControl(dialog, TXString(), false);
    // The call stands left of && so that it runs even when ok is already false; swapped, the first
    // failure would skip the remaining controls.
    ok = fLabel.CreateControl(dialog, label, kLayoutDefaultWidth) && ok;
    ok = fButton.CreateControl(dialog, imagePath) && ok;
    // Without a popup the field also takes the popup's width, so a board row of 25 and 23 gets a
    // field of 48. The sum is an int and needs the cast back.
    if (!HasPopup())
        return fField.CreateControl(dialog, TXString(), static_cast<int16_t>(fieldWidth + popupWidth), 1) && ok;
    ok = fField.CreateControl(dialog, TXString(), fieldWidth, 1) && ok;
    return fPopup.CreateControl(dialog, popupWidth) && ok;
}

void ChooseMaterialGroupCtrl::AddToLayout()
{
    VWFC::VWUI::VWDialog* dialog = GetDialog();
    // The items are linked through the dialog, so a row that has none is left as it is. The chain
    // runs label, button, field, popup, each to the right of the one before.
    if (!dialog)
        return;
    dialog->SetFirstGroupItem(GetControlID(), fLabel.GetControlID());
    dialog->SetRightItem(fLabel.GetControlID(), fButton.GetControlID(), 0, 0);
    dialog->SetRightItem(fButton.GetControlID(), fField.GetControlID(), 0, 0);
    if (HasPopup())
        dialog->SetRightItem(fField.GetControlID(), fPopup.GetControlID(), 0, 0);
}

void ChooseMaterialGroupCtrl::SetHelpTexts(const TXString& button, const TXString& field, const TXString& popup)
{
    fButton.SetHelpText(button);
    fField.SetHelpText(field);
    if (HasPopup())
        fPopup.SetHelpText(popup);
}

void ChooseMaterialGroupCtrl::RefreshTexturePopup(const TXString& text)
{
    // The row doesn't know which textures to offer; it hands its popup id and the wanted text to
    // the presenter.
    if (HasPopup())
        fPresenter.UpdateTexturePopup(fPopup.GetControlID(), text);
}

void ChooseMaterialGroupCtrl::FillTexturePopup(const LWTXStringArray& entries, const TXString& selected)
{
    if (!HasPopup())
        return;
    // Emptying the popup first keeps item positions equal to entry positions, which the selection
    // below relies on.
    fPopup.Clear();
    // Position 0 stands when no entry matches, so an unknown text ends on the first entry.
    int16_t chosen = 0;
    for (size_t i = 0; i < entries.GetSize(); ++i) {
        fPopup.AddItem(entries.GetAt(i));
        // The loop goes on after a match, so among equal entries the last wins: for "Oak", "Pine",
        // "oak" and the text "OAK", chosen goes to 0 and then to 2.
        if (entries.GetAt(i).EqualNoCase(selected.view()))
            chosen = static_cast<int16_t>(i);
    }
    // An empty list has no position 0 to select.
    if (entries.GetSize() > 0)
        fPopup.SelectItem(chosen);
}

TXString ChooseMaterialGroupCtrl::GetTexture() const
{
    if (!HasPopup())
        return TXString();
    // A negative index means that nothing is selected. The caller gets an empty text then, just as
    // for a row without popup.
    const int16_t index = fPopup.GetSelectedIndex();
    return index < 0 ? TXString() : fPopup.GetItemText(index);
}

void ChooseMaterialGroupCtrl::AlignButton(int16_t group)
{
    // Items given the same group number line up on their left edges, so each row must pass the
    // same number for its buttons to form a column.
    if (VWFC::VWUI::VWDialog* dialog = GetDialog())
        dialog->AlignItemEdge(fButton.GetControlID(), kAlignLeftEdge, group, kAlignByResize);
}

void ChooseMaterialGroupCtrl::AlignField(int16_t group)
{
    if (VWFC::VWUI::VWDialog* dialog = GetDialog())
        dialog->AlignItemEdge(fField.GetControlID(), kAlignLeftEdge, group, kAlignByResize);
}

void ChooseMaterialGroupCtrl::AlignPopup(int16_t group)
{
    if (VWFC::VWUI::VWDialog* dialog = GetDialog(); dialog && HasPopup())
        dialog->AlignItemEdge(fPopup.GetControlID(), kAlignLeftEdge, group, kAlignByResize);
}

// ---- MaterialDialogView ----

MaterialDialogView::MaterialDialogView(MaterialDialogPresenter& presenter, FavoritesPresenter& favorites)
    : fPresenter(presenter), fFavorites(favorites), fConstruction(kConstructionGroup),
      fDescriptionLabel(kDescriptionLabel), fDescription(kDescriptionField), fNoteGroup(kNoteGroup),
      fNote(kNoteField), fFavoriteLabel(kFavoriteLabel), fFavoritePopup(kMaterialFavoritesPopup),
      fFavoriteSave(kMaterialFavoritesSave), fFavoriteEdit(kMaterialFavoritesEdit), fFavoriteGroup(kFavoriteGroup),
      fBoard(presenter, kBoardGroup, kBoardLabel, kMaterialBoardButton, kMaterialBoardField,
             presenter.HasTextures() ? kMaterialBoardPopup : kNoTexturePopup),
      fCovering1(presenter, kCovering1Group, kCovering1Label, kMaterialCovering1Button, kMaterialCovering1Field,
                 presenter.HasTextures() ? kMaterialCovering1Popup : kNoTexturePopup),
      fCovering2(presenter, kCovering2Group, kCovering2Label, kMaterialCovering2Button, kMaterialCovering2Field,
                 presenter.HasTextures() ? kMaterialCovering2Popup : kNoTexturePopup),
      fEdge(presenter, kEdgeGroup, kEdgeLabel, kMaterialEdgeButton, kMaterialEdgeField,
            presenter.HasTextures() ? kMaterialEdgePopup : kNoTexturePopup),
      fLaminate1(presenter, kLaminate1Group, kLaminate1Label, kMaterialLaminate1Button, kLaminate1Field),
      fLaminate2(presenter, kLaminate2Group, kLaminate2Label, kMaterialLaminate2Button, kLaminate2Field),
      fLaminate3(presenter, kLaminate3Group, kLaminate3Label, kMaterialLaminate3Button, kLaminate3Field)
{
    // Both presenters are held by reference and must outlive the view. The popup ids were fixed in
    // the initialisers above, so HideTextures must be called before construction; HideCoverings
    // and HideEdge are read again when the layout is created.
    fPresenter.SetView(this);
    fFavorites.SetView(this);
    SetSavedSettingsKey("lindwerk", "MaterialDialogView");
}

MaterialDialogView::~MaterialDialogView()
{
    // The presenters hold a plain pointer to this view, which would dangle if it were not cleared
    // here.
    fPresenter.SetView(nullptr);
    fFavorites.SetView(nullptr);
}

bool MaterialDialogView::CreateDialogLayout()
{
    if (!CreateDialog(Title(kTitleConstruction), Control(kTextOK), Control(kTextCancel), true))
        return false;
    const bool coverings = fPresenter.HasCoverings();
    // The edging row depends on the coverings: HideCoverings alone removes it too, even while
    // HasEdge is still true.
    const bool edge = coverings && fPresenter.HasEdge();
    // Favourites row.
    if (!fFavoriteGroup.CreateControl(this, TXString(), false) ||
        !fFavoriteLabel.CreateControl(this, Control(kTextFavorite), kLayoutDefaultWidth) ||
        !fFavoritePopup.CreateControl(this, 50) || !fFavoriteSave.CreateControl(this, Control(kTextSave)) ||
        !fFavoriteEdit.CreateControl(this, Control(kTextEdit)))
        return false;
    SetFirstGroupItem(kFavoriteGroup, kFavoriteLabel);
    SetRightItem(kFavoriteLabel, kMaterialFavoritesPopup);
    SetRightItem(kMaterialFavoritesPopup, kMaterialFavoritesSave);
    SetRightItem(kMaterialFavoritesSave, kMaterialFavoritesEdit);
    // Construction box.
    if (!fConstruction.CreateControl(this, Control(32066), true) ||
        !fDescriptionLabel.CreateControl(this, Control(23534), kLayoutDefaultWidth) ||
        !fDescription.CreateControl(this, TXString(), 50, 1))
        return false;
    // One table drives creation, placement and alignment, so the three loops agree on which rows
    // exist. The order of its entries is the order of the rows from top to bottom.
    struct Row {
        ChooseMaterialGroupCtrl* row;
        int label;
        int16_t fieldWidth, popupWidth;
        bool present;
    };
    const Row rows[] = {
        {&fBoard, 23535, 25, 23, true},      {&fCovering1, 23536, 25, 23, coverings},
        {&fCovering2, 23537, 25, 23, coverings}, {&fEdge, 32073, 25, 23, edge},
        {&fLaminate1, 23538, 50, 0, true},   {&fLaminate2, 23539, 50, 0, true},
        {&fLaminate3, 23540, 50, 0, true},
    };
    // A hidden row is never created, so the later loops must skip it as well. The first row that
    // fails ends the layout.
    for (const Row& r : rows)
        if (r.present && !r.row->Create(this, Control(r.label), kRowImage, r.fieldWidth, r.popupWidth))
            return false;
    // Note box.
    if (!fNoteGroup.CreateControl(this, Control(23541), true) || !fNote.CreateControl(this, TXString(), 50, 20))
        return false;
    // Placement.
    SetFirstLayoutItem(kFavoriteGroup);
    SetBelowItem(kFavoriteGroup, kConstructionGroup, 0, 2);
    SetRightItem(kConstructionGroup, kNoteGroup);
    SetFirstGroupItem(kConstructionGroup, kDescriptionLabel);
    SetRightItem(kDescriptionLabel, kDescriptionField);
    // Holds the item the next row goes below. Hidden rows don't change it, so the chain closes
    // over them: without coverings, the first finishing row (33) goes directly below the board row
    // (13).
    int32_t previous = kDescriptionLabel;
    for (const Row& r : rows) {
        if (!r.present)
            continue;
        // Only the first row, directly below the description, gets the extra offset of 1.
        SetBelowItem(previous, r.row->GetControlID(), 0, previous == kDescriptionLabel ? 1 : 0);
        r.row->AddToLayout();
        previous = r.row->GetControlID();
    }
    SetFirstGroupItem(kNoteGroup, kNoteField);
    // Alignment.
    AlignItemEdge(kDescriptionField, kAlignLeftEdge, kAlignFields, kAlignByResize);
    // The id fields use the same group as the description field aligned above, so all of them
    // start at one left edge. AlignPopup does nothing for rows without popup.
    for (const Row& r : rows) {
        if (!r.present)
            continue;
        r.row->AlignButton(kAlignButtons);
        r.row->AlignField(kAlignFields);
        r.row->AlignPopup(kAlignPopups);
    }
    // The note box and the favourites row share a right edge: the box is resized to reach it, the
    // row is moved. The next two calls likewise bring both boxes to one bottom edge by resizing.
    AlignItemEdge(kNoteGroup, kAlignRightEdge, kAlignRight, kAlignByResize);
    AlignItemEdge(kFavoriteGroup, kAlignRightEdge, kAlignRight, kAlignByShift);
    AlignItemEdge(kNoteGroup, kAlignBottomEdge, kAlignBottom, kAlignByResize);
    AlignItemEdge(kConstructionGroup, kAlignBottomEdge, kAlignBottom, kAlignByResize);
    SetHelpTexts();
    return true;
}

void MaterialDialogView::SetHelpTexts()
{
    // Ids 1 and 2 are the dialog's own OK and Cancel buttons, which CreateDialog makes.
    SetHelpText(1, Help(23542));
    SetHelpText(2, Help(23543));
    SetHelpText(kFavoriteLabel, Help(23564));
    SetHelpText(kMaterialFavoritesPopup, Help(23564));
    SetHelpText(kMaterialFavoritesSave, Help(23565));
    SetHelpText(kMaterialFavoritesEdit, Help(23566));
    SetHelpText(kDescriptionField, Help(23544));
    SetHelpText(kNoteField, Help(23557));
    fBoard.SetHelpTexts(Help(23545), Help(23546), Help(23567));
    // The nesting repeats the rule of the layout, so hidden rows get no help texts.
    if (fPresenter.HasCoverings()) {
        fCovering1.SetHelpTexts(Help(23547), Help(23548), Help(23568));
        fCovering2.SetHelpTexts(Help(23549), Help(23550), Help(23569));
        if (fPresenter.HasEdge())
            fEdge.SetHelpTexts(Help(32074), Help(32075), Help(23570));
    }
    // The finishing rows have no popup, so the empty third text is never used.
    fLaminate1.SetHelpTexts(Help(23551), Help(23552), TXString());
    fLaminate2.SetHelpTexts(Help(23553), Help(23554), TXString());
    fLaminate3.SetHelpTexts(Help(23555), Help(23556), TXString());
}

// The ids are matched whether or not textures are shown. With textures hidden, 17 still yields the
// board row, and that row's own HasPopup check makes the call do nothing.
ChooseMaterialGroupCtrl* MaterialDialogView::RowOfPopup(int popupId)
{
    switch (popupId) {
    case kMaterialBoardPopup: return &fBoard;
    case kMaterialCovering1Popup: return &fCovering1;
    case kMaterialCovering2Popup: return &fCovering2;
    case kMaterialEdgePopup: return &fEdge;
    default: return nullptr;
    }
}

void MaterialDialogView::RefreshTexturePopups()
{
    for (ChooseMaterialGroupCtrl* row : {&fBoard, &fCovering1, &fCovering2, &fEdge})
        row->RefreshTexturePopup(TXString());
}

// The entry for no texture borrows the name of the none class instead of a dialog text of its own.
TXString MaterialDialogView::GetNoTextureText() { return VWClass::GetNoneClassName(); }
TXString MaterialDialogView::GetClassTextureText() { return Control(23571); }
TXString MaterialDialogView::GetOtherTexturesText() { return Control(23572); }

// An unknown id gives an empty text, which callers can't tell from a popup without selection.
TXString MaterialDialogView::GetTextureChoice(int popupId)
{
    ChooseMaterialGroupCtrl* row = RowOfPopup(popupId);
    return row ? row->GetTexture() : TXString();
}

void MaterialDialogView::FillTexturePopup(int popupId, const LWTXStringArray& entries, const TXString& selected)
{
    if (ChooseMaterialGroupCtrl* row = RowOfPopup(popupId))
        row->FillTexturePopup(entries, selected);
}

// This doesn't just select an entry: SetTexture leads to the presenter's UpdateTexturePopup.
// Calling it from within that method would loop; FillTexturePopup is the call that works on the
// popup directly.
void MaterialDialogView::SetTextureChoice(int popupId, const TXString& text)
{
    if (ChooseMaterialGroupCtrl* row = RowOfPopup(popupId))
        row->SetTexture(text);
}

int16_t MaterialDialogView::SetFavorites(const TXStringArray& names) { return FillFavoritesMenu(fFavoritePopup, names); }

void MaterialDialogView::SelectFavorite(int16_t index) { fFavoritePopup.SelectItem(index); }

void MaterialDialogView::OnInitializeContent()
{
    // The controls exist by now but are still without content. The favourites popup is filled
    // first, then the edited values are shown.
    fFavorites.UpdateView();
    fPresenter.ShowModel();
}

// This is the one place where the view asks for the values to be stored; it has no handler of its
// own for Cancel.
void MaterialDialogView::OnDefaultButtonEvent() { fPresenter.OnOK(); }

void MaterialDialogView::OnControlEventWithData(int32_t controlId, intptr_t data)
{
    // The cases end in break, not return, so favourites events also go on to the presenter below,
    // after the favourites presenter has dealt with them.
    switch (controlId) {
    case kMaterialFavoritesPopup: fFavorites.OnFavoriteChosen(controlId, data); break;
    case kMaterialFavoritesSave: fFavorites.OnSave(controlId, data); break;
    case kMaterialFavoritesEdit: fFavorites.OnEdit(controlId, data); break;
    default: break;
    }
    fPresenter.OnControlEvent(controlId, data);
}
