#pragma once
// A tabbed dialog that holds one interior page and answers the page's questions as the interior dialog
// does, from plain fields a test or fuzz target sets. Its template (kTestTemplate) is the test's.

#include <functional>
#include <tuple>
#include <vector>

#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"
#include "sdk/IHost.h"
#include "unitdialogs/interior/CBeschlaegeTab.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/interior/CStretcherTab.h"
#include "unitdialogs/interior/InsidePageQueries.h"

namespace insidetest {

constexpr int kTestTemplate = 99108;
constexpr int kTabs = 10738;
constexpr int kPresetPopup = 9042;

// Interior pages on tabs, asking each other through the interior dialog's query router; the dialog's
// own answers (outline, document defaults, the preset popup) are plain fields.
class InsideTestDialog : public CTabbedDialog, public InsidePageQueries {
public:
    explicit InsideTestDialog(CabinetUnit* unit) : CTabbedDialog(GetInstalledHost(), kTestTemplate, unit)
    {
        RecordInitialCorners(unit);
    }

    // The pages, made in this order when the dialog opens; the first one is shown.
    std::vector<std::function<CInsideDialogTab*(InsideTestDialog*)>> makePages;
    std::vector<CInsideDialogTab*> pages;
    int presetResets = 0;
    bool documentDefaults = false;
    Extended2DPoly* outline = nullptr;
    std::vector<std::tuple<int, int, int>> toggles;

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
        CCaseTab* carcass = nullptr;
        CStretcherTab* stretchers = nullptr;
        for (auto& make : makePages) {
            CInsideDialogTab* page = make(this);
            carcass = carcass ? carcass : dynamic_cast<CCaseTab*>(page);
            stretchers = stretchers ? stretchers : dynamic_cast<CStretcherTab*>(page);
            AddTab(int(pages.size()), page);
            page->Create(page->GetTemplateId(), &fTabs);
            fTabs.AddPage(page, TXString("Page"), -1);
            pages.push_back(page);
        }
        SetPages(carcass, stretchers);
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
    // Recorded, and handed to the connectors page as the interior dialog does.
    void OnStretcherToggled(int oldState, int newState, int other) override
    {
        toggles.emplace_back(oldState, newState, other);
        for (CInsideDialogTab* page : pages)
            if (auto* connectors = dynamic_cast<CBeschlaegeTab*>(page))
                connectors->OnStretcherToggled(oldState, newState, other);
    }

private:
    MyTabCtrl fTabs;
};

}  // namespace insidetest
