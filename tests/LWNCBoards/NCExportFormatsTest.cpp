// The export formats of an export run: which formats run, with which definition, output and list; the
// rows they get with their units (found, faked, free parts) and named values; a definition written out.

#include "CollectorFixture.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FileSizeLimit.h"
#include "NCLogLines.h"
#include "LWNCBoards/export/NCExportFormat.h"
#include "LWNCBoards/export/NCExportFormats.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/export/NCUnitMap.h"
#include "LWNCBoards/export/NCUserExport.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "formula/ExportDataSource.h"
#include "model/partlists/ExportPartList.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;

// (program name, unit id) per entry.
struct Row {
    // Becomes both the entry's program name and the last part of its file path: "Top" gives
    // "C:\NC\Top".
    const char* program;
    // An empty text makes the entry a free part, one that belongs to no cabinet.
    const char* unit;
};

// Makes one owned list entry per row, in the order given. The workpieces differ in their unit id
// alone, so whatever a test reads back differently between two rows comes from the program name,
// the unit or the position.
NCProgramLists::EntryList Entries(const std::vector<Row>& rows)
{
    NCProgramLists::EntryList list;
    for (const Row& r : rows) {
        // The row tests read these fixed values back: the sizes 600, 300 and 19, the material
        // "MAT", the second edge "ER" of thickness 2, the object id "12-V" and the part id "P1".
        // Changing one here means changing those expectations too.
        NCWerkstueck ws(600, 300, 19, NCPolyLineSegmentList(), "Side", "Side out", "MAT", 3, 4, "EL", 1, "ER", 2,
                        "EB", 0, "EF", 0, "12-V", false, false, "", "", "", "", "", "", r.unit, "P1");
        // A count other than 1 lets the tests tell a count that was carried over from a default.
        // It shows up as ANZAHL, as the board count and as the 2 in "W1;2".
        ws.SetAnzahl(2);
        list.push_back(std::make_unique<NCProgramListEntry>(ws, r.program, nullptr, TXString("C:\\NC\\") + r.program));
    }
    return list;
}

// One call of the definition runner.
struct Call {
    // The path as it reaches the runner, with backslashes, even if the format named it with "/".
    std::string path;
    // 1 when the format names an output of its own, 0 when it leaves the output to the definition;
    // output is then empty.
    int16_t mode;
    // Recorded after the path placeholders have been replaced.
    std::string output;
    std::string relativeName;
    // PRG_NAME of each row the runner was handed, in row order. This tells which of the entry
    // lists the format was given.
    std::vector<std::string> programs;
};

class NCExportFormatsTest : public CollectorFixture {
protected:
    // The base set-up runs first because the folders written to below come from the fixture. The
    // template file has to exist before tmpl loads it, and the log is emptied again at the end so
    // that lines from the set-up don't enter a test's counts.
    void SetUp() override
    {
        CollectorFixture::SetUp();
        NCLogger::Instance().Clear();
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Language.txt"), "Code:EN\r\n");
        // The document defaults the unit model of the rows starts from.
        for (const char* name : {"Configurations\\Miscellaneous.txt", "Settings\\WorkshopPreferences.txt"})
            WriteFileBytes(NativePath::ToNative(GetDataFolder() + name), "# settings\r\n");
        for (const char* name :
             {"Material.txt", "Case.txt", "Plinth.txt", "FinishedShelf.txt", "FrontDesign.txt", "Back.txt", "Scribes.txt"})
            WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Favorites\\" + name), "# favourites\r\n");
        const TXString path = GetCamlinkerFilePath("Machine\\t.tmpl");
        // This extension is what turns the program "Top" into "Top.nc" in PRG_NAMEEXT.
        WriteFileBytes(NativePath::ToNative(path), "EXTENSION: .nc\r\n");
        NCExportSettings settings;
        settings.templateInfo.templateFile = path;
        settings.templateInfo.SetSubfolders("Machine");
        tmpl.Load(settings);
        fs::create_directories(userDir() / "Defs");
        // The file has to exist, since a format whose template is not found fails before its run.
        // Its content matters little here, because the tests that use it replace the runner.
        WriteFileBytes(userDir() / "Defs" / "work.exp", "CODESTART\n");
        NCLogger::Instance().Clear();
    }

    // The definition path with "/" separators and a drive in front.
    std::string DefinitionPath() const { return "C:" + (userDir() / "Defs" / "work.exp").generic_string(); }

    // Builds the input of a run whose runner records its arguments in place of executing the
    // definition. The runner holds calls by reference, so that vector must outlive the input,
    // while results is copied into it. Run n answers results[n], and runs past the end answer 0,
    // which counts as success: {4, 0} fails the first run and lets the second pass.
    NCExportFormatInput Input(std::vector<Call>& calls, std::vector<int32_t> results = {})
    {
        // The two paths are the real export path and the base export path, in this order; the
        // output placeholders of the formats resolve to them.
        NCExportFormatInput input{units, work, cutting, cumulatedCutting, cumulatedWork, tmpl,
                                  "D:\\NC\\Job1", "D:\\NC", nullptr};
        input.runner = [&calls, results](CuttingListCollector&, const TXString& path, int16_t mode,
                                         const TXString& output, ExportDataSource& context,
                                         const TXString& relativeName) {
            Call call{path.bytes(), mode, output.bytes(), relativeName.bytes(), {}};
            ExportPartList* rows = context.GetPartList();
            // The check of rows inside the condition covers a context without a part list; the
            // call is then recorded with no programs.
            for (int32_t i = 0; rows && i < rows->GetPartCount(); ++i)
                call.programs.push_back(rows->GetPart(i)->GetExtra("PRG_NAME").bytes());
            // Taken before the call is stored, so the first run reads results[0].
            const size_t n = calls.size();
            calls.push_back(call);
            return n < results.size() ? results[n] : 0;
        };
        return input;
    }
    // Makes an unshared format that the caller hands on to a format list. The defaults describe an
    // active format over the work list whose definition decides on the output.
    static std::unique_ptr<NCExportFormat> Format(const std::string& path, bool active = true, int32_t category = 0,
                                                  const char* output = "")
    {
        auto f = std::make_unique<NCExportFormat>();
        f->templatePath = path;
        f->active = active;
        f->category.SetValue(category);
        f->output = output;
        return f;
    }
    // Rows of as many equal programs built, and the heap they took per row.
    size_t BytesPerRow(ExportPartList& rows, size_t count)
    {
        // Built before the first heap reading, so that the entries themselves are not counted as
        // part of the rows.
        const NCProgramLists::EntryList entries = Entries(std::vector<Row>(count, Row{"Side", "U1"}));
        // uordblks is the heap in use as glibc reports it. The difference over the build also
        // holds one-time costs such as the faked unit, so count should be large enough to spread
        // them thin, and rows should come in empty.
        const size_t before = ::mallinfo2().uordblks;
        BuildExportFormatRows(units, entries, rows, tmpl, false, "D:\\NC");
        return (::mallinfo2().uordblks - before) / count;
    }
    static size_t Count(const std::vector<std::string>& lines, const std::string& line)
    {
        // Compares whole lines: a message with anything before or after the expected text does not
        // count.
        return size_t(std::count(lines.begin(), lines.end(), line));
    }

    // Loaded once per test from the small t.tmpl that SetUp writes.
    NCMachineTemplate tmpl;
    // Starts empty, so unit ids such as "U1" are not found and get a faked unit unless a test adds
    // them.
    NCUnitMap units;
    // The four lists use different first letters, W, C, K and N, so a recorded program name shows
    // its list. Two entries here also show that the order is kept.
    NCProgramLists::EntryList work = Entries({{"W1", ""}, {"W2", ""}});
    NCProgramLists::EntryList cutting = Entries({{"C1", ""}});
    NCProgramLists::EntryList cumulatedCutting = Entries({{"K1", ""}});
    NCProgramLists::EntryList cumulatedWork = Entries({{"N1", ""}});
};

TEST_F(NCExportFormatsTest, FormatsRunTheirDefinitionOverTheirList)
{
    const std::string def = DefinitionPath();
    // The runner gets the definition with backslashes while the log line keeps the format's own
    // text, so both spellings are needed below.
    std::string runPath = def;
    std::replace(runPath.begin(), runPath.end(), '/', '\\');
    const struct {
        const char* what;
        // Chooses the list: 0 is work, 1 cutting, 2 cumulated cutting, 3 cumulated work. A number
        // outside these, here 7, falls back to the work list.
        int32_t category;
        // The placeholders are matched with their case. In the third case the upper case one
        // becomes "D:\NC" and the lower case one stays in the file name as it is.
        const char* output;
        int16_t mode;
        std::string runOutput;
        std::vector<std::string> programs;
    } cases[] = {
        {"no output: the definition decides", 0, "", 0, "", {"W1", "W2"}},
        {"real export path", 1, "[?NCREALEXPORTPATH]\\list.txt", 1, "D:\\NC\\Job1\\list.txt", {"C1"}},
        {"base export path; lower case stays", 2, "[?NCBASEEXPORTPATH]\\[?ncrealexportpath].txt", 1,
         "D:\\NC\\[?ncrealexportpath].txt", {"K1"}},
        {"category 3: cumulated program names", 3, "", 0, "", {"N1"}},
        {"category 7 reads the work list", 7, "", 0, "", {"W1", "W2"}},
    };
    for (const auto& c : cases) {
        // The log is shared by all cases and has to be emptied here, or the counts of 1 below
        // would add up from case to case.
        NCLogger::Instance().Clear();
        std::vector<Call> calls;
        NCExportFormatList formats;
        formats.Append(Format(def, true, c.category, c.output));
        EXPECT_TRUE(ProcessExportFormats(Input(calls), formats)) << c.what;
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].path, runPath) << c.what;
        // The name relative to the definitions folder keeps just the file name of the template,
        // whatever folder that came from.
        EXPECT_EQ(calls[0].relativeName, "NC Export\\ExportDefinitions\\work.exp") << c.what;
        EXPECT_EQ(calls[0].mode, c.mode) << c.what;
        EXPECT_EQ(calls[0].output, c.runOutput) << c.what;
        EXPECT_EQ(calls[0].programs, c.programs) << c.what;
        EXPECT_EQ(Count(NCLogLines(), "Processing EF " + def + " ..."), 1u) << c.what;
        // The two blanks before "to" belong to the expected text. The line is written just for a
        // format with an output of its own; with mode 0 the count has to be 0.
        EXPECT_EQ(Count(NCLogLines(), "Outputing EF  to " + c.runOutput), c.mode == 1 ? 1u : 0u) << c.what;
    }
}

TEST_F(NCExportFormatsTest, EveryActiveFormatRunsAndTheAnswerIsTheirAnd)
{
    const std::string def = DefinitionPath();
    const struct {
        const char* what;
        std::vector<std::pair<std::string, bool>> formats;  // template, active
        // One number per run and not per format: the second case has three formats but two
        // results, as the inactive one never reaches the runner.
        std::vector<int32_t> results;                         // of the runs, in order
        bool answer;
        // Counts calls of the runner. Formats that are skipped, or that fail over an empty or
        // missing template, add nothing, yet the formats after them still run.
        size_t runs;
        std::vector<std::string> log;  // lines that must be there
    } cases[] = {
        {"none", {}, {}, true, 0, {"No NC export format to process"}},
        {"second switched off", {{def, true}, {"b.exp", false}, {def, true}}, {0, 0}, true, 2,
         {"NC export format b.exp skipped by user choice."}},
        {"a failed run does not stop the next", {{def, true}, {def, true}}, {4, 0}, false, 2,
         {"NC export format: export failed."}},
        {"empty template", {{"", true}, {def, true}}, {0}, false, 1, {"Empty template name for NC export format."}},
        {"missing template", {{"C:/none/x.exp", true}, {def, true}}, {0}, false, 1,
         {"Template for NC export format not found (C:/none/x.exp )"}},
    };
    for (const auto& c : cases) {
        NCLogger::Instance().Clear();
        std::vector<Call> calls;
        NCExportFormatList formats;
        // "b.exp" does not exist, but being inactive it is skipped before its file is looked for,
        // so it neither logs an error nor spoils the answer.
        for (const auto& [path, active] : c.formats)
            formats.Append(Format(path, active));
        EXPECT_EQ(ProcessExportFormats(Input(calls, c.results), formats), c.answer) << c.what;
        EXPECT_EQ(calls.size(), c.runs) << c.what;
        const std::vector<std::string> lines = NCLogLines();
        for (const std::string& line : c.log)
            EXPECT_EQ(Count(lines, line), 1u) << c.what << ": " << line;
        // Ties the log to the answer: each failure leaves an error line, whereas an empty format
        // list and a skipped format are reported without one.
        EXPECT_EQ(NCLogHasErrors(), !c.answer) << c.what;
    }
}

// An output path over the export's 255 bytes: the definition is not run, and the log says why.
TEST_F(NCExportFormatsTest, AnOutputPathOverTheBoundFailsTheFormatAndSaysWhy)
{
    std::vector<Call> calls;
    NCExportFormatList formats;
    // 250 letters and ".csv" make a name of 254 bytes, which would fit by itself. The folder put
    // in for the placeholder takes the path over the bound.
    const std::string output = "[?NCREALEXPORTPATH]\\" + std::string(250, 'p') + ".csv";
    formats.Append(Format(DefinitionPath(), true, 0, output.c_str()));
    EXPECT_FALSE(ProcessExportFormats(Input(calls), formats));
    // The length is checked before the runner is called, so nothing is recorded.
    EXPECT_TRUE(calls.empty());
    // "D:\NC\Job1\" has 11 bytes, and 11 + 250 + 4 gives the 265 in the message. The length is
    // thus taken after the placeholder is replaced; the text as written in the format has 274.
    const std::string path = "D:\\NC\\Job1\\" + std::string(250, 'p') + ".csv";
    EXPECT_EQ(Count(NCLogLines(), "NC export format: export failed: its output path is 265 bytes, more than 255: " + path),
              1u);
}

TEST_F(NCExportFormatsTest, RowsFindOrFakeTheirUnits)
{
    // The one fitting attached here gives the extra row of the first case. The other cases use ids
    // that don't lead to this cabinet and so list no fittings.
    const MCObjectHandle cabinet = Cabinet("Unit A", kUnitA);
    Attach(cabinet, Fitting(15, "H-1"));
    units.Add(kUnitA, cabinet);
    // An object without a box record.
    units.Add("K1", Host().Document().CreateRectangle(WorldRect(0, 10, 10, 0)));
    // Each case gives the entries and what the build makes of them. Unit indexes count from 1: for
    // "U7", "u7" and "" the first is faked as unit 1, the second finds that one despite its case,
    // and the free part gets unit 2.
    const struct {
        const char* what;
        std::vector<Row> entries;
        // Switches on the second pass that appends the fittings of the units. It looks the unit up
        // again, which is why two rows of "U7" log three failed lookups but one faked unit.
        bool fittings;
        // One index per row, where -1 stands for a row without a unit.
        std::vector<int32_t> unitIndexes;
        // Size of the unit table after the build. It stays 0 when the unit is found but has no box
        // data, as no unit is faked for it then.
        int32_t unitTable;
        // A count of 0 asserts that the line is absent.
        std::vector<std::pair<std::string, size_t>> log;  // line, times
        int32_t fittingRows = 0;
    } cases[] = {
        {"a unit of the drawing, its fittings after the rows",
         {{"A", kUnitA}, {"B", kUnitA}},
         true,
         {1, 1},
         1,
         {{std::string("Cannot find corresponding unit: ") + kUnitA, 0}},
         1},
        {"free parts share one faked unit",
         {{"A", ""}, {"B", ""}},
         false,
         {1, 1},
         1,
         {{"Cannot find corresponding unit for empty Unit ID", 2}, {"Faking unit for free parts", 1}}},
        {"U7 and u7 share one faked unit",
         {{"A", "U7"}, {"B", "u7"}, {"C", ""}},
         false,
         {1, 1, 2},
         2,
         {{"Cannot find corresponding unit: U7", 1},
          {"Cannot find corresponding unit: u7", 1},
          {"Faking unit: U7", 1},
          {"Faking unit: u7", 0},
          {"Faking unit for free parts", 1}}},
        {"the fittings pass looks a faked unit up once more",
         {{"A", "U7"}, {"B", "U7"}},
         true,
         {1, 1},
         1,
         {{"Cannot find corresponding unit: U7", 3}, {"Faking unit: U7", 1}}},
        {"a unit without box data keeps index -1",
         {{"A", "k1"}, {"B", "K1"}},
         true,
         {-1, -1},
         0,
         {{"Invalid Box Data Index for UnitID: k1", 1},
          {"Invalid Box Data Index for UnitID: K1", 1},
          {"Cannot find corresponding unit: k1", 0}}},
    };
    for (const auto& c : cases) {
        NCLogger::Instance().Clear();
        const NCProgramLists::EntryList entries = Entries(c.entries);
        ExportPartList rows;
        BuildExportFormatRows(units, entries, rows, tmpl, c.fittings, "D:\\NC");
        ASSERT_EQ(rows.GetPartCount(), int32_t(c.entries.size()) + c.fittingRows) << c.what;
        // Rows past the end of unitIndexes are checked against its last value. In the first case
        // that is row 2, the fitting, which has to carry index 1 like the parts of its cabinet.
        for (int32_t i = 0; i < rows.GetPartCount(); ++i)
            EXPECT_EQ(rows.GetPart(i)->GetUnitId(), c.unitIndexes[std::min(size_t(i), c.unitIndexes.size() - 1)])
                << c.what << " " << i;
        EXPECT_EQ(rows.GetUnitCount(), c.unitTable) << c.what;
        const std::vector<std::string> lines = NCLogLines();
        for (const auto& [line, times] : c.log)
            EXPECT_EQ(Count(lines, line), times) << c.what << ": " << line;
    }
}

TEST_F(NCExportFormatsTest, TheDrawingsUnitsByTheirId)
{
    // The unit inside a group and the second object with the same id are the two cases that
    // matter: the first has to be found, the second must not replace the earlier object.
    const MCObjectHandle a = Cabinet("Unit A", kUnitA);
    MCObjectHandle group = Host().Document().CreateGroup();
    const MCObjectHandle b = Cabinet("Unit B", kUnitB);
    Host().Document().AddToContainer(b, group);
    Cabinet("Unit A again", kUnitA);
    NCUnitMap found;
    CollectDrawingUnits(found);
    // Keyed by the text a measured workpiece carries as its UnitID; the first of an id wins.
    ASSERT_EQ(found.GetCount(), 2);
    // The keys are read from the objects and not taken from kUnitA and kUnitB, because the map is
    // keyed by the text this function yields.
    TXString idA, idB;
    CabinetUnit::GetUnitIdTextOfObject(idA, CADObject(a));
    CabinetUnit::GetUnitIdTextOfObject(idB, CADObject(b));
    MCObjectHandle h = nullptr;
    EXPECT_TRUE(found.Lookup(idA, h));
    EXPECT_EQ(h, a);
    EXPECT_TRUE(found.Lookup(idB, h));
    EXPECT_EQ(h, b);
}

TEST_F(NCExportFormatsTest, RowsCarryTheEntryAndItsPlaceholderValues)
{
    // The second entry is the one examined, so that values that depend on the position can be told
    // from those of the first row.
    const NCProgramLists::EntryList entries = Entries({{"Side", "U1"}, {"Top", "U1"}});
    ExportPartList rows;
    BuildExportFormatRows(units, entries, rows, tmpl, false, "D:\\NC");
    ASSERT_EQ(rows.GetPartCount(), 2);
    // The unit table is read from index 1, matching the indexes the rows carry.
    EXPECT_EQ(rows.GetUnitId(1).bytes(), "U1");
    const PartListRecord& row = *rows.GetPart(1);
    EXPECT_EQ(row.GetExtra("PRG_NAME").bytes(), "Top");
    EXPECT_EQ(row.GetExtra("PRG_NAMEEXT").bytes(), "Top.nc");
    EXPECT_EQ(row.GetExtra("ANZAHL").bytes(), "2");
    // Counts from 1: the row at index 1 has counter 2.
    EXPECT_EQ(row.GetExtra("COUNTER").bytes(), "2");
    EXPECT_EQ(row.GetExtra("UNITID").bytes(), "U1");
    // The placeholder gives the whole object id, while the node text of the same row further down
    // is "12", the part ahead of the dash.
    EXPECT_EQ(row.GetExtra("OBJEKTID").bytes(), "12-V");
    EXPECT_EQ(row.GetExtra("CNCFILENAME").bytes(), "C:\\NC\\Top");
    // "ANSCHLAG", listed twice, holds the stop value.
    TXString stop = "[?ANSCHLAG]";
    // Fills the placeholder directly, with the same entry index, template and folder as the row,
    // and so yields the value to compare with. The check that follows makes sure it was replaced
    // at all; otherwise two unfilled texts could agree.
    entries[1]->FillAll(stop, 1, tmpl, "D:\\NC");
    EXPECT_NE(stop.bytes(), "[?ANSCHLAG]");
    EXPECT_EQ(row.GetExtra("ANSCHLAG").bytes(), stop.bytes());
    // The entry's own values.
    EXPECT_EQ(row.GetItemId().bytes(), "MAT");
    EXPECT_DOUBLE_EQ(row.GetLength(), 600);
    EXPECT_DOUBLE_EQ(row.GetCuttingWidth(), 300);
    EXPECT_DOUBLE_EQ(row.GetDepth(), 19);
    // Edges count from 0, so index 1 is "ER" with its thickness 2, not "EL" with 1.
    EXPECT_EQ(row.GetEdge(1).bytes(), "ER");
    EXPECT_DOUBLE_EQ(row.GetEdgeThickness(1), 2);
    EXPECT_EQ(row.GetNodeText().bytes(), "12");
    EXPECT_EQ(row.GetPartId().bytes(), "P1");
    EXPECT_EQ(row.GetBoardCount(), 2);
}

// A part whose workpiece carries its cutting-list record is listed from the record as the cutting lists list
// it (its article, board, back groove and number: the sample's parts list had an empty groove column), with
// its program's sizes, formatting and count; a workpiece without one is listed from its entry.
TEST_F(NCExportFormatsTest, APartsRowIsFilledFromItsCuttingListRecordWithItsProgramsSizesAndCount)
{
    CuttingListInfo record;
    record.SetArticleNo("SP-W19");
    record.SetMaterialName("White 19");
    // The first value is the groove width, which the row has to show as 8.
    record.SetMachining(8, 10, 12, 0, 1, 0);
    record.SetSerialNumber(7);
    // A door stile's record, its sizes not turned for its kind.
    record.SetLength(60);
    record.SetWidth(20);
    record.SetThickness(716);
    NCProgramLists::EntryList entries = Entries({{"Side", "U1"}, {"Top", "U1"}});
    NCWerkstueck ws(600, 300, 19, NCPolyLineSegmentList(), "Side", "Side out", "MAT", 3, 4, "EL", 1, "ER", 2, "EB",
                    0, "EF", 0, "12-V", true, false, "", "", "", "", "", "", "U1", "P1");
    ws.SetAnzahl(2);
    // Attaches the record's cutting values to the workpiece. This comes before the list entry is
    // made from it, as the row is built from that entry.
    ws.SetZuschnitt(record.GetNCCuttingValues(), true);
    // Replaces the first entry and frees the old one. The second stays without a record and serves
    // as the comparison.
    entries[0] = std::make_unique<NCProgramListEntry>(ws, "Side", nullptr, TXString("C:\\NC\\Side"));
    ExportPartList rows;
    BuildExportFormatRows(units, entries, rows, tmpl, false, "D:\\NC");
    ASSERT_EQ(rows.GetPartCount(), 2);

    const PartListRecord& listed = *rows.GetPart(0);
    EXPECT_EQ(listed.GetItemId().bytes(), "SP-W19");
    EXPECT_EQ(listed.GetDescription().bytes(), "White 19");
    EXPECT_DOUBLE_EQ(listed.GetGrooveWidth(), 8);
    EXPECT_EQ(listed.GetPartNumber(), 7);
    EXPECT_EQ(listed.GetPartId().bytes(), "P1");
    EXPECT_DOUBLE_EQ(listed.GetLength(), 600);
    EXPECT_DOUBLE_EQ(listed.GetWidth(), 300);
    EXPECT_DOUBLE_EQ(listed.GetDepth(), 19);
    // The cutting sizes follow the program as well, not just the finished ones.
    EXPECT_DOUBLE_EQ(listed.GetCuttingLength(), 600);
    EXPECT_DOUBLE_EQ(listed.GetCuttingWidth(), 300);
    EXPECT_TRUE(listed.GetFormattingSpec().GetFormatieren());
    EXPECT_EQ(listed.GetBoardCount(), 2);
    EXPECT_EQ(listed.GetExtra("PRG_NAME").bytes(), "Side");

    // Without a record the article is the entry's own "MAT", and groove width and part number stay
    // 0.
    const PartListRecord& plain = *rows.GetPart(1);
    EXPECT_EQ(plain.GetItemId().bytes(), "MAT");
    EXPECT_DOUBLE_EQ(plain.GetGrooveWidth(), 0);
    EXPECT_EQ(plain.GetPartNumber(), 0);
}

// The export keeps a row for every program of the run: a placeholder without a value (here the order's
// fields, the job has none) reads as empty without the row holding it.
TEST_F(NCExportFormatsTest, RowsHoldOnlyThePlaceholdersWithAValue)
{
    // Enough rows to make one-time costs small in the average: all share the unit "U1", so a
    // single unit is faked for the 200.
    constexpr size_t kRows = 200;
    ExportPartList rows;
    const size_t perRow = BytesPerRow(rows, kRows);
    ASSERT_EQ(rows.GetPartCount(), int32_t(kRows));
    // Less than the record with a slot for each of the 135 placeholders a row is filled with.
    EXPECT_LT(perRow, sizeof(PartListRecord) + 135 * sizeof(std::pair<TXString, TXString>));
    const PartListRecord& row = *rows.GetPart(0);
    EXPECT_EQ(row.GetExtra("PRG_NAME").bytes(), "Side");
    // These have no value in this set-up. Reading them has to give an empty text, the same as for
    // a name the row never had.
    for (const char* empty : {"AUFTRAG_KOMMISSION", "AUFTRAG_FIRMA", "SECONDCNCFILE"})
        EXPECT_EQ(row.GetExtra(empty).bytes(), "") << empty;
}

// A row keeps its extras as their text (the NC export keeps a row for every program): the values of this
// row take about 3 KB so, 6.4 KB as a pair of strings each. What a row answers stays the same, whatever the
// case of the name asked for, and a value set again replaces the first.
TEST_F(NCExportFormatsTest, ARowsExtrasTakeAboutTheirText)
{
    constexpr size_t kRows = 200;
    ExportPartList rows;
    const size_t perRow = BytesPerRow(rows, kRows);
    ASSERT_EQ(rows.GetPartCount(), int32_t(kRows));
    // The allowance of 4000 bytes lies between the two ways of storing: about 3 KB as text passes,
    // 6.4 KB as pairs does not.
    EXPECT_LT(perRow, sizeof(PartListRecord) + 4000) << "bytes per row";

    // A copy, so the changes below leave the row in the list alone.
    PartListRecord row = *rows.GetPart(0);
    EXPECT_EQ(row.GetExtra("prg_name").bytes(), "Side");
    EXPECT_EQ(row.GetExtra("CNCFILENAME").bytes(), "C:\\NC\\Side");
    EXPECT_EQ(row.GetExtra("NO SUCH NAME").bytes(), "");
    // The name is written in another case on purpose: it has to replace the value of PRG_NAME and
    // not add a second one beside it.
    row.SetExtra("Prg_Name", "Top");
    row.SetExtra("NEW", "");
    // 300 characters are more than a length kept in one byte could express, so the value also
    // shows that long texts come back whole.
    row.SetExtra("LONG", TXString(std::string(300, 'x')));
    // Copied after the changes, so replaced, empty and long values all have to survive the copy;
    // CNCFILENAME shows that the untouched ones do too.
    const PartListRecord copy = row;
    EXPECT_EQ(copy.GetExtra("PRG_NAME").bytes(), "Top");
    EXPECT_EQ(copy.GetExtra("new").bytes(), "");
    EXPECT_EQ(copy.GetExtra("LONG").bytes(), std::string(300, 'x'));
    EXPECT_EQ(copy.GetExtra("CNCFILENAME").bytes(), "C:\\NC\\Side");
    // A record that was not built as an export row has no extras, and SetExtra does not start
    // them: the value is dropped and reads as empty.
    PartListRecord bare;
    bare.SetExtra("PRG_NAME", "Top");
    EXPECT_FALSE(bare.HasExtras());
    EXPECT_EQ(bare.GetExtra("PRG_NAME").bytes(), "");
}

TEST_F(NCExportFormatsTest, ADefinitionWritesTheFormatsList)
{
    const fs::path def = userDir() / "Defs" / "names.exp";
    WriteFileBytes(def, "FIELDDELIMITER = \";\"\nCODESTART\nBOARDSTART\nBOARDFIELDNC = PRG_NAME\n"
                        "BOARDFIELDNC = ANZAHL\nBOARDEND\nCODEEND\n");
    // The folder must be there before the run, since writing does not create it; the second run
    // below relies on that to fail.
    fs::create_directories(userDir() / "Job1");
    // No runner is set here, so the definition is really executed and writes its file.
    NCExportFormatInput input{units, work, cutting, cumulatedCutting, cumulatedWork, tmpl,
                              NativePath::FromNative((userDir() / "Job1").string()), "D:\\NC", nullptr};
    NCExportFormatList formats;
    formats.Append(Format(NativePath::FromNative(def.string()).bytes(), true, 0, "[?NCREALEXPORTPATH]\\list.txt"));
    EXPECT_TRUE(ProcessExportFormats(input, formats));
    // One line per entry of the work list, with the program name and the count joined by the
    // delimiter from the definition.
    EXPECT_EQ(ReadFileBytes(userDir() / "Job1" / "list.txt"), "W1;2\nW2;2\n");
    EXPECT_EQ(Describe(0), "");
    // A definition that cannot write its output fails the format.
    formats.Get(0).output = "[?NCREALEXPORTPATH]\\missing\\list.txt";
    EXPECT_FALSE(ProcessExportFormats(input, formats));
    // The log was not emptied between the two runs, so the single line also shows that the first
    // run logged no failure.
    EXPECT_EQ(Count(NCLogLines(), "NC export format: export failed."), 1u);
}

TEST_F(NCExportFormatsTest, AMeasuredExportsFormatsListItsPrograms)
{
    // The plug-in object type has to be registered before an object of it can be created below.
    RegisterNCObjectTypes();
    WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\tools.txt")),
                   "ID\tDiameter\tValue\tType\r\nT8\t8\tV8\tV\r\n");
    // Replaces the template from SetUp with one that has a tool table and a workpiece block, for
    // the exporter to load through its settings. The member tmpl keeps what it loaded earlier and
    // is not used here.
    WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\t.tmpl")),
                   "WERKZEUGE: tools.txt\r\nEXTENSION: .nc\r\nBEGIN WERKSTUECK\r\nWS [?BAUTEIL_NAME]\r\nEND WERKSTUECK\r\n");
    const MCObjectHandle layer = Host().Classes().CreateLayer("Kitchen-Parts");
    // Made active before the objects are created, so that they are placed on this layer.
    Host().Classes().SetActiveLayer(layer);
    const MCObjectHandle group = Host().Document().CreateGroup();
    const MCObjectHandle w = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
    ASSERT_TRUE(Host().Document().AddToContainer(Host().Document().CreateRectangle(WorldRect(400, 0, 0, 600)), w));
    // This name ends up as the program name, which is the "Side" expected in the written list.
    PIOBaseHandler(w).SetText("BauteilName", "Side");
    PIOBaseHandler(w).SetText("ObjektID", "1");
    ASSERT_TRUE(Host().Document().AddToContainer(w, group));

    const fs::path def = userDir() / "Defs" / "names.exp";
    WriteFileBytes(def, "CODESTART\nBOARDSTART\nBOARDFIELDNC = PRG_NAME\nBOARDEND\nCODEEND\n");
    fs::create_directories(userDir() / "export");
    NCExportSettings settings;
    settings.templateInfo.templateFile = GetCamlinkerFilePath("Machine\\t.tmpl");
    settings.templateInfo.SetSubfolders("Machine");
    settings.templateInfo.valid = true;
    settings.exportFolder = NativePath::FolderFromNative((userDir() / "export").string());
    settings.exportKind = 1;
    settings.chosenUnits = {{"kitchen", 1}};
    // Names the folder below the export folder, which is where the real export path of the formats
    // leads: "export/Job/list.txt".
    settings.programName = "Job";
    // The format with the missing definition goes first, so that the file written by the second
    // proves that the run carried on.
    settings.exportFormats.Append(Format("C:/none/x.exp"));
    settings.exportFormats.Append(
        Format(NativePath::FromNative(def.string()).bytes(), true, 0, "[?NCREALEXPORTPATH]\\list.txt"));
    NCUserExportMeasuredKM exporter(settings, "");
    // Collecting has to come first, as the formats list the programs that it gathered.
    ASSERT_TRUE(exporter.Collect());
    NCLogger::Instance().Clear();
    // The missing definition fails the formats; the next one still writes beside the programs.
    EXPECT_FALSE(ProcessExportFormats(exporter));
    EXPECT_EQ(ReadFileBytes(userDir() / "export" / "Job" / "list.txt"), "Side\n");
    EXPECT_EQ(Count(NCLogLines(), "Template for NC export format not found (C:/none/x.exp )"), 1u);
    // Processing leaves the caller's settings with both formats, the failed one included.
    EXPECT_EQ(settings.exportFormats.GetCount(), 2u);
}

}  // namespace
