/*
 * Turns a row length, two offsets and a pitch into single vertical drillings and hands them to the
 * template. The constructors fix the hole count and the extent; ComputeGeometry then fills fHoles,
 * and Write reads that list, so it has to run after ComputeGeometry. The workpiece must be set
 * before ComputeGeometry too, because its stop corner decides whether the row is mirrored.
 */
#include "LWNCBoards/machinings/NCLochreihe.h"

#include <cmath>
#include <numbers>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

namespace {

// Both coordinates change places together, so the line stays the same. A row from (100, 0) to (36,
// 0) becomes (36, 0) to (100, 0).
void OrderPoints(WorldPt& start, WorldPt& end)
{
    if (end.x < start.x || end.y < start.y)
        std::swap(start, end);
}

WorldPt AtAngle(double length, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return WorldPt(length * std::cos(r), length * std::sin(r));
}

// The hole takes its diameter, depth and workpiece from the row; the remaining values stay empty
// or zero.
std::unique_ptr<NCVertikaleBohrung> Hole(double x, double y, const NCBohrBearbeitung& row)
{
    auto hole = std::make_unique<NCVertikaleBohrung>(x, y, row.GetDiameter(), row.GetDepth(), TXString(), 0, 0,
                                                     TXString(), false, TXString());
    hole->SetWorkpiece(row.GetWorkpiece());
    return hole;
}

// The holes one by one through the vertical drilling writer.
bool WriteHoles(const std::vector<std::unique_ptr<NCVertikaleBohrung>>& holes, NCTemplate& tmpl,
                const NCSortGroup* group, NCBearbeitungOutput& out)
{
    bool written = false;
    for (const auto& hole : holes) {
        // The writer call stands before the ||, so it runs for every hole. The other way round,
        // the first success would skip the rest.
        written = tmpl.WriteVerticalDrilling(*hole, group, out) || written;
        out.AddTextKind(hole->GetKindFlag());
    }
    return written;
}

}  // namespace

// With length 1000, offsets 37 and 43 and pitch 32 the free length is 920; 920 / 32 is 28.75, so
// 28 whole pitches and 29 holes.
uint16_t CountRowHoles(double rowLength, double startOffset, double endOffset, int16_t pitch)
{
    // Without the rounding, a free length of 63.999999999999 at pitch 32 would floor to one pitch
    // and lose the third hole.
    const double free = std::round((rowLength - startOffset - endOffset) * 1e10) / 1e10;
    const double count = pitch > 0 && std::isfinite(free) ? std::floor(free / pitch) + 1 : -1;
    // The negated comparison also catches NaN, which free < 0 would let pass. 65535 is the largest
    // count a uint16_t holds.
    if (!(free >= 0) || count < 1 || count > 65535) {
        LogMessage(TXString::Formatted("Hole row without holes: length %g, offsets %g and %g, pitch %d", rowLength,
                                       startOffset, endOffset, int(pitch)));
        return 0;
    }
    return uint16_t(count);
}

// The extent runs from first to last hole: 29 holes at pitch 32 span 28 * 32 = 896. The test for
// zero holes keeps it from becoming minus one pitch.
NCLochreihe::NCLochreihe(double x, double y, double diameter, double depth, double rowLength, int32_t direction,
                         int16_t pitch, double startOffset, double endOffset)
    : NCBohrBearbeitung(x, y, diameter, depth, TXString(), 0, 0, TXString(), false), fRowLength(rowLength),
      fDirection(direction), fPitch(pitch), fStartOffset(startOffset), fEndOffset(endOffset),
      fHoleCount(CountRowHoles(rowLength, startOffset, endOffset, pitch)),
      fExtent(fHoleCount > 0 ? double(fHoleCount - 1) * pitch : 0)
{
    fStartPoint = WorldPt(x, y);
    switch (direction) {
    case 1: fEndPoint = WorldPt(x - fExtent, y); break;
    case 2: fEndPoint = WorldPt(x, y + fExtent); break;
    case 3: fEndPoint = WorldPt(x + fExtent, y); break;
    case 4: fEndPoint = WorldPt(x, y - fExtent); break;
    default: fEndPoint = WorldPt(0, 0); break;
    }
    OrderPoints(fStartPoint, fEndPoint);
}

// fHoles owns its drillings through unique_ptr, so the row cannot be copied member by member. The
// clone is constructed anew and has no holes until its own ComputeGeometry.
std::unique_ptr<NCBearbeitung> NCLochreihe::Clone() const
{
    auto copy = std::make_unique<NCLochreihe>(GetX(), GetY(), GetDiameter(), GetDepth(), fRowLength, fDirection,
                                              fPitch, fStartOffset, fEndOffset);
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

void NCLochreihe::Rotate(NCTemplate& tmpl, double angle)
{
    NCBearbeitung::Rotate(tmpl, angle);
    // Quarter turns step through the codes 1, 2, 3, 4 and back to 1: a row towards +x (3) turned
    // by 90 points towards -y (4). Other angles leave the code alone.
    int steps = 0;
    if (IsNearlyEqualWithin(angle, 90, 1e-13))
        steps = 1;
    else if (IsNearlyEqualWithin(angle, 180, 1e-13))
        steps = 2;
    else if (IsNearlyEqualWithin(angle, 270, 1e-13))
        steps = 3;
    for (int i = 0; i < steps; ++i)
        if (fDirection >= 1 && fDirection <= 4)
            fDirection = fDirection == 4 ? 1 : fDirection + 1;
}

void NCLochreihe::ComputeGeometry(NCTemplate&)
{
    fHoles.clear();
    // Without a workpiece the row is placed unmirrored.
    const NCWerkstueck* workpiece = GetWorkpiece();
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    // The sense of the row along its axis, turned by the corner's mirroring.
    double sense = 0;
    bool alongX = true;
    switch (fDirection) {
    case 1: sense = mirrorX ? 1 : -1; break;
    case 2: sense = mirrorY ? -1 : 1; alongX = false; break;
    case 3: sense = mirrorX ? -1 : 1; break;
    case 4: sense = mirrorY ? 1 : -1; alongX = false; break;
    default: break;
    }
    double x = GetX();
    double y = GetY();
    if (alongX)
        x += sense * fStartOffset;
    else
        y += sense * fStartOffset;
    fEndX = alongX ? x + sense * fExtent : x;
    fEndY = alongX ? y : y + sense * fExtent;
    // The lower end comes first, so the loop can add the pitch whatever the direction. For x 1000,
    // direction 1, start offset 37 and extent 896 the ends are 963 and 67; after the swap the
    // holes run upwards from 67.
    if (fEndX < x || fEndY < y) {
        std::swap(x, fEndX);
        std::swap(y, fEndY);
    }
    SetX(x);
    SetY(y);
    for (uint16_t i = 0; i < fHoleCount; ++i) {
        const double step = double(i) * fPitch;
        if (fDirection == 1 || fDirection == 3)
            fHoles.push_back(Hole(x + step, y, *this));
        else if (fDirection == 2 || fDirection == 4)
            fHoles.push_back(Hole(x, y + step, *this));
        else
            fHoles.push_back(Hole(0, 0, *this));
    }
}

std::unique_ptr<NCBearbeitungOutput> NCLochreihe::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    if (fHoleCount == 0)
        return nullptr;
    auto out = std::make_unique<NCBearbeitungOutput>();
    // The single holes are written when the template does not take the row as one line boring. The
    // order matters: it keeps a row from being written twice.
    const bool written = tmpl.WriteLineBoring(*this, group, *out) || WriteHoles(fHoles, tmpl, group, *out);
    return Finish(std::move(out), written);
}

bool NCLochreihe::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kLineBoring);
}

NCGridDrillingAnyDirection::NCGridDrillingAnyDirection(const WorldPt& position, double angle, double diameter,
                                                       double depth, double rowLength, int16_t pitch,
                                                       double startOffset, double endOffset)
    : NCBohrBearbeitung(position.x, position.y, diameter, depth, TXString(), 0, 0, TXString(), false),
      fRowLength(rowLength), fPitch(pitch), fStartOffset(startOffset), fEndOffset(endOffset),
      fHoleCount(CountRowHoles(rowLength, startOffset, endOffset, pitch)),
      fExtent(fHoleCount > 0 ? double(fHoleCount - 1) * pitch : 0), fAngle(angle)
{
    fStartPoint = position + AtAngle(startOffset, angle);
    fEndPoint = position + AtAngle(fExtent, angle);
    OrderPoints(fStartPoint, fEndPoint);
}

std::unique_ptr<NCBearbeitung> NCGridDrillingAnyDirection::Clone() const
{
    auto copy = std::make_unique<NCGridDrillingAnyDirection>(GetPosition(), fAngle, GetDiameter(), GetDepth(),
                                                             fRowLength, fPitch, fStartOffset, fEndOffset);
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

void NCGridDrillingAnyDirection::ComputeGeometry(NCTemplate&)
{
    fHoles.clear();
    const WorldPt v = AtAngle(fStartOffset, fAngle);
    // Built on v, so the start offset is already contained in the last hole's distance.
    const WorldPt w = v + AtAngle(fExtent, fAngle);
    const NCWerkstueck* workpiece = GetWorkpiece();
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    fFirstHole = WorldPt(mirrorX ? GetX() - v.x : GetX() + v.x, mirrorY ? GetY() - v.y : GetY() + v.y);
    fDirectionPoint = WorldPt(mirrorX ? GetX() - w.x : GetX() + w.x, mirrorY ? GetY() - w.y : GetY() + w.y);
    if (fDirectionPoint.x < fFirstHole.x || fDirectionPoint.y < fFirstHole.y)
        std::swap(fFirstHole, fDirectionPoint);
    const WorldPt d = fDirectionPoint - fFirstHole;
    const double length = std::hypot(d.x, d.y);
    // For ends 300 and 400 apart the length is 500, and pitch 50 gives a step of (30, 40). A
    // single hole has length 0, and the test avoids dividing by it.
    const WorldPt step = length > 0 ? WorldPt(d.x / length * fPitch, d.y / length * fPitch) : WorldPt(0, 0);
    for (uint16_t i = 0; i < fHoleCount; ++i)
        fHoles.push_back(Hole(fFirstHole.x + i * step.x, fFirstHole.y + i * step.y, *this));
}

std::unique_ptr<NCBearbeitungOutput> NCGridDrillingAnyDirection::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    // No line boring is tried here; an empty hole list leaves written false.
    const bool written = WriteHoles(fHoles, tmpl, group, *out);
    return Finish(std::move(out), written);
}

bool NCGridDrillingAnyDirection::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kLineBoring);
}
