#include "exchange/ProfactoItemImport.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/FileOperations.h"
#include "core/LWLogger.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "core/UnitNames.h"
#include "core/UnitPreferences.h"
#include "database/Kanten.h"
#include "database/LevellerTables.h"
#include "database/SQLiteCursor.h"
#include "database/SQLiteDB.h"
#include "exchange/ProfactoDatabase.h"
#include "lists/AutoImportTable.h"
#include "lists/AutomaticImport.h"
#include "materials/DocumentPreparation.h"
#include "model/Belaege.h"
#include "model/Beschichtungen.h"
#include "model/Platten.h"

namespace {

// Column positions of the exchange table's item rows (the schema script fixes them).
enum ItemColumn : size_t {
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

struct ItemKind {
    const char* label;
    long itemType;
    int16_t nameId;  // 0: the fixed file name of functional hardware
    int16_t listKind;
    std::function<SQLiteTable*()> makeTable;
};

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

bool ImportKind(const char* label, long itemType, const AutoImportTable& target)
{
    if (ImportProfactoItemKind(itemType, target))
        return true;
    LogKept(label);
    return false;
}

}  // namespace

double ProfactoNumber(const TXString& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(start, &end);
    if (end == start || errno == ERANGE)
        return 0;
    while (*end == ' ')
        ++end;
    return *end == '\0' && value == value ? value : 0;
}

TXString TextOrFallback(const TXString& text, const TXString& fallback) { return text.IsEmpty() ? fallback : text; }

double RatioOrZero(double a, double b) { return b > 0 ? a / b : 0; }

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

void ReadProfactoItems(AVAutoImportListe& list, long itemType)
{
    SQLiteCursor cursor;
    ProfactoDatabase::SelectItems(itemType, cursor);
    std::vector<TXString> columns;
    while (cursor.HasStatement() && cursor.Step()) {
        columns.clear();
        for (int i = 0; i < cursor.GetColumnCount(); ++i)
            columns.push_back(cursor.GetText(static_cast<int16_t>(i)));
        list.Append(new AVAutoImportArtikel(ProfactoItemFromColumns(columns, itemType)));
    }
}

bool ImportProfactoItemKind(long itemType, const AutoImportTable& target)
{
    AVAutoImportListe list;
    ReadProfactoItems(list, itemType);
    // The delivery leaves the exchange table only once the catalogue holds it.
    if (!WriteArticlesToCatalogue(list, target))
        return false;
    ProfactoDatabase::DeleteItems(itemType);
    return true;
}

bool ImportProfactoFunctionalHardware()
{
    const AutoImportTable target(kFunctionalHardwareFile, AVAutoImportListeWriter::kFunctionalHardware,
                                 std::make_unique<SonstigeBeschlaege>());
    return ImportKind("functional hardware", ProfactoDatabase::kItemTypeHardware, target);
}

void ImportProfactoItems()
{
    if (!ProfactoDatabase::Exists() || !ProfactoDatabase::HasUnprocessedMessages(ProfactoDatabase::kMessageNewItems))
        return;
    const TXString materials = GetDataMaterialsFilePath(TXString());
    if (!FolderExists(materials))
        CreateFolder(materials);
    bool whole = true;
    for (const ItemKind& kind : kItemKinds) {
        const AutoImportTable target(GetNameString(kind.nameId), kind.listKind,
                                     std::unique_ptr<SQLiteTable>(kind.makeTable()));
        whole = ImportKind(kind.label, kind.itemType, target) && whole;
    }
    whole = ImportProfactoFunctionalHardware() && whole;
    // A kind that could not be written keeps the request open, so the next preparation tries again.
    if (whole)
        ProfactoDatabase::MarkMessagesProcessed(ProfactoDatabase::kMessageNewItems);
    SQLiteDB::Instance()->ImportTables();
}

void InstallProfactoItemImport() { SetProfactoImport(&ImportProfactoItems); }
