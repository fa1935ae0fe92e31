/*
 * Supplies the groove, rabbet, chamfer and mitre that are given as a straight line. The shared
 * base computes their geometry; only the groove replaces the centre offset, while the others lie
 * directly against the reference line. Each Write calls the template writer for its kind and
 * passes the result with the output to Finish.
 */
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"

// The base gets tool angle 0; the groove's own angle is kept apart in fGrooveAngle, so
// GetToolAngle does not return it.
NCLinienNut::NCLinienNut(const WorldPt& position, double length, double angle, double width, double depth,
                         double offset, int32_t side, int32_t alignment, const TXString& toolID, double grooveAngle,
                         bool reversed, const NCInsertionData& insertion)
    : NCLinienWerkzeugBase(position, length, angle, width, depth, 0, side, toolID, reversed), fOffset(offset),
      fAlignment(alignment), fGrooveAngle(grooveAngle), fInsertion(insertion)
{
}

double NCLinienNut::GetCenterOffset() const
{
    // The side decides the sign of the offset, but the alignment shift keeps its sign. With offset
    // 20 and width 8, side 1 gives 16, 24 or 20 for alignment 1, 2 or other, and side 2 gives -24,
    // -16 or -20. Reversal negates the finished sum, so it has to come last.
    double o = GetLineSide() == 2 ? -fOffset : fOffset;
    if (fAlignment == 1)
        o -= GetLineWidth() / 2;
    else if (fAlignment == 2)
        o += GetLineWidth() / 2;
    return IsReversed() ? -o : o;
}

std::unique_ptr<NCBearbeitungOutput> NCLinienNut::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    // Kept as a separate step before Finish: as an argument beside std::move(out) it could be
    // evaluated after the pointer had been moved away.
    const bool written = tmpl.WriteLineGroove(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCLinienNut::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kGroove);
}

// As with the groove, the base's tool angle is 0 and the rabbet's angle is held separately. Width
// and depth are both given by the caller.
NCLinienFalz::NCLinienFalz(const WorldPt& position, double length, double angle, double width, double depth,
                           int32_t side, const TXString& toolID, double rabbetAngle, bool reversed,
                           const NCInsertionData& insertion)
    : NCLinienWerkzeugBase(position, length, angle, width, depth, 0, side, toolID, reversed),
      fRabbetAngle(rabbetAngle), fInsertion(insertion)
{
}

std::unique_ptr<NCBearbeitungOutput> NCLinienFalz::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteLineRebate(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCLinienFalz::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kRebate);
}

// The caller gives no depth: it is derived from width and angle before the base is built, and
// GetLineDepth returns that value. The angle itself goes to the base too.
NCLinienFase::NCLinienFase(const WorldPt& position, double length, double angle, double width, double toolAngle,
                           int32_t side, const TXString& toolID, bool reversed)
    : NCLinienWerkzeugBase(position, length, angle, width, NCToolAngleDepth(width, toolAngle), toolAngle, side,
                           toolID, reversed)
{
}

std::unique_ptr<NCBearbeitungOutput> NCLinienFase::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteLineChamfer(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCLinienFase::IsEnabled(const NCMachiningSwitches& switches) const
{
    // The same switch as for chamfers given by an outline, so both forms go on and off together.
    return switches.IsOn(NCMachiningSwitches::kChamfer);
}

// A mitre tilted the other way (a negative angle) goes as deep.
NCLinienGehrung::NCLinienGehrung(const WorldPt& position, double length, double angle, double width,
                                 double toolAngle, int32_t side, const TXString& toolID, bool reversed)
    : NCLinienWerkzeugBase(position, length, angle, width, NCToolAngleDepth(width, std::fabs(toolAngle)), toolAngle,
                           side, toolID, reversed)
{
}

std::unique_ptr<NCBearbeitungOutput> NCLinienGehrung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteLineMitre(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCLinienGehrung::IsEnabled(const NCMachiningSwitches& switches) const
{
    // Shared with the mitres given by an outline.
    return switches.IsOn(NCMachiningSwitches::kMitre);
}
