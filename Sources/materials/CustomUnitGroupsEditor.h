#pragma once
// The presenter of the custom unit groups list of the material dialogs: its shown groups are copies of
// the custom groups of the folder (owned here), new ones come from the creation dialog, deleting removes
// a group's file at once, and Commit writes every shown group to its file.

#include "materials/UnitGroupsEditor.h"

class MaterialManager;

class CustomUnitGroupsEditor : public UnitGroupsEditor {
public:
    explicit CustomUnitGroupsEditor(CustomUnitGroupsView* view);
    ~CustomUnitGroupsEditor() override;

    void OnSelectionChanged() override;
    void ClearSelection() override;
    virtual void Load();
    virtual void Commit();
    double GetThicknessOf(const ConstructionGroupRef& group) override;
    // A name a shown group has already (any case) selects that group.
    virtual UnitGroup* AddGroupByName(const TXString& name);
    virtual void AddAndSelect(std::unique_ptr<UnitGroup> group);
    virtual void LoadGroup(const TXString& name);
    virtual void AppendGroup(std::unique_ptr<UnitGroup> group);
    // Removes the group's file and the group.
    virtual void DeleteGroup(UnitGroup* group);
    virtual void OnDelete();
    // The creation dialog; the new group or none. The material set gives a copied part kind its material.
    virtual UnitGroup* OnNew(MaterialManager* materials);
    virtual double DefaultThickness() { return 0; }
    virtual void UpdateDeleteButton();
    virtual bool ConfirmDelete();

private:
    // The shown row of a group of that name (any case), -1 when none.
    int16_t FindRowByName(const TXString& name) const;
    void SelectExisting(int16_t row);

    CustomUnitGroupsView* fCustomView;
    std::vector<std::unique_ptr<UnitGroup>> fOwned;
};
