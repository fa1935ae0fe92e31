// The frame interface object: counting, answers, outline queries, the context menu and the Object Info
// pane, through the registration form and the headless palette where the host takes part.

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "DialogsFixture.h"
#include "ObjectPaneFakes.h"
#include "core/files/LWLogger.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "frame/FrameParameters.h"
#include "host/document/HostDrawing.h"
#include "registration/CLWPolyRahmen.h"
#include "registration/FrameObjectEvents.h"
#include "registration/InterfaceComponents.h"
#include "hostobjects/objects/HostBoundary.h"
#include "registration/RegistrationForm.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostUndo.h"

using namespace ui;

namespace {

// Each test gets a drawing that knows the frame type and a table registry in which each catalogue
// table has a null class. Tests of the Object Info pane ask Registered() for the interface object,
// while the others build a CLWPolyRahmen on the stack around the host.
class FrameInterfaceTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        // No catalogue tables: the document preparation has nothing to import.
        ResetSingletonRegistry();
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        // This runs last, after the singleton registry and the table list are in place. The call
        // is virtual, so FramePaletteTest replaces this one step and keeps the rest of the set-up.
        RegisterFrameType();
    }
    // Makes the type's name and fields known to the drawing, which is enough to create frames and
    // to read their record. FramePaletteTest registers the library's full row instead.
    virtual void RegisterFrameType() { d().RegisterPluginType(kFrameObjectName, FrameParameterFields(), nullptr); }
    void TearDown() override
    {
        // Singletons made during the test go first, then the null table classes of SetUp are taken
        // back so that they do not reach a later test. The base fixture closes last.
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Creates a frame at the origin without rotation and gives it a polygon of the points as its
    // path. The points are the corners alone, without a repeat of the first, so four points make a
    // four-vertex outline.
    MCObjectHandle Frame(const std::vector<WorldPt>& points)
    {
        MCObjectHandle frame = d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
        MCObjectHandle path = d().CreatePolygon();
        for (const WorldPt& p : points)
            d().AddVertex(path, p, 0, 0, true);
        d().SetPluginPath(frame, path);
        return frame;
    }
    // Writes the text straight into the frame's own parametric record. Fields are addressed by the
    // indices of FrameField and take their values as text.
    void SetField(MCObjectHandle frame, int16_t field, const char* text)
    {
        d().SetRecordField(d().GetParametricRecord(frame), field, text);
    }
    // The frame interface as the registration hands it out, with a material pane when one is given.
    std::shared_ptr<ILWPolyRahmen> Registered(std::shared_ptr<RecordingMaterialPane> pane = nullptr)
    {
        // The pane has to be registered before the frame interface is asked for, since the
        // interface hands the pane its ids as early as that. The factory captures the shared
        // pointer, so the host gives out the very pane whose recorded calls the test reads.
        if (pane)
            host().RegisterInterface(IID_FrameMaterialPane, [pane]() -> std::shared_ptr<IVWUnknown> { return pane; });
        RegisterObjectPaneInterfaces();
        return QueryHostInterface<ILWPolyRahmen>();
    }
    // 600 wide and 800 high, counter-clockwise from the origin. The size and outline tests quote
    // these numbers.
    const std::vector<WorldPt> kRectangle{{0, 0}, {600, 0}, {600, 800}, {0, 800}};
};

// Turns the points about the origin, counter-clockwise for positive degrees. Rounding stays in the
// result: at 90 degrees the corner (600, 0) gets an x of about 4e-14 instead of 0, so a rectangle
// test needs a tolerance to accept it.
std::vector<WorldPt> Rotated(const std::vector<WorldPt>& points, double degrees)
{
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    std::vector<WorldPt> out;
    for (const WorldPt& p : points)
        out.push_back(WorldPt(p.x * c - p.y * s, p.x * s + p.y * c));
    return out;
}

TEST_F(FrameInterfaceTest, CountsWithoutDestroyingAndAnswersTheHostsValues)
{
    CLWPolyRahmen frames(&host());
    // The object lives on the stack, so a Release that deleted it at 0 would break the test. The
    // count also stops at 0: after two further releases the next AddRef answers 1, where a count
    // gone to -1 would have answered 0.
    EXPECT_EQ(0, frames.Release()) << "a fresh object stays at 0";
    EXPECT_EQ(1, frames.AddRef());
    EXPECT_EQ(0, frames.Release());
    EXPECT_EQ(0, frames.Release());
    EXPECT_EQ(1, frames.AddRef());

    // The arguments, extremes included, have no influence on the answer. The return value stays 0
    // and the answer -4 comes through the reference. Naming std::tuple in the first element is
    // enough to fix the type of the list.
    for (auto [a, b, c] : {std::tuple{0, 0, 0}, {-1, 7, 99}, {INT32_MIN, INT32_MAX, 5}}) {
        int32_t result = 12;
        EXPECT_EQ(0, frames.UnsupportedEvent(a, b, result, c));
        EXPECT_EQ(-4, result);
    }
    // Without a host context nothing is touched.
    CLWPolyRahmen orphan(nullptr);
    // 12 is a value the call does not produce, so finding it again shows that the reference was
    // not written.
    int32_t untouched = 12;
    EXPECT_EQ(0, orphan.UnsupportedEvent(0, 0, untouched, 0));
    EXPECT_EQ(12, untouched);

    // Cleared so that the one request counted below is the one DeclareObjectName makes.
    host().application().requests.clear();
    frames.DeclareObjectName();
    ASSERT_EQ(1u, host().application().requests.size());
    const auto& request = host().application().requests.front();
    EXPECT_EQ(3654, request.number);
    // The block is a length-prefixed name in the first 64 bytes followed by a two-byte number:
    // byte 0 holds the length 8, bytes 1 to 8 the text, and bytes 64 and 65 the value 2.
    ASSERT_EQ(66u, request.bytes.size());
    EXPECT_EQ(8, request.bytes[0]);
    EXPECT_EQ("LW Frame", std::string(request.bytes.begin() + 1, request.bytes.begin() + 9));
    int16_t value = 0;
    // Copied instead of read through a cast pointer, because a byte buffer promises no alignment
    // for an int16_t.
    std::memcpy(&value, &request.bytes[64], sizeof value);
    EXPECT_EQ(2, value);
}

TEST_F(FrameInterfaceTest, AFailingStepLogsOneLineAndAnswersTheNeutralValue)
{
    IHost* installed = GetInstalledHost();
    // The exception must not leave the call: the boundary turns it into the fallback given as the
    // last argument, here -5, and writes the step's name, that fallback and the exception's text
    // into the log.
    const int32_t answer = RunAtHostBoundary(&host(), "The probe", []() -> int32_t {
        throw std::runtime_error("broken");
    }, -5);
    EXPECT_EQ(-5, answer);
    EXPECT_EQ(installed, GetInstalledHost()) << "the context before comes back";
    LWLogger& log = LWLogger::Instance();
    // The log may hold entries of other steps, so it is searched for the exact text and the
    // matches are added up. Two equal lines would fail as well as none.
    int lines = 0;
    for (int32_t i = 0; i < log.CountEntries(); ++i)
        lines += log.GetEntry(size_t(i)).GetText() == "The probe ended with an error and was answered with -5: broken";
    EXPECT_EQ(1, lines);
}

TEST_F(FrameInterfaceTest, PreferencesConfirmedAndCancelled)
{
    CLWPolyRahmen frames(&host());
    for (bool confirm : {true, false}) {
        // The handler has to be in place before RunPreferencesDialog, which does not return until
        // the dialog is closed. It may capture the loop variable because it runs within the same
        // pass.
        driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) { confirm ? s.ok() : s.cancel(); });
        int32_t result = 0;
        frames.RunPreferencesDialog(0, 0, result, 0);
        // OK is answered with -4 and Cancel with -5, through the reference and not as the return
        // value.
        EXPECT_EQ(confirm ? -4 : -5, result);
    }
}

TEST_F(FrameInterfaceTest, OnlyAnAxisParallelFourVertexOutlineIsRectangular)
{
    const std::vector<WorldPt> trapezoid{{0, 0}, {600, 0}, {500, 800}, {100, 800}};
    // Each outline is put to the free function and, as the path of a frame, to the interface, and
    // both must agree. The tolerance lies above 5e-8, the offset of the third case, which also
    // covers the rounding left by the turn of 90 degrees.
    const struct {
        const char* what;
        std::vector<WorldPt> points;
        bool rectangle;
    } cases[] = {
        {"axis-parallel", kRectangle, true},
        {"from another corner", {{600, 0}, {600, 800}, {0, 800}, {0, 0}}, true},
        {"within the tolerance", {{0, 0}, {600, 5e-8}, {600, 800}, {0, 800}}, true},
        {"turned by 90 degrees", Rotated(kRectangle, 90), true},
        {"turned by 30 degrees", Rotated(kRectangle, 30), false},
        {"a trapezoid", trapezoid, false},
        // One side off each way round: the first vertex's neighbours along x, then along y.
        {"the third side slanted, along x first", {{0, 0}, {600, 0}, {600, 800}, {0, 700}}, false},
        {"the last side slanted, along y first", {{0, 0}, {0, 800}, {600, 800}, {500, 0}}, false},
        {"the second side slanted, along y first", {{0, 0}, {0, 800}, {600, 700}, {600, 0}}, false},
        {"the first side slanted, along x first", {{0, 0}, {600, 50}, {600, 800}, {0, 800}}, false},
        {"three vertices", {{0, 0}, {600, 0}, {600, 800}}, false},
        {"five vertices", {{0, 0}, {300, 0}, {600, 0}, {600, 800}, {0, 800}}, false},
    };
    CLWPolyRahmen frames(&host());
    for (const auto& c : cases) {
        EXPECT_EQ(c.rectangle, IsAxisParallelRectangle(c.points)) << c.what;
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails.
        bool rectangle = !c.rectangle;
        frames.IsRectangularOutline(Frame(c.points), rectangle);
        EXPECT_EQ(c.rectangle, rectangle) << c.what;
    }
    bool rectangle = true;
    frames.IsRectangularOutline(nullptr, rectangle);
    EXPECT_FALSE(rectangle) << "no object has no outline";

    bool panel = true;
    // Here the null object leaves the flag alone, unlike the outline query above, which writes
    // false. A caller therefore has to set the panel flag before asking.
    frames.HasAlternativePanel(nullptr, panel);
    EXPECT_TRUE(panel) << "no object keeps the flag";
    const MCObjectHandle frame = Frame(kRectangle);
    frames.HasAlternativePanel(frame, panel);
    EXPECT_FALSE(panel);
    SetField(frame, FrameField::kAltPanel, "Glass");
    frames.HasAlternativePanel(frame, panel);
    EXPECT_TRUE(panel);
}

TEST_F(FrameInterfaceTest, PartDimensionsAreTheFramesWidthAndHeight)
{
    const MCObjectHandle frame = Frame(kRectangle);
    FrameSizeRecord size;
    // A marker value: the query fills width and height and leaves the second size as it finds it,
    // so 7 must come back. The flags 1, 0, 1 follow the same pattern.
    size.second = 7;
    bool ok = false;
    EXPECT_EQ(0, GetPartDimensions(nullptr, frame, size, ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ((std::vector<double>{600, 7, 800}), (std::vector<double>{size.width, size.second, size.height}));
    EXPECT_EQ((std::vector<int>{1, 0, 1}), (std::vector<int>{size.flag1, size.flag2, size.flag3}));

    // The record is used for writing as well. The width is taken as it is, while the height loses
    // its sign, so -720 reads back as 720.
    size.width = 450;
    size.height = -720;  // stored as its size
    ok = false;
    EXPECT_EQ(0, SetPartDimensions(nullptr, frame, size, ok));
    EXPECT_TRUE(ok);
    FrameSizeRecord read;
    GetPartDimensions(nullptr, frame, read, ok);
    EXPECT_EQ(450, read.width);
    EXPECT_EQ(720, read.height);

    // An object that is no frame, or none, has no size: both read 0, as the flags still say.
    for (const MCObjectHandle other : {d().CreateGroup(), MCObjectHandle(nullptr)}) {
        FrameSizeRecord none;
        // Both sizes start at 5 so that the expected 0 can come from the call alone. The return
        // value and ok look the same as for a real frame, so a caller cannot tell the two apart by
        // them.
        none.width = none.height = 5;
        ok = false;
        EXPECT_EQ(0, GetPartDimensions(nullptr, other, none, ok));
        EXPECT_TRUE(ok);
        EXPECT_EQ((std::vector<double>{0, 0}), (std::vector<double>{none.width, none.height})) << (other != nullptr);
        EXPECT_EQ((std::vector<int>{1, 0, 1}), (std::vector<int>{none.flag1, none.flag2, none.flag3}));
    }
}

TEST_F(FrameInterfaceTest, PaneWidgetsFollowTheSelectedFrame)
{
    const std::shared_ptr<ILWPolyRahmen> frames = Registered();
    ASSERT_TRUE(frames);
    PaneWidgetList widgets;
    // The id 1 stands in the list more than once, so ids are not unique there and the order is
    // part of the check.
    frames->MapControlNames(nullptr, &widgets);
    // Without a widget list of the host the buttons are not added; the rest in the pane's order.
    EXPECT_EQ((std::vector<int32_t>{110, 120, 130, 250, 140, 141, 145, 150, 160, 170, 180, 190, 1, 280, 1, 295, 300,
                                    310, 320, 330, 1, 340, 200, 205, 210, 220, 230, 240}),
              widgets.Ids());
    EXPECT_EQ("Classes", widgets.At(340).text.bytes());
    EXPECT_EQ(WidgetKind::kKind14, widgets.At(300).kind);

    // Nothing selected: only the shape and panel flags change, to false; the class popups keep theirs.
    widgets.At(200).enabled = false;
    // 200 was switched off and 205 is on, so an update that wrote either value to both popups
    // would be noticed.
    widgets.At(205).enabled = true;
    frames->UpdateWidgets(&widgets);
    for (int32_t id : {110, 120, 130})
        EXPECT_FALSE(widgets.At(id).visible) << id;
    for (int32_t id : {140, 141, 145, 150, 160, 170, 180, 190})
        EXPECT_FALSE(widgets.At(id).enabled) << id;
    EXPECT_FALSE(widgets.At(200).enabled);
    EXPECT_TRUE(widgets.At(205).enabled);

    // A rectangular frame with panel and alternative panel, no rail, central stile or beads.
    const MCObjectHandle frame = Frame(kRectangle);
    // The type's default names a rail profile, so the field has to be emptied before the frame
    // counts as one without a rail.
    SetField(frame, FrameField::kRailProfile, "");
    SetField(frame, FrameField::kAltPanel, "Glass");
    frames->Activate(frame, SelectionInfoForCount(1));
    frames->UpdateWidgets(&widgets);
    for (int32_t id : {110, 120, 130})
        EXPECT_TRUE(widgets.At(id).visible) << id;
    EXPECT_TRUE(widgets.At(170).enabled);
    EXPECT_FALSE(widgets.At(150).enabled);
    // The popups expected to be off belong to the parts this frame lacks: 205 to the rail, 230 and
    // 240 to the beads.
    const std::map<int32_t, bool> classes{{200, true}, {205, false}, {210, true}, {220, true}, {230, false}, {240, false}};
    for (const auto& [id, enabled] : classes)
        EXPECT_EQ(enabled, widgets.At(id).enabled) << id;
    // A trapezoid hides the sizes; the central stile enables the rail's class.
    const MCObjectHandle other = Frame({{0, 0}, {600, 0}, {500, 800}, {100, 800}});
    SetField(other, FrameField::kCentralStile, "Stile 20");
    // The first frame is given up before the second is activated, as when the selection changes.
    // The update then has to show the second frame's state without a rest of the first.
    frames->Deactivate();
    frames->Activate(other, SelectionInfoForCount(1));
    frames->UpdateWidgets(&widgets);
    EXPECT_FALSE(widgets.At(110).visible);
    EXPECT_FALSE(widgets.At(170).enabled);
    EXPECT_TRUE(widgets.At(205).enabled);
    // A widget list that lacks the pane's widgets is left alone.
    PaneWidgetList empty;
    EXPECT_EQ(0, frames->UpdateWidgets(&empty));
    EXPECT_EQ(0, frames->UpdateWidgets(nullptr));
}

TEST_F(FrameInterfaceTest, TheMaterialPaneGetsItsIdsTheActivationAndTheConstructionButton)
{
    // Without a material pane "Construction..." and widget events do nothing.
    {
        // This block stands before Registered(pane), because once the pane is registered with the
        // host a new interface object could find it.
        CLWPolyRahmen frames(&host());
        EXPECT_FALSE(frames.HasMaterialPane());
        EXPECT_EQ(0, frames.OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, nullptr, 290), 0));
        EXPECT_EQ(0, frames.ForwardWidgetEvent(PaneWidgetEvent(ObjectEvent::kWidgetEvent, nullptr, 300)));
    }
    auto pane = std::make_shared<RecordingMaterialPane>();
    const std::shared_ptr<ILWPolyRahmen> frames = Registered(pane);
    ASSERT_TRUE(frames);
    // Neither MapControlNames nor Activate has been called yet, so the pane received its ids while
    // the interface object was being made.
    EXPECT_EQ((std::vector<int32_t>{290, 295, 300, -1, -1, 310, 320, 330, -1, 0}), pane->ids);
    EXPECT_EQ(1, pane->count);

    const MCObjectHandle a = Frame(kRectangle), b = Frame(kRectangle);
    d().SetSelected(a, true);
    d().SetSelected(b, true);
    // The count given matches the two frames selected in the drawing. The recorded "event 310 of
    // 2" shows that the material pane receives both frames, although the activation and the event
    // name only the first.
    frames->Activate(a, SelectionInfoForCount(2));
    frames->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, a, 290), 0);
    // Button 1 is not the construction button, so it leaves no entry among the calls below.
    frames->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, a, 1), 0);
    frames->ForwardWidgetEvent(PaneWidgetEvent(ObjectEvent::kWidgetEvent, a, 310, 3));
    frames->Deactivate();
    // Events are still passed on after Deactivate, but with an empty list: "event 310 of 0",
    // although both frames are still selected in the drawing.
    frames->ForwardWidgetEvent(PaneWidgetEvent(ObjectEvent::kWidgetEvent, a, 310, 3));
    EXPECT_EQ((std::vector<std::string>{"activate 1", "dialog FrameMaterial.txt FrameMaterials", "event 310 of 2",
                                        "deactivate", "event 310 of 0"}),
              pane->calls);
    EXPECT_EQ(a, pane->activated);
}

TEST_F(FrameInterfaceTest, AFailedDocumentPreparationCancelsThePreferencesAndIgnoresTheButtons)
{
    auto pane = std::make_shared<RecordingMaterialPane>();
    const std::shared_ptr<ILWPolyRahmen> frames = Registered(pane);
    const MCObjectHandle frame = Frame(kRectangle);
    frames->Activate(frame, SelectionInfoForCount(1));
    // The activation has already left its entry, so the list is emptied to make any later call
    // stand out.
    pane->calls.clear();
    // No installation: the folder check fails, no dialog opens.
    ReleaseProgramFolders();
    ResetProgramFolders();
    // The folders were reset before this, so the next lookup starts anew and finds no program
    // folder. Clearing it alone could leave an earlier result in use.
    env().programFolder.clear();
    ExpectDefaultAnswers();
    int32_t result = 0;
    frames->RunPreferencesDialog(0, 0, result, 0);
    // A preparation that fails gives the same answer as a cancelled dialog, so the host treats
    // both alike.
    EXPECT_EQ(-5, result);
    // With the preparation failed, none of these buttons may open the material dialog or begin an
    // undo step.
    for (int32_t id : {260, 270, 290})
        frames->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, frame, id), 0);
    EXPECT_TRUE(pane->calls.empty());
    EXPECT_TRUE(Host().Undo().UndoLog().empty());
}

// The type's row as the library registers it: the palette's events reach the interface object.
class FramePaletteTest : public FrameInterfaceTest {
protected:
    // The interfaces are registered before the row, so that they can be found by the time the type
    // receives its first event.
    void RegisterFrameType() override
    {
        RegisterObjectPaneInterfaces();
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{FrameObjectRow()}, {}, {}, {}}, components);
    }
};

TEST_F(FramePaletteTest, ThePalettesEventsReachTheInterfaceObject)
{
    const MCObjectHandle frame = Frame(kRectangle);
    // The name makes the shown frame recognisable in the property list below, where the type's own
    // entries appear under "LW Frame".
    d().SetObjectName(frame, "Door");
    ui::ObjectInfoPalette& palette = userInterface().palette();
    palette.SelectObjects({frame});
    ASSERT_EQ(frame, palette.Shown());
    ASSERT_NE(nullptr, palette.Widget(110));
    EXPECT_TRUE(palette.Widget(110)->visible);
    EXPECT_FALSE(palette.Widget(140)->enabled);
    // Unlike in the test that calls MapControlNames directly, the host has a widget list here, so
    // button 290 is added.
    EXPECT_EQ("Construction...", palette.Widget(290)->text.bytes());
    // The type's property 21 at its initialisation, the shown frame's 8 and 12 at the widget set-up.
    std::vector<std::string> properties;
    // An entry with a slot belongs to a single object and is shown by that object's name, and one
    // without a slot belongs to the type. The order counts: the type's 21 comes before the frame's
    // 8 and 12.
    for (const auto& p : d().ObjectProperties())
        properties.push_back((p.slot ? d().GetObjectName(frame).bytes() : p.type) + " " + std::to_string(p.property) + "=" +
                             std::to_string(p.value));
    EXPECT_EQ((std::vector<std::string>{"LW Frame 21=1", "Door 8=1", "Door 12=1"}), properties);
    // The host counts the separator: its entry 3 is the interface's second, "Save As Symbol...".
    driver().expect("PIOSymbolNameDialog", [](Session& s) { s.cancel(); });
    EXPECT_TRUE(palette.ChooseContextEntry(3));
    EXPECT_EQ((std::vector<TXString>{"", "Edit...", "Save As Symbol..."}), palette.LastContextMenu());
    // The step is in the transcript even though the name dialog was cancelled, so it is begun
    // before the dialog opens.
    EXPECT_NE(std::string::npos, TranscriptText().find("undo step \"Save As Symbol...\" (kind 21)")) << TranscriptText();
}

TEST_F(FrameInterfaceTest, ContextMenuEntriesAndChoices)
{
    const std::shared_ptr<ILWPolyRahmen> frames = Registered();
    // Keeps each entry's text in the order added. The first entry is empty and has to be there as
    // well.
    struct Menu : IContextMenuBuilder {
        void AddEntry(const TXString& text) override { entries.push_back(text.bytes()); }
        std::vector<std::string> entries;
    } menu;
    frames->GetContextMenuEntries(nullptr, &menu);
    EXPECT_EQ((std::vector<std::string>{"", "Edit...", "Save As Symbol..."}), menu.entries);
    EXPECT_EQ(0, frames->GetContextMenuEntries(nullptr, nullptr));

    const MCObjectHandle frame = Frame(kRectangle);
    // Cleared after the frame was made, so that the log speaks of the menu choices alone.
    Host().Undo().ClearUndoLog();
    // The interface numbers its entries 1 and 2, without the separator. Anything outside that
    // range, 0 and negative numbers included, is passed over without a step.
    for (int32_t choice : {0, 3, 4, -1})
        frames->OnContextMenuEntry(frame, choice);
    EXPECT_TRUE(Host().Undo().UndoLog().empty()) << "no step, no dialog";

    // "Save As Symbol...": an undo step of kind 21, then the symbol name (cancelled here).
    driver().expect("PIOSymbolNameDialog", [](Session& s) { s.cancel(); });
    frames->OnContextMenuEntry(frame, 2);
    const std::vector<UndoRecord> log = Host().Undo().UndoLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(UndoRecord::kBeginEvent, log.front().kind);
    EXPECT_EQ(21, log.front().stepKind);
    // The test stands in for the host here and ends the undo event that entry 2 began.
    Host().Undo().EndUndoEvent();
}

}  // namespace
