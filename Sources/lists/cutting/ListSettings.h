#pragma once
// What a list dialog hands to a list builder: the list's name, the unit group it covers, the template
// worksheet, the supplier filter, the sort keys and the worksheet switches; the work instructions add
// their costing basis and the hide-labour-time switch. A dialog fills only the fields it has; the others
// stay empty or false.

#include "sdk/TXString.h"

struct ListSettings {
    TXString name;          // "ListName"
    TXString unitGroup;     // "ListUnitGroup"
    TXString templateName;  // "ListTemplate"
    TXString supplier;      // "ListSupplier"
    TXString sort1;         // "ListSort1"
    TXString sort2;         // "ListSort2"
    TXString sort3;         // "ListSort3"
    bool overwrite = false;  // "OverwriteWorksheets"
    bool show = false;       // "ShowWorksheets"
    bool perUnit = false;    // "PerUnitList"
    TXString basis;          // "ListBasis": the cost centre set of the work instructions
    bool hideLaborTime = false;  // "HideLaborTime"

    // The values of the work instructions; the other fields stay as they are.
    void SetInstructionValues(const TXString& listName, const TXString& costingBasis, const TXString& group,
                              bool overwriteSheets, bool showSheets, bool hideLabor, bool oneListPerUnit)
    {
        name = listName;
        basis = costingBasis;
        unitGroup = group;
        overwrite = overwriteSheets;
        show = showSheets;
        hideLaborTime = hideLabor;
        perUnit = oneListPerUnit;
    }
    TXString GetBasis() const { return basis; }
    bool GetHideLaborTime() const { return hideLaborTime; }
};
