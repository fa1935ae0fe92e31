#pragma once
// The cost centre manager: creates, copies, renames and deletes cost centre sets and edits the cost
// centres of each, with a sample calculation of the cost centre shown. It works on the sets in memory;
// the cost centres command saves them after OK. The list layout and dialog size are kept in
// "CostCenterDialogPreferences.txt".
//
// Rows of both lists carry the index of their set or cost centre, so a sorted list still addresses the
// right entry.

#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"
#include "lists/production/ProductionListCommands.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class Kostenstelle;
class KostenstellenListe;

class KostenstellenVerwaltenDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kSetGroup = 10, kSetList = 11, kSetAdd = 12, kSetDuplicate = 13, kSetDelete = 14, kSetNameGroup = 15,
        kSetNameLabel = 16, kSetNameField = 17, kMessage1 = 18, kMessage2 = 19,
        kCostGroup = 20, kCostList = 21, kCostAdd = 22, kCostDuplicate = 23, kCostDelete = 24, kDetailGroup = 25,
        kNameLabel = 26, kNameField = 27, kApplyToLabel = 28, kApplyToPopup = 29, kEvaluateLabel = 30,
        kModePopup = 31, kTargetPopup = 32, kSetupLabel = 33, kSetupField = 34, kSetupUnit = 35,
        kSetupPartLabel = 36, kSetupPartField = 37, kSetupPartUnit = 38, kLaborLabel = 39, kLaborField = 40,
        kLaborPer = 41, kUnitPopup = 42, kCostPerHourLabel = 43, kCostPerHourField = 44, kCurrencyText = 45,
        kSampleGroup = 46,
        // The sample calculation: four rows of thirteen cells, the separator before the last row.
        kSampleFirstCell = 50, kSampleSeparator = 49,
    };
    static constexpr int kSampleColumns = 13;
    static constexpr int16_t kPartsInput = kSampleFirstCell + kSampleColumns + 5;
    static constexpr int16_t kQuantityInput = kSampleFirstCell + 2 * kSampleColumns + 5;
    static constexpr const char* kPreferencesFile = "CostCenterDialogPreferences.txt";

    KostenstellenVerwaltenDialog();
    ~KostenstellenVerwaltenDialog() override;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;

    // Every set with its name as loaded or created; they stay the dialog's.
    const std::vector<CostCentreSetEdit>& GetSets() const { return fSets; }
    // The deleted sets' names as loaded or created.
    TXStringArray GetDeletedSetNames() const { return fDeleted; }

    // "All except" and the target for the mode "for all except", else the target.
    static TXString JoinEvaluateFor(const TXString& target, const TXString& mode);
    // The target and mode of an evaluate-for text.
    static void SplitEvaluateFor(const TXString& text, TXString& target, TXString& mode);

private:
    // The choices of the target popup for an apply-to text.
    static TXStringArray TargetChoices(const TXString& applyTo);
    static TXStringArray UnitChoices();
    static TXStringArray ApplyToChoices();
    static TXString FormatMinutes(double minutes);
    void LoadSets();
    KostenstellenListe* SelectedSet();
    Kostenstelle* SelectedCostCentre();
    int SelectedIndex(int16_t list, size_t count);
    void RefillSetList(int selectIndex);
    void RefillCostList(int selectIndex);
    void ShowSelectedSet();
    void ShowCostCentre();
    void StoreCostCentre();
    void ApplyToRules();
    void FillTargets(const TXString& applyTo);
    void CheckSetName(intptr_t data);
    bool SetNamesStorable() const;
    void UpdateSampleCalculation();
    void UpdateEnabling();
    void OnValueChanged();
    void AddSet(const TXString& name, std::shared_ptr<KostenstellenListe> set);

    std::vector<CostCentreSetEdit> fSets;
    TXStringArray fDeleted;
    TXStringArray fUnits;
    TXStringArray fApplyTo;
    TXStringArray fTargets;
    TXStringArray fModes;
    // The typed name equals a name as loaded or created.
    bool fNameRefused = false;
};

// Runs the dialog; on OK the edit holds every set and the deleted names.
bool RunCostCentresDialog(CostCentresEdit& edit);
