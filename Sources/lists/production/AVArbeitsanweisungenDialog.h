#pragma once
// The settings dialog of the work instructions: the list name, the cost centre set whose work steps are
// costed, the unit group, the worksheet switches and whether steps without labour time are hidden.

#include <cstdint>

#include "lists/production/AVDialog.h"
#include "lists/cutting/ListSettings.h"

class AVArbeitsanweisungenDialog : public AVDialog {
public:
    enum : int16_t {
        kNameLabel = 10, kNameField = 11, kBasisLabel = 12, kBasisPopup = 13, kUnitGroupLabel = 14,
        kUnitGroupPopup = 15, kWorksheetGroup = 16, kOverwriteBox = 17, kShowBox = 18, kHideLaborBox = 19,
        kPerUnitBox = 20,
    };
    // The fields' group is the lower: the fields move past the longest label before they stretch.
    enum : int16_t { kAlignFields = 221, kAlignGroup = 222 };
    static constexpr const char* kSettingsFile = "dP_InstructionList.txt";

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override {}

    // The last cost centre set equal to the costing basis (ignoring case); 0 when none is.
    int16_t IndexOfCostCenter() const { return IndexOfChoice(fCostCenterChoices, fBasis); }
    void GetListSettings(ListSettings& settings) const;

private:
    TXString fBasis;
    bool fHideLaborTime = true;
    TXStringArray fCostCenterChoices;
};
