#pragma once
// The catalogue pickers of boards, coverings, finishes and edge bandings: a sortable list of the table's
// articles with a search field and (but for finishes) a thickness or width popup, boards also with a
// material group popup. OK hands back the article number, its thickness and its texture, which is then
// made available in the drawing. The four share one dialog size and position ("ChooseMaterials.txt");
// each keeps its own list layout in its own file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/tables/SQLiteCursor.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXStringArray.h"

class SQLiteTable;

class MaterialAuswahlDialog : public LayoutManagerDialog, public SQLiteCursorProcessor {
public:
    enum : int16_t { kGroupPopup = 10, kList = 11, kSearch = 12, kValuePopup = 13 };
    static constexpr int16_t kTextureKind = 2;

    MaterialAuswahlDialog(const TXString& selection, const TXString& preferenceName, const TXString& title,
                          int16_t columnCount);
    ~MaterialAuswahlDialog() override = default;

    // Results, defined after Run returned true.
    TXString GetSelection() const { return fSelection; }
    TXString GetCatalogueSelection() const;
    double GetThickness() const { return fThickness; }
    TXString GetTexture() const { return fTexture; }

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadDialogSize(DialogPreferencesReader& reader) override;
    void WriteDialogSize(DialogPreferencesWriter& writer) override;

    // The variant's table, made for one query.
    virtual std::unique_ptr<SQLiteTable> MakeTable() = 0;
    virtual void FillList();
    virtual void FillFilterPopups() {}
    // Creates the filter items above the list; answers them from the top down.
    virtual std::vector<int16_t> CreateFilterItems(int32_t dialog);
    virtual void FillRow(SQLiteCursor& row) = 0;
    virtual void CreateColumns() = 0;
    virtual bool MatchesSearchText(SQLiteCursor& row);
    virtual void SelectRowById(const TXString& id);
    virtual double GetSelectedThickness() { return 0; }
    virtual void FillValuePopup(SQLiteTable& table);
    virtual int16_t GetValueColumn() { return 0; }
    // Index of the popup's entry (-1 none) and, above 0, its number.
    virtual void GetPopupValue(int16_t& index, double& value);
    virtual void AddPopupValue(SQLiteCursor& row, TXStringArray& values);
    virtual bool AcceptValueRow(SQLiteCursor& /*row*/) { return true; }
    virtual TXString GetAllValuesText() { return TXString(); }
    virtual int16_t GetTextureColumn() = 0;
    TXString GetTextureOfId(const TXString& id);

    // The row filter of the variant; every row is offered (answers 0).
    int ProcessRow(SQLiteCursor* cursor) override;
    virtual bool AcceptRow(SQLiteCursor& row) = 0;

    // For tests and the bench: the list's rows as shown.
    int16_t GetListRowCount() { return GetRowCount(kList); }

protected:
    void FillListFromTable(SQLiteTable& table);
    void AddRow(SQLiteCursor& row);
    void FillCommonCells(SQLiteCursor& row, int16_t textColumn1, int16_t textColumn2, int16_t numberColumn);
    void SetTextCell(int16_t column, SQLiteCursor& row, int16_t tableColumn);
    void SetNumberCell(int16_t column, SQLiteCursor& row, int16_t tableColumn);
    void SetTextureCell(int16_t column, SQLiteCursor& row, int16_t tableColumn);
    TXString GetSelectedId();
    double GetSelectedRowReal(int16_t column);
    TXString NoneIfEmpty(const TXString& text) const;
    static void EnsureTextureResource(int16_t kind, const TXString& name);
    void ReadPickerPreferences();
    void WritePickerPreferences();
    // Selects the popup entry that shows the number; the first entry when none does.
    void SelectPopupNumber(int16_t item, double value);
    static double ReadNumber(const TXString& text);
    // The filters' values, read once per refill: they cannot change while the rows go by.
    virtual void ReadRowFilters();
    virtual void ReadOwnPreferences(DialogPreferencesReader& /*reader*/) {}
    virtual void WriteOwnPreferences(DialogPreferencesWriter& /*writer*/) {}
    virtual void AfterValuesLoaded() {}

    TXString fSelection;
    double fThickness = 0;
    TXString fTexture;
    TXString fPreferenceName;
    int16_t fColumnCount;
    TXString fTitle;
    std::vector<int16_t> fSearchColumns;
    TXString fNoneText;
    int16_t fSortColumn = -1;
    int32_t fSortState = 0;
    uint16_t fNextRow = 0;
    TXString fSearchText;
    std::string fStoredSearchText, fStoredNoneText;
    int16_t fPopupIndex = -1;
    double fPopupValue = 0;
    // The dialog's own reads: whether the picker reads or writes its own layout in Read/WriteDialogSize.
    bool fOwnLayout = false;
};

class PlattenAuswahlDialog : public MaterialAuswahlDialog {
public:
    PlattenAuswahlDialog(const TXString& selection, double presetThickness);
    std::unique_ptr<SQLiteTable> MakeTable() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void FillFilterPopups() override;
    std::vector<int16_t> CreateFilterItems(int32_t dialog) override;
    void FillRow(SQLiteCursor& row) override;
    void CreateColumns() override;
    double GetSelectedThickness() override;
    int16_t GetValueColumn() override { return 2; }
    bool AcceptValueRow(SQLiteCursor& row) override;
    TXString GetAllValuesText() override;
    int16_t GetTextureColumn() override { return 11; }
    bool AcceptRow(SQLiteCursor& row) override;
    // Index of the group popup's entry and its text in the catalogue's form.
    void GetSelectedGroup(int16_t& index, TXString& group);

protected:
    void ReadOwnPreferences(DialogPreferencesReader& reader) override;
    void WriteOwnPreferences(DialogPreferencesWriter& writer) override;
    void AfterValuesLoaded() override;

private:
    bool fShowAll = false;
    double fPresetThickness;
    void ReadRowFilters() override;
    int16_t fGroupIndex = -1;
    TXString fGroupText;
    // The thicknesses of each group's boards, from the group popup's query.
    TXStringArray fGroupTexts, fGroupThicknesses;
};

class BelagAuswahlDialog : public MaterialAuswahlDialog {
public:
    explicit BelagAuswahlDialog(const TXString& selection);
    std::unique_ptr<SQLiteTable> MakeTable() override;
    void FillFilterPopups() override;
    void FillRow(SQLiteCursor& row) override;
    void CreateColumns() override;
    double GetSelectedThickness() override;
    int16_t GetValueColumn() override { return 9; }
    TXString GetAllValuesText() override;
    int16_t GetTextureColumn() override { return 10; }
    bool AcceptRow(SQLiteCursor& row) override;
};

class BeschichtungenAuswahlDialog : public MaterialAuswahlDialog {
public:
    explicit BeschichtungenAuswahlDialog(const TXString& selection);
    std::unique_ptr<SQLiteTable> MakeTable() override;
    std::vector<int16_t> CreateFilterItems(int32_t dialog) override;
    void FillRow(SQLiteCursor& row) override;
    void CreateColumns() override;
    void FillValuePopup(SQLiteTable&) override {}
    // Finishes have no value popup.
    void GetPopupValue(int16_t& index, double& value) override
    {
        index = -1;
        value = 0;
    }
    int16_t GetTextureColumn() override { return 9; }
    bool AcceptRow(SQLiteCursor& row) override;
};

class KantenAuswahlDialog : public MaterialAuswahlDialog {
public:
    KantenAuswahlDialog(const TXString& selection, double minimumWidth);
    std::unique_ptr<SQLiteTable> MakeTable() override;
    void FillFilterPopups() override;
    void FillRow(SQLiteCursor& row) override;
    void CreateColumns() override;
    double GetSelectedThickness() override;
    int16_t GetValueColumn() override { return 11; }
    TXString GetAllValuesText() override;
    int16_t GetTextureColumn() override { return 10; }
    bool AcceptRow(SQLiteCursor& row) override;

protected:
    void ReadOwnPreferences(DialogPreferencesReader& reader) override;
    void WriteOwnPreferences(DialogPreferencesWriter& writer) override;
    void AfterValuesLoaded() override;

private:
    double fMinimumWidth;
    double fDefaultWidth = 0;
};
