// The groove a frame member of a front takes its panel in: where the drawing lets the panel into the member,
// an edge groove along its inner edge, as deep and as wide as the panel reaches into it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/PartListRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int32_t kPanelGrooveCode = 1002;
// A panel face lying on the member's face is no part of the groove: the box is taken in by this much.
constexpr double kInside = 1e-3;

constexpr bool IsPanelKind(int32_t k) { return k == 13 || k == 24 || k == 46 || k == 65; }

struct Extent {
    double min[3] = {1e300, 1e300, 1e300}, max[3] = {-1e300, -1e300, -1e300};
    bool Empty() const { return min[0] > max[0]; }
    void Add(const WorldPt3& p)
    {
        const double c[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i)
            min[i] = std::min(min[i], c[i]), max[i] = std::max(max[i], c[i]);
    }
};

double Coordinate(const WorldPt3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The polygon clipped to the box (plane by plane).
std::vector<WorldPt3> Clipped(std::vector<WorldPt3> polygon, const Extent& box)
{
    for (int axis = 0; axis < 3 && !polygon.empty(); ++axis)
        for (int upper = 0; upper < 2 && !polygon.empty(); ++upper) {
            const double limit = upper ? box.max[axis] : box.min[axis];
            const auto inside = [&](const WorldPt3& p) {
                return upper ? Coordinate(p, axis) <= limit : Coordinate(p, axis) >= limit;
            };
            std::vector<WorldPt3> out;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const WorldPt3 &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
                if (inside(a))
                    out.push_back(a);
                if (inside(a) != inside(b)) {
                    const double t = (limit - Coordinate(a, axis)) / (Coordinate(b, axis) - Coordinate(a, axis));
                    out.push_back(WorldPt3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
                }
            }
            polygon = std::move(out);
        }
    return polygon;
}

void CollectPolygons(const CADObject& o, int depth, std::vector<MCObjectHandle>& out)
{
    if (o.Is3DPolygon()) {
        out.push_back(o.GetHandle());
        return;
    }
    if (!o.IsGroup() || depth == 0)
        return;
    for (CADObject m = o.GetFirstMember(); m.IsValid(); m = o.GetNextObject(m))
        CollectPolygons(m, depth - 1, out);
}

}  // namespace

std::vector<MCObjectHandle> MeasureKM::PanelPolygonsBeside(const MeasureBoard& board) const
{
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> polygons;
    const MCObjectHandle self = board.GetBoardObject();
    const std::function<void(const CADObject&, int)> look = [&](const CADObject& group, int depth) {
        for (CADObject m = group.GetFirstMember(); m.IsValid(); m = group.GetNextObject(m)) {
            if (!m.IsGroup() || m.GetHandle() == self)
                continue;
            CuttingListInfo record;
            if (m.HasDataObject(CuttingListInfo::kObjectTag)) {
                if (board.LoadPartRecord(m.GetHandle(), record) && IsPanelKind(record.GetPartType()))
                    CollectPolygons(m, 3, polygons);
            } else if (depth > 0) {
                look(m, depth - 1);
            }
        }
    };
    MCObjectHandle above = self;
    for (int level = 0; level < 3 && polygons.empty(); ++level) {
        above = above ? doc.ParentObject(above) : nullptr;
        if (!above)
            break;
        look(CADObject(above), 1);
    }
    return polygons;
}

int MeasureKM::AddPanelGroove()
{
    if (!CurrentBoard || BoardSize.x <= 0 || BoardSize.y <= 0)
        return 0;
    const MeasureBoard& board = *CurrentBoard;
    // The program machines a front's member from its inner face, the carcass's side, as it drills its cups.
    double face = board.GetFrontPoint(0).z, other = board.GetBackPoint(0).z;
    const double back = board.ToBoard(UnitInsertionPoint + WorldPt3(0, 1, 0)).z - board.ToBoard(UnitInsertionPoint).z;
    if ((other - face) * back > 0)
        std::swap(face, other);
    Extent box;
    box.min[0] = kInside, box.max[0] = BoardSize.x - kInside;
    box.min[1] = kInside, box.max[1] = BoardSize.y - kInside;
    box.min[2] = std::min(face, other) + kInside, box.max[2] = std::max(face, other) - kInside;
    if (box.min[2] >= box.max[2])
        return 0;
    // Where the panel lies within the member.
    Extent in;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle polygon : PanelPolygonsBeside(board)) {
        std::vector<WorldPt3> points;
        for (int16_t i = 1, n = doc.GetVertexCount(polygon); i <= n; ++i) {
            WorldPt3 p;
            if (doc.Get3DVertex(polygon, i, p))
                points.push_back(board.ToBoard(p));
        }
        for (const WorldPt3& p : Clipped(points, box))
            in.Add(p);
    }
    if (in.Empty())
        return 0;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 2 * kInside; };
    // The edge the panel comes in by: the one side of the member it reaches across the member's length.
    const bool atX0 = near(in.min[0], box.min[0]), atX1 = near(in.max[0], box.max[0]);
    const bool atY0 = near(in.min[1], box.min[1]), atY1 = near(in.max[1], box.max[1]);
    std::optional<bool> alongY;  // the groove runs along y, in the edge at x = 0 or x = BoardSize.x
    if (atX0 != atX1 && !(atY0 != atY1 && in.max[1] - in.min[1] < in.max[0] - in.min[0]))
        alongY = true;
    else if (atY0 != atY1)
        alongY = false;
    if (!alongY)
        return 0;
    const auto rounded = [](double v) { return std::round(v * 100) / 100; };
    // Across the member's thickness, from the face its program is of.
    const double z0 = std::fabs(in.min[2] - kInside - face), z1 = std::fabs(in.max[2] + kInside - face);
    const double lo = std::min(z0, z1), hi = std::max(z0, z1);
    HorizontalDadoValues values;
    if (*alongY) {
        const double from = atY0 ? 0 : in.min[1], to = atY1 ? BoardSize.y : in.max[1];
        values.position = WorldPt(atX1 ? BoardSize.x : 0, rounded(from));
        values.angle = 90;
        values.lineLength = rounded(to - from);
        values.depth = rounded(atX1 ? BoardSize.x - in.min[0] + kInside : in.max[0] + kInside);
        values.leftSide = atX1;
    } else {
        const double from = atX0 ? 0 : in.min[0], to = atX1 ? BoardSize.x : in.max[0];
        values.position = WorldPt(rounded(from), atY1 ? BoardSize.y : 0);
        values.angle = 0;
        values.lineLength = rounded(to - from);
        values.depth = rounded(atY1 ? BoardSize.y - in.min[1] + kInside : in.max[1] + kInside);
        values.leftSide = !atY1;
    }
    values.width = rounded(hi - lo);
    values.edgeDistance = rounded((lo + hi) / 2);
    if (values.width <= 0 || values.depth <= 0 || values.lineLength <= 0)
        return 0;
    if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(
                            WorldPt3(values.position.x, values.position.y, values.depth), kPanelGrooveCode))
        return 0;
    AddHorizontalDado(values);
    return 1;
}
