#pragma once
// The costing's statistics: door, drawer and carcass counts of the costed units with a few descriptive
// texts, and the worksheet that shows them. Every costing run ends with it, whatever its switches.

#include <cstdint>

#include "lists/cutting/ListSheetWriter.h"
#include "sdk/TXString.h"

class ListTable;
class TeileListe;
class WorkshopPreferences;

class CostingStatistics {
public:
    // The part kind of drawer slides.
    static constexpr int32_t kSlidePartKind = 1001;

    // units: one entry per unit; parts: one entry per part. Counts are summed over the units; the texts
    // and the side-to-floor value are those of the last unit.
    void Collect(const TeileListe& units, const TeileListe& parts);

    TXString GetMaterial() const { return fMaterial; }
    TXString GetBifoldConfiguration() const { return fBifoldConfiguration; }
    TXString GetSlides() const { return fSlides; }
    // Nothing fills it: the sheet shows its row empty.
    TXString GetSlideType() const { return fSlideType; }
    int32_t GetDoors() const { return fDoors; }
    int32_t GetBifolds() const { return fBifolds; }
    int32_t GetPlainDoors() const { return fPlainDoors; }
    int32_t GetFramedDoors() const { return fFramedDoors; }
    int32_t GetDrawers() const { return fDrawers; }
    int32_t GetPlainDrawers() const { return fPlainDrawers; }
    int32_t GetFramedDrawers() const { return fFramedDrawers; }
    int32_t GetMitredCarcasses() const { return fMitredCarcasses; }
    int32_t GetSideToFloor() const { return fSideToFloor; }
    // "JA" for 1, else "NEIN".
    TXString GetSideToFloorText() const;

private:
    TXString fMaterial, fBifoldConfiguration, fSlides, fSlideType;
    int32_t fDoors = 0, fBifolds = 0, fPlainDoors = 0, fFramedDoors = 0, fDrawers = 0, fPlainDrawers = 0,
            fFramedDrawers = 0, fMitredCarcasses = 0;
    int32_t fSideToFloor = 0;
};

class CostingStatisticsSheet : public ListSheetWriter {
public:
    static constexpr int32_t kColumnCount = 6;
    static constexpr int32_t kRowCount = 13;

    CostingStatisticsSheet(const TXString& projectId, const TXString& commission, const TXString& construction,
                           const TXString& positions)
        : ListSheetWriter(projectId, commission, construction, positions)
    {
    }

    // Lays the whole sheet into an empty table with its settings.
    void Write(ListTable& table, const CostingStatistics& statistics, const WorkshopPreferences& prefs,
               const TXString& costingName, const TXString& unitGroup, bool overwrite, bool show);
    // The thirteen label and value rows.
    void AddRows(ListTable& table, const CostingStatistics& statistics, const WorkshopPreferences& prefs);
};
