/*
 * Checks that list tables and worksheets come out right as xlsx and CSV files. A test fills a
 * ListTable, hands it to WriteListTableToWorksheet to become a worksheet of the host drawing, and
 * lets ExportAllWorksheets write the folder; two tests create the worksheets directly. The names
 * returned in written come in pairs, the xlsx at an even index and its CSV after it. The workbook
 * is checked by unzipping its XML parts, the CSV by its bytes.
 */
#include <gtest/gtest.h>

#include <unzip.h>

#include <filesystem>

#include "SingletonsFixture.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "host/document/WorksheetExport.h"
#include "lists/cutting/ListSheetWriter.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Problems come back as marker texts instead of a failed assertion, so a later find misses and the
// printed content names the cause.
std::string Unzipped(const std::string& zip, const char* member)
{
    unzFile z = unzOpen64(zip.c_str());
    if (!z)
        return "<no zip>";
    std::string out;
    if (unzLocateFile(z, member, 0) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        char buf[4096];
        for (int n; (n = unzReadCurrentFile(z, buf, sizeof buf)) > 0;)
            out.append(buf, size_t(n));
        unzCloseCurrentFile(z);
    } else {
        out = "<no member>";
    }
    unzClose(z);
    return out;
}

class WorksheetExportTest : public SingletonsFixture {
protected:
    hostdoc::FontNames Fonts()
    {
        return [this](int16_t i) {
            // Font numbers count from 1, so number n is entry n - 1. Zero, a negative number or
            // one past the table, like the 99 used below, gives an empty name.
            const auto& fonts = host().application().fonts;
            return i >= 1 && size_t(i) <= fonts.size() ? fonts[size_t(i - 1)].bytes() : std::string();
        };
    }
};

TEST_F(WorksheetExportTest, XlsxKeepsFormulasFormatsAndMergesAndCsvHoldsTheValues)
{
    ListTable t;
    t.SetSettings("Costing: 1/2", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    for (int i = 0; i < 12; ++i)
        t.AppendRow(8);
    ListSheetWriter w;
    t.SetCellText(0, 0, "Costing, \"Kitchen\"");
    // Ranges are column, row pairs from 1, while the cell arguments are row, column from 0. {1, 1}
    // to {3, 1} is A1:C1, set on each of its three cells.
    for (int32_t c = 0; c < 3; ++c)
        t.SetCellMergeRange(0, c, {1, 1}, {3, 1});
    t.SetCellTextFormat(0, 0, 2, 14, 1);
    t.SetCellText(4, 2, "1.5");
    t.SetCellText(5, 2, "2");
    t.SetCellText(6, 2, "abc");
    // Sums C5 to C7, which hold 1.5, 2 and abc; the text is left out, so the result is 3.5. The
    // ".." becomes ":" in the workbook.
    t.SetCellFormula(7, 2, "=SUM(C5..C7)");
    w.SetNumberFormat(t, 7, 2, 9);
    t.SetCellText(11, 5, "3.14159");
    t.SetCellText(11, 7, "2");
    // 3.14159 * 2 = 6.28318, times 100 rounds to 628, over 100 is 6.28. The workbook's ROUND needs
    // a second argument, so the export adds 0 digits.
    t.SetCellFormula(11, 0, "=ROUND((F12*H12)*100)/100");
    t.SetCellNumberFormat(11, 0, 2, 2, "EUR ", "");
    t.SetCellFormula(10, 0, "='05.03.2024'");
    t.SetCellFormula(10, 1, "=1/0");
    t.SetCellFormula(10, 2, "=B11");
    // This cell is D11, so the formula refers to itself and ends as #REF!; the two cells before it
    // show 1/0 and a reference that passes that error on.
    t.SetCellFormula(10, 3, "=D11+1");
    t.SetCellFormula(10, 4, "=SUM(C5..");
    t.SetColumnWidth(0, 140);
    // An unknown font and colours outside the palette keep the spreadsheet's own.
    t.SetCellText(9, 7, "neutral");
    t.SetCellTextFormat(9, 7, 99, 10, 0);
    t.SetCellTextColor(9, 7, 300);
    t.SetCellFill(9, 7, 1, -4, 0, 0);
    ASSERT_TRUE(WriteListTableToWorksheet(t));

    const std::string dir = (userDir() / "out").string();
    std::vector<std::string> written, errors;
    ASSERT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), dir, Fonts(), written, errors));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], dir + "/Costing_ 1_2.xlsx") << "no separator of the name reaches the path";

    const std::string sheet = Unzipped(written[0], "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<f>SUM(C5:C7)</f><v>3.5</v>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<f>ROUND((F12*H12)*100, 0)/100</f><v>6.28"), std::string::npos);
    EXPECT_NE(sheet.find("<mergeCell ref=\"A1:C1\"/>"), std::string::npos);
    EXPECT_NE(sheet.find("width=\"20."), std::string::npos) << "140 units are 20 characters";
    const std::string strings = Unzipped(written[0], "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("<t>05.03.2024</t>"), std::string::npos) << strings;
    EXPECT_NE(strings.find("<t>=SUM(C5..</t>"), std::string::npos) << "a formula that does not parse is text";
    const std::string styles = Unzipped(written[0], "xl/styles.xml");
    // The unit m2 and the prefix EUR live in the number format, so they appear in the workbook's
    // styles while the CSV has the bare 3.500000 and 6.28.
    EXPECT_NE(styles.find("formatCode=\"0.000000&quot; m2&quot;\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("formatCode=\"&quot;EUR &quot;0.00\""), std::string::npos);
    EXPECT_NE(styles.find("<name val=\"Courier New\"/>"), std::string::npos);

    const std::string csv = ReadFileBytes(written[1]);
    // Eight columns make seven commas a line. A field with a comma or quote is wrapped in quotes
    // with inner quotes doubled, and a text that begins like a formula gets an apostrophe in
    // front.
    const std::string expected[] = {
        "\"Costing, \"\"Kitchen\"\"\",,,,,,,\r\n",
        ",,1.5,,,,,\r\n",
        ",,3.500000,,,,,\r\n",
        ",,,,,,,neutral\r\n",
        "05.03.2024,#DIV/0!,#DIV/0!,#REF!,'=SUM(C5..,,,\r\n",
        "6.28,,,,,3.14159,,2\r\n",
    };
    for (const std::string& line : expected)
        EXPECT_NE(csv.find(line), std::string::npos) << line << "\n" << csv;
}

// Texts from a user or the catalogue, put in directly or through a template's placeholder: each stays the
// text it is in both files, while the sheet's own formulas stay formulas.
TEST_F(WorksheetExportTest, TextsThatLookLikeFormulasStayTexts)
{
    const char* const hostile[] = {
        "=HYPERLINK(\"http://127.0.0.1/x\",\"y\")", "=1+2", "+1+2", "-1+2", "@SUM(A1)", "\tx", "'quoted", "=B1",
    };
    ListTable t;
    t.SetSettings("Hostile", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    for (int i = 0; i < 3; ++i)
        t.AppendRow(int32_t(std::size(hostile)));
    ListSheetWriter w;
    for (int32_t c = 0; c < int32_t(std::size(hostile)); ++c) {
        // Row 0 takes the text directly and row 1 through a placeholder; both rows must export
        // alike, hence texts + texts in the CSV.
        t.SetCellText(0, c, hostile[c]);
        t.SetCellText(1, c, "[Unit]");
        w.ReplaceInCell(t, {1, c}, "[Unit]", hostile[c]);
    }
    // Real formulas and a real number for contrast: 1+2 is 3, -A3 refers to it and gives -3, and
    // -5 parses as a number, while -1+2 above does not.
    t.SetCellFormula(2, 0, "=1+2");
    t.SetCellFormula(2, 1, "=-A3");
    t.SetCellText(2, 2, "-5");
    ASSERT_TRUE(WriteListTableToWorksheet(t));

    const std::string dir = (userDir() / "out").string();
    std::vector<std::string> written, errors;
    ASSERT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), dir, Fonts(), written, errors));
    ASSERT_EQ(written.size(), 2u);
    const std::string sheet = Unzipped(written[0], "xl/worksheets/sheet1.xml");
    const std::string strings = Unzipped(written[0], "xl/sharedStrings.xml");
    EXPECT_NE(std::string::npos, sheet.find("<f>1+2</f><v>3</v>")) << sheet;
    EXPECT_NE(std::string::npos, sheet.find("<f>-A3</f><v>-3</v>")) << sheet;
    const std::string c3 = sheet.substr(sheet.find("r=\"C3\""), 30);
    EXPECT_TRUE(c3.find("t=\"s\"") == std::string::npos && c3.find("<v>-5</v>") != std::string::npos)
        << "a number stays a number: " << c3;
    // Only the two formulas of row 2 may count; one more would mean that a text had turned into a
    // formula.
    size_t formulas = 0;
    for (size_t at = sheet.find("<f>"); at != std::string::npos; at = sheet.find("<f>", at + 1))
        ++formulas;
    EXPECT_EQ(2u, formulas) << sheet;
    for (const char* text : {"=HYPERLINK(\"http://127.0.0.1/x\",\"y\")", "=1+2", "+1+2", "@SUM(A1)", "'quoted", "=B1"})
        EXPECT_NE(std::string::npos, strings.find(std::string(">") + text + "</t>")) << text << "\n" << strings;

    const std::string csv = ReadFileBytes(written[1]);
    // An apostrophe goes before a text that could start a formula; 'quoted has one already and
    // gets no second. Only the first field holds commas and double quotes, so only it is wrapped
    // in them.
    const std::string texts = "\"'=HYPERLINK(\"\"http://127.0.0.1/x\"\",\"\"y\"\")\",'=1+2,'+1+2,'-1+2,'@SUM(A1),'\tx,'quoted,'=B1\r\n";
    EXPECT_EQ(texts + texts + "3,-3,-5,,,,,\r\n", csv);
}

// The CSV shows a number as the sheet's number format shows it: a half rounds away from zero, whether its
// binary value lies on the half (406.25) or just below it (591.85), so that the cutting list's CSV gives the
// size the parts export and the workbook give.
TEST_F(WorksheetExportTest, CsvRoundsAHalfAwayFromZeroAsTheWorkbookShowsIt)
{
    // Code 12 yields one decimal and code 1 none here. Rounding halves to even would turn 406.25
    // into 406.2, -0.25 into -0.2 and 2.5 into 2; 720 and 753.78 are ordinary values beside them.
    const struct {
        const char* text;
        int16_t formatCode;
    } cells[] = {{"406.25", 12}, {"591.85", 12}, {"-0.25", 12}, {"720", 12}, {"753.78", 12}, {"2.5", 1}, {"12.345", 0}};
    ListTable t;
    t.SetSettings("Halves", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    t.AppendRow(int32_t(std::size(cells)));
    ListSheetWriter w;
    for (int32_t c = 0; c < int32_t(std::size(cells)); ++c) {
        t.SetCellText(0, c, cells[c].text);
        w.SetNumberFormat(t, 0, c, cells[c].formatCode);
    }
    ASSERT_TRUE(WriteListTableToWorksheet(t));

    const std::string dir = (userDir() / "out").string();
    std::vector<std::string> written, errors;
    ASSERT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), dir, Fonts(), written, errors));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ("406.3,591.9,-0.3,720.0,753.8,3,12.35\r\n", ReadFileBytes(written[1]));
}

// Cell texts reach the host in the host character set, as the lists convert them; the sheet's name is an
// object name in the system set. Both files show the characters the catalogue has.
TEST_F(WorksheetExportTest, CellTextsInTheHostSetAndNamesInTheSystemSetExportAsUtf8)
{
    ListTable t;
    t.SetSettings("K\xFC" "che", true, true, true, 0, 0, 100, 100, false, true, true, 0, 0, 0, 0, "", "");
    t.AppendRow(3);
    ListSheetWriter w;
    t.SetCellText(0, 0, "Aufh\x8Anger links");  // Mac Roman a-umlaut
    // In Mac Roman 0x9A is o-umlaut and 0xA7 is sharp s; read as Latin-1, 0xA7 would be a section
    // sign.
    t.SetCellFormula(0, 1, "='Gr\x9A\xA7" "e'");
    t.SetCellText(0, 2, "4.2");
    t.SetCellNumberFormat(0, 2, 2, 2, "", " \xDB");  // the euro sign's Mac Roman byte
    ASSERT_TRUE(WriteListTableToWorksheet(t));

    const std::string dir = (userDir() / "charsets").string();
    std::vector<std::string> written, errors;
    ASSERT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), dir, Fonts(), written, errors));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], dir + "/K\xC3\xBC" "che.xlsx");
    const std::string strings = Unzipped(written[0], "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("<t>Aufh\xC3\xA4nger links</t>"), std::string::npos) << strings;
    EXPECT_NE(strings.find("<t>Gr\xC3\xB6\xC3\x9F" "e</t>"), std::string::npos) << strings;
    const std::string styles = Unzipped(written[0], "xl/styles.xml");
    EXPECT_NE(styles.find("formatCode=\"0.00&quot; \xE2\x82\xAC&quot;\""), std::string::npos) << styles;
    // The euro suffix belongs to the number format and is absent here; the value itself shows two
    // decimals.
    EXPECT_EQ(ReadFileBytes(written[1]), "Aufh\xC3\xA4nger links,Gr\xC3\xB6\xC3\x9F" "e,4.20\r\n");
}

// A link named like an exported sheet is replaced, not written through, whatever it names: the unit list
// does not land in the file elsewhere, and a link to a folder does not stop the export.
TEST_F(WorksheetExportTest, AnExportReplacesALinkOfItsNameAndLeavesWhatTheLinkNames)
{
    namespace fs = std::filesystem;
    MCObjectHandle sheet = Host().Document().CreateWorksheet("List (Unit) - Kitchen", 1, 1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(Host().Document().SetWorksheetCell(sheet, 1, 1, "Base 1"));
    const fs::path lists = userDir() / "Lists";
    fs::create_directories(lists);
    // Known content in the link's target: a write through the link would change it.
    WriteFileBytes(userDir() / "elsewhere.csv", "elsewhere");
    fs::create_directories(userDir() / "folder");
    fs::create_symlink(userDir() / "elsewhere.csv", lists / "List (Unit) - Kitchen.csv");
    fs::create_symlink(userDir() / "folder", lists / "List (Unit) - Kitchen.xlsx");
    std::vector<std::string> written, errors;
    EXPECT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), lists.string(), Fonts(), written, errors))
        << (errors.empty() ? std::string() : errors.front());
    EXPECT_EQ("elsewhere", ReadFileBytes(userDir() / "elsewhere.csv"));
    EXPECT_TRUE(fs::is_empty(userDir() / "folder"));
    for (const char* name : {"List (Unit) - Kitchen.csv", "List (Unit) - Kitchen.xlsx"}) {
        // is_symlink looks at the entry itself, while is_regular_file follows links, so the second
        // check alone would pass for a link to a file.
        EXPECT_FALSE(fs::is_symlink(lists / name)) << name;
        EXPECT_TRUE(fs::is_regular_file(lists / name)) << name;
    }
    EXPECT_EQ("Base 1\r\n", ReadFileBytes(lists / "List (Unit) - Kitchen.csv"));
}

TEST_F(WorksheetExportTest, NamesStayInsideTheFolderAndTwinsAreNumbered)
{
    // Separators become "_", and so does the first dot of each "..", so that this path turns into
    // one plain file name.
    EXPECT_EQ(hostdoc::ExportFileName("../..\\up"), "_.__._up");
    EXPECT_EQ(hostdoc::ExportFileName(".."), "_.");
    EXPECT_EQ(hostdoc::ExportFileName("a\nb\x01"), "a_b_");
    EXPECT_EQ(hostdoc::ExportFileName(""), "_");
    EXPECT_EQ(hostdoc::ExportFileName("K\xFC" "che"), "K\xC3\xBC" "che");

    // Both names turn into A_B, so the second pair of files gets " (2)" before the extension.
    ASSERT_NE(Host().Document().CreateWorksheet("A/B", 1, 1), nullptr);
    ASSERT_NE(Host().Document().CreateWorksheet("A:B", 0, 0), nullptr);
    const std::string dir = (userDir() / "twins").string();
    std::vector<std::string> written, errors;
    ASSERT_TRUE(hostdoc::ExportAllWorksheets(host().drawing(), dir, Fonts(), written, errors));
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[2], dir + "/A_B (2).xlsx");
    EXPECT_EQ(ReadFileBytes(written[3]), "") << "a sheet without cells is an empty file";
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().parent_path().string(), dir);
}

}  // namespace
