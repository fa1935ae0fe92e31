#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UnitFixture.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/Texture.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PartColorTable.h"
#include "model/records/SpanValueTable.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/TopModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

class UnitRegenerationTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        WriteFileBytes(Configurations() / "Classes.txt", "Prefix:LW-\r\nKseiteL:LW-Side\r\nTuer:LW-Door\r\n");
        WriteFileBytes(Configurations() / "IDFormulas.txt", "UnitID:[?UNITNAME]\r\nPartID:[?PARTNO]\r\n");
        WithoutFittingsCatalogue();
    }
    // A 3-D face of the class-table entry's class inside the object.
    static MCObjectHandle AddFace(const CADObject& object, int32_t entry, const std::vector<WorldPt3>& points)
    {
        IHostDocument& d = Host().Document();
        MCObjectHandle face = d.Create3DPolygon();
        for (const WorldPt3& p : points)
            d.Add3DVertex(face, p, false);
        d.SetClosed(face, true);
        d.SetClassIndex(face, DediroVedodir::Instance()->GetClassID(entry, true));
        d.AddToContainer(face, object.GetHandle());
        return face;
    }
    static int CountMembers(const CADObject& object, int16_t type)
    {
        int n = 0;
        for (MCObjectHandle m = Host().Document().FirstMember(object.GetHandle()); m; m = Host().Document().NextObject(m))
            n += Host().Document().GetObjectType(m) == type ? 1 : 0;
        return n;
    }
    static std::vector<std::vector<uint8_t>> Records(const CADObject& object)
    {
        std::vector<std::vector<uint8_t>> out;
        for (DataObject d = object.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = object.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            const uint8_t* bytes = d.GetRecord();
            out.emplace_back(bytes, bytes + Host().Records().GetDataObjectSize(d.GetHandle()) - kDataObjectPrefixSize);
        }
        return out;
    }
};

TEST_F(UnitRegenerationTest, TheHoleRowGridStepsFromTheTopOfTheInnerHeight)
{
    CabinetUnit unit;
    unit.SetHeight(720);
    unit.SetGridSpacing(32);
    unit.SetEnteredGridStartOffset(-64);
    unit.SetEnteredGridEndOffset(64);
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindTopLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.SetCornerKindTopRight('S');
    unit.ComputeHoleRowGrid();
    EXPECT_EQ(64, unit.GetGridEndOffset());
    EXPECT_EQ(80, unit.GetGridStartOffset());

    // Inner heights that differ keep the entered offsets.
    unit.SetHasTopBoard(true);
    unit.SetCornerKindTopLeft('B');
    unit.ComputeHoleRowGrid();
    EXPECT_EQ(64, unit.GetGridStartOffset());
    EXPECT_EQ(64, unit.GetGridEndOffset());

    // A spacing of 0 never steps.
    unit.SetCornerKindTopLeft('S');
    unit.SetGridSpacing(0);
    unit.ComputeHoleRowGrid();
    EXPECT_EQ(64, unit.GetGridStartOffset());
}

// A centred grid of 32 lays its rows about the middle of the inner height (720): the first hole the first
// step of 32 from the middle below the entered start, the last the same above the entered end; without
// the 32 grid the entered offsets stay.
TEST_F(UnitRegenerationTest, ACentredGridStepsFromTheMiddleOfTheInnerHeight)
{
    const struct {
        double start, end;
        bool grid32;
        double firstHole, lastHole;
    } cases[] = {
        {100, 100, true, 104, 104},
        {150, 60, true, 168, 72},
        {100, 100, false, 100, 100},
    };
    for (const auto& c : cases) {
        CabinetUnit unit;
        unit.SetHeight(720);
        unit.SetGridSpacing(32);
        unit.SetHasCentredHoleRow(true);
        unit.SetHasHoleRow32(c.grid32);
        unit.SetEnteredGridStartOffset(c.start);
        unit.SetEnteredGridEndOffset(c.end);
        for (auto set : {&CabinetUnit::SetCornerKindBottomLeft, &CabinetUnit::SetCornerKindTopLeft,
                         &CabinetUnit::SetCornerKindBottomRight, &CabinetUnit::SetCornerKindTopRight})
            (unit.*set)('S');
        unit.ComputeHoleRowGrid();
        EXPECT_EQ(c.firstHole, unit.GetGridStartOffset()) << c.start << " " << c.end << " " << c.grid32;
        EXPECT_EQ(c.lastHole, unit.GetGridEndOffset()) << c.start << " " << c.end << " " << c.grid32;
    }
}

// A carcass of 19 sides with top and bottom, joints through the sides: the unit the oblique outlines adjust.
void MakeObliqueUnit(CabinetUnit& unit)
{
    unit.SetCarcassJointKind('I');
    unit.SetLeftSideThickness(19);
    unit.SetRightSideThickness(19);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
}

TEST_F(UnitRegenerationTest, ObliqueFrontCornersMoveAlongTheFrontByTheSideThickness)
{
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(0, 0), WorldPt(0, 600), 3);
    outline.AppendEdge(WorldPt(0, 600), WorldPt(600, 600), 6);
    outline.AppendEdge(WorldPt(600, 600), WorldPt(600, 100), 4);
    outline.AppendEdge(WorldPt(600, 100), WorldPt(0, 0), 5);
    outline.SetKind(0);
    outline.StoreReferencePoints();

    CabinetUnit unit;
    MakeObliqueUnit(unit);
    for (auto set : {&CabinetUnit::SetCornerKindTopLeft, &CabinetUnit::SetCornerKindTopRight,
                     &CabinetUnit::SetCornerKindBottomLeft, &CabinetUnit::SetCornerKindBottomRight})
        (unit.*set)('B');
    Extended2DPoly unchanged = outline;
    EXPECT_EQ(0, unit.AdjustObliqueOutline(unchanged)) << "every board corner runs through";

    unit.SetCornerKindTopLeft('S');
    Extended2DPoly copy = outline;
    ASSERT_EQ(1, unit.AdjustObliqueOutline(copy));
    int front = -1;
    ASSERT_TRUE(copy.FindSide(5, front));
    // The left side's normal is (-1, 0): the corner first moves to (19, 0), then along the front line
    // (through the right side's inner corner) until it lies 19 outside the inner face again.
    const double leftY = -19.0 * 100 / 562;
    EXPECT_NEAR(0, copy.GetStartPoint(front).x, 1e-9);
    EXPECT_NEAR(leftY, copy.GetStartPoint(front).y, 1e-9);
    EXPECT_NEAR(600, copy.GetEndPoint(front).x, 1e-9);
    EXPECT_NEAR(100 + 19.0 * (100 - leftY) / 581, copy.GetEndPoint(front).y, 1e-9);

    Extended2DPoly frontView = outline;
    frontView.SetKind(1);
    EXPECT_EQ(0, unit.AdjustObliqueOutline(frontView)) << "only a plan outline";
}

// An outline that starts half way along its front comes back with the front's edges together: the first
// edge begins a side, so no side runs over the start (the sides' edges would otherwise be split).
TEST_F(UnitRegenerationTest, AnObliqueOutlineStartsAtTheBeginningOfASide)
{
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(300, 50), WorldPt(0, 0), 5);
    outline.AppendEdge(WorldPt(0, 0), WorldPt(0, 600), 3);
    outline.AppendEdge(WorldPt(0, 600), WorldPt(600, 600), 6);
    outline.AppendEdge(WorldPt(600, 600), WorldPt(600, 100), 4);
    outline.AppendEdge(WorldPt(600, 100), WorldPt(300, 50), 5);
    outline.SetKind(0);
    outline.StoreReferencePoints();

    CabinetUnit unit;
    MakeObliqueUnit(unit);
    unit.SetCornerKindTopLeft('S');
    Extended2DPoly copy = outline;
    ASSERT_EQ(1, unit.AdjustObliqueOutline(copy));
    std::string codes;
    for (int i = 0; i < copy.GetVertexCount(); ++i)
        codes += std::to_string(copy.GetSideCode(i));
    EXPECT_EQ("55364", codes) << "the front's two edges, then the left side, the back and the right side";
}

TEST_F(UnitRegenerationTest, WithoutAFrontTreeEachBoundaryHasOneSpanOverTheOutline)
{
    CabinetUnit unit;
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(false);
    unit.SetHasLeftSide(true);
    unit.SetHasRightSide(false);
    unit.SetCornerKindTopLeft('B');
    unit.SetShelfOverhangLeftTop(10);
    unit.SetPolygonKind(1);
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    unit.ComputeBoundaryLists(&outline);
    struct Case {
        SpanValueTable* table;
        double start, end;
        bool joined;
    };
    // Polygon kind 1 takes no insets; other kinds start the top and bottom spans left of the outline.
    for (const Case& c : {Case{&unit.GetTopSpanTable(), 0, 600, true}, Case{&unit.GetBottomSpanTable(), 0, 600, false},
                          Case{&unit.GetLeftSpanTable(), 0, 720, true}, Case{&unit.GetRightSpanTable(), 0, 720, false}}) {
        ASSERT_EQ(1, c.table->GetCount());
        EXPECT_EQ(c.start, c.table->GetSpan(0).start);
        EXPECT_EQ(c.end, c.table->GetSpan(0).end);
        EXPECT_EQ(c.joined, c.table->GetSpan(0).joined);
    }
    unit.SetPolygonKind(0);
    unit.ComputeBoundaryLists(&outline);
    EXPECT_EQ(-10, unit.GetTopSpanTable().GetSpan(0).start) << "the left inset";
    EXPECT_EQ(1, unit.GetTopSpanTable().GetCount()) << "the tables start empty each time";
}

TEST_F(UnitRegenerationTest, MembersAreAlignedToTheInsertionPoint)
{
    // A board of a class that is neither carcass nor plinth spans x 100..700, y 0..560, z 0..720: no
    // plinth member is found, so a plinth lifts the unit by its height (100), the insertion height by
    // itself (30) and a bottom cover on the plinth by its thickness (25).
    struct Case {
        int16_t insertionPoint;
        bool plinth, coverOnPlinth;
        double insertionHeight;
        WorldPt3 offset;
    };
    for (const Case& c : {Case{0, false, false, 0, WorldPt3(-100, 0, -720)},
                          Case{7, false, false, 0, WorldPt3(-700, -560, 0)},
                          Case{0, true, false, 0, WorldPt3(-100, 0, -620)},
                          Case{4, true, false, 30, WorldPt3(-100, 0, 130)},
                          Case{0, true, true, 0, WorldPt3(-100, 0, -595)},
                          Case{7, true, true, 30, WorldPt3(-700, -560, 155)},
                          Case{3, false, false, 30, WorldPt3(-700, -560, -690)}}) {
        const CADObject cabinet = NewCabinet();
        AddFace(cabinet, 2, {WorldPt3(100, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 560, 720), WorldPt3(100, 560, 720)});
        CabinetUnit unit;
        unit.SetHasPlinth(c.plinth);
        unit.SetPlinthHeight(100);
        unit.SetInsertionHeight(c.insertionHeight);
        unit.GetTopModel()->GetRecord()->SetHasBottomCover(c.coverOnPlinth);
        unit.GetTopModel()->GetRecord()->SetBottomCoverOnPlinth(c.coverOnPlinth);
        const WorldPt3 moved = unit.AlignToInsertionPoint(cabinet, c.insertionPoint, false);
        const std::string label = std::to_string(c.insertionPoint) + (c.plinth ? " plinth" : "") +
                                  (c.coverOnPlinth ? " cover on plinth" : "");
        EXPECT_EQ(c.offset.x, moved.x) << label;
        EXPECT_EQ(c.offset.y, moved.y) << label;
        EXPECT_EQ(c.offset.z, moved.z) << label;
        WorldCube bounds;
        ASSERT_TRUE(Host().Document().Get3DBounds(Host().Document().FirstMember(cabinet.GetHandle()), bounds));
        EXPECT_EQ(100 + c.offset.x, bounds.minX);
        EXPECT_EQ(720 + c.offset.z, bounds.maxZ);
        WorldPt3 stored;
        EXPECT_EQ(c.offset.z, unit.GetInsertionOffset(stored).z) << label;
    }
}

// A cabinet turned in plan stands at its insertion point at any angle: the members are measured in the
// cabinet's own frame, where the drawing's bounds of a turned board are wider than the board.
TEST_F(UnitRegenerationTest, ATurnedCabinetIsAlignedInItsOwnFrame)
{
    for (double angle : {-45.0, 30.0, 90.0, 180.0, -135.0}) {
        const CADObject cabinet = NewCabinet();
        Host().Document().SetMatrix(cabinet.GetHandle(), TransformMatrix::RotationZ(angle).Then(
                                                             TransformMatrix::Translation(1000, 500, 0)));
        AddFace(cabinet, 2,
                {WorldPt3(100, 40, 0), WorldPt3(700, 40, 0), WorldPt3(700, 690, 2100), WorldPt3(100, 690, 2100)});
        CabinetUnit unit;
        const WorldPt3 moved = unit.AlignToInsertionPoint(cabinet, 0, false);
        const std::string label = "turned by " + std::to_string(angle);
        EXPECT_NEAR(-100, moved.x, 1e-9) << label;
        EXPECT_NEAR(-40, moved.y, 1e-9) << label;
        EXPECT_NEAR(-2100, moved.z, 1e-9) << label;
        TransformMatrix m;
        ASSERT_TRUE(Host().Document().GetMatrix(cabinet.GetHandle(), m));
        EXPECT_NEAR(1000, m.Offset().x, 1e-9) << label << ": the cabinet stays where it was placed";
        EXPECT_NEAR(500, m.Offset().y, 1e-9) << label;
    }
}

TEST_F(UnitRegenerationTest, ThePlanLeavesOutTheClassesOfClasses2D)
{
    WriteFileBytes(Configurations() / "Classes2D.txt", "LW-Door:0\r\nLW-Side:1\r\n");
    const CADObject cabinet = NewCabinet();
    AddFace(cabinet, 2, {WorldPt3(0, 0, 0), WorldPt3(19, 0, 0), WorldPt3(19, 560, 0), WorldPt3(0, 560, 0)});
    AddFace(cabinet, 21, {WorldPt3(0, -30, 0), WorldPt3(600, -30, 0), WorldPt3(600, -10, 0), WorldPt3(0, -10, 0)});
    AddFace(cabinet, 2, {WorldPt3(0, 0, 0), WorldPt3(0.5, 0, 0), WorldPt3(0.5, 1, 0)});  // too small for the plan
    CabinetUnit unit;
    unit.DrawPlan(cabinet, false, nullptr, true);
    ASSERT_EQ(1, CountMembers(cabinet, ObjectType::kPolygon));
    WorldRect plan;
    for (MCObjectHandle m = Host().Document().FirstMember(cabinet.GetHandle()); m; m = Host().Document().NextObject(m))
        if (Host().Document().GetObjectType(m) == ObjectType::kPolygon) {
            ASSERT_TRUE(Host().Document().Get2DBounds(m, plan));
        }
    EXPECT_EQ(19, plan.right) << "the side only: the door is left out";
    EXPECT_EQ(560, plan.top);
    // The extent of every member is marked by four invisible loci.
    EXPECT_EQ(4, CountMembers(cabinet, ObjectType::kLocus2D));
    const int32_t invisible = Host().Classes().FindClass("LW-Invisible");
    ASSERT_GT(invisible, 0);

    // Without the file the plan takes every class, after the reader's alert.
    std::filesystem::remove(Configurations() / "Classes2D.txt");
    const CADObject other = NewCabinet();
    AddFace(other, 21, {WorldPt3(0, -30, 0), WorldPt3(600, -30, 0), WorldPt3(600, -10, 0), WorldPt3(0, -10, 0)});
    unit.DrawPlan(other, false, nullptr, true);
    EXPECT_EQ(1, CountMembers(other, ObjectType::kPolygon));
    EXPECT_EQ(1u, alerts().Records().size());
}

TEST_F(UnitRegenerationTest, ThePlanLabelShowsTheUnitIdTextAtItsPosition)
{
    WriteFileBytes(Configurations() / "Classes2D.txt", "LW-Door:0\r\n");
    // The carcass extent is the side's (100..700, 0..560); the door lies outside it and is left out.
    const double size = 10, width = 0.6 * size * 7;  // "Base 60" in the host's fixed metrics
    struct Case {
        int16_t position;
        WorldPt at;
    } cases[] = {
        {0, WorldPt(120, 20)},
        {1, WorldPt(680 - width, 20)},
        {2, WorldPt(120, 550)},
        {3, WorldPt(680 - width, 550)},
        {9, WorldPt(400 - width / 2, 285)},
    };
    for (const Case& c : cases) {
        const CADObject cabinet = NewCabinet();
        AddFace(cabinet, 2, {WorldPt3(100, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 560, 0), WorldPt3(100, 560, 0)});
        AddFace(cabinet, 21, {WorldPt3(0, -900, 0), WorldPt3(900, -900, 0), WorldPt3(900, -880, 0)});
        CabinetUnit unit;
        unit.SetUnitName("Base 60");
        unit.SetUnitIdFormula("'[?UNITNAME]'");
        unit.SetHas2DRectangleName(true);
        unit.SetText2DSize(int16_t(size));
        unit.SetText2DPosition(c.position);
        unit.DrawPlan(cabinet, false, nullptr, true);
        ASSERT_EQ(1, CountMembers(cabinet, ObjectType::kText)) << c.position;
        for (MCObjectHandle m = Host().Document().FirstMember(cabinet.GetHandle()); m; m = Host().Document().NextObject(m)) {
            if (Host().Document().GetObjectType(m) != ObjectType::kText)
                continue;
            EXPECT_EQ(std::string("Base 60"), std::string(Host().Document().GetText(m).c_str()));
            EXPECT_NEAR(c.at.x, Host().Document().GetLocation2D(m).x, 1e-9) << c.position;
            EXPECT_NEAR(c.at.y, Host().Document().GetLocation2D(m).y, 1e-9) << c.position;
        }
    }
    // Without the label switch no text is drawn.
    const CADObject plain = NewCabinet();
    AddFace(plain, 2, {WorldPt3(100, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 560, 0), WorldPt3(100, 560, 0)});
    CabinetUnit unit;
    unit.DrawPlan(plain, false, nullptr, true);
    EXPECT_EQ(0, CountMembers(plain, ObjectType::kText));
}

TEST_F(UnitRegenerationTest, RegeneratingOnPreparedMembersWritesTheRecordsAndRepeatsExactly)
{
    // The members a builder would make: the left side.
    const auto prepare = [](const CADObject& cabinet) {
        CADObject(cabinet).DeleteMembers();
        AddFace(cabinet, 2, {WorldPt3(100, 0, 0), WorldPt3(700, 0, 0), WorldPt3(700, 560, 720), WorldPt3(100, 560, 720)});
    };
    const CADObject cabinet = NewCabinet();
    prepare(cabinet);
    CabinetUnit unit;
    unit.SetHas2DRectangle(true);
    unit.SetInsertionPoint(7);
    Texture oak;
    oak.SetName("Oak");
    unit.GetPartColorTable()->SetKindTextures(34, oak, oak, oak);
    MarkMaterialsFilled(unit);
    // Two fittings with their catalogue texts: the records must keep their order through a load.
    for (const char* article : {"HG-110", "HG-111"}) {
        FittingRecord hinge;
        hinge.SetArticleId(article);
        hinge.SetSupplier("Nordbeschlag");
        unit.GetFittings()->GetList().Add(hinge);
    }
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 0);
    outline.StoreReferencePoints();
    outline.SaveCurrentPoints();
    unit.SetDimensions(outline, 600, 720, 560);

    SetCornerDirectionsAsRead(unit);
    EXPECT_EQ(0, unit.Regenerate(&outline, cabinet, false, false, true, true));
    EXPECT_EQ('M', unit.GetCarcassJointKind());
    EXPECT_EQ(600, unit.GetWidth());
    const std::vector<std::vector<uint8_t>> first = Records(cabinet);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(cabinet.HasDataObject(CADObject::kMarkerTag));
    EXPECT_EQ(1, CountMembers(cabinet, ObjectType::kPolygon)) << "the plan outline";
    WorldPt3 offset;
    EXPECT_EQ(-700, unit.GetInsertionOffset(offset).x);
    const int members = cabinet.CountMembers();

    CabinetUnit again;
    Extended2DPoly readOutline;
    ASSERT_TRUE(again.LoadFromObject(&readOutline, cabinet, false, false));
    CADObject(cabinet).RemoveDataObjects(UnitRecordTags::kRecordObject);
    prepare(cabinet);
    again.Regenerate(&readOutline, cabinet, false, false, true, true);
    const std::vector<std::vector<uint8_t>> second = Records(cabinet);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i] == second[i]) << "record " << i;
    EXPECT_EQ(members, cabinet.CountMembers());
}

TEST_F(UnitRegenerationTest, TheFullRebuildReplacesMembersAndRecords)
{
    const CADObject cabinet = NewCabinet();
    CabinetUnit unit;
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 0);
    outline.StoreReferencePoints();
    unit.WriteRecords(&outline, cabinet);
    const size_t written = Records(cabinet).size();
    MCObjectHandle group = Host().Document().CreateGroup();
    Host().Document().AddToContainer(group, cabinet.GetHandle());
    AddFace(CADObject(group), 2, {WorldPt3(0, 0, 0), WorldPt3(19, 0, 0), WorldPt3(19, 0, 720)});
    AddFace(cabinet, 2, {WorldPt3(0, 0, 0), WorldPt3(19, 0, 0), WorldPt3(19, 0, 720)});

    unit.RegenerateObject(&outline, cabinet, false, false, false);
    EXPECT_EQ(0, CountMembers(cabinet, ObjectType::kPolygon3D)) << "the old faces are gone";
    EXPECT_EQ(cabinet.CountMembers(), CountMembers(cabinet, ObjectType::kGroup)) << "only the builders' parts";
    EXPECT_EQ(written, Records(cabinet).size()) << "the old records were removed first";
    int markers = 0;
    for (DataObject d = cabinet.GetDataObject(CADObject::kMarkerTag); d.IsValid();
         d = cabinet.GetNextDataObject(d, CADObject::kMarkerTag))
        ++markers;
    EXPECT_EQ(1, markers);
}

TEST_F(UnitRegenerationTest, TheOnePassRebuildAndTheSymbolUnit)
{
    const CADObject cabinet = NewCabinet();
    AddFace(cabinet, 2, {WorldPt3(0, 0, 0), WorldPt3(19, 0, 0), WorldPt3(19, 0, 720)});
    CabinetUnit unit;
    unit.SetHas2DRectangle(true);
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 0);
    outline.StoreReferencePoints();
    unit.RegenerateObjectOnce(&outline, cabinet);
    EXPECT_FALSE(Records(cabinet).empty());
    EXPECT_EQ(0, CountMembers(cabinet, ObjectType::kPolygon3D)) << "the old members are gone";
    EXPECT_EQ(0, CountMembers(cabinet, ObjectType::kPolygon)) << "no plan into a plug-in object";

    // A name already taken gives the symbol a free one, which the unit then carries.
    char taken[CADSymbol::kNameBufferSize] = "Base 60";
    ASSERT_FALSE(CADSymbol(taken).IsNone());
    CabinetUnit symbolUnit;
    symbolUnit.SetUnitName("Base 60");
    Extended2DPoly symbolOutline;
    symbolOutline.SetRectangle(600, 560, 0);
    symbolOutline.StoreReferencePoints();
    const CADSymbol symbol = symbolUnit.MakeSymbolUnit(&symbolOutline);
    ASSERT_TRUE(symbol.IsSymbolDefinition());
    char name[64] = {};
    symbolUnit.GetUnitName(name);
    EXPECT_NE(std::string("Base 60"), name);
    EXPECT_EQ(std::string(name), std::string(symbol.GetName().c_str()));
    EXPECT_FALSE(Records(symbol).empty());
}

struct PartRecord {
    std::string className;
    int16_t partType;
    std::vector<uint8_t> bytes;
};

// Every cutting-list record under the object with the class of the member carrying it, depth first.
std::vector<PartRecord> PartRecords(MCObjectHandle container)
{
    std::vector<PartRecord> out;
    IHostDocument& d = Host().Document();
    for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
        const CADObject member(m);
        for (DataObject r = member.GetDataObject(CuttingListInfo::kObjectTag); r.IsValid();
             r = member.GetNextDataObject(r, CuttingListInfo::kObjectTag)) {
            const uint8_t* bytes = r.GetRecord();
            CuttingListInfo record;
            record.ReadFromObject(r);
            out.push_back({Host().Classes().GetClassName(d.GetClassIndex(m)).bytes(), record.GetPartType(),
                           std::vector<uint8_t>(bytes, bytes + Host().Records().GetDataObjectSize(r.GetHandle()) -
                                                           kDataObjectPrefixSize)});
        }
        if (d.GetObjectType(m) == ObjectType::kGroup) {
            const auto inner = PartRecords(m);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

TEST_F(UnitRegenerationTest, RegeneratingTwiceBuildsTheSameBoards)
{
    const CADObject cabinet = NewCabinet();
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    unit.SetHasTopBoard(true);
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseDepth(80);
    unit.SetHasBackTraverse(true);
    unit.SetBackTraverseDepth(60);
    unit.SetHasCover(true);
    unit.SetFaceFrameKind('F');
    unit.SetFaceFrameThicknessH(19);
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    outline.StoreReferencePoints();
    unit.SetDimensions(outline, 600, 720, 560);
    outline.ComputeEdgeNormals();

    unit.RegenerateObject(&outline, cabinet, false, false, false);
    const auto first = PartRecords(cabinet.GetHandle());
    const int members = cabinet.CountMembers();
    // Both sides, top board, two stretchers, the bottom board, four face frame members and the
    // finished top.
    ASSERT_EQ(11u, first.size());
    int sides = 0, bottoms = 0;
    for (const PartRecord& part : first) {
        sides += part.partType == 0 || part.partType == 31;
        bottoms += part.partType == 1;
    }
    EXPECT_EQ(2, sides);
    EXPECT_EQ(1, bottoms);
    const std::string coverClass =
        Host().Classes().GetClassName(DediroVedodir::Instance()->GetClassID(20, false)).bytes();
    int covers = 0;
    for (const PartRecord& part : first) {
        if (part.partType == 6) {
            ++covers;
            EXPECT_EQ(coverClass, part.className);
        }
    }
    EXPECT_EQ(1, covers);

    unit.RegenerateObject(&outline, cabinet, false, false, false);
    EXPECT_EQ(members, cabinet.CountMembers());
    const auto second = PartRecords(cabinet.GetHandle());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].className, second[i].className) << "part " << i;
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << "part " << i;
    }
}

// The extent of the first member, depth first, whose cutting-list record has the part type.
bool PartBounds(MCObjectHandle container, int16_t partType, WorldCube& bounds)
{
    IHostDocument& d = Host().Document();
    for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
        const CADObject member(m);
        for (DataObject r = member.GetDataObject(CuttingListInfo::kObjectTag); r.IsValid();
             r = member.GetNextDataObject(r, CuttingListInfo::kObjectTag)) {
            CuttingListInfo record;
            record.ReadFromObject(r);
            if (record.GetPartType() == partType)
                return d.Get3DBounds(m, bounds);
        }
        if (d.GetObjectType(m) == ObjectType::kGroup && PartBounds(m, partType, bounds))
            return true;
    }
    return false;
}

// A unit drawn 560 deep stands 560 deep: a back in a rebate or a groove, free-standing or mitred lies
// within the sides; only what the back puts behind them (a face-fixed back, a back thicker than its
// rebate, a free-standing back set out) shortens the sides. Sides 19, back 8 thick unless a case says.
TEST_F(UnitRegenerationTest, TheSidesAndTheBackStandWithinTheDrawnDepth)
{
    using B = BackRecord;
    const struct Case {
        const char* what;
        bool back;
        int16_t kind;
        double thickness, setback, width;
        double sides;     // depth of the sides
        double backRear;  // the back's rear face behind the sides' rear edge (negative: in front of it)
        bool planOnly = false;  // a front view shortens its sides only by what the back itself stands out
        double finished = 0;    // a finished back of this thickness behind the back
    } cases[] = {
        {"no back", false, B::kRebated, 8, 0, 8, 560, 0},
        {"face-fixed", true, B::kFaceFixed, 8, 0, 0, 552, 8},
        {"rebated, rebate as deep as the back", true, B::kRebated, 8, 0, 8, 560, 0},
        {"rebated, back 2 thicker than its rebate", true, B::kRebated, 10, 0, 8, 558, 2, true},
        {"grooved, set in 20", true, B::kGrooved, 8, 20, 8, 560, -20},
        // The page's set-back and width of 0 put the groove at the rear: the back stands out its thickness.
        {"grooved, set-back and width 0", true, B::kGrooved, 8, 0, 0, 552, 8},
        {"grooved, set-back 0, groove 5 for a back of 8", true, B::kGrooved, 8, 0, 5, 557, 3},
        {"free-standing, set in 10", true, B::kFreeStanding, 8, 10, 0, 560, -10},
        {"free-standing, set out 5", true, B::kFreeStanding, 8, -5, 0, 555, 5},
        {"mitred", true, B::kMitred, 8, 0, 0, 560, 0},
        {"groove-captured and rebated", true, B::kGrooveRebated, 8, 3, 5, 560, 0},
        {"groove-captured, back past its rebate", true, B::kGrooveRebated, 12, 3, 5, 556, 4},
        // The finished back stands behind the back and the sides: they give way to it as well.
        {"grooved, set in 20, finished back 16", true, B::kGrooved, 8, 20, 8, 544, -20, false, 16},
        {"face-fixed, finished back 16", true, B::kFaceFixed, 8, 0, 0, 536, 8, false, 16},
    };
    for (const int16_t polygonKind : {int16_t(0), int16_t(1)}) {
        for (const Case& c : cases) {
            if (c.planOnly && polygonKind != 0)
                continue;
            const std::string label = std::string(c.what) + ", polygon kind " + std::to_string(polygonKind);
            const CADObject cabinet = NewCabinet();
            CabinetUnit unit;
            MarkMaterialsFilled(unit);
            unit.SetPolygonKind(polygonKind);
            unit.SetHasPlinth(false);
            unit.SetHasBack(c.back);
            BackRecord& r = *unit.GetBackModel()->GetRecord();
            r.SetKind(c.kind);
            r.SetBackThickness(c.thickness);
            r.SetBackSetback(c.setback);
            r.SetBackWidth(c.width);
            r.SetHasFinishedBack(c.finished > 0);
            r.SetFinishedBackThickness(c.finished);
            Extended2DPoly outline;
            if (polygonKind == 0) {
                outline.SetRectangle(600, 560, 0);
                outline.AssignSideCodesByDirection();
            } else {
                outline.SetRectangle(600, 720, 1);
            }
            outline.StoreReferencePoints();
            unit.SetDimensions(outline, 600, 720, 560);
            outline.ComputeEdgeNormals();
            unit.RegenerateObject(&outline, cabinet, false, false, false);

            WorldCube side, back;
            ASSERT_TRUE(PartBounds(cabinet.GetHandle(), 0, side)) << label;
            EXPECT_NEAR(c.sides, side.maxY - side.minY, 1e-6) << label;
            if (!c.back)
                continue;
            ASSERT_TRUE(PartBounds(cabinet.GetHandle(), 8, back)) << label;
            // The front is at the smallest y: the sides start there, the back's rear is the unit's rear.
            EXPECT_NEAR(c.backRear, back.maxY - side.maxY, 1e-6) << label;
            double rear = std::max(back.maxY, side.maxY);
            if (c.finished > 0) {
                WorldCube finished;
                ASSERT_TRUE(PartBounds(cabinet.GetHandle(), BackModel::kFinishedBack, finished)) << label;
                EXPECT_NEAR(c.finished, finished.maxY - finished.minY, 1e-6) << label;
                // It stands behind everything else, the unit's rear its rear.
                EXPECT_NEAR(rear, finished.minY, 1e-6) << label;
                rear = finished.maxY;
            }
            EXPECT_NEAR(560, rear - side.minY, 1e-6) << label;
        }
    }
}

}  // namespace
