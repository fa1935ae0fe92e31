#pragma once
// The costing summary: material and labour cost up to the sales price, with the key figures of the costed
// units. Percentages stand in column B and every derived amount in column C is a formula, so the sheet
// recalculates when the user changes a percentage or an extra cost.

#include <cstdint>

#include "lists/cutting/ListSheetWriter.h"
#include "sdk/TXString.h"

class ListTable;
class MaterialInfoListen;
class TeileListe;
class WorkshopPreferences;
class ZeitInfoListe;

class CostingTotals {
public:
    // Zeros; metric unless the document works in feet and inches.
    CostingTotals();

    // units: one entry per unit with its count as quantity.
    void Compute(const TeileListe& units, const MaterialInfoListen& materialLists, const ZeitInfoListe& timeList);

    double GetMaterialPurchaseCost() const { return fMaterialPurchaseCost; }
    double GetTotalMaterialCost() const { return fTotalMaterialCost; }
    double GetLaborCost() const { return fLaborCost; }
    int32_t GetUnitCount() const { return fUnitCount; }
    // Lengths in m or ft, areas in m2 or sq. ft.
    double GetFrontLength() const { return fFrontLength; }
    // The height and depth all units share; 0 when they differ, as the two flags tell.
    double GetFrontHeight() const { return fFrontHeight; }
    double GetUnitDepth() const { return fUnitDepth; }
    bool HeightsDiffer() const { return fHeightsDiffer; }
    bool DepthsDiffer() const { return fDepthsDiffer; }
    double GetFrontArea() const { return fFrontArea; }
    double GetPlanArea() const { return fPlanArea; }
    bool IsMetric() const { return fMetric; }

private:
    double fMaterialPurchaseCost = 0;
    double fTotalMaterialCost = 0;
    double fLaborCost = 0;
    int32_t fUnitCount = 0;
    double fFrontLength = 0;
    double fFrontHeight = 0;
    double fUnitDepth = 0;
    double fFrontArea = 0;
    double fPlanArea = 0;
    bool fHeightsDiffer = false;
    bool fDepthsDiffer = false;
    bool fMetric = true;
};

class CostingSummarySheet : public ListSheetWriter {
public:
    static constexpr int32_t kColumnCount = 7;
    static constexpr int32_t kCostingRowCount = 38;

    CostingSummarySheet() = default;
    CostingSummarySheet(const TXString& projectId, const TXString& commission, const TXString& construction,
                        const TXString& positions)
        : ListSheetWriter(projectId, commission, construction, positions)
    {
    }

    // Fills an empty table with the whole summary and its settings.
    void BuildSheet(ListTable& table, const CostingTotals& totals, const WorkshopPreferences& prefs,
                    const TXString& listName, const TXString& unitGroupText, bool replaceExisting, bool showWorksheet);
    void Write(ListTable& table, const CostingTotals& totals, const WorkshopPreferences& prefs,
               const TXString& listName, const TXString& unitGroupText, bool replaceExisting, bool showWorksheet)
    {
        BuildSheet(table, totals, prefs, listName, unitGroupText, replaceExisting, showWorksheet);
    }
    // Appends the 38 costing rows; their formulas refer to the rows where they land.
    void AddCostingRows(ListTable& table, const CostingTotals& totals, const WorkshopPreferences& prefs);
};

using CostingSheetWriter = CostingSummarySheet;
