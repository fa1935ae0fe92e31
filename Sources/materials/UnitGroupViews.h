#pragma once
// The views the unit-groups editors drive: the list of groups, the custom list with its delete button, a
// page that shows one group, a texture chooser and the creation dialog's source popup. The material
// dialogs implement them. Rows are indices into the editor's shown groups; -1 is no row.

#include <cstdint>
#include <vector>

#include "model/partlists/ConstructionGroups.h"

class Texture;
class UnitGroup;

class UnitGroupsView {
public:
    virtual ~UnitGroupsView() = default;
    virtual int16_t GetRowCount() = 0;
    // One row per group, showing its name; drawing suspended meanwhile.
    virtual void ShowGroups(const std::vector<UnitGroup*>& groups) = 0;
    virtual int16_t GetSelectedRow() = 0;
    // Below 0 clears the selection; otherwise selects the row and scrolls it into view.
    virtual void SelectRow(int16_t row) = 0;
    virtual void SelectAdditionalRow(int16_t row) = 0;
    // The selected rows in ascending order, -1 after the last.
    virtual int16_t GetFirstSelectedRow() = 0;
    virtual int16_t GetNextSelectedRow() = 0;
    virtual int16_t GetSelectedCount() = 0;
    virtual void SetRedraw(bool redraw) = 0;
    virtual void SetFocus() = 0;
};

class CustomUnitGroupsView : public UnitGroupsView {
public:
    virtual void EnableDelete(bool enable) = 0;
    virtual bool IsDeleteEnabled() = 0;
};

class UnitGroupView {
public:
    virtual ~UnitGroupView() = default;
    virtual UnitGroup* GetShownGroup() = 0;
    // Keeps the group (null allowed) and shows its values.
    virtual void SetGroup(UnitGroup* group) = 0;
    // The page's controls into the group shown.
    virtual void StoreValues() = 0;
    virtual bool IsMultiSelection() = 0;
    virtual void SetMultiSelection(bool multi) = 0;
    virtual void ShowGroup() = 0;
};

class TextureView {
public:
    virtual ~TextureView() = default;
    virtual void SetTexture(const Texture& texture) = 0;
    virtual const Texture& GetTexture() = 0;
    // "'None'" then every non-empty name; the name selected before stays selected.
    virtual void ShowTextureNames(const std::vector<TXString>& names) = 0;
};

class CreateCustomUnitGroupView {
public:
    virtual ~CreateCustomUnitGroupView() = default;
    virtual void AddSourceGroups(const std::vector<ConstructionGroupRef>& groups) = 0;
    virtual void AddSeparator() = 0;
};
