// The edging chooser for companion modules: OK hands back the edging and its thickness, Cancel keeps
// the caller's values.

#include "SampleCatalogueFixture.h"
#include "tools/CustomPartCuttingListInfo.h"

namespace {

using ui::Session;

class EdgingChooserTest : public SampleCatalogueFixture {};

TEST_F(EdgingChooserTest, OkHandsBackTheChosenEdgingCancelKeepsTheCallers)
{
    CEdgingChooser chooser(&host());
    uint8_t chosen = 7;
    TXString edging = "EB-W2";
    double width = 0;
    driver().expect("KantenAuswahlDialog", [&](Session& s) {
        s.select(11, "EB-O'Brady");
        s.ok();
    });
    EXPECT_EQ(0, chooser.ChooseEdgingForCaller(chosen, edging, width));
    EXPECT_EQ(1, chosen);
    EXPECT_STREQ("EB-O'Brady", edging.c_str());
    EXPECT_EQ(0.8, width);

    driver().expect("KantenAuswahlDialog", [&](Session& s) { s.cancel(); });
    EXPECT_EQ(0, chooser.ChooseEdgingForCaller(chosen, edging, width));
    EXPECT_EQ(0, chosen);
    EXPECT_STREQ("EB-O'Brady", edging.c_str());
    EXPECT_EQ(0.8, width);
}

}  // namespace
