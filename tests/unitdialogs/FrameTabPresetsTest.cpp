/*
 * Checks how the fill and frame presets of front pages write a page's values to text files and
 * read them back. A fake page records what a preset does to it: thicknesses are read from one
 * array and set in another, part kinds go to groups, and picture redraws are counted. Save and
 * Load give the preset its page before any value moves, since the preset reaches the values
 * through that owner. The files come from a preset, from a text in the test or from the sample
 * installation, and much of the checking is about keys that are absent, zero or out of range.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HostFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "unitdialogs/frontpanels/FrameTabPresets.h"

namespace {

// A frame page reduced to what its presets touch: the views keep a stored thickness and an edit value.
class FakeFramePage : public FrameTabPresetOwner {
public:
    FrameTabValues values;
    // What the user would see typed in, indexed by View: 16 for the panel, 8 for the muntins, 20
    // for stile and rail. A preset reads its thicknesses from here.
    double edit[4] = {16, 8, 20, 20};
    // Receives what a preset sets. It is separate from edit, so a set thickness does not change
    // what ReadViewThickness returns afterwards.
    double stored[4] = {0, 0, 0, 0};
    ConstructionGroupRef groups[4];
    int redraws = 0;

    FrameTabValues& GetFrameValues() override { return values; }
    double ReadViewThickness(View v) override { return edit[v]; }
    void SetViewThickness(View v, double t) override { stored[v] = t; }
    ConstructionGroupRef GetViewGroup(View v) override { return groups[v]; }
    void SetViewGroup(View v, const ConstructionGroupRef& g) override { groups[v] = g; }
    void RedrawPicture(int16_t) override { ++redraws; }
};

class FrameTabPresetsTest : public HostFixture {
protected:
    TXString Path(const char* name) { return TXString((userDir() / name).string()); }
    // The body goes out as it is given, so the tests spell out the \r\n at the line ends
    // themselves.
    TXString WriteBody(const char* name, const std::string& body)
    {
        WriteFileBytes(userDir() / name, body);
        return Path(name);
    }
    // Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
    // empty text.
    std::string Text(const char* name)
    {
        std::ifstream in(userDir() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writing can change the page as well: the frame test finds its stile flag of 5 turned into 1
    // after this call.
    void Save(FrameTabPreset& preset, FakeFramePage& page, const char* name)
    {
        preset.SetFrameOwner(&page);
        LWFileWriter w(Path(name));
        preset.WriteValues(w);
        // The file is closed before a test reads it back. A failed ASSERT_TRUE leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(w.Close());
    }
    void Load(FrameTabPreset& preset, FakeFramePage& page, const TXString& path)
    {
        preset.SetFrameOwner(&page);
        LWFileReader r(path, false);
        preset.ReadValues(r);
    }
};

TEST_F(FrameTabPresetsTest, AFillProfileOfADrawerTakesTheDoorsPartKindsAndKeepsAUserGroup)
{
    FakeFramePage drawer;
    drawer.values.muntins = true;
    // The lengths and counts differ from one another, so a value that lands in the wrong field is
    // noticed.
    drawer.values.horizontalMuntins = 2;
    drawer.values.verticalMuntins = 3;
    drawer.values.profileOffset = 4;
    drawer.values.profileHeight1 = 5;
    drawer.values.profileHeight2 = 6;
    drawer.values.profileWidth = 7;
    drawer.values.grooveDepth = 9;
    drawer.values.panelOffset = 2.5;
    drawer.values.panel = true;
    // 46 is the drawer's fixed kind for a panel, while -99 marks a group that goes by the user's
    // name and is saved with it.
    drawer.groups[FrameTabPresetOwner::kPanelView] = ConstructionGroupRef(46, TXString(), false);
    drawer.groups[FrameTabPresetOwner::kMuntinView] = ConstructionGroupRef(-99, TXString("Walnut bars"), false);
    DrawerFillPreset drawerFill;
    Save(drawerFill, drawer, "fill.txt");
    const std::string text = Text("fill.txt");
    // The panel thickness is written with two colons, the material lines below with one.
    EXPECT_NE(std::string::npos, text.find("StaerkeFuellung::16")) << text;
    EXPECT_NE(std::string::npos, text.find("FillMaterialIndex:46")) << text;
    EXPECT_EQ(std::string::npos, text.find("FillMaterialName")) << "a fixed kind has no name line";
    EXPECT_NE(std::string::npos, text.find("SprossenMaterialName:Walnut bars")) << text;

    // The file says 46 for the panel, yet both readers must arrive at the door's 13. Fixed kinds
    // are translated for the page that reads them, and the named group passes unchanged.
    for (bool blind : {false, true}) {
        FakeFramePage door;
        DoorFillPreset doorFill;
        BlindFrontFillPreset blindFill;
        // The cast makes the conditional yield a reference to the chosen preset as its base type,
        // not a copy.
        Load(blind ? static_cast<FrameTabPreset&>(blindFill) : doorFill, door, Path("fill.txt"));
        EXPECT_EQ(13, door.groups[FrameTabPresetOwner::kPanelView].GetId());
        EXPECT_EQ(-99, door.groups[FrameTabPresetOwner::kMuntinView].GetId());
        EXPECT_TRUE(door.groups[FrameTabPresetOwner::kMuntinView].GetName().EqualExact("Walnut bars"));
        EXPECT_EQ(16, door.stored[FrameTabPresetOwner::kPanelView]);
        EXPECT_EQ(8, door.stored[FrameTabPresetOwner::kMuntinView]);
        const FrameTabValues& v = door.values;
        EXPECT_TRUE(v.muntins && v.panel);
        EXPECT_EQ(2, v.horizontalMuntins);
        EXPECT_EQ(3, v.verticalMuntins);
        EXPECT_EQ(4, v.profileOffset);
        EXPECT_EQ(5, v.profileHeight1);
        EXPECT_EQ(6, v.profileHeight2);
        EXPECT_EQ(7, v.profileWidth);
        EXPECT_EQ(9, v.grooveDepth);
        EXPECT_EQ(2.5, v.panelOffset);
    }
    // And back on a drawer: the drawer's kinds.
    FakeFramePage again;
    // Until Load gives it the new owner, drawerFill still belongs to the page it saved.
    Load(drawerFill, again, Path("fill.txt"));
    EXPECT_EQ(46, again.groups[FrameTabPresetOwner::kPanelView].GetId());
}

TEST_F(FrameTabPresetsTest, CountsAndFrameTypesReadAsTheirTextsSay)
{
    struct Case {
        const char* body;
        bool drawer;
        int16_t horizontal;
        char type;
    };
    // Fractions are cut, so 2.7 gives 2, and 1e9 and -1e9 stop at the limits of int16_t. For the
    // type the first letter counts and its case matters: "Hx" reads as 'H', while "g" is not 'G'
    // and falls to the door's 'V'.
    const Case cases[] = {
        {"RahmenStegHoriz:2.7\r\nRahmenTyp:g\r\n", false, 2, 'V'},
        {"RahmenStegHoriz:1e9\r\nRahmenTyp:Hx\r\n", false, 32767, 'H'},
        {"RahmenStegHoriz:-1e9\r\nRahmenTyp:G\r\n", true, -32768, 'G'},
        {"", false, 5, 'V'},  // the door has no type of its own to keep
        {"", true, 5, 'H'},   // the drawer keeps its own
    };
    for (const Case& c : cases) {
        FakeFramePage page;
        // What an absent key could leave in place. With an empty body the count stays 5 on both
        // pages, but 'H' survives on the drawer alone.
        page.values.horizontalMuntins = 5;
        page.values.frameType = 'H';
        const TXString path = WriteBody("case.txt", c.body);
        DoorFillPreset doorFill;
        DoorFramePreset doorFrame;
        DrawerFillPreset drawerFill;
        DrawerFramePreset drawerFrame;
        // Both presets read the same body: the muntin count belongs to the fill, the type to the
        // frame.
        Load(c.drawer ? static_cast<FrameTabPreset&>(drawerFill) : doorFill, page, path);
        Load(c.drawer ? static_cast<FrameTabPreset&>(drawerFrame) : doorFrame, page, path);
        EXPECT_EQ(c.horizontal, page.values.horizontalMuntins) << c.body;
        EXPECT_EQ(c.type, page.values.frameType) << c.body;
    }
}

TEST_F(FrameTabPresetsTest, AnAbsentLengthKeepsTheFrameAndOneThicknessSetsStileAndRail)
{
    for (bool drawer : {false, true}) {
        FakeFramePage page;
        page.values.stileWidth = 60;
        page.values.railWidth = 70;
        page.values.outerProfileWidth = 3;
        // Two different thicknesses show that the fallback runs for stile and rail separately.
        page.edit[FrameTabPresetOwner::kStileView] = 22;
        page.edit[FrameTabPresetOwner::kRailView] = 21;
        DoorFramePreset doorFrame;
        DrawerFramePreset drawerFrame;
        FrameTabPreset& preset = drawer ? static_cast<FrameTabPreset&>(drawerFrame) : doorFrame;
        Load(preset, page, WriteBody("partial.txt", "RahmenTyp:G\r\nRahmenQuerBreite:0\r\n"));
        EXPECT_EQ(60, page.values.stileWidth) << drawer;
        EXPECT_EQ(0, page.values.railWidth) << "a key present with 0 gives 0";
        EXPECT_EQ(3, page.values.outerProfileWidth);
        EXPECT_EQ(22, page.stored[FrameTabPresetOwner::kStileView]) << "no RahmenDicke: the edit field's";
        EXPECT_EQ(21, page.stored[FrameTabPresetOwner::kRailView]);
        // Checked before the second load can add to the counter.
        EXPECT_EQ(2, page.redraws) << "the two frame-type pictures";

        // One key serves both views: 19 replaces the 22 and the 21 that the first load set.
        Load(preset, page, WriteBody("thick.txt", "RahmenDicke:19\r\n"));
        EXPECT_EQ(19, page.stored[FrameTabPresetOwner::kStileView]);
        EXPECT_EQ(19, page.stored[FrameTabPresetOwner::kRailView]);
    }
}

TEST_F(FrameTabPresetsTest, AFrameProfileReadsBackAsWrittenAndAMissingFileChangesNothing)
{
    FakeFramePage page;
    FrameTabValues& v = page.values;
    v.outerProfileWidth = 1;
    v.outerProfileHeight = 2;
    v.innerProfileWidth = 3;
    v.innerProfileHeight = 4;
    v.stileWidth = 55;
    v.railWidth = 65;
    v.addToLength = 7;
    // 'Q' is no frame type and 5 no plain flag. The file must hold 'V' and the page 1 after the
    // save.
    v.frameType = 'Q';
    v.stileFlag = 5;
    v.railFlag = 0;
    page.groups[FrameTabPresetOwner::kStileView] = ConstructionGroupRef(-99, TXString("Oak stiles"), false);
    page.groups[FrameTabPresetOwner::kRailView] = ConstructionGroupRef(15, TXString(), false);
    DoorFramePreset frame;
    Save(frame, page, "frame.txt");
    EXPECT_EQ(1, v.stileFlag) << "a stile flag is stored as 1";
    const std::string text = Text("frame.txt");
    EXPECT_NE(std::string::npos, text.find("RahmenTyp:V")) << text;
    // Counts the hits by searching on from one place after the last one. A second line would leave
    // open which thickness a load takes.
    EXPECT_EQ(1u, [&] {
        size_t n = 0;
        for (size_t at = text.find("RahmenDicke:"); at != std::string::npos; at = text.find("RahmenDicke:", at + 1))
            ++n;
        return n;
    }()) << "one thickness for stile and rail";

    FakeFramePage copy;
    // Both flags start at 1, so the railFlag of 0 below must have come from the file.
    copy.values.stileFlag = 1;
    copy.values.railFlag = 1;
    // A door's profile is read by the blind front's preset: the two share the format, and the
    // rail's kind 15 arrives untranslated.
    BlindFrontFramePreset blind;
    Load(blind, copy, Path("frame.txt"));
    const FrameTabValues& c = copy.values;
    EXPECT_EQ(1, c.outerProfileWidth);
    EXPECT_EQ(2, c.outerProfileHeight);
    EXPECT_EQ(3, c.innerProfileWidth);
    EXPECT_EQ(4, c.innerProfileHeight);
    EXPECT_EQ(55, c.stileWidth);
    EXPECT_EQ(65, c.railWidth);
    EXPECT_EQ(7, c.addToLength);
    EXPECT_EQ('V', c.frameType);
    EXPECT_EQ(1, c.stileFlag);
    EXPECT_EQ(0, c.railFlag);
    EXPECT_EQ(20, copy.stored[FrameTabPresetOwner::kStileView]);
    EXPECT_TRUE(copy.groups[FrameTabPresetOwner::kStileView].GetName().EqualExact("Oak stiles"));
    EXPECT_EQ(15, copy.groups[FrameTabPresetOwner::kRailView].GetId());

    FakeFramePage untouched;
    untouched.values.stileWidth = 44;
    // LoadFromFile opens the path itself, so the Load helper is not used here and the owner has to
    // be set by hand.
    frame.SetFrameOwner(&untouched);
    frame.LoadFromFile(Path("missing.txt"));
    EXPECT_EQ(44, untouched.values.stileWidth);
    EXPECT_TRUE(frame.GetFolder().EqualExact("FrameProfile"));
    EXPECT_TRUE(DrawerFillPreset().GetFolder().EqualExact("FillProfile"));
}

// The sample installation's profiles load on a door page.
TEST_F(FrameTabPresetsTest, TheSampleProfilesLoad)
{
    const std::filesystem::path source = SourceDir();
    const std::filesystem::path samples = std::filesystem::path(source) / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites";
    // One page takes the three files in turn, so a value left over from an earlier profile would
    // show in the later checks.
    FakeFramePage page;
    DoorFillPreset fill;
    DoorFramePreset frame;
    Load(fill, page, TXString((samples / "FillProfile" / "Raised panel.txt").string()));
    EXPECT_EQ(30, page.values.profileWidth);
    EXPECT_FALSE(page.values.muntins);
    Load(fill, page, TXString((samples / "FillProfile" / "Muntins 2x2.txt").string()));
    EXPECT_TRUE(page.values.muntins);
    EXPECT_EQ(2, page.values.horizontalMuntins);
    EXPECT_EQ(2, page.values.verticalMuntins);
    EXPECT_EQ(0, page.values.profileWidth) << "its chamfer width of 0 replaces the earlier one";
    Load(frame, page, TXString((samples / "FrameProfile" / "Shaker 60.txt").string()));
    EXPECT_EQ('H', page.values.frameType);
    EXPECT_EQ(60, page.values.stileWidth);
    EXPECT_EQ(20, page.stored[FrameTabPresetOwner::kRailView]);
    EXPECT_EQ(33, page.groups[FrameTabPresetOwner::kStileView].GetId());
}

}  // namespace
