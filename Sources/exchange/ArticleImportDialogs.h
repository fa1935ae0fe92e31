#pragma once
// The dialogs of the article import: the import dialog with its saved import formats, the column
// assignment dialog it opens, and the name dialog of a new format. RunArticleImport is the command.

#include <array>
#include <cstdint>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "dialogs/LayoutManagerDialog.h"
#include "exchange/ArticleImport.h"

// The folder of the import formats (ends with the separator) and the file of one format.
TXString GetImportFormatFolder();
TXString GetImportFormatPath(const TXString& name);
// A name that stays one file inside the format folder on every system (IsPortableFileName).
bool IsImportFormatName(const TXString& name);

class ArtikelstammImportierenVorgabeReader : public LWFileReader {
public:
    ArtikelstammImportierenVorgabeReader() = default;
    // Silent: a missing file gives the defaults.
    explicit ArtikelstammImportierenVorgabeReader(const TXString& fileName);
    int16_t GetShort(const TXString& key, int16_t defaultValue) { return GetShortDefault(key, defaultValue); }
    TXString GetText(const TXString& key, const TXString& defaultValue) { return GetTextDefault(key, defaultValue); }
};

// The settings of a format file as the import dialog takes them. A whole-row import into a fittings
// table becomes a price update (as picking that destination does); the record is that of the mode and
// destination read (kNoRecord when none fits, then no assignment key is read), with its rows.
struct ImportFormatValues {
    int16_t sourceType = 0, destination = 0, importMode = 0, startLine = 0, stringDelimiter = 0, fieldDelimiter = 0;
    size_t record = 6;
    ArtikelstammImportierenZuordnung rows;
};
ImportFormatValues ReadImportFormat(ArtikelstammImportierenVorgabeReader& reader);

class ArtikelstammImportierenVorgabeWriter : public LWFileWriter {
public:
    ArtikelstammImportierenVorgabeWriter() = default;
    ArtikelstammImportierenVorgabeWriter(const TXString& fileName, bool createFolder);
    void WriteShort(const TXString& key, int16_t value) { WriteInt(key, value); }
};

// The name of a new import format.
class ArtikelstammImportierenVorgabeDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kNameLabel = 10;
    static constexpr int16_t kName = 11;

    int32_t CreateLayout() override;
    bool HasInputError() override;
    void OnOK() override { fName = GetItemText(kName); }
    TXString GetName() const { return fName; }

private:
    TXString fName;
};

// Which fields of a source line feed which column of the destination, shown on the file's first lines.
class ArtikelstammImportierenZuordnungDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kPrevious = 10;
    static constexpr int16_t kNext = 11;
    static constexpr int16_t kRowGroup = 15;
    static constexpr int16_t kSupplierLabel = 55;
    static constexpr int16_t kSupplier = 56;
    static constexpr int16_t kSlotCount = 13;
    static constexpr int16_t kPreviewLines = 50;
    static int16_t LabelItem(int16_t slot) { return static_cast<int16_t>(16 + 3 * slot); }
    static int16_t SourceItem(int16_t slot) { return static_cast<int16_t>(17 + 3 * slot); }
    static int16_t DefaultItem(int16_t slot) { return static_cast<int16_t>(18 + 3 * slot); }

    enum class Layout { kNone, kBoards, kCoverings, kEdges, kFinishings, kMaterialPrice, kFittingPrice, kDatanorm };
    static Layout LayoutFor(int16_t sourceType, int16_t importMode, int16_t destination);
    // The slots of the layout's record rows, in row order.
    static std::vector<int16_t> Slots(Layout layout);

    ArtikelstammImportierenZuordnungDialog(const TXString& path, int16_t sourceType, int16_t destination,
                                           int16_t importMode, char fieldDelimiter, char stringDelimiter,
                                           const ArtikelstammImportierenZuordnung* assignment);

    int32_t CreateLayout() override;
    void LoadValues() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void GetAssignment(ArtikelstammImportierenZuordnung& into) const { fAssignment.CopyTo(into); }

private:
    bool HasSupplier() const { return fLayout == Layout::kFittingPrice || fLayout == Layout::kDatanorm; }
    void BuildColumnChoices();
    void BuildSupplierChoices();
    void RefreshColumnChoices();
    void StoreAssignment();
    void UpdateControls();

    TXStringArray fColumnChoices;
    TXStringArray fLines;
    TXString fPath;
    int32_t fCurrentLine = 0;
    int32_t fLastLine = -1;
    int16_t fDestination;
    char fFieldDelimiter;
    char fStringDelimiter;
    Layout fLayout;
    ArtikelstammImportierenZuordnung fAssignment;
    TXStringArray fSupplierChoices;
};

class ArtikelstammImportierenDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kFavoriteLabel = 10, kFavorite = 11, kSaveLabel = 12, kSaveFavorite = 13, kFileGroup = 14, kPath = 15,
        kChoose = 16, kTextFile = 17, kDatanorm = 18, kOptionsGroup = 19, kDestinationLabel = 20, kDestination = 21,
        kModeLabel = 22, kMode = 23, kStartLabel = 24, kStartLine = 25, kQuoteLabel = 26, kQuote = 27,
        kDelimiterGroup = 28, kTab = 29, kSemicolon = 30, kComma = 31, kBlank = 32, kOther = 33, kOtherText = 34,
        kAssignLabel = 35, kAssign = 36
    };
    // The six records: boards, edges, coverings, finishings, price update, Datanorm.
    enum : size_t { kBoardsRecord, kEdgesRecord, kCoveringsRecord, kFinishingsRecord, kPriceRecord, kDatanormRecord };
    static constexpr size_t kNoRecord = 6;
    // The record of a source type, import mode and destination; kNoRecord when none fits.
    static size_t RecordFor(int16_t sourceType, int16_t importMode, int16_t destination);

    ArtikelstammImportierenDialog() = default;

    int32_t CreateLayout() override;
    void InitItems() override { fFieldCount = 2; }
    void LoadValues() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    // The separator line of the destination list is refused with an alert; the dialog stays open.
    bool HasInputError() override;
    void OnOK() override;
    void GetEinstellungen(ArtikelstammImportierenEinstellungen& settings) const;

private:
    int16_t GetSourceType();
    void SetSourceType(int16_t type);
    char GetStringDelimiter();
    char GetFieldDelimiter();
    int16_t GetFieldDelimiterIndex();
    void SetFieldDelimiterIndex(int16_t index);
    void FillFavorites();
    void ReloadFavorites();
    void SaveFavorite();
    void LoadFavorite();
    void ChooseFile();
    void AssignFields();
    void ResetZuordnungen();
    void UpdateControls();

    TXStringArray fDestinations, fModes, fQuotes, fFavorites;
    std::array<ArtikelstammImportierenZuordnung, 6> fRecords;
    std::array<bool, 6> fMade{};
    size_t fCurrent = kNoRecord;
    TXString fPath;
    int16_t fDestination = 0, fImportMode = 0, fSourceType = 0, fFieldCount = 2;
    int32_t fStartLine = 0;
    char fStringDelimiter = '\0', fFieldDelimiter = '\t';
    size_t fRecordAtOK = kNoRecord;
};

// The menu command's run: the dialog, then the import; false only when the import failed (Cancel
// imports nothing and is no failure).
bool RunArticleImport();
