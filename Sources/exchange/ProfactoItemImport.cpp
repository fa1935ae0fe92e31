/*
 * Takes the items the ERP delivered from the exchange database into the catalogue files, one item
 * kind after another. ImportProfactoItems starts only on an open request; for each kind
 * ImportProfactoItemKind reads the rows, holds back those with faulty numbers or lines that do not
 * fit, writes the others to the catalogue and then deletes just their rows. One kind's failure
 * does not stop the next, but it keeps the request open so that the delivery is tried again.
 * Alerts wait until all kinds are through, and the tables are imported at the end.
 */
#include "exchange/ProfactoItemImport.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/UnitNames.h"
#include "core/settings/UnitPreferences.h"
#include "database/tables/Kanten.h"
#include "database/tables/LevellerTables.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "exchange/ArticleImport.h"
#include "exchange/ProfactoDatabase.h"
#include "lists/production/AutoImportTable.h"
#include "lists/production/AutomaticImport.h"
#include "materials/DocumentPreparation.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"

namespace {

// Column positions of the exchange table's item rows (the schema script fixes them).
enum ItemColumn : size_t {
    // These index the row as SelectItems delivers it. The gaps (2, 9 to 11, 16 and 18) are columns
    // the import does not read.
    kColId = 0,
    kColDescription = 1,
    kColCost = 3,
    kColAmount = 4,
    kColAmountDivisor = 5,
    kColReserved = 6,
    kColWidth = 7,
    kColThickness = 8,
    kColGroupId = 12,
    kColAmountPerUnit = 13,
    kColUnit = 14,
    kColTexture = 15,
    kColWaste = 17,
    kColSupplier = 19,
    kColSupplierId = 20,
};

// makeTable hands out a table made with new; the caller owns it and puts it into a unique_ptr at
// once.
struct ItemKind {
    const char* label;
    long itemType;
    int16_t nameId;  // 0: the fixed file name of functional hardware
    int16_t listKind;
    std::function<SQLiteTable*()> makeTable;
};

// Functional hardware has no entry here: ImportProfactoItems takes it after this list through its
// own function. A label appears in the log and in the alert.
const ItemKind kItemKinds[] = {
    {"boards", 0, kNameBoardsFile, AVAutoImportListeWriter::kBoards, [] { return static_cast<SQLiteTable*>(new Platten); }},
    {"coverings", 1, kNameCoveringsFile, AVAutoImportListeWriter::kCoverings,
     [] { return static_cast<SQLiteTable*>(new Belaege); }},
    {"edge bandings", 3, kNameEdgeBandingsFile, AVAutoImportListeWriter::kEdgeBandings,
     [] { return static_cast<SQLiteTable*>(new Kanten); }},
    {"finishes", 2, kNameFinishingsFile, AVAutoImportListeWriter::kFinishes,
     [] { return static_cast<SQLiteTable*>(new Beschichtungen); }},
};

constexpr const char* kFunctionalHardwareFile = "FunctionalHardware.txt";
constexpr const char* kSavepoint = "ProfactoItems";

// A row with fewer columns reads as empty text there. The static object gives the returned
// reference something that outlives the call.
const TXString& Column(const std::vector<TXString>& columns, size_t index)
{
    static const TXString empty;
    return index < columns.size() ? columns[index] : empty;
}

double Number(const std::vector<TXString>& columns, size_t index) { return ProfactoNumber(Column(columns, index)); }

void LogKept(const char* kind)
{
    LWLogger::Instance().AddMessage(TXString("ERP item import: the catalogue file of the ") + kind +
                                    " cannot be written; its items stay for the next run");
}

// The whole text as a number, as the ERP writes one (blanks after it allowed); false when it is none.
bool WholeNumber(const TXString& text, double& value)
{
    // strtod leaves end at start when it found no number. "12.5 " passes and "12 mm" does not,
    // because something other than blanks follows. Texts such as "inf" count as numbers here; the
    // value goes on to ArticleNumberFault for judgement.
    const char* start = text.c_str();
    char* end = nullptr;
    value = std::strtod(start, &end);
    if (end == start)
        return false;
    while (*end == ' ')
        ++end;
    return *end == '\0';
}

// Adds to refused without resetting it, so the caller's count runs on over all kinds.
bool ImportKind(const char* label, long itemType, const AutoImportTable& target, size_t& refused)
{
    if (ImportProfactoItemKind(itemType, target, &refused))
        return true;
    LogKept(label);
    return false;
}

}  // namespace

// Gives 0 for whatever is not wholly a number, without telling the caller: "12.5 " gives 12.5,
// while "12 mm" and empty text give 0. Faults therefore have to be looked for in the column texts,
// as ProfactoItemNumbersSound does.
double ProfactoNumber(const TXString& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so an old ERANGE would turn
    // a good number into 0.
    errno = 0;
    const double value = std::strtod(start, &end);
    if (end == start || errno == ERANGE)
        return 0;
    while (*end == ' ')
        ++end;
    // Only NaN differs from itself, so the comparison turns the text "nan" into 0.
    return *end == '\0' && value == value ? value : 0;
}

TXString TextOrFallback(const TXString& text, const TXString& fallback) { return text.IsEmpty() ? fallback : text; }

// An amount of 30 with a divisor of 100 gives 0.3. A divisor that is 0, negative or unreadable
// gives 0 instead of a division by zero.
double RatioOrZero(double a, double b) { return b > 0 ? a / b : 0; }

// Keeps the ERP's unit when the unit list or one of the three added piece names holds it.
// Otherwise the item type decides: an empty unit becomes square metres for types 0 and 1, litres
// for 2, metres for 3 and pieces for all others.
TXString ItemUnitText(const TXString& unit, long itemType)
{
    TXStringArray known;
    FillUnitNames(known);
    for (const char* extra : {"piece", "Stk", "Stk."})
        known.Append(extra);
    if (!unit.IsEmpty() && known.Find(unit) >= 0)
        return unit;
    switch (itemType) {
        case 0:
        case 1: return GetUnitString(kUnitSquareMetre);
        case 2: return GetUnitString(kUnitLitre);
        case 3: return GetUnitString(kUnitMetre);
        default: return GetUnitString(kUnitPiece);
    }
}

AVAutoImportArtikel ProfactoItemFromColumns(const std::vector<TXString>& columns, long itemType)
{
    AVAutoImportArtikel a;
    a.id = Column(columns, kColId);
    a.description = Column(columns, kColDescription);
    a.supplier = Column(columns, kColSupplier);
    // Has to be set before groupId, which falls back on it. An item "A7" with neither supplier id
    // nor group gets "A7" for both.
    a.supplierId = TextOrFallback(Column(columns, kColSupplierId), a.id);
    a.cost = Number(columns, kColCost);
    a.unit = ItemUnitText(Column(columns, kColUnit), itemType);
    a.amountPerUnit = Number(columns, kColAmountPerUnit);
    a.waste = Number(columns, kColWaste);
    a.markup = RatioOrZero(Number(columns, kColAmount), Number(columns, kColAmountDivisor));
    a.reserved = Number(columns, kColReserved);
    a.width = Number(columns, kColWidth);
    a.thickness = Number(columns, kColThickness);
    a.groupId = TextOrFallback(Column(columns, kColGroupId), a.supplierId);
    a.texture = Column(columns, kColTexture);
    return a;
}

// Works on the column texts because the finished item already shows 0 for an unreadable number. It
// stops at the first fault, whose text is left in fault; on true, fault is empty.
bool ProfactoItemNumbersSound(const std::vector<TXString>& columns, long itemType, TXString& fault)
{
    // Boards, coverings and edge bandings need a thickness above 0, and edge bandings a width as
    // well. For finishes and hardware only the price must be above 0.
    const bool sized = itemType == 0 || itemType == 1 || itemType == 3;
    const struct {
        size_t column;
        const char* name;
        bool positive;
    } fields[] = {
        {kColCost, "price", true},
        {kColThickness, "thickness", sized},
        {kColWidth, "width", itemType == 3},
        {kColWaste, "waste", false},
        {kColAmount, "markup", false},
        {kColAmountDivisor, "markup divisor", false},
        {kColAmountPerUnit, "amount per unit", false},
        {kColReserved, "reserved amount", false},
    };
    for (const auto& f : fields) {
        const TXString& text = Column(columns, f.column);
        double value = 0;
        const bool number = WholeNumber(text, value);
        fault = ArticleNumberFault(f.name, text, number, value, f.positive);
        if (!fault.IsEmpty())
            return false;
    }
    return true;
}

// rowids and faults may be null. When given empty, they end up with one entry per item at the same
// index as in the list, sound items included, and ImportProfactoItemKind relies on that.
void ReadProfactoItems(AVAutoImportListe& list, long itemType, std::vector<long long>* rowids,
                       std::vector<TXString>* faults)
{
    SQLiteCursor cursor;
    ProfactoDatabase::SelectItems(itemType, cursor);
    std::vector<TXString> columns;
    // A cursor without a statement leaves the list empty.
    while (cursor.HasStatement() && cursor.Step()) {
        columns.clear();
        for (int i = 0; i < cursor.GetColumnCount(); ++i)
            columns.push_back(cursor.GetText(static_cast<int16_t>(i)));
        list.Append(new AVAutoImportArtikel(ProfactoItemFromColumns(columns, itemType)));
        // The rowid is the last column, so it must be read before pop_back removes it below.
        if (rowids)
            rowids->push_back(columns.empty() ? 0 : std::atoll(columns.back().c_str()));
        if (faults) {
            // The rowid the statement adds is no column of the item.
            if (!columns.empty())
                columns.pop_back();
            TXString fault;
            ProfactoItemNumbersSound(columns, itemType, fault);
            faults->push_back(fault);
        }
    }
}

// The result and the note belong together: true without a note means unchanged, true with a note
// means the description was shortened, and false means the item cannot go in and the note says
// why. The item is changed in place.
bool FitProfactoItemToCatalogue(AVAutoImportArtikel& item, int16_t kind, TXString& note)
{
    note.Clear();
    const TXString line = AVAutoImportListeWriter::LineOf(kind, item);
    if (line.IsEmpty() || AVAutoImportListeWriter::ReadsBackWhole(line))
        return true;
    if (line.GetAt(0) == '#') {
        note = "its id begins with \"#\"";
        return false;
    }
    const size_t excess = line.GetLength() - 2 - LWDatei::kMaxLine;
    if (excess < item.description.GetLength()) {
        item.description = item.description.Left(item.description.GetLength() - excess);
        note = TXString::Formatted("its description was cut to %zu characters to fit the catalogue line",
                                   item.description.GetLength());
        return true;
    }
    note = TXString::Formatted("its catalogue line would be %zu characters long, more than %zu", line.GetLength() - 2,
                               LWDatei::kMaxLine);
    return false;
}

bool ImportProfactoItemKind(long itemType, const AutoImportTable& target, size_t* refused)
{
    AVAutoImportListe delivered;
    std::vector<long long> rowids;
    std::vector<TXString> faults;
    ReadProfactoItems(delivered, itemType, &rowids, &faults);
    AVAutoImportListe landing;
    std::vector<long long> landed;
    for (size_t i = 0; i < delivered.GetCount(); ++i) {
        // A copy, because fitting it to the catalogue line may shorten its description.
        AVAutoImportArtikel item = delivered.GetAt(i);
        if (!faults[i].IsEmpty()) {
            // A number no board or fitting can have never reaches the catalogue; the ERP's row stays to be mended.
            LWLogger::Instance().AddMessage("ERP item import: item " +
                                            AVAutoImportListeWriter::CatalogueFieldText(item.id).Left(60) + ": " +
                                            faults[i] + "; it stays in the exchange database");
            // Counts only items with a faulty number, which is what the closing alert speaks of.
            // An item whose line does not fit is logged but not counted.
            if (refused)
                ++*refused;
            continue;
        }
        TXString note;
        const bool fits = FitProfactoItemToCatalogue(item, target.GetKind(), note);
        if (!note.IsEmpty())
            LWLogger::Instance().AddMessage("ERP item import: item " + AVAutoImportListeWriter::CatalogueFieldText(item.id).Left(60) +
                                            ": " + note + (fits ? TXString() : TXString("; it stays in the exchange database")));
        if (!fits)
            continue;
        // landing and landed grow together, so the rows deleted later are those of the items
        // handed to the catalogue.
        landing.Append(new AVAutoImportArtikel(item));
        landed.push_back(rowids[i]);
    }
    SQLiteDB* db = SQLiteDB::Instance();
    SQLiteDB::QuietErrors quiet(*db);
    // The catalogue's prices and the exchange table's rows change together or not at all.
    db->Savepoint(kSavepoint);
    // The delivery leaves the exchange table only once the catalogue holds it.
    const bool written = !quiet.Failed() && WriteArticlesToCatalogue(landing, target);
    if (written)
        ProfactoDatabase::DeleteItemRows(landed);
    // Two ways lead here: the catalogue was not written and nothing was deleted, or a statement
    // failed, the delete included. Either way the rows stay for the next run.
    if (!written || quiet.Failed()) {
        db->RollbackToSavepoint(kSavepoint);
        return false;
    }
    db->ReleaseSavepoint(kSavepoint);
    // The release can fail as well, so the state is asked once more.
    return !quiet.Failed();
}

bool ImportProfactoFunctionalHardware()
{
    size_t refused = 0;
    return ImportProfactoFunctionalHardware(refused);
}

bool ImportProfactoFunctionalHardware(size_t& refused)
{
    const AutoImportTable target(kFunctionalHardwareFile, AVAutoImportListeWriter::kFunctionalHardware,
                                 std::make_unique<SonstigeBeschlaege>());
    // The single code kItemTypeHardware covers the item types 1000 to 1999, so all of them land in
    // one catalogue file.
    return ImportKind("functional hardware", ProfactoDatabase::kItemTypeHardware, target, refused);
}

void ImportProfactoItems()
{
    // Without an open request nothing is read, not even rows left over from an earlier run.
    if (!ProfactoDatabase::Exists() || !ProfactoDatabase::HasUnprocessedMessages(ProfactoDatabase::kMessageNewItems))
        return;
    const TXString materials = GetDataMaterialsFilePath(TXString());
    if (!FolderExists(materials))
        CreateFolder(materials);
    TXString kept, why;
    size_t refused = 0;
    {
        // A full disk or a damaged exchange file would otherwise show an alert per statement.
        SQLiteDB::QuietErrors quiet(*SQLiteDB::Instance());
        // kept gathers the labels of the kinds that failed, for example "boards, finishes", and
        // the loop goes on after a failure. Kinds that succeeded have already given up their rows,
        // so a repeat does not take those again.
        for (const ItemKind& kind : kItemKinds) {
            const AutoImportTable target(GetNameString(kind.nameId), kind.listKind,
                                         std::unique_ptr<SQLiteTable>(kind.makeTable()));
            if (!ImportKind(kind.label, kind.itemType, target, refused))
                kept += (kept.IsEmpty() ? "" : ", ") + TXString(kind.label);
        }
        if (!ImportProfactoFunctionalHardware(refused))
            kept += (kept.IsEmpty() ? "" : ", ") + TXString("functional hardware");
        // A kind that could not be written keeps the request open, so the next preparation tries again.
        if (kept.IsEmpty())
            ProfactoDatabase::MarkMessagesProcessed(ProfactoDatabase::kMessageNewItems);
        // Must be read inside the block, while quiet still exists. The alerts follow after it has
        // ended.
        if (quiet.Failed())
            why = quiet.FirstMessage();
    }
    // An empty kept with a reason in why means that all kinds went through and a statement failed
    // apart from them, hence the other text.
    if (!kept.IsEmpty() || !why.IsEmpty()) {
        const TXString text = kept.IsEmpty() ? TXString("The ERP's item delivery is in the catalogue, but its request "
                                                        "could not be marked as done; it will be taken again.")
                                             : "The ERP's items of the " + kept +
                                                   " could not be taken into the catalogue; they stay in the exchange "
                                                   "database for the next run.";
        AlertCritical(text, why.IsEmpty() ? TXString("A catalogue file could not be written.") : why);
    }
    // Refused items do not keep the request open: their kind still counts as done. Their rows are
    // read again when the next request comes in.
    if (refused > 0) {
        LWLogger::Instance().AddFormatted("ERP item import: %zu items left in the exchange database", refused);
        // Told once for the run, so that an item left out is not taken for one in the catalogue.
        AlertInform(TXString::Formatted("%zu %s of the ERP's delivery %s not taken into the catalogue: %s price or size "
                                        "is no number above 0, or a number is negative, not finite or too large.",
                                        refused, refused == 1 ? "item" : "items", refused == 1 ? "was" : "were",
                                        refused == 1 ? "its" : "their"),
                    TXString(refused == 1 ? "It stays" : "They stay") +
                        " in the ERP's exchange database; the run log (LWLog.txt) names each item and number.");
    }
    // Runs after failures too, since other kinds may have reached the catalogue.
    SQLiteDB::Instance()->ImportTables();
}

void InstallProfactoItemImport() { SetProfactoImport(&ImportProfactoItems); }
