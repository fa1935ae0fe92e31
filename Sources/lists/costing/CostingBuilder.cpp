/*
 * Builds the costing worksheets: material, labour, overview and statistics. BuildCostingSheets
 * translates the settings and gives RunListBuilder a callback, which builds the sheets for the
 * input it receives. The material and labour steps also fill the lists passed to them, and the
 * overview computes its totals from those lists, so it has to come after both. Each step has a
 * writer fill a ListTable and then write that table as a worksheet.
 */
#include "lists/costing/CostingBuilder.h"

#include "cabinet/object/Kostenstelle.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/costing/CostingSettings.h"
#include "lists/costing/CostingStatistics.h"
#include "lists/costing/CostingSummarySheet.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "lists/cutting/ListTable.h"
#include "lists/production/ProductionListBuilders.h"
#include "lists/production/ZeitInfoListe.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "lists/costing/MaterialCostSheet.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/partlists/TeileListe.h"

// Costing "Kitchen" with unit "Base 1" gives "Kitchen - Base 1"; without a unit name the costing
// name stands alone, with no dangling dash.
TXString MakeCostingSheetName(const TXString& costingName, const TXString& unitName)
{
    return unitName.IsEmpty() ? costingName : costingName + " - " + unitName;
}

// The collected lines are a result as well as the sheet's content: the caller passes them on to
// the overview.
void BuildMaterialCostSheet(MaterialInfoListen& lines, const CostingSettings& settings, const TeileListe& materialParts,
                            const WorkshopPreferences& preferences, const TXString& positions, const TXString& unitName)
{
    // "Warn" holds the state of "Include": on, a part without a price is a line at nothing; off, it is
    // named in the missing materials dialog instead.
    lines.Collect(materialParts, preferences, settings.warn);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    MaterialSheetWriter writer(projectId, commission, construction, positions);
    ListTable table;
    writer.WriteMaterialCosting(table, lines, preferences, MakeCostingSheetName(settings.name, unitName),
                                settings.unitGroup, settings.overwrite, settings.showMaterial, settings.showSubtotals);
    writer.WriteWorksheet(table);
}

void BuildLabourSheet(ZeitInfoListe& timeList, const CostingSettings& settings, const TeileListe& cuttingParts,
                      const TeileListe& units, const VirtuelleBaugruppenListe& unitGroups,
                      const WorkshopPreferences& preferences, const TXString& positions, const TXString& unitName)
{
    // A basis that names no set: the reader's alert, no cost centres, the sheet all the same.
    KostenstellenListe costCenters(settings.basis);
    // The basis serves twice, as the name of the set and, with ".txt" added, as the file it is
    // read from. The reading must come before Fill, which takes the cost centres as they are at
    // that moment.
    KostenstellenListeReader(settings.basis + ".txt").ReadInto(costCenters);
    timeList.Fill(costCenters, cuttingParts, units, unitGroups);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    TimeSheetWriter writer(projectId, commission, construction, positions);
    ListTable table;
    // The setting is phrased as hiding the time, so it is negated for the writer.
    writer.Write(table, timeList, preferences, MakeCostingSheetName(settings.name, unitName), settings.unitGroup,
                 settings.overwrite, settings.showLabor, !settings.hideLaborTime);
    writer.WriteWorksheet(table);
}

void BuildCostingOverviewSheet(CostingTotals& totals, const CostingSettings& settings, const TeileListe& units,
                               const MaterialInfoListen& lines, const ZeitInfoListe& timeList,
                               const WorkshopPreferences& preferences, const TXString& positions,
                               const TXString& unitName)
{
    // The totals rest on the lines and times already gathered; an empty list would leave its share
    // out of them.
    totals.Compute(units, lines, timeList);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    CostingSheetWriter writer(projectId, commission, construction, positions);
    ListTable table;
    writer.Write(table, totals, preferences, MakeCostingSheetName(settings.name, unitName), settings.unitGroup,
                 settings.overwrite, settings.showOverview);
    writer.WriteWorksheet(table);
}

void BuildStatisticsSheet(const CostingSettings& settings, const TeileListe& units, const TeileListe& cuttingParts,
                          const WorkshopPreferences& preferences, const TXString& positions, const TXString& unitName)
{
    // The figures come straight from the units and cutting parts, so this sheet depends on none of
    // the others.
    CostingStatistics statistics;
    statistics.Collect(units, cuttingParts);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    CostingStatisticsSheet writer(projectId, commission, construction, positions);
    ListTable table;
    // Never shown: the user opens it beside the sheets the switches show.
    writer.Write(table, statistics, preferences, MakeCostingSheetName(settings.name, unitName), settings.unitGroup,
                 settings.overwrite, false);
    writer.WriteWorksheet(table);
}

void BuildCostingSheets(const CostingSettings& settings)
{
    // Only four fields are carried over; the others keep the defaults of ListSettings. The
    // costing's own show switches go directly to the sheet writers instead.
    ListSettings course;
    course.name = settings.name;
    course.unitGroup = settings.unitGroup;
    course.overwrite = settings.overwrite;
    course.perUnit = settings.separateCosting;
    const VirtuelleBaugruppenListe unitGroups;
    // The callback holds references to the settings and to a local list, so it must not be used
    // after this function returns.
    const auto sheets = [&settings, &unitGroups](const ListSheetInput& in) {
        // When units are costed together the name stays empty, and the sheets bear the costing
        // name alone.
        const TXString unitName = settings.separateCosting ? in.name : TXString();
        const TXString positions = in.cuttingParts.GetPositionNumbers();
        // The lines and the time list are made anew for each input, so nothing from one unit's
        // sheets carries over into the next.
        MaterialInfoListen lines;
        if (settings.calculateMaterial)
            BuildMaterialCostSheet(lines, settings, in.materialParts, in.preferences, positions, unitName);
        ZeitInfoListe timeList;
        if (settings.calculateLabor)
            BuildLabourSheet(timeList, settings, in.cuttingParts, in.units, unitGroups, in.preferences, positions,
                             unitName);
        // The overview needs both halves: with material and overview on but labour off, there is
        // no overview sheet.
        if (settings.calculateMaterial && settings.calculateLabor && settings.calculateOverview) {
            CostingTotals totals;
            BuildCostingOverviewSheet(totals, settings, in.units, lines, timeList, in.preferences, positions, unitName);
        }
        // No switch governs this call, so even with material, labour and overview all off the
        // statistics sheet is still built.
        BuildStatisticsSheet(settings, in.units, in.cuttingParts, in.preferences, positions, unitName);
    };
    // Costed per unit, equal units are one entry; costed together, every unit object is one.
    RunListBuilder(course, false, kCopyCuttingParts | kCopyMaterialParts | kCopyUnits, sheets,
                   settings.separateCosting);
}
