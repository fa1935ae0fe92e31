/*
 * Prepares contours of lines and arcs for writing, and holds the infeed, counter and text helpers.
 * A list applies its shifts, mirrorings and turns to every segment. ComputeGeometry first has
 * OrientSegments make each segment run on from the one before, then mirrors for the stop corner,
 * and last measures the points from the edge stop. It changes the segments in place, so it is
 * meant for one run per object: a second would mirror and shift them again. Write hands the object
 * to the template in the state it is in.
 */
#include "LWNCBoards/machinings/NCPolyLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/files/DebugTrace.h"
#include "core/text/Tolerance.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

WorldPt Snap(const WorldPt& p) { return WorldPt(SnapToGrid(p.x), SnapToGrid(p.y)); }

WorldPt RotatePoint(const WorldPt& p, double degrees)
{
    const double c = std::cos(degrees * kDegree);
    const double s = std::sin(degrees * kDegree);
    return WorldPt(p.x * c - p.y * s, p.x * s + p.y * c);
}

// Into [0, 360).
double Normalise(double angle)
{
    // fmod keeps the sign of the angle: -450 gives -90 here and 270 after the correction below.
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range and so
    // becomes 0.
    return a >= 360.0 ? 0.0 : a;
}

// Turns a point clockwise together with its board and puts the board's corner back at the origin.
// On a board of 600 by 400, the point (100, 50) goes to (50, 500) at 90 degrees, and the board is
// then 400 by 600. An angle other than 90, 180 or 270 returns the point unchanged.
WorldPt QuarterTurn(const WorldPt& p, double sizeX, double sizeY, double angle)
{
    if (IsNearlyEqualWithin(angle, 90, 1e-13))
        return WorldPt(p.y, sizeX - p.x);
    if (IsNearlyEqualWithin(angle, 180, 1e-13))
        return WorldPt(sizeX - p.x, sizeY - p.y);
    if (IsNearlyEqualWithin(angle, 270, 1e-13))
        return WorldPt(sizeY - p.y, p.x);
    return p;
}

double Distance(const WorldPt& a, const WorldPt& b) { return std::hypot(a.x - b.x, a.y - b.y); }

WorldPt MinOf(const WorldPt& a, const WorldPt& b) { return WorldPt(std::min(a.x, b.x), std::min(a.y, b.y)); }
WorldPt MaxOf(const WorldPt& a, const WorldPt& b) { return WorldPt(std::max(a.x, b.x), std::max(a.y, b.y)); }

}  // namespace

// Rounds to the nearest multiple of 1e-7, so 0.12345678 becomes 0.1234568; anything within 1e-10
// of zero becomes exactly 0.
double SnapToGrid(double v)
{
    if (std::fabs(v) <= 1e-10)
        return 0;
    return std::floor(v / 1e-7 + 0.5) * 1e-7;
}

bool IsNearlyEqualRelative(double a, double b, double step)
{
    // A step of 0 would be a division by zero in the logarithm below.
    if (step == 0)
        step = 1e-7;
    const double larger = std::max(a, b);
    // Zero has no finite logarithm, so this case takes a fixed tolerance instead.
    if (larger == 0)
        return IsNearlyEqualWithin(a, b, 1e-7);
    const double e = std::trunc(std::log10(std::fabs(larger)));
    const double k = std::trunc(std::log10(std::fabs(1.0 / step)));
    return IsNearlyEqualWithin(a, b, std::pow(10.0, -(e + k)));
}

bool ArePointsNearlyEqualRelative(const WorldPt& a, const WorldPt& b)
{
    return IsNearlyEqualRelative(a.x, b.x) && IsNearlyEqualRelative(a.y, b.y);
}

// ---- segment ----

NCPolyLineSegment::NCPolyLineSegment() = default;

NCPolyLineSegment::NCPolyLineSegment(const WorldPt& start, const WorldPt& end) : fStart(Snap(start)), fEnd(Snap(end)) {}

// The sign of the sweep gives the sense, negative being clockwise. The end angle is a plain sum
// and may leave [0, 360): a start of 300 with a sweep of 90 ends at 390.
NCPolyLineSegment::NCPolyLineSegment(double startAngle, double sweep, const WorldPt& centre, double radius)
    : fVertexType(kArc), fRadius(radius), fStartAngle(startAngle), fEndAngle(startAngle + sweep), fSweep(sweep),
      fClockwise(sweep < 0)
{
    // A full circle gets one and the same point for both ends, so they agree without rounding from
    // sine and cosine.
    if (sweep == 360) {
        fStart = fEnd = WorldPt(centre.x + radius, centre.y);
    } else {
        fStart = WorldPt(centre.x + radius * std::cos(startAngle * kDegree), centre.y + radius * std::sin(startAngle * kDegree));
        fEnd = WorldPt(centre.x + radius * std::cos(fEndAngle * kDegree), centre.y + radius * std::sin(fEndAngle * kDegree));
    }
    fStart = Snap(fStart);
    fEnd = Snap(fEnd);
    fCentre = Snap(centre);
}

void NCPolyLineSegment::SwapEnds() { std::swap(fStart, fEnd); }

// Touches neither the end points nor the clockwise flag. Turning an arc round completely also
// takes SwapEnds and a flipped flag, as in OrientSegments.
void NCPolyLineSegment::ReverseArc()
{
    std::swap(fStartAngle, fEndAngle);
    fSweep = -fSweep;
}

void NCPolyLineSegment::Translate(const WorldPt& v)
{
    fStart = fStart + v;
    fEnd = fEnd + v;
    fCentre = fCentre + v;
}

// Reflects about the line x = at / 2, so passing the board's size exchanges its two edges: with
// 600, an x of 100 becomes 500.
void NCPolyLineSegment::MirrorX(double at)
{
    fStart.x = at - fStart.x;
    fEnd.x = at - fEnd.x;
    if (IsArc())
        fCentre.x = at - fCentre.x;
}

void NCPolyLineSegment::MirrorY(double at)
{
    fStart.y = at - fStart.y;
    fEnd.y = at - fEnd.y;
    fCentre.y = at - fCentre.y;
}

void NCPolyLineSegment::Rotate(double angle)
{
    fStart = RotatePoint(fStart, angle);
    fEnd = RotatePoint(fEnd, angle);
    fCentre = RotatePoint(fCentre, angle);
    if (IsArc()) {
        // After this the two angles no longer give the arc's extent by subtraction: 300 and 390
        // turned by 0 become 300 and 30. fSweep still holds the 90 degrees and needs no change,
        // since a turn keeps extent and sense.
        fStartAngle = Normalise(Normalise(fStartAngle) + angle);
        fEndAngle = Normalise(Normalise(fEndAngle) + angle);
    }
}

void NCPolyLineSegment::RotateInWorkpiece(double sizeX, double sizeY, double angle)
{
    fStart = QuarterTurn(fStart, sizeX, sizeY, angle);
    fEnd = QuarterTurn(fEnd, sizeX, sizeY, angle);
    fCentre = QuarterTurn(fCentre, sizeX, sizeY, angle);
    if (IsArc()) {
        // QuarterTurn runs clockwise, so the angle is subtracted here where Rotate adds it: a
        // start angle of 30 becomes 300 after a turn of 90.
        fStartAngle = Normalise(fStartAngle - angle);
        fEndAngle = Normalise(fEndAngle - angle);
    }
}

// Tests the dot product of the two directions without dividing by their lengths. A segment without
// length therefore counts as perpendicular to any other.
bool NCPolyLineSegment::IsPerpendicularTo(const NCPolyLineSegment& other) const
{
    const WorldPt a = fEnd - fStart;
    const WorldPt b = other.fEnd - other.fStart;
    return std::fabs(a.x * b.x + a.y * b.y) <= 1e-7;
}

// The origin takes part as a point, so neither coordinate comes out above 0; in MaxCorner neither
// comes out below 0.
WorldPt NCPolyLineSegment::MinCorner() const { return MinOf(MinOf(WorldPt(0, 0), fStart), fEnd); }
WorldPt NCPolyLineSegment::MaxCorner() const { return MaxOf(MaxOf(WorldPt(0, 0), fStart), fEnd); }
WorldPt NCPolyLineSegment::MinXMaxYCorner() const { return WorldPt(MinCorner().x, MaxCorner().y); }
WorldPt NCPolyLineSegment::MaxXMinYCorner() const { return WorldPt(MaxCorner().x, MinCorner().y); }

// The unit vector to the left of the running direction: a segment running towards larger x gives
// (0, 1). Equal ends give (0, 0) instead of a division by zero.
WorldPt NCPolyLineSegment::GetDirectionNormal() const
{
    const WorldPt d = fEnd - fStart;
    const double length = std::hypot(d.x, d.y);
    return length > 0 ? WorldPt(-d.y / length, d.x / length) : WorldPt(0, 0);
}

TXString NCPolyLineSegment::PickText(const TXString& first, const TXString& clockwise, const TXString& counter,
                                     double toolRadius) const
{
    if (!IsArc())
        return first;
    // A tool radius of -1 switches the comparison off, so the arc's sense alone picks the text.
    if (toolRadius != -1 && toolRadius < fRadius)
        return first;
    return fClockwise ? clockwise : counter;
}

// ---- segment list ----

void NCPolyLineSegmentList::AppendAll(const NCPolyLineSegmentList& other)
{
    fSegments.insert(fSegments.end(), other.fSegments.begin(), other.fSegments.end());
}

// The last segment is followed by the first, as on a closed contour. The list must not be empty,
// because front() has no element to return then.
NCPolyLineSegment NCPolyLineSegmentList::NextSegment(int32_t i) const
{
    return size_t(i) + 1 < fSegments.size() ? fSegments[size_t(i) + 1] : fSegments.front();
}

void NCPolyLineSegmentList::Translate(const WorldPt& v)
{
    for (auto& s : fSegments)
        s.Translate(v);
}

void NCPolyLineSegmentList::MirrorX(double at)
{
    for (auto& s : fSegments)
        s.MirrorX(at);
}

void NCPolyLineSegmentList::MirrorY(double at)
{
    for (auto& s : fSegments)
        s.MirrorY(at);
}

void NCPolyLineSegmentList::Rotate(double angle)
{
    for (auto& s : fSegments)
        s.Rotate(angle);
}

void NCPolyLineSegmentList::RotateInWorkpiece(double sizeX, double sizeY, double angle)
{
    for (auto& s : fSegments)
        s.RotateInWorkpiece(sizeX, sizeY, angle);
}

void NCPolyLineSegmentList::SetOffsetX(double v)
{
    for (auto& s : fSegments)
        s.SetOffsetX(v);
}

void NCPolyLineSegmentList::SetOffsetY(double v)
{
    for (auto& s : fSegments)
        s.SetOffsetY(v);
}

WorldPt NCPolyLineSegmentList::MinCorner() const
{
    WorldPt p(0, 0);
    for (const auto& s : fSegments)
        p = MinOf(p, s.MinCorner());
    return p;
}

WorldPt NCPolyLineSegmentList::MaxCorner() const
{
    WorldPt p(0, 0);
    for (const auto& s : fSegments)
        p = MaxOf(p, s.MaxCorner());
    return p;
}

WorldPt NCPolyLineSegmentList::MinXMaxYCorner() const { return WorldPt(MinCorner().x, MaxCorner().y); }
WorldPt NCPolyLineSegmentList::MaxXMinYCorner() const { return WorldPt(MaxCorner().x, MinCorner().y); }

void NCPolyLineSegmentList::MoveToOrigin() { Translate(WorldPt(0, 0) - MinCorner()); }
void NCPolyLineSegmentList::MoveMaxToOrigin() { Translate(WorldPt(0, 0) - MaxCorner()); }
void NCPolyLineSegmentList::MoveMinXMaxYToOrigin() { Translate(WorldPt(0, 0) - MinXMaxYCorner()); }
void NCPolyLineSegmentList::MoveMaxXMinYToOrigin() { Translate(WorldPt(0, 0) - MaxXMinYCorner()); }

// The free end of the first segment, found by looking at which end the second one touches, so the
// stored direction does not matter. With (0, 0) to (100, 0) followed by (0, 0) to (0, 50), the
// chain starts at (100, 0). Fewer than two segments give (0, 0).
WorldPt NCPolyLineSegmentList::ChainStart() const
{
    if (fSegments.size() < 2)
        return WorldPt(0, 0);
    const NCPolyLineSegment& first = fSegments[0];
    const NCPolyLineSegment& second = fSegments[1];
    if (ArePointsNearlyEqualRelative(second.GetStart(), first.GetStart()) ||
        ArePointsNearlyEqualRelative(second.GetEnd(), first.GetStart()))
        return first.GetEnd();
    return first.GetStart();
}

WorldPt NCPolyLineSegmentList::ChainEnd() const
{
    if (fSegments.empty())
        return WorldPt(0, 0);
    const NCPolyLineSegment& last = fSegments.back();
    if (fSegments.size() > 1) {
        const NCPolyLineSegment& before = fSegments[fSegments.size() - 2];
        if (ArePointsNearlyEqualRelative(before.GetStart(), last.GetEnd()) ||
            ArePointsNearlyEqualRelative(before.GetEnd(), last.GetEnd()))
            return last.GetStart();
    }
    return last.GetEnd();
}

// Adds a straight line from the chain's end to its start unless they already meet. A list of fewer
// than two segments stays as it is.
void NCPolyLineSegmentList::Close()
{
    if (fSegments.size() < 2)
        return;
    const WorldPt end = ChainEnd();
    const WorldPt start = ChainStart();
    if (!ArePointsNearlyEqualRelative(end, start))
        Append(NCPolyLineSegment(end, start));
}

// Walks the chain with p as the point reached so far and turns round each segment that is stored
// against the run. It works on copies, so this list stays unchanged; the target must be another
// list, because appending to the one being walked would break the loop.
void NCPolyLineSegmentList::OrientSegments(NCPolyLineSegmentList& target) const
{
    WorldPt p = ChainStart();
    for (NCPolyLineSegment s : fSegments) {
        if (s.IsLine()) {
            // The nearer end is taken as the start, so a small gap between segments does not stop
            // a line from being turned. A lone line is measured from (0, 0), which ChainStart
            // returns for it.
            if (Distance(s.GetEnd(), p) < Distance(s.GetStart(), p))
                s.SwapEnds();
        } else if (s.IsArc()) {
            double sa = SnapToGrid(s.GetStartAngle());
            double ea = SnapToGrid(s.GetEndAngle());
            if (std::fabs(sa - ea) > 180) {
                if (sa < 0)
                    sa += 360;
                else if (ea < 0)
                    ea += 360;
            }
            sa = Normalise(sa);
            ea = Normalise(ea);
            const WorldPt r = s.GetStart() - s.GetCentre();
            // The angle at which the start point really lies, seen from the centre. atan2 gives
            // negative values for the lower half, which are raised by 360 to compare with the
            // normalised angles.
            double o = SnapToGrid(std::atan2(r.y, r.x) / kDegree);
            if (o < -1e-6)
                o += 360;
            bool cw = s.IsClockwise();
            // If the start point lies nearer the end angle than the start angle, points and angles
            // run against each other and the flag is flipped. With angles 0 and 90 and a start
            // point at 90, the distances are 90 and 0. A full circle is left out, as both its ends
            // are one point.
            if (std::fabs(o - sa) > std::fabs(o - ea) && std::fabs(s.GetSweep()) != 360)
                cw = !cw;
            // An arc that ends where the chain stands is turned as a whole: flag, points and
            // angles have to change together.
            if (ArePointsNearlyEqualRelative(s.GetEnd(), p)) {
                cw = !cw;
                s.SwapEnds();
                s.ReverseArc();
            }
            s.SetClockwise(cw);
        }
        target.Append(s);
        p = s.GetEnd();
    }
}

void NCPolyLineSegmentList::OrientToAppend(NCPolyLineSegmentList& other) const
{
    if (other.IsEmpty())
        return;
    if (fSegments.empty()) {
        other.Reverse();
        return;
    }
    // Both ends of the last segment are measured, since it may be stored in either direction. The
    // other list is reversed only if its far end lies nearer to them than its front; a tie keeps
    // its order.
    const WorldPt p = fSegments.back().GetStart();
    const WorldPt q = fSegments.back().GetEnd();
    const WorldPt r = other.fSegments.front().GetStart();
    const WorldPt s = other.fSegments.back().GetEnd();
    if (std::min(Distance(p, s), Distance(q, s)) < std::min(Distance(p, r), Distance(q, r)))
        other.Reverse();
}

// Reverses the order alone. Each segment keeps its own start and end until OrientSegments fits
// them to the new order.
void NCPolyLineSegmentList::Reverse()
{
    DumpDebug();
    std::reverse(fSegments.begin(), fSegments.end());
    DumpDebug();
}

bool NCPolyLineSegmentList::IsRectangle() const
{
    const size_t n = fSegments.size();
    if (n <= 3)
        return false;
    // The modulo includes the corner between the last segment and the first.
    for (size_t i = 0; i < n; ++i)
        if (!fSegments[i].IsPerpendicularTo(fSegments[(i + 1) % n]))
            return false;
    // Counts 90 degrees for each corner, so only four segments pass: a right-angled outline of six
    // makes 540.
    return IsNearlyEqualWithin(double(n) * 90, 360, 1e-13);
}

// True for an empty list as well.
bool NCPolyLineSegmentList::AllLinesOrArcs() const
{
    return std::all_of(fSegments.begin(), fSegments.end(), [](const auto& s) { return s.IsLineOrArc(); });
}

void NCPolyLineSegmentList::DumpDebug() const
{
    DebugTrace("---- Dump NCPolyLineSegments ----");
    int n = 0;
    for (const auto& s : fSegments) {
        DebugTrace("NCPolyLineSegment (%d)", n++);
        DebugTrace("fStart %.2f, %.2f", s.GetStart().x, s.GetStart().y);
        DebugTrace("fEnd %.2f, %.2f", s.GetEnd().x, s.GetEnd().y);
        if (s.IsArc())
            DebugTrace(s.IsClockwise() ? "...im UIZ" : "...gegen UIZ");
        else if (!s.IsLine())
            DebugTrace("fVertexType %ld", long(s.GetVertexType()));
    }
    DebugTrace("---- End NCPolyLineSegments ----");
}

// ---- polyline machining ----

NCPolyLine::NCPolyLine() : NCBearbeitung(0, 0, "Undefiniert", TXString()) {}

NCPolyLine::NCPolyLine(const WorldPt& position, const NCPolyLineSegmentList& segments,
                       const NCPolyLineParameters& attributes)
    : NCBearbeitung(position, "Undefiniert", TXString()), fSegments(segments), fAttributes(attributes)
{
}

bool NCPolyLine::IsKind(const TXString& kindName) const { return kindName == "POLYLINE"; }

// Built through the constructor rather than the copy constructor, so a member added to this class
// has to be carried over here by hand. The copy refers to the same workpiece.
std::unique_ptr<NCBearbeitung> NCPolyLine::Clone() const
{
    auto copy = std::make_unique<NCPolyLine>(GetRawPosition(), fSegments, fAttributes);
    copy->SetUsage(GetUsage());
    copy->SetArticleNumber(GetArticleNumber());
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

std::unique_ptr<NCBearbeitungOutput> NCPolyLine::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WritePolyLine(*this, group, *out);
    return Finish(std::move(out), written);
}

void NCPolyLine::ComputeGeometry(NCTemplate&)
{
    // The result goes into a second list first, because OrientSegments still reads fSegments while
    // it appends.
    NCPolyLineSegmentList oriented;
    fSegments.OrientSegments(oriented);
    fSegments.Assign(oriented);
    if (const NCWerkstueck* workpiece = GetWorkpiece()) {
        // Mirroring uses the full workpiece size and so has to come before the shift to the edge
        // stop.
        if (workpiece->GetAnschlagPosition().MirrorsX())
            fSegments.MirrorX(workpiece->GetWsX());
        if (workpiece->GetAnschlagPosition().MirrorsY())
            fSegments.MirrorY(workpiece->GetWsY());
        // A path mirrored once runs the other way round: the cutter stays on the side of the edge it was drawn on.
        if (workpiece->GetAnschlagPosition().MirrorsX() != workpiece->GetAnschlagPosition().MirrorsY() &&
            (fAttributes.radiusCorrection == 1 || fAttributes.radiusCorrection == 2))
            fAttributes.radiusCorrection = 3 - fAttributes.radiusCorrection;
    }
    // Like every other machining's position, the points are measured from the edge stop; their finished
    // forms add it back, so a contour meets the drilling it was drawn to.
    fSegments.Translate(WorldPt(-GetEdgeStopX(), -GetEdgeStopY()));
    fSegments.SetOffsetX(GetEdgeStopX());
    fSegments.SetOffsetY(GetEdgeStopY());
}

bool NCPolyLine::IsWorkpieceOutline() const
{
    return fAttributes.method == "FinishedSize" || fAttributes.method == "SawnSize";
}

// ---- infeed and counters ----

void NCZustellung::Start(int16_t percent, double startDepth, double endDepth)
{
    // A percentage outside 1 to 100 becomes 100, which means a single pass at full depth.
    fPercent = percent >= 1 && percent <= 100 ? percent : int16_t(100);
    fStartDepth = startDepth;
    fEndDepth = endDepth;
    fRemaining = 100;
    fInitial = 0;
    fPassStart = startDepth * fPercent / 100.0;
    fPassEnd = endDepth * fPercent / 100.0;
}

WorldPt3 NCZustellung::NextPass()
{
    // The members hold the coming pass, so it is taken before they move on. With 40 percent, a
    // start depth of 10 and an end depth of 20, the passes are (0, 4, 8), (4, 8, 16) and (8, 10,
    // 20).
    const WorldPt3 pass(fInitial, fPassStart, fPassEnd);
    // The last step is cut to what is left, 20 in that example, so the depth ends exactly at the
    // full value. The values are valid only while fRemaining is above 0.
    const int16_t step = std::min<int16_t>(int16_t(fRemaining - fPercent), fPercent);
    fInitial += fPercent * fStartDepth / 100.0;
    fPassStart += fStartDepth * step / 100.0;
    fPassEnd += fEndDepth * step / 100.0;
    fRemaining = int16_t(fRemaining - fPercent);
    return pass;
}

TXString NCPolyVertexCounter::NextValueText()
{
    // The text is made before the counter moves, so the start value itself comes out first: 10
    // with an increment of 5 gives 10, then 15.
    const TXString text = TXString::FromInt(fValue);
    fValue = int16_t(fValue + fIncrement);
    return text;
}

// An empty marker selects the default even when there is a value. Emptiness is tested before
// trimming, so a value of blanks comes back as an empty text.
TXString ValueOrDefault(const TXString& value, const TXString& marker, const TXString& defaultValue)
{
    TXString result = value.IsEmpty() || marker.IsEmpty() ? defaultValue : value;
    result.Trim();
    return result;
}

bool HasValue(const TXString& value, const TXString& marker) { return !value.IsEmpty() && !marker.IsEmpty(); }

// Cuts the first word off the text, so repeated calls walk through it: "  G1 X5" returns "G1" and
// leaves " X5", whose leading blank the next call skips. Only the space character separates words.
// A text of blanks is cleared and gives an empty word.
TXString TakeFirstWord(TXString& text)
{
    const std::string& s = text.bytes();
    const size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) {
        text.Clear();
        return TXString();
    }
    size_t end = s.find(' ', begin);
    if (end == std::string::npos)
        end = s.size();
    const TXString word = text.Mid(begin, end - begin);
    text = text.Mid(end);
    return word;
}

bool AllThreeSet(const TXString& a, const TXString& b, const TXString& c)
{
    return !a.IsEmpty() && !b.IsEmpty() && !c.IsEmpty();
}
