// Builds the sample installation's library files from a text list of symbols, so that no binary library
// is kept in the repository.
//
//   lwlibgen LIST LIBRARIES_FOLDER
//
// LIST: one symbol per line, tab-separated: library file (relative to the libraries folder, "\" or "/"
// separators), symbol name, width, depth, height (millimetres); "#" lines are comments. Each symbol is a
// box: its plan rectangle and an extrude of that height. A line of two fields, file and "texture NAME" or
// "hatch NAME", adds that resource; a line of the file alone makes it exist, empty if nothing else names
// it. A library file is written only when its text changed, so the build does not touch files that are
// up to date.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/HostDrawing.h"

namespace fs = std::filesystem;

namespace {

struct Symbol {
    std::string name;
    double width = 0, depth = 0, height = 0;
    std::string kind;  // empty for a symbol; "texture" or "hatch"
};

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

bool SafeRelative(const fs::path& path)
{
    if (path.empty() || path.is_absolute())
        return false;
    for (const fs::path& part : path)
        if (part == "..")
            return false;
    return true;
}

bool WriteLibrary(const fs::path& file, const std::vector<Symbol>& symbols)
{
    hostdoc::HostDrawing lib;
    for (const Symbol& s : symbols) {
        if (s.kind == "texture" ? lib.CreateTexture(TXString(s.name)) != 0
            : s.kind == "hatch" ? lib.CreateHatch(TXString(s.name)) != nullptr
                                : false)
            continue;
        if (!s.kind.empty()) {
            std::cerr << "lwlibgen: " << s.kind << " refused: " << s.name << "\n";
            return false;
        }
        MCObjectHandle def = lib.CreateSymbolDefinition(TXString(s.name), nullptr);
        if (!def) {
            std::cerr << "lwlibgen: symbol name refused: " << s.name << "\n";
            return false;
        }
        lib.AddToContainer(lib.CreateRectangle(WorldRect(s.depth, 0, 0, s.width)), def);
        MCObjectHandle body = lib.CreateExtrude(0, s.height);
        lib.AddToContainer(lib.CreateRectangle(WorldRect(s.depth, 0, 0, s.width)), body);
        lib.AddToContainer(body, def);
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temporary = file.string() + ".new";
    std::string error;
    if (!SaveDrawing(lib, temporary.string(), error)) {
        std::cerr << "lwlibgen: " << file.string() << ": " << error << "\n";
        return false;
    }
    // Keep the older file (and its time) when only the file's own bytes would differ.
    if (fs::exists(file, ec) && DumpDrawing(lib) == [&] {
            hostdoc::HostDrawing old;
            std::string e;
            return LoadDrawing(old, file.string(), e) ? DumpDrawing(old) : std::string();
        }()) {
        fs::remove(temporary, ec);
        return true;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        std::cerr << "lwlibgen: " << file.string() << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: lwlibgen LIST LIBRARIES_FOLDER\n";
        return 2;
    }
    std::ifstream list(argv[1], std::ios::binary);
    if (!list) {
        std::cerr << "lwlibgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<std::string, std::vector<Symbol>> libraries;
    int lineNumber = 0;
    for (std::string line; std::getline(list, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = SplitTabs(line);
        std::string file = f.empty() ? std::string() : f[0];
        for (char& ch : file)
            if (ch == '\\')
                ch = '/';
        const bool resource = f.size() == 2 && (f[1].rfind("texture ", 0) == 0 || f[1].rfind("hatch ", 0) == 0);
        if ((f.size() == 1 || resource) && SafeRelative(fs::path(file))) {
            std::vector<Symbol>& entries = libraries[file];
            if (resource) {
                const size_t blank = f[1].find(' ');
                entries.push_back(Symbol{f[1].substr(blank + 1), 0, 0, 0, f[1].substr(0, blank)});
            }
            continue;
        }
        if (f.size() != 5 || !SafeRelative(fs::path(file))) {
            std::cerr << argv[1] << ":" << lineNumber << ": expected library, symbol, width, depth, height\n";
            return 1;
        }
        Symbol s{f[1], std::strtod(f[2].c_str(), nullptr), std::strtod(f[3].c_str(), nullptr),
                 std::strtod(f[4].c_str(), nullptr)};
        libraries[file].push_back(s);
    }
    for (const auto& [file, symbols] : libraries)
        if (!WriteLibrary(fs::path(argv[2]) / file, symbols))
            return 1;
    return 0;
}
