#pragma once
// Reading what the kitchen road writes, for tests that hold the outputs against each other: the exported
// worksheets (CSV), the parts export (semicolon CSV) and the boards of a drawing dump (the parts' stored
// cutting-list records).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The bytes of a text as upper-case hex digits, as the drawing dump shows record payloads.
inline std::string HexBytes(const std::string& text)
{
    std::string hex;
    for (const char c : text)
        hex += "0123456789ABCDEF"[(c >> 4) & 15], hex += "0123456789ABCDEF"[c & 15];
    return hex;
}

namespace road {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

// Delimited text with quoted cells (a doubled quote inside quotes is one quote); CR LF or LF lines.
inline Table ParseDelimited(const std::string& text, char delimiter)
{
    Table rows;
    Row row;
    std::string cell;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true, any = true;
        } else if (c == delimiter) {
            row.push_back(cell), cell.clear(), any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.push_back(cell), rows.push_back(row);
            row.clear(), cell.clear(), any = false;
        } else {
            cell += c, any = true;
        }
    }
    if (any || !cell.empty())
        row.push_back(cell), rows.push_back(row);
    return rows;
}

inline std::string Cell(const Row& row, size_t column) { return column < row.size() ? row[column] : std::string(); }

inline bool IsBlank(const Row& row)
{
    for (const std::string& c : row)
        if (!c.empty())
            return false;
    return true;
}

// The first row holding every one of the texts as a whole cell; -1 when none does.
inline int FindRow(const Table& t, const std::vector<std::string>& texts, size_t from = 0)
{
    for (size_t r = from; r < t.size(); ++r) {
        bool all = true;
        for (const std::string& text : texts) {
            bool found = false;
            for (const std::string& c : t[r])
                found = found || c == text;
            all = all && found;
        }
        if (all)
            return int(r);
    }
    return -1;
}

inline int Column(const Row& header, const std::string& text)
{
    for (size_t c = 0; c < header.size(); ++c)
        if (header[c] == text)
            return int(c);
    return -1;
}

// A shown number: an empty cell shows zero, a decimal comma counts as a point.
inline double Number(std::string text)
{
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

// Half a step of the last digit the text shows: the most a correctly rounded display differs by.
inline double HalfStep(const std::string& text)
{
    const size_t dot = text.find_first_of(".,");
    const size_t decimals = dot == std::string::npos ? 0 : text.size() - dot - 1;
    return 0.5 * std::pow(10.0, -double(decimals));
}

// Whether the text is the value rounded to the digits it shows.
inline bool Shows(const std::string& text, double value)
{
    return std::fabs(Number(text) - value) <= HalfStep(text) + 1e-9;
}

// The front code of the first unit's front record ("FACO" data object) in a drawing dump, from its first
// division letter; empty without one.
inline std::string FrontCodeOfDump(const std::string& dump)
{
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("record=FACO/200 payload=([0-9A-F]+)")))
        return {};
    std::string bytes;
    const std::string hex = m[1];
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    const size_t start = bytes.find_first_of("VH", 44);
    return start == std::string::npos ? std::string() : bytes.substr(start, bytes.find('\0', start) - start);
}

// One board of the drawing as its stored cutting-list record ("FRCL" data object, record "CTLI")
// gives it. Dimensions are the record's; which of length and width runs along the grain is the lists'.
struct Board {
    std::string article, material;
    std::string edges[4];      // edge-banding articles of edges 1 to 4
    std::string coverings[2];  // covering articles of faces 1 and 2
    int16_t kind = 0;
    double length = 0, width = 0, thickness = 0;
    int32_t quantity = 0;
    bool derived = false;     // made by the cabinet, not entered by hand
    uint8_t listLetter = 0;   // the builder's list letter
};

// Offsets of the stored record (big-endian numbers, NUL-ended texts of 50 bytes).
namespace ctli {
constexpr size_t kArticle = 54, kMaterial = 104, kEdge1 = 154, kCovering1 = 386, kText = 50, kKind = 742,
                 kLength = 744, kWidth = 752, kThickness = 760, kQuantity = 768, kDerived = 1030, kBodyRunType = 1046,
                 kBodyRunCode = 1050, kBodyRunLayout = 1054, kListLetter = 1768, kAutoUpdate = 1776, kSize = 2218;
}

inline std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16));
    return bytes;
}

inline uint64_t BigEndian(const std::string& b, size_t at, size_t width)
{
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i)
        v = v << 8 | uint8_t(b[at + i]);
    return v;
}

inline Board DecodeBoard(const std::string& b)
{
    auto text = [&b](size_t at) { return std::string(b.c_str() + at, strnlen(b.c_str() + at, ctli::kText)); };
    auto real = [&b](size_t at) {
        const uint64_t bits = BigEndian(b, at, 8);
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    };
    Board board;
    board.article = text(ctli::kArticle);
    board.material = text(ctli::kMaterial);
    for (size_t e = 0; e < 4; ++e)
        board.edges[e] = text(ctli::kEdge1 + e * ctli::kText);
    for (size_t f = 0; f < 2; ++f)
        board.coverings[f] = text(ctli::kCovering1 + f * ctli::kText);
    board.kind = int16_t(BigEndian(b, ctli::kKind, 2));
    board.length = real(ctli::kLength);
    board.width = real(ctli::kWidth);
    board.thickness = real(ctli::kThickness);
    // The record keeps the sizes in the frame its part was built in: the scribes and the other boards
    // built as sides of their width hold their own thickness in the length slot, the wood strips on the
    // side scribes in the width slot (a mitred top scribe and a cornice strip are built as plain boards).
    // The three body-run numbers are stored little-endian while all lie in their ranges (type and code 0 to
    // 6, layout 0 to 2); a record of the other order shows them out of range and is read big-endian.
    const auto little = [&b](size_t at) {
        uint32_t v = 0;
        for (size_t i = 4; i-- > 0;)
            v = v << 8 | uint8_t(b[at + i]);
        return int32_t(v);
    };
    int32_t runType = little(ctli::kBodyRunType), runCode = little(ctli::kBodyRunCode);
    int32_t layout = little(ctli::kBodyRunLayout);
    if (uint32_t(runType) > 6 || uint32_t(runCode) > 6 || uint32_t(layout) > 2) {
        runType = int32_t(BigEndian(b, ctli::kBodyRunType, 4));
        runCode = int32_t(BigEndian(b, ctli::kBodyRunCode, 4));
        layout = int32_t(std::max(BigEndian(b, ctli::kBodyRunLayout, 4) & 0xff, BigEndian(b, ctli::kBodyRunLayout, 1)));
    }
    const auto oneOf = [k = board.kind](std::initializer_list<int> kinds) {
        return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
    };
    // A derived record kept up to date with its body (a frame object's stiles and rails) holds them as
    // listed.
    board.derived = b[ctli::kDerived] != 0;
    const bool asListed = board.derived && b[ctli::kAutoUpdate] != 0;
    if (!asListed && oneOf({9, 14, 15, 33, 34, 35, 43, 44, 45, 47, 50, 56, 57, 58, 63, 64}) &&
        !(board.kind == 35 && runType == 4)) {
        const double l = board.length;
        board.length = board.width, board.width = board.thickness, board.thickness = l;
    } else if (oneOf({51, 52}) && runCode == 0) {
        std::swap(board.width, board.thickness);
    } else if (oneOf({1, 2, 6, 19, 29, 32}) && layout == 0) {
        // A polygonal unit's boards are built in the frame of body-run layout 0: its bottoms, tops and
        // shelves hold their thickness in the width slot, their depth in the thickness slot.
        std::swap(board.width, board.thickness);
    } else if (oneOf({0, 5, 10, 17, 18, 31, 36, 37, 38, 40}) && layout == 2) {
        // A unit on a side-view polygon builds in the frame of layout 2: its sides, partitions and the
        // plinth's pieces that run back hold their thickness in the length slot, their depth in the thickness slot.
        std::swap(board.length, board.thickness);
    }
    board.quantity = int32_t(BigEndian(b, ctli::kQuantity, 4));
    board.listLetter = uint8_t(b[ctli::kListLetter]);
    return board;
}

// The cutting-list records of a drawing dump, of every object not marked to stay out of the cutting list.
inline std::vector<Board> RecordsOfDump(const std::string& dump)
{
    struct Owner {
        std::vector<std::string> records;  // a frame's bead holds one per side
        bool ignored = false;
    };
    std::vector<Owner> owners;
    std::map<size_t, size_t> ownerAtIndent;  // indentation of an object line -> its owner entry
    // A frame object's kept geometry (its "GeometryCache" group) copies its members: no parts of the drawing.
    static const std::string cacheTag = " tag=LWAT ", cacheName = "47656F6D657472794361636865";
    size_t cacheIndent = std::string::npos;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        if (line.compare(indent, 2, "~ ") != 0) {
            if (line[indent] == '#') {
                if (cacheIndent != std::string::npos && indent <= cacheIndent)
                    cacheIndent = std::string::npos;
                owners.push_back({});
                owners.back().ignored = cacheIndent != std::string::npos;
                ownerAtIndent[indent] = owners.size() - 1;
            }
            continue;
        }
        if (line.find(cacheTag) != std::string::npos && line.find(cacheName) != std::string::npos && indent >= 2) {
            cacheIndent = indent - 2;
            if (const auto group = ownerAtIndent.find(cacheIndent); group != ownerAtIndent.end())
                owners[group->second].ignored = true;
            continue;
        }
        // A data object belongs to the object line two columns to its left.
        const auto owner = ownerAtIndent.find(indent >= 2 ? indent - 2 : 0);
        if (owner == ownerAtIndent.end())
            continue;
        if (line.find(" tag=IGCL ") != std::string::npos)
            owners[owner->second].ignored = true;
        const size_t record = line.find(" record=CTLI/");
        const size_t payload = line.find(" payload=");
        if (record != std::string::npos && payload != std::string::npos)
            owners[owner->second].records.push_back(FromHex(line.substr(payload + 9)));
    }
    std::vector<Board> boards;
    for (const Owner& o : owners) {
        if (o.ignored)
            continue;
        for (const std::string& record : o.records)
            if (record.size() >= ctli::kSize)
                boards.push_back(DecodeBoard(record));
    }
    return boards;
}

// Whether a board's record is a row of the lists: not a drawer's box piece or runner body that the drawer
// builder marked as none (list letter 0: a catalogue runner, a box bought in, a metal back drawn in its place).
inline bool ListedBoard(const Board& b)
{
    const bool drawerPiece = b.kind == 17 || b.kind == 18 || b.kind == 19 || b.kind == 20 || b.kind == 25;
    return !(drawerPiece && b.derived && b.listLetter == 0);
}

// The boards of a drawing dump: the records of a board's part kind (fittings have kinds from 1000 on) the
// lists hold.
inline std::vector<Board> BoardsOfDump(const std::string& dump)
{
    std::vector<Board> boards;
    for (const Board& b : RecordsOfDump(dump))
        if (b.kind < 1000 && ListedBoard(b))
            boards.push_back(b);
    return boards;
}

// Date cells ("18.12.2026", "12/18/2026", "2026-12-18") blanked, for comparing runs of different days.
inline std::string WithoutDates(const std::string& csv)
{
    Table t = ParseDelimited(csv, ',');
    std::string out;
    for (Row& row : t) {
        for (std::string& c : row) {
            int parts = 0;
            bool date = !c.empty();
            for (const char ch : c) {
                if (ch == '.' || ch == '/' || ch == '-')
                    ++parts;
                else if (ch < '0' || ch > '9')
                    date = false;
            }
            if (date && parts == 2)
                c = "(date)";
        }
        for (size_t i = 0; i < row.size(); ++i)
            out += (i ? "," : "") + row[i];
        out += "\n";
    }
    return out;
}

// The cutting list's Units cell: "Base 1 (2), Sink (2)" or a single unit's name, which holds every piece
// of the row.
inline std::map<std::string, int> UnitsOf(const std::string& cell, int qty)
{
    std::map<std::string, int> units;
    static const std::regex share(R"(^(.*) \((\d+)\)$)");
    std::smatch m;
    size_t from = 0;
    std::vector<std::string> names;
    while (from <= cell.size()) {
        const size_t at = cell.find(", ", from);
        names.push_back(cell.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
    if (names.size() == 1 && !std::regex_match(names[0], m, share))
        return {{names[0], qty}};
    for (const std::string& n : names)
        if (std::regex_match(n, m, share))
            units[m[1]] += std::stoi(m[2]);
        else
            ADD_FAILURE() << "a unit of a merged row without its count: " << cell;
    return units;
}

// The parts the parts export marks as getting no NC program (its column "NC program" reads "none": a
// fitting, a glazing bead), as "<unit>/<label>"; empty when the export has no such column.
inline std::set<std::string> PartsWithoutProgram(const std::string& partsCsv)
{
    std::set<std::string> marked;
    const Table t = ParseDelimited(partsCsv, ';');
    if (t.empty())
        return marked;
    const int unit = Column(t[0], "Unit"), label = Column(t[0], "Part ID"), nc = Column(t[0], "NC program");
    if (unit < 0 || label < 0 || nc < 0)
        return marked;
    for (size_t r = 1; r < t.size(); ++r)
        if (Cell(t[r], size_t(nc)) == "none")
            marked.insert(Cell(t[r], size_t(unit)) + "/" + Cell(t[r], size_t(label)));
    return marked;
}

// Whether a cutting-list row (its Units and Part ID cells) holds only parts the export marks as getting no
// NC program, in one of the row's units each.
inline bool RowWithoutProgram(const std::set<std::string>& marked, const std::string& units, const std::string& labels)
{
    if (marked.empty() || labels.empty())
        return false;
    std::vector<std::string> names;
    for (const auto& [name, pieces] : UnitsOf(units, 1))
        names.push_back(name);
    size_t from = 0;
    while (from <= labels.size()) {
        const size_t at = labels.find(", ", from);
        const std::string label = labels.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return marked.count(n + "/" + label); }))
            return false;
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
    return true;
}

}  // namespace road
