// The missing material dialog on a small boards and edgings catalogue: which boards it lists, the edge
// thicknesses it looks up, and what OK, Cancel and "Change later" store.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemLayout.h"
#include "UiFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/CabinetUnit.h"
#include "materials/CErrorMaterialDialog.h"

namespace fs = std::filesystem;
using ui::Session;

namespace {

// The construction group whose material entry the tests change; the dialog's message calls it
// "Back".
constexpr int16_t kBack = 8;

// Gives each test a private copy of the catalogue and a unit whose back has board C-19 and an edge
// the catalogue does not know.
class MissingMaterialDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Leaves SetUp before the unit exists; TearDown still runs, and resetting an empty
        // unique_ptr does nothing.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        ResetSingletonRegistry();
        // The database is worked on in a copy, because the rows deleted below would otherwise be
        // lost from the source data.
        fs::copy(SourceDir() / "data", programDir(), fs::copy_options::recursive);
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB& db = *SQLiteDB::Instance();
        db.Exec("DELETE FROM boards");
        // Inserted out of order so that a sorted list proves the dialog sorts. There are two
        // boards of the new thickness 22, one of the old 19 and one of 0.
        for (const char* row : {"('B-22', 22)", "('C-19', 19)", "('A-22', 22)", "('Z-0', 0)"})
            db.Exec(TXString("INSERT INTO boards (id, thickness) VALUES ") + row);
        db.Exec("DELETE FROM edgebandings");
        db.Exec("INSERT INTO edgebandings (id, thickness) VALUES ('K-2', 2), ('K-1', 1)");
        fUnit = std::make_unique<CabinetUnit>(false);
        MaterialTemplate* entry = fUnit->GetMaterialManager()->GetEntry(kBack);
        // C-19 exists but only in 19, so it is not available in 22. OLD-EDGE is in no edgebandings
        // row and shows how an unknown edge is treated.
        entry->SetArticleNo("C-19");
        entry->SetEdge1("OLD-EDGE");
        entry->SetEdgeThickness1(0.4);
    }
    void TearDown() override
    {
        // The unit goes before the singletons, the reverse of the order in which they were set up.
        fUnit.reset();
        DestroyAllSingletons();
        ResetSQLTableClasses();
        UiFixture::TearDown();
    }
    // Refers to the unit's live entry, so a read after Run shows what the dialog stored.
    MaterialTemplate& Entry() { return *fUnit->GetMaterialManager()->GetEntry(kBack); }
    intptr_t Run()
    {
        // Current thickness 19, new thickness 22. DoModal returns the id that closed the dialog,
        // which tells "Change later" apart from Cancel.
        CErrorMaterialDialog dialog(nullptr, fUnit.get(), 19, 22, ConstructionGroupRef(kBack));
        return dialog.DoModal();
    }
    static std::vector<std::string> Entries(Session& s)
    {
        std::vector<std::string> texts;
        // Turns the session's window handle back into the dialog object. The cast is unchecked, so
        // this may be called only from a script queued for this dialog.
        auto& d = *static_cast<CErrorMaterialDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        for (int i = 0; i < d.GetComboCount(CErrorMaterialDialog::kNewBoard); ++i)
            texts.emplace_back(d.GetComboTextString(CErrorMaterialDialog::kNewBoard, i).c_str());
        return texts;
    }
    std::unique_ptr<CabinetUnit> fUnit;
};

TEST_F(MissingMaterialDialogTest, ListsTheBoardsOfTheNewThicknessSortedAndAllOnRequest)
{
    driver().expect("#11153", [&](Session& s) {
        // C-19 is filtered out, while Z-0 with thickness 0 is offered for a search of 22 as well.
        EXPECT_EQ((std::vector<std::string>{"A-22", "B-22", "Z-0"}), Entries(s));
        EXPECT_EQ("OLD-EDGE", s.text(CErrorMaterialDialog::kEdgeBoxes[0])) << "the entry's edge, though unknown";
        EXPECT_NE(std::string::npos, std::string(s.text(CErrorMaterialDialog::kMessage).c_str()).find("22"));
        // Typed before the list is refilled, to show that "Show all" changes the entries but keeps
        // what the user entered.
        s.set(CErrorMaterialDialog::kNewBoard, "typed");
        s.check(CErrorMaterialDialog::kShowAll, 1);
        EXPECT_EQ((std::vector<std::string>{"A-22", "B-22", "C-19", "Z-0"}), Entries(s));
        EXPECT_EQ("typed", s.text(CErrorMaterialDialog::kNewBoard));
        s.cancel();
    });
    EXPECT_EQ(CErrorMaterialDialog::kCancel, Run());
    // Neither the typed name nor the longer list reaches the entry after Cancel.
    EXPECT_STREQ("C-19", Entry().GetArticleNo());
}

TEST_F(MissingMaterialDialogTest, OkStoresBoardEdgesAndTheirCatalogueThicknesses)
{
    driver().expect("#11153", [&](Session& s) {
        s.select(CErrorMaterialDialog::kNewBoard, "B-22");
        // Selecting an edge looks up its thickness at once: K-2 has 2 in the catalogue, so the box
        // reads "2" before OK.
        s.select(CErrorMaterialDialog::kEdgeBoxes[0], "K-2");
        EXPECT_EQ("2", s.text(CErrorMaterialDialog::kEdgeThicknesses[0]));
        // "NONE" is no catalogue edge. Its thickness reads 0, and OK stores the name as typed
        // together with that 0.
        s.set(CErrorMaterialDialog::kEdgeBoxes[1], "NONE");
        EXPECT_EQ("0", s.text(CErrorMaterialDialog::kEdgeThicknesses[1]));
        s.ok();
    });
    EXPECT_EQ(CErrorMaterialDialog::kOK, Run());
    EXPECT_STREQ("B-22", Entry().GetArticleNo());
    EXPECT_STREQ("K-2", Entry().GetEdge1());
    EXPECT_EQ(2.0, Entry().GetEdgeThickness1());
    EXPECT_STREQ("NONE", Entry().GetEdge2());
    EXPECT_EQ(0.0, Entry().GetEdgeThickness2());
}

TEST_F(MissingMaterialDialogTest, ChangeLaterStoresNothing)
{
    driver().expect("#11153", [&](Session& s) {
        // A board is chosen first, so the unchanged entry below proves that the choice was dropped
        // and not merely missing.
        s.select(CErrorMaterialDialog::kNewBoard, "B-22");
        s.click(int(CErrorMaterialDialog::kChangeLater));
    });
    EXPECT_EQ(CErrorMaterialDialog::kChangeLater, Run());
    EXPECT_STREQ("C-19", Entry().GetArticleNo());
    EXPECT_EQ(0.4, Entry().GetEdgeThickness1());
}

// The dialog as a user sees it on the back's entry: the message with both thicknesses, the boards of 22 to
// choose from and the entry's edges with their thicknesses.
TEST_F(MissingMaterialDialogTest, LooksAsPinnedOnTheBacksEntry)
{
    // With this the edges cover three cases: a front edge the catalogue does not know, a known one
    // at the top, and none at the back and bottom.
    Entry().SetEdge3("K-1");
    Entry().SetEdgeThickness3(1);
    driver().expect("#11153", [&](Session& s) {
        // Compares every item with its number, kind, place and text, so moving a control or
        // rewording a label means updating this list.
        EXPECT_EQ(ItemLayout(*s.window()), R"(7905 static 60,10,510,50 "Please assign new materials for Back, the current material is not available in 22."
10630 static 10,60,140,76 "Current Thickness:"
9960 static 150,60,230,76 "19"
9851 static 240,60,310,76 "Material:"
9555 static 320,60,510,76 "C-19"
10631 static 10,88,140,104 "New Thickness:"
9918 static 150,88,230,104 "22"
9852 static 240,88,310,104 "Material:"
6497 combo 320,86,510,106 "A-22" entries 3 "A-22"
6364 button 320,114,510,130 "Show all materials"
9260 static 10,144,210,160 "Edges"
7969 static 10,170,90,186 "Front:"
7966 edit 95,168,155,188 "0.4"
7967 combo 165,168,385,188 "OLD-EDGE" entries 2 "K-2"
7958 static 10,196,90,212 "Back:"
7955 edit 95,194,155,214 "0"
7956 combo 165,194,385,214 entries 2 "K-2"
7975 static 10,222,90,238 "Top:"
7972 edit 95,220,155,240 "1"
7973 combo 165,220,385,240 "K-1" entries 2 "K-2"
7964 static 10,248,90,264 "Bottom:"
7961 edit 95,246,155,266 "0"
7962 combo 165,246,385,266 entries 2 "K-2"
7906 static 0,0,7,7 hidden
10084 picture 10,10,50,50 hidden
9551 picture 400,168,450,198 hidden
9552 picture 400,200,450,230 hidden
9547 picture 400,232,450,262 hidden
7200 static 0,0,10,10 "22" hidden
7498 button 10,380,140,406 "Change later"
1 button 320,380,410,406 "OK"
2 button 420,380,510,406 "Cancel"
)");
        s.cancel();
    });
    EXPECT_EQ(CErrorMaterialDialog::kCancel, Run());
}

}  // namespace
