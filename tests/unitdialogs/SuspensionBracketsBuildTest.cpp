// The suspension brackets a unit's regeneration hangs behind its sides: brackets, caps, rail and the
// brackets' machining records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardPartFixture.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/BackModel.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "sdk/IHostResources.h"

namespace {

// Regenerates a whole wall unit with a bracket record in its fitting list and sorts what was
// drawn. A test calls MakeUnit, adds the record from Brackets, then calls Regenerate. At and
// BackOf are only meaningful after that, because Regenerate sets the shift they add.
class SuspensionBracketsBuildTest : public BoardPartFixture {
protected:
    void SetUp() override
    {
        BoardPartFixture::SetUp();
        // Brackets, caps and rail each get a class name of their own. Collect tells them apart by
        // class, so a shared name would mix the lists.
        WriteFileBytes(Configurations() / "Classes.txt",
                       "Prefix:LW-\r\nSchrankAufhaenger:LW-Bracket\r\nAufhaenger-Abdeckkappe:LW-Bracket cap\r\n"
                       "Aufhaenger-Schiene:LW-Rail\r\n");
        IHostDocument& d = Host().Document();
        // Each definition holds a single locus at its origin. The tests look only at a symbol's
        // name and place, so no real geometry is needed.
        for (const char* name : {"Bracket left", "Bracket right", "Cap left", "Cap right"}) {
            MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
            d.AddToContainer(d.CreateLocus3D(WorldPt3(0, 0, 0)), definition);
        }
        // The rail symbol holds nothing but a closed 10 by 30 polygon, the profile that the rail
        // test expects to find copied inside the extrusion.
        MCObjectHandle rail = Host().Resources().CreateSymbolDefinition("Rail profile 1", nullptr);
        MCObjectHandle profile = d.CreatePolygon();
        for (WorldPt p : {WorldPt(0, 0), WorldPt(10, 0), WorldPt(10, 30), WorldPt(0, 30)})
            d.AddVertex(profile, p, VertexType::kCorner, 0, true);
        d.SetClosed(profile, true);
        d.AddToContainer(profile, rail);
        // Two caps 32 to the side of the right bracket's point, towards the middle, 20 apart in height.
        WriteFileBytes(Resources() / "Fittings" / "DrillingPatterns" / "SB-Cap.txt",
                       "# caps\r\n5\t-32\t0\t\t\t\t\t\t\t\t\t\t\t2\t\r\n5\t-32\t20\t\t\t\t\t\t\t\t\t\t\t2\t\r\n");
    }

    // An 800 wide, 720 high, 350 deep wall unit with a grooved back (20 in from the carcass back, 8 wide)
    // and sides of 19, on a plan outline (left, back, right and front edges). The carcass is the outline less
    // the back's allowance: its sides end 322 deep, where the brackets hang.
    void MakeUnit(CabinetUnit& unit, Extended2DPoly& outline, double width = 800)
    {
        MarkMaterialsFilled(unit);
        SetCornerDirectionsAsRead(unit);
        unit.SetHasBack(true);
        unit.SetLeftSideThickness(19);
        unit.SetRightSideThickness(19);
        BackRecord& b = *unit.GetBackModel()->GetRecord();
        b.SetKind(BackRecord::kGrooved);
        b.SetBackSetback(20);
        b.SetBackWidth(8);
        // The edges form a closed loop, each starting where the one before ended. Y runs from the
        // front at 0 to the back at kDepth, so a larger y means further back.
        outline.AppendEdge(WorldPt(0, 0), WorldPt(0, kDepth), 3);
        outline.AppendEdge(WorldPt(0, kDepth), WorldPt(width, kDepth), 6);
        outline.AppendEdge(WorldPt(width, kDepth), WorldPt(width, 0), 4);
        outline.AppendEdge(WorldPt(width, 0), WorldPt(0, 0), 5);
        outline.SetKind(0);
        outline.StoreReferencePoints();
        outline.SaveCurrentPoints();
        unit.SetDimensions(outline, width, 720, kDepth);
    }
    // The grooved back lies within the sides: the carcass is as deep as drawn.
    static constexpr double kDepth = 350, kCarcassBack = kDepth;

    // The record every test starts from. T1 and T2 come back as pattern names A and B of the
    // machining records, and the symbol names match the definitions made in SetUp.
    static FittingRecord Brackets(bool inBack)
    {
        FittingRecord r;
        r.SetComponentCode(kSuspensionBracketCode);
        r.SetComponentId(kSuspensionBracketId);
        r.SetSide(' ');
        r.SetFittingKind(kSuspensionBracketKind);
        r.SetArticleId("SB-L");
        r.SetThirdAccessoryId("Bracket left");
        r.SetT4("Bracket right");
        r.SetT8("Rail profile 1");
        r.SetT16("Cap left");
        r.SetT10("Cap right");
        r.SetT17("IGNORE");
        r.SetT1("SB-Side");
        r.SetT2("SB-Cap");
        // Chooses where the brackets hang: 0 puts them on the carcass back, 1 moves them forward
        // by the back's depth allowance and leaves one cap each.
        r.SetC1(inBack ? 1 : 0);
        // The drop of the rail below the brackets, which the rail test subtracts from the bracket
        // height.
        r.SetD9(16);
        // Regeneration replaces this with the rail length, so a -1 left afterwards means that no
        // rail was built.
        r.SetD10(-1);
        return r;
    }

    // The lists keep the order in which Collect meets the objects, and the tests rely on the left
    // bracket coming first. The handles refer to objects in the host document.
    struct Hung {
        MCObjectHandle group = nullptr;
        std::vector<MCObjectHandle> brackets, caps, rails;
        std::vector<MachiningRecord> records;
        int loci = 0;
    };

    static std::string DefinitionName(MCObjectHandle symbol)
    {
        IHostDocument& d = Host().Document();
        return d.GetObjectName(d.GetSymbolDefinition(symbol)).bytes();
    }

    // Sorts what lies under the container by class; machining records anywhere below.
    static void Collect(MCObjectHandle container, Hung& out)
    {
        IHostDocument& d = Host().Document();
        DediroVedodir& classes = *DediroVedodir::Instance();
        for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
            const int32_t cls = d.GetClassIndex(m);
            const int16_t type = d.GetObjectType(m);
            // The group and the brackets in it share class 95, so the object type has to separate
            // them.
            if (type == ObjectType::kGroup && cls == classes.GetClassID(95, true))
                out.group = m;
            if (type != ObjectType::kGroup && cls == classes.GetClassID(95, true))
                out.brackets.push_back(m);
            if (cls == classes.GetClassID(96, true))
                out.caps.push_back(m);
            if (cls == classes.GetClassID(97, true))
                out.rails.push_back(m);
            if (type == ObjectType::kLocus3D)
                ++out.loci;
            const CADObject object(m);
            if (object.HasDataObject(MachiningRecord::kTag)) {
                MachiningRecord r;
                r.ReadFromStored(object.GetDataObject(MachiningRecord::kTag));
                // Other fittings of the unit may store machining records too; those are passed
                // over.
                if (r.GetComponentCode() == kSuspensionBracketCode)
                    out.records.push_back(r);
            }
            // Descends into every member, so the brackets are found inside their group and the
            // records at whatever depth they hang.
            Collect(m, out);
        }
    }

    // The regeneration moves the drawn parts into the object's frame; the machining records keep the unit's
    // frame, so the first bracket's record gives the move back.
    Hung Regenerate(CabinetUnit& unit, Extended2DPoly& outline)
    {
        const CADObject cabinet = NewCabinet();
        unit.Regenerate(&outline, cabinet, false, false, false, false);
        Hung hung;
        Collect(cabinet.GetHandle(), hung);
        fShift = WorldPt3(0, 0, 0);
        // Record position minus drawn position gives the shift. If the record says x 19 and the
        // bracket is drawn at -381, the shift is 400. It assumes that the first record belongs to
        // the first bracket. With either list empty the shift stays zero and At returns plain
        // drawn positions.
        if (!hung.records.empty() && !hung.brackets.empty())
            fShift = hung.records[0].GetPosition().Offset() - DrawnAt(hung.brackets[0]);
        return hung;
    }

    static WorldPt3 DrawnAt(MCObjectHandle h)
    {
        // Only the offset of the matrix is used; a rotation of the object does not show in the
        // result.
        TransformMatrix m;
        Host().Document().GetMatrix(h, m);
        return m.Offset();
    }
    // Where an object stands in the unit's frame.
    WorldPt3 At(MCObjectHandle h) const { return DrawnAt(h) + fShift; }
    // The back end of a side in the unit's frame.
    double BackOf(MCObjectHandle side) const
    {
        WorldCube b;
        // A null side or one without bounds gives -1, which cannot be confused with the expected
        // back at 350.
        return side && Host().Document().Get3DBounds(side, b) ? b.maxY + fShift.y : -1;
    }
    // From the object's frame to the unit's frame, set afresh by each Regenerate.
    WorldPt3 fShift;
};

TEST_F(SuspensionBracketsBuildTest, WithoutTheRecordThereIsNoBracketGroup)
{
    CabinetUnit unit;
    Extended2DPoly outline;
    MakeUnit(unit, outline);
    const Hung hung = Regenerate(unit, outline);
    EXPECT_EQ(nullptr, hung.group) << "the empty group is dropped";
    EXPECT_TRUE(hung.brackets.empty());
    EXPECT_TRUE(hung.records.empty());
}

// The full case: two brackets, two caps for each, one rail, and one machining record per bracket,
// all compared in the unit's frame.
TEST_F(SuspensionBracketsBuildTest, BracketsHangBehindBothSidesWithCapsPerDrillingAndTheRail)
{
    CabinetUnit unit;
    Extended2DPoly outline;
    MakeUnit(unit, outline);
    unit.GetFittings()->GetList().Add(Brackets(false));
    const Hung hung = Regenerate(unit, outline);
    ASSERT_NE(nullptr, hung.group);
    EXPECT_TRUE(CADObject(hung.group).HasDataObject(MachiningRecord::kSkipGroupTag)) << "the parts collector skips it";

    ASSERT_EQ(2u, hung.brackets.size());
    EXPECT_EQ("Bracket left", DefinitionName(hung.brackets[0]));
    EXPECT_EQ("Bracket right", DefinitionName(hung.brackets[1]));
    const WorldPt3 left = At(hung.brackets[0]), right = At(hung.brackets[1]);
    // The left bracket sits at the inner face of the 19 thick side, the right one at 800 - 19 =
    // 781.
    EXPECT_EQ(19.0, left.x);
    EXPECT_EQ(781.0, right.x) << "inside the right side";
    EXPECT_EQ(kCarcassBack, left.y) << "on the back face of the carcass without the in-back flag";
    EXPECT_EQ(kCarcassBack, BackOf(unit.GetLeftSidePart())) << "where the side ends";
    EXPECT_EQ(kCarcassBack, BackOf(unit.GetRightSidePart()));
    EXPECT_EQ(left.z, right.z);

    // The caps stand on the back: per drilling, 32 towards the middle (for the left bracket the pattern
    // mirrored), moved forward by the back's depth allowance.
    ASSERT_EQ(4u, hung.caps.size());
    const double allowance = unit.GetBackModel()->GetDepthAllowance();
    std::vector<std::string> caps;
    for (MCObjectHandle c : hung.caps) {
        const WorldPt3 p = At(c);
        EXPECT_EQ(kCarcassBack - allowance, p.y);
        caps.push_back(DefinitionName(c) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.z - left.z)));
    }
    // The left caps stand at 19 + 32 = 51 and the right ones at 781 - 32 = 749, each at heights 0
    // and 20 from the bracket. The order is checked too: left bracket first, then by pattern row.
    EXPECT_EQ((std::vector<std::string>{"Cap left 51 0", "Cap left 51 20", "Cap right 749 0", "Cap right 749 20"}),
              caps);

    // The rail: the profile extruded 752 back from 5 inside the right bracket, 16 below it.
    ASSERT_EQ(1u, hung.rails.size());
    MCObjectHandle rail = hung.rails[0];
    IHostDocument& d = Host().Document();
    EXPECT_EQ(ObjectType::kExtrude, d.GetObjectType(rail));
    double bottom = 0, top = 0;
    ASSERT_TRUE(d.GetExtrudeValues(rail, bottom, top));
    // The brackets are 781 - 19 = 762 apart, and 5 comes off at each end, which leaves 752. The
    // extrusion runs from 0 to the negative side of its own z axis.
    EXPECT_EQ(-752.0, bottom);
    EXPECT_EQ(0.0, top);
    MCObjectHandle profile = d.FirstMember(rail);
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(ObjectType::kPolygon, d.GetObjectType(profile)) << "a copy of the symbol's profile";
    TransformMatrix m;
    ASSERT_TRUE(d.GetMatrix(rail, m));
    // Both ends are taken through the rail's matrix, so this checks its direction as well as its
    // start: from 776 it has to reach 776 - 752 = 24, which is 5 inside the left bracket.
    const WorldPt3 start = m.TransformPoint(WorldPt3(0, 0, 0)) + fShift,
                   end = m.TransformPoint(WorldPt3(0, 0, bottom)) + fShift;
    EXPECT_EQ(WorldPt3(776, kCarcassBack, right.z - 16), start);
    EXPECT_NEAR(24, end.x, 1e-9) << "running to the left bracket";
    EXPECT_NEAR(0, end.y - start.y, 1e-9);
    EXPECT_NEAR(0, end.z - start.z, 1e-9);
    const FittingRecord* stored = unit.GetFittings()->GetList().Find(kSuspensionBracketCode, -5, ' ', 39);
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(752.0, stored->GetD10()) << "the rail length goes back into the record";

    // Each bracket drills its side: the pattern names, the side and the back as partner.
    ASSERT_EQ(2u, hung.records.size());
    for (const MachiningRecord& r : hung.records) {
        // Component id -1 marks the left bracket's record. Its source part is kind 0, the right
        // one's kind 31.
        const bool isLeft = r.GetComponentId() == -1;
        EXPECT_EQ(isLeft ? 0 : 31, r.GetSourcePartKind());
        EXPECT_EQ(8, r.GetTargetPartKind());
        EXPECT_EQ(39, r.GetMachiningKind());
        EXPECT_EQ("SB-L", r.GetArticleText().bytes());
        EXPECT_EQ("SB-Side", r.GetPatternNameA().bytes());
        EXPECT_EQ("SB-Cap", r.GetPatternNameB().bytes());
        EXPECT_EQ(1, r.GetCodeA());
        EXPECT_EQ(1, r.GetCodeB()) << "not in the back";
        EXPECT_EQ(isLeft ? left : right, r.GetPosition().Offset());
        EXPECT_EQ(allowance, r.GetOffset().z);
    }
    // The ids must be -1 and -2 in either order; two records for the same side would add up to -2
    // or -4.
    EXPECT_EQ(-3, hung.records[0].GetComponentId() + hung.records[1].GetComponentId());
}

// Changes one condition at a time and checks the counts, and that the record's rail length is
// updated only when a rail is built.
TEST_F(SuspensionBracketsBuildTest, VariantsOfSidesFlagAndWidth)
{
    struct Case {
        const char* what;
        bool inBack, rightSide;
        double width;
        size_t brackets, caps, rails;
        double railLength;  // what the record holds afterwards
    };
    // At a width of 40 the brackets stand at 19 and 21. Taking 5 off at each end of that gap of 2
    // gives -8, so there is no rail and the length stays -1, while brackets and caps are still
    // placed.
    for (const Case& c : {Case{"in the back: one cap per bracket", true, true, 800, 2, 2, 1, 752},
                          Case{"no right side: the rail from the left bracket", false, false, 800, 1, 2, 1, 752},
                          Case{"narrower than its sides and the allowance: no rail", false, true, 40, 2, 4, 0, -1}}) {
        SCOPED_TRACE(c.what);
        CabinetUnit unit;
        Extended2DPoly outline;
        MakeUnit(unit, outline, c.width);
        // Has to come before Regenerate, which builds the sides and hangs the brackets on them.
        unit.SetHasRightSide(c.rightSide);
        unit.GetFittings()->GetList().Add(Brackets(c.inBack));
        const Hung hung = Regenerate(unit, outline);
        EXPECT_EQ(c.brackets, hung.brackets.size());
        EXPECT_EQ(c.caps, hung.caps.size());
        EXPECT_EQ(c.rails, hung.rails.size());
        EXPECT_EQ(c.railLength, unit.GetFittings()->GetList().Find(kSuspensionBracketCode, -5, ' ', 39)->GetD10());
        // Stops the case here if there is no bracket, since the checks below index the first one.
        ASSERT_FALSE(hung.brackets.empty());
        const double allowance = unit.GetBackModel()->GetDepthAllowance();
        if (c.inBack) {
            EXPECT_EQ(kCarcassBack - allowance, At(hung.brackets[0]).y) << "in the back construction";
            // The cap shares the bracket's own point, so the pattern's 32 offset and its second
            // row play no part here.
            EXPECT_EQ(At(hung.brackets[0]), At(hung.caps[0])) << "a single cap on the bracket";
            EXPECT_EQ(2, hung.records[0].GetCodeB());
        }
        if (!c.rightSide) {
            ASSERT_EQ(1u, hung.rails.size());
            // The left bracket is at 19, and 19 - 5 = 14. With a right side the rail starts at the
            // right bracket instead.
            EXPECT_EQ(14.0, At(hung.rails[0]).x) << "5 inside the left bracket's point";
        }
    }
}

// A bracket without its symbol leaves a locus in its place, whereas caps and rail are left out.
TEST_F(SuspensionBracketsBuildTest, MissingSymbolsGiveLociForBracketsAndNothingElse)
{
    CabinetUnit unit;
    Extended2DPoly outline;
    MakeUnit(unit, outline);
    FittingRecord r = Brackets(false);
    // None of these names is among the definitions made in SetUp, so each lookup fails.
    r.SetThirdAccessoryId("Gone left");
    r.SetT4("Gone right");
    r.SetT8("Gone rail");
    r.SetT16("Gone cap");
    r.SetT10("Gone cap");
    unit.GetFittings()->GetList().Add(r);
    const Hung hung = Regenerate(unit, outline);
    ASSERT_EQ(2u, hung.brackets.size());
    // The loci carry the bracket class, which is why Collect still lists them as brackets.
    for (MCObjectHandle b : hung.brackets)
        EXPECT_EQ(ObjectType::kLocus3D, Host().Document().GetObjectType(b));
    EXPECT_TRUE(hung.caps.empty());
    EXPECT_TRUE(hung.rails.empty());
    EXPECT_EQ(2u, hung.records.size()) << "the sides are drilled all the same";
}

// A unit sized overall gives the outline's share to a 30 wide scribe on the left and a 16 double panel on the
// right that stands 25 out at the front: the carcass is narrower, and on a plan outline it starts 25 further
// back, on a front outline it ends 25 short. The brackets stay at the carcass's back corners, inside its sides.
TEST_F(SuspensionBracketsBuildTest, BracketsStayAtTheCarcassCornersPastScribesAndPanels)
{
    for (const bool plan : {true, false}) {
        SCOPED_TRACE(plan ? "plan outline" : "front outline");
        CabinetUnit unit;
        Extended2DPoly outline;
        MakeUnit(unit, outline);
        if (!plan) {
            // Starts from an empty outline, since MakeUnit has already filled this one with the
            // plan edges. The rectangle is width by height, so the depth now comes only from
            // SetDimensions, which is called again.
            outline = Extended2DPoly();
            outline.SetRectangle(800, 720, 1);
            outline.StoreReferencePoints();
            outline.SaveCurrentPoints();
            unit.SetDimensions(outline, 800, 720, kDepth);
        }
        unit.SetPolygonKind(2);
        FillingsRecord& f = *unit.GetFillingsModel()->GetRecord();
        f.SetPosLeft(1);
        f.SetBreiteLinks(30);
        f.SetBlendenstaerkeL(19);
        f.SetDoppelseiteRechts(1);
        f.SetDSstaerkeR(16);
        f.SetDRUeberstandVorne(25);
        unit.GetFittings()->GetList().Add(Brackets(false));
        const Hung hung = Regenerate(unit, outline);
        ASSERT_EQ(2u, hung.brackets.size());
        // On a plan outline the carcass back stays at 350; on a front outline it moves to 350 - 25
        // = 325.
        const double back = plan ? kCarcassBack : kCarcassBack - 25;
        // 30 of scribe and 19 of side give x 49. The height 701 is 19 below the top of the 720
        // high unit.
        EXPECT_EQ(WorldPt3(30 + 19, back, 701), At(hung.brackets[0]));
        // From the right, 16 of panel and 19 of side come off 800, which gives 765.
        EXPECT_EQ(WorldPt3(800 - 16 - 19, back, 701), At(hung.brackets[1]));
        WorldCube side;
        ASSERT_TRUE(Host().Document().Get3DBounds(unit.GetLeftSidePart(), side));
        // The left side grows towards the middle, so its largest x is the inner face, the same 49
        // at which the bracket hangs.
        EXPECT_EQ(49, side.maxX + fShift.x) << "the left side's inner face";
        EXPECT_EQ(back, side.maxY + fShift.y) << "its back end";
        ASSERT_EQ(1u, hung.rails.size());
        // The right bracket's 765 less 5 puts the start of the rail at 760, so the rail follows
        // the carcass and not the outline.
        EXPECT_EQ(800 - 16 - 19 - 5, At(hung.rails[0]).x) << "the rail from inside the right bracket";
    }
}

}  // namespace
