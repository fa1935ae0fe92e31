#pragma once
// The rows of the unit list: one per unit entry, in the order of the entries, with the unit's size and
// count, its door, drawer and mitre counts and what its parts show of plinths, backs, scribes, finished
// sides and shelves.

#include "lists/production/AVStueckInfo.h"

class Teil;
class TeileListe;

class AVMoebelInfoListe {
public:
    AVMoebelInfoListe() = default;
    AVMoebelInfoListe(const AVMoebelInfoListe&) = delete;
    AVMoebelInfoListe& operator=(const AVMoebelInfoListe&) = delete;

    // One row per unit entry; the parts are grouped by unit once.
    void CollectUnits(const TeileListe& units, const TeileListe& parts);
    // Sets the row's marks and shelf counts from the unit's parts and appends a copy.
    void AddUnitRow(AVStueckInfo& row, const TeileListe& unitParts);
    void AppendCopy(const AVStueckInfo& row) { fRows.AppendCopy(row); }

    const AVStueckInfoListe& GetRows() const { return fRows; }

private:
    AVStueckInfoListe fRows;
};
