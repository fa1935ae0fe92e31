/*
 * Shows the job data in a two-tab dialog and stores it on OK. One tab is driven by a table of
 * order fields, each tying an edit item to a getter of the shared record and a setter of the
 * shared writer; the other fills a three-column list from its own positions. Loading runs from
 * record and positions into the controls, saving from the controls into the writer, so edits never
 * flow back into the record. The dialog has to hand itself to each tab before the tab builds its
 * pane, and both tabs must have saved before the writer does.
 */
#include "exchange/JobDataDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "exchange/JobDataRowEditDialog.h"
#include "exchange/JobDataTracker.h"
#include "exchange/ProfactoProjectImportDialog.h"
#include "exchange/ProfactoProjectLoader.h"
#include "exchange/ProjectImporter.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr const char* kPreferenceFile = "JobDataDialog.txt";
constexpr const char* kListPrefix = "P";
constexpr int16_t kColumnWidth = 90;
constexpr int16_t kColumnCount = 3;
// The job data dialogs take their help texts from this list.
constexpr int16_t kListHelpTexts = 11013;

// The kText numbers go to GetDialogControlString, the kHelp numbers are entries of the
// kListHelpTexts list; the two ranges are not interchangeable.
enum : int16_t {
    kTextTitle = 20224, kTextCommission = 19681, kTextItems = 19685, kTextImport = 19675, kTextImportProfacto = 23513,
    kTextNew = 19943, kTextDelete = 19518, kTextEdit = 19320,
    kTextNumber = 19686, kTextQuantity = 19687, kTextDescription = 19682,
    kHelpOK = 4369, kHelpCancel = 4351, kHelpImport = 4355,
    kHelpNew = 4362, kHelpDelete = 4358, kHelpEdit = 4357,
};

using W = JobDataDialogWriter;

// One edit field of the order tab: its label, its width in characters, the record's stored text and the
// writer's setter of its field, in the order the tab stores them.
struct OrderField {
    int16_t label;
    int16_t labelText;
    int16_t edit;
    int16_t width;
    int16_t help;
    // Pointers to members, called on an object: (record.*f.get)() reads a text,
    // (fWriter.*f.set)(text) stores one. A getter must be const and return TXString, a setter must
    // take a const TXString&, or the table row does not compile.
    TXString (JobData::*get)() const;
    void (GenericJobDataHandlerWriter::*set)(const TXString&);
};

using G = GenericJobDataHandlerWriter;
// Row order is layout order: each label is placed below the label of the row before it. The
// delivery week stays last so that the year, which is anchored to its right, ends up on the bottom
// row of the group.
const OrderField kLeftFields[] = {
    {101, 20002, W::kProjectID, 40, 4363, &JobData::GetProjectIDRaw, &G::SetProjectID},
    {103, 19704, W::kProjectCommission, 40, 4360, &JobData::GetProjectCommissionRaw, &G::SetProjectCommission},
    {105, 19404, W::kProjectConstruction, 40, 4356, &JobData::GetProjectConstructionRaw, &G::SetProjectConstruction},
    {107, 20084, W::kAdministrator, 40, 4375, &JobData::GetAdministratorRaw, &G::SetAdministrator},
    {109, 19623, W::kDeliveryDate, 40, 4353, &JobData::GetDeliveryDateRaw, &G::SetDeliveryDate},
    {111, 19760, W::kDeliveryWeek, 6, 4366, &JobData::GetDeliveryWeekRaw, &G::SetDeliveryWeek},
};
// The postal code is last for the same reason as the week on the left: the city is placed to its
// right.
const OrderField kRightFields[] = {
    {121, 19719, W::kCustomerNumber, 40, 4367, &JobData::GetCustomerNumberRaw, &G::SetCustomerNumber},
    {123, 19619, W::kCompany, 40, 4352, &JobData::GetCompanyRaw, &G::SetCompany},
    {125, 19338, W::kTitle, 40, 4350, &JobData::GetTitleRaw, &G::SetTitle},
    {127, 20302, W::kFirstName, 40, 4377, &JobData::GetFirstNameRaw, &G::SetFirstName},
    {129, 19940, W::kLastName, 40, 4368, &JobData::GetLastNameRaw, &G::SetLastName},
    {131, 20156, W::kStreetName, 40, 4376, &JobData::GetStreetNameRaw, &G::SetStreetName},
    {133, 19975, W::kPostalCode, 12, 4371, &JobData::GetPostalCodeRaw, &G::SetPostalCode},
};
// The fields that stand right of another field rather than of a label of their own.
constexpr int16_t kYearSeparator = 113;
// Kept out of kLeftFields because CreateFieldGroup would give it a row and a label text of its
// own. Its label is the slash made in CreatePane, so the text number 0 is not looked up.
const OrderField kYear = {kYearSeparator, 0, W::kDeliveryYear, 8, 4366, &JobData::GetDeliveryYearRaw, &G::SetDeliveryYear};
const OrderField kCity = {0, 0, W::kCity, 25, 4370, &JobData::GetCityRaw, &G::SetCity};
// Indents are counted in characters and multiplied by kPixelsPerChar: the city stands 3 * 8 = 24
// pixels from the postal code, the right group 2 * 8 = 16 pixels from the left one.
constexpr int16_t kCityIndentChars = 3;
constexpr int16_t kGroupIndentChars = 2;
constexpr int16_t kPixelsPerChar = 8;

// Every field in the order of the table: the left group with the year after the week, then the right
// group with the city last.
template <typename F>
void ForEachOrderField(F f)
{
    // Loading, saving and help texts all pass through here: 6 + 1 + 7 + 1 = 15 calls. A row added
    // to either table takes part in all three, while a field outside the tables needs its own call
    // here and its own controls in CreatePane.
    for (const OrderField& field : kLeftFields)
        f(field);
    f(kYear);
    for (const OrderField& field : kRightFields)
        f(field);
    f(kCity);
}

// Builds one label and edit field per table row. The rows hang on each other, so a label must
// exist before the next one is placed below it.
void CreateFieldGroup(int32_t d, int16_t group, int16_t alignGroup, const OrderField* fields, size_t count,
                      const JobData& record)
{
    IHostLayoutDialogs& L = Layouts();
    for (size_t i = 0; i < count; ++i) {
        const OrderField& f = fields[i];
        L.CreateStaticText(d, f.label, GetDialogControlString(f.labelText), -1);
        if (i == 0)
            L.SetFirstGroupItem(d, group, f.label);
        else
            L.SetBelowItem(d, fields[i - 1].label, f.label, 0, 0);
        L.CreateEditText(d, f.edit, (record.*f.get)(), f.width, 1);
        L.SetRightItem(d, f.label, f.edit, 0, 0);
        // Labels differ in length, so the edit fields are aligned on their left edges to form one
        // column. Each group needs its own alignGroup number, otherwise both columns would be
        // aligned together.
        L.AlignItemEdge(d, f.edit, kAlignLeftEdge, alignGroup, kAlignByShift);
    }
}

}  // namespace

// ---- the positions list ----

GenericEditDialogAbstract* JobDataTabPositionenListBrowserView::CreateNewRowDialog()
{
    // A new entry also receives the texts of the selected row; apart from the title it opens like
    // the editor of an existing row.
    return new JobDataRowEditDialog(GetDialogControlString(kCtlNewEntry), GetSelectedRowTexts());
}

GenericEditDialogAbstract* JobDataTabPositionenListBrowserView::CreateEditRowDialog()
{
    return new JobDataRowEditDialog(GetDialogControlString(kCtlEditEntry), GetSelectedRowTexts());
}

// ---- the order tab ----

int16_t JobDataTabAuftrag::CreatePane(int32_t d)
{
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, fPaneId, GetDialogControlString(kTextCommission), false);
    L.SetEdgeBinding(d, fPaneId, true, false, true, false);
    L.CreateGroupBox(d, kLeftGroup, "Gruppe Auftrag Links", false);
    L.SetFirstGroupItem(d, fPaneId, kLeftGroup);
    L.CreateGroupBox(d, kRightGroup, "Gruppe Platte Rechts", false);
    L.SetRightItem(d, kLeftGroup, kRightGroup, kGroupIndentChars * kPixelsPerChar, 0);
    L.SetEdgeBinding(d, kLeftGroup, true, false, true, false);
    L.SetEdgeBinding(d, kRightGroup, true, false, true, false);

    // The table fields come first, since the slash and the year are then anchored to the delivery
    // week item that this call creates.
    CreateFieldGroup(d, kLeftGroup, kLeftAlignGroup, kLeftFields, std::size(kLeftFields), fRecord);
    L.CreateStaticText(d, kYearSeparator, "/", -1);
    L.SetRightItem(d, W::kDeliveryWeek, kYearSeparator, 0, 0);
    L.CreateEditText(d, kYear.edit, (fRecord.*kYear.get)(), kYear.width, 1);
    L.SetRightItem(d, kYearSeparator, kYear.edit, 0, 0);

    CreateFieldGroup(d, kRightGroup, kRightAlignGroup, kRightFields, std::size(kRightFields), fRecord);
    L.CreateEditText(d, kCity.edit, (fRecord.*kCity.get)(), kCity.width, 1);
    L.SetRightItem(d, W::kPostalCode, kCity.edit, kCityIndentChars * kPixelsPerChar, 0);
    return fPaneId;
}

void JobDataTabAuftrag::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

void JobDataTabAuftrag::LoadValues()
{
    if (!fDialog)
        return;
    // Overwrites all fifteen fields with the record's texts. After an ERP import this is what
    // brings the new record on screen, and anything typed before is replaced.
    ForEachOrderField([&](const OrderField& f) { fDialog->SetItemText(f.edit, (fRecord.*f.get)()); });
}

void JobDataTabAuftrag::SaveValues()
{
    if (!fDialog)
        return;
    // Reads the controls, not fRecord, so typed and imported texts are stored alike. The writer
    // only collects them here; JobDataDialog::OnOK saves it afterwards.
    ForEachOrderField([&](const OrderField& f) { (fWriter.*f.set)(fDialog->GetItemText(f.edit)); });
}

void JobDataTabAuftrag::SetHelpTexts()
{
    ForEachOrderField([&](const OrderField& f) {
        Layouts().SetHelpText(fDialogId, f.edit, GetDialogResourceString(kListHelpTexts, f.help));
    });
}

// ---- the positions tab ----

JobDataTabPositionen::JobDataTabPositionen(int16_t paneId, GenericJobDataHandlerWriter& writer)
    : fWriter(writer), fPaneId(paneId)
{
    // Read once, at construction. Later changes in the list stay in the list; fPositions changes
    // only through SetPositions.
    CollectJobPositions(fPositions);
}

int16_t JobDataTabPositionen::CreatePane(int32_t d)
{
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, fPaneId, GetDialogControlString(kTextItems), false);
    L.SetEdgeBinding(d, fPaneId, true, true, true, true);
    L.CreateListBrowser(d, kList, 108, 20);
    L.SetFirstGroupItem(d, fPaneId, kList);
    L.SetEdgeBinding(d, kList, true, true, true, true);
    // Needs fDialog, so SetDialog has to run before CreatePane.
    fList.SetControl(fDialog, kList);
    L.CreatePushButton(d, kNew, GetDialogControlString(kTextNew));
    L.SetBelowItem(d, kList, kNew, 0, 0);
    L.CreatePushButton(d, kDelete, GetDialogControlString(kTextDelete));
    L.SetRightItem(d, kNew, kDelete, 0, 0);
    L.CreatePushButton(d, kEdit, GetDialogControlString(kTextEdit));
    L.SetRightItem(d, kDelete, kEdit, 0, 0);
    for (int16_t button : {kNew, kDelete, kEdit})
        L.SetEdgeBinding(d, button, false, false, false, true);
    return fPaneId;
}

void JobDataTabPositionen::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

void JobDataTabPositionen::LoadValues()
{
    // LoadValues runs again after an ERP import, so the columns are added only while there are
    // none. The current count serves as the index of the new column: 0 for the number, 1 for the
    // quantity, 2 for the description. FillJobPositionsListBrowser below and SaveValues rely on
    // these same indices.
    if (fList.GetColumnCount() == 0) {
        for (int16_t title : {kTextNumber, kTextQuantity, kTextDescription})
            fList.AddColumn(new ListBrowserColumn(GetDialogControlString(title), fList.GetColumnCount()));
        fList.SetColumnWidths(0, kColumnCount - 1, kColumnWidth);
    }
    FillJobPositionsListBrowser(fPositions, fList, 0, 1, 2);
    fList.SetHostSwitch1093(true);
    fList.SetHostSwitch1094(true);
    fList.ReapplySort();
    UpdateButtons();
}

void JobDataTabPositionen::HandleEvent(int32_t& item)
{
    if (item == kNew) {
        // The row count is the index just past the last row, so with 4 rows (0 to 3) the new one
        // is requested at 4.
        fList.NewRow(fList.GetRowCount());
    } else if (item == kDelete) {
        fList.SaveSort();
        fList.DeleteSelectedRows();
        fList.RestoreSort();
    } else if (item == kEdit || item == kListDoubleClick) {
        // A double click can arrive without a selected row, for instance in an empty list; then
        // nothing opens.
        if (fList.HasSelection())
            fList.EditSelectedRow();
    }
    // Runs after every event, whichever item caused it, so Delete and Edit also follow a mere
    // change of selection.
    UpdateButtons();
}

void JobDataTabPositionen::UpdateButtons()
{
    if (!fDialog)
        return;
    const bool selected = fList.HasSelection();
    fDialog->EnableItem(kDelete, selected);
    fDialog->EnableItem(kEdit, selected);
    fDialog->EnableItem(kNew, true);
}

void JobDataTabPositionen::SaveValues()
{
    const int16_t rows = fList.GetRowCount();
    // Positions are handed over in the list's row order, and an empty list adds none. Each call
    // adds all rows to the writer, so it belongs in OnOK once.
    for (int16_t row = 0; row < rows; ++row) {
        JobPosition position;
        position.SetNumber(fList.GetCellText(row, 0).c_str());
        position.SetQuantity(fList.GetCellText(row, 1).c_str());
        position.SetDescription(fList.GetCellText(row, 2).c_str());
        fWriter.AddPosition(position);
    }
}

void JobDataTabPositionen::ReadPreferences(DialogPreferencesReader& reader) { fList.ReadPreferences(reader, kListPrefix); }

void JobDataTabPositionen::WritePreferences(DialogPreferencesWriter& writer)
{
    fList.WritePreferencesWithSelection(writer, kListPrefix);
}

void JobDataTabPositionen::SetHelpTexts()
{
    const struct {
        int16_t item, text;
    } help[] = {{kNew, kHelpNew}, {kDelete, kHelpDelete}, {kEdit, kHelpEdit}};
    for (const auto& h : help)
        Layouts().SetHelpText(fDialogId, h.item, GetDialogResourceString(kListHelpTexts, h.text));
}

// ---- the dialog ----

JobDataDialog::JobDataDialog()
    : fOrderTab(kOrderPane, fRecord, fWriter), fPositionsTab(kPositionsPane, fWriter)
{
}

int32_t JobDataDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateResizableLayout(GetDialogTitleString(kTextTitle), false, GetDialogControlString(kCtlOK),
                                        GetDialogControlString(kCtlCancel), true, true);
    const int32_t d = fDialogId;
    L.CreateTabControl(d, kTabControl);
    L.SetFirstLayoutItem(d, kTabControl);
    L.SetEdgeBinding(d, kTabControl, true, true, true, true);
    const struct {
        TabView* tab;
        int16_t pane;
    } tabs[] = {{&fOrderTab, kOrderPane}, {&fPositionsTab, kPositionsPane}};
    // The order inside the loop matters: the positions pane passes the dialog to its list, and
    // AddToTabControl does nothing while fDialog is null. The pane number doubles as the item
    // number of the tab's outer group box.
    for (const auto& t : tabs) {
        t.tab->SetDialog(this);
        t.tab->SetDialogId(d);
        t.tab->CreatePane(d);
        t.tab->AddToTabControl(d, kTabControl, t.pane);
    }
    L.CreatePushButton(d, kImportFile, GetDialogControlString(kTextImport));
    L.SetBelowItem(d, kTabControl, kImportFile, 0, 0);
    L.CreatePushButton(d, kImportProfacto, GetDialogControlString(kTextImportProfacto));
    L.SetRightItem(d, kImportFile, kImportProfacto, 0, 0);
    for (int16_t button : {kImportFile, kImportProfacto})
        L.SetEdgeBinding(d, button, true, false, false, true);
    return d;
}

void JobDataDialog::LoadValues()
{
    fOrderTab.LoadValues();
    fPositionsTab.LoadValues();
}

void JobDataDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    fOrderTab.HandleEvent(item);
    fPositionsTab.HandleEvent(item);
    if (item == kSetupEvent) {
        ReadPreferences();
        SetHelpTexts();
        // The saved selection came after the tab's own update: Delete and Edit follow it.
        fPositionsTab.UpdateButtons();
    } else if (item == 1) {
        // Item 1 is OK. Cancel does not come through here, so the preference file then keeps its
        // former size and list settings.
        WritePreferences();
    } else if (item == kImportFile) {
        // This import gets the dialog and its list as its target and bypasses fRecord and
        // fPositions, unlike the ERP import, which replaces both and reloads the tabs.
        JobDataDialogWriter writer(*this, fPositionsTab.GetListView());
        ImportProjectFileWithWriter(writer);
    } else if (item == kImportProfacto) {
        ImportFromProfacto();
    }
}

void JobDataDialog::ImportFromProfacto()
{
    ProfactoProjectImportDialog chooser;
    if (!chooser.Run())
        return;
    // Loaded into locals first: if the user cancels the chooser or the load fails, the record, the
    // positions and the controls stay as they were.
    JobPositionen positions;
    JobData record;
    if (!LoadProfactoProject(chooser.GetProjectNumber(), record, positions))
        return;
    fRecord.Assign(record);
    fPositionsTab.SetPositions(positions);
    LoadValues();
}

void JobDataDialog::OnOK()
{
    fOrderTab.SaveValues();
    fPositionsTab.SaveValues();
    // Saving follows both tabs, since it can store only what they have put into the writer. The
    // tracker update takes no arguments and comes last, so that it finds the new data already
    // stored.
    fWriter.Save(true);
    UpdateJobDataTracker();
}

void JobDataDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    fOrderTab.ReadPreferences(reader);
    fPositionsTab.ReadPreferences(reader);
}

void JobDataDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    fPositionsTab.WritePreferences(writer);
}

void JobDataDialog::SetHelpTexts()
{
    IHostLayoutDialogs& L = Layouts();
    L.SetHelpText(fDialogId, 1, GetDialogResourceString(kListHelpTexts, kHelpOK));
    L.SetHelpText(fDialogId, 2, GetDialogResourceString(kListHelpTexts, kHelpCancel));
    L.SetHelpText(fDialogId, kImportFile, GetDialogResourceString(kListHelpTexts, kHelpImport));
    fOrderTab.SetHelpTexts();
    fPositionsTab.SetHelpTexts();
}

bool ShowJobDataDialog()
{
    // A fresh dialog per call, so each run starts from the document's current job data.
    JobDataDialog dialog;
    return dialog.Run();
}
