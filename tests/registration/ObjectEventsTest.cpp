// The host's object events, palette and tool session driving the test table's object type and tool
// through the registration form, in one process.

#include <gtest/gtest.h>

#include "TestObjects.h"
#include "UiFixture.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostUndo.h"

namespace {

// Drives a registered object type the way a user would and checks what came back. SetUp registers
// the test table and places one box; the tests then act through the palette or the drawing and
// compare the box's fields, bounds and members with the transcript and the run log. The transcript
// grows during a test, so tests take a count or a search position first when only later events
// matter.
class ObjectEventsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Singletons an earlier test left (its run log among them) go: this test's runs make their own.
        DestroyAllSingletons();
        // The log is one shared object that outlives a test, so it is replaced by an empty one
        // before the table is registered. Otherwise counts such as regenerations would carry over
        // from the test before.
        TestObjectsSeen() = TestObjectsLog();
        std::vector<PluginComponent> components;
        RegisterTable(TestObjectsTable(), components);
        // The box comes from the table's own command, so registration must come first. A fatal
        // failure here or below keeps the test body from running with a null box.
        ASSERT_EQ(RunTableCommand(TestObjectsTable(), "TestPlaceBox"), 1);
        box = drawing().GetNamedObject("Box-1");
        ASSERT_TRUE(box);
    }

    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    ui::ObjectInfoPalette& palette() { return userInterface().palette(); }
    ui::ToolSession& tools() { return userInterface().tools(); }
    // Reads the box's parametric record afresh at every call, so it shows the value after the
    // latest event. Index 1 is the width, which the transcript prints as parameter 1.
    TXString Field(int16_t index) { return drawing().GetRecordField(drawing().GetParametricRecord(box), index); }
    // Counts direct members only, without descending into them. A plain box has 1 and a framed one
    // 2, which makes this a cheap check of what a regeneration built.
    int Members(MCObjectHandle h)
    {
        int n = 0;
        for (MCObjectHandle m = drawing().FirstMember(h); m; m = drawing().NextObject(m))
            ++n;
        return n;
    }
    WorldRect Bounds(MCObjectHandle h)
    {
        WorldRect r;
        drawing().Get2DBounds(h, r);
        return r;
    }
    // Counts occurrences by restarting the search one character after the last hit. The text is
    // matched as a substring, so "object event" counts events of every kind while a longer text
    // narrows it to one.
    size_t Count(const std::string& text)
    {
        const std::string all = TranscriptText();
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++n;
        return n;
    }
    std::string RunLog() { return ReadFileBytes(userDir() / "LWLog.txt"); }

    // The handle is not reset when the object is deleted, and a later test uses that to send an
    // event to a box that is gone.
    MCObjectHandle box = nullptr;
};

TEST_F(ObjectEventsTest, ParameterChangeWritesTheFieldRegeneratesAndPreparesTheWidgets)
{
    palette().SelectObjects({box});
    ASSERT_EQ(palette().Shown(), box);
    std::vector<int32_t> ids;
    for (const WidgetDefinition* w : palette().Widgets())
        ids.push_back(w->id);
    // Parameters 1 to 5 come first, then the object's own widgets from 20 on. Widget 5 is listed
    // although it is hidden, so listing and visibility are separate.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 20, 21, 22, 23}));
    EXPECT_EQ(palette().Widget(21)->kind, WidgetKind::kButton);
    EXPECT_EQ(palette().Widget(21)->text, "Double Width");
    EXPECT_EQ(palette().Widget(20)->kind, WidgetKind::kSeparator);
    EXPECT_FALSE(palette().Widget(5)->visible);

    // Taken after the selection, so that only the two Set calls below count. Each of them must
    // cause exactly one regeneration.
    const int before = TestObjectsSeen().regenerations;
    EXPECT_TRUE(palette().Set(4, "True"));
    EXPECT_TRUE(palette().Widget(5)->visible);
    EXPECT_TRUE(palette().Set(1, "120"));
    EXPECT_EQ(Field(1), "120");
    EXPECT_EQ(TestObjectsSeen().regenerations, before + 2);
    EXPECT_DOUBLE_EQ(Bounds(box).right, 120);
    // The event names the parameter's index and comes before the reset.
    const std::string t = TranscriptText();
    // The line end after the 1 tells this event from that of a longer index. The searches below
    // start at this position, because the regeneration from placing the box or from setting
    // parameter 4 would otherwise satisfy them.
    const size_t changed = t.find("object event parameter changed of \"Box-1\" 1\n");
    ASSERT_NE(changed, std::string::npos) << t;
    EXPECT_NE(t.find("object event regenerate of \"Box-1\"", changed), std::string::npos);
    EXPECT_NE(t.find("  1 parameter \"Width\" = \"120\"", changed), std::string::npos);
}

TEST_F(ObjectEventsTest, WidgetSetUpRunsOncePerTypePreparationAtEveryShow)
{
    ASSERT_EQ(RunTableCommand(TestObjectsTable(), "TestPlaceBox"), 1);
    // The newly placed object is the last member of the active layer; the next check guards
    // against getting the first box back.
    MCObjectHandle second = drawing().LastMember(drawing().ActiveLayer());
    ASSERT_NE(second, box);
    palette().SelectObjects({box});
    palette().SelectObjects({second});
    palette().SelectObjects({box, second});
    // Three selections of one type give one set-up and three preparations. Only two deactivations
    // occur, since the third selection is still shown when the counts are taken.
    EXPECT_EQ(Count("object event widget set-up"), 1u);
    EXPECT_EQ(Count("object event widget preparation"), 3u);
    EXPECT_EQ(Count("object event pane deactivate"), 2u);
    // The number after the name is how many objects are selected, here 2, while the event itself
    // goes to the first of them.
    EXPECT_NE(TranscriptText().find("object event pane activate of \"Box-1\" 2"), std::string::npos);
    // The set-up's extended properties (through the interface object and the setter) and program
    // variable are recorded only.
    ASSERT_EQ(drawing().ObjectProperties().size(), 2u);
    EXPECT_EQ(drawing().ObjectProperties()[0].property, 8);
    EXPECT_EQ(drawing().ObjectProperties()[1].property, 12);
    EXPECT_EQ(host().application().programVariables.at(590), 1);
}

TEST_F(ObjectEventsTest, AButtonNamesItsUndoStepAndItsNestedResetKeepsTheOuterRun)
{
    palette().SelectObjects({box});
    // Drops the records left from placing the box, so that the first entry read below belongs to
    // the button.
    drawing().ClearUndoLog();
    EXPECT_TRUE(palette().Click(21));
    EXPECT_EQ(Field(1), "200");
    EXPECT_DOUBLE_EQ(Bounds(box).right, 200);
    // The regeneration raised by the button's reset ran in the button's frame: its run log was there.
    EXPECT_GE(TestObjectsSeen().nestedRegenerationsWithOuterLog, 1);
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    ASSERT_FALSE(undo.empty());
    // The begin record must be first and the end record last: everything the button changed, its
    // nested reset included, lies within one undo step.
    EXPECT_EQ(undo.front().kind, UndoRecord::kBeginEvent);
    EXPECT_EQ(undo.front().text, "Double Width");
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);
    EXPECT_EQ(undo.back().kind, UndoRecord::kEndEvent);
    EXPECT_FALSE(drawing().IsUndoEventOpen());
    // The 21 in this text is the number of the undo kind, not the button's widget id, which
    // happens to be the same.
    EXPECT_NE(TranscriptText().find("  undo step \"Double Width\" (kind 21)"), std::string::npos);
    // One run, one block of the run log.
    const std::string log = RunLog();
    const size_t at = log.find("doubling the width");
    ASSERT_NE(at, std::string::npos) << log;
    // Finds the last session header before the message and then looks for another after it. With
    // headers at 0 and 500 and the message at 620, the search resumes at 501 and must find none; a
    // header there would mean the nested regeneration had opened a block of its own.
    EXPECT_EQ(log.find("New Session", log.rfind("New Session", at) + 1), std::string::npos) << log;
}

TEST_F(ObjectEventsTest, AThrowingHandlerAnswersZeroAndLeavesTheDrawingIntact)
{
    palette().SelectObjects({box});
    const int members = Members(box);
    // The click counts as made because the button exists and got its event. The exception shows
    // only in the answer 0 and in the run log.
    EXPECT_TRUE(palette().Click(22));
    EXPECT_NE(TranscriptText().find("object event button of \"Box-1\" 22\n  answer of button: 0\n"), std::string::npos)
        << TranscriptText();
    // Members, width and undo state are checked together: a handler that throws must leave neither
    // half-built geometry nor an open undo step behind.
    EXPECT_EQ(Members(box), members);
    EXPECT_EQ(Field(1), "100");
    EXPECT_FALSE(drawing().IsUndoEventOpen());
    EXPECT_NE(RunLog().find("answered with 0: the throw button always fails"), std::string::npos) << RunLog();
    // The palette works on.
    EXPECT_TRUE(palette().Click(21));
    EXPECT_EQ(Field(1), "200");
}

TEST_F(ObjectEventsTest, PopupsOfParametersAndOfTheirOwnReachTheObject)
{
    palette().SelectObjects({box});
    EXPECT_EQ(palette().PopupEntries(3), (std::vector<TXString>{"Plain", "Framed"}));
    EXPECT_EQ(palette().PopupEntries(23), (std::vector<TXString>{"Oak", "Ash"}));
    EXPECT_TRUE(palette().ChoosePopup(23, "Ash"));
    // Popup 23 is no parameter, so the object stores the choice itself, in field 5. The member
    // count stays at 1, while choosing "Framed" for parameter 3 adds the frame as a second member.
    EXPECT_EQ(Field(5), "Ash");
    EXPECT_EQ(Members(box), 1);
    EXPECT_TRUE(palette().ChoosePopup(3, "Framed"));
    EXPECT_EQ(Members(box), 2);
    // An entry the popup lacks is nothing a user could choose.
    EXPECT_FALSE(palette().ChoosePopup(3, "Round"));
    EXPECT_FALSE(palette().Set(3, "Round"));
    // One failure for each refused call. Taking the failures also empties the list, so a later
    // count starts from zero.
    EXPECT_EQ(driver().TakeFailures().size(), 2u);
    EXPECT_EQ(Field(3), "Framed");
}

// The events that ask the object for nothing back answer "none" to the host, as its transcript shows.
TEST_F(ObjectEventsTest, EventsWithoutAnAnswerAnswerNone)
{
    palette().SelectObjects({box});
    EXPECT_TRUE(palette().ChoosePopup(23, "Ash"));
    EXPECT_TRUE(palette().Set(1, "120"));
    EXPECT_TRUE(palette().Click(21));
    // Selecting nothing is what raises the pane deactivate event looked for below.
    palette().SelectObjects({});
    const std::string t = TranscriptText();
    // Event and answer are matched as one text, so the answer must directly follow its own event.
    // For the button only the event is looked for, not its answer.
    for (const char* event : {"pane activate of \"Box-1\" 1\n  answer of pane activate: 0\n",
                              "widget change of \"Box-1\" 23\n  answer of widget change: 0\n",
                              "parameter changed of \"Box-1\" 1\n  answer of parameter changed: 0\n",
                              "button of \"Box-1\" 21\n", "pane deactivate of \"Box-1\"\n  answer of pane deactivate: 0\n"})
        EXPECT_NE(t.find(std::string("object event ") + event), std::string::npos) << event << "\n" << t;
}

TEST_F(ObjectEventsTest, DoubleClickAndPreferencesAnswerTheirCodes)
{
    palette().SelectObjects({box});
    EXPECT_TRUE(palette().DoubleClick());
    EXPECT_NE(TranscriptText().find("answer of double-click edit: -2"), std::string::npos);
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_NE(alerts().Records().back().text.view().find("Editing Box-1"), std::string::npos);

    // The answer has to be queued before the call, because the dialog is answered while
    // Preferences runs. 1 leads to the OK code and 0 to the cancel code.
    alerts().QueueAnswer(1);
    EXPECT_EQ(palette().Preferences(), ObjectEventAnswer::kPreferencesOK);
    alerts().QueueAnswer(0);
    EXPECT_EQ(palette().Preferences(), ObjectEventAnswer::kPreferencesCancel);
    // The type's defaults: no object.
    alerts().QueueAnswer(1);
    EXPECT_EQ(palette().Preferences("Test Box"), ObjectEventAnswer::kPreferencesOK);
    EXPECT_NE(TranscriptText().find("object event preferences of type \"Test Box\""), std::string::npos);
    // An unknown type name yields 0 and one recorded failure.
    EXPECT_EQ(palette().Preferences("No Such Type"), 0);
    EXPECT_EQ(driver().TakeFailures().size(), 1u);
}

TEST_F(ObjectEventsTest, ContextEntriesCountFromOneWithSeparators)
{
    palette().SelectObjects({box});
    struct Case {
        int32_t entry;
        bool runs;
        const char* width;
    };
    // The order of the cases matters: entry 2 doubles the width to 200 and entry 4 puts it back to
    // 100, so the refused entries after them must find 100 unchanged. Entries 1 and 3 are
    // separators, 0 and 5 lie outside the menu.
    for (const Case& c : {Case{2, true, "200"}, Case{4, true, "100"}, Case{1, false, "100"}, Case{3, false, "100"},
                          Case{5, false, "100"}, Case{0, false, "100"}}) {
        // Counted anew for every case, since the transcript still holds the commands of the
        // earlier ones.
        const size_t commands = Count("object event context menu command");
        EXPECT_EQ(palette().ChooseContextEntry(c.entry), c.runs) << c.entry;
        EXPECT_EQ(Count("object event context menu command"), commands + (c.runs ? 1 : 0)) << c.entry;
        EXPECT_EQ(Field(1), c.width) << c.entry;
        driver().TakeFailures();
    }
    // Separators appear as empty texts and take up a number, which is why "Double Width" is entry
    // 2 and "Reset Width" entry 4.
    EXPECT_EQ(palette().LastContextMenu(), (std::vector<TXString>{"", "Double Width", "", "Reset Width"}));
}

TEST_F(ObjectEventsTest, NotificationsReachOnlyObjectsThatAskedForTheirKind)
{
    EXPECT_EQ(drawing().NotificationKinds("Test Box"), (std::vector<int32_t>{7}));
    // The type asked for kind 7 only, so kind 8 answers 0 and field 5 stays empty. Kind 7 answers
    // 1, the one object reached.
    EXPECT_EQ(palette().Notify(8), 0);
    EXPECT_EQ(Field(5), "");
    EXPECT_EQ(palette().Notify(7, {1, 2, 3}), 1);
    EXPECT_EQ(palette().Notify(7), 1);
    EXPECT_EQ(Field(5), "notified");
    const auto& queued = TestObjectsSeen().notifications;
    // Both notifications were kept in order with their data; the second was sent without bytes and
    // arrives as an empty vector, not as a copy of the first.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].first, 7);
    EXPECT_EQ(queued[0].second, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(queued[1].second.empty());
}

TEST_F(ObjectEventsTest, UnknownWidgetsAndDeletedObjectsGetNoEvent)
{
    palette().SelectObjects({box});
    // Selecting the box raises events itself, so the baseline is taken after it. Nothing from here
    // to the end of the test may add one, not even after the deletion.
    const size_t events = Count("object event");
    for (int32_t id : {99, -1, 0})
        EXPECT_FALSE(palette().Click(id));
    EXPECT_FALSE(palette().Click(1));  // a parameter is no button
    EXPECT_FALSE(palette().Set(21, "x"));  // a button has no value
    EXPECT_FALSE(palette().Set(5, "hidden note"));  // hidden
    // Three unknown ids plus the three refused calls above.
    EXPECT_EQ(driver().TakeFailures().size(), 6u);
    EXPECT_EQ(Count("object event"), events);

    drawing().DeleteObject(box, false);
    ObjectEventData stale;
    stale.event = ObjectEvent::kButton;
    stale.object = box;
    stale.message = 21;
    // Sent straight to the drawing, past the palette's own checks: the drawing itself must answer
    // 0 for a deleted object. This call records no driver failure, so the two counted below come
    // from the palette calls.
    EXPECT_EQ(drawing().SendObjectEvent(stale), 0);
    EXPECT_FALSE(palette().Click(21));
    EXPECT_FALSE(palette().DoubleClick());
    EXPECT_EQ(driver().TakeFailures().size(), 2u);
    EXPECT_EQ(Count("object event"), events);
}

TEST_F(ObjectEventsTest, ADisabledCommandIsNotRunAndAnswersMinus8)
{
    // Three different refusals: a command that exists but is disabled, a name the table lacks, and
    // a command the host does not know.
    EXPECT_EQ(RunTableCommand(TestObjectsTable(), "TestDisabled"), MenuCommandResult::kItemDisabled);
    EXPECT_EQ(RunTableCommand(TestObjectsTable(), "NoSuchCommand"), -1);
    EXPECT_EQ(host().Application().RunHostCommand("Anything", 0), MenuCommandResult::kMenuNotFound);
}

TEST_F(ObjectEventsTest, HostRequestsAndProgramVariablesAreRecordedOnly)
{
    uint8_t frameType[76] = {};
    // Nonzero bytes at the start and near the end make the comparison below show that the whole
    // block of 76 bytes was recorded, not just a part.
    frameType[0] = 'F';
    frameType[74] = 3;
    EXPECT_EQ(host().Application().SendHostRequest(3654, frameType, sizeof frameType), 1);
    ASSERT_EQ(host().application().requests.size(), 1u);
    EXPECT_EQ(host().application().requests[0].number, 3654);
    EXPECT_EQ(host().application().requests[0].bytes, std::vector<uint8_t>(frameType, frameType + 76));
    int32_t value = 0;
    // A variable never set answers false, which tells it from one that is set to 0.
    EXPECT_FALSE(host().Application().GetProgramVariable(123, value));
    EXPECT_TRUE(host().Application().SetProgramVariable(123, 4));
    EXPECT_TRUE(host().Application().GetProgramVariable(123, value));
    EXPECT_EQ(value, 4);
}

TEST_F(ObjectEventsTest, AnUndoStepThatRecordedNothingIsDiscardedWhenClosed)
{
    IHostUndo& undo = host().Undo();
    // SetUp placed a box, so the log is cleared before it is expected to be empty.
    undo.ClearUndoLog();
    undo.PrepareUndo(UndoKind::kPlain, "Nothing happens");
    EXPECT_TRUE(undo.IsUndoEventOpen());
    undo.EndOrDiscardUndoEvent();
    EXPECT_FALSE(undo.IsUndoEventOpen());
    // The begin record goes too: a step without a change leaves no trace a user could undo.
    EXPECT_TRUE(undo.UndoLog().empty());

    undo.PrepareUndo(UndoKind::kObjectEdit, "Move it");
    // This one record is what makes the step worth keeping. The log then holds begin, change and
    // end.
    undo.AddBeforeChange(box);
    undo.EndOrDiscardUndoEvent();
    const std::vector<UndoRecord> log = undo.UndoLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "Move it");
    EXPECT_EQ(log[1].kind, UndoRecord::kChange);
    EXPECT_EQ(log[2].kind, UndoRecord::kEndEvent);
}

// Adds a running tool to the placed box. Clicks, moves and typed values go in through the session;
// the results are read from the lines in the active layer and from the data the tool left behind.
class ToolSessionTest : public ObjectEventsTest {
protected:
    void SetUp() override
    {
        ObjectEventsTest::SetUp();
        // Must be read before the tool starts, since starting it allocates its data block.
        blocksBefore = host().memory().LiveBlocks();
        ASSERT_TRUE(tools().Start("Test Line"));
    }
    // Collects the lines of the active layer in member order, so the newest is at the back.
    // Objects that are not lines, such as the box from SetUp, make GetLine answer false and are
    // skipped.
    std::vector<std::pair<WorldPt, WorldPt>> Lines()
    {
        std::vector<std::pair<WorldPt, WorldPt>> out;
        for (MCObjectHandle h = drawing().FirstMember(drawing().ActiveLayer()); h; h = drawing().NextObject(h)) {
            WorldPt a, b;
            if (drawing().GetLine(h, a, b))
                out.push_back({a, b});
        }
        return out;
    }
    // The tests end the tool before they read this data.
    TestLineData& Data() { return TestObjectsSeen().lastToolData; }
    size_t blocksBefore = 0;
};

TEST_F(ToolSessionTest, TwoClicksAndCompleteDrawALineWithFeedbackOnTheWay)
{
    tools().Click({0, 0, 0});
    tools().Move({4, 3, 0});
    // With one point taken, the only segment is the preview from it to the cursor. After the
    // second click there are two, the first of them fixed.
    ASSERT_EQ(tools().LastDraw().size(), 1u);
    EXPECT_TRUE(tools().LastDraw()[0].preview);
    EXPECT_DOUBLE_EQ(tools().LastDraw()[0].to.x, 4);
    tools().Click({10, 0, 0});
    ASSERT_EQ(tools().LastDraw().size(), 2u);
    EXPECT_FALSE(tools().LastDraw()[0].preview);
    EXPECT_EQ(tools().HelpText(), "Click the next point");
    EXPECT_TRUE(tools().Complete());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].first.x, 0);
    EXPECT_DOUBLE_EQ(lines[0].second.x, 10);
    // Completing uses up the points but does not end the tool, so another line can be started at
    // once.
    EXPECT_TRUE(tools().Points().empty());
    EXPECT_NE(TranscriptText().find("    feedback (0,0,0)-(10,0,0)"), std::string::npos);
}

TEST_F(ToolSessionTest, PopRemovesTheLastPointAfterTheToolsEvent)
{
    tools().Click({0, 0, 0});
    tools().Click({10, 0, 0});
    tools().Click({10, 10, 0});
    EXPECT_TRUE(tools().Pop());
    ASSERT_EQ(tools().Points().size(), 2u);
    // y = 0 shows that (10,10) was removed and (10,0) is now last.
    EXPECT_DOUBLE_EQ(tools().Points().back().y, 0);
    // The service does the same for a handler that asks for it.
    host().Tools().PopLastToolPoint();
    EXPECT_EQ(tools().Points().size(), 1u);
    tools().End();
    // Three points were clicked. Pop leaves 2 and the service call leaves 1; both raised the
    // tool's event, and the second event still counted 2 because the point is removed only
    // afterwards.
    EXPECT_EQ(Data().pops, 2);
    EXPECT_EQ(Data().pointsAtPop, 2);  // the second pop's event still saw its point
}

TEST_F(ToolSessionTest, AClickTheToolRefusesIsNotTaken)
{
    tools().Click({5, 5, 0});
    // The same place a second time: the tool answers 9 and the host keeps its single point.
    tools().Click({5, 5, 0});
    EXPECT_EQ(tools().Points().size(), 1u);
    EXPECT_NE(TranscriptText().find("add point (5,5,0) -> 9\n  the tool refused the click"), std::string::npos);
}

TEST_F(ToolSessionTest, ModeTypedValueAndHandleTrackArrive)
{
    // Only this choice is valid. The two mode calls and the typed value after it are refused,
    // which gives the three failures.
    EXPECT_TRUE(tools().Mode(1, 2));
    EXPECT_FALSE(tools().Mode(1, 3));
    EXPECT_FALSE(tools().Mode(2, 1));
    EXPECT_FALSE(tools().TypeDataBarValue(9, "1"));
    EXPECT_EQ(driver().TakeFailures().size(), 3u);
    for (WorldPt3 p : {WorldPt3{0, 0, 0}, WorldPt3{10, 0, 0}, WorldPt3{10, 10, 0}})
        tools().Click(p);
    ASSERT_EQ(tools().HandleCount(), 1u);
    EXPECT_TRUE(tools().DragHandle(1, {1, 2, 0}));
    EXPECT_TRUE(tools().Complete());
    // Three points give two segments, and the closing one from (10,10) back to (0,0) makes three.
    EXPECT_EQ(Lines().size(), 3u);  // closed by mode 2

    tools().Click({0, 20, 0});
    // The typed value replaces the x of the next point while y stays at 20, so the line runs from
    // (0,20) to (25,20). It is the fourth line: two points are not closed with a second one.
    EXPECT_TRUE(tools().TypeDataBarValue(1, "25"));
    EXPECT_TRUE(tools().Complete());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines.back().second.x, 25);
    EXPECT_DOUBLE_EQ(lines.back().second.y, 20);
    tools().End();
    // The handle keeps the host's width.
    EXPECT_GT(Data().tracked, ToolHandle(UINT32_MAX));
    EXPECT_EQ(Data().tracked, Data().handle);
    EXPECT_DOUBLE_EQ(Data().trackedTo.y, 2);
    EXPECT_EQ(Data().closed, 2);
    // Each mode choice asked for a new set-up, which came after the mode event with the restore flag.
    EXPECT_EQ(Data().restores, 1);
    const std::string t = TranscriptText();
    // Both lines are searched as one text, which proves that the new set-up directly follows the
    // mode event. The refused choices caused none, hence the single restore above.
    EXPECT_NE(t.find("tool Test Line: mode bar 1 2 -> 0\ntool Test Line: activate 1 0 -> 0\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    mode bar: 1=2 \"Closed\"\n"), std::string::npos) << t;
}

TEST_F(ToolSessionTest, TheCursorFindsHandlesAndObjectsUnderIt)
{
    tools().Click({0, 0, 0});
    // Close to the clicked point but not on it, so the handle is found within a tolerance.
    tools().Move({0.2, 0.1, 0});
    EXPECT_NE(host().Tools().HandleUnderCursor(), ToolHandle(0));
    tools().Move({60, 25, 0});
    EXPECT_EQ(host().Tools().HandleUnderCursor(), ToolHandle(0));
    // (60,25) lies within the box and away from the handle, so the object is found and the handle
    // is not. The point (500,500) misses both.
    EXPECT_EQ(host().Tools().ObjectUnderCursor(), box);
    tools().Move({500, 500, 0});
    EXPECT_EQ(host().Tools().ObjectUnderCursor(), nullptr);
    EXPECT_EQ(tools().ToolSettings().size(), 0u);
    tools().Mode(1, 2);
    // The chosen mode is written to the tool's settings; before the choice they were empty.
    EXPECT_EQ(tools().ToolSettings().at(403), 2);
}

TEST_F(ToolSessionTest, ShiftAndAltAreTheHostsKeys)
{
    EXPECT_EQ(host().application().programVariables.at(460), 1);
    EXPECT_FALSE(host().Tools().IsShiftDown());
    tools().SetShift(true);
    tools().SetAlt(true);
    EXPECT_TRUE(host().Tools().IsShiftDown());
    EXPECT_TRUE(host().Tools().IsAltDown());
}

TEST_F(ToolSessionTest, DisposeFreesTheDataBlock)
{
    // Exactly one more block than before the start is live while the tool runs, and ending the
    // tool must bring the count back.
    EXPECT_EQ(host().memory().LiveBlocks(), blocksBefore + 1);
    tools().Click({0, 0, 0});
    tools().End();
    EXPECT_TRUE(TestObjectsSeen().disposed);
    EXPECT_EQ(host().memory().LiveBlocks(), blocksBefore);
    // No tool is running any more, so the click is refused; so is starting a tool that was never
    // registered. Each records one failure.
    EXPECT_FALSE(tools().Click({1, 1, 0}));
    EXPECT_FALSE(tools().Start("No Tool"));
    EXPECT_EQ(driver().TakeFailures().size(), 2u);
}

}  // namespace
