/*
 * Shows the tool table of the current template in an editable list and writes it back to the
 * template folder. Loading builds the columns from the table's header and the rows from its lines;
 * the table object then stays alive to supply the header and file name for saving. Edits live in
 * the list, with one flag recording that a command has run, until the table is saved or a backup
 * is written. Visibility and status text depend on whether the template names a tool file that
 * exists.
 */
#include "LWNCBoards/export/NCWerkzeugeTabView.h"

#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "core/text/LanguageTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Fills the list with the tool lines; the header line gave the columns.
class ToolLineProcessor : public LWDateiLineProcessor {
public:
    explicit ToolLineProcessor(ListBrowserView& list) : fList(list) {}
    int ProcessLine(LWDatei& file) override
    {
        if (file.GetFieldText(0).bytes() != "ID")
            fList.AddRecordRow(file);
        // 0 keeps the scan going, so the list receives the tool lines to the end of the file.
        return 0;
    }

private:
    ListBrowserView& fList;
};

// The backup beside the file: "Backup" before the file's own name.
TXString BackupName(const TXString& name)
{
    const size_t slash = name.ReverseFindExact("\\");
    // The prefix goes before the last path part: "sub\tools.txt" becomes "sub\Backuptools.txt" and
    // stays in its subfolder.
    return slash == TXString::npos ? "Backup" + name : name.Left(slash + 1) + "Backup" + name.Mid(slash + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WerkzeugeListBrowserView

WerkzeugeListBrowserView::WerkzeugeListBrowserView() : fLanguage(GetLanguageCode()) {}

TXString WerkzeugeListBrowserView::GetLocalisedTitle(const TXString& title) const
{
    return SelectLanguageText(fLanguage, title);
}

void WerkzeugeListBrowserView::SetUpColumns(const TXStringArray& titles)
{
    for (size_t i = 0; i < titles.GetSize(); ++i)
        AddColumn(new ListBrowserColumn(LayoutManagerDialog::MakeDialogText(GetLocalisedTitle(titles.GetAt(i))),
                                        int16_t(i)));
}

LWTXStringArray WerkzeugeListBrowserView::GetRowTexts(int16_t row)
{
    LWTXStringArray texts;
    for (int16_t column = 0; column < GetColumnCount(); ++column)
        texts.Append(GetCellText(row, column));
    return texts;
}

// ---------------------------------------------------------------------------------------------
// NCWerkzeugeTabView

NCWerkzeugeTabView::NCWerkzeugeTabView(int16_t pageId, NCToolsPageOwner* owner) : fPageId(pageId), fOwner(owner) {}

NCWerkzeugeTabView::~NCWerkzeugeTabView() = default;

// Until fDialog is set, the id remembered by CreatePane stands in, so help texts can be set at
// either stage.
int32_t NCWerkzeugeTabView::HostDialogId() const { return fDialog ? fDialog->GetDialogId() : fDialogId; }

int16_t NCWerkzeugeTabView::CreatePane(int32_t dialogId)
{
    fDialogId = dialogId;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(dialogId, fPageId, GetDialogControlString(kCtlToolsPage), false);
    L.CreateListBrowser(dialogId, kList, 100, 30);
    L.SetFirstGroupItem(dialogId, fPageId, kList);
    L.CreatePushButton(dialogId, kNew, GetDialogControlString(kCtlNewButton));
    L.SetBelowItem(dialogId, kList, kNew, 0, 0);
    L.CreatePushButton(dialogId, kEdit, GetDialogControlString(kCtlEditButton));
    L.SetRightItem(dialogId, kNew, kEdit, 0, 0);
    L.CreatePushButton(dialogId, kDelete, GetDialogControlString(kCtlDelete));
    L.SetRightItem(dialogId, kEdit, kDelete, 0, 0);
    L.CreatePushButton(dialogId, kDuplicate, GetDialogControlString(kCtlDuplicateButton));
    L.SetRightItem(dialogId, kDelete, kDuplicate, 0, 0);
    L.CreateStaticText(dialogId, kStatus, GetDialogControlString(kCtlNoToolsAvailable), 30);
    L.SetBelowItem(dialogId, kDuplicate, kStatus, 0, -80);
    L.SetEdgeBinding(dialogId, fPageId, true, true, true, true);
    L.SetEdgeBinding(dialogId, kList, true, true, true, true);
    // Relies on the ids from kNew to kStatus being consecutive; a control numbered outside this
    // range would miss its binding.
    for (int16_t item = kNew; item <= kStatus; ++item)
        L.SetEdgeBinding(dialogId, item, false, false, false, true);
    return -1;
}

void NCWerkzeugeTabView::Init()
{
    // The list needs its control before LoadTools adds columns and rows to it.
    fList.SetControl(fDialog, kList);
    LoadTools();
    UpdateStatusText();
    UpdateEnabling();
}

void NCWerkzeugeTabView::SetHelpTexts()
{
    const struct {
        int16_t item, text;
    } kHelp[] = {{kList, 5362}, {kNew, 5363}, {kEdit, 5361}, {kDelete, 5359}, {kDuplicate, 5360}};
    for (const auto& h : kHelp)
        Host().LayoutDialogs().SetHelpText(HostDialogId(), h.item, GetDialogResourceString(kListNCExportHelp, h.text));
}

void NCWerkzeugeTabView::HandleEvent(int32_t& item)
{
    UpdateStatusText();
    UpdateEnabling();
    switch (item) {
    case 1: SaveTools(); return;
    // Cancel still stores the list's column settings, but the edited tools are not written.
    case 2: SavePreferences(); return;
    // The row count is the index just past the last row, so the new row goes to the end.
    case kNew: fList.NewRow(fList.GetRowCount()); break;
    case kEdit:
    // The list's negated id is handled like the Edit button.
    case -kList:
        if (fList.HasSelection())
            fList.EditSelectedRow();
        break;
    case kDelete: fList.DeleteSelectedRows(); break;
    case kDuplicate:
        if (fList.HasSelection())
            fList.DuplicateSelectedRow();
        break;
    default: return;
    }
    // The cases for OK, Cancel and unknown items have returned by now, so just the list commands
    // get here. The flag makes SaveTools rewrite the file and WriteBackup export the rows instead
    // of copying the file.
    fModified = true;
}

TXString NCWerkzeugeTabView::GetToolFileName()
{
    // Without an owner the name is empty, which the callers treat like a template that names no
    // tool file.
    return fOwner ? NCTemplate::ReadToolFileName(fOwner->GetCurrentTemplatePath()) : TXString();
}

bool NCWerkzeugeTabView::ToolFileAvailable()
{
    const TXString name = GetToolFileName();
    return fOwner && !name.IsEmpty() && NCWerkzeugIDFile::ToolFileExists(fOwner->GetTemplateFolder(), name);
}

void NCWerkzeugeTabView::UpdateEnabling()
{
    if (!fDialog)
        return;
    const bool available = ToolFileAvailable();
    const bool shown = fOwner && fOwner->GetCurrentPage() == fPageId;
    // The list with its buttons and the status text exclude each other. While another page is
    // current both are hidden, because shown is false. The loop needs the ids from kList to
    // kDuplicate to be consecutive.
    for (int16_t item = kList; item <= kDuplicate; ++item)
        fDialog->ShowItem(item, available && shown);
    fDialog->ShowItem(kStatus, shown && !available);
}

void NCWerkzeugeTabView::UpdateStatusText()
{
    if (!fDialog)
        return;
    const TXString name = GetToolFileName();
    if (name.IsEmpty())
        fDialog->SetItemText(kStatus, GetDialogControlString(kCtlNoToolFileNamed));
    else if (!fOwner || !NCWerkzeugIDFile::ToolFileExists(fOwner->GetTemplateFolder(), name))
        fDialog->SetItemText(kStatus, GetDialogControlString(kCtlNoToolsAvailable));
}

TXString NCWerkzeugeTabView::GetPreferencesFileName()
{
    // A dialog named "Export" gives "NCWTExport.txt", so dialogs with different names keep
    // separate column settings.
    return "NCWT" + (fOwner ? fOwner->GetDialogName() : TXString()) + ".txt";
}

void NCWerkzeugeTabView::LoadTools()
{
    fList.DeleteAllRows();
    fList.SuspendRedraw(true);
    // Dropped before the new name is looked up: if the template has no tool file, fTable stays
    // null and the save methods write nothing from the table shown before.
    fTable.reset();
    const TXString name = GetToolFileName();
    if (fOwner && !name.IsEmpty() && NCWerkzeugIDFile::ToolFileExists(fOwner->GetTemplateFolder(), name)) {
        fTable = std::make_unique<NCWerkzeugIDFile>(fOwner->GetTemplateFolder(), name);
        fList.RemoveAllColumns();
        // The columns have to exist before the rows are added and before the stored column
        // settings are applied.
        fList.SetUpColumns(fTable->GetHeaderFields());
        ToolLineProcessor lines(fList);
        fTable->ForEachLine(lines);
        DialogPreferencesReader reader(GetPreferencesFileName());
        if (reader.IsLoaded())
            fList.ReadPreferences(reader, TXString());
    }
    // Stands outside the condition so that redrawing resumes even when no table was found.
    fList.SuspendRedraw(false);
    // Rows filled in from the file are no edits.
    fModified = false;
}

void NCWerkzeugeTabView::WritePreferences(DialogPreferencesWriter& writer) { fList.WritePreferences(writer, TXString()); }

void NCWerkzeugeTabView::SavePreferences()
{
    // Without a table there are no current columns to describe, so the stored settings stay as
    // they are.
    if (!fTable)
        return;
    DialogPreferencesWriter writer(GetPreferencesFileName(), true);
    WritePreferences(writer);
    writer.Close();
}

bool NCWerkzeugeTabView::SaveTools()
{
    if (!fTable || !fOwner || !fTable->IsOpen())
        return true;
    const TXString folder = fOwner->GetTemplateFolder();
    const TXString name = fTable->GetFileName();
    if (!NCWerkzeugIDFile::IsNameInsideFolder(name))
        return false;
    // The backup is the file as it was, byte for byte.
    bool ok = CopyFileContents(folder + "\\" + name, folder + "\\" + BackupName(name));
    if (fModified)
        ok = WriteToolFile(folder, name) && ok;
    return ok;
}

// The folder comes from the caller because this serves the template being left, while the owner
// may already answer for the newly chosen one.
bool NCWerkzeugeTabView::WriteBackup(const TXString& folder)
{
    if (!fTable || !fTable->IsOpen() || folder.IsEmpty())
        return false;
    const TXString name = fTable->GetFileName();
    if (!NCWerkzeugIDFile::IsNameInsideFolder(name))
        return false;
    if (!fModified)
        return CopyFileContents(folder + "\\" + name, folder + "\\" + BackupName(name));
    // The edited rows go under the backup name, and the tool file itself stays untouched.
    return WriteToolFile(folder, BackupName(name));
}

bool NCWerkzeugeTabView::WriteToolFile(const TXString& folder, const TXString& name)
{
    if (!fTable || !NCWerkzeugIDFile::IsNameInsideFolder(name))
        return false;
    ReplacementFile file(folder + "\\" + name);
    // An empty header is skipped, since writing it would put a blank line at the top.
    if (!fTable->GetHeaderFields().IsEmpty())
        fTable->WriteHeader(file);
    fList.ExportRows(file);
    // The new content takes the old file's place here; if that fails, the reason goes to the log
    // and the caller gets false.
    if (file.Commit())
        return true;
    LWLogger::Instance().AddMessage("The file could not be written " + file.GetErrorText());
    return false;
}
