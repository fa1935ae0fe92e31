#include "ui/BoardProgram.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "sdk/CharSets.h"

namespace ui {

namespace {

// Past this a number places nothing on a board (a thousand kilometres).
constexpr double kFar = 1e9;

bool Far(double v) { return !std::isfinite(v) || std::abs(v) > kFar; }

// Any number the text writes, however large, infinite or not a number; other text reads as absent.
std::optional<double> Written(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

// Numbers of the program that count and size things: plain decimals; anything else reads as absent.
std::optional<double> Number(std::string_view text)
{
    if (text.size() > 40)
        return std::nullopt;
    const std::optional<double> value = Written(text);
    if (!value || Far(*value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// "D5.00" and the like: the number after the letter, as the text writes it (a diameter too far to draw is
// told, not left out).
std::optional<double> Lettered(std::string_view word, char letter)
{
    if (word.size() < 2 || word[0] != letter)
        return std::nullopt;
    return Written(word.substr(1));
}

// The letter and number of an unplaced value, once each, the first few of them.
void AddUnplaced(std::string& words, char letter, double v)
{
    char text[40];
    if (std::isnan(v))
        std::snprintf(text, sizeof text, "%cnan", letter);
    else
        std::snprintf(text, sizeof text, "%c%g", letter, v);
    if (words.find(text) != std::string::npos || words.size() > 40)
        return;
    words += (words.empty() ? "" : " ") + std::string(text);
}

// The text between a word and the next of the given words (or the end).
std::string Between(const std::vector<std::string_view>& words, std::string_view from, std::string_view to)
{
    std::string out;
    bool on = false;
    for (std::string_view w : words) {
        if (on && w == to)
            break;
        if (on)
            out += (out.empty() ? "" : " ") + std::string(w);
        if (w == from)
            on = true;
    }
    return out;
}

char EdgeOf(std::string_view side)
{
    if (side == "links" || side == "left" || side == "LEFT") return 'L';
    if (side == "rechts" || side == "right" || side == "RIGHT") return 'R';
    if (side == "vorne" || side == "front" || side == "FRONT") return 'F';
    if (side == "hinten" || side == "back" || side == "BACK") return 'B';
    return 0;
}

// A motion word of a line: its letter and value.
struct Motion {
    std::map<char, double> values;
    std::vector<int> g;
    bool toolChange = false;
    bool Has(char c) const { return values.count(c) != 0; }
    double Get(char c) const { return values.at(c); }
};

// Machinings at numbers no picture can place are put just beside the board, on the side the number
// points to (past its far edge when it points nowhere), and keep the numbers to be told.
void PlaceUnplaced(BoardProgram& program)
{
    const double gap = std::max(20.0, 0.1 * std::max(program.length, program.width));
    const auto place = [gap](double& v, char letter, double size, std::string& words) {
        if (!Far(v))
            return;
        AddUnplaced(words, letter, v);
        v = std::isnan(v) || v > 0 ? std::max(0.0, size) + gap : -gap;
    };
    for (ProgramHole& h : program.holes) {
        place(h.x, 'X', program.length, h.unplaced);
        place(h.y, 'Y', program.width, h.unplaced);
        if (Far(h.diameter)) {
            AddUnplaced(h.unplaced, 'D', h.diameter);
            h.diameter = 0;
        }
        // A depth too far to draw is told as the program wrote it (the face's sign and all).
        if (Far(h.depth)) {
            AddUnplaced(h.unplaced, 'Z', h.kind == ProgramHole::Kind::kEdge || h.otherFace ? h.depth : -h.depth);
            h.depth = 0;
        } else if (h.kind == ProgramHole::Kind::kBlind && program.thickness > 0 && h.depth >= program.thickness) {
            // As deep as the board or deeper: the drill comes out of the other face.
            h.kind = ProgramHole::Kind::kThrough;
        }
    }
    for (ProgramPath& path : program.paths) {
        for (ProgramPoint& q : path.points) {
            place(q.x, 'X', program.length, path.unplaced);
            place(q.y, 'Y', program.width, path.unplaced);
        }
        if (Far(path.depth)) {
            AddUnplaced(path.unplaced, 'Z', -path.depth);
            path.depth = 0;
        }
    }
}

}  // namespace

bool OnBoard(const BoardProgram& p, double x, double y)
{
    constexpr double kSlack = 0.01;
    return x >= -kSlack && y >= -kSlack && x <= p.length + kSlack && y <= p.width + kSlack;
}

bool OnBoard(const BoardProgram& p, const ProgramHole& h) { return h.unplaced.empty() && OnBoard(p, h.x, h.y); }

bool OnBoard(const BoardProgram& p, const ProgramPath& path)
{
    if (!path.unplaced.empty())
        return false;
    for (const ProgramPoint& q : path.points)
        if (!OnBoard(p, q.x, q.y))
            return false;
    return true;
}

BoardProgram ReadBoardProgram(std::string_view text, const ProgramLimits& limits)
{
    BoardProgram program;
    // The diameters the program names for its tools, for the holes that name only the tool (grids).
    std::map<int, double> toolDiameters;
    int tool = -1;
    double x = 0, y = 0;
    bool incremental = false;
    // What the last comment announced for the lines after it.
    std::string pending;
    std::vector<std::string_view> pendingWords;
    ProgramPath* path = nullptr;   // the open path of a plunged tool
    bool pathLeftOut = false;      // the tool is in the board on a path past the most points kept
    size_t pointsKept = 0;
    size_t lastDrilled = 0;        // holes before the last drilling line, for its repeats
    bool lastWasDrilling = false;
    bool ended = false;  // the program's end (M30) read
    int lineNumber = 0;
    size_t pos = 0;
    // Drillings past the most kept are counted only.
    const auto keep = [&program, &limits](const ProgramHole& h) {
        if (program.holes.size() >= limits.holes) {
            program.holesLeftOut += 1;
            return;
        }
        program.holes.push_back(h);
    };
    // And the paths' points past the most kept (the open path then is none).
    const auto addPoint = [&](ProgramPoint q) {
        if (!path || pointsKept >= limits.points) {
            program.pointsLeftOut += 1;
            return;
        }
        ++pointsKept;
        path->points.push_back(q);
    };
    // Two passes: the first learns the tools' diameters.
    for (int pass = 0; pass < 2; ++pass) {
        pos = 0;
        lineNumber = 0;
        tool = -1;
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.empty())
                continue;
            // The line's comment and its words of motion.
            std::string_view comment;
            std::string_view code = line;
            if (const size_t open = line.find('('); open != std::string_view::npos) {
                const size_t close = line.find(')', open);
                comment = line.substr(open + 1, (close == std::string_view::npos ? line.size() : close) - open - 1);
                code = line.substr(0, open);
            }
            const std::vector<std::string_view> cwords = Words(comment);
            Motion m;
            for (std::string_view w : Words(code)) {
                const char letter = w[0];
                // Coordinates and depths as written: one too far to place is told, not taken for the last place.
                const bool place = letter == 'X' || letter == 'Y' || letter == 'Z' || letter == 'I' || letter == 'J';
                const std::optional<double> v = place ? Written(w.substr(1)) : Number(w.substr(1));
                if (!v)
                    continue;
                if (letter == 'G')
                    m.g.push_back(static_cast<int>(*v));
                else if (letter == 'M' && *v == 6)
                    m.toolChange = true;  // "T1 M6 S6000 M3": the later M is the spindle's
                else if (letter == 'M' && (*v == 30 || *v == 2))
                    ended = true;
                else
                    m.values[letter] = *v;
            }
            auto hasG = [&](int g) {
                for (int v : m.g)
                    if (v == g)
                        return true;
                return false;
            };
            if (m.Has('T') && m.toolChange)
                tool = static_cast<int>(m.Get('T'));
            if (pass == 0) {
                if (hasG(81) && tool >= 0)
                    for (std::string_view w : cwords)
                        if (auto d = Lettered(w, 'D'))
                            toolDiameters.emplace(tool, *d);
                continue;
            }
            if (line[0] == '%' && program.name.empty()) {
                program.name = std::string(line.substr(1));
                continue;
            }
            if (code.find_first_not_of(" \t") == std::string_view::npos && !cwords.empty()) {
                // A comment line: the title's or one that opens a machining.
                const std::string_view head = cwords[0];
                if (head == "WORKPIECE" || (head == "BACK" && cwords.size() > 2 && cwords[1] == "SIDE")) {
                    program.backSide = head == "BACK";
                    const size_t first = program.backSide ? 3 : 1;
                    std::vector<std::string_view> before;
                    for (size_t i = first; i < cwords.size() && cwords[i] != "UNIT"; ++i)
                        before.push_back(cwords[i]);
                    // The part's number is the last word before UNIT when it reads as one ("P25-...").
                    if (before.size() > 1 && before.back().size() > 1 && before.back()[0] == 'P' &&
                        std::isdigit(static_cast<unsigned char>(before.back()[1]))) {
                        program.partId = std::string(before.back());
                        before.pop_back();
                    }
                    for (std::string_view w : before)
                        program.part += (program.part.empty() ? "" : " ") + std::string(w);
                    program.unit = Between(cwords, "UNIT", "\x01");
                } else if (head == "SIZE") {
                    if (cwords.size() > 5) {
                        program.length = Number(cwords[1]).value_or(0);
                        program.width = Number(cwords[3]).value_or(0);
                        program.thickness = Number(cwords[5]).value_or(0);
                    }
                    program.material = Between(cwords, "MATERIAL", "GRAIN");
                    program.grain = Between(cwords, "GRAIN", "COUNT");
                    program.count = static_cast<int>(Number(Between(cwords, "COUNT", "\x01")).value_or(0));
                } else if (head == "EDGES") {
                    program.edgesKnown = true;
                    static constexpr const char* kSides[4] = {"LEFT=", "RIGHT=", "FRONT=", "BACK="};
                    for (std::string_view w : cwords)
                        for (int i = 0; i < 4; ++i)
                            if (w.substr(0, std::char_traits<char>::length(kSides[i])) == kSides[i])
                                program.edges[i] = std::string(w.substr(std::char_traits<char>::length(kSides[i])));
                } else {
                    pending = std::string(head);
                    pendingWords = cwords;
                }
                lastWasDrilling = false;
                continue;
            }
            if (hasG(90))
                incremental = false;
            // A drilling's repeats: "G91 X32 L8" after it.
            if (hasG(91)) {
                incremental = true;
                if (lastWasDrilling && m.Has('L')) {
                    const double dx = m.Has('X') ? m.Get('X') : 0, dy = m.Has('Y') ? m.Get('Y') : 0;
                    // A board takes some hundred holes; a text that asks for millions gets the first ones
                    // and the rest counted. The drilling repeated was kept or not.
                    const bool kept = lastDrilled < program.holes.size();
                    const double asked = std::floor(std::max(0.0, m.Get('L')));
                    const double room = kept ? double(limits.holes) - double(program.holes.size()) : 0;
                    const int repeats = static_cast<int>(std::min(room, asked));
                    program.holesLeftOut += asked - repeats;
                    if (kept) {
                        const ProgramHole first = program.holes.back();
                        for (int k = 1; k <= repeats; ++k) {
                            ProgramHole h = first;
                            h.x += dx * k;
                            h.y += dy * k;
                            h.line = lineNumber;
                            program.holes.push_back(h);
                        }
                    }
                    // The tool ends at the last repeat asked for; the drilling stood where it is.
                    x += dx * asked;
                    y += dy * asked;
                    lastWasDrilling = false;
                    continue;
                }
            }
            const double nx = m.Has('X') ? (incremental ? x + m.Get('X') : m.Get('X')) : x;
            const double ny = m.Has('Y') ? (incremental ? y + m.Get('Y') : m.Get('Y')) : y;
            lastWasDrilling = false;
            if (hasG(81)) {
                ProgramHole h;
                h.x = nx;
                h.y = ny;
                h.line = lineNumber;
                h.depth = m.Has('Z') ? std::abs(m.Get('Z')) : 0;
                for (std::string_view w : cwords) {
                    if (w == "THROUGH")
                        h.kind = ProgramHole::Kind::kThrough;
                    else if (w == "PUNCH")
                        h.kind = ProgramHole::Kind::kPunch;
                    else if (auto d = Lettered(w, 'D'))
                        h.diameter = *d;
                }
                if (pending == "CONNECTOR") {
                    h.connector = true;
                    for (std::string_view w : pendingWords)
                        if (auto d = Lettered(w, 'D'); d && h.diameter == 0)
                            h.diameter = *d;
                }
                if (h.diameter == 0) {
                    const int named = m.Has('T') ? static_cast<int>(m.Get('T')) : tool;
                    if (auto it = toolDiameters.find(named); it != toolDiameters.end())
                        h.diameter = it->second;
                }
                if (m.Has('Z') && m.Get('Z') > 0)
                    h.otherFace = true;
                lastDrilled = program.holes.size();
                keep(h);
                lastWasDrilling = true;
                pending.clear();
                x = nx;
                y = ny;
                continue;
            }
            const bool rapid = hasG(0), linear = hasG(1), cw = hasG(2), ccw = hasG(3);
            if (rapid && pending == "DRILL" && (m.Has('X') || m.Has('Y'))) {
                // "(DRILL FROM side Dd DEPTH t AT Zz)" then the drill's place on that edge.
                ProgramHole h;
                h.kind = ProgramHole::Kind::kEdge;
                h.x = nx;
                h.y = ny;
                h.line = lineNumber;
                for (size_t i = 0; i < pendingWords.size(); ++i) {
                    if (pendingWords[i] == "FROM" && i + 1 < pendingWords.size())
                        h.edge = EdgeOf(pendingWords[i + 1]);
                    else if (pendingWords[i] == "DEPTH" && i + 1 < pendingWords.size())
                        h.depth = Number(pendingWords[i + 1]).value_or(0);
                    else if (auto d = Lettered(pendingWords[i], 'D'))
                        h.diameter = *d;
                }
                keep(h);
                pending.clear();
                x = nx;
                y = ny;
                continue;
            }
            if ((rapid || linear) && !m.Has('X') && !m.Has('Y') && m.Has('Z')) {
                if (m.Get('Z') < 0 && linear && !pending.empty()) {
                    // The tool goes into the board: a path starts where it stands.
                    ProgramPath p;
                    p.kind = pending;
                    p.line = lineNumber;
                    p.depth = -m.Get('Z');
                    std::vector<double> numbers;
                    for (size_t i = 1; i < pendingWords.size(); ++i)
                        if (auto v = Number(pendingWords[i]))
                            numbers.push_back(*v);
                    path = nullptr;
                    pathLeftOut = false;
                    if (pending == "POCKET") {
                        // "(POCKET L X B RADIUS r DEPTH t)" at its middle.
                        const double l = numbers.size() > 0 ? numbers[0] : 0, b = numbers.size() > 1 ? numbers[1] : 0;
                        p.width = l;
                        p.height = b;
                        p.points = {{x - l / 2, y - b / 2}, {x + l / 2, y - b / 2}, {x + l / 2, y + b / 2},
                                    {x - l / 2, y + b / 2}, {x - l / 2, y - b / 2}};
                        if (pointsKept + p.points.size() > limits.points) {
                            program.pointsLeftOut += double(p.points.size());
                        } else {
                            pointsKept += p.points.size();
                            program.paths.push_back(std::move(p));
                        }
                        pending.clear();
                        continue;
                    }
                    if (pending == "GROOVE" || pending == "RABBET" || pending == "SAW")
                        p.width = numbers.empty() ? 0 : numbers[0];
                    pending.clear();
                    if (pointsKept >= limits.points) {
                        pathLeftOut = true;
                        program.pointsLeftOut += 1;
                        continue;
                    }
                    program.paths.push_back(std::move(p));
                    path = &program.paths.back();
                    addPoint({x, y});
                } else if (m.Get('Z') >= 0) {
                    path = nullptr;  // out of the board
                    pathLeftOut = false;
                }
                continue;
            }
            if ((linear || cw || ccw) && (m.Has('X') || m.Has('Y'))) {
                if (!path && !pathLeftOut) {
                    if (program.unread.size() < limits.holes)
                        program.unread.push_back(lineNumber);
                    x = nx;
                    y = ny;
                    continue;
                }
                if ((cw || ccw) && m.Has('I') && m.Has('J')) {
                    // The template names the arc's centre itself.
                    const double cx = m.Get('I'), cy = m.Get('J');
                    const double r = std::hypot(x - cx, y - cy);
                    double a0 = std::atan2(y - cy, x - cx), a1 = std::atan2(ny - cy, nx - cx);
                    if (cw && a1 > a0) a1 -= 2 * M_PI;
                    if (ccw && a1 < a0) a1 += 2 * M_PI;
                    const double sweep = std::abs(a1 - a0);
                    const int steps = std::isfinite(sweep) ? std::max(2, std::min(64, static_cast<int>(sweep * 8))) : 2;
                    for (int k = 1; k < steps; ++k) {
                        const double a = a0 + (a1 - a0) * k / steps;
                        addPoint({cx + r * std::cos(a), cy + r * std::sin(a)});
                    }
                }
                addPoint({nx, ny});
                x = nx;
                y = ny;
                continue;
            }
            if (rapid) {
                path = nullptr;
                pathLeftOut = false;
                x = nx;
                y = ny;
            }
        }
    }
    PlaceUnplaced(program);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        program.damage = "the file is empty";
    else if (const size_t zero = text.find('\0'); zero != std::string_view::npos)
        program.damage = "it is no program's text (a byte 0 at byte " + std::to_string(zero + 1) + ")";
    else if (!ended)
        program.damage = "it has no program end (M30): cut short, or no NC program";
    // The program's texts are in the Windows character set, as the export writes them; the picture's in
    // UTF-8.
    for (std::string* text : {&program.name, &program.part, &program.partId, &program.unit, &program.material,
                              &program.grain, &program.edges[0], &program.edges[1], &program.edges[2], &program.edges[3]})
        *text = charsets::Cp1252ToUtf8(*text);
    return program;
}

}  // namespace ui
