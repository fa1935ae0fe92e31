#pragma once
// The labour side of costing: one line per cost centre with the amount of work and the parts the run's
// parts give it, their labour cost, and the "Costing (Labor)" sheet whose times and costs are formulas.

#include <cstdint>
#include <memory>
#include <vector>

#include "lists/cutting/ListSheetWriter.h"
#include "sdk/TXString.h"

class KostenstellenListe;
class ListTable;
class TeileListe;
class VirtuelleBaugruppenListe;
class WorkshopPreferences;

class ZeitInfo {
public:
    ZeitInfo() = default;
    ZeitInfo(const TXString& name, const TXString& unit, const TXString& allocation, const TXString& partGroup,
             double setupToolTime, double setupPartTime, double unitTime, double amount, double shopRate,
             int32_t partCount)
        : fName(name), fUnit(unit), fAllocation(allocation), fPartGroup(partGroup), fSetupToolTime(setupToolTime),
          fSetupPartTime(setupPartTime), fUnitTime(unitTime), fAmount(amount), fShopRate(shopRate),
          fPartCount(partCount)
    {
    }

    const TXString& GetName() const { return fName; }
    const TXString& GetUnit() const { return fUnit; }
    const TXString& GetAllocation() const { return fAllocation; }
    const TXString& GetPartGroup() const { return fPartGroup; }
    double GetSetupToolTime() const { return fSetupToolTime; }
    double GetSetupPartTime() const { return fSetupPartTime; }
    double GetUnitTime() const { return fUnitTime; }
    double GetAmount() const { return fAmount; }
    double GetShopRate() const { return fShopRate; }
    int32_t GetPartCount() const { return fPartCount; }
    // Something was measured: an amount and parts.
    bool IsActive() const { return fAmount != 0 && fPartCount != 0; }

private:
    TXString fName;
    TXString fUnit;
    TXString fAllocation;
    TXString fPartGroup;
    double fSetupToolTime = 0;
    double fSetupPartTime = 0;
    double fUnitTime = 0;
    double fAmount = 0;
    double fShopRate = 0;
    int32_t fPartCount = 0;
};

class ZeitInfoListe {
public:
    ZeitInfoListe() = default;
    ZeitInfoListe(const ZeitInfoListe&) = delete;
    ZeitInfoListe& operator=(const ZeitInfoListe&) = delete;

    // One line per cost centre, in order, measured over the cutting-list parts and the unit entries; the
    // front and back bead centres keep the amount and count of their file.
    void FillFromCostCenters(const KostenstellenListe& costCenters, const TeileListe& parts, const TeileListe& units,
                             const VirtuelleBaugruppenListe& unitGroups);
    void Fill(const KostenstellenListe& costCenters, const TeileListe& parts, const TeileListe& units,
              const VirtuelleBaugruppenListe& unitGroups)
    {
        FillFromCostCenters(costCenters, parts, units, unitGroups);
    }
    // Takes ownership.
    void Append(ZeitInfo* line);

    size_t GetCount() const { return fLines.size(); }
    const ZeitInfo* GetAt(size_t index) const { return index < fLines.size() ? fLines[index].get() : nullptr; }
    // Over the active lines: rate x (time x amount + parts x setup per part + setup) / 60, unrounded.
    double GetLaborCost() const;
    // The same sum as the labour sheet shows it: each active line's cost from its written values, to the
    // cent as the line's cost cell rounds it.
    double GetSheetLaborCost() const;

private:
    std::vector<std::unique_ptr<ZeitInfo>> fLines;
};

class LaborCostingSheet : public ListSheetWriter {
public:
    static constexpr int32_t kColumnCount = 13;

    LaborCostingSheet() = default;
    LaborCostingSheet(const TXString& projectId, const TXString& commission, const TXString& construction,
                      const TXString& positions)
        : ListSheetWriter(projectId, commission, construction, positions)
    {
    }

    // Fills an empty table; showAll lists the inactive lines too.
    void BuildSheet(ListTable& table, const ZeitInfoListe& timeList, const WorkshopPreferences& prefs,
                    const TXString& listName, const TXString& unitGroupText, bool replaceExisting, bool showWorksheet,
                    bool showAll);
    void Write(ListTable& table, const ZeitInfoListe& timeList, const WorkshopPreferences& prefs,
               const TXString& listName, const TXString& unitGroupText, bool replaceExisting, bool showWorksheet,
               bool showAll)
    {
        BuildSheet(table, timeList, prefs, listName, unitGroupText, replaceExisting, showWorksheet, showAll);
    }

    void AddColumnHeadRows(ListTable& table, const WorkshopPreferences& prefs);
    void AddEntryRows(ListTable& table, const ZeitInfoListe& timeList, const WorkshopPreferences& prefs, bool showAll);
    // Sums the line rows AddEntryRows laid out.
    void AddSumRow(ListTable& table, const WorkshopPreferences& prefs);

private:
    // 1-based worksheet row of the first line row.
    int32_t fFirstLineRow = 9;
};

using TimeSheetWriter = LaborCostingSheet;
