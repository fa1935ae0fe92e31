#pragma once
// What the machinings and the workpiece read of one NC export's settings: the machining switches, the
// formatting mode with its allowances, the workpiece limits and the polyline precision. The export run
// fills it from the export dialog.

#include <array>
#include <cstdint>

#include "LWNCBoards/NCTextPair.h"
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

struct NCExportSettings {
    NCTemplateInfo templateInfo;
    // 0 as each part says, 1 all parts formatted, 2 none formatted, 3 all formatted as separate programs.
    int32_t formattingMode = 0;
    double addLength = 0;
    double addWidth = 0;
    bool ignorePartsWithoutRoutings = false;
    double widthLimit = 0;
    double lengthLimit = 0;
    NCMachiningSwitches switches;
    // Outline points are rounded to multiples of it.
    double polyLinePrecision = 0.001;
    // Whether the workpiece sections of a program are given these settings.
    bool usesSectionSettings = true;
    // Applied to the template after loading.
    NCTextPairList templateSettings;
};
