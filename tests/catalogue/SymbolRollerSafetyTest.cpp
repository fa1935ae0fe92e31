// The symbol roller where it must hold against the host and the files it reads: handles kept whole in the
// tool data, a Shift choice that owns its object, the choice dialog on small screens, and the cache file's
// lines, character set and unusable contents.

#include <type_traits>

#include "SymbolRollerFixture.h"

#include "catalogue/SymbolRollerCache.h"
#include "catalogue/SymbolRollerDialogs.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "catalogue/SymbolRollerTool.h"
#include "geometry/OutlinePolygons.h"
#include "sdk/IHostTools.h"

using namespace ui;

// The host's handles are wider than 32 bits: the run kept between events must hold them whole.
static_assert(std::is_same_v<decltype(SymbolRollerObjectRecord::definition), MCObjectHandle>);
static_assert(std::is_same_v<decltype(SymbolRollerObjectRecord::placed), MCObjectHandle>);

namespace {

// Only the events these tests need, handled as the host-facing tool layer does.
struct ToolLayer : IToolEventSink {
    // The two data events return before a SymbolRollerTool is made. At creation the host's block
    // has not been through Init yet, and at disposal it is being given up, so a tool built on it
    // would have no usable data behind it.
    int32_t OnToolEvent(IHost*, ToolEventData& e) override
    {
        if (e.event == ToolEvent::kCreateData) {
            data = SymbolRollerToolData::Init(e.data);
            return 0;
        }
        if (e.event == ToolEvent::kDisposeData) {
            SymbolRollerToolData::Dispose(data);
            data = nullptr;
            return 0;
        }
        SymbolRollerTool tool(static_cast<SymbolRollerToolData*>(e.data));
        switch (e.event) {
        case ToolEvent::kActivate:
            tool.SetUpModeBar();
            // The mode bar is set up whatever the message is, but Activate runs for message 0
            // alone; other messages answer 0.
            return e.message == 0 ? tool.Activate() : 0;
        case ToolEvent::kAddPoint: return tool.AddPoint();
        case ToolEvent::kPopPoint: tool.PopPoint(); return 0;
        case ToolEvent::kComplete: tool.Complete(); return 0;
        default: return 0;
        }
    }
    // What Init made of the host's block, kept so that a test can read the run between events. It
    // is null before creation and after disposal, so the records may be read only while the tool
    // has its data.
    SymbolRollerToolData* data = nullptr;
};

class SymbolRollerSafetyTest : public SymbolRollerFixture {
protected:
    std::filesystem::path CacheIn(const std::filesystem::path& root) const
    {
        return root / "Libraries" / "Roller" / SymbolRollerCache::kFileName;
    }

    ToolLayer layer;
};

}  // namespace

// The click at 700 leaves room for A-600 but not for B-900, so one symbol stands from x = 0 to 600
// and no dialog is expected for it. The Shift click then offers B-900 too, and the chosen symbol
// has to start at x = 600.
TEST_F(SymbolRollerSafetyTest, ShiftChoiceIsPlacedAtTheEndOfTheRunAsAnObjectOfItsOwn)
{
    AddBox(d(), "A-600", 600);
    AddBox(d(), "B-900", 900);
    SymbolRollerPreferences::SetSelectByDialog(true);
    ASSERT_TRUE(host().Tools().RegisterTool("Symbol Roller", &layer, sizeof(SymbolRollerToolData)));
    ASSERT_TRUE(tools().Start("Symbol Roller"));
    tools().Click({0, 0, 0});
    tools().Click({700, 0, 0});
    ASSERT_EQ(1u, layer.data->records.size());

    tools().SetShift(true);
    // Item 29 is the list of candidates and index 1 its second entry, B-900. The expectation is
    // queued before the click because the dialog opens and closes within it.
    driver().expect("SymbolRollerChooseDialog", [](Session& s) { s.select(29, 1).ok(); });
    tools().Click({5000, 5000, 0});
    tools().SetShift(false);
    const SymbolRollerObjectRecords& run = layer.data->records;
    ASSERT_EQ(2u, run.size()) << "Continue keeps the run going";
    EXPECT_EQ("B-900", d().GetObjectName(run[1].definition).bytes());
    EXPECT_NEAR(600, run[1].x, 1e-9) << "placed at the end of the run, not at the click";
    EXPECT_NEAR(0, run[1].y, 1e-9);
    EXPECT_EQ(2u, Instances());

    // The dialog's candidates are gone by now: popping must still find the object it placed.
    ASSERT_TRUE(tools().Pop());
    EXPECT_EQ(1u, layer.data->records.size());
    EXPECT_EQ(1u, Instances());
}

TEST_F(SymbolRollerSafetyTest, ChoiceDialogStaysOnSmallScreens)
{
    AddBox(d(), "A", 600);
    SymbolRollerObjectStore store;
    SymbolRollerObjectList candidates;
    store.GetAllObjects(candidates);
    const struct {
        int screenWidth, screenHeight, x, y;
    } cases[] = {
        {800, 600, 400, 598},  // mouse at the bottom edge
        {40, 30, 20, 15},      // a screen smaller than the dialog
        {800, 600, -50, -50},  // mouse reported left of and above the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " at " << c.x << "," << c.y);
        env().screenWidth = c.screenWidth;
        env().screenHeight = c.screenHeight;
        NoteCursorPosition(Point{c.x, c.y});
        driver().expect("SymbolRollerChooseDialog", [&c](Session& s) {
            const Rect r = s.dialog().WindowRectOnScreen();
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            // A screen 30 high cannot hold the dialog, so the bottom edge is tested only where the
            // window fits. The left and top edges must stay on the screen in either case.
            if (r.bottom - r.top <= c.screenHeight) {
                EXPECT_LE(r.bottom, c.screenHeight);
            }
            s.select(29, 0).ok();
        });
        AbstractSymbolRollerObject* chosen = nullptr;
        bool done = true;
        ChooseSymbolRollerObject(candidates, chosen, done);
        // The same pointer is expected, not an equal object: the choice points into the candidates
        // list, so the list must outlive its use.
        EXPECT_EQ(candidates.Get(0), chosen);
    }
}

TEST_F(SymbolRollerSafetyTest, CacheKeepsSolidSymbolsInTheSystemCharacterSetWithCrLfLines)
{
    hostdoc::HostDrawing lib;
    // The hex escape ends at the n, which is no hex digit, so the name holds the single byte E4
    // where UTF-8 would need two.
    AddBox(lib, "Sch\xE4nke", 600);
    MCObjectHandle flat = lib.CreateSymbolDefinition("Flat", nullptr);
    lib.AddToContainer(lib.CreateRectangle(WorldRect(0, 0, -500, 500)), flat);
    AddBox(lib, "Tall", 800);
    std::filesystem::create_directories(CacheIn(programDir()).parent_path());
    std::string error;
    ASSERT_TRUE(SaveDrawing(lib, (CacheIn(programDir()).parent_path() / "Cabinets.lwd").string(), error)) << error;

    // The library lies in the program's tree, while the cache is written to the user's tree, which
    // is where the next line reads it.
    ASSERT_TRUE(SymbolRollerCache("Roller").Build());
    const std::string text = ReadFileBytes(CacheIn(userDir()));
    EXPECT_EQ(0u, text.find("Sch\xE4nke:OTHER\r\n")) << "the name's bytes as the host holds them";
    EXPECT_EQ(std::string::npos, text.find("Flat")) << "a symbol without 3-D objects is left out";
    EXPECT_NE(std::string::npos, text.find("\r\nTall:OTHER\r\n"));
    // Walks over every line feed and asks for a carriage return before it. The test for at > 0
    // comes first, so that a file starting with a line feed fails instead of reading before the
    // text.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "lone LF at " << at;

    SymbolRollerPreferences::SetSource(kRollerSourceLibrary);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    SymbolRollerLibraryObjectStore store;
    store.Fill();
    ASSERT_EQ(2, store.GetCount());
    EXPECT_EQ("Sch\xE4nke", store.GetDefinitions()[0]->GetName().bytes());
}

TEST_F(SymbolRollerSafetyTest, UnusableCacheContentsReadAsEmpty)
{
    // The first entry gives its length of 11 because it starts with a zero byte; taken as a plain
    // C string it would end there and be empty.
    const std::string contents[] = {
        std::string("\x00\xFF\xFE\x01garbage", 11),
        "Head:PIO\r\n",                             // cut off after the head
        "Head:PIO\r\nQ(0; 0\r\n\r\n",  // bounds that do not parse
    };
    SymbolRollerPreferences::SetSource(kRollerSourceLibrary);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    for (const std::string& bytes : contents) {
        // Each pass overwrites the file of the pass before, so Read and Fill both meet exactly
        // these bytes. Comparing them afterwards shows that Fill took the file as present and left
        // it alone, although it yielded no symbol.
        WriteFileBytes(CacheIn(programDir()), bytes);
        int entries = 0;
        SymbolRollerCache("Roller").Read([&entries](const TXString&, const TXString&, const WorldRect&,
                                                    const TXString&) { ++entries; });
        EXPECT_EQ(0, entries) << testing::PrintToString(bytes);
        SymbolRollerLibraryObjectStore store;
        store.Fill();
        EXPECT_EQ(bytes, ReadFileBytes(CacheIn(programDir()))) << "an existing cache is not rebuilt";
    }
}
