#include "WorkshopCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <sstream>
#include <tuple>

#include "HostFixture.h"
#include "NCPrograms.h"
#include "RoadOutputs.h"

namespace fs = std::filesystem;
using road::Drilling;
using road::Mitre;
using road::Program;

namespace workshop {

std::string Number(double v)
{
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
}

std::string ClassOf(const Workshop& w, const char* key)
{
    const auto at = w.classes.find(key);
    return at == w.classes.end() ? std::string("-") : at->second;
}

namespace {

constexpr double kTolerance = 0.01;
// Four printed hundredths (cup, width, the mitre's line and width): 0.005 + 0.005 + 0.005 + 0.0025.
constexpr double kMitredEdgeTolerance = 0.02;
// A carcass side is a board at most this thick across the cabinet.
constexpr double kThickestSide = 50;

bool Near(double a, double b, double tolerance = kTolerance) { return std::fabs(a - b) <= tolerance; }

// ---- the installation's classes and the catalogue ----

// "Key:value" lines of a settings file.
std::map<std::string, std::string> KeyValues(const fs::path& file)
{
    std::map<std::string, std::string> values;
    std::istringstream in(ReadFileBytes(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            values[line.substr(0, colon)] = line.substr(colon + 1);
    }
    return values;
}

// The hinges of the catalogue; a hinge's cup distances are its own and those its group's plates allow.
std::map<std::string, HingeArticle> CatalogueHinges(const fs::path& programFolder)
{
    std::map<std::string, std::string> groups;
    std::map<std::string, HingeArticle> hinges;
    for (const auto& row : CatalogueRows(programFolder, "HingesTech")) {
        HingeArticle& h = hinges[row.at("id")];
        h.cupDiameter = road::Number(row.at("cup_diameter"));
        h.cupDepth = road::Number(row.at("cup_depth"));
        h.fixingDistance = road::Number(row.at("drilling_distance"));
        h.fixingDepth = road::Number(row.at("drilling_depth"));
        if (row.count("usage_angle"))
            h.usageAngle = road::Number(row.at("usage_angle"));
        h.cupDistances.push_back(road::Number(row.at("cup_distance")));
        groups[row.at("id")] = row.at("group_link_type");
    }
    for (const auto& row : CatalogueRows(programFolder, "HingesPlatesDims"))
        for (auto& [id, hinge] : hinges)
            if (groups[id] == row.at("group_hinge"))
                hinge.cupDistances.push_back(road::Number(row.at("cup_distance"))),
                    hinge.overlays.push_back(road::Number(row.at("door_overlay")));
    for (auto& [id, hinge] : hinges) {
        std::sort(hinge.overlays.begin(), hinge.overlays.end());
        std::sort(hinge.cupDistances.begin(), hinge.cupDistances.end());
        hinge.cupDistances.erase(std::unique(hinge.cupDistances.begin(), hinge.cupDistances.end()),
                                 hinge.cupDistances.end());
    }
    return hinges;
}

// ---- the drawing dump ----

struct Line {
    size_t indent = 0;
    bool data = false;  // a "~" line: the data of the object two columns to its left
    std::string text;   // from the first character after the indent
};

std::vector<Line> Lines(const std::string& dump)
{
    std::vector<Line> lines;
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);) {
        const size_t at = l.find_first_not_of(' ');
        if (at == std::string::npos)
            continue;
        Line line;
        line.indent = at;
        line.data = l.compare(at, 2, "~ ") == 0;
        line.text = l.substr(at);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Attribute(const std::string& text, const std::string& name)
{
    const size_t at = text.find(" " + name + "=");
    if (at == std::string::npos)
        return {};
    const size_t from = at + name.size() + 2;
    if (text[from] == '"')
        return text.substr(from + 1, text.find('"', from + 1) - from - 1);
    return text.substr(from, text.find(' ', from) - from);
}

std::string Kind(const std::string& objectLine)
{
    const size_t space = objectLine.find(' ');
    if (space == std::string::npos)
        return {};
    const size_t end = objectLine.find(' ', space + 1);
    return objectLine.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
}

std::vector<Point> Points(const std::string& text)
{
    static const std::regex point("\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)");
    std::vector<Point> points;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), point); m != std::sregex_iterator(); ++m)
        points.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3])});
    return points;
}

std::string Payload(const std::string& dataLine)
{
    const size_t at = dataLine.find(" payload=");
    return at == std::string::npos ? std::string() : road::FromHex(dataLine.substr(at + 9));
}

std::string TextAt(const std::string& bytes, size_t offset, size_t size)
{
    if (offset >= bytes.size())
        return {};
    return std::string(bytes.c_str() + offset, strnlen(bytes.c_str() + offset, std::min(size, bytes.size() - offset)));
}

// The dump's classes ("classes: 0="None" 1="LW-Griff" ...") and its symbol definitions' classes.
struct Classes {
    std::map<int, std::string> names;
    std::map<std::string, std::string> symbols;  // definition -> class name
    std::set<std::string> frameFormats;          // "#id" of the framed door object's record format
};

Classes ReadClasses(const std::vector<Line>& lines)
{
    Classes c;
    static const std::regex entry("(\\d+)=\"([^\"]*)\"");
    for (const Line& l : lines) {
        if (l.text.rfind("classes:", 0) == 0)
            for (auto m = std::sregex_iterator(l.text.begin(), l.text.end(), entry); m != std::sregex_iterator(); ++m)
                c.names[std::stoi((*m)[1])] = (*m)[2];
        if (!l.data && Kind(l.text) == "format" && l.text.find(" format \"LW Frame\" ") != std::string::npos)
            c.frameFormats.insert(l.text.substr(0, l.text.find(' ')));
        if (!l.data && Kind(l.text) == "symboldef") {
            const std::string cls = Attribute(l.text, "class");
            const size_t quote = l.text.find('"');
            if (!cls.empty() && quote != std::string::npos)
                c.symbols[l.text.substr(quote + 1, l.text.find('"', quote + 1) - quote - 1)] = c.names[std::stoi(cls)];
        }
    }
    return c;
}

// One object line of a cabinet's subtree as the parser walks it.
struct Node {
    size_t indent = 0;
    std::string kind, className;
    std::string text;  // its line
    bool moved = false;    // it or an object between it and the cabinet has a matrix of its own
    bool ignored = false;  // a frame's kept copy of its members
    int board = -1;        // the board its cutting-list record made
    int door = -1;         // the door it belongs to
    int drawer = -1;       // the drawer it belongs to
    bool front = false;    // it belongs to a door or a drawer
    Point at;              // a locus's point, in the cabinet's frame
    bool locus = false;
    // The matrices between it and the cabinet, composed: its members' points into the cabinet's frame
    // (columns: the images of x, y and z, then the offset).
    double place[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // The same without the matrices within a door, which draw it open: its members' points as it closes.
    double closed[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    static Point By(const double (&m)[12], const Point& p)
    {
        return {m[0] * p.x + m[3] * p.y + m[6] * p.z + m[9], m[1] * p.x + m[4] * p.y + m[7] * p.z + m[10],
                m[2] * p.x + m[5] * p.y + m[8] * p.z + m[11]};
    }
    Point Placed(const Point& p) const { return By(place, p); }
    Point Closed(const Point& p) const { return By(closed, p); }
};

// A node's own matrix after the composed one of its parent: the matrix the node's members are placed by.
void PlaceBy(double (&place)[12], const std::string& matrix)
{
    double m[12];
    std::istringstream in(matrix);
    for (double& v : m) {
        if (!(in >> v))
            return;
        in.ignore(1, ',');
    }
    const double p[12] = {place[0], place[1], place[2], place[3], place[4], place[5],
                          place[6], place[7], place[8], place[9], place[10], place[11]};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            place[c * 3 + r] =
                p[r] * m[c * 3] + p[3 + r] * m[c * 3 + 1] + p[6 + r] * m[c * 3 + 2] + (c == 3 ? p[9 + r] : 0);
}

// Whether the node's matrices turn it about an upright axis only: a leaf drawn open at a side.
bool TurnedUpright(const Node& node)
{
    return std::fabs(node.place[2]) < 1e-9 && std::fabs(node.place[5]) < 1e-9 && std::fabs(node.place[8] - 1) < 1e-9;
}

// The matrices within the door after those before it: the turn and offset its points are placed by from where
// they stand as it closes.
void TakeTurn(Door& door, const Node& node)
{
    const Point o = node.Placed({0, 0, 0}), x = node.Placed({1, 0, 0}), y = node.Placed({0, 1, 0});
    const Point c = node.Closed({0, 0, 0});
    door.turn[0] = x.x - o.x, door.turn[1] = x.y - o.y, door.turn[2] = y.x - o.x, door.turn[3] = y.y - o.y;
    door.offset[0] = o.x - (door.turn[0] * c.x + door.turn[2] * c.y);
    door.offset[1] = o.y - (door.turn[1] * c.x + door.turn[3] * c.y);
    door.offset[2] = o.z - c.z;
}

// A leaf drawn open turns about the upright line of its hinge edge and back face, which stays where the
// closed leaf has it: the leaf closed is its members' extent moved by what that line moves by. The hinge edge is
// the one its hinges stand nearer to, drawn open.
Box ClosedLeaf(const Door& d)
{
    const Box& from = d.openedFrom;
    const auto opened = [&](double x, double y) {
        return Point{d.turn[0] * x + d.turn[2] * y + d.offset[0], d.turn[1] * x + d.turn[3] * y + d.offset[1], 0};
    };
    double hingesX = 0, hingesY = 0;
    for (const Fitting& h : d.hinges)
        hingesX += h.at.x / double(d.hinges.size()), hingesY += h.at.y / double(d.hinges.size());
    double edge = from.min[0], nearest = 1e100;
    for (const double x : {from.min[0], from.max[0]}) {
        const Point at = opened(x, from.max[1]);
        const double off = std::hypot(at.x - hingesX, at.y - hingesY);
        if (off < nearest)
            nearest = off, edge = x;
    }
    const Point axis = opened(edge, from.max[1]);
    const double dx = axis.x - edge, dy = axis.y - from.max[1];
    Box closed;
    closed.Add({from.min[0] + dx, from.min[1] + dy, from.min[2] + d.offset[2]});
    closed.Add({from.max[0] + dx, from.max[1] + dy, from.max[2] + d.offset[2]});
    return closed;
}

struct FrontClasses {
    std::string door, drawer, handle;
    std::string connector;  // the connectors' class, the plates' too
    std::string rod;        // the lock rods' class
};

Cabinet ReadCabinet(const std::vector<Line>& lines, size_t first, size_t end, const Classes& classes,
                    const FrontClasses& fronts)
{
    Cabinet cabinet;
    const size_t top = lines[first].indent;
    std::vector<Node> stack;
    for (size_t i = first + 1; i < end; ++i) {
        const Line& l = lines[i];
        const size_t owner = l.data ? l.indent - 2 : l.indent;
        while (!stack.empty() && stack.back().indent >= (l.data ? owner + 1 : owner))
            stack.pop_back();
        const Node* parent = stack.empty() ? nullptr : &stack.back();
        if (l.data) {
            // The cabinet's own records.
            if (owner == top) {
                if (l.text.find(" record=BOXX/") != std::string::npos)
                    cabinet.name = TextAt(Payload(l.text), 54, 32);
                if (cabinet.outlineKind < 0 && l.text.find(" record=POLY/") != std::string::npos) {
                    const std::string bytes = Payload(l.text);
                    if (bytes.size() > 61)
                        cabinet.outlineKind = (int(uint8_t(bytes[58])) << 24) | (int(uint8_t(bytes[59])) << 16) |
                                              (int(uint8_t(bytes[60])) << 8) | int(uint8_t(bytes[61]));
                }
                if (l.text.find(" record=BACK/") != std::string::npos) {
                    const std::string bytes = Payload(l.text);
                    if (bytes.size() > 55)
                        cabinet.backKind = (int(uint8_t(bytes[54])) << 8) | int(uint8_t(bytes[55]));
                }
                if (cabinet.width == 0 && l.text.find(" record of=") != std::string::npos) {
                    cabinet.width = road::Number(Attribute(l.text, "2"));
                    cabinet.height = road::Number(Attribute(l.text, "3"));
                    cabinet.depth = road::Number(Attribute(l.text, "4"));
                    cabinet.sizeMode = Attribute(l.text, "5");
                    const std::string corner = Attribute(l.text, "6");
                    if (corner.size() == 1 && corner[0] >= '0' && corner[0] <= '7')
                        cabinet.insertion = corner[0] - '0';
                }
                continue;
            }
            // A framed drawer front's members, kept by its frame object only: the thickest is the front's.
            if (parent && parent->indent == owner && parent->ignored && parent->drawer >= 0 &&
                l.text.find(" record=CTLI/") != std::string::npos) {
                const std::string bytes = Payload(l.text);
                if (bytes.size() >= road::ctli::kSize) {
                    DrawerFrame& frame = cabinet.drawerFrames[parent->drawer];
                    frame.thickness = std::max(frame.thickness, road::DecodeBoard(bytes).thickness);
                }
            }
            if (!parent || parent->indent != owner || parent->ignored)
                continue;
            Node& node = stack.back();
            // A framed door's object: its record gives the door's width and height (its members are solids).
            if (node.door >= 0 && l.text.find(" record of=#") != std::string::npos) {
                const std::string of = Attribute(l.text, "of");
                if (classes.frameFormats.count(of)) {
                    Door& door = cabinet.doors[size_t(node.door)];
                    door.frameHeight = road::Number(Attribute(l.text, "2"));
                    door.frameWidth = road::Number(Attribute(l.text, "1"));
                    // Placed square to the cabinet the leaf is closed. One drawn open about an upright axis is
                    // taken where it stands before its own matrix turns it, and closed about its hinge edge as a
                    // leaf of faces is (its members' places stay unknown).
                    const bool square = std::fabs(node.place[0] - 1) < 1e-9 && std::fabs(node.place[4] - 1) < 1e-9 &&
                                        std::fabs(node.place[8] - 1) < 1e-9;
                    if (square || TurnedUpright(node)) {
                        const auto at = [&](const Point& p) { return square ? node.Placed(p) : node.Closed(p); };
                        door.frameCorners = {at({0, 0, 0}), at({door.frameWidth, 0, door.frameHeight})};
                        const Point forward = at({0, -1, 0});
                        door.frameForward = {forward.x - door.frameCorners[0].x, forward.y - door.frameCorners[0].y,
                                             forward.z - door.frameCorners[0].z};
                        door.frameOpen = !square;
                    }
                    if (door.frameOpen)
                        TakeTurn(door, node);
                }
            }
            // A framed drawer front's object: its record gives the front's width (along its x) and height
            // (along its z); its face stands before its y = 0 by the members' thickness (-y).
            if (node.door < 0 && node.drawer >= 0 && l.text.find(" record of=#") != std::string::npos &&
                classes.frameFormats.count(Attribute(l.text, "of"))) {
                DrawerFrame& frame = cabinet.drawerFrames[node.drawer];
                const double width = road::Number(Attribute(l.text, "1")), height = road::Number(Attribute(l.text, "2"));
                frame.width = width;
                frame.corners = {node.Placed({0, 0, 0}), node.Placed({width, 0, height})};
                const Point forward = node.Placed({0, -1, 0});
                frame.forward = {forward.x - frame.corners[0].x, forward.y - frame.corners[0].y,
                                 forward.z - frame.corners[0].z};
            }
            if (l.text.find(" tag=LWAT ") != std::string::npos &&
                l.text.find("47656F6D657472794361636865") != std::string::npos) {  // "GeometryCache"
                node.ignored = true;
                continue;
            }
            if (l.text.find(" record=CTLI/") != std::string::npos) {
                const std::string bytes = Payload(l.text);
                if (bytes.size() < road::ctli::kSize)
                    continue;
                const road::Board record = road::DecodeBoard(bytes);
                Board b;
                b.className = node.className;
                b.description = TextAt(bytes, 1830, 64);
                b.article = record.article;
                b.length = record.length, b.width = record.width, b.thickness = record.thickness;
                b.front = node.front;
                b.listed = road::ListedBoard(record);
                b.door = node.door;
                b.drawer = node.drawer;
                node.board = int(cabinet.boards.size());
                cabinet.boards.push_back(b);
                continue;
            }
            // A door drawn open carries its hinges with it: they are its hinges, at their places in the
            // cabinet's frame.
            if (node.locus && l.text.find(" tag=BEAR ") != std::string::npos) {
                const Fitting f{TextAt(Payload(l.text), 68, 64), node.at};
                if (l.text.find(" code=DOBN kind=2 ") != std::string::npos && node.door >= 0)
                    cabinet.doors[size_t(node.door)].hinges.push_back(f);
                else if (!node.moved && l.text.find(" code=DOGP kind=9 ") != std::string::npos)
                    cabinet.plates.push_back(f);
            }
            continue;
        }
        Node node;
        node.indent = l.indent;
        node.kind = Kind(l.text);
        if (node.kind == "extrude")
            node.text = l.text;
        const std::string cls = Attribute(l.text, "class");
        if (cls.empty())
            node.className = parent ? parent->className : std::string();
        else if (const auto name = classes.names.find(std::stoi(cls)); name != classes.names.end())
            node.className = name->second;
        node.moved = (parent && parent->moved) || l.text.find(" matrix=") != std::string::npos;
        if (parent) {
            std::copy(std::begin(parent->place), std::end(parent->place), std::begin(node.place));
            std::copy(std::begin(parent->closed), std::end(parent->closed), std::begin(node.closed));
        }
        if (l.text.find(" matrix=") != std::string::npos) {
            PlaceBy(node.place, Attribute(l.text, "matrix"));
            if (!parent || parent->door < 0)
                PlaceBy(node.closed, Attribute(l.text, "matrix"));
        }
        node.ignored = parent && parent->ignored;
        node.front = parent && parent->front;
        node.door = parent ? parent->door : -1;
        node.drawer = parent ? parent->drawer : -1;
        node.board = parent ? parent->board : -1;
        // A front: a group of the door or drawer class straight in the cabinet.
        const bool frontClass = node.className == fronts.door || node.className == fronts.drawer;
        if (l.indent == top + 2 && node.kind == "group" && frontClass) {
            node.front = true;
            if (node.className == fronts.door) {
                Door door;
                door.number = int(cabinet.doors.size()) + 1;
                cabinet.doors.push_back(door);
                node.door = int(cabinet.doors.size()) - 1;
            } else {
                node.drawer = cabinet.drawers++;
            }
        }
        if (node.ignored) {
            stack.push_back(node);
            continue;
        }
        if (node.kind == "locus3d" && (!node.moved || node.door >= 0)) {
            const std::vector<Point> p = Points(l.text);
            node.locus = !p.empty();
            if (node.locus)
                node.at = node.Placed(p.front());
        }
        if (node.kind == "polygon3d" && !node.moved && !cls.empty() && node.board >= 0) {
            Board& board = cabinet.boards[size_t(node.board)];
            board.faces.push_back(Points(l.text));
            for (const Point& p : board.faces.back()) {
                board.box.Add(p);
                if (node.door >= 0)
                    cabinet.doors[size_t(node.door)].box.Add(p);
            }
        }
        // A block among the carcass's fittings: a rectangle extruded, in the connectors' class.
        if (node.kind == "rectangle" && parent && parent->kind == "extrude" && parent->board < 0 &&
            parent->door < 0 && parent->drawer < 0 && !parent->front && parent->className == fronts.connector) {
            std::vector<double> box;
            const std::string text = Attribute(l.text, "box");
            std::istringstream in(text.empty() ? text : text.substr(1));
            for (double v; in >> v; in.ignore(1, ','))
                box.push_back(v);
            if (box.size() == 4) {
                const double bottom = road::Number(Attribute(parent->text, "bottom")),
                             top = road::Number(Attribute(parent->text, "top"));
                Box b;
                for (const double x : {box[1], box[3]})
                    for (const double y : {box[0], box[2]})
                        for (const double z : {bottom, top})
                            b.Add(node.Placed({x, y, z}));
                cabinet.blocks.push_back(b);
            }
        }
        // A wedge among the carcass's fittings: an outline extruded, in the connectors' class.
        if (node.kind == "polygon" && parent && parent->kind == "extrude" && parent->board < 0 && parent->door < 0 &&
            parent->drawer < 0 && !parent->front && parent->className == fronts.connector) {
            static const std::regex vertex("\\(([-0-9.e]+),([-0-9.e]+)\\)");
            const double bottom = road::Number(Attribute(parent->text, "bottom")),
                         top = road::Number(Attribute(parent->text, "top"));
            std::vector<Point> low, high;
            for (auto m = std::sregex_iterator(l.text.begin(), l.text.end(), vertex); m != std::sregex_iterator(); ++m) {
                low.push_back(node.Placed({std::stod((*m)[1]), std::stod((*m)[2]), bottom}));
                high.push_back(node.Placed({std::stod((*m)[1]), std::stod((*m)[2]), top}));
            }
            if (low.size() >= 3) {
                Board wedge;
                wedge.faces = {low, high};
                for (size_t i = 0; i < low.size(); ++i) {
                    const size_t j = (i + 1) % low.size();
                    wedge.faces.push_back({low[i], low[j], high[j], high[i]});
                }
                for (const Point& p : low)
                    wedge.box.Add(p);
                for (const Point& p : high)
                    wedge.box.Add(p);
                cabinet.wedges.push_back(wedge);
            }
        }
        // A leaf drawn open at a side is turned about an upright axis: its height stands as drawn.
        const bool upright = TurnedUpright(node);
        if (node.kind == "polygon3d" && node.moved && node.door >= 0 && node.board >= 0) {
            Door& door = cabinet.doors[size_t(node.door)];
            for (const Point& p : Points(l.text)) {
                if (upright)
                    door.turnedBox.Add(node.Placed(p));
                door.openedFrom.Add(node.Closed(p));
            }
            if (upright)
                TakeTurn(door, node);
        }
        // A hole drawn in a board: a circle swept along its extrusion, from its mouth at the bottom.
        if (node.kind == "arc" && parent && parent->kind == "extrude" && parent->board >= 0 &&
            stack.size() >= 2 && !stack[stack.size() - 2].moved && Attribute(l.text, "sweep") == "360") {
            std::vector<double> box;
            const std::string text = Attribute(l.text, "box");
            std::istringstream in(text.empty() ? text : text.substr(1));
            for (double v; in >> v; in.ignore(1, ','))
                box.push_back(v);
            if (box.size() == 4) {
                const double bottom = road::Number(Attribute(parent->text, "bottom")),
                             top = road::Number(Attribute(parent->text, "top"));
                const double cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
                DrawnHole h;
                h.at = node.Placed({cx, cy, bottom});
                const Point deeper = node.Placed({cx, cy, bottom + 1});
                h.axis = {deeper.x - h.at.x, deeper.y - h.at.y, deeper.z - h.at.z};
                h.radius = std::fabs(box[0] - box[2]) / 2;
                h.depth = top - bottom;
                h.object = parent->text.substr(0, parent->text.find(' '));
                cabinet.boards[size_t(parent->board)].holes.push_back(h);
            }
        }
        if (node.kind == "extrude" && !fronts.rod.empty() && node.className == fronts.rod)
            ++cabinet.lockRods;
        if (node.kind == "symbol" && !(parent && parent->moved)) {
            const std::vector<Point> at = Points(Attribute(l.text, "at"));
            if (!at.empty())
                cabinet.symbols.push_back({Attribute(l.text, "definition"), at.front()});
        }
        if (node.kind == "symbol" && node.door >= 0) {
            const std::string definition = Attribute(l.text, "definition");
            const auto symbol = classes.symbols.find(definition);
            if (symbol != classes.symbols.end() && symbol->second == fronts.handle)
                cabinet.doors[size_t(node.door)].handle = definition;
        }
        stack.push_back(node);
    }
    for (Door& d : cabinet.doors) {
        d.cabinet = cabinet.name;
        // A framed door of solids: where it closes is its object's extent, standing before it by its thickest
        // member (its members' own places stay unknown, so the leaf gives no box of faces).
        if (d.box.Empty() && d.openedFrom.Empty() && !d.frameCorners.empty()) {
            double thickness = 0;
            for (const Board& b : cabinet.boards)
                if (b.door == d.number - 1)
                    thickness = std::max(thickness, b.thickness);
            for (const Point& p : d.frameCorners) {
                d.closedBox.Add(p);
                d.closedBox.Add({p.x + d.frameForward.x * thickness, p.y + d.frameForward.y * thickness,
                                 p.z + d.frameForward.z * thickness});
            }
            if (d.frameOpen)
                std::swap(d.openedFrom, d.closedBox);
        }
        if (d.box.Empty() && !d.openedFrom.Empty())
            d.closedBox = ClosedLeaf(d);
    }
    for (auto& [drawer, frame] : cabinet.drawerFrames)
        if (!frame.corners.empty()) {
            for (const Point& p : frame.corners) {
                frame.box.Add(p);
                frame.box.Add({p.x + frame.forward.x * frame.thickness, p.y + frame.forward.y * frame.thickness,
                               p.z + frame.forward.z * frame.thickness});
            }
        }
    return cabinet;
}

// The part number of a program's part ID ("P12-SP-W19" 12), numbered in the drawing's order of the parts;
// none (the largest) without one.
long PartNumber(const Program& p)
{
    if (p.label.size() < 2 || p.label[0] != 'P' || !std::isdigit(static_cast<unsigned char>(p.label[1])))
        return std::numeric_limits<long>::max();
    return std::strtol(p.label.c_str() + 1, nullptr, 10);
}

// Which board a program machines: the same sizes either way round and thickness, preferably the same
// name (the record's description, else its class); of programs alike the first part, as the boards come in
// the drawing's order (a board's back-side program may number its program files otherwise).
void MatchPrograms(Cabinet& cabinet)
{
    std::vector<bool> used(cabinet.programs.size(), false);
    for (Board& b : cabinet.boards) {
        // A piece the lists leave out (a drawer's metal back, drawn in its place) has no program of its own.
        if (!b.listed)
            continue;
        int best = -1;
        bool bestNamed = false;
        for (size_t i = 0; i < cabinet.programs.size(); ++i) {
            const Program& p = cabinet.programs[i];
            if (used[i] || p.backSide || !Near(p.thickness, b.thickness, 0.05) ||
                !((Near(p.x, b.length, 0.05) && Near(p.y, b.width, 0.05)) ||
                  (Near(p.x, b.width, 0.05) && Near(p.y, b.length, 0.05))))
                continue;
            const bool named = p.workpiece == (b.description.empty() ? b.className : b.description);
            if (best < 0 || (named && !bestNamed) ||
                (named == bestNamed && PartNumber(p) < PartNumber(cabinet.programs[size_t(best)]))) {
                best = int(i);
                bestNamed = named;
            }
        }
        if (best >= 0) {
            used[size_t(best)] = true;
            b.program = &cabinet.programs[size_t(best)];
        }
    }
}

// The cabinet's own fittings list of the road: its article rows, up to the total.
void ReadFittingsList(const fs::path& folder, Cabinet& cabinet)
{
    const std::string file = "Lists/Cabinets/List (Functional Hardware) - " + cabinet.folder + ".csv";
    if (!fs::exists(folder / file))
        return;
    cabinet.listFile = file;
    const road::Table t = road::ParseDelimited(ReadFileBytes(folder / file), ',');
    const int header = road::FindRow(t, {"No.", "Order No.", "Description"});
    if (header < 0)
        return;
    const int order = road::Column(t[size_t(header)], "Order No."), description = road::Column(t[size_t(header)], "Description"),
              qty = road::Column(t[size_t(header)], "Qty");
    for (size_t i = size_t(header) + 1; i < t.size(); ++i) {
        const std::string number = road::Cell(t[i], size_t(order));
        if (road::Cell(t[i], 0) == "Total")
            break;
        if (!number.empty())
            cabinet.listed.push_back({number, road::Cell(t[i], size_t(description)),
                                      int(road::Number(road::Cell(t[i], size_t(qty)))), int(i) + 1});
    }
}

// ---- the doors as the rules read them ----

// Where a door's cups lie on its program: the axis along the hinge edge (0 x, 1 y), the cups' coordinate
// across it and whether that is the far edge.
struct HingeEdge {
    int along = 0;
    double across = 0;
    bool far = false;
    bool oneLine = true;  // every cup at the same coordinate across
    double inset = 0;     // how far a mitre along the edge takes the face the cups are drilled in
};

double Along(const Drilling& d, int axis) { return axis == 0 ? d.x : d.y; }
double Across(const Drilling& d, int axis) { return axis == 0 ? d.y : d.x; }
double Extent(const Program& p, int axis) { return axis == 0 ? p.x : p.y; }

bool FindHingeEdge(const Program& p, HingeEdge& edge)
{
    const std::vector<const Drilling*> cups = p.Cups();
    if (cups.empty())
        return false;
    double spread[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        double lo = 1e100, hi = -1e100;
        for (const Drilling* c : cups)
            lo = std::min(lo, Along(*c, axis)), hi = std::max(hi, Along(*c, axis));
        spread[axis] = hi - lo;
    }
    edge.along = cups.size() > 1 ? (spread[0] >= spread[1] ? 0 : 1) : (p.x >= p.y ? 0 : 1);
    edge.across = Across(*cups.front(), edge.along);
    for (const Drilling* c : cups)
        edge.oneLine = edge.oneLine && Near(Across(*c, edge.along), edge.across);
    const double width = Extent(p, 1 - edge.along);
    // A mitred leaf's cups sit in its back face, whose edge is the mitre's inner line: the cup distance
    // counts from there. A mitre cut with the saw tilted the other way (a negative angle) takes the other
    // face in and leaves this one whole to the blank's edge.
    const auto insetAt = [&](bool far) {
        double inset = 0;
        for (const Mitre& m : p.mitres) {
            const double from = edge.along == 0 ? m.y : m.x, to = edge.along == 0 ? m.ye : m.xe;
            const double in = far ? width - from : from;
            if (m.angle > 0 && Near(from, to) && in >= 0 && in < m.width)
                inset = std::max(inset, in + m.width / 2);
        }
        return inset;
    };
    const double nearInset = insetAt(false), farInset = insetAt(true);
    // The cups lie on the hinge edge's half of that face: a narrow leaf mitred on its hinge edge has them
    // past the blank's middle.
    edge.far = edge.across > (nearInset + width - farInset) / 2;
    edge.inset = edge.far ? farInset : nearInset;
    return true;
}

// Which way the program's coordinate along the hinge edge runs on the door: up from its board's lower end
// (0) or down from its upper end (1), as puts the cups at the drawing's hinges. Where the drawing gives the
// board's extent, the cups must lie at the hinges' heights above its lower end or below its upper end (a
// stile between rails that run through starts a rail's width above the leaf's lower edge); else (a frame
// object's stile) only their spacing is known, which two cups show alike either way.
std::vector<int> Orientations(const Door& door, const Program& p, const HingeEdge& edge)
{
    const std::vector<const Drilling*> cups = p.Cups();
    if (cups.size() != door.hinges.size() || cups.empty())
        return {};
    std::vector<double> heights;
    for (const Fitting& h : door.hinges)
        heights.push_back(h.at.z);
    std::sort(heights.begin(), heights.end());
    const Box box = door.BoxOf(p);
    std::vector<int> ways;
    for (int down = 0; down < 2; ++down) {
        std::vector<double> at;
        for (const Drilling* c : cups)
            at.push_back(down ? -Along(*c, edge.along) : Along(*c, edge.along));
        std::sort(at.begin(), at.end());
        // The height of the program's origin: the leaf's lower or upper edge.
        const double origin = box.Empty() ? heights[0] - at[0] : down ? box.max[2] : box.min[2];
        bool same = true;
        for (size_t i = 0; i < at.size(); ++i)
            same = same && Near(heights[i] - at[i], origin);
        if (same)
            ways.push_back(down);
    }
    return ways;
}

// The leaf's height: the drawing's, closed (a leaf drawn open by its members' extent), else its frame
// object's, else the main program's along its cups (a stile between rails is shorter than the leaf).
double DoorHeight(const Door& door, const Program* main, const HingeEdge* edge)
{
    if (!door.Closed().Empty())
        return door.Closed().Size(2);
    if (door.frameHeight > 0)
        return door.frameHeight;
    return main && edge ? Extent(*main, edge->along) : 0;
}

// The hinge article of a door (its first hinge's), and its catalogue row.
const HingeArticle* ArticleOf(const Workshop& w, const Door& door, std::string& article)
{
    article = door.hinges.empty() ? std::string() : door.hinges.front().article;
    const auto h = w.hinges.find(article);
    return h == w.hinges.end() ? nullptr : &h->second;
}

std::string Row(const Program& p, int line)
{
    std::istringstream in(p.text);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n)
        if (n == line) {
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            return "line " + std::to_string(n) + ": " + text;
        }
    return "line " + std::to_string(line);
}

std::string SizeRow(const Program& p)
{
    std::istringstream in(p.text);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n)
        if (text.rfind("(SIZE ", 0) == 0)
            return Row(p, n);
    return "-";
}

std::string DoorPart(const Door& door, const Program* p) { return door.Name() + (p ? " " + p->Name() : std::string()); }

// Which side a door hangs on: 'l' or 'r' by its hinges against the leaf's middle, 0 without hinges.
char HingeSide(const Cabinet& cabinet, const Door& door)
{
    if (door.hinges.empty())
        return 0;
    return door.hinges.front().at.x < LeafMiddle(cabinet, door) ? 'l' : 'r';
}

// ---- the rules ----

// A door as the rules read it: its main program, its hinge article with the catalogue's row, and where its
// cups lie on the program.
struct DoorView {
    const Cabinet& cabinet;
    const Door& door;
    const Program* main;
    std::string article;
    const HingeArticle* hinge;
    HingeEdge edge;
    bool cups;  // the main program has cups, so the edge is known

    Finding At(const std::string& row, const std::string& value) const
    {
        return {cabinet.name, DoorPart(door, main), row, value};
    }
    double Width() const { return Extent(*main, 1 - edge.along); }
    // A drilling's distance from the hinge edge.
    double FromHingeEdge(const Drilling& d) const
    {
        return (edge.far ? Width() - Across(d, edge.along) : Across(d, edge.along)) - edge.inset;
    }
    // The same of a drilling of the door's back-side program, which sees the door from its other face:
    // mirrored across its width.
    double FromHingeEdgeOnTheBackSide(const Drilling& d) const
    {
        return (edge.far ? Across(d, edge.along) : Width() - Across(d, edge.along)) - edge.inset;
    }
};

template <typename Check>
std::vector<Finding> EachDoor(const Workshop& w, Check check)
{
    std::vector<Finding> findings;
    for (const Cabinet& cabinet : w.cabinets)
        for (const Door& door : cabinet.doors) {
            if (HingedAtTopOrBottom(door))
                continue;
            DoorView view{cabinet, door, door.Main(), {}, nullptr, {}, false};
            view.hinge = ArticleOf(w, door, view.article);
            view.cups = view.main && FindHingeEdge(*view.main, view.edge);
            check(view, findings);
        }
    return findings;
}

std::vector<Finding> CupsOnTheHingeEdge(const Workshop& w)
{
    return EachDoor(w, [](const DoorView& d, std::vector<Finding>& findings) {
        if (!d.main) {
            findings.push_back({d.cabinet.name, d.door.Name(), "-", "no NC program of the door"});
            return;
        }
        const std::string hinges = "the drawing has " + std::to_string(d.door.hinges.size()) + " hinges on the door";
        if (!d.cups) {
            findings.push_back(d.At(SizeRow(*d.main), "no hinge cup; " + hinges));
            return;
        }
        const std::vector<const Drilling*> cups = d.main->Cups();
        if (cups.size() != d.door.hinges.size())
            findings.push_back(d.At(SizeRow(*d.main), std::to_string(cups.size()) + " cups; " + hinges));
        if (!d.edge.oneLine)
            findings.push_back(d.At(SizeRow(*d.main), "cups on more than one line along the edge"));
        const double height = DoorHeight(d.door, d.main, &d.edge), along = Extent(*d.main, d.edge.along);
        if (height > 0 && !Near(along, height, 0.5) && d.door.programs.size() == 1)
            findings.push_back(d.At(SizeRow(*d.main), "cups along an edge of " + Number(along) +
                                                            ", not along the door's height " + Number(height)));
        if (!d.hinge) {
            findings.push_back(d.At(SizeRow(*d.main), "hinge \"" + d.article + "\" not in the catalogue"));
            return;
        }
        std::string expected;
        for (const double distance : d.hinge->cupDistances)
            expected += (expected.empty() ? "" : " or ") + Number(distance + d.hinge->cupDiameter / 2);
        for (const Drilling* c : cups) {
            const std::string row = Row(*d.main, c->lineNumber);
            if (!Near(c->diameter, d.hinge->cupDiameter))
                findings.push_back(d.At(row, "cup of " + Number(c->diameter) + " across; " + d.article + " has " +
                                                 Number(d.hinge->cupDiameter)));
            if (!Near(c->depth, d.hinge->cupDepth))
                findings.push_back(
                    d.At(row, "cup " + Number(c->depth) + " deep; " + d.article + " has " + Number(d.hinge->cupDepth)));
            const double fromEdge = d.FromHingeEdge(*c);
            // The programs print hundredths: the cup and the board's width each lie within half of one of the
            // true ones, and a mitred edge's inner line is read from two more such numbers (the mitre's line and
            // width), so a slanted leaf's distance may be a hundredth and more off what the product placed.
            const double tolerance = d.edge.inset > 0 ? kMitredEdgeTolerance : kTolerance;
            const bool atDistance = std::any_of(d.hinge->cupDistances.begin(), d.hinge->cupDistances.end(),
                                                [&](double distance) {
                                                    return Near(fromEdge, distance + d.hinge->cupDiameter / 2,
                                                                tolerance);
                                                });
            if (!atDistance)
                findings.push_back(d.At(row, "cup centre " + Number(fromEdge) + " from the door's edge; " + d.article +
                                                 "'s cup distance puts it " + expected));
        }
        if (cups.size() == d.door.hinges.size() && Orientations(d.door, *d.main, d.edge).empty())
            findings.push_back(d.At(SizeRow(*d.main), "cups at other heights than the drawing's hinges"));
    });
}

std::vector<Finding> FixingsBesideEachCup(const Workshop& w)
{
    return EachDoor(w, [](const DoorView& d, std::vector<Finding>& findings) {
        if (!d.cups || !d.hinge)
            return;  // the cups' rule tells
        for (const Drilling* c : d.main->Cups()) {
            // Two fixings, one either side of the cup along the edge, both as far in from it.
            std::vector<const Drilling*> pair[2];
            for (const Drilling& f : d.main->drillings) {
                const double in = d.FromHingeEdge(f) - d.FromHingeEdge(*c);
                if (f.diameter >= road::kSmallestCup || f.through || in <= 0 || in > d.hinge->cupDiameter ||
                    !Near(f.depth, d.hinge->fixingDepth))
                    continue;
                for (int s = 0; s < 2; ++s)
                    if (Near(Along(f, d.edge.along), Along(*c, d.edge.along) + (s ? 1 : -1) * d.hinge->fixingDistance / 2))
                        pair[s].push_back(&f);
            }
            bool found = false;
            for (const Drilling* a : pair[0])
                for (const Drilling* b : pair[1])
                    found = found || Near(d.FromHingeEdge(*a), d.FromHingeEdge(*b));
            if (!found)
                findings.push_back(d.At(Row(*d.main, c->lineNumber),
                                        "no pair of fixings " + Number(d.hinge->fixingDistance) + " apart and " +
                                            Number(d.hinge->fixingDepth) + " deep beside the cup (" + d.article + ")"));
        }
    });
}

}  // namespace

std::vector<const road::Program*> ProgramsOf(const Cabinet& c, const road::Program& main)
{
    std::vector<const road::Program*> programs = {&main};
    for (const road::Program& p : c.programs)
        if (p.backSide && !p.label.empty() && p.label == main.label && p.unit == main.unit)
            programs.push_back(&p);
    return programs;
}

std::vector<const road::Program*> FittingFaces(const Workshop& w, const Cabinet& c, const Board& b)
{
    std::vector<const road::Program*> faces;
    if (!b.program)
        return faces;
    faces.push_back(b.program);
    const auto named = [&w](const char* key) {
        const auto at = w.classes.find(key);
        return at != w.classes.end() ? at->second : std::string();
    };
    if (b.className.empty() || (b.className != named("Mittelwand") && b.className != named("Mittelwand2")))
        return faces;
    return ProgramsOf(c, *b.program);
}

namespace {

// The FRONT and BACK bands of a program's EDGES line (both empty without one).
std::pair<std::string, std::string> FrontAndBackBands(const Program& p)
{
    static const std::regex edges("\\(EDGES LEFT=\\S* RIGHT=\\S* FRONT=(\\S*) BACK=(\\S*)\\)");
    std::smatch m;
    if (std::regex_search(p.text, m, edges))
        return {m[1], m[2]};
    return {};
}

// Whether a back side's program lays its board from the board's back edge: its EDGES line bands FRONT as its
// face's program bands BACK and BACK as FRONT (a mitred partition half, bare at its front, banded at its back).
bool LaidFromItsBack(const Cabinet& c, const Program& face)
{
    if (!face.backSide)
        return false;
    for (const Program& p : c.programs)
        if (!p.backSide && p.label == face.label && p.unit == face.unit) {
            const auto own = FrontAndBackBands(p), turned = FrontAndBackBands(face);
            return own.first != own.second && own.first == turned.second && own.second == turned.first;
        }
    return false;
}

std::vector<Finding> PlateAtEachCupOnTheHingeSide(const Workshop& w)
{
    return EachDoor(w, [&w](const DoorView& d, std::vector<Finding>& findings) {
        const Cabinet& cabinet = d.cabinet;
        for (const Fitting& hinge : d.door.hinges) {
            const Board* side = SideBesideHinge(w, cabinet, hinge.at, d.door.box);
            const std::string what = d.door.Name() + "'s hinge " + Number(hinge.at.z) + " high";
            if (!side) {
                findings.push_back({cabinet.name, d.door.Name(), "-", "no side beside " + what});
                continue;
            }
            if (!side->program) {
                findings.push_back({cabinet.name, side->className, "-", "no NC program of the side of " + what});
                continue;
            }
            const Program& p = *side->program;
            // The shop's part origins: a side's program runs x up from its lower end and y back from its front
            // edge (a back side laid from the board's back edge from there); the front hole row is the row
            // nearest the front.
            const auto fromFront = [&](const Program& face, double y) {
                return LaidFromItsBack(cabinet, face) ? face.y - y : y;
            };
            const auto frontRow = [&](const Program& face) {
                double front = 1e100;
                for (const road::Grid& g : face.grids)
                    front = std::min(front, fromFront(face, g.y));
                return front;
            };
            // A partition's row may be on its back side's program alone (a double partition's first board, its
            // face toward the door on its left).
            const std::vector<const Program*> faces = FittingFaces(w, cabinet, *side);
            double front = 1e100;
            for (const Program* face : faces)
                front = std::min(front, frontRow(*face));
            if (front > 1e99) {
                findings.push_back({cabinet.name, p.Name(), SizeRow(p), "no hole row for the plate of " + what});
                continue;
            }
            const double x = hinge.at.z - side->box.min[2];
            // A plate on a wedge keeps the row's depth, lifted off the face: its holes lie under it, farther
            // along the face than the row by the wedge's lift.
            double pastRow = 0;
            for (const Fitting& f : cabinet.plates)
                if (Point foot, n; Near(f.at.z, hinge.at.z) && WedgeUnder(cabinet, f, nullptr, &foot, &n) &&
                                   std::fabs(n.x) > 0.01 && side->box.min[0] - kTolerance <= foot.x &&
                                   foot.x <= side->box.max[0] + kTolerance)
                    pastRow = (foot.y - f.at.y) / std::fabs(n.x);
            if (std::any_of(faces.begin(), faces.end(), [&](const Program* face) {
                    const double row = frontRow(*face) + pastRow;
                    return std::any_of(face->punches.begin(), face->punches.end(),
                                       [&](const Drilling& punch) {
                                           return Near(punch.x, x) && Near(fromFront(*face, punch.y), row);
                                       });
                }))
                continue;
            // A plate off the row (a door closing before the carcass front on a face frame, or on a side whose
            // row starts behind a mitre at its front) has holes of its own: punched where the drawing has the
            // plate (whose depth PlateAtItsHingesReachOnABoardOrPacking holds to the hinge's reach).
            if (std::any_of(cabinet.plates.begin(), cabinet.plates.end(), [&](const Fitting& f) {
                    return Near(f.at.z, hinge.at.z) && f.at.x >= side->box.min[0] - kTolerance - 101 &&
                           f.at.x <= side->box.max[0] + kTolerance + 101 &&
                           std::any_of(faces.begin(), faces.end(), [&](const Program* face) {
                               return std::any_of(face->punches.begin(), face->punches.end(), [&](const Drilling& punch) {
                                   return Near(punch.x, x) &&
                                          Near(fromFront(*face, punch.y), f.at.y - side->box.min[1]);
                               });
                           });
                }))
                continue;
            std::string near;
            for (const Drilling& punch : p.punches)
                if (Near(punch.x, x))
                    near = "; a plate at y " + Number(punch.y) + ": " + punch.line;
            // Whether the drawing has the plate (the NC export lost it) or not (the door placed none).
            const bool drawn = std::any_of(cabinet.plates.begin(), cabinet.plates.end(), [&](const Fitting& f) {
                return Near(f.at.z, hinge.at.z) && f.at.x >= side->box.min[0] - kTolerance &&
                       f.at.x <= side->box.max[0] + kTolerance;
            });
            findings.push_back({cabinet.name, p.Name(), SizeRow(p),
                                "no plate punched at x " + Number(x) + " on the front row y " + Number(front) + " for " +
                                    what + near +
                                    (drawn ? "; the drawing has the plate" : "; the drawing has none either")});
        }
    });
}

std::vector<Finding> HandleAwayFromTheCups(const Workshop& w)
{
    return EachDoor(w, [](const DoorView& d, std::vector<Finding>& findings) {
        int holes = 0;
        for (const Program* p : d.door.programs)
            for (const Program* face : ProgramsOf(d.cabinet, *p))
                for (const Drilling& h : face->drillings)
                    holes += h.through ? 1 : 0;
        if (!d.door.handle.empty() && holes == 0)
            findings.push_back(
                d.At(d.main ? SizeRow(*d.main) : "-", "no handle holes for the door's handle " + d.door.handle));
        if (!d.cups)
            return;  // the cups' rule tells
        for (const Program* face : ProgramsOf(d.cabinet, *d.main))
            for (const Drilling& h : face->drillings) {
                // Seen from the front: a mitre along the hinge edge takes in the back face the cups are
                // drilled in, not the face the handle is gripped on, whose halves are the board's.
                const double from =
                    (face == d.main ? d.FromHingeEdge(h) : d.FromHingeEdgeOnTheBackSide(h)) + d.edge.inset;
                // A handle on the door's middle line (a knob at the top middle) is on neither half.
                if (h.through && from < d.Width() / 2 - kTolerance)
                    findings.push_back({d.cabinet.name, DoorPart(d.door, face), Row(*face, h.lineNumber),
                                        "a handle hole " + Number(from) + " from the hinge edge, on the half of the cups"});
            }
    });
}

std::vector<Finding> HingeCountOfTheHeight(const Workshop& w)
{
    return EachDoor(w, [](const DoorView& d, std::vector<Finding>& findings) {
        if (!d.main)
            return;  // the cups' rule tells
        const double height = DoorHeight(d.door, d.main, d.cups ? &d.edge : nullptr);
        const int expected = HingesForHeight(height > 0 ? height : std::max(d.main->x, d.main->y));
        const int count = int(d.main->Cups().size());
        if (count != expected)
            findings.push_back(d.At(SizeRow(*d.main), std::to_string(count) + " hinges on a door " + Number(height) +
                                                          " high; " + std::to_string(expected) + " by the height rule"));
    });
}

// A door's drillings as the workshop measures them on the door: from its hinge edge, from its lower edge,
// their diameter and depth, and whether they go through.
using Measured = std::tuple<long, long, long, long, bool>;

// The door's drillings measured each way its program may run on it (none without cups at its hinges).
std::vector<std::vector<Measured>> MeasuredDrillings(const Door& door)
{
    const Program* main = door.Main();
    HingeEdge edge;
    if (!main || !FindHingeEdge(*main, edge))
        return {};
    const double width = Extent(*main, 1 - edge.along), height = Extent(*main, edge.along);
    const auto cents = [](double v) { return std::lround(v * 100); };
    std::vector<std::vector<Measured>> ways;
    for (const int down : Orientations(door, *main, edge)) {
        std::vector<Measured> drillings;
        for (const Drilling& d : main->drillings) {
            const double in = edge.far ? width - Across(d, edge.along) : Across(d, edge.along);
            const double up = down ? height - Along(d, edge.along) : Along(d, edge.along);
            drillings.emplace_back(cents(in), cents(up), cents(d.diameter), cents(d.depth), d.through);
        }
        std::sort(drillings.begin(), drillings.end());
        ways.push_back(drillings);
    }
    return ways;
}

std::string Describe(const Measured& m)
{
    return "D" + Number(std::get<2>(m) / 100.0) + (std::get<4>(m) ? " through" : "") + " " +
           Number(std::get<0>(m) / 100.0) + " from the hinge edge, " + Number(std::get<1>(m) / 100.0) + " up";
}

std::vector<Finding> RightDoorMirrorsItsLeftTwin(const Workshop& w)
{
    std::vector<Finding> findings;
    struct Hung {
        const Cabinet* cabinet;
        const Door* door;
    };
    std::vector<Hung> left, right;
    for (const Cabinet& cabinet : w.cabinets)
        for (const Door& door : cabinet.doors) {
            const char side = HingedAtTopOrBottom(door) ? 0 : HingeSide(cabinet, door);
            if (door.Main() && side)
                (side == 'l' ? left : right).push_back({&cabinet, &door});
        }
    // A twin: a door of the same size and shape hinged on the other side, in a cabinet of the same size; the
    // other leaf of a double door first. A leaf mitred at a slanted side (a trapezoid's right leaf, its face
    // as wide as its plain left one) is no twin: its cups count from the mitre's inner line, its handle from
    // its face's edge.
    const auto mitres = [](const Program& p) {
        std::vector<std::pair<long, long>> m;
        for (const Mitre& e : p.mitres)
            m.emplace_back(std::lround(e.width * 100), std::lround(e.angle * 100));
        std::sort(m.begin(), m.end());
        return m;
    };
    const auto twins = [&mitres](const Hung& a, const Hung& b) {
        const Program &p = *a.door->Main(), &q = *b.door->Main();
        return Near(p.x, q.x) && Near(p.y, q.y) && Near(p.thickness, q.thickness) && mitres(p) == mitres(q) &&
               Near(a.cabinet->width, b.cabinet->width) && Near(a.cabinet->height, b.cabinet->height) &&
               Near(a.cabinet->depth, b.cabinet->depth);
    };
    // The programs write hundredths: a hole on the door's middle line (a knob at the top middle, 135.165 from
    // either edge) reads 135.16 on one door and 135.17 on its twin, which is the same place.
    const auto same = [](const Measured& a, const Measured& b) {
        return std::labs(std::get<0>(a) - std::get<0>(b)) <= 1 && std::labs(std::get<1>(a) - std::get<1>(b)) <= 1 &&
               std::get<2>(a) == std::get<2>(b) && std::get<3>(a) == std::get<3>(b) && std::get<4>(a) == std::get<4>(b);
    };
    const auto mirrors = [&same](const std::vector<std::vector<Measured>>& lefts,
                                 const std::vector<std::vector<Measured>>& rights) {
        for (const auto& a : lefts)
            for (const auto& b : rights)
                if (std::equal(a.begin(), a.end(), b.begin(), b.end(), same))
                    return true;
        return false;
    };
    std::vector<bool> taken(left.size(), false);
    for (const Hung& r : right) {
        const std::vector<std::vector<Measured>> rights = MeasuredDrillings(*r.door);
        // Of the twins, one of its own cabinet first (a pair's other leaf, or a door of two stacked pairs,
        // whose hinges stand on the side's grid each), and one it mirrors before one it does not.
        int twin = -1, best = -1;
        for (size_t i = 0; i < left.size(); ++i) {
            if (taken[i] || !twins(r, left[i]))
                continue;
            const int score = (left[i].cabinet == r.cabinet ? 2 : 0) +
                              (mirrors(MeasuredDrillings(*left[i].door), rights) ? 1 : 0);
            if (score > best)
                twin = int(i), best = score;
        }
        if (twin < 0)
            continue;
        taken[size_t(twin)] = true;
        const Hung& l = left[size_t(twin)];
        const std::vector<std::vector<Measured>> lefts = MeasuredDrillings(*l.door);
        if (lefts.empty() || rights.empty())
            continue;  // the cups' rule tells
        if (mirrors(lefts, rights))
            continue;
        const std::vector<Measured>&a = lefts.front(), &b = rights.front();
        std::vector<Measured> onlyRight, onlyLeft;
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyRight));
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyLeft));
        std::string value;
        for (const Measured& m : onlyRight)
            value += (value.empty() ? "" : "; ") + Describe(m);
        value += " where its left twin " + l.cabinet->name + " " + l.door->Name() + " " + l.door->Main()->Name() + " has ";
        for (size_t i = 0; i < onlyLeft.size(); ++i)
            value += (i ? "; " : "") + Describe(onlyLeft[i]);
        findings.push_back({r.cabinet->name, DoorPart(*r.door, r.door->Main()), SizeRow(*r.door->Main()), value});
    }
    return findings;
}

}  // namespace

std::vector<std::map<std::string, std::string>> CatalogueRows(const fs::path& programFolder, const std::string& table)
{
    const fs::path fittings = programFolder / "lindwerk/lw/LW Resources/Fittings";
    std::vector<std::string> columns;
    {
        std::istringstream spec(ReadFileBytes(fittings / (table + "Spec.txt")));
        for (std::string line; std::getline(spec, line);)
            if (line.rfind("columns:", 0) == 0) {
                std::istringstream cells(line.substr(8));
                for (std::string cell; std::getline(cells, cell, '\t');)
                    columns.push_back(cell.substr(0, cell.find('|')));
            }
    }
    std::vector<std::map<std::string, std::string>> rows;
    for (const road::Row& r : road::ParseDelimited(ReadFileBytes(fittings / (table + ".txt")), '\t')) {
        if (r.empty() || r[0].empty() || r[0][0] == '#')
            continue;
        std::map<std::string, std::string> row;
        for (size_t c = 0; c < columns.size(); ++c)
            row[columns[c]] = road::Cell(r, c);
        rows.push_back(row);
    }
    return rows;
}

void CopyRoad(const fs::path& from, const fs::path& to, const std::string& kitchen)
{
    fs::create_directories(to / "lw/LW Resources/Configurations");
    for (const std::string& file : {kitchen + "-dump.txt", kitchen + " parts.csv"})
        fs::copy_file(from / file, to / file);
    fs::copy_file(from / "lw/LW Resources/Configurations/Classes.txt", to / "lw/LW Resources/Configurations/Classes.txt");
    for (const char* folder : {"NC", "Lists", "Costing", "Project"})
        fs::copy(from / folder, to / folder, fs::copy_options::recursive);
}

bool CopyRoadWithFault(const fs::path& from, const fs::path& to, const std::string& kitchen, const std::string& file,
                       const std::string& text, const std::string& faulty)
{
    CopyRoad(from, to, kitchen);
    std::string bytes = ReadFileBytes(to / file);
    const auto lines = [&bytes](std::string t) {
        if (bytes.find("\r\n") != std::string::npos)
            for (size_t n = t.find('\n'); n != std::string::npos; n = t.find('\n', n + 2))
                t.insert(n, "\r");
        return t;
    };
    const std::string was = lines(text);
    const size_t at = bytes.find(was);
    if (at == std::string::npos)
        return false;
    bytes.replace(at, was.size(), lines(faulty));
    WriteFileBytes(to / file, bytes);
    return true;
}

const Board* SideBesideHinge(const Workshop& w, const Cabinet& cabinet, const Point& hinge, const Box& leaf)
{
    // A face frame's stile or rail, or a middle side's own frame piece, stands before the carcass and carries no
    // plate, however narrow.
    const std::set<std::string> frame = {ClassOf(w, "Korpusrahmen-vertikal"), ClassOf(w, "Korpusrahmen-horizontal"),
                                         ClassOf(w, "Frontrahmen-vertikal"), ClassOf(w, "Frontrahmen-horizontal")};
    const bool facesX = !leaf.Empty() && leaf.Size(0) <= kThickestSide && leaf.Size(1) > kThickestSide;
    // A leaf drawn open carries its hinges along its swing, past the edge it hangs on (opened 110, beside a
    // scribe they stand nearer the scribe than the side): it hangs where the plate at the hinge's height stands,
    // within a hinge's reach of it.
    constexpr double kPlateReach = 100;
    Point at = hinge;
    if (leaf.Empty()) {
        double nearest = 1e100;
        for (const Fitting& plate : cabinet.plates) {
            const double d = std::hypot(plate.at.x - hinge.x, plate.at.y - hinge.y);
            if (std::fabs(plate.at.z - hinge.z) < 1 && d < kPlateReach && d < nearest)
                nearest = d, at = {plate.at.x, plate.at.y, hinge.z};
        }
    }
    // The plan distance from the hinge to a board slanted in plan: to the nearest edge of its faces.
    const auto planDistance = [&at](const Board& b) {
        double nearest = 1e100;
        for (const std::vector<Point>& face : b.faces)
            for (size_t i = 0; i < face.size(); ++i) {
                const Point& a = face[i];
                const Point& e = face[(i + 1) % face.size()];
                const double dx = e.x - a.x, dy = e.y - a.y, length2 = dx * dx + dy * dy;
                const double t =
                    length2 > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
                nearest = std::min(nearest, std::hypot(at.x - a.x - t * dx, at.y - a.y - t * dy));
            }
        return nearest;
    };
    const Board* side = nullptr;
    double gap = 1e100;
    for (const Board& b : cabinet.boards) {
        if (b.front || b.box.Empty() || at.z < b.box.min[2] || at.z > b.box.max[2] ||
            frame.count(b.className))
            continue;
        double g = 0;
        if (facesX) {
            if (b.box.Size(1) > kThickestSide || b.box.Size(2) <= b.box.Size(1) + 1)
                continue;
            g = std::max({b.box.min[1] - at.y, at.y - b.box.max[1], 0.0});
        } else if (b.box.Size(0) <= kThickestSide)
            g = std::max({b.box.min[0] - at.x, at.x - b.box.max[0], 0.0});
        else if (b.box.Size(1) > kThickestSide && b.thickness > 0 && b.thickness <= kThickestSide &&
                 b.box.Size(2) > b.thickness + 1)
            g = planDistance(b);  // an upright board running back at a slant (a cut corner's side)
        else
            continue;
        if (g < gap)
            gap = g, side = &b;
    }
    return side;
}


std::set<std::string> FindingTexts(const std::vector<Rule>& rules, const Workshop& w, const std::string& rule)
{
    std::set<std::string> found;
    for (const Rule& r : rules)
        if (rule == r.name)
            for (const Finding& f : r.check(w)) {
                std::ostringstream s;
                s << f;
                found.insert(s.str());
            }
    return found;
}

std::string ProgramLine(const Program& p, int line) { return Row(p, line); }
std::string ProgramSizeLine(const Program& p) { return SizeRow(p); }

std::string HingeSideOfProgram(const Program& p)
{
    HingeEdge edge;
    if (!FindHingeEdge(p, edge))
        return "";
    return edge.along == 0 ? (edge.far ? "BACK" : "FRONT") : (edge.far ? "RIGHT" : "LEFT");
}

std::ostream& operator<<(std::ostream& out, const Finding& f)
{
    return out << f.cabinet << ", " << f.board << ", " << f.row << ": " << f.value;
}

void Box::Add(const Point& p)
{
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i)
        min[i] = std::min(min[i], v[i]), max[i] = std::max(max[i], v[i]);
}

const Program* Door::Main() const
{
    for (const Program* p : programs)
        if (!p->Cups().empty())
            return p;
    return programs.empty() ? nullptr : programs.front();
}

Box Door::BoxOf(const Program& p) const
{
    for (size_t i = 0; i < programs.size() && i < programBoxes.size(); ++i)
        if (programs[i] == &p)
            return programBoxes[i];
    return {};
}

int HingesForHeight(double height)
{
    int n = 2;
    for (const double threshold : {900.0, 1600.0, 2000.0})
        n += height > threshold ? 1 : 0;
    return n;
}

void Cabinet::AddFramedDrawerFronts(const Workshop& w, std::vector<Box>& panels) const
{
    for (const auto& [drawer, frame] : drawerFrames)
        if (drawer >= 0 && size_t(drawer) < panels.size() && panels[size_t(drawer)].Empty())
            panels[size_t(drawer)] = frame.box;
    const std::set<std::string> parts = {ClassOf(w, "Schublade-Rahmen-quer"), ClassOf(w, "Schublade-Rahmen-aufrecht"),
                                         ClassOf(w, "Schublade-Fuellung")};
    std::vector<Box> built(panels.size());
    for (const Board& b : boards)
        if (b.drawer >= 0 && size_t(b.drawer) < panels.size() && !b.box.Empty() && parts.count(b.className)) {
            built[size_t(b.drawer)].Add({b.box.min[0], b.box.min[1], b.box.min[2]});
            built[size_t(b.drawer)].Add({b.box.max[0], b.box.max[1], b.box.max[2]});
        }
    for (size_t i = 0; i < panels.size(); ++i)
        if (panels[i].Empty())
            panels[i] = built[i];
}

Workshop Workshop::Read(const fs::path& folder, const std::string& kitchen, const fs::path& programFolder)
{
    Workshop w;
    w.kitchen = kitchen;
    w.folder = folder;
    w.programFolder = programFolder;
    w.hinges = CatalogueHinges(programFolder);
    w.classes = KeyValues(folder / "lw/LW Resources/Configurations/Classes.txt");
    const auto& settings = w.classes;
    const auto setting = [&settings](const char* key) {
        const auto s = settings.find(key);
        return s == settings.end() ? std::string() : s->second;
    };
    const FrontClasses fronts{setting("Tuer"), setting("Schublade"), setting("Griff"), setting("Verbinder"),
                              setting("Schloss-Stange")};
    const std::vector<Line> lines = Lines(ReadFileBytes(folder / (kitchen + "-dump.txt")));
    const Classes classes = ReadClasses(lines);
    std::map<std::string, std::vector<Program>> programs = road::ProgramsByUnit(folder / "NC" / kitchen);
    size_t layer = std::string::npos;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (!l.data && Kind(l.text) == "layer") {
            layer = l.indent;
            continue;
        }
        // A cabinet: a plug-in object of the layer with a carcass record.
        if (layer == std::string::npos || l.data || l.indent != layer + 2 || Kind(l.text) != "plugin")
            continue;
        size_t end = i + 1;
        bool carcass = false;
        for (; end < lines.size() && lines[end].indent > l.indent; ++end)
            carcass = carcass || (lines[end].data && lines[end].indent == l.indent + 2 &&
                                  lines[end].text.find(" record=BOXX/") != std::string::npos);
        if (!carcass)
            continue;
        w.cabinets.push_back(ReadCabinet(lines, i, end, classes, fronts));
        i = end - 1;
    }
    std::map<std::string, size_t> named;
    for (Cabinet& c : w.cabinets) {
        c.folder = CabinetFolder(c.name, ++named[c.name]);
        c.programs = std::move(programs[c.folder]);
        MatchPrograms(c);
        ReadFittingsList(folder, c);
    }
    // The doors' programs: those of their boards, in the drawing's order.
    for (Cabinet& c : w.cabinets)
        for (const Board& b : c.boards)
            if (b.door >= 0 && b.program) {
                c.doors[size_t(b.door)].programs.push_back(b.program);
                c.doors[size_t(b.door)].programBoxes.push_back(b.box);
            }
    return w;
}

const std::vector<Rule>& DoorRules()
{
    static const std::vector<Rule> rules = {
        {"CupsOnTheHingeEdge",
         "every door's cups on one edge along its height, of the catalogue's diameter and depth, at the "
         "catalogue's distance from the edge, one per hinge of the drawing and at its height",
         CupsOnTheHingeEdge},
        {"FixingsBesideEachCup", "a pair of the hinge's dowel or screw holes beside each cup", FixingsBesideEachCup},
        {"PlateAtEachCupOnTheHingeSide",
         "a mounting plate at each hinge's height on the side the door hinges on, on its front hole row",
         PlateAtEachCupOnTheHingeSide},
        {"HandleAwayFromTheCups", "the door's handle drilled, its holes on the half away from the cups",
         HandleAwayFromTheCups},
        {"HingeCountOfTheHeight", "as many hinges as the door's height asks", HingeCountOfTheHeight},
        {"RightDoorMirrorsItsLeftTwin",
         "a door hinged right drilled as the mirror of its twin hinged left (same size, a cabinet of the same size)",
         RightDoorMirrorsItsLeftTwin},
    };
    return rules;
}

}  // namespace workshop
