/*
 * Runs the modal dialog directly on the caller's unit and outline, which it holds by pointer and
 * does not own. A detail button first stores the controls into the unit, then runs its own dialog
 * on that unit and shows the values again, so the unit changes before the main dialog is
 * confirmed. OK and the Next button share one path: read, check the input, store, check the
 * geometry, end. Favourites come in and go out through the preset object, which hands its reader
 * or writer back to the dialog.
 */
#include "unitdialogs/main/MainDialogNew.h"

#include "cabinet/object/KMUIDriver.h"

#include "unitdialogs/main/MainDialogTabs.h"
#include "cabinet/object/PolyDialog.h"
#include "cabinet/object/TopDialogNew.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/DialogWindowParent.h"
#include "core/settings/HostDocumentUnits.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "geometry/Extended2DPoly.h"
#include "materials/MaterialDialogLW.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/records/UnitKeys.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FaceFrameOnPolygon.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"
#include "unitdialogs/interior/InsideDialogNew.h"
#include "fittings/lists/AlleBeschlaegeDialog.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "materials/GuiResourceCheck.h"

namespace {

// String numbers of the dialog's texts.
enum : int {
    kTitleCreateUnit = 20227, kTextFavorite = 20300, kTextFront = 19373, kTextCase = 19709, kTextBack = 20042,
    kTextPlinth = 20138, kTextTopBottom = 19981, kTextScribes = 19428, kTextShape = 19624,
    kTextConstruction = 19800, kTextTextures = 20186, kTextFittings = 19418, kTextChangeAll = 19327,
    kTextCreateNext = 19582, kTextCabinetTab = 20394, kTextProjectTab = 20396, kTextInsertionTab = 20395,
    kTextPlanTab = 20393, kHelpDefault = 1400,
    kCommonChange = 21546, kCommonCreate = 21586, kCommonColors = 21605,
    kNameMainFolder = 20716,
};
// Asked when the front cannot be laid out; any answer but OK replaces the front by the default one.
constexpr int16_t kQuestionDeleteFrontDesign = 18131;
constexpr const char* kDefaultFrontCode = "H gl 50 B 50";

// Icons of the detail buttons.
enum : int {
    kIconFront = 12031, kIconScribes = 12032, kIconTopBottom = 12033, kIconCase = 12034, kIconShape = 12035,
    kIconBack = 12036, kIconPlinth = 12037, kIconConstruction = 12038, kIconFittings = 12004,
};

constexpr uint32_t kCodeBack = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kCodePlinth = MakeTag('P', 'L', 'I', 'N');
// Plinth levellers among the fittings.
constexpr int16_t kFittingKindLeveller = 20;

// The favourite key of the scribes switch (the unit keys list has no entry of it).
constexpr const char* kKeyHasScribes = "HatBlenden";

// Asked anew at each call: once when the dialog opens, for the look of the buttons, and again when
// values are stored, for the identifier formulas.
bool ShiftHeld() { return Host().Environment().modifierKeys.shift; }

}  // namespace

// ---- CMainPreset ----

void CMainPreset::SetDialog(ExternalDialog* dialog)
{
    CDialogPreset::SetDialog(dialog);
    // Null for a dialog of another type; ReadValues and WriteValues then do nothing.
    fMainDialog = dynamic_cast<MainDialogNew*>(dialog);
}

TXString CMainPreset::GetFolder() { return GetNameString(kNameMainFolder); }

TXString CMainPreset::GetDefaultFileName() { return GetNameString(kNameMainFile); }

void CMainPreset::ReadValues(LWFileReader& reader)
{
    if (fMainDialog)
        fMainDialog->ReadPreferences(reader);
}

void CMainPreset::WriteValues(LWFileWriter& writer)
{
    if (fMainDialog)
        fMainDialog->WritePreferences(writer);
}

// ---- MainDialogNew ----

MainDialogNew::MainDialogNew(IHost* hostContext, CWnd* parent, MCObjectHandle object, Extended2DPoly* outline,
                             CabinetUnit* unit)
    : CTabbedDialog(hostContext, kTemplate, unit, parent), fObject(object), fUnit(unit), fOutline(outline)
{
    // The cast inside SetDialog succeeds here because the object already counts as a MainDialogNew
    // while its own constructor body runs.
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(kFavorites, ui::CBN_SELCHANGE, [this] { fPreset.OnPopupChoice(kFavorites); });
    OnCommandId(kControlPresetSaveButton, ui::BN_CLICKED, [this] { fPreset.OnSave(kFavorites, true); });
    // The flag is set after Confirm has succeeded, so a refused attempt followed by a plain OK
    // does not count as Next.
    OnCommandId(kNextButton, ui::BN_CLICKED, [this] {
        if (Confirm())
            fNextPressed = true;
    });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
    for (int box : {kFrontDivision, kTopBottom, kScribes})
        OnCommandId(box, ui::BN_CLICKED, [this] { UpdateControls(); });
    // Back and plinth have handlers of their own because clearing these boxes also removes
    // fittings; the three boxes above just switch their buttons.
    OnCommandId(kBack, ui::BN_CLICKED, [this] { OnBackChecked(); });
    OnCommandId(kPlinth, ui::BN_CLICKED, [this] { OnPlinthChecked(); });
    OnCommandId(kTopBottomButton, ui::BN_CLICKED, [this] { OnTopBottomButton(); });
    OnCommandId(kShapeButton, ui::BN_CLICKED, [this] { OnShapeButton(); });
    OnCommandId(kFrontButton, ui::BN_CLICKED, [this] { OnFrontButton(); });
    OnCommandId(kBackButton, ui::BN_CLICKED, [this] { OnBackButton(); });
    OnCommandId(kConstructionButton, ui::BN_CLICKED, [this] { OnConstructionButton(); });
    OnCommandId(kPlinthButton, ui::BN_CLICKED, [this] { OnPlinthButton(); });
    OnCommandId(kCaseButton, ui::BN_CLICKED, [this] { OnCaseButton(); });
    OnCommandId(kScribesButton, ui::BN_CLICKED, [this] { OnScribesButton(); });
    OnCommandId(kFittingsButton, ui::BN_CLICKED, [this] { OnFittingsButton(); });
}

MainDialogNew::~MainDialogNew() = default;

// Before InitDialog there is no page yet: the flag waits in the member and goes into the page's
// constructor. Later calls reach the page directly.
void MainDialogNew::SetEditMode(bool editMode)
{
    fEditMode = editMode;
    if (fCabinetTab)
        fCabinetTab->SetEditMode(editMode);
}

// Works before and after the pages exist, like SetEditMode, but InitDialog hands this flag over by
// the page's setter.
void MainDialogNew::SetNonRectangularOutline(bool flag)
{
    fNonRectangularOutline = flag;
    if (fCabinetTab)
        fCabinetTab->SetNonRectangularOutline(flag);
}

bool MainDialogNew::OnInitDialog()
{
    // The tab control is attached to its window first, because InitDialog creates the pages with
    // it as their parent.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    return CTabbedDialog::OnInitDialog();
}

bool MainDialogNew::InitDialog()
{
    SetTitleById(kTitleCreateUnit);
    SetStandardTexts();
    for (auto [control, text] : {std::pair<int, int>{kFavoriteLabel, kTextFavorite}, {kFrontButton, kTextFront},
                                 {kCaseButton, kTextCase}, {kBackButton, kTextBack}, {kPlinthButton, kTextPlinth},
                                 {kTopBottomButton, kTextTopBottom}, {kScribesButton, kTextScribes},
                                 {kShapeButton, kTextShape}, {kConstructionButton, kTextConstruction},
                                 {kFittingsButton, kTextFittings}})
        SetItemTextById(text, control);

    // The pages, in tab order.
    fCabinetTab = new CCabinetTab(nullptr, fOutline, fUnit, fEditMode, fCheckSymbolName, this);
    // The cabinet page has to stay at index 0: the plan page fetches the entered name from tab 0.
    // The arrays of texts and templates below follow the same order, so a page that moves must
    // move in all three.
    DialogTab* pages[4] = {fCabinetTab, new CProjectTab(nullptr, fUnit, this),
                           new CInsertionPointTab(nullptr, fObject, fUnit, this), new C2DInformationTab(nullptr, fUnit, this)};
    const int texts[4] = {kTextCabinetTab, kTextProjectTab, kTextInsertionTab, kTextPlanTab};
    const int templates[4] = {CCabinetTab::kTemplate, CProjectTab::kTemplate, CInsertionPointTab::kTemplate,
                              C2DInformationTab::kTemplate};
    for (int i = 0; i < 4; ++i) {
        AddTab(i, pages[i]);
        pages[i]->Create(templates[i], &fTabs);
        fTabs.AddPage(pages[i], GetDialogControlString(int16_t(texts[i])), -1);
    }
    InitAllTabs();
    SelectTab(0);
    // Comes after the pages are initialised, because the setter runs the page's UpdateControls,
    // which uses picture items made in the page's InitDialog.
    fCabinetTab->SetNonRectangularOutline(fNonRectangularOutline);

    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kNextButton, 4729}, {kBackButton, 4725}, {kCaseButton, 4723},
                                 {kPlinthButton, 4726}, {kTopBottomButton, 4722}, {kFrontButton, 4720},
                                 {kScribesButton, 4721}, {kShapeButton, 4724}, {kConstructionButton, 4727},
                                 {kFittingsButton, 4702}, {int(ui::IDOK), 4732}, {int(ui::IDCANCEL), 4705},
                                 {kManualButton, 4728}, {int(kControlPresetSaveButton), 4736}})
        AddHelpItem(control, help);
    fPreset.FillPopup(kFavorites);
    AttachPresetSaveButton(fSaveButton);
    MoveItemBy(kFittingsButton, 0, -1);
    SetItemText(ui::IDOK, GetDialogCommonString(fEditMode ? kCommonChange : kCommonCreate));
    // Read once, so that the buttons agree even if the key is released during the loop.
    const bool shift = ShiftHeld();
    for (auto [button, control, icon] :
         {std::tuple<CXButtonXP*, int, int>{&fFrontButton, kFrontButton, kIconFront}, {&fCaseButton, kCaseButton, kIconCase},
          {&fBackButton, kBackButton, kIconBack}, {&fPlinthButton, kPlinthButton, kIconPlinth},
          {&fTopBottomButton, kTopBottomButton, kIconTopBottom}, {&fScribesButton, kScribesButton, kIconScribes},
          {&fShapeButton, kShapeButton, kIconShape}, {&fConstructionButton, kConstructionButton, kIconConstruction},
          {&fFittingsButton, kFittingsButton, kIconFittings}}) {
        AttachIconButton(*button, control, icon);
        // Shift held while the dialog opens: the buttons draw in their alternative (flat) look.
        button->SetDrawToolbar(shift);
    }
    fTexturesButton.SubclassDlgItem(kTexturesButton, this);
    AttachManualButton(kManualButton);
    ShowValues();
    // Not covered by ShowValues, which returns early when there is no unit; the detail buttons
    // must still follow their boxes then.
    UpdateControls();
    // Enabling and showing are separate: in edit mode without an existing object the Next button
    // is visible but greyed, and for a new unit it is hidden.
    EnableItem(kNextButton, fExistingObject);
    ShowItem(kFittingsButton, true);
    ShowItem(kNextButton, fEditMode);
    SetItemTextById(fChangeAllCaption ? kTextChangeAll : kTextCreateNext, kNextButton);
    return true;
}

// Refreshes the pages and the boxes from the unit, so whatever the controls hold and the unit does
// not is lost. The detail buttons therefore call StoreValues before they come here.
void MainDialogNew::ShowValues()
{
    if (!fUnit)
        return;
    if (fOutline)
        fUnit->SetOutlineKind(fOutline->GetKind());
    ShowAllValuesAndFirstTab();
    SetCheck(kBack, fUnit->HasBack());
    SetCheck(kPlinth, fUnit->HasPlinth());
    SetCheck(kFrontDivision, fUnit->HasFrontDivision());
    const ZURuraveVivazazu* textures = ZURuraveVivazazu::GetInstance();
    if (textures && textures->GetCount() > 0)
        SetItemTextById(kTextTextures, kTexturesButton);
    else
        SetItemText(kTexturesButton, GetDialogCommonString(kCommonColors));
    // One box stands for two parts: a unit with just a bottom cover shows it checked too.
    SetCheck(kTopBottom, fUnit->HasCover() || fUnit->HasBottomCover());
    SetCheck(kScribes, fUnit->HasFillings());
    if (fOutline)
        fUnit->GetFittings()->RefreshForUnit(*fUnit, *fOutline);
    UpdateControls();
}

// The buttons follow the boxes and not the unit, since a box just clicked is ahead of the unit
// until the next StoreValues.
void MainDialogNew::UpdateControls()
{
    EnableItem(kFrontButton, GetCheck(kFrontDivision) != 0);
    EnableItem(kScribesButton, GetCheck(kScribes) != 0);
    EnableItem(kBackButton, GetCheck(kBack) != 0);
    EnableItem(kPlinthButton, GetCheck(kPlinth) != 0);
    if (!fUnit)
        return;
    // The box alone is enough to open the detail dialog, which is how a unit with neither cover
    // can be given one.
    EnableItem(kTopBottomButton, fUnit->HasCover() || fUnit->HasBottomCover() || GetCheck(kTopBottom) != 0);
    if (fOutline)
        fUnit->SetOutlineKind(fOutline->GetKind());
}

void MainDialogNew::OnBackChecked()
{
    const bool checked = GetCheck(kBack) != 0;
    EnableItem(kBackButton, checked);
    if (checked || !fUnit)
        return;
    // The back's fittings go at once, so that the detail dialogs no longer see them.
    FittingList& list = fUnit->GetFittings()->GetList();
    // The sides differ by component id: -7 is cleared without 'b' and -8 without 't', so the three
    // loops cannot be merged without removing more fittings. Checking the box again does not bring
    // them back.
    for (char side : {'t', 'b', 'n', 'o'})
        list.RemoveMatching(kCodeBack, -5, side);
    for (char side : {'n', 'o', 't'})
        list.RemoveMatching(kCodeBack, -7, side);
    for (char side : {'n', 'o', 'b'})
        list.RemoveMatching(kCodeBack, -8, side);
}

// Removes the fittings of sides 'i' and 'f' at once but leaves the levellers, which go in
// StoreValues. Clearing the box and checking it again before anything is stored therefore keeps
// the levellers.
void MainDialogNew::OnPlinthChecked()
{
    const bool checked = GetCheck(kPlinth) != 0;
    EnableItem(kPlinthButton, checked);
    if (checked || !fUnit)
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    for (char side : {'i', 'f'})
        list.RemoveMatching(kCodePlinth, -6, side);
}

// Writes the dialog into the unit. It runs before each detail dialog as well as on OK, possibly
// many times in one session, so its steps must bear being repeated.
void MainDialogNew::StoreValues()
{
    if (!fUnit)
        return;
    CTabbedDialog::StoreValues();
    // Shift held keeps the unit's identifier formulas as they are.
    if (!ShiftHeld())
        fUnit->LoadIdFormulas();
    fUnit->SetHasBack(GetCheck(kBack) != 0);
    fUnit->SetHasPlinth(GetCheck(kPlinth) != 0);
    FittingList& list = fUnit->GetFittings()->GetList();
    if (!GetCheck(kPlinth)) {
        // Runs from the end because RemoveAt shifts the entries behind it: going upwards, the
        // entry after a removed one would be skipped. An empty list starts at -1 and the loop does
        // not run.
        for (int16_t i = int16_t(list.GetCount() - 1); i >= 0; --i) {
            const FittingRecord* record = list.GetAt(i);
            if (record && record->GetComponentCode() == kCodePlinth && record->GetComponentId() == -6 &&
                record->GetFittingKind() == kFittingKindLeveller)
                list.RemoveAt(i);
        }
        // A favourite turns the box off without a click: its pins go here as they do on the click.
        for (char side : {'i', 'f'})
            list.RemoveMatching(kCodePlinth, -6, side);
    }
    // Both colour switches: a unit edited here takes its part colours, as a new one does.
    fUnit->SetColorTableOption(true);
    fUnit->SetUsesPartColors(true);
    // The box can only take the covers away here. Checked with neither cover present, it stores
    // nothing, and the next ShowValues clears it again.
    if (!GetCheck(kTopBottom)) {
        fUnit->SetHasCover(false);
        fUnit->SetHasBottomCover(false);
    }
    // Likewise one-way: a checked box adds no fillings, they come from the scribes dialog.
    if (!GetCheck(kScribes))
        fUnit->ClearFillings();
    fUnit->SetHasFrontDivision(GetCheck(kFrontDivision) != 0);
    if (fOutline)
        fUnit->GetFittings()->RefreshForUnit(*fUnit, *fOutline);
}

// The order matters. Input errors are judged before anything is stored, so a wrong entry does not
// reach the unit by this call. The face frame and front checks read the unit, so they have to
// follow StoreValues; when one of them refuses, the dialog stays open and the unit keeps the
// stored values.
bool MainDialogNew::Confirm()
{
    ReadControls();
    if (HasInputError())
        return false;
    StoreValues();
    // The case may have come from a favourite saved while the Case dialog was open, not its own OK.
    if (fUnit && fOutline && FaceFrameOnPolygon(*fUnit, *fOutline)) {
        TellFaceFrameOnPolygon();
        return false;
    }
    if (RefuseCrampedFront())
        return false;
    EndDialog(ui::IDOK);
    return true;
}

// Without a unit or an outline there is nothing to lay out, and the result false lets OK go on.
bool MainDialogNew::RefuseCrampedFront()
{
    return fUnit && fOutline && TellCrampedFront(*fUnit, *fOutline);
}

// The base class's OnOK is not called, so OK cannot close the dialog past the checks in Confirm.
void MainDialogNew::OnOK() { Confirm(); }

// Lays the unit's front code out as a tree, lets the editor work on that tree and turns the result
// back into a front code. The tree lives in the unit's model only for the length of this call: it
// is freed before the layout, on a failed layout and after the editor.
void MainDialogNew::OnFrontButton()
{
    if (!fUnit || !fOutline)
        return;
    StoreValues();
    FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
    model->FreeTree();
    // The editor works on the front outline; the unit's own outline stays as the dialog has it.
    Extended2DPoly outline = FrontOutline(*fOutline, *fUnit);
    outline.OrderEdges();
    outline.AlignSideEdges();
    if (fUnit->IsMirrored())
        model->RewriteFrontCode(fUnit, &outline);
    // After a failed layout the editor does not open, whatever the answer: the button has to be
    // pressed again, then with the kept or the default code.
    if (!model->LayoutFront(fUnit, &outline, 0) || !model->GetRootNode()) {
        model->FreeTree();
        if (AskMessageQuestion(kQuestionDeleteFrontDesign) != 1)
            fUnit->SetFrontCode(TXString(kDefaultFrontCode), false);
        return;
    }
    // A copy of the whole list, taken after StoreValues, so that Cancel returns to the fittings as
    // the main dialog last stored them.
    const FittingList before = fUnit->GetFittings()->GetList();
    // Has to be switched off again below; a return added between the two calls would leave the
    // front editor marked as active.
    RezevaVozazezOdoziderezi::Instance()->SetFrontEditorActive(true);
    int result = 0;
    TXString code;
    {
        // The block ends the editor's life before FreeTree, because the editor was given a pointer
        // to the root node. Its front code is fetched inside for the same reason.
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        FrontEditDialogLW editor(nullptr, this, model->GetRootNode(), &outline, fUnit);
        result = editor.DoModal();
        if (result == ui::IDOK)
            editor.GetFrontCode(code);
    }
    if (result == ui::IDOK)
        fUnit->SetFrontCode(code, DocumentIsFeetAndInch());
    else
        fUnit->GetFittings()->GetList() = before;
    model->FreeTree();
    // Runs after OK and Cancel alike, as the second half of the rewrite made before the layout.
    if (fUnit->IsMirrored())
        model->RewriteFrontCode(fUnit, &outline);
    RezevaVozazezOdoziderezi::Instance()->SetFrontEditorActive(false);
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnConstructionButton()
{
    if (!fUnit)
        return;
    // The material dialog sees the values of this dialog.
    StoreValues();
    {
        SubDialogWindowParent parent;
        MaterialDialogLW dialog(nullptr, parent.GetParentWindow(), fUnit);
        // The result is not looked at: the values are shown again from the unit after OK and
        // Cancel alike.
        dialog.DoModal();
    }
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnTopBottomButton()
{
    if (!fUnit)
        return;
    // The detail dialog sees the values of this dialog.
    StoreValues();
    {
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        RunFinishedTopDialog(*fUnit, this);
    }
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnBackButton()
{
    if (!fUnit)
        return;
    // Storing comes before the copy below: taken earlier, the copy would on Cancel bring back
    // fittings that StoreValues had just removed.
    StoreValues();
    // The connector page changes the fittings at once: Cancel puts them back from this copy.
    const FittingList before = fUnit->GetFittings()->GetList();
    {
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        if (!RunBackDialog(*fUnit, fOutline, this))
            fUnit->GetFittings()->GetList() = before;
    }
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnCaseButton()
{
    if (!fUnit)
        return;
    StoreValues();
    {
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        RunInsideDialogKeepingFittings(*fUnit, fOutline, this);
    }
    if (fCabinetTab) {
        // The cabinet page keeps its own copies of the sizes. Without reading them again, the next
        // StoreValues would write the old depth and height over what the case dialog set.
        fCabinetTab->ReadDepthFromUnit();
        fCabinetTab->ReadHeightFromUnit();
    }
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnScribesButton()
{
    if (!fUnit)
        return;
    StoreValues();
    {
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        RunFillingsDialog(*fUnit, fOutline, this);
    }
    // Sets the scribes box from the unit, so the box goes off by itself when the dialog leaves no
    // fillings.
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnFittingsButton()
{
    if (!fUnit)
        return;
    StoreValues();
    RunUsedFittingsDialog(*fUnit, fOutline);
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnPlinthButton()
{
    if (!fUnit || !fUnit->GetFittings())
        return;
    StoreValues();
    // The fittings page changes the plinth's fittings at once: Cancel puts them back from this copy.
    FittingList before;
    // Just the plinth's part of the list is copied and put back, unlike the back button, which
    // restores the whole list.
    fUnit->GetFittings()->CopyPlinthFittings(before);
    {
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        if (!RunPlinthDialog(*fUnit, fOutline, this))
            fUnit->GetFittings()->ReplacePlinthFittings(before);
    }
    ShowValues();
    UpdateControls();
}

void MainDialogNew::OnShapeButton()
{
    if (!fUnit || !fOutline)
        return;
    StoreValues();
    // The editor changes the outline in place: a cancelled edit is undone from this copy.
    const Extended2DPoly before = *fOutline;
    bool assigned = false;
    {
        GuiResourceCheck resources;
        SubDialogWindowParent parent;
        assigned = RunPolyDialog(*fOutline, fUnit, this, fOutline->GetDeclaredKindCode());
    }
    // A refused edit restores the outline and leaves the sizes alone. An accepted one changes the
    // unit's sizes for kind 0 only, and the page must then read width and depth again, or its old
    // copies would be stored over them.
    if (!assigned) {
        *fOutline = before;
    } else if (fOutline->GetKind() == 0) {
        // A plan outline gives the unit its width and depth.
        fUnit->SetDimensionsFromOutline(*fOutline, 0);
        if (fCabinetTab) {
            fCabinetTab->ReReadWidth();
            fCabinetTab->ReadDepthFromUnit();
        }
    }
    // The flag itself is unchanged; the call makes the page work out anew which size edits are
    // free, as the outline may have another kind now.
    if (fCabinetTab)
        fCabinetTab->SetNonRectangularOutline(fNonRectangularOutline);
    ShowValues();
    UpdateControls();
}

// Setting a box from code is not a click, so OnBackChecked and OnPlinthChecked do not run here.
// UpdateControls at the end brings the detail buttons into line with the boxes.
void MainDialogNew::ReadPreferences(LWFileReader& reader)
{
    // A key the favourite lacks turns its box off.
    SetCheck(kFrontDivision, reader.GetBoolDefault(kKeyFrontDivision, false));
    SetCheck(kBack, reader.GetBoolDefault(kKeyHasBack, false));
    SetCheck(kPlinth, reader.GetBoolDefault(kKeyHasPlinth, false));
    SetCheck(kTopBottom, reader.GetBoolDefault(kKeyHasCover, false));
    SetCheck(kScribes, reader.GetBoolDefault(kKeyHasScribes, false));
    CTabbedDialog::ReadPreferences(reader, AllTabs{});
    UpdateControls();
}

// Saves the state of the boxes, not that of the unit, under the keys ReadPreferences reads. Both
// functions have to change together.
void MainDialogNew::WritePreferences(LWFileWriter& writer)
{
    writer.WriteBool(kKeyFrontDivision, GetCheck(kFrontDivision) != 0);
    writer.WriteBool(kKeyHasBack, GetCheck(kBack) != 0);
    writer.WriteBool(kKeyHasPlinth, GetCheck(kPlinth) != 0);
    writer.WriteBool(kKeyHasCover, GetCheck(kTopBottom) != 0);
    writer.WriteBool(kKeyHasScribes, GetCheck(kScribes) != 0);
    CTabbedDialog::WritePreferences(writer, AllTabs{});
}

namespace {

// The dialog works on the references passed in, so a caller that wants to drop a cancelled edit
// needs a copy of its own.
MainDialogOutcome RunMainDialog(MCObjectHandle object, Extended2DPoly& outline, CabinetUnit& unit, bool editMode,
                                bool existingObject)
{
    MainDialogOutcome outcome;
    GuiResourceCheck resources;
    MainDialogWindowParent parent;
    MainDialogNew dialog(nullptr, parent.GetParentWindow(), object, &outline, &unit);
    if (!outline.IsRectangular())
        dialog.SetNonRectangularOutline(true);
    // These flags must be set before DoModal, because InitDialog reads them for the captions and
    // for the state of the Next button.
    dialog.SetEditMode(editMode);
    dialog.SetExistingObject(existingObject);
    dialog.SetChangeAllCaption(existingObject);
    outcome.confirmed = dialog.DoModal() == ui::IDOK;
    // True implies confirmed, as the flag is set after the dialog has ended with OK.
    outcome.nextPressed = dialog.WasNextPressed();
    return outcome;
}

}  // namespace

MainDialogOutcome RunMainDialogToEdit(MCObjectHandle object, Extended2DPoly& outline, CabinetUnit& unit,
                                      bool existingObject)
{
    return RunMainDialog(object, outline, unit, true, existingObject);
}

bool RunMainDialogOnNewUnit(Extended2DPoly& outline, CabinetUnit& unit)
{
    // There is no object, so the insertion point page has nothing to move. The Next button is
    // hidden as well, which is why the outcome comes down to confirmed.
    return RunMainDialog(nullptr, outline, unit, false, false).confirmed;
}
