// Cutting-list information on drawn objects: the menu command's checks and the assignment dialog
// driven on rectangles and solids as a user would.

#include "DialogsFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "../materials/SampleCatalogueFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/AssignmentPickers.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/PartListRecord.h"
#include "core/text/LWTXString.h"
#include "core/settings/Singleton.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/NCMacroSpec.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/jobdata/JobData.h"
#include "model/records/RecordTag.h"
#include "model/jobdata/JobPositionen.h"
#include "sdk/IDialogAutomation.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

using namespace ui;
using D = StuecklisteZuweisenDialog;

namespace {

// The helpers over a fixture: the plain dialogs fixture or the sample catalogue's.
template <typename Fixture>
class AssignmentFixture : public Fixture {
protected:
    using Fixture::host;
    using Fixture::alerts;
    using Fixture::driver;
    // The dialog creates the unit group manager and other singletons; they end with the test as with a
    // command run, or their groups reach the next suite's.
    void TearDown() override
    {
        DestroyAllSingletons();
        Fixture::TearDown();
    }
    IHostDocument& doc() { return Host().Document(); }
    MCObjectHandle Rectangle(double x, double y, double width, double height)
    {
        return doc().CreateRectangle(WorldRect(y + height, x, y, x + width));
    }
    MCObjectHandle Box(double x, double y, double z)
    {
        return doc().CreateSolidBox(WorldCube{x, y, z, 0, 0, 0});
    }
    void Select(const std::vector<MCObjectHandle>& objects)
    {
        for (MCObjectHandle h : host().drawing().SelectedObjects())
            doc().SetSelected(h, false);
        for (MCObjectHandle h : objects)
            doc().SetSelected(h, true);
    }
    static bool Record(MCObjectHandle object, CuttingListInfo& record)
    {
        CNCInfo nc;
        return CollectCuttingListInfo(object, record, nc);
    }
    // A cabinet: a plug-in object with its carcass record.
    MCObjectHandle Cabinet(const char* name, const char* unitId)
    {
        auto& d = host().drawing();
        if (!d.IsPluginTypeRegistered("LW KM PIO"))
            d.RegisterPluginType("LW KM PIO", {}, nullptr);
        const MCObjectHandle h = d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        CabinetUnit unit;
        unit.GetCarcassRecord()->SetUnitId(unitId);
        unit.GetCarcassRecord()->SetName(name);
        unit.WriteRecords(nullptr, CADObject(h));
        return h;
    }
    // The rows of list 111 that show the check mark.
    static std::vector<int> Linked(Session& s)
    {
        std::vector<int> rows;
        const auto& all = s.control(D::kUnitList)->rows;
        for (size_t r = 0; r < all.size(); ++r)
            if (!all[r].cells.empty() && all[r].cells[0].text.bytes() == "Check")
                rows.push_back(int(r));
        return rows;
    }
    std::string LastAlert() { return alerts().Records().empty() ? std::string() : alerts().Records().back().text.bytes(); }
    static double Number(Session& s, int id) { return std::stod(s.text(id).bytes()); }
};

using CuttingListAssignmentTest = AssignmentFixture<DialogsFixture>;

TEST_F(CuttingListAssignmentTest, CommandChecksViewAndSelectionBeforeTheDialog)
{
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    const MCObjectHandle text = doc().CreateText(WorldPt(0, 0), TXString("note"));
    struct Case {
        const char* name;
        bool rotated;
        std::vector<MCObjectHandle> selection;
        int question;  // -1 no question, else the answer
        bool dialog;
        const char* alert;
    } cases[] = {
        {"rotated plan view", true, {rect}, -1, false,
         "The assignment of cutting list information cannot be done from rotated top/plan views."},
        {"nothing selected", false, {}, -1, false, "No object selected."},
        {"unsupported only", false, {text}, -1, false,
         "It is not possible to assign cutting list information to this kind of objects."},
        {"supported only", false, {rect}, -1, true, ""},
        {"mix, Cancel", false, {rect, text}, 0, false, ""},
        {"mix, OK", false, {rect, text}, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host().application().preferences[HostPreference::kPlanRotation] = c.rotated ? 1 : 0;
        Select(c.selection);
        alerts().ClearRecords();
        if (c.question >= 0)
            driver().expectAlert(c.question, "There are objects in the selection which cannot get material assigned.");
        if (c.dialog)
            driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
                // The whole selection is handed over; only the rectangle is listed.
                EXPECT_EQ(1u, s.control(D::kObjectList)->rows.size());
                s.cancel();
            });
        EXPECT_FALSE(RunCuttingListAssignmentCommand());
        if (*c.alert) {
            ASSERT_EQ(1u, alerts().Records().size());
            EXPECT_EQ(c.alert, LastAlert());
        } else {
            EXPECT_EQ(c.question >= 0 ? 1u : 0u, alerts().Records().size());
        }
        EXPECT_FALSE(HasCuttingListRecord(rect)) << "Cancel writes nothing";
    }
}

// What the command accepts, the dialog lists and the Object page measures is the extent analysis's, as
// the lists measure the same objects: an NC workpiece is a part; a worktop is listed once the dialog is
// open but does not make a selection assignable; a turned rectangle has its own sizes, not its box's.
TEST_F(CuttingListAssignmentTest, ObjectsAreListedAndMeasuredAsTheExtentAnalysisHasThem)
{
    auto& drawing = host().drawing();
    const auto plugin = [&](const char* name, std::vector<PluginFieldSpec> fields) {
        if (!drawing.IsPluginTypeRegistered(name))
            drawing.RegisterPluginType(name, fields, nullptr);
        return drawing.CreatePluginObject(name, WorldPt(0, 0), 0);
    };
    const MCObjectHandle workpiece = plugin("LW NC Workpiece Rectangle", {{"Staerke", RecordFieldType::kReal, "19"}});
    doc().AddToContainer(doc().CreateRectangle(WorldRect(400, 0, 0, 700)), workpiece);
    const MCObjectHandle turned = Rectangle(0, 0, 600, 400);
    doc().RotateInPlan(turned, WorldPt(0, 0), 30);
    const MCObjectHandle worktop = plugin("LW Worktop", {{"Thickness", RecordFieldType::kReal, "38"}});

    Select({worktop});
    alerts().ClearRecords();
    EXPECT_FALSE(RunCuttingListAssignmentCommand());
    EXPECT_EQ("It is not possible to assign cutting list information to this kind of objects.", LastAlert());

    Select({workpiece, turned, worktop});
    driver().expectAlert(1, "There are objects in the selection which cannot get material assigned.");
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        const auto& rows = s.control(D::kObjectList)->rows;
        ASSERT_EQ(3u, rows.size()) << "the worktop is listed";
        EXPECT_EQ("Rectangle", rows[1].cells[1].text.bytes());
        EXPECT_EQ("Work Top", rows[2].cells[1].text.bytes()) << "the display name of its kind";
        EXPECT_EQ(700, Number(s, D::kLength)) << "the workpiece's own sizes";
        EXPECT_EQ(400, Number(s, D::kWidth));
        EXPECT_EQ(19, Number(s, D::kThickness));
        s.select(D::kObjectList, 1);
        EXPECT_NEAR(600, Number(s, D::kLength), 1e-6) << "the turned rectangle's own sizes";
        EXPECT_NEAR(400, Number(s, D::kWidth), 1e-6);
        s.set(D::kThickness, 19.0);
        s.select(D::kObjectList, 2);
        EXPECT_TRUE(s.enabled(1)) << "the worktop is editable";
        s.ok();
    });
    EXPECT_TRUE(RunCuttingListAssignmentCommand());
    CuttingListInfo record;
    ASSERT_TRUE(Record(workpiece, record));
    EXPECT_EQ(700, record.GetLength());
    EXPECT_EQ(19, record.GetThickness());
    ASSERT_TRUE(Record(turned, record));
    EXPECT_NEAR(600, record.GetLength(), 1e-6);
    EXPECT_NEAR(400, record.GetWidth(), 1e-6);
    EXPECT_TRUE(Record(worktop, record));
}

TEST_F(CuttingListAssignmentTest, ObjectPageMeasuresAlongTheAxesByFallingSize)
{
    const MCObjectHandle solid = Box(600, 20, 400);
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    Select({solid, rect});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        // The solid: length 600 (x), width 400 (z), thickness 20 (y), all measured.
        EXPECT_EQ(1, s.checked(D::kAutoDimensions));
        EXPECT_EQ(600, Number(s, D::kLength));
        EXPECT_EQ(400, Number(s, D::kWidth));
        EXPECT_EQ(20, Number(s, D::kThickness));
        EXPECT_EQ("Axis x", s.text(D::kLengthAxis).bytes());
        EXPECT_EQ("Axis z", s.text(D::kWidthAxis).bytes());
        EXPECT_EQ("Axis y", s.text(D::kThicknessAxis).bytes());
        EXPECT_FALSE(s.enabled(D::kThickness));
        // The rectangle: length 800 (y), width 300 (x), a thickness to type with only "Axis z".
        s.select(D::kObjectList, 1);
        EXPECT_EQ(800, Number(s, D::kLength));
        EXPECT_EQ(300, Number(s, D::kWidth));
        EXPECT_EQ("Axis y", s.text(D::kLengthAxis).bytes());
        EXPECT_TRUE(s.enabled(D::kThickness));
        EXPECT_EQ(1u, s.control(D::kThicknessAxis)->entries.size());
        // Choosing x for the length turns the width to y.
        s.select(D::kLengthAxis, "Axis x");
        EXPECT_EQ("Axis y", s.text(D::kWidthAxis).bytes());
        EXPECT_EQ(300, Number(s, D::kLength));
        EXPECT_EQ(800, Number(s, D::kWidth));
        s.set(D::kThickness, 19.0);
        s.set(D::kQuantity, TXString("3"));
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(solid, record)) << "leaving the first object writes its values";
    EXPECT_EQ(600, record.GetLength());
    EXPECT_EQ(400, record.GetWidth());
    EXPECT_EQ(20, record.GetThickness());
    ASSERT_TRUE(Record(rect, record));
    EXPECT_EQ(300, record.GetLength());
    EXPECT_EQ(800, record.GetWidth());
    EXPECT_EQ(19, record.GetThickness());
    EXPECT_EQ(3, record.GetQuantity());
    EXPECT_EQ(12, record.GetPartType());
    char a, b, c;
    record.GetAxisOrder(a, b, c);
    EXPECT_EQ("xyz", std::string({a, b, c}));
    // The selection the dialog was opened with is selected again.
    EXPECT_TRUE(doc().IsSelected(solid));
    EXPECT_TRUE(doc().IsSelected(rect));
}

// Sizes typed with "Update dimensions automatically" off are the part's sizes in the lists, until the
// object itself changes size; with it on the lists measure the object.
TEST_F(CuttingListAssignmentTest, TypedSizesAreListedUntilTheObjectChangesSize)
{
    const MCObjectHandle typed = doc().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 400), WorldPt(0, 400)})
        doc().AddVertex(typed, p, VertexType::kCorner, 0, true);
    const MCObjectHandle measured = Rectangle(1000, 0, 600, 400);
    Select({typed, measured});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.click(D::kAutoDimensions);
        EXPECT_EQ(0, s.checked(D::kAutoDimensions));
        s.set(D::kLength, 500.0);
        s.set(D::kWidth, 300.0);
        s.set(D::kThickness, 19.0);
        s.select(D::kObjectList, 1);
        s.set(D::kThickness, 19.0);
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    const auto listed = [&](MCObjectHandle object) {
        CuttingListInfo record;
        EXPECT_TRUE(Record(object, record));
        CuttingListCollector collector;
        PartListRecord part;
        collector.FillExportPart(object, record, nullptr, part, nullptr, 3, "");
        return std::vector<double>{part.GetLength(), part.GetWidth(), part.GetDepth()};
    };
    EXPECT_EQ((std::vector<double>{500, 300, 19}), listed(typed)) << "as typed";
    EXPECT_EQ((std::vector<double>{600, 400, 19}), listed(measured)) << "measured";
    doc().SetVertex(typed, 1, WorldPt(1200, 0), VertexType::kCorner, 0, true);
    doc().SetVertex(typed, 2, WorldPt(1200, 400), VertexType::kCorner, 0, true);
    EXPECT_EQ((std::vector<double>{1200, 400, 19}), listed(typed)) << "resized since: measured again";

    // A mesh has no extents of its own: it is listed as large as it lies in the drawing.
    const MCObjectHandle mesh = doc().CreateMesh({{2000, 0, 0}, {2700, 0, 0}, {2700, 500, 0}, {2000, 500, 30}});
    Select({mesh});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) { s.ok(); });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_EQ((std::vector<double>{700, 500, 30}), listed(mesh)) << "a mesh";
}

TEST_F(CuttingListAssignmentTest, ChangingObjectsApplyToAllAndRemove)
{
    const MCObjectHandle r1 = Rectangle(0, 0, 300, 800);
    const MCObjectHandle r2 = Rectangle(1000, 0, 500, 600);
    const MCObjectHandle r3 = Rectangle(2000, 0, 200, 400);
    Select({r1, r2, r3});
    // The second row written the first's values; Cancel keeps them.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kComment, TXString("first"));
        s.select(D::kObjectList, 1);
        EXPECT_EQ("", s.text(D::kComment).bytes());
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(r1, record));
    EXPECT_EQ("first", record.GetRemark().bytes());
    EXPECT_FALSE(HasCuttingListRecord(r2));

    // "Apply to All": every object its own measured size.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.select(D::kObjectList, 1);
        s.set(D::kThickness, 16.0);
        s.click(D::kApplyToAll);
        s.cancel();
    });
    Select({r1, r2, r3});
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    const struct {
        MCObjectHandle object;
        double length, width;
    } sizes[] = {{r1, 800, 300}, {r2, 600, 500}, {r3, 400, 200}};
    for (const auto& e : sizes) {
        ASSERT_TRUE(Record(e.object, record));
        EXPECT_EQ(e.length, record.GetLength());
        EXPECT_EQ(e.width, record.GetWidth());
        EXPECT_EQ(16, record.GetThickness());
    }

    // "Remove" takes the current object's record only and ends as Cancel.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.select(D::kObjectList, 2);
        s.click(D::kRemove);
    });
    Select({r1, r2, r3});
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_TRUE(HasCuttingListRecord(r1));
    EXPECT_TRUE(HasCuttingListRecord(r2));
    EXPECT_FALSE(HasCuttingListRecord(r3));
}

TEST_F(CuttingListAssignmentTest, StoredRecordsAndInformationInside)
{
    // Negative stored dimensions open with automatic dimensions on, along the record's axes.
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    CuttingListInfo stored;
    stored.SetLength(-1);
    stored.SetWidth(100);
    stored.SetThickness(19);
    stored.SetAutoUpdate(false);
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(rect), stored, nc);
    Select({rect});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ(1, s.checked(D::kAutoDimensions));
        EXPECT_EQ(300, Number(s, D::kLength));
        EXPECT_EQ(800, Number(s, D::kWidth));
        EXPECT_EQ(19, Number(s, D::kThickness));
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());

    // A group's members are looked through; an empty group holds nothing.
    CADObjectGroup group;
    group.AddHandle(Rectangle(0, 0, 10, 10));
    EXPECT_FALSE(HasCuttingListInfoInside(group.GetHandle()));
    group.AddHandle(rect);
    EXPECT_TRUE(HasCuttingListInfoInside(group.GetHandle()));
}

// The dialog as it opens on a rectangle's stored record: its object list, its pages and their values.
TEST_F(CuttingListAssignmentTest, TheDialogsLookOnAStoredRecord)
{
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    CuttingListInfo stored;
    stored.SetLength(300);
    stored.SetWidth(800);
    stored.SetThickness(19);
    stored.SetAutoUpdate(false);
    stored.SetMaterialName("Oak");
    stored.SetRemark("Shelf");
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(rect), stored, nc);
    Select({rect});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ(R"look(
1 button 1048,670,1118,692 "OK"
2 button 1124,670,1194,692 "Cancel"
10 group 8,8,224,619 "OBJECT LIST"
  12 listview 8,18,208,400 rows 1
  14 combo 8,401,208,421 entries 9 "Wireframe"
  15 combo 8,422,208,442 entries 14 "Left Isometric"
  13 picture 8,443,168,603
11 group 226,8,1194,662 "OBJECT DATA"
  16 static 8,18,88,34 "Favorite:"
  17 group 90,18,726,66
    18 combo 8,18,328,38 entries 3 "'None'"
    19 button 330,18,474,40 "Save favorite..."
    20 button 476,18,628,40 "Edit favorites..."
  150 tab 8,67,960,470 entries 5 "Object"
    151 group 4,24,910,297 "Object"
      28 static 4,24,132,40 "Quantity:"
      29 edit 134,24,214,44 "1"
      30 static 4,45,132,61 "Article no.:"
      32 edit 134,45,374,65
      33 button 376,45,402,67
      34 static 4,68,132,84 "Description:"
      36 edit 134,68,374,88 "Oak"
      37 button 376,68,402,90
      38 button 4,91,272,109 "Assign unit group automatically" [x]
      39 static 4,110,132,126 "Unit part:"
      41 combo 134,110,374,130 entries 109 "Misc. part" disabled
      42 button 376,110,402,132 disabled
      57 button 4,133,272,151 "Update dimensions automatically"
      44 static 4,152,132,168 "Length:"
      46 edit 134,152,214,172 "300"
      47 combo 216,152,376,172 entries 2 "Axis x" disabled
      48 static 4,173,132,189 "Width:"
      50 edit 134,173,214,193 "800"
      51 combo 216,173,376,193 entries 2 "Axis y" disabled
      52 static 4,194,132,210 "Thickness:"
      54 edit 134,194,214,214 "19"
      55 combo 216,194,376,214 entries 1 "Axis z" disabled
      58 static 4,215,132,231 "Grain:"
      59 combo 134,215,214,235 entries 3 "Straight"
      61 picture 4,236,20,252 hidden
      62 static 22,236,902,252
      63 static 22,253,902,269
    152 group 4,24,934,192 "Finish" hidden
      65 group 4,24,418,164
        66 static 8,18,136,34 "Inner covering:"
        68 edit 138,18,378,38
        69 button 380,18,406,40
        70 static 8,41,136,57 "Outer covering:"
        72 edit 138,41,378,61
        73 button 380,41,406,63
        75 static 8,64,136,80 "Finishing step 1:"
        77 edit 138,64,378,84
        78 button 380,64,406,86
        79 static 8,87,136,103 "Finishing step 2:"
        81 edit 138,87,378,107
        82 button 380,87,406,109
        83 static 8,110,136,126 "Finishing step 3:"
        85 edit 138,110,378,130
        86 button 380,110,406,132
      88 group 430,24,926,141
        89 static 8,18,136,34 "Edge 1:"
        90 edit 138,18,218,38 "0"
        91 edit 220,18,460,38
        92 button 462,18,488,40
        93 static 8,41,136,57 "Edge 2:"
        94 edit 138,41,218,61 "0"
        95 edit 220,41,460,61
        96 button 462,41,488,63
        97 static 8,64,136,80 "Edge 3:"
        98 edit 138,64,218,84 "0"
        99 edit 220,64,460,84
        100 button 462,64,488,86
        101 static 8,87,136,103 "Edge 4:"
        102 edit 138,87,218,107 "0"
        103 edit 220,87,460,107
        104 button 462,87,488,109
    153 group 4,24,892,367 "Fittings" hidden
      106 listview 4,24,884,316
      108 button 4,317,74,339 "Delete" disabled
      109 button 76,317,146,339 "Edit"
    154 group 4,24,854,399 "Linking" hidden
      111 listview 4,24,564,352
      114 combo 566,24,846,44 entries 9 "Wireframe"
      113 combo 566,45,846,65 entries 14 "Left Isometric"
      112 picture 566,66,726,226
      115 button 4,353,208,371 "Preview the linked unit" [x]
    155 group 4,24,948,217 "Project" hidden
      117 group 4,24,550,157
        118 button 8,18,112,40 "Project ID:"
        119 static 114,18,234,34 "Proj-ID n/a"
        120 static 8,41,136,57 "Project:"
        121 static 138,41,338,57 "Project n/a"
        122 static 8,58,136,74 "Construction:"
        123 static 138,58,538,74 "Construction n/a"
        124 static 8,75,136,91 "In charge:"
        125 static 138,75,378,91
        126 static 8,92,136,108 "Delivery date:"
        127 static 138,92,378,108
        128 static 8,109,136,125 "Week/Year:"
        129 static 138,109,186,125
        130 static 188,109,196,125 "/"
        131 static 198,109,262,125
      132 group 552,24,940,168
        133 static 8,18,136,34 "Customer-ID:"
        134 static 138,18,378,34
        135 static 8,35,136,51 "Company:"
        136 static 138,35,378,51
        137 static 8,52,136,68 "Salutation:"
        138 static 138,52,378,68
        139 static 8,69,136,85 "First name:"
        140 static 138,69,378,85
        141 static 8,86,136,102 "Last name:"
        142 static 138,86,378,102
        143 static 8,103,136,119 "Address:"
        144 static 138,103,378,119
        145 static 8,120,136,136 "ZIP/City:"
        146 static 138,120,218,136
        147 static 220,120,380,136
      148 static 4,169,132,185 "Item:"
      149 combo 134,169,854,189 entries 1 "'None'"
  21 group 8,471,904,597 "Comment"
    22 edit 8,18,888,118 "Shelf"
  25 group 8,598,208,646
    26 button 8,18,120,40 "Apply to All"
    12605 button 122,18,192,40 "Remove"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
}

TEST_F(CuttingListAssignmentTest, NoItemOfAnyPageCoversAnother)
{
    Select({Rectangle(0, 0, 300, 800)});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
}

TEST_F(CuttingListAssignmentTest, PreviewModesPreferencesAndHelpTexts)
{
    const MCObjectHandle r1 = Rectangle(0, 0, 300, 800);
    const MCObjectHandle r2 = Rectangle(1000, 0, 500, 600);
    const std::string file = D::PreferenceFileName();
    // Values no popup entry offers fall back to wireframe and the left isometric.
    const struct {
        const char* stored;
        int renderMode, view;
    } cases[] = {{nullptr, 0, 10},
                 {"ObjectListRenderMode:6\r\nObjectListViewMode:99\r\n", 6, 10},
                 {"ObjectListRenderMode:1\r\nObjectListViewMode:5\r\n", 0, 5}};
    for (const auto& c : cases) {
        std::filesystem::remove(DialogsDir() / file);
        if (c.stored)
            WritePreferenceFile(file, c.stored);
        Select({r1});
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            EXPECT_EQ("symbol \"LWPREVIEW2\" render mode " + std::to_string(c.renderMode) + " view " +
                          std::to_string(c.view),
                      s.control(D::kPreview)->image.bytes())
                << (c.stored ? c.stored : "no file");
            // The dialog's and each page's items explain themselves.
            const std::pair<int, const char*> help[] = {
                {1, "Confirms your changes."},
                {D::kViewMode, "Setting the view mode for the preview viewport."},
                {D::kQuantity, "Quantity of this part in the parts list. You can manually override the actual quantity in the drawing."},
                {D::kEdge4Chooser, "Click here to select the edge 4 from a list."},
                {D::kDeleteFitting, "Delete the selected fitting."},
                {D::kUnitList, "Parts can be assigned to a unit. Check the desired unit in the first column."},
                {D::kPosition, "Job position the part is assigned to."},
                // The Project page's job data, shown read-only.
                {D::kCommission, "Description with further customer information."},
                {D::kConstruction, "Job description"},
                {D::kAdministrator, "Contact."},
                {D::kDeliveryDate, "Fixed date."},
                {D::kDeliveryWeek, "Production date - week and year."},
                {D::kDeliveryYear, "Production date - week and year."},
                {D::kCustomer, "Customer number."},
                {D::kCompany, "Company name."},
                {D::kSalutation, "Title."},
                {D::kFirstName, "First name of contact."},
                {D::kLastName, "Last name of contact."},
                {D::kStreet, "Delivery address."},
                {D::kPostalCode, "Delivery address ZIP code."},
                {D::kCity, "Delivery address city."}};
            for (const auto& [id, text] : help)
                EXPECT_EQ(text, s.control(id)->helpText.bytes()) << id;
            // Each item explains itself, not its neighbour: no two items share a text but the two previews'
            // popups of the same kind and the delivery week and year.
            const std::set<std::pair<int, int>> alike = {{D::kRenderMode, D::kUnitRenderMode},
                                                         {D::kViewMode, D::kUnitView},
                                                         {D::kDeliveryWeek, D::kDeliveryYear}};
            std::map<std::string, int> owner;
            size_t explained = 0;
            for (int id = 1; id <= 12605; ++id) {
                const Window* item = s.window()->FindDescendant(id, true);
                if (!item || item->helpText.bytes().empty())
                    continue;
                ++explained;
                const auto [it, added] = owner.emplace(item->helpText.bytes(), id);
                EXPECT_TRUE(added || alike.count({it->second, id})) << "items " << it->second << " and " << id << ": " << it->first;
            }
            EXPECT_EQ(74u, explained) << "the dialog's and its pages' items";
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
        EXPECT_EQ(c.stored ? std::string(c.stored) : std::string(), PreferenceFile(file)) << "Cancel writes nothing";
    }

    // Chosen modes show the next object too, are written on OK and on "Remove", and the preview's symbol goes again.
    Select({r1, r2});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.select(D::kRenderMode, 1);
        s.select(D::kViewMode, 4);
        s.select(D::kObjectList, 1);
        EXPECT_EQ("symbol \"LWPREVIEW2\" render mode 2 view 7", s.control(D::kPreview)->image.bytes());
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_FALSE(doc().GetNamedObject("LWPREVIEW2")) << "the preview's symbol is gone again";
    for (const char* key : {"ObjectListRenderMode:2\r\n", "ObjectListViewMode:7\r\n", "ObjectListNumColumns:2\r\n"})
        EXPECT_NE(std::string::npos, PreferenceFile(file).find(key)) << key << PreferenceFile(file);
    std::filesystem::remove(DialogsDir() / file);
    Select({r1});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) { s.click(D::kRemove); });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_NE(std::string::npos, PreferenceFile(file).find("ObjectListViewMode")) << "written on Remove";
}

TEST_F(CuttingListAssignmentTest, GroupOffersToTakeItsOnlyInformedMembersRecord)
{
    const char* const kOneMember = "One object of the group already contains cutting list information.";
    const char* const kFirstMember = "The first object of the group already contains cutting list information.";
    // Which members carry a record, the question asked ("" none) and the answer (1 "Move").
    const struct {
        std::vector<bool> informed;
        const char* question;
        int answer;
        int moved;  // the member whose record the group gets, -1 none
    } cases[] = {
        {{false, true, false}, kOneMember, 1, 1},
        {{false, true}, kOneMember, 0, -1},
        {{true, false, false}, kFirstMember, 1, 0},
        {{false, true, true}, "", 0, -1},
        {{true, true}, "", 0, -1},
        {{false, false}, "", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " with " + std::to_string(c.informed.size()) + " members");
        CADObjectGroup group;
        std::vector<MCObjectHandle> members;
        for (size_t i = 0; i < c.informed.size(); ++i) {
            const MCObjectHandle m = Rectangle(double(i) * 1000, 0, 100, 200);
            if (c.informed[i]) {
                CuttingListInfo record;
                record.SetRemark(("member " + std::to_string(i)).c_str());
                CNCInfo nc;
                NCMacroSpec macro;
                macro.SetName(TXString(("NC" + std::to_string(i)).c_str()));
                nc.SetFrontMacro(macro);
                WriteCuttingListInfo(CADObject(m), record, nc);
            }
            group.AddHandle(m);
            members.push_back(m);
        }
        Select({group.GetHandle()});
        alerts().ClearRecords();
        if (*c.question)
            driver().expectAlert(c.answer, c.question);
        // The message under the Object page tells of the members that still carry information.
        bool stillInformed = false;
        for (size_t i = 0; i < c.informed.size(); ++i)
            stillInformed = stillInformed || (c.informed[i] && int(i) != c.moved);
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            EXPECT_EQ(c.moved >= 0 ? "member " + std::to_string(c.moved) : std::string(), s.text(D::kComment).bytes());
            EXPECT_EQ(stillInformed ? "The group contains objects with individual cutting list information assigned." : "",
                      s.text(D::kMessage).bytes());
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
        EXPECT_EQ(*c.question ? 1u : 0u, alerts().Records().size());
        EXPECT_EQ(c.moved >= 0, HasCuttingListRecord(group.GetHandle()));
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(c.informed[i] && int(i) != c.moved, HasCuttingListRecord(members[i])) << i;
            CNCInfo nc;
            nc.Load(VWObjectHandle(members[i]));
            if (c.informed[i]) {
                EXPECT_EQ("NC" + std::to_string(i), nc.GetFrontMacro().GetName().bytes()) << "the member keeps its NC information";
            }
        }
    }
}

TEST_F(CuttingListAssignmentTest, LinkingPageLinksOneUnitAndProjectPageOnePosition)
{
    Cabinet("Base 1", "{UNIT-A}");
    Cabinet("Base 2", "{UNIT-B}");
    const MCObjectHandle shelf = Rectangle(0, 0, 600, 400);
    Select({shelf});
    // Two units numbered 1 and 2; ticking the second unticks the first; an empty job offers no position.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Proj-ID n/a", s.text(D::kProjectId).bytes());
        EXPECT_EQ(1u, s.control(D::kPosition)->entries.size());
        EXPECT_EQ("'None'", s.text(D::kPosition).bytes());
        s.tab(D::kTabControl, 3);
        const auto& rows = s.control(D::kUnitList)->rows;
        ASSERT_EQ(2u, rows.size());
        EXPECT_EQ("1", rows[0].cells[1].text.bytes());
        EXPECT_EQ("Base 2", rows[1].cells[2].text.bytes());
        s.cell(D::kUnitList, 0, 0);
        EXPECT_EQ(std::vector<int>{0}, Linked(s));
        s.cell(D::kUnitList, 1, 0);
        EXPECT_EQ(std::vector<int>{1}, Linked(s));
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(shelf, record));
    EXPECT_EQ("{UNIT-B}", record.GetAssignmentName().bytes());
    EXPECT_EQ("", record.GetPosition().bytes());

    // OK without the Linking tab keeps the link; the job's positions are offered by number.
    JobData job;
    job.Clear();
    job.SetProjectID("P-17");
    JobPositionen positions;
    for (const char* number : {"2", "1"}) {
        JobPosition p;
        p.SetNumber(number);
        p.SetDescription(number[0] == '1' ? "Kitchen" : "Hall");
        positions.Append(p);
    }
    SaveJobDataToDocument(false, job, positions);
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("P-17", s.text(D::kProjectId).bytes());
        ASSERT_EQ(3u, s.control(D::kPosition)->entries.size());
        s.tab(D::kTabControl, 4);
        s.select(D::kPosition, "1 - Kitchen");
        s.ok();
    });
    Select({shelf});
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    ASSERT_TRUE(Record(shelf, record));
    EXPECT_EQ("{UNIT-B}", record.GetAssignmentName().bytes());
    EXPECT_EQ("1", record.GetPosition().bytes());

    // The shown record selects its unit and position; a Ctrl-click removes the link.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("1 - Kitchen", s.text(D::kPosition).bytes());
        s.tab(D::kTabControl, 3);
        EXPECT_EQ(std::vector<int>{1}, Linked(s));
        s.hold(AutomationAction::kControl);
        s.cell(D::kUnitList, 0, 1);
        s.hold(0);
        EXPECT_TRUE(Linked(s).empty());
        s.ok();
    });
    Select({shelf});
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    ASSERT_TRUE(Record(shelf, record));
    EXPECT_EQ("", record.GetAssignmentName().bytes());

    // A link to a unit the drawing no longer has goes once the Linking tab was opened.
    record.SetAssignmentName("{GONE}");
    CNCInfo nc;
    RemoveCuttingListRecords(CADObject(shelf));
    WriteCuttingListInfo(CADObject(shelf), record, nc);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "tab opened" : "tab not opened");
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            if (open)
                s.tab(D::kTabControl, 3);
            s.ok();
        });
        Select({shelf});
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        ASSERT_TRUE(Record(shelf, record));
        EXPECT_EQ(open ? "" : "{GONE}", record.GetAssignmentName().bytes());
    }
}

// A loose shelf in a cabinet's clear opening (between the sides, from the front to the back): it goes in,
// either way round, when it keeps the shelf's clearance.
TEST(LooseShelfTest, AShelfGoesInWithItsClearanceEitherWayRound)
{
    const WorldPt largest = LargestLooseShelf(562, 560, ShelfClearance{2, 5, 10});
    EXPECT_DOUBLE_EQ(560, largest.x);
    EXPECT_DOUBLE_EQ(545, largest.y);
    const struct {
        const char* name;
        double length, width;
        bool fits;
    } cases[] = {
        {"the largest", 560, 545, true},
        {"smaller", 400, 300, true},
        {"its length along the depth", 300, 545, true},
        {"as wide as the opening", 562, 500, false},
        {"as deep as the opening", 550, 560, false},
        {"too deep either way round", 560, 546, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fits, LooseShelfFits(largest, c.length, c.width)) << c.name;
}

// An adjustable shelf linked on the Linking page to a cabinet: within the opening less the clearance of the
// shelves' preset it is that cabinet's board; as wide as the opening, OK is refused with the sizes of both
// and the dialog stays open; nothing is written then.
TEST_F(CuttingListAssignmentTest, ALinkedShelfKeepsItsClearanceOrIsRefused)
{
    AssignmentShelfClearance::Read().Register([] { return ShelfClearance{2, 0, 0}; });
    auto& d = host().drawing();
    if (!d.IsPluginTypeRegistered("LW KM PIO"))
        d.RegisterPluginType("LW KM PIO", {}, nullptr);
    const MCObjectHandle cabinet = d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    {
        CabinetUnit unit;
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        unit.SetDimensions(outline, 600, 720, 560);
        unit.GetCarcassRecord()->SetUnitId("{BASE-1}");
        unit.GetCarcassRecord()->SetName("Base 1");
        unit.WriteRecords(nullptr, CADObject(cabinet));
    }
    CabinetUnit unit;
    Extended2DPoly outline;
    ASSERT_TRUE(unit.LoadFromObject(&outline, CADObject(cabinet), false, false));
    const double opening = 600 - unit.GetLeftSideThickness() - unit.GetRightSideThickness();
    const double depth = 560 - unit.GetBackDepthAllowance();
    const auto assign = [&](MCObjectHandle shelf, bool refused) {
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            s.check(D::kAutoPartKind, 0);
            s.select(D::kPartKind, "Adj. shelf");
            s.tab(D::kTabControl, 3);
            s.cell(D::kUnitList, 0, 0);
            s.ok();
            EXPECT_EQ(refused, !s.ended());
            if (refused)
                s.cancel();
        });
        Select({shelf});
        AssignCuttingListInfoToSelection();
    };

    const MCObjectHandle fitting = Rectangle(1000, 0, opening - 2, 500);
    assign(fitting, false);
    CuttingListInfo record;
    ASSERT_TRUE(Record(fitting, record));
    EXPECT_EQ("{BASE-1}", record.GetAssignmentName().bytes());
    EXPECT_DOUBLE_EQ(opening - 2, record.GetLength());

    const MCObjectHandle wide = Rectangle(2000, 0, opening, 500);
    alerts().ClearRecords();
    assign(wide, true);
    EXPECT_FALSE(Record(wide, record)) << "not listed";
    ASSERT_FALSE(alerts().Records().empty());
    const auto sizes = [](double a, double b) {
        return LengthToDimensionText(a).bytes() + " x " + LengthToDimensionText(b).bytes();
    };
    EXPECT_EQ("The shelf of " + sizes(opening, 500) + " does not fit into the unit \"Base 1\".", LastAlert());
    EXPECT_EQ("Its clear opening of " + sizes(opening, depth) + " takes an adjustable shelf of " +
                  sizes(opening - 2, depth) + " at the most, with the shelf clearance. Draw the shelf smaller, or "
                  "link it to another unit.",
              alerts().Records().back().advice.bytes());
}

TEST_F(CuttingListAssignmentTest, LinkingPagePreviewsAUnitAndKeepsItsModes)
{
    Cabinet("Base 1", "{UNIT-A}");
    Cabinet("Base 2", "{UNIT-B}");
    const MCObjectHandle shelf = Rectangle(0, 0, 600, 400);
    const std::string file = D::PreferenceFileName();
    std::filesystem::remove(DialogsDir() / file);
    const std::string kShown = "symbol \"LWPREVIEW1\" render mode 0 view 10";
    Select({shelf});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Preview of the unit which the part was assigned.", s.control(D::kUnitPreview)->helpText.bytes());
        s.tab(D::kTabControl, 3);
        EXPECT_EQ("", s.control(D::kUnitPreview)->image.bytes()) << "nothing linked";
        s.cell(D::kUnitList, 1, 0);
        EXPECT_EQ(kShown, s.control(D::kUnitPreview)->image.bytes()) << "the linked unit";
        // Unticked, the preview follows the selected row; Ctrl-click unlinks and clears it.
        s.click(D::kPreviewLinked);
        s.cell(D::kUnitList, 0, 1);
        EXPECT_EQ(kShown, s.control(D::kUnitPreview)->image.bytes());
        s.hold(AutomationAction::kControl);
        s.cell(D::kUnitList, 0, 1);
        s.hold(0);
        EXPECT_EQ("", s.control(D::kUnitPreview)->image.bytes());
        s.click(D::kPreviewLinked);
        s.select(D::kUnitRenderMode, 1);
        s.select(D::kUnitView, 4);
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_FALSE(doc().GetNamedObject("LWPREVIEW1")) << "the preview's symbol is gone again";
    const std::string written = PreferenceFile(file);
    for (const char* key : {"RenderMode:2\r\n", "ViewMode:7\r\n", "ZuordnenNumColumns:5\r\n", "BeschlaegeNumColumns:4\r\n"})
        EXPECT_NE(std::string::npos, written.find(key)) << key << written;

    // Stored modes come back; a view no entry offers falls back to 10.
    const struct {
        const char *stored, *shown;
    } cases[] = {{"RenderMode:6\r\nViewMode:99\r\n", "render mode 6 view 10"},
                 {"RenderMode:1\r\nViewMode:5\r\n", "render mode 0 view 5"}};
    for (const auto& c : cases) {
        const char* const stored = c.stored;
        const char* const shown = c.shown;
        WritePreferenceFile(file, stored);
        Select({shelf});
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            s.tab(D::kTabControl, 3);
            s.cell(D::kUnitList, 0, 0);
            EXPECT_EQ(std::string("symbol \"LWPREVIEW1\" ") + shown, s.control(D::kUnitPreview)->image.bytes()) << stored;
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
    }
}

// Each entry of the four preview popups shows its own host code, wireframe (code 0) among them, from stored
// modes no entry of the case is.
TEST_F(CuttingListAssignmentTest, EveryPreviewPopupEntryShowsItsCode)
{
    Cabinet("Base 1", "{UNIT-A}");
    const MCObjectHandle shelf = Rectangle(0, 0, 600, 400);
    const std::string file = D::PreferenceFileName();
    const struct {
        int16_t item, index;
        bool unit;
        const char* shown;
    } cases[] = {{D::kRenderMode, 0, false, "render mode 0 view 5"},
                 {D::kRenderMode, 1, false, "render mode 2 view 5"},
                 {D::kRenderMode, 8, false, "render mode 11 view 5"},
                 {D::kViewMode, 0, false, "render mode 6 view 3"},
                 {D::kViewMode, 13, false, "render mode 6 view 16"},
                 {D::kUnitRenderMode, 0, true, "render mode 0 view 5"},
                 {D::kUnitRenderMode, 7, true, "render mode 18 view 5"},
                 {D::kUnitView, 0, true, "render mode 6 view 3"},
                 {D::kUnitView, 13, true, "render mode 6 view 16"}};
    for (const auto& c : cases) {
        WritePreferenceFile(file, "ObjectListRenderMode:6\r\nObjectListViewMode:5\r\nRenderMode:6\r\nViewMode:5\r\n");
        Select({shelf});
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            const int16_t preview = c.unit ? D::kUnitPreview : D::kPreview;
            if (c.unit) {
                s.tab(D::kTabControl, 3);
                s.cell(D::kUnitList, 0, 0);
            }
            const std::string symbol = c.unit ? "symbol \"LWPREVIEW1\" " : "symbol \"LWPREVIEW2\" ";
            EXPECT_EQ(symbol + "render mode 6 view 5", s.control(preview)->image.bytes()) << "the stored modes";
            s.select(c.item, c.index);
            EXPECT_EQ(symbol + c.shown, s.control(preview)->image.bytes()) << c.item << " entry " << c.index;
            s.ok();
        });
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        // What was shown is what the next dialog starts from.
        const std::string render = std::string(c.shown).substr(12, std::string(c.shown).find(" view") - 12);
        const std::string view = std::string(c.shown).substr(std::string(c.shown).find("view ") + 5);
        const std::string prefix = c.unit ? "\n" : "ObjectList";
        const std::string written = "\n" + PreferenceFile(file);
        EXPECT_NE(std::string::npos, written.find(prefix + "RenderMode:" + render + "\r\n")) << written;
        EXPECT_NE(std::string::npos, written.find(prefix + "ViewMode:" + view + "\r\n")) << written;
    }
}

TEST_F(CuttingListAssignmentTest, ObjectPageMessageLinesAndTheirIcon)
{
    const char* const kUnknown = "The dimensions of the object could not be determined.";
    const char* const kGroupHolds = "The group contains objects with individual cutting list information assigned.";
    CADObjectGroup informed;
    const MCObjectHandle member = Rectangle(0, 0, 100, 200);
    CuttingListInfo record;
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(member), record, nc);
    informed.AddHandle(member);
    informed.AddHandle(Rectangle(500, 0, 100, 200));
    CADObjectGroup empty;
    const struct {
        MCObjectHandle object;
        const char *first, *second;
    } cases[] = {{Rectangle(0, 0, 300, 800), "", ""},
                 {informed.GetHandle(), kGroupHolds, ""},
                 {empty.GetHandle(), kUnknown, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Select({c.object});
        // A group whose member alone is informed offers to move the record: keep it.
        if (c.object == informed.GetHandle())
            driver().expectAlert(0, "");
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            EXPECT_EQ(c.first, s.text(D::kMessage).bytes());
            EXPECT_EQ(c.second, s.text(D::kMessage2).bytes());
            EXPECT_EQ(*c.first != 0, s.visible(D::kMessageIcon));
            s.tab(D::kTabControl, 1);
            EXPECT_FALSE(s.visible(D::kMessageIcon)) << "only under the Object pane";
            s.tab(D::kTabControl, 0);
            EXPECT_EQ(*c.first != 0, s.visible(D::kMessageIcon));
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
    }
}

TEST_F(CuttingListAssignmentTest, PartKindByDescriptionOrChosenAndTheGrain)
{
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    const struct {
        const char* name;
        const char* description;
        bool automatic;
        const char* chosen;  // the popup entry with automatic assignment off
        int16_t kind;
        const char* article;
    } cases[] = {
        {"no kind has the description", "Oak veneered 19 mm", true, nullptr, 12, "EI-1"},
        {"the description names a kind, other case", "adj. shelf", true, nullptr, 2, "EI-2"},
        {"chosen by hand", "Oak veneered 19 mm", false, "Fixed shelf", 11, "EI-3"},
        {"the separator", "Oak veneered 19 mm", false, "-", 12, "EI-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The article stands on the part beforehand: typed, it would be looked up in the catalogue.
        CuttingListInfo before;
        before.SetArticleNo(c.article);
        before.SetMaterialGroup("EI");
        CNCInfo noNC;
        RemoveCuttingListRecords(CADObject(part));
        WriteCuttingListInfo(CADObject(part), before, noNC);
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            if (s.checked(D::kAutoPartKind) != (c.automatic ? 1 : 0))
                s.check(D::kAutoPartKind, c.automatic ? 1 : 0);
            EXPECT_EQ(!c.automatic, s.enabled(D::kPartKind));
            s.set(D::kDescription, TXString(c.description));
            if (c.chosen)
                s.select(D::kPartKind, TXString(c.chosen));
            s.select(D::kGrain, "Across");
            s.ok();
        });
        Select({part});
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        CuttingListInfo record;
        ASSERT_TRUE(Record(part, record));
        EXPECT_EQ(c.kind, record.GetPartType());
        EXPECT_EQ(c.automatic, record.GetAutoAssignPartKind());
        EXPECT_EQ('1', record.GetGrainCharacter());
        if (c.kind == 12) {
            EXPECT_EQ(c.article, record.GetOrderNumber().bytes()) << "a free part orders its board by its article";
        }
        if (c.automatic && c.kind == 12) {
            EXPECT_EQ(DediroVedodir::Instance()->GetClassID(98, true), doc().GetClassIndex(part));
        }
    }

    // A free part found by its description orders its board by its article.
    {
        CuttingListInfo shown;
        ASSERT_TRUE(Record(part, shown));
        shown.SetArticleNo("EI-19");
        shown.SetMaterialGroup("EI");
        shown.SetAutoAssignPartKind(true);
        CNCInfo none;
        RemoveCuttingListRecords(CADObject(part));
        WriteCuttingListInfo(CADObject(part), shown, none);
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) { s.ok(); });
        Select({part});
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        ASSERT_TRUE(Record(part, shown));
        EXPECT_EQ(12, shown.GetPartType());
        EXPECT_EQ("EI-19", shown.GetOrderNumber().bytes());
    }

    // A kind of the user's own that the popup does not list is added to show it.
    CuttingListInfo own;
    ASSERT_TRUE(Record(part, own));
    own.SetPartType(-99);
    own.SetCustomKindName("Bench seat");
    own.SetAutoAssignPartKind(false);
    CNCInfo nc;
    RemoveCuttingListRecords(CADObject(part));
    WriteCuttingListInfo(CADObject(part), own, nc);
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Bench seat", s.text(D::kPartKind).bytes());
        EXPECT_EQ("Across", s.text(D::kGrain).bytes());
        s.ok();
    });
    Select({part});
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    ASSERT_TRUE(Record(part, own));
    EXPECT_EQ(-99, own.GetPartType());
    EXPECT_EQ("Bench seat", own.GetCustomKindName().bytes());
}

// A favourite is shown on the Object page as a stored record is: its choice to follow the object or not
// switches "Update dimensions automatically", the sizes on the page and the typed thickness staying.
TEST_F(CuttingListAssignmentTest, AFavouriteBringsItsChoiceToFollowTheObject)
{
    const std::filesystem::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "Fixed.txt", "STIName:Fixed shelf\r\nAutoUpdate:0\r\n");
    WriteFileBytes(folder / "Following.txt", "STIName:Following shelf\r\nAutoUpdate:1\r\n");
    // Written without the choice, as the sample's default favourite is: the page's choice stands.
    WriteFileBytes(folder / "Plain.txt", "STIName:Plain shelf\r\n");
    WriteFileBytes(folder.parent_path() / "MiscPartMaterial.txt", "STIName:Part\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Part", s.text(D::kDescription).bytes());
        EXPECT_EQ(1, s.checked(D::kAutoDimensions)) << "a new part follows its object";
        s.set(D::kThickness, 19.0);
        s.select(D::kFavorites, "Fixed");
        EXPECT_EQ(0, s.checked(D::kAutoDimensions)) << "the favourite's sizes are typed ones";
        s.select(D::kFavorites, "Plain");
        EXPECT_EQ("Plain shelf", s.text(D::kDescription).bytes());
        EXPECT_EQ(0, s.checked(D::kAutoDimensions));
        EXPECT_TRUE(s.enabled(D::kLength));
        EXPECT_EQ(600, Number(s, D::kLength));
        EXPECT_EQ(400, Number(s, D::kWidth));
        EXPECT_EQ(19, Number(s, D::kThickness));
        s.select(D::kFavorites, "Following");
        EXPECT_EQ(1, s.checked(D::kAutoDimensions));
        EXPECT_FALSE(s.enabled(D::kLength));
        EXPECT_EQ(600, Number(s, D::kLength));
        EXPECT_EQ(19, Number(s, D::kThickness));
        s.select(D::kFavorites, "Fixed");
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_FALSE(record.GetAutoUpdate());
    EXPECT_EQ(600, record.GetLength());
    EXPECT_EQ(19, record.GetThickness());
}

TEST_F(CuttingListAssignmentTest, FavouritesAreChosenLoadedOnceAndSaved)
{
    namespace fs = std::filesystem;
    const fs::path favorites = userDir() / "lw" / "LW Resources" / "Favorites";
    const fs::path folder = favorites / "MiscPartMaterials";
    fs::create_directories(folder);
    WriteFileBytes(folder / "Oak.txt", "STIName:Oak shelf\r\nSTIBemerkung:oiled\r\n");
    WriteFileBytes(folder / "CLIFront.txt", "STIName:not listed\r\n");
    WriteFileBytes(folder / "STLI1.txt", "STIName:not listed\r\n");
    WriteFileBytes(favorites / "MiscPartMaterial.txt", "STIName:Loose part\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        std::vector<std::string> entries;
        for (const auto& e : s.control(D::kFavorites)->entries)
            entries.push_back(e.text.bytes());
        EXPECT_EQ((std::vector<std::string>{"'None'", "Oak", "-", "Default Favorite"}), entries);
        // No record: the default favourite is on the pages.
        EXPECT_EQ("Loose part", s.text(D::kDescription).bytes());
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Oak shelf", s.text(D::kDescription).bytes());
        EXPECT_EQ("oiled", s.text(D::kComment).bytes());
        // Chosen again, the favourite is not read again; after the default favourite it is.
        s.set(D::kDescription, TXString("typed"));
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("typed", s.text(D::kDescription).bytes());
        s.select(D::kFavorites, "Default Favorite");
        EXPECT_EQ("Loose part", s.text(D::kDescription).bytes());
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Oak shelf", s.text(D::kDescription).bytes());
        // A favourite gone since the popup was filled: the alert, the pages as they were.
        fs::remove(folder / "Oak.txt");
        s.select(D::kFavorites, "Default Favorite");
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Loose part", s.text(D::kDescription).bytes());
        // Saved under a name; a name that would leave the folder is refused.
        s.click(D::kSaveFavorite);
        s.click(D::kSaveFavorite);
        s.cancel();
    });
    driver().expect("MatSaveDialog", [](Session& s) { s.set(9771, "Shelf white").ok(); });
    // The save dialog takes the backslash out and says so; the name left still climbs, and is refused
    // while the dialog is open.
    driver().expect("MatSaveDialog", [](Session& s) {
        s.set(9771, "..\\up").ok();
        EXPECT_FALSE(s.ended());
        EXPECT_EQ("..up", s.text(9771).bytes());
        s.ok();
        EXPECT_FALSE(s.ended());
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    ASSERT_EQ(3u, alerts().Records().size());
    const std::string loadAlert = alerts().Records()[0].text.bytes();
    EXPECT_EQ(0u, loadAlert.find("The favorite file \"")) << loadAlert;
    EXPECT_NE(std::string::npos, loadAlert.find(" \\ MiscPartMaterials \\ Oak.txt\" could not be loaded.")) << loadAlert;
    for (size_t i : {1, 2})
        EXPECT_EQ("The name cannot be used as a file name.", alerts().Records()[i].text.bytes());
    EXPECT_NE(std::string::npos, ReadFileBytes(folder / "Shelf white.txt").find("STIName:Loose part"));
    EXPECT_FALSE(fs::exists(favorites / "up.txt"));
    EXPECT_FALSE(fs::exists(folder / "..up.txt"));
    EXPECT_FALSE(HasCuttingListRecord(part)) << "Cancel writes nothing";

    // Without a default favourite an object without a record shows the pages' own defaults, silently.
    fs::remove(favorites / "MiscPartMaterial.txt");
    alerts().ClearRecords();
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("", s.text(D::kDescription).bytes());
        s.cancel();
    });
    Select({part});
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_TRUE(alerts().Records().empty());
}

// A favourite file is written in the Windows character set: the pages show its umlauts as written, and the
// part's record keeps them in the set records are kept in (o umlaut 0xF6 as 0x9A).
TEST_F(CuttingListAssignmentTest, AFavouritesTextsAreTakenInTheRecordsCharacterSet)
{
    const std::filesystem::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "Oak.txt", "STIName:Gr\xFCn\r\nSTIBemerkung:ge\xF6lt\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Gr\xFCn", s.text(D::kDescription).bytes());
        EXPECT_EQ("ge\xF6lt", s.text(D::kComment).bytes());
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_EQ("ge\x9Alt", record.GetRemark().bytes());
}

TEST_F(CuttingListAssignmentTest, AFavouriteNameTheListCouldNotShowOrReadBackIsRefusedWithAMessage)
{
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials";
    fs::create_directories(folder);
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    const char* const refused[] = {".hidden", "CON", "con.txt", "Nul", "AUX.sh", "LPT1", "com9.txt", "name.",
                                   "a..b", "tab\there", " ", "   ", "Shelf ", "Shelf .txt"};
    std::vector<std::string> listed;
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kDescription, TXString("Saved part"));
        s.click(D::kSaveFavorite);
        for (const auto& e : s.control(D::kFavorites)->entries)
            listed.push_back(e.text.bytes());
        s.select(D::kFavorites, "'None'");
        s.set(D::kDescription, TXString("typed"));
        s.select(D::kFavorites, "evil.sh");
        EXPECT_EQ("Saved part", s.text(D::kDescription).bytes()) << "the saved favourite reads back";
        s.click(D::kSaveFavorite);
        s.cancel();
    });
    driver().expect("MatSaveDialog", [&](Session& s) {
        for (const char* name : refused) {
            const size_t before = alerts().Records().size();
            s.set(9771, name).ok();
            EXPECT_FALSE(s.ended()) << name;
            ASSERT_EQ(before + 1, alerts().Records().size()) << name;
            EXPECT_EQ("The name cannot be used as a file name.", alerts().Records().back().text.bytes()) << name;
        }
        // A name with a dot gets its ".txt" like any other; one that has it keeps it.
        s.set(9771, "evil.sh").ok();
    });
    driver().expect("MatSaveDialog", [](Session& s) { s.set(9771, "Shelf.txt").ok(); });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_NE(std::string::npos, ReadFileBytes(folder / "evil.sh.txt").find("STIName:Saved part"));
    EXPECT_TRUE(fs::exists(folder / "Shelf.txt"));
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "evil.sh"));
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.insert(entry.path().filename().string());
    EXPECT_EQ((std::set<std::string>{"evil.sh.txt", "Shelf.txt"}), files);
}

// Each picker's list and buttons carry their own help texts, the unit groups' and the descriptions'.
TEST_F(CuttingListAssignmentTest, EachPickersItemsHaveTheirHelpTexts)
{
    using P = StuecklisteZuweisenHilfsDialogBasis;
    const std::pair<int, const char*> groups[] = {
        {P::kList, "List of unit groups, which you can choose from."},
        {1, "Click here to choose the selected custom unit."},
        {2, "Click here to close the dialog."},
        {P::kAdd, "Adds a new unit group to the list."},
        {P::kDelete, "Deletes a unit group from the list."},
    };
    const std::pair<int, const char*> descriptions[] = {
        {P::kList, "List of descriptions, which you can choose from."},
        {1, "Click here to choose the selected description."},
        {2, "Click here to close the dialog."},
        {P::kAdd, "Adds a new description to the list of permanent descriptions."},
        {P::kDelete, "Deletes the selected description from the list of permanent descriptions."},
    };
    const auto expectHelps = [](const auto& helps) {
        return [&helps](Session& s) {
            for (const auto& [id, text] : helps)
                EXPECT_EQ(text, s.control(id)->helpText.bytes()) << id;
            s.cancel();
        };
    };
    driver().expect("StuecklisteZuweisenHilfsBaugruppeDialog", expectHelps(groups));
    EXPECT_FALSE(StuecklisteZuweisenHilfsBaugruppeDialog(TXString()).Run());
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", expectHelps(descriptions));
    EXPECT_FALSE(StuecklisteZuweisenHilfsBezeichnungDialog(TXString()).Run());
}

TEST_F(CuttingListAssignmentTest, DescriptionPickerListsCurrentOwnAndBuiltInDescriptions)
{
    using P = StuecklisteZuweisenHilfsBezeichnungDialog;
    namespace fs = std::filesystem;
    const fs::path file = userDir() / "lw" / "LW Resources" / "Settings" / "PermanentDescriptions.txt";
    fs::create_directories(file.parent_path());
    WriteFileBytes(file, "# kept until the first change\r\nShelf\r\nTop\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    const auto rows = [](Session& s) {
        std::vector<std::string> texts;
        for (const auto& r : s.control(P::kList)->rows)
            texts.push_back(r.cells[0].text.bytes() + "|" + r.cells[1].text.bytes());
        return texts;
    };
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kDescription, TXString("Shelf"));
        s.click(D::kDescriptionPicker);
        EXPECT_EQ("", s.text(D::kDescription).bytes()) << "OK without a row gives an empty text";
        s.set(D::kDescription, TXString("Shelf"));
        s.click(D::kDescriptionPicker);
        EXPECT_EQ("Adj. shelf", s.text(D::kDescription).bytes());
        s.click(D::kDescriptionPicker);
        EXPECT_EQ("Adj. shelf", s.text(D::kDescription).bytes()) << "the first row, the current description, chosen";
        s.cancel();
    });
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", [&](Session& s) {
        const std::vector<std::string> all = rows(s);
        ASSERT_GE(all.size(), 4u);
        // The current entry that is also the user's is listed twice.
        EXPECT_EQ("Shelf|Current description", all[0]);
        EXPECT_EQ("Shelf|Custom description", all[1]);
        EXPECT_EQ("Top|Custom description", all[2]);
        EXPECT_NE(all.end(), std::find(all.begin(), all.end(), "Adj. shelf|Built-in description"));
        EXPECT_TRUE(s.selectedRows(P::kList).empty());
        s.ok();
    });
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", [&](Session& s) {
        // An entry there in another case is not added again, but selected.
        s.click(P::kAdd);
        EXPECT_EQ(std::vector<int>{0}, s.selectedRows(P::kList));
        EXPECT_EQ(std::string::npos, ReadFileBytes(file).find("shelf\r\n"));
        // A new one is appended; the file is written anew, without its comment.
        s.click(P::kAdd);
        EXPECT_EQ("Plinth board|Custom description", rows(s)[3]);
        EXPECT_EQ("Shelf\r\nTop\r\nPlinth board\r\n", ReadFileBytes(file));
        // A built-in description is not removed.
        s.select(P::kList, "Adj. shelf");
        s.click(P::kDelete);
        EXPECT_EQ("Shelf\r\nTop\r\nPlinth board\r\n", ReadFileBytes(file));
        s.select(P::kList, "Top");
        s.click(P::kDelete);
        EXPECT_EQ("Shelf\r\nPlinth board\r\n", ReadFileBytes(file));
        s.select(P::kList, "Adj. shelf");
        s.ok();
    });
    driver().expect("RowEditDialog", [](Session& s) { s.set(11, TXString(" shelf ")).ok(); });
    driver().expect("RowEditDialog", [](Session& s) { s.set(11, TXString("Plinth board")).ok(); });
    driver().expectAlert(1, "Do you want to remove entry \"Adj. shelf\" ?");
    driver().expectAlert(1, "Do you want to remove entry \"Top\" ?");
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", [&](Session& s) {
        EXPECT_EQ("Adj. shelf|Current description", rows(s)[0]);
        s.select(P::kList, 0);
        s.ok();
    });
    std::filesystem::remove(DialogsDir() / "StuecklisteZuweisenHilfsBezeichnungDialog.txt");
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    // The picker keeps its size and list layout, written on OK.
    EXPECT_NE(std::string::npos, PreferenceFile("StuecklisteZuweisenHilfsBezeichnungDialog.txt").find("ListNumColumns:2\r\n"));
}

TEST_F(CuttingListAssignmentTest, UnitGroupPickerAddsDeletesAndChoosesTheUsersKinds)
{
    using P = StuecklisteZuweisenHilfsBaugruppeDialog;
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents";
    fs::create_directories(folder);
    WriteFileBytes(folder / "Bench.txt", "");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.check(D::kAutoPartKind, 0);
        s.select(D::kPartKind, "Bench");
        s.click(D::kPartKindPicker);
        EXPECT_EQ("Seat", s.text(D::kPartKind).bytes()) << "the new kind is in the popup and chosen";
        s.ok();
    });
    driver().expect("StuecklisteZuweisenHilfsBaugruppeDialog", [&](Session& s) {
        const auto& rows = s.control(P::kList)->rows;
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ("Bench", rows[0].cells[0].text.bytes());
        EXPECT_EQ("Current unit group", rows[0].cells[1].text.bytes());
        EXPECT_EQ("Custom unit group", rows[1].cells[1].text.bytes());
        // Delete without a row does nothing; a built-in row's kind has no file to delete.
        s.click(P::kDelete);
        s.select(P::kList, "Adj. shelf");
        s.click(P::kDelete);
        s.click(P::kAdd);
        EXPECT_TRUE(fs::exists(folder / "Seat.txt"));
        const std::vector<int> chosen = s.selectedRows(P::kList);
        ASSERT_EQ(1u, chosen.size());
        EXPECT_EQ("Seat", s.control(P::kList)->rows[size_t(chosen[0])].cells[0].text.bytes());
        s.select(P::kList, 1);
        s.click(P::kDelete);
        EXPECT_FALSE(fs::exists(folder / "Bench.txt"));
        s.select(P::kList, "Seat");
        s.ok();
    });
    driver().expectAlert(1, "Do you really want to delete the custom unit group 'Adj. shelf'?");
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) { s.set(5, TXString("Seat")).ok(); });
    driver().expectAlert(1, "Do you really want to delete the custom unit group 'Bench'?");
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_EQ(-99, record.GetPartType());
    EXPECT_EQ("Seat", record.GetCustomKindName().bytes());
}

// A part of a kind of the user's own that the popup lists already opens on that entry, listed once.
TEST_F(CuttingListAssignmentTest, AnOwnKindThePopupListsOpensOnItsOneEntry)
{
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents";
    fs::create_directories(folder);
    WriteFileBytes(folder / "Bench.txt", "");
    WriteFileBytes(folder / "Seat.txt", "");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    const auto entries = [](Session& s, const char* text) {
        int n = 0;
        for (const auto& e : s.control(D::kPartKind)->entries)
            n += e.text.bytes() == text ? 1 : 0;
        return n;
    };
    size_t listed = 0;
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        listed = s.control(D::kPartKind)->entries.size();
        s.check(D::kAutoPartKind, 0);
        s.select(D::kPartKind, "Seat");
        s.ok();
    });
    ASSERT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    ASSERT_EQ("Seat", record.GetCustomKindName().bytes());
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Seat", s.text(D::kPartKind).bytes());
        EXPECT_EQ(listed, s.control(D::kPartKind)->entries.size()) << "nothing added";
        EXPECT_EQ(1, entries(s, "Seat"));
        EXPECT_EQ(1, entries(s, "Bench"));
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
}

// The dialog on the sample catalogue.
using CuttingListAssignmentCatalogueTest = AssignmentFixture<SampleCatalogueFixture>;

TEST_F(CuttingListAssignmentCatalogueTest, FinishPageEdgesTakeTheirThicknessFromTheCatalogue)
{
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.tab(D::kTabControl, 1);
        const struct {
            const char* name;
            const char* article;
            double before, after;
        } cases[] = {
            {"an edge banding of 2", "EB-W2", 0, 2},
            {"cleared", "", 2, 0},
            {"an article the catalogue lacks", "XX-9", 1.5, 1.5},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            s.set(D::kEdge1Thickness, c.before);
            s.set(D::kEdge1, TXString(c.article));
            EXPECT_EQ(c.after, Number(s, D::kEdge1Thickness));
        }
        // The board from the chooser; its description follows.
        s.tab(D::kTabControl, 0);
        s.click(D::kArticleChooser);
        EXPECT_EQ("EI-19", s.text(D::kArticle).bytes());
        EXPECT_EQ("Oak veneered 19 mm", s.text(D::kDescription).bytes());
        s.tab(D::kTabControl, 1);
        s.set(D::kEdge2, TXString("EB-EI"));
        s.set(D::kInnerCovering, TXString("HPL-W"));
        s.set(D::kFinish1, TXString("Oil"));
        s.ok();
    });
    driver().expect("PlattenAuswahlDialog", [](Session& s) {
        s.set(12, "Oak veneered 19");
        s.doubleClick(11, 0);
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_EQ("EI-19", record.GetArticleNo().bytes());
    EXPECT_EQ("XX-9", record.GetEdge(1).bytes());
    EXPECT_EQ(1.5, record.GetEdgeThickness(1));
    EXPECT_EQ("EB-EI", record.GetEdge(2).bytes());
    EXPECT_EQ(1, record.GetEdgeThickness(2));
    EXPECT_EQ("HPL-W", record.GetCovering1().bytes());
    EXPECT_EQ("Oil", record.GetLaminate(1).bytes());
}

TEST_F(CuttingListAssignmentCatalogueTest, FittingsPageListsDeletesAndWritesBackTheObjectsFittings)
{
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    CuttingListInfo own;
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(part), own, nc);
    FittingList fittings;
    const struct {
        const char* article;
        const char* description;
        int16_t quantity;
    } rows[] = {{"HG-128", "Bar handle", 2}, {"SL-500", "Runner pair", 1}, {"UNKNOWN-1", "No table has it", 4}};
    for (const auto& r : rows) {
        FittingRecord f;
        f.SetArticleId(r.article);
        f.SetDescription(r.description);
        f.SetQuantity(r.quantity);
        fittings.Add(f);
    }
    WriteAssignedFittings(part, fittings);
    // Written alone, the fittings leave the object's other records where they are.
    const auto count = [&](uint32_t tag) {
        int n = 0;
        const CADObject owner(part);
        for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
             d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
            n += ReadRecordTag(d) == tag ? 1 : 0;
        return n;
    };
    EXPECT_EQ(3, count(FittingRecord::kTag));
    EXPECT_EQ(1, count(CuttingListInfo::kTag));
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.tab(D::kTabControl, 2);
        const auto& list = s.control(D::kFittingsList)->rows;
        ASSERT_EQ(3u, list.size());
        EXPECT_EQ("Runner pair", list[1].cells[1].text.bytes());
        EXPECT_EQ("Nordbeschlag", list[0].cells[2].text.bytes()) << "the catalogue's supplier of the article";
        EXPECT_EQ("", list[2].cells[2].text.bytes()) << "no supplier for an article no table knows";
        EXPECT_EQ("4", list[2].cells[3].text.bytes());
        EXPECT_FALSE(s.enabled(D::kDeleteFitting));
        s.select(D::kFittingsList, 1);
        EXPECT_TRUE(s.enabled(D::kDeleteFitting));
        s.click(D::kDeleteFitting);
        EXPECT_EQ(2u, s.control(D::kFittingsList)->rows.size());
        s.doubleClick(D::kFittingsList, 0);
        s.ok();
    });
    driver().expect("AllgemeinerBeschlaegeDialog", [](Session& s) { s.cancel(); });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_EQ(2, count(FittingRecord::kTag));
    EXPECT_EQ(1, count(CuttingListInfo::kTag));
    FittingList back;
    ReadAssignedFittings(part, back);
    ASSERT_EQ(2, back.GetCount());
    EXPECT_EQ("HG-128", back.GetAt(0)->GetArticleId().bytes());
    EXPECT_EQ("UNKNOWN-1", back.GetAt(1)->GetArticleId().bytes());

    // "Apply to All" from another object rewrites the part's record and keeps its fittings.
    const MCObjectHandle other = Rectangle(1000, 0, 300, 300);
    Select({other, part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kComment, TXString("applied"));
        s.click(D::kApplyToAll);
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    CuttingListInfo applied;
    ASSERT_TRUE(Record(part, applied));
    EXPECT_EQ("applied", applied.GetRemark().bytes());
    EXPECT_EQ(2, count(FittingRecord::kTag));

    // "Apply to All" on the part itself writes the Fittings page's list to it, as OK would: a fitting deleted
    // on the page stays deleted after Cancel, with the rest of the applied record.
    Select({part, other});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.tab(D::kTabControl, 2);
        s.select(D::kFittingsList, 0);
        s.click(D::kDeleteFitting);
        s.set(D::kComment, TXString("applied again"));
        s.click(D::kApplyToAll);
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    ASSERT_TRUE(Record(part, applied));
    EXPECT_EQ("applied again", applied.GetRemark().bytes());
    FittingList after;
    ReadAssignedFittings(part, after);
    ASSERT_EQ(1, after.GetCount());
    EXPECT_EQ("UNKNOWN-1", after.GetAt(0)->GetArticleId().bytes());
}

}  // namespace
