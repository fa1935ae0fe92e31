// The hinge preparation of a door node: the range of its hinge edge, the ends of the first and last
// hinge (snapped to the hole grid when asked) and the spread of the others by the door element.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/text/MillimetreText.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "core/text/SideCodes.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/records/HoleRowValues.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "model/unit/FittingList.h"

namespace {

// Two hinges' centres closer than this run their cups' fixings and their mounting plates into each other.
constexpr double kLeastHingeSpacing = 64;
// The height a hinge takes on its board, its mounting plate and arm with some play: a drawer's box or front
// piece within half of it of a hinge's centre runs into the plate.
constexpr double kHingeBand = 60;

// The bands of both lists, sorted and overlapping ones merged.
std::vector<std::pair<double, double>> MergedBands(std::vector<std::pair<double, double>> bands,
                                                   const std::vector<std::pair<double, double>>& more)
{
    bands.insert(bands.end(), more.begin(), more.end());
    std::sort(bands.begin(), bands.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& b : bands)
        if (!merged.empty() && b.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, b.second);
        else
            merged.push_back(b);
    return merged;
}

// The heights (along the door's hinge edge, as its hinge positions) that the drawers behind a door side-hung
// on `side` take beside that edge: each drawer segment of the door's subtree that reaches the edge, whole
// (its box and its front piece stand within it), widened by half a hinge's band and merged.
std::vector<std::pair<double, double>> DrawerBandsBehind(FrontNode& door, char side, double offset)
{
    struct Context {
        FrontNode* door;
        char side;
        double offset;
        std::vector<std::pair<double, double>> bands;
    } context{&door, side, offset, {}};
    door.WalkTree(
        [](FrontNode* n, void* data) {
            Context& c = *static_cast<Context*>(data);
            if (n == c.door || !n->HasDrawer())
                return;
            constexpr double kReach = 1;
            const bool atEdge = c.side == 'l'
                                    ? n->GetOutlineMinX() + n->GetLinkedSize() <=
                                          c.door->GetOutlineMinX() + c.door->GetLinkedSize() + kReach
                                    : n->GetOutlineMaxX() - n->GetRightLinkedSize() >=
                                          c.door->GetOutlineMaxX() - c.door->GetRightLinkedSize() - kReach;
            if (atEdge)
                c.bands.emplace_back(n->GetOutlineMinY() + c.offset - kHingeBand / 2,
                                     n->GetOutlineMaxY() + c.offset + kHingeBand / 2);
        },
        &context);
    return MergedBands(context.bands, {});
}

// A hinge whose plate a drawer behind the door would run past moves to the nearest height clear of the
// drawers within [lo, hi], by whole grid steps when the hinges stand on the grid, and a hinge's spacing from
// the others; one that finds no such height stays.
std::vector<double> HingesClearOfDrawers(std::vector<double> positions,
                                         const std::vector<std::pair<double, double>>& bands, double lo, double hi,
                                         double step)
{
    const auto blocked = [&](double p) {
        return std::any_of(bands.begin(), bands.end(), [p](const auto& b) { return p > b.first && p < b.second; });
    };
    std::vector<double> placed;
    for (const double p : positions)
        if (!blocked(p))
            placed.push_back(p);
    const auto crowded = [&](double p) {
        return std::any_of(placed.begin(), placed.end(),
                           [p](double q) { return std::fabs(p - q) < kLeastHingeSpacing - 1e-6; });
    };
    for (const double p : positions) {
        if (!blocked(p))
            continue;
        double best = p;
        for (const double sign : {1.0, -1.0}) {
            // Out of the band the hinge stands in, then a step at a time past the next bands and hinges.
            double q = p;
            for (const auto& b : bands)
                if (p > b.first && p < b.second)
                    q = sign > 0 ? b.second : b.first;
            if (step > 0)
                q = p + sign * std::ceil(std::fabs(q - p) / step - 1e-9) * step;
            const double by = step > 0 ? step : 1;
            while (q >= lo && q <= hi && (blocked(q) || crowded(q)))
                q += sign * by;
            if (q >= lo && q <= hi && (best == p || std::fabs(q - p) < std::fabs(best - p)))
                best = q;
        }
        placed.push_back(best);
    }
    std::sort(placed.begin(), placed.end());
    // The hinges between two drawer bands (or a band and the door's end) that took a moved one share that
    // run evenly from its lowest to its highest, as a door's hinges do along its edge.
    const std::vector<double> wereAt = positions;
    for (size_t i = 0; i < placed.size();) {
        size_t j = i + 1;
        const auto between = [&](double p, double q) {
            return std::none_of(bands.begin(), bands.end(), [&](const auto& b) { return b.first > p && b.first < q; });
        };
        while (j < placed.size() && between(placed[i], placed[j]))
            ++j;
        const bool moved = std::any_of(placed.begin() + long(i), placed.begin() + long(j), [&](double p) {
            return std::find(wereAt.begin(), wereAt.end(), p) == wereAt.end();
        });
        if (moved && j - i > 2) {
            const double from = placed[i], share = (placed[j - 1] - from) / double(j - i - 1);
            for (size_t k = i + 1; k + 1 < j; ++k) {
                const double even = share * double(k - i);
                placed[k] = from + (step > 0 ? std::round(even / step) * step : even);
            }
        }
        i = j;
    }
    return placed;
}

// Whether the carcass side a door hangs on by that edge is mitred at its front (where it meets a mitred top or
// bottom): its inner face, and the hole row drilled in it, start the mitre's depth behind the carcass front.
bool CarcassSideMitredAtItsFront(const FrontNode& node, CabinetUnit& unit, char edge)
{
    const int32_t neighbour = edge == 'l' ? node.GetSideNeighbour1() : edge == 'r' ? node.GetSideNeighbour2() : 0;
    if (neighbour != kCarcassLeft && neighbour != kCarcassRight)
        return false;
    const double height = (node.GetOutlineMinY() + node.GetOutlineMaxY()) / 2;
    double mitre = 0;
    const bool found = neighbour == kCarcassLeft ? unit.FindSecondRangeValue(height, mitre)
                                                 : unit.FindInRangeTable(height, mitre);
    return found && mitre > 0;
}

}  // namespace

HingeRecordValues HingeRecordValues::OfPlate(const FittingRecord& plate, bool snapsToHoleGrid)
{
    HingeRecordValues values;
    values.componentId = plate.GetComponentId();
    values.quantity = plate.GetQuantity();
    values.positionsText = plate.GetPositionsText();
    values.snapsToHoleGrid = snapsToHoleGrid;
    values.plateLetter = plate.GetC3();
    values.plateValue = plate.GetD24();
    if (plate.GetFittingKind() == 9 && values.positionsText.IsEmpty())
        values.positionsText = BuildEndPositionsText(plate.GetD5(), plate.GetD4(), plate.GetQuantity());
    return values;
}

int FrontNode::NormaliseFittingPositions(FittingRecord& record)
{
    if (record.GetFittingKind() == 9 && record.GetPositionsText().IsEmpty()) {
        record.ResetPositions();
        return record.GetQuantity();
    }
    TXString text = record.GetPositionsText();
    const int n = NormaliseFittingPositions(text, record.GetQuantity());
    record.SetPositionsText(text);
    return n;
}

int FrontNode::NormaliseFittingPositions(TXString& text, int n)
{
    if (n < 1)
        return n;
    std::vector<double> values;
    const std::string& s = text.bytes();
    size_t i = 0;
    while (i < s.size() && int(values.size()) < n) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ')
            ++j;
        if (j > i)
            values.push_back(MillimetreTextToDocumentUnits(TXString(s.substr(i, j - i))));
        i = j;
    }
    if (int(values.size()) >= n)
        return n;
    // The leading positive values, the missing ones as free hinges, then the rest.
    std::string out;
    char buffer[64];
    size_t k = 0;
    for (; k < values.size() && values[k] > 0; ++k) {
        std::snprintf(buffer, sizeof buffer, "%g ", values[k]);
        out += buffer;
    }
    for (int m = int(values.size()); m < n; ++m)
        out += "0 ";
    for (; k < values.size(); ++k) {
        std::snprintf(buffer, sizeof buffer, "%g ", values[k]);
        out += buffer;
    }
    text = TXString(out);
    return n;
}

void FrontNode::CountHingesOfHeight(FittingList* list, CabinetUnit* unit)
{
    if (!fHingesCountedOnLayout && !(unit && unit->AreHingesRecountedOnLayout()))
        return;
    fHingesCountedOnLayout = 0;
    if (!list || !HasDoor())
        return;
    const int16_t count = GetDefaultHingeCount(unit);
    for (int16_t i = 0; i < list->GetCount(); ++i) {
        FittingRecord* r = list->GetAt(i);
        if (!r || r->GetComponentCode() != kCodeDOOR || r->GetFittingKind() == 33 ||
            (r->GetComponentId() != fId && r->GetComponentId() != fId + kSecondLeafIdOffset))
            continue;
        const int previous = r->GetQuantity();
        r->SetQuantity(count);
        r->AdaptPositionsToQuantity(previous);
    }
}

void FrontNode::GetHingeRange(CabinetUnit& unit, double& start, double& end, bool secondLeaf) const
{
    const double offset =
        unit.HasPlinth() && unit.HasSidesToBottom() && unit.GetPolygonKind() == 1 ? unit.GetPlinthHeight() : 0.0;
    start = GetOutlineMinY() + offset;
    end = GetOutlineMaxY() + offset;
    char side = Door().GetHingeSide();
    if (Door().GetState() == 2)
        side = secondLeaf ? 'r' : 'l';
    Extended2DPoly o = Outline();
    if (o.GetVertexCount() == 0)
        return;
    if (side == 'r') {
        const EdgeLine3D e = o.ComputeBodyEdge3();
        end = start + (e.GetMaxY() - e.GetMinY());
    } else if (side == 'l') {
        const EdgeLine3D e = o.ComputeBodyEdge2();
        end = start + (e.GetMaxY() - e.GetMinY());
    }
}

double FrontNode::RailWidthOfStileCups() const
{
    const FrontElement& door = Door();
    if (!door.IsKindOneOrTwo() || (!door.GetFrameFlagA() && char(door.GetFrameType()) != 'G'))
        return 0;
    const double rail = door.GetFrameValueB() > 0 ? door.GetFrameValueB() : door.GetFrameValueA();
    return std::max(0.0, rail);
}

double FrontNode::CupReachAlongEdge(const FittingRecord& hinge)
{
    const double fixings =
        hinge.GetCupDowelDiameter() > 0 ? hinge.GetCupDowelSpacing() / 2 + hinge.GetCupDowelDiameter() / 2 : 0;
    return std::max(hinge.GetCupDiameter() / 2, fixings);
}

double FrontNode::LeastStileForTwoCups(const FittingRecord& hinge, double gridSpacing)
{
    const double reach = CupReachAlongEdge(hinge);
    return 2 * reach + std::max(2 * reach, kLeastHingeSpacing) + 2 * std::max(0.0, gridSpacing);
}

bool FrontNode::CupsApartOnStiles(const std::vector<double>& hinges, std::pair<double, double> room,
                                  const FittingRecord& hinge)
{
    constexpr double kTolerance = 1e-6;
    if (hinges.size() < 2)
        return false;
    const double apart = std::max(2 * CupReachAlongEdge(hinge), kLeastHingeSpacing);
    std::vector<double> sorted = hinges;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.front() < room.first - kTolerance || sorted.back() > room.second + kTolerance)
        return false;
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] - sorted[i - 1] < apart - kTolerance)
            return false;
    return true;
}

bool FrontNode::HingeOnTheEdgeWithABoard()
{
    if (!HasDoor() || Door().GetState() != 1 || !fParent || fParent->GetOrientation() != 'V')
        return false;
    // The divider between two segments belongs to the second. Whatever the segment beside holds (a door, a
    // blind front, a drawer), without a divider there is no board at that edge for the plates.
    const FrontNode* previous = GetPreviousSibling();
    const bool bareLeft = previous && !HasDivider();
    const bool bareRight = fNextSibling && !fNextSibling->HasDivider();
    const char side = char(std::tolower(static_cast<unsigned char>(Door().GetHingeSide())));
    char other = 0;
    if (side == 'l' && bareLeft && !bareRight)
        other = 'r';
    else if (side == 'r' && bareRight && !bareLeft)
        other = 'l';
    if (!other)
        return false;
    GetDoor().SetHingeSide(other);
    GetDoor().MoveHandlesOffHingeEdge();
    return true;
}

double FrontNode::GetHingePlateDepth(const FittingRecord* plate, bool onGrid, CabinetUnit& unit, char edge) const
{
    const FrontElement* active = GetActiveElement();
    const char code = active ? active->GetTypeCode() : Door().GetTypeCode();
    const char type = char(std::tolower(static_cast<unsigned char>(code)));
    // A front inside the carcass or a glass front asks without itself.
    const double offset = GetHingePlateOffset(type == 'z' || type == 'g' ? nullptr : this);
    // A plate on the hole grid leaves its holes to the front row, whatever the front's thickness (a framed
    // front stands thicker than the plate was chosen for).
    if (plate && HingePlatesOnTheRow(onGrid, unit, edge))
        return offset + unit.GetHoleRowDistanceFront();
    // The plate's catalogue offset counts from the door's front face. A door set in gives its back face as the
    // fitting offset (in the carcass, or on the carcass front when it stands in a face frame): its thickness
    // comes off as an overlaid door's does.
    double depth = offset + (plate ? plate->GetD25() : 0);
    if (type == 'a' || type == 'b' || type == 'z')
        depth -= Door().GetFrontThickness();
    // An overlaid door on a face frame closes on the frame's front face: its hinge arm reaches the plate as
    // far behind the door as without a frame, the frame's thickness further forward in the carcass.
    if (type == 'a' && unit.HasFaceFrame())
        depth -= unit.GetMaxFrameThickness();
    return depth;
}

bool FrontNode::HingePlatesOnTheRow(bool onGrid, CabinetUnit& unit, char edge) const
{
    const FrontElement* active = GetActiveElement();
    const char code = active ? active->GetTypeCode() : Door().GetTypeCode();
    const char type = char(std::tolower(static_cast<unsigned char>(code)));
    if (!onGrid || (type == 'a' && unit.HasFaceFrame()))
        return false;
    // An overlaid door's arm reaches its plates as far behind it as on a square side, short of the row of a
    // side mitred at its front: they stand off that row, with their own holes.
    if (!edge)
        edge = char(std::tolower(static_cast<unsigned char>(Door().GetHingeSide())));
    return !((type == 'a' || type == 'b') && CarcassSideMitredAtItsFront(*this, unit, edge));
}

bool FrontNode::ComputeHingePositions(const HingeRecordValues& record, CabinetUnit& unit,
                                      std::pair<double, double>* stileRoom)
{
    if (stileRoom)
        *stileRoom = {0.0, 0.0};
    FrontElement& door = GetDoor();
    door.ClearHingePositions();
    if (door.GetState() == 0)
        return false;
    const char side = door.GetHingeSide();
    const bool topOrBottom = side == 'o' || side == 'u';
    const double spacing = unit.GetGridSpacing();
    // A grid without spacing snaps nothing.
    bool grid = unit.HasHoleRow32() && !topOrBottom && record.snapsToHoleGrid && spacing > 0;
    const int n = record.quantity;
    // Fewer than one hinge has no positions.
    if (n < 1)
        return false;
    const bool secondLeaf = record.componentId >= 987654321;
    double a = 0, b = 0;
    if (topOrBottom)
        GetWidthRange(unit, a, b);
    else
        GetHingeRange(unit, a, b, secondLeaf);
    TXString text = record.positionsText;
    NormaliseFittingPositions(text, n);
    std::vector<double> rel(size_t(n), 0.0);
    {
        const std::string& s = text.bytes();
        size_t i = 0;
        for (int k = 0; k < n && i < s.size(); ++k) {
            while (i < s.size() && s[i] == ' ')
                ++i;
            size_t j = i;
            while (j < s.size() && s[j] != ' ')
                ++j;
            if (j > i)
                rel[size_t(k)] = MillimetreTextToDocumentUnits(TXString(s.substr(i, j - i)));
            i = j;
        }
    }
    const double e = grid && record.plateLetter == 'K' ? record.plateValue / 2 : 0.0;
    double left = 0, right = 0, top = 0, bottom = 0;
    if (FrontAufteilungModel* model = unit.GetFrontAufteilungModel())
        model->GetDoorEdgeDistances(*this, left, right, top, bottom);
    else
        door.GetGapsFour(left, right, top, bottom);
    double startDistance = topOrBottom ? left : bottom;
    double endDistance = topOrBottom ? right : top;
    if (door.GetHandleCount() > 0 && door.GetHandleRailFlag()) {
        const int type = door.GetHandleRailPositionType();
        if (type == 8)
            startDistance -= door.GetHandleRailRotationValue();
        else if (type == 7)
            endDistance -= door.GetHandleRailRotationValue();
    }
    double first = a + startDistance - e + rel[0];
    double last = b - endDistance - e - std::fabs(rel[size_t(n - 1)]);
    // A framed door whose stiles stop at its rails takes its cups in the stiles: each cup and its fixings
    // stay clear of the rails.
    double clear = 0;
    const double rail = topOrBottom ? 0.0 : RailWidthOfStileCups();
    if (rail > 0 && unit.GetFittings())
        if (const FittingRecord* hinge = unit.GetFittings()->GetList().FindHinge(record.componentId))
            clear = rail + CupReachAlongEdge(*hinge);
    double lo = a + startDistance - e + clear, hi = b - endDistance - e - clear;
    // The rails stand at the door's edges as it is built: an in-unit door's inside the carcass's boards,
    // which the hinges' own distances do not count.
    if (FrontAufteilungModel* model = unit.GetFrontAufteilungModel(); clear > 0 && model) {
        double builtLeft = 0, builtRight = 0, builtTop = 0, builtBottom = 0;
        model->GetDoorEdgeDistances(*this, builtLeft, builtRight, builtTop, builtBottom, true);
        lo += std::max(0.0, builtBottom - bottom);
        hi -= std::max(0.0, builtTop - top);
    }
    // A mitred frame's stiles are cut short at each mitred end by the carcass board it meets there, as the
    // frame builder offsets them: their room for the cups is that much shorter.
    if (FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
        clear > 0 && model && std::tolower(static_cast<unsigned char>(door.GetTypeCode())) == 'g') {
        BoundaryThicknesses mitres;
        mitres.Clear();
        BoundaryKinds kinds('P');
        model->FillNodeBoundaries(this, mitres, kinds, 6);
        if (kinds.GetBottomKind() != 'P')
            lo += mitres.GetBottom();
        if (kinds.GetTopKind() != 'P')
            hi -= mitres.GetTop();
    }
    if (clear > 0) {
        if (stileRoom)
            *stileRoom = {lo + e, hi + e};
        first = std::clamp(first, lo, std::max(lo, hi));
        last = std::clamp(last, std::min(lo, hi), hi);
    }
    // A door too low for the end hinges' distances (100 from each end on a door 233 high): each end hinge
    // stands in the middle of its share of the edge instead of on or over the other; a framed one's at the
    // ends of its stiles' room.
    if (n > 1 && last - first < kLeastHingeSpacing) {
        const double share = clear > 0 ? 0.0 : (hi - lo) / n;
        first = lo + share / 2;
        last = hi - share / 2;
        // Shares closer than two hinges may stand put their cups into each other (a door 121 high: 61 apart,
        // and a hole grid then 32): a plain door with room for them apart, each cup and its fixings within
        // their reach of its edges, has them that far apart about its middle.
        const FittingRecord* hinge =
            unit.GetFittings() ? unit.GetFittings()->GetList().FindHinge(record.componentId) : nullptr;
        if (clear == 0 && hinge) {
            const double apart = std::min(kLeastHingeSpacing, hi - lo - 2 * CupReachAlongEdge(*hinge));
            if (apart > last - first) {
                const double middle = (lo + hi) / 2;
                first = middle - apart / 2;
                last = middle + apart / 2;
            }
        }
    }
    std::vector<double> out(size_t(n), 0.0), snapped(size_t(n), 0.0), plate(size_t(n), 0.0);
    plate[0] = first + e;
    plate[size_t(n - 1)] = last + e;
    if (grid) {
        double origin = unit.GetGridStartOffset();
        // A polygonal unit's plates go on its sides' rows, which its plinth lifts only when the sides run
        // down to the floor.
        if (unit.GetPolygonKind() == 2)
            origin = RowGridOrigin(unit);
        else if (unit.HasPlinth() && !unit.HasPlinthHoleRow() && unit.HasSidesToBottom())
            origin += std::fmod(unit.GetPlinthHeight(), spacing);
        double g = std::fmod(origin, spacing);
        if (g < first)
            g += std::ceil((first - g) / spacing) * spacing;
        double k = g;
        if (k + spacing <= last)
            k += std::floor((last - k) / spacing) * spacing;
        // Taken in to the grid, the end hinges may come too close (a door 283 high: 32 apart); each step puts
        // one a hole further out, where the door has half a hinge's room. At an edge on a face frame member the
        // plate stands on the side well inside the carcass's board: the cup and its fixings need only their
        // own reach on the door (a low door on a frame, 149 high, has room for two cups 64 apart).
        const FittingRecord* fitted =
            unit.GetFittings() ? unit.GetFittings()->GetList().FindHinge(record.componentId) : nullptr;
        const auto endRoom = [&](char edge) {
            const double half = kLeastHingeSpacing / 2;
            FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
            const bool onFrame = model ? model->EdgeOnFaceFrame(*this, edge)
                                       : unit.HasFaceFrame() && FaceFrameMemberOnEdge(unit, *this, edge, GetRoot());
            return fitted && onFrame ? std::min(half, CupReachAlongEdge(*fitted)) : half;
        };
        const double lowest = clear > 0 ? lo : a + startDistance - e + endRoom('u'),
                     highest = clear > 0 ? hi : b - endDistance - e - endRoom('o');
        while (n > 1 && k - g < kLeastHingeSpacing) {
            if (g - spacing >= lowest)
                g -= spacing;
            else if (k + spacing <= highest)
                k += spacing;
            else
                break;
        }
        // Set that far apart about the middle above, their distance may come a rounding short of it.
        if (n > 1 && clear == 0 && k - g < kLeastHingeSpacing && last - first >= kLeastHingeSpacing - 1e-6) {
            // No two holes of the row far enough apart on this plain door, which has room for its hinges apart
            // off them: its plates leave the row and stand at the hinges' own heights, on holes of their own.
            grid = false;
        } else {
            first = g + e;
            last = k + e;
        }
    }
    out[0] = first;
    out[size_t(n - 1)] = last;
    snapped[0] = first;
    snapped[size_t(n - 1)] = last;
    if (!grid) {
        out[0] = plate[0];
        out[size_t(n - 1)] = plate[size_t(n - 1)];
    }
    door.ComputeHingePositions(n, rel.data(), out.data(), snapped.data(), plate.data(), grid, spacing);
    if (!topOrBottom && (door.GetState() == 1 || door.GetState() == 2)) {
        const double offset = a - GetOutlineMinY();
        // A pair's leaves share their hinge heights, their plates on both sides: clear of the drawers at each.
        std::vector<std::pair<double, double>> bands = DrawerBandsBehind(*this, door.GetState() == 2 ? 'l' : side, offset);
        if (door.GetState() == 2)
            bands = MergedBands(bands, DrawerBandsBehind(*this, 'r', offset));
        if (!bands.empty()) {
            const std::vector<double> moved =
                HingesClearOfDrawers(door.GetHingePositions(), bands, a + startDistance + kHingeBand / 2,
                                     b - endDistance - kHingeBand / 2, grid ? spacing : 0.0);
            door.ClearHingePositions();
            for (const double p : moved)
                door.AddHingePosition(p);
        }
    }
    return grid;
}
