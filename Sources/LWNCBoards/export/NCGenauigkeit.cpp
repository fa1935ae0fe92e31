#include "LWNCBoards/export/NCGenauigkeit.h"

#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

constexpr double kValues[NCGenauigkeit::kRowCount] = {1,       0.1,      0.01,      0.001,      0.0001,
                                                      0.00001, 0.000001, 0.0000001, 0.00000001, 0.000000001};

}  // namespace

void NCGenauigkeit::SetValue(double value)
{
    int16_t smaller = -1;
    for (int16_t row = 0; row < kRowCount; ++row) {
        if (std::fabs(kValues[row] - value) <= 1e-13) {
            fIndex = row;
            return;
        }
        if (smaller < 0 && kValues[row] < value)
            smaller = row;
    }
    if (value > 1)
        fIndex = 0;
    else if (kValues[kRowCount - 1] > value)
        fIndex = kRowCount - 1;
    else if (smaller >= 0)
        fIndex = smaller;
}

void NCGenauigkeit::SetText(const TXString& text)
{
    for (int16_t row = 0; row < kRowCount; ++row)
        if (RowText(row).bytes() == text.bytes()) {
            fIndex = row;
            return;
        }
}

double NCGenauigkeit::GetValue() const { return IsValid() ? kValues[fIndex] : 0.001; }

TXString NCGenauigkeit::GetText() const { return IsValid() ? RowText(fIndex) : TXString(); }

TXStringArray NCGenauigkeit::GetTexts() const
{
    TXStringArray texts;
    for (int16_t row = 0; row < kRowCount; ++row)
        texts.Append(RowText(row));
    return texts;
}

TXString NCGenauigkeit::RowText(int16_t row) { return GetControlString(int16_t(kCtlAccuracy1 + row)); }
