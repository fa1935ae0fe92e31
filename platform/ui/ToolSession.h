#pragma once
// The headless host's tool session: the active tool with its data block, its points, mode bar, data
// bar, handles and the lines it draws, driven the way a user works a tool. Every event and answer, and
// after each draw the points, mode bar, help text and feedback, are written to the driver's transcript.
// An action a user could not do (no tool, an unknown field, group or handle) is a driver failure.

#include <cstdint>
#include <map>
#include <iterator>
#include <string>
#include <vector>

#include "sdk/IHostTools.h"

class HeadlessHost;

namespace ui {

class Driver;

class ToolSession : public IHostTools {
public:
    explicit ToolSession(Driver& driver) : fDriver(driver) {}
    ~ToolSession() override;
    void Attach(HeadlessHost* host) { fHost = host; }

    // Driving, as a user does.
    bool Start(const std::string& name);
    bool Click(const WorldPt3& point);
    bool Move(const WorldPt3& point);
    bool Pop();
    bool Mode(int32_t group, int32_t value);
    bool TypeDataBarValue(int32_t field, const TXString& value);
    bool DragHandle(int32_t number, const WorldPt3& to);  // the number-th handle, from 1
    // Picks the number-th handle and holds it: data bar values can be typed until Complete lets it go.
    bool PickHandle(int32_t number);
    void SetShift(bool down);
    void SetAlt(bool down);
    bool Complete();
    bool Cancel();
    // The host asks the active tool for its value (the transcript shows the answer); the user asks it
    // to edit its defaults.
    bool Query();
    bool EditDefaults();
    // Deactivates the tool and disposes of its data block.
    void End();
    // The view the tool draws in: "plan" or "rotated" (a 3-D view).
    bool SetView(const std::string& view);

    bool Active() const { return fActive != nullptr; }
    struct Line {
        WorldPt3 from{0, 0, 0};
        WorldPt3 to{0, 0, 0};
        bool preview = false;
        bool in3D = false;
    };
    const std::vector<Line>& LastDraw() const { return fDrawn; }
    const std::vector<WorldPt3>& Points() const { return fPoints; }
    const TXString& HelpText() const { return fHelp; }
    size_t HandleCount() const { return fHandles.size(); }
    // The number-th handle's place (from 1); the origin for no such handle.
    WorldPt3 HandlePosition(int32_t number) const
    {
        if (number < 1 || number > int32_t(fHandles.size()))
            return WorldPt3(0, 0, 0);
        return std::next(fHandles.begin(), number - 1)->second.at;
    }

    // IHostTools
    bool RegisterTool(const TXString& name, IToolEventSink* sink, size_t dataBytes) override;
    int32_t GetToolPointCount() override { return int32_t(fPoints.size()); }
    bool GetToolPoint(int32_t index, WorldPt3& point) override;
    bool GetToolPoint2D(int32_t index, WorldPt& point) override;
    bool GetCurrentToolPoint(WorldPt3& point) override;
    bool GetCurrentToolPoint2D(WorldPt& point) override;
    void PopLastToolPoint() override;
    void ClearToolPoints() override { fPoints.clear(); }
    int32_t AddModeGroup(const TXString& title, const TXStringArray& images, int32_t initial) override;
    int32_t AddModeImageButton(const TXString& image) override;
    int32_t GetModeValue(int32_t group) override;
    void SetModeValue(int32_t group, int32_t value) override;
    void EnableModeGroup(int32_t group, bool enabled) override;
    void SetHelpText(const TXString& text) override { fHelp = text; }
    void SetStatusMessage(const TXString& text) override { fStatus = text; }
    void SetToolCursor(int32_t cursor) override { fCursorShape = cursor; }
    void DrawFeedbackLine(const WorldPt3& from, const WorldPt3& to) override;
    void DrawPreviewLine(const WorldPt3& from, const WorldPt3& to) override;
    void DrawFeedbackLine3D(const WorldPt3& from, const WorldPt3& to) override;
    bool IsViewRotated() override { return fRotatedView; }
    int32_t CursorShape() const { return fCursorShape; }
    ToolHandle CreateToolHandle(int16_t kind, const WorldPt3& at, int32_t cursorPicture) override;
    void DeleteToolHandle(ToolHandle handle) override;
    ToolHandle HandleUnderCursor() override;
    void SetConstraintLine(const WorldPt3& from, const WorldPt3& to) override;
    MCObjectHandle ObjectUnderCursor() override;
    int32_t AddDataBarField(const TXString& label) override;
    bool ActivateDataBarField(int32_t field) override;
    TXString GetDataBarValue(int32_t field) override;
    bool SetDataBarValue(int32_t field, const TXString& value) override;
    bool RemoveDataBarField(int32_t field) override;
    bool SetDataBarLabel(int32_t field, const TXString& label) override;
    TXString GetDataBarLabel(int32_t field) override;
    void SetToolSetting(int16_t setting, int32_t value) override { fSettings[setting] = value; }
    void RequestToolSetUp() override { fSetUpRequested = true; }
    bool IsShiftDown() override;
    const std::map<int16_t, int32_t>& ToolSettings() const { return fSettings; }
    bool IsAltDown() override;
    void ToolSettingsChanged() override;
    // This host's tool interface answers 1 while a tool is active.
    int32_t QueryToolInterface() override { return fActive ? 1 : 0; }
    int SettingsChangedCount() const { return fSettingsChanged; }
    // Whether a mode-bar group (from 1) is enabled; false for none.
    bool IsModeGroupEnabled(int32_t group) const;

private:
    struct Tool {
        std::string name;
        IToolEventSink* sink = nullptr;
        size_t dataBytes = 0;
    };
    struct ModeGroup {
        TXString title;
        std::vector<TXString> images;
        int32_t value = 0;
        bool enabled = true;
        bool button = false;
        int32_t values() const { return int32_t(images.size()); }
    };
    struct Handle {
        int16_t kind = 0;
        WorldPt3 at{0, 0, 0};
        int32_t cursor = 0;
    };
    struct Field {
        TXString label;
        TXString value;
    };

    int32_t Send(int32_t event, int32_t message = 0, int32_t value = 0, const WorldPt3* point = nullptr,
                 ToolHandle handle = 0);
    void Draw();
    bool FindHandle(const char* action, int32_t number, ToolHandle& handle, WorldPt3& at);
    void HoldHandle(ToolHandle handle, const WorldPt3& from);
    void ReleaseHandle(const WorldPt3& to);
    bool NeedTool(const char* action);
    void Log(const std::string& line);

    Driver& fDriver;
    HeadlessHost* fHost = nullptr;
    std::map<std::string, Tool> fTools;
    Tool* fActive = nullptr;
    void* fData = nullptr;
    std::vector<WorldPt3> fPoints;
    WorldPt3 fCursor{0, 0, 0};
    std::vector<ModeGroup> fModes;
    TXString fHelp, fStatus;
    int32_t fCursorShape = 0;
    bool fRotatedView = false;
    std::vector<Line> fDrawn;
    bool fDrawing = false;
    std::map<ToolHandle, Handle> fHandles;
    ToolHandle fNextHandle = 0;
    bool fHasConstraint = false;
    ToolHandle fHeld = 0;
    WorldPt3 fHeldAt{0, 0, 0};
    std::vector<WorldPt3> fKeptPoints;
    Line fConstraint;
    std::map<int32_t, Field> fFields;
    int32_t fNextField = 1;
    int32_t fActiveField = 0;
    int fPopDepth = 0;
    int fEventDepth = 0;
    std::map<int16_t, int32_t> fSettings;
    bool fSetUpRequested = false;
    int fSettingsChanged = 0;
};

}  // namespace ui
