#pragma once
// The record of one NC export run: every choice of the export dialog, taken once after the dialog was
// confirmed; the template engine, the workpiece checks, the list writers and the export formats read it.

#include <array>
#include <cstdint>

#include <vector>

#include "LWNCBoards/export/NCExportFormat.h"
#include "LWNCBoards/export/NCGenericVariables.h"
#include "LWNCBoards/export/NCTextPair.h"
#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"

// Twenty switches by which the user turns kinds of output on and off.
class NCMachiningSwitches {
public:
    enum Switch : int {
        kVerticalDrilling = 0, kAngledDrilling = 1, kHorizontalDrilling = 2, kHingeCup = 3, kConnector = 4,
        kLineBoring = 5, kDrawerPattern = 6, kHandlePattern = 7, kCircularPocket = 8,
        kCircularPocketHorizontal = 9, kGroove = 10, kRebate = 11, kMitre = 12, kChamfer = 13,
        kVerticalCentrePunch = 14, kHorizontalCentrePunch = 15, kCutOut = 16, kSaw = 17,
        kHorizontalGroove = 18, kRectangularPocket = 19, kCount = 20,
    };

    NCMachiningSwitches() { fOn.fill(1); }
    bool IsOn(int index) const { return index >= 0 && index < kCount && fOn[size_t(index)] != 0; }
    void Set(int index, bool on)
    {
        if (index >= 0 && index < kCount)
            fOn[size_t(index)] = on ? 1 : 0;
    }
    // The label the settings store the switch under; empty for the angled drilling.
    static TXString GetLabel(int index);

private:
    std::array<uint8_t, kCount> fOn{};
};

// The routing output flags of the export dialog are these switches.
using RoutingOutputFlags = NCMachiningSwitches;

// The template an export uses: the file and the folders, relative to the Camlinker data folder, that
// its companion files are read from.
struct NCTemplateInfo {
    TXString templateName;
    TXString templatePath;
    bool fileFlag = false;
    TXString templateFile;
    TXString ncFileNamesFolder;
    TXString toolsFolder;
    TXString variablesFolder;
    TXString exportFormatFolder;
    bool valid = false;

    void Clear() { *this = NCTemplateInfo(); }
    void SetSubfolders(const TXString& folder)
    {
        ncFileNamesFolder = toolsFolder = variablesFolder = exportFormatFolder = folder;
    }
};

// One chosen unit of an export of the part layout units, with how often it is placed.
struct NCUnitEntry {
    TXString unitName;
    int32_t count = 0;
};

// Every unit of the drawing with its instance count, in the order the dialog added them.
class NCUnitInstanceCounts : public LWDictionary<TXString, int32_t> {
public:
    // The count of the first entry of the name; 0 when there is none.
    int32_t GetCount(const TXString& unitName) const
    {
        int32_t count = 0;
        Lookup(unitName, count);
        return count;
    }
};

class AbstractNCExportDialog;

struct NCExportSettings {
    // A record without a dialog holds the cleared values.
    NCExportSettings() { Clear(); }
    explicit NCExportSettings(AbstractNCExportDialog& dialog) { FillFromDialog(dialog); }
    NCExportSettings(const NCExportSettings& other) { *this = other; }
    NCExportSettings& operator=(const NCExportSettings& other);
    ~NCExportSettings() { genericVariables.Clear(); }

    void Clear();
    void FillFromDialog(AbstractNCExportDialog& dialog);
    // 0 unless the export overrides the parts' formatting; then 2, 1 for all parts, 3 when separately.
    static int32_t FormattingModeFromChoice(bool overridden, bool allParts, bool separate);
    // The part-layout export's name: the program name, "Units" when it is empty.
    static TXString ExportNameFor(const TXString& programName);

    NCTemplateInfo templateInfo;
    // Ends with "\" when not empty.
    TXString exportFolder;
    TXString programName;
    // 1 units of the part layout layers, 2 the active layer, 3 the selection, 4 all but the selection.
    int32_t exportKind = 0;
    // 0 as each part says, 1 all parts formatted, 2 none formatted, 3 all formatted as separate programs.
    int32_t formattingMode = 0;
    std::vector<NCUnitEntry> chosenUnits;
    NCUnitInstanceCounts unitInstances;
    bool deletePartLayoutLayers = false;
    double addLength = 0;
    double addWidth = 0;
    bool ignorePartsWithoutRoutings = false;
    double widthLimit = 0;
    double lengthLimit = 0;
    bool createWorkList = false;
    bool createCuttingInfo = false;
    bool cumulateCuttingInfo = false;
    bool openExportFolder = false;
    int16_t amount = 1;
    bool deriridExport = false;
    // Applied to the template after loading.
    NCTextPairList templateSettings;
    NCMachiningSwitches switches;
    NCGenericVariables genericVariables;
    TXString exportName = "MultiExport";
    // 0 flat, 1 a folder per unit, 2 a folder per board material, 3 the template's folder names.
    int32_t folderStrategy = 0;
    // 1: formatting programs in a subfolder of their own.
    int32_t formattingFolderStrategy = 0;
    NCExportFormatList exportFormats;
    TXString layerPrefix;
    bool useJointing = false;
    double jointingAdd = 0;
    bool mainSideFinishedSize = false;
    bool oppositeSideFinishedSize = false;
    // Outline points are rounded to multiples of it.
    double polyLinePrecision = 0.001;
    // Whether the workpiece sections of a program are given these settings.
    bool usesSectionSettings = true;
};
