// The worktop interface object: the Object Info pane's layout and widget states for what is selected,
// its buttons and material pane, the default classes and the regeneration's answer.

#include <gtest/gtest.h>

#include <algorithm>

#include "DatabaseFixture.h"
#include "ObjectPaneFakes.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "core/files/ProgramFolders.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "registration/CLWWorktop.h"
#include "registration/InterfaceComponents.h"
#include "sdk/IHostPluginObjects.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

class WorktopInterfaceTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterWorktopType(d());
        // A class that is none of the defaults, so tests can tell the drawing's own classes from
        // the names the pane adds.
        d().CreateClass("Oak");
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // The pane laid out, with popups for the three class parameters.
    PaneWidgetList& LaidOut(ILWWorktop& worktops)
    {
        // Null takes the place of the host's widget list, which leaves the buttons 300, 310 and
        // 320 out of the layout. The widgets live in the fixture, so the returned reference stays
        // valid for the whole test.
        worktops.MapControlNames(nullptr, &fWidgets);
        return fWidgets;
    }
    std::shared_ptr<ILWWorktop> Registered(std::shared_ptr<RecordingMaterialPane> pane = nullptr)
    {
        // The factory hands out the test's own pane object, so the calls it records can be read
        // afterwards. It is registered before the interface is queried, and by the time the query
        // returns the pane has already received its widget ids.
        if (pane)
            host().RegisterInterface(IID_WorktopMaterialPane, [pane]() -> std::shared_ptr<IVWUnknown> { return pane; });
        RegisterObjectPaneInterfaces();
        return QueryHostInterface<ILWWorktop>();
    }
    // Writes the text straight into the parametric record, so a boolean is given as "True".
    void SetField(const VWObjectHandle& worktop, int16_t field, const char* text)
    {
        d().SetRecordField(d().GetParametricRecord(worktop.GetHandle()), field, text);
    }
    PaneWidgetList fWidgets{{"p13", "p14", "p17"}};
};

// The widgets whose state depends on the worktop's shape.
const std::vector<int32_t> kFreeShapeWidgets = {130, 140, 150, 160, 190, 200, 210, 220};

TEST_F(WorktopInterfaceTest, WithoutAWorktopThePopupsOfferTheDefaultClassesAndTheButtonsHide)
{
    CLWWorktop worktops(&host());
    PaneWidgetList& widgets = LaidOut(worktops);
    EXPECT_EQ((std::vector<int32_t>{110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 270, 1, 240, 1, 330,
                                    340, 350, 360, 370, 380, 390, 1, 400, 260, 250, 280}),
              widgets.Ids()) << "the buttons need the host's widget list";
    for (int32_t id : {330, 340, 350, 360, 370, 380, 390})
        EXPECT_FALSE(widgets.At(id).visible) << id;
    // Each labelled widget's text, as the pane shows it.
    std::string texts;
    // The buttons are missing from this layout and are skipped by the null test. The remaining
    // labels are gathered into one string, so a single comparison covers them all.
    for (int32_t id : {300, 310, 320, 340, 350, 360, 370, 380, 390, 400})
        if (widgets.GetWidgetByID(id))
            texts += std::to_string(id) + " " + widgets.At(id).text.bytes() + "\n";
    EXPECT_EQ("340 Board\n350 Covering 1\n360 Covering 2\n370 Finishing 1\n380 Finishing 2\n390 Finishing 3\n"
              "400 Classes\n",
              texts);

    // Nothing selected, then a selection whose first object is no worktop.
    const MCObjectHandle rectangle = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, false);
    d().SetSelected(rectangle, true);
    d().SetSelected(worktop.GetHandle(), true);
    // Pass 0 updates without any Activate. Pass 2 activates the rectangle while the worktop is
    // selected as well, and the outcome is the same because the object handed to Activate decides.
    for (int32_t selected : {0, 2}) {
        if (selected)
            worktops.Activate(rectangle, SelectionInfoForCount(selected));
        // 130 hidden and 170 visible is the reverse of what a four-sided worktop with its own
        // outline sets, so such an update would show. 180 starts disabled, so only UpdateWidgets
        // can have enabled it.
        widgets.At(130).visible = false;
        widgets.At(170).visible = true;
        widgets.At(180).enabled = false;
        worktops.UpdateWidgets(&widgets);
        const struct {
            int32_t id;
            const char* defaultClass;
        } popups[] = {{250, "LW-Worktop-Profile"}, {260, "LW-Worktop-Board"}, {280, "LW-Worktop-2D part"}};
        for (const auto& p : popups) {
            const std::vector<std::string> texts = widgets.Texts(p.id);
            ASSERT_FALSE(texts.empty()) << p.id;
            // The default class stands last, behind the classes of the drawing.
            EXPECT_EQ(p.defaultClass, texts.back()) << p.id;
            EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Oak")) << p.id;
        }
        EXPECT_TRUE(widgets.At(180).enabled);
        for (int32_t id : {300, 310, 320})
            EXPECT_EQ(nullptr, widgets.GetWidgetByID(id));
        EXPECT_FALSE(widgets.At(130).visible) << "the shape's widgets keep their state";
        EXPECT_TRUE(widgets.At(170).visible);
        worktops.Deactivate();
    }
}

// The shape widgets need both an own outline and four vertices; the triangle has the first and
// still counts as not free. The shape also decides which side fields are read: kFirstSide does
// nothing for the plain rectangle, where only kAllSides enables 270, but it does enable 270 once
// the worktop has its own outline. The profile class popup, 250, is enabled just in the case that
// sets kFlag15 as well.
TEST_F(WorktopInterfaceTest, AWorktopSetsTheShapeWidgetsByItsOutlineAndEdgeCode)
{
    CLWWorktop worktops(&host());
    PaneWidgetList& widgets = LaidOut(worktops);
    const struct {
        const char* what;
        std::vector<WorldPt> path;
        bool ownOutline;
        std::vector<std::pair<int16_t, const char*>> fields;
        bool free;
        bool jointEnabled;
        bool profileClassEnabled;
    } cases[] = {
        {"four vertices, no edges", kRectangle, false, {}, false, false, false},
        {"four vertices, all edges", kRectangle, false, {{WorktopField::kAllSides, "True"}}, false, true, false},
        {"four vertices, the front only", kRectangle, false, {{WorktopField::kFirstSide, "True"}}, false, false, false},
        {"three vertices of its own outline", {{0, 0}, {0, 600}, {3000, 0}}, true, {{WorktopField::kAllSides, "True"}},
         false, true, false},
        {"its own outline, the front", kRectangle, true, {{WorktopField::kFirstSide, "True"}, {WorktopField::kFlag15, "True"}},
         true, true, true},
        {"its own outline, no edges", kRectangle, true, {}, true, false, false},
    };
    for (const auto& c : cases) {
        // Worktops of earlier cases stay in the drawing; the handle given to Activate picks the
        // one the pane reads.
        const VWObjectHandle worktop = NewTestWorktop(d(), c.path, c.ownOutline);
        for (const auto& [field, value] : c.fields)
            SetField(worktop, field, value);
        worktops.Activate(worktop.GetHandle(), SelectionInfoForCount(1));
        worktops.UpdateWidgets(&widgets);
        for (int32_t id : kFreeShapeWidgets)
            EXPECT_EQ(c.free, widgets.At(id).visible) << c.what << ", " << id;
        // These two are the counterpart of the free shape's widgets and show exactly when those
        // are hidden.
        for (int32_t id : {170, 230})
            EXPECT_EQ(!c.free, widgets.At(id).visible) << c.what << ", " << id;
        EXPECT_EQ(c.jointEnabled, widgets.At(270).enabled) << c.what;
        EXPECT_EQ(c.profileClassEnabled, widgets.At(250).enabled) << c.what;
        // Disabled for a worktop of any shape here, while the test without a worktop finds it
        // enabled.
        EXPECT_FALSE(widgets.At(180).enabled) << c.what;
        const std::vector<std::string> boards = widgets.Texts(260);
        EXPECT_EQ(boards.end(), std::find(boards.begin(), boards.end(), "LW-Worktop-Board"))
            << c.what << ": the document's classes, no default added";
        worktops.Deactivate();
    }
}

// A class the user has chosen must survive: field kText14 already holds "Oak" and keeps it, while
// the two empty fields receive their defaults. Without a record nothing can be filled and the
// answer is 0.
TEST_F(WorktopInterfaceTest, DefaultClassesFillOnlyEmptyFields)
{
    CLWWorktop worktops(&host());
    const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, false);
    const MCObjectHandle record = d().GetParametricRecord(worktop.GetHandle());
    d().SetRecordField(record, WorktopField::kText14, "Oak");
    worktops.SetDefaultClasses(worktop.GetHandle(), record);
    EXPECT_EQ("Oak", d().GetRecordField(record, WorktopField::kText14).bytes());
    EXPECT_EQ("LW-Worktop-Profile", d().GetRecordField(record, WorktopField::kText13).bytes());
    EXPECT_EQ("LW-Worktop-2D part", d().GetRecordField(record, WorktopField::kText17).bytes());
    EXPECT_EQ(0, worktops.SetDefaultClasses(worktop.GetHandle(), nullptr));

    // The regeneration's own answer: a crossing path is refused.
    const VWObjectHandle crossing = NewTestWorktop(d(), {{0, 0}, {3000, 600}, {3000, 0}, {0, 600}}, false);
    // The path's first and third sides cross at (1500, 300), and -2 is the answer that reports it.
    EXPECT_EQ(-2, worktops.RegenerateObject(crossing.GetHandle(), 0));
    // No installation: the preparation fails, the answer is 0 and the worktop is not touched.
    const VWObjectHandle rectangle = NewTestWorktop(d(), kRectangle, false);
    ReleaseProgramFolders();
    ResetProgramFolders();
    env().programFolder.clear();
    ExpectDefaultAnswers();
    // The same worktop answered -2 before, so the preparation runs ahead of the path check and its
    // failure hides the crossing.
    EXPECT_EQ(0, worktops.RegenerateObject(crossing.GetHandle(), 0));
    worktops.RegenerateObject(rectangle.GetHandle(), 0);
    // Regenerated geometry would be a member of the worktop, so having no first member means that
    // nothing was built.
    EXPECT_EQ(nullptr, d().FirstMember(rectangle.GetHandle()));
}

TEST_F(WorktopInterfaceTest, ConstructionGoesToTheMaterialPaneWhenThereIsOne)
{
    {
        // The inner scope ends this object, made while no material pane was registered, before
        // Registered installs one.
        CLWWorktop worktops(&host());
        EXPECT_FALSE(worktops.HasMaterialPane());
        EXPECT_EQ(0, worktops.OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, nullptr, 320), 0));
    }
    auto pane = std::make_shared<RecordingMaterialPane>();
    const std::shared_ptr<ILWWorktop> worktops = Registered(pane);
    ASSERT_TRUE(worktops);
    // The ids arrive while the interface is being obtained; the test has made no call on it yet.
    EXPECT_EQ((std::vector<int32_t>{320, 330, 340, 350, 360, 370, 380, 390, -1, 0}), pane->ids);
    const VWObjectHandle worktop = NewTestWorktop(d(), kRectangle, false);
    worktops->Activate(worktop.GetHandle(), SelectionInfoForCount(1));
    // Of these three events two reach the pane's record: 320 opens the material dialog, and the
    // forwarded event for 340 is passed on with its value. The click on 390 leaves no entry.
    worktops->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, worktop.GetHandle(), 320), 0);
    worktops->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, worktop.GetHandle(), 390), 0);
    worktops->ForwardWidgetEvent(PaneWidgetEvent(ObjectEvent::kWidgetEvent, worktop.GetHandle(), 340, 1));
    // "Profile..." without profile libraries says so.
    alerts().ClearRecords();
    worktops->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, worktop.GetHandle(), 300), 0);
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("No Libraries available.", alerts().Records().front().text.bytes());
    worktops->Deactivate();
    // The whole sequence is compared, so an additional call to the pane or a changed order fails
    // too. Button 300 adds nothing, because its answer is the alert.
    EXPECT_EQ((std::vector<std::string>{"activate 0", "dialog WorktopMaterial.txt WorktopMaterials", "event 340 of 1",
                                        "deactivate"}),
              pane->calls);
}

}  // namespace
