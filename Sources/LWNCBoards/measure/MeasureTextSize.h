#pragma once
// The text size of the labels on output layers of a scale, from the package's script include of text
// sizes ("kTextSize<scale> = <points>"), and the class presets with text attributes.

#include <cstdint>

#include "sdk/TXString.h"

class BasicParser;

// Millimetres: scale x points x 25.4 / 72; 8 points without the include or a line for the scale.
double GetTextSizeForScale(double scale);
// The points of the integer scale in a read include; 8 when no line names it.
int TextSizePointsIn(BasicParser& include, double scale);
TXString TextSizeIncludePath();

// A new visible class of that name unless it is empty, "'None'" or there already; its index, 0 for none.
int32_t CreateClassIfMissing(const TXString& name);
struct ClassColors {
    int16_t first = 245;
    int16_t second = 255;
};
ClassColors GetDefaultClassColors();
int32_t CreateTextClassBold20(const TXString& name);
int32_t CreateTextClass10(const TXString& name);
int32_t CreateTextClass20(const TXString& name);
