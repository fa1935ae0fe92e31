#pragma once
// The tool "Worktop Saw": cuts an "LW Worktop" into pieces along guided (standard) or expert (arbitrary)
// cuts snapped to its edges and corners, edits the connectors of a cut and deletes cuts. The host keeps
// the tool's data block between events; each event builds a tool on it, runs one operation and drops
// the tool again, so everything lasting is in the block, on the worktop or in the preference file.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"
#include "worktop/ContourRecordList.h"
#include "worktop/WorktopClickFrameHandler.h"
#include "worktop/WorktopObjectWalks.h"
#include "worktop/WorktopSawCache.h"
#include "worktop/WorktopSawToolData.h"

class LWWorktopSawTool {
public:
    static constexpr const char* kPreferenceFile = "WorktopSawPreferences.txt";
    // Host cursors: cutting, picking a cut, over a cut.
    static constexpr int32_t kCursorCut = 103;
    static constexpr int32_t kCursorPick = 147;
    static constexpr int32_t kCursorOverCut = 90;
    static constexpr int32_t kActionComplete = 8;
    static constexpr double kGuidedCone = 15;
    static constexpr double kHighlightDepth = 50;

    explicit LWWorktopSawTool(WorktopSawToolData* data) : fData(data) {}
    virtual ~LWWorktopSawTool() = default;
    LWWorktopSawTool(const LWWorktopSawTool&) = delete;
    LWWorktopSawTool& operator=(const LWWorktopSawTool&) = delete;

    // The block: its record built and reset in the host's fresh memory; released (each buffer once),
    // the first point's marker removed and the preference file reset at the end.
    static WorktopSawToolData* CreateToolData(void* block);
    static void DisposeToolData(WorktopSawToolData*& data);

    void SetUp(int16_t restore);
    void SetDown(int16_t restore);
    void OnMouseMove();
    // 8 when the action is complete; 9 when the click is not taken (the host removes it).
    int32_t OnPointAdded();
    void OnPointRemoved();
    void Complete();
    int32_t GetCursor();
    // 1: the mode group changed; 2: the options button was pressed.
    void OnModeEvent(int32_t eventType);
    // 8 when it acted.
    int32_t OnFinishAtPoint();

    // Parts of the events, open for the tests.
    void LoadState();
    void SaveState();
    void SetCutMode(int16_t cutMode, int16_t button);
    void ClearPoints();
    void RunPreferencesDialog();
    void ReadPreferences();
    void WritePreferences() const;
    static void ResetPreferencesFile();
    static TXString BuildSawHelpText(int16_t cutMode, bool firstPointSet);
    bool IsSliceable(const VWObjectHandle& worktop) const;
    bool WorktopMoved() const;
    void MakeCurrentWorktop(const VWObjectHandle& worktop);
    void PrepareSnapGeometry(const VWObjectHandle& worktop);
    void RemoveTemporaryObjects();
    void PlaceWorkingPlane() const;

    // Snapping and preview.
    bool AcceptClickPoint(WorldPt3& point, WorldPt3& target);
    void SnapToVertex(WorldPt3& point) const;
    bool GuidedEndFromVertex(WorldPt3& end, const WorldPt3& cursor, const WorldPt3& start);
    bool GuidedEndFromEdge(WorldPt3& end, double length);
    static double DirectionAngle(const WorldPt3& a, const WorldPt3& b);
    double PreviewDepth(const WorldPt3& p) const;
    void DrawPreview(const WorldPt3& hover, const WorldPt3& computed, double snapAngle);
    void DrawCutFace(const WorldPt3& p, const WorldPt3& q) const;
    static void DrawOutline(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4,
                            const WorldPt3& p5);
    void DrawGuidedPreview(const WorldPt3& cursor, const WorldPt3& start);
    void DrawExpertPreview(const WorldPt3& start, double a, double b) const;
    void HighlightCutUnderCursor() const;
    void CutCorners(const WorktopSawCut& cut, WorldPt3 (&corners)[4]) const;
    std::vector<WorldPt3> CutFootprint(const WorktopSawCut& cut) const;
    bool IsCursorOverCut() const;
    TXString CutNameUnderCursor() const;

    // Cuts.
    // False when the two points make no cut.
    bool ApplyCut();
    void PlaceConnectorsOnLastCut();
    void ReadConnectors(ContourRecordList& array) const;
    void RegenerateWorktop() const;
    void EditCut(const TXString& name);
    void ApplyConnectorEdit(const VWObjectHandle& worktop, const WorktopAccessoryEntry& edited);
    void DeleteCut(const TXString& name);

    // The tool's own state as the last LoadState left it.
    const WorktopConnectorSettings& Connector() const { return fConnector; }
    WorktopConnectorSettings& Connector() { return fConnector; }
    int16_t CutMode() const { return fCutMode; }
    int16_t ModeButton() const { return fModeButton; }
    int32_t HitIndex() const { return fHitIndex; }
    bool FirstPointSet() const { return fFirstPointSet; }
    bool SecondPointSet() const { return fSecondPointSet; }
    WorldPt3 FirstPoint() const { return fFirstPoint; }
    WorldPt3 SecondPoint() const { return fSecondPoint; }
    void SetPoints(const WorldPt3& first, const WorldPt3& second);
    const ContourRecordList& Connectors() const { return fConnectors; }
    WorktopClickFrameHandler& Frames() { return fFrames; }

private:
    VWObjectHandle Worktop() const { return fData->GetWorktop(); }
    VWObjectHandle WorktopUnderCursor() const;
    void ChooseWorktopOnFirstClick();
    void ImportConnectorSymbol() const;
    WorldPt3 CursorPoint() const;
    void ShowHelp() const;
    void SelectWorktop() const;

    WorktopSawToolData* fData;
    WorktopClickFrameHandler fFrames;
    WorktopConnectorSettings fConnector;
    WorldPt3 fFirstPoint{0, 0, 0};
    bool fFirstPointSet = false;
    WorldPt3 fSecondPoint{0, 0, 0};
    bool fSecondPointSet = false;
    int16_t fCutMode = 0;
    int16_t fModeButton = 1;
    int32_t fHitIndex = -1;
    WorldPt3 fSavedPlane[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<MCObjectHandle> fTemporary;
    ContourRecordList fConnectors;
};
