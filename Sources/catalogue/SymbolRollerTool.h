#pragma once
// The symbol roller: a tool that lays symbols one after the other along the clicked points, each time the
// widest that fits the distance, turned towards the click. Its state between the host's events lives in
// the tool data block the host keeps; a tool object is built on it for one event.

#include <cstdint>
#include <memory>

#include "catalogue/SymbolRollerObjects.h"
#include "hostobjects/objects/OutlineNode.h"

struct SymbolRollerFeedbackState {
    int16_t index = 0;
    double angle = 0;
    bool several = false;
    WorldPt3 point{0, 0, 0};
};

// The tool's state in the host's data block (constructed in place by Init, destroyed by Dispose).
struct SymbolRollerToolData {
    ObjectCache outlineCache;
    bool removeOnPop = true;
    bool constrainAlongFirstAngle = true;
    int16_t cycleIndex = 0;
    SymbolRollerObjectRecords records;
    SymbolDescriptionStore libraryEntries;
    SymbolRollerFeedbackState feedback;

    // Makes the tool data in the host's zero-filled block and answers it.
    static SymbolRollerToolData* Init(void* block);
    // Clears both arrays and ends the tool data; the host frees the block.
    static void Dispose(SymbolRollerToolData* data);
};

// Tool points of the host (also for other tools): z 0 when the host's view query answers 7.
int32_t GetToolPointCount();
WorldPt3 GetToolPoint(int32_t index);
WorldPt3 GetCurrentToolPoint();
void PopToolPoint();

class SymbolRollerTool {
public:
    static constexpr int32_t kDoneAnswer = 8;

    explicit SymbolRollerTool(SymbolRollerToolData* data);
    // Saves the run and the store's library entries back into the tool data.
    ~SymbolRollerTool();
    SymbolRollerTool(const SymbolRollerTool&) = delete;
    SymbolRollerTool& operator=(const SymbolRollerTool&) = delete;

    // 0, or -1 when the settings stay unusable.
    int32_t Activate();
    void SetUpModeBar();
    // 8 when the user ended the choice with "Done", else 0.
    int32_t AddPoint();
    void PopPoint();
    void MouseMove();
    void Complete();
    void Deactivate();
    void CycleNext();
    void CyclePrevious();
    bool EditPreferences();

    // The end of the run after its first n - 1 objects, from tool point 0.
    WorldPt3 GetChainEnd(int32_t n) const;
    WorldPt3 GetLastPoint() const { return GetChainEnd(GetToolPointCount() - 1); }
    WorldPt3 GetEndPoint() const { return GetChainEnd(GetToolPointCount()); }
    double GetSegmentAngle(const WorldPt3& last, const WorldPt3& next) const;
    void CollectCandidates(SymbolRollerObjectList& list, const WorldPt3& last, const WorldPt3& next);
    void UpdateFeedback(const WorldPt3& point);
    void SetFeedbackHelpText(const SymbolRollerObjectList& candidates);
    void SetIdleHelpText();

    const SymbolRollerObjectList& GetObjects() const { return fObjects; }
    int16_t GetCycleIndex() const { return fCycleIndex; }

private:
    bool IsSourceUsable() const;
    void RecreateStore();
    AbstractSymbolRollerObject* ChooseCandidate(SymbolRollerObjectList& candidates, const WorldPt3& last, bool& done);
    AbstractSymbolRollerObject* PickCandidate(SymbolRollerObjectList& candidates, bool& done);
    void PopToolPointKeepingObjects();
    void DrawFeedback(const WorldPt3& last, const WorldPt3& point);
    void RedrawFeedback(const WorldPt3& last);
    void DrawChoiceMarkers(const WorldRect& rect, double angle, const WorldPt3& last);

    std::unique_ptr<AbstractSymbolRollerObjectStore> fStore;
    SymbolRollerObjectList fObjects;
    bool fRemoveOnPop = true;
    bool fConstrainAlongFirstAngle = false;
    int16_t fCycleIndex = 0;
    SymbolRollerFeedbackState fFeedback;
    ObjectCache fOutlineCache;
    bool fPreferencesStored = false;
    SymbolRollerToolData* fData = nullptr;
};
