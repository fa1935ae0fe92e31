#include "FrameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/files/LWLogger.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWPolyRahmen.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "fronts/drawing/SegmentVertices.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

class FrameFoldTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetUpFrameWithPanel();
        frame = MakeRectFrame(1800, 594);
        builder = LWPolyRahmen::Create(frame);
    }
    // A box part lying directly in the frame object.
    MCObjectHandle AddBox(const WorldRect& rect, double height, MCObjectHandle container)
    {
        VWObjectHandle box;
        box.CreateBox(rect, height);
        box.AddToContainer(VWObjectHandle(container));
        box.SetName("Rail{7}");
        return box.GetHandle();
    }
    SegmentVertices Vertices(std::initializer_list<WorldPt> points)
    {
        SegmentVertices v;
        for (const WorldPt& p : points)
            v.Append(p);
        return v;
    }
    int Members(MCObjectHandle container) { return VWObjectHandle(container).CountMembers(); }
    // A developed frame 1000 long and 600 high (stiles and rails, no panel) folded square at `fold`: each
    // member's box and the length its list record gives, sorted.
    std::vector<std::string> FoldedMembers(int fold)
    {
        return FoldedMembers({WorldPt(0, 0), WorldPt(fold, 0), WorldPt(fold, 500)});
    }
    std::vector<std::string> FoldedMembers(const std::vector<WorldPt>& run)
    {
        MCObjectHandle built = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        const MCObjectHandle fields = d().GetParametricRecord(built);
        d().SetRecordField(fields, 1, "1000");
        d().SetRecordField(fields, 2, "600");
        d().SetRecordField(fields, 7, "");
        d().SetRecordField(fields, 12, "2 1 2 1");
        SegmentVertices vertices;
        for (const WorldPt& p : run)
            vertices.Append(p);
        FrameSegmentCache{VWObjectHandle(built)}.SaveVertices(vertices);
        LWPolyRahmen::Create(built)->Regenerate();
        std::vector<std::string> boxes;
        for (MCObjectHandle m = d().FirstMember(built); m; m = d().NextObject(m)) {
            if (d().GetObjectType(m) != ObjectType::kSolidResult && d().GetObjectType(m) != ObjectType::kExtrude)
                continue;
            const WorldCube c = VWObjectHandle(m).Get3DBounds();
            CuttingListInfo record;
            CNCInfo nc;
            ReadFirstCuttingListInfo(m, record, nc);
            char text[192];
            std::snprintf(text, sizeof text, "x %g..%g y %g..%g z %g..%g, listed %d", c.minX, c.maxX, c.minY,
                          c.maxY, c.minZ, c.maxZ, int(record.GetLength()));
            boxes.push_back(text);
        }
        std::sort(boxes.begin(), boxes.end());
        return boxes;
    }

    // The frame of FoldedMembers with a lattice filling resized to its field (x 60..940, z 60..540), folded
    // along `run`: the boxes of the lattice's pieces, sorted.
    std::vector<std::string> FoldedLattice(const std::vector<WorldPt>& run)
    {
        d().RegisterPluginType("Lattice", {{"w", RecordFieldType::kReal, "400"}, {"h", RecordFieldType::kReal, "300"}},
                               [this](MCObjectHandle object) {
                                   MCObjectHandle record = d().GetParametricRecord(object);
                                   const double w = std::atof(d().GetRecordField(record, 1).c_str());
                                   const double h = std::atof(d().GetRecordField(record, 2).c_str());
                                   MCObjectHandle box = d().CreateExtrude(0, 16);
                                   d().AddToContainer(d().CreateRectangle(WorldRect(h, 0, 0, w)), box);
                               });
        MCObjectHandle symbol = d().CreateSymbolDefinition("Lattice 16", nullptr);
        d().AddToContainer(d().CreatePluginObject("Lattice", WorldPt(0, 0), 0), symbol);
        MCObjectHandle built = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        const MCObjectHandle fields = d().GetParametricRecord(built);
        d().SetRecordField(fields, 1, "1000");
        d().SetRecordField(fields, 2, "600");
        d().SetRecordField(fields, 7, "");
        d().SetRecordField(fields, 8, "Lattice 16");
        d().SetRecordField(fields, 9, "True");
        d().SetRecordField(fields, 12, "2 1 2 1");
        SegmentVertices vertices;
        for (const WorldPt& p : run)
            vertices.Append(p);
        FrameSegmentCache{VWObjectHandle(built)}.SaveVertices(vertices);
        LWPolyRahmen::Create(built)->Regenerate();
        MCObjectHandle lattice = nullptr;
        for (MCObjectHandle m = d().FirstMember(built); m; m = d().NextObject(m))
            if (d().GetObjectType(m) == ObjectType::kPluginObject && d().PluginNameOf(d().SlotOf(m)) == "Lattice")
                lattice = m;
        std::vector<std::string> boxes;
        if (!lattice)
            return boxes;
        for (MCObjectHandle m = d().FirstMember(lattice); m; m = d().NextObject(m))
            boxes.push_back(Box(VWObjectHandle(m).Get3DBounds()));
        std::sort(boxes.begin(), boxes.end());
        return boxes;
    }
    static std::string Box(const WorldCube& c)
    {
        const auto r = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
        char text[160];
        std::snprintf(text, sizeof text, "x %g..%g y %g..%g z %g..%g", r(c.minX), r(c.maxX), r(c.minY), r(c.maxY),
                      r(c.minZ), r(c.maxZ));
        return text;
    }

    MCObjectHandle frame = nullptr;
    std::unique_ptr<LWPolyRahmen> builder;
};

TEST_F(FrameFoldTest, TwoSegmentVerticesDoNotFold)
{
    AddBox(WorldRect(20, 0, 0, 1800), 60, frame);
    FrameSegmentCache cache{VWObjectHandle(frame)};
    cache.SaveVertices(Vertices({WorldPt(0, 0), WorldPt(1800, 0)}));
    const int before = Members(frame);
    builder->FoldFrame();
    EXPECT_EQ(before, Members(frame));
}

TEST_F(FrameFoldTest, SignedAngleAndCorrection)
{
    EXPECT_NEAR(0, LWPolyRahmen::SignedAngleDegrees(WorldPt3(1, 0, 0), WorldPt3(5, 0, 0)), 1e-12);
    EXPECT_NEAR(90, LWPolyRahmen::SignedAngleDegrees(WorldPt3(1, 0, 0), WorldPt3(0, 1, 0)), 1e-12);
    EXPECT_NEAR(-90, LWPolyRahmen::SignedAngleDegrees(WorldPt3(1, 0, 0), WorldPt3(0, -1, 0)), 1e-12);
    EXPECT_NEAR(180, LWPolyRahmen::SignedAngleDegrees(WorldPt3(1, 0, 0), WorldPt3(-1, 0, 0)), 1e-12);
    // Panel "Panel 30" is 16 high, no beads; twice (16 + depth).
    builder->SetPanel("Panel 30");
    builder->SetFrontBead("");
    builder->SetBackBead("");
    EXPECT_NEAR(2 * (16 + builder->GetProfileDepth()), builder->GetProfileCorrection(), 1e-9);
    // Each bead's 2-D height counts in as well.
    MakeProfileSymbol("Bead 10", 10, 12);
    MakeProfileSymbol("Bead 8", 8, 5);
    builder->SetFrontBead("Bead 10");
    EXPECT_NEAR(2 * (16 + 12 + builder->GetProfileDepth()), builder->GetProfileCorrection(), 1e-9);
    builder->SetBackBead("Bead 8");
    EXPECT_NEAR(2 * (16 + 12 + 5 + builder->GetProfileDepth()), builder->GetProfileCorrection(), 1e-9);
}

TEST_F(FrameFoldTest, AStraightContinuationCutsWithoutTurning)
{
    MCObjectHandle part = AddBox(WorldRect(20, 0, 0, 1800), 60, frame);
    const int before = Members(frame);
    std::vector<MCObjectHandle> parts{part};
    LWPolyRahmen::FoldState state;
    builder->FoldAtVertex(Vertices({WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1800, 0)}), parts, 0, state);
    EXPECT_NEAR(1000, state.position.x, 1e-9);
    EXPECT_NEAR(0, state.angle, 1e-12);
    ASSERT_EQ(1u, parts.size());
    // The remainder is the cut part, not turned: its bounds stay axis-parallel within the old box.
    const WorldCube box = VWObjectHandle(parts[0]).Get3DBounds();
    EXPECT_GE(box.minX, -1e-6);
    EXPECT_LE(box.maxX, 1800 + 1e-6);
    EXPECT_NEAR(20, box.maxY - box.minY, 1e-6);
    // A new piece before the fold and a renamed remainder.
    const std::string name = VWObjectHandle(parts[0]).GetName().bytes();
    EXPECT_EQ(0u, name.find("Rail{"));
    EXPECT_NE("Rail{7}", name);
    EXPECT_EQ(before + 1, Members(frame));
}

// Both pieces of a folded member have their texture turned across the cut; a frame panel's pieces keep theirs.
TEST_F(FrameFoldTest, FoldedPiecesTurnTheirTextureExceptAFramePanels)
{
    const struct {
        const char* name;
        const char* stem;
        double degrees;
    } cases[] = {{"Rail{7}", "Rail{", 90}, {"FramePanel{2}", "FramePanel{", 0}};
    for (const auto& c : cases) {
        MCObjectHandle part = AddBox(WorldRect(20, 0, 0, 1800), 60, frame);
        VWObjectHandle(part).SetName(c.name);
        std::vector<MCObjectHandle> parts{part};
        LWPolyRahmen::FoldState state;
        builder->FoldAtVertex(Vertices({WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1800, 0)}), parts, 0, state);
        int pieces = 0;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m)) {
            if (VWObjectHandle(m).GetName().bytes().rfind(c.stem, 0) != 0)
                continue;
            ++pieces;
            EXPECT_NEAR(c.degrees * M_PI / 180,
                        d().GetObjectVariable(m, ObjectVariableSelector::kTextureRotation).realValue, 1e-9)
                << c.name;
        }
        EXPECT_EQ(2, pieces) << c.name << ": the piece before the fold and the rest";
    }
}

// At a square corner the rest of the member is turned about the fold point onto the next side.
TEST_F(FrameFoldTest, ASquareCornerTurnsTheRestAboutTheFoldPoint)
{
    MCObjectHandle part = AddBox(WorldRect(20, 0, 0, 1800), 60, frame);
    std::vector<MCObjectHandle> parts{part};
    LWPolyRahmen::FoldState state;
    builder->FoldAtVertex(Vertices({WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}), parts, 0, state);
    ASSERT_EQ(1u, parts.size());
    const WorldCube box = VWObjectHandle(parts[0]).Get3DBounds();
    EXPECT_NEAR(1000, state.position.x, 1e-9);
    EXPECT_NEAR(0, state.position.y, 1e-9);
    // The member's 20 of width now lies across x up to the fold point, its far end 800 up the next side.
    EXPECT_NEAR(980, box.minX, 1e-6);
    EXPECT_NEAR(1000, box.maxX, 1e-6);
    EXPECT_NEAR(800, box.maxY, 1e-6);
    EXPECT_NEAR(60, box.maxZ - box.minZ, 1e-6);

    // The rest was cut by saw body A, kept in it: the mitre's section from 50 before the start to the fold,
    // its far edge drawn back by e = c / tan 45 = c.
    ASSERT_EQ(ObjectType::kSolidResult, d().GetObjectType(parts[0]));
    const MCObjectHandle first = d().FirstMember(parts[0]);
    const MCObjectHandle saw = first ? d().NextObject(first) : nullptr;
    ASSERT_NE(nullptr, saw);
    ASSERT_EQ(ObjectType::kExtrude, d().GetObjectType(saw));
    const MCObjectHandle section = d().FirstMember(saw);
    ASSERT_NE(nullptr, section);
    const double c = builder->GetProfileCorrection();
    std::vector<std::pair<double, double>> corners;
    for (int16_t i = 1; i <= d().GetVertexCount(section); ++i) {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        ASSERT_TRUE(d().GetVertex(section, i, p, type, radius));
        corners.emplace_back(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6);
    }
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ((std::vector<std::pair<double, double>>{{-50, -c}, {-50, 0}, {1000 - c, -c}, {1000, 0}}), corners);
}

TEST_F(FrameFoldTest, AFailingCutKeepsThePieceWhole)
{
    // A 2-D rectangle cannot be sawn by a solid: the part stays, nothing is added or removed.
    VWObjectHandle flat;
    flat.CreateRectangle(WorldRect(20, 0, 0, 1800));
    flat.AddToContainer(VWObjectHandle(frame));
    const int before = Members(frame);
    std::vector<MCObjectHandle> parts{flat.GetHandle()};
    LWPolyRahmen::FoldState state;
    builder->FoldAtVertex(Vertices({WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}), parts, 0, state);
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(before, Members(frame));
    EXPECT_EQ(frame, flat.GetParent().GetHandle());
    EXPECT_NEAR(90, state.angle, 1e-9);
}

TEST_F(FrameFoldTest, PanelObjectsAreCutInTheirOwnContainer)
{
    d().RegisterPluginType("LW Panel", {}, nullptr);
    VWObjectHandle panel;
    panel.CreatePluginObject("LW Panel", WorldPt(0, 0), 0);
    panel.AddToContainer(VWObjectHandle(frame));
    AddBox(WorldRect(16, 0, 0, 1800), 500, panel.GetHandle());
    const int framed = Members(frame);
    std::vector<MCObjectHandle> parts{panel.GetHandle()};
    LWPolyRahmen::FoldState state;
    builder->FoldAtVertex(Vertices({WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1800, 0)}), parts, 0, state);
    // The frame holds no more objects than before: the pieces stay inside the panel.
    EXPECT_EQ(framed, Members(frame));
    EXPECT_EQ(frame, panel.GetParent().GetHandle());
    EXPECT_GE(Members(panel.GetHandle()), 1);
}

// A developed frame 1000 long and 600 high folded square at 500: every member is sawn where the fold is,
// over its whole height, and all that lies after the fold is turned onto the next side.
TEST_F(FrameFoldTest, ABuiltFrameIsSawnAtTheFoldAndItsRestTurned)
{
    const std::vector<std::string> boxes = FoldedMembers(500);
    // No panel, depth 20: c = 40, e = 40 at a square fold; the mitre meets the frame plane at the fold point.
    // Each rail piece is listed at its own length.
    EXPECT_EQ((std::vector<std::string>{
                  "x 0..60 y -20..0 z 0..600, listed 600",      // the near stile, wholly before the fold
                  "x 500..520 y 20..440 z 0..60, listed 420",   // the rails' rests, turned
                  "x 500..520 y 20..440 z 540..600, listed 420",
                  "x 500..520 y 440..500 z 0..600, listed 600",  // the far stile, wholly after the fold, turned
                  "x 60..480 y -20..0 z 0..60, listed 420",     // the rails before the fold
                  "x 60..480 y -20..0 z 540..600, listed 420",
              }),
              boxes);
}

// The same frame with a lattice filling resized to its field (x 60..940, z 60..540), folded square at 500:
// the lattice is sawn where the rails are, the piece before the fold stays in the frame plane and the piece
// after it is turned onto the next side with the rails' rests.
TEST_F(FrameFoldTest, AnAlternativePanelIsSawnAtTheFoldAndItsRestTurned)
{
    EXPECT_EQ((std::vector<std::string>{"x 500..516 y 20..440 z 60..540", "x 60..480 y -16..0 z 60..540"}),
              FoldedLattice({WorldPt(0, 0), WorldPt(500, 0), WorldPt(500, 500)}))
        << "as the rails beside it: x 60..480 y -20..0 before the fold, x 500..520 y 20..440 after it";
}

// The lattice folded square at 300 and again at 700 (a U): each fold saws it, the middle piece turned once
// and the last twice, as the rails beside it; the piece wholly before the second fold is left as it lies.
TEST_F(FrameFoldTest, APanelOverTwoFoldsIsSawnAtEach)
{
    const std::vector<WorldPt> run = {WorldPt(0, 0), WorldPt(300, 0), WorldPt(300, 400), WorldPt(0, 400)};
    std::vector<std::string> rails;
    for (const std::string& box : FoldedMembers(run))
        if (box.find("z 0..60,") != std::string::npos)
            rails.push_back(box);
    EXPECT_EQ((std::vector<std::string>{"x 300..320 y 20..380 z 0..60, listed 360",
                                        "x 60..280 y -20..0 z 0..60, listed 220",
                                        "x 60..280 y 400..420 z 0..60, listed 220"}),
              rails);
    EXPECT_EQ((std::vector<std::string>{"x 300..316 y 20..380 z 60..540", "x 60..280 y -16..0 z 60..540",
                                        "x 60..280 y 400..416 z 60..540"}),
              FoldedLattice(run));
}

// A fold 20 inside the far stile (at 960 of 1000): the saw body after the fold holds the whole stile in its
// box, so no piece before the fold is cut from it, yet the stile does not lie wholly after the fold. It is kept
// whole where it stands rather than dropped: every member stays in the drawing and the list.
TEST_F(FrameFoldTest, AMemberTheCutBeforeTheFoldMissesIsKeptWhole)
{
    const std::vector<std::string> boxes = FoldedMembers(960);
    // The rails end before the saw body's reach and are kept whole too, as a failed cut after the fold keeps them.
    EXPECT_EQ((std::vector<std::string>{
                  "x 0..60 y -20..0 z 0..600, listed 600",
                  "x 60..940 y -20..0 z 0..60, listed 880",
                  "x 60..940 y -20..0 z 540..600, listed 880",
                  "x 940..1000 y -20..0 z 0..600, listed 600",  // the far stile whole, not a turned rest of it
              }),
              boxes);
    bool logged = false;
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        logged = logged || LWLogger::Instance().GetEntry(size_t(i)).GetText().Contains("before the fold failed");
    EXPECT_TRUE(logged);
}

}  // namespace
