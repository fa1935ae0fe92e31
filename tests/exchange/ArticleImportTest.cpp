// The article import: splitting supplier lines, the column assignment, the source reader, and the run that
// writes boards and prices into the catalogue tables.

#include <filesystem>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "FileSizeLimit.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/tables/MaterialChanges.h"
#include "exchange/ArticleImport.h"
#include "core/text/ResourceStrings.h"
#include "materials/MaterialTableRows.h"

namespace {

// Checks the article import from its parts up to the whole run. Split and Assignment turn the
// parser and the column record into plain vectors, so that line splitting, padding and reordering
// are tested without a database. The fixture's Run then writes one source file, imports it under
// the given source, mode and destination, and requires that no transaction is left open whatever
// the outcome. After a run the tests compare stored rows, the change log, the run log and the
// alerts, because a refused row, a refused file and a failed run differ in which of these they
// touch.
std::vector<std::string> Split(const std::string& line, char stringDelimiter, uint16_t expected = 0,
                               const ArtikelstammImportierenZuordnung& assignment = {},
                               ArtikelstammImportierenParser::Error* error = nullptr)
{
    // A fresh parser for each line, so an error read below belongs to this line.
    ArtikelstammImportierenParser parser;
    TXStringArray fields;
    parser.SplitLine(TXString(line), ';', stringDelimiter, '/', expected, fields, assignment);
    // Read after the split; callers interested in the fields alone pass no pointer.
    if (error)
        *error = parser.GetError();
    std::vector<std::string> out;
    for (const TXString& f : fields)
        out.push_back(f.bytes());
    return out;
}

// Builds a record with one row per pair: the source column, counted from 1 with 0 for none, and
// the default that stands in when there is no column.
ArtikelstammImportierenZuordnung Assignment(std::vector<std::pair<int32_t, std::string>> rows,
                                            const std::string& supplier = "")
{
    ArtikelstammImportierenZuordnung a;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Setting the column at the index just past the end is what adds the row, and the default
        // then goes into it.
        a.SetColumn(i, rows[i].first);
        a.SetDefault(i, TXString(rows[i].second));
    }
    a.SetSupplier(TXString(supplier));
    return a;
}

using V = std::vector<std::string>;
using E = ArtikelstammImportierenParser::Error;

TEST(ArticleLineParser, SplitsFieldsQuotesAndEscapes)
{
    // An expected count of 0 leaves the fields as split. A quote counts only at the start of a
    // field, so ab'c is plain text, and after a closing quote a delimiter must follow: a;'b'c;d
    // stops with an error and keeps a and b. The slash takes a following delimiter into the field,
    // as in a/;b, but at the start of a field it is kept.
    struct Case {
        const char* line;
        char quote;
        V fields;
        E error;
    } cases[] = {
        {"a;b;c", '\0', {"a", "b", "c"}, E::kNone},
        {"a;;c", '\0', {"a", "", "c"}, E::kNone},
        {"a;b;", '\0', {"a", "b", ""}, E::kNone},
        {"'x;y';z", '\'', {"x;y", "z"}, E::kNone},
        {"'x''y';z", '\'', {"x"}, E::kMissingDelimiter},
        {"'x;y", '\'', {"x;y"}, E::kUnclosedQuote},
        {"ab'c;d", '\'', {"ab'c", "d"}, E::kNone},
        {"\"x;y\";z", '"', {"x;y", "z"}, E::kNone},
        {"a;'b'c;d", '\'', {"a", "b"}, E::kNone},
        {"/x;y", '\0', {"/x", "y"}, E::kNone},
        {"a/;b", '\0', {"a;b"}, E::kNone},
        {"a/b/c", '\0', {"ab/c"}, E::kNone},
        {"a/", '\0', {"a"}, E::kNone},
        {" a ; b ", '\0', {" a ", " b "}, E::kNone},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a missing report cannot pass as the error of the line
        // before.
        E error = E::kNone;
        EXPECT_EQ(c.fields, Split(c.line, c.quote, 0, {}, &error)) << c.line;
        EXPECT_EQ(c.error, error) << c.line;
    }
}

TEST(ArticleLineParser, AssignmentOrdersFieldsOrPadsThem)
{
    // Five fields are given and twelve expected, so seven times IGNORE is appended.
    EXPECT_EQ((V{"a", "b", "c", "d", "e", "IGNORE", "IGNORE", "IGNORE", "IGNORE", "IGNORE", "IGNORE", "IGNORE"}),
              Split("a;b;c;d;e", '\0', 12));
    // The expected count is a minimum: fourteen fields stay fourteen.
    EXPECT_EQ(14u, Split("1;2;3;4;5;6;7;8;9;10;11;12;13;14", '\0', 12).size());
    // Row 0 takes column 2, row 1 has no column and gives X, and row 2 takes column 1. The three
    // rows replace the first three fields, so c is gone, d follows unchanged, and nothing is
    // padded to twelve.
    const auto three = Assignment({{2, ""}, {0, "X"}, {1, ""}});
    EXPECT_EQ((V{"b", "X", "a", "d"}), Split("a;b;c;d", '\0', 12, three));
    // A column past the line's fields names nothing; a faulty line keeps its fields as split.
    EXPECT_EQ((V{"", "X", "a"}), Split("a", '\0', 12, Assignment({{9, ""}, {0, "X"}, {1, ""}})));
    // Had the assignment been applied to the unclosed quote, three fields would come back instead
    // of one.
    EXPECT_EQ((V{"x;y"}), Split("'x;y", '\'', 12, three));
}

TEST(ArticleAssignment, CopiesAppendAndWriteBack)
{
    ArtikelstammImportierenZuordnung a = Assignment({{2, "p"}, {0, "q"}}, "Acme");
    a.SetColumn(7, 5);  // past the end: a new last row
    EXPECT_EQ(3u, a.GetCount());
    EXPECT_EQ(5, a.GetColumn(2));

    ArtikelstammImportierenZuordnung copy;
    // A null source appends nothing and is allowed.
    copy.AppendFrom(nullptr);
    EXPECT_EQ(0u, copy.GetCount());
    // The supplier comes along with the rows.
    copy.AppendFrom(&a);
    EXPECT_EQ("Acme", copy.GetSupplier().bytes());
    copy.SetColumn(0, 4);
    copy.SetDefault(1, "r");
    copy.SetSupplier("Other");
    // Column, default and supplier were changed in the copy one by one. The checks below show that
    // all three are carried back.
    copy.CopyTo(a);
    EXPECT_EQ(4, a.GetColumn(0));
    EXPECT_EQ("r", a.GetDefault(1).bytes());
    EXPECT_EQ("Other", a.GetSupplier().bytes());
}

TEST(ArticleValues, DecimalsDatanormPricesAndUnits)
{
    // The decimal comma is accepted, and a text that is no number counts as 0.
    EXPECT_DOUBLE_EQ(12.5, ParseDecimal("12,50"));
    EXPECT_DOUBLE_EQ(0, ParseDecimal("abc"));
    // The price is in hundredths and the second argument gives the power of ten it is meant for:
    // 1995 is 19.95, with unit 2 per hundred pieces and so 0.1995 for one. With unit 0 it stays
    // 19.95.
    EXPECT_DOUBLE_EQ(0.1995, DatanormPrice("1995", "2"));
    EXPECT_DOUBLE_EQ(19.95, DatanormPrice("1995", "0"));
}

// Adds the change log to the material tables, and with it the means to tell whether a run wrote
// anything.
class ArticleImportTest : public MaterialTablesFixture {
protected:
    void SetUp() override
    {
        MaterialTablesFixture::SetUp();
        // A skipped test may have no database to create the log in.
        if (!IsSkipped())
            CreateChangeLog();
    }
    // Imports the text and answers whether the run went through. Rows left out do not make it
    // false; a refused file or destination does. The source file is overwritten by each call, so
    // its line numbers start again at 1.
    bool Run(const std::string& text, int16_t sourceType, int16_t mode, int16_t destination,
             const ArtikelstammImportierenZuordnung* assignment = nullptr, int32_t start = 0)
    {
        WriteData("source.txt", text);
        const bool whole = ImportArtikelstamm(Settings(sourceType, mode, destination, assignment, start));
        // Checked after every run, failed ones included: a transaction left open would swallow the
        // statements of the next run.
        EXPECT_FALSE(db().InTransaction());
        return whole;
    }
    // Settings for source.txt with semicolons and no string delimiter. The start counts from 0, so
    // 1 skips a heading line. The field count has to match source, mode and destination, because
    // short lines are padded up to it.
    ArtikelstammImportierenEinstellungen Settings(int16_t sourceType, int16_t mode, int16_t destination,
                                                  const ArtikelstammImportierenZuordnung* assignment = nullptr,
                                                  int32_t start = 0)
    {
        ArtikelstammImportierenEinstellungen s;
        s.Set(DataPath("source.txt"), sourceType, destination, ';', '\0', mode, start, assignment,
              ArticleFieldCount(sourceType, mode, destination));
        return s;
    }
    // The run-log lines of this test that hold the text.
    std::vector<std::string> RunLogLines(const std::string& text)
    {
        std::vector<std::string> lines;
        LWLogger& log = LWLogger::Instance();
        for (int32_t i = 0; i < log.CountEntries(); ++i) {
            // The text may stand anywhere in the line, so a test can ask for a whole message or
            // for its telling part.
            const std::string line = log.GetEntry(static_cast<size_t>(i)).GetText().bytes();
            if (line.find(text) != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }
    // The stored board as one text, columns in the order of the source line after the id. In SQL a
    // NULL joined by || makes the whole result NULL, so a full text also shows that no column was
    // left NULL.
    std::string Board(const std::string& id)
    {
        return Value("SELECT description || '|' || thickness || '|' || cost || '|' || waste || '|' || markup || '|' || "
                     "unit || '|' || supplier_id || '|' || supplier || '|' || amount_per_unit || '|' || groupid || "
                     "'|' || texture FROM boards WHERE id = '" + id + "'");
    }
};

using S = ArtikelstammImportierenEinstellungen;

// The destination list by index: the name the dialog lists and the table the run writes; the separator
// and indices outside the list have neither.
TEST_F(ArticleImportTest, TheDestinationsByIndex)
{
    std::string names, tables;
    // Starts one before the list and ends one past it, so both neighbours are asked for as well.
    for (int16_t i = -1; i <= int16_t(kArticleDestinationCount); ++i) {
        // A text id of 0 means that there is no name, and it must not be looked up as a control
        // text.
        const int16_t id = ArticleDestinationTextId(i);
        names += (id == 0 ? std::string("(none)") : GetDialogControlString(id).bytes()) + "|";
        tables += ArticleDestinationTable(i).bytes() + "|";
    }
    // Counting from the first name after the leading "(none)", which belongs to -1, the hinges
    // have index 7, the number the price tests use.
    EXPECT_EQ("(none)|Boards|Coverings|Edges|Finishings|(none)|Handles|Fittings|Hinges|Mounting plate|Connectors|Dowels|"
              "Connector sockets|Connector caps|Shelf stud|Legs|Locks|Sliders|Slide bottom fixture|Slide front fixture|"
              "Back|Clothes rails|Bearings|Pins|Screws|Bought-in|Rolled Hinges|Guides|Runners|Handle Profiles|"
              "Drawer Profiles|Leveller Clips|Leveller Plates|Lockboxes|Lockbolts|Lockinserts|Filling clips|"
              "Filling clip caps|Unit accessories|Worktop accessories|Suspension Brackets|Suspension Bracket Caps|"
              "Suspension Bracket Rails|(none)|",
              names);
    // Same order as the names, with an empty entry where there is no table. The names do not lead
    // to the tables by themselves: "Fittings" is miscellaneous and "Back" is backs.
    EXPECT_EQ("|boards|coverings|edgebandings|finishings||handles|miscellaneous|hinges|mountingplates|connectors|dowels|"
              "sockets|caps|shelfstuds|leglevellers|locks|sliders|bottomprofiles|frontfixtures|backs|clothesrails|"
              "clothesrailbearings|woodenpins|screws|boughtinparts|foldinghinges|foldingguides|foldingtracks|"
              "handleprofiles|drawerprofiles|levellersclip|levellersplate|lockcases|lockrods|lockbarrels|clipsfront|"
              "clipcaps|frontinsertables|countertopinsertables|suspensionbrackets|suspensioncaps|suspensionrails||",
              tables);
}

TEST_F(ArticleImportTest, BoardsAreAddedThenOverwritten)
{
    Run("B01;Spruce;19;12,50;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kAddNew, kArticleBoards);
    // The decimal comma of the price is read, 12,50 becoming 12.5, and the unit is stored in lower
    // case.
    EXPECT_EQ("Spruce|19|12.5|10|20|m2|4711|Acme|1|G1|T1", Board("B01"));
    EXPECT_EQ("B01/B01/0/0", Changes());

    // Adding again changes nothing; Overwrite updates, the thickness without a decimal comma.
    Run("B01;Other;19;1;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kAddNew, kArticleBoards);
    // Description and price differ in this second line, so an add that overwrote an existing board
    // would show in either.
    EXPECT_EQ("Spruce|19|12.5|10|20|m2|4711|Acme|1|G1|T1", Board("B01"));
    // Quotes and an escaped field delimiter reach the table as written.
    Run("B01;Spruce 'fine'/; knotty;19;12,50;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kOverwrite,
        kArticleBoards);
    EXPECT_EQ("Spruce 'fine'; knotty|19|12.5|10|20|m2|4711|Acme|1|G1|T1", Board("B01"));
    Run("B01;Spruce;19,5;12,50;10;20;Sq. Ft.;4711;Acme;1;G1;T1\n", S::kTextFile, S::kOverwrite, kArticleBoards);
    // The price 12,50 keeps its fraction while the thickness 19,5 is stored as 19.
    EXPECT_EQ("Spruce|19|12.5|10|20|sq. ft.|4711|Acme|1|G1|T1", Board("B01"));

    // A short line is padded; a format's whole-row mode on a price destination writes nothing.
    Run("B02;Short;16;3;1\n", S::kTextFile, S::kAddNew, kArticleBoards);
    // Five fields came and seven were padded with IGNORE. The texts store that word as it is, the
    // markup and the amount become 0, and the unit becomes piece.
    EXPECT_EQ("Short|16|3|1|0|piece|IGNORE|IGNORE|0|IGNORE|IGNORE", Board("B02"));
    // Taken before the run because the log already holds the board changes above. The run must add
    // nothing to it.
    const std::string before = Changes();
    Run("X1;Hinge;1;2;3;4;pcs;5;6;7\n", S::kTextFile, S::kAddNew, 7);
    EXPECT_EQ(before, Changes());
}

// Coverings, edge bandings and finishes read their own layouts: the width of an edge before its texture,
// no thickness for a finish, and the price in the field its layout names.
TEST_F(ArticleImportTest, EachMaterialTableReadsItsOwnLayout)
{
    // One line per table together with the query that reads its columns back in the line's order.
    // A field read one place off would show as a shifted value.
    const struct {
        int16_t destination;
        const char* line;
        const char* select;
        const char* stored;
    } cases[] = {
        {kArticleCoverings, "C01;Laminate;1;3,5;5;15;m2;800;Acme;2;T2\n",
         "SELECT description || '|' || thickness || '|' || cost || '|' || waste || '|' || markup || '|' || unit || "
         "'|' || supplier_id || '|' || supplier || '|' || amount_per_unit || '|' || texture FROM coverings WHERE id = 'C01'",
         "Laminate|1|3.5|5|15|m2|800|Acme|2|T2"},
        {kArticleEdges, "E01;Edge;2;0,80;5;15;m;900;Acme;1;23;T3\n",
         "SELECT description || '|' || thickness || '|' || cost || '|' || waste || '|' || markup || '|' || unit || "
         "'|' || supplier_id || '|' || supplier || '|' || amount_per_unit || '|' || width || '|' || texture "
         "FROM edgebandings WHERE id = 'E01'",
         "Edge|2|0.8|5|15|m|900|Acme|1|23|T3"},
        {kArticleFinishings, "F01;Lacquer;9,95;10;25;L;700;Acme;3;T4\n",
         "SELECT description || '|' || cost || '|' || waste || '|' || markup || '|' || unit || '|' || supplier_id || "
         "'|' || supplier || '|' || amount_per_unit || '|' || texture FROM finishings WHERE id = 'F01'",
         "Lacquer|9.95|10|25|l|700|Acme|3|T4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // These runs pass no assignment, so the fields are taken in the order of the table's own
        // layout: eleven for a covering, twelve for an edge and ten for a finishing.
        EXPECT_TRUE(Run(c.line, S::kTextFile, S::kAddNew, c.destination));
        EXPECT_EQ(c.stored, Value(c.select));
    }
}

TEST_F(ArticleImportTest, PricesByOrderNumberAndSupplier)
{
    // H1 and H2 share an order number under different suppliers, H3 belongs to the other supplier,
    // and H4 has a leading zero in its order number.
    db().Exec("INSERT INTO hinges_sales (id, supplier, supplier_id, cost) VALUES('H1', 'Acme', '123456', 1), "
              "('H2', 'Other', '123456', 1), ('H3', 'Other', '999', 1), ('H4', 'Acme', '04711', 1)");
    // For a price update row 0 is the order number and row 1 the price. The supplier is set once
    // for the whole file.
    const auto acme = Assignment({{1, ""}, {2, ""}}, "Acme");
    // The start of 1 passes over the heading. The number 999 exists, but not for this supplier, so
    // its line finds nothing.
    Run("Order;Price\n123456;7,95\n999;3\n", S::kTextFile, S::kUpdatePrice, 7, &acme, 1);
    EXPECT_EQ("7.95|1|1", Rows("SELECT cost FROM hinges_sales WHERE id IN ('H1','H2','H3') ORDER BY id"))
        << "the other supplier's article under the same order number keeps its price";
    // One price was written, so there is one entry in the log.
    EXPECT_EQ("123456/123456/4/1", Changes());

    Run("V;header\nA;N;4711;00;Text;;1;2;ST;1995\nB;N;123456;00;x;;1;0;ST;1\n", S::kDatanormFile, S::kUpdatePrice, 7,
        &acme);
    // The record's 4711 found the stored 04711, and 1995 per hundred gives 0.1995.
    EXPECT_EQ("0.1995", Value("SELECT cost FROM hinges_sales WHERE id = 'H4'"));
    // The second record names H1's number but begins with B. Only A records bring a price here.
    EXPECT_EQ("7.95", Value("SELECT cost FROM hinges_sales WHERE id = 'H1'"));
    // Overwrite from a Datanorm file imports nothing.
    Run("A;N;123456;00;Text;;1;0;ST;100\n", S::kDatanormFile, S::kOverwrite, 7, &acme);
    EXPECT_EQ("7.95", Value("SELECT cost FROM hinges_sales WHERE id = 'H1'"));
}

// An assignment that takes no field and gives no default maps nothing: a format saved before any field
// was assigned, or an assignment opened only to pick the supplier, reads the line in its own order.
TEST_F(ArticleImportTest, AnAssignmentThatMapsNothingReadsTheLineInItsOrder)
{
    // Twelve rows, as many as a board has fields, each without a column and without a default.
    // Taken as a mapping they would empty the whole line.
    const auto blankBoards = Assignment(std::vector<std::pair<int32_t, std::string>>(12, {0, ""}));
    Run("B01;Spruce;19;12,50;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kAddNew, kArticleBoards, &blankBoards);
    EXPECT_EQ("Spruce|19|12.5|10|20|m2|4711|Acme|1|G1|T1", Board("B01"));

    db().Exec("INSERT INTO hinges_sales (id, supplier, supplier_id, cost) VALUES('H1', 'Acme', '123456', 1)");
    // Both rows are blank, but the supplier still counts: it picks the hinge, while the order
    // number and the price come from fields 1 and 2.
    const auto supplierOnly = Assignment({{0, ""}, {0, ""}}, "Acme");
    Run("123456;7,95\n", S::kTextFile, S::kUpdatePrice, 7, &supplierOnly);
    EXPECT_EQ("7.95", Value("SELECT cost FROM hinges_sales WHERE id = 'H1'"));

    // One default is a mapping: the other fields stay empty.
    const auto oneDefault = Assignment({{0, ""}, {0, "9"}}, "Acme");
    Run("123456;7,95\n", S::kTextFile, S::kUpdatePrice, 7, &oneDefault);
    EXPECT_EQ("7.95", Value("SELECT cost FROM hinges_sales WHERE id = 'H1'")) << "no order number: nothing found";
}

TEST_F(ArticleImportTest, DatanormPriceOfAMaterialChangesTheArticleFound)
{
    // The board has an empty order number, so its id is what a record can be matched by.
    Run("B7;Oak;19;1;0;0;m2;;;1;;\n", S::kTextFile, S::kAddNew, kArticleBoards);
    Run("A;N;7;00;Oak;;1;0;ST;2500\n", S::kDatanormFile, S::kUpdatePrice, kArticleBoards);
    // The record named 7, which is only part of the id B7. A material is found by its full id, so
    // the price stays.
    EXPECT_EQ("1", Value("SELECT cost FROM boards WHERE id = 'B7'"));
    Run("A;N;B7;00;Oak;;1;0;ST;2500\n", S::kDatanormFile, S::kUpdatePrice, kArticleBoards);
    // 2500 in hundredths with price unit 0 is 25 for one.
    EXPECT_EQ("25", Value("SELECT cost FROM boards WHERE id = 'B7'"));
}

TEST_F(ArticleImportTest, AnUnreadableFileIsReportedOnceAndLeavesNoTransaction)
{
    ArtikelstammImportierenEinstellungen s;
    // Set by hand, because Run would write the source file and here it has to be absent.
    s.Set(DataPath("missing.csv"), S::kTextFile, kArticleBoards, ';', '\0', S::kAddNew, 0, nullptr, 12);
    alerts().ClearRecords();
    ImportArtikelstamm(s);
    EXPECT_FALSE(db().InTransaction());
    size_t accessErrors = 0;
    // Adds 1 for each alert that begins with this text, so the count is of the access error alone
    // and does not depend on other alerts.
    for (const AlertRecord& r : alerts().Records())
        accessErrors += r.text.bytes().find("Error accessing <") == 0;
    EXPECT_EQ(1u, accessErrors);
    EXPECT_EQ("", Changes());
}

TEST_F(ArticleImportTest, ReaderSkipsCommentsEmptyAndOverlongLines)
{
    // A comment, an empty line and a line of 3000 characters stand between three good ones. Each
    // is passed over without ending the file.
    WriteData("r.txt", "#comment\na;b\n\r\nc;d\n" + std::string(3000, 'x') + "\ne;f\n");
    // A new reader for each call, so that reading starts at the top of the file. A maximum of 0
    // here means all lines.
    auto read = [&](int32_t maximum) {
        ArtikelstammImportierenReader reader(DataPath("r.txt"));
        TXStringArray lines;
        if (maximum == 0)
            reader.ReadAllLines(lines);
        else
            reader.ReadFirstLines(lines, maximum);
        std::string joined;
        for (const TXString& l : lines)
            joined += l.bytes() + "|";
        return joined;
    };
    EXPECT_EQ("a;b|c;d|e;f|", read(0));
    // The maximum counts lines of the file, not lines delivered: the first is the comment, so 1
    // gives nothing and 2 gives a;b.
    EXPECT_EQ("", read(1));
    EXPECT_EQ("a;b|", read(2));
    // An empty first line no longer ends the file; lines are numbered as an editor shows them.
    WriteData("e.txt", "\na;b\r\n\r\n#c\rc;d");
    ArtikelstammImportierenReader empty(DataPath("e.txt"));
    TXStringArray lines;
    std::vector<int32_t> numbers;
    empty.ReadAllLines(lines, numbers);
    ASSERT_EQ(2u, lines.GetSize());
    EXPECT_EQ("c;d", lines.GetAt(1).bytes());
    EXPECT_EQ((std::vector<int32_t>{2, 5}), numbers);
    // Lines count from 1, which leaves 0 free to say that no NUL was found.
    EXPECT_EQ(0, empty.GetNulLine());
}

// A NUL byte (a file saved as UTF-16, or damaged) refuses the whole file with one alert: no row of it is
// imported, neither the ones before the NUL nor the ones after.
TEST_F(ArticleImportTest, AFileWithANulByteIsRefusedWholeWithOneAlert)
{
    const std::string before = Value("SELECT count(*) FROM boards");
    alerts().ClearRecords();
    // The length is given because a string built from the pointer alone would end at the NUL in
    // the second row.
    EXPECT_FALSE(Run(std::string("N1;Oak;19;10;0;0;m2;;;1;;\nN2;Bir\0ch;18;12;0;0;m2;;;1;;\nN3;Ash;19;9;0;0;m2;;;1;;\n", 60),
                     S::kTextFile, S::kAddNew, kArticleBoards));
    // The row before the NUL is sound by itself. That it is missing too shows that the file is
    // refused before anything is written.
    EXPECT_EQ(before, Value("SELECT count(*) FROM boards"));
    EXPECT_EQ("", Value("SELECT id FROM boards WHERE id IN ('N1', 'N2', 'N3')"));
    EXPECT_EQ("", Changes());
    // Fatal, because the next line reads the first alert.
    ASSERT_EQ(1u, CriticalAlerts());
    EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("NUL byte in line 2")) << alerts().Records()[0].text.bytes();

    ArtikelstammImportierenReader reader(DataPath("source.txt"));
    TXStringArray lines;
    reader.ReadAllLines(lines);
    EXPECT_EQ(2, reader.GetNulLine());
}

// Prices and sizes that are no number above 0, and numbers that are negative, not finite or absurdly
// large, refuse their row with a run-log line naming the file, the line and the field; the file's other
// rows are imported.
TEST_F(ArticleImportTest, RowsWithUnsoundNumbersAreLeftOutWithALogLine)
{
    const std::string file = DataPath("source.txt").bytes();
    // One fault per row, so each message can be traced to one field. "thick" is no number, while
    // nan and inf are read as numbers that are not finite. R10 ends after two fields and is told
    // of as missing.
    const struct {
        const char* row;
        const char* fault;
    } boards[] = {
        {"R1;Nan;nan;10;0;0;m2;;;1;;", "the thickness \"nan\" is not a finite number"},
        {"R2;Inf;19;inf;0;0;m2;;;1;;", "the price \"inf\" is not a finite number"},
        {"R3;Huge;19;1e308;0;0;m2;;;1;;", "the price \"1e308\" is too large"},
        {"R4;Minus;-19;10;0;0;m2;;;1;;", "the thickness \"-19\" is not above 0"},
        {"R5;Cheap;19;-5;0;0;m2;;;1;;", "the price \"-5\" is not above 0"},
        {"R6;Free;19;0;0;0;m2;;;1;;", "the price \"0\" is not above 0"},
        {"R7;Waste;19;10;-3;0;m2;;;1;;", "the waste \"-3\" is negative"},
        {"R8;Markup;19;10;0;inf;m2;;;1;;", "the markup \"inf\" is not a finite number"},
        {"R9;Text;thick;10;0;0;m2;;;1;;", "the thickness \"thick\" is no number"},
        {"R10;NoPrice", "the thickness is missing"},
    };
    // A good row first and a good row last: faults in between must not stop the run.
    std::string text = "OK1;Good;19;12,5;0;0;m2;;;1;;\n";
    for (const auto& b : boards)
        text += std::string(b.row) + "\n";
    text += "OK2;Good too;18;9;0;0;m2;;;1;;\n";
    // Left-out rows do not make the run fail; it still answers true.
    EXPECT_TRUE(Run(text, S::kTextFile, S::kAddNew, kArticleBoards));
    EXPECT_EQ("OK1|OK2", Rows("SELECT id FROM boards WHERE id LIKE 'OK%' OR id LIKE 'R%' ORDER BY id"));
    for (size_t i = 0; i < std::size(boards); ++i) {
        const std::string expected =
            "Article import: " + file + " line " + std::to_string(i + 2) + ": " + boards[i].fault + "; the row was left out";
        // Exactly one: a row is reported once, by its first fault.
        EXPECT_EQ(1u, RunLogLines(expected).size()) << expected;
    }
    // Left-out rows are told in one ordinary alert with their count, however many there are.
    EXPECT_EQ(0u, CriticalAlerts());
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("10 rows of the file were left out: their price or size is no number above 0, or a number is negative, "
              "not finite or too large.",
              alerts().Records()[0].text.bytes());
    // One row left out is told of in the singular.
    EXPECT_TRUE(Run("OK3;Good;19;12,5;0;0;m2;;;1;;\nR11;Waste;19;10;-3;0;m2;;;1;;\n", S::kTextFile, S::kAddNew,
                    kArticleBoards));
    // The alerts were not cleared, so this is the second run's one alert after the first run's.
    ASSERT_EQ(2u, alerts().Records().size());
    EXPECT_EQ("1 row of the file was left out: its price or size is no number above 0, or a number is negative, "
              "not finite or too large.",
              alerts().Records()[1].text.bytes());

    // A Datanorm record cut before its price, or with a price unit of no meaning, leaves the price alone.
    db().Exec("INSERT INTO hinges_sales (id, supplier, supplier_id, cost) VALUES('H9', 'Acme', '555', 4)");
    const auto acme = Assignment({{1, ""}, {2, ""}}, "Acme");
    // The first record ends before its price, the second has a price unit outside 0 to 3, and the
    // third has nan for its price. All three name the existing H9, so a price accepted from any of
    // them would change its 4.
    EXPECT_TRUE(Run("A;N;555;00;Text;;1;2\nA;N;555;00;Text;;1;9;ST;100\nA;N;555;00;Text;;1;0;ST;nan\n", S::kDatanormFile,
                    S::kUpdatePrice, 7, &acme));
    EXPECT_EQ("4", Value("SELECT cost FROM hinges_sales WHERE id = 'H9'"));
    EXPECT_EQ(1u, RunLogLines(file + " line 1: the price is missing").size());
    EXPECT_EQ(1u, RunLogLines(file + " line 2: the price unit \"9\" is none of 0, 1, 2 and 3").size());
    EXPECT_EQ(1u, RunLogLines(file + " line 3: the price \"nan\" is not a finite number").size());
    // The price update of a text file alike.
    EXPECT_TRUE(Run("555;-1\n555;0\n", S::kTextFile, S::kUpdatePrice, 7, &acme));
    EXPECT_EQ("4", Value("SELECT cost FROM hinges_sales WHERE id = 'H9'"));
    // The first line of this file has -1 and is refused too; 0 is the border case, since a price
    // has to be above it.
    EXPECT_EQ(1u, RunLogLines(file + " line 2: the price \"0\" is not above 0").size());
}

// The run log names each row written, by table, key and what was done; a destination with no table (the
// list's separator "-", an index past its end) writes and names nothing.
TEST_F(ArticleImportTest, EachRowWrittenIsNamedInTheRunLog)
{
    db().Exec("INSERT INTO hinges_sales (id, supplier, supplier_id, cost) VALUES('H1', 'Acme', '123456', 1)");
    const auto acme = Assignment({{1, ""}, {2, ""}}, "Acme");
    // The cases build on each other: the second overwrites the board that the first added, and the
    // fourth changes the price that the third wrote. Their order matters.
    const struct {
        const char* what;
        const char* text;
        int16_t sourceType, mode, destination;
        std::vector<std::string> logged;
    } cases[] = {
        {"a board added", "B01;Spruce;19;12,50;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kAddNew, kArticleBoards,
         {"Article import: boards B01 added"}},
        {"a board overwritten", "B01;Oak;19;14;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kOverwrite,
         kArticleBoards, {"Article import: boards B01 overwritten"}},
        {"a hinge's price", "123456;7,95\n", S::kTextFile, S::kUpdatePrice, 7, {"Article import: hinges 123456 price 7.95"}},
        {"a hinge's Datanorm price", "A;N;123456;00;Text;;1;0;ST;250\n", S::kDatanormFile, S::kUpdatePrice, 7,
         {"Article import: hinges 123456 price 2.5"}},
        {"a hinge's price not found", "999999;9\n", S::kTextFile, S::kUpdatePrice, 7, {}},
    };
    LWLogger& log = LWLogger::Instance();
    for (const auto& c : cases) {
        const std::string before = Changes();
        // The log goes on over the cases, so its length beforehand marks where this case's lines
        // begin.
        const int32_t first = log.CountEntries();
        // Only the price updates use the assignment; the boards are read in their own order.
        EXPECT_TRUE(Run(c.text, c.sourceType, c.mode, c.destination, c.mode == S::kUpdatePrice ? &acme : nullptr)) << c.what;
        std::vector<std::string> lines;
        for (int32_t i = first; i < log.CountEntries(); ++i)
            lines.push_back(log.GetEntry(static_cast<size_t>(i)).GetText().bytes());
        // The whole list is compared, so an extra line fails as much as a missing one.
        EXPECT_EQ(c.logged, lines) << c.what;
        // Both logs have to agree: the change log stays the same exactly when no row was named in
        // the run log.
        EXPECT_EQ(c.logged.empty(), before == Changes()) << c.what;
    }
    EXPECT_EQ("Oak|19|14|10|20|m2|4711|Acme|1|G1|T1", Board("B01"));
    // The last price found was 250 in hundredths with unit 0, which is 2.5. The order number not
    // found left it alone.
    EXPECT_EQ("2.5", Value("SELECT cost FROM hinges_sales WHERE id = 'H1'"));
}

// A destination without a table (the list's separator "-", an index past the list, as a format file can
// hold) is refused whole: the run answers false, tells it in one alert and a run-log line, and writes nothing.
TEST_F(ArticleImportTest, ADestinationWithoutATableIsRefusedAndNothingIsReportedDone)
{
    db().Exec("INSERT INTO hinges_sales (id, supplier, supplier_id, cost) VALUES('H1', 'Acme', '123456', 1)");
    const auto acme = Assignment({{1, ""}, {2, ""}}, "Acme");
    // The separator is tried with each kind of source line, and the list's ends with one index
    // past the last and one before the first.
    const struct {
        const char* what;
        const char* text;
        int16_t sourceType, mode, destination;
    } cases[] = {
        {"a price into the separator", "123456;9\n", S::kTextFile, S::kUpdatePrice, kArticleSeparator},
        {"a Datanorm price into the separator", "A;N;123456;00;Text;;1;0;ST;900\n", S::kDatanormFile, S::kUpdatePrice,
         kArticleSeparator},
        {"boards into the separator", "B01;Spruce;19;12,50;10;20;M2;4711;Acme;1;G1;T1\n", S::kTextFile, S::kAddNew,
         kArticleSeparator},
        {"a price past the list", "123456;9\n", S::kTextFile, S::kUpdatePrice, kArticleDestinationCount},
        {"a price before the list", "123456;9\n", S::kTextFile, S::kUpdatePrice, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Changes();
        // Cleared for each case, so that one alert means one for this run.
        alerts().ClearRecords();
        EXPECT_FALSE(Run(c.text, c.sourceType, c.mode, c.destination, c.mode == S::kUpdatePrice ? &acme : nullptr));
        // Fatal, because the text of the first alert is read below.
        ASSERT_EQ(1u, alerts().Records().size());
        EXPECT_EQ(1u, CriticalAlerts());
        EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("Nothing was imported."));
        EXPECT_TRUE(RunLogContains("is no table; nothing was imported"));
        EXPECT_EQ(before, Changes());
    }
    EXPECT_EQ("1", Value("SELECT cost FROM hinges_sales WHERE id = 'H1'"));
    EXPECT_EQ("0", Value("SELECT count(*) FROM boards WHERE id = 'B01'"));
    // The row writer refuses such a destination itself, whoever calls it.
    CatalogueRowData row;
    // The number of an existing hinge, so the refusal comes from the destination and not from an
    // article that is not found.
    row.orderNumber = "123456";
    MaterialChanges changes;
    const std::string before = Changes();
    // Called without the run around it: the answer is false and the change log stays as it was.
    EXPECT_FALSE(WriteArticleRow(row, changes, CatalogueRowData::kUpdate, kArticleSeparator, true, "Acme"));
    EXPECT_EQ(before, Changes());
}

// A catalogue that cannot be written (a full disk) stops the run at its first failing statement and
// undoes it whole: no rows, no change-log rows, one alert naming the line, and the run answers false.
TEST_F(ArticleImportTest, AFullDiskStopsTheRunUndoesItWholeAndSaysSoOnce)
{
    std::string boards, hinges, prices;
    // Each line is longer than 80 bytes, so 20000 of them need more than 1.6 million bytes, far
    // beyond the 64 KiB the first case leaves the database to grow.
    for (int i = 0; i < 20000; ++i)
        boards += "F" + std::to_string(i) + ";Board " + std::string(80, 'x') + ";19;12,5;10;20;m2;4711;Acme;1;G1;T1\n";
    // One transaction around the 5000 inserts; without it SQLite would commit each one by itself,
    // which is slow.
    db().Begin();
    for (int i = 0; i < 5000; ++i) {
        db().Exec("INSERT INTO hinges_sales (id, supplier, supplier_id, cost) VALUES(?, 'Acme', ?, 1)",
                  {TXString("D" + std::to_string(i)), TXString(std::to_string(700000 + i))});
        // The price 250 is 2.5 and the stored one is 1, so each record is a real change and makes
        // work for the journal.
        prices += "A;N;" + std::to_string(700000 + i) + ";00;Hinge;;1;0;ST;250\n";
    }
    db().Commit();
    const auto acme = Assignment({{1, ""}, {2, ""}}, "Acme");
    // Inserts meet the limit as the file grows; price updates as their journal does.
    const struct {
        const char* name;
        // A reference, not a copy: the texts above have to outlive the table.
        const std::string& text;
        ArtikelstammImportierenEinstellungen settings;
        rlim_t limit;
    } cases[] = {
        {"boards", boards, Settings(S::kTextFile, S::kAddNew, kArticleBoards), std::filesystem::file_size(dbFile()) + 64 * 1024},
        {"Datanorm prices", prices, Settings(S::kDatanormFile, S::kUpdatePrice, 7, &acme), 64 * 1024},
    };
    // A cache of 100 pages cannot hold the changes, so SQLite writes to its files while the
    // transaction is still running and meets the limit in the middle of the import, not first at
    // the commit.
    db().Exec("PRAGMA cache_size = 100");
    // Two values in one text, the number of boards and the sum of the hinge prices. One row kept
    // from either import would change it.
    const std::string before = Rows("SELECT count(*) FROM boards UNION ALL SELECT sum(cost) FROM hinges_sales");
    for (const auto& c : cases) {
        // Written before the limit is set, since the limit would hold for the source file as well.
        WriteData("source.txt", c.text);
        // The checks are made inside the callback, where the alerts and the run log of this import
        // are at hand, and are folded into one answer; 1 means that all of them held.
        const int result = RunWithFileSizeLimit(c.limit, [&] {
            alerts().ClearRecords();
            const bool whole = ImportArtikelstamm(c.settings);
            const auto& records = alerts().Records();
            // The one alert has to be critical, name the line at which the run stopped, and say
            // that nothing was imported.
            const bool once = CriticalAlerts() == 1 && records.size() == 1 &&
                              records[0].text.bytes().find("The article import stopped at line ") == 0 &&
                              records[0].text.bytes().find("Nothing was imported.") != std::string::npos;
            return !whole && once && !db().InTransaction() && RunLogContains("nothing was imported");
        });
        EXPECT_EQ(1, result) << c.name;
        // Read again once the limit is gone: the rows written before the failing statement must
        // have been undone.
        EXPECT_EQ(before, Rows("SELECT count(*) FROM boards UNION ALL SELECT sum(cost) FROM hinges_sales")) << c.name;
        // The change log is written in the same transaction as the rows, so it has to come back
        // empty with them.
        EXPECT_EQ("", Changes()) << c.name;
    }
}

}  // namespace
