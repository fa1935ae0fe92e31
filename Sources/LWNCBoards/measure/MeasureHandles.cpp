// Handle drillings of fronts and their frame members, and the grip groove of a flat handle profile.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "LWNCBoards/draw/NCDimension.h"
#include "core/files/LWLogger.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "database/tables/Griffe.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/builders/HandleSymbols.h"
#include "hostobjects/objects/LibraryImport.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Drilling-pattern group of a handle.
constexpr int32_t kHandleGroup = 1003;

// The handle entry of the grip profile (the handle strip).
constexpr int kGripSlot = 2;

// The handle's definition from the drawing, imported from the handle libraries when the drawing has none.
void MakeHandleSymbolPresent(const TXString& name) { GetLibraryResource(kHandleLibraryKind, name); }

void SetDimensionSwitch(MCObjectHandle dimension, int16_t selector, bool on)
{
    ObjectVariable v;
    v.kind = ObjectVariable::kBool;
    v.boolValue = on;
    Host().Document().SetObjectVariable(dimension, selector, v);
}

// The two position dimensions of a handle drilling, from the workpiece origin to the drilling, both at
// the board's next free dimension distance so that further handles stack outwards.
void AddHandleDimensions(const WorldPt& at, double boardLength, MeasureBoard& board, double textSize,
                         const TXString& className, MCObjectHandle group)
{
    double offset = 0;
    if (2 * at.x < boardLength) {
        offset = board.GetDimensionOffsetLow();
        board.SetDimensionOffsetLow(offset - 2 * textSize);
    } else {
        offset = board.GetDimensionOffsetHigh();
        board.SetDimensionOffsetHigh(offset + 2 * textSize);
    }
    const WorldPt origin = WorkpiecePlacement;
    const WorldPt target(at.x + WorkpiecePlacement.x, at.y + WorkpiecePlacement.y);
    const struct {
        WorldPt direction;
        double offset;
    } lines[] = {{WorldPt(0, -1), offset}, {WorldPt(-1, 0), offset / 2}};
    IHostDocument& doc = Host().Document();
    for (const auto& line : lines) {
        NCDimension dimension;
        dimension.InitLinear(origin, target, line.offset, line.direction, 0, className);
        MCObjectHandle d = dimension.DrawLinear();
        if (!d)
            continue;
        ObjectVariable size;
        size.kind = ObjectVariable::kReal;
        size.realValue = textSize;
        doc.SetObjectVariable(d, TextVariable::kCharacterSize, size);
        SetDimensionSwitch(d, LinearDimensionVariable::kVariable7, false);
        SetDimensionSwitch(d, LinearDimensionVariable::kVariable1, false);
        SetDimensionSwitch(d, LinearDimensionVariable::kVariable8, true);
        doc.ResetObject(d);
        if (group)
            doc.AddToContainer(d, group);
    }
}

bool TopRow(int t) { return t == 0 || t == 3 || t == 7; }
bool BottomRow(int t) { return t == 2 || t == 5 || t == 8; }
bool LeftColumn(int t) { return t >= 0 && t <= 2; }
bool RightColumn(int t) { return t >= 3 && t <= 5; }
bool MiddleColumn(int t) { return t >= 6 && t <= 8; }
bool IsPanelKind(int32_t k) { return PartKinds::In(k, {13, 65, 46}); }

// The handle's drilling pattern: its catalogue row's pattern, by article or by the article without dots
// and blanks, cut at its first dot; the article itself when the catalogue has none.
template <class Lookup>
TXString PatternNameOf(const TXString& article, Lookup lookup)
{
    TXString text;
    if (!lookup(article, text)) {
        std::string plain;
        for (char c : std::string(article.c_str()))
            if (c != '.' && c != ' ')
                plain += c;
        if (plain.empty() || !lookup(TXString(plain.c_str()), text))
            text = article;
    }
    std::string s = text.c_str();
    if (const size_t dot = s.find('.'); dot != std::string::npos)
        s.erase(dot);
    return s.empty() ? article : TXString(s.c_str());
}

// A handle drawn on the front's face lies on that face of its member: the drawing's rounding aside.
constexpr double kOnFaceTolerance = 0.1;

bool CatalogueHandlePattern(const TXString& article, TXString& pattern)
{
    Griffe table;
    if (!table.FindById(article))
        return false;
    pattern = table.GetText(1);
    return true;
}

}  // namespace

bool PanelCarriesHandle(const FrontElement& element, int type)
{
    return ((type == 1 || type == 4) && !element.GetFrameFlagB()) || type == 6 ||
           ((type == 7 || type == 8) && !element.GetFrameFlagA());
}

// The holes of a drilling pattern, relative to its point.
struct MeasureKM::HolesOfPattern : NCDrillingPatternFileListener {
    std::vector<PatternHole> points;
    bool OnDrilling(double x, double y, double diameter, double, bool) override
    {
        points.push_back({x, y, diameter});
        return true;
    }
    void OnFileNotOpened() override {}
    void OnBadLine() override {}
};

int MeasureKM::AddHandleDrilling(const FrontNode* node, const FrontElement* element, bool framePart, bool horizontalMember,
                                 int handleIndex)
{
    if (!element || handleIndex < 0)
        return 0;
    const int i = handleIndex;
    const int mode = element->GetHandleCount();
    auto nextHandle = [&](int result) {
        return i + 1 < mode ? AddHandleDrilling(node, element, framePart, horizontalMember, i + 1) : result;
    };
    const TXString name = element->GetHandleName();
    if (name.IsEmpty())
        return 0;
    MakeHandleSymbolPresent(name);
    const SymbolExtent symbol(name);
    if (!symbol.HasBounds())
        return 0;
    const WorldCube& cube = symbol.GetCube();
    const double lo1 = cube.minX, hi1 = cube.maxX, lo2 = cube.minY, hi2 = cube.maxY;
    const TXString article = symbol.HasRecord() ? symbol.GetArticleNumber() : TXString();

    double along = element->GetHandleVerticalOffset(i);
    double across = element->GetHandleHorizontalOffset(i);
    double angle = element->GetHandlePosition(i);

    // The leaves of a double door, or of a door over a front corner, take their handles by their own hinges.
    const bool leaves = element->GetState() != 1 || (node && node->HasTwoDoorLeaves());
    const int hingeType = !leaves ? 0 : fCurrentPart && fCurrentPart->GetHingeCode() == 3 ? 4 : 3;
    int type = element->GetHandlePositionType(i, hingeType, HandleBoringFromOutside, framePart && !IsPanelKind(PartKind));
    if (element->GetHandleRailFlag())
        type = element->GetHandlePositionType(kGripSlot, hingeType, false, false);
    const bool secondCornerLeaf =
        node && node->HasDoorOverFrontCorner() && GetPartComponentId() >= kSecondLeafIdOffset;
    if (secondCornerLeaf)
        type = element->GetSecondCornerLeafHandleType(element->GetHandleRailFlag() ? kGripSlot : i, type);
    // As the drawing stands it: a bar too long to lie across a narrow leaf's free half stands upright. The
    // drawing judges the type as seen from the front, by the leaf's own hinges.
    const int hingeCode = fCurrentPart ? fCurrentPart->GetHingeCode() : 0;
    if (node && node->HasDoor() && !element->GetHandleRailFlag() && (hingeCode == 2 || hingeCode == 3)) {
        int front = element->GetHandlePositionType(i, hingeCode == 2 ? 3 : 4, false, false);
        if (secondCornerLeaf)
            front = element->GetSecondCornerLeafHandleType(i, front);
        angle = element->GetLeafHandleAngle(i, front, hingeCode == 2, hi1 - lo1, std::fabs(BoardSize.x),
                                            std::fabs(BoardSize.y));
        if (angle != element->GetHandlePosition(i))
            across = element->GetUprightLeafHandleOffset(i, cube.maxZ - cube.minZ);
    }

    const char frameLetter = char(element->GetFrameType());
    const double frameValue = element->GetFrameValueA() != 0 ? element->GetFrameValueA() : BoardSize.x;
    const bool square = hi2 - lo2 != 0 && std::fabs((hi1 - lo1) / (hi2 - lo2 + 0.01) - 1) < 0.5;

    bool byRow = false;
    if (framePart) {
        const int32_t position = CurrentBoard ? CurrentBoard->GetPositionCode() : 0;
        bool here = false;
        if (IsPanelKind(PartKind)) {
            here = PanelCarriesHandle(*element, type);
        } else if (PartKinds::In(PartKind, {15, 63, 44})) {
            if (LeftColumn(type) || RightColumn(type)) {
                if (frameValue < along || (frameLetter == 'V' && (square || angle == 90)))
                    return -1;
                if (frameLetter == 'V')
                    across -= frameValue;
            }
            here = (TopRow(type) && position == 0) || (BottomRow(type) && position == 1);
            byRow = here;
        } else if (PartKinds::In(PartKind, {33, 64, 45})) {
            if (TopRow(type) || BottomRow(type)) {
                // Rails running through take a knob or a lying bar only where it lies on them: one placed
                // further in than the rail is wide stands on the stile, as the drawing puts it.
                if (frameValue < across || (frameLetter == 'H' && (square || angle == 0) && along < frameValue))
                    return -1;
                if (frameLetter == 'H')
                    along -= frameValue;
            }
            here = (LeftColumn(type) && position == 2) || (RightColumn(type) && position == 3);
        }
        if (!here)
            return nextHandle(-1);
        if (HandleBoringFromOutside)
            type = element->GetHandlePositionType(i, hingeType, true, false);
    }

    if (symbol.IsFlat())
        return AddGripGroove(node, element, type);

    const WorldPt extent(std::fabs(BoardSize.x), std::fabs(BoardSize.y));
    const bool swap = horizontalMember && !IsPanelKind(PartKind);

    if (element->IsHandleFromFloor(i) && node) {
        along = HandleHeightAboveFrontEdge(Unit, *node, element, element->GetHandleFloorDistance(i));
        if (type == 0 || type == 1)
            type = 2;
        else if (type == 3 || type == 4)
            type = 5;
        else if (type == 6 || type == 7)
            type = 8;
    }

    auto turn = [&]() {
        angle = angle == 0 ? 90 : 0;
        std::swap(along, across);
    };
    // A rail's program runs its x up the door and its y along the door's width: the door's face seen mirrored,
    // so a pattern turned onto it takes its y (up the handle's face) mirrored too, its screws where the
    // drawing has them (a knob's above its insertion line).
    const bool mirroredUp = swap;
    if (swap) {
        if (type == 7 || type == 8) {
            const bool bottom = type == 8;
            type = bottom ? 4 : 1;
            if (byRow) {
                turn();
                if (bottom && HandleBoringFromOutside)
                    along = -along;
            }
        } else {
            turn();
        }
    }
    // Along its length (the symbol's first axis) a handle is placed by its ends, across it by its pattern's
    // line, as the drawing places it: an upright handle takes no width across the board, so that one in the
    // left column mirrors one in the right whatever the symbol's extent beside that line.
    const double ends = lo1 + hi1;
    const double endsX = angle == 90 ? 0 : ends, endsY = angle == 90 ? ends : 0;

    WorldPt at;
    if (TopRow(type))
        at.y = extent.y - along - endsY;
    else if (BottomRow(type))
        at.y = along;
    else
        at.y = along + extent.y / 2 - endsY / 2;
    if (MiddleColumn(type))
        at.x = (extent.x - endsX) / 2 + (HandleBoringFromOutside ? across : -across);
    else if (LeftColumn(type))
        at.x = extent.x - across - endsX;
    else
        at.x = across;

    // A handle longer than its offset leaves room for is centred along the board, as the drawing places it
    // (it would reach past the board's edge, over the next front).
    constexpr double kEdgeTolerance = 0.01;
    if (angle == 90 && (at.y < -kEdgeTolerance || at.y + ends > extent.y + kEdgeTolerance))
        at.y = (extent.y - ends) / 2;
    else if (angle == 0 && (at.x < -kEdgeTolerance || at.x + ends > extent.x + kEdgeTolerance))
        at.x = (extent.x - ends) / 2;

    const TXString pattern = HandlePatternName(name, article);
    const bool inside = at.x >= -0.01 && at.y >= -0.01 && at.x <= extent.x + 0.01 && at.y <= extent.y + 0.01;
    // A handle whose holes run off the board (a bar across a frame's narrow stile) is not drilled on it. A bar
    // a little longer than a narrow drawer front is wide has its ends, its insertion among them, over the
    // front's sides and its holes on the board: drilled where the drawing has it.
    HolesOfPattern holes;
    const bool patterned = ReadDrillingPatternFile(pattern, &holes) && !holes.points.empty();
    if (!inside && !patterned)
        return nextHandle(-1);
    const double r = angle * std::numbers::pi / 180, up = mirroredUp ? -1 : 1;
    if (patterned && HolesOnBoard(holes, WorldPt3(at.x, at.y, 0), WorldPt3(std::cos(r), std::sin(r), 0),
                                  WorldPt3(-up * std::sin(r), up * std::cos(r), 0)) != holes.points.size()) {
        LWLogger::Instance().AddMessage("The handle " + name + " of " + UnitName + " runs off " +
                                        (CurrentBoard ? CurrentBoard->GetName() : TXString("its board")) +
                                        ": none of its holes are drilled there");
        return nextHandle(-1);
    }
    if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(at.x, at.y, 0), pattern))
        return nextHandle(-1);

    // Its y mirrored: its x mirrored, turned half round.
    MakeHandlePattern(at, mirroredUp ? std::fmod(angle + 180, 360) : angle, mirroredUp, pattern, name);
    return nextHandle(0);
}

size_t MeasureKM::HolesOnBoard(const HolesOfPattern& holes, const WorldPt3& at, const WorldPt3& ex,
                               const WorldPt3& ey) const
{
    size_t n = 0;
    for (const PatternHole& hole : holes.points) {
        const WorldPt3 c(at.x + hole.x * ex.x + hole.y * ey.x, at.y + hole.x * ex.y + hole.y * ey.y, at.z);
        const double r = hole.diameter / 2;
        bool inside = true;
        for (const WorldPt3& q : {c, WorldPt3(c.x - r, c.y, c.z), WorldPt3(c.x + r, c.y, c.z),
                                  WorldPt3(c.x, c.y - r, c.z), WorldPt3(c.x, c.y + r, c.z)})
            inside = inside && IsInsideBoardOutline(q);
        n += inside ? 1 : 0;
    }
    return n;
}

namespace {

// The holes of the handle symbol's drilling pattern; false for a handle without one.
bool HandlePatternHoles(const TXString& name, MeasureKM::HolesOfPattern& holes)
{
    const SymbolExtent symbol(name);
    if (name.IsEmpty() || !symbol.HasBounds() || symbol.IsFlat())
        return false;
    const TXString article = symbol.HasRecord() ? symbol.GetArticleNumber() : TXString();
    return ReadDrillingPatternFile(article.IsEmpty() ? name : PatternNameOf(article, CatalogueHandlePattern), &holes) &&
           !holes.points.empty();
}

}  // namespace

bool HandleHoleSpan(const TXString& name, double& span, double& diameter)
{
    span = diameter = 0;
    MeasureKM::HolesOfPattern holes;
    if (!HandlePatternHoles(name, holes))
        return false;
    double least = holes.points.front().x, most = least;
    for (const MeasureKM::PatternHole& hole : holes.points) {
        least = std::min(least, hole.x);
        most = std::max(most, hole.x);
        diameter = std::max(diameter, hole.diameter);
    }
    span = most - least;
    return true;
}

bool HandleHoleRows(const TXString& name, double& lowest, double& highest, double& diameter)
{
    lowest = highest = diameter = 0;
    MeasureKM::HolesOfPattern holes;
    if (!HandlePatternHoles(name, holes))
        return false;
    lowest = highest = holes.points.front().y;
    for (const MeasureKM::PatternHole& hole : holes.points) {
        lowest = std::min(lowest, hole.y);
        highest = std::max(highest, hole.y);
        diameter = std::max(diameter, hole.diameter);
    }
    return true;
}

TXString MeasureKM::HandlePatternName(const TXString& name, const TXString& article) const
{
    return article.IsEmpty() ? name : PatternNameOf(article, [&](const TXString& key, TXString& text) {
        return HandlePatternLookup ? HandlePatternLookup(key, text) : CatalogueHandlePattern(key, text);
    });
}

void MeasureKM::MakeHandlePattern(const WorldPt& at, double angle, bool mirrored, const TXString& pattern,
                                  const TXString& name)
{
    PIOCreateBohrbild drilling(at, LegacyPartLayout, angle);
    if (!drilling.Create())
        return;
    drilling.SetIgnore3D(Ignore3D);
    drilling.SetText("BohrBildTyp", pattern);
    if (mirrored)
        drilling.SetBool("YSpiegeln", true);
    drilling.SetClassName(BohrungClass);
    drilling.SetDimensionClass(BeschlagClass);
    drilling.SetText("TypBemassung",
                     BohrungMass ? (LegacyPartLayout ? "Innen" : "Inside") : (LegacyPartLayout ? "Keine" : "None"));
    drilling.SetIgnoreArticleNumber(true);
    drilling.SetArticleNumber(name);
    drilling.SetLong("Baugruppe", kHandleGroup);
    drilling.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(drilling.GetObject(), WorkpieceGroup);
    if (BohrungMass && CurrentBoard)
        AddHandleDimensions(at, std::fabs(BoardSize.x), *CurrentBoard, TextSize, BeschlagPosClass, WorkpieceGroup);
}

int MeasureKM::AddFrameMemberHandleDrillings(const FrontElement* element)
{
    const MCObjectHandle frame = FrameOfCurrentBoard();
    const TXString name = element ? element->GetHandleName() : TXString();
    if (!frame || !CurrentBoard || name.IsEmpty())
        return 0;
    MakeHandleSymbolPresent(name);
    const MCObjectHandle definition = FindHandleDefinition(name);
    const SymbolExtent symbol(name);
    if (!definition || symbol.IsFlat())
        return 0;
    const TXString pattern = HandlePatternName(name, symbol.HasRecord() ? symbol.GetArticleNumber() : TXString());
    HolesOfPattern holes;
    if (!ReadDrillingPatternFile(pattern, &holes) || holes.points.empty())
        return 0;

    IHostDocument& doc = Host().Document();
    const TransformMatrix& t = CurrentBoard->GetCurrentTransform();
    const double face = CurrentBoard->GetFrontPoint(0).z;
    int drilled = 0;
    for (MCObjectHandle m = doc.FirstMember(doc.ParentObject(frame)); m; m = doc.NextObject(m)) {
        TransformMatrix placement;
        if (doc.GetObjectType(m) != ObjectType::kSymbol || doc.GetSymbolDefinition(m) != definition ||
            !doc.GetMatrix(m, placement))
            continue;
        if (UnitOutlineRotated)
            placement = placement.Then(UnitRotation);
        // The pattern's point is the handle's insertion point on the front's face, its x along the handle and
        // its y up the front (the handle's z); the board is seen from the face it is drilled from. The
        // board's transform takes the unit's own frame, as the machining records have it.
        const WorldPt3 p = t.TransformVector(placement.Offset() - UnitInsertionPoint) + t.Offset();
        if (std::fabs(p.z - face) > kOnFaceTolerance)
            continue;
        const WorldPt3 ex = t.TransformVector(placement.Axis(0)), ey = t.TransformVector(placement.Axis(2));
        const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
        const size_t onBoard = HolesOnBoard(holes, p, ex, ey);
        // A handle on another member is not this one's; one across two members is drilled on neither.
        if (onBoard != holes.points.size()) {
            if (onBoard > 0)
                LWLogger::Instance().AddMessage("The handle " + name + " of " + UnitName + " lies across two parts of " +
                                                "its frame: none of its holes are drilled in " + CurrentBoard->GetName());
            continue;
        }
        const WorldPt at(p.x, p.y);
        if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(at.x, at.y, 0), pattern))
            continue;
        // The pattern turns its x onto the handle's; a board seen mirrored takes the pattern mirrored, its
        // x then running against the angle.
        const double angle = std::atan2(mirrored ? -ex.y : ex.y, mirrored ? -ex.x : ex.x) * 180 / std::numbers::pi;
        MakeHandlePattern(at, std::fabs(angle) < 1e-9 ? 0 : angle, mirrored, pattern, name);
        ++drilled;
    }
    return drilled;
}

int MeasureKM::AddGripGroove(const FrontNode*, const FrontElement* element, int positionType)
{
    if (!element)
        return -1;
    // The handle's cutting-list data: its length is the groove's.
    MakeHandleSymbolPresent(element->GetHandleName());
    const SymbolExtent symbol(element->GetHandleName());
    if (!symbol.HasRecord())
        return -1;
    CuttingListInfo record;
    double length = symbol.GetFirstSize();
    if (CurrentBoard) {
        MCObjectHandle definition = Host().Document().GetNamedObject(element->GetHandleName());
        if (definition && CurrentBoard->LoadPartRecord(definition, record) && record.GetLength() > 0)
            length = record.GetLength();
    }
    int type = positionType;
    if (ReverseSide && (type == 1 || type == 4))
        type = type == 1 ? 4 : 1;
    const double thickness = element->GetThickness();
    const double ratio = thickness != 0 ? element->GetHandleRailFloorDistance() / thickness : 0;
    HorizontalDadoValues values;
    int side = 0;
    switch (type) {
    case 1: side = 0; values.position = WorldPt(BoardSize.x, 0); values.angle = 90; values.leftSide = true; break;
    case 4: side = 1; values.position = WorldPt(0, 0); values.angle = 90; values.leftSide = false; break;
    case 7: side = 2; values.position = WorldPt(0, BoardSize.y); values.angle = 0; values.leftSide = false; break;
    case 8: side = 3; values.position = WorldPt(0, 0); values.angle = 0; values.leftSide = true; break;
    default: return -1;
    }
    const double bevel = element->GetHandleRailSlant(side, thickness);
    values.lineLength = length;
    values.width = element->GetHandleRailVerticalOffset();
    values.depth = element->GetHandleRailHorizontalOffset();
    values.depthAddition = std::fabs(bevel) * ratio;
    values.edgeDistance = element->GetHandleRailFloorDistance();
    // A front that keeps no groove of its own takes the one its profile's catalogue row gives.
    TXString key;
    HandleProfileRow row;
    if (!(values.width > 0 && values.depth > 0) && IsHandleProfileSymbol(TXString(element->GetHandleName()), key) &&
        FindHandleProfileRow(key, row)) {
        values.width = row.values[3];
        values.depth = row.values[2];
        values.edgeDistance = row.values[4];
    }
    // A profile whose row gives no groove is fixed on the edge as it is: nothing to cut.
    if (!(values.width > 0 && values.depth > 0))
        return -1;
    AddHorizontalDado(values);
    return 0;
}
