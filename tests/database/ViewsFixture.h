#pragma once
// The catalogue fixture's folders with the user interface installed and a strict driver, and a layout
// whose list browser the views under test are bound to (the layout is never run: its items live
// until the host ends).

#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "core/files/ProgramFolders.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/LayoutDialogs.h"
#include "ui/UserInterface.h"

class ListHolderDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kList = 20;
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Lists", false, "OK", "Cancel");
        L.CreateListBrowser(fDialogId, kList, 40, 10);
        L.SetFirstLayoutItem(fDialogId, kList);
        return fDialogId;
    }
};

class ViewsFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        fHolder.CreateLayout();
        fView.SetControl(&fHolder, ListHolderDialog::kList);
    }
    void TearDown() override
    {
        for (const std::string& d : fUi->layoutDialogs().diagnostics)
            ADD_FAILURE() << "layout services: " << d;
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        for (const std::string& d : fUi->driver().Diagnostics())
            ADD_FAILURE() << "diagnostic: " << d;
        fUi.reset();
        DatabaseFixture::TearDown();
    }
    ui::Driver& driver() { return fUi->driver(); }
    // The list browser's window.
    ui::Window& list()
    {
        ui::DialogWindow* dialog = fUi->layoutDialogs().FindWindow(fHolder.GetDialogId());
        return *dialog->FindDescendant(ListHolderDialog::kList);
    }

    // Text columns titled by the texts, then one row per string of tab-separated cells.
    void Fill(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows)
    {
        for (size_t i = 0; i < titles.size(); ++i)
            fView.AddColumn(new ListBrowserColumn(TXString(titles[i]), static_cast<int16_t>(i)));
        for (const auto& row : rows) {
            TXStringArray texts;
            for (const std::string& cell : row)
                texts.Append(TXString(cell));
            fView.AddRow(texts);
        }
    }
    // Column 0 of every row, joined by "|".
    std::string Column(int16_t column = 0)
    {
        std::string joined;
        for (int16_t r = 0; r < fView.GetRowCount(); ++r)
            joined += (r ? "|" : "") + fView.GetCellText(r, column).bytes();
        return joined;
    }
    std::vector<int16_t> Selected() { return fView.GetSelectedRows(); }
    void ClearSelection()
    {
        for (auto& row : list().rows)
            row.selected = false;
    }

    std::unique_ptr<ui::UserInterface> fUi;
    ListHolderDialog fHolder;
    ListBrowserView fView;
};
