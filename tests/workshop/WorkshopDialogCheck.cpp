// The rule of what the user saw on the road: every picture a dialog named is a file of the installation, so
// no cell of a chooser or grid stands blank.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "WorkshopCheck.h"

namespace workshop {

namespace {

// The file a picture text of the transcript names: the host's path texts ("\" separators, absolute from
// the root), a relative one from the program folder; empty for a picture that is no file (a symbol, a
// resource).
std::filesystem::path PictureFile(const std::string& text, const std::filesystem::path& programFolder)
{
    const auto dot = text.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = text.substr(dot);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png" && extension != ".bmp")
        return {};
    std::string path = text;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.rfind("resource:", 0) == 0)
        return {};
    return path.front() == '/' ? std::filesystem::path(path) : programFolder / path;
}

std::vector<Finding> EveryDialogPictureFound(const Workshop& w)
{
    std::vector<Finding> found;
    const std::filesystem::path transcripts = w.folder / "Road";
    std::error_code ec;
    if (!std::filesystem::is_directory(transcripts, ec))
        return found;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(transcripts, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 7 && name.compare(name.size() - 7, 7, "-ui.txt") == 0)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    const std::string mark = " picture \"";
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        std::string line;
        std::set<std::string> told;
        for (int row = 1; std::getline(in, line); ++row) {
            const size_t at = line.find(mark);
            if (at == std::string::npos)
                continue;
            const size_t start = at + mark.size(), end = line.find('"', start);
            if (end == std::string::npos)
                continue;
            const std::string text = line.substr(start, end - start);
            const std::filesystem::path picture = PictureFile(text, w.programFolder);
            if (picture.empty() || std::filesystem::is_regular_file(picture, ec) || !told.insert(text).second)
                continue;
            found.push_back({"", file.filename().string(), "line " + std::to_string(row),
                             "the dialog shows the picture \"" + text + "\", which is no file of the installation"});
        }
    }
    return found;
}

}  // namespace

const std::vector<Rule>& DialogRules()
{
    static const std::vector<Rule> rules = {
        {"EveryDialogPictureFound", "every picture a dialog of the road showed a file of the installation",
         EveryDialogPictureFound},
    };
    return rules;
}

}  // namespace workshop
