// The drilling groups of a board drawn as NC objects: grid drillings, cup hinges, connectors, drilling
// patterns with their child drillings, and the edge dimensions of the workpieces.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCGridDrillingObject.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

class NCDrillingGroupsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterNCObjectTypes();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Place(const char* type, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), 0);
        PIOBaseHandler h(object);
        for (const auto& [name, value] : values)
            h.SetText(name, value);
        d().ResetObject(object);
        return object;
    }
    std::vector<MCObjectHandle> Members(MCObjectHandle container, int16_t type = 0)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            if (!type || d().GetObjectType(m) == type)
                out.push_back(m);
        return out;
    }
    std::vector<MCObjectHandle> Drawn(int16_t type = 0) { return Members(d().ActiveLayer(), type); }
    // Centres of the circles among the members.
    std::vector<WorldPt> Circles(MCObjectHandle container)
    {
        std::vector<WorldPt> out;
        for (MCObjectHandle m : Members(container, ObjectType::kOval)) {
            WorldRect r;
            d().GetRectangle(m, r);
            out.push_back(r.Center());
        }
        return out;
    }
    std::vector<DimensionGeometry> Dimensions(MCObjectHandle container)
    {
        std::vector<DimensionGeometry> out;
        for (MCObjectHandle m : Members(container, ObjectType::kDimension)) {
            DimensionGeometry g;
            d().GetDimension(m, g);
            out.push_back(g);
        }
        return out;
    }
};

}  // namespace

TEST_F(NCDrillingGroupsTest, GridDrillingLaysTheRowOnThePitchFromEitherEnd)
{
    const struct {
        const char* length;
        const char* pitch;
        const char* mirror;
        std::vector<double> xs;
    } kRows[] = {
        {"100", "32", "False", {10, 42, 74}},
        {"100", "32", "True", {90, 58, 26}},
        {"30", "32", "False", {10}},
        {"100", "0", "False", {}},
    };
    for (const auto& row : kRows) {
        MCObjectHandle grid = Place("LW NC Grid Drilling", {{"LineLength", row.length}, {"Durchmesser", "5"},
                                                            {"BohrTiefe", "12"}, {"Raster", row.pitch}, {"Start", "10"},
                                                            {"Ende", "10"}, {"LaengeSpiegeln", row.mirror}});
        std::vector<double> xs;
        for (const WorldPt& c : Circles(grid))
            xs.push_back(c.x);
        EXPECT_EQ(row.xs, xs) << row.length << " " << row.pitch << " " << row.mirror;
        EXPECT_EQ(row.xs.empty() ? 2u : 0u, Members(grid, ObjectType::kLocus2D).size()) << row.pitch;
    }
}

TEST_F(NCDrillingGroupsTest, GridDrillingRowDimensionsAndTheFirstDrillingsDiameter)
{
    MCObjectHandle grid = Place("LW NC Grid Drilling",
                                {{"LineLength", "100"}, {"Durchmesser", "5"}, {"BohrTiefe", "12"}, {"Raster", "32"}, {"Start", "10"},
                                 {"Ende", "10"}, {"Bemassung", "Outside"}, {"Abstand", "4"}, {"RasterBemassung", "20"},
                                 {"StartBemassung", "10"}, {"EndBemassung", "30"}});
    const std::vector<DimensionGeometry> dims = Dimensions(grid);
    ASSERT_EQ(4u, dims.size());
    // Only the first drilling's diameter, above it (side 1 is "Top").
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(7.5, 0), WorldPt(12.5, 0)}), dims[0].points);
    EXPECT_EQ(6.5, dims[0].startOffset);
    const struct {
        WorldPt from, to;
        double offset;
    } kRow[] = {{{0, 0}, {10, 0}, -12.5}, {{74, 0}, {100, 0}, -32.5}, {{10, 0}, {42, 0}, -22.5}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((std::vector<WorldPt>{kRow[i].from, kRow[i].to}), dims[i + 1].points) << i;
        EXPECT_EQ(kRow[i].offset, dims[i + 1].startOffset) << i;
        EXPECT_EQ(1, dims[i + 1].orientation) << i;
    }
    // On side 2 the offsets turn positive; one drilling's pitch dimension runs to (0, 0).
    MCObjectHandle one = Place("LW NC Grid Drilling", {{"LineLength", "30"}, {"Durchmesser", "5"}, {"BohrTiefe", "12"}, {"Raster", "32"},
                                                       {"Start", "10"}, {"Ende", "10"}, {"Bemassung", "Inside"},
                                                       {"AussenBemassung", "True"}});
    const std::vector<DimensionGeometry> single = Dimensions(one);
    ASSERT_EQ(4u, single.size());
    EXPECT_EQ(DimensionKind::kDiameter, single[0].kind);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(10, 0), WorldPt(0, 0)}), single[3].points);
    EXPECT_EQ(2.5, single[3].startOffset);
}

TEST_F(NCDrillingGroupsTest, GridDrillingOutOfRangeRowsDrawAsWithoutPitch)
{
    const struct {
        double length, pitch, start;
        size_t circles;
    } kRows[] = {{INFINITY, 32, 10, 0}, {1e6, 1e-6, 10, 0}, {100, NAN, 10, 0}, {100, 32, -INFINITY, 0},
                 {1e300, 1, 1e300, 1}};
    for (const auto& row : kRows) {
        const size_t loci = Drawn(ObjectType::kLocus2D).size(), circles = Drawn(ObjectType::kOval).size();
        NCObjectGridDrillingDrawer drawer(row.length, 5, row.pitch, row.start, 10, false, false, 28, 14);
        drawer.Draw();
        EXPECT_EQ(row.circles ? 0u : 2u, Drawn(ObjectType::kLocus2D).size() - loci) << row.length << " " << row.pitch;
        EXPECT_EQ(row.circles, Drawn(ObjectType::kOval).size() - circles) << row.length << " " << row.pitch;
    }
}

TEST_F(NCDrillingGroupsTest, HingeDowelsBesideTheCupWhichTheDoorEdgeCutsOff)
{
    MCObjectHandle hinge = Place("LW NC Concealed Hinge",
                                 {{"TopfDurchmesser", "35"}, {"BohrTiefe", "13"}, {"KanteTopfAbstand", "5"},
                                  {"TopfDuebel", "True"}, {"TDuebelDurchmesser", "8"}, {"DuebelBohrTiefe", "10"},
                                  {"TDuebelAbstandTopf", "9.5"}, {"DuebelAbstand", "45"}, {"TDuebelPosition", "Right"},
                                  {"Bemassung", "Outside"}, {"TopfBemassung", "5"}, {"DuebelBemassung", "6"},
                                  {"Duebel2Bemassung", "10"}});
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(9.5, 22.5), WorldPt(9.5, -22.5)}), Circles(hinge));
    // The cup is an arc with its chord 5 to the left of the centre.
    ASSERT_EQ(1u, Members(hinge, ObjectType::kArc).size());
    WorldPt a, b;
    d().GetLine(Members(hinge, ObjectType::kLine).at(0), a, b);
    EXPECT_NEAR(-5, a.x, 1e-9);
    EXPECT_NEAR(-5, b.x, 1e-9);
    // Cup (left of it), first dowel (above it) and the dowel position, beyond the cup's radius.
    const std::vector<DimensionGeometry> dims = Dimensions(hinge);
    ASSERT_EQ(3u, dims.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, -17.5), WorldPt(0, 17.5)}), dims[0].points);
    EXPECT_EQ(-22.5, dims[0].startOffset);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(5.5, 22.5), WorldPt(13.5, 22.5)}), dims[1].points);
    EXPECT_EQ(10, dims[1].startOffset);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 0), WorldPt(9.5, 22.5)}), dims[2].points);
    EXPECT_EQ(27.5, dims[2].startOffset);
    EXPECT_EQ(1, dims[2].orientation);
    EXPECT_EQ(WorldPt(0, 1), dims[2].direction);

    // "None" leaves only the X/Y distances.
    PIOBaseHandler h(hinge);
    h.SetText("Bemassung", "None");
    h.SetReal("ControlPoint01X", 30);
    h.SetReal("ControlPoint01Y", -20);
    h.SetBool("AbstandXBemassung", true);
    h.SetBool("AbstandYBemassung", true);
    d().ResetObject(hinge);
    const std::vector<DimensionGeometry> xy = Dimensions(hinge);
    ASSERT_EQ(2u, xy.size());
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, -20)}), xy[0].points);
    EXPECT_EQ((std::vector<WorldPt>{WorldPt(0, -20), WorldPt(30, -20)}), xy[1].points);
}

TEST_F(NCDrillingGroupsTest, HingeCupOfZeroSizeIsAMarkerOnlyWithoutRealDowels)
{
    const struct {
        const char* dowels;
        const char* diameter;
        size_t markerLines;
    } kCases[] = {{"False", "8", 2}, {"True", "0", 2}, {"True", "8", 0}};
    for (const auto& c : kCases) {
        MCObjectHandle hinge = Place("LW NC Concealed Hinge", {{"TopfDuebel", c.dowels}, {"TDuebelDurchmesser", c.diameter},
                                                               {"DuebelBohrTiefe", c.diameter}, {"DuebelAbstand", "45"},
                                                               {"TDuebelAbstandTopf", "9.5"}});
        // The red X of the cup is the only pair of lines without the centre-line style.
        size_t plain = 0;
        for (MCObjectHandle line : Members(hinge, ObjectType::kLine))
            plain += d().GetLineStyle(line) != NCLineStyle::kCentre;
        EXPECT_EQ(c.markerLines, plain) << c.dowels << " " << c.diameter;
    }
}
