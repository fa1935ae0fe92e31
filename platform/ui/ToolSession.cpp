/*
 * Plays the host's side of an interactive tool: it keeps the tool's points, mode bar, data bar and
 * handles, and writes what happens to a transcript. User actions such as Click, Move and Mode
 * check that a tool is active, update this state and pass an event to the tool's sink through
 * Send. While handling an event the sink can call back into the session to read points or change
 * the bars and handles, so state is normally stored before the event goes out. Draw then asks the
 * tool for its lines and logs the visible state. Start and End frame a tool's life, and End clears
 * what the tool set up so that the next one starts fresh.
 */
#include "ui/ToolSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"
#include "ui/Driver.h"

namespace ui {

namespace {

std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }

// %g keeps six significant digits, so 0.5 prints as 0.5 but 1234567 prints as 1.23457e+06; the
// transcript is not a place to read exact coordinates from.
std::string Number(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string PointText(const WorldPt3& p) { return "(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ")"; }

const char* EventName(int32_t event)
{
    switch (event) {
    case ToolEvent::kCreateData: return "create data";
    case ToolEvent::kDisposeData: return "dispose data";
    case ToolEvent::kActivate: return "activate";
    case ToolEvent::kDeactivate: return "deactivate";
    case ToolEvent::kAddPoint: return "add point";
    case ToolEvent::kPopPoint: return "pop point";
    case ToolEvent::kDraw: return "draw";
    case ToolEvent::kComplete: return "complete";
    case ToolEvent::kModeBar: return "mode bar";
    case ToolEvent::kCursor: return "cursor";
    case ToolEvent::kStatus: return "status";
    case ToolEvent::kDataBar: return "data bar";
    case ToolEvent::kQuery: return "query";
    case ToolEvent::kEditDefaults: return "edit defaults";
    case ToolEvent::kReshapeStart: return "reshape start";
    case ToolEvent::kReshapePick: return "reshape pick";
    case ToolEvent::kReshapeTrack: return "reshape track";
    case ToolEvent::kReshapeComplete: return "reshape complete";
    case ToolEvent::kReshapeStop: return "reshape stop";
    default: return "event";
    }
}

// How close the cursor must come to a handle to be over it, in drawing units.
constexpr double kHandleReach = 0.5;

}  // namespace

ToolSession::~ToolSession()
{
    // The library may be gone by now: no events, the host's memory is released with the host.
    fActive = nullptr;
}

void ToolSession::Log(const std::string& line) { fDriver.Log(line); }

// Refuses an empty name, a null sink and a name already taken, so the first registration stands.
// The sink is kept as a plain pointer and is never deleted here; it must stay valid while its tool
// can receive events.
bool ToolSession::RegisterTool(const TXString& name, IToolEventSink* sink, size_t dataBytes)
{
    if (name.IsEmpty() || !sink || fTools.count(name.bytes()))
        return false;
    fTools[name.bytes()] = Tool{name.bytes(), sink, dataBytes};
    return true;
}

// The one way to the tool's sink. Answers 0 when no tool is active, otherwise the sink's own
// answer. The sink may call session methods that send further events, so this can run nested.
int32_t ToolSession::Send(int32_t event, int32_t message, int32_t value, const WorldPt3* point, ToolHandle handle)
{
    if (!fActive)
        return 0;
    ToolEventData e;
    e.event = event;
    e.data = fData;
    e.message = message;
    e.value = value;
    if (point)
        e.point = *point;
    e.handle = handle;
    e.toolName = fActive->name.c_str();
    // Counts the events in progress, so that the set-up request below can wait for the outermost
    // one.
    ++fEventDepth;
    const int32_t answer = fActive->sink->OnToolEvent(fHost, e);
    --fEventDepth;
    // Draw events are left out because Draw writes its own account of the result.
    if (event != ToolEvent::kDraw) {
        std::string line = "tool " + Utf8(fActive->name) + ": " + EventName(event);
        // Both numbers are printed as soon as one is nonzero, which keeps their places clear: mode
        // group 2 set to value 1 gives "mode bar 2 1 -> " and the answer.
        if (message || value)
            line += " " + std::to_string(message) + " " + std::to_string(value);
        if (point)
            line += " " + PointText(*point);
        if (handle)
            line += " handle " + std::to_string(handle);
        Log(line + " -> " + std::to_string(answer));
    }
    // A requested set-up waits until no event is running, so the mode bar isn't emptied under a
    // handler still using it. The flag is cleared first, or the nested Send would start the set-up
    // again. The modes are cleared because the Add methods append: groups added on activation
    // would otherwise follow the old ones. The caller still gets the answer to its original event.
    if (fSetUpRequested && fEventDepth == 0 && fActive) {
        fSetUpRequested = false;
        fModes.clear();
        Send(ToolEvent::kActivate, 1);
    }
    return answer;
}

void ToolSession::Draw()
{
    if (!fActive)
        return;
    fDrawn.clear();
    // The drawing calls record lines only while this flag is set, so a line drawn from another
    // event leaves no trace.
    fDrawing = true;
    Send(ToolEvent::kDraw);
    fDrawing = false;
    std::string points;
    for (const WorldPt3& p : fPoints)
        points += " " + PointText(p);
    Log("  draw: points" + (points.empty() ? std::string(" none") : points));
    std::string modes;
    for (size_t g = 0; g < fModes.size(); ++g) {
        // Groups and values both count from 1, while the vectors count from 0. Group 2 at value 3
        // is printed as 2=3 with the text of images[2].
        const ModeGroup& m = fModes[g];
        modes += " " + std::to_string(g + 1) + (m.button ? " button " : "=" + std::to_string(m.value) + " ") + "\"" +
                 Utf8(m.images[size_t(m.value - 1)]) + "\"" + (m.enabled ? "" : " (disabled)");
    }
    if (!modes.empty())
        Log("    mode bar:" + modes);
    for (const auto& [id, field] : fFields)
        Log("    data bar " + std::to_string(id) + " \"" + Utf8(field.label) + "\" = \"" + Utf8(field.value) + "\"" +
            (id == fActiveField ? " (active)" : ""));
    if (!fHelp.IsEmpty())
        Log("    help: \"" + Utf8(fHelp) + "\"");
    if (fCursorShape)
        Log("    cursor " + std::to_string(fCursorShape) + (fRotatedView ? " (rotated view)" : ""));
    // This running number is the one FindHandle takes, since both count along fHandles; the id in
    // brackets is what the tool itself uses. Deleting a handle shifts the numbers after it, but
    // not their ids.
    int number = 0;
    for (const auto& [handle, h] : fHandles)
        Log("    handle " + std::to_string(++number) + " (id " + std::to_string(handle) + ") " + PointText(h.at) +
            (h.cursor ? " cursor picture " + std::to_string(h.cursor) : std::string()));
    if (fHasConstraint)
        Log("    constraint " + PointText(fConstraint.from) + "-" + PointText(fConstraint.to));
    for (const Line& line : fDrawn)
        Log(std::string("    ") + (line.preview ? "preview " : line.in3D ? "feedback 3d " : "feedback ") +
            PointText(line.from) + "-" + PointText(line.to));
}

bool ToolSession::NeedTool(const char* action)
{
    if (fActive)
        return true;
    fDriver.Fail(std::string("tool ") + action + ": no tool is active");
    return false;
}

bool ToolSession::Start(const std::string& name)
{
    // Looked up before End, so an unknown name is a driver failure that leaves the current tool
    // running.
    auto it = fTools.find(name);
    if (it == fTools.end()) {
        fDriver.Fail("tool start: the library has no tool " + name);
        return false;
    }
    End();
    Log("tool start " + name);
    fActive = &it->second;
    // A tool that asks for 0 bytes still gets a block of 1, so its event data doesn't depend on
    // how a zero-size request is answered. Without a host there is no block and the tool sees
    // null.
    fData = fHost ? fHost->memory().Allocate(std::max<size_t>(fActive->dataBytes, 1)) : nullptr;
    // The data block is announced before activation, and the data bar is set up after it. Message
    // 0 marks a first activation; Send uses 1 for a repeated set-up.
    Send(ToolEvent::kCreateData);
    Send(ToolEvent::kActivate, 0);
    Send(ToolEvent::kDataBar, DataBarEvent::kSetUp);
    Send(ToolEvent::kStatus);
    Draw();
    return true;
}

bool ToolSession::Click(const WorldPt3& point)
{
    if (!NeedTool("click"))
        return false;
    fCursor = point;
    // Added before the event, so the tool already finds the new click as its last point when it
    // decides; a refusal takes it back.
    fPoints.push_back(point);
    const int32_t answer = Send(ToolEvent::kAddPoint, 0, 0, &point);
    if (answer == ToolAnswer::kRefuseClick) {
        fPoints.pop_back();
        Log("  the tool refused the click");
    } else if (answer == ToolAnswer::kEndAction) {
        // The points are cleared only after this event, because the tool reads them to finish its
        // action.
        Send(ToolEvent::kComplete);
        fPoints.clear();
    } else {
        // The host asks after every click it keeps; the transcript shows the tool's answer.
        Send(ToolEvent::kStatus);
    }
    Draw();
    return true;
}

bool ToolSession::Move(const WorldPt3& point)
{
    if (!NeedTool("move"))
        return false;
    // A move changes only the cursor position; the list of clicked points stays as it is.
    fCursor = point;
    Send(ToolEvent::kCursor, 0, 0, &point);
    Draw();
    return true;
}

bool ToolSession::Pop()
{
    if (!NeedTool("pop"))
        return false;
    if (fPoints.empty()) {
        fDriver.Fail("tool pop: there is no point to remove");
        return false;
    }
    PopLastToolPoint();
    Draw();
    return true;
}

void ToolSession::PopLastToolPoint()
{
    // The tool hears of the pop before the point goes; a pop asked for from that event is the same pop.
    if (fPoints.empty() || fPopDepth > 0)
        return;
    // Blocks a nested call: without it, a tool that answers the pop event by asking for a pop
    // would recurse and lose more than one point.
    ++fPopDepth;
    Send(ToolEvent::kPopPoint);
    --fPopDepth;
    // Checked again because the tool's handler ran in between, and pop_back on an empty vector is
    // undefined.
    if (!fPoints.empty())
        fPoints.pop_back();
}

bool ToolSession::Mode(int32_t group, int32_t value)
{
    if (!NeedTool("mode"))
        return false;
    // The group is checked before it is used as an index, so the order of these tests matters. A
    // disabled group fails here, although SetModeValue can still change it.
    if (group < 1 || group > int32_t(fModes.size()) || !fModes[size_t(group - 1)].enabled || value < 1 ||
        value > fModes[size_t(group - 1)].values()) {
        fDriver.Fail("tool mode " + std::to_string(group) + " " + std::to_string(value) +
                     ": the mode bar has no such enabled group and value");
        return false;
    }
    // Stored before the event, so GetModeValue gives the handler the new choice.
    fModes[size_t(group - 1)].value = value;
    Send(ToolEvent::kModeBar, group, value);
    Draw();
    return true;
}

bool ToolSession::TypeDataBarValue(int32_t field, const TXString& value)
{
    if (!NeedTool("data"))
        return false;
    auto it = fFields.find(field);
    if (it == fFields.end()) {
        fDriver.Fail("tool data " + std::to_string(field) + ": the data bar has no such field");
        return false;
    }
    // The text is in place before the event, which carries only the field id; the tool fetches the
    // text with GetDataBarValue.
    it->second.value = value;
    fActiveField = field;
    Send(ToolEvent::kDataBar, DataBarEvent::kValueTyped, field);
    Draw();
    return true;
}

// Turns a number from the transcript into a handle and its position. The number is a place in
// fHandles counted from 1, not an id. Both outputs are written only on success.
bool ToolSession::FindHandle(const char* action, int32_t number, ToolHandle& handle, WorldPt3& at)
{
    if (!NeedTool(action))
        return false;
    // A second hold would overwrite fKeptPoints with the drag's points, and the tool's own points
    // would be lost.
    if (fHeld) {
        fDriver.Fail(std::string("tool ") + action + ": a handle is held (tool complete lets it go)");
        return false;
    }
    if (number < 1 || number > int32_t(fHandles.size())) {
        fDriver.Fail(std::string("tool ") + action + " " + std::to_string(number) + ": the tool shows no such handle");
        return false;
    }
    auto it = std::next(fHandles.begin(), number - 1);
    handle = it->first;
    at = it->second.at;
    return true;
}

void ToolSession::HoldHandle(ToolHandle handle, const WorldPt3& from)
{
    // Sent while fPoints still holds the tool's own points; the pick event below already sees only
    // the start of the drag.
    Send(ToolEvent::kReshapeStart);
    // While the drag lasts its points are the tool's: 0 where it began, 1 where it ends.
    fKeptPoints = fPoints;
    fPoints = {from};
    fCursor = from;
    fHeldAt = from;
    Send(ToolEvent::kReshapePick, 0, 0, &from, handle);
    fHeld = handle;
}

// Ends the hold begun by HoldHandle. The order is track, refresh, draw, complete, stop, and the
// drag's points stay readable through all of it.
void ToolSession::ReleaseHandle(const WorldPt3& to)
{
    const ToolHandle handle = fHeld;
    fCursor = to;
    // Becomes point 1 beside the start at point 0: a drag from (0,0,0) to (5,0,0) lets the tool
    // work out a shift of 5 in x.
    fPoints.push_back(to);
    Send(ToolEvent::kReshapeTrack, 0, 0, &to, handle);
    // While the handle is held at its new place the data bar shows its values and the tool draws.
    Send(ToolEvent::kDataBar, DataBarEvent::kRefresh);
    Draw();
    Send(ToolEvent::kReshapeComplete, 0, 0, &to, handle);
    // The constraint belongs to the drag: the draw above still shows it, later ones don't.
    fHasConstraint = false;
    Send(ToolEvent::kReshapeStop);
    // Restored after the stop event, so clicks made before the drag continue as if it hadn't
    // happened.
    fPoints = fKeptPoints;
    fHeld = 0;
}

bool ToolSession::DragHandle(int32_t number, const WorldPt3& to)
{
    ToolHandle handle = 0;
    WorldPt3 from;
    if (!FindHandle("handle", number, handle, from))
        return false;
    HoldHandle(handle, from);
    ReleaseHandle(to);
    // The draw inside ReleaseHandle shows the drag in progress; this one shows the state after it,
    // with the tool's points back and any handles the tool has moved.
    Draw();
    return true;
}

bool ToolSession::PickHandle(int32_t number)
{
    ToolHandle handle = 0;
    WorldPt3 from;
    if (!FindHandle("pick", number, handle, from))
        return false;
    // The handle stays held after this returns. Complete releases it, and typing into the data bar
    // remains possible meanwhile.
    HoldHandle(handle, from);
    Draw();
    return true;
}

// Works without an active tool, since the key state lives in the host's environment, where
// IsShiftDown reads it back.
void ToolSession::SetShift(bool down)
{
    if (fHost)
        fHost->environment().modifierKeys.shift = down;
    Log(std::string("tool shift ") + (down ? "down" : "up"));
}

void ToolSession::SetAlt(bool down)
{
    // The Alt key is kept in the environment's option flag; IsAltDown reads the same one.
    if (fHost)
        fHost->environment().modifierKeys.option = down;
    Log(std::string("tool alt ") + (down ? "down" : "up"));
}

bool ToolSession::Complete()
{
    if (!NeedTool("complete"))
        return false;
    if (fHeld) {
        // A held handle is let go where it was picked: the data bar's typed value gives the size.
        ReleaseHandle(fHeldAt);
        Draw();
        return true;
    }
    Send(ToolEvent::kComplete);
    fPoints.clear();
    Draw();
    return true;
}

bool ToolSession::Cancel()
{
    if (!NeedTool("cancel"))
        return false;
    Log("tool " + fActive->name + ": action cancelled");
    // The tool gets no event of its own for the cancel; it notices the empty point list at the
    // draw that follows.
    fPoints.clear();
    Draw();
    return true;
}

bool ToolSession::Query()
{
    if (!NeedTool("query"))
        return false;
    Send(ToolEvent::kQuery);
    return true;
}

bool ToolSession::EditDefaults()
{
    if (!NeedTool("defaults"))
        return false;
    Send(ToolEvent::kEditDefaults);
    return true;
}

void ToolSession::End()
{
    // Lets Start call this whether or not a tool is running.
    if (!fActive)
        return;
    // Both events need fActive and fData, so they go out before anything is cleared; the block is
    // freed only after the tool has heard of its disposal.
    Send(ToolEvent::kDeactivate, 0);
    Send(ToolEvent::kDisposeData);
    if (fHost && fData)
        fHost->memory().Free(fData);
    Log("tool end " + fActive->name);
    fActive = nullptr;
    fData = nullptr;
    fPoints.clear();
    fModes.clear();
    fHelp = fStatus = TXString();
    fDrawn.clear();
    fHandles.clear();
    fHasConstraint = false;
    fHeld = 0;
    fFields.clear();
    // Field ids start again at 1 for the next tool. Handle ids don't: fNextHandle runs on, so an
    // old handle never matches a new tool's.
    fNextField = 1;
    fActiveField = 0;
    fSettings.clear();
    fSetUpRequested = false;
    fCursorShape = 0;
}

// Indexes count from 0, unlike mode groups and handle numbers. An index outside the list leaves
// the point untouched.
bool ToolSession::GetToolPoint(int32_t index, WorldPt3& point)
{
    if (index < 0 || index >= int32_t(fPoints.size()))
        return false;
    point = fPoints[size_t(index)];
    return true;
}

bool ToolSession::GetToolPoint2D(int32_t index, WorldPt& point)
{
    WorldPt3 p{0, 0, 0};
    if (!GetToolPoint(index, p))
        return false;
    point = WorldPt{p.x, p.y};
    return true;
}

// Gives the last place clicked, moved to or dragged to, which need not be among the tool's points:
// a refused click still moves the cursor.
bool ToolSession::GetCurrentToolPoint(WorldPt3& point)
{
    if (!fActive)
        return false;
    point = fCursor;
    return true;
}

bool ToolSession::GetCurrentToolPoint2D(WorldPt& point)
{
    if (!fActive)
        return false;
    point = WorldPt{fCursor.x, fCursor.y};
    return true;
}

// Answers the group's number, counted from 1, by which the other mode methods address it; 0 means
// that no tool is active or that there are no images.
int32_t ToolSession::AddModeGroup(const TXString& title, const TXStringArray& images, int32_t initial)
{
    if (!fActive || images.GetSize() == 0)
        return 0;
    ModeGroup group;
    group.title = title;
    for (size_t i = 0; i < images.GetSize(); ++i)
        group.images.push_back(images[i]);
    // An initial value of 0 becomes 1, and one above the last value becomes the last, so the image
    // lookup in Draw stays in range.
    group.value = std::clamp(initial, 1, group.values());
    fModes.push_back(std::move(group));
    return int32_t(fModes.size());
}

int32_t ToolSession::AddModeImageButton(const TXString& image)
{
    if (!fActive)
        return 0;
    ModeGroup group;
    group.images.push_back(image);
    group.value = 1;
    group.button = true;
    fModes.push_back(std::move(group));
    return int32_t(fModes.size());
}

int32_t ToolSession::GetModeValue(int32_t group)
{
    return group >= 1 && group <= int32_t(fModes.size()) ? fModes[size_t(group - 1)].value : 0;
}

// The tool's own change: no event follows, unlike Mode, so a handler can call it without hearing
// itself. An unknown group or value is ignored.
void ToolSession::SetModeValue(int32_t group, int32_t value)
{
    if (group >= 1 && group <= int32_t(fModes.size()) && value >= 1 && value <= fModes[size_t(group - 1)].values())
        fModes[size_t(group - 1)].value = value;
}

void ToolSession::EnableModeGroup(int32_t group, bool enabled)
{
    if (group >= 1 && group <= int32_t(fModes.size()))
        fModes[size_t(group - 1)].enabled = enabled;
}

void ToolSession::DrawFeedbackLine(const WorldPt3& from, const WorldPt3& to)
{
    if (fDrawing)
        fDrawn.push_back({from, to, false});
}

void ToolSession::DrawPreviewLine(const WorldPt3& from, const WorldPt3& to)
{
    if (fDrawing)
        fDrawn.push_back({from, to, true});
}

void ToolSession::DrawFeedbackLine3D(const WorldPt3& from, const WorldPt3& to)
{
    if (fDrawing)
        fDrawn.push_back({from, to, false, true});
}

// The view is a setting of the session, not of a tool: it needs no active tool and lasts through
// End. Draw mentions it only beside a cursor shape.
bool ToolSession::SetView(const std::string& view)
{
    if (view != "plan" && view != "rotated") {
        fDriver.Fail("tool view " + view + ": the view is plan or rotated");
        return false;
    }
    fRotatedView = view == "rotated";
    Log("tool view " + view);
    return true;
}

ToolHandle ToolSession::CreateToolHandle(int16_t kind, const WorldPt3& at, int32_t cursorPicture)
{
    if (!fActive || kind != ToolHandleKind::kPoint)
        return 0;
    // Handles are numbered above 32 bits: a caller that keeps them in 32 bits loses them.
    if (!fNextHandle)
        fNextHandle = ToolHandle(1) << 40;
    // The first id is 1099511627776, whose low 32 bits are all 0, so a shortened copy equals the
    // null handle.
    const ToolHandle handle = fNextHandle++;
    fHandles[handle] = Handle{kind, at, cursorPicture};
    return handle;
}

void ToolSession::DeleteToolHandle(ToolHandle handle) { fHandles.erase(handle); }

ToolHandle ToolSession::HandleUnderCursor()
{
    // Distance is measured in plan, without z, and the limit counts as a hit: a handle 0.5 away is
    // found, one 0.6 away is not. With several in reach the first in fHandles wins, not the
    // nearest.
    for (const auto& [handle, h] : fHandles)
        if (std::hypot(h.at.x - fCursor.x, h.at.y - fCursor.y) <= kHandleReach)
            return handle;
    return 0;
}

void ToolSession::SetConstraintLine(const WorldPt3& from, const WorldPt3& to)
{
    // Stays in the transcript until ReleaseHandle or End drops it; a second call replaces the
    // line.
    fHasConstraint = true;
    fConstraint = Line{from, to, false};
}

MCObjectHandle ToolSession::ObjectUnderCursor()
{
    if (!fHost)
        return nullptr;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    // The topmost object of the active layer whose bounds hold the cursor.
    MCObjectHandle found = nullptr;
    // The loop doesn't stop at a hit, so of several overlapping objects the last in drawing order
    // is returned. Bounds are inclusive, and top is the larger y.
    for (MCObjectHandle h = drawing.FirstMember(drawing.ActiveLayer()); h; h = drawing.NextObject(h)) {
        WorldRect r;
        if (drawing.Get2DBounds(h, r) && fCursor.x >= r.left && fCursor.x <= r.right && fCursor.y >= r.bottom &&
            fCursor.y <= r.top)
            found = h;
    }
    return found;
}

int32_t ToolSession::AddDataBarField(const TXString& label)
{
    if (!fActive)
        return 0;
    // Ids only count up while a tool runs, so a removed field's id isn't given to a later field.
    const int32_t id = fNextField++;
    fFields[id] = Field{label, TXString()};
    return id;
}

bool ToolSession::ActivateDataBarField(int32_t field)
{
    if (!fFields.count(field))
        return false;
    fActiveField = field;
    return true;
}

TXString ToolSession::GetDataBarValue(int32_t field)
{
    auto it = fFields.find(field);
    return it == fFields.end() ? TXString() : it->second.value;
}

// Stores the text without sending an event or making the field active, unlike TypeDataBarValue, so
// a tool can update its fields while handling one.
bool ToolSession::SetDataBarValue(int32_t field, const TXString& value)
{
    auto it = fFields.find(field);
    if (it == fFields.end())
        return false;
    it->second.value = value;
    return true;
}

bool ToolSession::SetDataBarLabel(int32_t field, const TXString& label)
{
    auto it = fFields.find(field);
    if (it == fFields.end())
        return false;
    it->second.label = label;
    return true;
}

TXString ToolSession::GetDataBarLabel(int32_t field)
{
    auto it = fFields.find(field);
    return it == fFields.end() ? TXString() : it->second.label;
}

bool ToolSession::RemoveDataBarField(int32_t field)
{
    // Cleared so that the active field never names one that is gone; 0 is never a field id.
    if (fActiveField == field)
        fActiveField = 0;
    return fFields.erase(field) > 0;
}

bool ToolSession::IsShiftDown() { return fHost && fHost->environment().modifierKeys.shift; }
bool ToolSession::IsAltDown() { return fHost && fHost->environment().modifierKeys.option; }

void ToolSession::ToolSettingsChanged()
{
    // Only counted and logged; no event goes back to the tool.
    ++fSettingsChanged;
    Log("tool settings changed");
}

bool ToolSession::IsModeGroupEnabled(int32_t group) const
{
    return group >= 1 && size_t(group) <= fModes.size() && fModes[size_t(group - 1)].enabled;
}

}  // namespace ui
