// "Objects with Materials...": the filter's kinds, counts and selection over the drawing or the edited
// group, and the dialog under the callback driver with its settings file.

#include "DialogLook.h"
#include "UiFixture.h"

#include <algorithm>

#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "formula/MaterialSelectionFilter.h"
#include "formula/ShowMaterialsDialog.h"
#include "host/document/HostDrawing.h"
#include "model/records/ObjectCounter.h"

using namespace ui;

namespace {

class MaterialSelectionTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        d().RegisterPluginType("LW Frame", {}, nullptr);
        d().RegisterPluginType("LW Other", {}, nullptr);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    std::filesystem::path Settings() const { return userDir() / "lw" / "Data" / "Dialogs" / "ShowMaterials.txt"; }

    // Two frames (one of them grouped: the group carries material), a rectangle, and one object of each
    // kind the user may ignore, all selected.
    struct Drawing {
        MCObjectHandle frame, framedGroup, rect, wall, roof, plugin, text, locus;
    };
    Drawing Fill()
    {
        Drawing x{};
        x.frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
        x.framedGroup = d().CreateGroup();
        d().AddToContainer(d().CreatePluginObject("LW Frame", WorldPt(5, 5), 0), x.framedGroup);
        x.rect = d().CreateRectangle(WorldRect(0, 10, 10, 0));
        const double heights[4] = {2000, 0, 2000, 0};
        x.wall = d().CreateWall(WorldPt(0, 0), WorldPt(1000, 0), 100, heights);
        x.roof = d().CreatePlainObject(ObjectType::kRoof);
        x.plugin = d().CreatePluginObject("LW Other", WorldPt(0, 0), 0);
        x.text = d().CreateText(WorldPt(0, 0), "t");
        x.locus = d().CreateLocus2D(WorldPt(0, 0));
        SelectAll();
        return x;
    }
    void SelectAll()
    {
        d().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
            d().SetSelected(h, true);
            return false;
        });
    }
    static void CheckAllKinds(MaterialSelectionFilter& filter)
    {
        for (int32_t i = 0; i < filter.GetKindCount(); ++i) {
            filter.SetKindControl(i, static_cast<int16_t>(100 + i));
            filter.SetKindChecked(static_cast<int16_t>(100 + i), true);
        }
    }
};

TEST_F(MaterialSelectionTest, KindsCountsAndSelectionOverTheDrawing)
{
    const Drawing x = Fill();
    MaterialSelectionFilter filter;
    ASSERT_EQ(4, filter.GetKindCount());
    EXPECT_EQ("Walls", filter.GetKindName(0));
    EXPECT_EQ("Roofs", filter.GetKindName(1));
    EXPECT_EQ("Plug-in objects", filter.GetKindName(2));
    EXPECT_EQ("Text", filter.GetKindName(3));
    EXPECT_EQ("", filter.GetKindName(4));
    EXPECT_FALSE(filter.IsInGroup());
    EXPECT_FALSE(filter.GetOption());

    // The frame inside the group is walked too; the locus is never counted.
    filter.CountObjects();
    EXPECT_EQ(3, filter.GetWithMaterialCount());
    EXPECT_EQ(5, filter.GetWithoutMaterialCount());

    struct Case {
        bool allKinds, option;
        std::vector<MCObjectHandle> selected;
    };
    const Case cases[] = {
        {false, true, {x.frame, x.framedGroup}},
        {false, false, {x.rect, x.wall, x.roof, x.plugin, x.text}},
        // Excluded kinds are deselected whatever their material: the frame is a plug-in object too.
        {true, false, {x.rect}},
        {true, true, {x.framedGroup}},
    };
    for (const Case& c : cases) {
        MaterialSelectionFilter run;
        if (c.allKinds)
            CheckAllKinds(run);
        run.SetOption(c.option);
        SelectAll();
        run.SelectObjects();
        for (MCObjectHandle h : {x.frame, x.framedGroup, x.rect, x.wall, x.roof, x.plugin, x.text, x.locus}) {
            const bool wanted = std::find(c.selected.begin(), c.selected.end(), h) != c.selected.end();
            EXPECT_EQ(wanted, d().IsSelected(h)) << "kinds " << c.allKinds << " option " << c.option << " type "
                                                 << d().GetObjectType(h);
        }
    }

    MaterialSelectionFilter ignoring;
    CheckAllKinds(ignoring);
    ignoring.CountObjects();
    EXPECT_EQ(1, ignoring.GetWithMaterialCount());  // the group; the frames are plug-in objects
    EXPECT_EQ(1, ignoring.GetWithoutMaterialCount());
}

TEST_F(MaterialSelectionTest, InsideAnEditedGroupOnlyItsMembersAreVisited)
{
    MCObjectHandle outside = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    MCObjectHandle group = d().CreateGroup();
    ASSERT_TRUE(d().EditGroup(group));
    MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle inner = d().CreateGroup();
    MCObjectHandle deep = d().CreateRectangle(WorldRect(0, 5, 5, 0));
    d().AddToContainer(deep, inner);
    MCObjectHandle text = d().CreateText(WorldPt(0, 0), "t");
    SelectAll();

    MaterialSelectionFilter filter;
    EXPECT_TRUE(filter.IsInGroup());
    filter.CountObjects();
    EXPECT_EQ(1, filter.GetWithMaterialCount());
    EXPECT_EQ(2, filter.GetWithoutMaterialCount());  // the inner group and the text, not what they hold

    filter.SetOption(true);
    filter.SelectObjects();
    EXPECT_TRUE(d().IsSelected(frame));
    EXPECT_FALSE(d().IsSelected(inner));
    EXPECT_FALSE(d().IsSelected(text));
    EXPECT_TRUE(d().IsSelected(outside)) << "outside the group nothing changes";
    EXPECT_TRUE(d().IsSelected(deep));

    // A counter over an ignore list that skips everything counts nothing.
    IgnoredObjects all;
    for (int16_t type : {ObjectType::kPluginObject, ObjectType::kGroup, ObjectType::kText}) {
        auto* entry = new IgnoredObject(type, "x");
        entry->SetId(type);
        entry->SetEnabled(1);
        all.Append(entry);
    }
    ObjectCounter counter;
    counter.CountObjects(all, true);
    EXPECT_EQ(0, counter.GetFrameCount());
    EXPECT_EQ(0, counter.GetOtherCount());
}

TEST_F(MaterialSelectionTest, DialogShowsCountsKeepsItsTicksAndSelectsTheChoice)
{
    const Drawing x = Fill();
    using D = ShowMaterialsDialog;
    driver().expect("ShowMaterialsDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Objects with Materials...");
        EXPECT_EQ(s.text(1), "Select");
        EXPECT_EQ(s.text(2), "Cancel");
        EXPECT_EQ(s.text(15), "Ignore");
        EXPECT_EQ(s.text(16), "Walls");
        EXPECT_EQ(s.text(19), "Text");
        EXPECT_GT(s.control(17)->rect.top, s.control(16)->rect.top);
        // The kinds stand in one column, a row apart as the two choices are.
        const int row = s.control(D::kWithoutMaterial)->rect.top - s.control(D::kWithMaterial)->rect.top;
        for (int box : {17, 18, 19}) {
            EXPECT_EQ(s.control(box)->rect.left, s.control(16)->rect.left) << box;
            EXPECT_EQ(s.control(box)->rect.top - s.control(box - 1)->rect.top, row) << box;
        }
        EXPECT_GT(s.control(15)->rect.top, s.control(12)->rect.top);
        EXPECT_EQ(s.text(D::kWithMaterial).bytes(), "Objects with material (3)     ");
        EXPECT_EQ(s.text(D::kWithoutMaterial).bytes(), "Objects without material (5)     ");
        EXPECT_EQ(s.checked(D::kWithoutMaterial), 1);
        EXPECT_EQ(s.checked(D::kWithMaterial), 0);
        // A tick changes both counts at once.
        s.check(16).check(17).check(19);
        EXPECT_EQ(s.text(D::kWithoutMaterial).bytes(), "Objects without material (2)     ");
        EXPECT_EQ(s.text(D::kWithMaterial).bytes(), "Objects with material (3)     ");
        s.check(19, 0);
        EXPECT_EQ(s.text(D::kWithoutMaterial).bytes(), "Objects without material (3)     ");
        s.check(D::kWithMaterial);
        EXPECT_EQ(s.checked(D::kWithoutMaterial), 0);
        s.ok();
    });
    ShowObjectsWithMaterials();
    EXPECT_TRUE(d().IsSelected(x.frame));
    EXPECT_TRUE(d().IsSelected(x.framedGroup));
    for (MCObjectHandle h : {x.rect, x.wall, x.roof, x.plugin, x.text})
        EXPECT_FALSE(d().IsSelected(h));
    const std::string stored = ReadFileBytes(Settings());
    for (const char* line : {"\n68:1\r", "\n83:1\r", "\n86:0\r", "\n10:0\r"})
        EXPECT_NE(stored.find(line), std::string::npos) << line << "\n" << stored;

    // The ticks come back; the choice starts anew, on objects without material.
    driver().expect("ShowMaterialsDialog", [](Session& s) {
        EXPECT_EQ(s.checked(16), 1);
        EXPECT_EQ(s.checked(17), 1);
        EXPECT_EQ(s.checked(18), 0);
        EXPECT_EQ(s.checked(19), 0);
        EXPECT_EQ(s.text(D::kWithoutMaterial).bytes(), "Objects without material (3)     ");
        s.ok();
    });
    ShowObjectsWithMaterials();
    EXPECT_FALSE(d().IsSelected(x.frame));
    EXPECT_FALSE(d().IsSelected(x.wall));
    EXPECT_TRUE(d().IsSelected(x.rect));
    EXPECT_TRUE(d().IsSelected(x.plugin));
    EXPECT_TRUE(d().IsSelected(x.text));

    // Cancel leaves the selection and the file as they are.
    SelectAll();
    driver().expect("ShowMaterialsDialog", [](Session& s) { s.check(19).cancel(); });
    ShowObjectsWithMaterials();
    EXPECT_TRUE(d().IsSelected(x.frame));
    EXPECT_EQ(stored, ReadFileBytes(Settings()));
}

// Reopened on the ticks of an earlier run over the drawing: the counts in the choices' labels, the kinds
// ticked before, the group of kinds to ignore below the choices.
TEST_F(MaterialSelectionTest, TheDialogAsAUserSeesItOnEarlierTicks)
{
    Fill();
    driver().expect("ShowMaterialsDialog", [](Session& s) { s.check(16).check(18).ok(); });
    ShowObjectsWithMaterials();
    SelectAll();
    DialogLook look;
    ExpectLook(driver(), "ShowMaterialsDialog", look);
    ShowObjectsWithMaterials();
    EXPECT_EQ(R"(
1 button 766,586,836,608 "Select"
2 button 842,586,912,608 "Cancel"
10 group 8,8,308,71
  11 button 8,18,268,36 "Objects with material (1)     "
  12 button 8,37,292,55 "Objects without material (3)     " [x]
15 group 8,72,164,173 "Ignore"
  16 button 8,18,68,36 "Walls" [x]
  17 button 8,37,68,55 "Roofs"
  18 button 8,56,148,74 "Plug-in objects" [x]
  19 button 8,75,60,93 "Text"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(MaterialSelectionTest, OneObjectShowsTheSingleCountAndNoneTheBareLabel)
{
    d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    driver().expect("ShowMaterialsDialog", [](Session& s) {
        EXPECT_EQ(s.text(ShowMaterialsDialog::kWithMaterial).bytes(), "Objects with material (1)     ");
        EXPECT_EQ(s.text(ShowMaterialsDialog::kWithoutMaterial).bytes(), "Objects without material");
        s.cancel();
    });
    ShowObjectsWithMaterials();
}

}  // namespace
