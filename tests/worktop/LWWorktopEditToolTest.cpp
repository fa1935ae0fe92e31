// The tool "Worktop Accessories" worked as a user works it (the headless tool session), and its parts
// where the session cannot reach them (a tool on a block of the test's own beside a tool that only
// collects points).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WorktopToolFixture.h"
#include "WorktopTypeFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "geometry/OutlinePolygons.h"
#include "host/HostAlerts.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "registration/RegistrationForm.h"
#include "registration/WorktopAccessoryToolEvents.h"
#include "sdk/IHostUndo.h"
#include "ui/ToolSession.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopEditTool.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"
#include "worktop/ZubehoerAuswahlDialog.h"

namespace {

// The body spans x 0 to 3000 and y 0 to 600 with its back edge at y 600, so a click at y 300 is
// halfway between front and back and (5000, 5000) is well off it.
const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};
// Its back edge on the x axis, as the accessories are measured from the back left: an accessory reaching
// above y 0 would move their origin.
const std::vector<WorldPt> kBehindOrigin = {{0, -600}, {0, 0}, {3000, 0}, {3000, -600}};

// Each test starts with a worktop on kRectangle, held in the inherited fWorktop. Tests whose
// accessories are stored directly replace it through UseWorktopBehindOrigin before they append
// anything, so that the entries go to the new worktop.
class LWWorktopEditToolTest : public WorktopToolFixture {
protected:
    void SetUp() override { SetUpTool(WorktopAccessoryToolRow(), kRectangle); }
    void TearDown() override
    {
        // The chooser is reached through a static accessor, so one registered by a test outlasts
        // the fixture object. Without this line the next test's dialog could still be answered by
        // it.
        AccessoryDialogServices::ChooseCountertopSymbol().Register(nullptr);
        WorktopToolFixture::TearDown();
    }

    // A symbol box w x l x h and its empty companion, in the document.
    void Symbols(const char* name, double w, double l, double h)
    {
        // The width runs along x and the length along y: a SINK of 800 x 500 centred on (1000,
        // 300) is expected at x 600 to 1400 and y 50 to 550.
        MCObjectHandle symbol = d().CreateSymbolDefinition(name, nullptr);
        VWObjectHandle box;
        box.CreateBox(WorldRect(l, 0, 0, w), h);
        d().AddToContainer(box.GetHandle(), symbol);
        // The companion's name, the symbol's with "-S" appended, is the one a placed entry reports
        // as its symbol, while its article is the plain name. The document needs both.
        d().CreateSymbolDefinition(TXString(name) + "-S", nullptr);
    }
    WorktopAccessoryEntries Accessories()
    {
        WorktopAccessoryEntries entries;
        // The list is built anew on each call, so the result shows what the worktop stores at that
        // moment and not what an earlier call read.
        LWWorktopAccessoryList(fWorktop).ReadAll(entries);
        return entries;
    }
    // Call this before appending accessories; those appended earlier would belong to the worktop
    // it replaces.
    void UseWorktopBehindOrigin() { SelectNewWorktop(kBehindOrigin); }
    // The tool started on the sink 800 x 500 x 200: its first click opens the dialog, which chooses the sink
    // centred on its insertion point.
    void StartChoosingTheSink()
    {
        // The symbol has to exist before the dialog opens, because the chooser below hands over
        // nothing but its name.
        Symbols("SINK", 800, 500, 200);
        // Stands in for the user's choice of a symbol: the name goes into info, and true reports
        // that one was chosen.
        AccessoryDialogServices::ChooseCountertopSymbol().Register([](bool, SymbolInfo& info) {
            info.SetSymbolName("SINK");
            return true;
        });
        // A fatal assertion inside a helper leaves only the helper; the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(tools().Start("Worktop Accessories"));
        // Queued here and played when the first click opens the dialog, so this has to be set up
        // before that click.
        driver().expect("Select accessory...", [](ui::Session& s) {
            s.click(ZubehoerAuswahlDialog::kChoose);
            s.check(ZubehoerAuswahlDialog::kOrigin, 0);
            // With this choice the placed entry is expected to have modeX and modeY 1, the centred
            // alignment on both axes.
            s.click(ZubehoerAlignmentView::kBase + 1 + 4);
            s.ok();
        });
    }
    // An accessory 400 x 400 around (x, -300), as the tool stores one.
    WorktopAccessoryEntry Stored(const char* name, double x)
    {
        WorktopAccessoryEntry e;
        e.SetName(name);
        e.SetArticle("SINK");
        // Stored only names the symbols, it does not create them: a test calls Symbols("SINK",
        // ...) as well.
        e.SetSymbol("SINK-S");
        e.SetWidth(400);
        e.SetLength(400);
        // Mode 1 on both axes centres the box on the point, 200 to either side: x 1000 gives x 800
        // to 1200 and y -500 to -100.
        e.modeX = e.modeY = 1;
        e.reference = e.placement = WorldPt3(x, -300, 0);
        WorldPt3 corners[4];
        ComputeAccessoryCornersOrdered(e, e.placement, 0, corners);
        e.localPoint = e.placement;
        return e;
    }
    size_t LayerObjects()
    {
        size_t n = 0;
        // Counts the layer's direct members only. An accessory stored in a worktop does not change
        // the number, whereas a reference marker adds one, which is what the before and after
        // comparisons rely on.
        for (MCObjectHandle h = d().FirstMember(d().ActiveLayer()); h; h = d().NextObject(h))
            ++n;
        return n;
    }
    bool AnyAlert(const char* text)
    {
        // The whole text has to match, not a part of it. Records of earlier steps count too until
        // ClearRecords is called.
        for (const AlertRecord& a : host().alerts().Records())
            if (a.text.bytes() == text)
                return true;
        return false;
    }
    bool AnyUndoStep(const char* title)
    {
        // Other kinds of records may carry text as well, so only the record that opens an undo
        // event counts as a step's title.
        for (const UndoRecord& r : d().UndoLog())
            if (r.kind == UndoRecord::kBeginEvent && r.text.bytes() == title)
                return true;
        return false;
    }

};

TEST_F(LWWorktopEditToolTest, AFreshStartTakesTheDefaultAccessoryWhenItsSymbolsImportAndDisposeResetsTheFile)
{
    // The order matters: the symbols made in the second pass stay in the document, so the pass
    // without them has to come first. The later parts of this test rely on their still being
    // there.
    for (bool symbols : {false, true}) {
        if (symbols)
            Symbols("504032", 500, 500, 160);
        // Written anew in each pass, so that nothing the previous pass saved is read. The file
        // names a mode but no accessory, which makes the tool look for its default.
        WritePreferenceFile(LWWorktopEditTool::kSettingsFile, "ButtonClicked:1\r\n");
        // The collecting tool supplies a running session and its points, while the tool under test
        // works on a block that the test can inspect.
        ASSERT_TRUE(tools().Start("Points"));
        WorktopEditToolData data;
        // The tool object is a temporary over the block. Whatever has to last from Activate to
        // Deactivate is therefore in data, and a second object on the same block carries on from
        // there.
        LWWorktopEditTool(&data).Activate(false);
        EXPECT_EQ(WorktopEditToolData::kInsert, data.mode);
        EXPECT_EQ(symbols ? "504032" : "", data.accessory.GetArticle().bytes());
        EXPECT_DOUBLE_EQ(symbols ? 500 : 0, data.accessory.GetWidth());
        EXPECT_DOUBLE_EQ(symbols ? 500 : 0, data.accessory.GetLength());
        EXPECT_DOUBLE_EQ(symbols ? 160 : 0, data.accessory.GetHeight());
        EXPECT_EQ(fWorktop.GetHandle(), data.currentWorktop.GetHandle()) << "the selected worktop";
        LWWorktopEditTool(&data).Deactivate(false);
        tools().End();
    }
    // A remembered mode comes back at the next start; the end of the tool's data resets the file to mode 1.
    // The settings are written as the tool's events write them: in the library's command frame.
    const auto inFrame = [this](const std::function<void()>& body) {
        RunLibraryEntry(&host(), "test", [&] {
            body();
            return 0;
        });
    };
    ASSERT_TRUE(tools().Start("Points"));
    inFrame([&] {
        // This block dies with the frame, so the mode found by the next block can only have come
        // from the preference file.
        WorktopEditToolData data;
        LWWorktopEditTool(&data).Activate(false);
        LWWorktopEditTool(&data).EnterMode(WorktopEditToolData::kDelete);
        EXPECT_EQ("Click on accessory to delete it.", tools().HelpText().bytes());
        LWWorktopEditTool(&data).Deactivate(false);
    });
    // The delete mode is stored as 3, the same number as its button in the mode bar.
    EXPECT_NE(std::string::npos, PreferenceFile(LWWorktopEditTool::kSettingsFile).find("ButtonClicked:3"));
    // An unsigned char array alone guarantees no more than byte alignment, hence the alignas. The
    // storage stays the test's own; CreateData and DisposeData only begin and end the data's use
    // of it.
    alignas(WorktopEditToolData) unsigned char block[sizeof(WorktopEditToolData)];
    WorktopEditToolData* data = LWWorktopEditTool::CreateData(block);
    inFrame([&] {
        LWWorktopEditTool(data).Activate(false);
        EXPECT_EQ(WorktopEditToolData::kDelete, data->mode);
        EXPECT_TRUE(data->pickMode);
        LWWorktopEditTool(data).Deactivate(false);
        LWWorktopEditTool::DisposeData(data);
    });
    // DisposeData clears the caller's pointer too, so the ended block cannot be reached through it
    // by mistake.
    EXPECT_EQ(nullptr, data);
    const std::string reset = PreferenceFile(LWWorktopEditTool::kSettingsFile);
    // The line end after "Accessory:" proves that the value is empty; without it a remembered
    // article would match as well. For AccessoryType only the presence of the key is checked.
    for (const char* line : {"ButtonClicked:1", "Accessory:\r\n", "AccessoryWidth:0", "AccessoryType:"})
        EXPECT_NE(std::string::npos, reset.find(line)) << line << "\n" << reset;
    inFrame([&] {
        WorktopEditToolData fresh;
        LWWorktopEditTool(&fresh).Activate(false);
        EXPECT_EQ(WorktopEditToolData::kInsert, fresh.mode);
        // The default is taken again because the symbols from the loop's second pass are still in
        // the document.
        EXPECT_EQ("504032", fresh.accessory.GetArticle().bytes()) << "the reset file names no accessory";
        LWWorktopEditTool(&fresh).Deactivate(false);
    });
    tools().End();
    // Without a block nothing happens, and the file stays as it is.
    WritePreferenceFile(LWWorktopEditTool::kSettingsFile, "ButtonClicked:4\r\n");
    WorktopEditToolData* none = nullptr;
    LWWorktopEditTool::DisposeData(none);
    EXPECT_EQ(nullptr, none);
    EXPECT_EQ("ButtonClicked:4\r\n", PreferenceFile(LWWorktopEditTool::kSettingsFile));
}

TEST_F(LWWorktopEditToolTest, StatusAndCursorFollowTheModeAndTheAccessoryUnderTheCursor)
{
    UseWorktopBehindOrigin();
    Symbols("SINK", 400, 400, 200);
    LWWorktopAccessoryList(fWorktop).Append(Stored("", 1000));
    // Apart from its place this entry equals the one before it. The connector's name is the only
    // thing that makes the tool treat it differently.
    LWWorktopAccessoryList(fWorktop).Append(Stored(ConnectorEntryName(0).bytes().c_str(), 2000));
    host().application().programVariables[LWWorktopEditTool::kHighlightSetting] = 1;
    ASSERT_TRUE(tools().Start("Points"));
    WorktopEditToolData data;
    LWWorktopEditTool tool(&data);
    tool.Activate(false);
    ASSERT_TRUE(tools().Move(WorldPt3(1000, -300, 0)));
    EXPECT_EQ(LWWorktopEditTool::kCursorPlace, tool.GetCursor());
    // The click lands in the collecting tool's points, and GetStatus judges by them. In the insert
    // mode a collected click gives kActionComplete; in the delete mode below a click at the same
    // place gives 0.
    ASSERT_TRUE(tools().Click(WorldPt3(1000, -300, 0)));
    EXPECT_EQ(LWWorktopEditTool::kActionComplete, tool.GetStatus()) << "an insert by clicks under way";
    tool.EnterMode(WorktopEditToolData::kDelete);
    EXPECT_TRUE(tools().Points().empty()) << "a pick starts without clicks";
    const struct {
        double x;
        int32_t cursor;
    } cases[] = {{1000, LWWorktopEditTool::kCursorOverAccessory}, {1500, LWWorktopEditTool::kCursorPick},
                 {2000, LWWorktopEditTool::kCursorPick}};
    // The boxes cover x 800 to 1200 and 1800 to 2200. So 1000 is on the ordinary accessory, 1500
    // between the two, and 2000 inside the connector, which gives the same cursor as empty
    // worktop.
    for (const auto& c : cases) {
        ASSERT_TRUE(tools().Move(WorldPt3(c.x, -300, 0)));
        EXPECT_EQ(c.cursor, tool.GetCursor()) << c.x << " (a connector is never highlighted)";
    }
    ASSERT_TRUE(tools().Click(WorldPt3(1000, -300, 0)));
    EXPECT_EQ(0, tool.GetStatus()) << "pick mode leaves the status";
    host().application().programVariables[LWWorktopEditTool::kHighlightSetting] = 0;
    // The last click was on the ordinary accessory, where the cursor was kCursorOverAccessory as
    // long as the setting was 1.
    EXPECT_EQ(LWWorktopEditTool::kCursorPick, tool.GetCursor()) << "no highlight without the setting";
    tool.MouseMove();
    EXPECT_EQ(WorktopEditToolData::kDelete, data.mode);
    tool.Deactivate(false);
    tools().End();
}

// An accessory moved by its shift is sought where the regeneration draws it: its box moved by the shift
// along both axes, not at its pivot.
TEST_F(LWWorktopEditToolTest, TheAccessoryUnderTheCursorIsSoughtWhereItsShiftMovesIt)
{
    UseWorktopBehindOrigin();
    Symbols("SINK", 400, 400, 200);
    // The stored box is centred on (1000, -300); the shifts of 300 and 150 bring its centre to
    // (1300, -150).
    WorktopAccessoryEntry shifted = Stored("", 1000);
    shifted.shiftX = 300;
    shifted.shiftY = 150;
    LWWorktopAccessoryList(fWorktop).Append(shifted);
    host().application().programVariables[LWWorktopEditTool::kHighlightSetting] = 1;
    ASSERT_TRUE(tools().Start("Points"));
    WorktopEditToolData data;
    LWWorktopEditTool tool(&data);
    tool.Activate(false);
    tool.EnterMode(WorktopEditToolData::kDelete);
    // The box 400 x 400 around (1300, -150).
    const struct {
        double x, y;
        int32_t cursor;
    } cases[] = {
        {1300, -150, LWWorktopEditTool::kCursorOverAccessory}, {1480, -20, LWWorktopEditTool::kCursorOverAccessory},
        {1120, -330, LWWorktopEditTool::kCursorOverAccessory}, {1000, -300, LWWorktopEditTool::kCursorPick},
        {1300, -450, LWWorktopEditTool::kCursorPick},          {800, -150, LWWorktopEditTool::kCursorPick},
        {1550, -150, LWWorktopEditTool::kCursorPick},
    };
    // The shifted box covers x 1100 to 1500 and y -350 to 50. (1000, -300) would hit only the
    // unshifted box, and (1300, -450) would hit if the shift were applied along x alone, as the
    // box would then reach down to y -500.
    for (const auto& c : cases) {
        ASSERT_TRUE(tools().Move(WorldPt3(c.x, c.y, 0)));
        EXPECT_EQ(c.cursor, tool.GetCursor()) << c.x << " " << c.y;
    }
    host().application().programVariables[LWWorktopEditTool::kHighlightSetting] = 0;
    tool.Deactivate(false);
    tools().End();
}

TEST_F(LWWorktopEditToolTest, TheReferenceClickMakesAMarkerThatRemovingTheClickDeletes)
{
    // With these symbols present Activate takes the default accessory, so the reference click has
    // one to work with and needs no dialog.
    Symbols("504032", 500, 500, 160);
    ASSERT_TRUE(tools().Start("Points"));
    WorktopEditToolData data;
    LWWorktopEditTool tool(&data);
    tool.Activate(false);
    tool.EnterMode(WorktopEditToolData::kInsertByReference);
    // Counted after the mode is entered and before the click, so that the marker is the only
    // difference to be undone.
    const size_t before = LayerObjects();
    ASSERT_TRUE(tools().Click(WorldPt3(500, 200, 0)));
    // The collecting tool merely records the click; the tool under test acts on it when AddPoint
    // is called. An answer of 0 accepts the click, kRefuseClick rejects it.
    EXPECT_EQ(0, tool.AddPoint());
    ASSERT_NE(nullptr, data.referenceMarker);
    const MCObjectHandle marker = data.referenceMarker;
    EXPECT_TRUE(data.firstClickTaken);
    EXPECT_DOUBLE_EQ(500, data.accessory.reference.x);
    // Activate takes the selected worktop as the one to work on, so the marker must not join the
    // selection.
    EXPECT_FALSE(d().IsSelected(marker));
    // Takes back all that AddPoint did: the marker, firstClickTaken and the reference, whose x
    // returns from 500 to 0.
    tool.RemovePoint();
    EXPECT_EQ(nullptr, data.referenceMarker);
    EXPECT_EQ(before, LayerObjects()) << "the marker is deleted";
    EXPECT_FALSE(data.firstClickTaken);
    EXPECT_DOUBLE_EQ(0, data.accessory.reference.x);
    tool.Deactivate(false);
    tools().End();
}

TEST_F(LWWorktopEditToolTest, TheFirstClickWithoutAnAccessoryOpensTheDialogAndTheNextTwoInsertIt)
{
    StartChoosingTheSink();
    EXPECT_EQ("Insert accessory", tools().HelpText().bytes());
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 300, 0)));
    EXPECT_TRUE(tools().Points().empty()) << "the click that opened the dialog is dropped";
    EXPECT_TRUE(Accessories().empty());
    // The same place as the dropped click, but now an accessory is chosen, so this one fixes the
    // insertion point. The next click gives the direction: from (1000, 300) to (1500, 300) is
    // angle 0.
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 300, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(1500, 300, 0)));
    const WorktopAccessoryEntries placed = Accessories();
    ASSERT_EQ(1u, placed.size());
    const WorktopAccessoryEntry& sink = placed.front();
    EXPECT_EQ("SINK", sink.GetArticle().bytes());
    EXPECT_EQ("SINK-S", sink.GetSymbol().bytes());
    EXPECT_EQ(1, sink.modeX);
    EXPECT_EQ(1, sink.modeY);
    // The dialog was given only a symbol name, so the width comes from the symbol's box.
    EXPECT_DOUBLE_EQ(800, sink.GetWidth());
    EXPECT_NEAR(1000, sink.localPoint.x, 1e-9);
    EXPECT_NEAR(300, sink.localPoint.y, 1e-9);
    EXPECT_NEAR(0, sink.rotation, 1e-9) << "the second click lies along x";
    EXPECT_TRUE(AnyUndoStep("Edit worktop"));
    // A completion without placing clicks inserts nothing more.
    ASSERT_TRUE(tools().Complete());
    EXPECT_EQ(1u, Accessories().size());
    // The sink is found where the worktop draws it, though the worktop lies above its insertion point.
    ASSERT_TRUE(tools().Mode(1, 3));
    // This is 350 to the right of the insertion point and 200 behind it, within the sink's half
    // sizes of 400 and 250 but far from its centre: the hit has to come from the box, not from the
    // point.
    ASSERT_TRUE(tools().Click(WorldPt3(1350, 500, 0)));
    EXPECT_TRUE(Accessories().empty());
    tools().End();
}

// Before its first placing click the chosen accessory follows the cursor as a box: its twelve edges, and
// no other line, around the cursor by its width, length and height.
TEST_F(LWWorktopEditToolTest, TheChosenAccessoryFollowsTheCursorAsTheTwelveEdgesOfItsBox)
{
    StartChoosingTheSink();
    // Used up by opening the dialog. No placing click exists yet when the cursor moves.
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 300, 0)));
    ASSERT_TRUE(tools().Move(WorldPt3(1000, 300, 0)));
    using Edge = std::pair<std::vector<double>, std::vector<double>>;
    // Makes edges comparable: coordinates are rounded to whole units and the smaller end goes
    // first, so a line drawn from b to a gives the same key as one from a to b.
    const auto key = [](const WorldPt3& a, const WorldPt3& b) {
        std::vector<double> p{std::round(a.x), std::round(a.y), std::round(a.z)}, q{std::round(b.x), std::round(b.y), std::round(b.z)};
        return p < q ? Edge{p, q} : Edge{q, p};
    };
    std::set<Edge> drawn;
    // The top is taken from the drawing itself, so the test fixes the box's height of 200 but not
    // the level at which it is drawn.
    double top = -1e9;
    for (const ui::ToolSession::Line& line : tools().LastDraw()) {
        drawn.insert(key(line.from, line.to));
        top = std::max({top, line.from.z, line.to.z});
    }
    // The box centred on the cursor: x 600 to 1400, y 50 to 550, 200 high below its top.
    std::set<Edge> box;
    const double xs[] = {600, 1400}, ys[] = {50, 550}, zs[] = {std::round(top) - 200, std::round(top)};
    // The three bits of i choose x, y and z, and flipping one of them leads to the neighbour along
    // that axis. For i = 5 the corner is (1400, 50, top), and bit 4 leads to j = 1, the corner
    // straight below it.
    for (int i = 0; i < 8; ++i) {
        const WorldPt3 a(xs[i & 1], ys[(i >> 1) & 1], zs[i >> 2]);
        for (int bit : {1, 2, 4}) {
            const int j = i ^ bit;
            box.insert(key(a, WorldPt3(xs[j & 1], ys[(j >> 1) & 1], zs[j >> 2])));
        }
    }
    // The loop inserts each edge from both of its ends, 24 in all, and the ordered keys reduce
    // them to 12.
    ASSERT_EQ(12u, box.size());
    // The set hides repeated lines, so the raw count is checked as well: together with the
    // comparison below it shows that no edge is drawn twice.
    EXPECT_EQ(12u, tools().LastDraw().size());
    EXPECT_EQ(box, drawn);
    // Inserted by a reference point: after the reference click the box still follows the cursor.
    ASSERT_TRUE(tools().Mode(1, 2));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 300, 0)));
    ASSERT_TRUE(tools().Move(WorldPt3(1500, 300, 0)));
    double minX = 1e9, maxX = -1e9;
    for (const ui::ToolSession::Line& line : tools().LastDraw()) {
        minX = std::min({minX, line.from.x, line.to.x});
        maxX = std::max({maxX, line.from.x, line.to.x});
    }
    // The box is the cursor's x 1500 less and plus half the width of 800. Around the reference
    // point it would run from 600 to 1400.
    EXPECT_NEAR(1100, minX, 1e-6);
    EXPECT_NEAR(1900, maxX, 1e-6);
    tools().End();
}

TEST_F(LWWorktopEditToolTest, DeleteAndEditTakeTheAccessoryUnderTheClickButNeverAConnector)
{
    UseWorktopBehindOrigin();
    Symbols("SINK", 400, 400, 200);
    LWWorktopAccessoryList(fWorktop).Append(Stored("", 1000));
    LWWorktopAccessoryList(fWorktop).Append(Stored(ConnectorEntryName(0).bytes().c_str(), 2000));
    // The entries were written straight to the list, so the worktop is regenerated to draw them
    // before the tool searches it.
    VWObjectHandle(fWorktop).Reset();
    ASSERT_TRUE(tools().Start("Worktop Accessories"));
    ASSERT_TRUE(tools().Mode(1, 4));
    // Clicked before any dialog is expected, so one opening here would have no script to answer
    // it.
    ASSERT_TRUE(tools().Click(WorldPt3(2000, -300, 0))) << "a connector: no dialog";
    driver().expect("Edit accessory...", [](ui::Session& s) {
        s.set(ZubehoerAuswahlDialog::kRotation, 90.0);
        s.ok();
    });
    ASSERT_TRUE(tools().Click(WorldPt3(1000, -300, 0)));
    // Both entries keep their order through the edit: the front one is the accessory, the back one
    // the connector.
    ASSERT_EQ(2u, Accessories().size());
    EXPECT_DOUBLE_EQ(90, Accessories().front().rotation);
    EXPECT_DOUBLE_EQ(0, Accessories().back().rotation);
    ASSERT_TRUE(tools().Mode(1, 3));
    ASSERT_TRUE(tools().Click(WorldPt3(2000, -300, 0)));
    EXPECT_EQ(2u, Accessories().size()) << "the connector stays";
    ASSERT_TRUE(tools().Click(WorldPt3(1000, -300, 0)));
    ASSERT_EQ(1u, Accessories().size());
    EXPECT_TRUE(IsConnectorEntryName(Accessories().front().GetName()));
    tools().End();
}

// The options dialog opened from the delete or the edit mode brings the tool back to inserting, as its
// mode bar then shows: the next clicks place the chosen accessory and take none away.
TEST_F(LWWorktopEditToolTest, TheOptionsDialogFromDeleteOrEditReturnsToInserting)
{
    UseWorktopBehindOrigin();
    Symbols("SINK", 400, 400, 200);
    AccessoryDialogServices::ChooseCountertopSymbol().Register([](bool, SymbolInfo& info) {
        info.SetSymbolName("SINK");
        return true;
    });
    for (int32_t pickMode : {3, 4}) {
        // Both passes share one worktop, and the first leaves two accessories on it. Without
        // clearing them the count at the end of the second pass would be wrong.
        LWWorktopAccessoryList(fWorktop).RemoveAll();
        LWWorktopAccessoryList(fWorktop).Append(Stored("", 1000));
        VWObjectHandle(fWorktop).Reset();
        ASSERT_TRUE(tools().Start("Worktop Accessories"));
        ASSERT_TRUE(tools().Mode(1, pickMode));
        // The options button in the second mode group opens the dialog at once, so its script has
        // to be waiting before that button is pressed.
        driver().expect("Select accessory...", [](ui::Session& s) {
            s.click(ZubehoerAuswahlDialog::kChoose);
            s.ok();
        });
        ASSERT_TRUE(tools().Mode(2, 1));
        EXPECT_EQ("Insert accessory", tools().HelpText().bytes()) << pickMode;
        // Falls on the stored accessory on purpose: had the delete mode survived the dialog, this
        // click would take that accessory away instead of setting an insertion point.
        ASSERT_TRUE(tools().Click(WorldPt3(1000, -300, 0)));
        ASSERT_TRUE(tools().Click(WorldPt3(1500, -300, 0)));
        EXPECT_EQ(2u, Accessories().size()) << pickMode << ": the accessory under the click stays, one more is placed";
        tools().End();
    }
}

TEST_F(LWWorktopEditToolTest, CancellingTheDialogOfTheReferenceClickInsertsNothing)
{
    // No symbols are created, so the tool starts without an accessory and the reference click has
    // to ask for one.
    ASSERT_TRUE(tools().Start("Worktop Accessories"));
    ASSERT_TRUE(tools().Mode(1, 2));
    driver().expect("Select accessory...", [](ui::Session& s) { s.cancel(); });
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 300, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(1400, 300, 0)));
    ASSERT_TRUE(tools().Complete());
    EXPECT_TRUE(Accessories().empty());
    tools().End();
}

TEST_F(LWWorktopEditToolTest, AClickWithoutAWorktopIsRefusedWithTheAlertAndLeavesTheData)
{
    // Deselected before Activate, so the tool begins with no worktop to work on.
    d().SetSelected(fWorktop.GetHandle(), false);
    ASSERT_TRUE(tools().Start("Points"));
    WorktopEditToolData data;
    LWWorktopEditTool tool(&data);
    tool.Activate(false);
    ASSERT_TRUE(tools().Click(WorldPt3(5000, 5000, 0)));
    EXPECT_EQ(LWWorktopEditTool::kRefuseClick, tool.AddPoint());
    EXPECT_TRUE(AnyAlert("No worktop is selected"));
    EXPECT_FALSE(data.currentWorktop.IsSet());
    EXPECT_FALSE(data.firstClickTaken);
    // Off the selected worktop: refused without a word.
    d().SetSelected(fWorktop.GetHandle(), true);
    // The alert of the first refusal would otherwise still be in the records and spoil the check
    // for silence.
    host().alerts().ClearRecords();
    // The collecting tool keeps even a refused click, so it is removed by hand before the next
    // one.
    tools().Pop();
    ASSERT_TRUE(tools().Click(WorldPt3(5000, 5000, 0)));
    EXPECT_EQ(LWWorktopEditTool::kRefuseClick, tool.AddPoint());
    EXPECT_TRUE(host().alerts().Records().empty());
    tool.Deactivate(false);
    tools().End();
}

TEST_F(LWWorktopEditToolTest, TheEndOfTheToolGivesTheUsersWorkingPlaneBack)
{
    // The first point is the plane's origin and the other three its axes. The height 77 differs
    // from the 40 that the tool sets, so the two planes cannot be confused.
    const FourPoints3D user(WorldPt3(0, 0, 77), WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1));
    WritePlaneState(user);
    ASSERT_TRUE(tools().Start("Worktop Accessories"));
    FourPoints3D during;
    ReadPlaneState(during);
    EXPECT_DOUBLE_EQ(40, during.Get(0).z) << "on the worktop's top";
    tools().End();
    FourPoints3D after;
    ReadPlaneState(after);
    EXPECT_DOUBLE_EQ(77, after.Get(0).z);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(user.Get(i).x, after.Get(i).x) << i;
        EXPECT_EQ(user.Get(i).y, after.Get(i).y) << i;
        EXPECT_EQ(user.Get(i).z, after.Get(i).z) << i;
    }
}

TEST_F(LWWorktopEditToolTest, ARememberedAccessoryIsPlacedAgainstItsReferencePointAndTheMarkerGoes)
{
    Symbols("SINK", 800, 500, 200);
    // The remembered sizes agree with the symbol made above. Since the file names an accessory,
    // the clicks below need no dialog, and none is expected.
    WritePreferenceFile(LWWorktopEditTool::kSettingsFile,
                        "ButtonClicked:2\r\nAccessory:SINK\r\nAccessoryTemplet:SINK-S\r\nAccessoryWidth:800\r\n"
                        "AccessoryLength:500\r\nAccessoryHeight:200\r\nAccessorySupplier:Holm & Sohn\r\n"
                        "AccessoryType:Sinks\r\n");
    ASSERT_TRUE(tools().Start("Worktop Accessories"));
    EXPECT_EQ("Place accessory via reference point.", tools().HelpText().bytes()) << "the remembered mode";
    // Taken after the start, so anything the start itself adds to the layer is already included.
    const size_t before = LayerObjects();
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 300, 0)));
    EXPECT_EQ(before + 1, LayerObjects()) << "the reference point's marker";
    // In this mode the second click is only collected. The accessory is stored at the completion,
    // unlike the insert by clicks, where the second placing click stores it without one.
    ASSERT_TRUE(tools().Click(WorldPt3(1400, 300, 0)));
    ASSERT_EQ(2u, tools().Points().size()) << "the placing click waits for the completion";
    ASSERT_TRUE(tools().Complete());
    const WorktopAccessoryEntries placed = Accessories();
    ASSERT_EQ(1u, placed.size());
    EXPECT_EQ("SINK", placed.front().GetArticle().bytes());
    // The placing click at x 1400 less the reference click at 1000.
    EXPECT_NEAR(400, placed.front().offsetX, 1e-9) << "from the reference point to the placing click";
    EXPECT_NEAR(1400, placed.front().localPoint.x, 1e-9);
    // The count returns to its old value although an accessory was added, because that one is kept
    // in the worktop and not as an object of the layer.
    EXPECT_EQ(before, LayerObjects()) << "the marker is gone";
    tools().End();
    EXPECT_NE(std::string::npos, PreferenceFile(LWWorktopEditTool::kSettingsFile).find("ButtonClicked:1"))
        << "reset at the end of the tool's data";
}

}  // namespace

// A worktop that has lost its path but still shows its body is hit within its plan bounds, their edges
// included.
TEST_F(LWWorktopEditToolTest, AWorktopWithoutPathIsHitWithinItsPlanBoundsEdgesIncluded)
{
    Symbols("504032", 500, 500, 160);
    // No Reset is called after this, so the body generated from the old path is what remains to be
    // hit.
    ASSERT_TRUE(d().SetPluginPath(fWorktop.GetHandle(), nullptr));
    ASSERT_TRUE(tools().Start("Points"));
    WorktopEditToolData data;
    LWWorktopEditTool tool(&data);
    tool.Activate(false);
    tool.EnterMode(WorktopEditToolData::kInsertByReference);
    // The bounds are x 0 to 3000 and y 0 to 600. Four clicks lie exactly on one side each, and two
    // lie half a unit beyond the back and the right one.
    const struct {
        WorldPt at;
        bool hit;
    } cases[] = {{{500, 600}, true}, {{500, 0}, true},     {{0, 300}, true},
                 {{3000, 300}, true}, {{500, 600.5}, false}, {{3000.5, 300}, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(tools().Click(WorldPt3(c.at.x, c.at.y, 0)));
        EXPECT_EQ(c.hit ? 0 : LWWorktopEditTool::kRefuseClick, tool.AddPoint()) << c.at.x << " " << c.at.y;
        // An accepted click leaves a marker and firstClickTaken behind. Unless they are undone,
        // the next case would no longer be a first click.
        if (data.firstClickTaken)
            tool.RemovePoint();
        // Drops the case's click, accepted or refused, so that each case is judged with one
        // collected point.
        tools().Pop();
    }
    tool.Deactivate(false);
    tools().End();
}
