#pragma once
// The virtual unit group manager: lists the groups of "Settings\Virtual Unit Groups\", adds, copies,
// removes and renames them and ticks the board and fitting kinds that belong to the selected group. It
// works on the groups in memory; the command writes them after OK. The dialog size and the group list's
// layout are kept in "EditUnitGroupsDialogPreferencesFile.txt".

#include <cstdint>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"
#include "lists/production/ProductionListCommands.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class BaugruppenVerwaltenDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kLeftGroup = 10, kGroupList = 11, kAddButton = 12, kDuplicateButton = 13, kDeleteButton = 14,
        kNameLabel = 15, kNameField = 16, kUnitGroup = 17, kBoardList = 18, kFittingsGroup = 19,
        kFittingList = 20, kMessage1 = 21, kMessage2 = 22,
    };
    // The check column's images: a member, not a member.
    static constexpr int32_t kMemberImage = 11900;
    static constexpr int32_t kNoMemberImage = 11901;
    static constexpr const char* kPreferencesFile = "EditUnitGroupsDialogPreferencesFile.txt";

    BaugruppenVerwaltenDialog() = default;
    ~BaugruppenVerwaltenDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;

    // Each group: its name as loaded or created, and its current (display) name.
    const std::vector<VirtuelleBaugruppe>& GetGroups() const { return fGroups; }
    // The removed groups' names as loaded or created: the files that exist.
    TXStringArray GetRemovedNames() const { return fRemoved; }

private:
    void LoadGroups();
    VirtuelleBaugruppe* SelectedGroup();
    void RefillGroupList();
    void SelectGroupRow(const TXString& name);
    void ShowSelectedGroup();
    void TakeMembers();
    bool IsMember(int16_t list, int16_t row);
    void FillKindList(int16_t list, const TXStringArray& names);
    void AddGroup();
    void DuplicateGroup();
    void RemoveGroup();
    bool CheckName();
    void ShowNameResult(bool valid);
    void SetEnableStates(bool valid);
    void UpdateOk();

    std::vector<VirtuelleBaugruppe> fGroups;
    TXStringArray fFittingKinds;
    TXStringArray fBoardKinds;
    TXStringArray fRemoved;
    // The check column's choice that marks a member; the next one marks none.
    int16_t fMemberChoice = 0;
};

// Runs the dialog; on OK the edit holds every group and the removed names.
bool RunUnitGroupsDialog(UnitGroupsEdit& edit);
