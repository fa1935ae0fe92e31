// Drawer runners in the part layout: the collect pass lists each drawer's runner as a fitting contact
// with the ids of the boards beside the drawer; the create pass puts the runner's drilling pattern on
// those sides (or partitions) and its fixture patterns on the drawer front and box back.

#include <algorithm>
#include <cmath>
#include <new>

#include "LWNCBoards/machinings/NCBohrbild.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "model/unit/FittingList.h"
#include "database/tables/Auszuege.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/Tolerance.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kSliderKind = 1;
// Construction groups of the pattern objects.
constexpr int32_t kGroupSlider = NCBohrbild::kDrawerGroup;
constexpr int32_t kGroupPattern = 1006;
constexpr int32_t kGroupSlideFrontFixture = NCBohrbild::kDrawerFrontFixtureGroup;
constexpr int32_t kGroupSlideBack = NCBohrbild::kDrawerBackGroup;

constexpr double kPi = 3.14159265358979323846;
// A point of a board's face lies in the plane of that face within this.
constexpr double kOnFaceTolerance = 0.01;

}  // namespace

// ---- frames ----

WorldPt3 MeasureKM::UnitToBoard(const WorldPt3& p) const
{
    if (!CurrentBoard)
        return p;
    const TransformMatrix& t = CurrentBoard->GetCurrentTransform();
    return t.TransformVector(p) + t.Offset();
}

WorldPt3 MeasureKM::BoardToUnit(const WorldPt3& p) const
{
    if (!CurrentBoard)
        return p;
    // The transform turns without scaling: its inverse is its transpose.
    const TransformMatrix& t = CurrentBoard->GetCurrentTransform();
    const WorldPt3 d = p - t.Offset();
    const auto& v = t.v;
    return WorldPt3(d.x * v[0] + d.y * v[1] + d.z * v[2], d.x * v[3] + d.y * v[4] + d.z * v[5],
                    d.x * v[6] + d.y * v[7] + d.z * v[8]);
}

bool MeasureKM::BoardExtentInUnit(WorldPt3& low, WorldPt3& high) const
{
    if (!CurrentBoard || CurrentBoard->GetFrontCount() < 1)
        return false;
    low = WorldPt3(1e100, 1e100, 1e100);
    high = WorldPt3(-1e100, -1e100, -1e100);
    auto add = [&](const WorldPt3& b) {
        const WorldPt3 u = BoardToUnit(b);
        low = WorldPt3(std::min(low.x, u.x), std::min(low.y, u.y), std::min(low.z, u.z));
        high = WorldPt3(std::max(high.x, u.x), std::max(high.y, u.y), std::max(high.z, u.z));
    };
    for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i)
        add(CurrentBoard->GetFrontPoint(i));
    for (int i = 0; i < CurrentBoard->GetBackCount(); ++i)
        add(CurrentBoard->GetBackPoint(i));
    return true;
}

double MeasureKM::FaceFrontInset(double faceX, double frontY) const
{
    if (!CurrentBoard)
        return 0;
    double front = 1e100;
    auto add = [&](const WorldPt3& b) {
        const WorldPt3 u = BoardToUnit(b);
        if (std::fabs(u.x - faceX) < kOnFaceTolerance)
            front = std::min(front, u.y);
    };
    for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i)
        add(CurrentBoard->GetFrontPoint(i));
    for (int i = 0; i < CurrentBoard->GetBackCount(); ++i)
        add(CurrentBoard->GetBackPoint(i));
    return front < 1e99 ? std::max(0.0, front - frontY) : 0;
}

double MeasureKM::UnitDirectionAngle(const WorldPt3& direction) const
{
    if (!CurrentBoard)
        return 0;
    const WorldPt3 d = CurrentBoard->GetCurrentTransform().TransformVector(direction);
    return d.x == 0 && d.y == 0 ? 0 : std::atan2(d.y, d.x) * 180 / kPi;
}

const FittingRecord* MeasureKM::RunnerOfNode(int32_t nodeId) const
{
    if (!Unit || nodeId < 0 || !Unit->GetFittings())
        return nullptr;
    return Unit->GetFittings()->GetList().FindNth(kCodeDRWZ, nodeId, 0, FittingList::kAnySide);
}

const MeasureKM::RunnerPatterns& MeasureKM::GetRunnerPatterns(const FittingRecord& slider)
{
    const std::string key = slider.GetArticleId().bytes();
    auto found = RunnerPatternCache.find(key);
    if (found != RunnerPatternCache.end())
        return found->second;
    RunnerPatterns patterns;
    Auszuege runners;
    if (!key.empty() && runners.FindById(slider.GetArticleId())) {
        patterns.side = runners.GetText(Auszuege::kSidePattern);
        patterns.front = runners.GetText(Auszuege::kFrontPattern);
        patterns.back = runners.GetText(Auszuege::kBackPattern);
        patterns.side.Trim();
        patterns.back.Trim();
    }
    return RunnerPatternCache.emplace(key, patterns).first->second;
}

// ---- collect pass ----

void MeasureKM::AddSlideContact(const FittingRecord& slide)
{
    WorldPt3 low, high;
    if (!CurrentNode || !BoardExtentInUnit(low, high))
        return;
    // The runner's drilling line lies its bottom distance above the drawer's underside: the box bottom's
    // when the drawer has one, else the front's lower edge.
    const double height = low.z + slide.GetRunnerFrontRecessTop();
    const auto key = std::make_pair(fLastObject, CurrentNode->GetId());
    for (FittingContact& c : FittingContacts)
        if (c.UnitObject == fLastObject && c.NodeId == key.second && c.Fitting &&
            c.Fitting->GetComponentCode() == kCodeDRWZ) {
            if (PartKind == 19) {
                c.StartPoint = c.EndPoint = WorldPt(height, 0);
                SliderHeights[key] = height;
            }
            return;
        }
    const WorldPt at(height, 0);
    const TXString label = CurrentMachiningName();
    if (AddFittingContact(slide, at, at, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, label, 0) > 0)
        SliderHeights[key] = height;
}

// ---- create pass ----

int MeasureKM::DrillSideRunnerPatterns()
{
    if (!CurrentBoard || !fCurrentPart || FittingContacts.empty())
        return 0;
    WorldPt3 low, high;
    if (!BoardExtentInUnit(low, high))
        return 0;
    const int32_t boardId = CurrentBoard->GetBoardId();
    // Bottom up, as the hole row is walked.
    std::vector<size_t> order;
    for (size_t i = 0; i < FittingContacts.size(); ++i) {
        const FittingContact& c = FittingContacts[i];
        if (c.UnitObject != fLastObject || !c.Fitting || c.Fitting->GetFittingKind() != kSliderKind ||
            c.Fitting->GetArticleId().IsEmpty())
            continue;
        if ((c.LeftBoardId == boardId && !c.LeftDone) || (c.RightBoardId == boardId && !c.RightDone))
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ContactHeight(FittingContacts[a], false) < ContactHeight(FittingContacts[b], false);
    });
    for (size_t i : order) {
        FittingContact& c = FittingContacts[i];
        const double height = ContactHeight(c, false);
        if (height < low.z || height > high.z)
            continue;
        // The board is the drawer's left neighbour (its runner on the board's right face) or its right one.
        const bool onRight = c.RightBoardId == boardId && !c.RightDone;
        const bool onLeft = c.LeftBoardId == boardId && !c.LeftDone;
        const bool mirrored = onRight && !onLeft;
        // The front row of the hole row, measured from the board's front edge.
        const double frontRow = UnitHasHoleRow32 && UnitHoleRowFront > 0 ? UnitHoleRowFront : DefaultFrontDistance;
        // On the face the runner is screwed to: a side mitred at its front has it behind the mitre, where
        // the drawing stands the runner behind the mitred front.
        const double faceX = mirrored ? low.x : high.x;
        const WorldPt3 atUnit(faceX, low.y + FaceFrontInset(faceX, low.y) + frontRow, height);
        const WorldPt3 at = UnitToBoard(atUnit);
        CreateSliderPattern(*c.Fitting, at.x, at.y, mirrored, c.NodeId, height,
                            UnitDirectionAngle(WorldPt3(0, 1, 0)) - 90);
        if (onLeft)
            ++c.LeftDone;
        if (onRight)
            ++c.RightDone;
    }
    return 0;
}

int MeasureKM::CreateSliderPattern(const FittingRecord& slider, double x, double y, bool mirrored, int32_t nodeId,
                                   double height, std::optional<double> rowAngle)
{
    const double angle = rowAngle.value_or(0);
    const TXString article = slider.GetArticleId();
    const TXString name = RunnerSidePatternName(GetRunnerPatterns(slider).side, article);
    if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(y, x, UnitHoleRowDiameter), name))
        return 0;
    // A drawer beside a partition node: its runner sits on the neighbour's lower board and behind the
    // deeper of its own front and the neighbour's front offset. On the row the point is already the
    // runner's, on the drawer's runner line and the front row as on the side across the drawer: moving it
    // would put one runner of the pair a front's thickness off the other.
    double neighbourHeight = 0;
    if (const FrontNode* node = FindFrontNode(nodeId)) {
        const int32_t id = mirrored ? node->GetSideNeighbour2() : node->GetSideNeighbour1();
        if (const FrontNode* neighbour = id > 0 ? FindFrontNode(id) : nullptr) {
            neighbourHeight = neighbour->Outline().GetMinY() +
                              (neighbour->GetAbschlussKind2() != 0 ? 0 : neighbour->GetLowerBoardDimension());
            if (!rowAngle) {
                double shift = std::max(node->GetDrawer().GetThickness(), neighbour->GetFittingOffset(nullptr, FrontModel));
                if ((node->GetDrawer().GetTypeCode() == 'a') == mirrored)
                    shift = -shift;
                y += shift;
            }
            if (UnitHasFrontFaceFrame)
                neighbourHeight += UnitPlinthHeight;
        }
    }
    SliderHeights[std::make_pair(fLastObject, nodeId)] = height + neighbourHeight;
    PIOCreateBohrbild pattern(WorldPt(x, y), LegacyPartLayout, angle);
    if (!pattern.Create())
        return 0;
    pattern.SetIgnore3D(Ignore3D);
    pattern.SetText("BohrBildTyp", name);
    pattern.SetBool("YSpiegeln", mirrored);
    pattern.SetClassName(BohrungClass);
    pattern.SetDimensionClass(BeschlagClass);
    pattern.SetText("TypBemassung", BohrungMass ? (LegacyPartLayout ? "Innen" : "Inside") : (LegacyPartLayout ? "Keine" : "None"));
    pattern.SetIgnoreArticleNumber(true);
    pattern.SetArticleNumber(article);
    pattern.SetLong("Baugruppe", kGroupSlider);
    if (BohrungMass && CurrentBoard) {
        // The pattern's distance from the nearer long edge, on the board's running dimension lines.
        double width = 0;
        for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i)
            width = std::max(width, CurrentBoard->GetFrontPoint(i).y);
        pattern.SetShowDistanceY(true);
        pattern.StaggerDimensionDistance(*CurrentBoard, 2 * y, width, TextSize);
        AddPatternDimensions(WorldPt(x, y), 2 * y < width ? 0 : width);
    }
    pattern.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(pattern.GetObject(), WorkpieceGroup);
    return 0;
}

int MeasureKM::AddPatternDimensions(const WorldPt& at, double edgeY)
{
    // Off the edge by more than this the half offset is dimensioned too.
    constexpr double kOffEdge = 5.0 / 50;
    const WorldPt edge(at.x, edgeY);
    std::vector<PatternDimension> dimensions{{edge, at, BeschlagPosClass, TextSize}};
    if (std::fabs(at.y - edgeY) > kOffEdge)
        dimensions.push_back({edge, WorldPt(at.x, edgeY + (at.y - edgeY) / 2), BeschlagPosClass, TextSize});
    if (PatternDimensionSink)
        for (const PatternDimension& d : dimensions)
            PatternDimensionSink(d);
    return int(dimensions.size());
}

namespace {

// One pattern object with the settings every runner and fixture pattern shares.
bool MakePattern(MeasureKM& m, const WorldPt& at, double angle, const TXString& type, bool mirror,
                 const TXString& article, int32_t group)
{
    PIOCreateBohrbild pattern(at, m.LegacyPartLayout, angle);
    if (!pattern.Create())
        return false;
    pattern.SetIgnore3D(m.Ignore3D);
    pattern.SetText("BohrBildTyp", type);
    pattern.SetBool("YSpiegeln", mirror);
    pattern.SetClassName(m.BohrungClass);
    pattern.SetDimensionClass(m.BeschlagClass);
    pattern.SetText("TypBemassung",
                    m.BohrungMass ? (m.LegacyPartLayout ? "Innen" : "Inside") : (m.LegacyPartLayout ? "Keine" : "None"));
    pattern.SetIgnoreArticleNumber(true);
    pattern.SetArticleNumber(article);
    pattern.SetLong("Baugruppe", group);
    pattern.ResetObject();
    if (m.WorkpieceGroup)
        Host().Document().AddToContainer(pattern.GetObject(), m.WorkpieceGroup);
    return true;
}

}  // namespace

int MeasureKM::AddSliderPatternsOnFront(const FittingRecord& slider)
{
    TXString name = GetRunnerPatterns(slider).front;
    // " - " is the catalogue's "no pattern".
    name.Trim();
    if (name.IsEmpty() || name.EqualExact("-") || !CurrentNode)
        return -1;
    const auto height = SliderHeights.find(std::make_pair(fLastObject, CurrentNode->GetId()));
    if (height == SliderHeights.end())
        return -1;
    // The front's own frame: x along its length from its left end, y up from its lower edge. The
    // drawer's gaps place the front against the node; an open drawer's fixtures sit inside its sides.
    const FrontElement& drawer = CurrentNode->GetDrawer();
    const bool open = drawer.GetTypeCode() == 'a';
    double y = height->second - drawer.GetGap(3) - CurrentNode->GetOutlineMinY();
    // A closed drawer on the carcass bottom: the runner's height counts from the bottom's upper face.
    if (!open && CurrentNode->GetSideNeighbour4() < 0)
        y -= UnitBottomThickness;
    const double x1 = (open ? CurrentNode->GetRightDividerThickness() : 0) - drawer.GetGap(1);
    const double x2 = drawer.GetGap(0) + std::fabs(BoardSize.x) - (open ? CurrentNode->GetLeftDividerThickness() : 0);
    if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(x1, y, x2), name))
        return -1;
    MakePattern(*this, WorldPt(x1, y), 0, name, false, name, kGroupSlideFrontFixture);
    MakePattern(*this, WorldPt(x2, y), 0, name, true, name, kGroupSlideFrontFixture);
    return 0;
}

namespace {

// The drawer box values by their letters on the box page (A the bottom's thickness .. G).
double DrawerBoxValue(const FrontNode& node, char letter) { return node.GetSBValue(letter - 'A' + 1); }

}  // namespace

int MeasureKM::AddSliderPatternsOnBack(const FittingRecord& slider)
{
    TXString name = GetRunnerPatterns(slider).back;
    if (name.IsEmpty() || name.EqualNoCase("none") || slider.GetMountingLetter() != 'U' || !CurrentNode)
        return 1;
    // The fixture sits at the bottom's underside, on the back's own frame: above the box's lower face by
    // how the bottom is held, less the back's lower edge as the drawing builds the back.
    double level = 0;
    switch (CurrentNode->GetBottomKind()) {
    case 'N':
    case 'L': level = DrawerBoxValue(*CurrentNode, 'B'); break;
    case 'F': level = DrawerBoxValue(*CurrentNode, 'C') - DrawerBoxValue(*CurrentNode, 'A'); break;
    default: break;
    }
    level -= FrontNode::GetBackBottomAllowance(CurrentNode, CurrentNode->GetBackRecessBottom());
    const double x1 = DrawerBoxValue(*CurrentNode, 'E');
    const double x2 = std::fabs(BoardSize.x) - x1;
    if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(x1, level, x2), name))
        return -1;
    MakePattern(*this, WorldPt(x1, level), 0, name, false, name, kGroupSlideBack);
    MakePattern(*this, WorldPt(x2, level), 0, name, true, name, kGroupSlideBack);
    return 0;
}

int MeasureKM::AddDrillingPattern(const TXString& article, const TXString& type, const WorldPt& at, bool mirror,
                                  double angle)
{
    if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(at.x, at.y, 0), article))
        return 0;
    MakePattern(*this, at, angle, type, mirror, article, kGroupPattern);
    return 0;
}
