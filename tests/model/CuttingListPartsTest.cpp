#include "CollectorFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "database/tables/SQLTableList.h"
#include "materials/MaterialTableRows.h"

#include "model/partlists/PartListRecord.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/ExportPartList.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"
#include "core/files/ProgramFolders.h"

namespace {

class CuttingListPartsTest : public CollectorFixture {
protected:
    PartListRecord Fill(CuttingListInfo r, MCObjectHandle object = nullptr, const char* unitName = "")
    {
        CuttingListCollector collector;
        PartListRecord part;
        collector.FillExportPart(object, r, nullptr, part, nullptr, 3, unitName);
        return part;
    }
    static CuttingListInfo Board(int16_t kind, int32_t layout, double l, double w, double t, double addition = 0,
                                 int32_t runType = 0)
    {
        CuttingListInfo r;
        r.SetPartType(kind);
        r.SetDerived(true);
        r.SetBodyRun(runType, 0, layout);
        r.SetLength(l);
        r.SetWidth(w);
        r.SetThickness(t);
        r.SetLengthAddition(addition);
        return r;
    }
};

TEST_F(CuttingListPartsTest, ListedSizesByKindGroupAndLayout)
{
    struct Case {
        int16_t kind;
        int32_t layout;
        int32_t runType;
        double length, width, thickness, cutLength, cutWidth;
    };
    // Stored 720 x 560 x 19 with a length addition of 5.
    const Case cases[] = {
        {0, 0, 0, 725, 560, 19, 725, 560},     // side: the layout's exchange and the table's cancel out
        {0, 1, 0, 565, 720, 19, 565, 720},     // layout 1 turns nothing
        {0, 2, 0, 565, 19, 720, 565, 19},      // layout 2 exchanges length and thickness first
        {1, 0, 0, 725, 19, 560, 725, 19},      // top: length and width, then length and thickness
        {14, 0, 0, 725, 560, 19, 725, 560},    // body-run types 0 and 1 exchange length and thickness
        {14, 0, 2, 725, 19, 560, 725, 19},     // other body-run types do not
        {12, 1, 0, 720, 560, 19, 720, 560},    // a derived kind 12 keeps its order
        {43, 1, 0, 565, 19, 720, 565 - 5, 19}, // cut length without the addition
        {51, 1, 0, 725, 19, 560, 725, 19},
        {48, 1, 0, 725, 560, 19, 725, 560},    // any other group
        {1005, 0, 0, 725, 560, 19, 725, 560},  // fittings turn nothing
        {35, 1, 4, 725, 560, 19, 725, 560},    // kind 35 of body-run type 4 lists as group 48
        {26, 0, 0, 725, 19, 560, 725, 560},    // layout 0 without a lowercase builder letter: width and thickness
        {26, 1, 0, 565, 720, 19, 565, 720},    // neither condition: as group 0
    };
    for (const Case& c : cases) {
        const PartListRecord p = Fill(Board(c.kind, c.layout, 720, 560, 19, 5, c.runType));
        const std::string at = "kind " + std::to_string(c.kind) + " layout " + std::to_string(c.layout);
        EXPECT_DOUBLE_EQ(c.length, p.GetLength()) << at;
        EXPECT_DOUBLE_EQ(c.width, p.GetWidth()) << at;
        EXPECT_DOUBLE_EQ(c.thickness, p.GetDepth()) << at;
        EXPECT_DOUBLE_EQ(c.cutLength, p.GetCuttingLength()) << at;
        EXPECT_DOUBLE_EQ(c.cutWidth, p.GetCuttingWidth()) << at;
    }
}

// A unit on a side-view polygon builds its plinth's left and right pieces and its centre supports as boards
// of layout 2, stored with their thickness first: each is listed along its depth, 19 thick.
TEST_F(CuttingListPartsTest, ThePlinthPiecesOfASideViewUnitListTheirDepthAsLength)
{
    for (const int16_t kind : {37, 38, 40}) {
        const PartListRecord p = Fill(Board(kind, 2, 19, 98, 514));
        EXPECT_DOUBLE_EQ(514, p.GetLength()) << "kind " << kind;
        EXPECT_DOUBLE_EQ(98, p.GetWidth()) << "kind " << kind;
        EXPECT_DOUBLE_EQ(19, p.GetDepth()) << "kind " << kind;
    }
}

TEST_F(CuttingListPartsTest, SidePanelOfTheExample)
{
    const PartListRecord p = Fill(Board(0, 0, 720, 560, 19));
    EXPECT_DOUBLE_EQ(720, p.GetLength());
    EXPECT_DOUBLE_EQ(560, p.GetWidth());
    EXPECT_DOUBLE_EQ(19, p.GetDepth());
    // The record's sizes after the turn are the original sizes.
    EXPECT_DOUBLE_EQ(560, p.GetBaseLength());
    EXPECT_DOUBLE_EQ(720, p.GetBaseWidth());
}

TEST_F(CuttingListPartsTest, EdgesCutSizesAndGrain)
{
    CuttingListInfo r = Board(48, 1, 700, 400, 19);
    r.SetEdgeThicknesses(2, 2, 1, 1);
    PartListRecord p = Fill(r);
    EXPECT_DOUBLE_EQ(698, p.GetCuttingLength());
    EXPECT_DOUBLE_EQ(396, p.GetCuttingWidth());
    EXPECT_DOUBLE_EQ(2, p.GetEdgeThickness(0));

    r.SetGrain(1);
    p = Fill(r);
    EXPECT_EQ(1, p.GetGrain());
    EXPECT_DOUBLE_EQ(400, p.GetLength());
    EXPECT_DOUBLE_EQ(700, p.GetWidth());
    EXPECT_DOUBLE_EQ(19, p.GetDepth());
    EXPECT_DOUBLE_EQ(396, p.GetCuttingLength());
    EXPECT_DOUBLE_EQ(698, p.GetCuttingWidth());
}

TEST_F(CuttingListPartsTest, KindsSizesByHandAndMeasuredObjects)
{
    // A bought-in part of source kind 25 is oriented as kind 25 and keeps its own kind.
    CuttingListInfo bought = Board(2000, 0, 720, 560, 19);
    bought.SetSourcePartKind(25);
    PartListRecord p = Fill(bought);
    EXPECT_EQ(2000, p.GetUnitGroup());
    EXPECT_DOUBLE_EQ(560, p.GetLength()) << "turned as a board below 1000, listed as the other group";

    // Sizes entered by hand win over the table.
    CuttingListInfo byHand = Board(0, 0, 720, 560, 19, 5);
    byHand.SetDimensionsByHand(true);
    p = Fill(byHand);
    EXPECT_DOUBLE_EQ(565, p.GetLength());
    EXPECT_DOUBLE_EQ(720, p.GetWidth());

    // A derived record without auto-update is never measured, even with an object.
    MCObjectHandle box = Host().Document().CreateSolidBox(WorldCube{100, 50, 10, 0, 0, 0});
    p = Fill(Board(48, 1, 720, 560, 19), box);
    EXPECT_DOUBLE_EQ(720, p.GetLength());
    EXPECT_EQ(box, p.GetSourceObject());
    // A part of its own is measured from its object, largest first.
    CuttingListInfo own = Board(48, 1, 720, 560, 19);
    own.SetDerived(false);
    p = Fill(own, box);
    EXPECT_DOUBLE_EQ(100, p.GetLength());
    EXPECT_DOUBLE_EQ(50, p.GetWidth());
    EXPECT_DOUBLE_EQ(10, p.GetDepth());
    // A flat shape is measured for its length and width; the thickness typed for it stands.
    MCObjectHandle rect = Host().Document().CreateRectangle(WorldRect(400, 0, 0, 600));
    p = Fill(own, rect);
    EXPECT_DOUBLE_EQ(600, p.GetLength());
    EXPECT_DOUBLE_EQ(400, p.GetWidth());
    EXPECT_DOUBLE_EQ(19, p.GetDepth());
    // Turned by 30 degrees it keeps its own sizes, not its box's, in its axis order.
    Host().Document().RotateInPlan(rect, WorldPt(0, 0), 30);
    p = Fill(own, rect);
    EXPECT_NEAR(600, p.GetLength(), 1e-9);
    EXPECT_NEAR(400, p.GetWidth(), 1e-9);
}

TEST_F(CuttingListPartsTest, TurnedExtrudedBoardsAreListedAtTheirOwnSizes)
{
    CuttingListInfo own = Board(48, 1, 720, 560, 19);
    own.SetDerived(false);
    IHostDocument& doc = Host().Document();
    struct Case {
        const char* name;
        bool polyline, inGroup;
        double turn;
    };
    for (const Case& c : {Case{"rectangle turned 30", false, false, 30}, Case{"in a group turned 45", false, true, 45},
                          Case{"polyline profile turned 30", true, false, 30}}) {
        SCOPED_TRACE(c.name);
        MCObjectHandle profile = doc.CreateRectangle(WorldRect(400, 0, 0, 600));
        if (c.polyline) {
            profile = doc.CreatePolyline();
            for (const WorldPt& pt : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 400), WorldPt(0, 400)})
                doc.AddVertex(profile, pt, 0, 0, true);
        }
        MCObjectHandle extrude = doc.CreateExtrude(0, 19);
        doc.AddToContainer(profile, extrude);
        MCObjectHandle turned = extrude;
        if (c.inGroup) {
            turned = doc.CreateGroup();
            doc.AddToContainer(extrude, turned);
        }
        doc.RotateInPlan(turned, WorldPt(0, 0), c.turn);
        const PartListRecord p = Fill(own, extrude);
        EXPECT_NEAR(600, p.GetLength(), 1e-9);
        EXPECT_NEAR(400, p.GetWidth(), 1e-9);
        EXPECT_NEAR(19, p.GetDepth(), 1e-9);
    }
}

TEST_F(CuttingListPartsTest, TextsPositionsGroovesAndIds)
{
    CuttingListInfo r = Board(5, 1, 700, 400, 19);
    r.SetArticleNo("SP-19");
    r.SetCNCProgram("prog");
    r.SetRemark("a\r\nb\n");
    r.SetPosition("P-7");
    r.SetMachining(8, 10, 12, 0, 2, 'b');
    r.SetBodyRun(0, 2, 1);
    PartListRecord p = Fill(r);
    EXPECT_EQ("a b", p.GetComment().bytes());
    EXPECT_EQ("prog", p.GetArticleId().bytes());
    EXPECT_EQ("P-7", p.GetPosition().bytes());
    EXPECT_EQ(3, p.GetGrooveSide()) << "kind 5 with body-run code 2";
    EXPECT_DOUBLE_EQ(p.GetLength(), p.GetGrooveLength());
    EXPECT_EQ('b', p.GetGrooveDouble());
    EXPECT_EQ(3, p.GetUnitId());
    EXPECT_TRUE(p.GetPartId().IsEmpty());
    EXPECT_EQ("Unit", Fill(r, nullptr, "Unit").GetArticleId().bytes());
    EXPECT_TRUE(p.GetMacroSpec(0).GetName().IsEmpty());

    // The object's NC information goes with the part.
    CNCInfo nc;
    NCMacroSpec front, back;
    front.SetName("Front macro");
    back.SetName("Back macro");
    nc.SetFrontMacro(front);
    nc.SetBackMacro(back);
    CuttingListCollector collector0;
    PartListRecord withNc;
    CuttingListInfo copy = r;
    collector0.FillExportPart(nullptr, copy, &nc, withNc, nullptr, -1, "");
    EXPECT_EQ("Front macro", withNc.GetMacroSpec(0).GetName().bytes());
    EXPECT_EQ("Back macro", withNc.GetMacroSpec(1).GetName().bytes());

    r.SetMachining(8, 10, 12, 0, 6, 'b');
    EXPECT_EQ(0, Fill(r).GetGrooveSide()) << "code 6 is no groove";

    // The first position met fills the walk's buffer; later parts take it over.
    char buffer[CuttingListCollector::kPositionBufferSize] = {};
    CuttingListCollector collector;
    PartListRecord first, second;
    CuttingListInfo a = r, b = r;
    b.SetPosition("P-8");
    collector.FillExportPart(nullptr, a, nullptr, first, buffer, -1, "");
    collector.FillExportPart(nullptr, b, nullptr, second, buffer, -1, "");
    EXPECT_EQ("P-7", second.GetPosition().bytes());
}

// Over the sample catalogue: a part is listed on its material's board group's board of its own listed
// thickness, whatever board its material entry names.
class PartBoardTest : public CuttingListPartsTest {
protected:
    void SetUp() override
    {
        CuttingListPartsTest::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        db();
    }
};

TEST_F(PartBoardTest, EachPartOnItsGroupsBoardOfItsOwnThickness)
{
    const struct {
        const char* what;
        int16_t kind;
        const char* article;
        const char* name;
        double l, w, t;  // as the record stores them
        const char* item;
        const char* description;
        double listedThickness;
    } cases[] = {
        {"a drawer favourite's 16 mm box side of a 19 mm set", 17, "SP-W19", "Chipboard white 19 mm", 450, 134.5, 16,
         "SP-W16", "Chipboard white 16 mm", 16},
        {"its 8 mm bottom in oak", 19, "EI-19", "Oak veneered 19 mm", 436, 434, 8, "EI-8", "Oak veneered 8 mm",
         8},
        {"a 22 mm classic frame's rail (listed 476 x 60 x 22)", 15, "EI-19", "Oak veneered 19 mm", 22, 476, 60, "EI-22",
         "Oak veneered 22 mm", 22},
        {"a bead", 59, "EI-19", "Oak veneered 19 mm", 596, 12, 10, "EI-10", "Oak veneered 10 mm", 10},
        {"a material name of its own stays", 13, "EI-19", "Door panel oak", 476, 596, 16, "EI-16", "Door panel oak",
         16},
        {"a scribe keeps its board: its listed thickness is its record's length", 34, "SP-W19",
         "Chipboard white 19 mm", 19, 2000, 40, "SP-W19", "Chipboard white 19 mm", 19},
        {"already of its thickness", 0, "EI-19", "Oak veneered 19 mm", 720, 560, 19, "EI-19", "Oak veneered 19 mm",
         19},
        {"no catalogue board: a bought-in article", 17, "BOX-1", "Box", 450, 134.5, 16, "BOX-1", "Box", 16},
        {"no oak board of 12 mm: no board, said in its name", 17, "EI-19", "Oak veneered 19 mm", 450, 134.5, 12, "",
         "No board of 12 mm for EI-19", 12},
    };
    for (const auto& c : cases) {
        CuttingListInfo r = Board(c.kind, 1, c.l, c.w, c.t);
        r.SetArticleNo(c.article);
        r.SetMaterialName(c.name);
        CuttingListCollector collector;
        PartListRecord part;
        collector.FillExportPart(nullptr, r, nullptr, part, nullptr, -1, "Four drawers");
        EXPECT_EQ(c.item, part.GetItemId().bytes()) << c.what;
        EXPECT_EQ(c.description, part.GetDescription().bytes()) << c.what;
        EXPECT_DOUBLE_EQ(c.listedThickness, part.GetDepth()) << c.what;
    }
    // The missing board is the run log's, once per unit and board.
    EXPECT_TRUE(RunLogContains("Lists: the part \"Drawer box side\" of \"Four drawers\" has no board of its "
                               "thickness (No board of 12 mm for EI-19)"));
    EXPECT_FALSE(RunLogContains("EI-22"));
}

TEST_F(CuttingListPartsTest, JoinLines)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb\nc", "a b c"}, {"a\rb", "a b"}, {"end\r\n", "end"}, {"end\n", "end"}, {"", ""}, {"\n\nx", "  x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, JoinLines(c.first).bytes()) << c.first;
}

}  // namespace

namespace {

class FittingPartsTest : public CollectorFixture {
protected:
    // Each listed part of the cabinet, in list order, as the text given of it.
    static std::vector<std::string> Rows(MCObjectHandle cabinet,
                                         const std::function<std::string(const PartListRecord&)>& text)
    {
        CuttingListCollector collector;
        ExportPartList list;
        collector.CollectObject(cabinet, list);
        std::vector<std::string> rows;
        for (int32_t i = 0; i < list.GetPartCount(); ++i)
            rows.push_back(text(*list.GetPart(i)));
        return rows;
    }
    // Every listed part of the cabinet as "item x quantity [length]", in list order.
    std::string Parts(MCObjectHandle cabinet)
    {
        CuttingListCollector collector;
        ExportPartList list;
        collector.CollectObject(cabinet, list);
        std::string rows;
        for (int32_t i = 0; i < list.GetPartCount(); ++i) {
            const PartListRecord& p = *list.GetPart(i);
            rows += (rows.empty() ? "" : " ") + p.GetItemId().bytes() + "x" + std::to_string(p.GetBoardCount());
            if (p.GetLength() > 0)
                rows += "/" + std::to_string(int(p.GetLength()));
            if (p.GetUnitGroup() == 1010)
                rows += "(" + p.GetDescription().bytes() + ")";
        }
        return rows;
    }
};

TEST_F(FittingPartsTest, LockBoltsAndRodGuidesCoveredByTheLockBox)
{
    MCObjectHandle cabinet = Cabinet("Lock", kUnitA);
    FittingRecord bolt = Fitting(38, "LB");
    bolt.SetComponentId(4);
    SetValue(bolt, 622, 400.0);
    SetValue(bolt, 580, 0.0);
    SetText(bolt, 588, "HOOK");
    SetText(bolt, 1029, "none");
    SetText(bolt, 630, "ANCHOR");
    SetText(bolt, 997, "GUIDE");
    SetValue(bolt, 320, int16_t(0x0102));  // two and one guides
    Attach(cabinet, bolt);
    // Accessories keep the length of the step before them.
    EXPECT_EQ("LBx1/400 HOOKx1/400 ANCHORx1/400 GUIDEx3/400", Parts(cabinet)) << "no lock box: all three guides";

    FittingRecord box = Fitting(36, "BOX");
    box.SetComponentCode(MakeTag('S', 'H', 'K', 'A'));
    box.SetComponentId(4);
    box.SetSide(' ');
    SetValue(box, 320, int16_t(3));
    SetText(box, 965, "NONE");
    SetText(box, 1125, "KEY");
    Attach(cabinet, box);
    EXPECT_EQ("BOXx1 KEYx1 LBx1/400 HOOKx1/400 ANCHORx1/400", Parts(cabinet));
}

// A lock case's keeper, barrel and collar are bought with it whether the case prescribes them (their ids
// in the case's own fields) or the user chose them (the free fields); a case that leaves one open lists none.
// A chosen barrel has a record of its own (below).
TEST_F(FittingPartsTest, LockCaseKeeperBarrelAndCollarPrescribedOrChosen)
{
    const struct {
        const char* what;
        const char *prescribedKeeper, *chosenKeeper, *prescribedCollar, *chosenCollar, *prescribedBarrel;
        const char* expected;
    } cases[] = {
        {"prescribed", "KP", "", "CO", "", "BA", "BOXx1 KPx1 KEYx1 COx1 BAx1"},
        {"chosen", "NONE", "KP2", "NONE", "CO2", "NONE", "BOXx1 KP2x1 KEYx1 CO2x1"},
        {"left open", "NONE", "", "NONE", "NONE", "", "BOXx1 KEYx1"},
    };
    for (const auto& c : cases) {
        MCObjectHandle cabinet = Cabinet(c.what, kUnitA);
        FittingRecord box = Fitting(36, "BOX");
        box.SetComponentCode(MakeTag('S', 'H', 'K', 'A'));
        box.SetSide(' ');
        SetText(box, 677, c.prescribedKeeper);
        SetText(box, 965, c.chosenKeeper);
        SetText(box, 933, c.prescribedCollar);
        SetText(box, 1317, c.chosenCollar);
        SetText(box, 741, c.prescribedBarrel);
        SetText(box, 1125, "KEY");
        Attach(cabinet, box);
        EXPECT_EQ(c.expected, Parts(cabinet)) << c.what;
    }
}

// A chosen barrel that prescribes its key keeps the key in its own record: the one chosen from the barrel's
// keys, else the one its catalogue row names.
TEST_F(FittingPartsTest, ABarrelsOwnKeyIsBoughtWithIt)
{
    const struct {
        const char* what;
        const char *chosenKey, *rowKey;
        const char* expected;
    } cases[] = {
        {"chosen", "KEY1", "NONE", "BARx1 KEY1x1"},
        {"the case's key", "", "NONE", "BARx1"},
    };
    for (const auto& c : cases) {
        MCObjectHandle cabinet = Cabinet(c.what, kUnitA);
        FittingRecord barrel = Fitting(37, "BAR");
        barrel.SetComponentCode(MakeTag('S', 'H', 'E', 'I'));
        barrel.SetSide(' ');
        SetText(barrel, 588, c.chosenKey);
        SetText(barrel, 965, c.rowKey);
        Attach(cabinet, barrel);
        EXPECT_EQ(c.expected, Parts(cabinet)) << c.what;
        // The key is listed in the lock accessories' construction group, as the case's key is.
        const std::vector<std::string> groups = Rows(
            cabinet, [](const PartListRecord& p) { return p.GetItemId().bytes() + "|" + std::to_string(p.GetUnitGroup()); });
        if (std::string(c.expected).find("KEY") != std::string::npos) {
            EXPECT_NE(std::find(groups.begin(), groups.end(), std::string(c.chosenKey[0] ? c.chosenKey : c.rowKey) + "|1030"),
                      groups.end())
                << c.what << " in " << testing::PrintToString(groups);
        }
    }
}

TEST_F(FittingPartsTest, SuspensionPairsRailAndCaps)
{
    MCObjectHandle same = Cabinet("Same", kUnitA);
    FittingRecord pair = Fitting(39, "SB");
    pair.SetQuantity(2);
    pair.SetOrderNumber("ON-1");
    SetText(pair, 546, "SB");
    SetText(pair, 1157, "ON-1");
    SetText(pair, 965, "RAIL");
    SetValue(pair, 166, 900.0);
    SetText(pair, 997, "CAP");
    SetValue(pair, 117, int8_t(4));
    Attach(same, pair);
    EXPECT_EQ("SBx2 RAILx1/900 CAPx4", Parts(same));

    MCObjectHandle different = Cabinet("Different", kUnitB);
    SetText(pair, 546, "SB-R");
    SetText(pair, 965, "");
    SetText(pair, 997, "");
    Attach(different, pair);
    EXPECT_EQ("SBx1 SB-Rx1", Parts(different));
}

// A bracket outside the back construction gets a cap at each drilling of its caps' pattern, as the drawing
// places them and the back is drilled for them; a bracket in the back, or one whose pattern is missing,
// its record's count.
TEST_F(FittingPartsTest, CapsOfBracketsOutsideTheBackFollowTheirPattern)
{
    const std::string hole = "12\t-24\t-16\t\t\t\t\t\t\t\t\t\t\t2\t\r\n";
    WriteFileBytes(NativePath::ToNative(GetResourceFilePath("") + "Fittings\\DrillingPatterns\\Caps.txt"),
                   "# two caps\r\n" + hole + hole);
    const struct {
        uint8_t inBack;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0, "Caps", "SBx2 RAILx1/900 CAPx2"},
        {1, "Caps", "SBx2 RAILx1/900 CAPx1"},
        {0, "Missing", "SBx2 RAILx1/900 CAPx1"},
    };
    for (const auto& c : cases) {
        MCObjectHandle cabinet = Cabinet(c.pattern, kUnitA);
        FittingRecord pair = Fitting(39, "SB");
        pair.SetQuantity(2);
        pair.SetOrderNumber("ON-1");
        SetText(pair, 546, "SB");
        SetText(pair, 1157, "ON-1");
        SetText(pair, 965, "RAIL");
        SetValue(pair, 166, 900.0);
        SetText(pair, 997, "CAP");
        SetValue(pair, 116, c.inBack);
        SetValue(pair, 117, int8_t(1));
        SetText(pair, 741, c.pattern);
        Attach(cabinet, pair);
        EXPECT_EQ(c.expected, Parts(cabinet)) << int(c.inBack) << " " << c.pattern;
    }
}

// A bracket pair's rail and both caps are rows of their own kinds, each with the order number and name the
// record gives it, and the bracket's supplier.
TEST_F(FittingPartsTest, RailAndCapsAreListedAsTheirKindsWithTheirOrderNumbersAndNames)
{
    MCObjectHandle cabinet = Cabinet("Rail", kUnitA);
    FittingRecord pair = Fitting(39, "SB");
    pair.SetQuantity(1);
    SetText(pair, 1093, "Holm");
    const struct {
        int article, orderNumber, description;
        const char *item, *order, *name;
    } extras[] = {
        {965, 1189, 1413, "RAIL", "ON-R", "Rail 900"},
        {997, 1221, 1477, "CAP", "ON-C", "Cap left"},
        {1029, 1253, 1541, "CAP2", "ON-D", "Cap right"},
    };
    for (const auto& e : extras) {
        SetText(pair, e.article, e.item);
        SetText(pair, e.orderNumber, e.order);
        SetText(pair, e.description, e.name);
    }
    SetValue(pair, 166, 900.0);
    SetValue(pair, 117, int8_t(3));
    Attach(cabinet, pair);
    const auto rows = Rows(cabinet, [](const PartListRecord& p) {
        return p.GetItemId().bytes() + "|" + std::to_string(p.GetUnitGroup()) + "|" + p.GetOrderNumber().bytes() + "|" +
               p.GetDescription().bytes() + "|" + p.GetSupplier().bytes() + "|" + std::to_string(p.GetBoardCount()) +
               "|" + std::to_string(int(p.GetLength()));
    });
    EXPECT_EQ((std::vector<std::string>{"SB|1032||Desc SB|Holm|1|0", "RAIL|1034|ON-R|Rail 900|Holm|1|900",
                                        "CAP|1033|ON-C|Cap left|Holm|3|0", "CAP2|1033|ON-D|Cap right|Holm|3|0"}),
              rows);
}

TEST_F(FittingPartsTest, DrawerSidesFixturesAndUnlistedFittings)
{
    MCObjectHandle cabinet = Cabinet("Drawer", kUnitA);
    FittingRecord slide = Fitting(1, "SL");
    SetText(slide, 933, "SL");      // the slide's own article: no side listed
    SetText(slide, 546, "BP");
    SetText(slide, 578, "J");
    SetText(slide, 588, "FF");
    SetText(slide, 620, "n");
    // A fixture's catalogue letter other than N (a back hooked in) is ordered with the runner.
    SetText(slide, 630, "RW");
    SetText(slide, 662, "H");
    Attach(cabinet, slide);
    FittingRecord hinge = Fitting(2, "HI");
    hinge.SetListed(false);
    Attach(cabinet, hinge);
    EXPECT_EQ("SLx1 BPx1(Bodenprofil) RWx1", Parts(cabinet));

    MCObjectHandle other = Cabinet("Other", kUnitB);
    SetText(slide, 933, "SIDE");
    Attach(other, slide);
    EXPECT_EQ("SLx1 SIDEx1 BPx1(Bodenprofil) RWx1", Parts(other));
}

}  // namespace

namespace {

// The collector over the sample catalogue: the parts it collects hold their texts in the host's character
// set, whether they come from the catalogue's rows (the system set) or from the fitting's own record.
class FittingPartsCatalogueTest : public FittingPartsTest {
protected:
    void SetUp() override
    {
        FittingPartsTest::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
        ResetSQLTableClasses();
        db();
    }
    // Each collected part as "article: order number / supplier / description".
    std::vector<std::string> Texts(MCObjectHandle cabinet)
    {
        return Rows(cabinet, [](const PartListRecord& p) {
            return p.GetItemId().bytes() + ": " + p.GetOrderNumber().bytes() + " / " + p.GetSupplier().bytes() + " / " +
                   p.GetDescription().bytes();
        });
    }
};

std::string Joined(const std::vector<std::string>& rows)
{
    std::string s;
    for (const std::string& r : rows)
        s += "  " + r + "\n";
    return s;
}

TEST_F(FittingPartsCatalogueTest, UmlautsOfTheCatalogueAndTheRecordReachThePartsInTheHostSet)
{
    // "\xE4" and "\xFC" are the system set's a and u umlauts, "\x8A" and "\x9F" the host's. The unit's
    // fittings read the found hinge's description anew from its price row.
    db().Exec("UPDATE hinges_sales SET supplier = 'Nordbeschl\xE4ge', description = 'Topfband f\xFCr T\xFCren' "
              "WHERE id = 'HI-110'");
    MCObjectHandle cabinet = Cabinet("Umlauts", kUnitA);
    FittingRecord hinge = Fitting(2, "HI-110");
    hinge.SetOrderNumber("NB-HI110");
    hinge.SetSupplier("Nordbeschlag");
    Attach(cabinet, hinge);
    // No row in the catalogue: the fitting's own texts stand in.
    FittingRecord unknown = Fitting(2, "HI-NONE");
    unknown.SetDescription("Scharnier gr\xFC" "n");
    unknown.SetOrderNumber("M-\xC4" "1");
    unknown.SetSupplier("M\xFCller");
    Attach(cabinet, unknown);
    const std::vector<std::string> texts = Texts(cabinet);
    for (const std::string e : {"HI-110: NB-HI110 / Nordbeschl\x8Age / Topfband f\x9Fr T\x9F" "ren",
                                "HI-NONE: M-\x80" "1 / M\x9Fller / Scharnier gr\x9F" "n"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), e), texts.end()) << e << "\nin:\n" << Joined(texts);
}

// The espagnolette case prescribes the barrel LB-1, whose catalogue row prescribes the key LK-1: both are
// bought with the case, by their catalogue texts.
TEST_F(FittingPartsCatalogueTest, ACasesOwnBarrelAndTheBarrelsKeyAreBoughtWithIt)
{
    MCObjectHandle cabinet = Cabinet("Espagnolette", kUnitA);
    FittingRecord box = Fitting(36, "LC-R");
    box.SetComponentCode(MakeTag('S', 'H', 'K', 'A'));
    box.SetSide(' ');
    box.SetOrderNumber("RC-LCR");
    box.SetSupplier("Riegel & Co");
    SetText(box, 741, "LB-1");
    SetText(box, 933, "LR-1");
    Attach(cabinet, box);
    const std::vector<std::string> texts = Texts(cabinet);
    for (const std::string e : {"LB-1: RC-LB1 / Riegel & Co / Barrel 22, keyed alike",
                                "LK-1: RC-LK1 / Riegel & Co / Key, keyed alike"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), e), texts.end()) << e << "\nin:\n" << Joined(texts);
    EXPECT_EQ(4u, texts.size()) << "the case, its collar, barrel and key\n" << Joined(texts);
    // Barrel, key and collar are listed in the lock accessories' construction group.
    const std::vector<std::string> groups =
        Rows(cabinet, [](const PartListRecord& p) { return p.GetItemId().bytes() + "|" + std::to_string(p.GetUnitGroup()); });
    for (const std::string e : {"LB-1|1030", "LK-1|1030", "LR-1|1030"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), e), groups.end()) << e << "\nin:\n" << Joined(groups);
}

// A barrel read from a front code has no key stored: the key its catalogue row prescribes (LB-1: LK-1) is
// bought with it. A barrel that takes a collar of its own carries it, and the collar is bought with it.
TEST_F(FittingPartsCatalogueTest, ABarrelsRowNamesItsKeyAndItsOwnCollarIsBoughtWithIt)
{
    const struct {
        const char *barrel, *orderNumber, *collar;
        std::vector<std::string> expected;
    } cases[] = {
        {"LB-1", "RC-LB1", "NONE",
         {"LB-1: RC-LB1 / Riegel & Co / Desc LB-1", "LK-1: RC-LK1 / Riegel & Co / Key, keyed alike"}},
        {"LB-2", "RC-LB2", "LR-1",
         {"LB-2: RC-LB2 / Riegel & Co / Desc LB-2", "LR-1: RC-LR1 / Riegel & Co / Rosette 26 brass"}},
        // Stored before the collar had this field, the barrel held its key there: bought once.
        {"LB-1", "RC-LB1", "LK-1",
         {"LB-1: RC-LB1 / Riegel & Co / Desc LB-1", "LK-1: RC-LK1 / Riegel & Co / Key, keyed alike"}},
    };
    for (const auto& c : cases) {
        MCObjectHandle cabinet = Cabinet(c.barrel, kUnitA);
        FittingRecord barrel = Fitting(37, c.barrel);
        barrel.SetComponentCode(MakeTag('S', 'H', 'E', 'I'));
        barrel.SetSide(' ');
        barrel.SetOrderNumber(c.orderNumber);
        barrel.SetSupplier("Riegel & Co");
        SetText(barrel, 965, c.collar);
        Attach(cabinet, barrel);
        const std::vector<std::string> texts = Texts(cabinet);
        EXPECT_EQ(c.expected, texts) << c.barrel << "\nin:\n" << Joined(texts);
    }
}

}  // namespace
