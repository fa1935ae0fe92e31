/*
 * Connects script function names to the commands for production lists, costing, work instructions
 * and catalogue editing. Commands without arguments go through one template, while the remaining
 * handlers unpack script arguments by position or write results back into them.
 * RegisterProductionListScriptFunctions hands each handler to the unit plug-in library under its
 * script name. The handlers keep no state between calls.
 */
#include "lists/production/ProductionListScriptFunctions.h"

#include "cabinet/object/UnitPluginFunctions.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "lists/cutting/CuttingListCollector.h"
#include "lists/production/ProductionListCommands.h"
#include "materials/DocumentPreparation.h"

namespace {

// The command is a template argument, so each instantiation is an ordinary function with the
// handler's signature and needs no stored state. Script arguments are ignored.
template <void (*Command)()>
void Run(ScriptArgTable&)
{
    Command();
}

void UnitDocuments(ScriptArgTable& args)
{
    // All six script arguments are outputs here. They are written after the command returns, from
    // whatever it left in results, without testing for an outcome.
    AllDocumentsResults results;
    RunAllDocumentsCommand(results);
    args.Arg(0).SetString(results.name);
    args.Arg(1).SetBoolean(results.createQuote);
    args.Arg(2).SetString(results.quoteTemplate);
    args.Arg(3).SetBoolean(results.overwrite);
    args.Arg(4).SetBoolean(results.show);
    args.Arg(5).SetBoolean(results.perUnit);
}

// unitpio is not read.
void UnitCostingSilent(ScriptArgTable& args)
{
    // Texts come from indexes 1 to 3 and the number from 4. Index 0 still holds its place in the
    // argument table, so closing the gap would shift each value to the wrong parameter.
    RunCostingSilent(UnitPluginFunctions::TextArg(args, 1), UnitPluginFunctions::TextArg(args, 2),
                     UnitPluginFunctions::TextArg(args, 3), args.Arg(4).GetLongInt());
}

void UnitInstructionsSil(ScriptArgTable& args)
{
    // Same argument layout as UnitCostingSilent: index 0 is skipped.
    RunInstructionsSilent(UnitPluginFunctions::TextArg(args, 1), UnitPluginFunctions::TextArg(args, 2),
                          UnitPluginFunctions::TextArg(args, 3), args.Arg(4).GetLongInt());
}

// pathToEF, outPath: STRING; unitsOnly: BOOLEAN; erc: VAR INTEGER. The export over the selection: 0 done,
// 1 for its outcome 4, -1 for any other.
void UnitExportCutList(ScriptArgTable& args)
{
    // The workshop preferences and the catalogue imports the export reads.
    PrepareDocument();
    CuttingListCollector collector;
    const int32_t outcome = collector.ExportTo(UnitPluginFunctions::TextArg(args, 0),
                                               UnitPluginFunctions::TextArg(args, 1), args.Arg(2).GetBoolean(), 0,
                                               false);
    args.Arg(3).SetInteger(ExportOutcomeCode(outcome));
}

}  // namespace

// Stays outside the unnamed namespace because the header declares it; UnitExportCutList above also
// calls it through that declaration.
int16_t ExportOutcomeCode(int32_t outcome)
{
    return outcome == 0 ? 0 : outcome == 4 ? 1 : -1;
}

void RegisterProductionListScriptFunctions()
{
    // The string is what ties a script function to its handler, so renaming one here without the
    // library's name leaves that function without this handler.
    SetUnitPluginHandler("unitCosting", Run<RunCostingCommand>);
    SetUnitPluginHandler("unitCuttingList", Run<RunCuttingListCommand>);
    SetUnitPluginHandler("unitBoardList", Run<RunBoardsListCommand>);
    SetUnitPluginHandler("unitCoveringList", Run<RunCoveringsListCommand>);
    SetUnitPluginHandler("unitEdgingSingleList", Run<RunEdgeSingleListCommand>);
    SetUnitPluginHandler("unitEdgingTotalList", Run<RunEdgeTotalListCommand>);
    SetUnitPluginHandler("unitFuncHardwareList", Run<RunFunctionalHardwareListCommand>);
    SetUnitPluginHandler("unitList", Run<RunUnitListCommand>);
    SetUnitPluginHandler("unitMaterials", Run<RunMaterialsRequiredCommand>);
    SetUnitPluginHandler("unitInstructions", Run<RunInstructionListCommand>);
    SetUnitPluginHandler("unitDocuments", UnitDocuments);
    SetUnitPluginHandler("editCostCenters", Run<RunCostCentersCommand>);
    SetUnitPluginHandler("preferencesShop", Run<RunProductionPreferencesCommand>);
    SetUnitPluginHandler("editBoards", Run<RunEditBoardsCommand>);
    SetUnitPluginHandler("editEdgings", Run<RunEditEdgingsCommand>);
    SetUnitPluginHandler("editCoverings", Run<RunEditCoveringsCommand>);
    SetUnitPluginHandler("editFinishings", Run<RunEditFinishesCommand>);
    SetUnitPluginHandler("editHandles", Run<RunEditHandlesCommand>);
    // Does what Run does for the others: drops the argument table and calls the command.
    SetUnitPluginHandler("importMaterials", [](ScriptArgTable&) { RunArticleImportCommand(); });
    SetUnitPluginHandler("unitCostingSilent", UnitCostingSilent);
    SetUnitPluginHandler("unitInstructionsSil", UnitInstructionsSil);
    SetUnitPluginHandler("unitExportCutList", UnitExportCutList);
    SetUnitPluginHandler("editUnitGroups", Run<RunVirtualUnitGroupsCommand>);
}
