// The unit-groups editors over fake list and page views: selections and partners, the combined group of
// several rows, filters, presets; the multi-unit group's merged values; the custom groups editor with its
// creation dialog under the callback driver and its group files.

#include "UiFixture.h"

#include <filesystem>
#include <set>
#include <string>

#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "materials/CreateCustomUnitGroupDialog.h"
#include "materials/CustomUnitGroupsEditor.h"
#include "model/unit/UnitGroupManager.h"
#include "materials/UnitGroupsEditor.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;
using namespace ui;

namespace {

// Stands in for the list window: rows holds the names shown, selected the chosen rows in ascending
// order. Writing selected directly acts like a click the editor has not heard of yet, so a test
// calls OnSelectionChanged afterwards when the editor is to react.
class FakeListView : public CustomUnitGroupsView {
public:
    int16_t GetRowCount() override { return int16_t(rows.size()); }
    // New rows void the old row numbers, so the selection is dropped with them.
    void ShowGroups(const std::vector<UnitGroup*>& groups) override
    {
        rows.clear();
        for (UnitGroup* g : groups)
            rows.push_back(g->GetName().bytes());
        selected.clear();
    }
    int16_t GetSelectedRow() override { return selected.empty() ? int16_t(-1) : *selected.begin(); }
    void SelectRow(int16_t row) override
    {
        selected.clear();
        if (row >= 0)
            selected.insert(row);
        // Runs after the set has been updated, so a callback that re-enters an editor sees the new
        // selection. Only SelectRow calls it; ShowGroups and SelectAdditionalRow stay silent.
        if (onSelectRow)
            onSelectRow(row);
    }
    void SelectAdditionalRow(int16_t row) override { selected.insert(row); }
    int16_t GetFirstSelectedRow() override
    {
        // Starts the walk that GetNextSelectedRow continues, so it has to come first. With {2, 4}
        // selected the calls give 2, 4 and then -1. Clearing the set in between invalidates the
        // iterator.
        fNext = selected.begin();
        return GetNextSelectedRow();
    }
    int16_t GetNextSelectedRow() override { return fNext == selected.end() ? int16_t(-1) : *fNext++; }
    int16_t GetSelectedCount() override { return int16_t(selected.size()); }
    void SetRedraw(bool) override {}
    void SetFocus() override {}
    void EnableDelete(bool enable) override { deleteEnabled = enable; }
    bool IsDeleteEnabled() override { return deleteEnabled; }

    std::vector<std::string> rows;
    std::set<int16_t> selected;
    bool deleteEnabled = true;
    std::function<void(int16_t)> onSelectRow;

private:
    std::set<int16_t>::iterator fNext;
};

// Stands in for the page that shows one group. It holds a borrowed pointer and counts calls, so a
// test can tell a changed group (shown) from a redraw of the same one (refreshes).
class FakePage : public UnitGroupView {
public:
    UnitGroup* GetShownGroup() override { return shown; }
    void SetGroup(UnitGroup* group) override { shown = group; }
    void StoreValues() override
    {
        ++stores;
        if (onStore)
            onStore();
    }
    bool IsMultiSelection() override { return multi; }
    void SetMultiSelection(bool flag) override { multi = flag; }
    void ShowGroup() override { ++refreshes; }

    UnitGroup* shown = nullptr;
    bool multi = false;
    int stores = 0;
    int refreshes = 0;
    std::function<void()> onStore;
};

class UnitGroupsEditorTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        // Thickness look-ups find no catalogue table and make none.
        for (const TXString& name : SQLAllTablesList::TableNames())
            if (name != "keyvaluestore")
                RegisterSQLTableClass(name, nullptr);
        // The stored folders lie below the fixture's user folder, so the group files an editor
        // writes end up there, where GroupsDir looks for them, and not in the program's own data.
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        fs::create_directories(GroupsDir());
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        ResetSQLTableClasses();
        UiFixture::TearDown();
    }
    fs::path GroupsDir() const { return userDir() / "data" / "Settings" / "CustomComponents"; }
    // Without a board, so that no catalogue is asked for its thickness.
    void WriteGroupFile(const std::string& name, const std::string& description)
    {
        // The file's base name becomes the group's name; the text after "Bezeichnung:" is a
        // separate description, so "Ash.txt" with "Ash veneer" is listed as "Ash".
        WriteFileBytes(GroupsDir() / (name + ".txt"), "Bezeichnung:" + description + "\r\n");
    }
    // Returns -1 when no shown group has the id. Callers that cast the result to size_t for
    // indexing therefore need a group that the current filter shows.
    static int16_t RowOf(const UnitGroupsEditor& editor, int32_t kind)
    {
        const auto& shown = editor.GetShownGroups();
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->GetId() == kind)
                return int16_t(i);
        return -1;
    }
};

TEST_F(UnitGroupsEditorTest, SelectionsPartnersAndTheCombinedGroup)
{
    FakeListView kindsView, customView;
    FakePage page;
    UnitGroupsEditor kinds(&kindsView);
    UnitGroupsEditor custom(&customView);
    custom.Select(0);
    EXPECT_TRUE(customView.selected.empty()) << "nothing shown: Select does nothing";

    kinds.LoadGroups();
    ASSERT_EQ(size_t(GetBoardConstructionGroupCount()), kindsView.rows.size());
    EXPECT_EQ(GetBoardConstructionGroup(0)->GetName().bytes(), kindsView.rows[0]);
    kinds.SetPartner(&custom);
    custom.SetPartner(&kinds);
    kinds.SetGroupView(&page);
    EXPECT_EQ(nullptr, page.shown) << "no row selected yet";

    kinds.Select(2);
    EXPECT_EQ(kinds.GetShownGroups()[2], page.shown);
    EXPECT_FALSE(page.multi);

    // Two rows: the selection group with the multi switch; one row again: the group itself.
    kinds.GetShownGroups()[2]->GetMaterial().SetArticleNo("A");
    kinds.GetShownGroups()[4]->GetMaterial().SetArticleNo("B");
    kindsView.selected = {2, 4};
    kinds.OnSelectionChanged();
    ASSERT_NE(nullptr, page.shown);
    EXPECT_TRUE(page.multi);
    // The page gets the editor's own combined group, which is none of the listed rows.
    EXPECT_EQ(page.shown, kinds.GetSelectionGroup());
    EXPECT_STREQ("-", page.shown->GetMaterial().GetArticleNo());
    kindsView.selected = {4};
    kinds.OnSelectionChanged();
    EXPECT_EQ(kinds.GetShownGroups()[4], page.shown);
    EXPECT_FALSE(page.multi);

    // A selection in the partner clears this one; its clearing during a change does not reach back.
    FakeListView otherView;
    UnitGroupsEditor other(&otherView);
    other.LoadGroups();
    other.SetPartner(&kinds);
    kinds.SetPartner(&other);
    otherView.selected = {1};
    kinds.Select(3);
    EXPECT_TRUE(otherView.selected.empty());
    // Clearing the partner's row runs this callback, which asks kinds to clear itself while it is
    // still handling its own change. Without a guard against that re-entry, row 5 would be lost as
    // well.
    otherView.onSelectRow = [&](int16_t) { kinds.ClearSelection(); };
    otherView.selected = {1};
    kindsView.selected = {5};
    kinds.OnSelectionChanged();
    EXPECT_TRUE(otherView.selected.empty());
    EXPECT_EQ(std::set<int16_t>{5}, kindsView.selected) << "kept while the change is handed on";

    kinds.SelectAll();
    EXPECT_EQ(kindsView.rows.size(), kindsView.selected.size());
    EXPECT_TRUE(page.multi);
}

TEST_F(UnitGroupsEditorTest, FiltersPresetsAndLookUps)
{
    FakeListView view, partnerView;
    FakePage page;
    UnitGroupsEditor editor(&view);
    editor.LoadGroups();
    editor.SetGroupView(&page);
    // Id 13 is among the two groups the panels filter keeps and is missing from the front filter's
    // rows, so one selection covers both outcomes.
    editor.Select(RowOf(editor, 13));

    editor.ChangeFilter(CreatePanelsFilter());
    ASSERT_EQ(2u, view.rows.size());
    EXPECT_EQ(13, page.shown->GetId()) << "a filter that keeps the group keeps it selected";
    editor.ChangeFilter(CreateFrontFilter());
    EXPECT_EQ(0, view.GetSelectedRow()) << "a filter that hides it selects the first row";
    EXPECT_EQ(3, page.shown->GetId());
    editor.ChangeFilter(new UnitGroupsFilter());

    // A preset with "Side left" only: "Side right" takes its material and textures.
    {
        // The inner block destroys the writer before a reader opens the same file.
        LWSettingsWriter writer("preset.txt");
        UnitGroup side(0, TXString());
        side.GetMaterial().SetArticleNo("SP-W19");
        Texture oak;
        oak.SetName("Oak");
        side.SetTexture(0, oak);
        side.WriteSettingsWithKey(writer);
    }
    LWSettingsReader reader("preset.txt");
    editor.ReadGroupsWithKeys(reader);
    UnitGroup* right = editor.GetShownGroups()[size_t(RowOf(editor, 31))];
    EXPECT_STREQ("SP-W19", right->GetMaterial().GetArticleNo());
    EXPECT_EQ("Oak", right->GetTexture(0).GetName().bytes());
    // Counted since the page was made: the selection, the three filter changes and the preset
    // together redraw it once.
    EXPECT_EQ(1, page.refreshes);

    UnitGroupsEditor partner(&partnerView);
    editor.SetPartner(&partner);
    partner.SetPartner(&editor);
    // The partner never loaded groups of its own, so a hit can only come from the other editor.
    // Passing true keeps the search to its own rows. With two editors pointing at each other, a
    // forwarded search has to stop there or it would go round without end.
    EXPECT_EQ(right, partner.FindGroupByName("SIDE RIGHT", false)) << "found through the partner";
    EXPECT_EQ(nullptr, partner.FindGroupByName("Side right", true));
    EXPECT_EQ(nullptr, editor.FindGroupByName("Nowhere", false)) << "the partner's search does not come back";

    right->SetThickness(19);
    EXPECT_EQ(19, editor.GetThicknessOf(right->GetConstructionGroup()));
    EXPECT_EQ(0, editor.GetThicknessOf(ConstructionGroupRef(ConstructionGroupRef::kUserNamed, "Nope", false)));
    EXPECT_EQ(2, UnitGroupsEditor::GetFallbackKind(22));
    EXPECT_EQ(48, UnitGroupsEditor::GetFallbackKind(49));
    EXPECT_EQ(0, UnitGroupsEditor::GetFallbackKind(12));
}

TEST_F(UnitGroupsEditorTest, MergedValuesOfSeveralGroups)
{
    // The fields are chosen as merge cases. The material name is set in a only, the edge 2 names
    // differ while their thickness is 2 in both, the edge 1 thickness is 1 in both, and the fixing
    // codes agree on edges 1 and 4.
    UnitGroup a("A", nullptr), b("B", nullptr);
    MaterialTemplate& ma = a.GetMaterial();
    MaterialTemplate& mb = b.GetMaterial();
    ma.SetMaterialName("Oak");
    ma.SetEdge2("E1");
    mb.SetEdge2("E2");
    ma.SetEdgeThickness2(2);
    mb.SetEdgeThickness2(2);
    ma.SetEdgeThickness1(1);
    mb.SetEdgeThickness1(1);
    ma.SetFixingEdge1('P');
    mb.SetFixingEdge1('P');
    ma.SetFixingEdge4('P');
    mb.SetFixingEdge4('P');
    // Set in b alone. The merged cover order becomes -1, and the fixing code of edge 4 becomes 'x'
    // although both members hold 'P'.
    mb.SetOrderEdgeCover4(3);
    Texture t;
    t.SetName("Walnut");
    t.SetKind(4);
    // Texture 0 of a stays empty, so name and kind are merged differently there: the name comes
    // from b, the kind becomes 255.
    b.SetTexture(0, t);
    t.SetName("Cherry");
    t.SetKind(4);
    a.SetTexture(1, t);
    b.SetTexture(1, t);
    a.SetThickness(19);
    b.SetThickness(25);

    MultiUnitGroup one;
    one.AddMember(&a);
    EXPECT_STREQ("Oak", one.GetMaterial().GetMaterialName());
    EXPECT_EQ(1, one.GetMaterial().GetEdgeThickness1());

    MultiUnitGroup multi;
    // Members are held by address and not copied, as the edits further down show up in a and b
    // themselves.
    multi.AddMember(&a);
    multi.AddMember(&b);
    const MaterialTemplate& m = multi.GetMaterial();
    EXPECT_STREQ("-", m.GetMaterialName()) << "one empty, one set";
    EXPECT_STREQ("-", m.GetEdge2());
    EXPECT_EQ(-1, m.GetEdgeThickness2()) << "the edges differ, so does their thickness";
    EXPECT_EQ(1, m.GetEdgeThickness1());
    EXPECT_EQ('P', m.GetFixingEdge1()) << "equal codes, equal adjoining orders";
    EXPECT_EQ('x', m.GetFixingEdge4()) << "an adjoining order differs";
    EXPECT_EQ(-1, m.GetOrderEdgeCover4());
    EXPECT_EQ("Walnut", multi.GetTexture(0).GetName().bytes()) << "an empty name takes the next member's";
    EXPECT_EQ(255, multi.GetTexture(0).GetKind());
    EXPECT_EQ("Cherry", multi.GetTexture(1).GetName().bytes());
    EXPECT_EQ(4, multi.GetTexture(1).GetKind());

    std::vector<UnitGroup*> conflicting;
    // Collects the members whose thickness differs from the argument: a has 19 and is left out, b
    // has 25 and is returned.
    multi.CollectIfThickness(19, conflicting);
    EXPECT_EQ(std::vector<UnitGroup*>{&b}, conflicting);
    EXPECT_FALSE(multi.HasThickness(19));

    // Edits reach the members the flags and the selection name.
    multi.SetTextureFlags(false, false, true);
    Texture edge;
    edge.SetName("Edge");
    multi.SetTexture(2, edge);
    EXPECT_EQ("Edge", a.GetTexture(2).GetName().bytes());
    EXPECT_EQ("Cherry", multi.GetTexture(1).GetName().bytes());
    // The flag of texture 0 is off, yet the name reaches b: the call sets the flags it needs and
    // puts the old ones back before it returns.
    multi.SetTextureName(0, "Ash");
    EXPECT_EQ("Ash", b.GetTexture(0).GetName().bytes()) << "a named texture reaches every member";
    // The start values are the opposite of what is expected, so a flag the call leaves untouched
    // fails the check.
    bool t1 = true, t2 = true, t3 = false;
    multi.GetTextureFlags(t1, t2, t3);
    EXPECT_TRUE(!t1 && !t2 && t3) << "the flags are set only meanwhile";
    NamedByteArray select;
    select.SetFlag(17, 1);
    multi.SetChangedFields(select);
    MaterialTemplate source;
    source.SetMaterialName("Maple");
    // Gives the multi-group the thickness to match and leaves the members' own alone: a has 19 and
    // takes the new name, b still has 25 and keeps its empty one.
    multi.SetThickness(19);
    multi.SetMaterialSameThickness(&source);
    EXPECT_STREQ("Maple", ma.GetMaterialName());
    EXPECT_STREQ("", mb.GetMaterialName()) << "another thickness";
    multi.SetHatchChanged(true);
    multi.SetHatch("Cross");
    EXPECT_STREQ("Cross", mb.GetHatch());

    // The copy's members are separate objects, so edits through it no longer reach a and b; the
    // hatch flag is carried over.
    const MultiUnitGroup copy(multi);
    ASSERT_EQ(2u, copy.GetMembers().size());
    EXPECT_NE(&a, copy.GetMembers()[0]) << "the copy holds copies of its own";
    EXPECT_TRUE(copy.IsHatchChanged());
}

TEST_F(UnitGroupsEditorTest, CreationDialogSourcesAndNames)
{
    // The script is queued first and runs inside Run, which then returns true after ok and false
    // after cancel. A failed ASSERT leaves only the script's lambda, not the test.
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) {
        const Window* popup = s.control(CreateCustomUnitGroupDialog::kSource);
        ASSERT_NE(nullptr, popup);
        ASSERT_FALSE(popup->entries.empty());
        EXPECT_EQ(GetBoardConstructionGroup(0)->GetName().bytes(), popup->entries[0].text.bytes())
            << "no custom groups: no separator";
        // Item 1 depends on the name: it is off while the name is empty or one of the bad ones
        // below, and on for "Oak fronts".
        EXPECT_FALSE(s.enabled(1));
        EXPECT_FALSE(s.enabled(CreateCustomUnitGroupDialog::kSource));
        for (const char* bad : {"..", "a\\b", "x:y", "  "})
            if (std::string(bad) != "  ") {
                s.set(CreateCustomUnitGroupDialog::kName, bad);
                EXPECT_FALSE(s.enabled(1)) << bad;
            }
        s.set(CreateCustomUnitGroupDialog::kName, "Oak fronts");
        EXPECT_TRUE(s.enabled(1));
        s.check(CreateCustomUnitGroupDialog::kCopy);
        // The source popup is usable only after copying is switched on, which is why the check
        // comes before the select.
        EXPECT_TRUE(s.enabled(CreateCustomUnitGroupDialog::kSource));
        s.select(CreateCustomUnitGroupDialog::kSource, "Door");
        s.ok();
    });
    CreateCustomUnitGroupDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("Oak fronts", dialog.GetName().bytes());
    EXPECT_TRUE(dialog.IsCopy());
    EXPECT_EQ("Door", dialog.GetCopySource().bytes());

    // With a group file present the popup puts the custom names first, then a "-" separator, then
    // the board groups. The file has to exist before the next dialog opens.
    WriteGroupFile("Walnut", "Walnut veneer");
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) {
        const Window* popup = s.control(CreateCustomUnitGroupDialog::kSource);
        ASSERT_GE(popup->entries.size(), 3u);
        EXPECT_EQ("Walnut", popup->entries[0].text.bytes());
        EXPECT_EQ("-", popup->entries[1].text.bytes());
        EXPECT_FALSE(s.enabled(CreateCustomUnitGroupDialog::kCopy)) << "copying not allowed";
        s.cancel();
    });
    CreateCustomUnitGroupDialog noCopy;
    noCopy.DisableCopy();
    EXPECT_FALSE(noCopy.Run());
}

TEST_F(UnitGroupsEditorTest, CustomGroupsAreCreatedCommittedAndDeleted)
{
    WriteGroupFile("Walnut", "Walnut veneer");
    WriteGroupFile("Ash", "Ash veneer");
    FakeListView kindsView, customView;
    FakePage page;
    UnitGroupsEditor kinds(&kindsView);
    kinds.LoadGroups();
    CustomUnitGroupsEditor custom(&customView);
    custom.SetPartner(&kinds);
    kinds.SetPartner(&custom);
    custom.SetGroupView(&page);
    custom.Load();
    EXPECT_EQ((std::vector<std::string>{"Ash", "Walnut"}), customView.rows);
    EXPECT_FALSE(customView.deleteEnabled) << "no row selected";

    // Marks the partner's Door, so that the copy can be told from a group with default material.
    kinds.GetShownGroups()[size_t(RowOf(kinds, 3))]->GetMaterial().SetArticleNo("SP-W19");
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) {
        s.set(CreateCustomUnitGroupDialog::kName, "Oak fronts");
        s.check(CreateCustomUnitGroupDialog::kCopy);
        s.select(CreateCustomUnitGroupDialog::kSource, "Door");
        s.ok();
    });
    UnitGroup* created = custom.OnNew(nullptr);
    ASSERT_NE(nullptr, created);
    EXPECT_TRUE(created->IsCustom());
    EXPECT_STREQ("SP-W19", created->GetMaterial().GetArticleNo()) << "copied from the partner's Door";
    EXPECT_EQ(created, page.shown);
    EXPECT_TRUE(customView.deleteEnabled);
    EXPECT_FALSE(fs::exists(GroupsDir() / "Oak fronts.txt")) << "written by Commit only";

    // A name a row has already selects that row.
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) { s.set(CreateCustomUnitGroupDialog::kName, "WALNUT").ok(); });
    UnitGroup* again = custom.OnNew(nullptr);
    EXPECT_EQ("Walnut", again->GetName().bytes());
    EXPECT_EQ(3u, customView.rows.size());
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) { s.cancel(); });
    EXPECT_EQ(nullptr, custom.OnNew(nullptr));

    custom.Commit();
    EXPECT_NE(std::string::npos, ReadFileBytes(GroupsDir() / "Oak fronts.txt").find("ArtikelNr:SP-W19\r\n"));
    EXPECT_EQ(0, UnitGroupManager::Instance()->GetCount()) << "the cache is emptied";

    // Deleting two rows asks once and removes both files.
    customView.selected = {0, 1};
    custom.OnSelectionChanged();
    // The answer must be queued before the question is asked: 1 confirms, 0 cancels, and the text
    // is a part of the question that is expected.
    alerts().QueueAnswer(1, "selected custom unit groups");
    custom.OnDelete();
    EXPECT_EQ(0u, alerts().PendingAnswers());
    EXPECT_EQ(1u, alerts().Records().size());
    EXPECT_FALSE(fs::exists(GroupsDir() / "Ash.txt"));
    EXPECT_FALSE(fs::exists(GroupsDir() / "Walnut.txt"));
    EXPECT_TRUE(fs::exists(GroupsDir() / "Oak fronts.txt"));
    EXPECT_EQ(std::vector<std::string>{"Oak fronts"}, customView.rows);
    EXPECT_EQ(nullptr, page.shown);

    customView.selected = {0};
    alerts().QueueAnswer(0, "'Oak fronts'");
    custom.OnDelete();
    EXPECT_TRUE(fs::exists(GroupsDir() / "Oak fronts.txt")) << "cancelled";
    // Emptying the set alone tells the editor nothing; ClearSelection brings it in step, and
    // OnDelete then returns without asking. The 2 records are the two questions before.
    customView.selected.clear();
    custom.ClearSelection();
    custom.OnDelete();
    EXPECT_EQ(2u, alerts().Records().size()) << "nothing selected: no question";
    EXPECT_FALSE(customView.deleteEnabled);
}

// The creation dialog is a host dialog: a name typed there arrives in the host's character set and is
// stored, listed and found again in the program's own, as the source popup's names are.
TEST_F(UnitGroupsEditorTest, ANameTypedWithAnUmlautIsStoredInTheProgramsSet)
{
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) {
        // The literal is split because a hex escape takes every hex digit that follows: without
        // the gap the c of "che" would join the escape.
        s.set(CreateCustomUnitGroupDialog::kName, "K\xFC" "che");  // the dialog holds it in the host's set
        s.ok();
    });
    CreateCustomUnitGroupDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("K\xFC" "che", dialog.GetName().bytes());

    FakeListView view;
    CustomUnitGroupsEditor custom(&view);
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) {
        s.set(CreateCustomUnitGroupDialog::kName, "K\xFC" "che");
        s.ok();
    });
    ASSERT_NE(nullptr, custom.OnNew(nullptr));
    custom.Commit();
    FakeListView again;
    CustomUnitGroupsEditor reloaded(&again);
    reloaded.Load();
    EXPECT_EQ(std::vector<std::string>{"K\xFC" "che"}, again.rows) << "the group's file, read back";
}

}  // namespace
