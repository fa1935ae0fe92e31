#pragma once
// The board-thickness error dialog (dialog 11153) as the thickness checks run it: the part kind's board
// has no board of the new thickness in its group, and the user picks one (OK stores it with its edges
// into the part kind's material entry), cancels, or leaves the board to be changed later. The dialog
// itself is installed as a runner; without one the board is left for later and the run log says so.

#include <cstdint>
#include <functional>

#include "model/ConstructionGroups.h"

class CabinetUnit;
class CWnd;

class CErrorMaterialDialog {
public:
    static constexpr int32_t kTemplateId = 11153;
    static constexpr intptr_t kOK = 1;
    static constexpr intptr_t kCancel = 2;
    // The dialog's button for changing the board later.
    static constexpr intptr_t kChangeLater = 7498;

    // catalogueThickness: the catalogue thickness of the part kind's board.
    CErrorMaterialDialog(CWnd* parent, CabinetUnit* unit, double catalogueThickness, double newThickness,
                         const ConstructionGroupRef& partKind);

    // Runs modally: 1, 2 or 7498.
    intptr_t DoModal();

    CWnd* GetParent() const { return fParent; }
    CabinetUnit* GetUnit() const { return fUnit; }
    double GetCatalogueThickness() const { return fCatalogueThickness; }
    double GetNewThickness() const { return fNewThickness; }
    const ConstructionGroupRef& GetPartKind() const { return fPartKind; }

    // The dialog that runs; an empty runner restores the default.
    using Runner = std::function<intptr_t(CErrorMaterialDialog&)>;
    static void SetRunner(Runner runner);

private:
    CWnd* fParent;
    CabinetUnit* fUnit;
    double fCatalogueThickness;
    double fNewThickness;
    ConstructionGroupRef fPartKind;
};
