// Unit groups in their text form, the custom group files the manager reads and writes, the filters of
// the part-kind lists, and a cabinet whose custom group follows its file.

#include "HostFixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/files/FolderFiles.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "model/materials/UnitGroupsFilter.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Runs unit groups, their manager, the part-kind filters and a cabinet against real files below
// the test's user folder. Set-up destroys the singletons before it stores the program folders, so
// a manager created later starts empty and finds its files under those folders. The helpers write
// and read group files as raw bytes, past the manager, so a check can tell what is on disk from
// what is cached. Tests change a file, a cached group or the drawing's records, then look which of
// them the next look-up follows.
class UnitGroupFilesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Destroyed, not forgotten: a manager left alive would keep its groups behind a fresh registry.
        DestroyAllSingletons();
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        // The parts are joined without a separator, so the converted user folder has to end in
        // one. Otherwise "data" would not be the folder that GroupsDir() and FiltersDir() name.
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        // Creates the parent folders too, among them "Settings", where some tests keep files of
        // their own.
        fs::create_directories(GroupsDir());
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    fs::path GroupsDir() const { return userDir() / "data" / "Settings" / "CustomComponents"; }
    fs::path FiltersDir() const { return userDir() / "data" / "Configurations" / "ComponentFilters"; }
    // The texture line comes from Texture::ToText, so it has the form the group reader expects.
    // Article "EI-19" gives the line "ArtikelNr:EI-19" and a T1 texture named "EI-19-texture",
    // which lets a test prove that material and texture came from the same file.
    void WriteGroupFile(const std::string& name, const std::string& article)
    {
        Texture outer;
        outer.SetName(TXString(article + "-texture"));
        TXString line;
        outer.ToText(line);
        WriteFileBytes(GroupsDir() / (name + ".txt"), "ArtikelNr:" + article + "\r\nT1:" + line.bytes() + "\r\n");
    }
    // A missing file gives "(none)" and not an empty string, so it differs from an empty file and
    // a search in the result simply finds nothing.
    std::string GroupFile(const std::string& name) const
    {
        const fs::path p = GroupsDir() / (name + ".txt");
        return fs::exists(p) ? ReadFileBytes(p) : std::string("(none)");
    }
    static ConstructionGroupRef Custom(const char* name)
    {
        ConstructionGroupRef g(ConstructionGroupRef::kUserNamed);
        g.SetName(name);
        return g;
    }
    // The template is a local that ends with this call, so the group may not hold on to the
    // pointer it is given. The caller owns the group until AddGroup takes it over.
    static std::unique_ptr<UnitGroup> Group(const char* name, const char* article)
    {
        MaterialTemplate m;
        m.SetArticleNo(article);
        return std::make_unique<UnitGroup>(name, &m);
    }
    bool Logged(const std::string& part) const
    {
        LWLogger& log = LWLogger::Instance();
        for (int32_t i = 0; i < log.CountEntries(); ++i)
            if (log.GetEntry(size_t(i)).GetText().bytes().find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(UnitGroupFilesTest, TextFormWithAndWithoutKeyPrefix)
{
    UnitGroup door(3, "ignored");
    EXPECT_EQ("Door", door.GetName().bytes()) << "a built-in id takes its table name";
    EXPECT_EQ("Tueren", door.GetKey().bytes());
    UnitGroup named("door", nullptr);
    EXPECT_EQ("Tueren", named.GetKey().bytes()) << "the part name is compared ignoring case";
    UnitGroup own("Oak fronts", nullptr);
    EXPECT_EQ("Oak fronts", own.GetKey().bytes()) << "a name without a key is its own key";

    // Article and texture are set on a built-in group, whose key "Tueren" then prefixes its lines.
    // Texture index 2 is written as T3, because the keys count from one.
    door.GetMaterial().SetArticleNo("SP-W19");
    Texture oak;
    oak.SetName("Oak");
    door.SetTexture(2, oak);
    {
        // The block ends the writer before the file is read back. Both groups go into one file,
        // one with the key prefix and one without, so the readers below have to tell them apart.
        LWSettingsWriter writer("preset.txt");
        door.WriteSettingsWithKey(writer);
        own.GetMaterial().SetArticleNo("EI-19");
        own.WriteSettings(writer);
    }
    const std::string text = ReadFileBytes(userDir() / "data" / "Settings" / "preset.txt");
    EXPECT_NE(std::string::npos, text.find("TuerenArtikelNr:SP-W19\r\n"));
    EXPECT_NE(std::string::npos, text.find("TuerenT3:")) << text;
    // The line break in front matters: without it the search could also match the tail of a
    // prefixed key such as "TuerenArtikelNr:".
    EXPECT_NE(std::string::npos, text.find("\r\nArtikelNr:EI-19\r\n")) << "without prefix";

    LWSettingsReader reader("preset.txt");
    // The name is left empty, so id 3 alone has to lead to the prefix "Tueren".
    UnitGroup read(3, TXString());
    ASSERT_TRUE(read.ReadSettingsWithKey(reader));
    EXPECT_STREQ("SP-W19", read.GetMaterial().GetArticleNo());
    EXPECT_EQ("Oak", read.GetTexture(2).GetName().bytes());

    // A group the preset holds no keys for: false, and its textures stay.
    UnitGroup side(31, TXString());
    Texture walnut;
    walnut.SetName("Walnut");
    side.SetTexture(0, walnut);
    EXPECT_FALSE(side.ReadSettingsWithKey(reader));
    EXPECT_EQ("Walnut", side.GetTexture(0).GetName().bytes());

    // Reading without a prefix has to pass over the "TuerenArtikelNr" line: the result is EI-19,
    // not SP-W19.
    UnitGroup plain;
    plain.ReadSettings(reader);
    EXPECT_STREQ("EI-19", plain.GetMaterial().GetArticleNo());
}

TEST_F(UnitGroupFilesTest, TexturesAppearanceAndIdentity)
{
    UnitGroup group("Shelves", nullptr);
    Texture inner;
    inner.SetName("Birch");
    inner.SetKind(7);
    inner.SetRotationDegrees(90);
    group.SetTexture(1, inner);
    // This has to be a copy. The appearance is fetched again after the change, and a reference
    // would compare the new state with itself.
    const BoxBodyBase before = group.GetAppearance();

    // Setting only the name starts a fresh texture that keeps the colour index: kind 7 stays,
    // while the rotation of 90 degrees falls back to 0.
    group.SetTextureName(1, "Maple");
    EXPECT_EQ("Maple", group.GetTexture(1).GetName().bytes());
    EXPECT_EQ(7, group.GetTexture(1).GetKind()) << "the colour index stays";
    EXPECT_EQ(0, group.GetTexture(1).GetRotationDegrees());
    const BoxBodyBase& after = group.GetAppearance();
    EXPECT_EQ("Maple", after.GetStoredTexture(1).GetName().bytes()) << "face 1 is T2";
    EXPECT_EQ(7, after.GetColourSet(1).penFore);
    for (int face : {0, 2, 3, 4, 5})
        EXPECT_EQ(before.GetStoredTexture(face).GetName(), after.GetStoredTexture(face).GetName()) << face;

    Texture locked;
    locked.SetName("Kept");
    locked.SetKept(true);
    group.SetTexture(0, locked);
    // A copy needs both the flag and a target that is not kept. Here the flag is true but the
    // target is kept; at index 2 the target is free, so the flag alone decides.
    group.CopyTextureIf(0, inner, true);
    EXPECT_EQ("Kept", group.GetTexture(0).GetName().bytes()) << "a locked texture is not copied";
    group.CopyTextureIf(2, inner, false);
    EXPECT_TRUE(group.GetTexture(2).GetName().IsEmpty());
    group.CopyTextureIf(2, inner, true);
    EXPECT_EQ("Birch", group.GetTexture(2).GetName().bytes());

    EXPECT_TRUE(IsSameConstructionGroup(Custom("Oak Fronts"), Custom("oak fronts")));
    UnitGroup builtIn(3, TXString());
    // The same name is not enough: a user-named "Door" stays distinct from the built-in group with
    // id 3.
    EXPECT_FALSE(IsSameConstructionGroup(Custom("Door"), builtIn.GetConstructionGroup()));

    // Identity comes from the first argument, textures from the second.
    const UnitGroup copy(Custom("Other"), group);
    EXPECT_EQ("Other", copy.GetName().bytes());
    EXPECT_EQ("Maple", copy.GetTexture(1).GetName().bytes());
}

TEST_F(UnitGroupFilesTest, TheFileWinsAndAMissingFileIsWrittenFromTheGroup)
{
    UnitGroupManager* manager = UnitGroupManager::Instance();
    WriteGroupFile("Oak fronts", "EI-19");
    // The group arrives with article DRAWING, but a file of its name exists, so the file's article
    // and texture replace what it brought.
    manager->AddGroup(Group("Oak fronts", "DRAWING"));
    EXPECT_STREQ("EI-19", manager->GetAt(0)->GetMaterial().GetArticleNo());
    EXPECT_EQ("EI-19-texture", manager->GetAt(0)->GetTexture(0).GetName().bytes());

    manager->AddGroup(Group("Walnut", "NB-19"));
    EXPECT_NE(std::string::npos, GroupFile("Walnut").find("ArtikelNr:NB-19\r\n"));
    manager->AddGroup(Group("WALNUT", "OTHER"));
    EXPECT_EQ(3, manager->GetCount()) << "two groups of one name are both kept";
    EXPECT_STREQ("NB-19", UnitGroupManager::GetGroupMaterial(Custom("walnut"))->GetArticleNo()) << "the first";

    // A group not cached: read from its file, or created with its file.
    EXPECT_STREQ("", UnitGroupManager::GetGroupMaterial(Custom("Pine top"))->GetArticleNo());
    EXPECT_NE("(none)", GroupFile("Pine top"));
    EXPECT_EQ(4, manager->GetCount());
    // The cache holds Oak fronts, Walnut, WALNUT and Pine top in that order, so index 3 is the
    // group the look-up above created. Getting the same pointer shows that no second one was made.
    EXPECT_EQ(UnitGroupManager::GetGroup(Custom("PINE TOP")), manager->GetAt(3)) << "found cached in any case";
    UnitGroupManager::GetGroup(Custom("Cherry Panel"));
    EXPECT_TRUE(fs::exists(GroupsDir() / "Cherry Panel.txt")) << "named as the look-up spells it";

    // The file is rewritten after the cache is emptied. A group still cached would answer with its
    // old article and never look at the disk.
    manager->ClearGroups();
    WriteGroupFile("Oak fronts", "EI-25");
    EXPECT_STREQ("EI-25", UnitGroupManager::GetGroupMaterial(Custom("Oak fronts"))->GetArticleNo())
        << "after ClearGroups the files are read again";

    // Changes only the cached group. Since the clearing, one group has been looked up, so
    // SaveAllGroups has exactly one to write and returns 1.
    manager->GetAt(0)->GetMaterial().SetArticleNo("EI-8");
    EXPECT_EQ(1, manager->SaveAllGroups());
    EXPECT_NE(std::string::npos, GroupFile("Oak fronts").find("ArtikelNr:EI-8\r\n"));
    UnitGroupManager::DeleteGroupFileByName("Oak fronts");
    EXPECT_EQ("(none)", GroupFile("Oak fronts"));
}

TEST_F(UnitGroupFilesTest, NamesThatCannotBeFileNamesNeverReachAPath)
{
    for (const char* name : {"", "..", ".", "a/b", "..\\Settings", "x:y", "tab\there", "what?"})
        EXPECT_FALSE(UnitGroupManager::IsValidGroupName(name)) << name;
    EXPECT_TRUE(UnitGroupManager::IsValidGroupName("Oak fronts 2 (old)"));

    // Seen from the group folder, "..\victim" would lead to this file one level up. Adding, saving
    // and deleting under that name must all leave its bytes as they are.
    WriteFileBytes(userDir() / "data" / "Settings" / "victim.txt", "ArtikelNr:KEEP\r\n");
    UnitGroupManager* manager = UnitGroupManager::Instance();
    manager->AddGroup(Group("..\\victim", "OVERWRITE"));
    EXPECT_STREQ("OVERWRITE", manager->GetAt(0)->GetMaterial().GetArticleNo()) << "nothing read";
    manager->SaveAllGroups();
    UnitGroupManager::DeleteGroupFileByName("..\\victim");
    EXPECT_EQ("ArtikelNr:KEEP\r\n", ReadFileBytes(userDir() / "data" / "Settings" / "victim.txt"));
    EXPECT_TRUE(Logged("..\\victim"));

    // A file that is there but cannot be read keeps the user's group.
    fs::create_directories(GroupsDir() / "Locked.txt");
    UnitGroupManager::GetGroup(Custom("Locked"));
    EXPECT_TRUE(fs::is_directory(GroupsDir() / "Locked.txt"));
}

TEST_F(UnitGroupFilesTest, ACabinetTakesItsCustomGroupFromTheFile)
{
    // The drawing's cabinet uses "Oak fronts"; the group file is changed between two regenerations.
    auto& drawing = host().drawing();
    drawing.RegisterPluginType("LW Cabinet", {}, nullptr);
    const CADObject cabinet(drawing.CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    {
        CabinetUnit unit;
        // The manager must hold the group before the records are written, because the cabinet's
        // records carry its content into the drawing. With no file present, adding it also creates
        // one with EI-19.
        UnitGroupManager::Instance()->AddGroup(Group("Oak fronts", "EI-19"));
        unit.WriteRecords(nullptr, cabinet);
    }
    EXPECT_NE(std::string::npos, GroupFile("Oak fronts").find("ArtikelNr:EI-19\r\n")) << "written from the drawing";
    // Empties the cache between the steps, so the next load depends on the drawing's records and
    // the file alone.
    DestroyAllSingletons();

    WriteGroupFile("Oak fronts", "EI-25");
    {
        CabinetUnit unit;
        Extended2DPoly outline;
        ASSERT_TRUE(unit.LoadFromObject(&outline, cabinet, false, false));
        const MaterialTemplate* material = unit.GetMaterialForEntry(Custom("oak fronts"));
        ASSERT_NE(nullptr, material);
        EXPECT_STREQ("EI-25", material->GetArticleNo()) << "the file's material, not the drawing's";
        EXPECT_EQ("EI-25-texture", unit.GetPartColorTable()->GetGroupAppearance(Custom("Oak fronts"))
                                       .GetStoredTexture(0).GetName().bytes());
        // A regeneration replaces the records.
        CADObject(cabinet).RemoveDataObjects(MakeTag('F', 'R', 'C', 'L'));
        // Writes the file's values back into the drawing: from here on the records hold EI-25 and
        // no longer EI-19.
        unit.WriteRecords(nullptr, cabinet);
    }
    DestroyAllSingletons();

    fs::remove(GroupsDir() / "Oak fronts.txt");
    {
        CabinetUnit unit;
        Extended2DPoly outline;
        ASSERT_TRUE(unit.LoadFromObject(&outline, cabinet, false, false));
        // With cache and file both gone, EI-25 can only come from the records written in the step
        // before. EI-19 would mean that the first records were still in use.
        EXPECT_STREQ("EI-25", unit.GetMaterialForEntry(Custom("Oak fronts"))->GetArticleNo());
    }
    EXPECT_NE(std::string::npos, GroupFile("Oak fronts").find("ArtikelNr:EI-25\r\n"))
        << "a deleted file is written again from the drawing";
}

// Filters.

class FilterGroups {
public:
    FilterGroups()
    {
        // Id 0 is included on purpose: a filter line that is not a number, if converted to zero,
        // would show up as this group.
        for (int32_t id : {0, 3, 13, 16, 22, 23, 24, 31})
            fGroups.push_back(std::make_unique<UnitGroup>(id, TXString()));
    }
    std::vector<int32_t> Shown(UnitGroupsFilter& filter) const
    {
        std::vector<int32_t> ids;
        for (const auto& g : fGroups)
            if (filter.IsValid(g.get()))
                ids.push_back(g->GetId());
        return ids;
    }

private:
    std::vector<std::unique_ptr<UnitGroup>> fGroups;
};

TEST_F(UnitGroupFilesTest, FiltersByNameFileAndUnit)
{
    const FilterGroups groups;
    using Ids = std::vector<int32_t>;
    // The empty line ends the list. Id 13 is among the test groups, so it would appear if reading
    // went on.
    WriteFileBytes(FiltersDir() / "Fronts.txt", "3\r\n16\r\n\r\n13\r\n");
    // Leading blanks and a plus sign are accepted, so "  +22" counts as 22, while "x" and "shelf"
    // are skipped without ending the list.
    WriteFileBytes(FiltersDir() / "Mixed.txt", "x\r\n  +22\r\nshelf\r\n");
    WriteFileBytes(FiltersDir() / "Empty.txt", "");
    std::unique_ptr<UnitGroupsFilter> fronts(CreateUnitGroupsFilter("Fronts", nullptr));
    EXPECT_EQ((Ids{3, 16}), groups.Shown(*fronts)) << "the line after the empty line is not read";
    std::unique_ptr<UnitGroupsFilter> mixed(CreateUnitGroupsFilter("Mixed", nullptr));
    EXPECT_EQ((Ids{22}), groups.Shown(*mixed)) << "lines that are not numbers add no \"Side left\"";
    const Ids all{0, 3, 13, 16, 22, 23, 24, 31};
    // An empty file, a missing one, a name that is a path and the built-in name in other case all
    // end up showing every group.
    for (const char* name : {"Empty", "Missing", "..\\..\\Settings\\x", "ALL UNIT PARTS"}) {
        std::unique_ptr<UnitGroupsFilter> f(CreateUnitGroupsFilter(name, nullptr));
        EXPECT_EQ(all, groups.Shown(*f)) << name;
    }
    EXPECT_FALSE(UnitGroupsFilter().IsValid(nullptr));

    // With a unit: the second shelf, partition and panel only when the unit uses them.
    CabinetUnit unit;
    // One side is present and the other is not, so the filter for used parts has something to
    // leave out and its list must come out shorter than the base list.
    unit.SetHasLeftSide(true);
    unit.SetHasRightSide(false);
    std::unique_ptr<UnitGroupsFilter> base(CreateUnitGroupsFilter("All Unit parts", &unit));
    const Ids shown = groups.Shown(*base);
    for (int32_t hidden : {22, 23, 24})
        EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), hidden)) << hidden;
    std::unique_ptr<UnitGroupsFilter> used(CreateUnitGroupsFilter("used unit parts only", &unit));
    for (int32_t id : groups.Shown(*used))
        EXPECT_TRUE(unit.HasPartOfKind(int16_t(id))) << id;
    EXPECT_LT(groups.Shown(*used).size(), shown.size());

    std::unique_ptr<UnitGroupsFilter> front(CreateFrontFilter()), panels(CreatePanelsFilter());
    EXPECT_EQ((Ids{3, 16}), groups.Shown(*front));
    EXPECT_EQ((Ids{13}), groups.Shown(*panels));

    // The names come without extension and sorted, although Fronts was written first. Built-in
    // filters are not listed, and asking for "Missing" above has not created a file.
    TXStringArray names;
    ListFilterNames(names);
    ASSERT_EQ(3u, names.GetSize());
    EXPECT_EQ("Empty", names[0].bytes());
    EXPECT_EQ("Fronts", names[1].bytes());
    EXPECT_EQ("Mixed", names[2].bytes());
}

}  // namespace
