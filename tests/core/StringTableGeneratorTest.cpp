// The string table generator as the build runs it: good lists compile to cp1252 bytes, bad ones fail
// with a message that names the file and line.

#include "HostFixture.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stderr and stdout
};

class StringTableGeneratorTest : public ::testing::Test {
protected:
    std::filesystem::path List(const std::string& name, const std::string& content)
    {
        const std::filesystem::path path = fDir.path() / name;
        WriteFileBytes(path, content);
        return path;
    }

    RunResult Run(const std::vector<std::filesystem::path>& lists)
    {
        const std::filesystem::path tool = BinaryDir() / "Resources" / "lw_stringgen";
        std::string command = "'" + tool.string() + "' '" + Output().string() + "'";
        for (const auto& list : lists)
            command += " '" + list.string() + "'";
        command += " 2>&1";
        RunResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return result;
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, pipe))
            result.output.append(buf, n);
        const int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::filesystem::path Output() const { return fDir.path() / "out.cpp"; }

    TempFolder fDir;
};

TEST_F(StringTableGeneratorTest, ConvertsTextsAndEscapesToCp1252)
{
    const auto a = List("11529.tsv", "# comment\r\n\r\n19954\tOK\r\n100\tGr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC\r\n");
    const auto b = List("12030.tsv", "101\ta\\tb\\nc\\rd\\\\e\\s\n102\t\\x81\n103\t  lead\n");
    const RunResult r = Run({a, b});
    ASSERT_EQ(0, r.exitCode) << r.output;
    const std::string code = ReadFileBytes(Output());
    // Sorted by id; umlauts, sharp s and the euro sign as cp1252 bytes in octal.
    EXPECT_NE(std::string::npos, code.find("{100, 11529, 7, \"Gr\\366\\337e \\200\"}")) << code;
    EXPECT_NE(std::string::npos, code.find("{101, 12030, 10, \"a\\011b\\012c\\015d\\134e \"}")) << code;
    EXPECT_NE(std::string::npos, code.find("{102, 12030, 1, \"\\201\"}")) << code;
    EXPECT_NE(std::string::npos, code.find("{103, 12030, 6, \"  lead\"}")) << code;
    EXPECT_LT(code.find("{100,"), code.find("{19954,"));
    EXPECT_NE(std::string::npos, code.find("kEntryCount = 5;"));
}

// A list kept in parts: every "<list>-<part>.tsv" is a file of that list, and an id twice across the parts of
// one list is a duplicate as in one file.
TEST_F(StringTableGeneratorTest, AListInPartsIsOneList)
{
    const auto a = List("11529-controls.tsv", "19954\tOK\n");
    const auto b = List("11529-fronts.tsv", "20001\tDoor\n");
    RunResult r = Run({a, b});
    ASSERT_EQ(0, r.exitCode) << r.output;
    const std::string code = ReadFileBytes(Output());
    EXPECT_NE(std::string::npos, code.find("{19954, 11529, 2, \"OK\"}")) << code;
    EXPECT_NE(std::string::npos, code.find("{20001, 11529, 4, \"Door\"}")) << code;
    const auto c = List("11529-more.tsv", "20001\tDoor again\n");
    r = Run({a, b, c});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_NE(std::string::npos, r.output.find("duplicate id 20001")) << r.output;
    for (const char* bad : {"11529-.tsv", "-fronts.tsv", "fronts-11529.tsv"}) {
        const RunResult refused = Run({List(bad, "5\tx\n")});
        EXPECT_EQ(1, refused.exitCode) << bad;
        EXPECT_NE(std::string::npos, refused.output.find("must be the list number")) << bad << refused.output;
    }
}

TEST_F(StringTableGeneratorTest, FailsOnBadInput)
{
    struct Case {
        const char* name;
        std::string first;
        std::string second;
        const char* message;
    };
    const Case cases[] = {
        {"duplicate across lists", "5\tone\n", "7\tx\n5\ttwo\n", "duplicate id 5"},
        {"duplicate in one list", "5\tone\n5\tone\n", "", "duplicate id 5"},
        {"too long", "5\t" + std::string(256, 'x') + "\n", "", "256 bytes"},
        {"too long after escapes", "5\t" + std::string(254, 'x') + "\\t\\t\n", "", "256 bytes"},
        {"not in cp1252", "5\tarrow \xE2\x86\x92\n", "", "U+2192"},
        {"invalid utf-8", "5\tbad \xC3(\n", "", "not valid UTF-8"},
        {"unknown escape", "5\ta\\qb\n", "", "unknown escape"},
        {"zero byte", "5\ta\\x00\n", "", "x00"},
        {"raw zero byte", std::string("5\ta\0b\n", 6), "", "a zero byte at byte 1"},
        {"no tab", "5 text\n", "", "expected <id><TAB><text>"},
        {"id too large", "65536\ttext\n", "", "not a number 0..65535"},
    };
    for (const Case& c : cases) {
        std::vector<std::filesystem::path> lists{List("12000.tsv", c.first)};
        if (!c.second.empty())
            lists.push_back(List("12030.tsv", c.second));
        else
            std::filesystem::remove(fDir.path() / "12030.tsv");
        const RunResult r = Run(lists);
        EXPECT_EQ(1, r.exitCode) << c.name << "\n" << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.message)) << c.name << "\n" << r.output;
        EXPECT_NE(std::string::npos, r.output.find(".tsv:")) << c.name << "\n" << r.output;
    }

    // 255 bytes exactly is fine; a list file must be named by its number.
    EXPECT_EQ(0, Run({List("12000.tsv", "5\t" + std::string(255, 'x') + "\n")}).exitCode);
    const RunResult badName = Run({List("names.tsv", "5\tx\n")});
    EXPECT_EQ(1, badName.exitCode);
    EXPECT_NE(std::string::npos, badName.output.find("list number")) << badName.output;
}

}  // namespace
