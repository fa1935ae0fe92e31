/*
 * Checks how a tab-separated text file becomes a lookup table. A test writes its file into the
 * fixture's user directory, loads it through CreateLookupTable and compares the entries by index
 * or by key; a file that does not exist is a valid case.
 */
#include "HostFixture.h"

#include "geometry/LookupTable.h"
#include "sdk/NativePath.h"

namespace {

class LookupTableTest : public HostFixture {
protected:
    TXString Path(const char* name) { return NativePath::FromNative((userDir() / name).string()); }
    static std::vector<std::pair<std::string, std::string>> Entries(const MockLookupTable& table)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (int32_t i = 0; i < table.GetCount(); ++i)
            out.emplace_back(table.GetKeyAt(i).bytes(), table.GetValueAt(i).bytes());
        return out;
    }
};

TEST_F(LookupTableTest, LinesBecomeEntriesInFileOrder)
{
    WriteFileBytes(userDir() / "holes.txt", "32\tSystem 32\r\nlonely\r\nKey\ta\tb \r\n\tno key\r\nkey\tagain\r\n");
    // Only the first tab of a line separates key from value: "Key", tab, "a", tab, "b " keeps its
    // second tab and trailing blank in the value.
    std::unique_ptr<MockLookupTable> table = CreateLookupTable(Path("holes.txt"));
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Entries(*table), (E{{"32", "System 32"}, {"lonely", ""}, {"Key", "a\tb "}, {"", "no key"}, {"key", "again"}}));
    TXString value;
    ASSERT_TRUE(table->Lookup("KEY", value)) << "keys compare without regard to case";
    EXPECT_TRUE(value.EqualExact("a\tb ")) << "the first of a repeated key, the value not trimmed";
    EXPECT_TRUE(table->Lookup("lonely", value));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(LookupTableTest, MissingFileGivesAnEmptyTableWithoutAlert)
{
    std::unique_ptr<MockLookupTable> table = CreateLookupTable(Path("missing.txt"));
    EXPECT_EQ(table->GetCount(), 0);
    EXPECT_TRUE(alerts().Records().empty());
}

}  // namespace
