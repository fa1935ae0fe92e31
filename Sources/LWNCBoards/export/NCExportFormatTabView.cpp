/*
 * Shows the owner's export formats in a list and lets the user switch each one on or off. The
 * formats belong to the owner: Toggle changes their active flag in place, and the preference files
 * are written only when a save method runs. LoadValues binds the list and builds the columns
 * before FillRows fills them; Reload refills the rows for another template. Row number, format
 * index and the number in the stored flag's key are the same, so the rows must stay in the order
 * of the owner's list.
 */
#include "LWNCBoards/export/NCExportFormatTabView.h"

#include <string>

#include "LWNCBoards/export/NCExportPageOwner.h"
#include "LWNCBoards/export/NCExportFormat.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// A row's data value that toggles nothing.
constexpr intptr_t kNoToggle = -2;

// Takes the text by value, so the trimming and conversion for the dialog never reach the stored
// path.
TXString ForDisplay(TXString text)
{
    text.Trim();
    ToDialogText(text);
    return text;
}

}  // namespace

NCExportFormatTabView::NCExportFormatTabView(int16_t paneId, NCExportPageOwner* owner) : fPaneId(paneId), fOwner(owner) {}

bool NCExportFormatTabView::IsCurrentTab() const { return fOwner && fOwner->GetCurrentPage() == fPaneId; }

// A template named "Mill" gives "NC_Mill_EFGROUP.txt". The name follows the owner's current
// template, so flags must be written before the owner moves to another one.
TXString NCExportFormatTabView::GetFlagsFileName() const
{
    const TXString name = "NC_" + (fOwner ? fOwner->GetTemplateName() : TXString()) + "_EFGROUP.txt";
    return fOwner ? fOwner->GetPreferenceFileName(name) : name;
}

int16_t NCExportFormatTabView::CreatePane(int32_t d)
{
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, fPaneId, "List Export", false);
    L.CreateListBrowser(d, kList, 100, 30);
    L.SetFirstGroupItem(d, fPaneId, kList);
    L.SetEdgeBinding(d, fPaneId, true, true, true, true);
    L.SetEdgeBinding(d, kList, true, true, true, true);
    return -1;
}

void NCExportFormatTabView::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

void NCExportFormatTabView::SetListHelp()
{
    if (fDialog)
        Layouts().SetHelpText(fDialog->GetDialogId(), kList, "Please select the lists to create during NC export.");
}

void NCExportFormatTabView::LoadValues()
{
    fList.SetControl(fDialog, kList);
    fList.RemoveAllColumns();
    fList.DeleteAllRows();
    // Drawing stays off until FillRows turns it on again at its end; whoever calls FillRows relies
    // on that.
    fList.SuspendRedraw(true);
    fList.AddDefaultCheckColumn(new ListBrowserColumn("Active", kActiveColumn));
    fList.AddColumn(new ListBrowserColumn("Template File", kTemplateColumn));
    fList.AddColumn(new ListBrowserColumn("Output File", kOutputColumn));
    fList.AddColumn(new ListBrowserColumn("List Category", kCategoryColumn));
    fList.AddDefaultCheckColumn(new ListBrowserColumn("Fittings", kFittingsColumn));
    // Must come before FillRows, which copies each active flag into its check cell.
    ReadActiveFlags();
    FillRows();
}

void NCExportFormatTabView::ReadActiveFlags()
{
    if (!fOwner)
        return;
    DialogPreferencesReader reader(GetFlagsFileName());
    NCExportFormatList& formats = fOwner->ExportFormats();
    // The first format is stored as "Checked0", the second as "Checked1". A format without a
    // stored flag counts as active.
    for (size_t i = 0; i < formats.GetCount(); ++i)
        formats.Get(i).active = reader.GetBool("Checked" + TXString(std::to_string(i)), true);
}

void NCExportFormatTabView::WriteActiveFlags()
{
    if (!fOwner)
        return;
    DialogPreferencesWriter writer(GetFlagsFileName(), true);
    const NCExportFormatList& formats = fOwner->ExportFormats();
    for (size_t i = 0; i < formats.GetCount(); ++i)
        writer.SetBool("Checked" + TXString(std::to_string(i)), formats.Get(i).active);
    writer.Close();
}

void NCExportFormatTabView::FillRows()
{
    // Reload arrives here with the previous template's rows still in the list.
    fList.DeleteAllRows();
    if (fOwner) {
        const NCExportFormatList& formats = fOwner->ExportFormats();
        for (size_t i = 0; i < formats.GetCount(); ++i) {
            const NCExportFormat& format = formats.Get(i);
            const int16_t row = int16_t(i);
            fList.InsertRow(row);
            fList.SetCheckCell(row, kActiveColumn, format.active);
            fList.SetCellText(row, kTemplateColumn, ForDisplay(format.templatePath));
            fList.SetCellText(row, kOutputColumn, ForDisplay(format.output));
            fList.SetCellText(row, kCategoryColumn, format.category.GetDisplayText());
            fList.SetCheckCell(row, kFittingsColumn, format.fittings);
        }
    }
    fList.SuspendRedraw(false);
    DialogPreferencesReader reader(fOwner ? fOwner->GetPreferenceFileName(kLayoutFile) : TXString(kLayoutFile));
    // The stored layout is applied last, once the columns and rows it concerns are there.
    fList.ReadPreferences(reader, TXString());
}

void NCExportFormatTabView::WriteLayout()
{
    if (!fDialog)
        return;
    DialogPreferencesWriter writer(fOwner ? fOwner->GetPreferenceFileName(kLayoutFile) : TXString(kLayoutFile), true);
    fList.WritePreferences(writer, TXString());
    writer.Close();
}

void NCExportFormatTabView::SaveValues()
{
    WriteActiveFlags();
    WriteLayout();
}

void NCExportFormatTabView::SaveAll()
{
    // The dialog still names the old template at this point, so the flags go to that template's
    // file.
    WriteLayout();
    WriteActiveFlags();
}

void NCExportFormatTabView::Reload()
{
    ReadActiveFlags();
    fList.SuspendRedraw(true);
    FillRows();
    fList.Refresh();
}

void NCExportFormatTabView::Toggle()
{
    if (!fOwner)
        return;
    const int16_t row = fList.GetSelectedRow();
    NCExportFormatList& formats = fOwner->ExportFormats();
    // Covers a click with no row selected as well as a row beyond the formats, since Get does no
    // range check.
    if (row < 0 || size_t(row) >= formats.GetCount())
        return;
    NCExportFormat& format = formats.Get(size_t(row));
    format.active = !format.active;
    // Only the one cell is set, so the list keeps its selection and needs no refill.
    fList.SetCheckCell(row, kActiveColumn, format.active);
}

void NCExportFormatTabView::DispatchEvent(int32_t& item, intptr_t data)
{
    // Item 2 writes the layout alone; flags toggled before it are not written by this branch. For
    // the list, the positive item toggles unless its data is kNoToggle, while the negated item
    // toggles whatever its data is.
    if (item == 2)
        WriteLayout();
    else if ((item == kList && data != kNoToggle) || item == -kList)
        Toggle();
}
