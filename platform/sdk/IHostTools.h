#pragma once
// Tools: the library registers a tool with one event handler; while the tool is active the host sends
// it the user's clicks and asks it to draw, and the handler reads the tool's points and sets up the
// mode bar, data bar, handles and feedback through the services of IHostTools.

#include <cstddef>
#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

class IHost;

// Events of a tool (ToolEventData::event).
namespace ToolEvent {
constexpr int32_t kCreateData = 1;   // data: the fresh, zero-filled block
constexpr int32_t kDisposeData = 2;  // data: the block, freed by the host after the event
constexpr int32_t kActivate = 3;     // message: 1 when the tool is restored after another one
constexpr int32_t kDeactivate = 4;   // message: 1 when another tool takes over only for a while
constexpr int32_t kAddPoint = 5;     // point: the click (already among the points)
constexpr int32_t kPopPoint = 6;     // the last point is about to go
constexpr int32_t kDraw = 7;         // draw the feedback of the points and the cursor
constexpr int32_t kComplete = 8;     // the action is complete: make the objects
constexpr int32_t kModeBar = 9;      // message: the group (from 1), value: the chosen value
constexpr int32_t kCursor = 10;      // point: the cursor moved
constexpr int32_t kStatus = 11;      // the host asks for the status and help texts
constexpr int32_t kDataBar = 12;     // message: DataBarEvent, value: the field id
constexpr int32_t kQuery = 13;       // the host asks the tool for a value: the answer
constexpr int32_t kEditDefaults = 14; // the user asks to edit the defaults of what the tool makes
// The reshape tools' events.
constexpr int32_t kReshapeStart = 20;
constexpr int32_t kReshapePick = 21;   // handle: the handle picked
constexpr int32_t kReshapeTrack = 22;  // handle, point: the handle dragged
constexpr int32_t kReshapeComplete = 23;
constexpr int32_t kReshapeStop = 24;
}  // namespace ToolEvent

namespace ToolAnswer {
constexpr int32_t kNone = 0;
constexpr int32_t kEndAction = 8;   // kAddPoint: the click completes the action
constexpr int32_t kRefuseClick = 9; // kAddPoint: the click is not taken
}  // namespace ToolAnswer

// ToolEventData::message of kDataBar.
namespace DataBarEvent {
constexpr int32_t kSetUp = 1;      // create the fields
constexpr int32_t kValueTyped = 2; // value: the field whose value the user typed
constexpr int32_t kActivated = 3;  // value: the field the user moved to
constexpr int32_t kLeave = 4;      // the user left the data bar
constexpr int32_t kRefresh = 5;    // show the current values
}  // namespace DataBarEvent

// A handle the host drew for a tool; the host's handle type, never a 32-bit number.
using ToolHandle = std::uintptr_t;

namespace ToolHandleKind {
constexpr int16_t kPoint = 1;
}

struct ToolEventData {
    int32_t event = 0;
    void* data = nullptr;  // the tool's data block
    int32_t message = 0;
    int32_t value = 0;
    WorldPt3 point{0, 0, 0};
    ToolHandle handle = 0;
    const char* toolName = "";
};

class IToolEventSink {
public:
    virtual int32_t OnToolEvent(IHost* host, ToolEventData& event) = 0;

protected:
    ~IToolEventSink() = default;
};

class IHostTools {
public:
    virtual ~IHostTools() = default;
    // Registers a tool with its handler and the size of its data block. False for an empty or taken name.
    virtual bool RegisterTool(const TXString& /*name*/, IToolEventSink*, size_t /*dataBytes*/) { return false; }

    // Points of the running action, from 0.
    virtual int32_t GetToolPointCount() { return 0; }
    virtual bool GetToolPoint(int32_t /*index*/, WorldPt3&) { return false; }
    virtual bool GetToolPoint2D(int32_t /*index*/, WorldPt&) { return false; }
    // The cursor's point.
    virtual bool GetCurrentToolPoint(WorldPt3&) { return false; }
    virtual bool GetCurrentToolPoint2D(WorldPt&) { return false; }
    // Removes the last point; the tool's kPopPoint runs before this returns.
    virtual void PopLastToolPoint() {}
    virtual void ClearToolPoints() {}

    // Mode bar: a group of values, one image each (value i shows images[i - 1]), answered its number
    // from 1; 0 when none. An image button is a group of one value the user presses.
    virtual int32_t AddModeGroup(const TXString& /*title*/, const TXStringArray& /*images*/, int32_t /*initial*/) { return 0; }
    virtual int32_t AddModeImageButton(const TXString& /*image*/) { return 0; }
    virtual int32_t GetModeValue(int32_t /*group*/) { return 0; }
    virtual void SetModeValue(int32_t /*group*/, int32_t /*value*/) {}
    virtual void EnableModeGroup(int32_t /*group*/, bool) {}

    virtual void SetHelpText(const TXString&) {}
    virtual void SetStatusMessage(const TXString&) {}
    virtual void SetToolCursor(int32_t /*cursor*/) {}

    // Lines drawn for the current draw (kDraw): feedback follows the cursor, preview shows the result.
    virtual void DrawFeedbackLine(const WorldPt3&, const WorldPt3&) {}
    virtual void DrawPreviewLine(const WorldPt3&, const WorldPt3&) {}
    // A feedback line in the 3-D view, and whether the current view is turned out of plan (its view
    // matrix has a rotation other than the identity).
    virtual void DrawFeedbackLine3D(const WorldPt3&, const WorldPt3&) {}
    virtual bool IsViewRotated() { return false; }

    // Handles: created at a point with a cursor picture; 0 when none.
    virtual ToolHandle CreateToolHandle(int16_t /*kind*/, const WorldPt3&, int32_t /*cursorPicture*/) { return 0; }
    virtual void DeleteToolHandle(ToolHandle) {}
    virtual ToolHandle HandleUnderCursor() { return 0; }
    virtual void SetConstraintLine(const WorldPt3&, const WorldPt3&) {}
    // The drawing object under the cursor, or null.
    virtual MCObjectHandle ObjectUnderCursor() { return nullptr; }

    // Data bar fields: created with a label, answered an id from 1; 0 when none.
    virtual int32_t AddDataBarField(const TXString& /*label*/) { return 0; }
    virtual bool ActivateDataBarField(int32_t) { return false; }
    virtual TXString GetDataBarValue(int32_t) { return TXString(); }
    virtual bool SetDataBarValue(int32_t, const TXString&) { return false; }
    virtual bool RemoveDataBarField(int32_t) { return false; }
    virtual bool SetDataBarLabel(int32_t, const TXString& /*label*/) { return false; }
    virtual TXString GetDataBarLabel(int32_t) { return TXString(); }

    // Tool settings by number (the numbers are the host's); recorded.
    virtual void SetToolSetting(int16_t /*setting*/, int32_t /*value*/) {}
    // Asks the host to set the tool up again once the current event returns: the mode bar is cleared and
    // the tool is sent kActivate with the restore flag.
    virtual void RequestToolSetUp() {}

    // Modifier keys held while the user works the tool.
    virtual bool IsShiftDown() { return false; }
    virtual bool IsAltDown() { return false; }

    // The tool's settings changed outside its events (host call 325): the host sets up its display again.
    virtual void ToolSettingsChanged() {}
    // What the host's tool interface answers when asked about the active tool (0 without one).
    virtual int32_t QueryToolInterface() { return 0; }
};
