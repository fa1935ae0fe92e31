// Order numbers of catalogue materials by id, and the runners' sales descriptions and their file.

#include "CatalogueFixture.h"

#include "core/files/WinFile.h"
#include "materials/BestellNummerSearcher.h"
#include "sdk/NativePath.h"

namespace {

class BestellNummerSearcherTest : public MaterialTablesFixture {};

// Each searcher is asked for a board, covering, finish or edge banding by id and must answer from
// its own table. An id without an order number gives an empty text, not an error.
TEST_F(BestellNummerSearcherTest, OrderNumbersOfEachTable)
{
    EXPECT_EQ("NB-SP19", PlattenBestellNummerSearcher().FindOrderNumber("SP-W19").bytes());
    EXPECT_EQ("OB-FU06", BelaegeBestellNummerSearcher().FindOrderNumber("FU-EI").bytes());
    EXPECT_EQ("NB-LK1", BeschichtungenBestellNummerSearcher().FindOrderNumber("LK-M").bytes());
    // The id comes from the table itself, so the check holds for whichever banding is first; the
    // assertion stops an empty table from comparing two empty texts.
    const std::string edge = Value("SELECT id FROM edgebandings LIMIT 1");
    ASSERT_FALSE(edge.empty());
    EXPECT_EQ(Value("SELECT supplier_id FROM edgebandings WHERE id = '" + edge + "'"),
              KantenBestellNummerSearcher().FindOrderNumber(TXString(edge)).bytes());
    db().Exec("UPDATE boards SET supplier_id = '' WHERE id = 'SP-W19'");
    // A board whose number is empty and an id with no row give the same answer, so a caller cannot
    // tell the two apart.
    EXPECT_EQ("", PlattenBestellNummerSearcher().FindOrderNumber("SP-W19").bytes());
    EXPECT_EQ("", PlattenBestellNummerSearcher().FindOrderNumber("unknown").bytes());
}

TEST_F(BestellNummerSearcherTest, RunnerDescriptionsAndTheirFile)
{
    // The sample catalogue has the table; a bare one stands in where it has not.
    db().Exec("CREATE TABLE IF NOT EXISTS sliders_sales (id, description)");
    // The doubled quote is SQL escaping: the stored id is it's, as the lookup passes it.
    db().Exec("INSERT INTO sliders_sales (id, description) VALUES ('a1', 'First'), ('it''s', 'Quoted')");
    EXPECT_EQ("Quoted", GetSliderDescription("it's").bytes());
    EXPECT_EQ("", GetSliderDescription("none").bytes());
    EXPECT_EQ("First", GetSliderDescription("a1").bytes());

    const auto runners = userDir() / "runners";
    // The file name without its extension is the id: a1 has a description, B2 has none and takes
    // the fallback "Runner". B2 is written first, and its capital sorts first by bytes, yet a1
    // must lead the list.
    WriteFileBytes(runners / "B2.txt", "");
    WriteFileBytes(runners / "a1.txt", "");
    const auto output = userDir() / "out" / "list.txt";
    const TXString outputPath = NativePath::FromNative(output.string());
    ASSERT_TRUE(WriteSliderDescriptionFile(outputPath, NativePath::FromNative(runners.string()), "Runner"));
    EXPECT_EQ("a1\tFirst\r\nB2\tRunner\r\n", ReadFileBytes(output));

    // Known content shows whether a call that fails on a missing folder has already emptied the
    // output.
    WriteFileBytes(output, "kept");
    EXPECT_FALSE(WriteSliderDescriptionFile(outputPath, NativePath::FromNative((userDir() / "none").string()), "R"));
    EXPECT_EQ("kept", ReadFileBytes(output));
}

} // namespace
