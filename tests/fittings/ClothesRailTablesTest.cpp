// The clothes rail, bearing and screw tables: the records they fill, the tolerant look-up of articles
// stored without leading zeros, and the look-up by number that binds its values.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "FittingsCatalogueFixture.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/Schrankrohre.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

// The umlaut is a single Windows-1252 byte, FC. The hex escape ends at the r because r is no hex
// digit; a following letter from a to f would be read into it.
const char* const kLeadingZeroSupplier = "W\xFCrth";

class ClothesRailTablesTest : public FittingsCatalogueFixture {};

TEST_F(ClothesRailTablesTest, RailAndBearingFillTheirFields)
{
    FittingRecord rail;
    // The look-up takes article id, order number and supplier, and fills the record passed in. A
    // rail counts as one piece, a bearing as two.
    ASSERT_TRUE(Schrankrohre().FillFittingRecord("CR-OVAL", "HS-CRO", "Holm & Sohn", &rail));
    EXPECT_EQ(1, rail.GetQuantity());
    EXPECT_EQ("Clothes rail oval 15x30", rail.GetDescription().bytes());
    EXPECT_EQ(15, rail.GetD14()) << "height";
    EXPECT_EQ(30, rail.GetD15()) << "width";
    EXPECT_EQ("CR-OVAL", rail.GetArticleId().bytes());
    EXPECT_EQ("HS-CRO", rail.GetOrderNumber().bytes());
    EXPECT_EQ("Holm & Sohn", rail.GetSupplier().bytes());

    FittingRecord bearing;
    ASSERT_TRUE(SchrankrohrAufhaenger().FillFittingRecord("CRB-T", "HS-CRBT", "Holm & Sohn", &bearing));
    EXPECT_EQ(2, bearing.GetQuantity());
    EXPECT_EQ("Bearing hanging, 80 from top", bearing.GetDescription().bytes());
    EXPECT_EQ("Holm & Sohn", bearing.GetSupplier().bytes());
    EXPECT_EQ(4, bearing.GetD16()) << "waste";
    EXPECT_EQ("Rail bearing top", bearing.GetT16().bytes());
    // IGNORE in a pattern field means that there is no pattern on that face. The pattern test at
    // the end skips such names.
    EXPECT_EQ("IGNORE", bearing.GetT17().bytes());
    EXPECT_EQ("CRB-T-Top", bearing.GetT18().bytes());
    EXPECT_EQ('T', bearing.GetMountingLetter());
    // This is the distance that fixes the dialog's from-top value when the bearing is chosen.
    EXPECT_EQ(80, bearing.GetD5()) << "distance from the top";
    EXPECT_EQ("CRB-T", bearing.GetArticleId().bytes());
    EXPECT_EQ("HS-CRBT", bearing.GetOrderNumber().bytes());

    // The fitting kinds create the same tables, so refreshes fill rail records from them.
    for (const int kind : {13, 14}) {
        // The factory hands over a new table object, which the unique_ptr deletes. Kind 13 gives
        // the rails and 14 the bearings.
        std::unique_ptr<BeschlagsInfoInterface> info(CreateFittingsInfoForFittingType(kind));
        ASSERT_NE(nullptr, info) << kind;
        FittingRecord r;
        // The order number is left empty here: article id and supplier are enough to find the row.
        EXPECT_TRUE(info->FillFittingRecord(kind == 13 ? "CR-ROUND" : "CRB-S", "", "Holm & Sohn", &r)) << kind;
    }
}

TEST_F(ClothesRailTablesTest, ArticlesStoredWithoutLeadingZerosAreFound)
{
    // An empty expectedId means that the look-up must fail. The supplier may differ in case or be
    // empty, and its umlaut may come as Windows-1252 DC or Mac Roman 9F, but another supplier
    // fails, and so does an empty id even with a valid order number.
    const struct {
        bool bearing;
        const char* id;
        const char* orderNumber;
        const char* supplier;
        const char* expectedId;
    } cases[] = {
        {false, "123", "123", "Hettich", "000123"},
        {false, "123", "", "HETTICH", "000123"},
        {false, "123", "", "", "000123"},
        {true, "4711", "4711", kLeadingZeroSupplier, "04711"},
        {true, "4711", "4711", "w\xDCRTH", "04711"},
        {true, "4711", "4711", "W\x9Frth", "04711"},
        {true, "4711", "4711", "Holm & Sohn", ""},
        {false, "", "HS-CRO", "Holm & Sohn", ""},
    };
    for (const auto& c : cases) {
        FittingRecord r;
        // The marker shows that a failed look-up leaves the record as it was.
        r.SetDescription("kept");
        const bool found = c.bearing ? SchrankrohrAufhaenger().FillFittingRecord(c.id, c.orderNumber, c.supplier, &r)
                                     : Schrankrohre().FillFittingRecord(c.id, c.orderNumber, c.supplier, &r);
        EXPECT_EQ(*c.expectedId != '\0', found) << c.id << " " << c.supplier;
        if (found)
            EXPECT_EQ(c.expectedId, r.GetArticleId().bytes()) << c.id;
        else
            EXPECT_EQ("kept", r.GetDescription().bytes()) << c.id << " " << c.supplier;
    }
}

TEST_F(ClothesRailTablesTest, SearchByNumberWantsTheIdAtTheEndAndBindsItsValues)
{
    Schrankrohre rails;
    // The stored 000123 ends with 123, so it is found, and the id comes back as stored with its
    // zeros. A search without a hit returns an empty text.
    EXPECT_EQ("000123", rails.FindSalesIdByNumber("123", "Hettich").bytes());
    EXPECT_EQ("", rails.FindSalesIdByNumber("123", "Holm & Sohn").bytes()) << "another supplier";
    // Ids of letters count as 0 numerically, but do not end with "0".
    EXPECT_EQ("", rails.FindSalesIdByNumber("0", "").bytes());
    EXPECT_EQ("", rails.FindSalesIdByNumber("", "").bytes());
    // A quote is a value, not part of the statement.
    EXPECT_EQ("", rails.FindSalesIdByNumber("1' OR '1' = '1", "").bytes());
    // Written into the statement, this supplier would make the condition true and find 000123.
    // Bound as a value, it is just a name that no row has.
    EXPECT_EQ("", rails.FindSalesIdByNumber("123", "x' OR '1' = '1").bytes());
    TXString count;
    db().QueryValue("SELECT count(*) FROM clothesrails_sales", count);
    // The table still has its three rails after the searches with quotes. QueryValue delivers the
    // number as text.
    EXPECT_EQ("3", count.bytes());
}

TEST_F(ClothesRailTablesTest, ScrewFillsItsSalesFieldsOrLeavesTheRecord)
{
    FittingRecord screw;
    ASSERT_TRUE(Schrauben().FillFittingRecord("SCR-4x30", "HS-S430", "Holm & Sohn", &screw));
    EXPECT_EQ("Chipboard screw 4x30", screw.GetDescription().bytes());
    EXPECT_EQ("HS-S430", screw.GetOrderNumber().bytes());
    EXPECT_EQ("Holm & Sohn", screw.GetSupplier().bytes());

    FittingRecord unknown;
    unknown.SetDescription("kept");
    EXPECT_FALSE(Schrauben().FillFittingRecord("SCR-9x99", "HS-S999", "Holm & Sohn", &unknown));
    EXPECT_EQ("kept", unknown.GetDescription().bytes());
    // The article is the one found above, so the null record alone accounts for the false.
    EXPECT_FALSE(Schrauben().FillFittingRecord("SCR-4x30", "HS-S430", "Holm & Sohn", nullptr));
}

// A bearing whose side or top pattern is not in the installation is listed with its screws drilled nowhere.
TEST_F(ClothesRailTablesTest, EverySampleBearingsPatternsAreInTheInstallation)
{
    const struct {
        const char* id;
        const char* supplier;
    } bearings[] = {{"CRB-T", "Holm & Sohn"}, {"CRB-B", "Holm & Sohn"}, {"CRB-S", "Holm & Sohn"},
                    {"04711", kLeadingZeroSupplier}};
    for (const auto& b : bearings) {
        FittingRecord r;
        ASSERT_TRUE(SchrankrohrAufhaenger().FillFittingRecord(b.id, "", b.supplier, &r)) << b.id;
        // For CRB-T the first name is IGNORE and is passed over, while the second, CRB-T-Top, must
        // exist as CRB-T-Top.txt in the DrillingPatterns folder.
        for (const TXString& name : {r.GetT17(), r.GetT18()}) {
            if (!name.EqualNoCase("IGNORE")) {
                EXPECT_TRUE(std::filesystem::exists(FittingsDir() / "DrillingPatterns" / (name.bytes() + ".txt")))
                    << b.id << " names " << name.bytes();
            }
        }
    }
}

}  // namespace
