/*
 * Checks the reader that joins a technical material file to its sales file by the key in the first
 * column, and the helper that joins column names. Each test writes "<name>Tech.txt" and
 * "<name>Sales.txt" into the data folder before it constructs the reader from the bare name.
 * Iteration follows the technical file, and the sales values belong to the line the reader
 * currently stands on.
 */
#include "SettingsFixture.h"

#include <vector>

#include "core/files/MaterialFiles.h"

namespace {

struct Seen {
    std::string key;
    std::string description;
    double cost;
    std::string supplier;
};

// Copies the joined values while the reader stands on a line, because they change with the next
// one.
class SalesCollector : public LWDateiLineProcessor {
public:
    int ProcessLine(LWDatei& file) override
    {
        // The cast holds only while this collector is handed to an LWTechSalesDatei; a plain
        // LWDatei would make it undefined behaviour.
        auto& combined = static_cast<LWTechSalesDatei&>(file);
        seen.push_back({combined.GetTechFieldText(0).bytes(), combined.GetDescription().bytes(), combined.GetCost(),
                        combined.GetSupplier().bytes()});
        return 0;
    }
    std::vector<Seen> seen;
};

}  // namespace

using MaterialFilesTest = SettingsFixture;

TEST_F(MaterialFilesTest, TechnicalLinesAreJoinedToTheirSalesLines)
{
    WriteFileBytes(dataDir() / "BoardsTech.txt", "#id\tthickness\r\nB1\t19\r\nB2\t16\r\nB3\t8\r\n");
    // The columns are key, description, cost, markup, waste, unit, amount per unit, supplier and
    // order number. B3 comes before B1 and B2 is absent, so joining by line position would fail.
    WriteFileBytes(dataDir() / "BoardsSales.txt",
                   "B3\tHDF\t4,5\t10\t5\tm2\t1\tMaker\tH-3\r\nB1\tChipboard\t12.25\t10\t8\tm2\t1\tOther\tC-1\r\n");
    for (int mode : {LWDatei::kNoIndex, LWDatei::kSortedIndex}) {
        SCOPED_TRACE(mode);
        LWTechSalesDatei boards("Boards", mode);
        SalesCollector collector;
        EXPECT_EQ(0, boards.ForEachLine(collector));
        ASSERT_EQ(3u, collector.seen.size());
        EXPECT_EQ("Chipboard", collector.seen[0].description);
        EXPECT_DOUBLE_EQ(12.25, collector.seen[0].cost);
        // No sales line: empty texts and zero values.
        EXPECT_EQ("B2", collector.seen[1].key);
        EXPECT_EQ("", collector.seen[1].description);
        EXPECT_DOUBLE_EQ(0, collector.seen[1].cost);
        EXPECT_EQ("Maker", collector.seen[2].supplier);

        ASSERT_TRUE(boards.FindLine("B3"));
        EXPECT_EQ(8, boards.GetTechFieldInt(1));
        EXPECT_TRUE(boards.GetOrderNumber().EqualExact("H-3"));
        EXPECT_DOUBLE_EQ(5, boards.GetWaste());
        EXPECT_TRUE(boards.GetUnit().EqualExact("m2"));
        EXPECT_DOUBLE_EQ(10, boards.GetMarkup());
        EXPECT_DOUBLE_EQ(1, boards.GetAmountPerUnit());
        EXPECT_DOUBLE_EQ(0, boards.GetThickness());
        // The combined object's own field getters answer nothing.
        EXPECT_TRUE(boards.GetFieldText(0).IsEmpty());
        EXPECT_EQ('A', boards.GetFieldChar(0));
    }
    // A technical line without a sales line, such as B2, is no reason for an alert.
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(MaterialFilesTest, AMissingSalesFileAlertsAndLeavesTheTechnicalSide)
{
    WriteFileBytes(dataDir() / "EdgesTech.txt", "E1\t2\r\n");
    LWTechSalesDatei edges("Edges", LWDatei::kNoIndex);
    // No lookup has run yet, so the alert comes from constructing the reader.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_TRUE(alerts().Records()[0].text.Contains("EdgesSales.txt"));
    ASSERT_TRUE(edges.FindLine("E1"));
    EXPECT_EQ(2, edges.GetTechFieldInt(1));
    EXPECT_TRUE(edges.GetDescription().IsEmpty());
}

TEST(MaterialColumnNamesTest, NamesAreJoinedEachBehindATab)
{
    MaterialColumnNames names;
    EXPECT_TRUE(names.JoinOldNames().IsEmpty());
    names.AddOldName("Thickness");
    names.AddOldName("Texture");
    names.AddNewName("thickness_mm");
    // The tab also stands before the first name, so two names give two tabs, while an empty list
    // gives an empty text.
    EXPECT_TRUE(names.JoinOldNames().EqualExact("\tThickness\tTexture"));
    EXPECT_TRUE(names.JoinNewNames().EqualExact("\tthickness_mm"));
}
