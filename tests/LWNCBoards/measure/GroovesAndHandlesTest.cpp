// The edge machinings of the part layout: back grooves and rabbets, drawer-bottom grooves, rabbets of a
// back panel, mitres of inclined edges, chamfers and grip bevels of fronts, handle drillings and grip
// grooves, position frames of joined parts and notch cut-outs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/Singleton.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/TopModel.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "model/unit/BackModel.h"

namespace {

struct Made {
    std::string type;
    MCObjectHandle object = nullptr;
    double Real(const char* name) const { return PIOBaseHandler(object).GetReal(name); }
    bool Bool(const char* name) const { return PIOBaseHandler(object).GetBool(name); }
    std::string Text(const char* name) const { return PIOBaseHandler(object).GetText(name).c_str(); }
    WorldPt At() const { return PIOBaseHandler(object).GetInsertionPoint(); }
    // The path's vertices.
    std::vector<WorldPt> Path() const
    {
        std::vector<WorldPt> points;
        IHostDocument& doc = Host().Document();
        MCObjectHandle path = Host().PluginObjects().GetPluginPath(object);
        for (int16_t i = 1; path && i <= doc.GetVertexCount(path); ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            doc.GetVertex(path, i, p, type, radius);
            points.push_back(p);
        }
        return points;
    }
};

std::string KindName(int16_t id) { return GetResourceString(kListKindNames, id).c_str(); }

class GroovesAndHandlesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.SetCurrentPart(&fPart, 1);
        WorkpiecePlacement = WorldPt(0, 0);
    }
    void TearDown() override
    {
        fBoard.reset();
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }

    // A door of the state with one "Bar" handle at the letters, its position value and horizontal offset.
    static FrontElement BarDoor(int state, char horizontal, char vertical, double position, double offset)
    {
        FrontElement door;
        door.SetState(state);
        door.SetHandleName("Bar");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, horizontal);
        door.SetHandleVerticalLetter(0, vertical);
        door.SetHandlePositionValue(0, position);
        door.SetHandleHorizontalOffset(0, offset);
        return door;
    }
    // A 19 mm door with one "Profile" handle at the letters, its grip groove 12 wide and 8 deep.
    static FrontElement GripProfileDoor(char horizontal, char vertical)
    {
        FrontElement door;
        door.SetState(1);
        door.SetThickness(19);
        door.SetHandleName("Profile");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, horizontal);
        door.SetHandleVerticalLetter(0, vertical);
        door.SetHandleRailVerticalOffset(12);
        door.SetHandleRailHorizontalOffset(8);
        return door;
    }

    // A rectangular board of x by y and the thickness; the front face may be drawn in by frontInset at
    // the edge of largest y (an inclined edge face). The record carries the groove values.
    MeasureBoard& MakeBoard(int32_t kind, double x, double y, double thickness, double w = 0, double d = 0,
                            double a = 0, bool reverse = false, double frontInset = 0, char letter = 0)
    {
        IHostDocument& doc = Host().Document();
        MCObjectHandle group = doc.CreateGroup();
        CuttingListInfo record;
        record.SetPartType(int16_t(kind));
        record.SetMachining(w, d, a, 6, 6, 0);
        record.SetListLetter(uint8_t(letter));
        record.SetPartReferenceNumber(-1);
        DataObject data = record.CreateDataObject();
        data.AttachTo(CADObject(group));
        fBoard = std::make_unique<MeasureBoard>(group, reverse, 0, nullptr);
        fBoard->LoadRecord();
        const double yf = y - frontInset;
        const WorldPt3 front[4] = {{0, 0, 0}, {x, 0, 0}, {x, yf, 0}, {0, yf, 0}};
        const WorldPt3 back[4] = {{0, 0, thickness}, {x, 0, thickness}, {x, y, thickness}, {0, y, thickness}};
        fBoard->SetFaces(front, 4, back, 4);
        // Edge faces: 1 at y 0, 3 at x max, 0 at y max, 2 at x 0.
        const int faces[4] = {1, 3, 0, 2};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const WorldPt3 edge[4] = {front[i], front[j], back[j], back[i]};
            fBoard->AddEdgePolygon(faces[i], edge, 4);
        }
        fBoard->ComputeEdgeAdjacency();
        fMeasure.CurrentBoard = fBoard.get();
        fMeasure.PartKind = kind;
        fMeasure.ReverseSide = reverse;
        fMeasure.BoardSize = WorldPt3(x, y, thickness);
        fMeasure.PartThickness = thickness;
        return *fBoard;
    }

    // A shelf joined to the left side, over the area, on a side whose shelf range is its whole height.
    FittingContact ShelfOnTheSide(const WorldRect& area)
    {
        fMeasure.ShelfRangeStart = 0;
        fMeasure.ShelfRangeEnd = 720;
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 2;
        c.LeftBoardId = -1;
        c.Area1 = area;
        return c;
    }

    std::vector<Made> Objects() const
    {
        std::vector<Made> out;
        IHostDocument& doc = Host().Document();
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
            out.push_back({VWObjectHandle(m).GetPluginName().c_str(), m});
        return out;
    }

    // A front node's outline: width wide, from low to high.
    static Extended2DPoly BandOutline(double width, double low, double high)
    {
        Extended2DPoly o(width, high - low, 1);
        for (int i = 0; i < o.GetVertexCount(); ++i) {
            o.SetStartPoint(i, o.GetStartPoint(i) + WorldPt(0, low));
            o.SetEndPoint(i, o.GetEndPoint(i) + WorldPt(0, low));
        }
        return o;
    }
    static double MinX(const std::vector<WorldPt>& p)
    {
        double v = 1e300;
        for (const WorldPt& q : p)
            v = std::min(v, q.x);
        return v;
    }
    static double MaxX(const std::vector<WorldPt>& p)
    {
        double v = -1e300;
        for (const WorldPt& q : p)
            v = std::max(v, q.x);
        return v;
    }
    static double MinY(const std::vector<WorldPt>& p)
    {
        double v = 1e300;
        for (const WorldPt& q : p)
            v = std::min(v, q.y);
        return v;
    }
    static double MaxY(const std::vector<WorldPt>& p)
    {
        double v = -1e300;
        for (const WorldPt& q : p)
            v = std::max(v, q.y);
        return v;
    }

    MCObjectHandle MakeHandleSymbol(const char* name, double lo1, double hi1, double lo2, double hi2, double height,
                                    const char* article = nullptr, double length = 0)
    {
        IHostDocument& doc = Host().Document();
        MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name);
        MCObjectHandle body = doc.Create3DPolygon();
        for (const WorldPt3& p : {WorldPt3(lo1, lo2, 0), WorldPt3(hi1, lo2, 0), WorldPt3(hi1, hi2, height),
                                  WorldPt3(lo1, hi2, height)})
            doc.Add3DVertex(body, p, true);
        doc.AddToContainer(body, definition);
        if (article) {
            CuttingListInfo record;
            record.SetArticleNo(article);
            record.SetLength(length);
            DataObject data = record.CreateDataObject();
            data.AttachTo(CADObject(definition));
        }
        return definition;
    }

    std::unique_ptr<MeasureBoard> fBoard;
    PartListRecord fPart;
    MeasureKM fMeasure;
};

// ---- grooves and rabbets ----

TEST_F(GroovesAndHandlesTest, ASideGetsItsBackGrooveAlongTheBackEdgeOnce)
{
    // A left side: 560 deep (x), 720 high (y); its back edge at x 560.
    WorkpiecePlacement = WorldPt(100, 50);
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    EXPECT_EQ(0, fMeasure.AddBackGroove(0));
    EXPECT_EQ(0, fMeasure.AddBackGroove(0)) << "measured again";
    const auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "the registry refuses the second groove";
    EXPECT_EQ(KindName(21984), made[0].type);
    EXPECT_DOUBLE_EQ(8, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(10, made[0].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(15, made[0].Real("Abstand"));
    EXPECT_FALSE(made[0].Bool("EingesetztStart"));
    EXPECT_FALSE(made[0].Bool("EingesetztEnde"));
    EXPECT_NEAR(100, made[0].At().x, 1e-9) << "moved by the workpiece's placement; its path stays the board's";
    EXPECT_NEAR(50, made[0].At().y, 1e-9);
    const auto path = made[0].Path();
    ASSERT_EQ(4u, path.size());
    EXPECT_NEAR(560 - 23, MinX(path), 1e-9);
    EXPECT_NEAR(560 - 15, MaxX(path), 1e-9);
    EXPECT_NEAR(0, MinY(path), 1e-9);
    EXPECT_NEAR(720, MaxY(path), 1e-9);
}

TEST_F(GroovesAndHandlesTest, GrooveValuesDecideBetweenDadoRabbetAndNothing)
{
    const struct {
        double w, d, a;
        bool reverse;
        const char* type;  // null: nothing
    } cases[] = {{8, 10, 15, false, "dado"}, {8, 10, 0, false, "rabbet"}, {8, 10, -2, false, "rabbet"},
                 {0, 10, 15, false, nullptr},      {8, 0, 15, false, nullptr},  {8, 10, 15, true, nullptr}};
    for (const auto& c : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19, c.w, c.d, c.a, c.reverse);
        fMeasure.AddBackGroove(0);
        const auto made = Objects();
        if (!c.type) {
            EXPECT_TRUE(made.empty()) << c.w << " " << c.d << " " << c.reverse;
            continue;
        }
        ASSERT_EQ(1u, made.size()) << c.a;
        const std::string type = KindName(std::string(c.type) == "rabbet" ? 21962 : 21984);
        EXPECT_EQ(type, made[0].type) << c.a;
        EXPECT_DOUBLE_EQ(c.w, made[0].Real("Breite"));
        EXPECT_DOUBLE_EQ(c.d, made[0].Real("Tiefe"));
    }
}

TEST_F(GroovesAndHandlesTest, AStoppedGrooveStartsAfterTheInsetAtASideWithSideCorners)
{
    CabinetUnit unit;
    unit.SetCornerKindBottomLeft('S');
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLB(true);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(30);
    fMeasure.Unit = &unit;
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    fMeasure.AddBackGroove(0);
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_TRUE(made[0].Bool("EingesetztStart"));
    EXPECT_FALSE(made[0].Bool("EingesetztEnde"));
    const auto path = made[0].Path();
    EXPECT_NEAR(30, MinY(path), 1e-9);
    EXPECT_NEAR(720, MaxY(path), 1e-9);
}

// A partition has back fields on both its faces: each entry grooves the fields on its own face only, the
// main entry those right of it (their left neighbour is the partition), the reverse entry those left of it.
TEST_F(GroovesAndHandlesTest, APartitionGroovesOnlyTheBackFieldsOfTheFaceItIsMeasuredOn)
{
    const auto outline = [](double low, double high) { return BandOutline(300, low, high); };
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(outline(0, 720));
    FrontNode* left = root.AddChild("300", nullptr);
    left->SetId(1);
    left->SetSideNeighbours(-1, 3, -3, -4);
    left->SetOutline(outline(0, 300));
    left->SetElementFlag(true);
    FrontNode* right = root.AddChild("420", nullptr);
    right->SetId(2);
    right->SetSideNeighbours(3, -2, -3, -4);
    right->SetOutline(outline(400, 720));
    right->SetElementFlag(true);
    FrontNode partition;
    partition.SetId(3);
    partition.SetSideNeighbours(-1, -2, -3, -4);

    CabinetUnit unit;
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLB(true);  // the back fields are looked at
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(30);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    fMeasure.CurrentNode = &partition;
    const struct {
        bool reverse;
        double low, high;
    } cases[] = {{false, 400, 720}, {true, 0, 300}};
    for (const auto& c : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(5, 560, 720, 19, 8, 10, 15, c.reverse);
        fMeasure.BackFieldNodeList.Setup(3, c.reverse, 0, 0, 720);
        fMeasure.BackFieldNodeList.Fill(&root);
        fMeasure.AddBackGroove(0);
        const auto made = Objects();
        ASSERT_EQ(1u, made.size()) << c.reverse;
        const auto path = made[0].Path();
        EXPECT_NEAR(c.low, MinY(path), 1e-9) << c.reverse;
        EXPECT_NEAR(c.high, MaxY(path), 1e-9) << c.reverse;
    }
    // A field that begins past the board's end (740 on a board 720 long) grooves nothing; the one beside the
    // board is grooved as before, and a field reaching past the end is cut at it.
    FrontNode* above = root.AddChild("160", nullptr);
    above->SetId(4);
    above->SetSideNeighbours(3, -2, -3, -4);
    above->SetOutline(outline(740, 900));
    above->SetElementFlag(true);
    right->SetOutline(outline(400, 760));
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MakeBoard(5, 560, 720, 19, 8, 10, 15, false);
    fMeasure.BackFieldNodeList.Setup(3, false, 0, 0, 720);
    fMeasure.BackFieldNodeList.Fill(&root);
    fMeasure.AddBackGroove(0);
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(400, MinY(made[0].Path()), 1e-9);
    EXPECT_NEAR(720, MaxY(made[0].Path()), 1e-9);
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
}

// A compartment with its back but no outline of its own (a tree read from its code and not laid out) makes no
// back field: a field of 0 to 0 was clamped to the stopped start and cut a second groove across the groove's line
// there, half its width past the stop.
TEST_F(GroovesAndHandlesTest, ACompartmentNotLaidOutMakesNoBackFieldOfItsOwn)
{
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(BandOutline(600, 0, 720));
    root.SetElementFlag(true);
    FrontNode* compartment = root.AddChild("300", nullptr);
    compartment->SetId(1);
    compartment->SetSideNeighbours(-1, 2, -3, -4);
    compartment->SetElementFlag(true);

    CabinetUnit unit;  // its corners at the sides: the sides run past the top and the bottom
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLB(true);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetLT(true);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(30);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    fMeasure.BackFieldNodeList.Setup(-1, false, 0, 0, 720);
    fMeasure.BackFieldNodeList.Fill(&root);
    fMeasure.AddBackGroove(0);
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_TRUE(made[0].Bool("EingesetztStart"));
    EXPECT_TRUE(made[0].Bool("EingesetztEnde"));
    EXPECT_NEAR(30, MinY(made[0].Path()), 1e-9);
    EXPECT_NEAR(690, MaxY(made[0].Path()), 1e-9);
}

// Two compartments one above the other, a fixed shelf of 19 between them, laid out as the front tree lays
// them out: each outline reaches to the shelf's middle, its board dimensions say how far. The side's back
// fields end at the shelf's faces, one groove each, stopped there; at the carcass they run to the side's own
// ends. Read from the outlines alone they met at the shelf's middle and ran on as one groove over it.
TEST_F(GroovesAndHandlesTest, ABackFieldIsItsCompartmentsOpeningBetweenTheBoardsAroundIt)
{
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(BandOutline(600, 0, 720));
    root.SetElementFlag(false);
    FrontNode* lower = root.AddChild("360", nullptr);
    lower->SetId(1);
    lower->SetSideNeighbours(-1, -2, 2, -4);
    lower->SetOutline(BandOutline(600, 0, 360));
    lower->SetLowerBoardDimension(19);
    lower->SetUpperBoardDimension(9.5);
    lower->SetElementFlag(true);
    FrontNode* upper = root.AddChild("360", nullptr);
    upper->SetId(2);
    upper->SetSideNeighbours(-1, -2, -3, 2);
    upper->SetOutline(BandOutline(600, 360, 720));
    upper->SetLowerBoardDimension(9.5);
    upper->SetUpperBoardDimension(19);
    upper->SetElementFlag(true);

    CabinetUnit unit;  // its corners at the sides: the side's y is the unit's
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetRT(true);  // the back fields are looked at
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(0);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    MakeBoard(0, 560, 720, 19, 8, 10, 15);
    fMeasure.BackFieldNodeList.Setup(-1, false, 0, 0, 720);
    fMeasure.BackFieldNodeList.Fill(&root);
    fMeasure.AddBackGroove(0);
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
    auto made = Objects();
    ASSERT_EQ(2u, made.size());
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return MinY(a.Path()) < MinY(b.Path()); });
    const struct {
        double low, high;
        bool stoppedStart, stoppedEnd;
    } fields[] = {{0, 350.5, false, true}, {369.5, 720, true, false}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fields[i].low, MinY(made[i].Path()), 1e-9);
        EXPECT_NEAR(fields[i].high, MaxY(made[i].Path()), 1e-9);
        EXPECT_EQ(fields[i].stoppedStart, made[i].Bool("EingesetztStart"));
        EXPECT_EQ(fields[i].stoppedEnd, made[i].Bool("EingesetztEnde"));
    }
}

// A side of a slanted unit runs along its body edge (here tan 0.75: 1.25 mm of board per mm of height).
// Leaning in over the bottom (20 thick), its back field begins and ends 20 * 0.75 further along; a sloped
// bottom or top leaning in over the left side (20) likewise.
TEST_F(GroovesAndHandlesTest, ABoardLeaningInOverItsNeighbourGroovesItsFieldTheLeanFurtherAlong)
{
    const auto outline = [](double low, double high) { return BandOutline(300, low, high); };
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, -3, -4);
    root.SetOutline(outline(0, 720));
    root.SetElementFlag(false);
    FrontNode* field = root.AddChild("680", nullptr);
    field->SetId(1);
    field->SetSideNeighbours(-1, -2, -3, -4);
    field->SetOutline(outline(20, 700));
    field->SetElementFlag(true);

    CabinetUnit unit;
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetRT(true);  // the back fields are looked at
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(0);
    fMeasure.Unit = &unit;
    fMeasure.FrontRoot = &root;
    fMeasure.UnitBottomThickness = 20;
    fMeasure.UnitLeftThickness = 20;
    // A sloped bottom or top runs tan 0.28 / 0.96, 1 / 0.96 of board per mm of run.
    const double u = 1 / 0.96, lean = 20 * 0.28 * u;
    const struct {
        int32_t kind;
        int32_t outlineKind;
        WorldPt3 edge;
        double low, high;
    } cases[] = {
        {0, 1, {0.6, 0.8, 0}, 35 * 1.25, 715 * 1.25},    // leaning in
        {0, 1, {-0.6, -0.8, 0}, 35 * 1.25, 715 * 1.25},  // the same edge walked downwards
        {0, 1, {-0.6, 0.8, 0}, 20 * 1.25, 700 * 1.25},   // leaning out: no bevel to run across
        {31, 1, {-0.6, 0.8, 0}, 35 * 1.25, 715 * 1.25},  // a right side leaning in
        {31, 1, {0.6, 0.8, 0}, 20 * 1.25, 700 * 1.25},
        {0, 0, {0.6, 0.8, 0}, 20, 700},                   // not a slanted unit
        {1, 1, {0.96, 0.28, 0}, lean * u, (300 + lean) * u},  // a bottom rising from its start leans in
        {1, 1, {0.96, -0.28, 0}, 0, 300 * u},
        {32, 1, {0.96, -0.28, 0}, lean * u, (300 + lean) * u},  // a top falling from it
        {32, 1, {-0.96, -0.28, 0}, 0, 300 * u},                 // rising, walked backwards
    };
    for (const auto& c : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        fMeasure.UnitOutlineKind = c.outlineKind;
        fMeasure.BodyEdgePoints.fill(WorldPt3(0, 0, 0));
        fMeasure.BodyEdgePoints[c.kind == 0 ? 0 : c.kind == 31 ? 3 : c.kind == 1 ? 12 : 15] = c.edge;
        const bool flat = c.kind == 1 || c.kind == 32;
        MakeBoard(c.kind, flat ? 600 : 560, flat ? 560 : 900, 19, 8, 10, 15);
        fMeasure.BackFieldNodeList.Setup(c.kind == 0 ? -1 : c.kind == 31 ? -2 : c.kind == 1 ? -3 : -4, false, 0, 0, 720);
        fMeasure.BackFieldNodeList.Fill(&root);
        fMeasure.AddBackGroove(0);
        const auto made = Objects();
        ASSERT_EQ(1u, made.size()) << c.kind << " " << c.edge.x;
        const auto path = made[0].Path();
        EXPECT_NEAR(c.low, flat ? MinX(path) : MinY(path), 1e-9) << c.kind << " " << c.edge.x << " " << c.edge.y;
        EXPECT_NEAR(c.high, flat ? MaxX(path) : MaxY(path), 1e-9) << c.kind << " " << c.edge.x << " " << c.edge.y;
    }
    fMeasure.UnitOutlineKind = 0;
    fMeasure.FrontRoot = nullptr;
    fMeasure.Unit = nullptr;
}

TEST_F(GroovesAndHandlesTest, ALyingBackStretcherTakesAHorizontalDadoOrTurnedValues)
{
    // A back stretcher 800 long (x), 100 deep (y).
    fMeasure.UnitBackKind = BackRecord::kGrooved;
    MakeBoard(41, 800, 100, 19, 8, 10, 15, false, 0, 'f');
    fMeasure.AddBackGroove(0);
    auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("LW NC Horizontal Dado", made[0].type);
    EXPECT_DOUBLE_EQ(800, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(8, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(10, made[0].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(15, made[0].Real("AbstandVomRand"));
    double degrees = 0, radians = 0;
    PIOBaseHandler(made[0].object).GetRotation(degrees, radians);
    EXPECT_NEAR(90, degrees, 1e-9);

    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fMeasure.UnitBackKind = BackRecord::kRebated;
    MakeBoard(41, 800, 100, 19, 8, 10, 15, false, 0, 'f');
    fMeasure.AddBackGroove(0);
    made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(KindName(21984), made[0].type);
    EXPECT_DOUBLE_EQ(10, made[0].Real("Breite")) << "width and depth exchanged";
    EXPECT_DOUBLE_EQ(8, made[0].Real("Tiefe"));
}

TEST_F(GroovesAndHandlesTest, DrawerBoxPartsGetAStraightGrooveAndTheBottomGroove)
{
    MakeBoard(20, 500, 150, 16, 8, 6, 12);
    EXPECT_EQ(0, fMeasure.AddBackGroove(0));
    EXPECT_EQ(0, fMeasure.AddBackGroove(0));
    fPart.SetDimensions(500, 150, 16);
    fPart.SetDrawerBottomGroove(7, 9, 11);
    EXPECT_EQ(0, fMeasure.AddDrawerBottomGroove());
    EXPECT_EQ(0, fMeasure.AddDrawerBottomGroove());
    const auto made = Objects();
    ASSERT_EQ(2u, made.size());
    const auto groove = made[0].Path();
    EXPECT_NEAR(0, MinX(groove), 1e-9);
    EXPECT_NEAR(500, MaxX(groove), 1e-9);
    EXPECT_NEAR(12, MinY(groove), 1e-9);
    EXPECT_NEAR(20, MaxY(groove), 1e-9);
    EXPECT_DOUBLE_EQ(9, made[1].Real("Breite"));
    EXPECT_DOUBLE_EQ(7, made[1].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(11, made[1].Real("Abstand"));
    EXPECT_NEAR(11, MinY(made[1].Path()), 1e-9);
    EXPECT_NEAR(20, MaxY(made[1].Path()), 1e-9);
}

TEST_F(GroovesAndHandlesTest, ABackPanelIsRabbetedOnTheFlaggedEdgesOnly)
{
    CabinetUnit unit;
    BackRecord& back = *unit.GetBackModel()->GetRecord();
    back.SetBackThickness(16);
    back.SetBackRebateWidth(6);
    back.SetBackRebateLeft(12);
    back.SetBackRebateRight(14);
    back.SetBackRebateTop(10);
    fMeasure.Unit = &unit;
    MakeBoard(8, 600, 700, 16, 0, 0, 0, true);
    fMeasure.BackEdgeMask = 5;
    fMeasure.AddBackPanelRabbets();
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(2u, made.size()) << "left and right";
    EXPECT_DOUBLE_EQ(12, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(14, made[1].Real("Breite"));
    for (const Made& m : made) {
        EXPECT_EQ(KindName(21962), m.type);
        EXPECT_DOUBLE_EQ(10, m.Real("Tiefe"));
    }
    // Left: edge face 1 at y 0, moved in to y 12.
    EXPECT_NEAR(0, MinY(made[0].Path()), 1e-9);
    EXPECT_NEAR(12, MaxY(made[0].Path()), 1e-9);
}

TEST_F(GroovesAndHandlesTest, AnEdgeOfTwoSegmentsGetsTwoRabbetsOneOfFourOnlyOne)
{
    MakeBoard(8, 600, 700, 16);
    const WorldPt3 line[8] = {{0, 0, 0}, {200, 0, 0}, {200, 0, 0}, {400, 0, 0}, {400, 0, 0}, {500, 0, 0}, {500, 0, 0}, {600, 0, 0}};
    const WorldPt3 offset[8] = {{0, 5, 0}, {200, 5, 0}, {200, 5, 0}, {400, 5, 0}, {400, 5, 0}, {500, 5, 0}, {500, 5, 0}, {600, 5, 0}};
    fMeasure.AddEdgeRabbet(line, offset, 4, 4, 5, 8);
    EXPECT_EQ(2u, Objects().size());
    fMeasure.AddEdgeRabbet(line + 4, offset + 4, 8, 8, 5, 8);
    EXPECT_EQ(3u, Objects().size()) << "four segments: only the first gets one";
}

// ---- mitres and chamfers ----

TEST_F(GroovesAndHandlesTest, InclinedEdgeFacesGetOneMitreSquareOnesNone)
{
    MakeBoard(32, 800, 500, 19);
    fMeasure.AddSlopedEdgeMitres();
    EXPECT_TRUE(Objects().empty()) << "square edges";

    // The front edge cut at 45 degrees through the 19 mm board.
    MakeBoard(32, 800, 500, 19, 0, 0, 0, false, 19);
    fMeasure.AddSlopedEdgeMitres();
    fMeasure.AddSlopedEdgeMitres();
    auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "once, however often it is measured";
    EXPECT_EQ(KindName(21967), made[0].type);
    EXPECT_NEAR(19, made[0].Real("Breite"), 1e-9);
    EXPECT_NEAR(45, made[0].Real("Winkel"), 1e-9);

    // A sliver of less than a square millimetre.
    fPart = PartListRecord();
    MakeBoard(32, 0.5, 500, 19, 0, 0, 0, false, 1);
    fMeasure.AddSlopedEdgeMitres();
    EXPECT_EQ(1u, Objects().size());
}

// A top's measured face lies the other way round: its front edge drawn in on the measured face leans toward
// the other face, which the saw takes in. The board's program of that face cuts it; a board with no such
// program has it cut from this face, the saw tilted the other way.
TEST_F(GroovesAndHandlesTest, AnEdgeLeaningTowardTheOtherFaceIsCutThereOrHereTiltedTheOtherWay)
{
    PartListRecord otherFace;
    const struct {
        PartListRecord* partner;
        size_t mitres;
        double angle;
    } cases[] = {{nullptr, 1, -45}, {&otherFace, 0, 0}};
    for (const auto& c : cases) {
        fPart = PartListRecord();
        fPart.SetPartner(c.partner);
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(1, 412, 550, 19, 0, 0, 0, false, 19);
        fMeasure.AddSlopedEdgeMitres();
        const auto made = Objects();
        ASSERT_EQ(c.mitres, made.size()) << (c.partner ? "with" : "without") << " a program of the other face";
        if (made.empty())
            continue;
        EXPECT_EQ(KindName(21967), made[0].type);
        EXPECT_NEAR(19, made[0].Real("Breite"), 1e-9);
        EXPECT_NEAR(c.angle, made[0].Real("Winkel"), 1e-9);
        EXPECT_NEAR(531, MinY(made[0].Path()), 1e-9);
        EXPECT_NEAR(550, MaxY(made[0].Path()), 1e-9);
    }
}

TEST_F(GroovesAndHandlesTest, FrontChamfersAreMadeOnTheReverseEntryAndGripBevelsAsMitres)
{
    FrontNode node;
    node.SetId(2);
    FrontElement door;
    door.SetState(1);
    door.SetThickness(19);
    door.SetChamferBit(2, true);  // front face, element side 1
    door.SetFrontChamfer(4, 3);
    door.SetFrontChamfer(5, 3);
    node.SetDoor(door);
    fMeasure.CurrentNode = &node;

    MakeBoard(3, 600, 700, 19);
    EXPECT_EQ(0, fMeasure.AddFrontChamfers());
    EXPECT_TRUE(Objects().empty()) << "the main entry makes the front face's chamfers not";
    MakeBoard(3, 600, 700, 19, 0, 0, 0, true);
    EXPECT_EQ(0, fMeasure.AddFrontChamfers());
    auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(KindName(21963), made[0].type);
    EXPECT_NEAR(3, made[0].Real("Breite"), 1e-9);
    EXPECT_NEAR(45, made[0].Real("Winkel"), 1e-9);

    // A grip bevel 2 wide through the whole panel: a mitre, mirrored on side 4 only.
    for (const int type : {1, 4}) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        FrontElement grip;
        grip.SetState(1);
        grip.SetThickness(19);
        grip.SetHandleRailFlag(true);
        grip.SetHandleRailPosition(type);
        grip.SetHandleRailAngle(90 - std::atan(2.0 / 19) * 180 / M_PI);
        node.SetDoor(grip);
        MakeBoard(3, 600, 700, 19);
        fMeasure.AddFrontChamfers();
        made = Objects();
        ASSERT_EQ(1u, made.size()) << type;
        EXPECT_EQ(KindName(21967), made[0].type);
        EXPECT_NEAR(2, made[0].Real("Breite"), 1e-4);
        EXPECT_EQ(type == 4, made[0].Bool("LaengeSpiegeln")) << type;
    }

    FrontNode empty;
    fMeasure.CurrentNode = &empty;
    EXPECT_EQ(-1, fMeasure.AddFrontChamfers());
    fMeasure.CurrentNode = nullptr;
}

// ---- handles ----

TEST_F(GroovesAndHandlesTest, AHandleDrillingSitsAtItsPositionOncePerPart)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleName("Bar");
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'm');
    door.SetHandleVerticalLetter(0, 'u');
    door.SetHandlePositionValue(0, 50);
    door.SetHandleHorizontalOffset(0, 20);
    node.SetDoor(door);
    MakeBoard(3, 600, 700, 19);
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    EXPECT_EQ(-1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0)) << "refused the second time";
    auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("LW NC Drilling Pattern", made[0].type);
    EXPECT_NEAR((600 - (-10) - 138) / 2.0 - 20, made[0].At().x, 1e-9);
    EXPECT_NEAR(50, made[0].At().y, 1e-9);
    EXPECT_EQ("Bar", made[0].Text("BohrBildTyp")) << "without an article the handle's name";
    EXPECT_EQ(1003, PIOBaseHandler(made[0].object).GetLong("Baugruppe"));

    // From outside, left and right change places: left top becomes right top at x = across.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    node.GetDoor().SetHandleHorizontalLetter(0, 'l');
    node.GetDoor().SetHandleVerticalLetter(0, 'o');
    fMeasure.HandleBoringFromOutside = true;
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(20, made[0].At().x, 1e-9);
    EXPECT_NEAR(700 - 50, made[0].At().y, 1e-9);
}

// A handle is drilled only where every hole of its pattern lies on the board: a pattern reaching 200 past
// the handle's point is drilled in the middle of a front 600 wide, not from the left column 20 in.
TEST_F(GroovesAndHandlesTest, AHandleWhosePatternsLastHoleRunsOffTheBoardIsNotDrilled)
{
    WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Fittings\\DrillingPatterns\\Bar.txt"),
                   "5\t0\t0\t\t\t\t\t\t\t\t\t\t\t12\t\r\n5\t200\t0\t\t\t\t\t\t\t\t\t\t\t12\t\r\n");
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    const struct {
        char column;
        size_t made;
        double x;
    } cases[] = {{'m', 1, (600 - 128) / 2.0 - 20}, {'l', 0, 0}, {'r', 1, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        FrontNode node;
        node.SetDoor(BarDoor(1, c.column, 'u', 50, 20));
        fPart = PartListRecord();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        WorldPt start;
        MakeBoard(3, 600, 700, 19).CreateOutlinePolygon(start, 0, 0);
        EXPECT_EQ(c.made ? 0 : -1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        ASSERT_EQ(c.made, made.size());
        if (c.made) {
            EXPECT_NEAR(c.x, made[0].At().x, 1e-9);
        }
    }
}

// A handle set by its height above the floor is drilled where the drawing puts it: the floor height less
// how high the unit stands at the front (hung at its insertion height, on its plinth when the plinth is
// not in the front layout already, on a bottom cover over the plinth) and the front's lower gap.
TEST_F(GroovesAndHandlesTest, AHandleSetFromTheFloorIsDrilledAtItsHeightAboveTheFloor)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    const struct {
        const char* name;
        double insertion;
        bool plinth;
        int16_t polygonKind;
        bool coverOnPlinth;
        double frontLow, floor;
        double y;
    } cases[] = {
        {"wall unit hung at 1400", 1400, false, 0, false, 0, 1500, 1500 - 1400 - 2},
        {"base unit, its plinth in the front layout", 0, true, 0, false, 100, 700, 700 - 100 - 2},
        {"polygonal unit above its plinth", 0, true, 1, false, 0, 700, 700 - 100 - 2},
        {"base unit on a bottom cover over its plinth", 0, true, 0, true, 100, 700, 700 - 100 - 25 - 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CabinetUnit unit;
        unit.SetInsertionHeight(k.insertion);
        unit.SetHasPlinth(k.plinth);
        unit.SetPlinthHeight(100);
        unit.SetPolygonKind(k.polygonKind);
        unit.GetTopModel()->GetRecord()->SetHasBottomCover(k.coverOnPlinth);
        unit.GetTopModel()->GetRecord()->SetBottomCoverOnPlinth(k.coverOnPlinth);
        fMeasure.Unit = &unit;
        fMeasure.UnitHasPlinth = k.plinth;
        fMeasure.UnitPlinthHeight = 100;
        FrontNode node;
        Extended2DPoly outline;
        outline.AppendEdge(WorldPt(0, k.frontLow), WorldPt(600, k.frontLow), 2);
        outline.AppendEdge(WorldPt(600, k.frontLow), WorldPt(600, k.frontLow + 700), 4);
        node.SetOutline(outline);
        FrontElement door;
        door.SetState(1);
        door.SetTypeCode('a');
        door.SetGap(3, 2);
        door.SetHandleName("Bar");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'm');
        door.SetHandleVerticalLetter(0, 'o');
        door.SetHandleFromFloor(0, true);
        door.SetHandleFloorDistance(0, k.floor);
        node.SetDoor(door);
        fPart = PartListRecord();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, 600, 700, 19);
        EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        if (made.size() != 1u) {
            ADD_FAILURE() << "one drilling on the front";
            continue;
        }
        EXPECT_NEAR(k.y, made[0].At().y, 1e-9) << "from the front's lower edge, as the drawing places it";
    }
    fMeasure.Unit = nullptr;
}

// With dimensioning each drilling gets two position dimensions from the placed workpiece origin, on the
// low side for handles left of the board's middle and the high side otherwise, each further one further out.
TEST_F(GroovesAndHandlesTest, DimensionedHandlesGetTwoPositionDimensionsAtGrowingDistances)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    MakeBoard(3, 600, 700, 19);
    fBoard->SetDimensionOffsetLow(-40);
    fBoard->SetDimensionOffsetHigh(40);
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 3;
    fMeasure.BeschlagPosClass = "Handle positions";
    WorkpiecePlacement = WorldPt(1000, 500);
    const struct {
        char horizontal, vertical;
        WorldPt at;
        double offset;
    } handles[] = {
        {'r', 'o', WorldPt(20, 650), -40},                     // left of the middle: low side
        {'m', 'u', WorldPt((600 + 10 - 138) / 2.0 - 20, 50), -46},  // low side again, one step out
        {'l', 'o', WorldPt(600 - 20 - 128, 650), 40},            // right of the middle: high side
        {'l', 'u', WorldPt(600 - 20 - 128, 50), 46},
    };
    IHostDocument& doc = Host().Document();
    for (const auto& h : handles) {
        SCOPED_TRACE(std::string(1, h.horizontal) + h.vertical);
        doc.DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = doc.CreateGroup();
        FrontNode node;
        FrontElement door;
        door.SetState(1);
        door.SetHandleName("Bar");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, h.horizontal);
        door.SetHandleVerticalLetter(0, h.vertical);
        door.SetHandlePositionValue(0, 50);
        door.SetHandleHorizontalOffset(0, 20);
        node.SetDoor(door);
        ASSERT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        std::vector<MCObjectHandle> dims;
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
            if (doc.GetObjectType(m) == ObjectType::kDimension)
                dims.push_back(m);
        ASSERT_EQ(2u, dims.size());
        const WorldPt directions[2] = {WorldPt(0, -1), WorldPt(-1, 0)};
        for (int i = 0; i < 2; ++i) {
            DimensionGeometry g;
            ASSERT_TRUE(doc.GetDimension(dims[size_t(i)], g));
            EXPECT_EQ(WorldPt(1000, 500), g.points[0]);
            EXPECT_NEAR(1000 + h.at.x, g.points[1].x, 1e-9);
            EXPECT_NEAR(500 + h.at.y, g.points[1].y, 1e-9);
            EXPECT_EQ(directions[i], g.direction);
            EXPECT_NEAR(i == 0 ? h.offset : h.offset / 2, g.startOffset, 1e-9);
            EXPECT_EQ("Handle positions",
                      std::string(Host().Classes().GetClassName(doc.GetClassIndex(dims[size_t(i)])).c_str()));
            EXPECT_EQ(3, doc.GetObjectVariable(dims[size_t(i)], TextVariable::kCharacterSize).realValue);
            EXPECT_FALSE(doc.GetObjectVariable(dims[size_t(i)], LinearDimensionVariable::kVariable1).boolValue);
            EXPECT_FALSE(doc.GetObjectVariable(dims[size_t(i)], LinearDimensionVariable::kVariable7).boolValue);
            EXPECT_TRUE(doc.GetObjectVariable(dims[size_t(i)], LinearDimensionVariable::kVariable8).boolValue);
        }
    }

    // Without dimensioning the drilling comes alone.
    fPart = PartListRecord();
    doc.DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = doc.CreateGroup();
    fMeasure.BohrungMass = false;
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleName("Bar");
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'r');
    door.SetHandleVerticalLetter(0, 'o');
    node.SetDoor(door);
    ASSERT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    EXPECT_EQ(1u, Objects().size());
}

// A handle the drawing lacks comes from the sample handle libraries, only its definition; one that no
// library holds makes nothing.
TEST_F(GroovesAndHandlesTest, AHandleMissingInTheDrawingIsImportedFromTheLibrariesAndPlacedByItsExtent)
{
    const std::filesystem::path source = SourceDir();
    std::filesystem::create_directories(programDir() / "Libraries" / "lw");
    std::filesystem::copy(std::filesystem::path(source) / "data" / "Libraries" / "lw", programDir() / "Libraries" / "lw",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    IHostDocument& doc = Host().Document();
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'm');
    door.SetHandleVerticalLetter(0, 'u');
    door.SetHandlePositionValue(0, 50);
    MakeBoard(3, 600, 700, 19);

    door.SetHandleName("No-Such-Handle");
    node.SetDoor(door);
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(nullptr, doc.GetNamedObject("Bar-Handle-96")) << "nothing else imported";

    door.SetHandleName("Bar-Handle-96");
    node.SetDoor(door);
    ASSERT_EQ(nullptr, doc.GetNamedObject("Bar-Handle-96"));
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    ASSERT_NE(nullptr, doc.GetNamedObject("Bar-Handle-96")) << "imported";
    EXPECT_EQ(nullptr, doc.GetNamedObject("Bar-Handle-192")) << "only the named definition";
    const SymbolExtent symbol("Bar-Handle-96");
    ASSERT_TRUE(symbol.HasBounds());
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    const WorldCube& cube = symbol.GetCube();
    EXPECT_NEAR((600 - cube.minX - cube.maxX) / 2.0, made[0].At().x, 1e-9) << "centred by the library extent";
    EXPECT_NEAR(50, made[0].At().y, 1e-9);
}

// The leaves of a pair mirror each other: a bar across the leaf by its ends, an upright bar by its pattern's
// line whatever the symbol's extent beside it (the sample's bars stand before their plane, their face above
// their screws).
TEST_F(GroovesAndHandlesTest, AnInnerHandleOfADoubleDoorSitsOnTheEdgeAwayFromEachLeafsHinge)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    MakeHandleSymbol("Standing bar", 0, 148, -10, 0, 30);
    const struct {
        const char* handle;
        double angle;
        char row;
        double left, right, y;  // x on the leaves with board positions 2 and 3, y on both
    } cases[] = {
        {"Bar", 0, 'o', 40, 500 - 40 - (-10 + 138), 700 - 60},
        {"Standing bar", 0, 'o', 40, 500 - 40 - 148, 700 - 60},
        {"Standing bar", 90, 'o', 40, 500 - 40, 700 - 60 - 148},
        {"Standing bar", 90, 'm', 40, 500 - 40, 60 + 350 - 74},
        {"Bar", 90, 'u', 40, 500 - 40, 60},
    };
    for (const auto& c : cases) {
        FrontNode node;
        FrontElement door;
        door.SetState(2);
        door.SetHandleName(c.handle);
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'i');
        door.SetHandleVerticalLetter(0, c.row);
        door.SetHandlePositionValue(0, 60);
        door.SetHandleHorizontalOffset(0, 40);
        door.SetHandleRotation(0, c.angle);
        node.SetDoor(door);
        // The leaves' boards carry the position their builder gave them by the hinge: 2 left, 3 right.
        for (const auto& [position, x] : {std::pair{2, c.left}, std::pair{3, c.right}}) {
            SCOPED_TRACE(testing::Message() << c.handle << " at " << c.angle << " row " << c.row << ", board position "
                                            << position);
            fPart = PartListRecord();
            fPart.SetBoardPosition(position);
            Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
            fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
            MakeBoard(3, 500, 700, 19);
            EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
            const auto made = Objects();
            ASSERT_EQ(1u, made.size());
            EXPECT_NEAR(x, made[0].At().x, 1e-9);
            EXPECT_NEAR(c.y, made[0].At().y, 1e-9);
        }
    }
}

// As the drawing stands it: a bar at a plain leaf's free edge that, lying across, would reach over the
// leaf's middle (40 in + 148 long on a leaf under 376 wide) stands upright 40 in from that edge, its
// pattern running down from 60 below the top; a wider leaf and a door hinged at its top keep the design's
// bar lying across.
TEST_F(GroovesAndHandlesTest, ABarTooLongForANarrowLeafsFreeHalfIsDrilledUprightAtItsFreeEdge)
{
    MakeHandleSymbol("Bar", -10, 138, -5, 5, 30);
    const struct {
        const char* name;
        int state;
        char column;
        int position;  // the board position its builder gave the leaf: 2 hinged left, 3 right, 6 neither
        double width;
        double angle, x, y;
        double offset = 40;  // the bar's end from the free edge, as designed
    } cases[] = {
        {"door 350 hinged left", 1, 'r', 2, 350, 90, 40, 700 - 60 - 128},
        {"door 350 hinged right", 1, 'l', 3, 350, 90, 350 - 40, 700 - 60 - 128},
        {"double door's left leaf 296.5", 2, 'i', 2, 296.5, 90, 40, 700 - 60 - 128},
        {"double door's right leaf 296.5", 2, 'i', 3, 296.5, 90, 296.5 - 40, 700 - 60 - 128},
        {"door 376 hinged left", 1, 'r', 2, 376, 0, 40, 700 - 60},
        {"door 350 hinged at its top", 1, 'r', 6, 350, 0, 40, 700 - 60},
        // Set at the very edge, or nearer it than the bar is wide (30), the upright bar stands its width in,
        // its screws on the board.
        {"door 280 hinged right, the bar at its edge", 1, 'l', 3, 280, 90, 280 - 30, 700 - 60 - 128, 0},
        {"door 280 hinged left, the bar 10 in", 1, 'r', 2, 280, 90, 30, 700 - 60 - 128, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrontNode node;
        node.SetDoor(BarDoor(c.state, c.column, 'o', 60, c.offset));
        fPart = PartListRecord();
        fPart.SetBoardPosition(c.position);
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, c.width, 700, 19);
        EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        ASSERT_EQ(1u, made.size());
        double degrees = 0, radians = 0;
        PIOBaseHandler(made[0].object).GetRotation(degrees, radians);
        EXPECT_NEAR(c.angle, degrees, 1e-9);
        EXPECT_NEAR(c.x, made[0].At().x, 1e-9);
        EXPECT_NEAR(c.y, made[0].At().y, 1e-9);
    }
}

TEST_F(GroovesAndHandlesTest, AHandleArticleIsLookedUpPlainThenWithoutDotsAndBlanksElseCutAtItsFirstDot)
{
    MakeHandleSymbol("Knob", -10, 10, -10, 10, 30, "123.45 67");
    const struct {
        const char* row;  // the catalogue's one row
        const char* pattern;
        const char* expected;
    } cases[] = {{"123.45 67", "Knob 96.1", "Knob 96"}, {"1234567", "K2", "K2"}, {"999", "K3", "123"}};
    for (const auto& c : cases) {
        fMeasure.HandlePatternLookup = [&](const TXString& key, TXString& text) {
            if (!key.EqualExact(c.row))
                return false;
            text = c.pattern;
            return true;
        };
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        FrontNode node;
        FrontElement door;
        door.SetState(1);
        door.SetHandleName("Knob");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'm');
        door.SetHandleVerticalLetter(0, 'm');
        node.SetDoor(door);
        MakeBoard(3, 600, 700, 19);
        fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0);
        const auto made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_EQ(c.expected, made[0].Text("BohrBildTyp")) << c.row;
        EXPECT_EQ("Knob", made[0].Text("ArtikelNr"));
        EXPECT_NEAR(300, made[0].At().x, 1e-9) << "in the middle";
        EXPECT_NEAR(350, made[0].At().y, 1e-9);
    }
}

TEST_F(GroovesAndHandlesTest, AHorizontalFrameMemberSkipsSideHandlesOfASquareSymbolUnderLetterV)
{
    MakeHandleSymbol("Knob", -10, 10, -10, 10, 30);
    FrontNode node;
    FrontElement door;
    door.SetState(1);
    door.SetHandleName("Knob");
    door.SetHandleCount(1);
    door.SetHandleHorizontalLetter(0, 'l');
    door.SetHandleVerticalLetter(0, 'm');
    door.SetFrameType('V');
    door.SetFrameValueA(80);
    node.SetDoor(door);
    MakeBoard(15, 600, 80, 19);
    EXPECT_EQ(-1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), true, true, 0));
    EXPECT_TRUE(Objects().empty());
}

TEST_F(GroovesAndHandlesTest, AFlatHandleMakesAGripGrooveOnlyAlongAnEdge)
{
    MakeHandleSymbol("Profile", 0, 400, 0, 20, 0, "GP-1", 400);
    FrontNode node;
    FrontElement door = GripProfileDoor('r', 'u');
    door.SetHandleRailFloorDistance(5);
    node.SetDoor(door);
    MakeBoard(3, 600, 700, 19);
    EXPECT_EQ(-1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0)) << "right bottom";
    EXPECT_TRUE(Objects().empty());

    node.GetDoor().SetHandleVerticalLetter(0, 'm');
    EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("LW NC Horizontal Dado", made[0].type);
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(0, made[0].At().y, 1e-9);
    double degrees = 0, radians = 0;
    PIOBaseHandler(made[0].object).GetRotation(degrees, radians);
    EXPECT_NEAR(90, degrees, 1e-9);
    EXPECT_DOUBLE_EQ(400, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(12, made[0].Real("Breite"));
    EXPECT_DOUBLE_EQ(8, made[0].Real("Tiefe"));
    EXPECT_DOUBLE_EQ(5, made[0].Real("AbstandVomRand"));
    EXPECT_EQ("Right", made[0].Text("HorizontalSide"));
}

// Seen from the reverse side the door's left edge lies at the board's right: the groove moves across.
TEST_F(GroovesAndHandlesTest, OnTheReverseSideAGripGrooveAtASideEdgeMovesToTheOtherEdge)
{
    MakeHandleSymbol("Profile", 0, 400, 0, 20, 0, "GP-1", 400);
    const struct {
        char letter;
        bool reverse;
        double x;
        const char* side;
    } cases[] = {{'l', false, 600, "Left"}, {'r', false, 0, "Right"}, {'l', true, 0, "Right"}, {'r', true, 600, "Left"}};
    for (const auto& c : cases) {
        FrontNode node;
        node.SetDoor(GripProfileDoor(c.letter, 'm'));
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(3, 600, 700, 19, 0, 0, 0, c.reverse);
        EXPECT_EQ(0, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), false, false, 0));
        const auto made = Objects();
        ASSERT_EQ(1u, made.size());
        EXPECT_NEAR(c.x, made[0].At().x, 1e-9) << c.letter << c.reverse;
        EXPECT_EQ(c.side, made[0].Text("HorizontalSide")) << c.letter << c.reverse;
    }
}

// ---- position frames ----

TEST_F(GroovesAndHandlesTest, AShelfOnASideIsFramedOnceWithinTheShelfRangeAndCutToTheBoard)
{
    MakeBoard(0, 560, 720, 19);
    fMeasure.ShelfRangeStart = 0;
    fMeasure.ShelfRangeEnd = 720;
    auto contact = [&](const WorldRect& area) {
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 2;
        c.LeftBoardId = -1;
        c.Area1 = area;
        c.Label = "Shelf";
        fMeasure.FittingContacts.push_back(c);
    };
    contact(WorldRect(320, 0, 301, 560));
    contact(WorldRect(320, 0, 301, 560));
    contact(WorldRect(520, -100, 501, 300));
    contact(WorldRect(20, 500, 1, 900));
    contact(WorldRect(120, 700, 101, 900));
    EXPECT_EQ(0, fMeasure.AddJointPositionFrames());
    auto made = Objects();
    ASSERT_EQ(3u, made.size()) << "the second connector of the same shelf, and a frame beside the board, make none";
    EXPECT_EQ("LW NC Board Frame", made[0].type);
    EXPECT_DOUBLE_EQ(560, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(19, made[0].Real("BoxWidth"));
    EXPECT_EQ("Shelf", made[0].Text("Teilename"));
    EXPECT_EQ(2, PIOBaseHandler(made[0].object).GetLong("Baugruppe"));
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(320 - 9.5, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(300, made[1].Real("LineLength")) << "cut to the overlap";
    EXPECT_DOUBLE_EQ(60, made[2].Real("LineLength"));

    // Outside the side's shelf range, or measured on the side's reverse entry: no frames.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    fMeasure.ShelfRangeEnd = 200;
    fMeasure.AddJointPositionFrames();
    EXPECT_EQ(1u, Objects().size()) << "only the frame near the bottom";
    fPart = PartListRecord();
    fMeasure.ShelfRangeEnd = 720;
    MakeBoard(0, 560, 720, 19, 0, 0, 0, true);
    const size_t before = Objects().size();
    fMeasure.AddJointPositionFrames();
    EXPECT_EQ(before, Objects().size());

    // The shelf 301 to 320 is framed where the middle of its height, 310.5, lies within the range.
    const struct {
        double start, end;
        size_t frames;
    } ranges[] = {{300, 720, 1}, {311, 720, 0}, {0, 311, 1}, {0, 310, 0}, {310.5, 310.5, 1}};
    for (const auto& r : ranges) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19);
        fMeasure.FittingContacts.clear();
        contact(WorldRect(320, 0, 301, 560));
        fMeasure.ShelfRangeStart = r.start;
        fMeasure.ShelfRangeEnd = r.end;
        fMeasure.AddJointPositionFrames();
        EXPECT_EQ(r.frames, Objects().size()) << r.start << " to " << r.end;
    }
    fMeasure.ShelfRangeStart = 0;
    fMeasure.ShelfRangeEnd = 720;
}

// On a unit drawn in elevation a side standing at a slant (its edge more than a degree off a quarter turn)
// takes a shelf's frame as recorded; within a degree of upright or level the frame counts from the side's
// shelf range, here 100 up.
TEST_F(GroovesAndHandlesTest, ASlantedSidesFrameSkipsTheShelfRangeBeyondADegreeOffAQuarterTurn)
{
    fMeasure.UnitOutlineKind = 2;
    const struct {
        double edgeAngle;
        double y;
    } cases[] = {{0, 210.5}, {1, 210.5}, {45, 310.5}, {88.5, 310.5}, {89.5, 210.5}, {-89.5, 210.5}, {135, 310.5}};
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19);
        fMeasure.FittingContacts.assign(1, ShelfOnTheSide(WorldRect(320, 0, 301, 560)));
        fMeasure.ShelfRangeStart = 100;
        fMeasure.PartEdgeAngle = k.edgeAngle;
        fMeasure.AddJointPositionFrames();
        const auto made = Objects();
        ASSERT_EQ(1u, made.size()) << k.edgeAngle;
        EXPECT_NEAR(k.y, made[0].At().y, 1e-9) << k.edgeAngle;
    }
    fMeasure.PartEdgeAngle = 0;
    fMeasure.UnitOutlineKind = 0;
}

// A shelf reaching past the side's front and back (both corners of its frame off the board): a unit of
// a plain rectangle shows it cut to the side; on a polygonal unit's side such a frame is left out.
TEST_F(GroovesAndHandlesTest, AFrameReachingPastBothEndsIsCutToTheBoardOnARectangularUnit)
{
    Extended2DPoly rectangle{600, 720, 1};
    Extended2DPoly polygon;
    polygon.AppendEdge(WorldPt(0, 0), WorldPt(600, 0), 2);
    polygon.AppendEdge(WorldPt(600, 0), WorldPt(600, 720), 4);
    polygon.AppendEdge(WorldPt(600, 720), WorldPt(100, 720), 1);
    polygon.AppendEdge(WorldPt(100, 720), WorldPt(0, 620), 1);
    polygon.AppendEdge(WorldPt(0, 620), WorldPt(0, 0), 3);
    const struct {
        Extended2DPoly* outline;
        int32_t kind;
        size_t frames;
    } cases[] = {{&rectangle, 1, 1}, {&polygon, 1, 0}, {nullptr, 0, 1}};
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MakeBoard(0, 560, 720, 19);
        fMeasure.UnitOutline = k.outline;
        fMeasure.UnitOutlineKind = k.kind;
        fMeasure.FittingContacts.assign(1, ShelfOnTheSide(WorldRect(320, -10, 301, 570)));
        fMeasure.AddJointPositionFrames();
        const auto made = Objects();
        ASSERT_EQ(k.frames, made.size()) << "outline " << (k.outline ? k.outline->GetVertexCount() : 0);
        if (!made.empty()) {
            EXPECT_DOUBLE_EQ(560, made[0].Real("LineLength")) << "cut to the side";
        }
    }
    fMeasure.UnitOutline = nullptr;
    fMeasure.UnitOutlineKind = 0;
}

// A side whose front face stops 20 short of its back face at the top (a bevelled edge): a shelf under the
// top edge is framed on the workpiece's outline, both faces in plan, not on the shorter face.
TEST_F(GroovesAndHandlesTest, AFrameIsCutToTheWorkpiecesOutlineNotToItsShorterFace)
{
    MeasureBoard& board = MakeBoard(0, 560, 720, 19, 0, 0, 0, false, 20);
    WorldPt start;
    board.CreateOutlinePolygon(start, 0, 0);
    ASSERT_EQ(4, board.GetOutlineCount());
    fMeasure.FittingContacts.assign(1, ShelfOnTheSide(WorldRect(709, 0, 690, 560)));
    fMeasure.AddJointPositionFrames();
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_DOUBLE_EQ(560, made[0].Real("LineLength"));
    EXPECT_DOUBLE_EQ(19, made[0].Real("BoxWidth")) << "the shelf's whole thickness, 10 on the front face";
}

// A bottom cut at 300 from its run: frames come into the piece's own length, with the corrections of
// the partition they were recorded on; a partition takes the board it ends on as that board left it.
TEST_F(GroovesAndHandlesTest, FramesMoveByTheJointOffsetAndFollowThePartitionsTermination)
{
    FrontNode node;
    node.SetId(7);
    node.SetFirstSideDimension(40);
    fMeasure.FrontRoot = &node;
    auto pin = std::make_shared<FittingRecord>();
    pin->SetSide('l');
    const struct {
        const char* what;
        bool onPartition, paired;
        int32_t termination, firstNeighbour;
        double atX;  // -1: no frame
    } cases[] = {
        {"a joined part, moved by the joint offset", false, false, 0, 0, 50},
        {"a partition ending on the board", true, false, 0, 0, 50},
        {"a partition ending on a board of its own", true, false, 2, 0, -1},
        {"the board starts at a paired partition", true, true, 0, 7, 70},
    };
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MeasureBoard& board = MakeBoard(1, 800, 560, 19);
        CuttingListInfo record = board.GetRecord();
        record.SetAuxReal(300);
        record.SetAuxIntegers(k.firstNeighbour, 0);
        board.SetRecord(record);
        node.SetPaired(k.paired);
        node.SetAbschlussKind1(k.termination);
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 5;
        c.OnPartition = k.onPartition;
        c.NodeId = 7;
        c.Fitting = pin;
        (k.onPartition ? c.TopBoardId : c.LeftBoardId) = board.GetBoardId();
        c.Area1 = WorldRect(560, 350, 0, 369);
        fMeasure.FittingContacts.assign(1, c);
        fMeasure.AddJointPositionFrames();
        const auto made = Objects();
        if (k.atX < 0) {
            EXPECT_TRUE(made.empty()) << k.what;
            continue;
        }
        ASSERT_EQ(1u, made.size()) << k.what;
        EXPECT_NEAR(k.atX, made[0].At().x, 1e-9) << k.what;
    }

    // The partition itself, standing on the bottom the contact came from.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MeasureBoard& partition = MakeBoard(5, 560, 720, 19);
    node.SetPaired(false);
    node.SetAbschlussKind1(2);
    node.SetKBUFlag(true);
    fMeasure.CurrentNode = &node;
    FittingContact c;
    c.HasAreas = true;
    c.PartKind = 1;
    c.OnPartition = true;
    c.NodeId = 7;
    c.Fitting = pin;
    c.BoardObject = partition.GetBoardObject();
    c.Extra0 = {100, 100};
    c.Flag173 = true;
    c.Area4 = WorldRect(0, 10, 19, 570);
    fMeasure.FittingContacts.assign(1, c);
    fMeasure.AddJointPositionFrames();
    fMeasure.CurrentNode = nullptr;
    fMeasure.FrontRoot = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(10, made[0].At().x, 1e-9);
    EXPECT_DOUBLE_EQ(550, made[0].Real("LineLength")) << "cut to the partition";
    EXPECT_DOUBLE_EQ(19, made[0].Real("BoxWidth"));
}

TEST_F(GroovesAndHandlesTest, TheSlopeFactorIsHowMuchLongerTheSlopedTopRuns)
{
    Extended2DPoly outline;
    outline.AppendEdge(WorldPt(0, 0), WorldPt(400, 0), 2);
    outline.AppendEdge(WorldPt(400, 0), WorldPt(400, 1000), 4);
    outline.AppendEdge(WorldPt(400, 1000), WorldPt(0, 700), 1);
    outline.AppendEdge(WorldPt(0, 700), WorldPt(0, 0), 3);
    fMeasure.UnitOutline = &outline;
    fMeasure.UnitOutlineKind = 2;
    EXPECT_DOUBLE_EQ(1.25, fMeasure.SlopeFactor());
    fMeasure.UnitOutlineKind = 0;
    EXPECT_DOUBLE_EQ(1, fMeasure.SlopeFactor()) << "a plan outline has no slope";
    fMeasure.UnitOutline = nullptr;
}

// A side notched at its front foot: a shelf frame across the notch is cut around it, not over it.
TEST_F(GroovesAndHandlesTest, AFrameOverANotchOfTheBoardIsCutAroundIt)
{
    MeasureBoard& board = MakeBoard(0, 560, 720, 19);
    const WorldPt3 front[6] = {{60, 0, 0}, {560, 0, 0}, {560, 720, 0}, {0, 720, 0}, {0, 100, 0}, {60, 100, 0}};
    const WorldPt3 back[6] = {{60, 0, 19}, {560, 0, 19}, {560, 720, 19}, {0, 720, 19}, {0, 100, 19}, {60, 100, 19}};
    board.SetFaces(front, 6, back, 6);
    fMeasure.FittingContacts.push_back(ShelfOnTheSide(WorldRect(90, 0, 71, 560)));
    EXPECT_EQ(0, fMeasure.AddJointPositionFrames());
    const auto made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(60, made[0].At().x, 1e-9) << "starts behind the notch";
    EXPECT_NEAR(500, made[0].Real("LineLength"), 1e-9);
    EXPECT_NEAR(19, made[0].Real("BoxWidth"), 1e-9);
}

// A partition takes the parts joined on the face it is measured on; a paired one only from the side it is
// measured from, so its pair is framed on one entry.
TEST_F(GroovesAndHandlesTest, APairedPartitionIsFramedOnlyFromTheSideItIsMeasuredFrom)
{
    const struct {
        bool paired, fromRight, reverse, joinedLeft;
        size_t frames;
    } cases[] = {
        {false, false, false, true, 1}, {false, false, true, true, 0}, {false, false, false, false, 0},
        {false, false, true, false, 1}, {true, true, false, true, 1},  {true, true, true, false, 0},
        {true, false, false, true, 0},  {true, false, true, false, 1},
    };
    for (const auto& k : cases) {
        fPart = PartListRecord();
        Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MeasureBoard& board = MakeBoard(5, 560, 720, 19, 0, 0, 0, k.reverse);
        fMeasure.PartitionPaired = k.paired;
        fMeasure.PartitionFromRight = k.fromRight;
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 2;
        (k.joinedLeft ? c.LeftBoardId : c.RightBoardId) = board.GetBoardId();
        (k.joinedLeft ? c.RightBoardId : c.LeftBoardId) = 999;
        c.Area1 = WorldRect(320, 0, 301, 560);
        fMeasure.FittingContacts.assign(1, c);
        fMeasure.AddJointPositionFrames();
        EXPECT_EQ(k.frames, Objects().size())
            << "paired " << k.paired << " from right " << k.fromRight << " reverse " << k.reverse << " left "
            << k.joinedLeft;
    }
}

// ---- notches ----

TEST_F(GroovesAndHandlesTest, NotchesBecomeCutOutsMirroredOnTheRightSideAndNoneBelowTheBoard)
{
    MakeBoard(0, 560, 720, 19);
    fMeasure.CreateNotchCutOuts({WorldPt3(60, 100, 0), WorldPt3(60, -10, -50)}, {}, 0, false);
    fMeasure.CreateNotchCutOuts({WorldPt3(60, 100, 0)}, {}, 0, false);
    auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "below the board, and measured twice, make none";
    EXPECT_EQ("LW NC Cut Out", made[0].type);
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(0, made[0].At().y, 1e-9);
    const double corners[8] = {0, 0, 60, 0, 60, 100, 0, 100};
    const char* names[8] = {"Point01X", "Point01Y", "Point02X", "Point02Y", "Point03X", "Point03Y", "Point04X", "Point04Y"};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(corners[i], made[0].Real(names[i])) << names[i];

    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MakeBoard(31, 560, 720, 19);
    fMeasure.CreateNotchCutOuts({WorldPt3(60, 100, 0)}, {WorldPt3(30, 720, 650)}, 0, true);
    made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_NEAR(560, made[0].At().x, 1e-9);
    EXPECT_NEAR(100, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(-60, made[0].Real("Point02X"));
    EXPECT_DOUBLE_EQ(-100, made[0].Real("Point03Y"));
    EXPECT_NEAR(0, made[1].At().x, 1e-9) << "the back edge's notch at the other end";
    EXPECT_DOUBLE_EQ(30, made[1].Real("Point02X"));
    EXPECT_NEAR(650, made[1].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(70, made[1].Real("Point03Y"));

    // A left side's back notch, 650 to 720 high, is cut from the back end down over its height.
    fPart = PartListRecord();
    Host().Document().DeleteObject(fMeasure.WorkpieceGroup, false);
    fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    MakeBoard(0, 560, 720, 19);
    fMeasure.CreateNotchCutOuts({}, {WorldPt3(30, 720, 650)}, 0, false);
    made = Objects();
    ASSERT_EQ(1u, made.size());
    EXPECT_NEAR(560, made[0].At().x, 1e-9);
    EXPECT_NEAR(720, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(-30, made[0].Real("Point02X"));
    EXPECT_DOUBLE_EQ(-70, made[0].Real("Point03Y"));
}

TEST_F(GroovesAndHandlesTest, TheUnitsPlinthNotchIsCutIntoTheSidesShiftedByTheBottomAtBCorners)
{
    CabinetUnit unit;
    unit.SetHasPlinth(true);
    unit.SetPlinthNotchFront(60);
    unit.SetPlinthNotchFrontHeight(100);
    unit.SetCornerKindBottomRight('B');
    fMeasure.Unit = &unit;
    fMeasure.UnitBottomThickness = 19;
    MakeBoard(0, 560, 720, 19);
    fMeasure.AddNotchCutOuts();
    fMeasure.AddNotchCutOuts();
    MakeBoard(31, 560, 720, 19);
    fMeasure.BoardReverseSide = false;
    fMeasure.AddNotchCutOuts();
    fMeasure.BoardReverseSide = true;
    fMeasure.AddNotchCutOuts();
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(2u, made.size()) << "once per side, and none on the reverse side of a side";
    EXPECT_NEAR(0, made[0].At().x, 1e-9);
    EXPECT_NEAR(0, made[0].At().y, 1e-9);
    EXPECT_DOUBLE_EQ(60, made[0].Real("Point03X"));
    EXPECT_DOUBLE_EQ(100, made[0].Real("Point03Y"));
    EXPECT_NEAR(560, made[1].At().x, 1e-9) << "mirrored";
    EXPECT_NEAR(100 - 19, made[1].At().y, 1e-9) << "the bottom's thickness off at a 'B' corner";
    EXPECT_DOUBLE_EQ(-60, made[1].Real("Point03X"));
    EXPECT_DOUBLE_EQ(-100, made[1].Real("Point03Y"));
}

TEST_F(GroovesAndHandlesTest, APartitionUnderATraverseIsNotchedForItAndTheFrontTreeStaysAsItWas)
{
    // A 900 x 720 unit divided in two side by side: the partition stands on the bottom and runs up to a
    // lying front traverse 19 high and 100 deep, 5 below the top.
    CabinetUnit unit;
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseThickness(19);
    unit.SetFrontTraverseDepth(100);
    unit.SetFrontTraverseRecessTop(5);
    auto owned = std::make_unique<FrontNode>();
    FrontNode* root = owned.get();
    root->SetId(0);
    root->SetOrientation('V');
    root->SetOutline(Extended2DPoly(900, 720, 1));
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(owned));
    for (int i = 1; i <= 2; ++i)
        root->AddChild("1", nullptr)->SetId(i);
    root->LinkNeighbours();
    FrontNode* partition = root->GetFirstChild();
    TXString before;
    root->WriteFrontCode(before, &unit);

    fMeasure.Unit = &unit;
    MakeBoard(5, 560, 720, 19);
    fMeasure.CurrentNode = partition;
    fMeasure.CurrentNodeId = 1;
    for (bool reverse : {false, true}) {
        fMeasure.ReverseSide = reverse;
        fMeasure.AddNotchCutOuts();
    }
    fMeasure.Unit = nullptr;
    const auto made = Objects();
    ASSERT_EQ(1u, made.size()) << "one entry of the partition, notched for the traverse";
    EXPECT_DOUBLE_EQ(100, made[0].Real("Point03X"));
    EXPECT_DOUBLE_EQ(19, std::fabs(made[0].Real("Point03Y")));

    TXString after;
    root->WriteFrontCode(after, &unit);
    EXPECT_EQ(std::string(before.c_str()), std::string(after.c_str()));
    EXPECT_EQ(2, root->CountChildren());
    EXPECT_EQ(partition->GetNextSibling(), root->GetLastChild());

    // Without a traverse no node is added.
    EXPECT_TRUE(partition->AddTemporaryTraverseNodes(CabinetUnit()).empty());
}

}  // namespace

// A knob at a top corner of a framed door, on the top rail: a square knob under letter V is left to the
// stile, and one further along than the rail is wide lies off the rail; else the rail drills it at its corner.
TEST_F(GroovesAndHandlesTest, ACornerKnobIsDrilledOnTheRailOnlyWhenItLiesThereAndTheStileDoesNotTakeIt)
{
    MakeHandleSymbol("Knob", -10, 10, -10, 10, 30);
    const struct {
        char frame;
        double along;
        bool drilled;
    } cases[] = {{'V', 0, false}, {'H', 0, true}, {'H', 100, false}, {'H', 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.along);
        const size_t before = Objects().size();
        FrontNode node;
        FrontElement door;
        door.SetState(1);
        door.SetHandleName("Knob");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, 'l');
        door.SetHandleVerticalLetter(0, 'o');
        door.SetHandlePositionValue(0, c.along);
        door.SetFrameType(c.frame);
        door.SetFrameValueA(80);
        node.SetDoor(door);
        MakeBoard(15, 600, 80, 19);
        EXPECT_EQ(c.drilled ? 0 : -1, fMeasure.AddHandleDrilling(&node, &node.GetDoor(), true, true, 0));
        const auto made = Objects();
        ASSERT_EQ(before + (c.drilled ? 1u : 0u), made.size());
        if (c.drilled) {
            EXPECT_NEAR(600 - c.along, made.back().At().x, 1e-9) << "along from the rail's end at 600";
            EXPECT_NEAR(80, made.back().At().y, 1e-9);
        }
    }
}
