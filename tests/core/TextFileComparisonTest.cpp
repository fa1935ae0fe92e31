// A written file against its sample: lines match wherever they stand, ignoring case, each sample line
// once; what differs is recorded for the report.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/files/TextFileComparison.h"
#include "sdk/NativePath.h"

namespace {

std::vector<TXString> Lines(std::initializer_list<const char*> texts)
{
    std::vector<TXString> lines;
    for (const char* t : texts)
        lines.emplace_back(t);
    return lines;
}

TEST(TextFileComparison, LinesMatchInAnyOrderAndCaseEachSampleLineOnce)
{
    const struct {
        const char* what;
        std::vector<TXString> file, sample;
        bool ok;
        int32_t flags;
        int32_t countDifference;
        std::vector<int32_t> lines;  // of the differences
    } cases[] = {
        {"same", Lines({"G0 X1", "G1 Y2"}), Lines({"G0 X1", "G1 Y2"}), true, 0, 0, {}},
        {"case only", Lines({"g0 x1", "G1 y2"}), Lines({"G0 X1", "G1 Y2"}), true, 0, 0, {}},
        {"reordered", Lines({"G1 Y2", "", "G0 X1"}), Lines({"G0 X1", "G1 Y2", ""}), true, 0, 0, {}},
        {"one extra line", Lines({"G0 X1", "G1 Y2", "M30"}), Lines({"G0 X1", "G1 Y2"}), false, 1, 1, {3}},
        {"twice in the file, once in the sample", Lines({"A", "A"}), Lines({"A"}), false, 1, 1, {2}},
        // A used sample line is not empty for a later empty line: the missing line is a failure.
        {"a sample line lacking, an empty line instead", Lines({"A", "B", ""}), Lines({"A", "B", "C"}), false, 0, 0, {3}},
        {"an empty line for one already matched", Lines({"A", ""}), Lines({"A", "A"}), false, 0, 0, {2}},
        {"one line fewer", Lines({"A"}), Lines({"A", "B"}), false, 1, -1, {}},
    };
    for (const auto& c : cases) {
        FileComparisonResult result;
        EXPECT_EQ(c.ok, CompareLinesWithSample(c.file, c.sample, result)) << c.what;
        EXPECT_EQ(c.flags, result.flags) << c.what;
        EXPECT_EQ(c.countDifference, result.lineCountDifference) << c.what;
        std::vector<int32_t> lines;
        for (const auto& d : result.differences)
            lines.push_back(d.line);
        EXPECT_EQ(c.lines, lines) << c.what;
    }
}

TEST(TextFileComparison, ADifferencePointsAtTheBlankBeforeTheChangedWord)
{
    const struct {
        const char* line;
        const char* sample;
        int16_t position;
        char character;
    } cases[] = {
        {"G1 X10 Y25 F5", "G1 X10 Y20 F5", 6, 'Y'},  // the third word changed
        {"X10 Y2", "X11 Y2", -1, 0},                 // in the first word: no blank before it
        {"G1 X10", "G1 X10 Y5", 2, 'X'},             // the sample goes on: the end of the line, back to its blank
        {"G1 X1", "", -1, 0},
    };
    for (const auto& c : cases) {
        FileComparisonResult result;
        EXPECT_FALSE(CompareLinesWithSample(Lines({c.line}), Lines({c.sample}), result)) << c.line;
        ASSERT_EQ(1u, result.differences.size()) << c.line;
        EXPECT_EQ(1, result.differences[0].line);
        EXPECT_EQ(c.position, result.differences[0].position) << c.line;
        EXPECT_EQ(c.character, result.differences[0].character) << c.line;
    }
}

using TextFileComparisonFiles = HostFixture;

TEST_F(TextFileComparisonFiles, MissingFilesAreResultsAndMatchesLeaveNone)
{
    const auto path = [&](const char* name) { return NativePath::FromNative((userDir() / name).string()); };
    WriteFileBytes(userDir() / "out.nc", "g0 x1\r\nG1 Y2\r\n");
    WriteFileBytes(userDir() / "sample.nc", "G1 Y2\r\nG0 X1\r\n");
    FileComparisonResults results;
    EXPECT_TRUE(CompareWithSampleFile(path("out.nc"), path("sample.nc"), &results));
    EXPECT_TRUE(results.empty());

    EXPECT_FALSE(CompareWithSampleFile(path("out.nc"), path("none.nc"), &results));
    EXPECT_FALSE(CompareWithSampleFile(path("none.nc"), path("sample.nc"), &results));
    EXPECT_FALSE(CompareWithSampleFile(path("none.nc"), path("none.nc"), nullptr));
    ASSERT_EQ(2u, results.size());
    EXPECT_EQ(FileComparisonResult::kSampleMissing, results[0]->flags);
    EXPECT_EQ(path("out.nc"), results[0]->fileName);
    EXPECT_EQ(FileComparisonResult::kFileMissing, results[1]->flags);
}

}  // namespace
