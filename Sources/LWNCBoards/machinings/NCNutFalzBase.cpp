/*
 * Builds grooves and rabbets and has the template write them, each kind through its own template
 * method and under its own switch. Each Write starts with a fresh output, lets the template fill
 * it, and passes it on to Finish together with the template's result.
 */
#include "LWNCBoards/machinings/NCNutFalzBase.h"

#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"

// The insertion data are stored as given and are not compared with the outline, so the caller has
// to keep the two in step.
NCNutFalzBase::NCNutFalzBase(const WorldPt& position, double width, double depth, std::vector<WorldPt> outline,
                             double angle, const NCInsertionData& insertion)
    : NCNichtLinienWerkzeugBase(position, width, depth, std::move(outline), angle), fInsertion(insertion)
{
    // The check runs once more here, so an oblique groove or rabbet is logged twice.
    CheckAxisParallel();
}

std::unique_ptr<NCBearbeitungOutput> NCNut::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteGroove(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCNut::IsEnabled(const NCMachiningSwitches& switches) const { return switches.IsOn(NCMachiningSwitches::kGroove); }

std::unique_ptr<NCBearbeitungOutput> NCFalz::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteRebate(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCFalz::IsEnabled(const NCMachiningSwitches& switches) const { return switches.IsOn(NCMachiningSwitches::kRebate); }
