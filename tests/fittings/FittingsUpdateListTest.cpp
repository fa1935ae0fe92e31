// The fittings catalogue renewed after a newer build: the build date order, and a run over the sample
// catalogue that drops and re-imports the listed tables once per build.

#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "database/tables/KeyValueStore.h"
#include "fittings/lists/FittingsUpdateList.h"
#include "sdk/NativePath.h"

namespace {

TEST(BuildDateTest, DatesCompareByYearMonthDayAndNumber)
{
    const struct {
        const char* a;
        const char* b;
        bool earlier;
    } cases[] = {
        {"", "2026-12-16", true},  // never run
        {"2026-12-16", "", false},  // no version file: nothing runs
        {"20110915-1200", "20110915-1300", true},
        {"20110915-1300", "20110915-1200", false},
        {"20110915-1200", "20110915-1200", false},
        {"2026-12-16", "2026-11-20", false},
        {"2026-11-20", "2026-12-16", true},
        {"2026-12-16", "20261216-0001", true},  // the dashed form has number 0
        {"2011", "20110101", true},              // missing parts count 0
        {"2011x9", "2011", false},               // so does a non-numeric one
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.earlier, IsEarlierBuildDate(c.a, c.b)) << c.a << " / " << c.b;
}

int gReplays = 0;
void CountReplay() { ++gReplays; }

class FittingsUpdateListTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        gReplays = 0;
        SetFunctionalHardwareBackupReplay(&CountReplay);
    }
    void TearDown() override
    {
        SetFunctionalHardwareBackupReplay(nullptr);
        FittingsCatalogueFixture::TearDown();
    }
    std::string Profiles() { return Value("SELECT count(*) FROM sliderdrawerprofiles"); }
};

TEST_F(FittingsUpdateListTest, ANewerBuildRenewsTheListedTablesOnceAndAListWithoutCatalogueTablesOnlyRecordsIt)
{
    db().Exec("DELETE FROM sliderdrawerprofiles");
    FittingsUpdateList::Run();
    EXPECT_EQ("3", Profiles()) << "dropped and imported afresh from the sample list";
    EXPECT_EQ("2026-12-16", GetFittingsUpdate().bytes());
    EXPECT_EQ(1, gReplays) << "the backups are replayed";

    // The same build again: nothing.
    db().Exec("DELETE FROM sliderdrawerprofiles");
    FittingsUpdateList::Run();
    EXPECT_EQ("0", Profiles());
    EXPECT_EQ(1, gReplays);

    // An earlier recorded build with a list of comments, blank lines and names that are no catalogue
    // table: nothing is dropped, the build is recorded.
    WriteFileBytes(FittingsDir() / "FittingsUpdate.txt",
                   "# comment\r\n\r\nno_such_table\r\nsliders\"; DROP TABLE hinges; --\r\n");
    SetFittingsUpdate("2026-11-20");
    FittingsUpdateList::Run();
    EXPECT_EQ("0", Profiles());
    EXPECT_NE("0", Value("SELECT count(*) FROM hinges"));
    EXPECT_EQ("2026-12-16", GetFittingsUpdate().bytes());
    EXPECT_EQ(2, gReplays) << "names were listed, so the import ran";

    // A missing list drops nothing and records the build.
    std::filesystem::remove(FittingsDir() / "FittingsUpdate.txt");
    SetFittingsUpdate("");
    FittingsUpdateList::Run();
    EXPECT_EQ("2026-12-16", GetFittingsUpdate().bytes());
    EXPECT_EQ(2, gReplays);
}

TEST_F(FittingsUpdateListTest, TheListReaderSkipsCommentsAndBlankLines)
{
    WriteFileBytes(FittingsDir() / "List.txt", "# a\n\nsliders\r\n  # not a comment\n#\nhinges");
    const TXStringArray names =
        ReadFittingsUpdateList(NativePath::FromNative((FittingsDir() / "List.txt").string()));
    ASSERT_EQ(3, names.GetSize());
    EXPECT_EQ("sliders", std::string(names.GetAt(0).bytes()));
    EXPECT_EQ("  # not a comment", std::string(names.GetAt(1).bytes()));
    EXPECT_EQ("hinges", std::string(names.GetAt(2).bytes()));
    EXPECT_EQ(0, ReadFittingsUpdateList(NativePath::FromNative((FittingsDir() / "None.txt").string())).GetSize());
}

}  // namespace
