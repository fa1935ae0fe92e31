// The leveller symbols under a plinth: a front, a middle and a back row, spread along the row line
// between the leveller distances and kept clear of the dividers that split the plinth.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "bodies/BoxBody.h"
#include "hostobjects/objects/LibraryImport.h"
#include "model/unit/TopModel.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "cabinet/regeneration/PlinthBuildState.h"
#include "model/unit/PlinthModel.h"
#include "database/tables/LevellerTables.h"

namespace {

constexpr int16_t kLevellerLibraryKind = 8;
// More positions than this are not placed.
constexpr int kMaxPositions = 32;
constexpr double kSquareTolerance = 0.0001;
constexpr double kPi = 3.14159265358979323846;

IHostDocument& Doc() { return Host().Document(); }

MCObjectHandle FindDefinition(const TXString& name)
{
    if (IsIgnoredResourceName(name))
        return nullptr;
    MCObjectHandle h = FindDocumentResource(kLevellerLibraryKind, name);
    return h && Doc().GetObjectType(h) == ObjectType::kSymbolDefinition ? h : nullptr;
}

// The point at a distance along the line and the line's plan angle there (degrees, in the drawing's plan:
// body x and depth).
WorldPt3 PointAt(const EdgeLine3D& line, double d, double* angle)
{
    WorldPt3 dir, v0, v1, v2;
    const WorldPt3 p = line.GetPointAtDistance(std::clamp(d, 0.0, line.GetLength()), dir, v0, v1, v2);
    if (angle)
        *angle = std::atan2(dir.z, dir.x) * 180.0 / kPi;
    return p;
}

// The angle (degrees) between a side edge and the row line at one of its ends.
double SideAngle(const EdgeLine3D& side, const EdgeLine3D& row)
{
    const WorldPt3 a = side.GetSegmentDirection(0), b = row.GetSegmentDirection(0);
    const double la = std::hypot(a.x, a.z), lb = std::hypot(b.x, b.z);
    if (la == 0 || lb == 0)
        return 90;
    const double c = std::clamp((a.x * b.x + a.z * b.z) / (la * lb), -1.0, 1.0);
    return std::acos(c) * 180.0 / kPi;
}

}  // namespace

std::vector<std::optional<double>> PlinthLevellerPositions(int count, double length,
                                                          const std::vector<std::pair<double, double>>& obstacles,
                                                          double plateLeft, double plateRight,
                                                          const std::vector<PlinthLevellerGap>& gaps)
{
    std::vector<std::optional<double>> positions;
    if (count <= 0 || !(length >= 0))
        return positions;
    double usable = length;
    for (const PlinthLevellerGap& g : gaps)
        usable -= g.excluded;
    usable = std::max(0.0, usable);
    // Spread over the row without the gaps, then moved past every gap that begins before it.
    const auto spread = [&](double p) {
        for (const PlinthLevellerGap& g : gaps)
            if (g.from < p)
                p += g.excluded;
        return p;
    };
    const auto add = [&](double p) {
        if (positions.size() < size_t(kMaxPositions))
            positions.emplace_back(p);
    };
    if (count == 1) {
        for (const PlinthLevellerGap& g : gaps)
            add(g.before), add(g.after);
        add(spread(usable / 2));
    } else {
        add(0.0);
        add(length);
        for (const PlinthLevellerGap& g : gaps)
            add(g.before), add(g.after);
        for (int i = 2; i < count; ++i)
            add(spread((i - 1) * usable / (count - 1)));
    }
    // A plate over a divider moves to the nearer side of it.
    for (std::optional<double>& p : positions) {
        for (const auto& [from, to] : obstacles) {
            if (*p + plateRight <= from || *p + plateLeft >= to)
                continue;
            const double before = from - plateRight, after = to - plateLeft;
            p = std::fabs(*p - before) <= std::fabs(after - *p) ? before : after;
        }
    }
    // Nothing stands under an appliance's column or beyond the row's ends.
    constexpr double kOnRow = 1e-6;
    for (std::optional<double>& p : positions) {
        const bool inGap = std::any_of(gaps.begin(), gaps.end(),
                                       [&](const PlinthLevellerGap& g) { return *p > g.from && *p < g.to; });
        if (inGap || *p < -kOnRow || *p > length + kOnRow)
            p.reset();
    }
    return positions;
}

std::vector<PlinthLevellerGap> PlinthLevellerGaps(CabinetUnit& unit, const FittingRecord& leveller, double rowStart,
                                                  double left, double top, double right, double bottom)
{
    std::vector<PlinthLevellerGap> gaps;
    FrontAufteilungModel* front = unit.GetFrontAufteilungModel();
    if (!front)
        return gaps;
    const double dLeft = leveller.GetLevellerDistanceLeft(), dRight = leveller.GetLevellerDistanceRight();
    // The levellers at a gap's edges keep from it as the row's end levellers keep from the unit's sides.
    const double keepBefore = dRight + (leveller.GetLevellerPlateValue(2) == -90 ? left : -right);
    const double keepAfter = dLeft + (leveller.GetLevellerPlateValue(1) == 90 ? left : -right);
    const double allowance = dLeft + dRight + std::fabs(top) + std::fabs(bottom);
    std::function<void(FrontNode*)> walk = [&](FrontNode* n) {
        for (; n; n = n->GetNextSibling()) {
            if (n->GetFirstChild()) {
                walk(n->GetFirstChild());
                continue;
            }
            // An undivided front has no column standing apart: its plinth is built whole.
            if (!n->GetParent() || n->GetSideNeighbour4() >= 0 || n->GetSOCKFlag())
                continue;
            PlinthLevellerGap g;
            const double width = n->GetOutlineMaxX() - n->GetOutlineMinX() - n->GetLinkedSize() - n->GetRightLinkedSize();
            g.from = n->GetOutlineMinX() + n->GetLinkedSize() - rowStart;
            g.to = g.from + std::max(0.0, width);
            g.before = g.from - keepBefore;
            g.after = g.to + keepAfter;
            g.excluded = std::max(0.0, width) + allowance;
            gaps.push_back(g);
        }
    };
    walk(front->GetRootNode());
    std::sort(gaps.begin(), gaps.end(), [](const PlinthLevellerGap& a, const PlinthLevellerGap& b) { return a.from < b.from; });
    return gaps;
}

namespace {

// The names of the leveller's and its plate's symbols; no plate when it is "None" or the leveller itself.
void LevellerSymbolNames(const FittingRecord& rec, TXString& leveller, TXString& plate)
{
    leveller = rec.GetLevellerSymbolName();
    plate = rec.GetPlateSymbolName();
    if (plate.EqualNoCase("None") || plate.EqualNoCase(leveller.view()))
        plate = TXString();
}

// The plate's footprint about its point (the leveller's without a plate): its symbol's, else the record's.
WorldRect LevellerFootprint(const FittingRecord& rec)
{
    TXString leveller, plate;
    LevellerSymbolNames(rec, leveller, plate);
    WorldRect r(rec.GetLevellerPlateValue(7), rec.GetLevellerPlateValue(6), rec.GetLevellerPlateValue(9),
                rec.GetLevellerPlateValue(8));
    if (MCObjectHandle footprintOf = FindDefinition(plate.IsEmpty() ? leveller : plate))
        r = GetSymbolFootprint(footprintOf);
    return r;
}

}  // namespace

std::vector<PlinthLevellerPlace> PlinthModel::LevellerPlaces(const Extended2DPoly& outline, const FittingRecord& leveller,
                                                            WorldRect* footprint) const
{
    const WorldRect plate = LevellerFootprint(leveller);
    if (footprint)
        *footprint = plate;
    if (!fUnit || fRecord.GetPlinthHeight() == 0 || outline.GetVertexCount() == 0)
        return {};
    BuildState s;
    PrepareBuild(s, outline);
    return LevellerPlaces(s, leveller, plate);
}

void PlinthModel::PlaceLevellers(BuildState& s, MCObjectHandle levellerGroup)
{
    if (!fUnit || !levellerGroup || !fUnit->GetFittings())
        return;
    const FittingRecord* rec =
        fUnit->GetFittings()->GetList().Find(kComponentCode, kComponentId, ' ', kLevellerKind);
    if (!rec)
        return;
    TXString leveller, plate;
    LevellerSymbolNames(*rec, leveller, plate);
    if (leveller.EqualNoCase(GetCommonString(kCommonNone2).view()))
        return;
    const MCObjectHandle levellerDef = FindDefinition(leveller);
    const MCObjectHandle plateDef = FindDefinition(plate);
    for (const PlinthLevellerPlace& place : LevellerPlaces(s, *rec, LevellerFootprint(*rec)))
        for (MCObjectHandle def : {levellerDef, plateDef}) {
            if (!def)
                continue;
            if (MCObjectHandle placed = Doc().CreateSymbol(def, place.at, place.turn))
                CADObject(levellerGroup).AddMember(placed);
        }
}

std::vector<PlinthLevellerPlace> PlinthModel::LevellerPlaces(const BuildState& s, const FittingRecord& leveller,
                                                            const WorldRect& footprint) const
{
    std::vector<PlinthLevellerPlace> places;
    CabinetUnit& unit = *fUnit;
    const FittingRecord* rec = &leveller;
    const double left = footprint.left, top = footprint.top, right = footprint.right, bottom = footprint.bottom;

    const double dRight = rec->GetLevellerDistanceRight(), dLeft = rec->GetLevellerDistanceLeft();
    const double dFront = rec->GetLevellerDistanceFront(), dBack = rec->GetLevellerDistanceBack();
    Extended2DPoly copy = s.outline;
    BoxBody base;
    copy.FillBodyEdges(base);
    if (s.coverInset > 0)
        base.InsetFace1(s.mode, s.coverInset);
    // The mean depth: a unit narrowing to the back or the front puts its middle row half way along its sides.
    const double q = (base.GetEdgeLine8().GetLength() + base.GetEdgeLine10().GetLength()) / 2;
    BoxBody row = base;
    row.OffsetFace5(s.mode, dBack - top);
    row.OffsetFace4(s.mode, dFront - top);
    row.OffsetFace2(s.mode, dLeft + (rec->GetLevellerPlateValue(1) == 90 ? left : -right));
    row.OffsetFace3(s.mode, dRight + (rec->GetLevellerPlateValue(2) == -90 ? left : -right));

    // The dividers a plate must keep clear of, along the row from its start.
    std::vector<std::pair<double, double>> obstacles;
    const double rowStartX = row.GetEdgeLine1().GetStartPoint().x;
    for (const auto& d : s.dividers)
        obstacles.emplace_back(d.x - d.Half() - rowStartX, d.x + d.thickness - d.Half() - rowStartX);
    const std::vector<PlinthLevellerGap> gaps = PlinthLevellerGaps(unit, *rec, rowStartX, left, top, right, bottom);

    // Also a cover standing off the bottom lowers them: its offset counts with its thickness. A cover right
    // under the bottom has lowered the row body already.
    const double extraZ = unit.GetPolygonKind() == 1 ? -(s.coverDrop - s.coverInset) : 0.0;
    const int counts[3] = {rec->GetQuantity(), int(rec->GetLevellerCentreCount()), int(rec->GetLevellerBackCount())};
    for (int rowIndex = 0; rowIndex < 3; ++rowIndex) {
        const int n = counts[rowIndex];
        if (n <= 0)
            continue;
        EdgeLine3D line = rowIndex == 2 ? row.GetEdgeLine5() : row.GetEdgeLine1();
        if (rowIndex == 1) {
            BoxBody middle = row;
            if (row.GetEdgeLine1().GetSegmentCount() < row.GetEdgeLine5().GetSegmentCount()) {
                middle.OffsetFace5(s.mode, q / 2 - dBack + top);
                line = middle.GetEdgeLine5();
            } else {
                middle.OffsetFace4(s.mode, q / 2 - dFront + top);
                line = middle.GetEdgeLine1();
            }
        }
        const double length = line.GetLength();
        const std::vector<std::optional<double>> positions =
            PlinthLevellerPositions(n, length, obstacles, left, right, gaps);
        const EdgeLine3D front = row.GetEdgeLine1(), back = row.GetEdgeLine5();
        for (size_t i = 0; i < positions.size(); ++i) {
            if (!positions[i])
                continue;
            const double along = *positions[i];
            double angle = 0;
            WorldPt3 p = PointAt(line, along, &angle);
            const bool inner = i >= 2 || positions.size() == 1;
            if (rowIndex == 1 && inner && length > 0) {
                const double fraction = along / length;
                const WorldPt3 a = PointAt(front, fraction * front.GetLength(), nullptr);
                const WorldPt3 b = PointAt(back, fraction * back.GetLength(), nullptr);
                p = WorldPt3((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
            } else if (rowIndex != 1 && (i == 0 || i == 1) && positions.size() > 1) {
                // The end levellers follow an oblique side; a side square to the row moves nothing.
                const EdgeLine3D side = i == 0 ? row.GetEdgeLine8() : row.GetEdgeLine10();
                double a = 180 - SideAngle(side, line);
                if (a > 90)
                    a = 180 - a;
                const double t = std::tan(a * kPi / 180);
                if (std::fabs(90 - a) > kSquareTolerance && std::fabs(t) > 1e-9) {
                    const double rad = a * kPi / 180;
                    const double move = left - std::sin(rad) * left - (std::cos(rad) * left + top) / t;
                    p = PointAt(line, along + (i == 0 ? move : -move), &angle);
                }
            }
            int value = 1;
            if (rowIndex == 0)
                value = i == 1 ? 2 : 1;
            else if (rowIndex == 2)
                value = i == 1 ? 4 : 3;
            else
                value = inner ? 5 : i == 0 ? 1 : 2;
            const double turn = angle + rec->GetLevellerPlateValue(value);
            // Body frame (x, height, depth) to the drawing's (x, depth, height).
            places.push_back({WorldPt3(p.x, p.z, p.y + extraZ), turn});
        }
    }
    return places;
}
