#include "dialogs/LayoutManagerDialog.h"

#include <cstring>
#include <typeinfo>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/HostFolders.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostMemory.h"
#include "sdk/IHostUnits.h"
#include "ui/Mfc.h"
#include "ui/TGSDialog.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kDefaultColumnWidth = 90;

}  // namespace

bool LayoutManagerDialog::Run()
{
    fDialogId = CreateLayout();
    if (!Layouts().VerifyLayout(fDialogId))
        return false;
    const int32_t result = Layouts().RunLayout(fDialogId, &LayoutManagerDialog::EventCallback, this,
                                               DemangledTypeName(typeid(*this)));
    return result == 1;
}

void LayoutManagerDialog::EventCallback(int32_t context, int32_t& item, intptr_t data, void* env)
{
    if (env)
        static_cast<LayoutManagerDialog*>(env)->DispatchEvent(context, item, data);
}

void LayoutManagerDialog::DispatchEvent(int32_t, int32_t& item, intptr_t)
{
    if (item == kSetupEvent) {
        InitItems();
        LoadValues();
        AfterSetup();
    } else if (item == 1) {
        if (HasInputError())
            item = 0;
        else
            OnOK();
    }
}

// ---------------------------------------------------------------------------------------------
// Items

void LayoutManagerDialog::ReadItemText(int16_t item, TXString& text) { text = Layouts().GetItemText(fDialogId, item); }
TXString LayoutManagerDialog::GetItemText(int16_t item) { return Layouts().GetItemText(fDialogId, item); }
void LayoutManagerDialog::SetItemText(int16_t item, const TXString& text) { Layouts().SetItemText(fDialogId, item, text); }

void LayoutManagerDialog::SetMultilineText(int16_t item, const TXString& text)
{
    // The host takes multi-line texts through a block of its memory.
    const size_t size = text.GetLength() + 1;
    auto* block = static_cast<char*>(Host().Memory().Allocate(size));
    if (!block) {
        SetItemText(item, text);
        return;
    }
    std::memcpy(block, text.c_str(), size);
    SetItemText(item, TXString(block, size - 1));
    Host().Memory().Free(block);
}

bool LayoutManagerDialog::IsItemEnabled(int16_t item) { return Layouts().IsItemEnabled(fDialogId, item); }
void LayoutManagerDialog::EnableItem(int16_t item, bool enable) { Layouts().EnableItem(fDialogId, item, enable); }
void LayoutManagerDialog::ShowItem(int16_t item, bool show) { Layouts().ShowItem(fDialogId, item, show); }
bool LayoutManagerDialog::IsItemChecked(int16_t item) { return Layouts().GetBooleanItem(fDialogId, item); }
void LayoutManagerDialog::SetItemChecked(int16_t item, bool checked) { Layouts().SetBooleanItem(fDialogId, item, checked); }
void LayoutManagerDialog::SelectEditText(int16_t item) { Layouts().SelectEditText(fDialogId, item); }
void LayoutManagerDialog::DeselectEditText(int16_t item) { Layouts().DeselectEditText(fDialogId, item); }
void LayoutManagerDialog::SetFocusOnItem(int16_t item) { Layouts().SetFocusOnItem(fDialogId, item); }
void LayoutManagerDialog::SetItemClickable(int16_t item, bool clickable) { Layouts().SetItemClickable(fDialogId, item, clickable); }

void LayoutManagerDialog::SetEdgeBinding(int32_t dialogId, int16_t item, bool left, bool right, bool top, bool bottom)
{
    Layouts().SetEdgeBinding(dialogId, item, left, right, top, bottom);
}

double LayoutManagerDialog::GetRealValue(int16_t item)
{
    double value = 0;
    Layouts().GetEditReal(fDialogId, item, kEditKindReal, value);
    return value;
}

void LayoutManagerDialog::SetRealValue(int16_t item, double value) { Layouts().SetEditReal(fDialogId, item, kEditKindReal, value); }

int LayoutManagerDialog::GetRealValueAsInt(int16_t item) { return static_cast<int>(GetRealValue(item)); }

double LayoutManagerDialog::GetDimensionValue(int16_t item)
{
    double value = 0;
    Layouts().GetEditReal(fDialogId, item, kEditKindDimension, value);
    return value;
}

void LayoutManagerDialog::SetDimensionValue(int16_t item, double value)
{
    Layouts().SetEditReal(fDialogId, item, kEditKindDimension, value);
}

TXString LayoutManagerDialog::FormatDimension(double value)
{
    return TGSDialog::FormatLength(value) + Host().Units().GetDocumentUnits().unitMark;
}

void LayoutManagerDialog::SetItemPicture(int16_t item, const TXString& name)
{
    TXString path = GetHostFolder(0);
    path << "lindwerk" << "\\" << "Media" << "\\" << name << ".png";
    SetItemImageFromPath(item, path);
}

void LayoutManagerDialog::SetItemImageFromPath(int16_t item, const TXString& path) { Layouts().SetItemImage(fDialogId, item, path); }

void LayoutManagerDialog::SetItemImageFromResource(int16_t item, const TXString& path)
{
    Layouts().SetItemImageFromResource(fDialogId, item, path);
}

void LayoutManagerDialog::RelayTabViewCall(int32_t dialogId, int16_t tabControl, int16_t group)
{
    Layouts().AddTabPane(dialogId, tabControl, group);
}

void LayoutManagerDialog::ShowTabPane(int16_t tabControl, int16_t pane) { Layouts().ShowTabPane(fDialogId, tabControl, pane); }
bool LayoutManagerDialog::HasRenderingModule() { return Layouts().HasRenderingModule(); }
TXString LayoutManagerDialog::LoadDialogText(int16_t list, int16_t index) { return GetDialogResourceString(list, index); }

TXString LayoutManagerDialog::MakeDialogText(const TXString& text)
{
    TXString copy = text;
    ToDialogText(copy);
    return copy;
}

TXString LayoutManagerDialog::FromDialogText(const TXString& text)
{
    TXString copy = text;
    copy.ReplaceExact("&&", "&");
    return copy;
}

int LayoutManagerDialog::TextWidth(const TXString& text) { return 8 * static_cast<int>(text.GetLength()); }

// ---------------------------------------------------------------------------------------------
// Popups

int16_t LayoutManagerDialog::GetChoiceCount(int16_t item) { return Layouts().GetChoiceCount(fDialogId, item); }
void LayoutManagerDialog::ClearChoices(int16_t item) { Layouts().RemoveAllChoices(fDialogId, item); }

void LayoutManagerDialog::RemoveChoices(int16_t item)
{
    const int16_t count = GetChoiceCount(item);
    for (int16_t i = 0; i < count; ++i)
        Layouts().RemoveChoice(fDialogId, item, 0);
}

void LayoutManagerDialog::InsertChoiceAt(int16_t item, const TXString& text, int16_t index)
{
    Layouts().InsertChoice(fDialogId, item, text, index);
}

void LayoutManagerDialog::FillChoices(int16_t item, const TXStringArray& strings, int16_t select, int16_t start)
{
    int16_t index = start;
    for (const TXString& text : strings)
        InsertChoiceAt(item, text, index++);
    SelectChoice(item, select);
}

void LayoutManagerDialog::AppendChoices(int16_t item, const TXStringArray& strings, int16_t select)
{
    FillChoices(item, strings, select, GetChoiceCount(item));
}

void LayoutManagerDialog::FillChoicesConverted(int16_t item, const TXStringArray& strings, int16_t select)
{
    int16_t index = 0;
    for (const TXString& text : strings) {
        TXString converted = text;
        ConvertTextToMacCharset(converted);
        InsertChoiceAt(item, converted, index++);
    }
    SelectChoice(item, select);
}

void LayoutManagerDialog::SelectChoice(int16_t item, int16_t index) { Layouts().SelectChoice(fDialogId, item, index, true); }

void LayoutManagerDialog::SelectChoiceByText(int16_t item, const TXString& text)
{
    const int16_t index = Layouts().FindChoice(fDialogId, item, text);
    SelectChoice(item, index < 0 ? 0 : index);
}

int16_t LayoutManagerDialog::GetSelectedChoiceIndex(int16_t item) { return Layouts().GetSelectedChoice(fDialogId, item); }

void LayoutManagerDialog::ReadSelectedChoiceText(int16_t item, TXString& text)
{
    text = Layouts().GetChoiceText(fDialogId, item, GetSelectedChoiceIndex(item));
}

TXString LayoutManagerDialog::GetSelectedChoiceText(int16_t item)
{
    TXString text;
    ReadSelectedChoiceText(item, text);
    return text;
}

TXString LayoutManagerDialog::GetSelectedChoiceString(int16_t item)
{
    TXString text = GetSelectedChoiceText(item);
    ConvertTextToWindowsCharset(text);
    return text;
}

bool LayoutManagerDialog::FindChoice(int16_t item, TXString& text, const TXString& wanted)
{
    const int16_t count = GetChoiceCount(item);
    for (int16_t i = 0; i < count; ++i) {
        text = Layouts().GetChoiceText(fDialogId, item, i);
        if (text == wanted)
            return true;
    }
    return false;
}

int LayoutManagerDialog::GetImagePopupSelection(int16_t item) { return GetSelectedChoiceIndex(item); }

// ---------------------------------------------------------------------------------------------
// Lists

void LayoutManagerDialog::ClearList(int16_t item) { Layouts().DeleteAllRows(fDialogId, item); }
int16_t LayoutManagerDialog::GetRowCount(int16_t item) { return Layouts().GetRowCount(fDialogId, item); }

int16_t LayoutManagerDialog::FillListFromStrings(int16_t item, const TXStringArray& strings)
{
    ClearList(item);
    int16_t row = 0;
    for (const TXString& text : strings) {
        InsertRow(item, row);
        SetCellText(item, row, 0, text);
        ++row;
    }
    return row;
}

int16_t LayoutManagerDialog::AddCheckColumnToDialog(int32_t dialogId, int16_t item, int16_t column, int16_t width,
                                                    const TXString& header, int32_t checkImageId, int32_t squareImageId)
{
    IHostLayoutDialogs& host = Layouts();
    const int16_t check = host.AddListImage(dialogId, item, 1, checkImageId);
    const int16_t square = host.AddListImage(dialogId, item, 1, squareImageId);
    host.InsertColumn(dialogId, item, column, header, width);
    host.SetColumnKinds(dialogId, item, column, 3, 1);
    const int16_t checkChoice = host.AddColumnImageChoice(dialogId, item, column, "Check", check, 0, 0);
    host.AddColumnImageChoice(dialogId, item, column, "Square", square, 0, 0);
    return checkChoice;
}

int16_t LayoutManagerDialog::AddCheckColumn(int16_t item, int16_t column, int16_t width, const TXString& header,
                                            int32_t checkImageId, int32_t squareImageId)
{
    return AddCheckColumnToDialog(fDialogId, item, column, width, header, checkImageId, squareImageId);
}

void LayoutManagerDialog::AddColumn(int16_t item, int16_t column, int16_t width, const TXString& header, int16_t controlKind)
{
    Layouts().InsertColumn(fDialogId, item, column, header, width);
    Layouts().SetColumnKinds(fDialogId, item, column, controlKind, controlKind == 3 ? 1 : 2);
}

int16_t LayoutManagerDialog::InsertRow(int16_t item, int16_t row) { return Layouts().InsertRow(fDialogId, item, row, TXString()); }

void LayoutManagerDialog::SetCellChoice(int16_t item, int16_t row, int16_t column, int16_t choice)
{
    Layouts().SetCellChoice(fDialogId, item, row, column, choice);
}

void LayoutManagerDialog::SetCellText(int16_t item, int16_t row, int16_t column, const TXString& text)
{
    Layouts().SetCell(fDialogId, item, row, column, text, 0);
}

void LayoutManagerDialog::SetCellData(int16_t item, int16_t row, int16_t column, int32_t value)
{
    Layouts().SetCellData(fDialogId, item, row, column, value);
}

TXString LayoutManagerDialog::GetCellTextAndImage(int16_t item, int16_t row, int16_t column, int16_t& image)
{
    TXString text;
    Layouts().GetCell(fDialogId, item, row, column, text, image);
    return text;
}

TXString LayoutManagerDialog::GetCellText(int16_t item, int16_t row, int16_t column)
{
    int16_t image = 0;
    return GetCellTextAndImage(item, row, column, image);
}

TXString LayoutManagerDialog::GetCellString(int16_t item, int16_t row, int16_t column)
{
    TXString text = GetCellText(item, row, column);
    ConvertTextToWindowsCharset(text);
    return text;
}

int16_t LayoutManagerDialog::GetCellImage(int16_t item, int16_t row, int16_t column)
{
    int16_t image = 0;
    GetCellTextAndImage(item, row, column, image);
    return image;
}

TXString LayoutManagerDialog::GetSelectedCellText(int16_t item, int16_t column)
{
    const int16_t row = GetFirstSelectedRow(item);
    return row < 0 ? TXString() : GetCellText(item, row, column);
}

int16_t LayoutManagerDialog::GetSelectedCellTexts(int16_t item, int16_t column, TXStringArray& strings)
{
    std::vector<int16_t> rows;
    GetSelectedRows(item, rows);
    for (int16_t row : rows)
        strings.Append(GetCellText(item, row, column));
    return static_cast<int16_t>(rows.size());
}

int16_t LayoutManagerDialog::GetSelectedRows(int16_t item, std::vector<int16_t>& rows)
{
    const int16_t count = GetRowCount(item);
    int16_t found = 0;
    for (int16_t row = 0; row < count; ++row)
        if (Layouts().IsRowSelected(fDialogId, item, row)) {
            rows.push_back(row);
            ++found;
        }
    return found;
}

int16_t LayoutManagerDialog::GetFirstSelectedRow(int16_t item)
{
    const int16_t count = GetRowCount(item);
    for (int16_t row = 0; row < count; ++row)
        if (Layouts().IsRowSelected(fDialogId, item, row))
            return row;
    return -1;
}

void LayoutManagerDialog::DeleteRow(int16_t item, int16_t row) { Layouts().DeleteRow(fDialogId, item, row); }

void LayoutManagerDialog::RemoveAllColumns(int16_t item)
{
    const int16_t count = Layouts().GetColumnCount(fDialogId, item);
    for (int16_t i = 0; i < count; ++i)
        Layouts().DeleteColumn(fDialogId, item, 0);
}

void LayoutManagerDialog::SelectListRows(int16_t item, int16_t first, int16_t last)
{
    Layouts().SelectRows(fDialogId, item, first, last, true);
}

void LayoutManagerDialog::DeselectListRows(int16_t item, int16_t first, int16_t last)
{
    Layouts().SelectRows(fDialogId, item, first, last, false);
}

void LayoutManagerDialog::SelectRowClamped(int16_t item, int16_t row)
{
    const int16_t count = GetRowCount(item);
    if (row >= count)
        row = int16_t(count - 1);
    if (row >= 0)
        SelectListRows(item, row, row);
}

void LayoutManagerDialog::SelectRowsWithText(int16_t item, const TXString& text, int16_t column)
{
    const int16_t count = GetRowCount(item);
    for (int16_t row = 0; row < count; ++row)
        if (GetCellText(item, row, column) == text)
            Layouts().SelectRows(fDialogId, item, row, row, true);
}

int16_t LayoutManagerDialog::SelectRowsWithData(int16_t item, int32_t value)
{
    const int16_t count = GetRowCount(item);
    int16_t selected = 0;
    for (int16_t row = 0; row < count; ++row)
        if (Layouts().GetCellData(fDialogId, item, row, 0) == value) {
            Layouts().SelectRows(fDialogId, item, row, row, true);
            ++selected;
        }
    return selected;
}

int LayoutManagerDialog::GetSelectedRowData(int16_t item)
{
    std::vector<int16_t> rows;
    if (GetSelectedRows(item, rows) == 0)
        return 0;
    return Layouts().GetCellData(fDialogId, item, rows.back(), 0);
}

int LayoutManagerDialog::GetCellData(int16_t item, int16_t row, int16_t column)
{
    return Layouts().GetCellData(fDialogId, item, row, column);
}

void LayoutManagerDialog::SetCellTextKeepImage(int16_t item, int16_t row, int16_t column, const TXString& text)
{
    const int16_t image = GetCellImage(item, row, column);
    Layouts().SetCell(fDialogId, item, row, column, text, image);
}

int16_t LayoutManagerDialog::GetColumnWidth(int16_t item, int16_t column) { return Layouts().GetColumnWidth(fDialogId, item, column); }

void LayoutManagerDialog::SortByColumn(int16_t item, int16_t column, bool ascending)
{
    Layouts().SetSortColumn(fDialogId, item, column, ascending);
}

int LayoutManagerDialog::GetColumnSortState(int16_t item, int16_t column)
{
    return Layouts().GetColumnSortState(fDialogId, item, column);
}

void LayoutManagerDialog::EnsureRowVisible(int16_t item, int16_t row) { Layouts().EnsureRowVisible(fDialogId, item, row); }
void LayoutManagerDialog::EnableListUpdates(int16_t item, bool enable) { Layouts().EnableListUpdates(fDialogId, item, enable); }

void LayoutManagerDialog::UpdateSingleCheckColumn(int16_t item, int16_t& current, int16_t column)
{
    const int16_t count = GetRowCount(item);
    bool found = false;
    for (int16_t row = 0; row < count; ++row) {
        if (row == current)
            continue;
        if (GetCellText(item, row, column).EqualExact("Check")) {
            current = row;
            found = true;
            break;
        }
    }
    if (!found && current >= 0 && !GetCellText(item, current, column).EqualExact("Check"))
        current = -1;
    ShowSingleCheck(item, current, column);
}

void LayoutManagerDialog::ShowSingleCheck(int16_t item, int16_t row, int16_t column)
{
    const int16_t count = GetRowCount(item);
    for (int16_t r = 0; r < count; ++r) {
        if (r == row)
            Layouts().SetCell(fDialogId, item, r, column, "Check", 1);
        else
            Layouts().SetCell(fDialogId, item, r, column, TXString(), 0);
    }
    Layouts().RefreshList(fDialogId, item);
}

bool LayoutManagerDialog::GetListHostSwitch(int16_t item) { return Layouts().GetListSwitch(fDialogId, item, kListSwitch1383); }

// ---------------------------------------------------------------------------------------------
// Preference file

void LayoutManagerDialog::ReadDialogPosition(DialogPreferencesReader& reader)
{
    const int16_t defaultX = DefaultDialogXPosition();
    const int16_t defaultY = DefaultDialogYPosition();
    const int16_t x = reader.GetShort("DialogXPosition", defaultX);
    const int16_t y = reader.GetShort("DialogYPosition", defaultY);
    if (x == defaultX || y == defaultY)
        return;
    Layouts().SetPosition(fDialogId, x, y);
}

void LayoutManagerDialog::ReadDialogSize(DialogPreferencesReader& reader)
{
    ReadDialogPosition(reader);
    const int16_t width = reader.GetShort("DialogWidth", DefaultDialogWidth());
    const int16_t height = reader.GetShort("DialogHeight", DefaultDialogHeight());
    Layouts().SetSize(fDialogId, width, height);
}

void LayoutManagerDialog::WriteDialogPosition(DialogPreferencesWriter& writer)
{
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    Layouts().GetPosition(fDialogId, left, top, right, bottom);
    writer.SetShort("DialogXPosition", left);
    writer.SetShort("DialogYPosition", top);
}

void LayoutManagerDialog::WriteDialogSize(DialogPreferencesWriter& writer)
{
    int16_t width = 0, height = 0;
    Layouts().GetSize(fDialogId, width, height);
    writer.SetShort("DialogWidth", width);
    writer.SetShort("DialogHeight", height);
    WriteDialogPosition(writer);
}

TXString LayoutManagerDialog::ColumnWidthKey(int index, const TXString& prefix)
{
    TXString key = prefix;
    key << "ColumnWidth" << index;
    return key;
}

void LayoutManagerDialog::ReadListLayout(DialogPreferencesReader& reader, int16_t item, int16_t defaultColumnCount)
{
    const int16_t count = reader.GetShort("NumColumns", defaultColumnCount);
    // Every stored width goes to the host; the host ignores columns the list does not have.
    for (int16_t i = 0; i < count; ++i) {
        int16_t width = reader.GetShort(ColumnWidthKey(i, TXString()), kDefaultColumnWidth);
        if (width == 0)
            width = kDefaultColumnWidth;
        Layouts().SetColumnWidth(fDialogId, item, i, i, width);
    }
    const int16_t column = reader.GetShort("SortColumn", 0);
    const int16_t state = reader.GetShort("SortState", 0);
    if (state != 0)
        SortByColumn(item, column, state == 1);
}

void LayoutManagerDialog::WriteListLayout(DialogPreferencesWriter& writer, int16_t item)
{
    const int16_t count = Layouts().GetColumnCount(fDialogId, item);
    writer.SetShort("NumColumns", count);
    for (int16_t i = 0; i < count; ++i)
        writer.SetShort(ColumnWidthKey(i, TXString()), GetColumnWidth(item, i));
    const int16_t column = Layouts().GetSortColumn(fDialogId, item);
    writer.SetInt("SortColumn", column);
    writer.SetInt("SortState", GetColumnSortState(item, column));
}

int16_t LayoutManagerDialog::FillListFromDictionary(int16_t item, const LWDictionary<int32_t, TXString>& entries)
{
    ClearList(item);
    int16_t row = 0;
    for (int32_t i = 0; i < entries.GetCount(); ++i, ++row) {
        InsertRow(item, row);
        SetCellText(item, row, 0, entries.GetValueAt(i));
        SetCellData(item, row, 0, entries.GetKeyAt(i));
    }
    return row;
}

int16_t LayoutManagerDialog::FillListFromObjects(int16_t item, const VWObjectList& objects)
{
    ClearList(item);
    int16_t row = 0;
    for (int32_t i = 0; i < objects.GetCount(); ++i, ++row) {
        const MCObjectHandle h = objects.GetAt(i).GetHandle();
        InsertRow(item, row);
        SetCellText(item, row, 0, h ? Host().Document().GetObjectName(h) : TXString());
    }
    return row;
}
