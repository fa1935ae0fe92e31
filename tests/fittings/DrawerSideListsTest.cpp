// The drawer-side dialog's component lists over the sample catalogue: the drawer profiles a runner's
// group takes, the front fixtures with a drilling pattern for runner and profile, and how the lists
// follow each other.

#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "fittings/hardware/BodenProfilListViews.h"
#include "fittings/hardware/DrawerSideListViews.h"
#include "fittings/lists/FittingsListViews.h"
#include "fittings/hardware/RueckwandListViews.h"

namespace {

// The runner list and the four component lists, placed as the drawer-side dialog places them.
class ComponentListsDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Drawer side", false, "OK", "Cancel");
        L.CreateListBrowser(fDialogId, 6, 90, 10);
        L.SetFirstLayoutItem(fDialogId, 6);
        profiles.AddToLayout(this);
        fronts.AddToLayout(this);
        backs.AddToLayout(this);
        bottoms.AddToLayout(this);
        return fDialogId;
    }

    StahlzargenListBrowserView profiles;
    FrontbefestigungenListBrowserView fronts;
    RueckwandListBrowserView backs;
    BodenProfilListBrowserView bottoms;
};

class DrawerSideListsTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        fLists.profiles.Attach(&fLists, 20, 7);
        fLists.fronts.Attach(&fLists, 23, 7);
        fLists.backs.Attach(&fLists, 22, 7);
        fLists.bottoms.Attach(&fLists, 21, 7);
        fLists.CreateLayout();
        for (BeschlaegeListBrowserView* list : Lists())
            list->AddStandardColumns("Article no.");
        fLists.profiles.AddDetailView(&fLists.fronts);
        fLists.profiles.AddDetailView(&fLists.bottoms);
        fLists.profiles.AddDetailView(&fLists.backs);
        SetSupplier("Nordbeschlag");
    }
    std::vector<BeschlaegeListBrowserView*> Lists()
    {
        return {&fLists.profiles, &fLists.fronts, &fLists.backs, &fLists.bottoms};
    }
    void SetSupplier(const char* supplier)
    {
        fLists.profiles.SetSupplier(supplier);
        fLists.fronts.SetSupplier(supplier);
        fLists.backs.SetSupplier(supplier);
        fLists.bottoms.SetSupplier(supplier);
    }
    // What the runner list's chain does for a runner: the profiles first, then the front fixtures.
    void ShowRunner(const char* runnerId)
    {
        fLists.profiles.Show(runnerId, "", "");
        fLists.fronts.Show(runnerId, "", "");
    }
    // Profiles / front fixtures / bottom profiles / backs, and the selected profile.
    std::string State()
    {
        return Column(fLists.profiles) + " / " + Column(fLists.fronts) + " / " + Column(fLists.bottoms) + " / " +
               Column(fLists.backs) + " [" + fLists.profiles.GetSelectedId().bytes() + "]";
    }

    ComponentListsDialog fLists;
};

TEST_F(DrawerSideListsTest, ARunnerListsTheProfilesOfItsGroupAndASingleOneIsSelectedWithItsLists)
{
    const struct {
        const char* runner;
        const char* supplier;
        const char* state;
    } cases[] = {
        {"SL-450", "Nordbeschlag", "NB-DP140|NB-DP90 /  /  /  []"},
        {"SL-Z450", "Nordbeschlag", "NB-DP140 / NB-FF100 / NB-BP16|NB-BP19 / NB-RW90|NB-RW140 [NB-DP140]"},
        // No group in the profile table, an unknown runner, the popup's "All Suppliers", a quote.
        {"SL-500", "Nordbeschlag", " /  /  /  []"},
        {"SL-NONE", "Nordbeschlag", " /  /  /  []"},
        {"SL-Z450", "All Suppliers", " /  /  /  []"},
        {"SL-Z450", "x' OR '1'='1", " /  /  /  []"},
    };
    for (const auto& c : cases) {
        SetSupplier(c.supplier);
        for (BeschlaegeListBrowserView* list : Lists())
            list->DeleteAllRows();
        ShowRunner(c.runner);
        EXPECT_EQ(c.state, State()) << c.runner << " " << c.supplier;
    }
}

TEST_F(DrawerSideListsTest, FrontFixturesNeedAPatternForBothGroupsAndAreListedOnce)
{
    StahlzargenListBrowserView& profiles = fLists.profiles;
    FrontbefestigungenListBrowserView& fronts = fLists.fronts;
    ShowRunner("SL-450");
    profiles.SelectRow(profiles.FindRow("NB-DP90", "", 1, 3));
    profiles.OnSelectionChanged();
    EXPECT_EQ("NB-DP140|NB-DP90 / NB-FF100 / NB-BP16|NB-BP19 / NB-RW90|NB-RW140 [NB-DP90]", State())
        << "two pattern rows of FF-100, one row";
    EXPECT_EQ("DP-90", fronts.GetProfileId().bytes());

    // The list has no search; a supplier change waits for the next refill.
    fronts.SetFilterText("nothing like it");
    EXPECT_EQ("NB-FF100", Column(fronts));
    fronts.SetSupplier("O'Brady Fittings");
    EXPECT_EQ("NB-FF100", Column(fronts));
    fronts.SetProfile("DP-90");
    EXPECT_EQ("OB-FF1", Column(fronts));

    // The profile is kept by order number, without a refill; a runner of another slider group has no pattern.
    fronts.SetProfileByOrderNumber("NB-DP140", "Nordbeschlag");
    EXPECT_EQ("DP-140", fronts.GetProfileId().bytes());
    EXPECT_EQ("NB-DP140", fronts.GetProfileOrderNumber().bytes());
    EXPECT_EQ("OB-FF1", Column(fronts));
    fronts.SetSupplier("Nordbeschlag");
    fronts.Show("SL-500", "", "");
    EXPECT_EQ("", Column(fronts)) << "SL-500's own pattern row names it by id, not by its group";

    // No selection in the profile list clears the three lists that follow it.
    profiles.DeselectCurrentRow();
    profiles.OnSelectionChanged();
    EXPECT_EQ("NB-DP140|NB-DP90 /  /  /  []", State());
}

}  // namespace
