/*
 * Builds a mitre from an outline, deriving its depth from width and tool angle, and passes it to
 * the template's mitre writer.
 */
#include "LWNCBoards/machinings/NCGehrung.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"

// Only the depth ignores the angle's sign; GetToolAngle still returns it as given, so the
// direction of tilt stays readable.
NCGehrung::NCGehrung(const WorldPt& position, double width, double toolAngle, std::vector<WorldPt> outline)
    : NCNichtLinienWerkzeugBase(position, width, NCToolAngleDepth(width, std::fabs(toolAngle)), std::move(outline), 0),
      fToolAngle(toolAngle)
{
}

std::unique_ptr<NCBearbeitung> NCGehrung::Clone() const
{
    // The constructor runs again with the raw position and outline; usage, article number and
    // workpiece are not among its arguments and follow separately.
    auto copy = std::make_unique<NCGehrung>(GetRawPosition(), GetWidth(), fToolAngle, GetOutlineCopy());
    copy->SetUsage(GetUsage());
    copy->SetArticleNumber(GetArticleNumber());
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

std::unique_ptr<NCBearbeitungOutput> NCGehrung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteMitre(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCGehrung::IsEnabled(const NCMachiningSwitches& switches) const { return switches.IsOn(NCMachiningSwitches::kMitre); }
