#include "materials/MaterialDialogLW.h"

namespace {

MaterialDialogLW::Runner& InstalledRunner()
{
    static MaterialDialogLW::Runner runner;
    return runner;
}

}  // namespace

MaterialDialogLW::MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                   const ConstructionGroupRef& startGroup, const ConstructionGroupRef& groupToSelect,
                                   double thickness)
    : fHostContext(hostContext), fParent(parent), fUnit(unit), fStartGroup(startGroup), fGroupToSelect(groupToSelect),
      fThickness(thickness)
{
}

MaterialDialogLW::MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const TXString& unitGroupFilter)
    : fHostContext(hostContext), fParent(parent), fUnit(unit), fFilter(unitGroupFilter)
{
}

intptr_t MaterialDialogLW::DoModal()
{
    const Runner& runner = InstalledRunner();
    return runner ? runner(*this) : kCancel;
}

void MaterialDialogLW::SetRunner(Runner runner) { InstalledRunner() = std::move(runner); }
