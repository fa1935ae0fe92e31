#include "ui/LineWords.h"

namespace ui {

std::vector<std::string> SplitLineWords(const std::string& line, bool* quotedLast)
{
    std::vector<std::string> words;
    bool quoted = false;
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
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        word += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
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
    return words;
}

}  // namespace ui
