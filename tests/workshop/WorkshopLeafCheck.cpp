// The rules of a leaf's own kind: a flap hinged at its top or bottom, a framed door's filling, the drawers
// behind a door. Each holds what the drawing shows of the leaf against what its design, its hinges and its
// door ask.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace workshop {

namespace {

constexpr double kTolerance = 0.05;
// A material record's fields: its board article and the part kind it is the material of.
constexpr size_t kMaterialArticleAt = 54, kMaterialPartKindAt = 742;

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

// What a cabinet's own records say of its fronts: the board its material set gives each part kind, and its
// front code.
struct CabinetRecords {
    std::map<int, std::string> boards;
    std::string frontCode;
};

std::string PayloadOf(const std::string& line)
{
    const size_t at = line.find(" payload=");
    return at == std::string::npos ? std::string() : road::FromHex(line.substr(at + 9));
}

std::string TextAt(const std::string& bytes, size_t offset, size_t size)
{
    if (offset >= bytes.size())
        return {};
    return std::string(bytes.c_str() + offset, strnlen(bytes.c_str() + offset, std::min(size, bytes.size() - offset)));
}

// The records of every cabinet of the drawing dump, by cabinet name (each cabinet's records follow its
// BOXX record, which names it).
std::map<std::string, CabinetRecords> ReadCabinetRecords(const Workshop& w)
{
    std::map<std::string, CabinetRecords> cabinets;
    std::istringstream in(ReadFileBytes(w.folder / (w.kitchen + "-dump.txt")));
    CabinetRecords* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" record=") == std::string::npos)
            continue;
        if (line.find(" record=BOXX/") != std::string::npos) {
            current = &cabinets[TextAt(PayloadOf(line), 54, 32)];
        } else if (current && line.find(" record=MTPL/") != std::string::npos) {
            const std::string bytes = PayloadOf(line);
            if (bytes.size() > kMaterialPartKindAt + 1)
                current->boards[(static_cast<unsigned char>(bytes[kMaterialPartKindAt]) << 8) |
                                static_cast<unsigned char>(bytes[kMaterialPartKindAt + 1])] =
                    TextAt(bytes, kMaterialArticleAt, 50);
        } else if (current && line.find(" record=FACO/") != std::string::npos) {
            const std::string bytes = PayloadOf(line);
            current->frontCode = bytes.size() > 54 ? TextAt(bytes, 54, bytes.size() - 54) : std::string();
        }
    }
    return cabinets;
}

bool Overlap(const Box& a, const Box& b, int axis)
{
    return a.min[axis] < b.max[axis] - 1 && a.max[axis] > b.min[axis] + 1;
}

// The thickest board of a door: its leaf's (a framed door's frame).
double LeafThickness(const Cabinet& c, int door)
{
    double t = 0;
    for (const Board& b : c.boards)
        if (b.door == door)
            t = std::max(t, b.thickness);
    return t;
}

// A door drawn closed: its leaf no deeper than its boards are thick (an open leaf stands turned out of the front).
bool DrawnClosed(const Cabinet& c, const Door& d)
{
    return !d.box.Empty() && d.box.Size(1) <= LeafThickness(c, d.number - 1) + kTolerance;
}

void Add(Box& to, const Box& b)
{
    to.Add({b.min[0], b.min[1], b.min[2]});
    to.Add({b.max[0], b.max[1], b.max[2]});
}

// A framed door's filling is cut from the board its design's filling group names in the cabinet's material
// set (the front code's "FT <kind>"), and stands within its frame's thickness: its board's faces between the
// frame's.
std::vector<Finding> DoorFillingOfItsDesignInItsFrame(const Workshop& w)
{
    const std::string filling = ClassOf(w, "Tuer-Fuellung");
    const std::set<std::string> frame = {ClassOf(w, "Tuer-Rahmen-aufrecht"), ClassOf(w, "Tuer-Rahmen-quer")};
    const std::map<std::string, CabinetRecords> records = ReadCabinetRecords(w);
    const std::regex group(R"(FT\s+<(\d+)>)");
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const auto r = records.find(c.name);
        std::set<std::string> named;  // the boards the cabinet's front code names for its fillings
        if (r != records.end())
            for (auto m = std::sregex_iterator(r->second.frontCode.begin(), r->second.frontCode.end(), group);
                 m != std::sregex_iterator(); ++m)
                if (const auto board = r->second.boards.find(std::stoi((*m)[1])); board != r->second.boards.end())
                    named.insert(board->second);
        for (const Door& d : c.doors) {
            Box members;
            double thickness = 0;
            for (const Board& b : c.boards)
                if (b.door == d.number - 1 && frame.count(b.className) && !b.box.Empty()) {
                    Add(members, b.box);
                    thickness = std::max(thickness, b.thickness);
                }
            for (const Board& b : c.boards) {
                if (b.door != d.number - 1 || b.className != filling)
                    continue;
                const std::string part = d.Name() + " filling " + b.article;
                if (!named.empty() && !named.count(b.article)) {
                    std::string boards;
                    for (const std::string& n : named)
                        boards += (boards.empty() ? "" : " or ") + n;
                    found.push_back({c.name, part, "drawing",
                                     "a filling " + Number(b.thickness) + " thick cut from " + b.article +
                                         " where its design names " + boards});
                }
                // A leaf drawn closed has its frame's thickness across y.
                if (members.Empty() || b.box.Empty() || members.Size(1) > thickness + kTolerance)
                    continue;
                // The board from its back face (a raised panel's field may stand proud of the board's front).
                const double face = b.box.max[1] - b.thickness;
                const double front = members.min[1] - face, back = b.box.max[1] - members.max[1];
                if (front > kTolerance || back > kTolerance)
                    found.push_back({c.name, part, "drawing",
                                     "a filling board from y " + Number(face) + " to " + Number(b.box.max[1]) +
                                         " in a frame " + Number(thickness) + " thick from y " +
                                         Number(members.min[1]) + " to " + Number(members.max[1]) + ": " +
                                         Number(std::max(front, back)) + " out of its " +
                                         (back > kTolerance ? "back" : "front")});
            }
        }
    }
    return found;
}

// Every piece of a drawer behind a closed door stands behind the door's back face: drawn pulled out, it would
// run through the door.
std::vector<Finding> DrawerBehindAClosedDoorDrawnClosed(const Workshop& w)
{
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        std::vector<Box> drawers(size_t(c.drawers));
        for (const Board& b : c.boards)
            if (b.drawer >= 0 && !b.box.Empty()) {
                drawers[size_t(b.drawer)].Add({b.box.min[0], b.box.min[1], b.box.min[2]});
                drawers[size_t(b.drawer)].Add({b.box.max[0], b.box.max[1], b.box.max[2]});
            }
        for (const Door& d : c.doors) {
            if (!DrawnClosed(c, d))
                continue;
            for (size_t i = 0; i < drawers.size(); ++i) {
                const Box& b = drawers[i];
                if (b.Empty() || !Overlap(b, d.box, 0) || !Overlap(b, d.box, 2) || b.max[1] <= d.box.max[1])
                    continue;  // beside or in front of the door: not behind it
                if (b.min[1] < d.box.max[1] - kTolerance)
                    found.push_back({c.name, "drawer " + std::to_string(i + 1), "drawing",
                                     "drawn from y " + Number(b.min[1]) + " behind " + d.Name() +
                                         ", closed from y " + Number(d.box.min[1]) + " to " + Number(d.box.max[1]) +
                                         ": pulled " + Number(d.box.max[1] - b.min[1]) + " through the door"});
            }
        }
    }
    return found;
}

}  // namespace

const std::vector<Rule>& LeafRules()
{
    static const std::vector<Rule> rules = {
        {"DoorFillingOfItsDesignInItsFrame",
         "a door's filling is on the board or glass its design names and within its frame's thickness",
         DoorFillingOfItsDesignInItsFrame},
        {"DrawerBehindAClosedDoorDrawnClosed", "a drawer behind a closed door is drawn closed",
         DrawerBehindAClosedDoorDrawnClosed},
    };
    return rules;
}

}  // namespace workshop
