#pragma once
// The all-documents dialog: which production documents one run makes, the template of each templated
// one, the cost centre sets of the instructions and the costing, the run's name and worksheet switches.
// Its choices are kept in "dP_AllDocuments.txt"; after OK the command takes them as one
// AllDocumentsSettings with a ready record per document.

#include <cstdint>

#include "lists/production/AVDialog.h"
#include "lists/production/ProductionListCommands.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class AVUnterlagenDialog : public AVDialog {
public:
    enum : int16_t {
        kNameLabel = 10, kNameField = 11, kDocumentsGroup = 12,
        kCuttingListBox = 13, kBoardsListBox = 16, kCoveringsListBox = 19, kFittingsListBox = 22,
        kEdgeSingleListBox = 25, kEdgeTotalListBox = 28, kUnitListBox = 31,
        kInstructionsBox = 34, kInstructionsPopup = 35, kMaterialsRequiredBox = 36,
        kCostingBox = 37, kCostingPopup = 38, kShowCostingSpacer = 39, kShowCostingBox = 40,
        kQuoteBox = 41, kQuotePopup = 42, kQuoteOthers = 43,
        kOverwriteBox = 44, kShowBox = 45, kPerUnitBox = 46,
    };
    // The eight templated documents: the seven lists, then the quote.
    static constexpr int kTemplatedCount = 8;
    static constexpr const char* kSettingsFile = "dP_AllDocuments.txt";

    AVUnterlagenDialog() = default;
    ~AVUnterlagenDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;

    // "dP_AllDocuments.txt" into the state, the defaults for a missing file or key.
    void LoadSettingsFile();
    void SaveSettingsFile();

    // Hands the whole state after OK to the record, which builds each document's settings.
    void FillAllDocumentsSettings(AllDocumentsSettings& settings) const { settings.Set(fChoices); }

private:
    void CreateDocumentsGroup(int32_t dialog);
    void TakeItems();
    void UpdateRows();
    void UpdateOk();
    void ChooseRowTemplate(int row);

    AllDocumentsChoices fChoices;
    TXStringArray fCostCentreSets;
    TXStringArray fRowChoices[kTemplatedCount];
};

// Runs the dialog; on OK the settings hold every document's record.
bool RunAllDocumentsDialog(AllDocumentsSettings& settings);
