/*
 * Fills, copies and resets the record that carries the choices of one NC export run.
 * FillFromDialog reads the dialog getter by getter and turns a few answers into the form the run
 * uses: texts converted to the Windows charset, three formatting switches folded into one mode, an
 * empty export name replaced. The copy constructor goes through operator= and the default
 * constructor through Clear, so a field that is added to the record has to be considered in these
 * functions too, or it silently keeps its initial value.
 */
#include "LWNCBoards/export/NCExportSettings.h"

#include "LWNCBoards/export/AbstractNCExportDialog.h"
#include "core/text/ResourceStrings.h"

// Looks the label up by switch number, so the order of the table has to follow the enum. Index 3
// gives "Topf"; index 1 gives an empty text, and so does one outside 0 to 19, such as 20. A caller
// therefore cannot tell the angled drilling from a bad index by the label alone.
TXString NCMachiningSwitches::GetLabel(int index)
{
    static const char* const kLabels[kCount] = {
        "Vertikale Bohrung", "", "Horizontale Bohrung", "Topf", "Verbinder", "Lochreihe", "Auszug", "Griff",
        "Kreistasche", "KreistascheHorizontal", "Nut", "Falz", "Gehrung", "Fase", "Vertikale Ankoernung",
        "Horizontale Ankoernung", "Ausklinkung", "Saegen", "HorizontalNut", "Rechtecktasche",
    };
    return index >= 0 && index < kCount ? TXString(kLabels[index]) : TXString();
}

// Copies field by field because genericVariables is taken over through Assign. The copy
// constructor relies on this too: it starts from the in-class initial values and then assigns, so
// a field missing here would be lost in copies as well.
NCExportSettings& NCExportSettings::operator=(const NCExportSettings& other)
{
    // Self-assignment returns early, so Assign is not called with the record's own variables.
    if (this == &other)
        return *this;
    templateInfo = other.templateInfo;
    exportFolder = other.exportFolder;
    programName = other.programName;
    exportKind = other.exportKind;
    formattingMode = other.formattingMode;
    chosenUnits = other.chosenUnits;
    unitInstances = other.unitInstances;
    deletePartLayoutLayers = other.deletePartLayoutLayers;
    addLength = other.addLength;
    addWidth = other.addWidth;
    ignorePartsWithoutRoutings = other.ignorePartsWithoutRoutings;
    widthLimit = other.widthLimit;
    lengthLimit = other.lengthLimit;
    createWorkList = other.createWorkList;
    createCuttingInfo = other.createCuttingInfo;
    cumulateCuttingInfo = other.cumulateCuttingInfo;
    openExportFolder = other.openExportFolder;
    amount = other.amount;
    deriridExport = other.deriridExport;
    templateSettings = other.templateSettings;
    switches = other.switches;
    genericVariables.Assign(other.genericVariables);
    exportName = other.exportName;
    folderStrategy = other.folderStrategy;
    formattingFolderStrategy = other.formattingFolderStrategy;
    exportFormats = other.exportFormats;
    layerPrefix = other.layerPrefix;
    useJointing = other.useJointing;
    jointingAdd = other.jointingAdd;
    mainSideFinishedSize = other.mainSideFinishedSize;
    oppositeSideFinishedSize = other.oppositeSideFinishedSize;
    polyLinePrecision = other.polyLinePrecision;
    usesSectionSettings = other.usesSectionSettings;
    return *this;
}

// Also runs as the default constructor. polyLinePrecision and usesSectionSettings are not reset
// either: a new record has 0.001 and true from the initialisers, a used one keeps what it had.
void NCExportSettings::Clear()
{
    // The routing output flags and the layer prefix keep their values.
    templateInfo.Clear();
    exportFolder.Clear();
    programName.Clear();
    exportKind = 0;
    formattingMode = 0;
    chosenUnits.clear();
    unitInstances.RemoveAll();
    deletePartLayoutLayers = false;
    addLength = 0;
    addWidth = 0;
    ignorePartsWithoutRoutings = false;
    widthLimit = 0;
    lengthLimit = 0;
    createWorkList = false;
    createCuttingInfo = false;
    cumulateCuttingInfo = false;
    openExportFolder = false;
    // One is the neutral amount; the numbers around it are neutral at 0.
    amount = 1;
    deriridExport = false;
    templateSettings = NCTextPairList();
    genericVariables.Clear();
    exportName = "MultiExport";
    folderStrategy = 0;
    formattingFolderStrategy = 0;
    exportFormats.Clear();
    useJointing = false;
    jointingAdd = 0;
    mainSideFinishedSize = false;
    oppositeSideFinishedSize = false;
}

// Folds the three switches into the mode stored in formattingMode. Without an override the other
// two are not looked at: (false, true, true) gives 0, while (true, true, false) gives 1, (true,
// false, false) gives 2 and (true, false, true) gives 3.
int32_t NCExportSettings::FormattingModeFromChoice(bool overridden, bool allParts, bool separate)
{
    if (!overridden)
        return 0;
    // The last switch on decides: separate programs format the parts whatever the output switch says.
    if (separate)
        return 3;
    return allParts ? 1 : 2;
}

// Any text that is not empty passes unchanged, even one of blanks alone, because nothing is
// trimmed here.
TXString NCExportSettings::ExportNameFor(const TXString& programName)
{
    return programName.IsEmpty() ? TXString("Units") : programName;
}

// Does not call Clear, so a field not read here keeps its value; that concerns
// usesSectionSettings, which stays true in a record built from a dialog. The dialog has to hold
// its final values when this runs, since nothing is read again later.
void NCExportSettings::FillFromDialog(AbstractNCExportDialog& dialog)
{
    deriridExport = dialog.IsDeriridExport();
    exportFolder = dialog.GetExportFolder();
    ConvertTextToWindowsCharset(exportFolder);
    programName = dialog.GetFileName();
    ConvertTextToWindowsCharset(programName);
    exportKind = dialog.GetExportKind();
    formattingMode = FormattingModeFromChoice(dialog.IsFormattingOverridden(), dialog.IsFormattingAllParts(),
                                              dialog.IsFormattingSeparate());
    // Emptied before the dialog fills it, so units of an earlier fill cannot remain; the instance
    // counts below are handled the same way.
    chosenUnits.clear();
    dialog.GetSelectedUnits(chosenUnits);
    unitInstances.RemoveAll();
    dialog.GetUnitInstances(unitInstances);
    addLength = dialog.GetAddLength();
    addWidth = dialog.GetAddWidth();
    ignorePartsWithoutRoutings = dialog.IgnorePartsWithoutRoutings();
    widthLimit = dialog.GetMinPartWidth();
    lengthLimit = dialog.GetMinPartLength();
    createWorkList = dialog.CreateWorkList();
    createCuttingInfo = dialog.CreateCuttingInfo();
    exportFormats = dialog.GetExportFormats();
    openExportFolder = dialog.OpenExportFolder();
    // Needs createCuttingInfo, which is set a few lines above. Cumulating without a cutting info
    // is thereby stored as false, even if the dialog still reports the box as checked.
    cumulateCuttingInfo = createCuttingInfo && dialog.CumulateCuttingInfo();
    amount = dialog.GetAmount();
    switches = dialog.GetRoutingOutputSettings();
    genericVariables.Assign(dialog.GetGenericVariables());
    deletePartLayoutLayers = dialog.DeletePartLayoutLayers();
    templateSettings = dialog.GetTemplateSettings();
    // Built from the dialog's own export name and not from programName, which was read separately
    // above.
    exportName = ExportNameFor(dialog.GetExportName());
    folderStrategy = dialog.GetFolderStrategy();
    formattingFolderStrategy = dialog.GetFormattingFolderStrategy();
    layerPrefix = dialog.GetLayerPrefix();
    templateInfo = dialog.GetTemplateInfo();
    useJointing = dialog.UseJointing();
    jointingAdd = dialog.GetJointingAdd();
    mainSideFinishedSize = dialog.MainSideFinishedSize();
    oppositeSideFinishedSize = dialog.OppositeSideFinishedSize();
    polyLinePrecision = dialog.GetPolyLinePrecision();
}
