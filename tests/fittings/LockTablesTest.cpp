// The lock component tables: the record blocks of case, barrel and rod, the components that never fill
// a record, the factories by kind, and the composites that price a lock's articles.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include <sqlite3.h>

#include "FittingsCatalogueFixture.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/tables/FittingsCatalogue.h"
#include "database/tables/Kanten.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLiteTable.h"
#include "database/tables/SchlossTabellen.h"
#include "hostobjects/records/FittingRecord.h"
#include "fittings/doors/LockSymbolExtent.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/builders/FrontLockPlacer.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/fittings/BeschlagKomponenten.h"
#include "model/fittings/FittingsTableCache.h"
#include "model/records/Teil.h"

namespace {

// Checks how catalogue rows reach the program: as a filled FittingRecord, as the current row of a
// sales table, or through a composite that searches several tables. A find or fill has to succeed
// before the getters mean anything, so those calls are mostly ASSERTs and the values that follow
// are EXPECTs. Some tests also change the catalogue through db(), by an UPDATE or by dropping
// tables, and then read it through table objects that are given no database handle. The last tests
// go one step further, to the front code parser and the rod anchor's columns.
class LockTablesTest : public FittingsCatalogueFixture {};

TEST_F(LockTablesTest, CaseFillsItsBlockAndHoldsOneByteValuesInRange)
{
    FittingRecord r;
    ASSERT_TRUE(SchlossKasten().FillFittingRecord("LC-R", "RC-LCR", "Riegel & Co", &r));
    EXPECT_EQ("Espagnolette lock 50", r.GetDescription().bytes());
    EXPECT_EQ(92, r.GetD2());
    EXPECT_EQ(36, r.GetD3());
    EXPECT_EQ(16, r.GetD1());
    EXPECT_EQ("LC-R-SYM", r.GetFirstAccessoryId().bytes());
    EXPECT_EQ('L', r.GetC1());
    EXPECT_EQ(50, r.GetD4());
    EXPECT_EQ(14, r.GetD16());
    EXPECT_EQ(2, r.GetC2());
    EXPECT_EQ("NONE", r.GetSecondAccessoryId().bytes()) << "an open component is copied as NONE";
    // These three ids belong to the rows the lock filters show for this case: LB-1 is RC-LB1, LR-1
    // is RC-LR1 and LS-1 is RC-LS1.
    EXPECT_EQ("LB-1", r.GetT2().bytes());
    EXPECT_EQ("LR-1", r.GetT4().bytes());
    EXPECT_EQ("LS-1", r.GetT6().bytes());
    EXPECT_EQ(2, r.GetF1());
    EXPECT_EQ(1, r.GetQuantity());
    EXPECT_EQ("RC-LCR", r.GetOrderNumber().bytes());
    EXPECT_EQ("Riegel & Co", r.GetSupplier().bytes());

    // Values beyond a field stay at its ends (a byte for the bolt count, 16 bits for the guide count);
    // fractions keep their integer part.
    const struct {
        const char* value;
        // The two results differ by field width. 40000 ends at 255 in the byte and at 32767 in the
        // signed 16-bit field, 300 is cut in the byte but fits the wider field, and -4 becomes 0
        // in both although 16 signed bits could hold it.
        int expected;
        int expected16;
    } cases[] = {{"300", 255, 300}, {"40000", 255, 32767}, {"-4", 0, 0}, {"7.8", 7, 7}};
    for (const auto& c : cases) {
        // Both columns get the same value, so one pass tests both widths: bolt_count arrives in C2
        // and rod_amount in F1. The value goes into the SQL unquoted and therefore has to be a
        // plain number.
        db().Exec(TXString("UPDATE lockcases SET bolt_count = ") + c.value + ", rod_amount = " + c.value +
                  " WHERE id = 'LC-R'");
        // A new record for each value keeps a result of the previous pass from standing in for a
        // field the fill did not write.
        FittingRecord clamped;
        ASSERT_TRUE(SchlossKasten().FillFittingRecord("LC-R", "RC-LCR", "Riegel & Co", &clamped)) << c.value;
        // The cast matters where the getter returns a signed char: the stored 255 would otherwise
        // compare as -1.
        EXPECT_EQ(c.expected, static_cast<unsigned char>(clamped.GetC2())) << c.value;
        EXPECT_EQ(c.expected16, clamped.GetF1()) << c.value;
    }
}

TEST_F(LockTablesTest, BarrelAndRodFillTheirBlocks)
{
    FittingRecord barrel;
    ASSERT_TRUE(SchlossEinsaetze().FillFittingRecord("LB-1", "RC-LB1", "Riegel & Co", &barrel));
    EXPECT_EQ("Barrel 22, keyed alike", barrel.GetDescription().bytes());
    EXPECT_EQ("LB-1-SYM", barrel.GetFirstAccessoryId().bytes());
    EXPECT_EQ(22, barrel.GetD4());
    EXPECT_EQ(18, barrel.GetD5());
    EXPECT_EQ("NONE", barrel.GetT5().bytes()) << "column 4: the barrel takes any collar";
    EXPECT_EQ(15, barrel.GetD6());
    EXPECT_EQ(1, barrel.GetQuantity());
    EXPECT_EQ("RC-LB1", barrel.GetOrderNumber().bytes());

    FittingRecord rod;
    // Set before the fill, and different from the 1 that the case and the barrel end with, so a
    // fill that wrote the quantity would show.
    rod.SetQuantity(3);
    ASSERT_TRUE(SchlossStangen().FillFittingRecord("LS-1", "RC-LS1", "Riegel & Co", &rod));
    EXPECT_EQ("Rod 1200", rod.GetDescription().bytes());
    EXPECT_EQ("LS-1-SYM", rod.GetFirstAccessoryId().bytes());
    for (const TXString& part : {rod.GetSecondAccessoryId(), rod.GetT7(), rod.GetThirdAccessoryId(), rod.GetT6()})
        EXPECT_EQ("NONE", part.bytes());
    EXPECT_EQ(3, rod.GetQuantity()) << "the rod keeps the quantity";
    EXPECT_EQ("Riegel & Co", rod.GetSupplier().bytes());
}

TEST_F(LockTablesTest, MissesAndTheOtherComponentsLeaveTheRecord)
{
    FittingRecord r;
    // Gives the record some content, so that a fill which clears it on a miss is noticed as well
    // as one that writes to it.
    r.SetDescription("before");
    const FittingRecord before = r;
    // The order matters: the first three tables can fill a record, and those from index 3 on are
    // paired by position with the ids in own below.
    std::unique_ptr<BeschlagsInfoInterface> tables[] = {
        std::make_unique<SchlossKasten>(),          std::make_unique<SchlossEinsaetze>(),
        std::make_unique<SchlossStangen>(),         std::make_unique<SchlossRosetten>(),
        std::make_unique<SchlossStangenfuehrungen>(), std::make_unique<SchlossFanghaken>(),
        std::make_unique<SchlossStangenBolzen>(),   std::make_unique<SchlossSchliessBleche>(),
        std::make_unique<SchlossSchluessel>(),
    };
    for (size_t i = 0; i < std::size(tables); ++i) {
        EXPECT_FALSE(tables[i]->FillFittingRecord("XX-UNKNOWN", "", "", &r)) << i;
        // LC-1 is a real row of the first table, so there the false answer comes from the null
        // record and not from a failed search.
        EXPECT_FALSE(tables[i]->FillFittingRecord("LC-1", "RC-LC1", "Riegel & Co", nullptr)) << i;
    }
    // The components without a block answer false for their own rows too.
    const char* own[] = {"LR-1", "LG-1", "LH-P", "LA-1", "LKP-1", "LK-1"};
    // Index 3, the rosettes, takes LR-1 and index 8, the keys, takes LK-1. A table inserted
    // earlier in the array would shift these pairs and test the wrong ids.
    for (size_t i = 3; i < std::size(tables); ++i)
        EXPECT_FALSE(tables[i]->FillFittingRecord(own[i - 3], "", "", &r)) << own[i - 3];
    // One comparison after both loops is enough, since every call with a record used the same r.
    // Comparing the raw bytes covers all fields, including those without a check of their own.
    EXPECT_EQ(0, std::memcmp(before.Bytes(), r.Bytes(), FittingRecord::kRecordSize));

    EXPECT_TRUE(SchlossKasten().GetFieldName(1).IsEmpty());
    EXPECT_TRUE(LockRelationCaseKey().GetFieldName(1).IsEmpty());
}

TEST_F(LockTablesTest, KindsMakeTheLockTablesAndTheRelationsAreImported)
{
    const struct {
        int32_t kind;
        const char* id;
        const char* description;
    } kinds[] = {{36, "LC-1", "Mortise lock 40"}, {38, "LS-1", "Rod 1200"}};
    for (const auto& k : kinds) {
        // The factory returns a raw pointer which the caller owns, hence the unique_ptr.
        const std::unique_ptr<BeschlagsInfoInterface> info(CreateFittingsInfoForFittingType(k.kind));
        ASSERT_TRUE(info) << k.kind;
        FittingRecord r;
        // With order number and supplier left empty the id alone finds the row.
        ASSERT_TRUE(info->FillFittingRecord(k.id, "", "", &r)) << k.kind;
        EXPECT_EQ(k.description, r.GetDescription().bytes()) << k.kind;
    }
    // The barrel's fill factory answers with the miscellaneous table; its price table is the barrels'.
    const std::unique_ptr<SQLiteSalesTable> barrels(CreateSalesTableForFittingType(37));
    EXPECT_TRUE(dynamic_cast<SchlossEinsaetze*>(barrels.get()));
    // The ORDER BY keeps the joined text stable. The two keys are the ones the key filter shows
    // for LC-1, whose order numbers are RC-LK1 and RC-LK2.
    EXPECT_EQ("LK-1|LK-2", Rows("SELECT keyid FROM lockrelationcasekey WHERE caseid = 'LC-1' ORDER BY keyid"));
    EXPECT_EQ("LK-1", Rows("SELECT keyid FROM lockrelationbarrelkey WHERE barrelid = 'LB-1'"));
}

// The tables a reading of fittings keeps are rewound when it ends: none of them holds a read on the
// catalogue, which can then change (a table still standing on its row keeps it from being dropped).
TEST_F(LockTablesTest, TheTablesOfAReadingHoldNoReadOnceItEnds)
{
    // The cache is declared outside the block, so it still exists when the tables are dropped.
    // What releases the reads must therefore be the end of the Use object, not the destruction of
    // the cache.
    FittingsTableCache cache;
    // The names are copied out because the table objects are not reachable by name after the
    // block.
    TXString sales, info;
    {
        // Sales and Info are static and name no cache; this object ties them to the one above for
        // the length of the block. Being declared first, it is destroyed last, after the pointers
        // the block obtained.
        const FittingsTableCache::Use use(cache);
        const auto prices = FittingsTableCache::Sales(36);
        ASSERT_TRUE(prices);
        ASSERT_TRUE(prices->FindById("LC-1"));
        sales = prices->GetTableName();
        const auto cases = FittingsTableCache::Info(36);
        ASSERT_TRUE(cases);
        FittingRecord r;
        ASSERT_TRUE(cases->FillFittingRecord("LC-1", "RC-LC1", "Riegel & Co", &r));
        EXPECT_EQ(cases.get(), FittingsTableCache::Info(36).get()) << "made once in the reading";
        info = dynamic_cast<SQLiteTable*>(cases.get())->GetTableName();
    }
    EXPECT_EQ(SQLITE_OK, db().DropTable(sales)) << sales.bytes();
    EXPECT_EQ(SQLITE_OK, db().DropTable(info)) << info.bytes();
}

TEST_F(LockTablesTest, CompositesAnswerFromTheFirstTableThatHoldsTheArticle)
{
    const struct {
        std::shared_ptr<BeschlagKomponenten> composite;
        const char* id;
        const char* description;
        // The number of tables the composite searches, counting its own main table: a lock case's
        // group has three and a rod's has four.
        size_t tables;
    } cases[] = {
        {std::make_shared<SchlossKastenKomponenten>(), "LR-1", "Rosette 26 brass", 3},
        {std::make_shared<SchlossKastenKomponenten>(), "LKP-1", "Strike plate 40", 3},
        {std::make_shared<SchlossEinsaetzeKomponenten>(), "LK-2", "Folding key", 3},
        // The rosette, listed as a lock insert, is priced through the inserts too.
        {std::make_shared<SchlossEinsaetzeKomponenten>(), "LR-1", "Rosette 26 brass", 3},
        {std::make_shared<SchlossStangenKomponenten>(), "LA-1", "Rod anchor", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tables, c.composite->GetComponentCount()) << c.id;
        ASSERT_TRUE(c.composite->FindById(c.id)) << c.id;
        EXPECT_EQ(c.description, c.composite->GetDescription().bytes()) << c.id;
    }
    SchlossKastenKomponenten cases_;
    EXPECT_FALSE(cases_.FindById("XX-UNKNOWN"));
    // The search ran through the whole group and ended at the rosettes. A current component is
    // thus no sign of a hit; the result of FindById is, and the getters below answer empty or zero
    // although a component is set.
    EXPECT_TRUE(dynamic_cast<SchlossRosetten*>(cases_.GetCurrentComponent())) << "the last table asked stays";
    EXPECT_TRUE(cases_.GetDescription().IsEmpty());
    // An article found nowhere has no price, markup or waste.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}),
              (std::vector<double>{cases_.GetCost(), cases_.GetMarkup(), cases_.GetWaste(), cases_.GetAmountPerUnit()}));
}

// The parts list gives a lock's collar the insert part kind (1030) beside its barrel and key: the costing,
// the production lists and the price update reach the collar's row through that kind.
TEST_F(LockTablesTest, ACollarListedAsALockInsertFindsItsRow)
{
    const struct {
        int32_t kind;
        const char* id;
        const char* description;
    } parts[] = {{1029, "LKP-1", "Strike plate 40"}, {1030, "LK-2", "Folding key"}, {1030, "LR-1", "Rosette 26 brass"}};
    for (const auto& c : parts) {
        // Just the id and the kind vary here. The kind decides which table or group
        // CreateSalesTable returns, so 1030 has to reach keys and collars as well as barrels.
        Beschlag part(c.id, 0, 1, "", c.kind, "pc", 0, 0, 0, "", "", "");
        const std::unique_ptr<SalesInfoInterface> sales(part.CreateSalesTable());
        ASSERT_NE(nullptr, sales) << c.id;
        ASSERT_TRUE(sales->FindById(c.id)) << c.id;
        EXPECT_EQ(c.description, sales->GetDescription().bytes()) << c.id;
    }
    std::string updated;
    // The loop puts a space after each name, which is why the expected text ends in one. The
    // comparison fixes the order of the tables too, not merely which ones are listed.
    for (const TXString& name : GetFittingKindTableNames(1030))
        updated += std::string(name.bytes()) + " ";
    EXPECT_EQ("lockbarrels lockkeys lockcollars ", updated) << "the price update of the inserts' kind";
}

// A look-up that finds nothing leaves no row: an unknown article is never priced, described or supplied as
// the article found before it, by a sales table, a table of row prices or a lock's component group, whichever
// way it is asked.
TEST_F(LockTablesTest, AMissAfterAHitAnswersNoRow)
{
    const auto empty = [](SalesInfoInterface& t, const std::string& what) {
        EXPECT_EQ("", t.GetDescription().bytes()) << what;
        EXPECT_EQ("", t.GetOrderNumber().bytes()) << what;
        EXPECT_EQ("", t.GetSupplier().bytes()) << what;
        EXPECT_EQ("", t.GetUnit().bytes()) << what;
        // Zero is compared exactly: a miss has to give a plain 0, not a small remainder of an
        // earlier price.
        EXPECT_EQ(0, t.GetCost()) << what;
        EXPECT_EQ(0, t.GetMarkup()) << what;
        EXPECT_EQ(0, t.GetAmountPerUnit()) << what;
    };
    // Each article with its price row's order number and supplier.
    using Find = bool (*)(SalesInfoInterface&, const char*, const char*, const char*);
    // The unused arguments keep the signature equal to Find. The lambdas capture nothing, which is
    // what lets them convert to a plain function pointer.
    const Find byId = [](SalesInfoInterface& t, const char* id, const char*, const char*) { return t.FindById(id); };
    const Find bySalesRow = [](SalesInfoInterface& t, const char* id, const char* order, const char* supplier) {
        return t.FindSalesRow(id, order, supplier);
    };
    const Find bySupplierRow = [](SalesInfoInterface& t, const char* id, const char* order, const char* supplier) {
        // The cast to a reference throws if the table is not an SQLiteSalesTable, so this look-up
        // suits single tables and not a component group. In the list below it is used with the
        // hinges.
        return dynamic_cast<SQLiteSalesTable&>(t).FindByIdSupplier(id, order, supplier);
    };
    const struct {
        const char* what;
        // One object serves both misses of its entry, so the state left by the first miss is still
        // there when the second round begins.
        std::shared_ptr<SalesInfoInterface> table;
        const char *hit, *order, *supplier, *description;
        Find find;
    } cases[] = {
        {"hinges by id", std::make_shared<Baender>(), "HI-110", "", "", "Hinge 110 degrees", byId},
        {"hinges by id, order number and supplier", std::make_shared<Baender>(), "HI-110", "NB-HI110", "Nordbeschlag",
         "Hinge 110 degrees", bySupplierRow},
        {"hinges' price rows", std::make_shared<Baender>(), "HI-110", "NB-HI110", "Nordbeschlag", "Hinge 110 degrees",
         bySalesRow},
        {"edge bandings by id", std::make_shared<Kanten>(), "EB-W2", "", "", "ABS white 2 mm", byId},
        {"edge bandings' price rows", std::make_shared<Kanten>(), "EB-W2", "", "", "ABS white 2 mm", bySalesRow},
        {"lock cases' group by id", std::make_shared<SchlossKastenKomponenten>(), "LC-1", "", "", "Mortise lock 40",
         byId},
        {"lock cases' group, a later component's article", std::make_shared<SchlossKastenKomponenten>(), "LR-1", "", "",
         "Rosette 26 brass", byId},
        {"lock inserts' group by price row", std::make_shared<SchlossEinsaetzeKomponenten>(), "LK-2", "RC-LK2",
         "Riegel & Co", "Folding key", bySalesRow},
    };
    for (const auto& c : cases) {
        // Two kinds of miss: an id that no row has, and an empty id, which must not be taken as a
        // search without a condition.
        for (const char* miss : {"XX-UNKNOWN", ""}) {
            const std::string what = std::string(c.what) + ", then " + (*miss ? miss : "no id");
            // The hit is repeated before each miss, since the test is about a row left over from a
            // successful search. Without it the second round would start from an already empty
            // table and prove nothing.
            ASSERT_TRUE(c.find(*c.table, c.hit, c.order, c.supplier)) << what;
            ASSERT_EQ(c.description, c.table->GetDescription().bytes()) << what;
            // A price above zero makes the later check for 0 meaningful; an article that cost
            // nothing would pass it even with its row still standing.
            ASSERT_GT(c.table->GetCost(), 0) << what;
            // The order number and supplier remain those of the hit and just the id changes. For
            // the lock inserts that is XX-UNKNOWN with RC-LK2 and Riegel & Co, which must fail
            // although a price row with that order number exists.
            EXPECT_FALSE(c.find(*c.table, miss, c.order, c.supplier)) << what;
            empty(*c.table, what);
        }
    }
}

TEST_F(LockTablesTest, WholeLocksArePricedAndFillNothing)
{
    Schloesser locks;
    ASSERT_TRUE(locks.FindById("LK-SET1"));
    EXPECT_EQ("Furniture lock set", locks.GetDescription().bytes());
    EXPECT_TRUE(locks.GetFieldName(1).IsEmpty());
    FittingRecord r;
    // The id has just been found as a price row, so false here means that this table fills no
    // record even for its own articles.
    EXPECT_FALSE(locks.FillFittingRecord("LK-SET1", "RC-SET1", "Riegel & Co", &r));
    EXPECT_TRUE(r.GetDescription().IsEmpty());
}

TEST_F(LockTablesTest, CatalogueTextIsImportedFromTheWindowsCharacterSet)
{
    // The sample file holds the umlauts as single bytes; the database holds UTF-8 and hands back the
    // program's single-byte text.
    EXPECT_EQ("5363686CC3BC7373656C204DC3BC6C6C6572", Value("SELECT hex(supplier) FROM lockkeys_sales WHERE id = 'LK-3'"));
    SchlossSchluessel keys;
    ASSERT_TRUE(keys.FindById("LK-3"));
    // The same letter has two forms: the bytes C3 BC in the database, as the hex text above shows,
    // and the single byte FC in the program.
    EXPECT_EQ("Schl\xfcssel M\xfcller", keys.GetSupplier().bytes());
    // Here the conversion runs the other way: the supplier is passed as single-byte text and has
    // to match the UTF-8 in the table for the id to be found.
    EXPECT_EQ("LK-3", keys.GetIdForOrderNumber("SM-LK3", "Schl\xfcssel M\xfcller").bytes());
}

TEST_F(LockTablesTest, AMissingSymbolMeasuresAsTheDefaultCube)
{
    const LockSymbolExtent missing("NO-SUCH-SYMBOL");
    // The size alone cannot tell a missing symbol from a real one that measures 36, so callers
    // need this flag.
    EXPECT_FALSE(missing.IsFound());
    EXPECT_DOUBLE_EQ(36.0, missing.GetWidth());
    EXPECT_DOUBLE_EQ(36.0, missing.GetDepth());
}

TEST_F(LockTablesTest, FrontCodeLocksAreCompletedFromTheCatalogue)
{
    // The code names a case and a barrel the catalogue has, LC-1 and LB-2, and a rod it lacks,
    // NO-ROD, so one parse covers both the completed and the uncompleted record.
    const char* code =
        "V mm rm [1 'a'] 100 (TP ba 3 NDP (19 90 45 2) 2 re 1 2 \"H\" 1 li 10 un 20 bod0 0 LOKP \"LC-1\" 0 au 1 ob 2 "
        "bod1 3 LIEF \"Riegel & Co\" \"RC-LC1\" LKKA 0 0 \"\" \"\" \"\" \"\" \"LKP-1\" \"\" LKES \"LB-2\" \"RC-LB2\" "
        "LKST \"NO-ROD\" \"XX\" 1 2 \"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\" \"h\" 1 1 )";
    CabinetUnit unit;
    // A reference to the unit's own list: the parser is given its address and adds the records
    // there, where the look-ups below find them.
    FittingList& list = unit.GetFittings()->GetList();
    FrontNode root;
    root.SetId(0);
    FrontFileParser parser(code, &list, &unit);
    parser.Parse(&root, false, 1.0, 0, false, true, false);
    ASSERT_FALSE(parser.HadError());
    ASSERT_NE(root.GetFirstChild(), nullptr);
    // The records are filed under the id of the front created by the parser, not under the root's
    // 0. Together with the code and the kind, 36, 37 or 38, it picks out each part of the lock.
    const int32_t id = root.GetFirstChild()->GetId();
    const FittingRecord* box = list.Find(kCodeSHKA, id, ' ', 36);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ("Mortise lock 40", box->GetDescription().bytes());
    // The number 65 appears nowhere in the code text, so it must have been taken from the
    // catalogue row.
    EXPECT_EQ(65, box->GetD2()) << "the case row's height";
    EXPECT_EQ(1, box->GetQuantity());
    EXPECT_EQ("LKP-1", box->GetLockText(1).bytes()) << "the free keeper the code holds";
    const FittingRecord* insert = list.Find(kCodeSHEI, id, ' ', 37);
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ("Barrel 22", insert->GetDescription().bytes());
    const FittingRecord* rod = list.Find(kCodeSHST, id, ' ', 38);
    ASSERT_NE(rod, nullptr);
    EXPECT_TRUE(rod->GetDescription().IsEmpty()) << "a rod the catalogue lacks keeps what was read";
    // The eight texts of the rod are different letters, so a shift by one place would show: text 3
    // is the third of them, c.
    EXPECT_EQ("c", rod->GetLockText(3).bytes());
}

TEST_F(LockTablesTest, TheSampleRodAnchorHoldsItsSymbolMacroAndShorteningWhereThePlacerReadsThem)
{
    LockComponentRow row;
    ASSERT_TRUE(LockComponentCatalogue().Find(LockComponentCatalogue::kRodAnchor, "LA-1", row));
    // Columns are addressed by number, so moving a column in the catalogue would still compile and
    // read the wrong value. These three checks pin the positions 4, 5 and 6.
    EXPECT_EQ("LA-1-SYM", row.Text(4).bytes());
    EXPECT_EQ("anchor", row.Text(5).bytes()) << "the rod end's machining macro";
    EXPECT_EQ(20, row.Value(6)) << "the rod shortening";
}

}  // namespace
