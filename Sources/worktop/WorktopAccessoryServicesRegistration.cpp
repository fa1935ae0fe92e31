/*
 * Connects the general accessory services with functions that know the worktop object.
 * RegisterWorktopAccessoryServices hands over how to find the selected worktop, rebuild it, read
 * its stored accessories and align a rectangle to its placement point; it has to run before these
 * services are used. The accessories are read from numbered records attached to the worktop. No
 * state is kept here between calls.
 */
#include "worktop/WorktopAccessoryServicesRegistration.h"

#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"

namespace {

constexpr const char* kWorktopObjectName = "LW Worktop";
constexpr OSType kAccessoryListTag = MakeTag('L', 'W', 'A', 'O');

// One record of the accessory list: the entry stored under the names "0", "1", ...
class AccessoryRecord : public VWNamedAuxObject {
public:
    explicit AccessoryRecord(const TXString& name) : VWNamedAuxObject(name, kAccessoryListTag) {}
    // Write and Read leave the layout to the entry, so both directions have to stay in step there.
    void Write(VWAuxObjectStreamer& streamer) override { entry.Write(streamer); }
    void Read(VWAuxObjectReader& reader) override { entry.Read(reader); }
    int32_t GetVersion() override { return 2; }
    WorktopAccessoryEntry entry;
};

VWObjectHandle FirstSelectedWorktop()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const VWObjectHandle object = selection.GetAt(i);
        if (object.IsPluginObjectNamed(kWorktopObjectName))
            return object;
    }
    return VWObjectHandle();
}

WorktopAccessoryEntries ReadAccessories(const VWObjectHandle& worktop)
{
    WorktopAccessoryEntries entries;
    // The first missing number ends the list: records "0", "1" and "3" yield two entries. An
    // entry's index therefore equals its record's name.
    for (int32_t n = 0;; ++n) {
        AccessoryRecord record(TXString::FromInt(n));
        if (!record.Exists(worktop, kAccessoryListTag))
            break;
        record.Load(worktop);
        entries.push_back(record.entry);
    }
    return entries;
}

// The lower-left corner of the rectangle from the placement point by the alignment codes, as the
// placement geometry lays the corners out (both codes 5 as left and lower).
void AdjustPlacement(const WorktopAccessoryEntry& entry, WorldPt3& lowerLeft)
{
    const double w = entry.GetWidth(), l = entry.GetLength();
    // By-symbol counts only when both codes say so. With one such code, that axis keeps the value
    // the caller passed in.
    const bool bySymbol = entry.modeX == WorktopAccessoryEntry::kModeBySymbol &&
                          entry.modeY == WorktopAccessoryEntry::kModeBySymbol;
    // The numbers repeat the AccessoryAlignment codes and must change with them. The result is
    // relative to the placement point: width 600 gives x 0, -300 or -600 for codes 0, 1 and 2.
    if (bySymbol || entry.modeX == 0)
        lowerLeft.x = 0;
    else if (entry.modeX == 1)
        lowerLeft.x = -w / 2;
    else if (entry.modeX == 2)
        lowerLeft.x = -w;
    if (bySymbol || entry.modeY == 3)
        lowerLeft.y = 0;
    else if (entry.modeY == 1)
        lowerLeft.y = -l / 2;
    else if (entry.modeY == 4)
        lowerLeft.y = -l;
}

}  // namespace

void RegisterWorktopAccessoryServices()
{
    WorktopAccessoryServices::CurrentWorktop().Register(FirstSelectedWorktop);
    // The worktop rebuilds itself from its records.
    WorktopAccessoryServices::PrepareWorktop().Register([](const VWObjectHandle& worktop) {
        // The parameter is const, so the reset goes through a copy of the handle.
        VWObjectHandle object = worktop;
        object.Reset();
    });
    WorktopAccessoryServices::ReadAccessoryList().Register(ReadAccessories);
    WorktopAccessoryServices::AdjustPlacement().Register(AdjustPlacement);
}
