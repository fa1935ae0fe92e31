#pragma once
// The numbers of a text separated by single blanks, as the frame's section texts write them.

#include <cstddef>
#include <vector>

#include "sdk/TXString.h"

class NumberList {
public:
    // Every blank ends a value, so n blanks give n + 1 values; a piece that does not start with a number
    // (an empty piece too) reads 0. The point is the only decimal separator, whatever the locale.
    explicit NumberList(TXString text);

    size_t GetCount() const { return fValues.size(); }
    // 0 past the end.
    double GetAt(size_t index) const { return index < fValues.size() ? fValues[index] : 0; }
    const std::vector<double>& Values() const { return fValues; }
    // The sum of all values but the last; 0 with fewer than two.
    double SumWithoutLast() const;

private:
    std::vector<double> fValues;
};
