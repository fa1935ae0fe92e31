/*
 * Checks how a unit group is written to and read from its binary host record, and how the manager
 * holds several groups. One helper builds a group with material, thickness and texture, and
 * another compares two groups. The record tests pass a group through CreateDataObject and
 * ReadFromDataObject, once unchanged and once as hand-built bytes of an older layout. The manager
 * is a shared singleton, so the test that fills it also clears it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SingletonsFixture.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

using UnitGroupTest = SingletonsFixture;

UnitGroup MakeGroup(const char* name)
{
    MaterialTemplate material;
    material.SetArticleNo("MDF-19");
    UnitGroup group(name, &material);
    group.SetThickness(19);
    Texture outer;
    outer.SetName("Oak");
    group.SetTexture(0, outer);
    return group;
}

void ExpectSameGroup(UnitGroup& expected, UnitGroup& actual)
{
    EXPECT_EQ(expected.GetName(), actual.GetName());
    EXPECT_TRUE(actual.IsCustom());
    EXPECT_EQ(expected.GetThickness(), actual.GetThickness());
    EXPECT_EQ(expected.GetTexture(0).GetName(), actual.GetTexture(0).GetName());
    EXPECT_STREQ(expected.GetMaterial().GetArticleNo(), actual.GetMaterial().GetArticleNo());
}

TEST_F(UnitGroupTest, AGroupReadsBackFromItsRecord)
{
    UnitGroup group = MakeGroup("Shelves");
    DataObject record = group.CreateDataObject();
    ASSERT_TRUE(record.IsValid());
    EXPECT_EQ(size_t(UnitGroup::kRecordSize) + kDataObjectPrefixSize, Host().Records().GetDataObjectSize(record.GetHandle()));
    const uint8_t* bytes = record.GetRecord();
    // Six bytes are compared with memcmp because the version's high byte is zero and would end a
    // string compare; 0xCA is 202.
    EXPECT_EQ(0, std::memcmp(bytes, "UNTG\x00\xCA", 6)) << "tag and version 202, big-endian";
    // As a big-endian double, 0x4033 holds exponent 1027 - 1023 = 4 and fraction 3/16, so 1.1875 *
    // 16 = 19.
    const uint8_t thickness[8] = {0x40, 0x33, 0, 0, 0, 0, 0, 0};  // 19.0
    EXPECT_EQ(0, std::memcmp(bytes + 54, thickness, 8));

    UnitGroup read;
    read.ReadFromDataObject(record, nullptr);
    ExpectSameGroup(group, read);
    EXPECT_EQ(UnitGroup::kVersion, read.GetVersion());
}

TEST_F(UnitGroupTest, AnOlderRecordIsReadFromItsLayoutAndWrittenAsTheCurrentOne)
{
    // Version 201: the thickness and the group where they always were, the textures in their shorter
    // form, the material earlier.
    UnitGroup group = MakeGroup("Doors");
    DataObject current = group.CreateDataObject();
    std::vector<uint8_t> old(UnitGroup::kOldRecordSize, 0);
    const uint8_t* bytes = current.GetRecord();
    std::memcpy(old.data(), bytes, 582);
    // Byte 5 is the low half of the big-endian version; byte 4 is already zero in the copied
    // prefix.
    old[5] = 201;
    // The material body sits at 1998 in the current layout and at 1326 in the old one. The bytes
    // from 582 to 1326 stay zero, so the test asserts nothing about textures.
    std::memcpy(old.data() + 1326, bytes + 1998, size_t(MaterialTemplate::kBodySize));
    DataObject stored(UnitGroup::kOldRecordSize, MakeTag('F', 'R', 'C', 'L'));
    std::memcpy(stored.GetRecord(), old.data(), old.size());

    UnitGroup read;
    read.ReadFromDataObject(stored, nullptr);
    EXPECT_EQ(TXString("Doors"), read.GetName());
    EXPECT_EQ(19, read.GetThickness());
    EXPECT_STREQ("MDF-19", read.GetMaterial().GetArticleNo());
    DataObject rewritten = read.CreateDataObject();
    EXPECT_EQ(size_t(UnitGroup::kRecordSize) + kDataObjectPrefixSize,
              Host().Records().GetDataObjectSize(rewritten.GetHandle()));
    EXPECT_EQ(202, rewritten.GetRecord()[5]);
}

TEST_F(UnitGroupTest, TheManagerKeepsGroupsInOrderAndFindsTheFirstByName)
{
    UnitGroupManager* manager = UnitGroupManager::Instance();
    manager->AddGroup(std::make_unique<UnitGroup>(MakeGroup("Shelves")));
    auto second = std::make_unique<UnitGroup>(MakeGroup("shelves"));
    // The names differ only in case, so the thickness tells which of the two the look-up returned:
    // 19 is the first, 25 the second.
    second->SetThickness(25);
    manager->AddGroup(std::move(second));
    ASSERT_EQ(2, manager->GetCount());
    ConstructionGroupRef lookup(ConstructionGroupRef::kUserNamed);
    lookup.SetName("SHELVES");
    ASSERT_NE(nullptr, manager->FindGroup(lookup));
    EXPECT_EQ(19, manager->FindGroup(lookup)->GetThickness());

    const CADObject holder(Host().Document().CreateGroup());
    manager->AttachGroupsTo(holder);
    int records = 0;
    for (DataObject d = holder.GetDataObject(MakeTag('F', 'R', 'C', 'L')); d.IsValid();
         d = holder.GetNextDataObject(d, MakeTag('F', 'R', 'C', 'L')))
        ++records;
    EXPECT_EQ(2, records);
    manager->ClearGroups();
    EXPECT_EQ(nullptr, manager->FindGroup(lookup));
}

}  // namespace
