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

    EXPECT_EQ("NB-CO15", Article(0, "CO-15").GetCatalogueOrderNumber().bytes());
    EXPECT_EQ("CO-none", Article(0, "CO-none").GetCatalogueOrderNumber().bytes());
}

TEST_F(FittingRefreshTest, ARunnerRefreshesItsFrontFixture)
{
    FittingList list;
    FittingRecord runner = Article(1, "SL-450");
    runner.SetSecondAccessoryId("FF-100");
    runner.SetFirstAccessoryId("BP-16");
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
        FittingRecord other = Article(kind, "FG-1");
        list.RefreshConnectorFitting(other);
        EXPECT_EQ("", other.GetOrderNumber().bytes()) << "each refresh takes its own kinds";
    }
}

}  // namespace
