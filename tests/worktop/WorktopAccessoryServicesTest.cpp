/*
 * Checks that the edit context finds the selected worktop and reads its accessories from numbered
 * records attached to it. The test writes those records itself through StoredEntry, then opens the
 * context once without and once with a selection.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"

namespace {

// An accessory list record as the worktop stores it.
class StoredEntry : public VWNamedAuxObject {
public:
    StoredEntry(const TXString& name, const WorktopAccessoryEntry& entry)
        : VWNamedAuxObject(name, MakeTag('L', 'W', 'A', 'O')), entry(entry) {}
    // Reading and writing are handed to the entry, so the record's content has the entry's own
    // layout.
    void Write(VWAuxObjectStreamer& s) override { entry.Write(s); }
    void Read(VWAuxObjectReader& r) override { entry.Read(r); }
    int32_t GetVersion() override { return 2; }
    WorktopAccessoryEntry entry;
};

class WorktopAccessoryServicesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        d().RegisterPluginType("LW Worktop", {}, nullptr);
        RegisterWorktopAccessoryServices();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
};

TEST_F(WorktopAccessoryServicesTest, TheEditContextReadsTheSelectedWorktopsListUpToTheFirstGap)
{
    const VWObjectHandle worktop(d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0));
    WorktopAccessoryEntry sink = WorktopAccessoryEntry::NewWorktopAccessory();
    sink.SetName("Sink");
    WorktopAccessoryEntry hob = sink;
    hob.SetName("Hob");
    // A record's name is its index in the list. With "2" left out, reading stops after "1", so the
    // record "3" is not reached and two entries come back instead of three.
    StoredEntry("0", sink).Save(worktop);
    StoredEntry("1", hob).Save(worktop);
    StoredEntry("3", hob).Save(worktop);

    WorktopAccessoryEditContext context;
    context.Open();
    EXPECT_FALSE(context.GetWorktop().IsSet()) << "nothing selected";

    // The same context is opened again after selecting, because the worktop is looked up when it
    // opens.
    d().SetSelected(worktop.GetHandle(), true);
    context.Open();
    EXPECT_EQ(worktop, context.GetWorktop());
    const WorktopAccessoryEntries entries = context.GetAccessories();
    ASSERT_EQ(2u, entries.size());
    EXPECT_TRUE(entries[0].IsEqual(sink));
    EXPECT_EQ("Hob", entries[1].GetName());
}

}  // namespace
