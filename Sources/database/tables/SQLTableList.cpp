/*
 * Maps table names to factories of table objects and builds owning lists of those objects, which
 * then create missing tables or carry rows over from an older catalogue. The name arrays fix the
 * order; for each name AppendTable asks the registry for an object and appends it, so what a list
 * holds depends on the classes registered at the moment it is constructed. The registry is one
 * process-wide map, filled with the base classes on first use, and further classes have to be
 * registered before a list that needs them is built. Lists already built keep their objects when
 * the registry changes.
 */
#include "database/tables/SQLTableList.h"

#include <map>

#include <sqlite3.h>

#include "database/tables/Plankett.h"
#include "database/tables/KeyValueStore.h"
#include "core/files/LWLogger.h"
#include "core/files/FileOperations.h"
#include "database/tables/DBVersion.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/Frontbefestigungen.h"
#include "database/tables/Griffe.h"
#include "database/tables/ImportedTables.h"
#include "database/tables/Kanten.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteTable.h"
#include "database/tables/Suppliers.h"
#include "database/tables/Auszuege.h"
#include "database/tables/BlendenClips.h"
#include "database/tables/SchlossTabellen.h"
#include "database/tables/Bodenprofile.h"
#include "database/tables/Bolzen.h"
#include "database/tables/Duebel.h"
#include "database/tables/FittingsCatalogue.h"
#include "database/tables/Mittelscharniere.h"
#include "database/tables/SchrankAufhaenger.h"
#include "database/tables/Schrankrohre.h"
#include "database/tables/Rueckwaende.h"
#include "database/tables/ShopNews.h"
#include "database/tables/LevellerTables.h"
#include "database/tables/CountertopInsertables.h"

namespace {

// Schema name of the attached previous catalogue; the attach, the sqlite_master query, the row
// copy and the detach must agree on it.
const char* const kLastVersionName = "lastversiondb";

// Used by the materials list and the full list alike, so a name added here joins both.
const char* const kMaterialTables[] = {"boards", "edgebandings", "coverings", "finishings"};

// imported_tables has to stay at index 0, because the constructor's loop starts at index 1.
// Another name put first would be listed by TableNames yet get no object.
const char* const kShallowTables[] = {
    "imported_tables", "keyvaluestore",         "shopdownloads",        "shopnewscache",
    "dbversion",       "suppliers",             "types",                "frontinsertables",
    "countertopinsertables", "countertopconnectors", "plankett",
};

// The full list: these, then the material tables, then kAllTablesAfterMaterials.
const char* const kAllTablesBeforeMaterials[] = {"imported_tables", "keyvaluestore", "shopdownloads", "shopnewscache"};

// The base registers no class for materials_changes, nor for shopdownloads, boards, coverings and
// finishings in the other parts of the full list, so with the base classes alone the 77 names give
// 72 objects.
const char* const kAllTablesAfterMaterials[] = {
    "materials_changes", "plankett", "suppliers", "types", "dbversion", "frontinsertables",
    // fittings
    "sliders", "slideraddons", "shelfstuds", "bottomprofiles", "frontfixtures", "backs", "boughtinparts",
    "clothesrailbearings", "clothesrails", "foldinghinges", "foldingtracks", "foldingguides", "leglevellers",
    "levellersplate", "levellersclip", "dowels", "drawerprofiles", "locks", "handleprofiles", "handles",
    "miscellaneous", "frontfixturedrillings", "connectors", "woodenpins", "caps", "sockets", "dowelsockets",
    "clothesrailsandbearings", "hinges", "mountingplates", "sliderdrawerprofiles", "hingesplatesdims", "screws",
    "clipsfront", "clipbase", "clipcaps",
    // lock parts
    "lockcases", "lockbarrels", "lockcollars", "lockrods", "lockrodguides", "lockrodhook", "lockrodanchors",
    "lockkeepers", "lockkeys",
    "countertopinsertables", "countertopconnectors",
    // lock relations
    "lockrelationcasebarrel", "lockrelationcasecollar", "lockrelationcaserod", "lockrelationcasekeeper",
    "lockrelationcasekey", "lockrelationbarrelcollar", "lockrelationbarrelkey", "lockrelationrodkeeper",
    "lockrelationrodhook", "lockrelationrodanchor",
    // wardrobe suspension
    "suspensionbrackets", "suspensioncaps", "suspensionrails", "suspensionrelationbracketscaps",
    "suspensionrelationbracketsrails",
    "classesmanager",
};

// T needs a default constructor and must derive from SQLiteTable. Each call of the factory
// allocates a new object, which belongs to the caller.
template <class T>
SQLTableFactory Make()
{
    return [] { return static_cast<SQLiteTable*>(new T); };
}

// Table names compare ignoring case, as every name of the database does.
struct NameLess {
    // Two spellings that differ in case alone are one key: registering "Sliders" replaces the
    // factory of "sliders" and adds no second entry.
    bool operator()(const TXString& a, const TXString& b) const { return a.CompareNoCase(b.view()) < 0; }
};

using Registry = std::map<TXString, SQLTableFactory, NameLess>;

// Takes the map as a parameter because it also runs while the static map in Classes() is still
// being initialised; calling Classes() from here would re-enter that initialisation. Assigning by
// name replaces a factory already present and leaves entries of other names alone.
void RegisterBaseClasses(Registry& registry)
{
    registry["imported_tables"] = Make<ImportedTables>();
    registry["keyvaluestore"] = Make<KeyValueStore>();
    registry["dbversion"] = Make<DBVersion>();
    registry["suppliers"] = Make<Suppliers>();
    registry["types"] = Make<SymbolTypes>();
    // No height, width or depth condition.
    registry["frontinsertables"] = [] { return static_cast<SQLiteTable*>(new FrontInsertables(-1, -1, -1, -1)); };
    registry["frontfixtures"] = Make<Frontbefestigungen>();
    registry["frontfixturedrillings"] = Make<FrontBefestigungBohrbild>();
    registry["handles"] = Make<Griffe>();
    registry["handleprofiles"] = Make<GriffLeisten>();
    registry["edgebandings"] = Make<Kanten>();
    registry["foldingguides"] = Make<TuerFuehrungen>();
    registry["foldingtracks"] = Make<TuerSchienen>();
    registry["connectors"] = Make<Verbinder>();
    registry["drawerprofiles"] = Make<Zargen>();
    registry["boughtinparts"] = Make<Zukaufteile>();
    registry["classesmanager"] = Make<ClassesManagerTable>();
    registry["sliders"] = Make<Auszuege>();
    registry["caps"] = Make<Abdeckkappen>();
    registry["dowels"] = Make<Bolzen>();
    registry["woodenpins"] = Make<Duebel>();
    registry["dowelsockets"] = Make<BolzenMuffen>();
    registry["sockets"] = Make<Muffen>();
    registry["hinges"] = Make<Baender>();
    registry["mountingplates"] = Make<MontagePlatten>();
    registry["hingesplatesdims"] = Make<GrundPlatteDistanzen>();
    registry["sliderdrawerprofiles"] = Make<AuszuegeZargen>();
    registry["slideraddons"] = Make<Auszugzubehoer>();
    registry["plankett"] = Make<Plankett>();
    registry["countertopinsertables"] = Make<CountertopInsertables>();
    registry["countertopconnectors"] = Make<CountertopConnectors>();
    registry["shopnewscache"] = Make<ShopNewsCache>();
    registry["clipsfront"] = Make<BlendenClips>();
    registry["clipbase"] = Make<BlendenClipsSeite>();
    registry["clipcaps"] = Make<BlendenClipAbdeckungen>();
    registry["locks"] = Make<Schloesser>();
    registry["lockcases"] = Make<SchlossKasten>();
    registry["lockbarrels"] = Make<SchlossEinsaetze>();
    registry["lockcollars"] = Make<SchlossRosetten>();
    registry["lockrods"] = Make<SchlossStangen>();
    registry["lockrodguides"] = Make<SchlossStangenfuehrungen>();
    registry["lockrodhook"] = Make<SchlossFanghaken>();
    registry["lockrodanchors"] = Make<SchlossStangenBolzen>();
    registry["lockkeepers"] = Make<SchlossSchliessBleche>();
    registry["lockkeys"] = Make<SchlossSchluessel>();
    registry["lockrelationcasebarrel"] = Make<LockRelationCaseBarrel>();
    registry["lockrelationcasecollar"] = Make<LockRelationCaseCollar>();
    registry["lockrelationcaserod"] = Make<LockRelationCaseRod>();
    registry["lockrelationcasekeeper"] = Make<LockRelationCaseKeeper>();
    registry["lockrelationcasekey"] = Make<LockRelationCaseKey>();
    registry["lockrelationbarrelcollar"] = Make<LockRelationBarrelCollar>();
    registry["lockrelationbarrelkey"] = Make<LockRelationBarrelKey>();
    registry["lockrelationrodkeeper"] = Make<LockRelationRodKeeper>();
    registry["lockrelationrodhook"] = Make<LockRelationRodHook>();
    registry["lockrelationrodanchor"] = Make<LockRelationRodAnchor>();
    registry["bottomprofiles"] = Make<Bodenprofile>();
    registry["shelfstuds"] = Make<Bodentraeger>();
    registry["backs"] = Make<Rueckwaende>();
    registry["foldinghinges"] = Make<Mittelscharniere>();
    registry["leglevellers"] = Make<Sockelhoehenversteller>();
    registry["levellersplate"] = Make<SHVBefestigungsplatten>();
    registry["levellersclip"] = Make<SHVSockelclip>();
    registry["miscellaneous"] = Make<SonstigeBeschlaege>();
    registry["clothesrails"] = Make<Schrankrohre>();
    registry["clothesrailbearings"] = Make<SchrankrohrAufhaenger>();
    registry["clothesrailsandbearings"] = Make<SchrankrohreUndAufhaenger>();
    registry["screws"] = Make<Schrauben>();
    registry["suspensionbrackets"] = Make<SchrankAufhaenger>();
    registry["suspensioncaps"] = Make<SchrankAufhaengerAbdeckkappen>();
    registry["suspensionrails"] = Make<SchrankAufhaengerSchiene>();
    registry["suspensionrelationbracketscaps"] = Make<SchrankAufhaengerRelationAufhaengerAbdeckkappe>();
    registry["suspensionrelationbracketsrails"] = Make<SchrankAufhaengerRelationAufhaengerSchiene>();
}

// A local static is built on the first call, so the registry is ready even for code that registers
// a class during static initialisation.
Registry& Classes()
{
    static Registry registry = [] {
        Registry r;
        RegisterBaseClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace

// A base class can be replaced or removed this way until ResetSQLTableClasses puts it back.
// Removing a name that is not registered does nothing.
void RegisterSQLTableClass(const TXString& tableName, SQLTableFactory factory)
{
    if (factory)
        Classes()[tableName] = std::move(factory);
    else
        Classes().erase(tableName);
}

SQLiteTable* MakeSQLTable(const TXString& tableName)
{
    const auto found = Classes().find(tableName);
    // The second test keeps an empty std::function from being called, which would throw; the
    // answer is then null, as for an unknown name.
    return found != Classes().end() && found->second ? found->second() : nullptr;
}

void ResetSQLTableClasses()
{
    // Clearing comes first: registering the base classes again would restore their factories but
    // keep the entries of other names, such as boards.
    Classes().clear();
    RegisterBaseClasses(Classes());
}

// SQLTableList -------------------------------------------------------------------------------------

SQLTableList::SQLTableList() { Append(new ImportedTables); }

SQLTableList::~SQLTableList()
{
    // Deletes the table appended last first, an order the vector's own destructor does not
    // promise. The import log table, appended by the constructor, goes last.
    while (!fTables.empty())
        fTables.pop_back();
}

void SQLTableList::Append(SQLiteTable* table)
{
    // Ignoring null lets AppendTable pass on the answer for an unregistered name unchecked.
    // Nothing looks for duplicates: a name appended twice gives two objects, and the same pointer
    // appended twice would be deleted twice.
    if (table)
        fTables.emplace_back(table);
}

void SQLTableList::AppendTable(const TXString& tableName) { Append(MakeSQLTable(tableName)); }

void SQLTableList::AddMaterialTables()
{
    for (const char* name : kMaterialTables)
        AppendTable(name);
}

// Works in list order. A table that exists is left as it is; its columns are not compared with the
// spec here.
void SQLTableList::CreateMissingTables()
{
    for (const auto& table : fTables) {
        if (!table->Exists())
            table->CreateFromSpec();
    }
}

void SQLTableList::UpdateFromLastVersion(const TXString& previousFolder)
{
    // Runs inside the folder check too: the connection must not start that check again.
    SQLiteDB* db = SQLiteDB::OpenDirect();
    // Plain concatenation: without the closing separator a folder "old" would give
    // "oldlindwerk.db".
    const TXString previousFile = previousFolder + "lindwerk.db";
    // The previous version's folder is only read: a missing file is not created there by the attach.
    bool attached = false;
    // Neither a missing file nor a failed attach ends the update. Both leave attached false, so
    // the copy is skipped and the import still runs.
    if (!FileExists(previousFile)) {
        db->LogError(SQLITE_CANTOPEN, "previous version's database not found", previousFile);
        LWLogger::Instance().AddMessage("Previous version's database not found: " + previousFile);
    } else {
        // A file that cannot be attached is reported by the attach itself.
        attached = db->AttachReadOnly(previousFile, kLastVersionName) == SQLITE_OK;
    }
    // One transaction spans the creation and filling of the carried tables, which spares SQLite a
    // commit for each statement. With nothing attached it is opened and closed empty.
    db->Begin();
    // Only the tables the previous version had are made here and take its rows; the others, and all of them
    // when there is no previous catalogue to read, are left to the import below, which fills them from this
    // version's files (made empty here, they would never be imported: the boards, coverings, finishings and
    // edge bandings would stay empty).
    if (attached) {
        for (const auto& table : fTables) {
            TXString held;
            // SQLite cannot bind a schema name as a parameter, so it is put into the text in
            // quotes; the table name is a plain value and is bound.
            db->QueryValue(TXString("select count(*) from \"") + kLastVersionName +
                               "\".sqlite_master where type = 'table' and name = ?",
                           held, {table->GetTableName()});
            // For a table the previous catalogue lacks the count is 0 and the loop moves on; for
            // one it holds the count is 1 and the rows are copied.
            if (held == "0")
                continue;
            // The copy needs a table to write to. One that exists already is not made again but
            // still takes the previous rows.
            if (!table->Exists())
                table->CreateFromSpec();
            table->CopyFromLastVersion(kLastVersionName);
        }
    }
    // Has to come before the detach, since SQLite refuses to detach a database that an open
    // transaction is still using.
    db->Commit();
    if (attached)
        db->Detach(kLastVersionName);
    // Runs with or without a previous catalogue. By now the carried tables are committed and the
    // older file is detached.
    db->ImportTables();
    // This closes the connection, so db must not be used after it.
    SQLiteDB::Release();
}

// The fixed lists ------------------------------------------------------------------------------------

SQLMaterialsTablesList::SQLMaterialsTablesList() { AddMaterialTables(); }

// The names come from the array, not from the objects, so a name without a registered class is
// listed too and positions can differ from GetAt. With the base classes alone, position 2 here is
// shopdownloads, while GetAt(2) of the list is the shopnewscache table.
std::vector<TXString> SQLShallowTablesList::TableNames()
{
    return {std::begin(kShallowTables), std::end(kShallowTables)};
}

SQLShallowTablesList::SQLShallowTablesList()
{
    // The constructor of the base made the first entry, the import log table.
    for (size_t i = 1; i < std::size(kShallowTables); ++i)
        AppendTable(kShallowTables[i]);
}

// Joins the three arrays in the order in which the constructor appends them: 4 + 4 + 69 = 77
// names. A change of order here has to be made in the constructor as well.
std::vector<TXString> SQLAllTablesList::TableNames()
{
    std::vector<TXString> names(std::begin(kAllTablesBeforeMaterials), std::end(kAllTablesBeforeMaterials));
    names.insert(names.end(), std::begin(kMaterialTables), std::end(kMaterialTables));
    names.insert(names.end(), std::begin(kAllTablesAfterMaterials), std::end(kAllTablesAfterMaterials));
    return names;
}

SQLAllTablesList::SQLAllTablesList()
{
    // Starts at 1 because the base constructor has appended the import log table; starting at 0
    // would add a second object for it.
    for (size_t i = 1; i < std::size(kAllTablesBeforeMaterials); ++i)
        AppendTable(kAllTablesBeforeMaterials[i]);
    // Stands between the two loops to keep the sequence that TableNames reports.
    AddMaterialTables();
    for (const char* name : kAllTablesAfterMaterials)
        AppendTable(name);
}
