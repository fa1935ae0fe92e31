/*
 * Keeps a list of catalogue records and the fields of one current record in step. A list row
 * carries its record's index as the data of column 0, so rows can be sorted without losing their
 * records. fSelectedRow and fCurrentRecord name the same record, once as a row and once as an
 * index, and must change together. A selection sets both and fills the fields; a field event
 * copies the fields to the row and then to the record. Added records go through fRecords.Append,
 * and deleted ones stay in fRecords with mode kDelete, so the indexes held by other rows remain
 * valid.
 */
#include "materials/MaterialBearbeitenDialog.h"

#include "core/files/CADResourceList.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/UnitPreferences.h"
#include "model/records/ResourcePullDown.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/MCObjectHandle.h"

namespace {

constexpr int16_t kCtlMaterialCopySuffix = 23273;
constexpr int16_t kCtlNewBoard = 23278;
constexpr int16_t kCtlUnknownTexture = 23425;
constexpr int16_t kUnitMetreText = 31587;

// A texture the row does not want shown.
const char* const kIgnoredTexture = "IGNORE";

}  // namespace

// The conversion works in place, so it runs on a copy and the caller's text keeps its character
// set.
TXString ToDialogCharset(const TXString& text)
{
    TXString converted = text;
    ConvertTextToMacCharset(converted);
    return converted;
}

TXString FromDialogCharset(const TXString& text)
{
    TXString converted = text;
    ConvertTextToWindowsCharset(converted);
    return converted;
}

// Takes the address of the pointer so that it can be nulled after the delete; a repeated call then
// does nothing.
void DeleteResourcePopup(ResourcePullDown** popup)
{
    if (popup && *popup) {
        delete *popup;
        *popup = nullptr;
    }
}

void DeleteResourceList(CADResourceList** list)
{
    if (list && *list) {
        delete *list;
        *list = nullptr;
    }
}

MaterialBearbeitenDialog::MaterialBearbeitenDialog(AVMaterialInfoListe& records) : fRecords(records) {}

MaterialBearbeitenDialog::~MaterialBearbeitenDialog()
{
    // The popup goes first because it was constructed with a pointer to the texture list.
    DeleteResourcePopup(&fTexturePopup);
    DeleteResourceList(&fTextures);
}

void MaterialBearbeitenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kRecordList:
        // Must run first: the steps after it read the fSelectedRow and fCurrentRecord set here.
        OnListSelection();
        ShowCurrentRecord();
        EnableFields();
        OnRecordShown();
        break;
    case kAddButton:
        AddRecord();
        EnableFields();
        EnableOK(false);
        // The hook runs after OK was disabled, so an override that sets the OK button has the last
        // word.
        OnFieldsStored();
        break;
    case kDuplicateButton:
        DuplicateRecord();
        EnableFields();
        EnableOK(false);
        OnFieldsStored();
        break;
    case kDeleteButton:
        DeleteRecord();
        // With no record left this leaves the fields as they are, and EnableFields then disables
        // them because fSelectedRow is -1.
        ShowCurrentRecord();
        EnableFields();
        break;
    case kIdField:
    case kDescriptionField:
    case kTextureField:
    case kSupplierField:
    case kOrderNumberField:
    case kPriceField:
    case kMarkupField:
    case kWasteField:
    case kUnitPopup:
        StoreCurrentRecord(data);
        EnableFields();
        OnFieldsStored();
        break;
    case kTexturePopup:
        // Puts the chosen name into the texture field before StoreCurrentRecord reads that field
        // back. In the opposite order the old text would be stored first.
        OnTextureChosen();
        StoreCurrentRecord(data);
        EnableFields();
        OnFieldsStored();
        break;
    default:
        break;
    }
}

void MaterialBearbeitenDialog::LoadRecords()
{
    EnableListUpdates(kRecordList, false);
    ClearList(kRecordList);
    for (int16_t i = 0; i < fRecords.GetCount(); ++i)
        AddListRowAt(i);
    // Sorting comes after the loop because AddListRowAt takes the record index as the row number,
    // which holds only while the rows are still in record order.
    SortByColumn(kRecordList, fIdColumn, false);
    EnableListUpdates(kRecordList, true);

    // Both objects are dropped before new ones are made, so loading again does not leak the
    // earlier pair.
    DeleteResourcePopup(&fTexturePopup);
    DeleteResourceList(&fTextures);
    fTextures = new CADResourceList(ObjectType::kTexture);
    fTexturePopup = new ResourcePullDown(fDialogId, kTexturePopup, fTextures, kCtlUnknownTexture);
}

void MaterialBearbeitenDialog::FillTexturePopup()
{
    if (fTexturePopup)
        fTexturePopup->Fill(fTextures);
}

void MaterialBearbeitenDialog::AddListRowAt(int16_t index)
{
    const AVMaterialInfo& record = Record(index);
    InsertRow(kRecordList, index);
    SetCellText(kRecordList, index, fIdColumn, ToDialogCharset(record.id));
    SetCellText(kRecordList, index, fDescriptionColumn, ToDialogCharset(record.description));
    SetCellText(kRecordList, index, fSupplierColumn, ToDialogCharset(record.supplier));
    // The link from row to record. Once the list is sorted, the row number no longer tells which
    // record it shows.
    SetCellData(kRecordList, index, 0, index);
}

void MaterialBearbeitenDialog::AddListRow(int16_t index)
{
    const AVMaterialInfo& record = Record(index);
    // Deleted records keep their index but have no row, so the end of the list lies fDeletedCount
    // rows before the index. With 5 records of which 2 were deleted, the list has 3 rows, and a
    // new record with index 5 goes in at row 3.
    const int16_t row = int16_t(index - fDeletedCount);
    InsertRow(kRecordList, row);
    SetCellText(kRecordList, row, fIdColumn, ToDialogCharset(record.id));
    SetCellText(kRecordList, row, fDescriptionColumn, ToDialogCharset(record.description));
    SetCellText(kRecordList, row, fSupplierColumn, ToDialogCharset(record.supplier));
    SetCellData(kRecordList, row, 0, index);
}

void MaterialBearbeitenDialog::ShowRecordFields(int16_t index)
{
    const AVMaterialInfo& record = Record(index);
    SetItemText(kIdField, ToDialogCharset(record.id));
    SetItemText(kDescriptionField, ToDialogCharset(record.description));
    SetItemText(kSupplierField, ToDialogCharset(record.supplier));
    // The marker text appears as an empty texture field. The comparison uses the record's text
    // before any conversion.
    const bool ignored = record.texture.EqualExact(kIgnoredTexture);
    if (HasItem(kTextureField))
        SetItemText(kTextureField, ignored ? TXString() : ToDialogCharset(record.texture));
    SetItemText(kOrderNumberField, ToDialogCharset(record.orderNumber));
    SetRealValue(kWasteField, record.waste);
    SetRealValue(kPriceField, record.cost);
    SetRealValue(kMarkupField, record.markup);
    if (HasItem(kUnitPopup))
        ShowUnit(record.unit);
    if (fTexturePopup && HasItem(kTexturePopup))
        fTexturePopup->SelectText(record.texture);
}

void MaterialBearbeitenDialog::ShowUnit(const TXString& recordUnit)
{
    // The popup's choices are in the dialog's character set, so the unit is converted once before
    // the exact comparison.
    const TXString unit = ToDialogCharset(recordUnit);
    // Choice 0 stands unless a match is found, so the popup does not keep the unit of the record
    // shown before.
    int16_t unitChoice = 0;
    for (int16_t i = 0; i < GetChoiceCount(kUnitPopup); ++i)
        if (Host().LayoutDialogs().GetChoiceText(fDialogId, kUnitPopup, i).EqualExact(unit.view())) {
            unitChoice = i;
            break;
        }
    SelectChoice(kUnitPopup, unitChoice);
}

// Copies the fields to the row without conversion, since both sides hold dialog texts. The list is
// not sorted again here, so the row stays put while its id is being typed and fSelectedRow remains
// right.
void MaterialBearbeitenDialog::UpdateListRow(int16_t row)
{
    SetCellText(kRecordList, row, fIdColumn, GetItemText(kIdField));
    SetCellText(kRecordList, row, fDescriptionColumn, GetItemText(kDescriptionField));
    SetCellText(kRecordList, row, fSupplierColumn, GetItemText(kSupplierField));
    SelectListRows(kRecordList, row, row);
}

void MaterialBearbeitenDialog::StoreRecordFields(int16_t index)
{
    AVMaterialInfo& record = Record(index);
    record.id = FromDialogCharset(GetItemText(kIdField));
    record.description = FromDialogCharset(GetItemText(kDescriptionField));
    record.supplier = FromDialogCharset(GetItemText(kSupplierField));
    // An editor without texture or unit items (handles) keeps the stored texts.
    if (HasItem(kTextureField))
        record.texture = FromDialogCharset(GetItemText(kTextureField));
    record.orderNumber = FromDialogCharset(GetItemText(kOrderNumberField));
    if (HasItem(kUnitPopup))
        record.unit = FromDialogCharset(GetSelectedChoiceText(kUnitPopup));
    // A new row has no stored id of its own yet.
    if (record.IsNew())
        record.oldId = record.id;
    record.waste = GetRealValue(kWasteField);
    record.cost = GetRealValue(kPriceField);
    record.markup = GetRealValue(kMarkupField);
    // A new record keeps its mode, because it must still be inserted and not updated; a stored one
    // is marked for updating even if the texts came out the same.
    if (!record.IsNew())
        record.mode = CatalogueRowData::kUpdate;
}

// Sets id and oldId to the same text, as StoreRecordFields does on later edits of a new record.
AVMaterialInfo* MaterialBearbeitenDialog::NewRecord()
{
    auto* record = new AVMaterialInfo;
    record->id = record->oldId = GetControlString(kCtlNewBoard);
    record->unit = GetUnitString(kUnitMetreText);
    record->amountPerUnit = 1;
    record->mode = CatalogueRowData::kInsert;
    return record;
}

AVMaterialInfo* MaterialBearbeitenDialog::CopyRecord()
{
    // Copies every member first, then replaces those that must differ. The mode has to be set
    // because the source record may carry another one.
    auto* record = new AVMaterialInfo(Record(fCurrentRecord));
    record->id = record->oldId = Record(fCurrentRecord).id + GetControlString(kCtlMaterialCopySuffix);
    record->thickness = 0;
    record->mode = CatalogueRowData::kInsert;
    return record;
}

void MaterialBearbeitenDialog::EnableFields()
{
    // The row decides, not the record: fSelectedRow is -1 when nothing is selected or the list has
    // become empty.
    const bool enable = fSelectedRow >= 0;
    for (int16_t item : {kDuplicateButton, kDeleteButton})
        EnableItem(item, enable);
    // Not every editor has every item (handles have no texture or unit).
    for (int16_t item = 16; item <= 22; ++item)
        if (HasItem(item))
            EnableItem(item, enable);
    // This range is addressed without a HasItem test, unlike the ranges around it. Items 23 and 34
    // are left alone.
    for (int16_t item = 24; item <= 33; ++item)
        EnableItem(item, enable);
    for (int16_t item = 35; item <= 39; ++item)
        if (HasItem(item))
            EnableItem(item, enable);
}

void MaterialBearbeitenDialog::OnListSelection()
{
    fSelectedRow = GetFirstSelectedRow(kRecordList);
    // The index comes from the cell data because sorting separates row numbers from record
    // indexes. Without a selection both values become -1, which makes HasCurrentRecord fail.
    fCurrentRecord = fSelectedRow < 0 ? int16_t(-1) : int16_t(GetCellData(kRecordList, fSelectedRow, 0));
}

void MaterialBearbeitenDialog::ShowCurrentRecord()
{
    if (HasCurrentRecord())
        ShowRecordFields(fCurrentRecord);
}

void MaterialBearbeitenDialog::OnTextureChosen()
{
    if (!HasCurrentRecord() || !fTexturePopup)
        return;
    const TXString name = fTexturePopup->GetSelectedText();
    SetItemText(kTextureField, ToDialogCharset(name));
    AVMaterialInfo& record = Record(fCurrentRecord);
    // Set directly as well, because StoreRecordFields takes the texture from the text field only
    // in editors that have one.
    record.texture = name;
    if (!record.IsNew())
        record.mode = CatalogueRowData::kUpdate;
}

void MaterialBearbeitenDialog::StoreCurrentRecord(intptr_t data)
{
    EnableListUpdates(kRecordList, false);
    // A non-zero data value is not an edit of the field's value.
    if (HasCurrentRecord() && data == 0) {
        // The row is refreshed by fSelectedRow and the record by fCurrentRecord; both must belong
        // together or one record's texts would land in another's row.
        UpdateListRow(fSelectedRow);
        StoreRecordFields(fCurrentRecord);
    }
    EnableListUpdates(kRecordList, true);
}

void MaterialBearbeitenDialog::AppendAndSelect(AVMaterialInfo* record)
{
    EnableListUpdates(kRecordList, false);
    const int16_t index = fRecords.Append(record);
    // Remembered by index, since DeleteRecord later overwrites the kInsert mode that marked the
    // record as new.
    fAdded.insert(index);
    AddListRow(index);
    // Counted after the insertion, so the new row is included in both the deselection and the
    // search below.
    const int16_t rows = GetRowCount(kRecordList);
    DeselectListRows(kRecordList, 0, int16_t(rows - 1));
    const int sortState = GetColumnSortState(kRecordList, fIdColumn);
    // Keeps the direction the user sorted in; in other states the new row stays where AddListRow
    // put it.
    if (sortState == 1 || sortState == -1)
        SortByColumn(kRecordList, fIdColumn, sortState == 1);
    // The new row is where sorting put it. It becomes the current row at once: edits go into the row
    // the list shows selected (the boards editor disables the list until the new row is valid).
    int16_t row = -1;
    for (int16_t r = 0; r < rows && row < 0; ++r)
        if (GetCellData(kRecordList, r, 0) == index)
            row = r;
    if (row >= 0) {
        SelectListRows(kRecordList, row, row);
        EnsureRowVisible(kRecordList, row);
    }
    EnableListUpdates(kRecordList, true);
    // Set only now, because sorting may have moved the row. If record 5 ends up in row 1,
    // fSelectedRow is 1 and fCurrentRecord is 5.
    fSelectedRow = row;
    fCurrentRecord = row >= 0 ? index : int16_t(-1);
    ShowCurrentRecord();
}

void MaterialBearbeitenDialog::AddRecord() { AppendAndSelect(NewRecord()); }

void MaterialBearbeitenDialog::DuplicateRecord()
{
    if (HasCurrentRecord())
        AppendAndSelect(CopyRecord());
}

void MaterialBearbeitenDialog::DeleteRecord()
{
    if (HasCurrentRecord()) {
        // Only marks the record. Removing it from fRecords would shift later indexes and break the
        // data held by their rows.
        Record(fCurrentRecord).mode = CatalogueRowData::kDelete;
        ++fDeletedCount;
    }
    if (fSelectedRow < 0)
        return;
    DeleteRow(kRecordList, fSelectedRow);
    const int16_t rows = GetRowCount(kRecordList);
    // The next row moves up into the gap, so the row number normally stays. Deleting row 2 of 3
    // leaves 2 rows and steps back to row 1; deleting the only row gives -1.
    if (fSelectedRow >= rows)
        --fSelectedRow;
    if (fSelectedRow >= 0) {
        fCurrentRecord = int16_t(GetCellData(kRecordList, fSelectedRow, 0));
        SelectListRows(kRecordList, fSelectedRow, fSelectedRow);
        EnsureRowVisible(kRecordList, fSelectedRow);
    } else {
        // Nothing left to edit: field events must not reach the deleted record.
        fCurrentRecord = -1;
    }
}

void MaterialBearbeitenDialog::EnableOK(bool enable) { EnableItem(kOKButton, enable); }

// Needs both tests: a deleted record that was there before must still be saved as a deletion, and
// an added one that was kept must be inserted.
bool MaterialBearbeitenDialog::IsLeftOutOfSave(int16_t index) const
{
    const AVMaterialInfo* record = fRecords.GetAt(index);
    return record && record->IsDeleted() && fAdded.count(index) > 0;
}

bool MaterialBearbeitenDialog::HasItem(int16_t item) const { return Host().LayoutDialogs().HasItem(fDialogId, item); }
