#pragma once
// The presenter behind a part-kind list of the material dialogs: one unit group per board part kind, the
// ones its filter lets through shown in a list view, the selected one (or a combined group for several
// rows) shown on a page view, and presets read and written for all groups at once. Two editors side by
// side are partners: a selection in one clears the other.

#include <memory>
#include <vector>

#include "model/materials/MultiUnitGroup.h"
#include "materials/UnitGroupViews.h"
#include "model/materials/UnitGroupsFilter.h"

class LWFileReader;
class LWFileWriter;

class UnitGroupsEditor {
public:
    explicit UnitGroupsEditor(UnitGroupsView* view);
    virtual ~UnitGroupsEditor();
    UnitGroupsEditor(const UnitGroupsEditor&) = delete;
    UnitGroupsEditor& operator=(const UnitGroupsEditor&) = delete;

    virtual void LoadGroups();
    virtual void SetPartner(UnitGroupsEditor* partner) { fPartner = partner; }
    virtual void SetGroupView(UnitGroupView* view);
    // Selects every shown group of that construction group (id equal, name equal ignoring case).
    virtual void SelectGroup(const ConstructionGroupRef& group);
    virtual void Select(int16_t row);
    // The list view reports a click or a key.
    virtual void OnSelectionChanged();
    virtual void SelectAll();
    virtual void AddRowToSelection(int16_t row);
    virtual void ClearSelection();
    virtual void RefreshGroupView();
    virtual std::unique_ptr<UnitGroup> CreateGroup(const ConstructionGroupRef& group);
    virtual std::unique_ptr<UnitGroup> CreateGroupByName(const TXString& name);
    // Where a group's material is stored back; none here.
    virtual MaterialTemplate* GetMaterialForName(const TXString& name);
    virtual void WriteGroups(LWFileWriter& writer);
    virtual void StoreMaterials();
    virtual void WriteGroupsWithKeys(LWFileWriter& writer);
    virtual void WriteNCInfos(LWFileWriter& writer);
    // A group the preset holds no material for takes the contents of its fallback part kind's group.
    virtual void ReadGroupsWithKeys(LWFileReader& reader);
    virtual void ReadNCInfos(LWFileReader& reader);
    virtual int16_t GetShownCount() { return int16_t(fShown.size()); }
    virtual void ShowList();
    // The own groups first (all, or the shown ones when there are none), then, unless ownOnly, the partner's.
    virtual UnitGroup* FindGroupByName(const TXString& name, bool ownOnly);
    // The selection group filled with the groups of the selected rows.
    virtual UnitGroup* GetSelectionGroup();
    virtual double GetThicknessOf(const ConstructionGroupRef& group);

    void ApplyFilter(UnitGroupsFilter* filter);
    // An unset group (id -1) when no row is selected.
    void GetSelectedConstructionGroup(ConstructionGroupRef& group);
    // The editor owns the filter.
    void SetFilter(UnitGroupsFilter* filter);
    void ChangeFilter(UnitGroupsFilter* filter);

    const std::vector<UnitGroup*>& GetShownGroups() const { return fShown; }
    const std::vector<std::unique_ptr<UnitGroup>>& GetGroups() const { return fGroups; }
    UnitGroup* GetShownGroup(int16_t row) const;
    // The part kind whose group stands in for a kind a preset does not name.
    static int32_t GetFallbackKind(int32_t kind);

protected:
    std::vector<std::unique_ptr<UnitGroup>> fGroups;
    std::vector<UnitGroup*> fShown;
    UnitGroupsView* fView;
    UnitGroupView* fGroupView = nullptr;
    UnitGroupsEditor* fPartner = nullptr;
    MultiUnitGroup fSelection;
    std::unique_ptr<UnitGroupsFilter> fFilter;
    bool fChanging = false;
};
