#include "worktop/WorktopAccessoryServicesRegistration.h"

#include "hostobjects/VWAuxObject.h"
#include "hostobjects/VWSelection.h"
#include "hostobjects/WorktopAccessoryEntry.h"

namespace {

constexpr const char* kWorktopObjectName = "LW Worktop";
constexpr OSType kAccessoryListTag = MakeTag('L', 'W', 'A', 'O');

// One record of the accessory list: the entry stored under the names "0", "1", ...
class AccessoryRecord : public VWNamedAuxObject {
public:
    explicit AccessoryRecord(const TXString& name) : VWNamedAuxObject(name, kAccessoryListTag) {}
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
    for (int32_t n = 0;; ++n) {
        AccessoryRecord record(TXString::FromInt(n));
        if (!record.Exists(worktop, kAccessoryListTag))
            break;
        record.Load(worktop);
        entries.push_back(record.entry);
    }
    return entries;
}

}  // namespace

void RegisterWorktopAccessoryServices()
{
    WorktopAccessoryServices::CurrentWorktop().Register(FirstSelectedWorktop);
    // The worktop rebuilds itself from its records.
    WorktopAccessoryServices::PrepareWorktop().Register([](const VWObjectHandle& worktop) {
        VWObjectHandle object = worktop;
        object.Reset();
    });
    WorktopAccessoryServices::ReadAccessoryList().Register(ReadAccessories);
}
