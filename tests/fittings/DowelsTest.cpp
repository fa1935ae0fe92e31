#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/LWDatei.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "database/catalogue/FittingTypeTables.h"
#include "model/unit/BeschlaegePresets.h"
#include "fittings/lists/BestellNummerFinder.h"
#include "model/unit/FittingList.h"
#include "database/tables/Bolzen.h"
#include "fittings/hardware/BolzenListViews.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

constexpr uint32_t kBoxx = BeschlaegePresetLoader::kCarcassCode;
constexpr uint32_t kBack = MakeTag('B', 'A', 'C', 'K');

double RealAt(const FittingRecord& r, int offset)
{
    double v;
    std::memcpy(&v, r.Bytes() + offset, 8);
    return v;
}

std::string TextAt(const FittingRecord& r, int offset) { return reinterpret_cast<const char*>(r.Bytes() + offset); }

std::string Params(const SQLParams& params)
{
    std::string text;
    for (const SQLValue& v : params) {
        text += text.empty() ? "" : "|";
        text += v.kind == SQLValue::Kind::Text ? "'" + v.text.bytes() + "'" : std::to_string(v.integer);
    }
    return text;
}

TEST(DowelFitRuleTest, TableOfJoints)
{
    // second, first, minimum, board, vertical depth, double-headed, dowel angle, joint angle, twin, letter
    const struct {
        double second, first, minimum, board, vertical;
        bool doubleHeaded;
        double dowelAngle, jointAngle;
        bool twin;
        int letter;
        bool fits;
        const char* what;
    } cases[] = {
        {-1, -1, 12, 19, 8, true, 0, 90, false, 'B', true, "unknown joint: even a double-headed dowel"},
        {-1, -1, 12, 0, 8, false, 0, 45, true, 'B', true, "unknown joint overrides twin and angle"},
        {0, 19, 12, 0, 8, false, 0, 90, true, 'G', true, "G takes a twin"},
        {0, 19, 12, 0, 8, false, 0, 90, false, 'G', false, "G refuses a non-twin"},
        {0, 19, 12, 0, 8, false, 0, 90, true, 'B', false, "other letters refuse twins"},
        {0, 19, 12, 0, 8, false, 60, 45, false, 'B', true, "60 degrees fits a 45-degree joint"},
        {0, 19, 12, 0, 8, false, 60, 90, false, 'B', true, "60 degrees fits a right angle"},
        {0, 19, 12, 0, 8, false, 0, 45, false, 'B', false, "no angle fails a 45-degree joint"},
        {0, 19, 12, 0, 8, false, 30, 90, false, 'B', false, "an angled dowel fails a right angle"},
        {15, 19, 12, 0, 8, false, 0, 90, false, 'B', false, "second 15 < 2 x 8"},
        {16, 19, 12, 0, 8, false, 0, 90, false, 'B', true, "second 16 = 2 x 8"},
        {0, 10, 12, 0, 8, false, 0, 90, false, 'B', false, "first below the minimum"},
        {0, 12, 12, 0, 8, false, 0, 90, false, 'B', true, "first at the minimum"},
        {0, 19.4, 12, 19, 8, false, 0, 90, false, 'B', true, "board 19 within 0.5 of 19.4"},
        {0, 19.6, 12, 19, 8, false, 0, 90, false, 'B', false, "board 19 beyond 0.5 of 19.6"},
        {19.4, 19, 0, 19, 8, true, 0, 90, false, 'B', true, "double-headed 19 on second 19.4"},
        {19.6, 19, 0, 19, 8, true, 0, 90, false, 'B', false, "double-headed 19 on second 19.6"},
        {0.4, 19, 0, 0, 8, true, 0, 90, false, 'B', false, "double-headed needs a second board"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fits, DowelFitsJoint(c.second, c.first, c.minimum, c.board, c.vertical, c.doubleHeaded,
                                         c.dowelAngle, c.jointAngle, c.twin, c.letter))
            << c.what;
}

TEST(DowelFitRuleTest, StatementBindsTruncatedThicknessesAndTakesTheAngleBranch)
{
    const SQLStatement any = BolzenFilter("CO-15", 19.4, 19.4, "", 5, 7, 90, 'B').BuildQuery();
    EXPECT_EQ(std::string::npos, any.sql.bytes().find("board_thickness =")) << "mode 5: no thickness condition";
    EXPECT_EQ(std::string::npos, any.sql.bytes().find("dowels_sales.supplier = ?")) << "no supplier condition";
    EXPECT_NE(std::string::npos, any.sql.bytes().find(" AND dowels.angle_max >= ?"));
    EXPECT_EQ("'7'|'CO-15'|90", Params(any.params));

    const SQLStatement first = BolzenFilter("CO-15", 19.4, 0, "Nordbeschlag", 0, 7, 0.2, 'B').BuildQuery();
    EXPECT_NE(std::string::npos,
              first.sql.bytes().find(" AND double_headed = 0 AND (board_thickness = 0 OR board_thickness = ?)"));
    EXPECT_NE(std::string::npos,
              first.sql.bytes().find(" AND (dowels.angle_max <= 0.2 OR UPPER(connectors.connector_type) = 'S')"))
        << "an angle of exactly 0.2 counts as none";
    EXPECT_EQ("'7'|'Nordbeschlag'|'CO-15'|19", Params(first.params));

    const SQLStatement second = BolzenFilter("CO-15", 0, 19.4, "", 1, 7, 90, 'B').BuildQuery();
    EXPECT_NE(std::string::npos, second.sql.bytes().find("(double_headed = 1 AND board_thickness = ?) OR "
                                                         "(double_headed = 0 AND board_thickness <= ?)"));
    EXPECT_EQ("'7'|'CO-15'|90|19|9", Params(second.params));
    EXPECT_TRUE(second.sql.EndsWith(" GROUP BY dowels_sales.supplier_id"));
}

class DowelsTest : public FittingsCatalogueFixture {
protected:
    TXString Preset(const std::string& name, const std::string& text)
    {
        WriteData(name, text);
        return DataPath(name);
    }
    static std::string Records(FittingList& list)
    {
        std::string text;
        for (int16_t i = 0; i < list.GetCount(); ++i) {
            const FittingRecord& r = *list.GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" +
                    (r.GetSide() ? std::string(1, r.GetSide()) : std::string("0")) + "/" + r.GetArticleId().bytes() +
                    "/" + std::to_string(r.GetQuantity()) + "/" + r.GetOrderNumber().bytes();
        }
        return text;
    }
    std::string Dowels(double first, double second, int mode, double angle = 90, int letter = 'B',
                       const char* connector = "CO-15")
    {
        BolzenListBrowserView view;
        Attach(view);
        view.SetDialog(&fHolder);
        view.SetJointThicknesses(first, second, angle, letter);
        view.SetJointMode(mode, angle, letter);
        view.Show(connector, "", "");
        return Column(view);
    }
};

TEST_F(DowelsTest, DowelListFollowsConnectorJointAndRowTest)
{
    EXPECT_EQ("NB-BO34|NB-DO8|NB-DO8A60|NB-DO8D19|NB-DO8T", Dowels(-1, -1, 5)) << "unknown joint: every dowel";
    EXPECT_EQ("NB-BO34|NB-DO8|NB-DO8A60", Dowels(19.4, 0, 0)) << "board 0 or 19, single-headed, no twin";
    EXPECT_EQ("NB-DO8T", Dowels(19.4, 0, 0, 90, 'G'));
    EXPECT_EQ("NB-BO34|NB-DO8|NB-DO8A60|NB-DO8D19", Dowels(0, 19.4, 1));
    EXPECT_EQ("NB-BO34|NB-DO8|NB-DO8A60", Dowels(0, 19.6, 1)) << "the double-headed 19 fails the row test";
    EXPECT_EQ("NB-DO8R", Dowels(19, 0, 0, 0.2)) << "only the dowel without angle limit";
    EXPECT_EQ("", Dowels(19, 0, 0, 90, 'B', "")) << "empty connector id";
    EXPECT_EQ("", Dowels(19, 0, 0, 90, 'B', "CO-S")) << "a screw connector takes no dowel";
    EXPECT_EQ("", Dowels(19, 0, 0, 90, 'B', "CO-NONE"));
}

TEST_F(DowelsTest, DowelRecordFillsTheRuleFieldsAndUnknownArticlesWriteNothing)
{
    FittingRecord r;
    ASSERT_TRUE(Bolzen().FillFittingRecord("DO-S8D19", "NB-DO8D19", "Nordbeschlag", &r));
    const struct {
        int offset;
        double value;
    } reals[] = {{338, 0}, {198, 19}, {206, 24}, {214, 34}, {222, 8}, {288, 8}, {296, 5}, {304, 6}, {322, 0}, {330, 40}};
    for (const auto& c : reals)
        EXPECT_EQ(c.value, RealAt(r, c.offset)) << c.offset;
    EXPECT_EQ('1', r.Bytes()[254]);
    EXPECT_EQ(0, r.Bytes()[578]);
    EXPECT_EQ("Dowel S8 double", TextAt(r, 1669));
    EXPECT_EQ("Double dowel 19", TextAt(r, 1733));
    EXPECT_EQ("Dowel S8 double-headed 19", r.GetDescription().bytes());
    EXPECT_EQ("Nordbeschlag", r.GetSupplier().bytes());
    EXPECT_EQ("NB-DO8D19", r.GetOrderNumber().bytes());
    EXPECT_TRUE(DowelRecordFitsJoint(19.2, 19, 1, r, 90, 'B'));
    EXPECT_FALSE(DowelRecordFitsJoint(19.6, 19, 1, r, 90, 'B'));

    FittingRecord twin;
    ASSERT_TRUE(Bolzen().FillFittingRecord("DO-S8T", "", "", &twin));
    EXPECT_EQ(1, twin.Bytes()[578]);
    EXPECT_EQ(12, RealAt(twin, 338));
    EXPECT_TRUE(DowelRecordFitsJoint(0, 19, 0, twin, 90, 'G'));

    FittingRecord untouched;
    const FittingRecord before = untouched;
    EXPECT_FALSE(Bolzen().FillFittingRecord("DO-NONE", "", "", &untouched));
    EXPECT_FALSE(Bolzen().FillFittingRecord("DO-S8", "", "", nullptr));
    EXPECT_EQ(0, std::memcmp(before.Bytes(), untouched.Bytes(), FittingRecord::kRecordSize));
    EXPECT_EQ("", Bolzen().GetFieldName(3).bytes());

    // The kind factories serve dowels and sockets.
    std::unique_ptr<BeschlagsInfoInterface> dowels(CreateFittingsInfoForFittingType(6));
    std::unique_ptr<BeschlagsInfoInterface> sockets(CreateFittingsInfoForFittingType(8));
    EXPECT_NE(nullptr, dynamic_cast<Bolzen*>(dowels.get()));
    EXPECT_NE(nullptr, dynamic_cast<Muffen*>(sockets.get()));
}

TEST_F(DowelsTest, SocketsOfADowelShowOncePerRunAndFillTheirFlag)
{
    MuffenListBrowserView view;
    Attach(view);
    view.SetDialog(&fHolder);
    view.Show("DO-S8", "NB-DO8", "Nordbeschlag");
    EXPECT_EQ("NB-SO8", Column(view)) << "linked twice, shown once; the double-sided one needs the flag";
    view.SetDoubleSided(1);
    view.Show("DO-S8", "NB-DO8", "Nordbeschlag");
    EXPECT_EQ("NB-SO8D", Column(view));
    view.SetDoubleSided(0);
    view.Show("DO-S8", "NB-DO8", "Holm & Sohn");
    EXPECT_EQ("", Column(view)) << "a supplier without sockets";
    view.Show("DO-S8A60", "", "Nordbeschlag");
    EXPECT_EQ("", Column(view)) << "a dowel without links";

    // The same order number again after another row shows again.
    MuffenFilter filter("DO-S8", "Nordbeschlag", 0, 7);
    SQLiteCursor cursor;
    ASSERT_EQ(0, db().Prepare("SELECT 0, 'A' UNION ALL SELECT 0, 'A' UNION ALL SELECT 0, 'B' UNION ALL SELECT 0, 'A'",
                              cursor));
    std::string kept;
    while (cursor.Step())
        kept += filter.AcceptsRow(&cursor) ? "1" : "0";
    EXPECT_EQ("1011", kept);

    FittingRecord r;
    ASSERT_EQ(0, db().Exec("UPDATE sockets SET double_sided = 2 WHERE id = 'SO-8D'"));
    ASSERT_TRUE(Muffen().FillFittingRecord("SO-8D", "NB-SO8D", "Nordbeschlag", &r));
    EXPECT_EQ(1, r.GetF1());
    EXPECT_EQ(12, RealAt(r, 206));
    EXPECT_EQ(10, RealAt(r, 288));
    EXPECT_EQ("Socket 8 double", TextAt(r, 1669));
    ASSERT_TRUE(Muffen().FillFittingRecord("SO-8", "", "", &r));
    EXPECT_EQ(0, r.GetF1());
}

TEST_F(DowelsTest, CornerSocketsRoundTripAndAnEmptyUnitSavesNoDowels)
{
    FittingList list;
    const char sides[] = {'l', 'L', 'r', 'R'};
    for (int i = 0; i < 4; ++i) {
        FittingRecord r;
        r.SetFromCatalogue(i % 2 ? "SO-8D" : "SO-8", kBoxx, -1, sides[i], 8, "", "");
        r.SetQuantity(int16_t(i + 2));
        list.Add(r);
    }
    const TXString path = DataPath("Sockets.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        MuffenPresetSaver(writer, list).Save();
        BolzenPresetSaver(writer, list).Save();
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader reader(path, false);
    FittingList back;
    MuffenPresetLoader(reader, back).Load();
    BolzenPresetLoader(reader, back).Load();
    EXPECT_EQ("8/l/SO-8/2/NB-SO8|8/L/SO-8D/3/NB-SO8D|8/r/SO-8/4/NB-SO8|8/R/SO-8D/5/NB-SO8D", Records(back));
    EXPECT_EQ("", reader.GetTextDefaultFound("BolzenArtikelNrTL", "x").bytes());
    EXPECT_EQ("", reader.GetTextDefaultFound("BolzenBestellNrBR", "x").bytes());
    EXPECT_EQ("", reader.GetTextDefaultFound("BolzenLieferantBL", "x").bytes());
    EXPECT_EQ(0, reader.GetIntDefault("BolzenAnzahlTR", 9));
    const char* sideKeys[] = {"BolzenSubIDL", "BolzenSubIDR", "BolzenSubIDT", "BolzenSubIDB"};
    const char expected[] = {'m', 's', 'u', 'c'};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], reader.GetIntDefault(sideKeys[i], 0)) << sideKeys[i];
}

TEST_F(DowelsTest, DowelCornersUseTheCrossedQuantityKeys)
{
    const TXString path = Preset("Dowels.txt",
                                 "BolzenArtikelNrTL:DO-S8\r\nBolzenSubIDL:108\r\nBolzenAnzahlTL:2\r\n"
                                 "BolzenArtikelNrBL:DO-S8D19\r\nBolzenSubIDR:76\r\nBolzenAnzahlTR:3\r\n"
                                 "BolzenArtikelNrTR:DO-S8T\r\nBolzenAnzahlBL:4\r\n"
                                 "BolzenArtikelNrBR:\r\nBolzenSubIDB:82\r\nBolzenAnzahlBR:70000\r\n");
    LWFileReader reader(path, false);
    FittingList list;
    BolzenPresetLoader(reader, list).Load();
    const int fresh = FittingRecord().GetQuantity();
    EXPECT_EQ("6/l/DO-S8/2/NB-DO8|6/L/DO-S8D19/3/NB-DO8D19|6/0/DO-S8T/" + std::to_string(fresh) + "/NB-DO8T",
              Records(list))
        << "a missing side reads no quantity; an empty article adds nothing";
    EXPECT_EQ(19, list.GetAt(1)->GetD14());
}

TEST_F(DowelsTest, KeyedElementsRemoveTheirRecordsAndTakeTheKeyedQuantity)
{
    FittingList list;
    FittingRecord old;
    old.SetFromCatalogue("DO-S8", kBack, -5, 'n', 6, "", "");
    list.Add(old);
    old.SetFromCatalogue("SO-8", kBack, -7, 'o', 8, "", "");
    list.Add(old);
    const TXString path = Preset("Back.txt",
                                 "BoltArtNrn:DO-S8D19\r\nBoltCountn:70000\r\nBolzenBestellNrn:NB-DO8D19\r\n"
                                 "SocketArtNroNTR:0\r\nSocketCountoNTR:3\r\n");
    LWFileReader reader(path, false);
    const PresetKeyIds& d = presetkeys::kBackDowels;
    const PresetKeyIds& s = presetkeys::kBackSockets;
    BolzenPresetLoader dowels(reader, list);
    dowels.SetKeyIds(d.list, d.article, d.quantity, d.orderNumber, d.supplier);
    dowels.LoadKeyed('n', kBack, -5, "");
    MuffenPresetLoader sockets(reader, list);
    sockets.SetKeyIds(s.list, s.article, s.quantity, s.orderNumber, s.supplier);
    sockets.LoadKeyed('o', kBack, -7, "NTR");
    EXPECT_EQ("6/n/DO-S8D19/32767/NB-DO8D19", Records(list)) << "the quantity is clamped";

    const TXString saved = DataPath("Middle.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(saved));
        BolzenPresetSaver saver(writer, list);
        const PresetKeyIds& m = presetkeys::kMiddleSideDowels;
        saver.SetKeyIds(m.list, m.article, m.quantity, m.orderNumber, m.supplier);
        saver.SaveKeyed('n', kBack, -5, "MS");
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader middle(saved, false);
    EXPECT_EQ("DO-S8D19", middle.GetText("BolzenArtikelNrnMS").bytes());
    EXPECT_EQ(32767, middle.GetIntDefault("BolzenAnzahlnMS", 0));
    EXPECT_EQ("Nordbeschlag", middle.GetText("BolzenLieferantnMS").bytes());
}

TEST_F(DowelsTest, OrderNumberFinderReadsThePriceFile)
{
    WriteData("PriceSales.txt", "# id\tx\tx\tx\tx\tx\tx\tx\tNB-1\r\n"
                                "A-1\td\t1\t1\t0\tpc\t1\tN\tNB-1\r\n"
                                "A-2\td\t1\t1\t0\tpc\t1\tN\tNB-1\r\n"
                                "A-3\td\t1\t1\t0\tpc\t1\tN\tNB-3\r\n");
    LWDatei file;
    ASSERT_EQ(0, file.Open(DataPath("PriceSales.txt")));
    BestellNummerFinder finder("nb-1");
    EXPECT_EQ("A-1", FindOrderNumberInFile(finder, file).bytes()) << "case ignored, the first match, no comment";
    EXPECT_TRUE(finder.IsFound());
    BestellNummerFinder none("NB-9");
    EXPECT_EQ("", FindOrderNumberInFile(none, file).bytes());
    none.ResetResult("kept");
    EXPECT_EQ("kept", FindOrderNumberInFile(none, file).bytes());
    EXPECT_FALSE(none.IsFound());
}

}  // namespace
