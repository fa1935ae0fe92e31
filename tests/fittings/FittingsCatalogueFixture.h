#pragma once
// The sample catalogue with its fittings tables filled, the user interface installed with a strict
// driver, and a layout holding a search field and a list browser for the fittings views under test.

#include <chrono>
#include <memory>
#include <string>

#include "CatalogueFixture.h"
#include "dialogs/LayoutManagerDialog.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/LayoutDialogs.h"
#include "ui/UserInterface.h"

class FittingsHolderDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kSearch = 3;
    static constexpr int16_t kList = 6;
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Fittings", false, "OK", "Cancel");
        L.CreateEditText(fDialogId, kSearch, "", 20);
        L.CreateListBrowser(fDialogId, kList, 90, 20);
        L.SetFirstLayoutItem(fDialogId, kSearch);
        L.SetBelowItem(fDialogId, kSearch, kList, 0, 0);
        return fDialogId;
    }
    void AfterSetup() override { ++afterSetups; }
    int afterSetups = 0;
};

class FittingsCatalogueFixture : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        fHolder.CreateLayout();
        host().Environment().clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(fNow)); };
        db();
    }
    void TearDown() override
    {
        if (fUi) {
            for (const std::string& d : fUi->layoutDialogs().diagnostics)
                ADD_FAILURE() << "layout services: " << d;
            for (const std::string& failure : fUi->driver().Finish())
                ADD_FAILURE() << failure;
            fUi.reset();
        }
        CatalogueFixture::TearDown();
    }

    // Column c of every row of the view, joined by "|".
    static std::string Column(ListBrowserView& view, int16_t column = BeschlaegeListBrowserView::kIdColumn)
    {
        std::string joined;
        for (int16_t r = 0; r < view.GetRowCount(); ++r)
            joined += (r ? "|" : "") + view.GetCellTextConverted(r, column).bytes();
        return joined;
    }
    // The list's favourite column, then order number, description and supplier.
    void Attach(BeschlaegeListBrowserView& view, int32_t usage = 7)
    {
        view.Attach(&fHolder, FittingsHolderDialog::kList, usage);
        view.AddStandardColumns("Article no.");
    }

    std::unique_ptr<ui::UserInterface> fUi;
    FittingsHolderDialog fHolder;
    int64_t fNow = 1000000;
};
