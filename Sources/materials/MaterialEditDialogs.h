#pragma once
// The editors of the board, covering, finish, edge-banding and handle catalogues, their row fillers, and the edit commands'
// sequence: read the table into a record list, run the editor, and after OK write every record with one
// change log.

#include "database/tables/SQLiteCursor.h"
#include "materials/MaterialBearbeitenDialog.h"

class Griffe;
class SQLiteRowPriceTable;

// Items of the editors beyond the base's.
enum : int16_t {
    kMatEditValueLabel = 100,  // thickness, or amount per unit (finishes)
    kMatEditValueField = 101,
    kMatEditWarningImage = 103,  // boards: the row breaks the group-and-thickness rule
    kMatEditGroupLabel = 104,
    kMatEditGroupField = 105,
    kMatEditPatternList = 101,  // handles: the drilling patterns
    kMatEditWidthLabel = 102,   // edge bandings
    kMatEditWidthField = 103,
    kMatEditCurrencyLabel = 30,
};

class PlattenBearbeitenDialog : public MaterialBearbeitenDialog {
public:
    // Reads every board of the table into the records.
    PlattenBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AddListRowAt(int16_t index) override;
    void AddListRow(int16_t index) override;
    void ShowRecordFields(int16_t index) override;
    void UpdateListRow(int16_t row) override;
    void StoreRecordFields(int16_t index) override;
    AVMaterialInfo* NewRecord() override;
    void OnFieldsStored() override;
    void OnRecordShown() override;
    void EnableFields() override;

    // False unless the thickness is clearly above 0 and no other board of the group (case ignored) that
    // is not deleted has it (within 1e-7): one board per group and thickness.
    bool IsThicknessFreeInGroup(const TXString& id, double thickness, const TXString& group) const;
    bool IsValid() const { return fValid; }

private:
    void ShowThicknessAndGroup(int16_t row, int16_t index);

    bool fValid = true;
    int16_t fThicknessColumn = 2;
    int16_t fGroupColumn = 4;
};

class BelaegeBearbeitenDialog : public MaterialBearbeitenDialog {
public:
    BelaegeBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AddListRowAt(int16_t index) override;
    void AddListRow(int16_t index) override;
    void ShowRecordFields(int16_t index) override;
    void UpdateListRow(int16_t row) override;
    void StoreRecordFields(int16_t index) override;
    AVMaterialInfo* NewRecord() override;
    void EnableFields() override;

private:
    int16_t fThicknessColumn = 3;
};

class BeschichtungenBearbeitenDialog : public MaterialBearbeitenDialog {
public:
    BeschichtungenBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void ShowRecordFields(int16_t index) override;
    void StoreRecordFields(int16_t index) override;
    AVMaterialInfo* NewRecord() override;
    void EnableFields() override;
};

// Handles: no thickness, texture or unit; the drilling pattern is one of the pattern folder's files,
// listed once the first handle row is added.
class GriffeBearbeitenDialog : public MaterialBearbeitenDialog {
public:
    GriffeBearbeitenDialog(Griffe& table, AVMaterialInfoListe& records);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AddListRowAt(int16_t index) override;
    void AddListRow(int16_t index) override;
    void ShowRecordFields(int16_t index) override;
    void StoreRecordFields(int16_t index) override;
    AVMaterialInfo* NewRecord() override;
    void EnableFields() override;

private:
    void FillPatternsOnce();

    TXStringArray fPatterns;
    bool fPatternsPending = true;
};

class KantenBearbeitenDialog : public MaterialBearbeitenDialog {
public:
    KantenBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AddListRowAt(int16_t index) override;
    void AddListRow(int16_t index) override;
    void ShowRecordFields(int16_t index) override;
    void UpdateListRow(int16_t row) override;
    void StoreRecordFields(int16_t index) override;
    AVMaterialInfo* NewRecord() override;
    void EnableFields() override;

private:
    int16_t fThicknessColumn = 2;
};

// The file names (without extension) of the drilling-pattern folder; a name that could reach outside
// the folder is not listed. A missing folder lists nothing.
void CollectDrillingPatternNames(TXStringArray& names);
// The resource folder "DrillingPatterns" below "Fittings".
TXString DrillingPatternFolderPath();

// Row processors: each row of its table becomes one unchanged record appended to the list.
class PlattenFiller : public SQLiteCursorProcessor {
public:
    explicit PlattenFiller(AVMaterialInfoListe& records) : fRecords(records) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    AVMaterialInfoListe& fRecords;
};

class BelaegeFiller : public SQLiteCursorProcessor {
public:
    explicit BelaegeFiller(AVMaterialInfoListe& records) : fRecords(records) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    AVMaterialInfoListe& fRecords;
};

class BeschichtungenFiller : public SQLiteCursorProcessor {
public:
    explicit BeschichtungenFiller(AVMaterialInfoListe& records) : fRecords(records) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    AVMaterialInfoListe& fRecords;
};

class GriffeFiller : public SQLiteCursorProcessor {
public:
    explicit GriffeFiller(AVMaterialInfoListe& records) : fRecords(records) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    AVMaterialInfoListe& fRecords;
};

class KantenFiller : public SQLiteCursorProcessor {
public:
    explicit KantenFiller(AVMaterialInfoListe& records) : fRecords(records) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    AVMaterialInfoListe& fRecords;
};

// The edit commands' sequence for one catalogue: the table, an empty record list, the editor; after OK
// every record is saved in list order with one change log (a record added and deleted in the same run
// is left out); after Cancel nothing is written. True when the editor ended with OK.
bool EditBoardsCatalogue();
bool EditCoveringsCatalogue();
bool EditFinishingsCatalogue();
bool EditEdgingsCatalogue();
bool EditHandlesCatalogue();
// The saving step alone: every record the editor does not leave out, in list order (a failing row is
// reported and the others are still saved).
void SaveEditedRecords(SQLiteRowPriceTable& table, const AVMaterialInfoListe& records,
                       const MaterialBearbeitenDialog& editor);
// The same in one transaction, as edge bandings and handles are saved: a failing row undoes every row
// of the run, change log included. False when nothing was written for that reason.
bool SaveEditedRecordsInOneRun(SQLiteRowPriceTable& table, const AVMaterialInfoListe& records,
                               const MaterialBearbeitenDialog& editor);
// Handles: the handle row (drilling pattern) and its price row per record, in one transaction.
bool SaveEditedHandles(Griffe& table, const AVMaterialInfoListe& records, const MaterialBearbeitenDialog& editor);
