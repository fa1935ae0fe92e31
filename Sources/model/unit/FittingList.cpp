/*
 * Keeps a unit's fittings as one flat list of records and finds, adds, removes, copies and
 * refreshes them. A record is addressed by component code, component id, side letter and fitting
 * kind, and most operations are a linear scan in which the first match wins. Finders hand out
 * pointers into the list's storage, which adding or removing can make invalid, so code that copies
 * a fitting takes it by value first. UnitFittingsList wraps such a list: it refreshes each record
 * from the catalogue while reading, settles missing suppliers afterwards, and holds a backup for a
 * cancelled edit.
 */
#include "model/unit/FittingList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/Frontbefestigungen.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/SQLiteTable.h"
#include "model/fittings/BeschlagFilter.h"
#include "model/fittings/FittingsTableCache.h"
#include "model/records/FrontTreeNodes.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/tables/Bodenprofile.h"
#include "model/records/MillimetreScale.h"
#include "model/records/MillimetreScale.h"
#include "hostobjects/objects/CADObject.h"
#include "database/tables/Rueckwaende.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// Positions and counts travel as int16_t, whose greatest value is 32767; one record more could no
// longer be counted.
constexpr size_t kMaxRecords = 32767;
// Added to a node's id to form the id under which the second leaf's lock fittings are filed: node
// 12 also owns 987654333. Node ids above 1159829326 would overflow int32_t.
constexpr int32_t kSecondLeafOffset = 987654321;

constexpr uint32_t kCodeBACK = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kCodeBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kCodeDOOR = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kCodeDRVH = MakeTag('D', 'R', 'V', 'H');
constexpr uint32_t kCodeDRVV = MakeTag('D', 'R', 'V', 'V');
constexpr uint32_t kCodeDRWZ = MakeTag('D', 'R', 'W', 'Z');
constexpr uint32_t kCodeFAUF = MakeTag('F', 'A', 'U', 'F');
constexpr uint32_t kCodeFRBL = MakeTag('F', 'R', 'B', 'L');
constexpr uint32_t kCodePLIN = MakeTag('P', 'L', 'I', 'N');
constexpr uint32_t kCodeSHEI = MakeTag('S', 'H', 'E', 'I');
constexpr uint32_t kCodeSHKA = MakeTag('S', 'H', 'K', 'A');
constexpr uint32_t kCodeSHST = MakeTag('S', 'H', 'S', 'T');

// The sides that RemoveCarcassSideFittings and RemoveNodeFittings go through. The blank side is
// not among them, so records with side ' ' survive both.
constexpr char kSideLetters[] = {'l', 'L', 'r', 'R', 'm', 's', 'u', 'c'};

// Code 0, id -123456 and side '*' are wildcards.
bool Matches(const FittingRecord& r, uint32_t code, int32_t id, char side)
{
    return (code == FittingList::kAnyCode || r.GetComponentCode() == code) &&
           (id == FittingList::kAnyId || r.GetComponentId() == id) &&
           (side == FittingList::kAnySide || r.GetSide() == side);
}

bool IsOneOf(int16_t kind, std::initializer_list<int16_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// ---- the list ----

int16_t FittingList::Add(const FittingRecord& record)
{
    // The answer is the new count, which is also the record's position counted from 1, so 0 can
    // mean that the list is full. A successful call may move the storage and make earlier record
    // pointers invalid.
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

// Overwrites the kind and leaves the record in its place, so positions stay valid during a loop
// over the list. Until PurgeMarked runs, searches that ignore the kind, such as CountMatching,
// still find it.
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
    // The kind is not compared: the first record with the same code, id and side is overwritten
    // even if it is a different kind of fitting. When none matches, nothing is added.
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == record.GetComponentCode() && r.GetComponentId() == record.GetComponentId() &&
            r.GetSide() == record.GetSide()) {
            r = record;
            return true;
        }
    return false;
}

// ---- finding ----

FittingRecord* FittingList::Find(uint32_t code, int32_t id, char side, int16_t kind)
{
    // The wildcards differ from those of Matches: -1 stands for any id, the kind may be left open,
    // and the code has to be given, since 0 would only match a record whose code is 0.
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == code && (id == -1 || r.GetComponentId() == id) &&
            (side == kAnySide || r.GetSide() == side) && (kind == kAnyKind || r.GetFittingKind() == kind))
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindNth(uint32_t code, int32_t id, int16_t n, char side)
{
    // n counts from 0 and only matches advance the counter, so n = 2 gives the third match in list
    // order, and null when there are fewer than three.
    int16_t seen = 0;
    for (FittingRecord& r : fRecords)
        if (Matches(r, code, id, side) && seen++ == n)
            return &r;
    return nullptr;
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

// The side is accepted but not used. idFlag only chooses: -1 ignores the id, and with another
// value it is id, not idFlag, that is compared.
FittingRecord* FittingList::FindIgnoringSide(uint32_t code, int32_t idFlag, int32_t id, char, int16_t kind)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == code && r.GetFittingKind() == kind && (idFlag == -1 || r.GetComponentId() == id))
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

FittingRecord* FittingList::FindKindWithId(int16_t kind, int32_t id)
{
    for (FittingRecord& r : fRecords)
        if (r.GetFittingKind() == kind && r.GetComponentId() == id)
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindWithCodeKindId(uint32_t code, int16_t kind, int32_t id)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == code && r.GetFittingKind() == kind && r.GetComponentId() == id)
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindBlindFrontClips(int32_t id) { return FindWithCodeKindId(kCodeFRBL, 33, id); }

FittingRecord* FittingList::FindDoorHinge(int32_t id)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == kCodeDOOR && r.GetComponentId() == id &&
            IsOneOf(r.GetFittingKind(), {2, 21, 22, 23, 24}))
            return &r;
    return nullptr;
}

FittingRecord* FittingList::FindDoorFitting(int32_t id, int16_t kind) { return FindWithCodeKindId(kCodeDOOR, kind, id); }

FittingRecord* FittingList::FindLockBox(int32_t nodeId)
{
    // The first leaf's box wins; the offset id is tried only when the node's own id has none.
    if (FittingRecord* box = Find(kCodeSHKA, nodeId, ' ', 36))
        return box;
    return Find(kCodeSHKA, nodeId + kSecondLeafOffset, ' ', 36);
}

// ---- tests, counts, reading ----

int16_t FittingList::CountMatching(uint32_t code, int32_t id, char side) const
{
    return int16_t(std::count_if(fRecords.begin(), fRecords.end(),
                                 [&](const FittingRecord& r) { return Matches(r, code, id, side); }));
}

bool FittingList::HasSlide(int32_t id) { return FindNth(kCodeDRWZ, id, 0, kAnySide) != nullptr; }

// Counts blank-sided records too, which HasCornerConnectors does not: a node whose only fitting
// has side ' ' answers true here and false there. Sides such as 'm' or 'u' count in neither.
bool FittingList::HasFrontNodeFittings(int32_t nodeId)
{
    for (const FittingRecord& r : fRecords)
        if (Matches(r, kCodeFAUF, nodeId, kAnySide) && std::string_view("lLrR ").find(r.GetSide()) != std::string_view::npos)
            return true;
    return false;
}

bool FittingList::HasCornerConnectors(int32_t nodeId) const
{
    for (const FittingRecord& r : fRecords)
        if (Matches(r, kCodeFAUF, nodeId, kAnySide) && std::string_view("lLrR").find(r.GetSide()) != std::string_view::npos)
            return true;
    return false;
}

TXString FittingList::GetArticleIdOfKind(uint32_t code, int32_t id, char side, int16_t kind)
{
    const FittingRecord* r = FindOfKind(code, id, side, kind);
    return r ? r->GetArticleId() : TXString();
}

int16_t FittingList::GetQuantityOfKind(uint32_t code, int32_t id, char side, int16_t kind)
{
    const FittingRecord* r = FindOfKind(code, id, side, kind);
    return r ? r->GetQuantity() : 0;
}

// Appends to pointers without clearing it first. The answer is the length of the whole list; the
// number found is what was appended. The pointers hold only until the list changes.
int16_t FittingList::CollectByComponentId(int32_t id, std::vector<FittingRecord*>& pointers)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentId() == id)
            pointers.push_back(&r);
    return GetCount();
}

// ---- removing ----

int16_t FittingList::RemoveMatching(uint32_t code, int32_t id, char side)
{
    const size_t before = fRecords.size();
    fRecords.erase(std::remove_if(fRecords.begin(), fRecords.end(),
                                  [&](const FittingRecord& r) {
                                      // The code is compared on its own and Matches gets the
                                      // wildcard, so passing kAnyCode does not clear all
                                      // components; it takes only records whose code is 0.
                                      return r.GetComponentCode() == code && Matches(r, kAnyCode, id, side);
                                  }),
                   fRecords.end());
    return int16_t(before - fRecords.size());
}

int16_t FittingList::RemoveAllButFirst(uint32_t code, int32_t id, int16_t keep, char side)
{
    int16_t seen = 0;
    const size_t before = fRecords.size();
    // The counter is captured by reference, so copies the algorithm makes of the predicate share
    // it. Only matches count: with keep = 1 and matches at positions 2, 5 and 7, the record at 2
    // stays and the other two go.
    fRecords.erase(std::remove_if(fRecords.begin(), fRecords.end(),
                                  [&](const FittingRecord& r) { return Matches(r, code, id, side) && seen++ >= keep; }),
                   fRecords.end());
    return int16_t(before - fRecords.size());
}

// Without a text every record that passes the four filters goes; with one, its order number or
// article id has to equal the text exactly. Only kind 39 is also compared by its accessories, the
// order number there against the text in the converted character set.
int16_t FittingList::RemoveByText(uint32_t code, int32_t id, int16_t kind, char side, const char* text)
{
    TXString hostText;
    if (text && kind == 39) {
        hostText = text;
        ConvertTextToMacCharset(hostText);
    }
    int16_t removed = 0;
    // Runs from the end because an erase moves the later records down; going forward, the record
    // after an erased one would be skipped.
    for (size_t i = fRecords.size(); i-- > 0;) {
        const FittingRecord& r = fRecords[i];
        if (r.GetComponentCode() != code || (id != kAnyId && r.GetComponentId() != id) ||
            (kind != kAnyKind && r.GetFittingKind() != kind) || (side != kAnySide && r.GetSide() != side))
            continue;
        bool remove = text == nullptr || r.GetOrderNumber().EqualExact(text) || r.GetArticleId().EqualExact(text);
        if (!remove && text && kind == 39)
            remove = r.GetFirstAccessoryId().EqualExact(text) || r.GetAccessoryOrderNumber1().EqualExact(hostText.view());
        if (!remove)
            continue;
        fRecords.erase(fRecords.begin() + std::ptrdiff_t(i));
        ++removed;
    }
    return removed;
}

// The id -1 is meant literally here, as RemoveByText's wildcard is kAnyId; only kind 0 goes, on
// whatever side.
int16_t FittingList::RemoveCarcassConnectors() { return RemoveByText(kCodeBOXX, -1, 0, kAnySide, nullptr); }

int16_t FittingList::RemoveCarcassSideFittings()
{
    int16_t removed = 0;
    for (char side : kSideLetters)
        removed = int16_t(removed + RemoveMatching(kCodeBOXX, -1, side));
    return removed;
}

// Clears one corner of the carcass. Kind 16 always goes, while kinds 0, 6, 7 and 8 go only when
// the corner has a bolt whose first accessory letter is 0. With such a bolt, a corner holding
// kinds 3, 6, 8 and 16 keeps only the 3; without a bolt it would lose only the 16.
int16_t FittingList::RemoveFittingsUnfitForMitre(char corner)
{
    constexpr int16_t kConnector = 0, kBolt = 6, kCap = 7, kSocket = 8, kPin = 16;
    const FittingRecord* bolt = Find(kCodeBOXX, -1, corner, kBolt);
    // Settled before the loop, because the loop may remove the bolt itself and the pointer does
    // not survive a removal.
    const bool connectorsFit = !bolt || bolt->GetFirstAccessoryLetter() != 0;
    int16_t removed = 0;
    // Goes backwards so that RemoveAt shifts only records already looked at.
    for (int16_t i = int16_t(GetCount() - 1); i >= 0; --i) {
        const FittingRecord& r = *GetAt(i);
        if (r.GetComponentCode() != kCodeBOXX || r.GetComponentId() != -1 || r.GetSide() != corner)
            continue;
        const int16_t kind = r.GetFittingKind();
        const bool connector = kind == kConnector || kind == kBolt || kind == kCap || kind == kSocket;
        if (kind == kPin || (connector && !connectorsFit)) {
            RemoveAt(i);
            ++removed;
        }
    }
    return removed;
}

int16_t FittingList::RemoveNodeSideFittings(char side) { return RemoveMatching(kCodeFAUF, -1, side); }

int16_t FittingList::RemoveNodeFittings()
{
    int16_t removed = 0;
    for (char side : kSideLetters)
        removed = int16_t(removed + RemoveNodeSideFittings(side));
    return removed;
}

int16_t FittingList::RemovePlinthFittings()
{
    return int16_t(RemoveMatching(kCodePLIN, -6, 'i') + RemoveMatching(kCodePLIN, -6, 'f'));
}

int16_t FittingList::RemovePlinthFittingsWithoutSide() { return RemoveMatching(kCodePLIN, -6, ' '); }

int16_t FittingList::RemoveBackFittings()
{
    // Each back's id with the side letters cleared for it: -7 has no 'b' and -8 has no 't', so a
    // record with one of those combinations stays.
    const struct {
        int32_t id;
        const char* sides;
    } backs[] = {{-5, "tbno"}, {-7, "not"}, {-8, "nob"}};
    int16_t removed = 0;
    for (const auto& back : backs)
        for (const char* side = back.sides; *side; ++side)
            removed = int16_t(removed + RemoveMatching(kCodeBACK, back.id, *side));
    return removed;
}

int16_t FittingList::RemoveLockFittings(int32_t nodeId)
{
    int16_t removed = 0;
    // Both leaves are cleared, each for all three lock codes, so this makes six passes. A node
    // without a second leaf has no records under the offset id and loses nothing there.
    for (int32_t id : {nodeId, nodeId + kSecondLeafOffset})
        for (uint32_t code : {kCodeSHKA, kCodeSHEI, kCodeSHST})
            removed = int16_t(removed + RemoveMatching(code, id, kAnySide));
    return removed;
}

// ---- adding with checks ----

namespace {

// The joint kinds a node takes only when it holds a divider.
bool FitsOnNode(const FrontNode* node, const FittingRecord& record)
{
    // A node that holds a divider takes any fitting. A null node counts as one without a divider
    // and goes on to the tests of the kind.
    if (node && FrontTreeNodes::HoldsDivider()(*node))
        return true;
    const int16_t kind = record.GetFittingKind();
    if (IsOneOf(kind, {0, 3, 6, 7, 8}))
        return false;
    // Without a divider, kind 16 is taken only for the two codes DRVV and DRVH; kinds that are
    // neither 16 nor in the list above pass.
    return kind != 16 || record.GetComponentCode() == kCodeDRVV || record.GetComponentCode() == kCodeDRVH;
}

bool SameNodeFitting(const FittingRecord& a, const FittingRecord& b)
{
    // The article is not compared, so another article of the same kind at the same place counts as
    // the same fitting.
    return a.GetComponentId() == b.GetComponentId() && a.GetFittingKind() == b.GetFittingKind() &&
           a.GetComponentCode() == b.GetComponentCode() && a.GetSide() == b.GetSide();
}

void TakeT3(FittingRecord& kept, const FittingRecord& record)
{
    // The first text that is not empty wins; later duplicates do not overwrite it.
    if (kept.GetT3().IsEmpty())
        kept.SetT3(record.GetT3());
}

}  // namespace

// This is more than a test: when it refuses a duplicate, it may hand the new record's T3 to the
// one already listed. The list itself does not grow.
bool FittingList::CheckNodeFitting(const FrontNode* node, const FittingRecord& record)
{
    if (!FitsOnNode(node, record))
        return false;
    for (FittingRecord& r : fRecords)
        if (SameNodeFitting(r, record)) {
            TakeT3(r, record);
            return false;
        }
    return true;
}

// Treats each entry as AddChecked would, but looks duplicates up in a hash index instead of
// scanning the list for each one, which matters when many node records arrive together.
void FittingList::AddCheckedAll(const std::vector<NodeRecord>& records)
{
    // Id, kind, code and side hashed into one key; the index holds the first of equal records, the one
    // a search of the list finds.
    auto key = [](const FittingRecord& r) {
        // The id fills the upper 32 bits and the code the lower ones; kind and side are multiplied
        // to spread them over the whole key. Different fittings can still share a key, which is
        // why find compares the records themselves.
        return (uint64_t(uint32_t(r.GetComponentId())) << 32 | uint64_t(r.GetComponentCode())) ^
               (uint64_t(uint16_t(r.GetFittingKind())) << 8 | uint64_t(uint8_t(r.GetSide()))) * 0x9E3779B97F4A7C15ull;
    };
    // Holds positions rather than pointers, because adding can move the records in memory.
    std::unordered_multimap<uint64_t, size_t> index;
    index.reserve(fRecords.size() + records.size());
    auto find = [&](const FittingRecord& record) -> FittingRecord* {
        for (auto [it, end] = index.equal_range(key(record)); it != end; ++it)
            if (SameNodeFitting(fRecords[it->second], record))
                return &fRecords[it->second];
        return nullptr;
    };
    auto add = [&](const FittingRecord& record) {
        // Has to be asked before Add. An entry without a node is appended even when it equals a
        // listed record, but then stays out of the index, so find keeps answering with the earlier
        // one.
        const bool first = !find(record);
        if (Add(record) != 0 && first)
            index.emplace(key(record), fRecords.size() - 1);
    };
    // Index what is already listed first, so that new entries are also checked against older ones.
    for (size_t i = 0; i < fRecords.size(); ++i)
        if (!find(fRecords[i]))
            index.emplace(key(fRecords[i]), i);
    for (const NodeRecord& r : records) {
        // Entries without a record are skipped. A null node switches off both the divider rule and
        // the search for duplicates.
        if (!r.record || (r.node && !FitsOnNode(r.node, *r.record)))
            continue;
        if (r.node) {
            // This also catches equal entries within the same batch: the second one only passes on
            // its T3 and is not added.
            if (FittingRecord* kept = find(*r.record)) {
                TakeT3(*kept, *r.record);
                continue;
            }
        }
        add(*r.record);
    }
}

// The component id plays no part. Kinds 20, 30 and 31 clash with the same kind, side and code, so
// two levellers with ids 5 and 9 count as duplicates. Kinds 0, 6, 7, 8 and 16 clash only when both
// records belong to BOXX. Other kinds always pass.
bool FittingList::IsNotDuplicate(const FittingRecord& record) const
{
    const int16_t kind = record.GetFittingKind();
    const bool leveller = IsOneOf(kind, {20, 30, 31});
    const bool connector = IsOneOf(kind, {0, 6, 7, 8, 16});
    for (const FittingRecord& r : fRecords) {
        if (r.GetFittingKind() != kind || r.GetSide() != record.GetSide())
            continue;
        if (leveller && r.GetComponentCode() == record.GetComponentCode())
            return false;
        if (connector && r.GetComponentCode() == kCodeBOXX && record.GetComponentCode() == kCodeBOXX)
            return false;
    }
    return true;
}

// A null node skips the checks altogether. Otherwise the answer is as for Add, the new count, with
// 0 for refused or full.
int16_t FittingList::AddChecked(const FrontNode* node, const FittingRecord& record)
{
    if (node && !CheckNodeFitting(node, record))
        return 0;
    return Add(record);
}

FittingRecord* FittingList::AddUnique(const FrontNode* node, const FittingRecord& record)
{
    // The node check comes first and may pass on T3 even though nothing is added in the end. The
    // pointer returned is good only until the list next changes.
    if ((node && !CheckNodeFitting(node, record)) || !IsNotDuplicate(record) || Add(record) == 0)
        return nullptr;
    return &fRecords.back();
}

// ---- copies ----
// Copies go to the end of the list, after every source, so the first n matches stay the sources.

int16_t FittingList::CopyMatchingToSide(uint32_t code, int32_t id, char side, char newSide, double thickness,
                                        double gap, double unused)
{
    // Counted once before the loop: if newSide also matches the search, the copies would otherwise
    // become sources and the loop would not end properly.
    const int16_t n = CountMatching(code, id, side);
    int16_t copied = 0;
    for (int16_t i = 0; i < n; ++i) {
        // A copy by value, since Add below may move the record it came from.
        FittingRecord copy = *FindNth(code, id, i, side);
        double offset = 0, centre = 0;
        // A wooden pin is copied only if it fits the new board. Only the yes or no is used here;
        // offset and centre are dropped.
        if (copy.GetFittingKind() == 16 && !CheckWoodenPinFits(copy, thickness, offset, centre, gap, unused))
            continue;
        copy.SetSide(newSide);
        if (Add(copy))
            ++copied;
    }
    return copied;
}

// Unlike CopyMatchingToSide, this does not test pins against a thickness, and it answers the
// number of sources even if the full list refused some copies.
int16_t FittingList::CopyAllMatchingToSide(uint32_t code, int32_t id, char side, char newSide)
{
    const int16_t n = CountMatching(code, id, side);
    for (int16_t i = 0; i < n; ++i) {
        FittingRecord copy = *FindNth(code, id, i, side);
        copy.SetSide(newSide);
        Add(copy);
    }
    return n;
}

int16_t FittingList::CopyMatchingToId(uint32_t code, int32_t id, int32_t newId, char side, char newSide)
{
    const int16_t n = CountMatching(code, id, side);
    int16_t copied = 0;
    for (int16_t i = 0; i < n; ++i) {
        FittingRecord copy = *FindNth(code, id, i, side);
        copy.SetComponentId(newId);
        copy.SetSide(newSide);
        if (Add(copy))
            ++copied;
    }
    return copied;
}

void FittingList::ReplaceNodeFittings(int32_t newId, int32_t id, const BeschlagFilter* filter)
{
    // The target is emptied before the sources are counted, so calling this with newId equal to id
    // leaves nothing to copy.
    RemoveMatching(kCodeFAUF, newId, kAnySide);
    // A null filter means remove only: the target ends up without node fittings.
    if (!filter)
        return;
    const int16_t n = CountMatching(kCodeFAUF, id, kAnySide);
    for (int16_t i = 0; i < n; ++i) {
        FittingRecord copy = *FindNth(kCodeFAUF, id, i, kAnySide);
        if (!filter->Accepts(copy))
            continue;
        copy.SetComponentId(newId);
        Add(copy);
    }
}

void FittingList::ReplaceNodeFittingsOfSide(int32_t newId, char newSide, int32_t id, char side,
                                            const BeschlagFilter* filter)
{
    // Only the one side of the target is emptied. Copying node 4's 'l' to node 7's 'r' replaces
    // what 7 had on 'r' and leaves its 'l' alone.
    RemoveMatching(kCodeFAUF, newId, newSide);
    if (!filter)
        return;
    const int16_t n = CountMatching(kCodeFAUF, id, side);
    for (int16_t i = 0; i < n; ++i) {
        FittingRecord copy = *FindNth(kCodeFAUF, id, i, side);
        if (!filter->Accepts(copy))
            continue;
        copy.SetComponentId(newId);
        copy.SetSide(newSide);
        Add(copy);
    }
}

int16_t FittingList::SwapNodeSides(int32_t nodeId)
{
    for (FittingRecord& r : fRecords)
        if (r.GetComponentCode() == kCodeFAUF && r.GetComponentId() == nodeId) {
            // The else matters: with two separate tests, an 'l' just turned into 'r' would be
            // turned back at once.
            if (r.GetSide() == 'l')
                r.SetSide('r');
            else if (r.GetSide() == 'r')
                r.SetSide('l');
        }
    return GetCount();
}

void FittingList::CopyDoorHinges(int32_t id, int32_t newId, const FrontNode* node)
{
    const FittingRecord* hinge = FindDoorHinge(id);
    if (!hinge)
        return;
    // Both copies are taken before the first AddUnique, because adding may move the storage that
    // hinge and plate point into.
    FittingRecord hingeCopy = *hinge;
    std::optional<FittingRecord> plateCopy;
    // The kind 9 record goes along only with a hinge; when the door has no hinge, the method has
    // already returned and copies neither.
    if (const FittingRecord* plate = FindDoorFitting(id, 9))
        plateCopy = *plate;
    hingeCopy.SetComponentId(newId);
    AddUnique(node, hingeCopy);
    if (plateCopy) {
        plateCopy->SetComponentId(newId);
        AddUnique(node, *plateCopy);
    }
}

void FittingList::CopyBlindFrontClips(int32_t id, int32_t newId, const FrontNode* node)
{
    for (char side : {'n', 'o', 't', 'b'})
        CopyBlindFrontClipSet(id, newId, node, side);
}

void FittingList::CopyBlindFrontClipSet(int32_t id, int32_t newId, const FrontNode* node, char side)
{
    // At most one record per side is copied, the first of kind 33; a side without one is passed
    // over.
    const FittingRecord* clips = Find(kCodeFRBL, id, side, 33);
    if (!clips)
        return;
    FittingRecord copy = *clips;
    copy.SetComponentId(newId);
    AddUnique(node, copy);
}

// ---- texts for dialogs ----

void FittingList::DescribeMatching(TXString& text, uint32_t code, int32_t id, char side, double& reference)
{
    const int16_t n = CountMatching(code, id, side);
    if (n == 0) {
        text = GetDialogControlString(kCtlNoFittingAssigned);
        return;
    }
    for (int16_t i = 0; i < n; ++i) {
        const FittingRecord* r = FindNth(code, id, i, side);
        const int16_t kind = r->GetFittingKind();
        // Matches of other kinds are left to DescribeOthers. If there are matches but none of kind
        // 0 or 16, the text stays as the caller passed it.
        if (kind != 0 && kind != 16)
            continue;
        if (i > 0)
            text += "\n";
        TXString label = r->GetOrderNumber();
        if (label.IsEmpty())
            label = r->GetCatalogueOrderNumber();
        // A record with quantity 2 and order number A1 gives "(2x) A1".
        text += TXString::Formatted("(%dx) %s", int(r->GetQuantity()), label.c_str());
        // -99999 marks a record without a value. Of several kind 0 records the last one with a
        // value decides, and without one the caller's reference stays.
        if (kind == 0 && r->GetD28() != -99999)
            reference = r->GetD28();
    }
}

FittingRecord* FittingList::DescribeOthers(TXString& text, uint32_t code, int32_t id)
{
    const int16_t n = CountMatching(code, id, kAnySide);
    if (n == 0) {
        text = GetDialogControlString(kCtlNoFittingAssigned);
        return nullptr;
    }
    FittingRecord* last = nullptr;
    for (int16_t i = 0; i < n; ++i) {
        last = FindNth(code, id, i, kAnySide);
        // The kinds skipped here still count for the answer: last is the final match in list
        // order, even if it adds no line to the text.
        if (IsOneOf(last->GetFittingKind(), {0, 13, 14, 16}))
            continue;
        if (i > 0)
            text += "\n";
        text += TXString::Formatted("(%dx) %s %s", int(last->GetQuantity()), last->GetOrderNumber().c_str(),
                                    last->GetDescription().c_str());
    }
    return last;
}

void FittingList::SetAccessoryOrderNumber(FittingRecord& record, int slotCode, const TXString& text)
{
    // Several slot codes share one of the four order number fields; a code without a case changes
    // nothing.
    switch (slotCode) {
    case 11: case 30: case 33: case 2001: case 2005: record.SetAccessoryOrderNumber1(text); break;
    case 10: case 31: case 2002: case 2006: record.SetAccessoryOrderNumber2(text); break;
    case 12: case 2003: case 2004: record.SetAccessoryOrderNumber3(text); break;
    case 32: case 2000: record.SetAccessoryOrderNumber4(text); break;
    default: break;
    }
}

// ---- catalogue refreshes ----

namespace {

// The record filled again by the table of the kind, on a copy, so that a failed fill leaves it whole.
bool FillFromKindTable(FittingRecord& record, int16_t kind)
{
    const auto table = FittingsTableCache::Info(kind);
    if (!table)
        return false;
    FittingRecord filled = record;
    // The search keys come from the untouched record, so they stay the same while the fill writes
    // into the copy.
    if (!table->FillFittingRecord(record.GetArticleId(), record.GetOrderNumber(), record.GetSupplier(), &filled))
        return false;
    record = filled;
    return true;
}

bool FillFromNamedTable(FittingRecord& record, const char* tableName, const TXString& articleId,
                        const TXString& orderNumber, const TXString& supplier)
{
    const auto table = FittingsTableCache::Named(tableName);
    // A dynamic_cast of a null pointer gives null, so the one test below covers both a missing
    // table and a table of another type.
    auto* info = dynamic_cast<BeschlagsInfoInterface*>(table.get());
    if (!info)
        return false;
    FittingRecord filled = record;
    if (!info->FillFittingRecord(articleId, orderNumber, supplier, &filled))
        return false;
    record = filled;
    return true;
}

// The two socket values (columns 1 and 2) of a socket's catalogue row.
bool FindSocketValues(const FittingRecord& socket, double& first, double& second)
{
    // first and second are written only when the row is found; on false the callers leave the
    // dowel as it is.
    const auto sockets = FittingsTableCache::Sales(8);
    if (!sockets || !sockets->FindByIdSupplier(socket.GetArticleId(), socket.GetOrderNumber(), socket.GetSupplier()))
        return false;
    first = sockets->GetDouble(1);
    second = sockets->GetDouble(2);
    return true;
}

}  // namespace

int FittingList::RefreshHingeFitting(FittingRecord& record)
{
    const int16_t kind = record.GetFittingKind();
    // The result of the fill is not looked at: an article that is not found keeps its stored
    // values, and the answer is 0 in either case.
    if (IsOneOf(kind, {2, 9, 21, 22, 23, 24, 25, 26, 27, 28}))
        FillFromKindTable(record, kind);
    return 0;
}

int FittingList::RefreshDrawerRunner(FittingRecord& record)
{
    if (record.GetFittingKind() != 1)
        return 0;
    // The catalogue gives one pair; the record's count is the user's (a general fitting may hold several).
    const int16_t quantity = record.GetQuantity();
    FillFromKindTable(record, 1);
    // Put back whether or not the fill succeeded, since a successful one may have replaced the
    // count.
    record.SetQuantity(quantity);
    // Each accessory group follows the catalogue: one no longer there ends empty. A group whose table is
    // not part of the build keeps its values.
    const auto table = FittingsTableCache::Info(10);
    if (auto* fixtures = dynamic_cast<Frontbefestigungen*>(table.get())) {
        // The group is set to its empty state first and then filled, so an article the table no
        // longer has leaves no old values behind.
        record.SetSecondAccessoryLetter('N');
        record.SetSecondAccessorySecondLetter(' ');
        record.SetSecondAccessoryValue(0);
        // Taken before the id is cleared, as it is the key for the search. The order number is not
        // cleared and serves as a key directly.
        const TXString fixture = record.GetSecondAccessoryId();
        record.SetSecondAccessoryId(TXString());
        fixtures->FillFrontFixture(fixture, record.GetAccessoryOrderNumber2(), record.GetSupplier(),
                                   record.GetArticleId(), record.GetT4(), &record);
    }
    // The numbers of tables and groups do not run in parallel: table 10 serves the second group,
    // 11 the first and 12 the third.
    const auto bottoms = FittingsTableCache::Info(11);
    if (auto* profiles = dynamic_cast<Bodenprofile*>(bottoms.get())) {
        record.SetFirstAccessoryLetter('N');
        record.SetFirstAccessoryValue(0);
        const TXString profile = record.GetFirstAccessoryId();
        record.SetFirstAccessoryId(TXString());
        profiles->FillFittingRecord(profile, record.GetAccessoryOrderNumber1(), record.GetSupplier(), &record);
    }
    const auto backs = FittingsTableCache::Info(12);
    if (auto* metalBacks = dynamic_cast<Rueckwaende*>(backs.get())) {
        record.SetThirdAccessoryLetter('N');
        record.SetThirdAccessoryValue(0);
        const TXString back = record.GetThirdAccessoryId();
        record.SetThirdAccessoryId(TXString());
        metalBacks->FillFittingRecord(back, record.GetAccessoryOrderNumber3(), record.GetSupplier(), &record);
    }
    return 0;
}

int FittingList::RefreshClothesRail(FittingRecord& record)
{
    const int16_t kind = record.GetFittingKind();
    if (kind == 13 || kind == 14)
        FillFromKindTable(record, kind);
    return 0;
}

// Refreshing one half of a joint can change the other. The dowel (kind 6) carries its socket's two
// values in D15 and D25, so they are set when either the dowel or the socket (kind 8) is
// refreshed; whichever comes later completes the pair.
int FittingList::RefreshConnectorFitting(FittingRecord& record)
{
    const int16_t kind = record.GetFittingKind();
    if (!IsOneOf(kind, {0, 3, 6, 7, 8, 16}))
        return 0;
    FillFromKindTable(record, kind);
    // The dowel and the socket of one joint: another component's pair may share the id and the side.
    double first = 0, second = 0;
    if (kind == 6) {
        // The partner is sought in the list, whereas the record passed in need not be there yet.
        // Without a socket the dowel keeps what the fill gave it.
        const FittingRecord* socket = FindOfKind(record.GetComponentCode(), record.GetComponentId(), record.GetSide(), 8);
        if (socket && FindSocketValues(*socket, first, second)) {
            record.SetD15(first);
            record.SetD25(second);
        }
    } else if (kind == 8) {
        // This changes a record of the list other than the one passed in; the socket itself gets
        // nothing from this step.
        FittingRecord* dowel = FindOfKind(record.GetComponentCode(), record.GetComponentId(), record.GetSide(), 6);
        if (dowel && FindSocketValues(record, first, second)) {
            dowel->SetD15(first);
            dowel->SetD25(second);
        }
    }
    return 0;
}

bool FittingList::CompleteClipFitting(FittingRecord& record, const TXString& baseArticleId,
                                      const TXString& baseOrderNumber)
{
    const bool clip = FillFromNamedTable(record, "clipsfront", record.GetArticleId(), record.GetOrderNumber(),
                                         record.GetSupplier());
    // The clip base fills a scratch record: only its article and order number are kept, in the second
    // accessory group.
    FittingRecord base = record;
    // Runs after the clip fill, so the base is sought under the supplier the record has by then. A
    // clip that was not found does not stop the base from being filled.
    const bool filled = FillFromNamedTable(base, "clipbase", baseArticleId, baseOrderNumber, record.GetSupplier());
    if (filled) {
        record.SetSecondAccessoryId(base.GetArticleId());
        record.SetAccessoryOrderNumber1(base.GetOrderNumber());
    }
    return clip || filled;
}

// Places a pin across a joint and tells whether it fits. A thickness of 0 stands for 19 mm. A
// positive thickness answers true with centre and offset shifted to suit; a negative one asks for
// a pin in the middle, which may be refused.
bool FittingList::CheckWoodenPinFits(const FittingRecord& record, double thickness, double& offset, double& centre,
                                     double gap, double)
{
    const double s = GetMillimetreScale();
    const double t = thickness == 0 ? 19 * s : thickness;
    // With D23 at 90 only the depth is tested: at scale 1, D14 = 15 needs a thickness of at least
    // 19. offset and centre are not written on this path, so callers have to initialise them.
    if (record.GetD23() == 90)
        return record.GetD14() + 4 * s <= t;
    // At scale 1 with D15 = 30 and no gap, c starts at 16. A thickness of 19 keeps it, since 18 is
    // not above 19, and o is 30 - 16 + 2 = 16. A thickness of 16 lowers c to 14, and o becomes 18.
    double c = record.GetD15() / 2 + s;
    if (gap != 0) {
        if (c + gap > std::fabs(t))
            c = std::fabs(t) - gap;
    } else if (c + 2 * s > std::fabs(t)) {
        c = std::fabs(t) - 2 * s;
    }
    const double o = record.GetD15() - c + 2 * s;
    if (t >= 0) {
        centre = c;
        offset = o;
        return true;
    }
    // The shift cancels out in the mean, leaving D15 / 2 plus one scale unit. With D15 = 30 that
    // is 16, so -19 fits and -16 does not, because the comparison is strict.
    const double middle = (o + c) / 2;
    centre = offset = middle;
    return -t > middle;
}

// These are the six kinds that RefreshConnectorFitting lets through; a change to one list concerns
// the other.
bool IsConnectorFittingKind(int kind) { return kind == 0 || kind == 3 || kind == 6 || kind == 7 || kind == 8 || kind == 16; }

bool IsClothesRailFittingKind(int kind) { return kind == 13 || kind == 14; }

bool IsOutlineSideLetter(char letter) { return letter == 'c' || letter == 'm' || letter == 's' || letter == 'u'; }

// ---- the unit's fittings ----

void UnitFittingsList::ReadRecord(DataObject& stored, FittingRecord& record, CabinetUnit* unit)
{
    record.ReadHeader(stored);
    // Noted between header and body, so that the supplier test at the end goes by the version that
    // was stored.
    fStoredVersion = record.GetVersion();
    if (record.ReadFromStored(stored) == 1 && unit)
        unit->SetNewerVersionFound(1);
    // The catalogue values as the catalogue has them now, from the tables of this reading.
    const FittingsTableCache::Use tables(fReading.Get());
    // Works on the tables opened just above, which stay in use until this method returns. Kinds
    // without a case keep the catalogue values they were stored with.
    RefreshKeepingSupplier(record, [this](FittingRecord& r) {
        switch (r.GetFittingKind()) {
        case 0: case 6: case 7: case 8: case 16:
            fList.RefreshConnectorFitting(r);
            break;
        case 1:
            fList.RefreshDrawerRunner(r);
            break;
        case 2: case 9:
            fList.RefreshHingeFitting(r);
            break;
        default:
            break;
        }
    });
    // The refresh took the article's first price row for the supplier the record does not store: the
    // chain's FillMissingSuppliers settles it, or reports an article sold by several suppliers.
    if (fStoredVersion < kFirstVersionWithSupplier) {
        // Either empty field is enough for FillMissingSuppliers to take the record up later.
        record.SetSupplier(TXString());
        record.SetOrderNumber(TXString());
    }
}

void UnitFittingsList::RefreshKeepingSupplier(FittingRecord& record, const std::function<void(FittingRecord&)>& refresh)
{
    // A refresh finds the article's first price row when the record's supplier has none: the supplier the
    // record was given stays, with its order number, and so does a supplier left unsettled (empty).
    const TXString supplier = record.GetSupplier(), orderNumber = record.GetOrderNumber();
    // The refresh still sees the record's own supplier as a search key; the two fields are put
    // back afterwards, whatever it wrote.
    refresh(record);
    record.SetSupplier(supplier);
    record.SetOrderNumber(orderNumber);
}

UnitFittingsList::Reading::~Reading()
{
    // The use has to end before the tables it refers to are released.
    fUse.reset();
    fList.fReading.Release();
}

bool UnitFittingsList::FillMissingSuppliers(std::vector<SupplierFailure>& failures)
{
    StepTables tables;
    bool changed = false;
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        FittingRecord& r = *fList.GetAt(i);
        // One missing field is enough, and then both are written anew, so that supplier and order
        // number come from the same price row.
        if (!r.GetSupplier().IsEmpty() && !r.GetOrderNumber().IsEmpty())
            continue;
        SQLiteSalesTable* sales = tables.Get().GetSales(r.GetFittingKind());
        // A kind whose table this build does not register is left as it is, unreported.
        if (!sales)
            continue;
        TXStringArray orderNumbers, suppliers;
        const size_t count = sales->GetOrderNumbersAndSuppliers(orderNumbers, suppliers, r.GetArticleId());
        // Exactly one price row settles the record. With 0 rows (article not found) or several,
        // the record stays incomplete and the count is reported, so the caller can tell the two
        // cases apart.
        if (count == 1) {
            r.SetSupplier(suppliers.GetAt(0));
            r.SetOrderNumber(orderNumbers.GetAt(0));
            changed = true;
        } else {
            failures.push_back({r.GetArticleId(), count});
        }
    }
    return changed;
}

std::optional<DataObject> UnitFittingsList::WriteRecord(FittingRecord& record)
{
    DataObject object(FittingRecord::kRecordSize, kRecordObjectTag);
    if (!object.IsValid())
        return std::nullopt;
    record.WriteToStored(object);
    return object;
}

int16_t UnitFittingsList::SaveBackup()
{
    // An empty list empties the backup too, so that a cancelled edit never restores an older state.
    fBackup = fList;
    return fBackup.GetCount();
}

int16_t UnitFittingsList::RestoreBackup()
{
    fList = fBackup;
    // The backup can be used once: a second restore without a new SaveBackup would leave the list
    // empty.
    fBackup.Clear();
    return fList.GetCount();
}

void UnitFittingsList::Mirror()
{
    // The unit's mirror mirrors the carcass, fillings and top (negative ids), not the front tree, whose
    // node records (id 0 or more) name board ends of that tree and so stay.
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        FittingRecord& r = *fList.GetAt(i);
        char side = r.GetSide();
        // A back's 'n' and 'o' change places whatever its id, while other sides change only on
        // negative ids. So BACK 'n' becomes 'o', BOXX -1 'm' becomes 's', and FAUF 3 'l' stays.
        // Mirroring twice restores the list.
        if (r.GetComponentCode() == kCodeBACK && (side == 'n' || side == 'o'))
            side = side == 'n' ? 'o' : 'n';
        else if (r.GetComponentId() < 0) {
            switch (side) {
            case 'l': side = 'r'; break;
            case 'r': side = 'l'; break;
            case 'L': side = 'R'; break;
            case 'R': side = 'L'; break;
            case 'm': side = 's'; break;
            case 's': side = 'm'; break;
            default: break;
            }
        }
        r.SetSide(side);
    }
}

void FittingList::ConvertSingleSide(FittingList& target) const
{
    // target has to be another list, since adding to the one being walked through would invalidate
    // the loop.
    for (const FittingRecord& r : fRecords) {
        if (r.GetSide() != ' ' || r.GetFittingKind() == kRemovedKind)
            continue;
        // Rounded down, but at least 1 for each side: a quantity of 4 gives 2 and 2, 5 also gives
        // 2 and 2, and 1 gives 1 and 1.
        const int16_t half = int16_t(std::max(1, r.GetQuantity() / 2));
        for (char side : {'l', 'r'}) {
            FittingRecord copy = r;
            copy.SetSide(side);
            copy.SetQuantity(half);
            target.Add(copy);
        }
    }
}
