/*
 * Runs FittingList's three refresh calls against the sample catalogue and checks the record handed
 * in. A record starts with little more than a kind and an article; the refresh looks the article
 * up and overwrites the catalogue values, while the user's quantity stays. For dowels and sockets
 * the records stored in the list matter too, since the refresh reads the partner there or writes
 * to it. The kind has to suit the call, as connectors, hinges with folding parts, and drawer
 * runners are refreshed separately.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "model/unit/FittingList.h"

namespace {

// The sample catalogue's fittings tables, created and filled from the sample files.
class FittingRefreshTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
    }
};

FittingRecord Article(int16_t kind, const char* article)
{
    FittingRecord r;
    r.SetFittingKind(kind);
    r.SetArticleId(article);
    return r;
}

TEST_F(FittingRefreshTest, AConnectorTakesItsCatalogueValuesAgain)
{
    FittingList list;
    FittingRecord connector = Article(0, "CO-15");
    // D21 starts at a wrong 1, so the 15 expected below can only come from the catalogue; the
    // quantity 4 has to come through unchanged.
    connector.SetD21(1);
    connector.SetQuantity(4);
    list.RefreshConnectorFitting(connector);
    EXPECT_EQ(15, connector.GetD21());
    EXPECT_EQ(-99999, connector.GetD28());
    EXPECT_EQ("NB-CO15", connector.GetOrderNumber().bytes());
    EXPECT_EQ(4, connector.GetQuantity());

    FittingRecord unknown = Article(0, "CO-none");
    unknown.SetD21(1);
    list.RefreshConnectorFitting(unknown);
    EXPECT_EQ(1, unknown.GetD21()) << "an article not found leaves the record";
    FittingRecord hinge = Article(2, "H-1");
    hinge.SetD1(3);
    list.RefreshHingeFitting(hinge);
    EXPECT_EQ(3, hinge.GetD1()) << "no hinge table in this build";

    // The order number is looked up from the article alone, without a refresh; an article that is
    // not found comes back as its own order number.
    EXPECT_EQ("NB-CO15", Article(0, "CO-15").GetCatalogueOrderNumber().bytes());
    EXPECT_EQ("CO-none", Article(0, "CO-none").GetCatalogueOrderNumber().bytes());
}

// A connector dowel takes its socket values from the socket of its own joint: the same component, id and
// side, not another component's socket that happens to share the id and side (a top's dowel beside the
// carcass's socket).
TEST_F(FittingRefreshTest, ADowelAndItsSocketPairOnlyWithinTheirOwnJoint)
{
    constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');
    constexpr uint32_t kDECK = MakeTag('D', 'E', 'C', 'K');
    const auto record = [](const char* article, uint32_t code, int16_t kind, const char* order) {
        FittingRecord r;
        r.SetFromCatalogue(article, code, -1, 'l', kind, order, "Nordbeschlag");
        return r;
    };
    FittingList list;
    // Both joints use id -1 and side 'l', so the component tag is the one thing that tells their
    // sockets apart.
    list.Add(record("DO-S8", kBOXX, 6, "NB-DO8"));
    list.Add(record("SO-8D", kBOXX, 8, "NB-SO8D"));
    list.Add(record("DO-S8", kDECK, 6, "NB-DO8"));
    list.Add(record("SO-8", kDECK, 8, "NB-SO8"));
    // The top's dowel: its own socket SO-8 is 10 deep, the carcass's SO-8D 12.
    FittingRecord topDowel = record("DO-S8", kDECK, 6, "NB-DO8");
    // topDowel is not in the list itself: the refresh finds SO-8 there by DECK, -1 and 'l' and
    // writes its depth 10 to the record passed in.
    list.RefreshConnectorFitting(topDowel);
    EXPECT_EQ(10, topDowel.GetD15());
    EXPECT_EQ(10, topDowel.GetD25());
    FittingRecord carcassDowel = record("DO-S8", kBOXX, 6, "NB-DO8");
    list.RefreshConnectorFitting(carcassDowel);
    EXPECT_EQ(12, carcassDowel.GetD15());
    // The top's socket gives its values to the top's dowel only.
    FittingRecord topSocket = record("SO-8", kDECK, 8, "NB-SO8");
    // Here the values go the other way: refreshing a socket changes the matching dowel stored in
    // the list, so the checks read the list through Find and not the local records above.
    list.RefreshConnectorFitting(topSocket);
    EXPECT_EQ(10, list.Find(kDECK, -1, 'l', 6)->GetD15());
    EXPECT_NE(10, list.Find(kBOXX, -1, 'l', 6)->GetD15()) << "the carcass's dowel keeps what it had";
    // A dowel whose joint has no socket keeps the value its own catalogue row gives.
    FittingList alone;
    alone.Add(record("SO-8D", kBOXX, 8, "NB-SO8D"));
    FittingRecord lone = record("DO-S8", kDECK, 6, "NB-DO8");
    alone.RefreshConnectorFitting(lone);
    EXPECT_EQ(24, lone.GetD15()) << "not the carcass socket's 12";
}

TEST_F(FittingRefreshTest, ARunnerRefreshesItsFrontFixture)
{
    FittingList list;
    FittingRecord runner = Article(1, "SL-450");
    runner.SetSecondAccessoryId("FF-100");
    runner.SetFirstAccessoryId("BP-16");
    // The letters X and the value 7 are stale starting values. Each has to be replaced, by the
    // accessory's row or, for the missing RW-gone, by N and 0.
    runner.SetFirstAccessoryLetter('X');
    runner.SetThirdAccessoryId("RW-gone");
    runner.SetThirdAccessoryLetter('X');
    runner.SetThirdAccessoryValue(7);
    runner.SetQuantity(2);
    list.RefreshDrawerRunner(runner);
    EXPECT_EQ(2, runner.GetQuantity()) << "the count is the user's";
    EXPECT_EQ(460, runner.GetD4());
    EXPECT_EQ("NB-SL450", runner.GetOrderNumber().bytes());
    EXPECT_EQ("FF-100", runner.GetSecondAccessoryId().bytes());
    EXPECT_EQ('A', runner.GetSecondAccessoryLetter());
    EXPECT_EQ(12.5, runner.GetOffsetValue());
    EXPECT_EQ("NB-FF100", runner.GetAccessoryOrderNumber2().bytes());
    EXPECT_EQ("BP-16", runner.GetFirstAccessoryId().bytes());
    EXPECT_EQ('S', runner.GetFirstAccessoryLetter());
    EXPECT_EQ(13, runner.GetFirstAccessoryValue());
    EXPECT_EQ("NB-BP16", runner.GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ("", runner.GetThirdAccessoryId().bytes()) << "a back no longer in the catalogue";
    EXPECT_EQ('N', runner.GetThirdAccessoryLetter());
    EXPECT_EQ(0, runner.GetThirdAccessoryValue());

    // The record now holds FF-100's letter A and offset 12.5, so this second refresh shows that a
    // missing fixture clears earlier values instead of leaving them.
    runner.SetSecondAccessoryId("FF-gone");
    list.RefreshDrawerRunner(runner);
    EXPECT_EQ("", runner.GetSecondAccessoryId().bytes()) << "a fixture no longer in the catalogue";
    EXPECT_EQ('N', runner.GetSecondAccessoryLetter());
    EXPECT_EQ(' ', runner.GetSecondAccessorySecondLetter());
    EXPECT_EQ(0, runner.GetOffsetValue());
}

TEST_F(FittingRefreshTest, FoldingTracksAndGuidesAreRefreshedWithTheHinges)
{
    FittingList list;
    FittingRecord track = Article(23, "FT-2000");
    list.RefreshHingeFitting(track);
    EXPECT_EQ(19, track.GetD3());
    EXPECT_EQ("HS-FT2000", track.GetOrderNumber().bytes());
    for (const int16_t kind : {25, 28}) {
        FittingRecord guide = Article(kind, "FG-1");
        list.RefreshHingeFitting(guide);
        EXPECT_EQ(22, guide.GetD27()) << kind;
        EXPECT_EQ("Top guide", guide.GetT1().bytes()) << kind;
        EXPECT_EQ("HS-FG1", guide.GetOrderNumber().bytes()) << kind;
        // A new record is needed because guide already has its order number. Kinds 25 and 28
        // belong to the hinge refresh, and the connector refresh leaves them alone.
        FittingRecord other = Article(kind, "FG-1");
        list.RefreshConnectorFitting(other);
        EXPECT_EQ("", other.GetOrderNumber().bytes()) << "each refresh takes its own kinds";
    }
}

}  // namespace
