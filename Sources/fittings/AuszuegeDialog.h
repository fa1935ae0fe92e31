#pragma once
// "Sliders...": the runner of one drawer from the runner catalogue, restricted by the drawer's type
// letter, clear height and unit depth. On OK the choice replaces the drawer's runner records; the caller
// reads back the stored record and the runner's length range.

#include <cstdint>
#include <memory>

#include "fittings/FittingsListViews.h"

class CabinetUnit;
class FittingList;
class FrontNode;
class SearchFieldWatcher;

class AuszuegeDialog : public AuszuegeBeschlaegeDialog {
public:
    enum : int16_t { kSearchLabel = 4, kSearch = 5, kList = 6, kRemove = 17 };
    static constexpr int16_t kRunnerKind = 1;

    // node may be null; the records are those of code and the node's id (-1 without a node: any id).
    AuszuegeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node);
    ~AuszuegeDialog() override;

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;

    AuszuegeDetailView& Details() { return fDetails; }

private:
    void SelectStoredRunner();
    void AddColumns();
    void ReadPreferences() override;
    void BuildRunnerRecord();
    void RemoveRunner();

    AuszuegeDetailView fDetails;
    FrontNode* fNode = nullptr;
    FittingList* fFittings = nullptr;
    uint32_t fComponentCode = 0;
    int32_t fComponentId = -1;
    char fSide = ' ';
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
