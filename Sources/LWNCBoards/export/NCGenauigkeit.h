#pragma once
// A decimal accuracy chosen from the fixed rows 1, 0.1, ... 0.000000001 ("PolyLinePrecision" and
// "ToolPrecision" of the NC export).

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class NCGenauigkeit {
public:
    static constexpr int16_t kRowCount = 10;

    NCGenauigkeit() { SetValue(0.001); }

    // The row of that value; else 1 above 1, the last row below it, or the first row below the value.
    void SetValue(double value);
    // The first row of exactly that text; no change when none has it.
    void SetText(const TXString& text);
    // 0.001 and the empty text without a valid row.
    double GetValue() const;
    TXString GetText() const;
    TXStringArray GetTexts() const;
    int16_t GetRowCount() const { return kRowCount; }
    int16_t GetIndex() const { return fIndex; }

private:
    bool IsValid() const { return fIndex >= 0 && fIndex < kRowCount; }
    static TXString RowText(int16_t row);

    int16_t fIndex = -1;
};
