// Mounting plates of a hinge: the cup-distance choices, the plate filters over the sample catalogue and the
// door preset keys of hinge and plate sets.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fittings/doors/BaenderPresets.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "fittings/hardware/GrundplatteBrowsers.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"

namespace {

// Joins the formatted distances with single blanks, so one string checks count, order and
// three-decimal text together. An empty vector gives "", which is how the rows with an infinite or
// NaN bound expect no choices at all.
std::string Joined(const std::vector<double>& values)
{
    std::string text;
    for (double v : values)
        text += (text.empty() ? "" : " ") + FormatCupDistance(v).bytes();
    return text;
}

}  // namespace

TEST(CupDistanceSteps, RangesSingleValuesAndBadBounds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In each row min and max are the distances at the overlay, while lo and hi bound the whole
    // group. Finite ranges are walked in steps of 0.5, so 5 to 6 gives 5, 5.5 and 6. In the row 5,
    // 5, 4, 8 the tolerance of 1.5 reaches from 3.5 to 6.5, and the group's lower bound lifts the
    // start to 4.
    const struct {
        double min, max, lo, hi;
        const char* values;
        bool withUnit;
    } cases[] = {
        {5, 6, 5, 6, "5.000 5.500 6.000", true},
        {5, 5, 5, 5, "5.000", false},
        // One distance at the overlay, the group wider: the tolerance around it, cut to the group.
        {5, 5, 4, 8, "4.000 4.500 5.000 5.500 6.000 6.500", true},
        {0, 0, 0, 0, "0.000", false},
        {5, inf, 5, inf, "", true},
        {nan, 5, 5, 5, "", true},
    };
    for (const auto& c : cases) {
        const CupDistanceSteps steps = ComputeCupDistanceSteps(c.min, c.max, c.lo, c.hi, 1.5);
        EXPECT_EQ(c.values, Joined(steps.values)) << c.min << ".." << c.max;
        EXPECT_EQ(c.withUnit, steps.withUnit) << c.min << ".." << c.max;
    }
    // One bad catalogue row would otherwise make billions of choices.
    const CupDistanceSteps huge = ComputeCupDistanceSteps(0, 1e9, 0, 1e9, 1.5);
    // An assertion that ends the test, because back() on an empty vector is undefined. Counting
    // from 0 in steps of 0.5, the 200th value is 199 * 0.5 = 99.5, so the list is cut at its upper
    // end and keeps its start.
    ASSERT_EQ(CupDistanceSteps::kMaxChoices, huge.values.size());
    EXPECT_EQ(99.5, huge.values.back());
}

class HingePlatesTest : public FittingsCatalogueFixture {
protected:
    // The order numbers of the plates the filter offers.
    static std::string Plates(const TXString& hinge, double overlay, const TXString& supplier, double cup)
    {
        TXStringArray collected;
        GrundplatteFilter filter(hinge, overlay, &collected, supplier, cup, 7);
        const SQLStatement s = filter.BuildQuery();
        // A local class can't use the automatic variables of the function around it, so the filter
        // is handed in by reference. The result of AcceptsRow isn't needed here, since what counts
        // is what lands in the array.
        struct Offer : SQLiteCursorProcessor {
            explicit Offer(BeschlaegeFilter& f) : filter(f) {}
            int ProcessRow(SQLiteCursor* c) override
            {
                filter.AcceptsRow(c);
                return 0;
            }
            BeschlaegeFilter& filter;
        } offer(filter);
        SQLiteDB::Instance()->Query(s.sql, offer, s.params);
        std::string text;
        for (size_t i = 0; i < collected.GetSize(); ++i)
            text += (i ? "|" : "") + collected.GetAt(i).bytes();
        return text;
    }
    // Writes each record as kind/component id/article/quantity/positions/cup distance, in list
    // order, for example "2/11/HI-110/2/100 -100/6.000". A leftover, missing or reordered record
    // therefore changes the string.
    static std::string Records(FittingList& list)
    {
        std::string text;
        for (int16_t i = 0; i < list.GetCount(); ++i) {
            const FittingRecord& r = *list.GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" + std::to_string(r.GetComponentId()) +
                    "/" + r.GetArticleId().bytes() + "/" + std::to_string(r.GetQuantity()) + "/" +
                    r.GetPositionsText().bytes() + "/" + FormatCupDistance(r.GetD27()).bytes();
        }
        return text;
    }
    // Makes a hinge (kind 2) or plate (kind 9) record on the given component. Quantity 2 and
    // positions "100 -100" are fixed, so tests can tell these records from ones loaded with other
    // values.
    static FittingRecord Door(int16_t kind, const char* article, int32_t id, const char* order, double cup)
    {
        FittingRecord r;
        r.SetFromCatalogue(article, hingepresets::kDoorCode, id, ' ', kind, order, "Nordbeschlag");
        r.SetQuantity(2);
        r.SetPositionsText("100 -100");
        r.SetD27(cup);
        return r;
    }
};

TEST_F(HingePlatesTest, CupDistanceRangeOfTheHingeGroup)
{
    // Pairs are compared exactly, without tolerance. Overlay 16 and kAnyOverlay both span 5 to 6,
    // overlay 0.4 leaves the single distance 5, and a hinge that isn't in the catalogue yields 0
    // to 0 rather than an error.
    EXPECT_EQ(std::make_pair(5.0, 6.0), CupDistanceRange(16, "HI-110"));
    EXPECT_EQ(std::make_pair(5.0, 6.0), CupDistanceRange(GrundplatteDistanzenFilter::kAnyOverlay, "HI-110"));
    EXPECT_EQ(std::make_pair(5.0, 5.0), CupDistanceRange(0.4, "HI-110"));
    EXPECT_EQ(std::make_pair(0.0, 0.0), CupDistanceRange(16, "HI-999"));
    // The hinge id is bound, never spliced into the statement.
    EXPECT_EQ(std::make_pair(5.0, 6.0), CupDistanceRange(16, "HI-O'Brady"));
}

TEST_F(HingePlatesTest, PlatesOfTheSupplierOverlayAndCupDistance)
{
    EXPECT_EQ("NB-MP0|NB-MPK", Plates("HI-110", 16, "Nordbeschlag", 5));
    EXPECT_EQ("NB-MP0|NB-MPK", Plates("HI-110", 0, "Nordbeschlag", 5)) << "overlay 0";
    // Both the hinge id and the supplier carry an apostrophe, which would end a quoted SQL literal
    // early if either were pasted into the statement.
    EXPECT_EQ("OB-MP0", Plates("HI-O'Brady", 16, "O'Brady Fittings", 6));
    EXPECT_EQ("", Plates("HI-110", 16, "Nordbeschlag", 2));   // cup distance below the group
    EXPECT_EQ("", Plates("HI-110", 30, "Nordbeschlag", 5));   // overlay beyond o - 1
    EXPECT_EQ("", Plates("", 16, "Nordbeschlag", 5));
}

TEST_F(HingePlatesTest, SingleDoorSavesUnderRechtsAndLoadsBack)
{
    FittingList list;
    // Cup distance 6 differs from the 5 that the empty "Links" side gets, so the two can't be
    // confused in the checks below.
    list.Add(Door(2, "HI-110", 11, "NB-HI110", 6));
    list.Add(Door(9, "MP-0-NB", 11, "NB-MP0", 6));
    const TXString path = DataPath("Door.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        BaenderPresetSaver(writer, list).SaveLeftAndRight(11, false);
        GrundplattePresetSaver(writer, list).SaveBothLeaves(' ', hingepresets::kDoorCode, 11, false);
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader check(path, false);
    // The "Links" keys are there, empty.
    const std::string bytes = ReadFileBytes(dataDir() / "Door.txt");
    for (const char* key : {"BaenderArtikelNr Links", "GrundplatteArtikelNr Links", "GrundplatteLieferant Links"}) {
        EXPECT_NE(std::string::npos, bytes.find(key)) << key;
        EXPECT_EQ("", check.GetTextDefault(key, "").bytes()) << key;
    }
    // The defaults passed here, 9 and 0, differ from the expected 0 and 5, so the results must
    // come from the file and not from the fallback.
    EXPECT_EQ(0, check.GetIntDefault("GrundplatteAnzahl Links", 9));
    EXPECT_EQ(5, check.GetDimensionDefault("GrundplatteTopfAbstand Links", 0));
    EXPECT_EQ("HI-110", check.GetTextDefault("BaenderArtikelNr Rechts", "").bytes());
    EXPECT_EQ(6, check.GetDimensionDefault("GrundplatteTopfAbstand Rechts", 0));

    FittingList loaded;
    loaded.Add(Door(2, "HI-155", 11, "NB-HI155", 5));  // the old set goes
    LWFileReader reader(path, false);
    BaenderPresetLoader hinges(reader, loaded, nullptr);
    LoadLeftAndRightSets(hinges, 11, false);
    GrundplattePresetLoader plates(reader, loaded, nullptr);
    LoadLeftAndRightSets(plates, 11, false);
    EXPECT_EQ("2/11/HI-110/2/100 -100/6.000|9/11/MP-0-NB/2/100 -100/6.000", Records(loaded));
}

TEST_F(HingePlatesTest, EmptyOrZeroArticleRemovesTheSetAndRightLeafUsesTheOffset)
{
    // In a pair the left leaf keeps component id 11 and the right leaf's records are stored under
    // 11 plus the offset.
    const int32_t right = 11 + RightLeafIdOffset;
    // Both spellings of "no article" must act alike. Each pass writes the file anew and starts
    // with a fresh list.
    for (const char* article : {"", "0"}) {
        const TXString path = DataPath("Pair.txt");
        // The file has no quantity, positions or cup distance for the right plate. The expected
        // plate record still shows 3 and "100 0 -100", the values given for the right hinge, and a
        // cup distance of 5.
        WriteData("Pair.txt", std::string("BaenderArtikelNr Links:") + article +
                                  "\r\nGrundplatteArtikelNr Links:" + article +
                                  "\r\nBaenderArtikelNr Rechts:HI-110\r\nBaenderBestellNr Rechts:NB-HI110\r\n"
                                  "BaenderLieferant Rechts:Nordbeschlag\r\nBaenderAnzahl Rechts:3\r\n"
                                  "BaenderAbstand Rechts:100 0 -100\r\nGrundplatteArtikelNr Rechts:MP-0-NB\r\n"
                                  "GrundplatteBestellNr Rechts:NB-MP0\r\nGrundplatteLieferant Rechts:Nordbeschlag\r\n");
        FittingList list;
        // These two sets sit on the left leaf, whose article is empty or "0" in the file, so
        // neither may be left in the final string.
        list.Add(Door(2, "HI-110", 11, "NB-HI110", 5));
        list.Add(Door(9, "MP-0-NB", 11, "NB-MP0", 5));
        LWFileReader reader(path, false);
        BaenderPresetLoader hinges(reader, list, nullptr);
        LoadLeftAndRightSets(hinges, 11, true);
        GrundplattePresetLoader plates(reader, list, nullptr);
        plates.LoadPlate(' ', hingepresets::kDoorCode, 11, hingepresets::kLeft, 3);
        plates.LoadPlate(' ', hingepresets::kDoorCode, 11, hingepresets::kRight, 4);
        EXPECT_EQ("2/" + std::to_string(right) + "/HI-110/3/100 0 -100/5.000|9/" + std::to_string(right) +
                      "/MP-0-NB/3/100 0 -100/5.000",
                  Records(list))
            << '"' << article << '"';
    }
}

// A plate's mark is looked up by the hinge's catalogue supplier, which the list shows with its "&"
// doubled: a marked plate of "Holm & Sohn" is still marked when the list is filled again.
TEST_F(HingePlatesTest, AMarkedPlateOfASupplierWithAnAmpersandStaysMarked)
{
    GrundplatteListBrowserView plates;
    Attach(plates);
    plates.SetOverlay(16);
    plates.SetCupDistance(5);
    plates.SetSupplier("Holm & Sohn");
    plates.Refill("HI-155");
    ASSERT_EQ("HS-MP0", Column(plates));
    EXPECT_EQ(1, plates.GetCellImage(0, 0)) << "not marked yet";
    // The last argument is the cell's image: 0 shows the plate as marked, 1 as unmarked. This
    // changes only the displayed cell; StoreListBrowserFavorite then has to carry it over for the
    // selected row.
    Host().LayoutDialogs().SetCell(fHolder.GetDialogId(), FittingsHolderDialog::kList, 0, 0, TXString(), 0);
    plates.SelectRow(0);
    MontagePlatten table;
    StoreListBrowserFavorite(plates, 7, &table);
    // Filling the list again makes the image depend on the stored mark, not on the cell set by
    // hand above. The row's plate is asserted first, so the image checked belongs to HS-MP0.
    plates.Refill("HI-155");
    ASSERT_EQ("HS-MP0", Column(plates));
    EXPECT_EQ(0, plates.GetCellImage(0, 0)) << "the mark is kept";
    // Unmarked, it stays unmarked.
    Host().LayoutDialogs().SetCell(fHolder.GetDialogId(), FittingsHolderDialog::kList, 0, 0, TXString(), 1);
    plates.SelectRow(0);
    StoreListBrowserFavorite(plates, 7, &table);
    plates.Refill("HI-155");
    EXPECT_EQ(1, plates.GetCellImage(0, 0));
}
