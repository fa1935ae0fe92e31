#pragma once
// A popup of a unit dialog (a drop-down combo box of a dialog or tab page) from which a piece takes its
// material: the part kind itself, or one of the user's custom unit groups (files in the custom unit
// groups folder). One part-kind reference per popup item, kept parallel with the items by the popup's
// own operations; a dialog must not add items to the control by other means.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FolderWalks.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class CabinetUnit;
class ExternalDialog;
class MaterialPopup;
class PictureItemOwner;
class UnitGroupsFilter;

class MaterialPopup {
public:
    // The name of the separator entry.
    static constexpr const char* kSeparatorName = "---";

    MaterialPopup() = default;
    virtual ~MaterialPopup();
    MaterialPopup(const MaterialPopup&) = delete;
    MaterialPopup& operator=(const MaterialPopup&) = delete;

    // Binding: to the owner's tab page when it has one, else to its dialog.
    void SetControl(const PictureItemOwner& owner, int16_t controlId);
    void SetDialog(ExternalDialog* dialog, int16_t controlId);
    void SetTab(ExternalDialog* tab, int16_t controlId);

    // -1: one entry per part kind of the table (the current group stays); otherwise one entry for that
    // part kind, which becomes the current group. Then the custom unit groups; the first item selected.
    virtual void Fill(int32_t partKindId);
    // One entry of that name (id -1), the current group; then the custom unit groups.
    void FillWithName(const TXString& name);
    // Nothing without custom unit groups; else the separator and one user-named entry per group.
    void AddCustomUnitGroups();
    void AddEntry(const ConstructionGroupRef& reference);
    void AdoptEntry(std::unique_ptr<ConstructionGroupRef> reference);
    void AddSeparator();
    void Clear();
    void ClearItems();
    void AppendItem(const TXString& text);

    // The popup control's selection (a read answers from the tab page when both are bound).
    void SelectIndex(int16_t controlId, int index);
    int GetSelectedIndex(int16_t controlId) const;
    // Null when no entry belongs to the selection.
    ConstructionGroupRef* GetSelectedGroup() const;
    void CopySelectedGroup(ConstructionGroupRef& reference) const;
    // -1 when no entry belongs to the selection.
    int32_t GetSelectedGroupId() const;
    // The item of the first matching entry (a user-named reference by name, case ignored, any other by
    // id); the first item when none matches.
    void SelectGroup(const ConstructionGroupRef& reference);

    // The unit material dialog from the popup; OK refills the popup and selects the chosen group.
    // True when it ended with OK.
    bool RunMaterialDialog(CabinetUnit* unit);
    // The custom unit groups form with the caller's filter; OK selects the chosen group.
    bool RunCustomUnitGroupsDialog(CabinetUnit* unit, const TXString& unitGroupFilter);
    // The same with a filter of the program's own (owned from then on).
    bool RunUnitGroupMaterialDialog(CabinetUnit* unit, std::unique_ptr<UnitGroupsFilter> filter);
    double GetChosenThickness() const { return fChosenThickness; }

    const ConstructionGroupRef& GetCurrentGroup() const { return fCurrentGroup; }
    int32_t GetEntryCount() const { return int32_t(fEntries.size()); }
    const ConstructionGroupRef* GetEntry(int32_t index) const
    {
        return index >= 0 && size_t(index) < fEntries.size() ? fEntries[size_t(index)].get() : nullptr;
    }
    int16_t GetControlId() const { return fControlId; }

private:
    template <typename F> void Each(F&& f) const;
    ExternalDialog* Answering() const;

    ExternalDialog* fDialog = nullptr;
    ExternalDialog* fTab = nullptr;
    int16_t fControlId = 0;
    ConstructionGroupRef fCurrentGroup;
    std::vector<std::unique_ptr<ConstructionGroupRef>> fEntries;
    double fChosenThickness = 0;
};

// Collects the names of the custom unit groups (file names without extension, sorted).
class CustomUnitGroupsLoader : public FilesInFolderProcessor {
public:
    CustomUnitGroupsLoader(MaterialPopup* popup, TXStringArray& names) : fPopup(popup), fNames(names) {}
    void ProcessFile(const TXString& name) override { fNames.Append(name); }
    // Walks the custom unit groups folder.
    void Load();

private:
    MaterialPopup* fPopup;
    TXStringArray& fNames;
};
