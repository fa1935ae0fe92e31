/*
 * Checks how the document's preference record is found, created, overwritten and converted, and
 * how growth in GUI objects is reported. The record hangs on the document header, and each case
 * loads it into a DocumentPrefData, which works on its own copy until Save or CreateInDocument
 * writes it back. Cases that need an older or odd record write its raw bytes through the host
 * first and then call Load, since that is where the conversion takes place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HostFixture.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "materials/GuiResourceCheck.h"

namespace {

size_t RecordCount()
{
    IHostRecords& records = Host().Records();
    size_t n = 0;
    // Each further search starts at the object after the record just found, so no record is
    // counted twice; a null next object ends the loop.
    for (MCObjectHandle r = records.FindDataObject(records.DocumentHeader(), DocumentPrefData::kTag); r;) {
        ++n;
        MCObjectHandle next = Host().Document().NextObject(r);
        r = next ? records.FindDataObjectFrom(next, DocumentPrefData::kTag) : nullptr;
    }
    return n;
}

}  // namespace

using DocumentPrefDataTest = HostFixture;

TEST_F(DocumentPrefDataTest, NewDocumentReadsAllOff)
{
    EXPECT_FALSE(DocumentPrefData::ExistsInDocument());
    DocumentPrefData data;
    data.Load();
    for (int slot = 0; slot < DocumentPrefData::kSlotCount; ++slot) {
        EXPECT_FALSE(data.GetSwitch(slot));
        EXPECT_TRUE(data.GetName(slot).IsEmpty());
    }
    EXPECT_EQ(data.GetFormat(), 1u);
    EXPECT_EQ(data.GetReserved(), -1);
    // Save writes only to a record that already exists; CreateInDocument is the call that adds
    // one.
    data.Save();  // nothing to save into
    EXPECT_FALSE(DocumentPrefData::ExistsInDocument());
}

TEST_F(DocumentPrefDataTest, StoringTwiceOverwritesTheOneRecord)
{
    DocumentPrefData data;
    data.Load();
    data.SetSwitch(DocumentPrefData::kDoors, true);
    data.SetName(DocumentPrefData::kDoors, "Oak");
    data.CreateInDocument();
    data.SetName(DocumentPrefData::kDoors, "Ash");
    data.Save();
    EXPECT_EQ(RecordCount(), 1u);
    DocumentPrefData again;
    again.Load();
    EXPECT_TRUE(again.GetSwitch(DocumentPrefData::kDoors));
    EXPECT_EQ(again.GetName(DocumentPrefData::kDoors), "Ash");
    EXPECT_EQ(Host().Records().GetDataObjectSize(DocumentPrefData::FindInDocument()), DocumentPrefData::kSize);
}

TEST_F(DocumentPrefDataTest, OldLayoutIsConvertedOnceAndReplaced)
{
    IHostRecords& records = Host().Records();
    MCObjectHandle old = records.NewDataObject(records.DocumentHeader(), DocumentPrefData::kTag, DocumentPrefData::kOldSize);
    ASSERT_NE(old, nullptr);
    uint8_t* bytes = records.GetDataObjectBytes(old);
    // Ten switches from 48, ten names of 256 bytes from 58.
    for (int i = 0; i < 10; ++i) {
        bytes[48 + i] = 1;
        const std::string name = "Old" + std::to_string(i);
        std::memcpy(bytes + 58 + 256 * i, name.c_str(), name.size() + 1);
    }
    // With no zero in its 256 bytes, the name must be cut at 255 characters rather than read on
    // into the next one.
    std::memset(bytes + 58, 'x', 256);                     // old name 0 without a terminator
    const std::string longest(255, 'L');
    // 255 characters and the terminator fill the field exactly, so nothing may be lost.
    std::memcpy(bytes + 58 + 256 * 9, longest.c_str(), 256);  // old name 9 (materials) at full length
    bytes[48 + 3] = 0;                                     // old 3 (interior) off

    DocumentPrefData data;
    data.Load();
    // The old layout has no value for this slot, so it stays off and unnamed although nearly all
    // old switches are on.
    EXPECT_FALSE(data.GetSwitch(DocumentPrefData::kBlindFronts));
    EXPECT_TRUE(data.GetName(DocumentPrefData::kBlindFronts).IsEmpty());
    EXPECT_EQ(data.GetName(DocumentPrefData::kFrontEditor), TXString(std::string(255, 'x')));
    EXPECT_EQ(data.GetName(DocumentPrefData::kDrawers), "Old2");
    EXPECT_FALSE(data.GetSwitch(DocumentPrefData::kInterior));
    // The switch and the name convert independently: an entry that is off keeps its name.
    EXPECT_EQ(data.GetName(DocumentPrefData::kInterior), "Old3");
    EXPECT_TRUE(data.GetSwitch(DocumentPrefData::kBacks));
    EXPECT_EQ(data.GetName(DocumentPrefData::kColours), "Old8");
    EXPECT_EQ(data.GetName(DocumentPrefData::kMaterials), TXString(longest));
    EXPECT_EQ(data.GetReserved(), -1);
    // The document now holds one record of the current layout with the same values.
    EXPECT_EQ(RecordCount(), 1u);
    MCObjectHandle record = DocumentPrefData::FindInDocument();
    EXPECT_EQ(records.GetDataObjectSize(record), DocumentPrefData::kSize);
    DocumentPrefData again;
    again.Load();
    // The second load reads the converted record, so equal bytes show that nothing changed on the
    // way through the document.
    EXPECT_EQ(again.Bytes(), data.Bytes());
}

TEST_F(DocumentPrefDataTest, RecordOfNoKnownSizeReadsAsReset)
{
    IHostRecords& records = Host().Records();
    MCObjectHandle odd = records.NewDataObject(records.DocumentHeader(), DocumentPrefData::kTag, 2700);
    // This is where the old layout keeps its first switch; the set byte must not come through, as
    // the size matches neither layout.
    records.GetDataObjectBytes(odd)[48] = 1;
    DocumentPrefData data;
    data.Load();
    EXPECT_FALSE(data.GetSwitch(0));
    EXPECT_EQ(RecordCount(), 1u);
}

TEST(GuiResourceCheck, OnlyAGrowthIsReported)
{
    EXPECT_TRUE(GuiResourceCheck::FormatLeak(10, 9).IsEmpty());
    EXPECT_TRUE(GuiResourceCheck::FormatLeak(10, 10).IsEmpty());
    EXPECT_EQ(GuiResourceCheck::FormatLeak(10, 11),
              "------------------------------- GUI Resources leaked: 1 (Before: 10 After:11) ");
    int count = 4;
    // The counter refers to the local count, so it has to be removed before this test returns.
    // Without a counter the count reads 0.
    GuiResourceCheck::SetObjectCounter([&count] { return count; });
    {
        GuiResourceCheck check;
        ++count;
    }
    EXPECT_EQ(GuiResourceCheck::CurrentObjectCount(), 5);
    GuiResourceCheck::SetObjectCounter(nullptr);
    EXPECT_EQ(GuiResourceCheck::CurrentObjectCount(), 0);
}
