#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ItemLayout.h"
#include "DialogsFixture.h"
#include "materials/DefaultChangeDlg.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "dialogs/Preset.h"
#include "materials/MatSaveDialog.h"
#include "ui/DialogTemplate.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

constexpr int kDoorTemplate = 31201;
constexpr int kPopup = 20;
constexpr int kWidth = 21;

const char* const kDoorText =
    "dialog 100 100 400 200 0 \"Door\"\n"
    "1 button defpush 300 160 80 22 0 0 \"OK\"\n"
    "2 button push 210 160 80 22 0 0 \"Cancel\"\n"
    "20 combo droplist 10 10 200 200 0 0\n"
    "21 edit tabstop 10 40 100 20 0 0\n"
    "10458 button push 220 10 24 24 0 0\n";

class DoorPreset : public CDialogPreset {
public:
    TXString GetFolder() override { return "Doors"; }
    TXString GetDefaultFileName() override { return "Door.txt"; }
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override
    {
        return defaults.GetName(DocumentPrefData::kDoors);
    }
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
};

class DoorDialog : public ExternalDialog {
public:
    DoorDialog() : ExternalDialog(nullptr, kDoorTemplate)
    {
        preset.SetDialog(this);
        BeginMessageMap();
        OnCommandId(kPopup, CBN_SELCHANGE, [this] { preset.OnPopupChoice(kPopup); });
        OnCommandId(kPresetSaveButton, BN_CLICKED, [this] { preset.OnSave(kPopup, true); });
    }
    static constexpr int kPresetSaveButton = kControlPresetSaveButton;
    bool InitDialog() override
    {
        preset.FillPopup(kPopup);
        ShowAllValues();
        return true;
    }
    void ShowAllValues() override { SetItemInt(kWidth, width); }
    void ReadControls() override { width = GetItemInt(kWidth); }
    void OnPresetApplied() override { ++applied; }

    DoorPreset preset;
    long width = 500;
    int applied = 0;
};

void DoorPreset::ReadValues(LWFileReader& reader)
{
    static_cast<DoorDialog*>(GetDialog())->width = reader.GetInt("Width");
}
void DoorPreset::WriteValues(LWFileWriter& writer)
{
    writer.WriteInt("Width", static_cast<int>(static_cast<DoorDialog*>(GetDialog())->width));
}

// A door dialog whose preset serves as the document's door preset, marking its category (byte 3).
class DocumentDoors : public DoorPreset {
public:
    bool UsesDocumentPreset(const DocumentPrefData&) override { return true; }
    void MarkDocumentCategory(DocumentPresetMarks& marks) override { marks.marks[3] = 1; }
};
class DocumentDoorDialog : public DoorDialog {
public:
    DocumentDoorDialog()
    {
        documentPreset.SetDialog(this);
        BeginMessageMap();
        OnCommandId(kPresetSaveButton, BN_CLICKED, [this] { documentPreset.OnSave(kPopup, true); });
    }
    DocumentDoors documentPreset;
};

std::vector<std::string> Entries(Session& s, int id)
{
    std::vector<std::string> entries;
    auto* d = static_cast<ExternalDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
    for (int i = 0; i < d->GetComboCount(id); ++i)
        entries.push_back(d->GetComboTextString(id, i).c_str());
    return entries;
}

}  // namespace

class FavouritesTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        for (const char* id : {"11143", "11225"})
            fs::copy_file(fs::path(fSaved) / (std::string(id) + ".dlg"), fTemplates.path() / (std::string(id) + ".dlg"));
        WriteTemplate(kDoorTemplate, kDoorText);
        InstallFavouriteDialogs();
        fs::create_directories(Doors());
        WritePreset(Doors() / "Narrow.txt", 300);
        WritePreset(Doors() / "Wide.txt", 900);
    }
    void TearDown() override
    {
        RegisterFavouriteDialogs({});
        TemplateFolderFixture::TearDown();
    }
    fs::path Favorites() const { return userDir() / "lw" / "LW Resources" / "Favorites"; }
    fs::path Doors() const { return Favorites() / "Doors"; }
    static void WritePreset(const fs::path& path, int width)
    {
        WriteFileBytes(path, "Width:" + std::to_string(width) + "\r\n");
    }
    static bool Holds(const fs::path& path, int width)
    {
        return fs::exists(path) && ReadFileBytes(path).find("Width:" + std::to_string(width) + "\r\n") != std::string::npos;
    }

};

TEST_F(FavouritesTest, SaveChooseAndDefaultThroughTheRealDialogs)
{
    WritePreset(Favorites() / "Door.txt", 650);
    driver().expect("DoorDialog", [&](Session& s) {
        EXPECT_EQ(Entries(s, kPopup), (std::vector<std::string>{"'None'", "Narrow", "Wide", "-----------------------",
                                                                  "Default Favorite", "-----------------------",
                                                                  "Edit Favorites..."}));
        s.set(kWidth, "720");
        s.click(kControlPresetSaveButton);  // the save dialog below
        EXPECT_TRUE(Holds(Doors() / "Tall.txt", 720));
        EXPECT_EQ(s.text(kPopup), "Tall");
        // Choosing a preset loads it and tells the dialog.
        s.select(kPopup, "Narrow");
        EXPECT_EQ(s.text(kWidth), "300");
        // A separator and "'None'" change nothing.
        s.select(kPopup, 4);  // 'None', Narrow, Tall, Wide, separator
        s.select(kPopup, 0);
        EXPECT_EQ(s.text(kWidth), "300");
        // "Default Favorite" loads the file in "Favorites" itself.
        s.select(kPopup, "Default Favorite");
        EXPECT_EQ(s.text(kWidth), "650");
        s.ok();
    });
    driver().expect("MatSaveDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 240,164,320,186 "Save" disabled
2 button 150,164,230,186 "Cancel"
9938 static 10,13,70,29 "Name:"
9771 combo 75,10,320,30 entries 7 "'None'"
6508 button 75,40,275,56 "As Default"
7731 static 10,64,320,80 "Document preference already exists. All units will be updated" hidden
6576 group 10,88,280,152 "Description"
8998 static 18,106,272,146 "Move your pointing device over the controls to display a short help text."
9769 button 288,100,320,132
)");
        EXPECT_EQ(s.text(9771), "");  // nothing remembered yet: no proposal
        EXPECT_FALSE(s.dialog().Control(1)->enabled);
        s.set(9771, "Ta/ll");
        s.ok();
        EXPECT_FALSE(s.ended());  // the slash is removed, the dialog stays
        EXPECT_EQ(s.text(9771), "Tall");
        s.ok();
    });
    DoorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.applied, 1);                          // the named preset only
    EXPECT_TRUE(dialog.preset.GetRememberedName().IsEmpty());  // "Default Favorite" forgets the name
}

TEST_F(FavouritesTest, AsDefaultWritesTheDefaultFavouriteOutsideThePresetFolder)
{
    driver().expect("DoorDialog", [&](Session& s) {
        s.select(kPopup, "Wide");
        s.set(kWidth, "880");
        s.click(kControlPresetSaveButton);
        EXPECT_TRUE(Holds(Favorites() / "Door.txt", 880));
        EXPECT_FALSE(fs::exists(Doors() / "Default Favorite.txt"));
        EXPECT_EQ(s.text(kPopup), "Default Favorite");
        s.ok();
    });
    driver().expect("MatSaveDialog", [](Session& s) {
        EXPECT_EQ(s.text(9771), "Wide-Copy");  // the remembered name with the suffix
        s.check(6508);
        EXPECT_EQ(s.text(9771), "Default Favorite");
        EXPECT_FALSE(s.dialog().Control(9771)->enabled);
        s.check(6508, 0);  // unticking brings the typed name back
        EXPECT_EQ(s.text(9771), "Wide-Copy");
        s.check(6508);
        s.ok();
    });
    DoorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(FavouritesTest, RenameAndDeleteThroughTheManagementDialog)
{
    driver().expect("DoorDialog", [&](Session& s) {
        s.select(kPopup, "Wide");
        s.select(kPopup, "Edit Favorites...");
        // Wide was renamed: the popup is refilled and falls back to entry 0.
        EXPECT_EQ(Entries(s, kPopup)[1], "Broad");
        EXPECT_EQ(s.text(kPopup), "'None'");
        s.ok();
    });
    driver().expect("DefaultChangeDlg", [&](Session& s) {
        EXPECT_FALSE(s.dialog().Control(DefaultChangeDlg::kDelete)->enabled);
        s.select(DefaultChangeDlg::kList, "Wide");
        s.click(DefaultChangeDlg::kRename);
        EXPECT_FALSE(fs::exists(Doors() / "Wide.txt"));
        EXPECT_TRUE(Holds(Doors() / "Broad.txt", 900));
        s.select(DefaultChangeDlg::kList, "Narrow");
        s.click(DefaultChangeDlg::kDelete);  // answered "no": kept
        EXPECT_TRUE(fs::exists(Doors() / "Narrow.txt"));
        s.select(DefaultChangeDlg::kList, "Narrow");
        s.click(DefaultChangeDlg::kDelete);
        EXPECT_FALSE(fs::exists(Doors() / "Narrow.txt"));
        EXPECT_FALSE(s.dialog().Control(DefaultChangeDlg::kRename)->enabled);
        s.ok();
    });
    driver().expect("MatSaveDialogWithoutSaveAsDefault", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 240,164,320,186 "Save"
2 button 150,164,230,186 "Cancel"
9938 static 10,13,70,29 "Name:"
9771 combo 75,10,320,30 "Wide" entries 6 "'None'"
6508 button 75,40,275,56 "As Default" hidden
7731 static 10,64,320,80 "Document preference already exists. All units will be updated" hidden
6576 group 10,88,280,152 "Description"
8998 static 18,106,272,146 "Move your pointing device over the controls to display a short help text."
9769 button 288,100,320,132
)");
        EXPECT_FALSE(s.dialog().Control(6508)->visible);
        EXPECT_EQ(s.text(9771), "Wide");
        s.set(9771, "Broad").ok();
    });
    driver().expectAlert(2);
    driver().expectAlert(1);
    DoorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(FavouritesTest, NamesPathsAndProposals)
{
    DoorPreset preset;
    TXString proposal;
    preset.ProposeName(proposal);
    EXPECT_TRUE(proposal.IsEmpty());
    preset.SetRememberedName(std::string(34, 'n'));
    preset.ProposeName(proposal);
    EXPECT_EQ(proposal, TXString(std::string(26, 'n') + "-Copy"));
    preset.SetRememberedName("Oak");
    preset.ProposeName(proposal);
    EXPECT_EQ(proposal, "Oak-Copy");
    preset.SetRememberedName(std::string(300, 'r'));
    EXPECT_EQ(preset.GetRememberedName().GetLength(), 255u);

    struct Case {
        const char* name;
        const char* path;
    } cases[] = {
        {"Oak", "Doors\\Oak.txt"},
        {"DEFAULT FAVORITE", "Door.txt"},  // the default favourite lies in "Favorites" itself
        {"'None'", "Door.txt"},
        {"Document Preset", "Doors\\Document Preset.txt"},  // no defaults record in the document
        {"..\\Main", ""},
        {"a/b", ""},
        {"..", ""},
        {"..x", "Doors\\..x.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preset.GetPresetPath(c.name), c.path) << c.name;

    DocumentPrefData defaults;
    defaults.SetName(DocumentPrefData::kDoors, "Oak");
    defaults.CreateInDocument();
    EXPECT_EQ(preset.GetPresetPath("document preset"), "Doors\\Oak.txt");
}

TEST_F(FavouritesTest, PopupListsEveryFileAndTheDocumentPresetEntry)
{
    WriteFileBytes(Doors() / "Notes.csv", "");
    WriteFileBytes(Favorites() / "Door.txt", "Width:1\r\n");
    driver().expect("DoorDialog", [&](Session& s) {
        auto* d = static_cast<DoorDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        EXPECT_EQ(Entries(s, kPopup), (std::vector<std::string>{"'None'", "Narrow", "Notes", "Wide",
                                                                  "-----------------------", "Default Favorite",
                                                                  "-----------------------", "Edit Favorites..."}));
        TXString entry;
        d->preset.FillPopupWithDocumentPreset(kPopup, "Doors", "Oak", &entry);
        EXPECT_EQ(entry, "Document Preset: Oak");
        EXPECT_EQ(Entries(s, kPopup)[6], "Document Preset: Oak");
        EXPECT_EQ(s.selected(kPopup), 0);
        d->preset.FillPopupWithoutDefault(kPopup, "Doors");
        EXPECT_EQ(Entries(s, kPopup).size(), 6u);  // no "Default Favorite"
        // A missing folder gives the fixed entries only, without a message.
        d->preset.FillPopupFromFolder(kPopup, "Nowhere");
        EXPECT_EQ(Entries(s, kPopup).size(), 5u);
        d->preset.FillPopupSelectDefault(kPopup, "Doors");
        EXPECT_EQ(s.text(kPopup), "Default Favorite");
        s.ok();
    });
    DoorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(FavouritesTest, UnreadablePresetAlertsAndAppliesNothing)
{
    driver().expect("DoorDialog", [&](Session& s) {
        fs::remove(Doors() / "Narrow.txt");
        s.select(kPopup, "Narrow");
        EXPECT_EQ(s.text(kWidth), "500");
        s.ok();
    });
    DoorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.width, 500);
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_TRUE(alerts().Records().back().text.Contains("Error accessing <"));
    EXPECT_TRUE(alerts().Records().back().text.Contains("Narrow.txt"));
}

TEST_F(FavouritesTest, SaveDialogRefusesNamesThatCannotBeFiles)
{
    const TXString proposal = "Oak";
    driver().expect("MatSaveDialog", [](Session& s) {
        EXPECT_EQ(s.text(9771), "Oak");
        EXPECT_FALSE(s.visible(7731));
        s.set(9771, "DOOR SET");  // the document preset in other letter case
        EXPECT_TRUE(s.visible(7731));
        EXPECT_EQ(s.text(7731), "Document preference already exists. All units will be updated");
        s.set(9771, TXString(std::string(256, 'z'))).ok();
        EXPECT_FALSE(s.ended());  // refused, not cut
        EXPECT_EQ(s.text(9771).GetLength(), 256u);
        s.set(9771, "..").ok();
        EXPECT_FALSE(s.ended());
        // Only blanks, or a blank at the end, would be " .txt" or "Oak .txt".
        for (const char* blanks : {" ", "   ", "Oak "}) {
            s.set(9771, blanks).ok();
            EXPECT_FALSE(s.ended()) << '"' << blanks << '"';
        }
        s.set(9771, "");
        EXPECT_FALSE(s.enabled(1));  // no name, "As Default" not ticked
        s.set(9771, "default favorite");
        EXPECT_EQ(s.checked(6508), BST_CHECKED);
        s.ok();
    });
    MatSaveDialog dialog(nullptr, "Door Set", &proposal, "Doors");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSaveAsDefault(), 1);

    // Cancel: nothing written and the remembered name emptied.
    driver().expect("DoorDialog", [&](Session& s) {
        s.select(kPopup, "Wide");
        s.click(kControlPresetSaveButton);
        s.ok();
    });
    driver().expect("MatSaveDialog", [](Session& s) { s.cancel(); });
    DoorDialog door;
    door.DoModal();
    EXPECT_TRUE(door.preset.GetRememberedName().IsEmpty());
    EXPECT_EQ(std::distance(fs::directory_iterator(Doors()), fs::directory_iterator()), 2);
}

TEST_F(FavouritesTest, AFileThatCannotBeCreatedLeavesThePopup)
{
    struct Nowhere : DoorPreset {
        TXString GetFolder() override { return "Missing"; }
    };
    driver().expect("DoorDialog", [&](Session& s) {
        auto* d = static_cast<DoorDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        Nowhere nowhere;
        nowhere.SetDialog(d);
        const auto before = Entries(s, kPopup);
        s.select(kPopup, "Wide");
        nowhere.SaveAs(kPopup, "Tall", true);
        nowhere.SaveToFile("Tall");
        EXPECT_EQ(Entries(s, kPopup), before);
        EXPECT_EQ(s.text(kPopup), "Wide");
        EXPECT_FALSE(fs::exists(Favorites() / "Missing"));
        s.ok();
    });
    AllowDiagnostics();
    DoorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(FavouritesTest, ASaveThatFailsSaysSoAndLeavesThePopupAndTheUnits)
{
    // The dialog's document preset is "Oak"; saving under that name brings the units up to date.
    DocumentPrefData defaults;
    defaults.SetName(DocumentPrefData::kDoors, "Oak");
    defaults.CreateInDocument();
    int updates = 0;
    SetDocumentObjectsUpdater([&](const DocumentPrefData&, const DocumentPresetMarks&) { ++updates; });

    struct Case {
        const char* name;    // typed in the save dialog; empty: "As Default" ticked
        fs::path blocked;    // a folder where the file would go
    } cases[] = {
        {"", Favorites() / "Door.txt"},
        {"Tall", Doors() / "Tall.txt"},
        {"Oak", Doors() / "Oak.txt"},
    };
    for (const Case& c : cases) {
        fs::create_directories(c.blocked);
        const size_t alertsBefore = alerts().Records().size();
        driver().expect("DocumentDoorDialog", [&](Session& s) {
            s.select(kPopup, "Wide");
            s.set(kWidth, "880");
            s.click(kControlPresetSaveButton);
            EXPECT_EQ(std::string(s.text(kPopup).c_str()), "Wide") << c.name;  // not the name that holds nothing
            EXPECT_EQ(std::string(s.text(kWidth).c_str()), "880") << c.name;  // the values typed stay
            s.ok();
        });
        driver().expect("MatSaveDialog", [&](Session& s) {
            if (*c.name)
                s.set(9771, c.name);
            else
                s.check(6508);
            s.ok();
        });
        DocumentDoorDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(alerts().Records().size(), alertsBefore + 1) << c.name;
        const std::string alert = alerts().Records().size() > alertsBefore ? alerts().Records().back().text.c_str() : "";
        EXPECT_NE(alert.find("Error accessing <"), std::string::npos) << c.name;
        EXPECT_NE(alert.find(c.blocked.filename().string()), std::string::npos) << c.name << ": " << alert;
        EXPECT_TRUE(fs::is_directory(c.blocked)) << c.name;
        fs::remove(c.blocked);
    }
    EXPECT_EQ(updates, 0);  // no unit takes a preset that was not written
    SetDocumentObjectsUpdater({});
}

TEST_F(FavouritesTest, SavingTheDocumentPresetUpdatesTheUnitsOfItsCategoryOnly)
{
    DocumentPrefData defaults;
    defaults.SetName(DocumentPrefData::kDoors, "Oak");
    defaults.CreateInDocument();
    std::vector<std::string> updates;
    SetDocumentObjectsUpdater([&](const DocumentPrefData& d, const DocumentPresetMarks& m) {
        std::string marks;
        for (uint8_t b : m.marks)
            marks += char('0' + b);
        updates.push_back(std::string(d.GetName(DocumentPrefData::kDoors).c_str()) + " " + marks);
    });
    // A name that is not the document preset's updates nothing; the document preset's name updates the
    // marked category with the document's defaults.
    for (const char* name : {"Tall", "Oak"}) {
        driver().expect("DocumentDoorDialog", [&](Session& s) {
            s.set(kWidth, "640");
            s.click(kControlPresetSaveButton);
            s.ok();
        });
        driver().expect("MatSaveDialog", [&](Session& s) { s.set(9771, name).ok(); });
        DocumentDoorDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(Holds(Doors() / (std::string(name) + ".txt"), 640)) << name;
    }
    EXPECT_EQ(updates, std::vector<std::string>{"Oak 00010000000"});
    SetDocumentObjectsUpdater({});
}

// A name chosen from the save dialog's list is taken as typed: Save turns on, and the document preset's
// name shows the note that every unit will follow it.
TEST_F(FavouritesTest, ANameChosenFromTheSaveDialogsListIsTakenAsTyped)
{
    WritePreset(Doors() / "Door Set.txt", 700);
    driver().expect("MatSaveDialog", [](Session& s) {
        EXPECT_EQ(s.text(9771), "");
        EXPECT_FALSE(s.enabled(1));
        s.select(9771, "Wide");
        EXPECT_EQ(s.text(9771), "Wide");
        EXPECT_TRUE(s.enabled(1));
        EXPECT_FALSE(s.visible(7731));
        s.select(9771, "Door Set");
        EXPECT_EQ(s.text(9771), "Door Set");
        EXPECT_TRUE(s.visible(7731));
        s.select(9771, "Narrow");
        EXPECT_FALSE(s.visible(7731));
        s.ok();
    });
    MatSaveDialog dialog(nullptr, "Door Set", nullptr, "Doors");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetName(), "Narrow");
}
