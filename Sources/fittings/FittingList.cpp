/*
 * Holds a unit's fitting records in one vector and searches, adds, replaces, copies and removes
 * them by component code, component id, side and kind. Methods that return a FittingRecord pointer
 * point into that vector, so adding or removing records can invalidate it. Which arguments accept
 * an "any" value differs between methods, and so does the test for duplicates. The
 * UnitFittingsList methods exchange single records with stored data objects, and the Complete
 * methods fill a record from the catalogue tables.
 */
#include "fittings/FittingList.h"

#include "fittings/BeschlagFilter.h"
#include "fronts/FrontNode.h"

#include <algorithm>
#include <memory>

#include "database/FittingTypeTables.h"
#include "database/SQLTableList.h"
#include "database/SQLiteTable.h"
#include "fittings/services/BeschlagsInfoInterface.h"
#include "hostobjects/CADObject.h"
#include "model/services/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// The largest int16_t value: counts and indices are passed as int16_t, and the cap keeps them from
// overflowing.
constexpr size_t kMaxRecords = 32767;

// Each of the three arguments can be a wildcard independently of the others. The kind is not
// compared, so callers that care about it test it themselves.
bool Matches(const FittingRecord& r, uint32_t code, int32_t id, char side)
{
    return (code == FittingList::kAnyCode || r.GetComponentCode() == code) &&
           (id == FittingList::kAnyId || r.GetComponentId() == id) &&
           (side == FittingList::kAnySide || r.GetSide() == side);
}

}  // namespace

// Returns the new count, which is at least 1, so 0 clearly means that the list was full and
// nothing was added.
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

// Returns the number of records removed, 0 or 1. Later records move down by one index.
int16_t FittingList::RemoveAt(int16_t index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    fRecords.erase(fRecords.begin() + index);
    return 1;
}

// The record keeps its place until PurgeMarked runs, so a loop over indices can mark records
// without shifting the rest. Its former kind is overwritten.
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

// The kind is not compared: the first record with the same code, id and side is overwritten whole,
// including its kind. On false nothing has been added.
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

// The code must match exactly, while id, side and kind can each be left open. The first match in
// list order wins.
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

// Returns the stored copy, or null when the record is a duplicate or the list is full.
FittingRecord* FittingList::AddUnique(const FittingRecord& record)
{
    if (!IsNotDuplicate(record) || Add(record) == 0)
        return nullptr;
    return &fRecords.back();
}

// Component ids are ignored here. For kinds 20, 30 and 31 a second record with the same kind, side
// and code is a duplicate even under another id; for the connector kinds this holds only between
// two carcass records. Other kinds are never duplicates, so two equal records of kind 1 are both
// accepted.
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

// Each record is switched once, so an 'l' turned into 'r' is not turned back. The letters m, s, u
// and c stay unchanged.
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

// Unlike Find, this accepts kAnyCode as a wildcard but compares the kind exactly.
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

// The narrowing is harmless because Add keeps the list within the int16_t range.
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
                                      // The exact comparison comes first because Matches is given
                                      // kAnyCode: a caller passing kAnyCode does not thereby
                                      // remove the records of all components.
                                      return r.GetComponentCode() == code && Matches(r, kAnyCode, id, side);
                                  }),
                   fRecords.end());
    return int16_t(before - fRecords.size());
}

int16_t FittingList::RemoveCarcassFittings()
{
    constexpr uint32_t kCarcassCode = MakeTag('B', 'O', 'X', 'X');
    int16_t removed = 0;
    // Removal goes side by side, so carcass records with a letter outside these eight stay in the
    // list.
    for (char side : {'l', 'L', 'r', 'R', 'm', 's', 'u', 'c'})
        removed = int16_t(removed + RemoveMatching(kCarcassCode, -1, side));
    return removed;
}

// fStoredVersion is overwritten by each call and so holds the version of the record read last. A
// result of 1 from ReadFromStored is reported to the unit, if there is one.
void UnitFittingsList::ReadRecord(DataObject& stored, FittingRecord& record, CabinetUnit* unit)
{
    record.ReadHeader(stored);
    fStoredVersion = record.GetVersion();
    if (record.ReadFromStored(stored) == 1 && unit)
        unit->SetNewerVersionFound(1);
}

// An empty optional means that the data object could not be created; nothing was written then.
std::optional<DataObject> UnitFittingsList::WriteRecord(FittingRecord& record)
{
    DataObject object(FittingRecord::kRecordSize, kRecordObjectTag);
    if (!object.IsValid())
        return std::nullopt;
    record.WriteToStored(object);
    return object;
}

// ---- records of front nodes ----

namespace {

constexpr uint32_t kDividerCode = MakeTag('F', 'A', 'U', 'F');
// Added to a component id to form a second id, which RemoveLockFittings also clears: id 5 gives
// 987654326.
constexpr int32_t kSecondLeafOffset = 987654321;

// Without withUpper just the lower-case letters change places, and 'L' and 'R' are returned as
// they came.
char SwapLeftRight(char side, bool withUpper)
{
    switch (side) {
    case 'l': return 'r';
    case 'r': return 'l';
    case 'L': return withUpper ? 'R' : side;
    case 'R': return withUpper ? 'L' : side;
    default: return side;
    }
}

// Kinds that belong to a divider and so need a node that holds one.
bool NeedsDividerNode(const FittingRecord& r)
{
    const int16_t k = r.GetFittingKind();
    if (k == 0 || k == 3 || k == 6 || k == 7 || k == 8)
        return true;
    const uint32_t code = r.GetComponentCode();
    // Kind 16 depends on the component code: with either of these two codes it needs no divider.
    return k == 16 && code != MakeTag('D', 'R', 'V', 'V') && code != MakeTag('D', 'R', 'V', 'H');
}

// A null node, a node without parent or a first child counts as holding none, whatever HasDivider
// would answer.
bool HoldsDivider(const FrontNode* node)
{
    return node && node->GetParent() && !node->IsFirstChild() && node->HasDivider();
}

}  // namespace

int16_t FittingList::RemoveByText(uint32_t code, int32_t id, int16_t kind, char side, const char* text)
{
    int16_t removed = 0;
    // Runs from the end so that erasing does not shift records still to be visited. The test
    // happens before the decrement, which lets the unsigned index stop after 0.
    for (size_t i = fRecords.size(); i-- > 0;) {
        const FittingRecord& r = fRecords[i];
        if (r.GetComponentCode() != code || (id != kAnyId && r.GetComponentId() != id) ||
            (kind != kAnyKind && r.GetFittingKind() != kind) || (side != kAnySide && r.GetSide() != side))
            continue;
        // The text may equal either the order number or the article id; a null text leaves both
        // open.
        if (text && r.GetOrderNumber() != TXString(text) && r.GetArticleId() != TXString(text))
            continue;
        fRecords.erase(fRecords.begin() + std::ptrdiff_t(i));
        ++removed;
    }
    return removed;
}

// The result is the size of the list, not the number of records changed.
int16_t FittingList::SwapDividerSides(int32_t id)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == kDividerCode && r.GetComponentId() == id)
            r.SetSide(SwapLeftRight(r.GetSide(), false));
    return GetCount();
}

// Stricter about identity than IsNotDuplicate: id, kind, code and side must all agree before a
// record counts as present, for any kind. Null means that the node lacks a needed divider, the
// record exists already or the list is full.
FittingRecord* FittingList::AddForNodeIfMissing(const FrontNode* node, const FittingRecord& record)
{
    if (NeedsDividerNode(record) && !HoldsDivider(node))
        return nullptr;
    for (FittingRecord& r : fRecords)
        if (r.GetComponentId() == record.GetComponentId() && r.GetFittingKind() == record.GetFittingKind() &&
            r.GetComponentCode() == record.GetComponentCode() && r.GetSide() == record.GetSide())
            return nullptr;
    if (Add(record) == 0)
        return nullptr;
    return &fRecords.back();
}

int16_t FittingList::AddForNode(const FrontNode* node, const FittingRecord& record)
{
    return AddForNodeIfMissing(node, record) ? 1 : 0;
}

void FittingList::MoveDividerFittings(const FrontNode& source, int32_t destinationId)
{
    // The destination's own divider fittings go first so that they do not mix with the moved ones.
    // destinationId must differ from the source's id, or this step would take the records to be
    // moved.
    RemoveMatching(kDividerCode, destinationId, kAnySide);
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == kDividerCode && r.GetComponentId() == source.GetId()) {
            r.SetComponentId(destinationId);
            // For a paired source the upper-case sides are swapped along with the lower-case ones.
            if (source.IsPaired())
                r.SetSide(SwapLeftRight(r.GetSide(), true));
        }
}

void FittingList::CopyDividerFittings(int32_t destinationId, int32_t sourceId, const BeschlagFilter* filter)
{
    RemoveMatching(kDividerCode, destinationId, kAnySide);
    // A null filter copies nothing, but the destination has already been cleared.
    if (!filter)
        return;
    // Copies are collected apart because Add can reallocate fRecords, which would break the loop
    // running over it.
    std::vector<FittingRecord> copies;
    for (const FittingRecord& r : fRecords)
        if (r.GetComponentCode() == kDividerCode && r.GetComponentId() == sourceId && filter->Accepts(r)) {
            copies.push_back(r);
            copies.back().SetComponentId(destinationId);
        }
    for (const FittingRecord& r : copies)
        Add(r);
}

void FittingList::CopyDividerFittingsOfSide(int32_t destinationId, char destinationSide, int32_t sourceId,
                                            char sourceSide, const BeschlagFilter* filter)
{
    // Clears just the destination side, so copying from 'l' to 'r' within one component id works;
    // the same id and side for both would remove the source first.
    RemoveMatching(kDividerCode, destinationId, destinationSide);
    if (!filter)
        return;
    std::vector<FittingRecord> copies;
    for (const FittingRecord& r : fRecords)
        if (r.GetComponentCode() == kDividerCode && r.GetComponentId() == sourceId && r.GetSide() == sourceSide &&
            filter->Accepts(r)) {
            copies.push_back(r);
            copies.back().SetComponentId(destinationId);
            copies.back().SetSide(destinationSide);
        }
    for (const FittingRecord& r : copies)
        Add(r);
}

// Clears three component codes, each under the id itself and under the id plus kSecondLeafOffset,
// and returns the total removed.
int16_t FittingList::RemoveLockFittings(int32_t id)
{
    int16_t removed = 0;
    for (uint32_t code : {MakeTag('S', 'H', 'K', 'A'), MakeTag('S', 'H', 'E', 'I'), MakeTag('S', 'H', 'S', 'T')})
        for (int32_t which : {id, id + kSecondLeafOffset})
            removed = int16_t(removed + RemoveMatching(code, which, kAnySide));
    return removed;
}

// ---- catalogue completion ----

namespace {

// The record filled by the table of the kind, on a copy, so that a failed fill leaves the record whole.
bool FillFromKindTable(FittingRecord& record, int32_t kind, const TXString& articleId, const TXString& orderNumber,
                       const TXString& supplier)
{
    std::unique_ptr<BeschlagsInfoInterface> table(CreateFittingsInfoForFittingType(kind));
    if (!table)
        return false;
    FittingRecord filled = record;
    if (!table->FillFittingRecord(articleId, orderNumber, supplier, &filled))
        return false;
    record = filled;
    return true;
}

bool FillFromNamedTable(FittingRecord& record, const char* tableName, const TXString& articleId,
                        const TXString& orderNumber, const TXString& supplier)
{
    std::unique_ptr<SQLiteTable> table(MakeSQLTable(tableName));
    // The cast gives null both for a missing table and for one without the catalogue interface.
    // info borrows from table, which has to live until the fill is done.
    auto* info = dynamic_cast<BeschlagsInfoInterface*>(table.get());
    if (!info)
        return false;
    FittingRecord filled = record;
    if (!info->FillFittingRecord(articleId, orderNumber, supplier, &filled))
        return false;
    record = filled;
    return true;
}

bool FillFromOwnKind(FittingRecord& record)
{
    return FillFromKindTable(record, record.GetFittingKind(), record.GetArticleId(), record.GetOrderNumber(),
                             record.GetSupplier());
}

}  // namespace

// Wider than the connector set in IsNotDuplicate, which leaves out kind 3.
bool IsConnectorFittingKind(int kind) { return kind == 0 || kind == 3 || kind == 6 || kind == 7 || kind == 8 || kind == 16; }

bool IsClothesRailFittingKind(int kind) { return kind == 13 || kind == 14; }

// This and the next three methods share one path: the record's own kind chooses the table, and its
// own article id, order number and supplier choose the entry. On false the record is unchanged.
bool FittingList::CompleteDoorFitting(FittingRecord& record) { return FillFromOwnKind(record); }

bool FittingList::CompleteRunnerFitting(FittingRecord& record) { return FillFromOwnKind(record); }

bool FittingList::CompleteClothesRailFitting(FittingRecord& record) { return FillFromOwnKind(record); }

bool FittingList::CompleteConnectorFitting(FittingRecord& record) { return FillFromOwnKind(record); }

bool FittingList::CompleteClipFitting(FittingRecord& record, const TXString& baseArticleId,
                                      const TXString& baseOrderNumber)
{
    const bool clip = FillFromNamedTable(record, "clipsfront", record.GetArticleId(), record.GetOrderNumber(),
                                         record.GetSupplier());
    // The clip base fills a scratch record: only its article and order number are kept, in the second
    // accessory group.
    FittingRecord base = record;
    // The supplier is read after the clip fill, so the base is looked up under whatever supplier
    // the record has by then.
    const bool filled = FillFromNamedTable(base, "clipbase", baseArticleId, baseOrderNumber, record.GetSupplier());
    if (filled) {
        record.SetSecondAccessoryId(base.GetArticleId());
        record.SetDetailText(1, base.GetOrderNumber());
    }
    // One successful fill is enough for true, so a caller cannot tell from the result which of the
    // two parts was found.
    return clip || filled;
}
