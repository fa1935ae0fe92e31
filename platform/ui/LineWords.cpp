#include "ui/LineWords.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace ui {

bool SplitLineWords(const std::string& line, std::vector<std::string>& words, bool* quotedLast)
{
    words.clear();
    bool quoted = false;
    bool closed = true;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            break;
        std::string word;
        quoted = line[i] == '"';
        if (quoted) {
            ++i;
            closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        word += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                word += line[i++];
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
        }
        words.push_back(word);
    }
    if (quotedLast)
        *quotedLast = quoted;
    return closed;
}

bool ParseLineNumber(std::string_view word, int64_t minimum, int64_t maximum, int64_t& value)
{
    // strtoll skips leading blanks and needs a terminated text; a word has no blanks of its own.
    if (word.empty() || word.front() == ' ' || word.front() == '\t' || word.size() > 64)
        return false;
    const std::string text(word);
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), &end, 0);
    if (errno == ERANGE || end != text.c_str() + text.size() || parsed < minimum || parsed > maximum)
        return false;
    value = parsed;
    return true;
}

bool ParseLineNumber(std::string_view word, int& value)
{
    int64_t wide = 0;
    if (!ParseLineNumber(word, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), wide))
        return false;
    value = static_cast<int>(wide);
    return true;
}

}  // namespace ui
