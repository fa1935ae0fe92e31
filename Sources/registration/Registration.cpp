#include "registration/Registration.h"

#include "unitdialogs/main/DocumentPrefDialog.h"
#include "unitdialogs/exchange/FrontChangeCommand.h"
#include "unitdialogs/main/MainDialogTabs.h"
#include "unitdialogs/main/PolygonalUnit.h"
#include "catalogue/MopsenDialog.h"
#include "fronts/builders/HandleLibraryChooser.h"
#include "materials/ResourceLibraryChoosers.h"
#include "cabinet/regeneration/CabinetBatchRegenerator.h"
#include "cabinet/object/CabinetSymbolConversion.h"
#include "cabinet/object/EditUnitCommand.h"
#include "cabinet/object/UnitCommand.h"
#include "interfaces/ArcSmootherDialog.h"
#include "cabinet/object/ExplodeUnitCommand.h"
#include "cabinet/object/EditUnitOutlineCommand.h"
#include "cabinet/object/UpdateObjects.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/CatalogueReadRun.h"
#include "registration/CommandFrame.h"
#include "core/settings/Singleton.h"
#include "dialogs/SymbolTreeView.h"
#include "dialogs/VersionInfoDialog.h"
#include "fronts/builders/HandlePartRecords.h"
#include "LWNCBoards/export/NCExportAcceptanceTest.h"
#include "LWNCBoards/export/NCExportDialogLW.h"
#include "LWNCBoards/export/NCUserExport.h"
#include "LWNCBoards/convert/NCConvertObjects.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "exchange/JobDataTracker.h"
#include "exchange/ProjectItemChooser.h"
#include "formula/ShowMaterialsDialog.h"
#include "frame/FrameCommands.h"
#include "frame/FrameFromPolygon.h"
#include "frame/FrameParameters.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/production/ProductionListCommands.h"
#include "materials/DocumentPreparation.h"
#include "materials/FavoritesDialog.h"
#include "cabinet/object/CopyPartMaterialsCommand.h"
#include "cabinet/object/MaterialExchangeCommand.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "lists/cutting/CuttingListCollector.h"
#include "lists/cutting/ListSheetWriter.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/CustomPartReshapeToolEvents.h"
#include "registration/DynalogObjectEvents.h"
#include "registration/FrameObjectEvents.h"
#include "registration/WorktopObjectEvents.h"
#include "registration/WorktopAccessoryToolEvents.h"
#include "registration/UnitToolEvents.h"
#include "registration/WorktopSawToolEvents.h"
#include "registration/InterfaceComponents.h"
#include "registration/MenuCommandHandlers.h"
#include "shop/CompanionProgram.h"
#include "registration/RegistrationForm.h"
#include "registration/SymbolResourceObjectEvents.h"
#include "registration/SymbolRollerToolEvents.h"
#include "registration/UnitPluginLibraryRoutines.h"
#include "tools/HandleConversionTools.h"
#include "tools/PythonExport.h"
#include "tools/WorkspaceCreatorDialog.h"
#include "tools/MaintenanceCommands.h"
#include "worktop/WorktopCreation.h"

namespace {

// Checks the resource path file interactively (copying the default resources on a first start) and
// answers 1 when the folders are ready.
int32_t CheckFoldersCommand()
{
    if (!CheckProgramFolders())
        return 0;
    // The run log says which folders the check settled on.
    LWLogger::Instance().AddMessage("Data folder: " + GetDataFolder());
    LWLogger::Instance().AddMessage("Settings folder: " + GetSettingsFolder());
    return 1;
}

// The cutting-list export of the selection, in a prepared document; 0 when the export failed, so that the
// host's run does not count a file that was not written as done.
int32_t CuttingListExportCommand()
{
    const CatalogueReadRun run;
    if (!PrepareDocument())
        return 0;
    CuttingListCollector collector;
    return collector.RunExportCommand(1) ? 1 : 0;
}

// A cabinet or a unit symbol from the selected polygon, in a prepared document whose data folder is set up
// first on a first start.
int32_t PolygonalUnitCommand()
{
    if (!InitResourcePath())
        return 0;
    PrepareDocument();
    CreatePolygonalUnit();
    return 1;
}

// The selected cabinet's outline from the shape selected with it, in a prepared document; 1 when the
// cabinet took the outline. The interface objects' menu handler is this one.
int32_t RunEditUnitOutlineCommand()
{
    if (!PrepareDocument())
        return 0;
    return EditUnitOutlineFromPolygon() ? 1 : 0;
}

// The material exchange of the selected cabinets; the sets and the catalogue are in the data folder, set
// up first on a first start.
int32_t MaterialExchangeCommand()
{
    if (!InitResourcePath())
        return 0;
    return RunMaterialExchange() ? 1 : 0;
}

// The material copy between the part kinds of the one selected cabinet.
int32_t CopyPartMaterialsCommand()
{
    if (!InitResourcePath())
        return 0;
    return RunCopyPartMaterials() ? 1 : 0;
}

// A command that needs the document prepared first (see RunPreparedCommand).
template <bool (*Command)()>
int32_t PreparedCommand()
{
    return RunPreparedCommand(&PrepareDocument, Command);
}

// Every old cabinet symbol of the document converted into a cabinet object, with the log in the user
// folder. The menu command is the user's choice, so it asks nothing more.
int32_t ConvertOldCabinetsCommand()
{
    if (!InitResourcePath())
        return 0;
    ConvertCabinetSymbols();
    return 1;
}

// Cutting-list information on the selected drawing objects, in a prepared document as every production
// command; 1 when the dialog ended with OK.
int32_t CuttingListAssignmentCommand()
{
    if (!PrepareDocument())
        return 0;
    return RunCuttingListAssignmentCommand() ? 1 : 0;
}

// The project item chooser on the selection; the data tracker it publishes to needs the folders. The
// chooser answers nothing: the run is done whatever the user chose.
int32_t AssignProjectItemMenuCommand()
{
    if (!InitResourcePath())
        return 0;
    AssignProjectItemCommand();
    return 1;
}

// The part layout of the selected cabinets ("Derive Parts..."), in a prepared document; the part
// origins it offers are in the data folder, which the preparation sets up first on a first start.
int32_t PartLayoutMenuCommand()
{
    const CatalogueReadRun run;
    if (!PrepareDocument())
        return 0;
    return PartLayoutCommand() ? 1 : 0;
}

// The NC export: its dialog, then the run; the templates are in the data folder, set up first on a
// first start. Answers 1 when programs were written and no error was logged.
int32_t NCExportMenuCommand()
{
    const CatalogueReadRun run;
    if (!PrepareDocument())
        return 0;
    return RunNCExportCommand([](AbstractNCExportDialog& dialog) { return RunNCExport(dialog); }) ? 1 : 0;
}

// The NC export acceptance test on the user folder's test drawing and templates.
int32_t NCAcceptanceTestMenuCommand()
{
    if (!InitResourcePath())
        return 0;
    return RunNCExportAcceptanceTest() ? 1 : 0;
}

// Drawn shapes into NC objects; the options dialog keeps its choices in the Dialogs folder of the settings.
int32_t CreateNCMachiningsCommand()
{
    if (!InitResourcePath())
        return 0;
    return ConvertSelectionToNCMachinings();
}

// Worktops from the selected objects or over the selected cabinets, in one undo step.
int32_t CreateWorktopCommand()
{
    if (!InitResourcePath())
        return 0;
    CreateWorktopFromSelection();
    return 1;
}

int32_t FrameFromPolygonCommand()
{
    if (!InitResourcePath())
        return 0;
    return InsertFrameFromPolygon();
}

// The selected frame objects, in the selection's order.
VWObjectList SelectedFrames()
{
    VWObjectList frames;
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (selection.GetAt(i).IsPluginObjectNamed(kFrameObjectName))
            frames.Append(selection.GetAt(i));
    return frames;
}

int32_t EditFrameProfilesCommand()
{
    if (!InitResourcePath())
        return 0;
    EditFrameProfiles(SelectedFrames());
    return 1;
}

int32_t SaveFrameAsSymbolCommand()
{
    if (!InitResourcePath())
        return 0;
    return SaveFrameAsSymbol(SelectedFrames());
}

int32_t CreateContourCommand()
{
    if (!InitResourcePath())
        return 0;
    return ConvertSelectionToContours();
}

// The plain favourites dialog of the part materials.
int32_t MaterialFavoritesCommand()
{
    if (!InitResourcePath())
        return 0;
    ShowMaterialFavoritesDialog();
    return 1;
}

// The Deririd export: its fixed template lies in the NC export folder of the data folder.
int32_t DeriridExportMenuCommand()
{
    if (!PrepareDocument())
        return 0;
    return RunDeriridExport([](AbstractNCExportDialog& dialog) { return RunNCExport(dialog); }) ? 1 : 0;
}

// The regeneration of the selected or all objects in a prepared document: frames and workpieces, which
// do not prepare it when they are reset, read the catalogue as it was brought up to date.
int32_t PreparedUpdateObjectsCommand()
{
    if (!PrepareDocument())
        return 0;
    return UpdateObjectsCommand();
}

// The arc smoothing in a prepared document (its dialog keeps its size in the Dialogs folder).
int32_t PreparedArcSmoothingCommand()
{
    if (!PrepareDocument())
        return 0;
    return RunArcSmoothing();
}

// "Objects with Materials...": the dialog keeps its ticks in the Dialogs folder of the settings.
int32_t ShowMaterialsCommand()
{
    if (!PrepareDocument())
        return 0;
    ShowObjectsWithMaterials();
    return 1;
}

// A production-planning command: it prepares the document itself, and that begins with the resource-path
// check, so the folders are not set up here (the defaults would hide the user's LWResourcePath.txt); the
// command ends itself on Cancel. One whose worksheet the host could not make (the user was told) failed.
template <void (*Command)()>
int32_t ProductionCommand()
{
    const int notCreated = WorksheetsNotCreated();
    Command();
    return WorksheetsNotCreated() == notCreated ? 1 : 0;
}

// The article import answers 0 when it ran and failed, so that a script run ends as failed.
int32_t ArticleImportCommand()
{
    return RunArticleImportCommand() ? 1 : 0;
}

// The maker's support form: its server is a setting of the installation, read once the folders are
// checked; without them the address is opened with the path alone.
int32_t SupportPageCommand()
{
    InitResourcePath();
    OpenSupportPage();
    return 1;
}

// The companion program, started as its configuration in the settings folder says; 1 when it ran.
int32_t CompanionProgramCommand()
{
    if (!InitResourcePath())
        return 0;
    return RunCompanionBrowser() == kCompanionNoError ? 1 : 0;
}

// A maintenance command answers 0 whatever it found (its report says that); the host counts it as run.
template <int32_t (*Command)()>
int32_t MaintenanceCommand()
{
    Command();
    return 1;
}

// The library's rows: object types (name, fields, handler), tools (name, data size, handler) and menu
// commands (name, command, enable query), script libraries (name, version, function table, handler).
const RegistrationTable& LibraryTable()
{
    static const RegistrationTable table{
        {CabinetObjectRow(), FrameObjectRow(), WorktopObjectRow(), SymbolResourceObjectRow(), DynalogObjectRow()},
        {WorktopToolRow(), WorktopSawToolRow(), WorktopAccessoryToolRow(), FrameInsertionToolRow(), FrameInsertion3DToolRow(),
         CustomPartReshapeToolRow(), UnitToolRow(), UnitTool3DRow(), UnitReshapeToolRow(), SymbolRollerToolRow()},
        {{"CheckProgramFolders", &CheckFoldersCommand, {}},
         {"EditUnit", &EditUnitCommand, {}},
         {"EditUnitPolygon", &EditUnitPolygonCommand, {}},
         {"ArcSmoothing", &PreparedArcSmoothingCommand, {}},
         {"Unit", &UnitCommand, {}},
         {"EditUnitOutline", &RunEditUnitOutlineCommand, {}},
         {"UpdateObjects", &PreparedUpdateObjectsCommand, {}},
         {"PolygonalUnit", &PolygonalUnitCommand, {}},
         {"DocumentPresets", &DocumentPresetsCommand, {}},
         {"CuttingListExport", &CuttingListExportCommand, {}},
         {"MaterialExchange", &MaterialExchangeCommand, {}},
         {"CopyPartMaterials", &CopyPartMaterialsCommand, {}},
         {"ChangeFronts", &PreparedCommand<RunFrontChangeCommand>, {}},
         {"ExchangeFrontDesign", &PreparedCommand<ExchangeFrontDesign>, {}},
         {"ConvertOldCabinets", &ConvertOldCabinetsCommand, {}},
         {"RegenerateCabinetLibrary", &PreparedCommand<RunCabinetBatchRegeneration>, {}},
         {"ExplodeUnit", &PreparedCommand<RunExplodeUnit>, {}},
         {"JobData", &PreparedCommand<RunJobDataDialog>, {}},
         {"LibraryBrowser", &PreparedCommand<RunLibraryBrowser>, {}},
         {"Assign Project Item...", &AssignProjectItemMenuCommand, {}},
         {"PartLayout", &PartLayoutMenuCommand, {}},
         {"NCExport", &NCExportMenuCommand, {}},
         {"NCAcceptanceTest", &NCAcceptanceTestMenuCommand, {}},
         {"DeriridExport", &DeriridExportMenuCommand, {}},
         {"CreateNCMachinings", &CreateNCMachiningsCommand, {}, "com.lindwerk.help.3C8E5A71-2B94-4F0D-9A6E-51D7C2B8E403"},
         {"CreateContour", &CreateContourCommand, {}, "com.lindwerk.help.A41F0B6C-7D23-4E85-B19A-C6E2F3D8075B"},
         {"CreateWorktop", &CreateWorktopCommand, {}},
         {"Frame from polygon", &FrameFromPolygonCommand, {}},
         {"Edit Frame Profiles", &EditFrameProfilesCommand, {}},
         {"Save Frame as Symbol", &SaveFrameAsSymbolCommand, {}},
         {"ShowMaterials", &ShowMaterialsCommand, {}},
         {"MaterialFavorites", &MaterialFavoritesCommand, {}},
         {"CuttingList", &ProductionCommand<RunCuttingListCommand>, {}},
         {"CuttingListAssignment", &CuttingListAssignmentCommand, {}},
         {"BoardsList", &ProductionCommand<RunBoardsListCommand>, {}},
         {"CoveringsList", &ProductionCommand<RunCoveringsListCommand>, {}},
         {"EdgeSingleList", &ProductionCommand<RunEdgeSingleListCommand>, {}},
         {"EdgeTotalList", &ProductionCommand<RunEdgeTotalListCommand>, {}},
         {"FittingsList", &ProductionCommand<RunFunctionalHardwareListCommand>, {}},
         {"UnitList", &ProductionCommand<RunUnitListCommand>, {}},
         {"MaterialsRequired", &ProductionCommand<RunMaterialsRequiredCommand>, {}},
         {"WorkInstructions", &ProductionCommand<RunInstructionListCommand>, {}},
         {"Costing", &ProductionCommand<RunCostingCommand>, {}},
         {"AllDocuments", &ProductionCommand<RunAllDocumentsMenuCommand>, {}},
         {"CostCenters", &ProductionCommand<RunCostCentersCommand>, {}},
         {"VirtualUnitGroups", &ProductionCommand<RunVirtualUnitGroupsCommand>, {}},
         {"ProductionPreferences", &ProductionCommand<RunProductionPreferencesCommand>, {}},
         {"EditBoards", &ProductionCommand<RunEditBoardsCommand>, {}},
         {"EditEdgings", &ProductionCommand<RunEditEdgingsCommand>, {}},
         {"EditCoverings", &ProductionCommand<RunEditCoveringsCommand>, {}},
         {"EditFinishes", &ProductionCommand<RunEditFinishesCommand>, {}},
         {"EditHandles", &ProductionCommand<RunEditHandlesCommand>, {}},
         {"ArticleImport", &ArticleImportCommand, {}},
         {"ConvertHandleLibrary", &ConvertHandleLibraryCommand, {}},
         {"WorkpieceAppearance", &PreparedCommand<RunWorkpieceAppearance>, {}},
         {"VersionInfo", &ProductionCommand<ShowVersionInfo>, {}},
         {"PartDimensioning", &PreparedCommand<RunPartDimensioning>, {}},
         {"NewCustomUnitGroup", &PreparedCommand<RunNewCustomUnitGroup>, {}},
         {"CompanionProgram", &CompanionProgramCommand, {}},
         {"SupportPage", &SupportPageCommand, {}},
         {"RemoteSupport", &ProductionCommand<StartRemoteSupport>, {}},
         {"WorkspaceCreator", &RunWorkspaceCreatorCommand, {}},
         {"PythonExport", &RunPythonExportCommand, {}},
         {"ConvertLibraries", &MaintenanceCommand<ConvertLibrariesCommand>, {}},
         {"WorktopTests", &MaintenanceCommand<WorktopTestsCommand>, {}, "com.lindwerk.help.5B0E2C47-9D1A-4F63-8E25-C7A4D90B3F18"},
         {"ResourceConverter", &MaintenanceCommand<ResourceConverterCommand>, {}},
         {"DumpObjectTree", &MaintenanceCommand<DumpObjectTreeCommand>, {}, "com.lindwerk.help.AA767DED-1053-485A-BCAF-737A12C39D30"}},
        {UnitPluginLibraryRow()},
    };
    return table;
}

}  // namespace

void RegisterPluginComponents(std::vector<PluginComponent>& components)
{
    // The symbol catalogue command, run by a module action; its name is the catalogue product's.
    components.push_back({EComponentKind::Command, GetResourceString(kListNames, 31962).bytes(), ModuleAction::kRunCommand});
    RegisterObjectPaneInterfaces();
    RegisterTable(LibraryTable(), components);
    RegisterCabinetServices();
    RegisterWorktopServices();
    RegisterWorktopSawServices();
    RegisterWorktopAccessoryDialogServices();
    RegisterFrameServices();
    RegisterDocumentDefaultsApplier();
    RegisterJobDataServices();
    // The handle pages' tree and their "Others..." button.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    SetHandleLibraryChooser([] { return BrowseHandleLibraries(false); });
    // "Others..." of the material dialog's texture and hatch pages.
    SetTextureLibraryChooser([] { return BrowseTextureLibraries(false); });
    SetHatchLibraryChooser([] { return BrowseHatchLibraries(false); });
    RegisterInterfaceComponents(components);
    RegisterNCObjectTypes();
}

int32_t RunPreparedCommand(const std::function<bool()>& prepare, const std::function<bool()>& command)
{
    // The preparation reports its own problems: a failed one skips the command silently.
    if (!prepare())
        return 0;
    return command() ? 1 : 0;
}

int32_t RunRegisteredCommand(const char* name)
{
    return RunTableCommand(LibraryTable(), name);
}
