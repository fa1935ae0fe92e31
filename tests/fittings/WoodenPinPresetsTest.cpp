/*
 * Takes wooden pins through preset files and compares what comes back field by field. A test
 * either writes the preset text itself or lets a saver produce it, then loads it into a fitting
 * list. Saver and loader meet in the key names of the file, so both must agree on them and on the
 * side letter. The writer has to be closed before a reader opens the same path.
 */
#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "database/tables/Duebel.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

constexpr uint32_t kBoxx = BeschlaegePresetLoader::kCarcassCode;
constexpr uint32_t kFauf = MakeTag('F', 'A', 'U', 'F');
constexpr uint32_t kDrvv = MakeTag('D', 'R', 'V', 'V');

class WoodenPinPresetsTest : public FittingsCatalogueFixture {
protected:
    TXString Preset(const std::string& name, const std::string& text)
    {
        WriteData(name, text);
        return DataPath(name);
    }
    // The drill depths differ, 13 and 24, so a preset that swaps them fails the comparison.
    // Quantity and positions are set independently; the caller has to pass a count that fits the
    // text, such as 3 with "20 0 -20".
    static FittingRecord Pin(uint32_t code, int32_t id, char side, int16_t quantity, const char* positions)
    {
        FittingRecord r;
        r.SetFromCatalogue("WP-8x35", code, id, side, 16, "HS-WP835", "Holm & Sohn");
        r.SetQuantity(quantity);
        r.SetPositionsText(positions);
        r.SetSideDrillDepth(13);
        r.SetEndDrillDepth(24);
        return r;
    }
};

TEST(WoodenPinDistances, TextFromCountAndDistances)
{
    // The text holds one entry per pin: the front distance, a 0 for each pin between, and the back
    // distance negated. Four pins at 32 and 32 give "32 0 0 -32", two pins have no 0, and a count
    // of one or none gives an empty text instead of a lone front distance.
    const struct {
        double front, back;
        int n;
        const char* text;
    } cases[] = {{20, 20, 3, "20 0 -20"}, {20, 25, 2, "20 -25"}, {32, 32, 4, "32 0 0 -32"}, {20, 20, 1, ""},
                 {20, 20, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.text, BuildDuebelDistancesText(c.front, c.back, c.n).bytes()) << c.n;
}

TEST_F(WoodenPinPresetsTest, CatalogueFillsTheRecordAndUnknownPinsLeaveItAlone)
{
    Duebel table;
    FittingRecord record;
    ASSERT_TRUE(table.FillFittingRecord("WP-8x35", "HS-WP835", "Holm & Sohn", &record));
    EXPECT_EQ("Wooden pin 8 x 35", record.GetDescription().bytes());
    EXPECT_DOUBLE_EQ(8, record.GetD14());
    EXPECT_DOUBLE_EQ(35, record.GetD15());
    EXPECT_DOUBLE_EQ(0, record.GetD23());
    EXPECT_EQ("WP-8x35", record.GetT16().bytes());
    // The same record is filled again, so D23 must go from 0 to 90 and not keep the first pin's
    // value. An empty order number and supplier still find the article, and the catalogue's order
    // number is written to the record.
    ASSERT_TRUE(table.FillFittingRecord("WP-8x30", "", "", &record));
    EXPECT_DOUBLE_EQ(90, record.GetD23());
    EXPECT_EQ("NB-WP830", record.GetOrderNumber().bytes());
    // The apostrophe has to pass through the lookup as an ordinary character in all three search
    // values.
    ASSERT_TRUE(table.FillFittingRecord("WP-O'Brady", "OB-WP'10", "O'Brady & Co", &record));
    EXPECT_EQ("O'Brady & Co", record.GetSupplier().bytes());
    FittingRecord untouched;
    EXPECT_FALSE(table.FillFittingRecord("WP-GONE", "", "", &untouched));
    EXPECT_TRUE(untouched.GetDescription().IsEmpty());
    EXPECT_FALSE(table.FillFittingRecord("WP-8x35", "", "", nullptr));
}

TEST_F(WoodenPinPresetsTest, FrontDivisionBlankSideRebuildsItsPositionsFromTheDistances)
{
    // The side letter ends the key name, so the blank before the colon belongs to the key and
    // selects side ' '. On both sides the stored positions disagree with the distances, which
    // shows which of the two the loader used.
    const TXString path = Preset("Division.txt",
                                 "DuebelArtikelNr :WP-8x35\r\nDuebelAnzahl :3\r\nDuebelAbs :50 0 -50\r\n"
                                 "DuebelAbsV :20\r\nDuebelAbsH :20\r\nDuebelBohrtiefeSeite :13\r\n"
                                 "DuebelArtikelNrl:WP-8x35\r\nDuebelAnzahll:2\r\nDuebelAbsl:30 -30\r\n"
                                 "DuebelAbsVl:20\r\nDuebelAbsHl:20\r\n");
    LWFileReader reader(path, false);
    FittingList list;
    DuebelPresetLoader loader(reader, list);
    loader.SetKeys(DuebelPresetKeys::FrontDivision());
    loader.LoadKeyed(' ', kFauf, -1, "");
    loader.LoadKeyed('l', kFauf, -1, "");
    ASSERT_EQ(2, list.GetCount());
    const FittingRecord& blank = *list.GetAt(0);
    EXPECT_EQ("20 0 -20", blank.GetPositionsText().bytes());
    EXPECT_EQ(3, blank.GetQuantity());
    EXPECT_DOUBLE_EQ(20, blank.GetD18());
    EXPECT_DOUBLE_EQ(20, blank.GetD19());
    EXPECT_DOUBLE_EQ(13, blank.GetSideDrillDepth());
    // The preset holds no such value; 35 comes from the catalogue entry of the article.
    EXPECT_DOUBLE_EQ(35, blank.GetD15());
    // Side l keeps its stored text, although two pins at 20 and 20 would give "20 -20".
    EXPECT_EQ("30 -30", list.GetAt(1)->GetPositionsText().bytes());
}

TEST_F(WoodenPinPresetsTest, KeyedLoadRemovesOldPinsEvenWithoutAnArticle)
{
    const TXString path = Preset("NoPins.txt", "DuebelArtikelNrf:0\r\n");
    LWFileReader reader(path, false);
    FittingList list;
    // The two pins differ in side alone, so a removal that went by code and id would take both.
    list.Add(Pin(kDrvv, 7, 'f', 2, "20 -20"));
    list.Add(Pin(kDrvv, 7, 'h', 2, "20 -20"));
    DuebelPresetLoader loader(reader, list);
    loader.SetKeys(DuebelPresetKeys::DrawerBox());
    // Side h has to be loaded first, while both pins are there to be left alone.
    loader.LoadKeyedIfPresent('h', kDrvv, 7, "");
    EXPECT_EQ(2, list.GetCount()) << "no key of side h: nothing changes";
    loader.LoadKeyedIfPresent('f', kDrvv, 7, "");
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ('h', list.GetAt(0)->GetSide());
}

TEST_F(WoodenPinPresetsTest, CarcassPresetRoundTripsSidesPositionsAndDepths)
{
    FittingList list;
    list.Add(Pin(kBoxx, -1, 'm', 3, "20 0 -20"));
    list.Add(Pin(kBoxx, -1, 'L', 2, "25 -25"));
    list.Add(Pin(kBoxx, -1, 'u', 4, "30 0 0 -30"));
    const TXString path = DataPath("Carcass.txt");
    {
        // The inner block ends the writer's life before the reader opens the file, and a failed
        // Close stops the test here instead of showing up later as a missing pin.
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        DuebelPresetSaver(writer, list).SaveCarcass();
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader reader(path, false);
    FittingList back;
    DuebelPresetLoader(reader, back).LoadCarcass();
    ASSERT_EQ(3, back.GetCount());
    const struct {
        char side;
        int16_t quantity;
        const char* positions;
    } expected[] = {{'m', 3, "20 0 -20"}, {'L', 2, "25 -25"}, {'u', 4, "30 0 0 -30"}};
    // Order and letter case are part of the check: the pins have to come back as m, L, u.
    for (int16_t i = 0; i < 3; ++i) {
        const FittingRecord& r = *back.GetAt(i);
        EXPECT_EQ(expected[i].side, r.GetSide());
        EXPECT_EQ(kBoxx, r.GetComponentCode());
        EXPECT_EQ(16, r.GetFittingKind());
        EXPECT_EQ(expected[i].quantity, r.GetQuantity());
        EXPECT_EQ(expected[i].positions, r.GetPositionsText().bytes()) << expected[i].side;
        EXPECT_DOUBLE_EQ(13, r.GetSideDrillDepth());
        EXPECT_DOUBLE_EQ(24, r.GetEndDrillDepth());
        // Pin sets no D14 itself; 8 is what the catalogue gives for this article.
        EXPECT_DOUBLE_EQ(8, r.GetD14());
    }
}

TEST_F(WoodenPinPresetsTest, GenericSaveRestoresTheDrawerSet)
{
    FittingList list;
    FittingRecord pin = Pin(kDrvv, 12, 'f', 3, "20 0 -20");
    pin.SetD28(9.5);
    list.Add(pin);
    const TXString path = DataPath("Drawer.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        // No key set is chosen here, so the names that SaveGeneric writes must match the drawer
        // set with which the file is read below.
        DuebelPresetSaver(writer, list).SaveGeneric('f', kDrvv, 12);
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader reader(path, false);
    FittingList back;
    DuebelPresetLoader loader(reader, back);
    loader.SetKeys(DuebelPresetKeys::DrawerBox());
    loader.LoadKeyedIfPresent('f', kDrvv, 12, "");
    ASSERT_EQ(1, back.GetCount());
    const FittingRecord& r = *back.GetAt(0);
    EXPECT_EQ("WP-8x35", r.GetArticleId().bytes());
    EXPECT_EQ(3, r.GetQuantity());
    EXPECT_EQ("20 0 -20", r.GetPositionsText().bytes());
    EXPECT_DOUBLE_EQ(13, r.GetSideDrillDepth());
    EXPECT_DOUBLE_EQ(24, r.GetEndDrillDepth());
    EXPECT_DOUBLE_EQ(9.5, r.GetD28());
    EXPECT_EQ("HS-WP835", r.GetOrderNumber().bytes());
    EXPECT_EQ("Holm & Sohn", r.GetSupplier().bytes());
}

TEST_F(WoodenPinPresetsTest, KeyedSaveWritesOnlyTheKeysOfTheSet)
{
    FittingList list;
    list.Add(Pin(MakeTag('P', 'L', 'I', 'N'), -6, 'i', 2, "20 -20"));
    const TXString path = DataPath("Plinth.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        DuebelPresetSaver saver(writer, list);
        saver.SetKeys(DuebelPresetKeys::Plinth());
        saver.SaveKeyed('i', MakeTag('P', 'L', 'I', 'N'), -6, "");
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader reader(path, false);
    // The defaults "" and 0 differ from the expected values, so a missing key fails the check.
    EXPECT_EQ("WP-8x35", reader.GetTextDefault("WoodenPinArtNumberi", "").bytes());
    EXPECT_EQ("20 -20", reader.GetTextDefault("WoodenPinAbsi", "").bytes());
    EXPECT_EQ(2, reader.GetIntDefault("WoodenPinCounti", 0));
    EXPECT_FALSE(reader.HasKey("DuebelZWerti"));
    FittingList back;
    DuebelPresetLoader loader(reader, back);
    loader.SetKeys(DuebelPresetKeys::Plinth());
    loader.LoadKeyedIfPresent('i', MakeTag('P', 'L', 'I', 'N'), -6, "");
    ASSERT_EQ(1, back.GetCount());
    EXPECT_EQ("20 -20", back.GetAt(0)->GetPositionsText().bytes());
}

}  // namespace
