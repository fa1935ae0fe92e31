// The tool table of a machine template: header and columns, the tool lookup by type and diameter with
// its log entries, the missing file, and names that would leave the template folder.

#include "SingletonsFixture.h"

#include "formula/NCLogger.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "core/files/WinFile.h"
#include "sdk/NativePath.h"

namespace {

// T8 and T8H share diameter 8 and differ in the type column, so a lookup by diameter alone could
// not tell them apart. T8H and the lines after it stop before the Name column, and B0 stands
// before B5, which lets the tests check short lines and the order of centre punch matches.
const char* const kTable =
    "# tools of the test machine\r\n"
    "ID\tDiameter\tValue\tType\tSpeed[EN:Speed]\tName\r\n"
    "T8\t8\tV8\tV\t4000\tDrill[x] 8\r\n"
    "T8H\t8\tH8\tH\t3000\r\n"
    "B0\t0\tB0VAL\tB\r\n"
    "B5\t5\tB5VAL\tBohrer\r\n"
    "F1\t8\tF8\tF\r\n";

class NCToolTableTest : public SingletonsFixture {
protected:
    TXString Folder() { return NativePath::FromNative(userDir().string()); }
    void Write(const std::string& name, const std::string& content) { WriteFileBytes(userDir() / name, content); }
    static int32_t LogCount() { return NCLogger::Instance().GetCount(); }
    // An empty log gives an empty string instead of an index of -1, so the find checks below fail
    // with a message rather than read a bad entry.
    static std::string LastLog()
    {
        const NCLogger& log = NCLogger::Instance();
        return log.GetCount() ? log.GetEntry(log.GetCount() - 1).GetText().bytes() : std::string();
    }
};

TEST_F(NCToolTableTest, ToolsByTypeAndDiameter)
{
    Write("tools.txt", kTable);
    NCWerkzeugIDFile tools(Folder(), "tools.txt");
    ASSERT_TRUE(tools.IsOpen());
    EXPECT_EQ("tools.txt", tools.GetFileName().bytes());
    // The ID column is not among the names, and a name ends at its "[". Speed is therefore entry 3
    // here but field 4 of the raw header, which keeps its bracket.
    EXPECT_EQ((TXStringArray{"Diameter", "Value", "Type", "Speed", "Name"}), tools.GetColumnNames());
    EXPECT_EQ("Speed[EN:Speed]", tools.GetHeaderFields().GetAt(4).bytes());

    // The diameters 8.0000001 and 8.01 bracket the tolerance of the comparison: the first still
    // matches the line of 8, the second no longer does.
    const struct {
        double diameter;
        int32_t type;
        const char* id;
        const char* value;
    } cases[] = {
        {8, NCWerkzeugIDFile::kVertical, "T8", "V8"},
        {8.0000001, NCWerkzeugIDFile::kVertical, "T8", "V8"},
        {8.01, NCWerkzeugIDFile::kVertical, "No ID found", "No ID found"},
        {8, NCWerkzeugIDFile::kHorizontal, "T8H", "H8"},
        // The 0 line of a centre punch type is the fallback; a later exact line replaces it.
        {5, NCWerkzeugIDFile::kVerticalCentrePunch, "B5", "B5VAL"},
        {3, NCWerkzeugIDFile::kVerticalCentrePunch, "B0", "B0VAL"},
        {8, NCWerkzeugIDFile::kTypeF, "F1", "F8"},
        {8, NCWerkzeugIDFile::kHorizontalCentrePunch, "No ID found", "No ID found"},
    };
    // Asked again, each gets the same answer as the first time.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases) {
            EXPECT_EQ(c.id, tools.FindToolId(c.diameter, c.type).bytes()) << c.diameter << " " << c.type;
            EXPECT_EQ(c.value, tools.FindToolValue(c.diameter, c.type).bytes()) << c.diameter << " " << c.type;
        }

    // A missing tool is logged every time it is asked for.
    NCLogger::Instance().Clear();
    tools.FindToolId(9, NCWerkzeugIDFile::kVertical);
    // The misses in the cases above were logged too, so the count is exact only because of the
    // Clear before this query.
    EXPECT_EQ(1, LogCount());
    tools.FindToolId(9, NCWerkzeugIDFile::kVertical);
    EXPECT_EQ(2, LogCount());
    EXPECT_NE(std::string::npos, LastLog().find("Vertikal")) << LastLog();
    EXPECT_EQ(0u, LastLog().find("Tool not found")) << LastLog();
    // Both lookups log a miss, but with different openings: the id lookup starts with "Tool not
    // found", the value lookup with "Warning - ". Checking for position 0 tells the two apart.
    tools.FindToolValue(7, NCWerkzeugIDFile::kHorizontalCentrePunch);
    EXPECT_EQ(0u, LastLog().find("Warning - Tool not found")) << LastLog();
    EXPECT_NE(std::string::npos, LastLog().find("Unbekannt")) << LastLog();

    // The interface the formulas ask: an empty type is 'H'; existence needs a matching line.
    EXPECT_EQ("T8H", tools.GetToolId("", "8").bytes());
    // The type counts by its initial and the diameter as a number, since "Vertical" and "8.0" find
    // the line holding "V" and "8".
    EXPECT_EQ("T8", tools.GetToolId("Vertical", "8.0").bytes());
    EXPECT_TRUE(tools.HasTool("V", "8"));
    EXPECT_FALSE(tools.HasTool("V", "9"));
    EXPECT_EQ("4000", tools.GetToolInfo("T8", "Speed").bytes());
    EXPECT_EQ("Drill", tools.GetToolInfo("T8", "Name").bytes()) << "cut before its first [";
    // Name is field 5 of the header, while the T8H line has fields 0 to 4.
    EXPECT_EQ("", tools.GetToolInfo("T8H", "Name").bytes()) << "a field past the line";
    EXPECT_EQ("", tools.GetToolInfo("T8", "Colour").bytes());
    EXPECT_EQ("", tools.GetToolInfo("T9", "Speed").bytes());

    // The header goes back out as it came.
    const std::string out = (userDir() / "header.txt").string();
    {
        // The block ends the WinFile before the bytes are read back.
        WinFile file(NativePath::FromNative(out), kFileWrite | kFileCreate);
        tools.WriteHeader(file);
    }
    EXPECT_EQ("ID\tDiameter\tValue\tType\tSpeed[EN:Speed]\tName\r\n", ReadFileBytes(out));
}

TEST_F(NCToolTableTest, WithoutHeaderIdsAreFoundButNoColumns)
{
    Write("plain.txt", "T8\t8\tV8\tV\t4000\r\n");
    NCWerkzeugIDFile tools;
    // Load takes the whole path in one piece, where the constructor takes folder and name apart;
    // the file name is split off again.
    EXPECT_TRUE(tools.Load(Folder() + "\\plain.txt"));
    EXPECT_EQ("plain.txt", tools.GetFileName().bytes());
    EXPECT_TRUE(tools.GetColumnNames().IsEmpty());
    EXPECT_EQ("", tools.GetToolInfo("T8", "Speed").bytes());
    EXPECT_EQ("T8", tools.GetToolId("V", "8").bytes());
    // Another file loaded is searched anew.
    Write("other.txt", "Q8\t8\tW8\tV\t4000\r\n");
    EXPECT_TRUE(tools.Load(Folder() + "\\other.txt"));
    // The same question gave T8 a moment ago, so an answer remembered from the first file would
    // show here.
    EXPECT_EQ("Q8", tools.GetToolId("V", "8").bytes());
    EXPECT_EQ("W8", tools.FindToolValue(8, NCWerkzeugIDFile::kVertical).bytes());
}

TEST_F(NCToolTableTest, MissingFileAndNamesOutsideTheFolder)
{
    NCLogger::Instance().Clear();
    NCWerkzeugIDFile missing(Folder(), "none.txt");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ("No ID found", missing.GetToolId("V", "8").bytes());
    // Opening the missing file logs nothing by itself. Each of the three queries then adds one
    // entry, which makes the count 3 at the end.
    EXPECT_EQ(1, LogCount()) << "one entry per query";
    EXPECT_EQ(0u, LastLog().find("Tools - File not found: ")) << LastLog();
    EXPECT_FALSE(missing.HasTool("V", "8"));
    EXPECT_EQ("", missing.GetToolInfo("T8", "Speed").bytes());
    EXPECT_EQ(3, LogCount());

    Write("tools.txt", kTable);
    // This file really exists one level up, so a refusal of "..\\outside.txt" comes from the name
    // and not from a missing file. Likewise tools.txt exists in the folder, so dropping the root
    // of "C:\\tools.txt" or "/tools.txt" would wrongly find it.
    WriteFileBytes(userDir().parent_path() / "outside.txt", kTable);
    EXPECT_TRUE(NCWerkzeugIDFile::ToolFileExists(Folder(), "tools.txt"));
    for (const char* name : {"..\\outside.txt", "sub\\..\\..\\outside.txt", "C:\\tools.txt", "\\tools.txt", "/tools.txt", ""}) {
        EXPECT_FALSE(NCWerkzeugIDFile::IsNameInsideFolder(name)) << name;
        EXPECT_FALSE(NCWerkzeugIDFile::ToolFileExists(Folder(), name)) << name;
        NCWerkzeugIDFile refused(Folder(), name);
        EXPECT_FALSE(refused.IsOpen()) << name;
    }
    // Two dots within a name are no step to the parent folder, and a subfolder is allowed.
    EXPECT_TRUE(NCWerkzeugIDFile::IsNameInsideFolder("sub\\tools..txt"));
}

}  // namespace
