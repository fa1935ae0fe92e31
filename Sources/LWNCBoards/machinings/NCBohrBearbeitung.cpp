/*
 * Describes drillings and centre punches in a board's face and edges and picks the template writer
 * for each. For horizontal ones, ComputeGeometry turns the given side and angle into an effective
 * side, a direction and a residual angle; GetSurface reads that side, so grouping and Finish need
 * it computed first. A drilling's Write looks at diameter and depth and may choose the punch
 * writer or write nothing, while the centre punch classes go straight to the punch writer.
 */
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"

#include <cmath>

#include "fittings/lists/DrillingPatternFile.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

namespace {

bool Near(double a, double b) { return IsNearlyEqualWithin(a, b, 1e-13); }
// Both ends count as inside, within 1e-13, so neighbouring ranges share their border.
bool InRange(double a, double low, double high) { return (a > low || Near(a, low)) && (a < high || Near(a, high)); }

}  // namespace

NCBohrBearbeitung::NCBohrBearbeitung(double x, double y, double diameter, double depth, const TXString& usage,
                                     int16_t infeed, double feed, const TXString& machiningKind, bool calibrate)
    : NCBearbeitung(x, y, usage, TXString()), fDiameter(diameter), fDepth(depth), fInfeed(infeed), fFeed(feed),
      fMachiningKind(machiningKind), fCalibrate(calibrate)
{
}

bool NCBohrBearbeitung::IsThrough() const
{
    // A depth of -1 marks a through drilling and needs no workpiece. Otherwise the depth must
    // reach the thickness: at a thickness of 19, a depth of 19 is through and 18 is not.
    if (Near(fDepth, -1))
        return true;
    const NCWerkstueck* workpiece = GetWorkpiece();
    return workpiece && (fDepth > workpiece->GetStaerke() || Near(fDepth, workpiece->GetStaerke()));
}

// Splits an angle into quarter turns, counted as steps down the side numbers, and a remainder: 100
// gives 3 steps and 10, -100 gives 1 step and -10.
void ReduceToQuarter(double angle, int32_t& steps, double& residual)
{
    // The result keeps the sign of the angle, so -460 becomes -100; the table therefore has rows
    // for negative angles.
    const double a = std::fmod(angle, 360.0);
    struct Row {
        double low, high;
        int32_t steps;
        double shift;
    };
    static constexpr Row kRows[] = {
        {-45, 45, 0, 0},      {45, 135, 3, -90},     {135, 225, 2, -180},  {-225, -135, 2, 180},
        {-135, -45, 1, 90},   {225, 315, 1, -270},   {-315, -225, 3, 270},
    };
    // The first matching row wins at a shared border: 135 takes 3 steps with residual 45, not 2
    // steps with -45.
    for (const Row& row : kRows)
        if (InRange(a, row.low, row.high)) {
            steps = row.steps;
            residual = a + row.shift;
            return;
        }
    steps = 0;
    residual = a;
}

NCAbstrakteHorizontaleBohrung::NCAbstrakteHorizontaleBohrung(const WorldPt& position, double diameter, double depth,
                                                             double z, int32_t side, double angle,
                                                             const TXString& usage, int16_t infeed, double feed,
                                                             const TXString& machiningKind, bool calibrate)
    : NCBohrBearbeitung(position.x, position.y, diameter, depth, usage, infeed, feed, machiningKind, calibrate),
      fZ(z), fSideGiven(side), fAngle(angle), fDirectionAngle(angle)
{
}

bool NCAbstrakteHorizontaleBohrung::IsAxisParallel() const
{
    for (double a : {0.0, 90.0, 180.0, 270.0, -90.0, -180.0, -270.0})
        if (Near(fAngle, a))
            return true;
    return false;
}

int32_t NCAbstrakteHorizontaleBohrung::GetSurface() const
{
    // Side numbers and surface codes run in opposite directions: 1 and 3 change places, while 2
    // and 4 keep their value. Any other side yields 0, which is no surface code.
    switch (fEffectiveSide) {
    case 1: return NCSurface::kRight;
    case 2: return NCSurface::kBack;
    case 3: return NCSurface::kLeft;
    case 4: return NCSurface::kFront;
    default: return 0;
    }
}

void NCAbstrakteHorizontaleBohrung::ComputeGeometry(NCTemplate&)
{
    // The results are derived afresh from the given side and angle, so a second call does not turn
    // or mirror them twice.
    fDirectionAngle = fAngle;
    int32_t steps = 0;
    ReduceToQuarter(fAngle, steps, fResidualAngle);
    fEffectiveSide = fSideGiven;
    // Each step lowers the side by one and wraps from 1 to 4: side 1 at angle 100 passes 4 and 3
    // and ends at 2, the back.
    for (int32_t i = 0; i < steps; ++i)
        fEffectiveSide = fEffectiveSide - 1 == 0 ? 4 : fEffectiveSide - 1;
    // Each side has its own base direction: 180 for side 1, -90 for 2, 0 for 3 and 90 for 4. Side
    // 1 at angle 100 gives 280.
    if (fSideGiven == 1)
        fDirectionAngle += 180;
    else if (fSideGiven == 2)
        fDirectionAngle -= 90;
    else if (fSideGiven == 4)
        fDirectionAngle += 90;
    fDirectionAngle = std::fmod(fDirectionAngle, 360.0);
    const NCWerkstueck* workpiece = GetWorkpiece();
    if (!workpiece)
        return;
    const NCPartOrigin& corner = workpiece->GetAnschlagPosition();
    // Mirroring in x swaps right and left but not back and front; direction 280 becomes -100 and
    // residual 10 becomes -10.
    if (corner.MirrorsX()) {
        fDirectionAngle = 180 - fDirectionAngle;
        fResidualAngle = -fResidualAngle;
        fEffectiveSide = fEffectiveSide == 1 ? 3 : fEffectiveSide == 3 ? 1 : fEffectiveSide;
    }
    // When both axes are mirrored, the residual is negated twice and keeps its sign, as the two
    // together make a half turn.
    if (corner.MirrorsY()) {
        fDirectionAngle = -fDirectionAngle;
        fResidualAngle = -fResidualAngle;
        fEffectiveSide = fEffectiveSide == 2 ? 4 : fEffectiveSide == 4 ? 2 : fEffectiveSide;
    }
}

std::unique_ptr<NCBearbeitung> NCHorizontaleBohrung::Clone() const { return std::make_unique<NCHorizontaleBohrung>(*this); }

std::unique_ptr<NCBearbeitungOutput> NCHorizontaleBohrung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const double d = GetDiameter();
    const double t = GetDepth();
    // Diameter 5 with depth 0, or diameter 0 with depth 0.5, counts as a centre punch; 0 with 0
    // matches neither and is caught below.
    if ((Near(d, 5) && Near(t, 0)) || (Near(d, 0) && Near(t, 0.5))) {
        const bool written = tmpl.WriteHorizontalCentrePunch(*this, group, *out);
        return Finish(std::move(out), written);
    }
    if (Near(d, 0) && Near(t, 0)) {
        LogMessage("Tried to drilled a suppressed drilling (diameter 0, depth 0, horizontal)");
        return nullptr;
    }
    const bool written = tmpl.WriteHorizontalDrilling(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCHorizontaleBohrung::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kHorizontalDrilling);
}

std::unique_ptr<NCBearbeitungOutput> NCHorizontaleBohrung::WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group)
{
    // WriteToolChangeIfNeeded reaches this override, so horizontal drillings use their own section
    // in place of GENERAL.
    return WriteToolChangeSection(tmpl, "BOHRUNG_HORIZONTAL", group);
}

NCHorizontaleAnkoernung::NCHorizontaleAnkoernung(const WorldPt& position, double diameter, double depth, double z,
                                                 int32_t side, double angle, const TXString& usage)
    : NCAbstrakteHorizontaleBohrung(position, diameter, depth, z, side, angle, usage, 0, 0, TXString(), false)
{
}

std::unique_ptr<NCBearbeitung> NCHorizontaleAnkoernung::Clone() const
{
    return std::make_unique<NCHorizontaleAnkoernung>(*this);
}

std::unique_ptr<NCBearbeitungOutput> NCHorizontaleAnkoernung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteHorizontalCentrePunch(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCHorizontaleAnkoernung::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kHorizontalCentrePunch);
}

bool NCHorizontaleAnkoernung::BelongsToGroup(const NCSortGroup* group) const
{
    // Kind flag 2 is that of the horizontal drillings: punches join the drilling group of their
    // side, whatever their own flag.
    return !group || (group->GetKindFlag() == 2 && group->GetSurface() == GetSurface());
}

NCVertikaleBohrung::NCVertikaleBohrung(double x, double y, double diameter, double depth, const TXString& usage,
                                       int16_t infeed, double feed, const TXString& machiningKind, bool calibrate,
                                       const TXString& articleNumber)
    : NCBohrBearbeitung(x, y, diameter, depth, usage, infeed, feed, machiningKind, calibrate)
{
    // The drilling base hands an empty article number to NCBearbeitung, so the given one has to be
    // set afterwards.
    SetArticleNumber(articleNumber);
}

std::unique_ptr<NCBearbeitung> NCVertikaleBohrung::Clone() const { return std::make_unique<NCVertikaleBohrung>(*this); }

std::unique_ptr<NCBearbeitungOutput> NCVertikaleBohrung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    // The first case that fits decides: centre punch, through, suppressed, then an ordinary
    // drilling.
    if (IsCentrePunch(GetDiameter(), GetDepth())) {
        const bool written = tmpl.WriteVerticalCentrePunch(*this, group, *out);
        return Finish(std::move(out), written);
    }
    if (IsThrough()) {
        // The plain vertical writer is tried only when the through writer returns false. It gets
        // the same output object and the unchanged drilling, so a depth of -1 is still -1 there.
        const bool written = tmpl.WriteThroughDrilling(*this, group, *out) ||
                             tmpl.WriteVerticalDrilling(*this, group, *out);
        return Finish(std::move(out), written);
    }
    if (IsSuppressed(GetDiameter(), GetDepth())) {
        LogMessage("Tried to drilled a suppressed drilling (diameter 0, depth 0, vertical)");
        return nullptr;
    }
    const bool written = tmpl.WriteVerticalDrilling(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCVertikaleBohrung::IsEnabled(const NCMachiningSwitches& switches) const
{
    // This switch also governs a drilling that Write turns into a centre punch.
    return switches.IsOn(NCMachiningSwitches::kVerticalDrilling);
}

std::unique_ptr<NCBearbeitungOutput> NCVertikaleBohrung::WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group)
{
    return WriteToolChangeSection(tmpl, "BOHRUNG_VERT", group);
}

NCVertikaleAnkoernung::NCVertikaleAnkoernung(double x, double y, double diameter, double depth,
                                             const TXString& usage, const TXString& articleNumber)
    : NCBohrBearbeitung(x, y, diameter, depth, usage, 0, 0, TXString(), false)
{
    SetArticleNumber(articleNumber);
}

std::unique_ptr<NCBearbeitung> NCVertikaleAnkoernung::Clone() const
{
    return std::make_unique<NCVertikaleAnkoernung>(*this);
}

std::unique_ptr<NCBearbeitungOutput> NCVertikaleAnkoernung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteVerticalCentrePunch(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCVertikaleAnkoernung::IsEnabled(const NCMachiningSwitches& switches) const
{
    // Punches have a switch of their own, independent of the one for vertical drillings.
    return switches.IsOn(NCMachiningSwitches::kVerticalCentrePunch);
}
