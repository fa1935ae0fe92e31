/*
 * Turns the unit entries into the rows of the unit list. CollectUnits first sorts the parts into
 * one list per unit, then fills a row with each unit's sizes and counts and hands it on with that
 * unit's parts. AddUnitRow reads the type codes of those parts to mark what the unit has and to
 * count its shelves, and stores a copy, so the caller's row can go out of scope.
 */
#include "lists/production/AVMoebelInfoListe.h"

#include <cmath>

#include "lists/production/ProductionListBuilders.h"
#include "model/records/Teil.h"
#include "model/partlists/TeileListe.h"

namespace {

// Part kinds by type code.
bool IsPlinth(int32_t t) { return t == 7 || (t >= 37 && t <= 40); }
bool IsFinishedBack(int32_t t) { return t == 28; }
bool IsScribe(int32_t t) { return t == 9 || t == 34 || t == 35; }
bool IsFinishedSide(int32_t t) { return t == 10 || t == 36; }
// The three shelf kinds share no type code, so the order in which AddUnitRow tests them does not
// change the result.
bool IsPartition(int32_t t) { return t == 5 || t == 23; }
bool IsAdjustableShelf(int32_t t) { return t == 2 || t == 22; }
bool IsFixedShelf(int32_t t) { return t == 11; }

}  // namespace

void AVMoebelInfoListe::CollectUnits(const TeileListe& units, const TeileListe& parts)
{
    // Read by position below: byUnit[u] has to hold the parts of the unit at index u.
    const std::vector<std::unique_ptr<TeileListe>> byUnit = GroupByUnit(parts, units);
    for (size_t u = 0; u < units.GetCount(); ++u) {
        const Teil& unit = *units.GetAt(u);
        AVStueckInfo row;
        // A unit has no sizes of its own as a part, so its width, height and depth also fill the
        // length, width and thickness.
        row.SetRow({}, {}, {}, {}, unit.GetUnitName(), {}, {}, unit.GetUnitWidth(), unit.GetUnitHeight(),
                   unit.GetUnitDepth(), unit.GetQuantity(), unit.GetUnitWidth(), unit.GetUnitHeight(),
                   unit.GetUnitDepth());
        row.SetUnitCounts({unit.GetDoorCount(), unit.GetBifoldCount(), unit.GetDoorFlatCount(),
                           unit.GetDoorFrameCount(), unit.GetDrawerCount(), unit.GetDrawerFlatCount(),
                           unit.GetDrawerFrameCount(), unit.GetCaseMitre(), unit.GetSidesToFloor()});
        AddUnitRow(row, *byUnit[u]);
    }
}

void AVMoebelInfoListe::AddUnitRow(AVStueckInfo& row, const TeileListe& unitParts)
{
    std::array<bool, 4> flags{};
    std::array<int32_t, 3> shelves{};
    for (size_t i = 0; i < unitParts.GetCount(); ++i) {
        const Teil& p = *unitParts.GetAt(i);
        const int32_t t = p.GetTypeCode();
        flags[0] = flags[0] || IsPlinth(t);
        flags[1] = flags[1] || IsFinishedBack(t);
        flags[2] = flags[2] || IsScribe(t);
        flags[3] = flags[3] || IsFinishedSide(t);
        const int shelf = IsPartition(t) ? 0 : IsAdjustableShelf(t) ? 1 : IsFixedShelf(t) ? 2 : -1;
        if (shelf >= 0)
            shelves[size_t(shelf)] = AddCounts(shelves[size_t(shelf)], p.GetQuantity());
    }
    // The row stands for its amount of identical units and its door counts are one unit's: the parts list
    // holds the parts of all of them, so the shelves are counted per unit too.
    const int32_t amount = row.GetQuantity();
    // With 3 units and 12 shelves the row shows 4; 7 shelves for 2 units round from 3.5 to 4. An
    // amount of 0 or 1 leaves the counts alone, which also keeps zero out of the division.
    if (amount > 1)
        for (int32_t& count : shelves)
            count = int32_t(std::lround(double(count) / amount));
    row.SetUnitFlags(flags, shelves);
    AppendCopy(row);
}
