#pragma once
// The saw cuts of a worktop, kept on the worktop as numbered records "LWWS" ("0", "1", ... without
// gaps), and the one-byte record "LWWG" that says whether the saw tool drew snap geometry for it.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

struct WorktopSawCut {
    // Where an end lies on the outline.
    static constexpr int16_t kOnEdge = 1;
    static constexpr int16_t kAtVertex = 0;
    static constexpr int16_t kNotPlaced = -1;
    // The payload of one record.
    static constexpr int32_t kPayloadSize = 58;

    WorldPt3 start;
    WorldPt3 end;
    uint8_t unresolved = 1;
    int16_t startState = kNotPlaced;
    int16_t endState = kNotPlaced;
    int16_t startVertex = -1;
    int16_t endVertex = -1;
    uint8_t placed = 0;
    TXString name;

    // Back to a cut the saw tool has just made; the points and the name stay.
    void ResetState();
    void Write(VWAuxObjectStreamer& streamer) const;
    // False, and nothing taken, for a payload cut short or with a coordinate that is not finite.
    bool Read(VWAuxObjectReader& reader);
};

using WorktopSawCuts = std::vector<WorktopSawCut>;

class WorktopSawCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'W', 'S');

    explicit WorktopSawCache(const VWObjectHandle& owner = VWObjectHandle());
    ~WorktopSawCache() override = default;

    // The last cut of the list.
    void Write(VWAuxObjectStreamer& streamer) override;
    // Appends one cut named with the current record name; a payload that does not fit adds none.
    void Read(VWAuxObjectReader& reader) override;

    bool HasRecord() const;
    // The first missing record number.
    int32_t CountRecords();
    TXString NextFreeName();
    void LoadAll();
    void LoadLast();
    void SaveLast();
    // Writes the cuts from the last to the first and empties the list, so that of two cuts with the
    // same name the record holds the one nearer the front.
    void SaveAll();
    void AddCut(const WorktopSawCut& cut);
    void AddCut(const WorldPt3& start, const WorldPt3& end, int16_t startState, int16_t endState, int16_t startVertex,
                int16_t endVertex, uint8_t unresolved, uint8_t placed);
    void AddCutsUnsaved(const WorktopSawCuts& cuts);
    void RemoveAllRecords();
    void RemoveRecordsNamed();
    void ReplaceCuts(const WorktopSawCuts& cuts) { fCuts = cuts; }
    void CopyCutsTo(WorktopSawCuts& cuts) const { cuts.insert(cuts.end(), fCuts.begin(), fCuts.end()); }
    void Renumber();
    // Removes the cut of exactly that name with its connectors ("WorktopConnector <n>" of that number);
    // the later cuts and their connectors move down one number and the records are rewritten.
    void RemoveCutNamed(const TXString& name, WorktopAccessoryEntries& connectors);

    const WorktopSawCuts& GetCuts() const { return fCuts; }
    // The last cut's values; the caller loaded one first.
    const WorktopSawCut& GetLastCut() const { return fCuts.back(); }
    WorldPt3 GetStart() const { return GetLastCut().start; }
    WorldPt3 GetEnd() const { return GetLastCut().end; }
    uint8_t GetUnresolved() const { return GetLastCut().unresolved; }
    int16_t GetStartState() const { return GetLastCut().startState; }
    int16_t GetEndState() const { return GetLastCut().endState; }
    int16_t GetStartVertex() const { return GetLastCut().startVertex; }
    int16_t GetEndVertex() const { return GetLastCut().endVertex; }
    uint8_t GetPlaced() const { return GetLastCut().placed; }

private:
    VWObjectHandle fOwner;
    WorktopSawCuts fCuts;
};

// Whether some value of the list differs from the given one.
bool AnyValueDiffers(const std::vector<int16_t>& values, int16_t value);

// Entries that follow each other with the same connector number get one new number, counting from 0,
// and the name "WorktopConnector <n>"; other entries keep their names.
void RenumberConnectors(WorktopAccessoryEntries& entries);

class WorktopSnapGeometryCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'W', 'G');

    // Loads the record when the owner has it.
    explicit WorktopSnapGeometryCache(const VWObjectHandle& owner = VWObjectHandle());
    ~WorktopSnapGeometryCache() override = default;

    void Write(VWAuxObjectStreamer& streamer) override { streamer.WriteByte(fShown); }
    void Read(VWAuxObjectReader& reader) override;

    bool HasRecord() const { return Find(fOwner).IsSet(); }
    bool IsSnapGeometryShown() const { return fShown != 0; }
    void SetSnapGeometryShown(bool shown);
    void RemoveRecords();

private:
    VWObjectHandle fOwner;
    uint8_t fShown = 0;
};
