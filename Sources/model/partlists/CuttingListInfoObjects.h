#pragma once
// Cutting-list records on drawing objects: attaching, collecting, stamping a position, and the values a
// multiple selection has in common.

#include <cstdint>
#include <functional>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CADObject;
class CNCInfo;
class CuttingListInfo;
class CuttingListInfos;

// A new "FRCL" object on the object with a copy of the record, and the NC information when it has any.
void WriteCuttingListInfo(const CADObject& object, const CuttingListInfo& record, CNCInfo& nc);
// The object carries a cutting-list record among its "FRCL" objects.
bool HasCuttingListRecord(MCObjectHandle object);
// Every "FRCL" object of the object, and with them its "HAVP" markers.
void RemoveCuttingListRecords(const CADObject& object);
// The object's "FRCL" objects (the unit model's among them) give way to one with the record; the NC
// information is written when it has any, else the object's own stays.
void ReplaceCuttingListRecord(const CADObject& object, const CuttingListInfo& record, CNCInfo& nc);
void ReplaceCuttingListRecord(MCObjectHandle object, const CuttingListInfo& record, CNCInfo& nc);
// Appends every cutting-list record of the object, in the order of its "FRCL" objects and in the host's
// character set, to `records`, then loads the object's NC information (kept as it was when it has none).
// A record shorter than its version's layout is skipped. True when a record was appended.
bool ReadCuttingListRecords(MCObjectHandle object, CuttingListInfos& records, CNCInfo& nc);
// The list takes ownership.
void AppendCuttingListRecord(CuttingListInfos& records, CuttingListInfo* record);
// Reads every cutting-list record of the object into `record` (a later one wins) in the host's
// character set, then the object's NC information. True when a record was read.
bool CollectCuttingListInfo(MCObjectHandle object, CuttingListInfo& record, CNCInfo& nc);
// Every cutting-list record of the object, in their order, in the host's character set.
void ReadCuttingListInfos(MCObjectHandle object, CuttingListInfos& records);
// The first cutting-list record of the object, then its NC information. True when a record was read.
bool ReadFirstCuttingListInfo(MCObjectHandle object, CuttingListInfo& record, CNCInfo& nc);
// The first object carrying "FRCL" objects, from `object` on through its list and into every container.
bool CollectCuttingListInfoInTree(MCObjectHandle object, CuttingListInfo& record, CNCInfo& nc);
// Every cutting-list record in the object and the objects inside it (not its list), depth first, read,
// changed and written back: a frame's parts are numbered among the boards of their cabinet.
void ChangeCuttingListRecordsInTree(MCObjectHandle object, const std::function<void(CuttingListInfo&)>& change);
// The record of the object, of the first part inside a symbol's definition or of a group's first part:
// the position (when given) is set, the part kind becomes 1003 (1022 stays) and the serial number 0.
bool StampCuttingListPosition(MCObjectHandle object, const char* position);
// A placed handle's record takes the unit's short text: the same stamp.
inline bool TagHandlePartRecord(MCObjectHandle object, const char* text) { return StampCuttingListPosition(object, text); }

// Keeps in one record what every merged record has in common; fields that differ get their empty
// value (grain and part kind keep theirs).
class CommonCuttingListValues {
public:
    static constexpr int kGroupCount = 49;

    void Start(CuttingListInfo* common);
    void Merge(const CuttingListInfo& other);
    // Still common.
    bool IsCommon(int group) const { return group >= 0 && group < kGroupCount && fCommon[group] != 0; }

private:
    CuttingListInfo* fRecord = nullptr;
    uint8_t fCommon[kGroupCount] = {};
};
