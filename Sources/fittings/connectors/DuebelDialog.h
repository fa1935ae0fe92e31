#pragma once
// "Wooden pins...": the wooden-pin pane as the one page of a tab control, for the joints whose pins are
// chosen without connectors (drawer box front and back, plinth).

#include <vector>

#include "dialogs/LayoutManagerDialog.h"

class CabinetUnit;
class DuebelTabView;
class TabView;

class DuebelDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kTabControl = 100;

    // The caller owns the pane and destroys it after the dialog.
    DuebelDialog(CabinetUnit* unit, DuebelTabView* pane);

    void SetRecessFront(double length);
    void SetRecessBack(double length);
    void SetSecondThickness(double length);

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    bool HasInputError() override;
    void ReadPreferences() override;
    void WritePreferences() override;

private:
    void CreatePanes(int32_t hostDialog);

    DuebelTabView* fPane;
    std::vector<DuebelTabView*> fPanes;
    CabinetUnit* fUnit;
};
