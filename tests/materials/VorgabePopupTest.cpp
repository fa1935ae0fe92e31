/*
 * Runs a preset popup inside a scripted layout dialog and checks which choices it shows, which of
 * them load a preset, and how its entry count behaves. The fixture writes three preset files into
 * a folder under the user directory, and the popup turns them into choices. A test popup records
 * the load requests instead of applying them. Scripts for the nested dialogs have to be registered
 * before the outer dialog runs, because they are used while it is still open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "materials/DefaultChangeDlg.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/VorgabePopup.h"
#include "materials/MatSaveDialog.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/DialogTemplate.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

constexpr int16_t kPopup = 21;

class TestPopup : public VorgabePopup {
public:
    // Receives the file name with its extension, although the choice shows "Wide". A false return
    // makes the popup keep its previous current name.
    bool LoadPreset(const TXString& fileName) override
    {
        loads.push_back(fileName.c_str());
        return !fileName.EqualExact("Broken.txt");
    }
    // The comma expression counts the call, then reports failure.
    bool LoadDefault() override { return ++defaults, false; }
    std::vector<std::string> loads;
    int defaults = 0;
};

class PresetLayoutDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        const int32_t d = L.CreateResizableLayout("Presets", false, "OK", "Cancel", true, true);
        fDialogId = d;
        L.CreatePullDownMenu(d, kPopup, 20);
        L.SetFirstLayoutItem(d, kPopup);
        return d;
    }
    void InitItems() override
    {
        // Binding comes before filling: an unbound popup only counts its entries and shows
        // nothing.
        popup.SetDialogItem(this, kPopup);
        popup.SetFolder("Doors");
        popup.FillWithDefaultAndEdit(popup.GetFolder(), true);
    }
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override
    {
        // Tested before the base call, which gets the item by reference and could change it.
        if (item == kPopup)
            popup.OnChoice();
        LayoutManagerDialog::DispatchEvent(context, item, data);
    }
    std::vector<std::string> Choices()
    {
        // Reads the texts back from the host control, so the tests compare what is displayed;
        // fDialogId must already be set by CreateLayout.
        std::vector<std::string> all;
        for (int16_t i = 0; i < GetChoiceCount(kPopup); ++i)
            all.push_back(Host().LayoutDialogs().GetChoiceText(fDialogId, kPopup, i).c_str());
        return all;
    }
    TestPopup popup;
};

}  // namespace

class VorgabePopupTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        for (const char* id : {"11143", "11225"})
            fs::copy_file(fs::path(fSaved) / (std::string(id) + ".dlg"), fTemplates.path() / (std::string(id) + ".dlg"));
        InstallFavouriteDialogs();
        fs::create_directories(Doors());
        for (const char* name : {"Wide.txt", "Broken.txt", "CLI one.txt"})
            WriteFileBytes(Doors() / name, "Width:1\r\n");
    }
    void TearDown() override
    {
        // Drops the registration made in SetUp so that it does not carry over into later tests.
        RegisterFavouriteDialogs({});
        TemplateFolderFixture::TearDown();
    }
    fs::path Doors() const { return userDir() / "lw" / "LW Resources" / "Favorites" / "Doors"; }
};

TEST_F(VorgabePopupTest, ChoicesLoadPresetsAndTheFavouritesDialogRefills)
{
    PresetLayoutDialog dialog;
    driver().expect("PresetLayoutDialog", [&](Session& s) {
        EXPECT_EQ(dialog.Choices(), (std::vector<std::string>{"'None'", "Broken", "CLI one", "Wide", "-",
                                                              "Default Favorite", "-", "Edit Favorites..."}));
        EXPECT_EQ(dialog.popup.GetEntryCount(), 8);
        s.select(kPopup, "Wide");
        EXPECT_EQ(dialog.popup.GetCurrentName(), "Wide");
        s.select(kPopup, "Broken");  // cannot be loaded: not the current name
        EXPECT_EQ(dialog.popup.GetCurrentName(), "Wide");
        s.select(kPopup, 0);
        s.select(kPopup, 4);  // "-"
        s.select(kPopup, "WIDE");  // the current preset again
        s.select(kPopup, "Default Favorite");  // not loadable: the name stays
        EXPECT_EQ(dialog.popup.GetCurrentName(), "Wide");
        EXPECT_EQ(dialog.popup.defaults, 1);
        // This call nests: the favourites dialog opens, its rename opens the save dialog, and both
        // scripts finish before the next check. "Broad" then sorts ahead of "Broken", at index 1.
        s.select(kPopup, "Edit Favorites...");
        // Wide was renamed there: the refilled popup falls back to its first choice.
        EXPECT_EQ(dialog.Choices()[1], "Broad");
        EXPECT_EQ(s.text(kPopup), "'None'");
        s.ok();
    });
    driver().expect("DefaultChangeDlg", [&](Session& s) {
        s.select(DefaultChangeDlg::kList, "Wide");
        s.click(DefaultChangeDlg::kRename);
        s.ok();
    });
    driver().expect("MatSaveDialogWithoutSaveAsDefault", [](Session& s) {
        // The management dialog of a layout popup warns without the all-units note.
        EXPECT_EQ(s.text(7731), "Document Preference already exists.");
        s.set(9771, "Broad").ok();
    });
    EXPECT_TRUE(dialog.Run());
    // 'None', the separator and "WIDE" add no load, nor does the refill after the rename.
    EXPECT_EQ(dialog.popup.loads, (std::vector<std::string>{"Wide.txt", "Broken.txt"}));
}

TEST_F(VorgabePopupTest, FillingRestartsTheCountAndSubclassesFilterNames)
{
    struct NoCli : TestPopup {
        bool Accept(const TXString& name) override { return !name.BeginsWith("CLI"); }
    };
    NoCli popup;
    popup.FillPresets("Doors");  // no dialog bound: only counted
    EXPECT_EQ(popup.GetEntryCount(), 3);  // 'None', Broken, Wide
    // Four rather than seven: each fill counts from zero, here the three entries above plus one.
    popup.FillWithEdit("Doors", false);
    EXPECT_EQ(popup.GetEntryCount(), 4);
    // A folder that does not exist is no error and leaves a single entry.
    popup.FillPresets("Nowhere");
    EXPECT_EQ(popup.GetEntryCount(), 1);
}
