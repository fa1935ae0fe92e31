// Drilling-pattern files and the drilling-pattern machining.

#include "SingletonsFixture.h"

#include "fittings/lists/DrillingPatternFile.h"
#include "LWNCBoards/machinings/NCBohrbild.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"
#include "core/files/ProgramFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

namespace {

// Turns the reader's callbacks into plain text and counters, so a test can compare a whole pattern
// with one list. The table of diameters and depths belongs to the base class; a test fills it
// before reading.
struct Recorder : NCDrillingPatternFileListener {
    std::vector<std::string> drillings;
    int missing = 0;
    int bad = 0;
    bool stopAfterFirst = false;
    bool OnDrilling(double x, double y, double d, double depth, bool punch) override
    {
        drillings.push_back(RecordingTemplate::Num(x) + "," + RecordingTemplate::Num(y) + " d" +
                            RecordingTemplate::Num(d) + " t" + RecordingTemplate::Num(depth) + (punch ? " punch" : ""));
        // The return value steers the reader: false ends the reading after the current drilling.
        return !stopAfterFirst;
    }
    void OnFileNotOpened() override { ++missing; }
    void OnBadLine() override { ++bad; }
};

// A pattern line: diameter, x, y, ten unread fields, depth, index.
std::string Line(const char* d, const char* x, const char* y, const char* depth, const char* index = "")
{
    // With ten empty fields in between, the depth is field 14 and the index field 15. An empty
    // text still keeps its tab, so a missing value does not shift the ones after it.
    return std::string(d) + "\t" + x + "\t" + y + "\t\t\t\t\t\t\t\t\t\t\t" + depth + "\t" + index + "\r\n";
}

class DrillingPatternTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    void WritePattern(const TXString& folder, const std::string& name, const std::string& content)
    {
        // The name may carry a subfolder or an extension. The path is put together in the host's
        // backslash form and converted only at the end.
        WriteFileBytes(NativePath::ToNative(folder + "Fittings\\DrillingPatterns\\" + TXString(name)), content);
    }
    TXString DataFolder() { return GetDataFolder(); }
    TXString ResourceFolder() { return GetResourceFilePath(""); }
    RecordingTemplate tmpl;
};

TEST_F(DrillingPatternTest, LinesReachTheListener)
{
    // The lines differ in one respect at a time. Diameter 0 with a depth, and depth 0 with a
    // diameter, are punches; index -1 makes a punch of depth 0.5 out of a given 12. Index 2 takes
    // the second table row, so 8 x 13 becomes 35 x 13, while index 4 lies past the three rows and
    // leaves the line's own 8 x 13.
    WritePattern(DataFolder(), "Runner.txt",
                 "# comment\r\n" + Line("0", "1", "2", "0.5", "0") + Line("5", "3", "4", "0") +
                     Line("5", "5", "6", "0.5") + Line("8", "7", "8", "12", "-1") + Line("8", "9", "10", "") +
                     Line("8", "11", "12", "13", "2") + Line("8", "13", "14", "13", "4"));
    Recorder r;
    r.AddDiameterDepth(1, 1);
    r.AddDiameterDepth(35, 13);
    r.AddDiameterDepth(3, 3);
    ASSERT_TRUE(ReadDrillingPatternFile("Runner", &r));
    EXPECT_EQ((std::vector<std::string>{"1,2 d0 t0.5 punch", "3,4 d5 t0 punch", "5,6 d5 t0.5", "7,8 d8 t0.5 punch",
                                        "11,12 d35 t13", "13,14 d8 t13"}),
              r.drillings);
    // A line that cannot be used is counted and reading goes on: the last two drillings in the
    // list come after it.
    EXPECT_EQ(1, r.bad) << "the line without depth";

    Recorder first;
    first.stopAfterFirst = true;
    // The same pattern is named with its extension this time; both forms find the file.
    ReadDrillingPatternFile("Runner.txt", &first);
    EXPECT_EQ(1u, first.drillings.size());

    double d = 1, t = 2;
    // Rows count from 0 here but from 1 in the pattern file, so row 1 is the entry that index 2
    // reached above.
    r.GetDiameterDepth(1, d, t);
    EXPECT_EQ(35, d);
    r.GetDiameterDepth(3, d, t);
    r.GetDiameterDepth(-1, d, t);
    EXPECT_EQ(35, d) << "rows outside the table leave the values";
    EXPECT_FALSE(ReadDrillingPatternFile("Runner", nullptr));
}

TEST_F(DrillingPatternTest, FilePathsAndUnsafeNames)
{
    WritePattern(ResourceFolder(), "Hinge48.txt", Line("35", "0", "0", "13"));
    // The extension is added only where it is absent, and that test ignores case: "Hinge48.TXT"
    // keeps its ending.
    EXPECT_EQ(DrillingPatternFilePath("Hinge48"), DrillingPatternFilePath("Hinge48.txt"));
    EXPECT_TRUE(DrillingPatternFilePath("Hinge48.TXT").EndsWith("Hinge48.TXT"));
    EXPECT_TRUE(DrillingPatternFilePath("Hinge48").BeginsWith(ResourceFolder().view()));
    // A second pattern of the same name with another diameter, so the reading below shows which
    // folder won: 20 comes from the data folder and 35 would be the resource copy.
    WritePattern(DataFolder(), "Hinge48.txt", Line("20", "0", "0", "13"));
    EXPECT_TRUE(DrillingPatternFilePath("Hinge48").BeginsWith(DataFolder().view())) << "the data folder's copy first";
    Recorder r;
    // The spelling differs from the file on disk in upper and lower case, and the file is still
    // found.
    ASSERT_TRUE(ReadDrillingPatternFile("hinge48.TXT", &r));
    EXPECT_EQ((std::vector<std::string>{"0,0 d20 t13"}), r.drillings);

    WritePattern(DataFolder(), "Sub\\Inner.txt", Line("4", "0", "0", "5"));
    EXPECT_TRUE(IsSafeDrillingPatternName("Sub\\Inner"));
    // Refused are steps to a parent folder, drive letters, leading separators of both kinds and
    // the empty name. A subfolder alone, as in "Sub\\Inner", is allowed. A refused name reaches
    // the listener once, just like a file that is not there.
    for (const char* name : {"..\\..\\Secret", "Sub\\..\\..\\x", "C:\\x", "\\abs", "/abs", "a/../../b", ""}) {
        EXPECT_FALSE(IsSafeDrillingPatternName(name)) << name;
        Recorder unsafe;
        EXPECT_FALSE(ReadDrillingPatternFile(name, &unsafe)) << name;
        EXPECT_EQ(1, unsafe.missing) << name;
    }
    Recorder missing;
    EXPECT_FALSE(ReadDrillingPatternFile("Nothing", &missing));
    EXPECT_EQ(1, missing.missing);
}

TEST_F(DrillingPatternTest, CentrePunchTests)
{
    // A zero in one of the two values marks a punch, but zeros in both suppress the drilling. A
    // depth of 0.5 beside a real diameter is an ordinary drilling, so the depth alone does not
    // tell a punch.
    EXPECT_TRUE(IsCentrePunch(5, 0));
    EXPECT_TRUE(IsCentrePunch(0, 0.5));
    EXPECT_FALSE(IsCentrePunch(5, 0.5));
    EXPECT_EQ(0.5, CentrePunchDepth());
    EXPECT_TRUE(IsSuppressed(0, 0));
    EXPECT_FALSE(IsSuppressed(0, 0.5));
}

TEST_F(DrillingPatternTest, PatternPlacesTurnsAndMirrorsItsDrillings)
{
    WritePattern(DataFolder(), "P.txt", Line("8", "32", "0", "12"));
    // The pattern's single point (32, 0) is placed from (100, 50). Unturned it lands at x = 132; a
    // quarter turn makes it (0, 32) and so (100, 82); mirrored it becomes -32 and x = 68. From
    // corner 2 the x is measured from the other side: 600 - 132 = 468.
    const struct {
        double angle;
        bool mirror;
        int corner;
        double x, y;
    } cases[] = {{0, false, 1, 132, 50}, {90, false, 1, 100, 82}, {0, true, 1, 68, 50}, {0, false, 2, 468, 50}};
    for (const auto& c : cases) {
        auto board = TestBoard(600, 400);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        auto pattern = std::make_unique<NCBohrbild>(100, 50, c.angle, c.mirror, "P.txt", "P", 1002, "ART");
        // The board takes the pattern over, so a plain pointer is kept for the checks. It is valid
        // as long as the board lives.
        NCBohrbild* p = pattern.get();
        board->AddMachining(std::move(pattern));
        // The pattern is worked on once before the board prepares it, so a count of 1 afterwards
        // shows that drillings do not pile up.
        p->Rotate(tmpl, 0);
        board->PrepareForExport(tmpl);
        ASSERT_EQ(1, p->GetDrillingCount()) << "a second preparation replaces the drillings";
        EXPECT_NEAR(c.x, p->GetDrilling(0)->GetX(), 1e-9);
        EXPECT_NEAR(c.y, p->GetDrilling(0)->GetY(), 1e-9);
        EXPECT_EQ("ART", p->GetDrilling(0)->GetArticleNumber().bytes());
        EXPECT_EQ("Bohrbild", p->GetDrilling(0)->GetUsage().bytes());
    }
}

TEST_F(DrillingPatternTest, PatternWritesThroughPunchAndPlainDrillings)
{
    // Four ways to write on a board of 19: depth -1 and depth 19 both go through, 12 ends inside,
    // and index -1 turns the last line into a punch whose depth is 0.5 rather than the given 1.
    WritePattern(DataFolder(), "W.txt",
                 Line("8", "0", "0", "-1") + Line("8", "10", "0", "19") + Line("8", "20", "0", "12") +
                     Line("3", "30", "0", "1", "-1"));
    auto board = TestBoard(600, 400, 19);
    auto pattern = std::make_unique<NCBohrbild>(0, 0, 0, false, "W.txt", "W", 1001, "");
    NCBohrbild* p = pattern.get();
    board->AddMachining(std::move(pattern));
    board->PrepareForExport(tmpl);
    auto out = p->Write(tmpl, nullptr);
    EXPECT_EQ((std::vector<std::string>{"BOHRUNG_VERT_DURCH 0,0 d8 t-1", "BOHRUNG_VERT_DURCH 10,0 d8 t19",
                                        "BOHRUNG_VERT 20,0 d8 t12", "ANKOERNUNG_VERT 30,0 d3 t0.5"}),
              tmpl.calls);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(NCKind::kDrillingPattern, out->GetKind());
    // The output has one kind for the whole pattern and another for each text in it; text 3 is the
    // punch, the last of the four lines.
    EXPECT_EQ(NCKind::kVerticalCentrePunch, out->GetTextKind(3));

    NCMachiningSwitches switches;
    switches.Set(NCMachiningSwitches::kDrawerPattern, false);
    EXPECT_FALSE(p->IsEnabled(switches)) << "code 1001 with Auszug off";
    EXPECT_TRUE(NCBohrbild(0, 0, 0, false, "W.txt", "W", 1002, "").IsEnabled(switches));
    // The temporary clone lives until the end of this statement, long enough for the cast pointer
    // to be read.
    EXPECT_EQ(0, static_cast<NCBohrbild*>(p->Clone().get())->GetDrillingCount()) << "a clone has no drillings";
}

// "Slider drillings" switches off every pattern of a drawer's runner: on the sides and its fixtures on
// the drawer front and the box back; "Handle drillings" the handles'; any other pattern stays.
TEST_F(DrillingPatternTest, TheSliderAndHandleSwitchesTakeTheirPatternsByConstructionGroup)
{
    const struct {
        int32_t group;
        bool slidersOff, handlesOff;
    } cases[] = {
        {1001, true, false}, {1009, true, false}, {1010, true, false}, {1011, true, false},
        {1003, false, true}, {1006, false, false}, {1002, false, false}, {0, false, false},
    };
    for (const auto& k : cases) {
        // No pattern file is written in this test: whether a pattern is enabled depends on its
        // group code and the switches, not on its drillings.
        const NCBohrbild pattern(0, 0, 0, false, "W.txt", "W", k.group, "");
        NCMachiningSwitches sliders, handles;
        sliders.Set(NCMachiningSwitches::kDrawerPattern, false);
        handles.Set(NCMachiningSwitches::kHandlePattern, false);
        EXPECT_EQ(!k.slidersOff, pattern.IsEnabled(sliders)) << k.group << " with Auszug off";
        EXPECT_EQ(!k.handlesOff, pattern.IsEnabled(handles)) << k.group << " with Griff off";
        EXPECT_TRUE(pattern.IsEnabled(NCMachiningSwitches())) << k.group;
    }
}

TEST_F(DrillingPatternTest, MissingFileAndBadLinesAreLogged)
{
    // The first line has no y and the second is complete, so the pattern is reported and still
    // keeps one drilling.
    WritePattern(DataFolder(), "Bad.txt", Line("8", "0", "", "12") + Line("8", "1", "0", "12"));
    auto board = TestBoard();
    auto missing = std::make_unique<NCBohrbild>(0, 0, 0, false, "Gone.txt", "Gone", 0, "");
    auto bad = std::make_unique<NCBohrbild>(0, 0, 0, false, "Bad.txt", "Bad", 0, "");
    NCBohrbild* m = missing.get();
    NCBohrbild* b = bad.get();
    board->AddMachining(std::move(missing));
    board->AddMachining(std::move(bad));
    // Both messages arise during preparation, in the order in which the machinings were added; the
    // log entries below rely on that.
    board->PrepareForExport(tmpl);
    const NCLogger& log = NCLogger::Instance();
    ASSERT_EQ(2, log.GetCount());
    EXPECT_EQ("Drilling Pattern - File not found: Gone.txt", log.GetEntry(0).GetText().bytes());
    EXPECT_EQ("Buggy drilling pattern: Bad.txt", log.GetEntry(1).GetText().bytes());
    // A pattern without its file still gives an output object, so the caller meets an empty result
    // and not a null one.
    auto out = m->Write(tmpl, nullptr);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(0, out->GetTextCount()) << "an empty output";
    EXPECT_EQ(1, b->GetDrillingCount());
}

// ---- cap symbols by pattern ----

TEST_F(DrillingPatternTest, CapsArePlacedPerDrillingAndMirroredForTheLeftHand)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle cap = Host().Resources().CreateSymbolDefinition("Cap", nullptr);
    doc.AddToContainer(doc.CreateLocus2D(WorldPt(0, 0)), cap);
    WritePattern(DataFolder(), "cap.TXT", Line("5", "32", "10", "2") + Line("5", "64", "", "2"));
    // The pattern's y goes up in height here: the point (32, 10) from (100, 50, 200) gives x =
    // 132, y = 50 and z = 210. Mirroring changes x alone, to 100 - 32 = 68.
    TransformMatrix at;
    at.SetOffset(WorldPt3(100, 50, 200));
    for (bool mirror : {false, true}) {
        KappenBohrbildListener listener("cap.TXT", "Cap", at, 0, mirror);
        ASSERT_TRUE(ReadDrillingPatternFile(listener.GetPatternName(), &listener)) << "a \".TXT\" name is not extended";
        ASSERT_NE(nullptr, listener.GetGroup());
        MCObjectHandle placed = doc.FirstMember(listener.GetGroup());
        ASSERT_NE(nullptr, placed);
        TransformMatrix m;
        ASSERT_TRUE(doc.GetMatrix(placed, m));
        EXPECT_EQ(mirror ? 68.0 : 132.0, m.Offset().x) << mirror;
        EXPECT_EQ(50.0, m.Offset().y);
        EXPECT_EQ(210.0, m.Offset().z);
        // The pattern's second line has no y, so the cap just found must be the last member of the
        // group.
        EXPECT_EQ(nullptr, doc.NextObject(placed)) << "the line without y is skipped";
    }
}

TEST_F(DrillingPatternTest, NoValidLineOrNoPatternLeavesTheCapsWithoutGroup)
{
    WritePattern(DataFolder(), "broken.txt", Line("5", "", "10", "2"));
    // One pattern exists but has no usable line, the other does not exist. Neither places a cap,
    // and so no group is made that someone would have to delete.
    for (const char* name : {"broken", "absent"}) {
        KappenBohrbildListener listener(name, "Cap", TransformMatrix(), 0, false);
        ReadDrillingPatternFile(name, &listener);
        EXPECT_EQ(nullptr, listener.GetGroup()) << name;
    }
}

}  // namespace
