#pragma once
// The "Export" page of the NC export dialog: what is exported (the units of the part layout layers, the
// active layer, the selection or all but it), the program name and base folder, the list files, which
// parts are ignored, how parts are formatted and how the programs are grouped in folders. Its values
// mirror the controls after every event, so they stay readable after the host dialog closed; they are
// kept in the dialog's "NCExport.txt".

#include <cstdint>
#include <vector>

#include "LWNCBoards/export/NCExportSettings.h"
#include "dialogs/TabView.h"
#include "fittings/lists/SchrankInstances.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/TXString.h"

class NCExportPageOwner;

// The unit of a part layout layer: the name without the prefix and without "-Unit" (else "-Parts");
// empty when the layer is no part layout layer of that prefix.
TXString UnitNameFromLayerName(const TXString& layerName, const TXString& prefix);
// Whether the layer is a part layout layer of the unit: by UnitNameFromLayerName, or by the shortened name
// the part layout gives the layer of a long unit name.
bool IsUnitLayer(const TXString& layerName, const TXString& prefix, const TXString& unit);
// Prefix and suffix removed, letter case ignored; empty when the name lacks either.
TXString StripLayerAffixes(const TXString& name, const TXString& prefix, const TXString& suffix);
// By name, letter case respected.
bool CompareUnitEntries(const NCUnitEntry& a, const NCUnitEntry& b);
// Every counted unit with its count, by its name (in the system set, as the layers of its parts name it).
void CopyUnitInstances(const SchrankInstances& instances, NCUnitInstanceCounts& counts);

class NCExportTabView : public TabView {
public:
    enum : int16_t {
        kPane = 11, kWorkList = 22, kCuttingInfo = 23, kShowPrograms = 24, kCumulate = 25, kOutputGroup = 26,
        kNameLabel = 27, kFolderLabel = 28, kName = 29, kFolder = 30, kChoose = 31, kObjectsGroup = 32,
        kAllPartsFrom = 33, kDeleteLayers = 34, kAllOnLayer = 35, kOnlySelected = 36, kAllButSelected = 37,
        kUnitList = 38, kUnitCount = 39, kIgnoreWithoutRoutings = 40, kAddLengthLabel = 41, kAddWidthLabel = 42,
        kAddLength = 43, kAddWidth = 44, kLengthLabel = 46, kWidthLabel = 47, kLengthLimit = 48, kWidthLimit = 49,
        kFormattingGroup = 50, kIgnoreGroup = 51, kNoPart = 54, kAsSpecified = 55, kAllParts = 56, kSeparate = 57,
        kOppositeFinished = 58, kAmountLabel = 59, kAmount = 60, kMessage = 61, kGroupingGroup = 69,
        kGroupNone = 70, kGroupByUnit = 71, kGroupByMaterial = 72, kGroupByConfiguration = 73,
        kFormattingFolders = 74, kJointingAddLabel = 75, kJoining = 76, kJointingAdd = 77, kMainFinished = 78,
    };

    NCExportTabView(int16_t paneId, NCExportPageOwner* owner);

    int16_t CreatePane(int32_t dialogId) override;
    void DispatchEvent(int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;

    // Selected workpiece groups, unit instances, the units of the part layout layers, the defaults.
    void SetUp();
    void SetDefaults();
    void ReadControls();
    void UpdateControls();
    void SetHelpTexts();
    void FillUnitList();
    bool IsCurrentTab() const;
    int16_t CountSelectedRows();
    // The row text of an entry: name, TAB, count.
    static TXString GetUnitEntryText(const NCUnitEntry& entry);

    int16_t GetPaneId() const { return fPaneId; }
    const TXString& GetProgramName() const { return fProgramName; }
    const TXString& GetExportFolder() const { return fExportFolder; }
    int32_t GetExportKind() const { return fExportKind; }
    int32_t GetAmount() const { return fAmount; }
    const std::vector<NCUnitEntry>& GetUnits() const { return fUnits; }
    const std::vector<NCUnitEntry>& GetChosenUnits() const { return fChosenUnits; }
    const SchrankInstances& GetUnitInstances() const { return fInstances; }
    bool DeleteLayers() const { return fDeleteLayers; }
    bool IgnoreWithoutRoutings() const { return fIgnoreWithoutRoutings; }
    bool CreateWorkList() const { return fCreateWorkList; }
    bool CreateCuttingInfo() const { return fCreateCuttingInfo; }
    bool CumulateCuttingInfo() const { return fCumulate; }
    bool OpenExportFolder() const { return fOpenExportFolder; }
    bool IsFormattingOverridden() const { return fFormattingOverridden; }
    bool IsFormattingAllParts() const { return fFormattingAllParts; }
    bool IsFormattingSeparate() const { return fFormattingSeparate; }
    bool OppositeSideFinishedSize() const { return fOppositeFinished; }
    bool MainSideFinishedSize() const { return fMainFinished; }
    bool UseJointing() const { return fJoining; }
    double GetJointingAdd() const { return fJointingAdd; }
    double GetLengthLimit() const { return fLengthLimit; }
    double GetWidthLimit() const { return fWidthLimit; }
    double GetAddLength() const { return fAddLength; }
    double GetAddWidth() const { return fAddWidth; }
    int32_t GetFolderStrategy() const { return fFolderStrategy; }
    int32_t GetFormattingFolderStrategy() const { return fFormattingFolderStrategy; }

private:
    int32_t HostDialogId() const;
    bool IsDeririd() const;
    void CollectSelectedWorkpieceGroups();
    void CollectUnitsFromLayers(const TXString& prefix);
    void ChooseExportFolder();
    void OnUnitSelectionChanged();
    void OnUnitCountEdited();
    void ShowUnitCount(intptr_t row);

    int16_t fPaneId;
    NCExportPageOwner* fOwner;
    VWObjectList fWorkpieceGroups;
    std::vector<NCUnitEntry> fUnits;
    std::vector<NCUnitEntry> fChosenUnits;
    int32_t fExportKind = 2;
    int32_t fAmount = 1;
    TXString fProgramName;
    TXString fExportFolder;
    bool fDeleteLayers = false;
    bool fIgnoreWithoutRoutings = false;
    bool fCreateWorkList = false;
    bool fCreateCuttingInfo = false;
    bool fCumulate = false;
    bool fOpenExportFolder = false;
    bool fFormattingOverridden = false;
    bool fFormattingAllParts = true;
    bool fFormattingSeparate = false;
    bool fFormattingFromPreset = false;
    bool fOppositeFinished = false;
    bool fMainFinished = false;
    bool fJoining = false;
    double fJointingAdd = 0;
    TXString fPresetFileName;
    double fLengthLimit = 0;
    double fWidthLimit = 0;
    double fAddLength = 0;
    double fAddWidth = 0;
    TXString fRememberedName;
    SchrankInstances fInstances;
    int32_t fFormattingFolderStrategy = 0;
    int32_t fFolderStrategy = 0;
};
