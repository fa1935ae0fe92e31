#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "BoardPartFixture.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "model/records/GrainCodes.h"
#include "fronts/builders/JointedBoardBuilder.h"
#include "model/materials/MaterialTemplate.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PartColorTable.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(GrainCodesTest, CodesReadAndWriteBack)
{
    const struct {
        char code;
        bool allowUndefined;
        int value;
        char written;
    } cases[] = {
        {'J', false, 1, '1'}, {'t', false, 1, '1'}, {'j', false, 1, '1'}, {'\1', false, 1, '1'},
        {'0', false, 0, '0'}, {'n', false, 0, '0'}, {'\0', false, 0, '0'}, {'Y', false, 2, '2'},
        {'9', false, 2, '2'}, {'\t', false, 2, '2'}, {'9', true, -1, '9'},
    };
    for (const auto& c : cases) {
        const int value = GrainFromCode(c.code, c.allowUndefined);
        EXPECT_EQ(c.value, value) << int(c.code);
        EXPECT_EQ(c.written, GrainToCode(value, c.allowUndefined)) << int(c.code);
    }
    EXPECT_EQ(-1, GrainFromCode(GrainToCode(-1, true), true));
    EXPECT_EQ('2', GrainToCode(-1, false));
    EXPECT_TRUE(IsGrainSet(1));
    EXPECT_FALSE(IsGrainSet(2));
    // The material and cutting-list forms read the same table.
    EXPECT_EQ(-1, MaterialTemplate::GrainOfCode('9'));
    EXPECT_EQ(2, CuttingListInfo::GrainFromCharacter('9', false));
}

class BoardPartBuilderTest : public BoardPartFixture {
protected:
    // A top board of 19 along face 0 of the space, front-view outline.
    static CADObjectGroup BuildTop(BoardPartBuilder& builder, const BoxBody& body)
    {
        BoundaryKinds kinds(BoundaryKinds::kAbsent);
        BoundaryThicknesses t;
        t.SetTop(19);
        CADObjectGroup group(true);
        builder.BuildBodyType0(group, 1, body, kinds, t, 6);
        return group;
    }
    static void Prepare(BoardPartBuilder& builder)
    {
        builder.SetUpPartKind(32, 1);
        builder.SetBuildOptions(1, 8, 1, 0);
    }
};

TEST_F(BoardPartBuilderTest, ALengthAdditionIsSplitOverTheEndsOfTheRun)
{
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    BoardPartBuilder builder(&unit);
    Prepare(builder);
    builder.SetLengthAddition(4);
    const CADObjectGroup bent = BuildTop(builder, BentSpace());
    const std::vector<Drawn> pieces = Pieces(bent);
    ASSERT_EQ(3u, pieces.size());
    const double expected[3] = {2, 0, 2};
    for (int i = 0; i < 3; ++i) {
        const CuttingListInfo& r = pieces[size_t(i)].record;
        EXPECT_TRUE(pieces[size_t(i)].hasRecord && pieces[size_t(i)].hasNC) << "piece " << i;
        EXPECT_EQ(CuttingListInfo::kVersion, r.GetVersion());
        EXPECT_EQ(expected[i], r.GetLengthAddition()) << "piece " << i;
        EXPECT_EQ(i, r.GetPieceNumber());
        EXPECT_EQ(2, r.GetPiecesMinusOne());
        EXPECT_EQ(32, r.GetPartType());
        EXPECT_EQ(i == 1 ? "" : "incl. 2mm addition", std::string(r.GetRemark().bytes())) << "piece " << i;
        EXPECT_EQ(pieces[size_t(i)].className, Host().Classes().GetClassName(
                                                   DediroVedodir::Instance()->GetClassID(1, false)).bytes());
    }
    EXPECT_LT(pieces[0].record.GetSerialNumber(), pieces[2].record.GetSerialNumber());

    const std::vector<Drawn> single = Pieces(BuildTop(builder, Space()));
    ASSERT_EQ(1u, single.size());
    EXPECT_EQ(4, single[0].record.GetLengthAddition());
    EXPECT_EQ("incl. 4mm addition", std::string(single[0].record.GetRemark().bytes()));
}

TEST_F(BoardPartBuilderTest, ShapedAndGroovedPiecesGetAPlainInvisibleCopy)
{
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    const auto count = [](const std::vector<Drawn>& pieces, bool invisible) {
        int n = 0;
        for (const Drawn& d : pieces)
            n += (d.className == Invisible()) == invisible ? 1 : 0;
        return n;
    };
    const struct {
        const char* what;
        int shape;
        double groove[3];
        uint8_t invisible;
        int visible, copies;
    } cases[] = {
        {"chamfered", 3, {0, 0, 0}, 0, 3, 3},
        {"grooved", 0, {8, 10, 0}, 0, 3, 3},
        {"groove distance only", 0, {0, 0, 3}, 0, 3, 0},
        {"invisible", 0, {8, 10, 0}, 1, 0, 3},
    };
    for (const auto& c : cases) {
        BoardPartBuilder builder(&unit);
        Prepare(builder);
        if (c.shape == 3) {
            const double chamfers[17] = {};
            builder.SetShape3(chamfers);
        }
        builder.SetGroove(c.groove[0], c.groove[1], c.groove[2], 1, 5, 0);
        builder.SetInvisible(c.invisible);
        const std::vector<Drawn> pieces = Pieces(BuildTop(builder, BentSpace()));
        EXPECT_EQ(c.visible, count(pieces, false)) << c.what;
        EXPECT_EQ(c.copies, count(pieces, true)) << c.what;
        for (const Drawn& d : pieces)
            EXPECT_EQ(d.hasRecord, d.className != Invisible() || c.invisible) << c.what;
        // The copies borrowed the settings: the next build sees them again.
        EXPECT_EQ(c.shape, builder.GetShapeMode()) << c.what;
    }
}

TEST_F(BoardPartBuilderTest, TheLayoutFollowsTheOutlineKind)
{
    const int layoutBKind[6] = {0, 0, 2, 2, 1, 1};
    for (int side = 0; side < 6; ++side)
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_EQ(kind == layoutBKind[side], BoardPartBuilder::UsesLayoutB(side, kind)) << side << "/" << kind;

    // Layout B goes through the jointed board builder: one piece, the slab against the side, set in
    // between top and bottom, its record and host object kept.
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    BoardPartBuilder builder(&unit);
    Prepare(builder);
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    kinds.SetTopKind('I');
    kinds.SetBottomKind('I');
    BoundaryThicknesses t;
    t.SetAll(19);
    CADObjectGroup group(true);
    builder.BuildBodyType2(group, 2, Space(), kinds, t, 2);
    ASSERT_TRUE(group.IsValid());
    EXPECT_EQ(1, builder.GetPieceCount());
    const std::vector<Drawn> pieces = Pieces(group);
    ASSERT_EQ(1u, pieces.size());
    ASSERT_NE(nullptr, builder.GetJointedBuilder());
    EXPECT_EQ(pieces[0].object, builder.GetJointedBuilder()->GetHostObject());
    BoxBody b0, b1, b2;
    builder.GetPieceBodies(b0, b1, b2);
    b0.UpdateBounds();
    EXPECT_NEAR(19, b0.GetExtentX(), 1e-9);
    EXPECT_NEAR(700 - 38, b0.GetExtentY(), 1e-9);
    EXPECT_NEAR(400, b0.GetExtentZ(), 1e-9);
}

TEST_F(BoardPartBuilderTest, AGrooveRebatedBackListsItsStepBesideTheGroove)
{
    // A back stepped on its left edge: 19 sides, the step 12 into the side, 8 left of the back's depth.
    const struct {
        const char* what;
        int16_t backKind;
        int outlineKind;
        double machining[3];
    } cases[] = {
        {"groove-rebated back, front view (layout B)", 7, 1, {7, 8, 0}},
        {"grooved back, front view (layout B)", 3, 1, {8, 0, 0}},
        {"groove-rebated back, plan view (layout A)", 7, 0, {8, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CabinetUnit unit;
        MarkMaterialsFilled(unit);
        unit.SetBackKind(c.backKind);
        BoardPartBuilder builder(&unit);
        Prepare(builder);
        builder.SetPartKind(8);
        const double reductions[4] = {12, 0, 0, 0};
        builder.SetSideReductions(1, 8, reductions);
        BoundaryKinds kinds(BoundaryKinds::kAbsent);
        BoundaryThicknesses t;
        t.SetAll(19);
        CADObjectGroup group(true);
        builder.BuildBodyType5(group, c.outlineKind, Space(), kinds, t, 0);
        std::vector<Drawn> pieces = Pieces(group);
        std::erase_if(pieces, [](const Drawn& d) { return !d.hasRecord; });  // the plain copies
        ASSERT_EQ(1u, pieces.size());
        const CuttingListInfo& r = pieces[0].record;
        EXPECT_EQ(8, r.GetPartType());
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.machining[k], r.GetMachiningValue(k + 1), 1e-9) << "value " << k + 1;
    }
}

TEST_F(BoardPartBuilderTest, PartAxesFollowTheReferenceEdgesAndThePartType)
{
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    {
        BoardPartBuilder builder(&unit);
        Prepare(builder);
        const std::vector<Drawn> pieces = Pieces(BuildTop(builder, Space()));
        ASSERT_EQ(1u, pieces.size());
        const CuttingListInfo fresh;
        EXPECT_TRUE(pieces[0].record.GetDirection1() == fresh.GetDirection1()) << "edges 12: no axes written";
    }
    BoardPartBuilder partition(&unit);
    Prepare(partition);
    partition.SetPartKind(5);
    partition.SetReferenceEdges(0, 2);
    const std::vector<Drawn> pieces = Pieces(BuildTop(partition, Space()));
    ASSERT_EQ(1u, pieces.size());
    // Length along z of the body, stored with y and z exchanged.
    const WorldPt3 length = pieces[0].record.GetDirection1();
    EXPECT_NEAR(0, length.x, 1e-9);
    EXPECT_NEAR(1, length.y, 1e-9);
    EXPECT_NEAR(0, length.z, 1e-9);
}

TEST_F(BoardPartBuilderTest, GrainWithRotationModeTwoTurnsTheCoveringFacesOnly)
{
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    unit.SetOutlineKind(2);
    MaterialTemplate veneer;
    veneer.SetGrain(GrainFromCode('J', false));
    BoardPartBuilder builder(&unit);
    Prepare(builder);
    builder.SetMaterial(&veneer);
    builder.SetAngleOffsets(0, kPi / 2, 0);
    BuildTop(builder, Space());
    const std::array<int16_t, 6> roles = GetFaceTextureSources(32, false);
    const double offsets[3] = {0, kPi / 2, 0};
    for (int f = 0; f < 6; ++f) {
        const double turn = roles[size_t(f)] == 2 ? 0.0 : kPi;
        EXPECT_NEAR(offsets[f / 2] + turn, builder.GetFaceTextureAngle(f), 1e-12) << "face " << f;
    }
}

TEST_F(BoardPartBuilderTest, RemarkOperationsKeepTheField)
{
    BoardPartBuilder builder(nullptr);
    builder.SetRemark("oak");
    builder.ReplaceInRemark("ash", " edged");
    EXPECT_EQ("oak edged", std::string(builder.GetTemplate().GetRemark().bytes()));
    builder.ReplaceInRemark("oak", "pine");
    EXPECT_EQ("pine edged", std::string(builder.GetTemplate().GetRemark().bytes()));
    builder.SetRemark(std::string(250, 'x').c_str());
    builder.AppendRemark("12345678");
    const std::string remark = builder.GetTemplate().GetRemark().bytes();
    EXPECT_LE(remark.size(), 255u);
    EXPECT_EQ("12345678", EndOf(builder.GetTemplate().GetRemark(), 8));
    builder.SetPartReference(7, std::string(300, 'r').c_str());
    EXPECT_EQ(255u, builder.GetTemplate().GetPartReferenceText().bytes().size());
}



// A board of 19 between two faces of four corners each, as the builder's twelve edges hold it.
BoxBody BoardOf(const std::array<WorldPt3, 4>& face, const std::array<WorldPt3, 4>& other)
{
    BoxBody body;
    for (int i = 0; i < 4; ++i) {
        body.SetEdgeLine(i, EdgeLine3D(face[size_t(i)], face[size_t((i + 1) % 4)]));
        body.SetEdgeLine(4 + i, EdgeLine3D(other[size_t(i)], other[size_t((i + 1) % 4)]));
        body.SetEdgeLine(8 + i, EdgeLine3D(face[size_t(i)], other[size_t(i)]));
    }
    return body;
}

std::string Bands(const CuttingListInfo& r)
{
    std::string s;
    for (int e = 1; e <= 4; ++e)
        s += (e > 1 ? "/" : "") + std::string(r.GetEdge(e).c_str()) + (r.GetEdgeThickness(e) > 0 ? "" : "-");
    return s;
}

TEST(MitredEdgesTest, OnlyTheMitredEdgesLoseTheirBands)
{
    // Corners (x, y) of a face in a plane of z, or in a plane turned about y by the given angle.
    const auto face = [](double x0, double x1, double y0, double y1, double z, double turn = 0) {
        const auto p = [&](double x, double y) {
            return WorldPt3(x * std::cos(turn) + z * std::sin(turn), y, -x * std::sin(turn) + z * std::cos(turn));
        };
        return std::array<WorldPt3, 4>{p(x0, y0), p(x1, y0), p(x1, y1), p(x0, y1)};
    };
    const double turned = 60 * kPi / 180;
    const struct {
        const char* what;
        int16_t kind;
        double length, width;
        BoxBody body;
        const char* bands;
        bool inCarcass = false;
        bool hingedLeft = false;
        int outline = 0;  // the unit's outline kind: 0 drawn in plan, 1 seen from the front
    } cases[] = {
        // A leaf seen from the front: 1 its hinged edge (its right one unless hinged left), 2 the other, 3 its top,
        // 4 its bottom.
        {"leaf mitred along its left edge and its top", 3, 716, 500,
         BoardOf(face(0, 500, 0, 716, 0), face(19, 500, 0, 697, -19)), "KA1/-/-/KA1"},
        {"leaf hinged left, mitred along its left edge and its top", 3, 716, 500,
         BoardOf(face(0, 500, 0, 716, 0), face(19, 500, 0, 697, -19)), "-/KA1/-/KA1", false, true},
        {"leaf hinged left, mitred along its right edge", 3, 716, 500,
         BoardOf(face(0, 500, 0, 716, 0), face(0, 481, 0, 716, -19)), "KA1/-/KA1/KA1", false, true},
        {"leaf mitred along its right edge", 3, 716, 500,
         BoardOf(face(0, 500, 0, 716, 0), face(0, 481, 0, 716, -19)), "-/KA1/KA1/KA1"},
        {"leaf mitred all round", 3, 716, 500,
         BoardOf(face(0, 500, 0, 716, 0), face(19, 481, 19, 697, -19)), "-/-/-/-"},
        // A pair's leaves in a mitred case of a unit seen from the front, each mitred on its top, bottom and outer
        // edge: the inner edge keeps its band.
        {"right leaf of a pair seen from the front", 3, 736, 296.5,
         BoardOf(face(0, 296.5, 0, 736, 0), face(0, 277.5, 19, 717, -19)), "-/KA1/-/-", false, false, 1},
        {"left leaf of a pair seen from the front, hinged left", 3, 736, 296.5,
         BoardOf(face(0, 296.5, 0, 736, 0), face(19, 296.5, 19, 717, -19)), "-/KA1/-/-", false, true, 1},
        {"leaf seen from the front, mitred all round", 3, 716, 500,
         BoardOf(face(0, 500, 0, 716, 0), face(19, 481, 19, 697, -19)), "-/-/-/-", false, false, 1},
        // A blind front in a mitred case seen from the front, mitred on its sides and top: 1 its left edge, 2 its
        // right, 3 its top, 4 its bottom (over the doors), which keeps its band.
        {"blind front over doors, mitred on its sides and top", 62, 289.3, 900,
         BoardOf(face(0, 900, 0, 289.3, 0), face(19, 881, 0, 270.3, -19)), "-/-/-/KA1", false, false, 1},
        {"tall blind front mitred on its sides and top", 62, 1086, 850,
         BoardOf(face(0, 850, 0, 1086, 0), face(19, 831, 0, 1067, -19)), "-/-/-/KA1", false, false, 1},
        // A corner unit's slanted leaf, turned in plan, mitred along one upright edge against the carcass.
        {"slanted leaf mitred along one upright edge", 3, 716, 438.5,
         BoardOf(face(0, 438.5, 0, 716, 0, turned), face(19, 438.5, 0, 716, -19, turned)), "-/KA1/KA1/KA1"},
        // A drawer front 846 long seen from the front: 1 its upper edge, 2 its lower one, as its program lays it
        // from its lower edge up.
        {"lowest drawer front mitred along its lower edge", 16, 846, 236,
         BoardOf(face(0, 846, 0, 236, 0), face(0, 846, 19, 236, -19)), "KA1/-/KA1/KA1"},
        {"highest drawer front mitred along its upper edge", 16, 846, 236,
         BoardOf(face(0, 846, 0, 236, 0), face(0, 846, 0, 217, -19)), "-/KA1/KA1/KA1"},
        // The cornice's top scribe, 600 long, its ends 3 (left) and 4 (right), mitred at its left end only.
        {"top scribe mitred at its left end", 35, 600, 80,
         BoardOf(face(0, 600, 640, 720, 0), face(19, 600, 640, 720, 19)), "KA1/KA1/-/KA1"},
        {"top scribe mitred at both ends", 35, 600, 80,
         BoardOf(face(0, 600, 640, 720, 0), face(19, 581, 640, 720, 19)), "KA1/KA1/-/-"},
        // A side cornice running back from the front, mitred at its front end (3) against the top scribe.
        {"side cornice mitred at its front end", 48, 350, 80,
         BoardOf({WorldPt3(0, 640, 0), WorldPt3(0, 640, 350), WorldPt3(0, 720, 350), WorldPt3(0, 720, 0)},
                 {WorldPt3(19, 640, 19), WorldPt3(19, 640, 350), WorldPt3(19, 720, 350), WorldPt3(19, 720, 19)}),
         "KA1/KA1/-/KA1"},
        // A carcass top, 700 long and 630 deep (its back at the larger z), its upper face on the carcass's
        // outline. Bevelled by 8 at its back, its upper face the longer, it closes on a mitred back; its lower
        // face the longer, it closes on the board across the back (a trapezoid's slanted side on its back). At
        // its front, its lower face the longer, its edge is cut to a slanted front and stays free. Each bevel
        // is narrower than half the top: only the carcass tells it from a square end drawn a hair off.
        {"top bevelled inwards at its back, in its carcass", 1, 700, 630,
         BoardOf({WorldPt3(0, 19, 0), WorldPt3(700, 19, 0), WorldPt3(700, 19, 630), WorldPt3(0, 19, 630)},
                 {WorldPt3(0, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 0, 622), WorldPt3(0, 0, 622)}),
         "KA1/-/KA1/KA1", true},
        {"top bevelled outwards at its back, in its carcass", 1, 700, 630,
         BoardOf({WorldPt3(0, 19, 0), WorldPt3(700, 19, 0), WorldPt3(700, 19, 622), WorldPt3(0, 19, 622)},
                 {WorldPt3(0, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 0, 630), WorldPt3(0, 0, 630)}),
         "KA1/-/KA1/KA1", true},
        {"top bevelled outwards at its front, in its carcass", 1, 700, 630,
         BoardOf({WorldPt3(0, 19, 8), WorldPt3(700, 19, 8), WorldPt3(700, 19, 630), WorldPt3(0, 19, 630)},
                 {WorldPt3(0, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 0, 630), WorldPt3(0, 0, 630)}),
         "KA1/KA1/KA1/KA1", true},
    };
    // The carcass the top is a layer of: 700 x 780 x 630, its top at y 19.
    const BoxBody carcass =
        BoardOf({WorldPt3(0, 19, 0), WorldPt3(700, 19, 0), WorldPt3(700, 19, 630), WorldPt3(0, 19, 630)},
                {WorldPt3(0, -761, 0), WorldPt3(700, -761, 0), WorldPt3(700, -761, 630), WorldPt3(0, -761, 630)});
    for (const auto& c : cases) {
        CuttingListInfo record;
        record.SetPartType(c.kind);
        record.SetLength(c.length);
        record.SetWidth(c.width);
        record.SetThickness(19);
        for (int e = 1; e <= 4; ++e)
            record.SetEdge(e, "KA1");
        record.SetEdgeThicknesses(1, 1, 1, 1);
        BoardPartBuilder::LeaveMitresUnbanded(record, c.body, c.outline, false, c.inCarcass ? &carcass : nullptr,
                                              c.hingedLeft);
        EXPECT_EQ(c.bands, Bands(record)) << c.what;
    }
}

}  // namespace
