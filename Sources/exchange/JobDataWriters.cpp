/*
 * Carries job data to its targets. JobDataHandlerWriter gathers everything in memory and touches
 * the document only in Save, while JobDataDialogWriter writes each value to the dialog at once.
 * The list view processor does the same for positions alone, with columns chosen by the caller.
 */
#include "exchange/JobDataWriters.h"

#include "database/views/ListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"

JobDataHandlerWriter::JobDataHandlerWriter()
{
    // A fresh record, whatever the document holds.
    fRecord.Clear();
}

void JobDataHandlerWriter::Save(bool recordUndo)
{
    SaveJobDataToDocument(recordUndo, fRecord, fPositions);
}

void JobDataDialogWriter::Set(int16_t item, const TXString& text)
{
    fDialog.SetItemText(item, text);
}

void JobDataDialogWriter::AddPosition(const JobPosition& position)
{
    // fRow is -1 until the first position arrives. A source that delivers no position therefore
    // leaves the rows already shown.
    if (fRow < 0) {
        fPositions.DeleteAllRows();
        fRow = 0;
    }
    // The row has to exist before its cells can be set.
    fPositions.InsertRow(fRow);
    fPositions.SetCellText(fRow, 0, position.GetNumberRaw());
    fPositions.SetCellText(fRow, 1, position.GetQuantityRaw());
    fPositions.SetCellText(fRow, 2, position.GetDescriptionRaw());
    ++fRow;
}

JobListBrowserViewProcessor::JobListBrowserViewProcessor(ListBrowserView& view, int16_t numberColumn,
                                                         int16_t quantityColumn, int16_t descriptionColumn)
    : fView(view), fNumberColumn(numberColumn), fQuantityColumn(quantityColumn), fDescriptionColumn(descriptionColumn)
{
    // Emptied here and not at the first position, so an empty job also clears the view.
    fView.DeleteAllRows();
}

void JobListBrowserViewProcessor::Process(const JobPosition& position)
{
    fView.InsertRow(fRow);
    fView.SetCellText(fRow, fNumberColumn, position.GetNumberRaw());
    fView.SetCellText(fRow, fQuantityColumn, position.GetQuantityRaw());
    fView.SetCellText(fRow, fDescriptionColumn, position.GetDescriptionRaw());
    ++fRow;
}

void FillJobPositionsListBrowser(const JobPositionen& positions, ListBrowserView& view, int16_t numberColumn,
                                 int16_t quantityColumn, int16_t descriptionColumn)
{
    JobListBrowserViewProcessor processor(view, numberColumn, quantityColumn, descriptionColumn);
    for (int16_t i = 0; i < positions.GetCount(); ++i)
        processor.Process(positions.GetAt(i));
}
