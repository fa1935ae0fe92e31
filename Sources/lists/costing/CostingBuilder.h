#pragma once
// The costing: material, labour, summary and statistics sheets from the
// tracked objects' parts, once for all units or once per unit entry, on the production lists' common
// course.

#include "sdk/TXString.h"

class KostenstellenListe;
class MaterialInfoListen;
class TeileListe;
class VirtuelleBaugruppenListe;
class WorkshopPreferences;
class ZeitInfoListe;
class CostingTotals;
struct CostingSettings;

// The course BuildCosting runs when no other builder is installed.
void BuildCostingSheets(const CostingSettings& settings);

// The costing name, " - " and the unit name; the costing name alone without a unit name.
TXString MakeCostingSheetName(const TXString& costingName, const TXString& unitName);

// Each writes one worksheet; the unit name is empty when all units are costed together.
void BuildMaterialCostSheet(MaterialInfoListen& lines, const CostingSettings& settings, const TeileListe& materialParts,
                            const WorkshopPreferences& preferences, const TXString& positions,
                            const TXString& unitName);
void BuildLabourSheet(ZeitInfoListe& timeList, const CostingSettings& settings, const TeileListe& cuttingParts,
                      const TeileListe& units, const VirtuelleBaugruppenListe& unitGroups,
                      const WorkshopPreferences& preferences, const TXString& positions, const TXString& unitName);
void BuildCostingOverviewSheet(CostingTotals& totals, const CostingSettings& settings, const TeileListe& units,
                               const MaterialInfoListen& lines, const ZeitInfoListe& timeList,
                               const WorkshopPreferences& preferences, const TXString& positions,
                               const TXString& unitName);
// Built in every costing run, whatever its switches.
void BuildStatisticsSheet(const CostingSettings& settings, const TeileListe& units, const TeileListe& cuttingParts,
                          const WorkshopPreferences& preferences, const TXString& positions, const TXString& unitName);
