/*
 * Collects parts and units for one list, merges equal parts as they come in, then sorts, numbers
 * and trims the result. AddPart resolves the catalogue texts first, then looks for equal entries
 * through an index of list positions by item id. Every step that moves or removes entries marks
 * that index stale, and the next merging AddPart rebuilds it. Unit data and unit counts sit in two
 * separate vectors matched only by position, so both must be added for each unit and in the same
 * order. Part records are held by pointer, so sorting moves the pointers and leaves the records in
 * place.
 */
#include "model/partlists/ExportPartList.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/unit/InteriorModel.h"
#include "database/tables/SymbolSalesTable.h"
#include "core/files/LWLogger.h"
#include "core/text/LWTXString.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/Griffe.h"
#include "database/tables/Kanten.h"
#include "database/tables/Suppliers.h"
#include "core/settings/HostDocumentUnits.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"
#include "sdk/DigestMix.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/FrontTreeNodes.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/DataRecord.h"
#include "database/tables/CountertopInsertables.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Part kinds the list treats apart.
enum : int32_t {
    kKindSideLeft = 0,
    kKindBottom = 1,
    kKindAdjustableShelf = 2,
    kKindPartition = 5,
    kKindDoor = 15,
    kKindDrawerFront = 16,
    kKindSideRight = 31,
    kKindUnitShelfTop = 32,
    kKindDoorFrameVertical = 33,
    kKindDrawerFrame = 44,
    kKindDrawerFrameVertical = 45,
    kKindHandle = 1003,
    kKindConnector = 1004,
    kKindLegs = 1006,
    kKindConnectorDowel = 1012,
    kKindHandleStrip = 1022,
    kKindLegPlate = 1023,
    kKindUnitAccessories = 2001,
    kKindWorktopAccessories = 2002,
};

constexpr int32_t kBoardKindLimit = 100;
// Column of the accessory tables whose text is a supplier id, which ResolveArticleTexts turns into
// a name through Suppliers.
constexpr int16_t kAccessorySupplierColumn = 1;

// Standard order of two parts: drawer fronts, then adjustable shelves, then partitions go last.
bool StandardLess(const PartListRecord& a, const PartListRecord& b)
{
    const int32_t ka = ExportPartList::SortKindOf(a.GetUnitGroup());
    const int32_t kb = ExportPartList::SortKindOf(b.GetUnitGroup());
    if (ka != kb) {
        // The kind tested first ends up furthest back. Drawer front 16 against partition 5 is
        // decided in the first round, and the drawer front is not the lesser; shelf 2 against
        // partition 5 is decided in the second. The list therefore ends with partitions, then
        // adjustable shelves, then drawer fronts.
        for (int32_t last : {kKindDrawerFront, kKindAdjustableShelf, kKindPartition})
            if (ka == last || kb == last)
                return kb == last;
        return ka < kb;
    }
    if (a.GetReferenceNumber() != b.GetReferenceNumber())
        return a.GetReferenceNumber() < b.GetReferenceNumber();
    if (a.GetPartNumber() != b.GetPartNumber())
        return a.GetPartNumber() < b.GetPartNumber();
    if (a.GetBoxSide() != b.GetBoxSide())
        return a.GetBoxSide() < b.GetBoxSide();
    // With all else equal, the board comes before its reverse-side entry. The reverse side starts
    // as a copy of the board, so this is what tells the two apart.
    return !a.HasTwinSource() && b.HasTwinSource();
}

// Whether entry j replaces the best entry so far in the selection sort of the criterion.
bool ReplacesBest(const PartListRecord& j, const PartListRecord& best, int32_t criterion)
{
    // Compares the sorting kinds, so a right side (31) counts as 0 here, just like a left side.
    const int32_t kj = ExportPartList::SortKindOf(j.GetUnitGroup());
    const int32_t kb = ExportPartList::SortKindOf(best.GetUnitGroup());
    switch (criterion) {
    case 1:
        return kj < kb;
    case 2:
        return j.GetItemId().CompareNoCase(best.GetItemId().view()) < 0;
    // Only a partition or a kind from 1000 up gives way, and only to a lower kind. From 1003, 15,
    // 0 the selection first takes 15, which 0 cannot replace, then 0, then 1003: the result is 15,
    // 0, 1003. This is no consistent order, so it must not be handed to a standard sort.
    case 3:
        return kj < kb && (kb == kKindPartition || kb >= 1000);
    // Partitions compete only with partitions, and other kinds only with other kinds. Within the
    // same kind, an equal reference number and box side also counts as replacing, so the last such
    // entry found wins. The test is then true even for an entry against itself, which a standard
    // sort does not allow.
    case 4: {
        const bool sameRefAndSide =
            j.GetReferenceNumber() == best.GetReferenceNumber() && j.GetBoxSide() == best.GetBoxSide();
        if (kb == kKindPartition)
            return kj == kKindPartition && (j.GetReferenceNumber() < best.GetReferenceNumber() || sameRefAndSide);
        return kj != kKindPartition &&
               (kj < kb || (kj == kb && j.GetReferenceNumber() < best.GetReferenceNumber()) || (kj == kb && sameRefAndSide));
    }
    default:
        return j.GetPosition().CompareNoCase(best.GetPosition().view()) < 0;
    }
}

// Supplies the text by which the link table ties an object to a unit. The digest and the list both
// pass this function, so they go by the same assignment text.
TXString ReadAssignmentText(const DataObject& object)
{
    DataObject stored = object;
    CuttingListInfo info;
    info.ReadFromObject(stored);
    return info.GetAssignmentName();
}

}  // namespace

// The digest depends on the order of the links as well as on their contents.
uint64_t UnitLinksDigest()
{
    const UnitLinkTable links(ReadAssignmentText);
    uint64_t h = 0x756e69746c696e6bull;
    MixDigest(h, uint64_t(links.GetCount()));
    for (int32_t i = 0; i < links.GetCount(); ++i) {
        uint64_t digest = 0;
        MixDigestText(h, links.GetText(i).bytes());
        // The object's address goes in, so digests can only be compared within the same running
        // session.
        MixDigest(h, reinterpret_cast<uintptr_t>(links.GetObject(i)));
        // An object whose content digest cannot be had enters as 0, while its text and address
        // still count.
        MixDigest(h, Host().Traversal().ContentDigest(links.GetObject(i), digest) ? digest : 0);
    }
    return h;
}

ExportPartList::ExportPartList() : fUnitLinks(std::make_unique<UnitLinkTable>(ReadAssignmentText)) {}

// Defined here because the header only forward-declares the carcass record and the link table, and
// the owning pointers need the complete types to delete them.
ExportPartList::~ExportPartList() = default;

int32_t ExportPartList::SortKindOf(int32_t kind)
{
    switch (kind) {
    case kKindSideRight:
        return kKindSideLeft;
    case kKindUnitShelfTop:
        return kKindBottom;
    case kKindDoorFrameVertical:
        return kKindDoor;
    case kKindDrawerFrameVertical:
        return kKindDrawerFrame;
    default:
        return kind;
    }
}

// Applies to parts added from now on; entries already in the list are not merged again. After a
// spell in mode 'N' the index is stale, so the first merging AddPart rebuilds it.
void ExportPartList::SetMergeMode(char mode, bool matchOption)
{
    fMergeMode = mode;
    fMatchOption = matchOption;
}

std::string ExportPartList::ItemKey(const TXString& itemId)
{
    TXString key = itemId;
    key.MakeUpper();  // item ids compare folding A-Z only
    return key.bytes();
}

void ExportPartList::RebuildItemIndex()
{
    fItemIndex.clear();
    // Positions go in ascending, so the first match AddPart finds is also the first in the list.
    for (size_t i = 0; i < fParts.size(); ++i)
        fItemIndex[ItemKey(fParts[i]->GetItemId())].push_back(int32_t(i));
    fItemIndexValid = true;
}

void ExportPartList::MergeInto(PartListRecord& entry, const PartListRecord& part)
{
    entry.SetBoardCount(entry.GetBoardCount() + part.GetBoardCount());
    entry.AppendMergedPartNumber(part.GetPartNumber());
    // -1 stands for several units. Once set it stays, because a later part with a real unit id
    // differs from it again.
    if (entry.GetUnitId() != part.GetUnitId())
        entry.SetUnitId(-1);
    entry.SetPartId(entry.GetPartId() + ", " + part.GetPartId());
    // A negative reference number means there is none, and a number already held is not added
    // twice.
    if (part.GetReferenceNumber() >= 0 && !entry.ContainsNodeId(part.GetReferenceNumber()))
        entry.AppendNodeId(part.GetReferenceNumber());
}

int32_t ExportPartList::AddPart(const PartListRecord& given)
{
    if (fBoardsOnly && given.GetUnitGroup() > kBoardKindLimit)
        return -1;
    auto part = std::make_unique<PartListRecord>(given);
    // Done before the search, so that the new part is compared with its texts resolved, as the
    // stored entries were.
    ResolveArticleTexts(*part);

    std::vector<int32_t> equal;
    if (fMergeMode != 'N') {
        if (!fItemIndexValid)
            RebuildItemIndex();
        // The index only narrows the candidates; IsSameForList decides whether two parts are
        // equal.
        const auto found = fItemIndex.find(ItemKey(part->GetItemId()));
        if (found != fItemIndex.end())
            for (int32_t index : found->second)
                if (part->IsSameForList(*fParts[size_t(index)], fMergeMode, fMatchOption))
                    equal.push_back(index);
    }

    if (equal.empty()) {
        part->SetMergedPartNumbers({part->GetPartNumber()});
        if (part->GetReferenceNumber() >= 0)
            part->SetNodeIds({part->GetReferenceNumber()});
        // Counts list entries, not pieces: a later merge raises the entry's board count but not
        // this counter.
        if (part->GetUnitGroup() < kBoardKindLimit)
            ++fBoardCounter;
        // Must run before the part is moved into the list: the key is read from it, and the
        // present size is the position it is about to take. In mode 'N' the index is not kept up,
        // only marked stale.
        if (fMergeMode != 'N' && fItemIndexValid)
            fItemIndex[ItemKey(part->GetItemId())].push_back(int32_t(fParts.size()));
        else
            fItemIndexValid = false;
        fParts.push_back(std::move(part));
        return -1;
    }

    // A piece is the other side of a numbered part of the same unit; an unnumbered part (every part while
    // the list is collected) is no piece of anything, so it merges and its quantity counts.
    if ((fMergeMode == 'M' || fMergeMode == 'B') && part->GetPartNumber() > 0) {
        // Pairing leaves the board count alone and stores the part's piece id as the entry's
        // second one. An entry with board count 2 takes pairs until its counter reaches 2; after
        // that the part goes to the next equal entry, or is merged as additional quantity. An
        // entry merged across units has unit id -1 and no longer pairs with a part that names its
        // unit.
        for (int32_t index : equal) {
            PartListRecord& entry = *fParts[size_t(index)];
            if (entry.GetUnitId() == part->GetUnitId() && entry.ContainsMergedPartNumber(part->GetPartNumber()) &&
                entry.GetPairingCounter() < entry.GetBoardCount()) {
                entry.SetPairingCounter(entry.GetPairingCounter() + 1);
                entry.SetPieceId(1, part->GetPieceId(0));
                return equal.front();
            }
        }
    }
    MergeInto(*fParts[size_t(equal.front())], *part);
    return equal.front();
}

// Returns null outside the list. The pointer stays good through sorting and adding, but not once
// the entry is removed.
PartListRecord* ExportPartList::GetPart(int32_t index) const
{
    return index >= 0 && index < GetPartCount() ? fParts[size_t(index)].get() : nullptr;
}

PartListRecord* ExportPartList::TakePart(int32_t index)
{
    PartListRecord* part = GetPart(index);
    if (part)
        part->SetMarked(true);
    return part;
}

// Works in two stages: a catalogue table chosen by part kind, then, only if there is still no
// order number, the material tables. AddPart ignores the result, so a part without an order number
// is listed as well.
bool ExportPartList::ResolveArticleTexts(PartListRecord& part) const
{
    const TXString& id = part.GetItemId();
    std::unique_ptr<SQLiteSalesTable> table;
    bool supplierById = false;
    switch (part.GetUnitGroup()) {
    case kKindHandle:
        table = std::make_unique<Griffe>();
        break;
    case kKindHandleStrip:
        table = std::make_unique<GriffLeisten>();
        break;
    case kKindUnitAccessories:
        table = std::make_unique<FrontInsertables>(-1, -1, -1, -1);
        supplierById = true;
        break;
    case kKindWorktopAccessories:
        table = std::make_unique<CountertopInsertables>();
        supplierById = true;
        break;
    default:
        break;
    }
    if (table) {
        if (table->FindById(id)) {
            part.SetDescription(table->GetDescription());
            part.SetOrderNumber(table->GetOrderNumber());
            // Accessory tables keep the supplier's number in their own row.
            part.SetSupplier(supplierById ? Suppliers().GetNameById(table->GetText(kAccessorySupplierColumn))
                                          : table->GetSupplier());
        } else {
            // With the id as order number, the material tables below are not asked unless the id
            // is empty.
            part.SetOrderNumber(id);
            // Listed all the same, with the article as its order number; the run log names the missing
            // row once per article and list.
            if (!id.IsEmpty() && fMissingRowsReported.emplace(table->GetTableName().bytes() + "\t" + id.bytes(), true).second)
                LWLogger::Instance().AddMessage("Parts list: the article \"" + id + "\" has no row in the catalogue table " +
                                                table->GetTableName() + "; it is listed without its catalogue texts");
        }
    }
    // Also ends here for a part that came in with an order number. A catalogue row found without
    // one carries on below.
    if (!part.GetOrderNumber().IsEmpty())
        return true;
    // The order number of the item as a board, a finish, an edge band or a covering, the first found (the
    // tables after it are not asked).
    TXString number = GetBoardField(id, 7);
    if (number.IsEmpty())
        number = GetFinishingField(id, 5);
    if (number.IsEmpty())
        number = Kanten::GetValueById(id, Kanten::kSupplierId);
    if (number.IsEmpty())
        number = GetCoveringField(id, 5);
    if (number.IsEmpty())
        return false;
    part.SetOrderNumber(number);
    return true;
}

// Leaves the part numbers as they are; StandardLess reads them as a tie-breaker, so renumbering
// beforehand can change the order.
void ExportPartList::SortStandard()
{
    std::stable_sort(fParts.begin(), fParts.end(),
                     [](const auto& a, const auto& b) { return StandardLess(*a, *b); });
    fItemIndexValid = false;
}

void ExportPartList::SortBy(int32_t criterion)
{
    const size_t n = fParts.size();
    if (criterion != 3 && criterion != 4) {
        // An order proper (by kind, item or position): the selection below, which moves the first best
        // up, is the stable sort of it, without its square of the parts.
        std::stable_sort(fParts.begin(), fParts.end(), [criterion](const auto& a, const auto& b) {
            return ReplacesBest(*a, *b, criterion);
        });
        fItemIndexValid = false;
        NumberByPosition();
        return;
    }
    // Criteria 3 and 4 are not consistent orders, so their result is defined by this selection
    // itself. Each round compares with the best so far, which makes the outcome depend on the
    // order the entries start in.
    for (size_t i = 0; i < n; ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < n; ++j)
            if (ReplacesBest(*fParts[j], *fParts[best], criterion))
                best = j;
        // The best moves up and the rest keep their order: an exchange would carry entry i behind its
        // equals, so a cabinet's rows (and their numbers) would change with an unrelated row elsewhere.
        std::rotate(fParts.begin() + std::ptrdiff_t(i), fParts.begin() + std::ptrdiff_t(best),
                    fParts.begin() + std::ptrdiff_t(best + 1));
    }
    fItemIndexValid = false;
    // Criterion 3 is only a first pass; criterion 4 then works on its result and does the
    // numbering.
    if (criterion == 3) {
        SortBy(4);
        return;
    }
    NumberByPosition();
}

// Numbering starts again at 1 whenever the position differs from the entry before. Positions A, A,
// B, A give 1, 2, 1, 1, so numbers are unique within a position only if its entries stand
// together.
void ExportPartList::NumberByPosition()
{
    int32_t counter = 1;
    for (size_t i = 0; i < fParts.size(); ++i) {
        if (i > 0 && !(fParts[i]->GetPosition() == fParts[i - 1]->GetPosition()))
            counter = 1;
        fParts[i]->SetPartNumber(counter++);
    }
}

int32_t ExportPartList::RemoveAccessoryDuplicates()
{
    int32_t removed = 0;
    // Each pair names the kind that stays and the kind dropped for the same item. A connector
    // (1004) with item X removes every dowel entry (1012) with item X; their quantities are not
    // added to the connector.
    for (const auto& kinds : {std::pair{kKindConnector, kKindConnectorDowel}, std::pair{kKindLegs, kKindLegPlate}}) {
        const int32_t kind = kinds.first, duplicate = kinds.second;
        // The ids are gathered first because erasing would upset a running loop over the parts.
        std::vector<TXString> items;
        for (const auto& p : fParts)
            if (p->GetUnitGroup() == kind)
                items.push_back(p->GetItemId());
        for (const TXString& item : items) {
            const auto end = std::remove_if(fParts.begin(), fParts.end(), [&](const auto& p) {
                return p->GetUnitGroup() == duplicate && p->GetItemId() == item;
            });
            // Counted before the erase, which invalidates the iterator.
            removed += int32_t(fParts.end() - end);
            fParts.erase(end, fParts.end());
        }
    }
    if (removed)
        fItemIndexValid = false;
    return removed;
}

int32_t ExportPartList::AddReverseSideEntries(const std::function<bool(const PartListRecord&)>& needed)
{
    for (size_t i = 0; i < fParts.size(); ++i) {
        PartListRecord* part = fParts[i].get();
        // Together with the next test this makes a second call add nothing for boards already
        // paired. That test looks only at the following entry, so it relies on the reverse side
        // still standing right behind its board.
        if (part->HasTwinSource())
            continue;
        // A part that already has its reverse side keeps the one.
        if (i + 1 < fParts.size() && fParts[i + 1]->GetTwinSource() == part)
            continue;
        if (needed && !needed(*part))
            continue;
        auto twin = std::make_unique<PartListRecord>(*part);
        // Both links are plain pointers to records owned by the list. They survive inserting and
        // sorting, and hold as long as both entries stay in the list.
        twin->SetTwinSource(part);
        twin->SetPartner(part);
        part->SetPartner(twin.get());
        fParts.insert(fParts.begin() + std::ptrdiff_t(i + 1), std::move(twin));
        // Steps over the entry just inserted.
        ++i;
    }
    fItemIndexValid = false;
    return GetPartCount();
}

// ---- units ----

int32_t ExportPartList::AddUnitData(const CarcassRecord& record)
{
    // The new count is also the unit's 1-based number.
    fUnitData.push_back(std::make_unique<CarcassRecord>(record));
    return GetUnitCount();
}

namespace {

int32_t CountFrontElement(FrontNode* node, void* userData)
{
    FrontTreeNodes::CountFronts()(*node, *static_cast<UnitCounts*>(userData));
    return 0;
}

}  // namespace

int32_t ExportPartList::AddUnitCounts(CabinetUnit& unit, const Extended2DPoly* outline)
{
    auto counts = std::make_unique<UnitCounts>();
    if (const InteriorModel* interior = unit.GetInteriorModel()) {
        // Each of the four corners is checked by itself, so a unit can add up to 4.
        for (char kind : {interior->GetCornerKindBottomLeft(), interior->GetCornerKindTopLeft(),
                          interior->GetCornerKindBottomRight(), interior->GetCornerKindTopRight()})
            if (kind == 'G')
                ++counts->fMitredCorners;
        counts->fSidesToBottom = unit.HasPlinth() && interior->HasSidesToBottom();
    }
    const CarcassRecord* carcass = unit.GetCarcassRecord();
    if (carcass)
        counts->fMaterialFinish = TextFromHostString(carcass->GetMaterialPresetName());
    // The doors and drawers of the unit's front tree, read without attaching fittings; laid out on the
    // unit's outline when there is one, so that a door over a front corner counts its two leaves.
    unit.ForEachFrontNode(CountFrontElement, counts.get(), false, outline);
    // The unit's id text, as the user sees it and as the part layout layers and the NC export name units;
    // the stored identifier only for a unit without an id formula.
    TXString idText;
    unit.GetUnitIdText(idText);
    if (!idText.IsEmpty())
        counts->fUnitId = idText;
    else if (carcass)
        counts->fUnitId = TextFromHostString(carcass->GetUnitId());
    // GetUnitValue finds these counts by the same number as the unit's data, which is not added
    // here.
    fUnitCounts.push_back(std::move(counts));
    return GetUnitCountsCount();
}

int32_t ExportPartList::AppendUnitCounts(const UnitCounts& counts, const TXString& unitId)
{
    auto copy = std::make_unique<UnitCounts>(counts);
    copy->fUnitId = unitId;
    fUnitCounts.push_back(std::move(copy));
    return GetUnitCountsCount();
}

// Adds to both vectors, which keeps the unit numbers in step.
int32_t ExportPartList::AddEmptyUnit(const TXString& unitId)
{
    CarcassRecord carcass(false);
    carcass.SetUnitId(unitId.c_str());
    const int32_t index = AddUnitData(carcass);
    AppendUnitCounts(UnitCounts(), unitId);
    return index;
}

TXString ExportPartList::GetUnitName(int32_t unit) const
{
    // Unit numbers start at 1 and HasUnit takes an index from 0: unit 1 reads entry 0, while unit
    // 0 becomes -1 and gives an empty text.
    if (!HasUnit(unit - 1))
        return TXString();
    TXString name = TextFromHostString(fUnitData[size_t(unit - 1)]->GetName());
    return name.Trim(" ");
}

TXString ExportPartList::GetUnitId(int32_t unit) const
{
    return HasUnit(unit - 1) ? TextFromHostString(fUnitData[size_t(unit - 1)]->GetUnitId()) : TXString();
}

TXString ExportPartList::GetUnitWidth(int32_t unit, bool asDimension) const
{
    // An unknown unit gives an empty text, not a formatted zero.
    return HasUnit(unit - 1) ? FormatLength(fUnitData[size_t(unit - 1)]->GetWidth(), asDimension) : TXString();
}

TXString ExportPartList::GetUnitHeight(int32_t unit, bool asDimension) const
{
    return HasUnit(unit - 1) ? FormatLength(fUnitData[size_t(unit - 1)]->GetHeight(), asDimension) : TXString();
}

TXString ExportPartList::GetUnitDepth(int32_t unit, bool asDimension) const
{
    return HasUnit(unit - 1) ? FormatLength(fUnitData[size_t(unit - 1)]->GetDepth(), asDimension) : TXString();
}

TXString ExportPartList::GetUnitValue(const TXString& keyword, int32_t unit) const
{
    TXString value;
    // Checked against the counts rather than the unit data, since the two vectors are filled by
    // separate calls.
    if (unit >= 1 && unit <= GetUnitCountsCount())
        fUnitCounts[size_t(unit - 1)]->GetValue(keyword, value);
    return value;
}

TXString ExportPartList::FormatLength(double value, bool asDimension)
{
    return asDimension ? LengthToDimensionText(value) : FormatLengthFigure(value, true);
}

// The table is created in the constructor and owned by the list, so the reference is good as long
// as the list lives.
UnitLinkTable& ExportPartList::GetUnitLinks()
{
    return *fUnitLinks;
}
