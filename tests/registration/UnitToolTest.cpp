// The unit insertion tools in the headless host's tool session: where the cabinet is placed and how it is
// turned by the clicks, the preview outline and box, and the defaults the preview takes its size from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMPIOPreferencesDialog.h"
#include "cabinet/object/UnitInsertionTool.h"
#include "core/files/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/UnitToolEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "sdk/NativePath.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Both insertion tools are registered beside the cabinet type. A test chooses whether the document
// already knows the type, since that decides where the tools take their default size from.
class UnitToolTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {UnitToolRow(), UnitTool3DRow()}, {}, {}}, components);
        RegisterCabinetServices();
        // The folders are set up after the environment has its program folder. The favourite used
        // in the last test is located through them.
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Teardown runs against the order of SetUp: first the tool, then the folders, then the
        // base.
        tools().End();
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    ui::ToolSession& tools() { return userInterface().tools(); }
    // Lists the cabinets that lie directly on the active layer, in drawing order. The tests take
    // the last one as the newest, which holds as long as new objects are added at the end of the
    // layer.
    std::vector<MCObjectHandle> Cabinets()
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle h = drawing().FirstMember(drawing().ActiveLayer()); h; h = drawing().NextObject(h))
            if (KMPIO::IsUnit(h))
                out.push_back(h);
        return out;
    }
    // The angle of the turned x axis in degrees, from -180 to 180. A half turn may come out with
    // either sign, so compare it modulo 360.
    static double Rotation(const TransformMatrix& m) { return std::atan2(m.v[1], m.v[0]) * 180 / kPi; }
    // The extent of the cabinet's faces in its own frame (their vertices are stored there).
    WorldCube OwnExtent(MCObjectHandle object)
    {
        WorldCube extent;
        // A work list replaces recursion: groups found on the way are queued and searched later,
        // at any depth. The order does not matter, since the result is a union.
        std::vector<MCObjectHandle> todo{object};
        while (!todo.empty()) {
            const MCObjectHandle h = todo.back();
            todo.pop_back();
            for (MCObjectHandle m = drawing().FirstMember(h); m; m = drawing().NextObject(m)) {
                if (drawing().GetObjectType(m) == ObjectType::kGroup)
                    todo.push_back(m);
                if (drawing().GetObjectType(m) != ObjectType::kPolygon3D)
                    continue;
                WorldPt3 p;
                // Vertices are numbered from 1, and the first index without a vertex ends the
                // loop. A cabinet without 3-D polygons gives an empty extent, which the caller has
                // to rule out.
                for (int16_t i = 1; drawing().Get3DVertex(m, i, p); ++i)
                    extent.Unite(p);
            }
        }
        return extent;
    }
    // Yields nothing until the document knows the cabinet type; the last test relies on that.
    MCObjectHandle Format() { return Host().Records().GetRecordFormat(kCabinetObjectName); }
    // The type known to the document with its defaults (a first cabinet placed and removed).
    void KnowTheType(const char* width, const char* depth)
    {
        // Creating one object brings the type's record format into the document, and deleting the
        // object leaves the format there. Height is not touched here: the drawing test relies on
        // the type's own default of 720, while the corner test sets it itself.
        drawing().DeleteObject(drawing().CreatePluginObject(kCabinetObjectName, WorldPt(0, 0), 0), false);
        Host().Records().SetRecordFieldDefault(Format(), CabinetParameter::kWidth, width);
        Host().Records().SetRecordFieldDefault(Format(), CabinetParameter::kDepth, depth);
    }
};

TEST_F(UnitToolTest, TheSecondClickTurnsTheCabinetAndShiftRoundsToWholeDegrees)
{
    // A direction of 33.4 degrees, 700 long, which is about (584.4, 385.3). With shift it must
    // come out as 33, without it as 33.4.
    const double r = 33.4 * kPi / 180;
    const WorldPt slant(700 * std::cos(r), 700 * std::sin(r));
    struct Case {
        const char* name;
        bool second;   // a second click at the offset from the first; else one click only
        WorldPt offset;
        bool shift;
        double rotation;
    };
    // The one-click case must stay first, because it supplies the extent the others are compared
    // with. Straight left is written as -180, not 180, since DirectionAngle is compared with it as
    // it stands.
    const Case cases[] = {
        {"one click", false, WorldPt(0, 0), false, 0},
        {"straight left", true, WorldPt(-700, 0), false, -180},
        {"straight below", true, WorldPt(0, -700), false, -90},
        {"straight right", true, WorldPt(700, 0), false, 0},
        {"straight above", true, WorldPt(0, 700), false, 90},
        {"with shift", true, slant, true, 33},
        {"without shift", true, slant, false, 33.4},
    };
    for (const char* tool : {"Unit Tool", "Unit Tool 3D"}) {
        WorldCube unturned;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tool) + ": " + c.name);
            // Cabinets of earlier rounds stay in the drawing, so the count is taken anew and must
            // rise by exactly one.
            const size_t before = Cabinets().size();
            ASSERT_TRUE(tools().Start(tool));
            tools().SetShift(c.shift);
            const WorldPt3 first(1000, 500, 0);
            tools().Click(first);
            if (!c.second) {
                // After a single click the tool waits for a possible second one, and Complete
                // places the cabinet unturned. In the other branch the second click places it
                // without Complete.
                EXPECT_TRUE(tools().Complete());
            } else {
                const WorldPt3 second(first.x + c.offset.x, first.y + c.offset.y, 0);
                // With shift the angle between the points is still 33.4 while the case expects the
                // rounded 33, so the comparison is left out.
                if (!c.shift) {
                    EXPECT_NEAR(c.rotation, UnitTool::DirectionAngle(WorldPt(first.x, first.y),
                                                                     WorldPt(second.x, second.y)), 1e-9);
                }
                tools().Click(second);
            }
            // Shift is let go here, so that it does not carry over into the next round.
            tools().SetShift(false);
            const std::vector<MCObjectHandle> cabinets = Cabinets();
            ASSERT_EQ(before + 1, cabinets.size());
            TransformMatrix m;
            ASSERT_TRUE(drawing().GetMatrix(cabinets.back(), m));
            // The remainder makes angles a full turn apart equal: a matrix read as 180 against the
            // expected -180 differs by 360, which gives 0.
            EXPECT_NEAR(0, std::remainder(Rotation(m) - c.rotation, 360), 1e-9) << Rotation(m);
            EXPECT_NEAR(first.x, m.Offset().x, 1e-9);
            EXPECT_NEAR(first.y, m.Offset().y, 1e-9);
            // At any angle the cabinet stands at the click, as the one not turned does.
            const WorldCube own = OwnExtent(cabinets.back());
            ASSERT_FALSE(own.IsEmpty());
            if (!c.second)
                unturned = own;
            // The extent is measured in the cabinet's own frame, so a turn must leave it as it is.
            // A difference would mean that the body had shifted against its insertion point.
            EXPECT_NEAR(unturned.minX, own.minX, 1e-6);
            EXPECT_NEAR(unturned.maxX, own.maxX, 1e-6);
            EXPECT_NEAR(unturned.minY, own.minY, 1e-6);
            EXPECT_NEAR(unturned.maxY, own.maxY, 1e-6);
            EXPECT_NEAR(unturned.minZ, own.minZ, 1e-6);
            // One undo step named after the tool, holding the new cabinet, which is the selection.
            const std::vector<UndoRecord> undo = drawing().UndoLog();
            // Searching from the end finds the newest step. The range from rbegin to this position
            // then holds just the records written after that step began.
            const auto begin = std::find_if(undo.rbegin(), undo.rend(),
                                            [](const UndoRecord& r) { return r.kind == UndoRecord::kBeginEvent; });
            ASSERT_NE(undo.rend(), begin);
            EXPECT_EQ(TXString(tool), begin->text);
            EXPECT_TRUE(std::any_of(undo.rbegin(), begin, [&](const UndoRecord& r) {
                return r.kind == UndoRecord::kCreate && r.object == cabinets.back();
            }));
            EXPECT_TRUE(drawing().IsSelected(cabinets.back()));
            tools().End();
        }
    }
}

// The mode bar's button runs the insertion point dialog on the tool's corner: OK keeps the corner clicked
// (item 16, code 7) for the cabinets the tool places, Cancel the one before.
TEST_F(UnitToolTest, TheModeBarButtonChoosesTheInsertionPointKeptOnOkOnly)
{
    for (const char* tool : {"Unit Tool", "Unit Tool 3D"}) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(tool) + (ok ? ": OK" : ": Cancel"));
            ASSERT_TRUE(tools().Start(tool));
            bool shown = false;
            // The script has to be in place before Mode is called, because the dialog runs inside
            // that call. The flag proves that the dialog came up at all.
            driver().expect("UnitInsertionPointDialog", [&](ui::Session& s) {
                shown = true;
                s.click(16);
                if (ok)
                    s.ok();
                else
                    s.cancel();
            });
            EXPECT_TRUE(tools().Mode(1, 1));
            EXPECT_TRUE(shown);
            // Two clicks along +x place the cabinet at angle 0, so only the corner differs between
            // the rounds.
            tools().Click(WorldPt3(0, 0, 0));
            tools().Click(WorldPt3(700, 0, 0));
            ASSERT_FALSE(Cabinets().empty());
            // Starts at -1, which is neither of the expected codes.
            int32_t code = -1;
            ASSERT_TRUE(Host().Records().GetRecordFieldLong(drawing().GetParametricRecord(Cabinets().back()),
                                                            CabinetParameter::kInsertionPoint, code));
            // The Cancel round follows the OK round, so the 0 also shows that a chosen corner does
            // not outlive the tool: each Start begins at corner 0 again.
            EXPECT_EQ(ok ? 7 : 0, code);
            tools().End();
        }
    }
}

TEST_F(UnitToolTest, ThePreviewLiesAtTheInsertionCornerOfTheDefaults)
{
    KnowTheType("600", "560");
    Host().Records().SetRecordFieldDefault(Format(), CabinetParameter::kHeight, "720");
    struct Case {
        int32_t corner;
        WorldPt backLeft;  // of the outline for the pointer at (0, 0)
        double bottom;     // of the 3-D box
    };
    // Bit 1 puts the body on the -y side of the pointer, bit 2 on the -x side, and bit 4 above it.
    // Code 0 spans x 0..600, y 0..560 and z -720..0; code 7 spans x -600..0, y -560..0 and z
    // 0..720. Code 9 lies outside this scheme and is drawn like 5, not like 1.
    const Case cases[] = {
        {0, WorldPt(0, 560), -720},   {1, WorldPt(0, 0), -720},   {2, WorldPt(-600, 560), -720},
        {3, WorldPt(-600, 0), -720},  {4, WorldPt(0, 560), 0},    {5, WorldPt(0, 0), 0},
        {6, WorldPt(-600, 560), 0},   {7, WorldPt(-600, 0), 0},   {9, WorldPt(0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        UnitToolState plan;
        UnitTool::ReadToolDefaults(plan);
        EXPECT_DOUBLE_EQ(600, plan.width);
        EXPECT_DOUBLE_EQ(720, plan.height);
        EXPECT_DOUBLE_EQ(560, plan.depth);
        // The corner is set after the defaults are read, because reading them can set it too, as a
        // favourite does in the last test.
        plan.insertionPoint = c.corner;
        WorldPt p[4];
        UnitTool::PreviewCorners(plan, WorldPt(0, 0), p);
        // The outline runs back left, front left, front right, back right. The line checks further
        // down depend on this order.
        EXPECT_EQ(c.backLeft, p[0]);
        EXPECT_EQ(WorldPt(c.backLeft.x, c.backLeft.y - 560), p[1]) << "front left";
        EXPECT_EQ(WorldPt(c.backLeft.x + 600, c.backLeft.y - 560), p[2]);
        EXPECT_EQ(WorldPt(c.backLeft.x + 600, c.backLeft.y), p[3]);

        UnitToolState3D box;
        UnitTool::ReadToolDefaults(box);
        box.insertionPoint = c.corner;
        WorldPt3 b[8];
        UnitTool::PreviewCorners(box, WorldPt3(0, 0, 0), b);
        // Points 0 and 6 are opposite corners, bottom back left and top front right, so the two
        // together fix position and size in all three directions.
        EXPECT_EQ(WorldPt3(c.backLeft.x, c.backLeft.y, c.bottom), b[0]);
        EXPECT_EQ(WorldPt3(c.backLeft.x + 600, c.backLeft.y - 560, c.bottom + 720), b[6]);
    }

    // After the first click the outline turns about it towards the pointer: straight below is -90.
    UnitToolState plan;
    UnitTool::ReadToolDefaults(plan);
    // With corner 5 the back left corner is the insertion point itself, so it stays at the first
    // click whatever the angle.
    plan.insertionPoint = 5;
    plan.firstPointSet = 1;
    plan.firstPoint = WorldPt(100, 100);
    WorldPt p[4];
    // Only the direction to the pointer counts, not its distance. A turn by -90 takes (x, y) to
    // (y, -x): the front left offset (0, -560) becomes (-560, 0), so x is 100 - 560 = -460. The
    // back right offset (600, 0) becomes (0, -600), so y is 100 - 600 = -500.
    UnitTool::PreviewCorners(plan, WorldPt(100, -400), p);
    EXPECT_NEAR(100, p[0].x, 1e-9);
    EXPECT_NEAR(100, p[0].y, 1e-9);
    EXPECT_NEAR(-460, p[1].x, 1e-9) << "the front now faces -x";
    EXPECT_NEAR(-500, p[3].y, 1e-9);
}

TEST_F(UnitToolTest, TheToolsDrawTheOutlineOrInAPlanViewOnlyTheBaseOfTheBox)
{
    KnowTheType("600", "560");
    struct Case {
        const char* tool;
        const char* view;
        size_t lines;
        bool in3D;
    };
    // Twelve lines are the edges of the whole box, four are its base or the flat outline. Only the
    // 3-D tool depends on the view.
    const Case cases[] = {
        {"Unit Tool", "plan", 4, false},
        {"Unit Tool", "rotated", 4, false},
        {"Unit Tool 3D", "plan", 4, true},
        {"Unit Tool 3D", "rotated", 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " in a " + c.view + " view");
        ASSERT_TRUE(tools().SetView(c.view));
        ASSERT_TRUE(tools().Start(c.tool));
        tools().Move(WorldPt3(50, 70, 0));
        const auto& drawn = tools().LastDraw();
        ASSERT_EQ(c.lines, drawn.size());
        // The 3-D tool's lines must be drawn in 3-D and not be marked as preview; for the plan
        // tool that combination must not occur.
        for (const auto& line : drawn)
            EXPECT_EQ(c.in3D, line.in3D && !line.preview);
        // The tool starts at the insertion corner 0 (front left top): the pointer is the outline's front
        // left corner and the box hangs below it.
        const double z = c.in3D ? -720 : 0;
        // The first line runs from back left to front left. With the pointer at (50, 70) and a
        // depth of 560, the back lies at y = 70 + 560 = 630.
        EXPECT_EQ(WorldPt3(50, 630, z), drawn[0].from);
        EXPECT_EQ(WorldPt3(50, 70, z), drawn[0].to);
        tools().End();
    }
}

TEST_F(UnitToolTest, ThePreferencesEditTheTypesDefaultsWhichThePreviewThenShows)
{
    KnowTheType("600", "560");
    for (const char* tool : {"Unit Tool", "Unit Tool 3D"}) {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(tools().Start(tool));
        driver().expect("KMPIOPreferencesDialog", [](ui::Session& s) {
            s.set(KMPIOPreferencesDialog::kWidth, "500");
            s.ok();
        });
        // The dialog writes to the type's defaults, not to a cabinet. The move after it makes the
        // tool draw again, now with the new width.
        ASSERT_TRUE(tools().EditDefaults());
        EXPECT_EQ(TXString("500"), Host().Records().GetRecordFieldDefault(Format(), CabinetParameter::kWidth));
        tools().Move(WorldPt3(0, 0, 0));
        ASSERT_FALSE(tools().LastDraw().empty());
        // The third line starts at the front right corner. At corner 0 with the pointer at the
        // origin, its x is the width itself, so it must be 500 and no longer 600.
        EXPECT_DOUBLE_EQ(500, tools().LastDraw()[2].from.x) << "the front right corner";
        tools().End();
        // The width goes back to 600, otherwise the second tool would find 500 already there and
        // pass without its dialog having changed anything.
        Host().Records().SetRecordFieldDefault(Format(), CabinetParameter::kWidth, "600");
    }
}

TEST_F(UnitToolTest, WithoutTheTypeTheMainFavouriteGivesTheSizeAndTheInsertionCorner)
{
    ASSERT_FALSE(Format()) << "the document does not know the type yet";
    const auto favourite = NativePath::ToNative(GetFavoritesFilePath("Main.txt"));
    // No favourite either: the size stays.
    std::filesystem::remove(favourite);
    // Width and corner start at values of their own, so that an overwrite by some fallback would
    // be noticed.
    UnitToolState kept;
    kept.width = 11;
    kept.insertionPoint = 7;
    UnitTool::ReadToolDefaults(kept);
    EXPECT_DOUBLE_EQ(11, kept.width);
    EXPECT_EQ(7, kept.insertionPoint);

    // The checks below show which line feeds which value: Breite the width, Hoehe the height,
    // Tiefe the depth and Einfuegepunkt the corner.
    WriteFileBytes(favourite, "Name: Wall unit\r\nBreite:610\r\nHoehe:720\r\nTiefe:350\r\nPolyIst:1\r\nEinfuegepunkt:2\r\n");
    UnitToolState state;
    EXPECT_EQ(0, UnitTool::ReadToolDefaults(state));
    EXPECT_DOUBLE_EQ(610, state.width);
    EXPECT_DOUBLE_EQ(720, state.height);
    EXPECT_DOUBLE_EQ(350, state.depth);
    EXPECT_EQ(2, state.insertionPoint);

    // Placed by the tool, the cabinet takes that corner (the type's defaults it reads then keep it).
    ASSERT_TRUE(tools().Start("Unit Tool"));
    tools().Click(WorldPt3(0, 0, 0));
    EXPECT_TRUE(tools().Complete());
    ASSERT_EQ(1u, Cabinets().size());
    // The field is read as text here, so the corner appears as "2".
    EXPECT_EQ(TXString("2"), drawing().GetRecordField(drawing().GetParametricRecord(Cabinets()[0]),
                                                      CabinetParameter::kInsertionPoint));
}

}  // namespace
