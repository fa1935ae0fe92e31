/*
 * Runs the model behind the frame page of doors and drawers without opening a dialog. Each test
 * loads a FrontElement into a FrameTabModel, then reads GetFrameValues() or lets StoreToElement
 * write into an element that the test has prepared. Between load and store the values change
 * through picture clicks, through the reference to the page's values, through view thicknesses or
 * through a preset. The load has to come first, because it decides the frame type, the kind and
 * the member flags on which the later calls build.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/files/LWFileReader.h"
#include "fronts/division/FrontElement.h"
#include "unitdialogs/frontpanels/FrameTabModel.h"

namespace {

using FrameTabModelTest = HostFixture;

TEST_F(FrameTabModelTest, AnUnframedDoorLoadsMitredAsAModernFrameUnlessTheClassicRadiosShow)
{
    FrontElement door;
    FrameTabModel page(FrameTabFront::kDoor);
    page.LoadFromElement(door);
    EXPECT_EQ('G', page.GetFrameValues().frameType);
    EXPECT_FALSE(page.ShowsClassicRadios());
    EXPECT_EQ(2, page.GetFrameValues().elementKind) << "the modern radio is checked";

    FrameTabModel shifted(FrameTabFront::kDoor);
    // Shift matters during the load only: it is released right after LoadFromElement, and the page
    // still shows the classic radios.
    env().modifierKeys.shift = true;
    shifted.LoadFromElement(door);
    env().modifierKeys.shift = false;
    EXPECT_TRUE(shifted.ShowsClassicRadios());
    EXPECT_EQ(0, shifted.GetFrameValues().elementKind);
    // The unshifted page read this same door as 'G', so a type still at 0 after the store shows
    // that nothing was written for it.
    FrontElement stored = door;
    shifted.StoreToElement(stored, nullptr, true);
    EXPECT_EQ(0, stored.GetFrameType()) << "a kind other than 1 or 2 leaves the element";

    door.SetKind(1);
    FrameTabModel classic(FrameTabFront::kDoor);
    classic.LoadFromElement(door);
    EXPECT_TRUE(classic.ShowsClassicRadios());
    EXPECT_EQ(1, classic.GetFrameValues().elementKind);

    // The same page object loads again, so the 1 and 1 below also show that a second load replaces
    // the flags of the first.
    door.SetFrameFlagA(false);
    door.SetFrameFlagB(false);
    classic.LoadFromElement(door);
    EXPECT_EQ(1, classic.GetFrameValues().railFlag) << "a frame with neither member gets both";
    EXPECT_EQ(1, classic.GetFrameValues().stileFlag);

    // A door without a type loads as 'G' above, while a drawer keeps 0 on the page and turns it
    // into a type when it is stored.
    FrontElement drawer;
    FrameTabModel drawerPage(FrameTabFront::kDrawer);
    drawerPage.LoadFromElement(drawer);
    EXPECT_EQ(0, drawerPage.GetFrameValues().frameType) << "the drawer checks no type radio";
}

// The large pictures of a classic frame switch between their two shapes; a modern frame keeps both members.
TEST_F(FrameTabModelTest, FrameTypePicturesSetTheTypeAndItsMemberFlags)
{
    // One click and the state expected after it. The steps share one page, so each row starts from
    // the flags that the row before it left, and a row added or moved changes what the following
    // ones must expect.
    struct Step {
        char click;  // 'H', 'V' or 'G'
        // Passed to the H and V clicks; the 'G' step does not use it.
        bool classic;
        char type;
        int stile, rail;
    };
    // A click on the picture of the checked type toggles the other member: H the stile flag, so
    // 1/1 becomes 0/1, and V the rail flag, so 1/1 becomes 1/0. A new type starts from 1/1
    // instead.
    const Step steps[] = {
        {'H', true, 'H', 1, 1},  // from 'G': a new type starts with both members
        {'H', true, 'H', 0, 1},  // rails only
        {'H', true, 'H', 1, 1},
        {'H', true, 'H', 0, 1},
        {'V', true, 'V', 1, 1},  // 'V' with 'H' checked: the rails come on, no toggle
        {'V', true, 'V', 1, 0},  // stiles only
        {'V', false, 'V', 1, 1},  // without the classic radio both flags stay
        {'H', true, 'H', 1, 1},
        {'H', true, 'H', 0, 1},
        {'G', true, 'G', 1, 1},
    };
    FrontElement door;
    door.SetKind(1);
    FrameTabModel page(FrameTabFront::kDoor);
    page.LoadFromElement(door);
    int n = 0;
    for (const Step& s : steps) {
        if (s.click == 'H')
            page.ClickHPicture(s.classic);
        else if (s.click == 'V')
            page.ClickVPicture(s.classic);
        else
            page.ChooseMitred();
        const FrameTabValues& v = page.GetFrameValues();
        EXPECT_EQ(s.type, v.frameType) << n;
        EXPECT_EQ(s.stile, v.stileFlag) << n;
        EXPECT_EQ(s.rail, v.railFlag) << n;
        ++n;
    }
    // The steps ended on 'G' with both members. The first click therefore changes the type to 'H'
    // with 1/1, and it takes the second to turn the stiles off.
    page.ClickHPicture(true);
    page.ClickHPicture(true);
    EXPECT_TRUE(page.RailsOnly());
    FrontElement stored = door;
    page.StoreToElement(stored, nullptr, true);
    EXPECT_EQ('H', stored.GetFrameType());
    // Flag A carries the rail and flag B the stile. A frame with one member shows a swap of the
    // two, which a frame with both would hide.
    EXPECT_FALSE(stored.GetFrameFlagB()) << "stile flag 0";
    EXPECT_TRUE(stored.GetFrameFlagA()) << "rail flag 1";
}

TEST_F(FrameTabModelTest, AClassicDoorStoresItsValuesAndTheMitredOuterProfile)
{
    FrontElement door;
    door.SetKind(1);
    door.SetFrameType('H');
    door.SetHasFilling(false);
    door.SetFrameThickness(20);
    FrameTabModel page(FrameTabFront::kDoor);
    page.LoadFromElement(door);
    // A reference into the page: what is written through v is the page's own state, and v shows
    // the result of ApplyMitredRule() without another call.
    FrameTabValues& v = page.GetFrameValues();
    v.stileWidth = 60;
    v.railWidth = 70;
    v.muntins = true;
    v.horizontalMuntins = 2;
    // Not 0, so that the 0 after the rule is the rule's work.
    v.outerProfileWidth = 5;
    // 22 differs from the 20 that was loaded, so the profile height and the stored frame thickness
    // must both come from the view.
    page.SetViewThickness(FrameTabPresetOwner::kStileView, 22);
    page.SetViewThickness(FrameTabPresetOwner::kPanelView, 16);
    page.ApplyMitredRule();
    EXPECT_EQ(0, v.outerProfileWidth);
    EXPECT_EQ(22, v.outerProfileHeight) << "the frame thickness";

    FrontElement stored = door;
    page.StoreToElement(stored, nullptr, true);
    EXPECT_EQ(60, stored.GetFrameValueA());
    EXPECT_EQ(70, stored.GetFrameValueB());
    EXPECT_EQ(22, stored.GetFrameThickness());
    EXPECT_EQ(16, stored.GetThickness()) << "the panel thickness of a framed door";
    EXPECT_FALSE(stored.HasFilling()) << "the panel flag is stored as it is";
    EXPECT_TRUE(stored.HasBars());
    EXPECT_EQ(2, stored.GetHorizontalBarCount());
    EXPECT_EQ(22, stored.GetPanelValue(1));
    EXPECT_EQ(33, stored.GetConstructionGroup(4).GetId());
    EXPECT_EQ(13, stored.GetConstructionGroup(2).GetId());

    // The page's panel view still holds 16. With false as the last argument the 19 set here has to
    // survive the store.
    FrontElement unframed = door;
    unframed.SetThickness(19);
    page.StoreToElement(unframed, nullptr, false);
    EXPECT_EQ(19, unframed.GetThickness()) << "an unframed door gets no panel thickness";
}

TEST_F(FrameTabModelTest, ADrawerIsWrittenOnlyAsAFrame)
{
    FrontElement drawer;
    drawer.SetFrameValueA(70);
    FrameTabModel page(FrameTabFront::kDrawer);
    page.LoadFromElement(drawer);
    FrontElement stored = drawer;
    page.StoreToElement(stored, nullptr, true);
    EXPECT_EQ(70, stored.GetFrameValueA()) << "kind 0 is not written";
    EXPECT_EQ(0, stored.GetKind());

    // The page was loaded from a drawer of kind 0 and is not loaded again, so it is the kind of
    // the element being written that lets this store through.
    stored.SetKind(2);
    stored.SetVertical(true);
    page.StoreToElement(stored, nullptr, false);
    EXPECT_EQ(FrameTabModel::kDrawerModernFrameWidth, stored.GetFrameValueA());
    EXPECT_EQ(FrameTabModel::kDrawerModernFrameWidth, stored.GetFrameValueB());
    EXPECT_FALSE(stored.IsVertical());
    EXPECT_TRUE(stored.GetFrameFlagA() && stored.GetFrameFlagB());

    FrontElement classic;
    classic.SetKind(1);
    FrameTabModel classicPage(FrameTabFront::kDrawer);
    classicPage.LoadFromElement(classic);
    classicPage.SetViewThickness(FrameTabPresetOwner::kStileView, 18);
    classicPage.StoreToElement(classic, nullptr, false);
    EXPECT_EQ(18, classic.GetFrameThickness());
    EXPECT_EQ(18, classic.GetFrameValueC()) << "the second frame thickness";
    EXPECT_EQ('V', classic.GetFrameType()) << "the drawer reads no checked type as 'V'";
    // A door gets 33 for the same group.
    EXPECT_EQ(45, classic.GetConstructionGroup(4).GetId());
}

// A frame preset lacking the frame thickness keeps the page's, so the store passes no 0 on.
TEST_F(FrameTabModelTest, APartialFramePresetKeepsTheFrameItStores)
{
    FrontElement door;
    door.SetKind(1);
    door.SetFrameThickness(20);
    door.SetFrameValueA(60);
    FrameTabModel page(FrameTabFront::kDoor);
    page.LoadFromElement(door);
    DoorFramePreset preset;
    preset.SetFrameOwner(&page);
    // No file has been given to this reader, so the preset finds none of its keys.
    LWFileReader reader;
    preset.ReadValues(reader);
    FrontElement stored = door;
    page.StoreToElement(stored, nullptr, true);
    EXPECT_EQ(20, stored.GetFrameThickness());
    EXPECT_EQ(60, stored.GetFrameValueA());
}

}  // namespace
