// Builds the sample installation's library files from a text list of symbols, so that no binary library
// is kept in the repository.
//
//   lwlibgen LIST LIBRARIES_FOLDER
//
// LIST: one symbol per line, tab-separated: library file (relative to the libraries folder, "\" or "/"
// separators), symbol name, width, depth, height (millimetres), optionally the symbol folder that holds
// it and the parameters FIELD=TEXT of an "LW Frame" object it holds first (a frame partition); "#" lines
// are comments. Each symbol is a box: its plan rectangle and an extrude of that height. A line of two fields, file and "texture NAME" or
// "hatch NAME", adds that resource; a line of the file alone makes it exist, empty if nothing else names
// it. A library file is written only when its text changed, so the build does not touch files that are
// up to date.
//
//   lwlibgen --worksheets LIST LIBRARY_FILE
//
// LIST describes worksheets (list templates), tab-separated lines:
//   sheet NAME ROWS COLUMNS       starts a worksheet; the lines after it fill it
//   window LEFT TOP RIGHT BOTTOM
//   var NUMBER bool|real|text VALUE
//   width COLUMN WIDTH, height ROW HEIGHT
//   merge FIRST-ROW FIRST-COLUMN LAST-ROW LAST-COLUMN
//   cell ROW COLUMN CONTENT [PROPERTY]...   properties: text=FONT/SIZE/STYLE, borders=TLBR (0 or 1 each),
//        number=STYLE/ACCURACY, leader=TEXT, trailer=TEXT, align=H/V, fill=STYLE/BACK/FORE/PATTERN,
//        color=INDEX, angle=DEGREES, wrap
// Rows and columns count from 1. Texts are UTF-8 and stored in the host's characters.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"

namespace fs = std::filesystem;

namespace {

struct Symbol {
    std::string name;
    double width = 0, depth = 0, height = 0;
    std::string kind;  // empty for a symbol; "texture" or "hatch"
    std::string folder;  // the symbol folder holding the symbol; empty for the top level
    // Parameters (1-based field, text) of an "LW Frame" object that the symbol holds first (a partition).
    std::vector<std::pair<int16_t, std::string>> frameFields;
};

constexpr int16_t kFrameFieldCount = 20;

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

bool SaveLibrary(hostdoc::HostDrawing& lib, const fs::path& file);

bool WriteLibrary(const fs::path& file, const std::vector<Symbol>& symbols)
{
    hostdoc::HostDrawing lib;
    std::vector<PluginFieldSpec> frameFields;
    for (int16_t i = 1; i <= kFrameFieldCount; ++i)
        frameFields.push_back({TXString("Field") << i, RecordFieldType::kText, TXString()});
    lib.RegisterPluginType("LW Frame", frameFields, nullptr);
    for (const Symbol& s : symbols) {
        if (s.kind == "texture" ? lib.CreateTexture(TXString(s.name)) != 0
            : s.kind == "hatch" ? lib.CreateHatch(TXString(s.name)) != nullptr
                                : false)
            continue;
        if (!s.kind.empty()) {
            std::cerr << "lwlibgen: " << s.kind << " refused: " << s.name << "\n";
            return false;
        }
        MCObjectHandle folder = nullptr;
        if (!s.folder.empty()) {
            const TXString folderName(charsets::Utf8ToCp1252(s.folder));
            folder = lib.GetNamedObject(folderName);
            if (!folder)
                folder = lib.CreateSymbolFolder(folderName, nullptr);
        }
        MCObjectHandle def = lib.CreateSymbolDefinition(TXString(s.name), folder);
        if (!def) {
            std::cerr << "lwlibgen: symbol name refused: " << s.name << "\n";
            return false;
        }
        if (!s.frameFields.empty()) {
            MCObjectHandle frame = lib.CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
            for (const auto& [index, value] : s.frameFields)
                lib.SetRecordField(lib.GetParametricRecord(frame), index, TXString(charsets::Utf8ToCp1252(value)));
            lib.AddToContainer(frame, def);
        }
        lib.AddToContainer(lib.CreateRectangle(WorldRect(s.depth, 0, 0, s.width)), def);
        MCObjectHandle body = lib.CreateExtrude(0, s.height);
        lib.AddToContainer(lib.CreateRectangle(WorldRect(s.depth, 0, 0, s.width)), body);
        lib.AddToContainer(body, def);
    }
    return SaveLibrary(lib, file);
}

bool SaveLibrary(hostdoc::HostDrawing& lib, const fs::path& file)
{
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


// Splits "a/b/c" into numbers.
std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '/');)
        out.push_back(std::atoi(part.c_str()));
    return out;
}

bool CellProperty(hostdoc::HostDrawing& lib, MCObjectHandle sheet, int32_t row, int32_t column, const std::string& token)
{
    const WorksheetCellRange at{row, column, row, column};
    const size_t eq = token.find('=');
    const std::string key = token.substr(0, eq), value = eq == std::string::npos ? "" : token.substr(eq + 1);
    WorksheetCellProperty p;
    const std::vector<int> n = Numbers(value);
    auto set = [&](WorksheetCellProperty::Kind kind, size_t count) {
        if (n.size() != count)
            return false;
        p.kind = kind;
        for (size_t i = 0; i < count; ++i)
            p.values[i] = int16_t(n[i]);
        return lib.SetWorksheetCellProperty(sheet, at, p);
    };
    if (key == "text") return set(WorksheetCellProperty::kTextFormat, 3);
    if (key == "fill") return set(WorksheetCellProperty::kFill, 4);
    if (key == "color") return set(WorksheetCellProperty::kTextColor, 1);
    if (key == "angle") return set(WorksheetCellProperty::kTextAngle, 1);
    if (key == "wrap") { p.kind = WorksheetCellProperty::kWrapText; p.values[0] = 1; return lib.SetWorksheetCellProperty(sheet, at, p); }
    if (key == "align") {
        if (n.size() != 2) return false;
        p.kind = WorksheetCellProperty::kAlignment; p.values[0] = int16_t(n[0]);
        lib.SetWorksheetCellProperty(sheet, at, p);
        p.kind = WorksheetCellProperty::kVerticalAlignment; p.values[0] = int16_t(n[1]);
        return lib.SetWorksheetCellProperty(sheet, at, p);
    }
    if (key == "borders") {
        if (value.size() != 4) return false;
        p.kind = WorksheetCellProperty::kBorders;
        for (size_t i = 0; i < 4; ++i) p.borders[i] = value[i] == '1';
        return lib.SetWorksheetCellProperty(sheet, at, p);
    }
    if (key == "number" || key == "leader" || key == "trailer") {
        p.kind = WorksheetCellProperty::kNumberFormat;
        lib.GetWorksheetCellProperty(sheet, row, column, p);
        if (key == "number") {
            if (n.size() != 2) return false;
            p.values[0] = int16_t(n[0]);
            p.values[1] = int16_t(n[1]);
        } else {
            (key == "leader" ? p.leader : p.trailer) = TXString(charsets::Utf8ToCp1252(value));
        }
        return lib.SetWorksheetCellProperty(sheet, at, p);
    }
    return false;
}

int WriteWorksheets(const char* listPath, const fs::path& file)
{
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        std::cerr << "lwlibgen: cannot read " << listPath << "\n";
        return 1;
    }
    hostdoc::HostDrawing lib;
    MCObjectHandle sheet = nullptr;
    int lineNumber = 0;
    for (std::string line; std::getline(list, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = SplitTabs(line);
        auto number = [&](size_t i) { return i < f.size() ? std::atoi(f[i].c_str()) : 0; };
        bool ok = false;
        const std::string& what = f[0];
        if (what == "sheet" && f.size() == 4) {
            sheet = lib.CreateWorksheet(TXString(charsets::Utf8ToCp1252(f[1])), number(2), number(3));
            ok = sheet != nullptr;
        } else if (!sheet) {
            ok = false;
        } else if (what == "window" && f.size() == 5) {
            ok = lib.SetWorksheetWindow(sheet, {number(1), number(2), number(3), number(4)});
        } else if (what == "var" && f.size() == 4) {
            ObjectVariable v;
            v.kind = f[2] == "bool" ? ObjectVariable::kBool : f[2] == "real" ? ObjectVariable::kReal : ObjectVariable::kText;
            v.boolValue = f[3] == "1";
            v.realValue = std::strtod(f[3].c_str(), nullptr);
            v.text = TXString(charsets::Utf8ToCp1252(f[3]));
            ok = lib.SetObjectVariable(sheet, int16_t(number(1)), v);
        } else if (what == "width" && f.size() == 3) {
            ok = lib.SetWorksheetColumnWidth(sheet, number(1), number(1), int16_t(number(2)));
        } else if (what == "height" && f.size() == 3) {
            ok = lib.SetWorksheetRowHeight(sheet, number(1), number(1), int16_t(number(2)), true, false);
        } else if (what == "merge" && f.size() == 5) {
            ok = lib.MergeWorksheetCells(sheet, {number(1), number(2), number(3), number(4)});
        } else if (what == "cell" && f.size() >= 4) {
            ok = lib.SetWorksheetCell(sheet, number(1), number(2), TXString(charsets::Utf8ToCp1252(f[3])));
            for (size_t i = 4; i < f.size() && ok; ++i)
                ok = CellProperty(lib, sheet, number(1), number(2), f[i]);
        }
        if (!ok) {
            std::cerr << listPath << ":" << lineNumber << ": not a worksheet line this tool reads: " << line << "\n";
            return 1;
        }
    }
    for (MCObjectHandle h : lib.GetWorksheets())
        lib.ResetObject(h);
    return SaveLibrary(lib, file) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--worksheets")
        return WriteWorksheets(argv[2], argv[3]);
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
        if (f.size() < 5 || !SafeRelative(fs::path(file))) {
            std::cerr << argv[1] << ":" << lineNumber << ": expected library, symbol, width, depth, height\n";
            return 1;
        }
        Symbol s{f[1], std::strtod(f[2].c_str(), nullptr), std::strtod(f[3].c_str(), nullptr),
                 std::strtod(f[4].c_str(), nullptr)};
        if (f.size() > 5)
            s.folder = f[5];
        for (size_t i = 6; i < f.size(); ++i) {
            const size_t eq = f[i].find('=');
            const int field = eq == std::string::npos ? 0 : std::atoi(f[i].substr(0, eq).c_str());
            if (field < 1 || field > kFrameFieldCount) {
                std::cerr << argv[1] << ":" << lineNumber << ": expected a frame field FIELD=TEXT: " << f[i] << "\n";
                return 1;
            }
            s.frameFields.emplace_back(int16_t(field), f[i].substr(eq + 1));
        }
        libraries[file].push_back(s);
    }
    for (const auto& [file, symbols] : libraries)
        if (!WriteLibrary(fs::path(argv[2]) / file, symbols))
            return 1;
    return 0;
}
