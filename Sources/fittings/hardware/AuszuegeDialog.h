#pragma once
// "Sliders...": the runner of one drawer from the runner catalogue, restricted by the drawer's type
// letter, clear height and unit depth. On OK the choice replaces the drawer's runner records; the caller
// reads back the stored record and the runner's length range.

#include <cstdint>
#include <memory>

#include "fittings/lists/FittingsListViews.h"

class CabinetUnit;
class FrontNode;
class SearchFieldWatcher;

class AuszuegeDialog : public AuszuegeBeschlaegeDialog {
public:
    // node may be null; the records are those of code and the node's id (-1 without a node: any id).
    AuszuegeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node);
    ~AuszuegeDialog() override;

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void AfterSetup() override;

    AuszuegeDetailView& Details() { return fDetails; }

private:
    void SelectStoredRunner();
    void ReadPreferences() override;
    void BuildRecord() override;
    void RemoveRunner();

    AuszuegeDetailView fDetails;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};
