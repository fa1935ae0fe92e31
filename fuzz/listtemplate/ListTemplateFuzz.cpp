// List templates: the input is a template worksheet's cells (lines are rows, tabs split the cells), filled
// through the cutting-list, edge-list, coverings, fittings and unit-list filling with fixed contents whose values hold markers of
// their own. However the marker rows stand (missing, repeated, misordered), the filling stays inside the
// tables and the output holds at most the template's rows and one block copy per record.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>

#include "../support/FuzzCheck.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/production/AVKantenInfoListe.h"
#include "lists/production/AVMoebelInfoListe.h"
#include "lists/production/ArticleListSheets.h"
#include "lists/production/AVStueckInfo.h"
#include "lists/cutting/ListTable.h"
#include "lists/production/PartListSheets.h"

namespace {

// Input past these limits is cut off, not refused: later lines and later cells are dropped and a
// long cell keeps its first 128 bytes. They also keep the row products in the checks below far
// from overflowing int32_t.
constexpr size_t kMaxRows = 64;
constexpr size_t kMaxCells = 16;
constexpr size_t kMaxCellText = 128;

// Only the description, the unit id and the length vary between parts. Everything else is the same
// on each call, so parts made here differ just by the arguments.
AVStueckInfo Part(const char* description, const char* unitId, double length)
{
    AVStueckInfoPart p;
    p.description = description;
    p.unitGroup = "Sides";
    p.unitId = unitId;
    p.comment = "[Description] [SeqNo]";
    p.item = "[BoardItem]";
    p.edges = {"EB-1", "[Edge2Item]", "", ""};
    p.edgeThicknesses = {2, 1, 0, 0};
    p.length = length;
    p.width = 400;
    p.thickness = 19;
    p.quantity = 1;
    // The two arrays pair up by index: (0,0), (0,400), (550,400), (600,300), (600,0), a 600 by 400
    // panel with one corner cut off. segmentSide needs one entry per point too. The outline stays
    // the same whatever length is passed.
    p.outlineX = {0, 0, 550, 600, 600};
    p.outlineY = {0, 400, 400, 300, 0};
    p.segmentSide = {0, 2, 2, 1, 3};
    p.grooves = {1, 0, 0, 0};
    p.grooveLength = 400;
    AVStueckInfo r;
    r.SetFromPart(p);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Rows of their own length: each line's cells count.
    ListTable templateTable;
    {
        size_t start = 0;
        // With <= an empty input still gives one row with one empty cell, and a text ending in a
        // line feed gives a last empty row.
        while (start <= input.size() && size_t(templateTable.GetRowCount()) < kMaxRows) {
            size_t end = input.find('\n', start);
            if (end == std::string::npos)
                end = input.size();
            const std::string line = input.substr(start, end - start);
            // One cell more than there are tabs: "a", tab, tab, "b" makes three cells, the middle
            // one empty.
            size_t cells = 1;
            for (char ch : line)
                cells += ch == '\t';
            // Capped before the row is appended, so the row's width and the loop below agree.
            cells = std::min(cells, kMaxCells);
            templateTable.AppendRow(int32_t(cells));
            const int32_t row = templateTable.GetRowCount() - 1;
            size_t from = 0;
            for (size_t cell = 0; cell < cells; ++cell) {
                size_t tab = line.find('\t', from);
                if (tab == std::string::npos)
                    tab = line.size();
                // Only the stored text is shortened; from still moves past the real tab, so the
                // next cell starts in the right place. As cells never exceeds the tabs plus one,
                // from stays within the line whenever substr runs.
                templateTable.SetCellText(row, int32_t(cell), TXString(line.substr(from, std::min(tab - from, kMaxCellText))));
                from = tab + 1;
            }
            start = end + 1;
        }
    }
    const WorkshopPreferences prefs;
    const int32_t templateRows = templateTable.GetRowCount();

    CuttingListContents contents;
    contents.AddOrMerge(Part("Side [UnitName]", "1", 600), true);
    contents.AddOrMerge(Part("Side [UnitName]", "12", 600), true);
    contents.AddOrMerge(Part("[ListStart]", "2", 700), true);
    contents.GetEdgeIds().AddUnique("EB-1", 2);
    contents.GetEdgeIds().AddUnique("[EdgeID]", 1);
    CuttingListSheetWriter parts("[Project]", "[Items]", "[ProjectID]", "1, 2");
    ListTable partOut;
    parts.FillPartList(partOut, templateTable, contents, prefs, "List (Cutting List)", "[SeqNo]", "Fronts", true, true);
    // Counted from the contents themselves, so parts that merge lower the bound. Edge ids count as
    // records besides the part rows: with a template of 3 rows and 5 records the output may hold 3
    // + 5 * 3 = 18 rows.
    const int32_t records = int32_t(contents.GetRows().GetCount() + contents.EdgeIdCount());
    LW_FUZZ_CHECK(partOut.GetRowCount() <= templateRows + records * templateRows);

    AVKantenInfoListe edges;
    edges.SetSumLengths(true);
    edges.AddOrMerge(Part("[EdgeLength]", "1", 600));
    edges.AddOrMerge(Part("Top", "2", 500));
    EdgeListSheetWriter edgeWriter;
    ListTable edgeOut;
    edgeWriter.FillEdgeList(edgeOut, templateTable, edges, prefs, "List (Edging - Total)", "Kitchen", "", false, true);
    LW_FUZZ_CHECK(edgeOut.GetRowCount() <= templateRows + int32_t(edges.GetRows().GetCount()) * templateRows);

    // Entries whose texts are markers of the entry block.
    AVStueckInfoListe articles;
    for (const char* text : {"[CoveringItem]", "[ListEnd]", "[FunctionalHardwareLineTotal]"}) {
        AVStueckInfo entry;
        entry.SetBoardCatalogueData(text, "[CoveringOrderNo]", "[Currency]", 2.5, 0);
        entry.SetRow("[UnitName]", "[ItemNo]", text, "[SeqNo]", "[UnitAmount]", {}, text, 600, 400, 0, 4, 600, 720, 560);
        articles.AppendCopy(entry);
    }
    // One bound serves three sheets, as the unit list below gets one copy of each article. Three
    // entries and a template of 4 rows allow 4 + 3 * 4 = 16 rows.
    const int32_t articleBound = templateRows + int32_t(articles.GetCount()) * templateRows;
    // Each writer fills a table of its own, so rows from one sheet never count against another's
    // bound.
    ListTable coveringOut, fittingOut, unitOut;
    CoveringsSheetWriter coverings;
    coverings.Write(coveringOut, templateTable, articles, prefs, "Kitchen", "Fronts", true);
    LW_FUZZ_CHECK(coveringOut.GetRowCount() <= articleBound);
    FittingsSheetWriter fittings;
    fittings.Write(fittingOut, templateTable, articles, prefs, "[Items]", "", false);
    LW_FUZZ_CHECK(fittingOut.GetRowCount() <= articleBound);
    AVMoebelInfoListe units;
    for (size_t i = 0; i < articles.GetCount(); ++i)
        units.AppendCopy(*articles.GetAt(i));
    UnitListSheetWriter unitWriter;
    unitWriter.FillUnitList(unitOut, templateTable, units, prefs, "Kitchen", true);
    LW_FUZZ_CHECK(unitOut.GetRowCount() <= articleBound);
    return 0;
}
