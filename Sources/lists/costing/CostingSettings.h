#pragma once
// The settings of the costing builder: its name, the cost centre set it charges labour from, the unit
// group it costs and the switches of its sheets.

#include "sdk/TXString.h"

class KalkulationDialog;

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
    bool warn = false;               // "Warn": parts of missing material are costed all the same

    void Set(const TXString& costingName, const TXString& costingBasis, const TXString& group, bool overwriteSheets,
             bool separate, bool material, bool materialShown, bool subtotals, bool include, bool labor,
             bool laborShown, bool hideZeroTime, bool overview, bool overviewShown);
    // The dialog's fields after OK.
    void CopyFromDialog(const KalkulationDialog& dialog);
};

// The installed costing builder, else the costing's sheets (BuildCostingSheets).
void BuildCosting(const CostingSettings& settings);
