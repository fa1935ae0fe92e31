#pragma once
// The settings of the costing builder: its name, the cost centre set it charges labour from, the unit
// group it costs and the switches of its sheets.

#include "sdk/TXString.h"

struct CostingSettings {
    TXString name;       // "CostingName"
    TXString basis;      // "CostingBasis"
    TXString unitGroup;  // "CostingUnitGroup"
    bool overwrite = false;          // "OverwriteWorksheets"
    bool calculateMaterial = false;  // "CalculateMaterial"
    bool showMaterial = false;       // "ShowMaterial"
    bool showSubtotals = false;      // "ShowSubtotals"
    bool calculateLabor = false;     // "CalculateLabor"
    bool showLabor = false;          // "ShowLabor"
    bool hideLaborTime = false;      // "HideLaborTime"
    bool calculateOverview = false;  // "CalculateOverview"
    bool showOverview = false;       // "ShowOverview"
    bool separateCosting = false;    // "SeparateCosting"
    bool warn = false;               // "Warn"
};

// The installed costing builder, else the costing's sheets (BuildCostingSheets).
void BuildCosting(const CostingSettings& settings);
