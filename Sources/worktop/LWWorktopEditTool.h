#pragma once
// The tool "Worktop Accessories": sets a catalogue accessory (a sink, a hob) into an "LW Worktop" by two
// clicks (position, direction) or against a reference point, deletes one or edits one in the accessory
// dialog; each action is one undo step "Edit worktop". The host keeps the tool's data block between
// events; each event builds a handler on it, runs one operation and drops it again, so everything lasting
// is in the block, on the worktop or in the settings file.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"
#include "worktop/WorktopEditToolData.h"

class LWWorktopEditTool {
public:
    static constexpr const char* kSettingsFile = "EditWorktopAccessories.txt";
    // Host cursors: placing, picking an accessory, over an accessory.
    static constexpr int32_t kCursorPlace = 103;
    static constexpr int32_t kCursorPick = 147;
    static constexpr int32_t kCursorOverAccessory = 90;
    static constexpr int32_t kActionComplete = 8;
    static constexpr int32_t kRefuseClick = 9;
    // The host setting under which an accessory under the cursor is highlighted.
    static constexpr int16_t kHighlightSetting = 1007;

    explicit LWWorktopEditTool(WorktopEditToolData* data) : fData(data) {}
    LWWorktopEditTool(const LWWorktopEditTool&) = delete;
    LWWorktopEditTool& operator=(const LWWorktopEditTool&) = delete;

    // The block: its record built in the host's fresh memory; null for none.
    static WorktopEditToolData* CreateData(void* block);
    // Takes the record down and clears the pointer (nothing for none); the settings file goes back to
    // its empty defaults when the program folders are set up.
    static void DisposeData(WorktopEditToolData*& data);
    // The one host call the companion module's extra entry makes: the tool's display is set up again.
    static void RefreshToolDisplay();

    void Activate(bool restore);
    void Deactivate(bool restore);
    // kActionComplete, kRefuseClick, or the status unchanged (0).
    int32_t AddPoint();
    void RemovePoint();
    void MouseMove() {}
    void Draw();
    void Complete();
    // 1: the mode group changed; 2: the options button was pressed.
    void ModeBarEvent(int32_t kind);
    int32_t GetCursor();
    // kActionComplete while an insert by clicks is under way, else the status unchanged (0).
    int32_t GetStatus() const;

    // Parts of the events, open for the tests.
    void LoadSettings();
    void SaveSettings() const;
    static void ResetSettingsFile();
    void ApplyDefaultAccessory();
    bool ImportAccessorySymbols();
    // True on OK with the accessory changed; pick: a placed accessory is edited.
    static bool RunAccessoryDialog(WorktopAccessoryEntry* accessory, bool pick);
    void UpdateReferenceOffset(const WorktopAccessoryEntry* replacement = nullptr);
    void EnterMode(int16_t mode);
    bool IsClickOnWorktop(const VWObjectHandle& worktop) const;
    void SetPlaneToWorktopTop() const;
    void RestorePlane() const;
    // The corners of the entry's rectangle where the worktop draws it, in the drawing.
    void PlacedCorners(const WorktopAccessoryEntry& entry, WorldPt3 (&corners)[4]) const;
    // The tool's accessory list entry under the cursor, where the worktop draws it; -1 when none.
    int32_t FindAccessoryAtCursor() const;
    // The accessory's box at the point, turned by degrees.
    void DrawPreviewBox(const WorldPt3& at, double angle) const;

private:
    void TakeSelectedWorktop();
    void ResetData();
    void PickWorktop();
    void MakeCurrent(const VWObjectHandle& worktop);
    void ReadAccessories();
    void DeleteReferenceMarker();
    void ShowModeHelp() const;
    void RunOptionsDialog();
    // The direction from the second point to the cursor, in degrees from the x axis; 0 before a click.
    double CursorAngle() const;
    WorldPt3 Cursor() const;
    bool HighlightAccessory() const;
    void InsertAccessory(const VWObjectHandle& worktop);
    void DeleteAccessory(const VWObjectHandle& worktop);
    void EditAccessory(const VWObjectHandle& worktop);

    WorktopEditToolData* fData;
    // The plan plane: origin, normal, x axis, y axis.
    WorldPt3 fPlane[4] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
};
