// The favourites dialog in list-file mode: it edits the names of one list file of the data folder and
// writes them only on OK.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemLayout.h"
#include "DialogsFixture.h"
#include "materials/DefaultChangeDlg.h"
#include "materials/MatSaveDialog.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(Session& s, int id)
{
    std::vector<std::string> entries;
    auto* d = static_cast<ExternalDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
    for (int i = 0; i < d->GetComboCount(id); ++i)
        entries.push_back(d->GetComboTextString(id, i).c_str());
    return entries;
}

}  // namespace

class FavouritesListFileTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        for (const char* id : {"11143", "11225"})
            fs::copy_file(fs::path(fSaved) / (std::string(id) + ".dlg"), fTemplates.path() / (std::string(id) + ".dlg"));
        InstallFavouriteDialogs();
        WriteFileBytes(List(), kList);
    }
    void TearDown() override
    {
        RegisterFavouriteDialogs({});
        TemplateFolderFixture::TearDown();
    }
    fs::path List() const { return userDir() / "lw" / "LW Resources" / "Names.txt"; }
    intptr_t Run() { return DefaultChangeDlg(&host(), nullptr, "Names.txt", 1).DoModal(); }

    static constexpr const char* kList = "# names\r\nOak\tbrown\r\n Indented\r\nAsh\r\n\tTabbed\r\nBeech\r\n";
};

TEST_F(FavouritesListFileTest, LinesEndAtTheTabAndCancelLeavesTheFile)
{
    driver().expect("DefaultChangeDlg", [&](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
7699 listbox 10,10,210,220 entries 3
7703 button 220,10,300,32 "Delete" disabled
9936 button 220,40,300,62 "Rename" disabled
7452 button 220,150,252,182
1 button 220,196,300,218 "OK"
)");
        EXPECT_EQ(Entries(s, DefaultChangeDlg::kList), (std::vector<std::string>{"Oak", "Ash", "Beech"}));
        s.select(DefaultChangeDlg::kList, "Ash");
        s.click(DefaultChangeDlg::kDelete);
        EXPECT_EQ(Entries(s, DefaultChangeDlg::kList), (std::vector<std::string>{"Oak", "Beech"}));
        EXPECT_FALSE(s.dialog().Control(DefaultChangeDlg::kDelete)->enabled);
        s.cancel();
    });
    driver().expectAlert(1);
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(ReadFileBytes(List()), kList);
}

TEST_F(FavouritesListFileTest, OkWritesTheListAfterRenameAndDelete)
{
    driver().expect("DefaultChangeDlg", [&](Session& s) {
        s.select(DefaultChangeDlg::kList, "Oak");
        s.click(DefaultChangeDlg::kRename);
        s.select(DefaultChangeDlg::kList, "Beech");
        s.click(DefaultChangeDlg::kDelete);  // answered "no": kept
        s.select(DefaultChangeDlg::kList, "Ash");
        s.click(DefaultChangeDlg::kDelete);
        s.ok();
    });
    driver().expect("MatSaveDialogWithoutSaveAsDefault", [](Session& s) { s.set(9771, "Walnut").ok(); });
    driver().expectAlert(2);
    driver().expectAlert(1);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(ReadFileBytes(List()), "Beech\r\nWalnut\r\n");
}
