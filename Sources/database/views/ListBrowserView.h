#pragma once
// The program's object over one list-browser control of a layout dialog: it owns the list's columns,
// appends rows from texts or records, keeps selection and sort order across refills, edits rows through
// the row editors, keeps the list layout in the dialog's preference file, exports the rows and tells
// its detail views when the selection changes. Catalogue, NC, costing and job-data lists derive from it.
//
// A view not bound to a dialog answers neutral values (no rows, -1, empty texts) and changes nothing.

#include <cstdint>
#include <vector>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class CrossFile;
class DetailView;
class DialogPreferencesReader;
class DialogPreferencesWriter;
class GenericEditDialogAbstract;
class LayoutManagerDialog;
class ListBrowserColumn;
class LWDatei;

class ListBrowserView {
public:
    // Check-box columns of AddDefaultCheckColumn.
    static constexpr int32_t kDefaultCheckedImage = 11901;
    static constexpr int32_t kDefaultUncheckedImage = 11900;
    static constexpr int16_t kNewColumnWidth = 20;
    static constexpr int16_t kDefaultColumnWidth = 90;

    ListBrowserView();
    virtual ~ListBrowserView();
    ListBrowserView(const ListBrowserView&) = delete;
    ListBrowserView& operator=(const ListBrowserView&) = delete;

    virtual void SetControl(LayoutManagerDialog* dialog, int16_t listItem);
    // A row at the end; cell i gets text i as a dialog text.
    virtual void AddRow(const TXStringArray& texts);
    // A row at the end from the columns' texts of the record; none when the first column's is empty.
    virtual void AddRecordRow(LWDatei& record);
    virtual void NotifyDetailViews();
    virtual bool GetHostSwitch1383();
    virtual void SetHostSwitch1094(bool on);
    // The selected row's cell texts as stored, one per column.
    virtual LWTXStringArray GetSelectedRowTexts();
    // Row editors owned by the caller: new, edit, duplicate and the protected edit.
    virtual GenericEditDialogAbstract* CreateNewRowDialog();
    virtual GenericEditDialogAbstract* CreateEditRowDialog();
    virtual GenericEditDialogAbstract* CreateDuplicateRowDialog();
    virtual GenericEditDialogAbstract* CreateProtectedEditRowDialog();

    LayoutManagerDialog* GetDialog() const { return fDialog; }
    int16_t GetListItem() const { return fListItem; }

    // Columns: each is inserted after the last and owned by the view from then on.
    void AddColumn(ListBrowserColumn* column);
    void AddCheckColumn(ListBrowserColumn* column);
    void AddDefaultCheckColumn(ListBrowserColumn* column);
    void AddCheckColumnInDialog(int32_t hostDialogId, ListBrowserColumn* column);
    int16_t GetColumnCount() const { return static_cast<int16_t>(fColumns.size()); }
    ListBrowserColumn* GetColumn(int16_t index) const;
    LWTXStringArray GetColumnTitles() const;
    int16_t GetColumnWidth(int16_t index);
    void SetColumnWidths(int16_t first, int16_t last, int16_t width);
    void RemoveAllColumns();
    bool HasHostColumns();

    // Rows and cells.
    int16_t GetRowCount();
    void InsertRow(int16_t row);
    void SetCellText(int16_t row, int16_t column, const TXString& text);
    void SetRowTexts(int16_t row, const TXStringArray& texts);
    TXString GetCellText(int16_t row, int16_t column);
    TXString GetCellTextConverted(int16_t row, int16_t column);
    TXString GetFirstRowText(int16_t column);
    int16_t GetCellImage(int16_t row, int16_t column);
    void SetCellTextKeepImage(int16_t row, int16_t column, const TXString& text);
    void SetCheckCell(int16_t row, int16_t column, bool checked);
    void DeleteAllRows();
    void DeleteRow(int16_t row);
    void DeleteSelectedRows();
    void Refresh();
    // The first row whose column-1 text equals the text (ignoring case), -1 when none.
    int16_t FindRowById(const TXString& id);
    int16_t FindRowByCellText(const TXString& text, int16_t column);
    // Tab-separated lines with CR LF, converted back from the dialog character set.
    void ExportHeader(CrossFile& file);
    void ExportRows(CrossFile& file);

    // Selection.
    int16_t GetSelectedRow();
    bool HasSelection() { return GetSelectedRow() >= 0; }
    std::vector<int16_t> GetSelectedRows();
    TXString GetSelectedRowText(int16_t column);
    TXString GetSelectedRowCellText(int16_t column);
    // Selects the row; one past the end selects the last row, further or -1 the first.
    void SelectRow(int16_t row);
    void SelectRowPlain(int16_t row);
    void DeselectRows(int16_t first, int16_t last);
    void DeselectCurrentRow();
    // Selects the selected row again (its detail views follow); nothing without a selection.
    void ReselectCurrentRow();
    void EnsureSelectionVisible();
    void SelectRowById(const TXString& id, bool selectSingleRow);
    void AddDetailView(DetailView* view) { fDetailViews.push_back(view); }
    // Clear on every attached detail view.
    void ClearDetailViews();

    // The control's redraw, held off while a fill puts rows, sort and selection in place.
    void SuspendRedraw(bool suspend);
    // With sorting off the rows stay in the order they were added.
    void EnableSorting(bool on);
    bool IsSortingEnabled() const { return fSortingEnabled; }
    void EnableControl(bool enable);

    // Row editing through the row editors; Cancel leaves the list as it was.
    void NewRow(int16_t row);
    void EditSelectedRow();
    void EditSelectedRowProtected();
    void DuplicateSelectedRow();

    // Sorting: state 1 ascending, other non-zero values descending, 0 unsorted.
    int16_t GetSortColumn();
    int GetSortState();
    void SetSort(int16_t column, int state);
    void SaveSort();
    void RestoreSort();
    void ReapplySort();

    // The list layout in a dialog preference file, every key after the prefix.
    void WriteColumnLayout(DialogPreferencesWriter& writer, const TXString& prefix);
    void WritePreferencesWithSelection(DialogPreferencesWriter& writer, const TXString& prefix);
    void WritePreferences(DialogPreferencesWriter& writer, const TXString& prefix);
    void ReadPreferencesWithSortDefault(DialogPreferencesReader& reader, const TXString& prefix, int16_t defaultState);
    void ReadPreferences(DialogPreferencesReader& reader, const TXString& prefix);
    // The column widths alone: the selection and the sort order stay as they are.
    void ReadPreferencesNoSortState(DialogPreferencesReader& reader, const TXString& prefix);
    void ReadPreferencesDefaultDescending(DialogPreferencesReader& reader, const TXString& prefix);

    // Host switches of the list.
    void SetHostSwitch1093(bool on);
    void SetHostSwitch1266(bool on);
    void SetHostSwitch934(bool on);

protected:
    // The dialog's host id; 0 when unbound.
    int32_t HostDialogId() const;
    void InsertCheckColumn(int32_t hostDialogId, ListBrowserColumn* column, int32_t checkedImage,
                           int32_t uncheckedImage);
    void EditWith(GenericEditDialogAbstract* editor, bool deleteOnCancel);

    int16_t fListItem = 0;
    LayoutManagerDialog* fDialog = nullptr;
    std::vector<DetailView*> fDetailViews;
    std::vector<ListBrowserColumn*> fColumns;
    int16_t fSavedSortColumn = -1;
    int32_t fSavedSortState = 0;
    bool fSortingEnabled = true;
};
