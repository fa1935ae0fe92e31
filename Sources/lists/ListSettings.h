#pragma once
// What a list dialog hands to a list builder: the list's name, the unit group it covers, the template
// worksheet, the supplier filter, the sort keys and the worksheet switches.

#include "sdk/TXString.h"

struct ListSettings {
    TXString name;       // "ListName"
    TXString unitGroup;  // "ListUnitGroup"
    TXString templateName;  // "ListTemplate"
    TXString supplier;   // "ListSupplier"
    TXString sort1;      // "ListSort1"
    TXString sort2;      // "ListSort2"
    TXString sort3;      // "ListSort3"
    TXString basis;      // "ListBasis": the cost centre set of the work instructions
    bool overwrite = true;       // "OverwriteWorksheets"
    bool show = true;            // "ShowWorksheets"
    bool perUnit = false;        // "PerUnitList"
    bool hideLaborTime = true;   // "HideLaborTime"
};
