// Thickness fields of unit dialogs on the sample boards catalogue: the board label of a typed thickness,
// the popup of part kind and custom unit groups, the chooser button, and the board-thickness checks with
// the error dialog (installed as fakes).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/ExternalDialog.h"
#include "model/unit/UnitGroupManager.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialPopup.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialTableRows.h"
#include "materials/MaterialThicknessView.h"
#include "model/unit/CabinetUnit.h"
#include "materials/CErrorMaterialDialog.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

constexpr int kTemplate = 31067;
constexpr int16_t kEdit = 20, kLabel = 21, kButton = 22, kPicture = 23, kPopup = 24;
const char* const kTemplateText =
    "dialog 100 100 320 200 0 \"Thickness\"\n"
    "1 button defpush 220 160 80 22 19954 0 \"OK\"\n"
    "20 edit tabstop 10 10 60 22 0 0\n"
    "21 static 0 80 10 100 16 0 0\n"
    "22 button push 190 10 24 24 0 0\n"
    "23 picture 0 220 10 28 28 0 0\n"
    "24 combo dropdown 10 40 150 200 0 0\n";

// Part kinds of the sample unit: the back, the left side, a partition, the door, a kind without entry.
constexpr int16_t kBack = 8, kSide = 0, kPartition = 5, kDoor = 3, kNoEntry = 4;

class FieldDialog : public ExternalDialog {
public:
    FieldDialog() : ExternalDialog(nullptr, kTemplate) {}
    bool InitDialog() override { return true; }
    // A page's UpdateControls clears its updating mark.
    void UpdateControls() override
    {
        ++updates;
        SetUpdating(false);
    }
    void OnValueChanged() override { ++changes; }
    int updates = 0;
    int changes = 0;
};

class Field : public MaterialThicknessView {
public:
    Field(FieldDialog& dialog, CabinetUnit* unit, int32_t kind, double model)
        : MaterialThicknessView(PictureItemOwner(&dialog), unit, ConstructionGroupRef(kind), kEdit, kLabel, kButton,
                                kPicture),
          fModel(model) {}
    double GetModelThickness() override { return fModel; }
    double fModel;
};

class PopupField : public MaterialThicknessPopupView {
public:
    PopupField(FieldDialog& dialog, CabinetUnit* unit, int32_t kind)
        : MaterialThicknessPopupView(PictureItemOwner(&dialog), unit, kind, kEdit, kLabel, kButton, kPopup, kNoControl) {}
    double GetModelThickness() override { return 19; }
};

class ThicknessFieldsTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        ResetSingletonRegistry();
        fs::copy(SourceDir() / "data", programDir(), fs::copy_options::recursive);
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
        WriteTemplate(kTemplate, kTemplateText);
        fUnit = std::make_unique<CabinetUnit>(false);
        SetBoard(kBack, "MDF-19");
        SetBoard(kSide, "SP-W25");
        SetBoard(kPartition, "XX-99");
        SetBoard(kDoor, "EI-19");
        SetCustomGroupFiles({"Shelves white", "Worktop edges"});
    }
    void TearDown() override
    {
        MaterialDialogLW::SetRunner({});
        CErrorMaterialDialog::SetRunner({});
        fUnit.reset();
        DestroyAllSingletons();
        ResetSQLTableClasses();
        TemplateFolderFixture::TearDown();
    }
    void SetBoard(int16_t kind, const char* article) { fUnit->GetMaterialManager()->GetEntry(kind)->SetArticleNo(article); }
    std::string Board(int16_t kind) { return fUnit->GetMaterialManager()->GetEntry(kind)->GetArticleNo(); }
    fs::path CustomGroupsDir() const { return userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents"; }
    void SetCustomGroupFiles(std::initializer_list<const char*> names)
    {
        fs::remove_all(CustomGroupsDir());
        for (const char* name : names)
            WriteFileBytes(CustomGroupsDir() / (std::string(name) + ".txt"), "fStoredAccuracy:1\r\n");
    }
    void WithDialog(const std::function<void(FieldDialog&, Session&)>& check)
    {
        FieldDialog dialog;
        driver().expect("FieldDialog", [&](Session& s) {
            check(dialog, s);
            if (!s.ended())
                s.ok();
        });
        dialog.DoModal();
    }
    static std::vector<std::string> Items(Session& s)
    {
        std::vector<std::string> items;
        for (const auto& entry : s.control(kPopup)->entries)
            items.push_back(entry.text.bytes());
        return items;
    }
    std::unique_ptr<CabinetUnit> fUnit;
};

TEST_F(ThicknessFieldsTest, TheLabelNamesTheBoardOfTheTypedThickness)
{
    const struct {
        int16_t kind;
        const char* typed;
        const char* label;
    } cases[] = {
        {kBack, "22", "Unknown"},    // a supplier's board without a 22 in its group
        {kBack, "19", "MDF-19"},
        {kSide, "22", "SP-W25"},     // no order number: its own number
        {kSide, "16", "SP-W16"},     // the board of its group in that thickness
        {kPartition, "22", "XX-99"}, // not in the catalogue: its own number for any thickness
        {kPartition, "19", "XX-99"},
        {kNoEntry, "19", ""},        // no material entry
    };
    for (const auto& c : cases)
        WithDialog([&](FieldDialog& dialog, Session& s) {
            Field field(dialog, fUnit.get(), c.kind, 19);
            field.SetThickness(19);
            s.set(kEdit, c.typed);
            field.OnThicknessEdited();
            EXPECT_EQ(c.label, s.text(kLabel).bytes()) << c.kind << " " << c.typed;
        });
}

TEST_F(ThicknessFieldsTest, AnEditShowsTheLabelButKeepsTheStoredThicknessAndTheOwnersUpdatingMark)
{
    WithDialog([&](FieldDialog& dialog, Session& s) {
        Field field(dialog, fUnit.get(), kBack, 19);
        field.ReloadFromModel();
        EXPECT_EQ(19.0, field.GetThickness());
        EXPECT_EQ("MDF-19", s.text(kLabel).bytes());
        s.set(kEdit, "22");
        dialog.SetUpdating(true);
        field.OnThicknessEdited();
        EXPECT_EQ(19.0, field.GetThickness());
        EXPECT_EQ(22.0, field.ReadThickness());
        EXPECT_EQ(1, dialog.updates);
        EXPECT_EQ(1, dialog.changes);
        EXPECT_TRUE(dialog.IsUpdating());  // marked before: marked again after UpdateControls
        dialog.SetUpdating(false);
        field.OnThicknessEdited();
        EXPECT_FALSE(dialog.IsUpdating());
        field.ReadValue();
        EXPECT_EQ(22.0, field.GetThickness());
        // A text that is no length counts as 0.
        s.set(kEdit, "thick");
        EXPECT_EQ(0.0, field.ReadThickness());
    });
}

TEST_F(ThicknessFieldsTest, EnablingLeavesTheLabelDisabledAndHidingHidesTheField)
{
    WithDialog([&](FieldDialog& dialog, Session& s) {
        Field field(dialog, fUnit.get(), kBack, 19);
        field.SetupButton();
        EXPECT_TRUE(field.GetButton().IsToolbarLook());
        field.EnableControls(true);
        EXPECT_TRUE(s.enabled(kEdit));
        EXPECT_TRUE(s.enabled(kButton));
        EXPECT_FALSE(s.enabled(kLabel));
        field.EnableControls(false);
        EXPECT_FALSE(s.enabled(kEdit));
        EXPECT_FALSE(s.enabled(kButton));
        field.ShowControls(false);
        EXPECT_FALSE(s.visible(kEdit));
        EXPECT_FALSE(s.visible(kLabel));
        EXPECT_FALSE(s.visible(kButton));
    });
}

TEST_F(ThicknessFieldsTest, TheChooserSwitchesTheBoardOnlyForAChangedThicknessAndReloadsAfterOK)
{
    // Left side SP-W25 while the model keeps 19: an unchanged thickness must not touch the set.
    std::string boardWhenOpened;
    int runs = 0;
    MaterialDialogLW::SetRunner([&](MaterialDialogLW& d) {
        ++runs;
        boardWhenOpened = Board(kSide);
        EXPECT_EQ(kSide, d.GetStartGroup().GetId());
        EXPECT_EQ(kSide, d.GetGroupToSelect().GetId());
        return MaterialDialogLW::kCancel;
    });
    WithDialog([&](FieldDialog& dialog, Session& s) {
        Field field(dialog, fUnit.get(), kSide, 19);
        s.set(kEdit, "19");
        field.OnChooseMaterial();
        EXPECT_EQ("SP-W25", boardWhenOpened);
        // A changed thickness: the group's board of that thickness, kept although the dialog is cancelled.
        s.set(kEdit, "16");
        field.OnChooseMaterial();
        EXPECT_EQ("SP-W16", boardWhenOpened);
        EXPECT_EQ(16.0, field.GetThickness());
    });
    EXPECT_EQ(2, runs);
    EXPECT_EQ("SP-W16", Board(kSide));

    // OK: the view shows what the model holds now.
    MaterialDialogLW::SetRunner([&](MaterialDialogLW& d) {
        EXPECT_EQ(22.0, d.GetThickness());
        return MaterialDialogLW::kOK;
    });
    WithDialog([&](FieldDialog& dialog, Session& s) {
        Field field(dialog, fUnit.get(), kBack, 19);
        s.set(kEdit, "22");
        field.OnChooseMaterial();
        EXPECT_EQ(19.0, field.GetThickness());
        EXPECT_EQ(19.0, field.ReadThickness());
        EXPECT_EQ("MDF-19", s.text(kLabel).bytes());
    });

    // A cancelled unit material dialog leaves the field as it was.
    MaterialDialogLW::SetRunner([](MaterialDialogLW&) { return MaterialDialogLW::kCancel; });
    WithDialog([&](FieldDialog& dialog, Session& s) {
        Field field(dialog, fUnit.get(), kBack, 19);
        field.SetThickness(19);
        s.set(kEdit, "19");
        field.OnChooseMaterial();
        EXPECT_EQ("", s.text(kLabel).bytes());
    });
}

TEST_F(ThicknessFieldsTest, ThePopupViewShowsACustomGroupsBoardAndItsCatalogueThickness)
{
    // The group's file wins over the values the group is added with.
    WriteFileBytes(CustomGroupsDir() / "Shelves white.txt", "ArtikelNr:SP-W16\r\n");
    auto group = std::make_unique<UnitGroup>(TXString("Shelves white"), nullptr);
    group->GetMaterial().SetArticleNo("OTHER");
    UnitGroupManager::Instance()->AddGroup(std::move(group));
    WithDialog([&](FieldDialog& dialog, Session& s) {
        PopupField field(dialog, fUnit.get(), kDoor);
        field.SetupPopup();
        EXPECT_EQ((std::vector<std::string>{"Door", "-----------------------", "Shelves white", "Worktop edges"}),
                  Items(s));
        s.select(kPopup, 2);
        field.OnPopupChanged();
        EXPECT_EQ("SP-W16", s.text(kLabel).bytes());
        EXPECT_EQ(16.0, field.ReadThickness());
        EXPECT_TRUE(field.IsCustomGroup());
        // The stored thickness waits for ReadValue, which also takes the popup's group.
        EXPECT_EQ(0.0, field.GetThickness());
        // A custom group whose file names no board shows nothing, and no thickness.
        s.select(kPopup, 3);
        field.OnPopupChanged();
        EXPECT_EQ("", s.text(kLabel).bytes());
        EXPECT_EQ(0.0, field.ReadThickness());
        EXPECT_EQ("0", s.text(kEdit).bytes());
        // The part kind again: the initial group's board and thickness.
        s.select(kPopup, 0);
        field.OnPopupChanged();
        EXPECT_EQ("EI-19", s.text(kLabel).bytes());
        EXPECT_EQ(19.0, field.ReadThickness());
        s.select(kPopup, 2);
        field.OnPopupChanged();
        field.ReadValue();
        EXPECT_EQ("Shelves white", field.GetGroupName().bytes());
        EXPECT_EQ(16.0, field.GetThickness());
    });
}

TEST_F(ThicknessFieldsTest, ThePopupListsThePartKindThenTheCustomGroups)
{
    WithDialog([&](FieldDialog& dialog, Session& s) {
        MaterialPopup popup;
        popup.SetDialog(&dialog, kPopup);
        popup.Fill(-1);
        // Every part kind, then the separator and the two groups; the current group stays unset.
        EXPECT_EQ(GetBoardConstructionGroupCount() + 3, int(Items(s).size()));
        EXPECT_EQ(-1, popup.GetCurrentGroup().GetId());
        EXPECT_EQ(0, s.selected(kPopup));

        popup.Fill(kDoor);
        EXPECT_EQ(kDoor, popup.GetCurrentGroup().GetId());
        s.select(kPopup, 1);
        ASSERT_NE(nullptr, popup.GetSelectedGroup());
        EXPECT_TRUE(popup.GetSelectedGroup()->IsUserNamed());
        EXPECT_EQ("---", popup.GetSelectedGroup()->GetName().bytes());

        // Matching: a user-named reference by name (case ignored), another by id; none: the first item.
        ConstructionGroupRef named;
        named.SetId(ConstructionGroupRef::kUserNamed);
        named.SetName("WORKTOP EDGES");
        popup.SelectGroup(named);
        EXPECT_EQ(3, s.selected(kPopup));
        popup.SelectGroup(ConstructionGroupRef(kBack));
        EXPECT_EQ(0, s.selected(kPopup));
        EXPECT_EQ(kDoor, popup.GetSelectedGroupId());

        // No custom unit group: one item, no separator.
        SetCustomGroupFiles({});
        popup.Fill(kDoor);
        EXPECT_EQ((std::vector<std::string>{"Door"}), Items(s));
        EXPECT_EQ(0, s.selected(kPopup));
    });
}

TEST_F(ThicknessFieldsTest, ThePopupsMaterialDialogChangesNothingOnCancelAndRefillsOnOK)
{
    WithDialog([&](FieldDialog& dialog, Session& s) {
        MaterialPopup popup;
        popup.SetDialog(&dialog, kPopup);
        popup.FillWithName("Front exchange");
        s.select(kPopup, 2);
        MaterialDialogLW::SetRunner([](MaterialDialogLW&) { return MaterialDialogLW::kCancel; });
        EXPECT_FALSE(popup.RunMaterialDialog(fUnit.get()));
        EXPECT_EQ(4u, Items(s).size());
        EXPECT_EQ(2, s.selected(kPopup));
        EXPECT_EQ(0.0, popup.GetChosenThickness());

        MaterialDialogLW::SetRunner([](MaterialDialogLW& d) {
            EXPECT_EQ("Shelves white", d.GetGroupToSelect().GetName().bytes());
            d.SetChosen(ConstructionGroupRef(kBack), 19);
            return MaterialDialogLW::kOK;
        });
        EXPECT_TRUE(popup.RunMaterialDialog(fUnit.get()));
        // Filled again for id -1: every part kind, then the custom groups; the chosen group selected.
        EXPECT_EQ(size_t(GetBoardConstructionGroupCount() + 3), Items(s).size());
        EXPECT_EQ(kBack, popup.GetSelectedGroupId());
        EXPECT_EQ(19.0, popup.GetChosenThickness());
    });
}

class RecordingChecker : public MaterialStaerkeChecker {
public:
    void OnBoardDialogClosed(ExternalDialog*, bool cancelled) override { closed.push_back(cancelled); }
    std::vector<bool> closed;
};

TEST_F(ThicknessFieldsTest, TheChecksAnswerWhetherTheGroupHasABoardOfTheNewThickness)
{
    SQLiteDB::Instance()->Exec("INSERT INTO boards (id, thickness, groupid) VALUES ('ZERO-0', 0, 'Z')");
    const struct {
        const char* board;
        double from, to;
        bool unavailable, needsChoice;
    } cases[] = {
        {"MDF-19", 19, 19, false, false},
        {"EI-19", 19, 25, false, false},   // the group has a 25
        {"MDF-19", 19, 22, true, true},    // it has no 22
        {"ZERO-0", 0, 22, false, true},    // a catalogue thickness of 0 never warns
        {"XX-99", 19, 22, false, false},   // unknown to the catalogue
        {"", 19, 22, false, true},         // no board: the look-up answers nothing
        {"", 19, 19.0000001, false, true}, // the thicknesses compare exactly
        {"", 19, 19, false, false},
    };
    for (const auto& c : cases) {
        SetBoard(kBack, c.board);
        MaterialStaerkeChecker checker(fUnit.get(), c.from, c.to, kBack);
        EXPECT_EQ(c.unavailable, checker.IsThicknessUnavailable()) << c.board << " " << c.to;
        EXPECT_EQ(c.needsChoice, checker.NeedsBoardChoice()) << c.board << " " << c.to;
    }
    MaterialStaerkeChecker none(fUnit.get(), 19, 22, kNoEntry);
    EXPECT_FALSE(none.IsThicknessUnavailable());
    EXPECT_FALSE(none.NeedsBoardChoice());
}

TEST_F(ThicknessFieldsTest, TheErrorDialogsCancelKeepsTheUnitDialogOpen)
{
    SetBoard(kBack, "MDF-19");
    WithDialog([&](FieldDialog& dialog, Session&) {
        RecordingChecker checker;
        checker.Init(fUnit.get(), 19, 22, kBack);
        ASSERT_TRUE(checker.NeedsBoardChoice());
        for (intptr_t code : {CErrorMaterialDialog::kCancel, CErrorMaterialDialog::kOK, CErrorMaterialDialog::kChangeLater}) {
            CErrorMaterialDialog::SetRunner([&](CErrorMaterialDialog& d) {
                EXPECT_EQ(19.0, d.GetCatalogueThickness());
                EXPECT_EQ(22.0, d.GetNewThickness());
                EXPECT_EQ(kBack, d.GetPartKind().GetId());
                EXPECT_EQ(fUnit.get(), d.GetUnit());
                return code;
            });
            const int updates = dialog.updates;
            // The page's input check: an error (the dialog stays open) only for Cancel.
            const bool inputError = checker.RunBoardDialog(&dialog) == CErrorMaterialDialog::kCancel;
            EXPECT_EQ(code == CErrorMaterialDialog::kCancel, inputError) << code;
            EXPECT_EQ(updates + 1, dialog.updates);
        }
        EXPECT_EQ((std::vector<bool>{true, false, true}), checker.closed);

        // The hot-spot over the warning picture runs the same dialog.
        int runs = 0;
        CErrorMaterialDialog::SetRunner([&](CErrorMaterialDialog&) { return ++runs, CErrorMaterialDialog::kOK; });
        std::unique_ptr<PictureItem> item(checker.CreateDialogItem(&dialog, kPicture));
        item->OnClick();
        EXPECT_EQ(1, runs);

        // Without a runner the dialog itself runs; "Change later" leaves the board for later.
        CErrorMaterialDialog::SetRunner({});
        WriteTemplate(CErrorMaterialDialog::kTemplateId,
                      ReadFileBytes(SourceDir() / "Resources" / "dialogs" / "11153.dlg"));
        driver().expect("#11153", [](Session& s) { s.click(int(CErrorMaterialDialog::kChangeLater)); });
        EXPECT_EQ(CErrorMaterialDialog::kChangeLater, checker.RunBoardDialog(&dialog));
    });
}

}  // namespace
