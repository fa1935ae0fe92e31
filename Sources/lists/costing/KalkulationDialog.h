#pragma once
// The costing settings dialog: the costing's name, the cost centre set that prices the labour, the unit
// group whose parts are costed and which sheets are built and shown. Its choices are kept in
// "Costing.txt"; the command copies them into CostingSettings after OK.

#include <cstdint>

#include "lists/production/AVDialog.h"
#include "sdk/TXString.h"

struct CostingSettings;

class KalkulationDialog : public AVDialog {
public:
    enum : int16_t {
        kNameLabel = 10, kNameField = 11, kBasisLabel = 12, kBasisPopup = 13, kUnitGroupLabel = 14,
        kUnitGroupPopup = 15, kWorksheetGroup = 16, kOverwriteBox = 17, kCalculateMaterialBox = 18,
        kShowMaterialSpacer = 19, kShowMaterialBox = 20, kShowSubtotalsSpacer = 21, kShowSubtotalsBox = 22,
        kMissingMaterialSpacer = 23, kMissingMaterialText = 24, kWarnSpacer = 25, kWarnRadio = 26,
        kIncludeSpacer = 27, kIncludeRadio = 28, kCalculateLaborBox = 29, kShowLaborSpacer = 30,
        kShowLaborBox = 31, kHideLaborTimeSpacer = 32, kHideLaborTimeBox = 33, kCalculateOverviewBox = 34,
        kShowOverviewSpacer = 35, kShowOverviewBox = 36, kSeparateCostingBox = 37,
    };
    static constexpr const char* kSettingsFile = "Costing.txt";

    KalkulationDialog() = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;

    // "Costing.txt" into the fields: the defaults for a missing file or key.
    void ReadSettingsFile();
    void WriteSettingsFile() const;

    TXString GetCostingName() const { return fListName; }
    TXString GetBasis() const { return fBasis; }
    TXString GetUnitGroup() const { return fUnitGroup; }
    bool GetOverwrite() const { return fOverwrite; }
    bool GetSeparateCosting() const { return fPerUnit; }
    bool GetCalculateMaterial() const { return fCalculateMaterial; }
    bool GetShowMaterial() const { return fShowMaterial; }
    bool GetShowSubtotals() const { return fShowSubtotals; }
    // True while "Include" is chosen: parts of missing material are costed all the same.
    bool GetWarn() const { return fWarn; }
    bool GetCalculateLabor() const { return fCalculateLabor; }
    bool GetShowLabor() const { return fShowLabor; }
    bool GetHideLaborTime() const { return fHideLaborTime; }
    bool GetCalculateOverview() const { return fCalculateOverview; }
    bool GetShowOverview() const { return fShowOverview; }
    const TXStringArray& GetBasisChoices() const { return fBasisChoices; }

private:
    void UpdateMaterialRows();
    void UpdateLaborRows();
    void UpdateOverview();
    void UpdateShowOverview();

    TXString fBasis;
    bool fCalculateMaterial = true;
    bool fShowMaterial = true;
    bool fShowSubtotals = true;
    bool fWarn = true;
    bool fCalculateLabor = true;
    bool fShowLabor = true;
    bool fHideLaborTime = true;
    bool fCalculateOverview = true;
    bool fShowOverview = true;
    TXStringArray fBasisChoices;
};

// Runs the dialog; on OK the settings are those chosen.
bool RunCostingDialog(CostingSettings& settings);
