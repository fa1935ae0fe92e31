// The folding-door track and guide lists on the sample catalogue: which tracks and guides each pane and
// side offers, the track group that the guide lists follow, and their bound queries.

#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "database/tables/FittingsTables.h"
#include "fittings/doors/TuerFuehrungenBrowsers.h"

namespace {

class FoldingBrowsersTest : public FittingsCatalogueFixture {
protected:
    std::string Tracks(bool top, const std::string& supplier = "All Suppliers")
    {
        TuerSchienenListBrowserView view;
        Attach(view);
        view.SetTop(top);
        view.ResetFilter(supplier.c_str());
        return Column(view);
    }
    std::string Guides(bool top, bool left, bool unhinged, const std::string& group)
    {
        TuerFuehrungenListBrowserView view;
        Attach(view);
        view.SetGuidePosition(top, left, unhinged);
        SetGroup(view, group);
        // A track choice refills the list: every supplier, the track's group.
        view.Show("", "", "");
        return Column(view);
    }
    // Sets the list's track group through a track of that group, or directly for the markers.
    static void SetGroup(TuerFuehrungenListBrowserView& view, const std::string& group)
    {
        if (group == "G-FT")
            view.SetGroupFromTrack("HS-FT2000", "Holm & Sohn");
        else if (group == "G-X")
            view.SetGroupFromTrack("NB-FT3000", "Nordbeschlag");
    }
};

TEST_F(FoldingBrowsersTest, TracksFollowThePanePositionAndSupplier)
{
    EXPECT_EQ("HS-FT2000|NB-FT3000", Tracks(true)) << "O top only, B both";
    EXPECT_EQ("HS-FT2100|NB-FT3000", Tracks(false)) << "U bottom only";
    EXPECT_EQ("NB-FT3000", Tracks(false, "Nordbeschlag"));
    EXPECT_EQ("", Tracks(true, "")) << "an empty supplier lists only tracks without one";

    // The bottom pane's supplier popup: the suppliers of bottom tracks.
    TuerSchienenFilter bottom(false, "All Suppliers", "Ignore", 7);
    const SQLStatement q = bottom.BuildSupplierQuery();
    EXPECT_EQ(std::string::npos, q.sql.bytes().find("Sohn"));
    TuerSchienenFilter quoted(true, " O'Brien ", "it's", 7);
    const SQLStatement s = quoted.BuildQuery();
    EXPECT_EQ(std::string::npos, s.sql.bytes().find("O'Brien")) << "bound, and trimmed";
    EXPECT_EQ("O'Brien", s.params[1].text.bytes());
}

TEST_F(FoldingBrowsersTest, GuidesFollowPositionSideGroupAndUnhingedMode)
{
    const struct {
        bool top, left, unhinged;
        const char* group;
        const char* guides;
    } cases[] = {
        {true, true, false, "G-FT", "HS-FG1"},           // B/L; FG-3 is unhinged only
        {true, false, false, "G-FT", "HS-FG2"},          // b/r in lower case
        {false, true, false, "G-FT", "HS-FG1"},          // FG-3 is top only
        {true, true, true, "G-FT", "HS-FG3"},            // unhinged: only F, side ignored
        {false, true, true, "G-FT", ""},
        {true, true, false, "G-X", "NB-FG4"},            // S both, B both sides
        {false, false, false, "G-X", "NB-FG4"},
        {true, true, false, "", ""},                     // no group chosen: only guides without one
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.guides, Guides(c.top, c.left, c.unhinged, c.group))
            << c.top << c.left << c.unhinged << c.group;

    TuerFuehrungenFilter ignore(true, true, "All Suppliers", "", "Ignore", false, 7);
    const SQLStatement q = ignore.BuildQuery();
    EXPECT_EQ(std::string::npos, q.sql.bytes().find("LIKE")) << "no search";
}

TEST_F(FoldingBrowsersTest, AGuideListSelectsItsStoredGuideOnlyWhenListed)
{
    TuerFuehrungenListBrowserView view;
    Attach(view);
    view.SetGuidePosition(true, false, false);
    view.SetPreselection("HS-FG2");
    view.SetGroupFromTrack("HS-FT2000", "Holm && Sohn");
    EXPECT_EQ("G-FT", view.GetTrackGroup().bytes());
    view.Show("", "", "");
    EXPECT_EQ(0, view.GetSelectedRow());
    view.SetGroupFromTrack("NB-FT3000", "Nordbeschlag");
    view.Show("", "", "");
    EXPECT_EQ("NB-FG4", Column(view));
    EXPECT_EQ(-1, view.GetSelectedRow());
    view.SetGroupFromTrack("NO-SUCH", "Nordbeschlag");
    EXPECT_EQ("G-X", view.GetTrackGroup().bytes()) << "an unknown track keeps the group";
}

}  // namespace
