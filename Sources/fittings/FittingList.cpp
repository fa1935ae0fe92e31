#include "fittings/FittingList.h"

#include <algorithm>

#include "hostobjects/CADObject.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
constexpr size_t kMaxRecords = 32767;

bool Matches(const FittingRecord& r, uint32_t code, int32_t id, char side)
{
    return (code == FittingList::kAnyCode || r.GetComponentCode() == code) &&
           (id == FittingList::kAnyId || r.GetComponentId() == id) &&
           (side == FittingList::kAnySide || r.GetSide() == side);
}

}  // namespace

int16_t FittingList::Add(const FittingRecord& record)
{
    if (fRecords.size() >= kMaxRecords)
        return 0;
    fRecords.push_back(record);
    return GetCount();
}

FittingRecord* FittingList::GetAt(int16_t index)
{
    return index >= 0 && index < GetCount() ? &fRecords[size_t(index)] : nullptr;
}

int16_t FittingList::RemoveAt(int16_t index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    fRecords.erase(fRecords.begin() + index);
    return 1;
}

void FittingList::MarkRemovedAt(int16_t index)
{
    if (FittingRecord* r = GetAt(index))
        r->SetFittingKind(kRemovedKind);
}

void FittingList::PurgeMarked()
{
    fRecords.erase(std::remove_if(fRecords.begin(), fRecords.end(),
                                  [](const FittingRecord& r) { return r.GetFittingKind() == kRemovedKind; }),
                   fRecords.end());
}

bool FittingList::ReplaceMatching(const FittingRecord& record)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == record.GetComponentCode() && r.GetComponentId() == record.GetComponentId() &&
            r.GetSide() == record.GetSide()) {
            r = record;
            return true;
        }
    return false;
}

FittingRecord* FittingList::Find(uint32_t code, int32_t id, char side, int16_t kind)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == code && (id == -1 || r.GetComponentId() == id) &&
            (side == kAnySide || r.GetSide() == side) && (kind == kAnyKind || r.GetFittingKind() == kind))
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindNth(uint32_t code, int32_t id, int16_t n, char side)
{
    int16_t seen = 0;
    for (FittingRecord& r : fRecords)
        if (Matches(r, code, id, side) && seen++ == n)
            return &r;
    return nullptr;
}

FittingRecord* FittingList::AddUnique(const FittingRecord& record)
{
    if (!IsNotDuplicate(record) || Add(record) == 0)
        return nullptr;
    return &fRecords.back();
}

bool FittingList::IsNotDuplicate(const FittingRecord& record) const
{
    static constexpr uint32_t kCarcass = MakeTag('B', 'O', 'X', 'X');
    const int16_t kind = record.GetFittingKind();
    const bool leveller = kind == 20 || kind == 30 || kind == 31;
    const bool connector = kind == 0 || kind == 6 || kind == 7 || kind == 8 || kind == 16;
    for (const FittingRecord& r : fRecords) {
        if (r.GetFittingKind() != kind || r.GetSide() != record.GetSide())
            continue;
        if (leveller && r.GetComponentCode() == record.GetComponentCode())
            return false;
        if (connector && r.GetComponentCode() == kCarcass && record.GetComponentCode() == kCarcass)
            return false;
    }
    return true;
}

void FittingList::MirrorSides()
{
    for (FittingRecord& r : fRecords) {
        switch (r.GetSide()) {
        case 'l': r.SetSide('r'); break;
        case 'r': r.SetSide('l'); break;
        case 'L': r.SetSide('R'); break;
        case 'R': r.SetSide('L'); break;
        default: break;
        }
    }
}

FittingRecord* FittingList::FindOfKind(uint32_t code, int32_t id, char side, int16_t kind)
{
    for (FittingRecord& r : fRecords)
        if (Matches(r, code, id, side) && r.GetFittingKind() == kind)
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindByKind(int16_t kind, int32_t id, char side)
{
    for (FittingRecord& r : fRecords)
        if (r.GetFittingKind() == kind && Matches(r, kAnyCode, id, side))
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindByComponentId(int32_t id)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentId() == id)
            return &r;
    return nullptr;
}

int16_t FittingList::CountMatching(uint32_t code, int32_t id, char side) const
{
    return int16_t(std::count_if(fRecords.begin(), fRecords.end(),
                                 [&](const FittingRecord& r) { return Matches(r, code, id, side); }));
}

int16_t FittingList::RemoveMatching(uint32_t code, int32_t id, char side)
{
    const size_t before = fRecords.size();
    fRecords.erase(std::remove_if(fRecords.begin(), fRecords.end(),
                                  [&](const FittingRecord& r) {
                                      return r.GetComponentCode() == code && Matches(r, kAnyCode, id, side);
                                  }),
                   fRecords.end());
    return int16_t(before - fRecords.size());
}

int16_t FittingList::RemoveCarcassFittings()
{
    constexpr uint32_t kCarcassCode = MakeTag('B', 'O', 'X', 'X');
    int16_t removed = 0;
    for (char side : {'l', 'L', 'r', 'R', 'm', 's', 'u', 'c'})
        removed = int16_t(removed + RemoveMatching(kCarcassCode, -1, side));
    return removed;
}

void UnitFittingsList::ReadRecord(DataObject& stored, FittingRecord& record, CabinetUnit* unit)
{
    record.ReadHeader(stored);
    fStoredVersion = record.GetVersion();
    if (record.ReadFromStored(stored) == 1 && unit)
        unit->SetNewerVersionFound(1);
}

std::optional<DataObject> UnitFittingsList::WriteRecord(FittingRecord& record)
{
    DataObject object(FittingRecord::kRecordSize, kRecordObjectTag);
    if (!object.IsValid())
        return std::nullopt;
    record.WriteToStored(object);
    return object;
}
