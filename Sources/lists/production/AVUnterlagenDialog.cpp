/*
 * Asks which production documents to create, from which template or cost centre set, and with
 * which worksheet options. The table kRows ties each templated document's controls, settings keys
 * and members of fChoices together, so that layout, loading, saving and enabling loop over it.
 * LoadValues reads the settings file into fChoices and fills the popups from fRowChoices and
 * fCostCentreSets; each event then updates what is enabled and whether OK is available. OnOK takes
 * the controls back into fChoices and writes the file. RunAllDocumentsDialog hands the result to
 * the caller only when the dialog was confirmed.
 */
#include "lists/production/AVUnterlagenDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kLabelWidth = 20;
constexpr int16_t kNameWidth = 33;
constexpr int16_t kPopupWidth = 23;
constexpr int16_t kIndentWidth = 4;
constexpr int16_t kRowSpacing = 2;
constexpr int16_t kAlignPopups = 121;
constexpr int16_t kAlignOthers = 122;

// A templated document's row: check box, template popup and "Others..." follow each other.
struct TemplatedRow {
    // Id of the check box; the next two ids belong to the same row. Box 13 has its popup at 14 and
    // its button at 15, so a new row needs three free ids in sequence.
    int16_t box;
    int16_t text;
    // Selects the templates listed in the popup, while config is what the template browser is
    // opened with.
    const char* prefix;
    const char* config;
    // Keys in the settings file. Renaming one makes the stored value unreachable, and the next
    // load falls back to the default.
    const char* templateKey;
    const char* createKey;
    // Pointers to members, so that one loop can read and write every row's fields as
    // fChoices.*row.templateName and fChoices.*row.create.
    TXString AllDocumentsChoices::*templateName;
    bool AllDocumentsChoices::*create;
    int16_t Popup() const { return int16_t(box + 1); }
    int16_t Others() const { return int16_t(box + 2); }
};

using C = AllDocumentsChoices;
// The position in this table is also the index into fRowChoices. The quote must stay last because
// kQuoteRow is derived from the count, and the number of entries must match kTemplatedCount: a
// missing one would compile as a zeroed row with null keys.
const TemplatedRow kRows[AVUnterlagenDialog::kTemplatedCount] = {
    {13, kCtlDocCuttingList, "LWST-", "MOTemplatesSTConfig.txt", "CuttingListTemplate", "CreateCuttingList",
     &C::cuttingListTemplate, &C::createCuttingList},
    {16, kCtlDocBoardsList, "LWTR-", "MOTemplatesTRConfig.txt", "BoardsListTemplate", "CreateBoardsList",
     &C::boardsListTemplate, &C::createBoardsList},
    {19, kCtlDocCoveringsList, "LWBE-", "MOTemplatesBEConfig.txt", "CoveringsListTemplate", "CreateCoveringsList",
     &C::coveringsListTemplate, &C::createCoveringsList},
    {22, kCtlDocFittingsList, "LWBS-", "MOTemplatesBSConfig.txt", "FunctionalHardwareListTemplate",
     "CreateFunctionalHardwareList", &C::fittingsListTemplate, &C::createFittingsList},
    {25, kCtlDocEdgeSingleList, "LWKE-", "MOTemplatesKEConfig.txt", "EdgeSingleListTemplate", "CreateEdgeSingleList",
     &C::edgeSingleListTemplate, &C::createEdgeSingleList},
    {28, kCtlDocEdgeTotalList, "LWKL-", "MOTemplatesKLConfig.txt", "EdgeTotalListTemplate", "CreateEdgeTotalList",
     &C::edgeTotalListTemplate, &C::createEdgeTotalList},
    {31, kCtlDocUnitList, "LWMO-", "MOTemplatesMOConfig.txt", "UnitListTemplate", "CreateUnitList",
     &C::unitListTemplate, &C::createUnitList},
    {41, kCtlDocQuote, "LWAN-", "MOTemplatesANConfig.txt", "QuoteTemplate", "CreateQuote", &C::quoteTemplate,
     &C::createQuote},
};
// Loops that stop here leave out the quote, which comes after the instruction, materials and
// costing entries both in the group and among the flags of the file.
constexpr int kQuoteRow = AVUnterlagenDialog::kTemplatedCount - 1;

// The flags of the file between the templated lists and the quote, in the file's order.
struct FlagKey {
    const char* key;
    bool AllDocumentsChoices::*flag;
    int16_t box;
};
// Drives loading, saving, showing and taking these four check boxes, so a further flag without a
// template needs an entry here and a box in CreateDocumentsGroup.
const FlagKey kMiddleFlags[] = {
    {"CreateInstructionList", &C::createWorkInstructions, AVUnterlagenDialog::kInstructionsBox},
    {"CreateMaterialsRequiredList", &C::createMaterialsRequired, AVUnterlagenDialog::kMaterialsRequiredBox},
    {"CreateCosting", &C::createCosting, AVUnterlagenDialog::kCostingBox},
    {"ShowCosting", &C::showCosting, AVUnterlagenDialog::kShowCostingBox},
};

// Turns an item id back into a table row: 15 gives row 0, 43 the quote's row, and a check box or
// popup such as 13 or 14 gives -1.
int RowOfOthersButton(int32_t item)
{
    for (int row = 0; row < AVUnterlagenDialog::kTemplatedCount; ++row)
        if (item == kRows[row].Others())
            return row;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Layout

int32_t AVUnterlagenDialog::CreateLayout()
{
    // The units decide whether the per-unit check box is offered.
    CollectUnits();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateLayout(GetDialogTitleString(kTitleAllDocuments), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    fDialogId = dialog;
    CreateNameRow(dialog, kCtlListName, kLabelWidth, kNameWidth);
    layouts.CreateGroupBox(dialog, kDocumentsGroup, LabelText(kCtlDocuments), true);
    layouts.SetBelowItem(dialog, kNameLabel, kDocumentsGroup, 0, 0);
    CreateDocumentsGroup(dialog);

    layouts.CreateCheckBox(dialog, kOverwriteBox, LabelText(kCtlOverwriteWorksheets));
    layouts.SetBelowItem(dialog, kDocumentsGroup, kOverwriteBox, 0, 0);
    layouts.CreateCheckBox(dialog, kShowBox, LabelText(kCtlShowWorksheets));
    layouts.SetBelowItem(dialog, kOverwriteBox, kShowBox, 0, 0);
    if (HasPerUnitBox()) {
        layouts.CreateCheckBox(dialog, kPerUnitBox, LabelText(kCtlOneDocumentPerCabinet));
        layouts.SetBelowItem(dialog, kShowBox, kPerUnitBox, 0, 0);
    }

    // Alignment comes last because the items must exist first. The name field and all popups share
    // one alignment value and the "Others..." buttons a second, which gives two columns across the
    // rows.
    layouts.AlignItemEdge(dialog, kNameField, kAlignLeftEdge, kAlignPopups, kAlignByShift);
    for (const TemplatedRow& row : kRows) {
        layouts.AlignItemEdge(dialog, row.Popup(), kAlignLeftEdge, kAlignPopups, kAlignByShift);
        layouts.AlignItemEdge(dialog, row.Others(), kAlignLeftEdge, kAlignOthers, kAlignByShift);
    }
    layouts.AlignItemEdge(dialog, kInstructionsPopup, kAlignLeftEdge, kAlignPopups, kAlignByShift);
    layouts.AlignItemEdge(dialog, kCostingPopup, kAlignLeftEdge, kAlignPopups, kAlignByShift);
    return dialog;
}

void AVUnterlagenDialog::CreateDocumentsGroup(int32_t dialog)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    // The item under which the next check box is placed; 0 means that the group is still empty,
    // and the first box then becomes its first item.
    int16_t above = 0;
    auto box = [&](int16_t item, int16_t text, int16_t spacing) {
        layouts.CreateCheckBox(dialog, item, LabelText(text));
        if (above == 0)
            layouts.SetFirstGroupItem(dialog, kDocumentsGroup, item);
        else
            layouts.SetBelowItem(dialog, above, item, 0, spacing);
        // Only check boxes move this on. Popups and buttons hang to the right of their row, so the
        // next row starts under the box and not under the popup.
        above = item;
    };
    auto popup = [&](int16_t left, int16_t item) {
        layouts.CreatePullDownMenu(dialog, item, kPopupWidth);
        layouts.SetRightItem(dialog, left, item, 0, 0);
    };
    auto others = [&](int16_t left, int16_t item) {
        layouts.CreatePushButton(dialog, item, LabelText(kCtlListOthers));
        layouts.SetRightItem(dialog, left, item, 0, 0);
    };
    for (int row = 0; row < kQuoteRow; ++row) {
        box(kRows[row].box, kRows[row].text, kRowSpacing);
        popup(kRows[row].box, kRows[row].Popup());
        others(kRows[row].Popup(), kRows[row].Others());
    }
    box(kInstructionsBox, kCtlDocInstructions, kRowSpacing);
    popup(kInstructionsBox, kInstructionsPopup);
    box(kMaterialsRequiredBox, kCtlDocMaterialsRequired, kRowSpacing);
    box(kCostingBox, kCtlDocCosting, kRowSpacing);
    popup(kCostingBox, kCostingPopup);
    // "Show Costing" indented under "Costing", without extra spacing.
    layouts.CreateStaticText(dialog, kShowCostingSpacer, TXString(), kIndentWidth);
    layouts.SetBelowItem(dialog, kCostingBox, kShowCostingSpacer, 0, 0);
    layouts.CreateCheckBox(dialog, kShowCostingBox, LabelText(kCtlDocShowCosting));
    layouts.SetRightItem(dialog, kShowCostingSpacer, kShowCostingBox, 0, 0);
    // The spacer was placed without the box helper, so the position is moved on by hand. Otherwise
    // the quote would be set below the costing box, where the "Show Costing" row already is.
    above = kShowCostingSpacer;
    // These three ids have to equal those of the quote's row in kRows (41, 42, 43), because
    // loading, enabling and saving reach the quote through the table.
    box(kQuoteBox, kCtlDocQuote, kRowSpacing);
    popup(kQuoteBox, kQuotePopup);
    others(kQuotePopup, kQuoteOthers);
}

// ---------------------------------------------------------------------------------------------------
// Settings file

void AVUnterlagenDialog::LoadSettingsFile()
{
    DialogPreferencesReader reader(kSettingsFile);
    // Starts from fresh defaults so that nothing of an earlier state remains in fChoices.
    fChoices = AllDocumentsChoices();
    fChoices.name = reader.GetText("ListName", TXString());
    for (const TemplatedRow& row : kRows)
        fChoices.*row.templateName = reader.GetText(row.templateKey, TXString());
    fChoices.instructionBasis = reader.GetText("InstructionListBasis", TXString());
    fChoices.costingBasis = reader.GetText("CostingBasis", TXString());
    // Without a stored value every document starts ticked, as do overwriting and showing the
    // worksheets; only the per-unit option starts off.
    for (int row = 0; row < kQuoteRow; ++row)
        fChoices.*kRows[row].create = reader.GetBool(kRows[row].createKey, true);
    for (const FlagKey& flag : kMiddleFlags)
        fChoices.*flag.flag = reader.GetBool(flag.key, true);
    fChoices.createQuote = reader.GetBool(kRows[kQuoteRow].createKey, true);
    fChoices.overwrite = reader.GetBool("OverwriteWorksheets", true);
    fChoices.show = reader.GetBool("ShowWorksheets", true);
    // Without the check box the option is off, whatever the file holds.
    fChoices.perUnit = HasPerUnitBox() && reader.GetBool("PerUnitList", false);
}

// Copies the controls into fChoices, the reverse of LoadValues. Popups of unticked documents are
// read as well, so their choice is kept for the next time.
void AVUnterlagenDialog::TakeItems()
{
    fChoices.name = GetFieldText(kNameField);
    for (int row = 0; row < kTemplatedCount; ++row) {
        // The entry is looked up in the list the popup was filled from, so fRowChoices must not be
        // refilled without filling the popup again, as ChooseRowTemplate does.
        fChoices.*kRows[row].templateName = ChosenEntry(kRows[row].Popup(), fRowChoices[row]);
        fChoices.*kRows[row].create = IsItemChecked(kRows[row].box);
    }
    fChoices.instructionBasis = ChosenEntry(kInstructionsPopup, fCostCentreSets);
    fChoices.costingBasis = ChosenEntry(kCostingPopup, fCostCentreSets);
    for (const FlagKey& flag : kMiddleFlags)
        fChoices.*flag.flag = IsItemChecked(flag.box);
    fChoices.overwrite = IsItemChecked(kOverwriteBox);
    fChoices.show = IsItemChecked(kShowBox);
    fChoices.perUnit = HasPerUnitBox() && IsItemChecked(kPerUnitBox);
}

void AVUnterlagenDialog::SaveSettingsFile()
{
    // Has to run before writing: until then fChoices still holds the loaded values, apart from
    // templates chosen through the browser.
    TakeItems();
    DialogPreferencesWriter writer(kSettingsFile, false);
    writer.SetText("ListName", fChoices.name);
    for (const TemplatedRow& row : kRows)
        writer.SetText(row.templateKey, fChoices.*row.templateName);
    writer.SetText("InstructionListBasis", fChoices.instructionBasis);
    writer.SetText("CostingBasis", fChoices.costingBasis);
    // Writes in the order LoadSettingsFile reads: the list flags, the middle flags, then the
    // quote's.
    for (int row = 0; row < kQuoteRow; ++row)
        writer.SetBool(kRows[row].createKey, fChoices.*kRows[row].create);
    for (const FlagKey& flag : kMiddleFlags)
        writer.SetBool(flag.key, fChoices.*flag.flag);
    writer.SetBool(kRows[kQuoteRow].createKey, fChoices.createQuote);
    writer.SetBool("OverwriteWorksheets", fChoices.overwrite);
    writer.SetBool("ShowWorksheets", fChoices.show);
    writer.SetBool("PerUnitList", fChoices.perUnit);
}

// ---------------------------------------------------------------------------------------------------
// Events

void AVUnterlagenDialog::LoadValues()
{
    // Must come first, since the ticks and popup selections below are taken from fChoices.
    LoadSettingsFile();
    fCostCentreSets.Clear();
    ListCostCenters(fCostCentreSets);
    // The lists have to be filled before the popups at the end of this method, which show them and
    // look up the stored choice in them.
    for (int row = 0; row < kTemplatedCount; ++row)
        RefillTemplateChoices(kRows[row].prefix, fRowChoices[row]);

    // The stored name is not shown: the first unit's name is proposed.
    SetFieldText(kNameField, FirstUnitName());
    for (const TemplatedRow& row : kRows)
        SetItemChecked(row.box, fChoices.*row.create);
    for (const FlagKey& flag : kMiddleFlags)
        SetItemChecked(flag.box, fChoices.*flag.flag);
    SetItemChecked(kOverwriteBox, fChoices.overwrite);
    SetItemChecked(kShowBox, fChoices.show);
    // The item exists only when CreateLayout offered it, hence the same condition as there.
    if (HasPerUnitBox())
        SetItemChecked(kPerUnitBox, fChoices.perUnit);

    // The file stores names and not positions, so each choice is looked up again in the current
    // list. Both cost centre popups show the same list but keep separate choices.
    FillPopup(kInstructionsPopup, fCostCentreSets, IndexOfChoice(fCostCentreSets, fChoices.instructionBasis));
    FillPopup(kCostingPopup, fCostCentreSets, IndexOfChoice(fCostCentreSets, fChoices.costingBasis));
    for (int row = 0; row < kTemplatedCount; ++row)
        FillPopup(kRows[row].Popup(), fRowChoices[row], IndexOfChoice(fRowChoices[row], fChoices.*kRows[row].templateName));
}

// Brings the enabled states in line with the loaded ticks before the user has touched anything.
void AVUnterlagenDialog::AfterSetup()
{
    UpdateRows();
    UpdateOk();
}

// Derives every enabled state from the current ticks, so it can run after any event. It changes no
// tick: "Show Costing" keeps its own while "Costing" is off and it is disabled.
void AVUnterlagenDialog::UpdateRows()
{
    for (const TemplatedRow& row : kRows) {
        const bool on = IsItemChecked(row.box);
        EnableItem(row.Popup(), on);
        EnableItem(row.Others(), on);
    }
    EnableItem(kInstructionsPopup, IsItemChecked(kInstructionsBox));
    const bool costing = IsItemChecked(kCostingBox);
    EnableItem(kCostingPopup, costing);
    EnableItem(kShowCostingBox, costing);
}

void AVUnterlagenDialog::UpdateOk()
{
    // Only a ticked document can block OK: a template to fill, a cost centre set to price the labour.
    bool ready = true;
    // A ticked cutting list without any template blocks OK; unticking it frees the button again.
    // With nothing ticked OK stays available.
    for (int row = 0; row < kTemplatedCount; ++row)
        if (IsItemChecked(kRows[row].box) && fRowChoices[row].IsEmpty())
            ready = false;
    // Instructions and costing draw on the same cost centre sets, so an empty list blocks either
    // of them.
    if ((IsItemChecked(kInstructionsBox) || IsItemChecked(kCostingBox)) && fCostCentreSets.IsEmpty())
        ready = false;
    EnableItem(1, ready);
}

// Runs the browser for one row, then refills the row's list before selecting, so that the answer
// is looked up among the templates available now. OK is checked again because the list may have
// become empty or got its first entry.
void AVUnterlagenDialog::ChooseRowTemplate(int row)
{
    const TemplatedRow& r = kRows[row];
    // What the browser answers is the row's template now, nothing when it was cancelled.
    TXString& stored = fChoices.*r.templateName;
    stored = BrowseTemplateLibrary(r.config);
    RefillTemplateChoices(r.prefix, fRowChoices[row]);
    FillPopup(r.Popup(), fRowChoices[row], IndexOfChoice(fRowChoices[row], stored));
    UpdateOk();
}

void AVUnterlagenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // Kept before the base class call, which gets the item by reference and may change it.
    const int32_t event = item;
    AVDialog::DispatchEvent(context, item, data);
    const int row = RowOfOthersButton(event);
    if (row >= 0) {
        // Choosing a template alters no tick, so the rows need no update, and ChooseRowTemplate
        // checks OK itself.
        ChooseRowTemplate(row);
        return;
    }
    UpdateRows();
    UpdateOk();
}

// Saving also takes the controls into fChoices, so file and member agree once the dialog is
// confirmed.
void AVUnterlagenDialog::OnOK() { SaveSettingsFile(); }

// On cancel the caller's settings are left untouched and the result is false.
bool RunAllDocumentsDialog(AllDocumentsSettings& settings)
{
    AVUnterlagenDialog dialog;
    if (!dialog.Run())
        return false;
    dialog.FillAllDocumentsSettings(settings);
    return true;
}
