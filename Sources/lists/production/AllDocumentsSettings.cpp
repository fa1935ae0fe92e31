/*
 * Spreads one set of dialog choices over the settings of the separate lists. Set starts its
 * ListSettings members from new objects, so a repeated call carries over no template, supplier or
 * sort key from the previous one. Lists with a template and sort keys come from SortedList, which
 * builds on AllUnitPartsList; the others are filled field by field. The create switches are copied
 * beside them, and a list is prepared even when its switch is off.
 */
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "lists/production/ProductionListCommands.h"

namespace {

// A list over all unit parts with the common name and switches; the template and sort keys added by the
// caller.
ListSettings AllUnitPartsList(const AllDocumentsChoices& c)
{
    ListSettings list;
    list.name = c.name;
    list.unitGroup = GetControlString(kCtlAllUnitParts);
    list.overwrite = c.overwrite;
    list.show = c.show;
    list.perUnit = c.perUnit;
    return list;
}

// With supplier off, the supplier field stays as a new ListSettings has it; the three sort keys
// get the "none" text from the resources, not an empty string.
ListSettings SortedList(const AllDocumentsChoices& c, const TXString& templateName, bool supplier)
{
    ListSettings list = AllUnitPartsList(c);
    list.templateName = templateName;
    if (supplier)
        list.supplier = GetControlString(kCtlAllSupplierChoice);
    const TXString none = GetControlString(kCtlSortNone);
    list.sort1 = list.sort2 = list.sort3 = none;
    return list;
}

}  // namespace

void AllDocumentsSettings::Set(const AllDocumentsChoices& c)
{
    base = ListSettings();
    base.name = c.name;
    base.overwrite = c.overwrite;
    base.show = c.show;
    base.perUnit = c.perUnit;
    createCuttingList = c.createCuttingList;
    createBoardsList = c.createBoardsList;
    createCoveringsList = c.createCoveringsList;
    createFittingsList = c.createFittingsList;
    createEdgeSingleList = c.createEdgeSingleList;
    createEdgeTotalList = c.createEdgeTotalList;
    createUnitList = c.createUnitList;
    createWorkInstructions = c.createWorkInstructions;
    createMaterialsRequired = c.createMaterialsRequired;
    createCosting = c.createCosting;
    createQuote = c.createQuote;
    quoteTemplate = c.quoteTemplate;

    const TXString allParts = GetControlString(kCtlAllUnitParts);
    // The create and show pair goes in three times, so these slots cannot differ. Show comes from
    // showCosting, not from the common show switch.
    costing.Set(c.name, c.costingBasis, allParts, c.overwrite, c.perUnit, c.createCosting, c.showCosting, false,
                false, c.createCosting, c.showCosting, false, c.createCosting, c.showCosting);

    materialsRequired = ListSettings();
    materialsRequired.name = c.name;
    materialsRequired.overwrite = c.overwrite;
    materialsRequired.unitGroup = allParts;
    materialsRequired.perUnit = c.perUnit;

    workInstructions = ListSettings();
    workInstructions.SetInstructionValues(c.name, c.instructionBasis, allParts, c.overwrite, c.show, false,
                                          c.perUnit);

    // The cutting list is the one of these six without a supplier choice.
    cuttingList = SortedList(c, c.cuttingListTemplate, false);
    boardsList = SortedList(c, c.boardsListTemplate, true);
    coveringsList = SortedList(c, c.coveringsListTemplate, true);
    fittingsList = SortedList(c, c.fittingsListTemplate, true);
    // The fittings list sorts by two keys only.
    fittingsList.sort3 = TXString();
    edgeSingleList = SortedList(c, c.edgeSingleListTemplate, true);
    edgeTotalList = SortedList(c, c.edgeTotalListTemplate, true);

    // No unit group here: the unit list sheet is written without one.
    unitList = ListSettings();
    unitList.name = c.name;
    unitList.templateName = c.unitListTemplate;
    unitList.overwrite = c.overwrite;
    unitList.show = c.show;
}
