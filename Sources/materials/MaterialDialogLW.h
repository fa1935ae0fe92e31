#pragma once
// The unit material dialog (tabbed, dialog 11228) as the thickness fields and the material popup run it:
// its arguments, its end code (1 OK) and what it chose. The dialog itself is installed as a runner;
// without one it opens nothing and ends as Cancel.

#include <cstdint>
#include <functional>

#include "model/ConstructionGroups.h"
#include "sdk/TXString.h"

class CabinetUnit;
class CWnd;
class IHost;

class MaterialDialogLW {
public:
    static constexpr int32_t kTemplateId = 11228;
    static constexpr intptr_t kOK = 1;
    static constexpr intptr_t kCancel = 2;

    // The unit-group editors start on the start group with the thickness; the group to select is selected
    // when the dialog shows its values.
    MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const ConstructionGroupRef& startGroup,
                     const ConstructionGroupRef& groupToSelect, double thickness);
    // The filter form: no group to start on, the unit-group filter given.
    MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const TXString& unitGroupFilter);
    virtual ~MaterialDialogLW() = default;

    // Runs modally; 1 for OK.
    intptr_t DoModal();

    // After OK: the group chosen in the dialog and its thickness (0 when none was chosen).
    const ConstructionGroupRef& GetChosenGroup() const { return fChosenGroup; }
    double GetChosenThickness() const { return fChosenThickness; }

    // The custom unit groups form keeps the caller's filter: it neither reads nor writes the saved one.
    bool IsCustomUnitGroupsForm() const { return fCustomUnitGroups; }
    void SetCustomUnitGroupsForm(bool on) { fCustomUnitGroups = on; }

    // What the runner reads and answers.
    IHost* GetHostContext() const { return fHostContext; }
    CWnd* GetParent() const { return fParent; }
    CabinetUnit* GetUnit() const { return fUnit; }
    const ConstructionGroupRef& GetStartGroup() const { return fStartGroup; }
    const ConstructionGroupRef& GetGroupToSelect() const { return fGroupToSelect; }
    double GetThickness() const { return fThickness; }
    const TXString& GetUnitGroupFilter() const { return fFilter; }
    void SetChosen(const ConstructionGroupRef& group, double thickness)
    {
        fChosenGroup = group;
        fChosenThickness = thickness;
    }

    // The dialog that runs; an empty runner restores the default (nothing opens, Cancel).
    using Runner = std::function<intptr_t(MaterialDialogLW&)>;
    static void SetRunner(Runner runner);

private:
    IHost* fHostContext;
    CWnd* fParent;
    CabinetUnit* fUnit;
    ConstructionGroupRef fStartGroup;
    ConstructionGroupRef fGroupToSelect;
    double fThickness = 0;
    TXString fFilter;
    bool fCustomUnitGroups = false;
    ConstructionGroupRef fChosenGroup;
    double fChosenThickness = 0;
};
