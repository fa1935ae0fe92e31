#pragma once
// A tabbed dialog that holds one interior page and answers the page's questions as the interior dialog
// does, from plain fields a test or fuzz target sets. Its template (kTestTemplate) is the test's.

#include <functional>
#include <tuple>
#include <vector>

#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"
#include "sdk/IHost.h"
#include "unitdialogs/InsideDialogPages.h"

namespace insidetest {

constexpr int kTestTemplate = 99108;
constexpr int kTabs = 10738;
constexpr int kPresetPopup = 9042;

// One interior page on a tab, with the owner's answers kept in plain fields.
class InsideTestDialog : public CTabbedDialog, public InsideDialogOwner {
public:
    explicit InsideTestDialog(CabinetUnit* unit) : CTabbedDialog(GetInstalledHost(), kTestTemplate, unit) {}

    std::function<CInsideDialogTab*(InsideTestDialog*)> makePage;
    CInsideDialogTab* page = nullptr;
    int presetResets = 0;
    bool stretchersUsed = false;
    bool documentDefaults = false;
    std::vector<std::tuple<int, int, int>> toggles;
    // The carcass page's current values.
    char corners = 'S';
    double topSetback = 0, bottomSetback = 0;
    Extended2DPoly* outline = nullptr;

    bool OnInitDialog() override
    {
        fTabs.SubclassDlgItem(kTabs, this);
        fTabs.SetOwner(this);
        CTabbedDialog::OnInitDialog();
        return false;
    }
    bool InitDialog() override
    {
        AddComboEntry(kPresetPopup, TXString("'None'"));
        AddComboEntry(kPresetPopup, TXString("Workshop"));
        SelectComboIndex(kPresetPopup, 1);
        page = makePage(this);
        AddTab(0, page);
        page->Create(page->GetTemplateId(), &fTabs);
        fTabs.AddPage(page, TXString("Page"), -1);
        InitAllTabs();
        ShowValues();
        UpdateAllTabs();
        return true;
    }
    void OnOK() override
    {
        StoreValues();
        ExternalDialog::OnOK();
    }
    void OnValueChanged() override { ResetPresetSelection(); }
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    CTabbedDialog& GetTabbedDialog() override { return *this; }
    Extended2DPoly* GetOutline() const override { return outline; }
    bool UsesDocumentDefaults() const override { return documentDefaults; }
    void ResetPresetSelection() override
    {
        ++presetResets;
        SelectComboIndex(kPresetPopup, 0);
    }
    void SetStretchersUsed(bool used) override { stretchersUsed = used; }
    bool AreStretchersUsed() const override { return stretchersUsed; }
    bool HasStretchers() const override { return stretchersUsed; }
    bool HasFrontStretcher() const override { return false; }
    bool HasBackStretcher() const override { return false; }
    double GetFrontStretcherThickness() const override { return 0; }
    double GetBackStretcherThickness() const override { return 0; }
    double GetFrontStretcherDepth() const override { return 0; }
    double GetBackStretcherDepth() const override { return 0; }
    void OnStretcherToggled(int oldState, int newState, int other) override { toggles.emplace_back(oldState, newState, other); }
    bool HasTopBoard() const override { return true; }
    bool HasBottomBoard() const override { return true; }
    bool HasLeftSide() const override { return true; }
    bool HasRightSide() const override { return true; }
    double GetLeftSideThickness() const override { return 19; }
    double GetRightSideThickness() const override { return 19; }
    double GetTopBoardThickness() const override { return 19; }
    double GetBottomBoardThickness() const override { return 19; }
    char GetCornerJointKind(char) const override { return corners; }
    char GetInitialCornerKind(char) const override { return 'S'; }
    double GetTopDistanceFront() const override { return 0; }
    double GetTopDistanceBack() const override { return 0; }
    double GetBottomDistanceFront() const override { return 0; }
    double GetBottomDistanceBack() const override { return 0; }
    double ReadTopSetback() const override { return topSetback; }
    double ReadBottomSetback() const override { return bottomSetback; }
    void SetTopSetback(double v) override { topSetback = v; }
    void SetBottomSetback(double v) override { bottomSetback = v; }

private:
    MyTabCtrl fTabs;
};

}  // namespace insidetest
