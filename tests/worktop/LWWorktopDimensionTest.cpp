// The worktop part layout: the part layer made anew at its scale, one workpiece per side drawn, its label
// and stop position, the rows of several worktops and the refusal of objects on the part layer.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "core/DialogPreferences.h"
#include "core/ProgramFolders.h"
#include "host/HostAlerts.h"
#include "host/document/HostDrawing.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/PIOBase.h"
#include "hostobjects/VWObjectList.h"
#include "hostobjects/WorktopParameters.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "geometry/VWPolyLine.h"
#include "sdk/NativePath.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopDimension.h"

namespace {

class LWWorktopDimensionTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterNCObjectTypes();
        RegisterWorktopType(d(), [](MCObjectHandle object) { LWWorktop(VWObjectHandle(object)).Regenerate(); });
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    VWObjectHandle Worktop(double x, double y, double w, double depth)
    {
        const VWObjectHandle worktop = NewTestWorktop(
            d(), {WorldPt(x, y), WorldPt(x, y + depth), WorldPt(x + w, y + depth), WorldPt(x + w, y)}, true);
        SetWorktopThickness(worktop, 40);
        Host().Document().ResetObject(worktop.GetHandle());
        return worktop;
    }
    static MCObjectHandle PartLayer()
    {
        const MCObjectHandle h = Host().Document().GetNamedObject("Worktop-Parts");
        return h && Host().Document().GetObjectType(h) == ObjectType::kLayer ? h : nullptr;
    }
    // The workpieces on the part layer, groups entered.
    static std::vector<MCObjectHandle> Workpieces()
    {
        std::vector<MCObjectHandle> out;
        std::vector<MCObjectHandle> todo;
        if (const MCObjectHandle layer = PartLayer())
            todo.push_back(layer);
        IHostDocument& doc = Host().Document();
        while (!todo.empty()) {
            const MCObjectHandle c = todo.back();
            todo.pop_back();
            for (MCObjectHandle m = doc.FirstMember(c); m; m = doc.NextObject(m)) {
                if (doc.GetObjectType(m) == ObjectType::kGroup)
                    todo.push_back(m);
                else if (VWObjectHandle::IsPluginObjectNamed(m, "LW NC Workpiece Polygon"))
                    out.push_back(m);
            }
        }
        return out;
    }
    static std::string Text(MCObjectHandle h, const char* name)
    {
        return PIOBaseHandler(h).GetText(name).c_str();
    }
    // The workpiece's outline where it lies: its path at its location.
    static WorldRect Outline(MCObjectHandle h)
    {
        const VWPolyLine path(Host().PluginObjects().GetPluginPath(h));
        const WorldPt at = Host().Document().GetLocation2D(h);
        WorldRect r = path.BoundsRect();
        return WorldRect(r.top + at.y, r.left + at.x, r.bottom + at.y, r.right + at.x);
    }
    static void Settings(const std::string& text)
    {
        WriteFileBytes(NativePath::ToNative(GetDialogPreferencesPath("PartLayoutSettings.txt")), text);
    }
};

TEST_F(LWWorktopDimensionTest, WithoutWorktopTheLayoutChangesNothingAndTheLayerIsMadeAnewEmpty)
{
    const MCObjectHandle other = d().CreatePolygon();
    VWObjectList selection;
    selection.Append(VWObjectHandle(other));
    LWWorktopDimension none;
    none.CreatePartLayout(selection, Host().Classes().ActiveLayer());
    EXPECT_EQ(nullptr, PartLayer());

    // What the dialog run does after OK: the old layer goes with its contents.
    const MCObjectHandle start = Host().Classes().ActiveLayer();
    const MCObjectHandle old = Host().Classes().CreateLayer("Worktop-Parts");
    Host().Classes().SetActiveLayer(old);
    d().CreatePolygon();
    Host().Classes().SetActiveLayer(start);
    LWWorktopDimension run;
    run.PreparePartLayer(start);
    run.LayoutSelection(selection);
    ASSERT_NE(nullptr, PartLayer());
    EXPECT_EQ(nullptr, Host().Document().FirstMember(PartLayer()));
    EXPECT_EQ(PartLayer(), Host().Classes().ActiveLayer());
}

TEST_F(LWWorktopDimensionTest, WithoutSettingsTheLowerSideIsDrawnOnALayerOfScaleTen)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    VWObjectList selection;
    selection.Append(worktop);
    LWWorktopDimension run;
    run.ReadSettings();
    EXPECT_TRUE(run.MachiningsFromBelow());
    EXPECT_TRUE(run.StopsAtFront());
    run.CreatePartLayout(selection, Host().Classes().ActiveLayer());
    ASSERT_NE(nullptr, PartLayer());
    EXPECT_EQ(10.0, Host().Document().GetObjectVariable(PartLayer(), LayerVariable::kScale).realValue);
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ("LW-Worktop-Lower side", Text(pieces[0], "BezeichnungWS"));
    EXPECT_EQ("1", Text(pieces[0], "AnschlagPosition"));
    EXPECT_EQ(40, PIOBaseHandler(pieces[0]).GetReal("Staerke"));
    const WorldRect r = Outline(pieces[0]);
    EXPECT_NEAR(2000, r.Width(), 1e-6);
    EXPECT_NEAR(600, r.Height(), 1e-6);
    for (const WorldPt p : {WorldPt(r.left, r.top), WorldPt(r.right, r.bottom)})
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(LWWorktopDimensionTest, MachiningsFromAboveDrawTheUpperSide)
{
    Settings("MachiningsFromBelow:0\r\nBemassStab:20\r\n");
    VWObjectList selection;
    selection.Append(Worktop(0, 0, 1200, 600));
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    EXPECT_EQ(20.0, Host().Document().GetObjectVariable(PartLayer(), LayerVariable::kScale).realValue);
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ("LW-Worktop-Upper side", Text(pieces[0], "BezeichnungWS"));
}

TEST_F(LWWorktopDimensionTest, EachWorktopsRowLiesBelowThePreviousByItsHeightAndTheGap)
{
    VWObjectList selection;
    selection.Append(Worktop(0, 0, 2000, 600));
    selection.Append(Worktop(0, 3000, 1000, 800));
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(2u, pieces.size());
    WorldRect a = Outline(pieces[0]), b = Outline(pieces[1]);
    if (a.Width() < b.Width())
        std::swap(a, b);
    EXPECT_NEAR(600 + 250, a.top - b.top, 1e-6);
}

TEST_F(LWWorktopDimensionTest, StopPositionComesFromThePartOriginsLine72)
{
    WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetCamlinkerFilePath("PartOrigins"))) / "Shop.txt",
                   "72\tHL\tVR\t0\r\n");
    WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetCamlinkerFilePath("PartOrigins"))) / "Other.txt", "71\tHL\tHL\t0\r\n");
    const struct {
        const char* origin;
        int side;
        const char* stop;
    } cases[] = {
        {"", kWorktopLowerSide, "1"},          {"Shop", kWorktopLowerSide, "4"},
        {"Shop", kWorktopUpperSide, "2"},      {"Other", kWorktopLowerSide, "1"},
        {"Missing", kWorktopLowerSide, "1"},   {"..\\Shop", kWorktopLowerSide, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stop, std::string(LWWorktopDimension::StopPosition(c.origin, c.side).c_str()))
            << c.origin << " " << c.side;
}

TEST(LWWorktopDimensionPieces, APieceWithoutFrontEdgeTakesAngleZeroAndTheOthersKeepTheirOwn)
{
    // An L: the front runs along y 0 and then up x 2000; the middle piece has no edge on it.
    const VWPolyLine front(std::vector<WorldPt>{WorldPt(0, 0), WorldPt(2000, 0), WorldPt(2000, 2000)});
    const VWPolyLine first(std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
    const VWPolyLine middle(std::vector<WorldPt>{WorldPt(1000, 100), WorldPt(1000, 600), WorldPt(1400, 600), WorldPt(1400, 100)});
    const VWPolyLine last(std::vector<WorldPt>{WorldPt(1400, 0), WorldPt(2000, 0), WorldPt(2000, 2000), WorldPt(1400, 2000)});
    std::vector<double> angles;
    for (const VWPolyLine* piece : {&first, &middle, &last})
        angles.push_back(LWWorktopDimension::PieceAngle(front, *piece));
    ASSERT_EQ(3u, angles.size());
    EXPECT_NEAR(0, angles[0], 1e-9) << "the closing edge (1000,0)-(0,0) runs from the last vertex to the first";
    EXPECT_NEAR(0, angles[1], 1e-9);
    EXPECT_NEAR(180, angles[2], 1e-9) << "(1400,0)-(2000,0)";
}

TEST(LWWorktopDimensionPieces, ATurnedPieceMovesItsStopPosition)
{
    const struct {
        const char* stop;
        double a;
        int side;
        const char* turned;
    } cases[] = {
        {"4", 45, kWorktopUpperSide, "3"},  {"1", 45, kWorktopUpperSide, "4"},  {"1", -45, kWorktopUpperSide, "2"},
        {"4", 300, kWorktopUpperSide, "1"}, {"2", 180, kWorktopUpperSide, "2"}, {"1", 0, kWorktopUpperSide, "1"},
        {"1", -45, kWorktopLowerSide, "4"}, {"1", 45, kWorktopLowerSide, "2"},  {"3", 180, kWorktopLowerSide, "3"},
        {"X", 45, kWorktopUpperSide, "X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.turned, std::string(LWWorktopDimension::TurnedStopPosition(c.stop, c.a, c.side).c_str()))
            << c.stop << " " << c.a << " " << c.side;
}

TEST_F(LWWorktopDimensionTest, ObjectsOnThePartLayerAreRefusedBeforeAnythingIsDeleted)
{
    const MCObjectHandle start = Host().Classes().ActiveLayer();
    const MCObjectHandle layer = Host().Classes().CreateLayer("Worktop-Parts");
    Host().Classes().SetActiveLayer(layer);
    const MCObjectHandle onLayer = d().CreatePolygon();
    Host().Classes().SetActiveLayer(start);
    VWObjectList selection;
    selection.Append(VWObjectHandle(onLayer));
    EXPECT_TRUE(LWWorktopDimension::SelectionOnPartLayer(selection));
    LWWorktopDimension().RunPartLayout(selection);
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos,
              HostAlerts::Describe(alerts().Records()[0]).find("You cannot create a Part Layout for objects on this layer."));
    EXPECT_EQ(layer, PartLayer());
    EXPECT_EQ(onLayer, Host().Document().FirstMember(layer));
}

}  // namespace
