// Worksheet formulas: the bytes are a cell's formula, calculated in a small sheet where other cells refer
// to it (cycles through it included), and translated to the .xlsx form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/document/Worksheet.h"
#include "host/document/WorksheetFormula.h"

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
    hostdoc::Worksheet sheet(4, 4);
    sheet.SetContent(1, 1, "=" + text);
    sheet.SetContent(1, 2, "=A1+1");
    sheet.SetContent(2, 1, "7");
    sheet.SetContent(2, 2, "=SUM(A1..B1)");
    sheet.SetContent(3, 3, text);
    sheet.Recalculate();
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t c = 1; c <= 4; ++c) {
            const WorksheetValue v = sheet.Value(r, c);
            LW_FUZZ_CHECK(v.kind >= WorksheetValue::kEmpty && v.kind <= WorksheetValue::kError);
        }
    return 0;
}
