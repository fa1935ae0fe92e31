/*
 * Builds a chamfer from an outline, deriving its depth from width and tool angle, and passes it to
 * the template's chamfer writer.
 */
#include "LWNCBoards/machinings/NCFase.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"

// The depth uses the angle's magnitude, so -45 and 45 give the same depth, while fToolAngle keeps
// the sign.
NCFase::NCFase(const WorldPt& position, double width, double toolAngle, std::vector<WorldPt> outline)
    : NCNichtLinienWerkzeugBase(position, width, NCToolAngleDepth(width, std::fabs(toolAngle)), std::move(outline), 0),
      fToolAngle(toolAngle)
{
}

std::unique_ptr<NCBearbeitung> NCFase::Clone() const
{
    auto copy = std::make_unique<NCFase>(GetRawPosition(), GetWidth(), fToolAngle, GetOutlineCopy());
    // The constructor takes none of these three values, so they have to be set on the copy
    // afterwards.
    copy->SetUsage(GetUsage());
    copy->SetArticleNumber(GetArticleNumber());
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

std::unique_ptr<NCBearbeitungOutput> NCFase::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteChamfer(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCFase::IsEnabled(const NCMachiningSwitches& switches) const { return switches.IsOn(NCMachiningSwitches::kChamfer); }
