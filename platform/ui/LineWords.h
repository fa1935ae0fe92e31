#pragma once
// Words of one line of a template or a UI script: blanks separate words; a word in double quotes may
// hold blanks, and "" inside it stands for one quote. Numbers of both are read by ParseLineNumber.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// False when a quoted word has no closing quote (words then holds what was read).
// quotedLast, when given, says whether the last word was quoted.
bool SplitLineWords(const std::string& line, std::vector<std::string>& words, bool* quotedLast = nullptr);

// A whole word as an integer (decimal, 0x.. hexadecimal or 0.. octal, with an optional sign) within
// [minimum, maximum]; false for anything else, out-of-range values included.
bool ParseLineNumber(std::string_view word, int64_t minimum, int64_t maximum, int64_t& value);
bool ParseLineNumber(std::string_view word, int& value);  // the whole int range

}  // namespace ui
