/*
 * Edits the top and bottom covers of a cabinet unit: switches, thicknesses, overhangs, offsets and
 * two scribe states stepped by clicking pictures. LoadFromUnit copies the unit into members,
 * ShowValues puts them into the controls, ReadControls takes them back, and StoreValues writes
 * them to the unit on OK. Presets work on the same members, so a load has to be followed by
 * ShowValues and UpdateControls. The document preset variant reuses this dialog but stores into a
 * preset file instead of the unit.
 */
#include "cabinet/object/TopDialogNew.h"

#include "cabinet/object/DetailDialogIds.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "materials/CErrorMaterialDialog.h"
#include "dialogs/DialogWindowParent.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "model/unit/FillingsModel.h"

namespace {

// Document preset switch and name of the finished-top slot.
TXString TopPresetPath(const TXString& name)
{
    // An empty name and the default favourite's name both stand for the single default file; other
    // names are looked up in the preset folder. Callers test the result for empty before they open
    // it.
    if (name.IsEmpty() || name == GetCommonString(kCommonDefaultFavorite))
        return GetNameString(kNameFinishedShelfFile);
    return PresetFilePath(GetNameString(kNameFinishedShelvesFolder), name);
}

// EnableControls switches this list and the bottom one as a block. A new value field belongs in
// one of them, otherwise it stays editable while the document preset is in use.
constexpr int kTopValueControls[] = {TopDialogNew::kTopThickness, TopDialogNew::kTopRight, TopDialogNew::kTopLeft,
                                     TopDialogNew::kTopFront, TopDialogNew::kTopBack, TopDialogNew::kTopOffset,
                                     TopDialogNew::kTopOn};
constexpr int kBottomValueControls[] = {TopDialogNew::kBottomThickness, TopDialogNew::kBottomRight,
                                        TopDialogNew::kBottomLeft, TopDialogNew::kBottomFront,
                                        TopDialogNew::kBottomBack, TopDialogNew::kBottomOffset,
                                        TopDialogNew::kBottomOn};

// The help texts of the controls, the description field first.
constexpr int kHelpField = 8998, kHelpDefault = 1400;
// InitDialog registers these pairs in a loop. The OK button is left out because its help text
// differs between the two dialogs and comes from OkHelpText.
constexpr struct {
    int control, help;
} kHelpTexts[] = {
    {TopDialogNew::kTopOn, 6900},         {TopDialogNew::kTopThickness, 6901},  {TopDialogNew::kTopRight, 6902},
    {TopDialogNew::kTopLeft, 6903},       {TopDialogNew::kTopFront, 6904},      {TopDialogNew::kTopBack, 6905},
    {TopDialogNew::kTopOffset, 6906},     {TopDialogNew::kBottomOn, 6907},      {TopDialogNew::kBottomThickness, 6908},
    {TopDialogNew::kBottomRight, 6909},   {TopDialogNew::kBottomLeft, 6910},    {TopDialogNew::kBottomFront, 6911},
    {TopDialogNew::kBottomBack, 6912},    {TopDialogNew::kBottomOffset, 6913},  {TopDialogNew::kTopScribe, 6914},
    {TopDialogNew::kBottomScribe, 6915},  {kControlPresetSaveButton, 4502},     {TopDialogNew::kFittings, 6916},
    {ui::IDCANCEL, 5450},
};
constexpr int kHelpConfirm = 5454, kHelpSaveToDocument = 4151;

// The bottom state whose sides stand on the plinth.
bool BottomOnPlinth(int state) { return state == 1 || state == 2 || state == 3; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preset

TopDialogNew* CTopPreset::Dialog() const { return static_cast<TopDialogNew*>(GetDialog()); }
TXString CTopPreset::GetFolder() { return GetNameString(kNameFinishedShelvesFolder); }
TXString CTopPreset::GetDefaultFileName() { return GetNameString(kNameFinishedShelfFile); }

// Forwards to the dialog that registered itself through SetDialog in its constructor; with no
// dialog set, nothing is read. The values land in the dialog's members, which ReadPresetValues
// fills.
void CTopPreset::ReadValues(LWFileReader& reader)
{
    if (TopDialogNew* dialog = Dialog())
        dialog->ReadPresetValues(reader);
}

void CTopPreset::WriteValues(LWFileWriter& writer)
{
    if (TopDialogNew* dialog = Dialog())
        dialog->WritePresetValues(writer);
}

// Gives an empty name while the switch is off, even if a name is stored. UpdateControls relies on
// this and then leaves the popup selection as it is.
TXString CTopPreset::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kTop) ? defaults.GetName(DocumentPrefData::kTop) : TXString();
}

bool CTopPreset::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kTop);
}

void CTopPreset::MarkDocumentCategory(DocumentPresetMarks& marks) { marks.marks[kDocumentChangeTop] = 1; }

// ---------------------------------------------------------------------------------------------
// Picture items

TopDialogItem::TopDialogItem(TopDialogNew* dialog, int32_t pictureId)
    : PictureDialogItem(dialog, pictureId), fTopDialog(dialog)
{
}

// A click on the picture of a cover that is switched off is ignored, so the state cannot change
// unnoticed. The bottom picture below follows the same rule with its own switch.
void DeckplatteDialogItem::OnClick()
{
    if (fTopDialog->IsTopOn())
        fTopDialog->StepTopScribeState();
}

void StellplatteDialogItem::OnClick()
{
    if (fTopDialog->IsBottomOn())
        fTopDialog->StepBottomScribeState();
}

// ---------------------------------------------------------------------------------------------
// Dialog

MaterialStaerkeTopView::MaterialStaerkeTopView(ExternalDialog* dialog, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(dialog), unit, ConstructionGroupRef(TopDialogNew::kTopPartKind),
                            TopDialogNew::kTopThickness, TopDialogNew::kTopMaterialLabel,
                            TopDialogNew::kTopMaterialButton, TopDialogNew::kTopWarning)
{
}

// Returns the thickness stored in the unit, not the one typed into the dialog, and 0 without a
// unit.
double MaterialStaerkeTopView::GetModelThickness() { return fUnit ? fUnit->GetTopCoverThickness() : 0; }

MaterialStaerkeBottomView::MaterialStaerkeBottomView(ExternalDialog* dialog, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(dialog), unit, ConstructionGroupRef(TopDialogNew::kBottomPartKind),
                            TopDialogNew::kBottomThickness, TopDialogNew::kBottomMaterialLabel,
                            TopDialogNew::kBottomMaterialButton, TopDialogNew::kBottomWarning)
{
}

double MaterialStaerkeBottomView::GetModelThickness() { return fUnit ? fUnit->GetBottomCoverThickness() : 0; }

TopDialogNew::TopDialogNew(IHost* hostContext, CWnd* parent, CabinetUnit* unit)
    : ExternalDialog(hostContext, kTemplate, parent), fUnit(unit),
      fTopView(std::make_unique<MaterialStaerkeTopView>(this, unit)),
      fBottomView(std::make_unique<MaterialStaerkeBottomView>(this, unit))
{
    fPreset.SetDialog(this);
    // Runs before the window exists, so it fills members only; InitDialog brings them into the
    // controls later.
    LoadFromUnit();
    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { OnPresetChoice(); });
    OnCommandId(kControlPresetSaveButton, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    // ReadControls has to come first: it picks up the new state of the check box, which
    // ApplyDocumentPreset then tests to decide whether to load the preset.
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] {
        ReadControls();
        ApplyDocumentPreset();
    });
    for (int id : {kTopBack, kBottomBack, kBottomFront, kBottomLeft, kBottomRight, kTopFront, kTopLeft, kTopRight})
        OnCommandId(id, ui::EN_CHANGE, [this] { OnValueChanged(); });
    // A typed thickness shows its board and redraws its warning at once.
    OnCommandId(kTopThickness, ui::EN_CHANGE, [this] { fTopView->OnThicknessEdited(); });
    OnCommandId(kBottomThickness, ui::EN_CHANGE, [this] { fBottomView->OnThicknessEdited(); });
    for (MaterialThicknessView* view : {static_cast<MaterialThicknessView*>(fTopView.get()),
                                        static_cast<MaterialThicknessView*>(fBottomView.get())})
        OnCommandId(view->GetButtonId(), ui::BN_CLICKED, [this, view] {
            // ShowValues rewrites the controls from the members afterwards, so entries typed but
            // not yet read would be lost without this call.
            ReadControls();
            view->OnChooseMaterial();
            ShowValues();
            UpdateControls();
        });
    for (int id : {kTopOn, kBottomOn})
        OnCommandId(id, ui::BN_CLICKED, [this] {
            ReadControls();
            OnValueChanged();
        });
    OnCommandId(kFittings, ui::BN_CLICKED, [this] { OnFittings(); });
}

void TopDialogNew::OnFittings()
{
    if (!fUnit)
        return;
    AllgemeinerBeschlaegeDialog dialog(fUnit, MakeTag('T', 'O', 'P', 'P'), nullptr);
    dialog.Run();
}

bool TopDialogNew::OnInitDialog() { return ExternalDialog::OnInitDialog(); }

// Derives the two scribe states as well as copying values. Top: 0 without scribes, 1 with scribes,
// 2 when the width runs to the panels on both sides. Bottom: 0 without scribes and off the plinth,
// 3 without scribes on the plinth, 1 with scribes on the plinth, 4 with scribes off it, 2 when the
// width runs to the panels on both sides. Without a unit the members keep their initial values.
void TopDialogNew::LoadFromUnit()
{
    if (!fUnit)
        return;
    CabinetUnit& u = *fUnit;
    const FillingsModel* fillings = u.GetFillingsModel();
    // One side with a position above 0 is enough to count as having scribes; a unit without a
    // fillings model has none.
    fScribes = fillings && (fillings->GetRecord()->GetPosLeft() > 0 || fillings->GetRecord()->GetPosRight() > 0);
    fTopScribeState = fScribes ? (u.HasTopWidthToPanels() && u.HasTopWidthToPanelsR() ? 2 : 1) : 0;
    const bool onPlinth = u.IsBottomCoverOnPlinth();
    fBottomScribeState = onPlinth ? 3 : 0;
    // Width to the panels outranks the plinth here. A unit with scribes, on the plinth and with
    // just one of the two width flags set gets state 1; with both flags it gets 2.
    if (fScribes)
        fBottomScribeState = u.HasBottomWidthToPanels() && u.HasBottomWidthToPanelsR() ? 2 : (onPlinth ? 1 : 4);
    fTopOn = u.HasCover();
    fBottomOn = u.HasBottomCover();
    fTopRight = u.GetTopOverhangRight();
    fTopLeft = u.GetTopOverhangLeft();
    fTopFront = u.GetTopOverhangFront();
    fTopBack = u.GetTopOverhangBack();
    fBottomRight = u.GetBottomOverhangRight();
    fBottomLeft = u.GetBottomOverhangLeft();
    fBottomFront = u.GetBottomOverhangFront();
    fBottomBack = u.GetBottomOverhangBack();
    fTopOffset = u.GetTopCoverOffset();
    fBottomOffset = u.GetBottomCoverOffset();
    fTopThickness = u.GetTopCoverThickness();
    fBottomThickness = u.GetBottomCoverThickness();
    fUseDocumentPreset = u.TopUsesDocumentDefaults();
}

bool TopDialogNew::InitDialog()
{
    // The title and the texts of 8972, 8971 and 9920 are the template's.
    SetStandardTexts();
    SetItemText(kFittings, GetControlString(kCtlFittings));
    SetItemText(kControlFavoriteLabel, GetControlString(kCtlFavoriteLabel));
    SetItemText(kUseDocumentPreset, GetControlString(kCtlUseDocumentPreset));
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (const auto& h : kHelpTexts)
        AddHelpItem(h.control, h.help);
    AddHelpItem(ui::IDOK, OkHelpText());
    AttachIconButton(fFittingsButton, kFittings, kIconPartFittings);
    AttachPresetSaveButton(fPresetSaveButton);
    fTopView->SetupButton();
    fBottomView->SetupButton();
    AddPictureItem(fTopChecker.CreateDialogItem(this, kTopWarning));
    AddPictureItem(fBottomChecker.CreateDialogItem(this, kBottomWarning));
    // The pointers are kept as well as handed over, because UpdateControls later enables or
    // disables these pictures and IsScribePictureActive asks for their state.
    fTopScribeItem = new DeckplatteDialogItem(this, kTopScribe);
    fBottomScribeItem = new StellplatteDialogItem(this, kBottomScribe);
    AddPictureItem(fTopScribeItem);
    AddPictureItem(fBottomScribeItem);
    fPreset.FillPopup(kPresetPopup);
    // Fills the controls before the document preset is applied, so a unit that does not use one
    // already shows its own values. ApplyDocumentPreset then overwrites them if the flag and the
    // document's switch are both set.
    ShowValues();
    ApplyDocumentPreset();
    UpdateControls();
    FocusItem(kTopThickness, true);
    // The general fittings belong to a unit: without one there is nothing to assign them to.
    ShowItem(kFittings, fUnit != nullptr);
    return true;
}

void TopDialogNew::ShowValues()
{
    // Setting an edit field raises its change notification. The guard makes OnValueChanged return
    // at once; otherwise the first field set would trigger ReadControls, which would overwrite the
    // remaining members with the old contents of controls not yet filled, and the preset selection
    // would be reset.
    UpdatingGuard guard(this);
    SetCheck(kTopOn, fTopOn);
    SetCheck(kBottomOn, fBottomOn);
    SetItemDimensionOrDash(kTopThickness, fTopThickness);
    SetItemDimensionOrDash(kTopRight, fTopRight);
    SetItemDimensionOrDash(kTopLeft, fTopLeft);
    SetItemDimensionOrDash(kTopFront, fTopFront);
    SetItemDimensionOrDash(kTopBack, fTopBack);
    SetItemDimensionOrDash(kTopOffset, fTopOffset);
    SetItemDimensionOrDash(kBottomThickness, fBottomThickness);
    SetItemDimensionOrDash(kBottomRight, fBottomRight);
    SetItemDimensionOrDash(kBottomLeft, fBottomLeft);
    SetItemDimensionOrDash(kBottomFront, fBottomFront);
    SetItemDimensionOrDash(kBottomBack, fBottomBack);
    SetItemDimensionOrDash(kBottomOffset, fBottomOffset);
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    fTopView->SetThickness(fTopThickness);
    fTopView->ShowMaterialLabel(fTopThickness);
    fBottomView->SetThickness(fBottomThickness);
    fBottomView->ShowMaterialLabel(fBottomThickness);
}

// Reloads the checker with the unit's stored thickness and the one now in the field, so the answer
// follows the typing. Draw asks on every paint; a cover that is switched off gives no warning.
bool TopDialogNew::IsTopThicknessUnavailable()
{
    fTopChecker.Init(fUnit, fUnit ? fUnit->GetTopCoverThickness() : 0, fTopView->ReadThickness(), kTopPartKind);
    return fTopOn && fTopChecker.IsThicknessUnavailable();
}

bool TopDialogNew::IsBottomThicknessUnavailable()
{
    fBottomChecker.Init(fUnit, fUnit ? fUnit->GetBottomCoverThickness() : 0, fBottomView->ReadThickness(),
                        kBottomPartKind);
    return fBottomOn && fBottomChecker.IsThicknessUnavailable();
}

// Despite its yes or no answer this can open dialogs: for each cover that is on and needs a board
// choice it runs the board dialog. Cancelling the first one ends the loop, so the bottom is not
// asked about after a cancelled top. True keeps the main dialog open.
bool TopDialogNew::HasInputError()
{
    ReadControls();
    const struct {
        bool on;
        MaterialStaerkeChecker& checker;
        double stored;
        MaterialThicknessView& view;
        int partKind;
    } fields[] = {
        {fTopOn, fTopChecker, fUnit ? fUnit->GetTopCoverThickness() : 0, *fTopView, kTopPartKind},
        {fBottomOn, fBottomChecker, fUnit ? fUnit->GetBottomCoverThickness() : 0, *fBottomView, kBottomPartKind},
    };
    for (const auto& f : fields) {
        if (!f.on)
            continue;
        // The checker has to be loaded with the current pair of thicknesses before
        // NeedsBoardChoice is asked, since it may still hold those of the last paint.
        f.checker.Init(fUnit, f.stored, f.view.ReadThickness(), f.partKind);
        if (f.checker.NeedsBoardChoice() && f.checker.RunBoardDialog(this) == CErrorMaterialDialog::kCancel)
            return true;
    }
    return false;
}

// Copies the controls into the members. The scribe states are not among them: they have no control
// to be read from and live in fTopScribeState and fBottomScribeState alone, so this call never
// undoes a click on a picture.
void TopDialogNew::ReadControls()
{
    fTopOn = GetCheck(kTopOn) == 1;
    fBottomOn = GetCheck(kBottomOn) == 1;
    fTopThickness = GetItemDimensionOrDash(kTopThickness);
    fTopRight = GetItemDimensionOrDash(kTopRight);
    fTopLeft = GetItemDimensionOrDash(kTopLeft);
    fTopFront = GetItemDimensionOrDash(kTopFront);
    fTopBack = GetItemDimensionOrDash(kTopBack);
    fTopOffset = GetItemDimensionOrDash(kTopOffset);
    fBottomThickness = GetItemDimensionOrDash(kBottomThickness);
    fBottomRight = GetItemDimensionOrDash(kBottomRight);
    fBottomLeft = GetItemDimensionOrDash(kBottomLeft);
    fBottomFront = GetItemDimensionOrDash(kBottomFront);
    fBottomBack = GetItemDimensionOrDash(kBottomBack);
    fBottomOffset = GetItemDimensionOrDash(kBottomOffset);
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) == 1;
}

void TopDialogNew::EnableControls(bool enable)
{
    for (int id : kTopValueControls)
        EnableItem(id, enable);
    for (int id : kBottomValueControls)
        EnableItem(id, enable);
}

// Works from general to special: everything is enabled first, then single fields are restricted by
// the cover switches and scribe states, and the document preset comes last so that its lock
// overrides the rest. Moving the lock further up would let the single calls open fields again.
void TopDialogNew::UpdateControls()
{
    EnableControls(true);
    ShowItem(kNoTopText, false);
    for (int id : {kTopFront, kTopBack, kTopOffset})
        EnableItem(id, fTopOn);
    fTopView->EnableControls(fTopOn);
    // In state 2 the width is given by the panels and StoreValues writes 0 for both side
    // overhangs, so the fields take no input. The bottom follows the same rule.
    EnableItem(kTopRight, fTopOn && fTopScribeState != 2);
    EnableItem(kTopLeft, fTopOn && fTopScribeState != 2);
    for (int id : {kBottomFront, kBottomBack, kBottomOffset})
        EnableItem(id, fBottomOn);
    fBottomView->EnableControls(fBottomOn);
    EnableItem(kBottomRight, fBottomOn && fBottomScribeState != 2);
    EnableItem(kBottomLeft, fBottomOn && fBottomScribeState != 2);
    RedrawItem(kTopWarning, true);
    RedrawItem(kBottomWarning, true);
    // The top's scribe picture steps only over scribes; the bottom's also steps its plinth states.
    if (fTopScribeItem)
        fTopScribeItem->SetEnabled(fScribes && fTopOn);
    if (fBottomScribeItem)
        fBottomScribeItem->SetEnabled(fBottomOn);
    if (fUseDocumentPreset) {
        EnableControls(false);
        DisableItem(kPresetPopup);
        DisableItem(kControlPresetSaveButton);
        DocumentPrefData defaults;
        defaults.Load();
        const TXString name = fPreset.GetDocumentPresetName(defaults);
        // With the document's switch off the name is empty and the popup keeps its selection,
        // though the controls stay locked.
        if (!name.IsEmpty())
            fPreset.SelectPopupText(kPresetPopup, name);
    } else {
        EnableItem(kPresetPopup, true);
        EnableItem(kControlPresetSaveButton, true);
    }
    RedrawItem(kTopScribe, true);
    RedrawItem(kBottomScribe, true);
}

// Runs for edits by the user. Edited values no longer stand for the chosen preset, so the popup
// goes back to its first entry. UpdateControls comes after that because, with the document preset
// in use, it selects the preset's name again.
void TopDialogNew::OnValueChanged()
{
    if (IsUpdating())
        return;
    ReadControls();
    ResetPresetSelection();
    UpdateControls();
}

void TopDialogNew::ResetPresetSelection() { SelectComboIndex(kPresetPopup, 0); }

// With scribes the state alternates between 1 and 2; without them it is held at 0. An unchanged
// state skips OnValueChanged and so leaves the preset selection alone.
void TopDialogNew::StepTopScribeState()
{
    const int before = fTopScribeState;
    if (!fScribes)
        fTopScribeState = 0;
    else
        fTopScribeState = fTopScribeState == 1 ? 2 : 1;
    if (before != fTopScribeState)
        OnValueChanged();
    RedrawItem(kTopScribe, true);
}

// Walks through the states that fit the unit: 1, 2, 4 and back to 1 with scribes, 0 and 3 in turn
// without. The table gives the raw successor and the two conditions below replace one that belongs
// to the other group.
void TopDialogNew::StepBottomScribeState()
{
    static constexpr int kNext[5] = {1, 2, 4, 0, 3};
    const int before = fBottomScribeState;
    // A state outside 0 to 4 is treated as 0, which keeps the index inside the table.
    int next = kNext[fBottomScribeState < 0 || fBottomScribeState > 4 ? 0 : fBottomScribeState];
    // From state 4 the table gives 3, a state without scribes, so 1 is taken instead and the round
    // starts again.
    if (fScribes && (next == 0 || next == 3))
        next = 1;
    // From state 0 the table gives 1, which needs scribes, so the step goes on to 3; from 3 the
    // table leads back to 0 directly.
    if (!fScribes && (next == 1 || next == 2))
        next = 3;
    fBottomScribeState = next;
    if (before != fBottomScribeState)
        OnValueChanged();
    RedrawItem(kBottomScribe, true);
}

void TopDialogNew::Draw(CDC* dc)
{
    static constexpr int kTopBitmaps[3] = {2098, 2100, 1858};
    static constexpr int kBottomBitmaps[5] = {1864, 1867, 1866, 1865, 2574};
    DrawBitmapAtItem(dc, 7698, 3147);
    DrawBitmapAtItem(dc, 10656, 1860);
    DrawBitmapAtItem(dc, 6930, 2572);
    DrawBitmapAtItem(dc, 6931, 2573);
    if (IsTopThicknessUnavailable())
        DrawBitmapAtItem(dc, kTopWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (IsBottomThicknessUnavailable())
        DrawBitmapAtItem(dc, kBottomWarning, MaterialStaerkeChecker::kWarningBitmap);
    // The scribe states index the bitmap tables directly, so the order of the table entries has to
    // match the state numbers; a new state needs its own entry and a changed divisor.
    DrawBitmapAtItem(dc, kTopScribe, kTopBitmaps[fTopScribeState % 3]);
    DrawBitmapAtItem(dc, kBottomScribe, kBottomBitmaps[fBottomScribeState % 5]);
    // The bottom's side pictures show whether it stands on the plinth.
    const bool onPlinth = BottomOnPlinth(fBottomScribeState);
    // Four neighbouring controls take four neighbouring bitmaps. For i = 2 control 10667 shows
    // 1870 on the plinth and 1874 off it, so both number ranges have to stay contiguous.
    for (int i = 0; i < 4; ++i)
        DrawBitmapAtItem(dc, 10665 + i, (onPlinth ? 1868 : 1872) + i);
    DrawBitmapAtItem(dc, 10658, onPlinth ? 2105 : 2106);
}

// Loads the document's preset if the dialog uses it and the document has one switched on;
// otherwise the current values stay. The two calls at the end run in either case, because clearing
// the check box has to unlock the controls again.
void TopDialogNew::ApplyDocumentPreset()
{
    DocumentPrefData defaults;
    defaults.Load();
    if (fUseDocumentPreset && defaults.GetSwitch(DocumentPrefData::kTop)) {
        const TXString name = defaults.GetName(DocumentPrefData::kTop);
        LoadPresetFile(name);
        fPreset.SelectPopupText(kPresetPopup, name);
    }
    UpdateControls();
    ShowValues();
}

void TopDialogNew::LoadPresetFile(const TXString& name)
{
    const TXString path = TopPresetPath(name);
    if (path.IsEmpty())
        return;
    LWDefaultsReader reader(path, false);
    // A preset that could not be loaded leaves the members untouched.
    if (reader.IsLoaded())
        ReadPresetValues(reader);
}

void TopDialogNew::OnPresetChoice()
{
    fPreset.OnPopupChoice(kPresetPopup);
    ShowValues();
    UpdateControls();
}

// Numbers and cover switches are read with the current member as fallback, whereas the panel width
// and plinth flags fall back to false. The scribe states are rebuilt from these flags together
// with fScribes, so a preset adapts to the unit it is loaded into.
void TopDialogNew::ReadPresetValues(LWFileReader& reader)
{
    fTopRight = reader.GetReal("UeberstandRechts", fTopRight);
    fTopLeft = reader.GetReal("UeberstandLinks", fTopLeft);
    fTopFront = reader.GetReal("UeberstandVorne", fTopFront);
    fTopBack = reader.GetReal("UeberstandHinten", fTopBack);
    fTopThickness = reader.GetReal("Staerke", fTopThickness);
    const bool topLeft = reader.GetBoolDefault("BreiteAnBlenden", false);
    const bool topRight = reader.GetBoolDefault("BreiteAnRBlenden", false);
    // A preset with both panel flags set gives state 2 on a unit with scribes but 0 on one
    // without; a single flag counts as none and gives 1 with scribes.
    fTopScribeState = topLeft && topRight && fScribes ? 2 : (fScribes ? 1 : 0);
    const bool bottomLeft = reader.GetBoolDefault("BreiteAnBlendenUnten", false);
    const bool bottomRight = reader.GetBoolDefault("BreiteAnRBlendenUnten", false);
    const bool onPlinth = reader.GetBoolDefault("DeckelSockel", false);
    fBottomScribeState = onPlinth ? 3 : 0;
    if (fScribes)
        fBottomScribeState = bottomLeft && bottomRight ? 2 : (onPlinth ? 1 : 4);
    fTopOn = reader.GetBoolDefault("DeckelOben", fTopOn);
    fBottomOn = reader.GetBoolDefault("DeckelUnten", fBottomOn);
    fBottomRight = reader.GetReal("UeberstandRechtsUnten", fBottomRight);
    fBottomLeft = reader.GetReal("UeberstandLinksUnten", fBottomLeft);
    fBottomFront = reader.GetReal("UeberstandVorneUnten", fBottomFront);
    fBottomBack = reader.GetReal("UeberstandHintenUnten", fBottomBack);
    fBottomThickness = reader.GetReal("StaerkeUnten", fBottomThickness);
    fTopOffset = reader.GetReal("TopOffset", fTopOffset);
    fBottomOffset = reader.GetReal("BottomOffset", fBottomOffset);
    // The values can also be read before the window exists; there are no controls to refresh then,
    // and InitDialog shows the members later.
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
    }
}

// Writes the members under the same keys that ReadPresetValues looks up, so a key has to be
// changed in both places. Numbers go out as they stand, including side overhangs that state 2
// leaves unused.
void TopDialogNew::WritePresetValues(LWFileWriter& writer)
{
    writer.WriteReal("UeberstandRechts", fTopRight);
    writer.WriteReal("UeberstandLinks", fTopLeft);
    writer.WriteReal("UeberstandVorne", fTopFront);
    writer.WriteReal("UeberstandHinten", fTopBack);
    writer.WriteReal("Staerke", fTopThickness);
    writer.WriteBool("DeckelOben", fTopOn);
    writer.WriteBool("DeckelUnten", fBottomOn);
    // The states are split into flags again. State 1 writes the plinth flag without the panel
    // flags and is read back as 1 with scribes, or as 3 on a unit without them.
    writer.WriteBool("DeckelSockel", fBottomScribeState == 1 || fBottomScribeState == 3);
    writer.WriteBool("BreiteAnBlendenUnten", fBottomScribeState == 2);
    writer.WriteBool("BreiteAnRBlendenUnten", fBottomScribeState == 2);
    writer.WriteBool("BreiteAnBlenden", fTopScribeState == 2);
    writer.WriteBool("BreiteAnRBlenden", fTopScribeState == 2);
    writer.WriteReal("UeberstandRechtsUnten", fBottomRight);
    writer.WriteReal("UeberstandLinksUnten", fBottomLeft);
    writer.WriteReal("UeberstandVorneUnten", fBottomFront);
    writer.WriteReal("UeberstandHintenUnten", fBottomBack);
    writer.WriteReal("StaerkeUnten", fBottomThickness);
    writer.WriteReal("TopOffset", fTopOffset);
    writer.WriteReal("BottomOffset", fBottomOffset);
}

void TopDialogNew::OnOK()
{
    // The check comes before anything is stored, so a cancelled board choice leaves the dialog
    // open and StoreValues is not reached.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

void TopDialogNew::StoreValues()
{
    ReadControls();
    if (!fUnit)
        return;
    CabinetUnit& u = *fUnit;
    u.SetHasCover(fTopOn);
    u.SetHasBottomCover(fBottomOn);
    u.SetBottomCoverOnPlinth(BottomOnPlinth(fBottomScribeState));
    u.SetHasTopWidthToPanels(fTopScribeState == 2);
    u.SetHasTopWidthToPanelsR(fTopScribeState == 2);
    // State 2 stores 0 instead of the field's value; the member keeps the typed overhang, so
    // stepping back to state 1 before OK brings it into use again.
    u.SetTopOverhangLeft(fTopScribeState == 2 ? 0 : fTopLeft);
    u.SetTopOverhangRight(fTopScribeState == 2 ? 0 : fTopRight);
    u.SetTopOverhangFront(fTopFront);
    u.SetTopOverhangBack(fTopBack);
    // The material set follows a changed thickness to the board of that thickness.
    if (u.GetTopCoverThickness() != fTopThickness)
        u.UpdateMaterialThickness(u.GetTopCoverThickness(), fTopThickness, ConstructionGroupRef(6));
    // Has to follow the comparison above, which needs the old thickness. With 19 stored and 25
    // entered the material is moved from 19 to 25 first; setting 25 earlier would make both sides
    // equal and skip that step.
    u.SetTopCoverThickness(fTopThickness);
    u.SetHasBottomWidthToPanels(fBottomScribeState == 2);
    u.SetHasBottomWidthToPanelsR(fBottomScribeState == 2);
    u.SetBottomOverhangLeft(fBottomScribeState == 2 ? 0 : fBottomLeft);
    u.SetBottomOverhangRight(fBottomScribeState == 2 ? 0 : fBottomRight);
    u.SetBottomOverhangFront(fBottomFront);
    u.SetBottomOverhangBack(fBottomBack);
    if (u.GetBottomCoverThickness() != fBottomThickness)
        u.UpdateMaterialThickness(u.GetBottomCoverThickness(), fBottomThickness, ConstructionGroupRef(29));
    // Set after the material update for the same reason as the top's thickness.
    u.SetBottomCoverThickness(fBottomThickness);
    u.SetTopCoverOffset(fTopOffset);
    u.SetBottomCoverOffset(fBottomOffset);
    u.SetTopUsesDocumentDefaults(fUseDocumentPreset);
}

// ---------------------------------------------------------------------------------------------
// Document preset variant

TopDialogDocPref::TopDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, CabinetUnit* unit)
    : TopDialogNew(hostContext, parent, unit), fPresetName(presetName)
{
    // The base constructor has just copied this flag from the unit. Left set, it would make
    // InitDialog load the document's preset and lock the fields, while the check box that could
    // release them is hidden in this variant.
    fUseDocumentPreset = false;
}

int TopDialogNew::OkHelpText() const { return kHelpConfirm; }

bool TopDialogNew::IsScribePictureActive(int pictureId)
{
    // An id other than the two scribe pictures yields null here and therefore false.
    const PictureItem* item = pictureId == kTopScribe ? fTopScribeItem : pictureId == kBottomScribe ? fBottomScribeItem
                                                                                                      : nullptr;
    return item && item->IsEnabled();
}

int TopDialogDocPref::OkHelpText() const { return kHelpSaveToDocument; }

bool TopDialogDocPref::InitDialog()
{
    // The base fills the controls from the unit first and the named preset is laid over them
    // afterwards, so the preset wins. Values it does not supply remain as the base set them.
    TopDialogNew::InitDialog();
    SetItemText(ui::IDOK, GetControlString(kCtlSave));
    LoadPresetFile(fPresetName);
    ShowValues();
    UpdateControls();
    fPreset.SelectPopupText(kPresetPopup, fPresetName);
    return true;
}

void TopDialogDocPref::UpdateControls()
{
    // The base call has to come first: with the document preset flag cleared it enables the popup
    // and the save button, which the lines below take back. Selecting the name again also undoes
    // the reset of the popup that OnValueChanged makes after each edit.
    TopDialogNew::UpdateControls();
    ShowItem(kControlPresetSaveButton, false);
    ShowItem(kUseDocumentPreset, false);
    DisableItem(kPresetPopup);
    fPreset.SelectPopupText(kPresetPopup, fPresetName);
}

void TopDialogDocPref::EnableControls(bool enable)
{
    // A request to disable is dropped, so the value fields of the preset being edited stay open;
    // enabling is passed on.
    if (enable)
        TopDialogNew::EnableControls(true);
}

// Saves to the preset file and leaves the unit's cover values alone. The controls are read first
// because WritePresetValues works from the members.
void TopDialogDocPref::StoreValues()
{
    ReadControls();
    const TXString path = TopPresetPath(fPresetName);
    if (path.IsEmpty())
        return;
    LWFavoritesWriter writer(path);
    if (!writer.IsOpen())
        return;
    WritePresetValues(writer);
    writer.Close();
}

// True means that OK was accepted and StoreValues has written to the unit; leaving by Cancel skips
// that step.
bool RunFinishedTopDialog(CabinetUnit& unit, CWnd* parent)
{
    TopDialogNew dialog(GetInstalledHost(), parent, &unit);
    return dialog.DoModal() == ui::IDOK;
}
