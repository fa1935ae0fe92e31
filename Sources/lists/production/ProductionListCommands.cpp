/*
 * Carries out the production-planning commands, from checking the document to building lists or
 * storing what a dialog edited. A list command prepares the document, updates the data tracker,
 * tests the selection, lets an installed dialog fill a settings record and hands that record to a
 * builder. The silent variants take the same path but decode the record from a bit mask instead of
 * asking a dialog. Dialogs and the replaceable costing builder sit in process-wide slots that the
 * setters fill, so they must be installed before a command needs them. The managers for cost
 * centres and unit groups write the new set files before they remove the files of renamed sets.
 */
#include "lists/production/ProductionListCommands.h"

#include <set>
#include <string>

#include "cabinet/object/Kostenstelle.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/settings/ProfactoSettings.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/DataTracker.h"
#include "lists/production/AutomaticImport.h"
#include "lists/costing/CostingBuilder.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "lists/production/ProductionListBuilders.h"
#include "materials/DocumentPreparation.h"
#include "materials/MaterialEditDialogs.h"

namespace {

// One slot per type: each distinct Run gets its own static object, created empty or with its
// defaults at the first call, whether that comes from a setter or a command. Two aliases of the
// same function signature would be one type and so share a slot, the later setter overwriting the
// earlier one.
template <class Run>
Run& Runner()
{
    static Run run;
    return run;
}

using ListDialogRun = std::function<bool(ListCommand, ListSettings&)>;
using CostingDialogRun = std::function<bool(CostingSettings&)>;
using AllDocumentsDialogRun = std::function<bool(AllDocumentsSettings&)>;
using CostCentresDialogRun = std::function<bool(CostCentresEdit&)>;
using UnitGroupsDialogRun = std::function<bool(UnitGroupsEdit&)>;
using PreferencesDialogRun = std::function<bool(ProductionPreferencesEdit&)>;
using CostingBuild = std::function<void(const CostingSettings&)>;

// The two price editors and the article import all have the signature bool(), so as bare functions
// they would land in one Runner slot; the struct keeps them apart. The editors start with a
// default, while the import stays empty until one is installed.
struct PriceEditorRuns {
    std::function<bool()> edgings = &EditEdgingsCatalogue, handles = &EditHandlesCatalogue, articleImport;
};

// Removes "<name>.txt" of the folder unless this save wrote that file; a name that is no file name of the
// folder removes nothing.
void RemoveSetFile(const TXString& subPath, const TXString& name, const std::set<std::string>& written)
{
    // The written names are lower-case keys, so the lookup must lower the name too. If "A" becomes
    // "B" and "B" becomes "C" in one save, written holds "b" and "c": A.txt is removed, but B.txt
    // stays because it now holds the former A. A mere change of case, "Oak" to "oak", also removes
    // nothing.
    if (!IsStorableSetName(name) || written.count(TXString(name).MakeLower().bytes()))
        return;
    // The sub-path is joined to the name as it stands, so it has to bring its own trailing
    // separator.
    RemoveFile(GetDataFilePath(subPath + name + ".txt"));
}

// The data tracker lives on this command run's catalogue connection: before a list collects parts it learns
// the drawing's tracked objects that it does not know yet.
bool PrepareListDocument()
{
    // On failure the tracker is left alone and false ends the calling command before its selection
    // test or dialog.
    if (!PrepareDocument())
        return false;
    ProcessCurrentDocument();
    return true;
}

// Indexed by the numeric value of ListCommand, so the order here must follow that enum entry by
// entry: kBoardsList is 3 and finds BuildBoardsList at index 3. A list added or moved in one place
// alone would start the wrong builder or read past the end.
void (*const kListBuilders[])(const ListSettings&) = {
    &BuildMaterialsRequiredList, &BuildWorkInstructionsList, &BuildCuttingList, &BuildBoardsList,
    &BuildCoveringsList,         &BuildEdgeSingleList,       &BuildEdgeTotalList, &BuildFittingsList,
    &BuildUnitList,
};

}  // namespace

// In this and the following setters the last installed function wins. Passing an empty one
// uninstalls the dialog, after which its command returns without building or storing anything.
void SetListDialogRunner(ListDialogRun run) { Runner<ListDialogRun>() = std::move(run); }
void SetCostingDialogRunner(CostingDialogRun run) { Runner<CostingDialogRun>() = std::move(run); }
void SetAllDocumentsDialogRunner(AllDocumentsDialogRun run) { Runner<AllDocumentsDialogRun>() = std::move(run); }
void SetCostCentresDialogRunner(CostCentresDialogRun run) { Runner<CostCentresDialogRun>() = std::move(run); }
void SetUnitGroupsDialogRunner(UnitGroupsDialogRun run) { Runner<UnitGroupsDialogRun>() = std::move(run); }
void SetProductionPreferencesDialogRunner(PreferencesDialogRun run) { Runner<PreferencesDialogRun>() = std::move(run); }
// The conditional yields a reference to the chosen field, so the assignment lands in the shared
// struct itself. Whatever is not kEdgings goes to handles; a third editor would need a branch of
// its own.
void SetPriceEditorRunner(PriceEditor editor, std::function<bool()> run)
{
    (editor == PriceEditor::kEdgings ? Runner<PriceEditorRuns>().edgings : Runner<PriceEditorRuns>().handles) =
        std::move(run);
}
void SetArticleImportRunner(std::function<bool()> run) { Runner<PriceEditorRuns>().articleImport = std::move(run); }
void SetCostingBuilder(CostingBuild builder) { Runner<CostingBuild>() = std::move(builder); }

// The single way to a costing for the dialog command, the all-documents command and the silent
// call, so an installed builder replaces the sheets in all three. It replaces them entirely:
// BuildCostingSheets runs only while the slot is empty.
void BuildCosting(const CostingSettings& settings)
{
    if (Runner<CostingBuild>()) {
        Runner<CostingBuild>()(settings);
        return;
    }
    BuildCostingSheets(settings);
}

// ---------------------------------------------------------------------------------------------------
// List commands

void RunCostingCommand()
{
    // A named local lives until the command returns, so preparation, dialog and building all fall
    // within one read run. An unnamed temporary would end at its own semicolon.
    const CatalogueReadRun run;
    // The order counts: the tracker learns the drawing's objects first, and only then is the
    // selection tested for tracked ones. A failed preparation skips the test altogether.
    if (!PrepareListDocument() || !SelectionHasTrackedObjects())
        return;
    CostingSettings settings;
    if (!Runner<CostingDialogRun>() || !Runner<CostingDialogRun>()(settings))
        return;
    BuildCosting(settings);
}

void RunListCommand(ListCommand list)
{
    // One run of a list reads each catalogue row once, however many parts share it.
    const CatalogueReadRun run;
    if (!PrepareListDocument() || !SelectionHasTrackedObjects())
        return;
    ListSettings settings;
    // One dialog runner serves all the lists; the command is passed along so that it can tell
    // which list it is asked for.
    if (!Runner<ListDialogRun>() || !Runner<ListDialogRun>()(list, settings))
        return;
    kListBuilders[size_t(list)](settings);
}

void RunMaterialsRequiredCommand() { RunListCommand(ListCommand::kMaterialsRequired); }
void RunInstructionListCommand() { RunListCommand(ListCommand::kWorkInstructions); }
void RunCuttingListCommand() { RunListCommand(ListCommand::kCuttingList); }
void RunBoardsListCommand() { RunListCommand(ListCommand::kBoardsList); }
void RunCoveringsListCommand() { RunListCommand(ListCommand::kCoveringsList); }
void RunEdgeSingleListCommand() { RunListCommand(ListCommand::kEdgeSingleList); }
void RunEdgeTotalListCommand() { RunListCommand(ListCommand::kEdgeTotalList); }
void RunFunctionalHardwareListCommand() { RunListCommand(ListCommand::kFittingsList); }
void RunUnitListCommand() { RunListCommand(ListCommand::kUnitList); }

void RunAllDocumentsCommand(AllDocumentsResults& results)
{
    if (!PrepareListDocument() || !SelectionHasTrackedObjects())
        return;
    // Filled by the dialog alone. Every return before the end leaves the caller's results
    // untouched, since they are assigned only after the last builder has run.
    AllDocumentsSettings settings;
    if (!Runner<AllDocumentsDialogRun>() || !Runner<AllDocumentsDialogRun>()(settings))
        return;
    // Each builder gets its own copy of its record.
    if (settings.createCosting)
        BuildCosting(CostingSettings(settings.costing));
    if (settings.createWorkInstructions)
        BuildWorkInstructionsList(ListSettings(settings.workInstructions));
    if (settings.createCuttingList)
        BuildCuttingList(ListSettings(settings.cuttingList));
    if (settings.createBoardsList)
        BuildBoardsList(ListSettings(settings.boardsList));
    if (settings.createCoveringsList)
        BuildCoveringsList(ListSettings(settings.coveringsList));
    if (settings.createFittingsList)
        BuildFittingsList(ListSettings(settings.fittingsList));
    if (settings.createEdgeSingleList)
        BuildEdgeSingleList(ListSettings(settings.edgeSingleList));
    if (settings.createEdgeTotalList)
        BuildEdgeTotalList(ListSettings(settings.edgeTotalList));
    if (settings.createUnitList)
        BuildUnitList(ListSettings(settings.unitList));
    if (settings.createMaterialsRequired)
        BuildMaterialsRequiredList(ListSettings(settings.materialsRequired));
    results.name = settings.base.name;
    // No quote is made here; the caller learns whether one is wanted. With createQuote set but
    // createCosting off the answer is false, because there would be no costing to quote from.
    results.createQuote = settings.createCosting && settings.createQuote;
    results.quoteTemplate = settings.quoteTemplate;
    results.overwrite = settings.base.overwrite;
    results.show = settings.base.show;
    results.perUnit = settings.base.perUnit;
}

void RunAllDocumentsMenuCommand()
{
    AllDocumentsResults dropped;
    RunAllDocumentsCommand(dropped);
}

// ---------------------------------------------------------------------------------------------------
// Cost centres and virtual unit groups

void RunCostCentersCommand()
{
    if (!PrepareDocument())
        return;
    CostCentresEdit edit;
    if (!Runner<CostCentresDialogRun>() || !Runner<CostCentresDialogRun>()(edit))
        return;
    const TXString folder = GetCostCentersSubPath();
    std::set<std::string> written;
    // Runs parallel to edit.sets by index. An entry stays false when it has no set, its file could
    // not be opened or Close reported failure, and its old file is then kept.
    std::vector<bool> saved(edit.sets.size(), false);
    for (size_t i = 0; i < edit.sets.size(); ++i) {
        const CostCentreSetEdit& entry = edit.sets[i];
        if (!entry.set)
            continue;
        const TXString name = entry.set->GetName();
        KostenstellenListeWriter writer(name + ".txt");
        if (!writer.IsOpen())
            continue;
        writer.WriteList(*entry.set);
        // Close decides whether the set counts as saved; only then does its name protect a file
        // from the removals below.
        saved[i] = writer.Close();
        if (saved[i])
            written.insert(TXString(name).MakeLower().bytes());
    }
    // A renamed set's old file once its new one is written, then the deleted sets' files; never a file
    // this save wrote.
    for (size_t i = 0; i < edit.sets.size(); ++i) {
        const CostCentreSetEdit& entry = edit.sets[i];
        // Testing saved first also guards the pointer: an entry without a set was never marked, so
        // entry.set is not dereferenced for it.
        if (saved[i] && !(entry.set->GetName() == entry.originalName))
            RemoveSetFile(folder, entry.originalName, written);
    }
    // Runs after the writing, so the written names matter here: if "Oak" was deleted and another
    // set saved as "oak", the key "oak" keeps that new file.
    for (size_t i = 0; i < edit.deleted.GetSize(); ++i)
        RemoveSetFile(folder, edit.deleted[i], written);
}

void RunVirtualUnitGroupsCommand()
{
    if (!PrepareDocument())
        return;
    UnitGroupsEdit edit;
    if (!Runner<UnitGroupsDialogRun>() || !Runner<UnitGroupsDialogRun>()(edit))
        return;
    const TXString folder = GetVirtualUnitGroupsSubPath();
    // Nothing has been written at this point, so the removal of deleted groups has no file to
    // spare.
    const std::set<std::string> none;
    // Deleted groups first: a group written below under a deleted name keeps its new file.
    for (size_t i = 0; i < edit.deleted.GetSize(); ++i)
        RemoveSetFile(folder, edit.deleted[i], none);
    std::set<std::string> written;
    std::vector<bool> saved(edit.groups.size(), false);
    for (size_t i = 0; i < edit.groups.size(); ++i) {
        const VirtuelleBaugruppe& group = edit.groups[i];
        // The file takes the current name, while GetName still gives the one from when the dialog
        // opened. For a group renamed from "Base" to "Tall", Tall.txt is written here and Base.txt
        // removed in the last loop, unless another group was saved as "base".
        VirtuelleBaugruppeWriter writer(group.GetDisplayName() + ".txt");
        if (!writer.IsOpen())
            continue;
        WriteMembers(writer, group);
        saved[i] = writer.Close();
        if (saved[i])
            written.insert(TXString(group.GetDisplayName()).MakeLower().bytes());
    }
    // A renamed group's old file goes only once its new one is written.
    for (size_t i = 0; i < edit.groups.size(); ++i)
        if (saved[i] && !(edit.groups[i].GetDisplayName() == edit.groups[i].GetName()))
            RemoveSetFile(folder, edit.groups[i].GetName(), written);
}

// ---------------------------------------------------------------------------------------------------
// Preferences, catalogue editors and the article import

namespace {

// The same folder, whether or not the texts end in separators.
bool SameFolder(TXString a, TXString b)
{
    // Both texts are by-value copies, so trimming them leaves the caller's paths alone. "C:\Data\"
    // and "C:\Data" both end as "C:\Data". The empty test comes before GetLast so that a text made
    // of separators only stops at empty.
    for (TXString* text : {&a, &b})
        while (!text->IsEmpty() && (text->GetLast() == '\\' || text->GetLast() == '/'))
            *text = text->Left(text->GetLength() - 1);
    return a.EqualExact(b.view());
}

}  // namespace

void RunProductionPreferencesCommand()
{
    if (!PrepareDocument())
        return;
    // The dialog reads the preferences and the folders itself.
    ProductionPreferencesEdit edit;
    // The data folder as the dialog shows it; an OK that leaves it so stores none.
    edit.resourceFolder = GetDataFilePath(TXString());
    if (!Runner<PreferencesDialogRun>() || !Runner<PreferencesDialogRun>()(edit))
        return;
    // Each file that could not be replaced keeps its earlier form; the user learns which one.
    auto alertUnless = [](bool written, const TXString& path) {
        if (written)
            return;
        TXString text = GetMessageString(kMsgErrorAccessing);
        text.ReplaceExact("%s", path.view());
        AlertCritical(text, TXString());
    };
    alertUnless(WorkshopPreferencesWriter().WritePreferences(edit.preferences),
                GetSettingsFilePath(WorkshopPreferencesFileName()));
    // The path file is rewritten only for a data folder the user changed: rewritten as it stands, it would lose
    // its placeholders, and a file that all users share would point every user to this user's folders. A
    // folder that is not there is refused: stored, it would fail the folder check of every later command,
    // this one included.
    if (!SameFolder(edit.resourceFolder, GetDataFilePath(TXString()))) {
        // An emptied field counts as a change and is refused like a missing folder. The refusal
        // concerns the data folder alone; the import folder and the database path below are still
        // saved.
        if (!edit.resourceFolder.IsEmpty() && FolderExists(edit.resourceFolder))
            alertUnless(StoreDataFolderPath(edit.resourceFolder), FindResourcePathFile());
        else
            ShowDataFolderNotAccessible(true);
    }
    alertUnless(SaveAutoImportFolder(edit.autoImportFolder), AutoImportSettingsPath());
    alertUnless(SaveProfactoDatabasePath(edit.profactoDatabasePath), ProfactoSettingsPath());
}

void RunEditBoardsCommand()
{
    if (PrepareDocument())
        EditBoardsCatalogue();
}

void RunEditCoveringsCommand()
{
    if (PrepareDocument())
        EditCoveringsCatalogue();
}

void RunEditFinishesCommand()
{
    if (PrepareDocument())
        EditFinishingsCatalogue();
}

void RunEditEdgingsCommand()
{
    // The document is prepared before the slot is looked at, so preparation happens even with no
    // editor installed. The editor's answer is not passed on.
    if (PrepareDocument() && Runner<PriceEditorRuns>().edgings)
        Runner<PriceEditorRuns>().edgings();
}

void RunEditHandlesCommand()
{
    if (PrepareDocument() && Runner<PriceEditorRuns>().handles)
        Runner<PriceEditorRuns>().handles();
}

bool RunArticleImportCommand()
{
    if (PrepareDocument() && Runner<PriceEditorRuns>().articleImport)
        return Runner<PriceEditorRuns>().articleImport();
    // Also reached when preparation failed or no import is installed, so false always comes from
    // the import itself.
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Silent costing and work instructions

CostingSettings CostingSettingsFromBits(const TXString& name, const TXString& unitGroup, const TXString& basis,
                                        int32_t bits)
{
    // Tests bit n counted from 0. Bits 6 and 10 are read inverted below, so a mask of 0 gives
    // hideLaborTime and warn as true and every other switch as false. A mask of 70 (64 + 4 + 2)
    // calculates and shows material and leaves the labour time visible.
    auto bit = [bits](int n) { return (bits & (1 << n)) != 0; };
    CostingSettings s;
    s.name = name;
    s.basis = basis;
    s.unitGroup = unitGroup;
    s.overwrite = bit(0);
    s.calculateMaterial = bit(1);
    s.showMaterial = bit(2);
    s.showSubtotals = bit(3);
    s.calculateLabor = bit(4);
    s.showLabor = bit(5);
    s.hideLaborTime = !bit(6);
    s.calculateOverview = bit(7);
    s.showOverview = bit(8);
    s.separateCosting = bit(9);
    s.warn = !bit(10);
    return s;
}

ListSettings InstructionSettingsFromBits(const TXString& name, const TXString& unitGroup, const TXString& basis,
                                         int32_t bits)
{
    // Switches not assigned here keep the defaults of ListSettings. The mask differs from the
    // costing's: here 4 hides the labour time directly, without inversion, so 5 (4 + 1) means
    // overwrite with the time hidden.
    ListSettings s;
    s.name = name;
    s.basis = basis;
    s.unitGroup = unitGroup;
    s.overwrite = (bits & 1) != 0;
    s.show = (bits & 2) != 0;
    s.hideLaborTime = (bits & 4) != 0;
    s.perUnit = (bits & 8) != 0;
    return s;
}

void RunCostingSilent(const TXString& name, const TXString& unitGroup, const TXString& basis, int32_t bits)
{
    const CatalogueReadRun run;
    // The bits are decoded only once both checks have passed; otherwise the call ends without
    // building and without a return value to tell the caller.
    if (PrepareListDocument() && SelectionHasTrackedObjects())
        BuildCosting(CostingSettingsFromBits(name, unitGroup, basis, bits));
}

void RunInstructionsSilent(const TXString& name, const TXString& unitGroup, const TXString& basis, int32_t bits)
{
    const CatalogueReadRun run;
    if (PrepareListDocument() && SelectionHasTrackedObjects())
        BuildWorkInstructionsList(InstructionSettingsFromBits(name, unitGroup, basis, bits));
}
