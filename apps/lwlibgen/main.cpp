// Builds the sample installation's library files from a text list of symbols, so that no binary library
// is kept in the repository.
//
//   lwlibgen LIST LIBRARIES_FOLDER
//
// LIST: one symbol per line, tab-separated: library file (relative to the libraries folder, "\" or "/"
// separators), symbol name, width, depth, height (millimetres), optionally the symbol folder that holds
// it and the parameters FIELD=TEXT of an "LW Frame" object it holds first (a frame partition), or the
// word "profile" or "front"; a sunk symbol (word "sunk") has its box's top 100 below its plane, as the
// worktop accessories that hang under the worktop's top mark themselves; a centred symbol (word "centred")
// has its plan's centre at its insertion point, as a leveller and its plate stand on their axis; "contour=WxD" makes the symbol
// hold a closed "LW NC Contour" of that size at its plan's centre, whose parameters are the FIELD=TEXT
// options (the contour type's fields as the library registers it); "drill=X,Y,D,DEPTH" makes it hold an
// "LW NC Countertop Drilling" from below at (X, Y) of that diameter and depth (a worktop connector's
// pocket; the word may stand more than once); "#" lines are comments. Each symbol is a box: its plan rectangle and an
// extrude of that height; a profile symbol is a flat closed polygon of width by depth (the height is not
// used); a front symbol (a handle) lies before the plane y = 0, from -depth to 0, as a handle stands out
// of the front it sits on. A profile that is also "front" (a frame section) lies at y -depth..0 too: the
// frame builder puts the depth of its members behind the frame plane. A line of two fields, file and "texture NAME" or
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
//
//   lwlibgen --stored-fittings LIST SOURCE TARGET
//
// Writes TARGET, the drawing SOURCE with fitting records as an earlier version stored them. LIST,
// tab-separated lines:
//   fitting OBJECT CODE ID VERSION ARTICLE [NEW-ID]   a copy of the named object's fitting record of that
//        component code and id (CODE/KIND: and that fitting kind, say DOOR/2 a door's hinge beside its
//        plate), with the article id (and component id), written at that record version: only as long as
//        a record of that version was, so that what it lacked is not there. The object keeps only the
//        fitting records of these lines.
//   front OBJECT OLD NEW                              the object's front code with the text OLD made NEW
//
//   lwlibgen --nc-objects LIST SOURCE TARGET
//
// Writes TARGET, a drawing of NC object groups, from SOURCE, a drawing holding one object of every NC
// object type the list names (placed by the library, so that their record formats are the library's);
// those objects are removed. LIST, tab-separated lines:
//   layer NAME                                   a new layer in the top/plan view, made active
//   group [NAME]                                 a new group on the layer; the objects after it go in it
//   subgroup [NAME]                              a new group in the last group; the objects after it go in it
//   text TEXT                                    a text object in the last group (not in its subgroup)
//   object TYPE X Y ANGLE [FIELD=VALUE]...       an object of the type at the point
//   path TYPE X,Y X,Y... [FIELD=VALUE]...        an object of the type whose path is the polygon of the points
//                                                (closed when the last point is the first)

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"
#include "sdk/IHostClasses.h"

namespace fs = std::filesystem;

namespace {

struct Symbol {
    std::string name;
    double width = 0, depth = 0, height = 0;
    std::string kind = {};  // empty for a symbol; "texture" or "hatch"
    std::string folder = {};  // the symbol folder holding the symbol; empty for the top level
    // Parameters (1-based field, text) of an "LW Frame" object that the symbol holds first (a partition).
    std::vector<std::pair<int16_t, std::string>> frameFields = {};
    bool profile = false;  // a flat polygon instead of a box
    bool front = false;    // drawn before the plane y = 0 instead of behind it
    bool sunk = false;     // the box's top at kSunkTop
    bool centred = false;  // its plan centred on its insertion point (a plate that stands on its axis)
    double contourWidth = 0, contourDepth = 0;  // an NC contour at the plan's centre when both are set
    std::vector<std::pair<int16_t, std::string>> contourFields = {};
    struct Drill {
        double x = 0, y = 0, diameter = 0, depth = 0;
    };
    std::vector<Drill> drills = {};
};

constexpr double kSunkTop = -100;
constexpr const char* kContourType = "LW NC Contour";
constexpr const char* kDrillingType = "LW NC Countertop Drilling";

// The worktop drilling's fields in the library's order and kinds.
const std::vector<PluginFieldSpec>& DrillingFields()
{
    namespace T = RecordFieldType;
    static const std::vector<PluginFieldSpec> kFields = {{TXString("Ignore3D"), T::kBoolean, TXString("False"), {}},
                                                         {TXString("Durchmesser"), T::kReal, TXString("0"), {}},
                                                         {TXString("BohrTiefe"), T::kReal, TXString("0"), {}},
                                                         {TXString("DrillingSide"), T::kText, TXString("FromBelow"), {}}};
    return kFields;
}

// The NC contour's fields in the library's order and kinds, so that the library reads them by name.
const std::vector<PluginFieldSpec>& ContourFields()
{
    namespace T = RecordFieldType;
    static const std::vector<PluginFieldSpec> kFields = [] {
        const std::pair<const char*, int16_t> named[] = {
            {"Ignore3D", T::kBoolean}, {"Breite", T::kReal}, {"StartZ", T::kReal}, {"EndZ", T::kReal},
            {"Radiuskorrektur", T::kText}, {"WerkzeugInfo", T::kText}, {"Daten", T::kText},
            {"TascheAusraeumen", T::kBoolean}, {"AnfahrAnweisung", T::kText}, {"AnfahrAnweisungTyp", T::kText},
            {"Anfahrt", T::kReal}, {"AbfahrAnweisung", T::kText}, {"AbfahrAnweisungTyp", T::kText},
            {"Abfahrt", T::kReal}, {"Zustellung", T::kInteger}, {"Vorschub", T::kReal}, {"Konturabstand", T::kReal},
            {"Eintauchen", T::kBoolean}, {"Drehzahl", T::kInteger}, {"Method", T::kText}, {"Ablaufnummer", T::kInteger}};
        std::vector<PluginFieldSpec> fields;
        for (const auto& [name, type] : named)
            fields.push_back({TXString(name), type, type == T::kBoolean ? TXString("False") : type == T::kText ? TXString() : TXString("0"), {}});
        return fields;
    }();
    return kFields;
}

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
    for (const Symbol& s : symbols)
        if (s.contourWidth > 0) {
            lib.RegisterPluginType(kContourType, ContourFields(), nullptr);
            break;
        }
    for (const Symbol& s : symbols)
        if (!s.drills.empty()) {
            lib.RegisterPluginType(kDrillingType, DrillingFields(), nullptr);
            break;
        }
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
        if (s.profile) {
            MCObjectHandle outline = lib.CreatePolygon();
            const double low = s.front ? -s.depth : 0;
            for (WorldPt p : {WorldPt(0, low), WorldPt(s.width, low), WorldPt(s.width, low + s.depth), WorldPt(0, low + s.depth)})
                lib.AddVertex(outline, p, VertexType::kCorner, 0, true);
            lib.SetClosed(outline, true);
            lib.AddToContainer(outline, def);
            continue;
        }
        if (s.contourWidth > 0 && s.contourDepth > 0) {
            // The contour stands at its lower left corner with its path from there, as a drawn contour does:
            // a side that mirrors the path in place keeps it where it was.
            const double left = (s.width - s.contourWidth) / 2, bottom = (s.depth - s.contourDepth) / 2;
            MCObjectHandle contour = lib.CreatePluginObject(kContourType, WorldPt(left, bottom), 0);
            MCObjectHandle path = lib.CreatePolygon();
            for (WorldPt p : {WorldPt(0, 0), WorldPt(s.contourWidth, 0), WorldPt(s.contourWidth, s.contourDepth),
                              WorldPt(0, s.contourDepth)})
                lib.AddVertex(path, p, VertexType::kCorner, 0, true);
            lib.SetClosed(path, true);
            lib.SetPluginPath(contour, path);
            for (const auto& [index, value] : s.contourFields)
                lib.SetRecordField(lib.GetParametricRecord(contour), index, TXString(charsets::Utf8ToCp1252(value)));
            lib.AddToContainer(contour, def);
        }
        for (const Symbol::Drill& d : s.drills) {
            MCObjectHandle drilling = lib.CreatePluginObject(kDrillingType, WorldPt(d.x, d.y), 0);
            const auto record = lib.GetParametricRecord(drilling);
            lib.SetRecordField(record, 2, TXString::FromDouble(d.diameter));
            lib.SetRecordField(record, 3, TXString::FromDouble(d.depth));
            lib.SetRecordField(record, 4, TXString("FromBelow"));
            lib.AddToContainer(drilling, def);
        }
        const WorldRect plan = s.front     ? WorldRect(0, 0, -s.depth, s.width)
                               : s.centred ? WorldRect(s.depth / 2, -s.width / 2, -s.depth / 2, s.width / 2)
                                           : WorldRect(s.depth, 0, 0, s.width);
        lib.AddToContainer(lib.CreateRectangle(plan), def);
        const double bottom = s.sunk ? kSunkTop - s.height : 0;
        MCObjectHandle body = lib.CreateExtrude(bottom, bottom + s.height);
        lib.AddToContainer(lib.CreateRectangle(plan), body);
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
            (key == "leader" ? p.leader : p.trailer) = TXString(charsets::Utf8ToMacRoman(value));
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
            // Cells hold the host character set, as the plug-in hands them over.
            ok = lib.SetWorksheetCell(sheet, number(1), number(2), TXString(charsets::Utf8ToMacRoman(f[3])));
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

// ---- stored fittings ----

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
constexpr uint32_t kFittingTag = MakeTag('B', 'E', 'S', 'L');
constexpr uint32_t kFrontCodeTag = MakeTag('F', 'A', 'C', 'O');
// A stored record: its tag (big-endian) and version, then the component code and id at these offsets.
constexpr size_t kVersionOffset = 4, kCodeOffset = 22, kIdOffset = 26, kRecordHeaderSize = 54;
constexpr size_t kArticleOffset = 54, kArticleSize = 32, kKindOffset = 88;

// Bytes of a fitting record as each version wrote it; the current one writes them all.
size_t FittingRecordSize(int version)
{
    struct Entry { int first, last; size_t bytes; };
    static const Entry kSizes[] = {
        {203, 203, 538}, {204, 204, 546}, {205, 205, 672}, {206, 207, 676}, {208, 208, 677}, {209, 212, 741},
        {213, 214, 805}, {215, 218, 933}, {219, 219, 965}, {220, 220, 1061}, {221, 221, 1125}, {222, 222, 1349},
        {223, 223, 1669}, {224, 224, 1733},
    };
    for (const Entry& e : kSizes)
        if (version >= e.first && version <= e.last)
            return e.bytes;
    return 2054;
}

uint32_t ReadBig32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

void WriteBig32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (24 - 8 * i));
}

uint32_t TagOf(const std::string& text)
{
    return text.size() == 4 ? MakeTag(text[0], text[1], text[2], text[3]) : 0;
}

// The record objects of an object's list whose stored record has the tag.
std::vector<MCObjectHandle> RecordsTagged(hostdoc::HostDrawing& d, MCObjectHandle owner, uint32_t tag)
{
    std::vector<MCObjectHandle> found;
    for (MCObjectHandle h = d.FindDataObject(owner, kRecordObjectTag); h;
         h = d.NextObject(h) ? d.FindDataObjectFrom(d.NextObject(h), kRecordObjectTag) : nullptr) {
        const uint8_t* bytes = d.GetDataObjectBytes(h);
        if (bytes && d.GetDataObjectSize(h) >= kDataObjectPrefixSize + kRecordHeaderSize &&
            ReadBig32(bytes + kDataObjectPrefixSize) == tag)
            found.push_back(h);
    }
    return found;
}

MCObjectHandle NamedObject(hostdoc::HostDrawing& d, const std::string& name)
{
    MCObjectHandle found = nullptr;
    d.Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        if (d.GetObjectName(h).bytes() == name)
            found = h;
        return found != nullptr;
    });
    return found;
}

int WriteStoredFittings(const char* listPath, const char* source, const fs::path& target)
{
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        std::cerr << "lwlibgen: cannot read " << listPath << "\n";
        return 1;
    }
    hostdoc::HostDrawing d;
    std::string error;
    if (!LoadDrawing(d, source, error)) {
        std::cerr << "lwlibgen: " << source << ": " << error << "\n";
        return 1;
    }
    // The fitting records each object had, taken off its list once, before the first line writes one.
    std::map<MCObjectHandle, std::vector<std::vector<uint8_t>>> originals;
    int lineNumber = 0;
    for (std::string line; std::getline(list, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = SplitTabs(line);
        MCObjectHandle object = f.size() > 1 ? NamedObject(d, f[1]) : nullptr;
        bool ok = false;
        if (f[0] == "fitting" && (f.size() == 6 || f.size() == 7) && object) {
            if (!originals.count(object)) {
                std::vector<std::vector<uint8_t>>& kept = originals[object];
                for (MCObjectHandle h : RecordsTagged(d, object, kFittingTag)) {
                    const uint8_t* bytes = d.GetDataObjectBytes(h);
                    kept.emplace_back(bytes, bytes + d.GetDataObjectSize(h));
                    d.DetachAux(h);
                    d.DeleteObject(h, true);
                }
            }
            const size_t slash = f[2].find('/');
            const uint32_t code = TagOf(f[2].substr(0, slash));
            const int kind = slash == std::string::npos ? -1 : std::atoi(f[2].c_str() + slash + 1);
            const int32_t id = std::atoi(f[3].c_str());
            const int version = std::atoi(f[4].c_str());
            for (const std::vector<uint8_t>& original : originals[object]) {
                const uint8_t* r = original.data() + kDataObjectPrefixSize;
                if (original.size() < kDataObjectPrefixSize + kArticleOffset + kArticleSize ||
                    ReadBig32(r + kCodeOffset) != code || int32_t(ReadBig32(r + kIdOffset)) != id ||
                    (kind >= 0 && (r[kKindOffset] << 8 | r[kKindOffset + 1]) != kind))
                    continue;
                const size_t size = std::min(FittingRecordSize(version), original.size() - kDataObjectPrefixSize);
                MCObjectHandle h = d.NewDataObject(object, kRecordObjectTag, kDataObjectPrefixSize + size);
                uint8_t* bytes = h ? d.GetDataObjectBytes(h) : nullptr;
                if (!bytes || f[5].size() >= kArticleSize)
                    break;
                std::copy(r, r + size, bytes + kDataObjectPrefixSize);
                uint8_t* w = bytes + kDataObjectPrefixSize;
                w[kVersionOffset] = uint8_t(version >> 8);
                w[kVersionOffset + 1] = uint8_t(version);
                std::fill(w + kArticleOffset, w + kArticleOffset + kArticleSize, 0);
                std::copy(f[5].begin(), f[5].end(), w + kArticleOffset);
                if (f.size() == 7)
                    WriteBig32(w + kIdOffset, uint32_t(std::atol(f[6].c_str())));
                ok = true;
                break;
            }
        } else if (f[0] == "front" && f.size() == 4 && object && !f[2].empty()) {
            for (MCObjectHandle h : RecordsTagged(d, object, kFrontCodeTag)) {
                const size_t start = kDataObjectPrefixSize + kRecordHeaderSize;
                const uint8_t* bytes = d.GetDataObjectBytes(h);
                std::string code(reinterpret_cast<const char*>(bytes) + start,
                                 strnlen(reinterpret_cast<const char*>(bytes) + start, d.GetDataObjectSize(h) - start));
                const size_t at = code.find(f[2]);
                if (at == std::string::npos)
                    continue;
                code.replace(at, f[2].size(), f[3]);
                if (!d.ResizeDataObject(h, start + code.size() + 1))
                    break;
                uint8_t* w = d.GetDataObjectBytes(h) + start;
                std::copy(code.begin(), code.end(), w);
                w[code.size()] = 0;
                ok = true;
                break;
            }
        }
        if (!ok) {
            std::cerr << listPath << ":" << lineNumber << ": no such object, record or text: " << line << "\n";
            return 1;
        }
    }
    return SaveLibrary(d, target) ? 0 : 1;
}


// Sets the named fields of the object's record; false (with the field named) for a field its type lacks.
bool SetNamedFields(hostdoc::HostDrawing& d, MCObjectHandle object, const std::vector<std::string>& fields,
                    size_t first, std::string& error)
{
    MCObjectHandle record = d.GetParametricRecord(object);
    for (size_t i = first; i < fields.size(); ++i) {
        const size_t eq = fields[i].find('=');
        const int16_t index = eq == std::string::npos || !record
                                  ? int16_t(0)
                                  : d.FindRecordField(record, TXString(fields[i].substr(0, eq).c_str()));
        if (index <= 0 ||
            !d.SetRecordField(record, index, TXString(charsets::Utf8ToCp1252(fields[i].substr(eq + 1))))) {
            error = "no such field: " + fields[i];
            return false;
        }
    }
    return true;
}

bool ParsePoint(const std::string& text, WorldPt& p)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    char* end = nullptr;
    p.x = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + comma)
        return false;
    p.y = std::strtod(text.c_str() + comma + 1, &end);
    return *end == 0;
}

// Calls `each` with the tab-separated fields of every line of a list that is neither empty nor a comment,
// and a `fail` that names the line on standard error and answers 1; a non-zero answer of `each` ends the
// walk with it.
using ListLineStep = std::function<int(const std::vector<std::string>& f, const std::function<int(const std::string&)>& fail)>;
int ForEachListLine(std::istream& list, const char* listPath, const ListLineStep& each)
{
    int lineNumber = 0;
    for (std::string line; std::getline(list, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        auto fail = [&](const std::string& why) {
            std::cerr << listPath << ":" << lineNumber << ": " << why << ": " << line << "\n";
            return 1;
        };
        if (const int rc = each(SplitTabs(line), fail))
            return rc;
    }
    return 0;
}

int WriteNCObjects(const char* listPath, const char* source, const fs::path& target)
{
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        std::cerr << "lwlibgen: cannot read " << listPath << "\n";
        return 1;
    }
    hostdoc::HostDrawing d;
    std::string error;
    if (!LoadDrawing(d, source, error)) {
        std::cerr << "lwlibgen: " << source << ": " << error << "\n";
        return 1;
    }
    // The sample objects gave their formats; they are not part of the drawing.
    std::vector<MCObjectHandle> samples;
    d.Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        if (d.GetObjectType(h) == ObjectType::kPluginObject)
            samples.push_back(h);
        return false;
    });
    for (MCObjectHandle h : samples)
        d.DeleteObject(h, false);
    MCObjectHandle layer = nullptr, group = nullptr, outer = nullptr;
    const int rc = ForEachListLine(list, listPath, [&](const std::vector<std::string>& f, const auto& fail) {
        if (f[0] == "layer" && f.size() == 2) {
            layer = d.CreateLayer(TXString(charsets::Utf8ToCp1252(f[1])));
            if (!layer)
                return fail("the layer was refused");
            d.SetActiveLayer(layer);
            d.SetLayerViewCode(layer, StandardView::kTopPlan);
            group = outer = nullptr;
        } else if (f[0] == "group" && f.size() <= 2) {
            if (!layer)
                return fail("a group needs a layer");
            group = outer = d.CreateGroup();
            if (f.size() == 2 && d.SetObjectName(group, TXString(charsets::Utf8ToCp1252(f[1]))) != 0)
                return fail("the name was refused");
        } else if (f[0] == "subgroup" && f.size() <= 2) {
            if (!outer)
                return fail("a subgroup needs a group");
            group = d.CreateGroup();
            if (!group || !d.AddToContainer(group, outer))
                return fail("the group refused the subgroup");
            if (f.size() == 2 && d.SetObjectName(group, TXString(charsets::Utf8ToCp1252(f[1]))) != 0)
                return fail("the name was refused");
        } else if (f[0] == "text" && f.size() == 2) {
            if (!outer)
                return fail("a text needs a group");
            MCObjectHandle text = d.CreateText(WorldPt(0, 0), TXString(charsets::Utf8ToCp1252(f[1])));
            if (!text || !d.AddToContainer(text, outer))
                return fail("the group refused the text");
        } else if ((f[0] == "object" && f.size() >= 5) || (f[0] == "path" && f.size() >= 3)) {
            if (!layer)
                return fail("an object needs a layer");
            const TXString type(charsets::Utf8ToCp1252(f[1]));
            if (!d.GetRecordFormat(type))
                return fail("the source drawing has no object of the type");
            MCObjectHandle object = nullptr;
            size_t first = 0;
            if (f[0] == "object") {
                WorldPt at;
                if (!ParsePoint(f[2] + "," + f[3], at))
                    return fail("expected X and Y");
                object = d.CreatePluginObject(type, at, std::strtod(f[4].c_str(), nullptr));
                first = 5;
            } else {
                std::vector<WorldPt> points;
                std::stringstream words(f[2]);
                for (std::string word; words >> word;) {
                    WorldPt p;
                    if (!ParsePoint(word, p))
                        return fail("expected points X,Y");
                    points.push_back(p);
                }
                const bool closed = points.size() > 2 && points.front() == points.back();
                if (closed)
                    points.pop_back();
                if (points.size() < 2)
                    return fail("a path needs two points");
                MCObjectHandle polygon = d.CreatePolygon();
                for (const WorldPt& p : points)
                    d.AddVertex(polygon, p, VertexType::kCorner, 0, true);
                d.SetClosed(polygon, closed);
                object = d.CreatePluginObject(type, WorldPt(0, 0), 0);
                // The object's path, kept apart from its members, so that a reset keeps it.
                if (object && !d.SetPluginPath(object, polygon))
                    return fail("the outline was refused");
                first = 3;
            }
            if (!object)
                return fail("the object was refused");
            if (!SetNamedFields(d, object, f, first, error))
                return fail(error);
            if (group && !d.AddToContainer(object, group))
                return fail("the group refused the object");
        } else {
            return fail("expected layer, group, subgroup, text, object or path");
        }
        return 0;
    });
    if (rc)
        return rc;
    return SaveLibrary(d, target) ? 0 : 1;
}

// A drawing of plain shapes, every one selected (the sample of "Create NC Machinings"). Lines of the list:
// layer NAME; rect LEFT BOTTOM RIGHT TOP; circle X Y R; line X1 Y1 X2 Y2; polyline X,Y X,Y...;
// roundrect X Y LENGTH WIDTH DIAMETER_X DIAMETER_Y; text X Y TEXT.
int WriteShapes(const char* listPath, const fs::path& target)
{
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        std::cerr << "lwlibgen: cannot read " << listPath << "\n";
        return 1;
    }
    hostdoc::HostDrawing d;
    d.Clear();
    bool haveLayer = false;
    const int rc = ForEachListLine(list, listPath, [&](const std::vector<std::string>& f, const auto& fail) {
        auto num = [&](size_t i) { return i < f.size() ? std::strtod(f[i].c_str(), nullptr) : 0.0; };
        MCObjectHandle shape = nullptr;
        if (f[0] == "layer" && f.size() == 2) {
            const MCObjectHandle layer = haveLayer ? d.CreateLayer(TXString(charsets::Utf8ToCp1252(f[1]))) : d.FirstLayer();
            if (!layer)
                return fail("the layer was refused");
            if (!haveLayer)
                d.SetObjectName(layer, TXString(charsets::Utf8ToCp1252(f[1])));
            haveLayer = true;
            d.SetActiveLayer(layer);
            d.SetLayerViewCode(layer, StandardView::kTopPlan);
            return 0;
        }
        if (!haveLayer)
            return fail("a shape needs a layer");
        if (f[0] == "rect" && f.size() == 5)
            shape = d.CreateRectangle(WorldRect(num(4), num(1), num(2), num(3)));
        else if (f[0] == "circle" && f.size() == 4)
            shape = d.CreateArc(WorldRect(num(2) + num(3), num(1) - num(3), num(2) - num(3), num(1) + num(3)), 0, 360);
        else if (f[0] == "line" && f.size() == 5)
            shape = d.CreateLine(WorldPt(num(1), num(2)), WorldPt(num(3), num(4)));
        else if (f[0] == "roundrect" && f.size() == 7)
            shape = d.CreateRoundRect(WorldPt(num(1), num(2)), WorldPt(1, 0), num(3), num(4), num(5), num(6));
        else if (f[0] == "text" && f.size() == 4)
            shape = d.CreateText(WorldPt(num(1), num(2)), TXString(charsets::Utf8ToCp1252(f[3])));
        else if (f[0] == "polyline" && f.size() == 2) {
            shape = d.CreatePolyline();
            std::stringstream words(f[1]);
            for (std::string word; words >> word;) {
                WorldPt p;
                if (!ParsePoint(word, p))
                    return fail("expected points X,Y");
                d.AddVertex(shape, p, VertexType::kCorner, 0, true);
            }
        } else
            return fail("expected layer, rect, circle, line, polyline, roundrect or text");
        if (!shape)
            return fail("the shape was refused");
        d.SetSelected(shape, true);
        return 0;
    });
    if (rc)
        return rc;
    return SaveLibrary(d, target) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--worksheets")
        return WriteWorksheets(argv[2], argv[3]);
    if (argc == 5 && std::string(argv[1]) == "--stored-fittings")
        return WriteStoredFittings(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::string(argv[1]) == "--shapes")
        return WriteShapes(argv[2], argv[3]);
    if (argc == 5 && std::string(argv[1]) == "--nc-objects")
        return WriteNCObjects(argv[2], argv[3], argv[4]);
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
            if (f[i] == "profile") {
                s.profile = true;
                continue;
            }
            if (f[i] == "front") {
                s.front = true;
                continue;
            }
            if (f[i] == "sunk") {
                s.sunk = true;
                continue;
            }
            if (f[i] == "centred") {
                s.centred = true;
                continue;
            }
            if (f[i].rfind("contour=", 0) == 0) {
                const std::string size = f[i].substr(8);
                const size_t x = size.find('x');
                s.contourWidth = x == std::string::npos ? 0 : std::strtod(size.c_str(), nullptr);
                s.contourDepth = x == std::string::npos ? 0 : std::strtod(size.c_str() + x + 1, nullptr);
                if (s.contourWidth <= 0 || s.contourDepth <= 0) {
                    std::cerr << argv[1] << ":" << lineNumber << ": expected contour=WIDTHxDEPTH: " << f[i] << "\n";
                    return 1;
                }
                continue;
            }
            if (f[i].rfind("drill=", 0) == 0) {
                Symbol::Drill d;
                if (std::sscanf(f[i].c_str() + 6, "%lf,%lf,%lf,%lf", &d.x, &d.y, &d.diameter, &d.depth) != 4 ||
                    d.diameter <= 0 || d.depth <= 0) {
                    std::cerr << argv[1] << ":" << lineNumber << ": expected drill=X,Y,DIAMETER,DEPTH: " << f[i] << "\n";
                    return 1;
                }
                s.drills.push_back(d);
                continue;
            }
            const size_t eq = f[i].find('=');
            const int field = eq == std::string::npos ? 0 : std::atoi(f[i].substr(0, eq).c_str());
            const int fieldCount = s.contourWidth > 0 ? int(ContourFields().size()) : kFrameFieldCount;
            if (field < 1 || field > fieldCount) {
                std::cerr << argv[1] << ":" << lineNumber << ": expected a frame field FIELD=TEXT, profile or front: " << f[i]
                          << "\n";
                return 1;
            }
            (s.contourWidth > 0 ? s.contourFields : s.frameFields).emplace_back(int16_t(field), f[i].substr(eq + 1));
        }
        libraries[file].push_back(s);
    }
    for (const auto& [file, symbols] : libraries)
        if (!WriteLibrary(fs::path(argv[2]) / file, symbols))
            return 1;
    return 0;
}
