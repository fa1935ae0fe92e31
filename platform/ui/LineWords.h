#pragma once
// Words of one line of a template or a UI script: blanks separate words; a word in double quotes may
// hold blanks, and "" inside it stands for one quote.

#include <string>
#include <vector>

namespace ui {

// quotedLast, when given, says whether the last word was quoted.
std::vector<std::string> SplitLineWords(const std::string& line, bool* quotedLast = nullptr);

}  // namespace ui
