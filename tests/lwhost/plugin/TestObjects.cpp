/*
 * Handles a box object, a line tool, menu commands and script functions by acting on the host's
 * services and noting events in the one log behind TestObjectsSeen. A box keeps its state in its
 * parametric record: code that changes Width writes the field and then resets the object, so that
 * the regeneration draws from the new value. The tool keeps its state in a data block that is
 * built in OnCreateData, used by its event methods and copied to the log in OnDisposeData.
 * TestObjectsTable ties the handlers to their names.
 */
#include "TestObjects.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "core/files/LWLogger.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"

namespace {

// Field numbers follow the table's rows from 1, and the palette uses the same numbers as widget
// ids: kNote is written as field 5 and hidden as widget 5. Reordering the rows means changing
// these too.
constexpr int32_t kWidth = 1, kDepth = 2, kStyle = 3, kShowNote = 4, kNote = 5;
constexpr int32_t kSeparator = 20, kDoubleButton = 21, kThrowButton = 22, kFinishPopup = 23;
constexpr int32_t kNotifyKind = 7;

MCObjectHandle Record(MCObjectHandle box) { return Host().Records().GetParametricRecord(box); }

double Real(MCObjectHandle box, int16_t field)
{
    double v = 0;
    Host().Records().GetRecordFieldReal(Record(box), field, v);
    return v;
}

// Shared by the button and the context menu. The box must be handed to the undo step before its
// width is written, and the reset comes last so that the regeneration reads the new value: 100
// becomes 200, then 400 on a second run.
void DoubleWidth(MCObjectHandle box)
{
    IHostUndo& undo = Host().Undo();
    undo.PrepareUndo(UndoKind::kObjectEdit, "Double Width");
    undo.AddBeforeChange(box);
    // Kept in the run log: the regeneration this reset raises runs in this entry's frame.
    LWLogger::Instance().AddMessage("doubling the width");
    Host().Records().SetRecordFieldReal(Record(box), kWidth, Real(box, kWidth) * 2);
    Host().Document().ResetObject(box);
}

class BoxHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle box) override
    {
        ++TestObjectsSeen().regenerations;
        // Counts regenerations that find entries already in the log, such as the message
        // DoubleWidth adds before its reset. HasInstance comes first so that Instance() is used
        // only when a logger exists.
        if (LWLogger::HasInstance() && LWLogger::Instance().CountEntries() > 0)
            ++TestObjectsSeen().nestedRegenerationsWithOuterLog;
        const double w = Real(box, kWidth), d = Real(box, kDepth);
        IHostDocument& doc = Host().Document();
        doc.CreateRectangle(WorldRect(d, 0, 0, w));
        // The inner rectangle is inset by 10 on each side, so both sizes must exceed 20 or it
        // would collapse or turn inside out. A 100 x 50 box gets one of 80 x 30.
        if (Host().Records().GetRecordField(Record(box), kStyle) == "Framed" && w > 20 && d > 20)
            doc.CreateRectangle(WorldRect(d - 10, 10, 10, w - 10));
        Host().PluginObjects().RequestObjectNotification(box, kNotifyKind);
    }

    void OnWidgetSetUp(MCObjectHandle box, IWidgetProvider* widgets) override
    {
        if (!widgets)
            return;
        if (auto props = QueryHostInterface<IExtendedProps>())
            props->SetObjectProperty(box, 8, true);
        Host().Application().SetProgramVariable(590, 1);
        for (const char* name : {"Width", "Depth", "Style", "ShowNote", "Note"})
            widgets->AddParameterWidget(-1, name);
        widgets->AddWidget(WidgetKind::kSeparator, kSeparator, "");
        AppendObjectButton(box, kDoubleButton, "Double Width");
        AppendObjectButton(box, kThrowButton, "Throw");
        widgets->AddWidget(WidgetKind::kKind100, kFinishPopup, "Finish");
        Host().PluginObjects().SetObjectProperty(box, 12, 1);
    }

    int32_t OnWidgetPreparation(MCObjectHandle box, IWidgetProvider* widgets) override
    {
        if (!widgets)
            return ObjectEventAnswer::kHandled;
        bool showNote = false;
        Host().Records().GetRecordFieldBool(Record(box), kShowNote, showNote);
        SetWidgetVisible(kNote, widgets, showNote);
        // Filled only while it is empty, so that preparing the palette again does not add Oak and
        // Ash a second time. A missing widget, or one without popup data, is passed over.
        if (WidgetDefinition* finish = FindWidget(kFinishPopup, widgets))
            if (IWidgetDataPopup* popup = finish->data ? finish->data->AsPopup() : nullptr)
                if (popup->GetCount() == 0) {
                    popup->AddEntry("oak", "Oak");
                    popup->AddEntry("ash", "Ash");
                }
        return ObjectEventAnswer::kWidgetsPrepared;
    }

    void OnButton(MCObjectHandle box, int32_t id) override
    {
        if (id == kDoubleButton)
            DoubleWidth(box);
        else if (id == kThrowButton)
            throw std::runtime_error("the throw button always fails");
    }

    void OnWidgetChange(MCObjectHandle box, int32_t id, IWidgetProvider* widgets) override
    {
        // The lookup is made only for the popup's own id; for any other, finish stays null and the
        // write below is skipped.
        WidgetDefinition* finish = id == kFinishPopup ? FindWidget(kFinishPopup, widgets) : nullptr;
        if (IWidgetDataPopup* popup = finish && finish->data ? finish->data->AsPopup() : nullptr)
            Host().Records().SetRecordField(Record(box), kNote, popup->GetText());
    }

    int32_t OnDoubleClickEdit(MCObjectHandle box) override
    {
        Host().Alerts().AlertInform("Editing " + Host().Document().GetObjectName(box), "", false, "", "", "");
        return ObjectEventAnswer::kHandled;
    }

    void OnContextMenu(MCObjectHandle, IContextMenuBuilder* menu) override
    {
        if (!menu)
            return;
        // The separators count as entries, numbered from 1, so "Double Width" is 2 and "Reset
        // Width" is 4, the numbers OnContextMenuCommand tests. An entry added in front shifts
        // both.
        for (const char* entry : {"", "Double Width", "", "Reset Width"})
            menu->AddEntry(entry);
    }

    void OnContextMenuCommand(MCObjectHandle box, int32_t entry) override
    {
        if (entry == 2)
            DoubleWidth(box);
        else if (entry == 4) {
            Host().Records().SetRecordFieldReal(Record(box), kWidth, 100);
            Host().Document().ResetObject(box);
        }
    }

    int32_t OnPreferences(MCObjectHandle) override
    {
        const int yes = Host().Alerts().AlertQuestion("Keep the box preferences?", "", 1, "Yes", "No", "", "", "", "", "");
        return yes == 1 ? ObjectEventAnswer::kPreferencesOK : ObjectEventAnswer::kPreferencesCancel;
    }

    void OnNotification(MCObjectHandle box, int32_t kind, const void* payload, size_t bytes) override
    {
        // The kind and its data are queued for the object; Note shows what came.
        if (kind != kNotifyKind)
            return;
        // The bytes are copied into a vector the log owns, so the entry does not depend on the
        // payload's lifetime; a count of 0 gives an empty vector.
        TestObjectsSeen().notifications.push_back({kind, std::vector<uint8_t>(static_cast<const uint8_t*>(payload),
                                                                             static_cast<const uint8_t*>(payload) + bytes)});
        // No reset follows: it would regenerate the box, and every regeneration asks for this
        // notification again.
        Host().Records().SetRecordField(Record(box), kNote, "notified");
    }
};

TestLineData& Data(void* block) { return *static_cast<TestLineData*>(block); }

class LineTool : public PluginToolHandler {
public:
    // Constructs in storage the caller supplies, sized by the sizeof(TestLineData) in the table.
    // Without it the non-zero starting values, closed 1 and pointsAtPop -1, would not be set.
    void OnCreateData(void* block) override { new (block) TestLineData(); }
    void OnDisposeData(void* block) override
    {
        TestObjectsSeen().lastToolData = Data(block);
        TestObjectsSeen().disposed = true;
    }
    void OnActivate(void* block, bool restore) override
    {
        IHostTools& tools = Host().Tools();
        // Passes the stored choice, so a new activation on the same block shows the mode last
        // picked.
        tools.AddModeGroup("Closed", TXStringArray{"Open", "Closed"}, Data(block).closed);
        if (restore)
            ++Data(block).restores;
        Host().Application().SetProgramVariable(460, 1);
        tools.SetHelpText("Click the start point");
    }
    void OnDataBar(void* block, int32_t kind, int32_t field) override
    {
        IHostTools& tools = Host().Tools();
        // The field is added at set-up and read when a value is typed. atof turns text that is no
        // number into 0, which OnComplete takes as no length.
        if (kind == DataBarEvent::kSetUp)
            tools.AddDataBarField("Length");
        else if (kind == DataBarEvent::kValueTyped)
            Data(block).length = std::atof(tools.GetDataBarValue(field).bytes().c_str());
    }
    int32_t OnAddPoint(void* block, const WorldPt3& point) override
    {
        IHostTools& tools = Host().Tools();
        const int32_t count = tools.GetToolPointCount();  // the new point included
        WorldPt3 last{0, 0, 0};
        // The new point is already last, so count - 2 is the one before it: with three points,
        // index 1. Only x and y are compared, and exactly, so the same spot at another height is
        // refused too.
        if (count >= 2 && tools.GetToolPoint(count - 2, last) && last.x == point.x && last.y == point.y)
            return ToolAnswer::kRefuseClick;
        // Made once per data block: if the first point is popped and clicked again, handle is
        // already set and no second one is created.
        if (count == 1 && !Data(block).handle)
            Data(block).handle = tools.CreateToolHandle(ToolHandleKind::kPoint, point, 7);
        tools.SetHelpText("Click the next point");
        return ToolAnswer::kNone;
    }
    void OnPopPoint(void* block) override
    {
        ++Data(block).pops;
        Data(block).pointsAtPop = Host().Tools().GetToolPointCount();
    }
    void OnModeBar(void* block, int32_t group, int32_t value) override
    {
        // Stored before the set-up is requested below, because OnActivate reads closed to show the
        // mode.
        if (group == 1)
            Data(block).closed = value;
        // The setting shows in the mode bar: the host sets the tool up again.
        Host().Tools().SetToolSetting(403, value);
        Host().Tools().RequestToolSetUp();
    }
    void OnDraw(void*) override
    {
        IHostTools& tools = Host().Tools();
        const int32_t count = tools.GetToolPointCount();
        WorldPt3 a{0, 0, 0}, b{0, 0, 0};
        // Starting at 1 pairs each point with the one before it, so a single point draws nothing.
        // Three points give two lines, and the preview line below runs from the third to the
        // current point.
        for (int32_t i = 1; i < count; ++i)
            if (tools.GetToolPoint(i - 1, a) && tools.GetToolPoint(i, b))
                tools.DrawFeedbackLine(a, b);
        if (count > 0 && tools.GetToolPoint(count - 1, a) && tools.GetCurrentToolPoint(b))
            tools.DrawPreviewLine(a, b);
    }
    void OnComplete(void* block) override
    {
        IHostTools& tools = Host().Tools();
        TestLineData& data = Data(block);
        ++data.completes;
        std::vector<WorldPt> points;
        WorldPt p;
        for (int32_t i = 0; i < tools.GetToolPointCount(); ++i)
            if (tools.GetToolPoint2D(i, p))
                points.push_back(p);
        // A single click gets its second point from the typed length, along x: (10, 5) with length
        // 40 gives (50, 5). Without a length no line is drawn.
        if (points.size() == 1 && data.length > 0)
            points.push_back(WorldPt{points[0].x + data.length, points[0].y});
        IHostDocument& doc = Host().Document();
        for (size_t i = 1; i < points.size(); ++i)
            doc.CreateLine(points[i - 1], points[i]);
        // Needs at least three points, since closing two would draw the same line back.
        if (data.closed == 2 && points.size() > 2)
            doc.CreateLine(points.back(), points.front());
    }
    void OnReshape(void* block, int32_t event, ToolHandle handle, const WorldPt3& point) override
    {
        if (event == ToolEvent::kReshapeTrack) {
            Data(block).tracked = handle;
            Data(block).trackedTo = point;
        }
    }
};

namespace A = ScriptArgType;

// boxGetSize(box, VAR width, VAR depth): BOOLEAN; boxSetWidth(box, width); textInfo(text, mark, count, flag,
// VAR joined, VAR first, VAR length): REAL.
const ScriptFunctionDef kTestFunctions[] = {
    {"boxGetSize", "test", "", 2, 0, 1,
     {{"box", A::kHandle}, {"width", A::kVarReal}, {"depth", A::kVarReal}, {"RETURN", A::kBoolean}}},
    {"boxSetWidth", "test", "", 2, 0, 0, {{"box", A::kHandle}, {"width", A::kCoordinate}}},
    {"textInfo", "test", "", 2, 0, 1,
     {{"text", A::kString}, {"mark", A::kChar}, {"count", A::kInteger}, {"flag", A::kBoolean},
      {"joined", A::kVarString}, {"first", A::kVarChar}, {"length", A::kVarLongInt}, {"RETURN", A::kReal}}},
    {nullptr, nullptr, nullptr, 0, 0, 0, {}},
};

class TestLibrary : public ScriptLibraryHandler {
public:
    void Execute(int32_t index, ScriptArgTable& args) override
    {
        // Counted before the index is looked at, so calls that return early, or match no case, are
        // included.
        ++TestObjectsSeen().scriptCalls;
        switch (index) {
        case 0: {
            // Not a box: VAR values and the result stay as the host passed them.
            const MCObjectHandle box = args.Arg(0).GetHandle();
            if (!Record(box))
                return;
            args.Arg(1).SetReal(Real(box, kWidth));
            args.Arg(2).SetReal(Real(box, kDepth));
            args.Result().SetBoolean(true);
            return;
        }
        case 1: {
            const MCObjectHandle box = args.Arg(0).GetHandle();
            if (!Record(box))
                return;
            Host().Records().SetRecordFieldReal(Record(box), kWidth, args.Arg(1).GetReal());
            Host().Document().ResetObject(box);
            return;
        }
        case 2: {
            const std::string text = args.Arg(0).GetString().bytes();
            // A negative count is raised to 0 before the cast, which would otherwise turn it into
            // a huge size. "ab", "*" and 3 give "ab***", first "a" and length 5; an empty text
            // gives the mark as first, even when the count is 0.
            const std::string joined = text + std::string(size_t(std::max<int16_t>(args.Arg(2).GetInteger(), 0)), args.Arg(1).GetChar());
            args.Arg(4).SetString(joined.c_str());
            args.Arg(5).SetChar(text.empty() ? args.Arg(1).GetChar() : text[0]);
            args.Arg(6).SetLongInt(int32_t(joined.size()));
            args.Result().SetReal(args.Arg(3).GetBoolean() ? 1.5 : -1.5);
            return;
        }
        }
    }
};

int32_t PlaceBox()
{
    IHostPluginObjects& objects = Host().PluginObjects();
    MCObjectHandle box = objects.CreatePluginObject("Test Box", WorldPt{0, 0}, 0);
    if (!box)
        return 0;
    Host().Document().SetObjectName(box, "Box-1");
    IHostRecords& records = Host().Records();
    // The choices belong to the record format, which is reached here through the new box's record,
    // so the box must exist before they can be set.
    records.SetRecordFieldChoices(records.GetRecordFormatOf(records.GetParametricRecord(box)), kStyle,
                                  TXStringArray{"Plain", "Framed"});
    Host().Document().ResetObject(box);
    return 1;
}

}  // namespace

TestObjectsLog& TestObjectsSeen()
{
    static TestObjectsLog log;
    return log;
}

const RegistrationTable& TestObjectsTable()
{
    // Static because the table keeps the handlers' addresses and is itself returned by reference
    // for use after this call.
    static BoxHandler box;
    static LineTool line;
    static TestLibrary library;
    static const RegistrationTable table{
        {{"Test Box",
          {{"Width", RecordFieldType::kReal, "100"},
           {"Depth", RecordFieldType::kReal, "50"},
           {"Style", RecordFieldType::kPopup, "Plain"},
           {"ShowNote", RecordFieldType::kBoolean, "False"},
           {"Note", RecordFieldType::kText, ""}},
          &box}},
        {{"Test Line", sizeof(TestLineData), &line}},
        {{"TestPlaceBox", &PlaceBox, {}}, {"TestDisabled", [] { return int32_t(1); }, [] { return false; }}},
        {{"TestLibrary", 2, kTestFunctions, &library}},
    };
    return table;
}
