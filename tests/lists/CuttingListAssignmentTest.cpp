// Cutting-list information on drawn objects: the menu command's checks and the assignment dialog
// driven on rectangles and solids as a user would.

#include <gtest/gtest.h>

#include "CuttingListAssignmentTestFixture.h"

namespace {

using namespace cutting_list_assignment_test_shared;

// Each table row sets up the view, the selection and the expected prompts, then runs the command
// once. The same rectangle serves all rows, which works because no row ends in a write: the
// command stops early or the dialog is cancelled.
TEST_F(CuttingListAssignmentTest, CommandChecksViewAndSelectionBeforeTheDialog)
{
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    const MCObjectHandle text = doc().CreateText(WorldPt(0, 0), TXString("note"));
    // The first row pairs a rotated view with a rectangle that would pass on its own, so the view
    // alone must cause the refusal. The two mixed rows differ only in the answer: 0 stops before
    // the dialog, 1 goes on to it.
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
        // Set in both directions on each pass, or the rotated view of the first row would carry
        // over and stop the later rows too.
        host().application().preferences[HostPreference::kPlanRotation] = c.rotated ? 1 : 0;
        Select(c.selection);
        alerts().ClearRecords();
        // Prompts and dialogs are answered by expectations queued beforehand, so both must be
        // registered before the command runs, the question ahead of the dialog it leads to.
        if (c.question >= 0)
            driver().expectAlert(c.question, "There are objects in the selection which cannot get material assigned.");
        if (c.dialog)
            driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
                // The whole selection is handed over; only the rectangle is listed.
                EXPECT_EQ(1u, s.control(D::kObjectList)->rows.size());
                s.cancel();
            });
        // False in each row, because the dialog is either not reached or left with Cancel. The
        // rows are told apart by the alert records below, not by this result.
        EXPECT_FALSE(RunCuttingListAssignmentCommand());
        if (*c.alert) {
            ASSERT_EQ(1u, alerts().Records().size());
            EXPECT_EQ(c.alert, LastAlert());
        } else {
            // The question is recorded as an alert as well. "mix, OK" and "mix, Cancel" therefore
            // leave one record, while "supported only" leaves none.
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
    // The guard makes the type's registration happen once per drawing. The field list only takes
    // effect on that first registration; after that just a new object is created.
    const auto plugin = [&](const char* name, std::vector<PluginFieldSpec> fields) {
        if (!drawing.IsPluginTypeRegistered(name))
            drawing.RegisterPluginType(name, fields, nullptr);
        return drawing.CreatePluginObject(name, WorldPt(0, 0), 0);
    };
    const MCObjectHandle workpiece = plugin("LW NC Workpiece Rectangle", {{"Staerke", RecordFieldType::kReal, "19"}});
    // The contour inside the workpiece supplies 700 and 400, and the "Staerke" field supplies 19.
    // Together they give the 700 x 400 x 19 checked in the dialog and in the record.
    doc().AddToContainer(doc().CreateRectangle(WorldRect(400, 0, 0, 700)), workpiece);
    const MCObjectHandle turned = Rectangle(0, 0, 600, 400);
    // Turned by 30 degrees, the 600 x 400 rectangle has a bounding box of about 719.6 x 646.4 (600
    // cos 30 + 400 sin 30 by 600 sin 30 + 400 cos 30). A result near 600 x 400 can therefore not
    // come from the box. The rotation leaves rounding errors, hence the tolerance in the later
    // checks.
    doc().RotateInPlan(turned, WorldPt(0, 0), 30);
    const MCObjectHandle worktop = plugin("LW Worktop", {{"Thickness", RecordFieldType::kReal, "38"}});

    // The worktop alone is refused without a dialog. In the mixed selection below it makes the
    // command ask its question, yet it still gets a row of its own once the dialog is open.
    Select({worktop});
    alerts().ClearRecords();
    EXPECT_FALSE(RunCuttingListAssignmentCommand());
    EXPECT_EQ("It is not possible to assign cutting list information to this kind of objects.", LastAlert());

    Select({workpiece, turned, worktop});
    driver().expectAlert(1, "There are objects in the selection which cannot get material assigned.");
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        const auto& rows = s.control(D::kObjectList)->rows;
        // An assertion rather than an expectation, since the next lines index rows 1 and 2. Rows
        // follow the order of the selection: workpiece, turned rectangle, worktop.
        ASSERT_EQ(3u, rows.size()) << "the worktop is listed";
        EXPECT_EQ("Rectangle", rows[1].cells[1].text.bytes());
        EXPECT_EQ("Work Top", rows[2].cells[1].text.bytes()) << "the display name of its kind";
        // Row 0 is current when the dialog opens, so these values belong to the workpiece without
        // any row being selected.
        EXPECT_EQ(700, Number(s, D::kLength)) << "the workpiece's own sizes";
        EXPECT_EQ(400, Number(s, D::kWidth));
        EXPECT_EQ(19, Number(s, D::kThickness));
        s.select(D::kObjectList, 1);
        EXPECT_NEAR(600, Number(s, D::kLength), 1e-6) << "the turned rectangle's own sizes";
        EXPECT_NEAR(400, Number(s, D::kWidth), 1e-6);
        // A flat rectangle has no thickness to measure, so one is typed before its row is left.
        s.set(D::kThickness, 19.0);
        s.select(D::kObjectList, 2);
        // Item 1 is the OK button, so this checks that OK stays available while the worktop's row
        // is current.
        EXPECT_TRUE(s.enabled(1)) << "the worktop is editable";
        s.ok();
    });
    // True after OK, where the cancelled runs of the test above give false. All three objects must
    // then carry a record, including the workpiece whose row was only shown and left.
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

// The largest extent becomes the length, the next the width and the smallest the thickness,
// whichever axis each lies on. The solid covers the case with three measured sizes, the rectangle
// the one where the thickness is missing.
TEST_F(CuttingListAssignmentTest, ObjectPageMeasuresAlongTheAxesByFallingSize)
{
    // The extents are given as x, y, z. Their falling order is 600, 400, 20, so the axes come out
    // as x, z, y rather than in alphabetical order.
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
        // The thickness of a solid is measured while automatic dimensions are on, so its field is
        // locked. The rectangle's field below stays open because nothing supplies the value.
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
        // The two axes stay distinct: giving x to the length pushes the width onto y. The sizes
        // follow their axes, so the length may now be smaller than the width, 300 against 800.
        EXPECT_EQ("Axis y", s.text(D::kWidthAxis).bytes());
        EXPECT_EQ(300, Number(s, D::kLength));
        EXPECT_EQ(800, Number(s, D::kWidth));
        s.set(D::kThickness, 19.0);
        s.set(D::kQuantity, TXString("3"));
        s.ok();
    });
    // Opens the dialog on the selection directly, without the menu command's checks. True means it
    // ended with OK.
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(solid, record)) << "leaving the first object writes its values";
    EXPECT_EQ(600, record.GetLength());
    EXPECT_EQ(400, record.GetWidth());
    EXPECT_EQ(20, record.GetThickness());
    ASSERT_TRUE(Record(rect, record));
    // The chosen axes win over the falling order in the stored record too: 300 along x is the
    // length although 800 is larger.
    EXPECT_EQ(300, record.GetLength());
    EXPECT_EQ(800, record.GetWidth());
    EXPECT_EQ(19, record.GetThickness());
    EXPECT_EQ(3, record.GetQuantity());
    EXPECT_EQ(12, record.GetPartType());
    char a, b, c;
    // The order is that of length, width and thickness. Left at falling size, the rectangle would
    // give "yxz"; the choice of x for the length makes it "xyz".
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
    // Drawn as a polygon so that single corners can be moved later to resize it. The rectangle
    // beside it has the same 600 x 400 and keeps automatic dimensions on, as the counterpart.
    const MCObjectHandle typed = doc().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 400), WorldPt(0, 400)})
        doc().AddVertex(typed, p, VertexType::kCorner, 0, true);
    const MCObjectHandle measured = Rectangle(1000, 0, 600, 400);
    Select({typed, measured});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        // Automatic dimensions are on for an object without a record, so one click turns them off
        // and opens the sizes for typing.
        s.click(D::kAutoDimensions);
        EXPECT_EQ(0, s.checked(D::kAutoDimensions));
        // 500 x 300 differs from the drawn 600 x 400 in both sizes, so the listed values show
        // whether they came from the record or from the object.
        s.set(D::kLength, 500.0);
        s.set(D::kWidth, 300.0);
        s.set(D::kThickness, 19.0);
        // Changing the row stores the typed sizes of the polygon. The second row has its own
        // setting, still automatic, and needs only a thickness.
        s.select(D::kObjectList, 1);
        s.set(D::kThickness, 19.0);
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    // Reads the record back and hands it over together with the object, since the listed size can
    // come from either. The depth of the part is the thickness. A missing record is only an
    // expectation here, because a fatal gtest assertion cannot be used in a lambda that returns a
    // value.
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
    // Vertices count from 0, so 1 and 2 are the two corners at x = 600. Moving both to 1200 keeps
    // the shape a rectangle, now 1200 x 400.
    doc().SetVertex(typed, 1, WorldPt(1200, 0), VertexType::kCorner, 0, true);
    doc().SetVertex(typed, 2, WorldPt(1200, 400), VertexType::kCorner, 0, true);
    // The record is not rewritten between the two calls. The changed extents alone make the typed
    // 500 x 300 give way, while the thickness of 19 still comes from the record because a polygon
    // has none.
    EXPECT_EQ((std::vector<double>{1200, 400, 19}), listed(typed)) << "resized since: measured again";

    // A mesh has no extents of its own: it is listed as large as it lies in the drawing.
    const MCObjectHandle mesh = doc().CreateMesh({{2000, 0, 0}, {2700, 0, 0}, {2700, 500, 0}, {2000, 500, 30}});
    // The points span x from 2000 to 2700, y from 0 to 500 and z from 0 to 30, the last through a
    // single raised corner. That gives 700 x 500 x 30 with nothing typed in the dialog.
    Select({mesh});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) { s.ok(); });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_EQ((std::vector<double>{700, 500, 30}), listed(mesh)) << "a mesh";
}

// Three runs on the same rectangles, each building on the records the run before it left. The
// order matters: "Remove" has a record to take only because "Apply to All" wrote one for the third
// rectangle.
TEST_F(CuttingListAssignmentTest, ChangingObjectsApplyToAllAndRemove)
{
    const MCObjectHandle r1 = Rectangle(0, 0, 300, 800);
    const MCObjectHandle r2 = Rectangle(1000, 0, 500, 600);
    const MCObjectHandle r3 = Rectangle(2000, 0, 200, 400);
    Select({r1, r2, r3});
    // The second row written the first's values; Cancel keeps them.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kComment, TXString("first"));
        // Leaving a row writes its object at once. The comment field then shows the next object's
        // own value, which is empty, and not the text typed for the first.
        s.select(D::kObjectList, 1);
        EXPECT_EQ("", s.text(D::kComment).bytes());
        s.cancel();
    });
    // False tells only that the dialog was cancelled, not that the drawing is unchanged. The first
    // rectangle was written on the row change, while the second was still current at Cancel and
    // gets nothing.
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(r1, record));
    EXPECT_EQ("first", record.GetRemark().bytes());
    EXPECT_FALSE(HasCuttingListRecord(r2));

    // "Apply to All": every object its own measured size.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.select(D::kObjectList, 1);
        // Typed for the second rectangle only. "Apply to All" hands this thickness to all three at
        // once, and the Cancel after it does not take them back.
        s.set(D::kThickness, 16.0);
        s.click(D::kApplyToAll);
        s.cancel();
    });
    Select({r1, r2, r3});
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    // Length and width are expected by falling size for each rectangle, so the 300 x 800 one gives
    // 800 by 300. Copying the current object's 600 x 500 to the others would fail here.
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
        // The click closes the dialog by itself, so no ok or cancel follows. The result below is
        // false although a record was deleted.
        s.click(D::kRemove);
    });
    Select({r1, r2, r3});
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_TRUE(HasCuttingListRecord(r1));
    EXPECT_TRUE(HasCuttingListRecord(r2));
    EXPECT_FALSE(HasCuttingListRecord(r3));
}

// Covers a record written straight to the object, without the dialog, and the search for such
// records among the members of a group.
TEST_F(CuttingListAssignmentTest, StoredRecordsAndInformationInside)
{
    // Negative stored dimensions open with automatic dimensions on, along the record's axes.
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    CuttingListInfo stored;
    // The negative length is what switches automatic dimensions on, since the record's own setting
    // is off. The stored width of 100 is deliberately not the drawn 800, so the dialog must have
    // measured anew.
    stored.SetLength(-1);
    stored.SetWidth(100);
    stored.SetThickness(19);
    stored.SetAutoUpdate(false);
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(rect), stored, nc);
    Select({rect});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ(1, s.checked(D::kAutoDimensions));
        // Measured along x because the record's axes are kept; falling size would have made 800
        // the length. The thickness of 19 is taken from the record, as the rectangle has none to
        // measure.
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
    // The rectangle still has the record written above, since the dialog was cancelled. The search
    // now succeeds although the group itself carries no record.
    group.AddHandle(rect);
    EXPECT_TRUE(HasCuttingListInfoInside(group.GetHandle()));
}

// The dialog as it opens on a rectangle's stored record: its object list, its pages and their values.
TEST_F(CuttingListAssignmentTest, TheDialogsLookOnAStoredRecord)
{
    const MCObjectHandle rect = Rectangle(0, 0, 300, 800);
    CuttingListInfo stored;
    // The stored sizes equal the drawn ones, but with the length along x and automatic dimensions
    // off. The layout therefore shows 300 and 800 with the box for automatic dimensions unticked
    // and the three axis popups disabled.
    stored.SetLength(300);
    stored.SetWidth(800);
    stored.SetThickness(19);
    stored.SetAutoUpdate(false);
    // The material name appears in the "Description:" field of the Object page and the remark in
    // the "Comment" group, so each text can be found in the layout by its value.
    stored.SetMaterialName("Oak");
    stored.SetRemark("Shelf");
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(rect), stored, nc);
    Select({rect});
    // The layout is compared as one text: each line holds an item's number, kind, rectangle,
    // caption or value, and its state. Positions are relative to the enclosing item, and pages
    // other than the open one are marked hidden. The raw string starts with a line break, which is
    // why one is put before the actual text. Indentation counts, so moving or adding a control
    // means changing these lines.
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
        // An empty report means no overlap. Comparing the text rather than a flag makes a failure
        // print what was found. The dialog's whole window is passed, not just the open page.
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
        // The contents of the preference file before the dialog opens; null means there is no file
        // at all.
        const char* stored;
        // The two settings fall back separately. In the second row render mode 6 is kept while
        // view 99 becomes 10; in the third, render mode 1 becomes 0 while view 5 is kept.
        int renderMode, view;
    } cases[] = {{nullptr, 0, 10},
                 {"ObjectListRenderMode:6\r\nObjectListViewMode:99\r\n", 6, 10},
                 {"ObjectListRenderMode:1\r\nObjectListViewMode:5\r\n", 0, 5}};
    for (const auto& c : cases) {
        // Clears what an earlier pass left, so the null row really starts without a file. Removing
        // a file that does not exist is not an error here.
        std::filesystem::remove(DialogsDir() / file);
        if (c.stored)
            WritePreferenceFile(file, c.stored);
        Select({r1});
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            // The preview's picture is recorded as a text naming the symbol and both modes, so the
            // modes in effect can be read from it.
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
            // Maps each help text to the first item found with it. Numbers are visited in rising
            // order, so the stored one is the lower, and the permitted pairs above must be written
            // with the lower number first.
            std::map<std::string, int> owner;
            size_t explained = 0;
            // 12605 is the number of the "Remove" button, the highest in the dialog. Gaps in the
            // numbering and items without a help text are skipped.
            for (int id = 1; id <= 12605; ++id) {
                const Window* item = s.window()->FindDescendant(id, true);
                if (!item || item->helpText.bytes().empty())
                    continue;
                ++explained;
                // emplace leaves an existing entry alone and returns it, so on a repeated text the
                // iterator names the earlier owner for the comparison and the message.
                const auto [it, added] = owner.emplace(item->helpText.bytes(), id);
                EXPECT_TRUE(added || alike.count({it->second, id})) << "items " << it->second << " and " << id << ": " << it->first;
            }
            // The loop passes over items without a text, so only this fixed count notices one that
            // has lost its help. It has to be changed when an item with a help text is added or
            // removed.
            EXPECT_EQ(74u, explained) << "the dialog's and its pages' items";
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
        // The fallback applies to the display only: the third row's file still holds render mode 1
        // after the dialog showed 0, and the null row still reads as empty.
        EXPECT_EQ(c.stored ? std::string(c.stored) : std::string(), PreferenceFile(file)) << "Cancel writes nothing";
    }

    // Chosen modes show the next object too, are written on OK and on "Remove", and the preview's symbol goes again.
    Select({r1, r2});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        // The popups are selected by position, but the stored and shown values are mode numbers:
        // position 1 stands for render mode 2, and position 4 of the view popup for view 7.
        s.select(D::kRenderMode, 1);
        s.select(D::kViewMode, 4);
        s.select(D::kObjectList, 1);
        EXPECT_EQ("symbol \"LWPREVIEW2\" render mode 2 view 7", s.control(D::kPreview)->image.bytes());
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_FALSE(doc().GetNamedObject("LWPREVIEW2")) << "the preview's symbol is gone again";
    // Searches for each entry instead of comparing the whole file, so the order of the entries and
    // further ones do not matter. The column count is written along with the two modes.
    for (const char* key : {"ObjectListRenderMode:2\r\n", "ObjectListViewMode:7\r\n", "ObjectListNumColumns:2\r\n"})
        EXPECT_NE(std::string::npos, PreferenceFile(file).find(key)) << key << PreferenceFile(file);
    // Deleted so that the entry found afterwards can only have been written by "Remove", not left
    // over from the OK above.
    std::filesystem::remove(DialogsDir() / file);
    Select({r1});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) { s.click(D::kRemove); });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_NE(std::string::npos, PreferenceFile(file).find("ObjectListViewMode")) << "written on Remove";
}

// The question comes only when exactly one member has a record, and its wording depends on whether
// that member is the first. With two or more, or none, the dialog opens without asking.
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
                // Each member with a record also gets an NC macro of its own name, so the end of
                // the pass can tell whether moving the list record disturbed the NC information.
                NCMacroSpec macro;
                macro.SetName(TXString(("NC" + std::to_string(i)).c_str()));
                nc.SetFrontMacro(macro);
                WriteCuttingListInfo(CADObject(m), record, nc);
            }
            group.AddHandle(m);
            // The handles are kept because the members are still inspected one by one after they
            // have gone into the group.
            members.push_back(m);
        }
        Select({group.GetHandle()});
        alerts().ClearRecords();
        if (*c.question)
            driver().expectAlert(c.answer, c.question);
        // The message under the Object page tells of the members that still carry information.
        bool stillInformed = false;
        // For {false, true, false} with the record moved from member 1, nothing remains and the
        // message is empty. For {false, true} with the answer 0, member 1 still counts and the
        // message must appear.
        for (size_t i = 0; i < c.informed.size(); ++i)
            stillInformed = stillInformed || (c.informed[i] && int(i) != c.moved);
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            // The dialog already opens with the moved record's remark, for example "member 1", so
            // the move happens before it is shown.
            EXPECT_EQ(c.moved >= 0 ? "member " + std::to_string(c.moved) : std::string(), s.text(D::kComment).bytes());
            EXPECT_EQ(stillInformed ? "The group contains objects with individual cutting list information assigned." : "",
                      s.text(D::kMessage).bytes());
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
        EXPECT_EQ(*c.question ? 1u : 0u, alerts().Records().size());
        // The dialog was cancelled, yet the group keeps the record it took over. Cancel does not
        // undo a move that was agreed to beforehand.
        EXPECT_EQ(c.moved >= 0, HasCuttingListRecord(group.GetHandle()));
        for (size_t i = 0; i < members.size(); ++i) {
            // It is a move, not a copy: the member that gave its record has none afterwards, and
            // the others are as they were.
            EXPECT_EQ(c.informed[i] && int(i) != c.moved, HasCuttingListRecord(members[i])) << i;
            CNCInfo nc;
            nc.Load(VWObjectHandle(members[i]));
            if (c.informed[i]) {
                // Checked for the moved member too. Only the cutting-list record changes hands, so
                // the macro name must still be there.
                EXPECT_EQ("NC" + std::to_string(i), nc.GetFrontMacro().GetName().bytes()) << "the member keeps its NC information";
            }
        }
    }
}

// One shelf goes through a chain of dialogs, and each run starts from the link and position the
// one before stored. The checks therefore depend on the order of the steps.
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
        // Tabs count from 0: Object, Finish, Fittings, Linking, Project. So 3 is Linking, and 4,
        // used later, is Project.
        s.tab(D::kTabControl, 3);
        const auto& rows = s.control(D::kUnitList)->rows;
        ASSERT_EQ(2u, rows.size());
        EXPECT_EQ("1", rows[0].cells[1].text.bytes());
        EXPECT_EQ("Base 2", rows[1].cells[2].text.bytes());
        // The arguments are row and column. Column 0 holds the tick, column 1 the unit's number
        // and column 2 its name.
        s.cell(D::kUnitList, 0, 0);
        EXPECT_EQ(std::vector<int>{0}, Linked(s));
        s.cell(D::kUnitList, 1, 0);
        EXPECT_EQ(std::vector<int>{1}, Linked(s));
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(shelf, record));
    // The record stores the unit's identifier, not the name shown in the list. The position entry
    // 'None' is stored as an empty text.
    EXPECT_EQ("{UNIT-B}", record.GetAssignmentName().bytes());
    EXPECT_EQ("", record.GetPosition().bytes());

    // OK without the Linking tab keeps the link; the job's positions are offered by number.
    JobData job;
    job.Clear();
    job.SetProjectID("P-17");
    JobPositionen positions;
    // Appended as 2, then 1, so the order of storage differs from the order of the numbers. The
    // popup then has three entries: 'None' and the two positions.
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
    // The Linking tab was not opened in this run, so its list cannot have supplied the link; it
    // must have come through from the stored record. Of the position only the number is stored,
    // not "1 - Kitchen".
    EXPECT_EQ("{UNIT-B}", record.GetAssignmentName().bytes());
    EXPECT_EQ("1", record.GetPosition().bytes());

    // The shown record selects its unit and position; a Ctrl-click removes the link.
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("1 - Kitchen", s.text(D::kPosition).bytes());
        s.tab(D::kTabControl, 3);
        EXPECT_EQ(std::vector<int>{1}, Linked(s));
        // The click lands on row 0 while row 1 is the linked one, and in the name-and-number part
        // rather than on the tick, yet the link goes. The key is released straight after so that
        // it does not affect later input.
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
    // The old record is taken off first, so the object carries just the one with the unknown unit
    // written next.
    RemoveCuttingListRecords(CADObject(shelf));
    WriteCuttingListInfo(CADObject(shelf), record, nc);
    // The pass without the tab must come first. It writes "{GONE}" back unchanged, which leaves
    // the second pass something to clear; in the other order the link would already be gone.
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
    // Worked through: 562 less 2 leaves 560 for the length, and 560 less 5 and 10 leaves 545 for
    // the depth.
    const WorldPt largest = LargestLooseShelf(562, 560, ShelfClearance{2, 5, 10});
    EXPECT_DOUBLE_EQ(560, largest.x);
    EXPECT_DOUBLE_EQ(545, largest.y);
    const struct {
        const char* name;
        // A size equal to the limit still fits, as 560 x 545 shows. The last row misses by 1 in
        // the depth, and turning it does not help, since 560 along the depth exceeds 545 by more.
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
    // A fixed clearance of 2, 0, 0 replaces a preset's values. The limit becomes the opening less
    // 2 by the full depth, which the sizes below are built on.
    AssignmentShelfClearance::Read().Register([] { return ShelfClearance{2, 0, 0}; });
    auto& d = host().drawing();
    if (!d.IsPluginTypeRegistered("LW KM PIO"))
        d.RegisterPluginType("LW KM PIO", {}, nullptr);
    const MCObjectHandle cabinet = d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    {
        // This unit exists only to write the cabinet's records. The one after the block is loaded
        // from the object, so the sizes used further down are those actually stored.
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
    // Computed from the loaded unit instead of written as a number, so the test stays valid when
    // the default thicknesses change.
    const double opening = 600 - unit.GetLeftSideThickness() - unit.GetRightSideThickness();
    const double depth = 560 - unit.GetBackDepthAllowance();
    // Runs the dialog for one shelf and checks whether OK closed it. The result of the call is not
    // used; the callers look at the record to see what was written.
    const auto assign = [&](MCObjectHandle shelf, bool refused) {
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            // The part kind popup is disabled while the unit part is assigned automatically, so
            // that box has to be unticked before "Adj. shelf" can be chosen.
            s.check(D::kAutoPartKind, 0);
            s.select(D::kPartKind, "Adj. shelf");
            s.tab(D::kTabControl, 3);
            s.cell(D::kUnitList, 0, 0);
            s.ok();
            EXPECT_EQ(refused, !s.ended());
            // After a refusal the dialog is still open, so it has to be cancelled for the call to
            // return.
            if (refused)
                s.cancel();
        });
        Select({shelf});
        AssignCuttingListInfoToSelection();
    };

    // Exactly the greatest permitted length, so the limit itself must be accepted. Where the shelf
    // lies in the drawing plays no part: it is 1000 away from the cabinet's origin.
    const MCObjectHandle fitting = Rectangle(1000, 0, opening - 2, 500);
    assign(fitting, false);
    CuttingListInfo record;
    ASSERT_TRUE(Record(fitting, record));
    EXPECT_EQ("{BASE-1}", record.GetAssignmentName().bytes());
    EXPECT_DOUBLE_EQ(opening - 2, record.GetLength());

    // Only 2 longer than the shelf accepted above: it would fill the opening from side to side and
    // leave none of the clearance.
    const MCObjectHandle wide = Rectangle(2000, 0, opening, 500);
    alerts().ClearRecords();
    assign(wide, true);
    // The shelf had no record before, so finding none shows that neither the refused OK nor the
    // Cancel after it wrote anything.
    EXPECT_FALSE(Record(wide, record)) << "not listed";
    ASSERT_FALSE(alerts().Records().empty());
    // Formats both sizes with the program's own length text, so the expected messages follow the
    // units and decimals in force.
    const auto sizes = [](double a, double b) {
        return LengthToDimensionText(a).bytes() + " x " + LengthToDimensionText(b).bytes();
    };
    EXPECT_EQ("The shelf of " + sizes(opening, 500) + " does not fit into the unit \"Base 1\".", LastAlert());
    // The advice is kept in a field of its own beside the message. It names the clear opening and
    // then the largest shelf, which differ only by the 2 in the length because the other two
    // clearances are 0.
    EXPECT_EQ("Its clear opening of " + sizes(opening, depth) + " takes an adjustable shelf of " +
                  sizes(opening - 2, depth) + " at the most, with the shelf clearance. Draw the shelf smaller, or "
                  "link it to another unit.",
              alerts().Records().back().advice.bytes());
}

}  // namespace
