/*
 * Hands the dialog object to an installed runner and returns its result; with none installed, it
 * logs the thickness and part kind and answers kChangeLater.
 */
#include "unitdialogs/CErrorMaterialDialog.h"

#include "core/LWLogger.h"
#include "sdk/TXString.h"

namespace {

CErrorMaterialDialog::Runner& InstalledRunner()
{
    // Created on first use, so a runner can be installed even during static initialisation. One
    // runner serves all dialog objects.
    static CErrorMaterialDialog::Runner runner;
    return runner;
}

}  // namespace

CErrorMaterialDialog::CErrorMaterialDialog(CWnd* parent, CabinetUnit* unit, double catalogueThickness,
                                           double newThickness, const ConstructionGroupRef& partKind)
    : fParent(parent), fUnit(unit), fCatalogueThickness(catalogueThickness), fNewThickness(newThickness),
      fPartKind(partKind)
{
}

intptr_t CErrorMaterialDialog::DoModal()
{
    // An empty std::function tests false, which leads to the logged default.
    if (const Runner& runner = InstalledRunner())
        return runner(*this);
    // Without the dialog the unit dialog may still close: the board is left to be changed later.
    TXString line("No board of thickness ");
    line << fNewThickness << " for \"" << fPartKind.GetName() << "\": the board is to be changed later.";
    LWLogger::Instance().AddMessage(line);
    return kChangeLater;
}

void CErrorMaterialDialog::SetRunner(Runner runner) { InstalledRunner() = std::move(runner); }
