/*
 * Keeps a worktop's saw cuts in memory and as numbered records on the owner object, and a one-byte
 * flag in a second kind of record. A record holds one cut: loading sets the record name and lets
 * Read append to fCuts, saving sets the name and lets Write store the last cut. The current name
 * is therefore shared state that selects the record to work on. Numbers must stay without gaps,
 * because counting stops at the first missing one.
 */
#include "worktop/WorktopSawCache.h"

#include <algorithm>
#include <cmath>

#include "worktop/AccessorySymbolPair.h"

namespace {

bool IsFinite(const WorldPt3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

TXString NumberText(int32_t i) { return TXString::FromInt(i); }

}  // namespace

void WorktopSawCut::ResetState()
{
    const WorktopSawCut fresh;
    unresolved = fresh.unresolved;
    startState = fresh.startState;
    endState = fresh.endState;
    startVertex = fresh.startVertex;
    endVertex = fresh.endVertex;
    placed = fresh.placed;
}

void WorktopSawCut::Write(VWAuxObjectStreamer& streamer) const
{
    streamer.WriteWorldPt3(start);
    streamer.WriteWorldPt3(end);
    streamer.WriteShort(startState);
    streamer.WriteShort(endState);
    streamer.WriteShort(startVertex);
    streamer.WriteShort(endVertex);
    streamer.WriteByte(unresolved);
    streamer.WriteByte(placed);
}

// Fills a temporary first, so a failed read leaves this cut untouched. The field order must match
// Write. The payload has no name, so the current one is carried over before the assignment.
bool WorktopSawCut::Read(VWAuxObjectReader& reader)
{
    WorktopSawCut read;
    read.start = reader.ReadWorldPt3();
    read.end = reader.ReadWorldPt3();
    read.startState = reader.ReadShort();
    read.endState = reader.ReadShort();
    read.startVertex = reader.ReadShort();
    read.endVertex = reader.ReadShort();
    read.unresolved = reader.ReadByte();
    read.placed = reader.ReadByte();
    if (reader.Overran() || !IsFinite(read.start) || !IsFinite(read.end))
        return false;
    read.name = name;
    *this = read;
    return true;
}

WorktopSawCache::WorktopSawCache(const VWObjectHandle& owner) : VWNamedAuxObject(TXString("0"), kTag), fOwner(owner) {}

void WorktopSawCache::Write(VWAuxObjectStreamer& streamer)
{
    if (!fCuts.empty())
        fCuts.back().Write(streamer);
}

void WorktopSawCache::Read(VWAuxObjectReader& reader)
{
    WorktopSawCut cut;
    cut.name = GetName();
    if (cut.Read(reader))
        fCuts.push_back(cut);
}

bool WorktopSawCache::HasRecord() const { return Find(fOwner).IsSet(); }

// Probes "0", "1", "2" until one is missing: records 0, 1 and 3 count as 2. Probing changes the
// current name, which is put back afterwards.
int32_t WorktopSawCache::CountRecords()
{
    const TXString previous = GetName();
    int32_t count = 0;
    // The names are 16-bit numbers on every caller's side.
    for (; count < INT16_MAX; ++count) {
        SetName(NumberText(count));
        if (!HasRecord())
            break;
    }
    SetName(previous);
    return count;
}

TXString WorktopSawCache::NextFreeName() { return NumberText(CountRecords()); }

// Appends to fCuts without emptying it, so a second call would add the same cuts again. The
// current name ends at the last record loaded.
void WorktopSawCache::LoadAll()
{
    if (!HasRecord())
        return;
    const int32_t count = CountRecords();
    for (int32_t i = 0; i < count; ++i) {
        SetName(NumberText(i));
        Load(fOwner);
    }
}

void WorktopSawCache::LoadLast()
{
    if (!HasRecord())
        return;
    SetName(NumberText(CountRecords() - 1));
    Load(fOwner);
}

void WorktopSawCache::SaveLast()
{
    if (fCuts.empty())
        return;
    SetName(fCuts.back().name);
    Save(fOwner);
}

void WorktopSawCache::SaveAll()
{
    while (!fCuts.empty()) {
        SaveLast();
        fCuts.pop_back();
    }
}

// Saved at once, because NextFreeName counts stored records: the next AddCut must find this one to
// get the following number.
void WorktopSawCache::AddCut(const WorktopSawCut& cut)
{
    WorktopSawCut copy = cut;
    copy.name = NextFreeName();
    fCuts.push_back(copy);
    SaveLast();
}

void WorktopSawCache::AddCut(const WorldPt3& start, const WorldPt3& end, int16_t startState, int16_t endState,
                             int16_t startVertex, int16_t endVertex, uint8_t unresolved, uint8_t placed)
{
    WorktopSawCut cut;
    cut.start = start;
    cut.end = end;
    cut.startState = startState;
    cut.endState = endState;
    cut.startVertex = startVertex;
    cut.endVertex = endVertex;
    cut.unresolved = unresolved;
    cut.placed = placed;
    AddCut(cut);
}

void WorktopSawCache::AddCutsUnsaved(const WorktopSawCuts& cuts)
{
    for (WorktopSawCut cut : cuts) {
        cut.name = NextFreeName();
        fCuts.push_back(cut);
    }
}

// Goes from the highest number down, so the records left stay without gaps at each step. The name
// ends at "0", also when there was nothing to remove.
void WorktopSawCache::RemoveAllRecords()
{
    SetName("0");
    for (int32_t i = CountRecords() - 1; i >= 0; --i) {
        SetName(NumberText(i));
        RemoveFrom(fOwner);
    }
}

void WorktopSawCache::RemoveRecordsNamed()
{
    while (HasRecord())
        RemoveFrom(fOwner);
}

void WorktopSawCache::Renumber()
{
    for (size_t i = 0; i < fCuts.size(); ++i)
        fCuts[i].name = NumberText(int32_t(i));
}

// Needs all cuts loaded, since the numbered records are deleted and only fCuts is written back;
// SaveAll then leaves fCuts empty. Removing "1" from cuts 0, 1, 2 drops the connectors numbered 1,
// turns connector 2 into 1 and stores the old cut 2 as record 1.
void WorktopSawCache::RemoveCutNamed(const TXString& name, WorktopAccessoryEntries& connectors)
{
    // A whole-name match: a cut "1" must not take "10" and "11" with it.
    fCuts.erase(std::remove_if(fCuts.begin(), fCuts.end(), [&](const WorktopSawCut& cut) { return cut.name == name; }),
                fCuts.end());
    int32_t number = -1;
    const std::string_view text = name.view();
    // Five digits at most keep std::stoi in range; a name that is no number leaves -1, and the
    // connectors stay as they are.
    if (!text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        number = std::stoi(std::string(text));
    connectors.erase(std::remove_if(connectors.begin(), connectors.end(),
                                    [&](const WorktopAccessoryEntry& entry) {
                                        return number >= 0 && GetConnectorNumber(entry.GetName()) == number;
                                    }),
                     connectors.end());
    // The connectors follow their cut's new number, also where an earlier cut has none.
    for (WorktopAccessoryEntry& entry : connectors) {
        const int16_t n = GetConnectorNumber(entry.GetName());
        if (number >= 0 && n > number)
            entry.SetName(ConnectorEntryName(n - 1));
    }
    // The old records go first: the shorter list would not overwrite the highest one, which would
    // come back as a cut at the next load.
    RemoveAllRecords();
    Renumber();
    SaveAll();
}

bool AnyValueDiffers(const std::vector<int16_t>& values, int16_t value)
{
    return std::any_of(values.begin(), values.end(), [value](int16_t v) { return v != value; });
}

// A number that returns after another one starts a new group: 3, 3, 7, 3 become 0, 0, 1, 2.
// Entries without a number are skipped and do not split a group.
void RenumberConnectors(WorktopAccessoryEntries& entries)
{
    int32_t next = -1;
    int16_t previous = -1;
    for (WorktopAccessoryEntry& entry : entries) {
        const int16_t number = GetConnectorNumber(entry.GetName());
        if (number < 0)
            continue;
        if (next < 0 || number != previous)
            ++next;
        previous = number;
        entry.SetName(ConnectorEntryName(next));
    }
}

WorktopSnapGeometryCache::WorktopSnapGeometryCache(const VWObjectHandle& owner)
    : VWNamedAuxObject(TXString(), kTag), fOwner(owner)
{
    if (HasRecord())
        Load(fOwner);
}

// A payload cut short keeps the flag as it was, which is 0 during construction.
void WorktopSnapGeometryCache::Read(VWAuxObjectReader& reader)
{
    const uint8_t shown = reader.ReadByte();
    if (!reader.Overran())
        fShown = shown;
}

void WorktopSnapGeometryCache::SetSnapGeometryShown(bool shown)
{
    fShown = shown ? 1 : 0;
    Save(fOwner);
}

void WorktopSnapGeometryCache::RemoveRecords()
{
    while (HasRecord())
        RemoveFrom(fOwner);
}
