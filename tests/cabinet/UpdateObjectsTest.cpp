/*
 * Runs the object update directly and through its menu command against the fixture's drawing,
 * where regenerating an object only raises a counter kept under its handle. The tests build their
 * objects first, then empty the undo log and the counters, so that what is checked afterwards
 * comes from the update alone. Three results are compared: the resets of each object, the number
 * of undo events, and the meter reading the transcript holds when the progress display closes.
 */
#include <cstring>
#include <map>

#include "UiFixture.h"
#include "cabinet/object/UpdateObjects.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"

namespace {

// Plug-in types whose regeneration only counts: cabinets (a carcass record makes them units), frames,
// NC workpieces and a type of someone else's that the update must leave alone.
class UpdateObjectsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        for (const char* type : {"LW KM PIO", "LW Frame", "LW NC Workpiece Rectangle", "LW Other"})
            d().RegisterPluginType(type, {{"Width", RecordFieldType::kCoordDisp, "600"}},
                                   [this](MCObjectHandle h) { ++resets[h]; });
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Unit()
    {
        MCObjectHandle unit = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        MCObjectHandle carcass = d().NewDataObject(unit, MakeTag('F', 'R', 'C', 'L'), kDataObjectPrefixSize + 64);
        const uint8_t tag[4] = {'B', 'O', 'X', 'X'};
        // GetDataObjectBytes points at the whole data object, prefix included, so the tag goes
        // behind the prefix, into the first four of the 64 payload bytes.
        std::memcpy(d().GetDataObjectBytes(carcass) + kDataObjectPrefixSize, tag, 4);
        return unit;
    }
    // Looks before it reads, because operator[] would insert an entry for a handle that was not
    // reset.
    int Resets(MCObjectHandle h) { return resets.count(h) ? resets[h] : 0; }
    int AllResets()
    {
        int all = 0;
        for (const auto& entry : resets)
            all += entry.second;
        return all;
    }
    // Counts begin records only and ignores the other kinds; a begin record under another name
    // fails the test from inside this helper.
    size_t UndoEvents()
    {
        size_t events = 0;
        for (const UndoRecord& r : Host().Undo().UndoLog())
            if (r.kind == UndoRecord::kBeginEvent) {
                EXPECT_STREQ("Update Objects", r.text.c_str());
                ++events;
            }
        return events;
    }
    std::map<MCObjectHandle, int> resets;
};

TEST_F(UpdateObjectsTest, SelectedGroupCountsOnceOnTheMeterAndItsUnitsAreUpdated)
{
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle units[3] = {Unit(), Unit(), Unit()};
    for (MCObjectHandle u : units)
        d().AddToContainer(u, group);
    MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle unselected = Unit();
    // The units in the group are not selected themselves, so their resets show that the update
    // goes down into a selected container.
    for (MCObjectHandle h : {group, frame})
        Host().Document().SetSelected(h, true);
    Host().Undo().ClearUndoLog();
    resets.clear();

    EXPECT_TRUE(UpdateObjects());
    for (MCObjectHandle u : units)
        EXPECT_EQ(1, Resets(u));
    EXPECT_EQ(1, Resets(frame));
    EXPECT_EQ(0, Resets(unselected));
    // The total, three units and one frame, also rules out a reset of an object that was not asked
    // about by handle.
    EXPECT_EQ(4, AllResets());
    EXPECT_EQ(1u, UndoEvents());
    // Two top-level objects, of which only the frame advances the meter.
    EXPECT_NE(std::string::npos, TranscriptText().find("objects\" closed: meter 1/2")) << TranscriptText();
}

TEST_F(UpdateObjectsTest, WithoutSelectionEveryUpdatableObjectOfTheDocumentRunsThroughTheMenuCommand)
{
    MCObjectHandle unit = Unit();
    MCObjectHandle workpiece = d().CreatePluginObject("LW NC Workpiece Rectangle", WorldPt(0, 0), 0);
    MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle other = d().CreatePluginObject("LW Other", WorldPt(0, 0), 0);
    Host().Undo().ClearUndoLog();
    resets.clear();

    EXPECT_EQ(1, UpdateObjectsCommand());
    EXPECT_EQ(1, Resets(unit));
    EXPECT_EQ(1, Resets(workpiece));
    EXPECT_EQ(1, Resets(frame));
    EXPECT_EQ(0, Resets(other)) << "not an object of ours";
    EXPECT_EQ(3, AllResets());
    EXPECT_EQ(1u, UndoEvents());
    EXPECT_NE(std::string::npos, TranscriptText().find("closed: meter 3/3")) << TranscriptText();
}

}  // namespace
