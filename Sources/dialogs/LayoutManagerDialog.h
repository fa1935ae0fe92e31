#pragma once
// Base of the dialogs built item by item with the host's layout services: runs the dialog with an
// event callback, turns the set-up and OK events into virtual steps and offers typed access to
// items, popups, lists and the dialog's saved size, position and list layout.

#include <cstdint>

#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class DialogPreferencesReader;
class DialogPreferencesWriter;

class VWObjectList;

class LayoutManagerDialog {
public:
    LayoutManagerDialog() = default;
    virtual ~LayoutManagerDialog() = default;

    static constexpr int32_t kSetupEvent = -12605;

    // Creates, verifies and runs the layout; true when it ended with OK.
    virtual bool Run();
    // Subclasses that handle events call the base first.
    virtual void DispatchEvent(int32_t context, int32_t& item, intptr_t data);
    virtual int32_t CreateLayout() = 0;
    virtual void InitItems() {}
    virtual void LoadValues() {}
    virtual void OnOK() {}
    virtual void AfterSetup() {}
    virtual bool HasInputError() { return false; }
    virtual void ReadPreferences() {}
    virtual void WritePreferences() {}
    virtual void InsertChoice(const TXString& /*text*/, int16_t /*index*/) {}
    virtual void ClearList(int16_t item);
    virtual int16_t GetRowCount(int16_t item);
    virtual int16_t FillListFromStrings(int16_t item, const TXStringArray& strings);
    virtual int16_t AddCheckColumnToDialog(int32_t dialogId, int16_t item, int16_t column, int16_t width,
                                           const TXString& header, int32_t checkImageId, int32_t squareImageId);
    virtual int16_t AddCheckColumn(int16_t item, int16_t column, int16_t width, const TXString& header,
                                   int32_t checkImageId, int32_t squareImageId);
    virtual void AddColumn(int16_t item, int16_t column, int16_t width, const TXString& header, int16_t controlKind);
    virtual int16_t InsertRow(int16_t item, int16_t row);
    virtual void SetCellChoice(int16_t item, int16_t row, int16_t column, int16_t choice);
    virtual void SetCellText(int16_t item, int16_t row, int16_t column, const TXString& text);
    virtual void SetCellData(int16_t item, int16_t row, int16_t column, int32_t value);
    virtual int TextWidth(const TXString& text);
    virtual TXString GetCellTextAndImage(int16_t item, int16_t row, int16_t column, int16_t& image);
    virtual TXString GetCellText(int16_t item, int16_t row, int16_t column);
    virtual TXString GetCellString(int16_t item, int16_t row, int16_t column);
    virtual int16_t GetCellImage(int16_t item, int16_t row, int16_t column);
    virtual TXString GetSelectedCellText(int16_t item, int16_t column);
    virtual int16_t GetSelectedCellTexts(int16_t item, int16_t column, TXStringArray& strings);
    virtual int16_t GetSelectedRows(int16_t item, std::vector<int16_t>& rows);
    virtual int16_t GetFirstSelectedRow(int16_t item);
    virtual TXString GetCodeDescription(char /*code*/) { return TXString(); }
    virtual TXString GetCodeDescription2(char /*code*/) { return TXString(); }
    virtual void ReadDialogSize(DialogPreferencesReader& reader);
    virtual void WriteDialogSize(DialogPreferencesWriter& writer);
    virtual int16_t DefaultDialogWidth() { return 926; }
    virtual int16_t DefaultDialogHeight() { return 640; }
    virtual int16_t DefaultDialogXPosition() { return -1; }
    virtual int16_t DefaultDialogYPosition() { return -1; }

    // The host's event callback; env is the dialog.
    static void EventCallback(int32_t context, int32_t& item, intptr_t data, void* env);

    // Items.
    int32_t GetDialogId() const { return fDialogId; }
    void SetDialogId(int32_t id) { fDialogId = id; }
    // Clear the list, then one row per entry: the text in column 0, the key as the row's user value.
    int16_t FillListFromDictionary(int16_t item, const LWDictionary<int32_t, TXString>& entries);
    // Clear the list, then one row per object with its name (empty for a null handle).
    int16_t FillListFromObjects(int16_t item, const VWObjectList& objects);
    void ReadItemText(int16_t item, TXString& text);
    TXString GetItemText(int16_t item);
    void SetItemText(int16_t item, const TXString& text);
    void ClearItemText(int16_t item) { SetItemText(item, TXString()); }
    void SetMultilineText(int16_t item, const TXString& text);
    bool IsItemEnabled(int16_t item);
    void EnableItem(int16_t item, bool enable);
    void ShowItem(int16_t item, bool show);
    bool IsItemChecked(int16_t item);
    void SetItemChecked(int16_t item, bool checked);
    void SelectEditText(int16_t item);
    void DeselectEditText(int16_t item);
    void SetFocusOnItem(int16_t item);
    void SetItemClickable(int16_t item, bool clickable);
    void SetEdgeBinding(int32_t dialogId, int16_t item, bool left, bool right, bool top, bool bottom);
    double GetRealValue(int16_t item);
    void SetRealValue(int16_t item, double value);
    void SetRealValueShort(int16_t item, double value) { SetRealValue(item, value); }
    int GetRealValueAsInt(int16_t item);
    double GetDimensionValue(int16_t item);
    void SetDimensionValue(int16_t item, double value);
    TXString FormatDimension(double value);
    void SetItemPicture(int16_t item, const TXString& name);
    void SetItemImageFromPath(int16_t item, const TXString& path);
    void SetItemImageFromResource(int16_t item, const TXString& path);
    void RelayTabViewCall(int32_t dialogId, int16_t tabControl, int16_t group);
    void ShowTabPane(int16_t tabControl, int16_t pane);
    bool HasRenderingModule();
    TXString LoadDialogText(int16_t list, int16_t index);
    static TXString MakeDialogText(const TXString& text);
    // A text read back from an item with its doubled "&" undone.
    static TXString FromDialogText(const TXString& text);

    // Popups.
    int16_t GetChoiceCount(int16_t item);
    void ClearChoices(int16_t item);
    void RemoveChoices(int16_t item);
    void InsertChoiceAt(int16_t item, const TXString& text, int16_t index);
    void FillChoices(int16_t item, const TXStringArray& strings, int16_t select, int16_t start);
    void AppendChoices(int16_t item, const TXStringArray& strings, int16_t select);
    void FillChoicesConverted(int16_t item, const TXStringArray& strings, int16_t select);
    void SelectChoice(int16_t item, int16_t index);
    void SelectChoiceByText(int16_t item, const TXString& text);
    int16_t GetSelectedChoiceIndex(int16_t item);
    void ReadSelectedChoiceText(int16_t item, TXString& text);
    TXString GetSelectedChoiceText(int16_t item);
    TXString GetSelectedChoiceString(int16_t item);
    bool FindChoice(int16_t item, TXString& text, const TXString& wanted);
    int GetImagePopupSelection(int16_t item);

    // Lists.
    void DeleteRow(int16_t item, int16_t row);
    void RemoveAllColumns(int16_t item);
    void SelectListRows(int16_t item, int16_t first, int16_t last);
    void DeselectListRows(int16_t item, int16_t first, int16_t last);
    // Selects the row, the last one when it is past the end; nothing for a negative row or an empty list.
    void SelectRowClamped(int16_t item, int16_t row);
    void SelectRowsWithText(int16_t item, const TXString& text, int16_t column);
    int16_t SelectRowsWithData(int16_t item, int32_t value);
    int GetSelectedRowData(int16_t item);
    int GetCellData(int16_t item, int16_t row, int16_t column);
    void SetCellTextKeepImage(int16_t item, int16_t row, int16_t column, const TXString& text);
    int16_t GetColumnWidth(int16_t item, int16_t column);
    void SortByColumn(int16_t item, int16_t column, bool ascending);
    int GetColumnSortState(int16_t item, int16_t column);
    void EnsureRowVisible(int16_t item, int16_t row);
    void EnableListUpdates(int16_t item, bool enable);
    void UpdateSingleCheckColumn(int16_t item, int16_t& current, int16_t column);
    void ShowSingleCheck(int16_t item, int16_t row, int16_t column);
    // The host's switch 1383 of the list.
    bool GetListHostSwitch(int16_t item);

    // Preference file.
    void ReadDialogPosition(DialogPreferencesReader& reader);
    void WriteDialogPosition(DialogPreferencesWriter& writer);
    void ReadListLayout(DialogPreferencesReader& reader, int16_t item, int16_t defaultColumnCount);
    void WriteListLayout(DialogPreferencesWriter& writer, int16_t item);
    static TXString ColumnWidthKey(int index, const TXString& prefix);

protected:
    int32_t fDialogId = 0;
};
