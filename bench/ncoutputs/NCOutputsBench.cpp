// A kitchen of 100 cabinets: 4,000 workpieces of about 30 machinings each (drillings of four diameters,
// hole rows written hole by hole, horizontal drillings, connectors, polylines). Their program outputs are
// assembled with surface groups and kind orders through a template that only counts, and compared with
// writing the same machinings in list order, without grouping or sorting. Run with a growing number of
// workpieces to see the time grow linearly.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/programs/NCWorkpieceOutputs.h"

namespace {

// Every writer appends one short text; the template has each section and the orders of a real one.
class CountingTemplate : public NCTemplate {
public:
    // Names other than PRGSTART and PRGEND get false, so code asking for a further section, such
    // as one for hole rows, is told there is none.
    bool HasSection(const TXString& name) const override { return name == "PRGSTART" || name == "PRGEND"; }
    TXString GetSetting(const TXString& key) const override
    {
        // Both orders are fixed texts, so they are the same for every workpiece and every pass.
        // Any other key yields an empty text.
        if (key == "ORDER:")
            return "TOP TILTED FRONT RIGHT BACK LEFT";
        if (key == "ORDERSURFACE:")
            return "GRIDDRILLING BORING POLYLINE";
        return TXString();
    }
    int16_t GetPolyDefStartIndex() const override { return 0; }
    bool WriteToolChange(const NCBearbeitung&, const TXString&, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    bool WriteVerticalDrilling(const NCBohrBearbeitung&, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    bool WriteThroughDrilling(const NCBohrBearbeitung&, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    bool WriteVerticalCentrePunch(const NCBohrBearbeitung&, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    bool WriteHorizontalDrilling(const NCAbstrakteHorizontaleBohrung&, const NCSortGroup*,
                                 NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    bool WriteHorizontalCentrePunch(const NCAbstrakteHorizontaleBohrung&, const NCSortGroup*,
                                    NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    // No "LOCHREIHE" section: rows go hole by hole.
    bool WriteLineBoring(const NCLochreihe&, const NCSortGroup*, NCBearbeitungOutput&) override { return false; }
    bool WriteConnector(const NCVerbinder&, const NCSortGroup*, NCBearbeitungOutput& out) override { return Count(out); }
    bool WritePinDrilling(const NCBohrBearbeitung&, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Count(out);
    }
    bool WritePolyLine(const NCPolyLine&, const NCSortGroup*, NCBearbeitungOutput& out) override { return Count(out); }
    // Gives the same text for every polyline and bypasses Count, so definitions do not change the
    // counter.
    TXString WritePolyDefinition(const NCPolyLine&) override { return "DEF"; }
    bool WriteWorkpieceSection(const NCWerkstueck&, const TXString&, const NCExportSettings*, const TXString&,
                               const TXString&, NCBearbeitungOutput& out) override
    {
        return Count(out);
    }

    // Grows over the whole life of the template, across boards and iterations, since nothing here
    // resets it.
    int64_t texts = 0;

private:
    // Adds one constant text and reports success. No coordinates are formatted, so that cost stays
    // out of both measurements.
    bool Count(NCBearbeitungOutput& out)
    {
        ++texts;
        out.AddText("N10 G0 X0 Y0");
        return true;
    }
};

// Returns a board with 30 machinings in a fixed order of kinds. Just the text made from the index
// differs between boards, so the work depends on the number of boards alone.
std::unique_ptr<NCWerkstueck> Workpiece(int index, CountingTemplate& tmpl)
{
    auto board = std::make_unique<NCWerkstueck>(720, 560, 19, NCPolyLineSegmentList(), "Side", "Side", "MAT", 0, 0, "",
                                                0, "", 0, "", 0, "", 0, TXString(std::to_string(index)), false,
                                                false, "", "", "", "", "", "", "U1", "P1");
    // Neighbouring drillings get different diameters: i = 0, 1, 2, 3 gives 5, 8, 10, 35 and i = 4
    // starts at 5 again. Each diameter occurs five times, scattered through the list, which gives
    // the grouping something to bring together.
    const double diameters[] = {5, 8, 10, 35};
    // x runs from 20 to 590 while y cycles through 37, 137 and 237. For example, i = 7 gives x
    // 230, y 137 and diameter 35.
    for (int i = 0; i < 20; ++i)
        board->AddMachining(std::make_unique<NCVertikaleBohrung>(20 + 30 * i, 37 + (i % 3) * 100, diameters[i % 4],
                                                                 12, "", 0, 0, "", false, ""));
    for (int i = 0; i < 2; ++i)
        board->AddMachining(std::make_unique<NCLochreihe>(37, 50 + 400 * i, 5, 13, 640, 3, int16_t(32), 10.0, 10.0));
    for (int i = 0; i < 4; ++i)
        board->AddMachining(std::make_unique<NCHorizontaleBohrung>(WorldPt(0, 100 + 100 * i), 8.0, 30.0, 9.5,
                                                                   1 + i % 4, 0.0, "", int16_t(0), 0.0, TXString(),
                                                                   false));
    // i = 0 gives kRight at x 100, i = 1 gives kLeft at x 500, so both values occur on each board.
    for (int i = 0; i < 2; ++i)
        board->AddMachining(std::make_unique<NCVerbinder>(WorldPt(100 + 400 * i, 50), 15, 13, 24,
                                                          i ? NCVerbinder::kLeft : NCVerbinder::kRight, 8, 30, 9.5,
                                                          true, 8, 12, 32, 0));
    // No segments are added, because the template writes the same text whatever the shape.
    for (int i = 0; i < 2; ++i)
        board->AddMachining(std::make_unique<NCPolyLine>());
    // Has to follow the last AddMachining so that the preparation sees the complete list.
    board->PrepareForExport(tmpl);
    return board;
}

// Members are destroyed in reverse order, so the boards go before the template they were prepared
// with. Keep the template declared first, as the constructor also passes it to each board.
struct Kitchen {
    CountingTemplate tmpl;
    std::vector<std::unique_ptr<NCWerkstueck>> workpieces;
    explicit Kitchen(int count)
    {
        for (int i = 0; i < count; ++i)
            workpieces.push_back(Workpiece(i, tmpl));
    }
};

// Takes the place of a file: summing the text counts makes the result depend on each record
// written, without disk time.
struct CountingWriter : NCOutputWriter {
    int64_t records = 0;
    void Write(const NCBearbeitungOutput& record) override { records += record.GetTextCount(); }
};

void BM_AssembleOutputs(benchmark::State& state)
{
    // Built ahead of the loop, so creating and preparing the boards is not timed.
    Kitchen kitchen(int(state.range(0)));
    CountingWriter writer;
    for (auto _ : state) {
        for (auto& board : kitchen.workpieces) {
            // A new object for each board, so no groups carry over. Its construction and
            // destruction are part of the measured time.
            NCWorkpieceOutputs outputs;
            outputs.Build(*board, kitchen.tmpl, nullptr, "P");
            outputs.WriteMain(writer);
        }
    }
    benchmark::DoNotOptimize(writer.records);
    // This is the N against which Complexity(oN) fits the times.
    state.SetComplexityN(state.range(0));
    // An item is a workpiece, not a machining: 5 iterations over 1,000 boards count as 5,000
    // items.
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// The same machinings written in list order with their tool changes: no groups, no sorting.
void BM_WriteInListOrder(benchmark::State& state)
{
    Kitchen kitchen(int(state.range(0)));
    CountingWriter writer;
    for (auto _ : state) {
        for (auto& board : kitchen.workpieces) {
            // Records are collected per board before they are written, so the baseline also pays
            // for holding them in a list.
            NCWorkpieceOutputs::OutputList list;
            // Starts as null for each board, so the first machining has no predecessor and the
            // last one of the board before has no influence.
            const NCBearbeitung* previous = nullptr;
            for (int32_t i = 0; i < board->GetMachiningCount(); ++i) {
                NCBearbeitung* m = board->GetMachining(i);
                // The change has to stand before the machining that needs it. A null result means
                // that no change is due, and nothing is appended.
                if (auto change = m->WriteToolChangeIfNeeded(previous, kitchen.tmpl, nullptr))
                    list.push_back(std::move(change));
                if (auto record = m->Write(kitchen.tmpl, nullptr))
                    list.push_back(std::move(record));
                // Advances even if Write returned no record, so the next comparison is with the
                // direct predecessor in the list.
                previous = m;
            }
            for (const auto& record : list)
                writer.Write(*record);
        }
    }
    benchmark::DoNotOptimize(writer.records);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

}  // namespace

// Sizes double from step to step, so linear growth shows as doubled times. The baseline below uses
// the same sizes and can be compared row by row.
BENCHMARK(BM_AssembleOutputs)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteInListOrder)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
