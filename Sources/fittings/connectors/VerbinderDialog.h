#pragma once
// "Connectors...": the connectors and dowels of one joint of a unit, the connector page and the dowel
// page in a tab control. The dialog routes every step of the layout protocol to its pages in order, keeps
// its size and the pages' settings in "dP_VerbinderDialog.txt", and hands the creator's joint values to
// both pages.

#include <cstdint>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"

class BeschlaegeTabView;
class CabinetUnit;
class DuebelTabView;
class FittingRecord;
class VerbinderTabView;

class VerbinderDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kTabControl = 100;
    static constexpr const char* kPreferenceFile = "dP_VerbinderDialog.txt";

    VerbinderDialog() = default;
    // The pages belong to the creator and outlive the dialog.
    VerbinderDialog(CabinetUnit* unit, VerbinderTabView* connectorPage, DuebelTabView* dowelPage);
    VerbinderDialog(CabinetUnit* unit, VerbinderTabView* connectorPage);

    // Forwarded to the connector page, then to the dowel page where it has one.
    void SetFirstThickness(double value);
    void SetSecondThickness(double value);
    void SetJointLength(double length);
    void SetSecondJointLength(double length);
    void SetRecessFront(double length);
    void SetRecessBack(double length);
    void SetCountAndDistances(int16_t count, const TXString& distances, int16_t dowelCount,
                              const TXString& dowelDistances);
    void SetJointKind(int32_t kind);
    void SetJointParameters(int32_t boltMode, bool modeFlag, double jointAngle, int32_t jointKind);
    void SetListThickness(double value);
    void SetListMode(int32_t mode);
    // The dowel page's values; skipped without a dowel page.
    void SetDowelReserve(double value);
    void SetDowelSecondValue(double value);
    void SetDowelThickness(double value);

    double GetFirstThickness() const;
    FittingRecord* GetConnectorRecord() const;
    FittingRecord* GetBoltRecord() const;
    bool IsSinglePage() const { return fSinglePage; }
    VerbinderTabView* GetConnectorPage() const { return fConnectorPage; }
    DuebelTabView* GetDowelPage() const { return fDowelPage; }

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
    void BindPages();

    bool fSinglePage = false;
    DuebelTabView* fDowelPage = nullptr;
    VerbinderTabView* fConnectorPage = nullptr;
    std::vector<BeschlaegeTabView*> fPages;
    CabinetUnit* fUnit = nullptr;
};
