#pragma once
// The two unit-group lists of the material dialog as the unit-group editors see them, and the editors
// bound to one cabinet unit: its part kinds (or the one the dialog is restricted to) and the user's
// custom unit groups.

#include "database/views/NativeListView.h"
#include "materials/CustomUnitGroupsEditor.h"
#include "materials/UnitGroupsEditor.h"

class CabinetUnit;
class MaterialDialogLW;

class UnitGroupsViewAdapter : public UnitGroupsView {
public:
    UnitGroupsViewAdapter(MaterialDialogLW* dialog, int16_t listId);
    int16_t GetRowCount() override;
    void ShowGroups(const std::vector<UnitGroup*>& groups) override;
    int16_t GetSelectedRow() override;
    void SelectRow(int16_t row) override;
    void SelectAdditionalRow(int16_t row) override { SelectRow(row); }
    int16_t GetFirstSelectedRow() override;
    int16_t GetNextSelectedRow() override;
    int16_t GetSelectedCount() override;
    void SetRedraw(bool redraw) override;
    void SetFocus() override;

protected:
    CListCtrl* List() const;
    // The standard list enables the save-favourite button while fewer than two rows are selected.
    virtual void AfterSelect();

    MaterialDialogLW* fDialog;
    int16_t fListId;
    int fLastRow = -1;
};

class CustomUnitGroupsViewAdapter : public CustomUnitGroupsView {
public:
    explicit CustomUnitGroupsViewAdapter(MaterialDialogLW* dialog);
    int16_t GetRowCount() override { return fList.GetRowCount(); }
    void ShowGroups(const std::vector<UnitGroup*>& groups) override { fList.ShowGroups(groups); }
    int16_t GetSelectedRow() override { return fList.GetSelectedRow(); }
    void SelectRow(int16_t row) override { fList.SelectRow(row); }
    void SelectAdditionalRow(int16_t row) override { fList.SelectRow(row); }
    int16_t GetFirstSelectedRow() override { return fList.GetFirstSelectedRow(); }
    int16_t GetNextSelectedRow() override { return fList.GetNextSelectedRow(); }
    int16_t GetSelectedCount() override { return fList.GetSelectedCount(); }
    void SetRedraw(bool redraw) override { fList.SetRedraw(redraw); }
    void SetFocus() override { fList.SetFocus(); }
    void EnableDelete(bool enable) override;
    bool IsDeleteEnabled() override { return fDeleteEnabled; }

private:
    class List : public UnitGroupsViewAdapter {
    public:
        using UnitGroupsViewAdapter::UnitGroupsViewAdapter;

    protected:
        void AfterSelect() override {}
    };
    MaterialDialogLW* fDialog;
    List fList;
    bool fDeleteEnabled = false;
};

class MyUnitGroupsEditor : public UnitGroupsEditor {
public:
    // restrictTo: id -1 for every part kind; thickness 0: the unit's own.
    MyUnitGroupsEditor(UnitGroupsView* view, CabinetUnit* unit, const ConstructionGroupRef& restrictTo, double thickness);
    std::unique_ptr<UnitGroup> CreateGroup(const ConstructionGroupRef& group) override;
    MaterialTemplate* GetMaterialForName(const TXString& name) override;
    // The groups' materials, textures and thicknesses into the unit.
    void StoreMaterials() override;

private:
    CabinetUnit* fUnit;
    ConstructionGroupRef fRestrictTo;
    double fThickness;
};

class MyCustomUnitGroupsEditor : public CustomUnitGroupsEditor {
public:
    MyCustomUnitGroupsEditor(CustomUnitGroupsView* view, CabinetUnit* unit, const ConstructionGroupRef& restrictTo,
                             double thickness);
    double DefaultThickness() override;

private:
    CabinetUnit* fUnit;
    ConstructionGroupRef fRestrictTo;
    double fThickness;
};
