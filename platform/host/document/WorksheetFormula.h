#pragma once
// Worksheet formulas of the headless host: numbers, '...' texts, cell references (A1, and "#REF!" for one
// whose cell was removed), ".." ranges, + - * /, parentheses, SUM and ROUND. A formula parses into a small
// tree that is evaluated against the sheet's cells and written again in the .xlsx form (":" ranges,
// two-argument ROUND, "..." texts).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/WorksheetTypes.h"

namespace wsformula {

struct Node {
    enum Kind : uint8_t { kNumber, kText, kRef, kBadRef, kRange, kParen, kNeg, kPlus, kAdd, kSub, kMul, kDiv, kSum, kRound };
    Kind kind = kNumber;
    double number = 0;
    std::string text;
    int32_t row = 0, column = 0, lastRow = 0, lastColumn = 0;  // references and ranges, 1-based
    std::vector<int32_t> args;                                 // children by index
    int32_t height = 1;                                        // of the subtree; bounded, so evaluation is
};

struct Formula {
    std::vector<Node> nodes;
    int32_t root = -1;
};

// Nesting deeper than this does not parse, nor does a formula whose tree is higher than kMaxHeight (a
// long chain of operators), so calculating and translating one keeps to a bounded stack.
constexpr int kMaxDepth = 100;
constexpr int kMaxHeight = 256;

// Parses the text after "="; false when it is not a formula of this language.
bool Parse(std::string_view body, Formula& out);
// The .xlsx form of a parsed formula, without "=".
std::string ToXlsx(const Formula& formula);
// Whether the formula is a single text ("='05.03.2024'"), which the .xlsx file holds as that text.
bool IsPlainText(const Formula& formula, std::string& text);

// The value of a cell as a formula sees it.
using CellValue = std::function<WorksheetValue(int32_t row, int32_t column)>;
// Whether a cell lies inside the sheet.
using InSheet = std::function<bool(int32_t row, int32_t column)>;
// How many cells of a row can hold anything (the rest are empty); ranges visit only those.
using StoredColumns = std::function<int32_t(int32_t row)>;
WorksheetValue Evaluate(const Formula& formula, const CellValue& cell, const InSheet& inSheet,
                        const StoredColumns& stored = nullptr);

// A number that a text reads as wholly (C rules: optional sign, digits, point, exponent); false otherwise.
bool ReadNumber(std::string_view text, double& value);
// Column letters of a 1-based column ("A", "AB").
std::string ColumnName(int32_t column);

}  // namespace wsformula
