#pragma once
// The host's worksheet values: limits, cell ranges, cell properties, window rectangles, cell values,
// and the numbers of the worksheet's object variables and cell codes.

#include <cstdint>

#include "sdk/TXString.h"

namespace WorksheetLimits {
constexpr int32_t kMaxRows = 1048576;
constexpr int32_t kMaxColumns = 16384;
}  // namespace WorksheetLimits

// A cell's content as entered: "=" starts a formula; an apostrophe starts a literal text, shown without the
// apostrophe and never read as a formula or a number; anything else is a number when it reads wholly as one,
// else a text.
namespace WorksheetContent {
constexpr char kFormula = '=';
constexpr char kLiteral = '\'';
// The content that shows the text as it is: texts that would read as a formula or lose their apostrophe
// are entered as literals.
inline TXString Literal(const TXString& text)
{
    const std::string& bytes = text.bytes();
    if (!bytes.empty() && (bytes[0] == kFormula || bytes[0] == kLiteral))
        return TXString(std::string(1, kLiteral) + bytes);
    return text;
}
}  // namespace WorksheetContent

// A range of cells, 1-based, first and last cell included. All 0: no range.
struct WorksheetCellRange {
    int32_t firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    bool IsSet() const { return firstRow || firstColumn || lastRow || lastColumn; }
    friend bool operator==(const WorksheetCellRange&, const WorksheetCellRange&) = default;
};

// A worksheet window in screen units (right and bottom are edges, not extents).
struct WorksheetWindow {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const WorksheetWindow&, const WorksheetWindow&) = default;
};

// One cell property and its values; `kind` says which fields count.
struct WorksheetCellProperty {
    enum Kind : int16_t {
        kBorders = 1,       // top, left, bottom, right, then three further switches (kept, not drawn)
        kTextFormat,        // font index, size, style bits
        kNumberFormat,      // style, accuracy, leader, trailer
        kAlignment,         // value
        kVerticalAlignment, // value
        kFill,              // style, background, foreground, pattern
        kTextAngle,         // value
        kTextColor,         // value (colour index)
        kWrapText,          // value (non-zero: wrap)
    };
    Kind kind = kBorders;
    bool borders[7] = {false, false, false, false, false, false, false};
    int16_t values[4] = {0, 0, 0, 0};
    TXString leader, trailer;
};

// What a cell shows: nothing, a number, a text, or an error value ("#DIV/0!", "#REF!").
struct WorksheetValue {
    enum Kind : int16_t { kEmpty = 0, kNumber, kText, kError };
    Kind kind = kEmpty;
    double number = 0;
    TXString text;  // the text or the error value
};

// Object variables of worksheets. 82 to 85 and 88 to 91 carry the host's display settings and margins
// through unchanged.
namespace WorksheetVariable {
constexpr int16_t kHeaderText = 80;   // text, at most 255 bytes
constexpr int16_t kFooterText = 81;   // text, at most 255 bytes
constexpr int16_t kOption82 = 82;     // bool
constexpr int16_t kOption83 = 83;     // bool
constexpr int16_t kOption84 = 84;     // bool
constexpr int16_t kOption85 = 85;     // bool
constexpr int16_t kValue88 = 88;      // real
constexpr int16_t kValue89 = 89;      // real
constexpr int16_t kValue90 = 90;      // real
constexpr int16_t kValue91 = 91;      // real
constexpr int16_t kMaxText = 255;
}  // namespace WorksheetVariable

// Cell codes of the host: horizontal and vertical alignment, text style bits, fill styles. Codes the
// host does not know show as the general (default) form.
namespace WorksheetAlignment {
constexpr int16_t kGeneral = 0;
constexpr int16_t kLeft = 1;
constexpr int16_t kCenter = 2;
constexpr int16_t kRight = 3;
constexpr int16_t kJustify = 4;
}  // namespace WorksheetAlignment
namespace WorksheetVerticalAlignment {
constexpr int16_t kDefault = 0;  // bottom
constexpr int16_t kTop = 1;
constexpr int16_t kCenter = 2;
constexpr int16_t kBottom = 3;
}  // namespace WorksheetVerticalAlignment
namespace WorksheetTextStyle {
constexpr int16_t kBold = 1;
constexpr int16_t kItalic = 2;
constexpr int16_t kUnderline = 4;
}  // namespace WorksheetTextStyle
namespace WorksheetFill {
constexpr int16_t kNone = 0;  // any other style fills the cell with its background colour
}  // namespace WorksheetFill
namespace WorksheetNumberStyle {
constexpr int16_t kGeneral = 0;  // any other style shows the accuracy, leader and trailer
}  // namespace WorksheetNumberStyle
