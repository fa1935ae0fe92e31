// Worksheet formulas: the bytes are a cell's formula, calculated in a small sheet where other cells refer
// to it (cycles through it included), translated to the .xlsx form, and moved as rows are inserted,
// removed or the formula copied (a formula that reads still reads when moved).
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/document/Worksheet.h"
#include "host/document/WorksheetFormula.h"
#include "sdk/WorksheetReferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    wsformula::Formula f;
    if (wsformula::Parse(text, f)) {
        const std::string xlsx = wsformula::ToXlsx(f);
        LW_FUZZ_CHECK(!xlsx.empty());
        LW_FUZZ_CHECK(xlsx.find("..") == std::string::npos || xlsx.find('"') != std::string::npos);
        // The translation reads again (texts aside, whose quotes differ) and translates the same.
        if (xlsx.find('"') == std::string::npos && xlsx.find(':') == std::string::npos &&
            xlsx.find("#REF!") == std::string::npos) {
            wsformula::Formula again;
            LW_FUZZ_CHECK(wsformula::Parse(xlsx, again));
            LW_FUZZ_CHECK(wsformula::ToXlsx(again) == xlsx);
        }
    }
    const bool parses = f.root >= 0;
    for (const wsrefs::RowMove& move : {wsrefs::RowMove::Insert(2, 3), wsrefs::RowMove::Remove(1, 2),
                                        wsrefs::RowMove::Copy(-1), wsrefs::RowMove::Copy(WorksheetLimits::kMaxRows)}) {
        std::string moved = "=" + text;
        wsrefs::MoveReferences(moved, move);
        LW_FUZZ_CHECK(moved[0] == '=');
        wsformula::Formula again;
        LW_FUZZ_CHECK(!parses || wsformula::Parse(std::string_view(moved).substr(1), again));
    }
    hostdoc::Worksheet sheet(4, 4);
    sheet.SetContent(1, 1, "=" + text);
    sheet.SetContent(1, 2, "=A1+1");
    sheet.SetContent(2, 1, "7");
    sheet.SetContent(2, 2, "=SUM(A1..B1)");
    sheet.SetContent(3, 3, text);
    sheet.Recalculate();
    sheet.InsertRows(1, 2);
    sheet.RemoveRows(2, 3);
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t c = 1; c <= 4; ++c) {
            const WorksheetValue v = sheet.Value(r, c);
            LW_FUZZ_CHECK(v.kind >= WorksheetValue::kEmpty && v.kind <= WorksheetValue::kError);
        }
    return 0;
}
