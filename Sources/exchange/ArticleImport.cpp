/*
 * Imports a supplier's article file into the catalogue tables. ImportArtikelstamm drives the run:
 * the reader cuts the file into numbered lines, the parser splits a line into fields and orders
 * them by the assignment, the number check refuses unsound rows, and a row layout fills a
 * CatalogueRowData that WriteArticleRow saves. ArticleFieldCount, NumberFieldsOf and the Fill
 * functions share the same field indexes, so a change to a layout has to be made in all three. The
 * rows of a run are written in one transaction, so a failing statement undoes the rows before it
 * as well.
 */
#include "exchange/ArticleImport.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/UnitPreferences.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/MaterialChanges.h"
#include "database/tables/SQLiteDB.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/ArticleTables.h"

// ---------------------------------------------------------------------------------------------------
// Assignment

void ArtikelstammImportierenZuordnung::AppendFrom(const ArtikelstammImportierenZuordnung* other)
{
    // A null assignment is allowed and changes nothing, not even the supplier.
    if (other == nullptr)
        return;
    // Rows are added behind those already held, while the supplier is replaced. To get a plain
    // copy the target must be empty, which is why Set assigns a fresh object first.
    fColumns.insert(fColumns.end(), other->fColumns.begin(), other->fColumns.end());
    fDefaults.insert(fDefaults.end(), other->fDefaults.begin(), other->fDefaults.end());
    fSupplier = other->fSupplier;
}

// Overwrites row by row through the setters. Rows the target has beyond this object's count stay,
// so the result equals the source only if the target had no more rows.
void ArtikelstammImportierenZuordnung::CopyTo(ArtikelstammImportierenZuordnung& other) const
{
    for (size_t i = 0; i < fColumns.size(); ++i)
        other.SetColumn(i, fColumns[i]);
    for (size_t i = 0; i < fDefaults.size(); ++i)
        other.SetDefault(i, fDefaults[i]);
    other.fSupplier = fSupplier;
}

// Columns count from 1, so 0 or a negative number means that no column is assigned. One assigned
// column or one non-empty default is enough to make the record count; the supplier does not.
bool ArtikelstammImportierenZuordnung::IsBlank() const
{
    for (int32_t column : fColumns)
        if (column >= 1)
            return false;
    for (const TXString& text : fDefaults)
        if (!text.IsEmpty())
            return false;
    return true;
}

// A row past the end is appended at the next free place, not at the given index: with two columns
// held, SetColumn(5, 3) fills row 2. New rows therefore have to be set in ascending order without
// gaps.
void ArtikelstammImportierenZuordnung::SetColumn(size_t row, int32_t column)
{
    if (row < fColumns.size())
        fColumns[row] = column;
    else
        fColumns.push_back(column);
}

// Grows in the same way as SetColumn. Columns and defaults are separate vectors, so a caller that
// adds a row sets both to keep them the same length.
void ArtikelstammImportierenZuordnung::SetDefault(size_t row, const TXString& text)
{
    if (row < fDefaults.size())
        fDefaults[row] = text;
    else
        fDefaults.push_back(text);
}

// ---------------------------------------------------------------------------------------------------
// Parser

void ArtikelstammImportierenParser::Advance()
{
    // At the end nothing moves, so the split loops may call this again without running past the
    // line.
    if (AtEnd())
        return;
    ++fPosition;
    fCurrent = fLine.GetAt(static_cast<size_t>(fPosition));
}

void ArtikelstammImportierenParser::SplitLine(const TXString& line, char fieldDelimiter, char stringDelimiter,
                                              char escape, uint16_t expected, TXStringArray& fields,
                                              const ArtikelstammImportierenZuordnung& assignment)
{
    fLine = line;
    fLength = static_cast<int32_t>(line.GetLength());
    fFieldDelimiter = fieldDelimiter;
    fStringDelimiter = stringDelimiter;
    fEscape = escape;
    // One before the first character: SplitField advances before it looks, and so starts on
    // character 0.
    fPosition = -1;
    fCurrent = '\0';
    fError = Error::kNone;
    fFields = &fields;
    fields.Clear();

    SplitField();
    // After the first field the line must be at a delimiter or at its end. Text after a closing
    // quote, as in "a"x;b, is neither.
    if (fCurrent != fFieldDelimiter && !AtEnd())
        fError = Error::kMissingDelimiter;
    // Each pass starts on the delimiter that ended the field before. With ; as delimiter, a;;b
    // gives a, an empty field and b.
    while (fError == Error::kNone && fCurrent == fFieldDelimiter && !AtEnd())
        SplitField();
    // After an error the fields stay as far as they were split, in the line's own order and
    // without padding.
    if (fError == Error::kNone)
        ApplyAssignment(expected, assignment);
    // The pointer is to the caller's array and is valid only during this call.
    fFields = nullptr;
}

void ArtikelstammImportierenParser::SplitField()
{
    Advance();
    // A delimiter straight after the previous one is an empty field. It is not consumed here,
    // because the loop in SplitLine needs it to start the next field.
    if (fCurrent == fFieldDelimiter && !AtEnd())
        fFields->Append(TXString());
    else if (fCurrent == fStringDelimiter)
        SplitQuoted();
    else
        SplitUnquoted();
}

void ArtikelstammImportierenParser::SplitUnquoted()
{
    TXString text;
    // The first character has already been read by SplitField, so the body runs before the end
    // test. The test for '\0' keeps an end-of-line character out of the text.
    do {
        if (fCurrent != fFieldDelimiter && fCurrent != '\0')
            text += fCurrent;
        Advance();
        // The character after an escape is taken as text without being compared with the
        // delimiter. With a backslash as escape and ; as delimiter, a\;b becomes the single field
        // a;b. The second Advance leaves the escaped character behind, so that the loop condition
        // does not see it.
        if (fCurrent == fEscape && !AtEnd()) {
            Advance();
            if (fCurrent != '\0')
                text += fCurrent;
            Advance();
        }
    } while (fCurrent != fFieldDelimiter && !AtEnd());
    fFields->Append(text);
}

void ArtikelstammImportierenParser::SplitQuoted()
{
    TXString text;
    // On the first pass the current character is the opening string delimiter, which the test
    // below leaves out. An empty pair of delimiters ends after this one pass and gives an empty
    // field.
    do {
        if (fCurrent != fStringDelimiter && fCurrent != '\0')
            text += fCurrent;
        Advance();
        // An escaped string delimiter becomes part of the text and does not close the field.
        if (fCurrent == fEscape && !AtEnd()) {
            Advance();
            if (fCurrent != '\0')
                text += fCurrent;
            Advance();
        }
    } while (fCurrent != fStringDelimiter && !AtEnd());
    // The loop ended at the end of the line and not on a closing delimiter. The text read so far
    // is still appended, but the error keeps SplitLine from applying the assignment.
    if (fCurrent != fStringDelimiter)
        fError = Error::kUnclosedQuote;
    fFields->Append(text);
    // Anything but a field delimiter after the closing one ends the line (an error after the first field).
    if (fCurrent == fStringDelimiter)
        Advance();
}

void ArtikelstammImportierenParser::ApplyAssignment(uint16_t expected,
                                                    const ArtikelstammImportierenZuordnung& assignment)
{
    TXStringArray& fields = *fFields;
    const size_t rows = assignment.GetCount();
    // A record that maps nothing (a format saved before fields were assigned, or an assignment opened
    // only to choose the supplier) would empty every field: the line is read in its own order.
    if (rows == 0 || assignment.IsBlank()) {
        // Padding brings a short line to the count of its layout. Missing knows the word, so the
        // number check reports such a field as missing instead of as text that is no number.
        while (fields.GetSize() < expected)
            fields.Append("IGNORE");
        return;
    }
    // The new order is built apart from the source, since a column may be read after its place has
    // been overwritten. With columns 2 and 1, the line a;b becomes b;a; written in place it would
    // become b;b.
    TXStringArray ordered;
    for (size_t i = 0; i < rows; ++i) {
        const int32_t column = assignment.GetColumn(i);
        // An assigned column the line does not have gives an empty text, not the default. The
        // default is used only for rows without a column.
        if (column >= 1)
            ordered.Append(static_cast<size_t>(column) <= fields.GetSize() ? fields.GetAt(static_cast<size_t>(column) - 1)
                                                                          : TXString());
        else
            ordered.Append(assignment.GetDefault(i));
    }
    // Fields beyond the assignment's rows keep their place. With columns 2 and 0 and the default x
    // in the second row, a;b;c becomes b;x;c.
    for (size_t i = 0; i < rows; ++i) {
        if (i < fields.GetSize())
            fields.SetAt(i, ordered.GetAt(i));
        else
            fields.Append(ordered.GetAt(i));
    }
}

// ---------------------------------------------------------------------------------------------------
// Reader

ArtikelstammImportierenReader::ArtikelstammImportierenReader(const TXString& path)
{
    Open(path);
}

void ArtikelstammImportierenReader::ReadAllLines(TXStringArray& lines)
{
    Read(lines, nullptr, 0);
}

void ArtikelstammImportierenReader::ReadAllLines(TXStringArray& lines, std::vector<int32_t>& numbers)
{
    Read(lines, &numbers, 0);
}

void ArtikelstammImportierenReader::ReadFirstLines(TXStringArray& lines, int32_t maximum)
{
    // Read takes 0 as no limit, so a maximum of 0 has to be stopped here or the whole file would
    // be read.
    if (maximum > 0)
        Read(lines, nullptr, maximum);
}

// Appends to both containers without clearing them. A number is added exactly when a line is, so
// numbers[i] belongs to lines[i] as long as both were empty at the start. The maximum counts lines
// of the file, including empty, comment and overlong ones that are not kept.
void ArtikelstammImportierenReader::Read(TXStringArray& lines, std::vector<int32_t>* numbers, int32_t maximum)
{
    fNulLine = 0;
    if (!IsLoaded())
        return;
    // The text itself, not the record reader's lines: those end at a NUL without a word and count a run
    // of empty lines as none, and the user is told line numbers as an editor shows them.
    const std::string& text = BasicParser::GetText();
    const size_t size = text.size();
    size_t at = 0;
    int32_t number = 0;
    while (at < size && (maximum == 0 || number < maximum)) {
        ++number;
        size_t end = at;
        while (end < size && text[end] != '\r' && text[end] != '\n' && text[end] != '\0')
            ++end;
        if (end < size && text[end] == '\0') {
            // Lines before the NUL are already in the caller's array, so the caller has to look at
            // GetNulLine before using them.
            fNulLine = number;
            return;
        }
        const size_t length = end - at;
        if (length > kMaxLine)
            LWLogger::Instance().AddFormatted("Article import: line %d is longer than %zu characters and was skipped",
                                              number, kMaxLine);
        else if (length > 0 && text[at] != '#') {
            lines.Append(TXString(text.substr(at, length)));
            if (numbers)
                numbers->push_back(number);
        }
        // Takes one line end: CR, LF or CR followed by LF. Only one of each is skipped, so that
        // empty lines are still counted: a, an empty line and b give the numbers 1 and 3.
        at = end;
        if (at < size && text[at] == '\r')
            ++at;
        if (at < size && text[at] == '\n')
            ++at;
    }
}

// ---------------------------------------------------------------------------------------------------
// Settings and destinations

void ArtikelstammImportierenEinstellungen::Set(const TXString& path, int16_t sourceType, int16_t destination,
                                               char fieldDelimiter, char stringDelimiter, int16_t importMode,
                                               int32_t startLine, const ArtikelstammImportierenZuordnung* assignment,
                                               int16_t fieldCount)
{
    fPath = path;
    fSourceType = sourceType;
    fDestination = destination;
    fFieldDelimiter = fieldDelimiter;
    fStringDelimiter = stringDelimiter;
    fImportMode = importMode;
    fStartLine = startLine;
    // Cleared first because AppendFrom adds rows; otherwise a second Set would keep the old ones.
    // A null assignment leaves it blank, and lines are then read in their own order.
    fAssignment = ArtikelstammImportierenZuordnung();
    fAssignment.AppendFrom(assignment);
    fFieldCount = fieldCount;
}

namespace {

// A destination number is the index into the table below. The entry with text 0 and no table name
// holds the place of the list's separator, so the entries after it keep their numbers.
struct Destination {
    int16_t textId;
    const char* table;
};

// In the order of the destination list; composites name their first member.
const Destination kDestinations[kArticleDestinationCount] = {
    {23335, "boards"},          {23336, "coverings"},      {23337, "edgebandings"},     {23338, "finishings"},
    {0, ""},                    {23339, "handles"},        {23340, "miscellaneous"},    {23341, "hinges"},
    {23342, "mountingplates"},  {23343, "connectors"},     {23344, "dowels"},           {23345, "sockets"},
    {23346, "caps"},            {23347, "shelfstuds"},     {23348, "leglevellers"},     {23349, "locks"},
    {23350, "sliders"},         {23351, "bottomprofiles"}, {23352, "frontfixtures"},    {23353, "backs"},
    {23354, "clothesrails"},    {23355, "clothesrailbearings"}, {23356, "woodenpins"},  {23416, "screws"},
    {23363, "boughtinparts"},   {23402, "foldinghinges"},  {23403, "foldingguides"},    {23404, "foldingtracks"},
    {23364, "handleprofiles"},  {23365, "drawerprofiles"}, {23366, "levellersclip"},    {23367, "levellersplate"},
    {23417, "lockcases"},       {23418, "lockrods"},       {23419, "lockbarrels"},      {23420, "clipsfront"},
    {23421, "clipcaps"},        {23422, "frontinsertables"}, {23423, "countertopinsertables"},
    {23498, "suspensionbrackets"}, {24022, "suspensioncaps"}, {24023, "suspensionrails"},
};

bool IsDestination(int16_t destination)
{
    return destination >= 0 && destination <= kArticleLastDestination && destination != kArticleSeparator;
}

bool IsMaterialDestination(int16_t destination)
{
    // Relies on the four material destinations standing next to each other, from boards to
    // finishings.
    return destination >= kArticleBoards && destination <= kArticleFinishings;
}

// A field past the line's fields reads as an empty text.
TXString Field(const TXStringArray& fields, size_t index)
{
    return index < fields.GetSize() ? fields.GetAt(index) : TXString();
}

double Number(const TXString& text)
{
    // Reads the leading number and ignores what follows: "19 mm" gives 19, and a text without a
    // number gives 0. strtod uses the decimal character of the C locale, so a point is understood
    // only where that is the point.
    return std::strtod(text.c_str(), nullptr);
}

double NumberField(const TXStringArray& fields, size_t index)
{
    return Number(Field(fields, index));
}

// The values boards, coverings and edge bandings share (fields 0 to 9).
void FillMaterialHead(const TXStringArray& fields, CatalogueRowData& row)
{
    // Both ids get the same value, so the row is keyed on the article number from the file and
    // does not rename an article.
    row.id = row.oldId = Field(fields, 0);
    row.description = Field(fields, 1);
    row.thickness = NumberField(fields, 2);
    // The price may have a decimal comma; the other numbers here are read with a point.
    // NumberFieldsOf has to say the same for each field.
    row.cost = ParseDecimal(Field(fields, 3));
    row.waste = NumberField(fields, 4);
    row.markup = NumberField(fields, 5);
    row.unit = NormalizeUnit(Field(fields, 6));
    row.orderNumber = Field(fields, 7);
    row.supplier = Field(fields, 8);
    row.amountPerUnit = NumberField(fields, 9);
}

}  // namespace

int16_t ArticleFieldCount(int16_t sourceType, int16_t importMode, int16_t destination)
{
    // Each count is one more than the highest index the matching Fill function reads. A Datanorm
    // price row reads up to index 9 and needs 10 fields; a board row reads up to 11 and needs 12.
    // The file type is tested first because the Datanorm layout depends on neither mode nor
    // destination.
    if (sourceType == ArtikelstammImportierenEinstellungen::kDatanormFile)
        return 10;
    if (importMode == ArtikelstammImportierenEinstellungen::kUpdatePrice)
        return 2;
    switch (destination) {
    case kArticleBoards: return 12;
    case kArticleCoverings: return 11;
    case kArticleEdges: return 12;
    case kArticleFinishings: return 10;
    default: return 2;
    }
}

TXString ArticleDestinationTable(int16_t destination)
{
    // Empty for the separator and for a number outside the list. ImportArtikelstamm uses this to
    // refuse a run that has no table.
    return IsDestination(destination) ? TXString(kDestinations[destination].table) : TXString();
}

int16_t ArticleDestinationTextId(int16_t destination)
{
    return destination >= 0 && destination <= kArticleLastDestination ? kDestinations[destination].textId : 0;
}


bool FindArticle(SalesInfoInterface& table, int16_t destination, const TXString& key, const TXString& supplier)
{
    // Materials are found by id alone and the supplier plays no part. Other articles are found by
    // order number together with the supplier, so the same number may exist once for each
    // supplier.
    if (IsMaterialDestination(destination))
        return table.FindById(key);
    if (key.IsEmpty())
        return false;
    return table.FindSalesBySupplier(key, supplier);
}

double ParseDecimal(const TXString& text)
{
    // Works on a copy, so the caller's text keeps its comma. "12,50" gives 12.5.
    TXString copy = text;
    copy.ReplaceChar(',', '.');
    return Number(copy);
}

double DatanormPrice(const TXString& price, const TXString& priceUnit)
{
    // The price is in hundredths and the unit is a power of ten of pieces. A price of 1250 with
    // unit 2 is 1250 / 100 / 100 = 0.125 per piece; an empty unit reads as 0, so 1250 is then
    // 12.50 per piece.
    return ParseDecimal(price) / std::pow(10.0, ParseDecimal(priceUnit)) / 100.0;
}

TXString NormalizeUnit(const TXString& text)
{
    static const int16_t kUnits[] = {31587, 31589, 31590, 31591, 31592, kUnitPiece,
                                     31595, 31596, 31597, 31598, 31599, 31600};
    for (int16_t id : kUnits) {
        const TXString unit = GetUnitString(id);
        // Returns the program's own spelling, whatever the case in the file. Without the test for
        // an empty unit, an empty field would match a unit that has no text and the row would get
        // no unit; as it is, empty and unknown texts both become the piece.
        if (!unit.IsEmpty() && text.EqualNoCase(unit.view()))
            return unit;
    }
    return GetUnitString(kUnitPiece);
}

namespace {

// A number field of a row layout: its index, its name in the run log, and whether it must be above 0.
struct NumericField {
    size_t index;
    const char* name;
    bool positive;
    // Has to match how the Fill function reads the field (ParseDecimal or NumberField). Otherwise
    // the check would judge a different number from the one written.
    bool decimalComma;
};

// The number fields of the layout the row is written in (see the Fill... functions below).
std::vector<NumericField> NumberFieldsOf(int16_t sourceType, int16_t importMode, int16_t destination)
{
    using S = ArtikelstammImportierenEinstellungen;
    // Only the price is listed for Datanorm. Its price unit is a code and not a quantity, so
    // ArticleRowNumbersSound checks it separately.
    if (sourceType == S::kDatanormFile)
        return {{9, "price", true, true}};
    if (importMode == S::kUpdatePrice)
        return {{1, "price", true, true}};
    switch (destination) {
    case kArticleBoards:
    case kArticleCoverings:
        return {{2, "thickness", true, false}, {3, "price", true, true}, {4, "waste", false, false},
                {5, "markup", false, false}, {9, "amount per unit", false, false}};
    case kArticleEdges:
        return {{2, "thickness", true, false}, {3, "price", true, true}, {4, "waste", false, false},
                {5, "markup", false, false}, {9, "amount per unit", false, false}, {10, "width", true, false}};
    // Finishings have no thickness, so the price and the fields after it stand one place further
    // left than for boards.
    case kArticleFinishings:
        return {{2, "price", true, true}, {3, "waste", false, false}, {4, "markup", false, false},
                {8, "amount per unit", false, false}};
    default: return {};
    }
}

// The number the row's text gives, read as the import reads it (the leading number); false when the
// text begins with none.
bool LeadingNumber(const TXString& text, bool decimalComma, double& value)
{
    TXString copy = text;
    if (decimalComma)
        copy.ReplaceChar(',', '.');
    const char* start = copy.c_str();
    char* end = nullptr;
    // strtod also accepts words such as "inf" and "nan", and turns a number too big for a double
    // into infinity. These count as numbers here and are refused by ArticleNumberFault.
    value = std::strtod(start, &end);
    // strtod leaves end at the start when it has read nothing. This tells a real 0 from a text
    // without a number, as the value is 0 in both cases.
    return end != start;
}

// An empty field, or one the line did not have (padded as "IGNORE").
bool Missing(const TXString& text) { return text.IsEmpty() || text.EqualExact("IGNORE"); }

TXString Quoted(const TXString& text)
{
    // A field can be up to a line long; the run log gets its start.
    return "\"" + (text.GetLength() > 40 ? text.Left(40) + "..." : text) + "\"";
}

}  // namespace

// Returns an empty text for a sound number, otherwise the part of a sentence that the run log puts
// after the line number. The limit itself is still accepted.
TXString ArticleNumberFault(const char* name, const TXString& text, bool number, double value, bool positive)
{
    // An unassigned or missing field reads as 0 where 0 is a sound value.
    if (!number && !positive)
        return {};
    if (!number && Missing(text))
        return "the " + TXString(name) + " is missing";
    if (!number)
        return "the " + TXString(name) + " " + Quoted(text) + " is no number";
    // Has to come before the range tests: NaN compares false with everything and would pass them.
    if (!std::isfinite(value))
        return "the " + TXString(name) + " " + Quoted(text) + " is not a finite number";
    // A value of 0 is a fault only for fields that must be above 0. A thickness of 0 is refused, a
    // waste of 0 is not.
    if (value < 0 || (positive && value == 0))
        return "the " + TXString(name) + " " + Quoted(text) + (positive ? " is not above 0" : " is negative");
    if (value > kMaxArticleNumber)
        return "the " + TXString(name) + " " + Quoted(text) + " is too large";
    return {};
}

// Stops at the first fault, so the log names one field for each row even if several are wrong. On
// true, fault is empty.
bool ArticleRowNumbersSound(const TXStringArray& fields, int16_t sourceType, int16_t importMode, int16_t destination,
                            TXString& fault)
{
    fault.Clear();
    for (const NumericField& f : NumberFieldsOf(sourceType, importMode, destination)) {
        const TXString text = Field(fields, f.index);
        double value = 0;
        const bool number = LeadingNumber(text, f.decimalComma, value);
        fault = ArticleNumberFault(f.name, text, number, value, f.positive);
        if (!fault.IsEmpty())
            return false;
    }
    if (sourceType == ArtikelstammImportierenEinstellungen::kDatanormFile) {
        // Hundredths per 1, 10, 100 or 1000 pieces; no code reads as per piece.
        const TXString unit = Field(fields, 7);
        double code = 0;
        const bool number = LeadingNumber(unit, true, code);
        // Compares the value, so a fraction such as 1,5 is refused. The code is read with a
        // decimal comma, as DatanormPrice reads it. A missing code passes and counts as 0.
        if ((number && code != 0 && code != 1 && code != 2 && code != 3) || (!number && !Missing(unit))) {
            fault = "the price unit " + Quoted(unit) + " is none of 0, 1, 2 and 3";
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Import run

void FillBoardRow(const TXStringArray& fields, CatalogueRowData& row)
{
    FillMaterialHead(fields, row);
    row.groupId = Field(fields, 10);
    row.texture = Field(fields, 11);
}

void FillCoveringRow(const TXStringArray& fields, CatalogueRowData& row)
{
    FillMaterialHead(fields, row);
    row.texture = Field(fields, 10);
}

void FillEdgeBandingRow(const TXStringArray& fields, CatalogueRowData& row)
{
    FillMaterialHead(fields, row);
    row.width = NumberField(fields, 10);
    row.texture = Field(fields, 11);
}

void FillFinishRow(const TXStringArray& fields, CatalogueRowData& row)
{
    // The layout without a thickness; the texture is the tenth and last field.
    row.id = row.oldId = Field(fields, 0);
    row.description = Field(fields, 1);
    row.cost = ParseDecimal(Field(fields, 2));
    row.waste = NumberField(fields, 3);
    row.markup = NumberField(fields, 4);
    row.unit = NormalizeUnit(Field(fields, 5));
    row.orderNumber = Field(fields, 6);
    row.supplier = Field(fields, 7);
    row.amountPerUnit = NumberField(fields, 8);
    row.texture = Field(fields, 9);
}

void FillPriceRow(const TXStringArray& fields, CatalogueRowData& row)
{
    // The number goes into the id as well as the order number, because the destination decides
    // which is needed: WriteArticleRow searches with the id, and the log names non-material
    // articles by order number.
    row.id = row.oldId = row.orderNumber = Field(fields, 0);
    row.cost = ParseDecimal(Field(fields, 1));
}

void FillDatanormPriceRow(const TXStringArray& fields, CatalogueRowData& row)
{
    // Leaves the id empty. WriteArticleRow has to be called with retry for such a row, since that
    // path searches with the order number and sets the id of a material itself.
    row.orderNumber = Field(fields, 2);
    row.cost = DatanormPrice(Field(fields, 9), Field(fields, 7));
}

// Returns true when the row was handed to the table, false when the mode and the search result do
// not fit: updates need an existing article, an insert needs a free number. Callers put the same
// mode into row.mode beforehand, which LogWrittenRow reads. Whether the statement succeeded is
// seen only from the run's error state.
bool WriteArticleRow(CatalogueRowData& row, MaterialChanges& changes, int rowMode, int16_t destination, bool retry,
                     const TXString& supplier)
{
    std::unique_ptr<SalesInfoInterface> table(CreateArticleTable(destination));
    if (!table)
        return false;
    if (rowMode == CatalogueRowData::kUpdate || rowMode == CatalogueRowData::kCostOnly) {
        // The file may have dropped leading zeros, so they are put back one at a time until an
        // article is found. For 1234 the keys are 1234, 01234, 001234 and so on up to 29
        // characters; the first one found wins.
        if (retry) {
            TXString key = row.orderNumber;
            do {
                if (FindArticle(*table, destination, key, supplier)) {
                    // From here on the row has the number as the catalogue spells it, with its
                    // zeros.
                    row.orderNumber = key;
                    // A material table updates by id: key the row on the article found.
                    if (IsMaterialDestination(destination))
                        row.id = row.oldId = key;
                    else if (rowMode == CatalogueRowData::kCostOnly)
                        row.supplier = supplier;
                    table->SaveSalesRow(row, changes);
                    return true;
                }
                key = "0" + key;
            } while (key.GetLength() < 30);
        } else if (FindArticle(*table, destination, row.id, supplier)) {
            // The price is the chosen supplier's: another supplier's article under the number keeps its own.
            if (rowMode == CatalogueRowData::kCostOnly && !IsMaterialDestination(destination))
                row.supplier = supplier;
            table->SaveSalesRow(row, changes);
            return true;
        }
    } else if (rowMode == CatalogueRowData::kInsert) {
        // An article that already exists keeps its values; the row from the file is dropped.
        if (!FindArticle(*table, destination, row.id, supplier)) {
            table->SaveSalesRow(row, changes);
            return true;
        }
    }
    return false;
}

namespace {

// The run log names the first rows a run wrote, so that the user sees what changed.
constexpr size_t kLoggedRows = 50;

void LogWrittenRow(const CatalogueRowData& row, int16_t destination, size_t& written)
{
    // Counted before the limit is tested, so the count covers rows that are not logged.
    // ImportArtikelstamm logs the total once it is above the limit.
    ++written;
    if (written > kLoggedRows)
        return;
    // A Datanorm price row outside the material tables has no id, so the order number names it.
    const TXString key = row.mode == CatalogueRowData::kCostOnly && !IsMaterialDestination(destination) ? row.orderNumber : row.id;
    const char* what = row.mode == CatalogueRowData::kInsert ? "added" : row.mode == CatalogueRowData::kUpdate ? "overwritten" : "price";
    TXString line = "Article import: " + ArticleDestinationTable(destination) + " " + key + " " + what;
    if (row.mode == CatalogueRowData::kCostOnly)
        line += TXString::Formatted(" %g", row.cost);
    LWLogger::Instance().AddMessage(line);
}

bool ImportMaterialRow(const TXStringArray& fields, MaterialChanges& changes, int rowMode, int16_t destination,
                       const TXString& supplier, size_t& written)
{
    // Only the material tables have a layout for whole rows; others would get empty rows.
    if (!IsMaterialDestination(destination))
        return false;
    CatalogueRowData row;
    // The test above leaves only the four materials, so the default case is finishings.
    switch (destination) {
    case kArticleBoards: FillBoardRow(fields, row); break;
    case kArticleCoverings: FillCoveringRow(fields, row); break;
    case kArticleEdges: FillEdgeBandingRow(fields, row); break;
    default: FillFinishRow(fields, row); break;
    }
    row.mode = rowMode;
    if (!WriteArticleRow(row, changes, rowMode, destination, false, supplier))
        return false;
    LogWrittenRow(row, destination, written);
    return true;
}

}  // namespace

// Chooses layout and mode for one line. For text files, overwriting changes only articles that
// exist, adding writes only new ones, and updating prices writes the cost alone. False means that
// nothing was written, which is no error: the article was not found, was already there, or the
// line is of another kind.
bool ImportArtikelstammRow(const TXStringArray& fields, MaterialChanges& changes, int16_t sourceType,
                           int16_t importMode, int16_t destination, const TXString& supplier, size_t& written)
{
    using S = ArtikelstammImportierenEinstellungen;
    if (sourceType == S::kTextFile) {
        if (importMode == S::kOverwrite)
            return ImportMaterialRow(fields, changes, CatalogueRowData::kUpdate, destination, supplier, written);
        if (importMode == S::kAddNew)
            return ImportMaterialRow(fields, changes, CatalogueRowData::kInsert, destination, supplier, written);
        if (importMode != S::kUpdatePrice)
            return false;
        CatalogueRowData row;
        FillPriceRow(fields, row);
        row.mode = CatalogueRowData::kCostOnly;
        if (!WriteArticleRow(row, changes, row.mode, destination, false, supplier))
            return false;
        LogWrittenRow(row, destination, written);
        return true;
    }
    // Datanorm files are used for prices only, and only their records of type A count. A field
    // that is not there reads as empty and so fails this test.
    if (sourceType != S::kDatanormFile || importMode != S::kUpdatePrice || !Field(fields, 0).EqualNoCase("A"))
        return false;
    CatalogueRowData row;
    FillDatanormPriceRow(fields, row);
    row.mode = CatalogueRowData::kCostOnly;
    // Retry is on for Datanorm rows only; a text file's numbers have to match the catalogue
    // exactly.
    if (!WriteArticleRow(row, changes, row.mode, destination, true, supplier))
        return false;
    LogWrittenRow(row, destination, written);
    return true;
}

namespace {

// Only rows the run would write are checked: a Datanorm file's other records and a text file's rows
// of a destination without a whole-row layout write nothing.
bool RowIsWritten(const TXStringArray& fields, int16_t sourceType, int16_t importMode, int16_t destination)
{
    using S = ArtikelstammImportierenEinstellungen;
    // Follows the conditions of ImportArtikelstammRow. If they drift apart, rows that write
    // nothing would be reported as left out, or rows would be written unchecked. It does not ask
    // whether the article exists, so a faulty row is reported even if no article has its number.
    if (sourceType == S::kDatanormFile)
        return importMode == S::kUpdatePrice && Field(fields, 0).EqualNoCase("A");
    return importMode == S::kUpdatePrice || IsMaterialDestination(destination);
}

}  // namespace

// Returns false when nothing was imported because of the destination, the file or the database.
// Rows left out for a bad number do not make the run fail, and neither does a run in which no
// article matched.
bool ImportArtikelstamm(const ArtikelstammImportierenEinstellungen& settings)
{
    const TXString path = settings.GetPath();
    // A destination without a table (the list's separator, a format file's index past the list) would take
    // no row: the run would write nothing and seem to have succeeded.
    if (ArticleDestinationTable(settings.GetDestination()).IsEmpty()) {
        LWLogger::Instance().AddMessage(TXString::Formatted("Article import: %s: destination %d is no table; nothing was imported",
                                                            path.c_str(), static_cast<int>(settings.GetDestination())));
        AlertCritical("The article import has no destination table. Nothing was imported.",
                      "Choose the table the articles are imported into.");
        return false;
    }
    MaterialChanges changes;
    TXStringArray lines;
    std::vector<int32_t> numbers;
    {
        // The block ends the reader before the transaction begins; only the lines and their
        // numbers are needed after it.
        ArtikelstammImportierenReader reader(path);
        if (!reader.IsLoaded())
            return false;
        reader.ReadAllLines(lines, numbers);
        // A NUL is no text of a supplier's list: most often a file saved as UTF-16, where every other
        // byte is one. Reading on past it would import pieces; reading up to it would import half.
        if (reader.GetNulLine() > 0) {
            LWLogger::Instance().AddMessage(TXString::Formatted("Article import: %s line %d holds a NUL byte; nothing was imported",
                                                                path.c_str(), reader.GetNulLine()));
            AlertCritical(TXString::Formatted("The article file holds a NUL byte in line %d and is no text file the "
                                              "import reads. Nothing was imported.",
                                              reader.GetNulLine()),
                          "Save it as plain text (not as Unicode or UTF-16) and import it again: " + path);
            return false;
        }
    }
    ArtikelstammImportierenZuordnung assignment;
    settings.GetZuordnung(assignment);
    SQLiteDB* db = SQLiteDB::Instance();
    // The first failing statement stops the run and undoes it whole; the user is told once, below.
    SQLiteDB::QuietErrors quiet(*db);
    // Everything up to Commit is one transaction. If it cannot begin and this is recorded as a
    // failure, the loop below does not run at all.
    db->Begin();
    size_t written = 0, refused = 0;
    int32_t failedLine = 0;
    const size_t start = settings.GetStartLine() > 0 ? static_cast<size_t>(settings.GetStartLine()) : 0;
    // A negative count would wrap in the cast: -1 would become 65535 and pad each unassigned line
    // to that many fields.
    const uint16_t expected = static_cast<uint16_t>(settings.GetFieldCount() > 0 ? settings.GetFieldCount() : 0);
    for (size_t i = start; i < lines.GetSize() && !quiet.Failed(); ++i) {
        ArtikelstammImportierenParser parser;
        TXStringArray fields;
        parser.SplitLine(lines.GetAt(i), settings.GetFieldDelimiter(), settings.GetStringDelimiter(),
                         ArtikelstammImportierenParser::kEscape, expected, fields, assignment);
        TXString fault;
        // The check runs on the fields after the assignment has been applied, as the Fill
        // functions read them in that order too.
        if (RowIsWritten(fields, settings.GetSourceType(), settings.GetImportMode(), settings.GetDestination()) &&
            !ArticleRowNumbersSound(fields, settings.GetSourceType(), settings.GetImportMode(),
                                    settings.GetDestination(), fault)) {
            ++refused;
            LWLogger::Instance().AddMessage(TXString::Formatted("Article import: %s line %d: ", path.c_str(), numbers[i]) +
                                            fault + "; the row was left out");
            continue;
        }
        ImportArtikelstammRow(fields, changes, settings.GetSourceType(), settings.GetImportMode(),
                              settings.GetDestination(), assignment.GetSupplier(), written);
        // Set at most once, as the loop ends on the first failure. It stays 0 if the failure came
        // from outside a row, and the alert then names no line.
        if (quiet.Failed())
            failedLine = numbers[i];
    }
    if (!quiet.Failed())
        db->Commit();
    // Tested again because Commit itself can fail. Both cases share the same report.
    if (quiet.Failed()) {
        // SQLite ends a transaction by itself on some errors, such as a full disk, and a rollback
        // would then be an error of its own.
        if (db->InTransaction())
            db->Rollback();
        const TXString why = quiet.FirstMessage();
        LWLogger::Instance().AddMessage(TXString::Formatted("Article import: %s stopped at line %d, nothing was imported: ",
                                                            path.c_str(), failedLine) + why);
        AlertCritical(failedLine > 0 ? TXString::Formatted("The article import stopped at line %d: the catalogue could "
                                                           "not be written (",
                                                           failedLine) + why + "). Nothing was imported."
                                     : "The article import could not write the catalogue (" + why +
                                           "). Nothing was imported.",
                      path);
        return false;
    }
    if (written > kLoggedRows)
        LWLogger::Instance().AddFormatted("Article import: %zu rows written in all", written);
    // The other rows are already committed at this point, so this only informs the user and the
    // run still counts as done.
    if (refused > 0) {
        LWLogger::Instance().AddFormatted("Article import: %zu rows left out", refused);
        // Told once, so that a refused row is not mistaken for an imported one.
        AlertInform(TXString::Formatted("%zu %s of the file %s left out: %s price or size is no number above 0, or a "
                                        "number is negative, not finite or too large.",
                                        refused, refused == 1 ? "row" : "rows", refused == 1 ? "was" : "were",
                                        refused == 1 ? "its" : "their"),
                    "The run log (LWLog.txt) names each line and field.");
    }
    return true;
}
