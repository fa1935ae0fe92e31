#pragma once
// Suppliers' article and price lists (delimited text or Datanorm files) into the catalogue tables: the
// reader of the source lines, the line parser, the column assignment and the import run.

#include <cstdint>
#include <vector>

#include "core/files/LWDatei.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SalesInfoInterface;
class MaterialChanges;
struct CatalogueRowData;

// Source columns for the fields of a destination layout, in the layout's order, each with the text the
// field takes when it has no column (0), and the supplier a price update looks for.
class ArtikelstammImportierenZuordnung {
public:
    ArtikelstammImportierenZuordnung() = default;

    // Appends the other's rows and defaults and takes its supplier; null does nothing.
    void AppendFrom(const ArtikelstammImportierenZuordnung* other);
    // Writes this record's rows over the other's (which must be at least as long).
    void CopyTo(ArtikelstammImportierenZuordnung& other) const;
    int32_t GetColumn(size_t row) const { return row < fColumns.size() ? fColumns[row] : 0; }
    TXString GetDefault(size_t row) const { return row < fDefaults.size() ? fDefaults[row] : TXString(); }
    // Past the last row the value is appended as a new last row.
    void SetColumn(size_t row, int32_t column);
    void SetDefault(size_t row, const TXString& text);
    TXString GetSupplier() const { return fSupplier; }
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    size_t GetCount() const { return fColumns.size(); }
    size_t GetDefaultCount() const { return fDefaults.size(); }
    // No row takes a field or gives a default text: the record maps nothing.
    bool IsBlank() const;

private:
    std::vector<int32_t> fColumns;
    std::vector<TXString> fDefaults;
    TXString fSupplier;
};

// Splits one line into fields, then puts them into the destination's order through an assignment.
class ArtikelstammImportierenParser {
public:
    enum class Error { kNone, kUnclosedQuote, kMissingDelimiter };
    static constexpr char kEscape = '/';

    ArtikelstammImportierenParser() = default;

    // An empty assignment pads the fields with "IGNORE" up to the expected count; the assignment is
    // applied only to a line that split without error.
    void SplitLine(const TXString& line, char fieldDelimiter, char stringDelimiter, char escape, uint16_t expected,
                   TXStringArray& fields, const ArtikelstammImportierenZuordnung& assignment);
    Error GetError() const { return fError; }

private:
    void Advance();
    bool AtEnd() const { return fPosition >= fLength; }
    void SplitField();
    void SplitUnquoted();
    void SplitQuoted();
    void ApplyAssignment(uint16_t expected, const ArtikelstammImportierenZuordnung& assignment);

    TXString fLine;
    int32_t fLength = 0;
    char fFieldDelimiter = ';';
    char fStringDelimiter = '\0';
    char fEscape = kEscape;
    int32_t fPosition = -1;
    char fCurrent = '\0';
    Error fError = Error::kNone;
    TXStringArray* fFields = nullptr;
};

// The source file as lines: loaded whole on construction (the record file's alert when it cannot be
// read). Lines are numbered as a text editor shows them (from 1, empty lines counted); lines beginning
// with "#" and empty lines are left out; lines longer than the line limit are skipped with a run-log
// note naming their number. A NUL byte ends the reading: such a file is no text file of the import.
class ArtikelstammImportierenReader : public LWDatei {
public:
    explicit ArtikelstammImportierenReader(const TXString& path);
    ~ArtikelstammImportierenReader() override = default;

    void ReadAllLines(TXStringArray& lines);
    // With each line's number in the file.
    void ReadAllLines(TXStringArray& lines, std::vector<int32_t>& numbers);
    // Lines numbered 1 to maximum (comment lines counted, not returned).
    void ReadFirstLines(TXStringArray& lines, int32_t maximum);
    // The number of the line that holds the file's first NUL byte; 0 when it has none.
    int32_t GetNulLine() const { return fNulLine; }

private:
    void Read(TXStringArray& lines, std::vector<int32_t>* numbers, int32_t maximum);

    int32_t fNulLine = 0;
};

// The values of one import run.
class ArtikelstammImportierenEinstellungen {
public:
    enum : int16_t { kTextFile = 0, kDatanormFile = 1 };
    enum : int16_t { kOverwrite = 0, kAddNew = 1, kUpdatePrice = 2 };

    ArtikelstammImportierenEinstellungen() = default;

    void Set(const TXString& path, int16_t sourceType, int16_t destination, char fieldDelimiter, char stringDelimiter,
             int16_t importMode, int32_t startLine, const ArtikelstammImportierenZuordnung* assignment,
             int16_t fieldCount);
    TXString GetPath() const { return fPath; }
    int16_t GetSourceType() const { return fSourceType; }
    char GetStringDelimiter() const { return fStringDelimiter; }
    char GetFieldDelimiter() const { return fFieldDelimiter; }
    int16_t GetDestination() const { return fDestination; }
    int16_t GetImportMode() const { return fImportMode; }
    int32_t GetStartLine() const { return fStartLine; }
    int16_t GetFieldCount() const { return fFieldCount; }
    void GetZuordnung(ArtikelstammImportierenZuordnung& into) const { into.AppendFrom(&fAssignment); }

private:
    TXString fPath;
    int16_t fSourceType = kTextFile;
    int16_t fDestination = 0;
    char fFieldDelimiter = '\t';
    char fStringDelimiter = '\0';
    int16_t fImportMode = kOverwrite;
    int32_t fStartLine = 0;
    ArtikelstammImportierenZuordnung fAssignment;
    int16_t fFieldCount = 12;
};

// Destination indices of the import's destination list.
enum : int16_t {
    kArticleBoards = 0,
    kArticleCoverings = 1,
    kArticleEdges = 2,
    kArticleFinishings = 3,
    kArticleSeparator = 4,
    kArticleFirstPriceTable = 5,
    kArticleLastDestination = 41,
};
inline constexpr size_t kArticleDestinationCount = 42;

// Field count of the rows of a destination for the source type and import mode.
int16_t ArticleFieldCount(int16_t sourceType, int16_t importMode, int16_t destination);
// The table name of a destination (the first member of a composite); empty for the separator and
// indices outside the list.
TXString ArticleDestinationTable(int16_t destination);
// The destination list's text id.
int16_t ArticleDestinationTextId(int16_t destination);

// Whether the destination's table has an article under the key (the supplier matters for price tables).
bool FindArticle(SalesInfoInterface& table, int16_t destination, const TXString& key, const TXString& supplier);

double ParseDecimal(const TXString& text);
double DatanormPrice(const TXString& price, const TXString& priceUnit);
TXString NormalizeUnit(const TXString& text);

// Numbers beyond this are no price or size of an article (1e308 would overflow every sum of a list).
inline constexpr double kMaxArticleNumber = 1e9;
// The first number field of the row that the import refuses: a price or size (thickness, width) that is
// not a number above 0, any number that is negative, not finite or beyond kMaxArticleNumber, a Datanorm
// price unit other than 0 to 3. Answers false with the fault ("the price \"-5\" is not a positive
// number") when there is one; rows the import does not write are not looked at.
bool ArticleRowNumbersSound(const TXStringArray& fields, int16_t sourceType, int16_t importMode, int16_t destination,
                            TXString& fault);
// The rule for one number field of an article, wherever the article comes from (a supplier's file, the
// ERP's delivery): empty when it is sound, else the fault ("the thickness \"-19\" is not above 0"). `text`
// is the field as written, `number` whether it reads as a number and `value` the number it reads as;
// `positive` for a price or size, which must be above 0. A field that is no number and need not be above 0
// reads as 0.
TXString ArticleNumberFault(const char* name, const TXString& text, bool number, double value, bool positive);

// The whole run in one transaction: true when it ended whole. A file that cannot be read, holds a NUL
// byte or cannot be written into the catalogue changes nothing and is told in one alert; refused rows
// are left out with a run-log line naming the file, the line and the field.
bool ImportArtikelstamm(const ArtikelstammImportierenEinstellungen& settings);
// One line; true when it wrote a row (counted in `written`, the first ones named in the run log).
bool ImportArtikelstammRow(const TXStringArray& fields, MaterialChanges& changes, int16_t sourceType,
                           int16_t importMode, int16_t destination, const TXString& supplier, size_t& written);
void FillBoardRow(const TXStringArray& fields, CatalogueRowData& row);
void FillCoveringRow(const TXStringArray& fields, CatalogueRowData& row);
void FillEdgeBandingRow(const TXStringArray& fields, CatalogueRowData& row);
void FillFinishRow(const TXStringArray& fields, CatalogueRowData& row);
void FillPriceRow(const TXStringArray& fields, CatalogueRowData& row);
void FillDatanormPriceRow(const TXStringArray& fields, CatalogueRowData& row);
// True when the table took the row.
bool WriteArticleRow(CatalogueRowData& row, MaterialChanges& changes, int rowMode, int16_t destination, bool retry,
                     const TXString& supplier);
