// Blind-front clips, bottom profiles, drawer backs, shelf studs, folding hinges and mounting plates over
// the sample catalogue: their record fills, their lists and the kind factories that make them.

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "database/catalogue/FittingTypeTables.h"
#include "core/settings/SalesInfoInterface.h"
#include "database/tables/BlendenClips.h"
#include "fittings/hardware/BodenProfilListViews.h"
#include "database/tables/Bodenprofile.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "fittings/doors/MittelscharnierListViews.h"
#include "database/tables/Mittelscharniere.h"
#include "fittings/hardware/RueckwandListViews.h"
#include "database/tables/Rueckwaende.h"
#include "model/records/Teil.h"

namespace {

double RealAt(const FittingRecord& r, int offset)
{
    double v;
    std::memcpy(&v, r.Bytes() + offset, 8);
    return v;
}

std::string TextAt(const FittingRecord& r, int offset) { return reinterpret_cast<const char*>(r.Bytes() + offset); }

bool SameBytes(const FittingRecord& a, const FittingRecord& b)
{
    return std::memcmp(a.Bytes(), b.Bytes(), FittingRecord::kRecordSize) == 0;
}

const std::string k70(70, 'x');

class DrawerAccessoriesTest : public FittingsCatalogueFixture {};

// Clips -----------------------------------------------------------------------------------------------

TEST_F(DrawerAccessoriesTest, ClipRecordTakesTheFrontClipThenItsBaseAndNeverACap)
{
    FittingRecord r;
    ASSERT_TRUE(BlendenClips().FillFittingRecord("CF-20", "NB-CF20", "Nordbeschlag", &r));
    ASSERT_TRUE(BlendenClipsSeite().FillFittingRecord("CB-20", "NB-CB20", "Nordbeschlag", &r));
    EXPECT_EQ("Blind-front clip front part", TextAt(r, 474));
    EXPECT_EQ("NB-CF20", TextAt(r, 1061));
    EXPECT_EQ("Nordbeschlag", TextAt(r, 1093));
    EXPECT_EQ("CB-20", TextAt(r, 546)) << "the front clip names its base";
    EXPECT_EQ("CB-20", TextAt(r, 588));
    EXPECT_EQ("NB-CB20", TextAt(r, 1157));
    EXPECT_EQ("CC-20", TextAt(r, 630)) << "the base names its cap";

    // An unknown base answers false and leaves the front clip's values.
    const FittingRecord clip = r;
    EXPECT_FALSE(BlendenClipsSeite().FillFittingRecord("CB-NONE", "NB-NONE", "Nordbeschlag", &r));
    EXPECT_TRUE(SameBytes(clip, r));
    // A cap is found for prices but never written.
    BlendenClipAbdeckungen caps;
    EXPECT_TRUE(caps.FindSalesRow("CC-20", "NB-CC20", "Nordbeschlag"));
    EXPECT_FALSE(caps.FillFittingRecord("CC-20", "NB-CC20", "Nordbeschlag", &r));
    EXPECT_TRUE(SameBytes(clip, r));
    EXPECT_FALSE(BlendenClips().FillFittingRecord("CF-20", "", "", nullptr));
    EXPECT_FALSE(BlendenClips().FillFittingRecord("CF-NONE", "", "", &r));
    EXPECT_TRUE(SameBytes(clip, r));
}

// Kind factories and price tables --------------------------------------------------------------------

TEST_F(DrawerAccessoriesTest, KindFactoriesAndPartsListMakeTheNewTables)
{
    const struct {
        int32_t kind;
        const char* table;
    } fillers[] = {{3, "shelfstuds"}, {9, "mountingplates"}, {11, "bottomprofiles"}, {12, "backs"},
                   {21, "foldinghinges"}, {22, "foldinghinges"}};
    for (const auto& c : fillers) {
        std::unique_ptr<BeschlagsInfoInterface> info(CreateFittingsInfoForFittingType(c.kind));
        auto* table = dynamic_cast<SQLiteTable*>(info.get());
        ASSERT_NE(nullptr, table) << c.kind;
        EXPECT_EQ(c.table, table->GetTableName().bytes()) << c.kind;
    }
    std::unique_ptr<SQLiteSalesTable> clips(CreateSalesTableForFittingType(33));
    EXPECT_NE(nullptr, dynamic_cast<BlendenClips*>(clips.get()));

    // The parts list prices shelf studs, bottom profiles, backs, clips and clip caps through these tables;
    // a clip's base is answered by the clip set's second table.
    const struct {
        int32_t kind;
        const char* id;
        const char* orderNumber;
        double cost;
    } prices[] = {{1005, "SS-5", "NB-SS5", 0.05}, {1010, "BP-16", "NB-BP16", 1.2}, {1011, "RW-90", "NB-RW90", 3.5},
                  {1026, "CB-20", "NB-CB20", 0.3}, {1026, "CF-20", "NB-CF20", 0.4}, {1027, "CC-20", "NB-CC20", 0.05}};
    for (const auto& c : prices) {
        Beschlag part(c.id, 0, 1, "", c.kind, "pc", 0, 0, 0, "", c.orderNumber, "Nordbeschlag");
        std::unique_ptr<SalesInfoInterface> sales(part.CreateSalesTable());
        ASSERT_NE(nullptr, sales) << c.kind;
        ASSERT_TRUE(sales->FindSalesRow(c.id, c.orderNumber, "Nordbeschlag")) << c.kind;
        EXPECT_DOUBLE_EQ(c.cost, sales->GetCost()) << c.kind;
    }
}

// Bottom profiles and backs ---------------------------------------------------------------------------

class DrawerAccessoryListTest : public DrawerAccessoriesTest {
protected:
    template <class View>
    std::string List(View& view, const char* orderNumber, const char* supplier)
    {
        Attach(view);
        view.SetSupplier(supplier);
        view.SetProfileByOrderNumber(orderNumber, "Nordbeschlag");
        view.SetProfile(view.GetDrawerProfileId());
        return Column(view);
    }
    std::string Bottom(const char* orderNumber, const char* supplier)
    {
        BodenProfilListBrowserView view;
        return List(view, orderNumber, supplier);
    }
    std::string Backs(const char* orderNumber, const char* supplier)
    {
        RueckwandListBrowserView view;
        return List(view, orderNumber, supplier);
    }
};

TEST_F(DrawerAccessoryListTest, FillsResetTheirGroupAndAnswerTrueAlsoWhenNotFound)
{
    const struct {
        const char* name;
        std::unique_ptr<BeschlagsInfoInterface> table;
        int id, flag, value, order;
        const char* article;
        const char* orderNumber;
        char letter;
        double number;
    } cases[] = {
        {"bottom", std::make_unique<Bodenprofile>(), 546, 578, 580, 1157, "BP-16", "NB-BP16", 'S', 13},
        {"back", std::make_unique<Rueckwaende>(), 630, 662, 664, 1221, "RW-140", "NB-RW140", 'H', 140},
    };
    for (const auto& c : cases) {
        FittingRecord r;
        r.SetSupplier("Runner supplier");
        r.SetAccessoryOrderNumber1("KEPT");
        r.SetAccessoryOrderNumber3("KEPT");
        r.SetFirstAccessoryLetter('X');
        r.SetThirdAccessoryLetter('X');
        const FittingRecord before = r;
        EXPECT_FALSE(c.table->FillFittingRecord("", c.orderNumber, "Nordbeschlag", &r)) << c.name;
        EXPECT_TRUE(SameBytes(before, r)) << c.name << ": an empty id leaves the record";
        EXPECT_FALSE(c.table->FillFittingRecord(c.article, c.orderNumber, "Nordbeschlag", nullptr)) << c.name;

        EXPECT_TRUE(c.table->FillFittingRecord("XX-UNKNOWN", "", "", &r)) << c.name;
        EXPECT_EQ("", TextAt(r, c.id)) << c.name;
        EXPECT_EQ('N', r.Bytes()[c.flag]) << c.name;
        EXPECT_EQ(0, RealAt(r, c.value)) << c.name;
        EXPECT_EQ("Runner supplier", TextAt(r, 1093)) << c.name;
        EXPECT_EQ("KEPT", TextAt(r, c.order)) << c.name;

        EXPECT_TRUE(c.table->FillFittingRecord(c.article, c.orderNumber, "Nordbeschlag", &r)) << c.name;
        EXPECT_EQ(c.article, TextAt(r, c.id)) << c.name;
        EXPECT_EQ(c.letter, r.Bytes()[c.flag]) << c.name;
        EXPECT_EQ(c.number, RealAt(r, c.value)) << c.name;
        EXPECT_EQ("Nordbeschlag", TextAt(r, 1093)) << c.name;
        EXPECT_EQ(c.orderNumber, TextAt(r, c.order)) << c.name;
    }
}

TEST_F(DrawerAccessoryListTest, ListsOfferTheSupplierRowsJoinedByTheirAddOnType)
{
    EXPECT_EQ("NB-BP16|NB-BP19", Bottom("NB-DP90", "Nordbeschlag"));
    EXPECT_EQ("NB-RW90|NB-RW140", Backs("NB-DP90", "Nordbeschlag"));
    EXPECT_EQ("OB-BP1", Bottom("NB-DP140", "O'Brady Fittings"));
    EXPECT_EQ("OB-RW1", Backs("NB-DP140", "O'Brady Fittings"));
    // Another supplier, no supplier, an unknown drawer side and a value made to break out of its quote.
    for (const char* supplier : {"Holm & Sohn", "", "x' OR '1'='1"}) {
        EXPECT_EQ("", Bottom("NB-DP90", supplier)) << supplier;
        EXPECT_EQ("", Backs("NB-DP90", supplier)) << supplier;
    }
    RueckwandListBrowserView backs;
    backs.SetProfileByOrderNumber("NB-UNKNOWN", "Nordbeschlag");
    EXPECT_EQ("", backs.GetDrawerProfileId().bytes());
    EXPECT_EQ("NB-UNKNOWN", backs.GetDrawerProfileOrderNumber().bytes());
    EXPECT_EQ("", Backs("NB-UNKNOWN", "Nordbeschlag")) << "the next fill is empty";
    EXPECT_EQ("", Bottom("NB-UNKNOWN", "Nordbeschlag"));

    // A drawer side whose group has no add-on row of the type offers nothing of it.
    db().Exec("UPDATE slideraddons SET type = 'XX' WHERE type = 'BP'");
    EXPECT_EQ("", Bottom("NB-DP90", "Nordbeschlag"));
    EXPECT_EQ("NB-RW90|NB-RW140", Backs("NB-DP90", "Nordbeschlag"));
    db().Exec("UPDATE drawerprofiles SET group_backs = 'P-OTHER'");
    EXPECT_EQ("", Backs("NB-DP90", "Nordbeschlag"));

    // The statement binds every value.
    const SQLStatement s = BodenProfilFilter("DP-90", "Nordbeschlag", 7).BuildQuery();
    ASSERT_EQ(3u, s.params.size());
    EXPECT_EQ("DP-90", s.params[0].text.bytes());
    EXPECT_EQ("7", s.params[1].text.bytes());
    EXPECT_EQ("Nordbeschlag", s.params[2].text.bytes());
    EXPECT_EQ(3u, RueckwandFilter("DP-90", "Nordbeschlag", 7).BuildQuery().params.size());
    EXPECT_EQ(0u, alerts().Records().size());
}

// Shelf studs ------------------------------------------------------------------------------------------

TEST_F(DrawerAccessoriesTest, ShelfStudFillsItsColumnsAndCutsLongTexts)
{
    FittingRecord r;
    ASSERT_TRUE(Bodentraeger().FillFittingRecord("SS-5", "NB-SS5", "Nordbeschlag", &r));
    const struct {
        int offset;
        double value;
    } reals[] = {{198, 9}, {214, 10}, {246, 5}, {256, 12}, {264, 8}, {272, 6}, {280, 16}, {288, 25}, {296, 0}};
    for (const auto& c : reals)
        EXPECT_EQ(c.value, RealAt(r, c.offset)) << c.offset;
    EXPECT_EQ("Shelf stud 5", TextAt(r, 1669));
    EXPECT_EQ("Shelf stud with pin 5 mm", TextAt(r, 1733));
    EXPECT_EQ("zinc", TextAt(r, 1797));
    EXPECT_EQ("nickel-plated", TextAt(r, 1861));
    EXPECT_EQ("Shelf stud 5", TextAt(r, 474));
    EXPECT_EQ("NB-SS5", TextAt(r, 1061));
    EXPECT_EQ("Nordbeschlag", TextAt(r, 1093));

    db().Exec("UPDATE shelfstuds SET symbol_name = '" + TXString(k70.c_str()) + "' WHERE id = 'SS-5L'");
    ASSERT_TRUE(Bodentraeger().FillFittingRecord("SS-5L", "", "", &r));
    EXPECT_EQ(k70.substr(0, 63), TextAt(r, 1669));

    const FittingRecord before = r;
    EXPECT_FALSE(Bodentraeger().FillFittingRecord("SS-NONE", "", "", &r));
    EXPECT_TRUE(SameBytes(before, r));
}

// Folding hinges -----------------------------------------------------------------------------------------

TEST_F(DrawerAccessoriesTest, FoldingHingeFillsTheDrillingPatterns)
{
    db().Exec("UPDATE foldinghinges SET drilling_first_leaf = '" + TXString(k70.c_str()) + "' WHERE id = 'FH-26'");
    FittingRecord r;
    ASSERT_TRUE(Mittelscharniere().FillFittingRecord("FH-35", "NB-FH35", "Nordbeschlag", &r));
    EXPECT_EQ("Cup 35 at 22.5", TextAt(r, 677));
    EXPECT_EQ("Cup 35 at 22.5", TextAt(r, 741));
    EXPECT_EQ("Folding hinge 35", TextAt(r, 474));
    EXPECT_EQ("NB-FH35", TextAt(r, 1061));
    ASSERT_TRUE(Mittelscharniere().FillFittingRecord("FH-26", "HS-FH26", "Holm & Sohn", &r));
    EXPECT_EQ(k70.substr(0, 63), TextAt(r, 677));
    EXPECT_EQ("Plate 2x5", TextAt(r, 741));
    EXPECT_EQ("Holm & Sohn", TextAt(r, 1093));

    const FittingRecord before = r;
    EXPECT_FALSE(Mittelscharniere().FillFittingRecord("FH-NONE", "", "", &r));
    EXPECT_FALSE(Mittelscharniere().FillFittingRecord("FH-35", "", "", nullptr));
    EXPECT_TRUE(SameBytes(before, r));
    EXPECT_EQ("", Mittelscharniere().GetFieldName(4).bytes());
}

TEST_F(DrawerAccessoriesTest, FoldingHingeListBySupplierChoiceAndSearchText)
{
    db().Exec("INSERT INTO foldinghinges_favorites (id, favorite, usage, favorite_supplier) VALUES "
              "('NB-FH35', 'true', '8', 'Nordbeschlag'), ('HS-FH26', 'true', '7', 'Holm & Sohn')");
    MittelscharnierListBrowserView view;
    Attach(view, 7);
    const struct {
        const char* supplier;
        const char* search;
        const char* rows;
    } cases[] = {
        {"All Suppliers", "Ignore", "NB-FH35|HS-FH26"},
        {"All Suppliers", "", "NB-FH35|HS-FH26"},
        {"Nordbeschlag", "Ignore", "NB-FH35"},
        {"Nobody", "Ignore", ""},
        {"All Suppliers", "26", "HS-FH26"},
        {"All Suppliers", "x' OR '1'='1", ""},
    };
    for (const auto& c : cases) {
        view.ResetFilter(c.supplier);
        if (std::string(c.search) != "Ignore") {
            view.DeleteAllRows();
            view.SetFilterText(c.search);
        }
        EXPECT_EQ(c.rows, Column(view)) << c.supplier << " / " << c.search;
    }
    view.ResetFilter("All Suppliers");
    EXPECT_EQ(1, view.GetCellImage(0, 0)) << "a favourite of another usage shows no mark";
    EXPECT_EQ(0, view.GetCellImage(1, 0));

    // The order number to select is selected after each fill.
    view.SetOrderNumberToSelect("HS-FH26");
    view.ResetFilter("All Suppliers");
    EXPECT_EQ("HS-FH26", view.GetSelectedId().bytes());

    // One supplier per price row.
    TXStringArray suppliers;
    const SQLStatement s = MittelscharnierFilter("All Suppliers", "", true, 7).BuildSupplierQuery();
    db().QueryStrings(s.sql, suppliers);
    ASSERT_EQ(2u, suppliers.GetSize());
    EXPECT_EQ("Nordbeschlag", suppliers.GetAt(0).bytes());
    EXPECT_EQ("Holm & Sohn", suppliers.GetAt(1).bytes());
    EXPECT_EQ(0u, alerts().Records().size());
}

// Mounting plates ------------------------------------------------------------------------------------------

TEST_F(DrawerAccessoriesTest, MountingPlateFillsItsTypeLetterRealsAndSymbol)
{
    MontagePlatten plates;
    FittingRecord r;
    ASSERT_TRUE(plates.FillFittingRecord("MP-K-NB", "NB-MPK", "Nordbeschlag", &r));
    EXPECT_EQ('K', r.Bytes()[254]);
    const struct {
        int offset;
        double value;
    } reals[] = {{256, 9}, {264, 52}, {272, 12}, {280, 32}, {288, 56}, {134, 5}};
    for (const auto& c : reals)
        EXPECT_EQ(c.value, RealAt(r, c.offset)) << c.offset;
    EXPECT_EQ("Mounting plate cross", TextAt(r, 1669));
    EXPECT_EQ("Cross mounting plate", TextAt(r, 474));
    EXPECT_EQ("NB-MPK", TextAt(r, 1061));
    EXPECT_EQ("Nordbeschlag", TextAt(r, 1093));

    ASSERT_TRUE(plates.FillFittingRecord("MP-0-NB", "NB-MP0", "Nordbeschlag", &r));
    EXPECT_EQ(0, r.Bytes()[254]) << "an empty type text stores letter 0";

    // Without a record nothing is looked up: the table stays on the row found last.
    EXPECT_FALSE(plates.FillFittingRecord("MP-K-NB", "NB-MPK", "Nordbeschlag", nullptr));
    EXPECT_EQ("MP-0-NB", plates.GetText(0).bytes());
    const FittingRecord before = r;
    EXPECT_FALSE(plates.FillFittingRecord("MP-NONE", "", "", &r));
    EXPECT_TRUE(SameBytes(before, r));
}

}  // namespace
