#pragma once
// The parts one export run, template evaluation or NC list collects from the drawing, with a copy of
// the carcass record of every unit met and that unit's counts. Parts are merged as they are added,
// by the list's merge mode, and sorted and numbered by the list's own rules.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/partlists/PartListRecord.h"
#include "model/records/UnitCounts.h"
#include "sdk/TXString.h"

class CabinetUnit;
class Extended2DPoly;
class CarcassRecord;
class LabelledObjectList;

// The unit links kept for the list's creators.
using UnitLinkTable = LabelledObjectList;

// A digest of the drawing's objects linked to units by their cutting-list assignment (the objects, their
// texts and what they hold), as the unit link table of a list finds them (through an open shared walk).
uint64_t UnitLinksDigest();

class ExportPartList {
public:
    ExportPartList();
    ~ExportPartList();
    ExportPartList(const ExportPartList&) = delete;
    ExportPartList& operator=(const ExportPartList&) = delete;

    // ---- options ----
    bool GetIncludeAccessories() const { return fIncludeAccessories; }
    void SetIncludeAccessories(bool v) { fIncludeAccessories = v; }
    // Parts of a kind above 100 are refused.
    bool GetBoardsOnly() const { return fBoardsOnly; }
    void SetBoardsOnly(bool v) { fBoardsOnly = v; }
    int32_t GetBoardCounter() const { return fBoardCounter; }
    void SetMergeMode(char mode, bool matchOption);
    void ResetMergeMode() { SetMergeMode('N', true); }
    char GetMergeMode() const { return fMergeMode; }

    // ---- parts ----
    // The true count: a list is not cut off at 32,767 parts.
    int32_t GetPartCount() const { return int32_t(fParts.size()); }
    // Stores a copy (or merges it); the index of the first equal part, -1 for a new entry or a refusal.
    int32_t AddPart(const PartListRecord& part);
    PartListRecord* GetPart(int32_t index) const;
    // GetPart, marking the part as taken.
    PartListRecord* TakePart(int32_t index);
    // Catalogue texts by item id: description, order number and supplier; false when no order number.
    bool ResolveArticleTexts(PartListRecord& part) const;

    void SortStandard();
    // A selection sort by criterion 1-4 (other values: position text), then numbered by position.
    void SortBy(int32_t criterion);
    void NumberByPosition();
    int32_t RemoveAccessoryDuplicates();
    // For every part that is no reverse-side entry and has none yet (and that `needed` accepts, when given):
    // a copy right after it that stands for the board's reverse side, linked to it as its twin source and
    // partner. The new number of parts.
    int32_t AddReverseSideEntries(const std::function<bool(const PartListRecord&)>& needed = {});

    // ---- units (numbers are 1-based, the position of the unit's data) ----
    int32_t AddUnitData(const CarcassRecord& record);
    // The counts of the unit's fronts, its front tree laid out on the outline when one is given.
    int32_t AddUnitCounts(CabinetUnit& unit, const Extended2DPoly* outline = nullptr);
    int32_t AppendUnitCounts(const UnitCounts& counts, const TXString& unitId);
    // Empty unit data and counts standing for a unit id that has no unit in the drawing; its number.
    int32_t AddEmptyUnit(const TXString& unitId);
    int32_t GetUnitCount() const { return int32_t(fUnitData.size()); }
    int32_t GetUnitCountsCount() const { return int32_t(fUnitCounts.size()); }
    bool HasUnit(int32_t index) const { return index >= 0 && index < GetUnitCount(); }
    TXString GetUnitName(int32_t unit) const;
    TXString GetUnitId(int32_t unit) const;
    TXString GetUnitWidth(int32_t unit, bool asDimension) const;
    TXString GetUnitHeight(int32_t unit, bool asDimension) const;
    TXString GetUnitDepth(int32_t unit, bool asDimension) const;
    TXString GetUnitValue(const TXString& keyword, int32_t unit) const;
    static TXString FormatLength(double value, bool asDimension);

    // The unit links, collected when the list was made.
    UnitLinkTable& GetUnitLinks();

    // How a part kind sorts: right sides as left sides, unit shelf tops as bottoms, vertical frames
    // as their doors and drawers.
    static int32_t SortKindOf(int32_t kind);

private:
    static std::string ItemKey(const TXString& itemId);
    void RebuildItemIndex();
    void MergeInto(PartListRecord& entry, const PartListRecord& part);

    bool fIncludeAccessories = false;
    bool fBoardsOnly = false;
    int32_t fBoardCounter = 0;
    std::vector<std::unique_ptr<PartListRecord>> fParts;
    char fMergeMode = 'N';
    bool fMatchOption = true;
    std::vector<std::unique_ptr<CarcassRecord>> fUnitData;
    std::vector<std::unique_ptr<UnitCounts>> fUnitCounts;
    std::unique_ptr<UnitLinkTable> fUnitLinks;
    // Merge candidates by item id (equal ids are required), in list order; rebuilt when the order changes.
    std::unordered_map<std::string, std::vector<int32_t>> fItemIndex;
    bool fItemIndexValid = true;
    // Articles whose missing catalogue row the run log already names, once per list.
    mutable std::unordered_map<std::string, bool> fMissingRowsReported;
};
