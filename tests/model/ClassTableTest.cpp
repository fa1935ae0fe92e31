/*
 * Checks how numbered kinds of part get their names and drawing classes. The class table is a
 * singleton that takes its entries from Classes.txt and its hatches from Material.txt, and it
 * makes a document class only when asked to create one. The construction groups sit above it: they
 * turn a kind into a name and resolve its class through the table, and a reference can carry a
 * user's own name instead of a kind. Files have to be written before the table is first used, or
 * the table released afterwards. The last tests run on the sample installation's files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "ModelFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/records/DediroVedodir.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostResources.h"

namespace fs = std::filesystem;

namespace {

class ClassTableTest : public ModelFixture {
protected:
    void WriteClasses(const std::string& text) const
    {
        WriteFileBytes(Resources() / "Configurations" / "Classes.txt", text);
    }
    // Class indexes start at 0, so the count is the last index plus one.
    static int32_t ClassCount() { return Host().Classes().GetLastClassIndex() + 1; }
};

TEST_F(ClassTableTest, AClassIsCreatedOnceWithItsHatchAndStandardSettings)
{
    WriteClasses("Prefix:LW-\r\nKseiteL:LW-Side left\r\nKbodenB:LW-Bottom\r\n");
    WriteMaterial("SeiteLHatch:Cross\r\n");
    // A second hatch is created first, so that Cross has to be found by its name and not merely by
    // being the first hatch.
    Host().Resources().CreateHatch("Other");
    MCObjectHandle cross = Host().Resources().CreateHatch("Cross");
    const int32_t crossIndex = Host().Resources().GetResourceIndex(cross);

    DediroVedodir* table = DediroVedodir::Instance();
    EXPECT_EQ("LW-", table->GetPrefix().bytes());
    // Entry 2 is KseiteL. Asking without create while its class does not exist yet falls back to
    // the none class.
    EXPECT_EQ(kNoneClassIndex, table->GetClassID(2, false)) << "without create: the none class";
    const int32_t before = ClassCount();
    EXPECT_EQ(before, ClassCount());

    const int32_t side = table->GetClassID(2, true);
    ASSERT_GT(side, 0);
    EXPECT_EQ("LW-Side left", Host().Classes().GetClassName(side).bytes());
    EXPECT_EQ(before + 1, ClassCount());
    int32_t a = 0, b = 0;
    ASSERT_TRUE(Host().Classes().GetClassSetting(side, ClassSetting::kNewClassFill, a, b));
    // The hatch is handed to the new class as its resource index, looked up from the name given in
    // Material.txt.
    EXPECT_EQ(crossIndex, a);
    ASSERT_TRUE(Host().Classes().GetClassSetting(side, ClassSetting::kStandardFirst, a, b));
    EXPECT_EQ(245, a);
    EXPECT_EQ(255, b);
    ASSERT_TRUE(Host().Classes().GetClassSetting(side, ClassSetting::kStandardFirst + 6, a, b));
    EXPECT_EQ(1, a);

    EXPECT_EQ(side, table->GetClassID(2, true));
    EXPECT_EQ(before + 1, ClassCount()) << "the second call creates nothing";

    // Entry 0 is KbodenB, for which Material.txt names no hatch.
    const int32_t bottom = table->GetClassID(0, true);
    ASSERT_TRUE(Host().Classes().GetClassSetting(bottom, ClassSetting::kNewClassFill, a, b));
    EXPECT_EQ(1, a) << "no hatch named: 1";
}

TEST_F(ClassTableTest, EntriesWithoutAClassGiveTheNoneClassOrNothing)
{
    WriteClasses("Prefix:LW-\r\n");
    DediroVedodir* table = DediroVedodir::Instance();
    // Two failures give two results: a number outside the table yields the none class, while an
    // entry that exists but has no name yields 0, even with create set.
    EXPECT_EQ(kNoneClassIndex, table->GetClassID(64, true)) << "there is no entry 64";
    EXPECT_EQ(kNoneClassIndex, table->GetClassID(-5, true));
    EXPECT_EQ(0, table->GetClassID(2, true)) << "no class name in the file: nothing made";
    // Classes.txt does give a prefix here, but it only counts when Material.txt exists too; an
    // empty one is enough.
    EXPECT_EQ("", table->GetPrefix().bytes()) << "no Material.txt: no prefix";
}

TEST_F(ClassTableTest, ReleasingTheTableReadsTheFilesAgain)
{
    WriteClasses("KseiteR:First\r\n");
    const int32_t first = DediroVedodir::Instance()->GetClassID(3, true);
    // The names are held in the instance, so a changed file takes effect only once the instance is
    // dropped and the next call builds a new one.
    DediroVedodir::ReleaseInstance();
    WriteClasses("KseiteR:Second\r\n");
    const int32_t second = DediroVedodir::Instance()->GetClassID(3, true);
    EXPECT_NE(first, second);
    EXPECT_EQ("Second", Host().Classes().GetClassName(second).bytes());
}

TEST_F(ClassTableTest, KindNamesAndTheirFallbacks)
{
    struct Case {
        int32_t kind;
        const char* name;
    };
    // Numbers without a name of their own fall back by range: 73 and the negative ones become a
    // miscellaneous part, 5000 a fitting.
    const Case cases[] = {
        {0, "Side left"}, {72, "Worktop"}, {2, "Adj. shelf"}, {4, "Misc. part"}, {12, "Misc. part"},
        {21, "Misc. part"}, {73, "Misc. part"}, {-1, "Misc. part"}, {-99, "Misc. part"}, {1018, "Fitting"},
        {1036, "Fitting"}, {5000, "Fitting"}, {2002, "Worktop accessories"}, {1005, "Shelf stud"},
        // A lock's parts, each listed under its own group.
        {1029, "Lockbox"}, {1030, "Lockinsert"}, {1031, "Lockbolt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, GetConstructionGroupName(c.kind).bytes()) << c.kind;
    // The search ignores case.
    EXPECT_EQ(0, FindConstructionGroupId("SIDE LEFT"));
    EXPECT_EQ(12, FindConstructionGroupId("Shelf"));
    EXPECT_EQ(1000, FindConstructionGroupIdByDialogText("Fitting"));
    // Kind 12 is reached by two texts: by "Shelf" in the plain search and by "Misc. part" in the
    // search by dialog text.
    EXPECT_EQ(12, FindConstructionGroupIdByDialogText("Misc. part"));
    EXPECT_EQ(MakeTag('B', 'O', 'X', 'X'), GetConstructionGroupOwnerCode(41));
    // 0 means that the kind has no owning record.
    EXPECT_EQ(0u, GetConstructionGroupOwnerCode(16));
}

TEST_F(ClassTableTest, TheNameListsAndTheBoardPositions)
{
    EXPECT_EQ(70, GetBoardConstructionGroupCount());
    EXPECT_EQ(35, GetFittingConstructionGroupCount());
    EXPECT_EQ(3, GetAccessoryConstructionGroupCount());
    const TXStringArray boards = GetBoardConstructionGroupNames();
    // The name lists are not as long as the counts: 71 names against 70 boards, 34 against 35
    // fittings. A loop over names has to use the list's own size.
    ASSERT_EQ(71u, boards.GetSize());
    EXPECT_EQ("Misc. part", boards[4].bytes());
    const TXStringArray fittings = GetFittingConstructionGroupNames();
    ASSERT_EQ(34u, fittings.GetSize());
    EXPECT_EQ("Slide", fittings[0].bytes());
    // 71 + 34 + 3 accessories, the same total as 70 + 35 + 3.
    EXPECT_EQ(108u, GetAllConstructionGroupNames().GetSize());
    const TXStringArray byCount = GetBoardConstructionGroupNamesByCount();
    EXPECT_EQ(68u, byCount.GetSize());
    for (const char* missing : {"Drawer rail", "Drawer style", "Worktop"})
        EXPECT_LT(byCount.Find(missing), 0) << missing;
    ASSERT_NE(nullptr, GetBoardConstructionGroup(69));
    // The argument is a position in the list, not a kind: position 69, the last one, holds kind
    // 72. Positions outside 0 to 69 give null.
    EXPECT_EQ(72, GetBoardConstructionGroup(69)->GetId());
    EXPECT_EQ(nullptr, GetBoardConstructionGroup(70));
    EXPECT_EQ(nullptr, GetBoardConstructionGroup(-1));
}

TEST_F(ClassTableTest, ReferencesNameTheirKindAndResolveTheirClass)
{
    ConstructionGroupRef internal(1005, "", true);
    // The third argument replaces the group's name by an error text that ends in the kind's
    // number.
    EXPECT_EQ("InternalError1005", internal.GetName().bytes());
    EXPECT_EQ("Shelf stud", ConstructionGroupRef(1005, "", false).GetName().bytes());

    ConstructionGroupRef cupboard(ConstructionGroupRef::kUserNamed, "Cupboard", false);
    cupboard.SetId(ConstructionGroupRef::kUserNamed);
    EXPECT_EQ("Cupboard", cupboard.GetName().bytes());
    ConstructionGroupRef shouting(ConstructionGroupRef::kUserNamed, "CUPBOARD", false);
    // Two user-named references are equal when their texts match without regard to case.
    EXPECT_TRUE(IsSameConstructionGroup(cupboard, shouting));
    EXPECT_FALSE(IsSameConstructionGroup(cupboard, ConstructionGroupRef(2)));
    EXPECT_TRUE(ConstructionGroupRef(4).IsKnown());
    EXPECT_FALSE(ConstructionGroupRef(74).IsKnown());

    WriteClasses("Prefix:LW-\r\nKseiteL:LW-Side left\r\n");
    // An empty Material.txt is written because without the file the prefix would be lost and the
    // class would be called just "Cupboard".
    WriteMaterial("\r\n");
    const int32_t userClass = cupboard.ResolveClass(false);
    EXPECT_EQ("LW-Cupboard", Host().Classes().GetClassName(userClass).bytes());
    // Kind numbers and table entries are different numberings: kind 0, the left side, uses entry
    // 2, KseiteL.
    EXPECT_EQ("LW-Side left", GetConstructionGroupClassName(0).bytes());
    EXPECT_EQ(Host().Classes().FindClass("LW-Side left"), GetConstructionGroupClass(0));
    EXPECT_EQ(0, GetConstructionGroupClass(1018));

    // Once a real kind is set, its name wins over the text the reference was made with.
    cupboard.SetId(2);
    EXPECT_EQ("Adj. shelf", cupboard.GetName().bytes());
}

TEST_F(ClassTableTest, StoredReferencesRoundTripBigEndian)
{
    ConstructionGroupRef value(ConstructionGroupRef::kUserNamed, std::string(300, 'n').c_str(), false);
    StoredConstructionGroupRef stored;
    // As with the carcass record, the value is swapped, copied out and swapped back, so it stays
    // usable afterwards.
    value.SwapBytes();
    value.ToStored(stored);
    value.SwapBytes();
    // The number for a user-named reference is -99, which in 32 bits is FFFFFF9D.
    const uint8_t id[4] = {0xFF, 0xFF, 0xFF, 0x9D};
    EXPECT_EQ(0, std::memcmp(&stored.id, id, 4));

    ConstructionGroupRef read;
    read.FromStored(stored);
    read.SwapBytes();
    EXPECT_EQ(ConstructionGroupRef::kUserNamed, read.GetId());
    // The stored name has 256 bytes, so 300 characters are cut to 255 and a terminator.
    EXPECT_EQ(std::string(255, 'n'), read.GetName().bytes());

    ConstructionGroupRef one(1);
    one.SwapBytes();
    // 1 is 00000001 in hex; with its bytes reversed it is 01000000, or 16777216.
    EXPECT_EQ(16777216, one.GetId());
    one.SwapBytes();
    EXPECT_EQ(1, one.GetId());

    std::memset(stored.name, 'x', sizeof stored.name);  // no terminator
    // With no terminator in the field, the read has to stop at the field's end and return its 256
    // characters.
    read.FromStored(stored);
    EXPECT_EQ(256u, read.GetName().GetLength());
}

}  // namespace

#include "model/unit/CarcassRecord.h"
#include "model/unit/PartColorTable.h"

namespace {

// The sample installation's favourites, configurations and colour set.
class SampleInstallationTest : public ClassTableTest {
protected:
    void SetUp() override
    {
        // The base class prepares the folders first; the sample files then go on top and replace
        // any of the same name. Tests must not touch the class table before this is done.
        ClassTableTest::SetUp();
        fs::copy(SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources", Resources(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

TEST_F(SampleInstallationTest, EveryClassEntryAndKindGetsItsClassAndTextures)
{
    DediroVedodir* table = DediroVedodir::Instance();
    EXPECT_EQ("LW-", table->GetPrefix().bytes());
    // The hatch may be created after the table has read its files, because its index is looked up
    // when a class is made.
    MCObjectHandle wood = Host().Resources().CreateHatch("Wood");
    for (const ClosetClassEntry& entry : table->GetEntries()) {
        if (entry.number == DediroVedodir::kNoneEntry)
            continue;
        const int32_t index = table->GetClassID(entry.number, true);
        EXPECT_EQ("LW-" + std::string(entry.key), Host().Classes().GetClassName(index).bytes()) << entry.number;
        int32_t fill = 0, unused = 0;
        Host().Classes().GetClassSetting(index, ClassSetting::kNewClassFill, fill, unused);
        EXPECT_EQ(entry.hatchBase ? Host().Resources().GetResourceIndex(wood) : 1, fill) << entry.number;
    }

    CarcassRecord carcass(true);
    EXPECT_STREQ("Standard", carcass.GetColorTableName());
    EXPECT_STREQ("Base units", carcass.GetUnitClass());
    EXPECT_EQ(720, carcass.GetHeight());
    EXPECT_EQ(9.5, carcass.GetHoleRowBottom());

    // Kinds with a key take Material.txt's colours (20 + kind % 40), the others the colour set's.
    PartColorTable colors;
    // Each kind owns three textures in a row, so its first is at kind * 3. For kind 10 the
    // expected number is 30 with a key (20 + 10) and 46 without (16 + 30).
    for (int16_t kind = 0; kind < PartColorTable::kKindCount; ++kind) {
        const bool keyed = !GetKindTextureKey(kind).IsEmpty();
        EXPECT_EQ(keyed ? 20 + kind % 40 : 16 + kind * 3, colors.GetTexture(kind * 3).GetKind()) << kind;
    }
    // Index 14, the last of kind 4's three textures.
    EXPECT_EQ("White Edge", colors.GetTexture(4 * 3 + 2).GetName().bytes());
}

// Each board kind draws in a class of its own: no two kinds resolve to one class (a kind the sample table
// gives no class, in the none class, is left out).
TEST_F(SampleInstallationTest, EveryBoardKindResolvesToAClassOfItsOwn)
{
    std::map<std::string, int32_t> kindOfClass;
    for (const auto& board : ConstructionGroupManager::Instance()->Boards()) {
        const int32_t index = board->ResolveClass(false);
        if (index == kNoneClassIndex)
            continue;
        const std::string name = Host().Classes().GetClassName(index).bytes();
        // emplace keeps an existing entry, so on a clash fresh is false and the iterator points to
        // the earlier kind, which the message then names.
        const auto [at, fresh] = kindOfClass.emplace(name, board->GetId());
        EXPECT_TRUE(fresh) << "kinds " << at->second << " and " << board->GetId() << " both in " << name;
    }
}

}  // namespace
