/*
 * Edits virtual unit groups in memory: the upper list picks a group, and two check lists show and
 * change the kinds that belong to it. The groups live in fGroups, and each group row carries an
 * index into that vector, so a change to the vector must be followed by RefillGroupList before the
 * selection is asked for again. DispatchEvent sends clicks to the matching step. Selecting,
 * adding, copying, removing and renaming end in ShowNameResult, which sets the enabled items, the
 * messages and the OK button. RunUnitGroupsDialog hands the groups and the removed names to the
 * caller after OK.
 */
#include "lists/cutting/BaugruppenVerwaltenDialog.h"

#include <set>
#include <string>

#include "core/settings/DialogPreferences.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTextColumn = 1;
constexpr int16_t kGroupListColumns = 3;
// The choice text of a member's check cell.
constexpr const char* kMemberChoice = "Check";



bool Contains(const TXStringArray& names, const TXString& text)
{
    for (const TXString& name : names)
        if (name == text)
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Layout

int32_t BaugruppenVerwaltenDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Layouts();
    const int32_t d = l.CreateResizableLayout(GetDialogTitleString(kTitleEditUnitGroups), false,
                                              GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                              true, true);
    // InitItems and the later steps address the dialog through this member, so it is set before
    // anything else is built.
    fDialogId = d;
    l.CreateGroupBox(d, kLeftGroup, TXString(), false);
    l.SetFirstLayoutItem(d, kLeftGroup);
    l.CreateListBrowser(d, kGroupList, 100, 10);
    l.SetFirstGroupItem(d, kLeftGroup, kGroupList);
    l.CreatePushButton(d, kAddButton, GetDialogControlString(kCtlSetAdd));
    l.SetBelowItem(d, kGroupList, kAddButton, 0, 0);
    l.CreatePushButton(d, kDuplicateButton, GetDialogControlString(kCtlSetDuplicate));
    l.SetRightItem(d, kAddButton, kDuplicateButton, 0, 0);
    l.CreatePushButton(d, kDeleteButton, GetDialogControlString(kCtlSetDelete));
    l.SetRightItem(d, kDuplicateButton, kDeleteButton, 0, 0);
    l.CreateStaticText(d, kNameLabel, GetDialogControlString(kCtlSetName), 12);
    l.SetBelowItem(d, kAddButton, kNameLabel, 0, 6);
    l.CreateEditText(d, kNameField, TXString(), 20, 1);
    l.SetRightItem(d, kNameLabel, kNameField, 0, 0);

    l.CreateGroupBox(d, kUnitGroup, GetDialogControlString(kCtlGroupUnitParts), true);
    l.SetBelowItem(d, kLeftGroup, kUnitGroup, 0, 0);
    l.CreateListBrowser(d, kBoardList, 45, 33);
    l.SetFirstGroupItem(d, kUnitGroup, kBoardList);
    l.CreateGroupBox(d, kFittingsGroup, GetDialogControlString(kCtlGroupFittings), true);
    l.SetRightItem(d, kUnitGroup, kFittingsGroup, 0, 0);
    l.CreateListBrowser(d, kFittingList, 45, 33);
    l.SetFirstGroupItem(d, kFittingsGroup, kFittingList);
    l.CreateStaticText(d, kMessage1, TXString(), 20);
    l.SetBelowItem(d, kUnitGroup, kMessage1, 0, 0);
    l.CreateStaticText(d, kMessage2, TXString(), 20);
    l.SetBelowItem(d, kMessage1, kMessage2, 0, 0);

    // The dialog can be resized, and these flags settle which edges an item follows. Each kind
    // list has the same flags as the box around it, so that the two stretch together.
    SetEdgeBinding(d, kLeftGroup, true, true, true, false);
    SetEdgeBinding(d, kUnitGroup, true, true, true, true);
    SetEdgeBinding(d, kBoardList, true, true, true, true);
    SetEdgeBinding(d, kFittingsGroup, false, true, true, true);
    SetEdgeBinding(d, kFittingList, false, true, true, true);
    return d;
}

void BaugruppenVerwaltenDialog::InitItems()
{
    AddColumn(kGroupList, 0, 400, GetDialogControlString(kCtlDescriptionColumn), kTextColumn);
    // One group at a time; the kinds' check column changes with a click.
    Layouts().SetListSingleSelection(fDialogId, kGroupList, true);
    for (int16_t list : {int16_t(kBoardList), int16_t(kFittingList)}) {
        // One fMemberChoice serves both lists and the second pass overwrites the first, so both
        // check columns must be built with the same images in the same order.
        fMemberChoice = AddCheckColumn(list, 0, 40, TXString(), kMemberImage, kNoMemberImage);
        AddColumn(list, 1, 200, GetDialogControlString(kCtlDescriptionColumn), kTextColumn);
    }
}

// ---------------------------------------------------------------------------------------------------
// Set-up and OK

void BaugruppenVerwaltenDialog::LoadGroups()
{
    TXStringArray names;
    CollectFileNames(GetDataFilePath(GetVirtualUnitGroupsSubPath()), names, 1, 0);
    for (const TXString& name : names) {
        // A group starts with the same text as name and display name. Renaming changes only the
        // display name, so the name still tells which file the group came from.
        VirtuelleBaugruppe group(name);
        group.SetDisplayName(name);
        fGroups.push_back(group);
    }
    // The members as the file lists them: an empty file is a group without members here.
    for (VirtuelleBaugruppe& group : fGroups) {
        // The extension is added here, so the collected names have to come without it. A file that
        // does not load leaves its group in the list without members.
        VirtuelleBaugruppeReader reader(group.GetName() + ".txt");
        if (!reader.IsLoaded())
            continue;
        VirtuelleBaugruppeSearcher searcher(group);
        reader.ForEachLine(searcher);
    }
}

// Fills only the name column; the check cells are set by ShowSelectedGroup, which therefore has to
// run after this.
void BaugruppenVerwaltenDialog::FillKindList(int16_t list, const TXStringArray& names)
{
    ClearList(list);
    for (size_t i = 0; i < names.GetSize(); ++i) {
        const int16_t row = InsertRow(list, int16_t(i));
        // Names are kept in the Windows charset and shown in the Mac one. Code that reads a cell
        // back converts it the other way before comparing or storing it.
        SetCellText(list, row, 1, MacCharsetCopy(names[i]));
    }
}

void BaugruppenVerwaltenDialog::LoadValues()
{
    DialogPreferencesReader reader(kPreferencesFile);
    ReadDialogSize(reader);
    ReadListLayout(reader, kGroupList, kGroupListColumns);
    LoadGroups();
    // Both arrays stay in members because CheckName also compares typed names with them.
    fBoardKinds = GetBoardConstructionGroupNames();
    fFittingKinds = GetFittingConstructionGroupNames();
    RefillGroupList();
    FillKindList(kBoardList, fBoardKinds);
    FillKindList(kFittingList, fFittingKinds);
    ShowSelectedGroup();
}

// Stores only the dialog's size and list layout; the edited groups stay in fGroups for the caller
// to fetch.
void BaugruppenVerwaltenDialog::OnOK()
{
    DialogPreferencesWriter writer(kPreferencesFile, true);
    WriteDialogSize(writer);
    WriteListLayout(writer, kGroupList);
}

// ---------------------------------------------------------------------------------------------------
// Groups and their rows

VirtuelleBaugruppe* BaugruppenVerwaltenDialog::SelectedGroup()
{
    // Rows carry their group's index, so two groups of one name stay apart.
    if (GetFirstSelectedRow(kGroupList) < 0)
        return nullptr;
    const int index = GetSelectedRowData(kGroupList);
    // The pointer leads into the vector, so a push_back or erase on fGroups makes it invalid.
    // Callers finish with it before such a step or fetch it again.
    return index >= 0 && size_t(index) < fGroups.size() ? &fGroups[size_t(index)] : nullptr;
}

// Remembers the row number, not the group: after a removal that row may hold another group or lie
// past the end. Adding, copying and renaming therefore select their group by its index afterwards.
void BaugruppenVerwaltenDialog::RefillGroupList()
{
    const int16_t row = GetFirstSelectedRow(kGroupList);
    ClearList(kGroupList);
    for (size_t i = 0; i < fGroups.size(); ++i) {
        const int16_t r = InsertRow(kGroupList, int16_t(i));
        SetCellText(kGroupList, r, 0, MacCharsetCopy(fGroups[i].GetDisplayName()));
        // The indexes are given out anew on each refill. When B is removed from A, B, C, the group
        // C moves from index 2 to 1 and its row has to follow.
        SetCellData(kGroupList, r, 0, int32_t(i));
    }
    SelectRowClamped(kGroupList, row);
}

bool BaugruppenVerwaltenDialog::IsMember(int16_t list, int16_t row)
{
    return GetCellText(list, row, 0).EqualExact(kMemberChoice);
}

// The selection step: the kinds' marks and the name field follow the selected group.
void BaugruppenVerwaltenDialog::ShowSelectedGroup()
{
    const VirtuelleBaugruppe* group = SelectedGroup();
    for (int16_t list : {int16_t(kBoardList), int16_t(kFittingList)}) {
        const int16_t count = GetRowCount(list);
        for (int16_t row = 0; row < count; ++row) {
            // Without a selected group no kind is a member, so all marks are cleared and the name
            // field below is emptied.
            const bool member = group && group->Includes(WindowsCharsetCopy(GetCellText(list, row, 1)));
            SetCellChoice(list, row, 0, int16_t(member ? fMemberChoice : fMemberChoice + 1));
        }
    }
    SetItemText(kNameField, group ? MacCharsetCopy(group->GetDisplayName()) : TXString());
    // The name was not typed just now, so it is not refused here; names shared between groups are
    // still looked for.
    ShowNameResult(true);
}

void BaugruppenVerwaltenDialog::TakeMembers()
{
    VirtuelleBaugruppe* group = SelectedGroup();
    if (!group)
        return;
    // The member list is built anew from the marks, board kinds first and then fittings, each in
    // row order. A member that has no row in either list is not carried over.
    group->ClearMembers();
    for (int16_t list : {int16_t(kBoardList), int16_t(kFittingList)}) {
        const int16_t count = GetRowCount(list);
        for (int16_t row = 0; row < count; ++row)
            if (IsMember(list, row))
                group->Append(WindowsCharsetCopy(GetCellText(list, row, 1)));
    }
}

void BaugruppenVerwaltenDialog::AddGroup()
{
    const TXString name = GetControlString(kCtlNewUnitGroup);
    VirtuelleBaugruppe group(name);
    group.SetDisplayName(name);
    fGroups.push_back(group);
    RefillGroupList();
    // The refill has restored the former selection, which must go first so that the new group is
    // the only one selected.
    DeselectListRows(kGroupList, 0, int16_t(GetRowCount(kGroupList) - 1));
    // The new group is the last in the vector: with three groups before, its index is 3.
    SelectRowsWithData(kGroupList, int32_t(fGroups.size() - 1));
    // The refill writes the rows in vector order, so an active sort has to be applied again. The
    // row is made visible only after that, because sorting can move it.
    const int sort = GetColumnSortState(kGroupList, 0);
    if (sort != 0)
        SortByColumn(kGroupList, 0, sort == 1);
    EnsureRowVisible(kGroupList, GetFirstSelectedRow(kGroupList));
    ShowSelectedGroup();
    CheckName();
}

void BaugruppenVerwaltenDialog::DuplicateGroup()
{
    const VirtuelleBaugruppe* selected = SelectedGroup();
    if (!selected)
        return;
    const TXString name = selected->GetDisplayName() + GetControlString(kCtlCopySuffix);
    VirtuelleBaugruppe copy(name);
    copy.SetDisplayName(name);
    // The members are copied before push_back, which may move the vector's elements and leave the
    // selected pointer dangling.
    for (const TXString& member : selected->GetMembers())
        copy.Append(member);
    fGroups.push_back(copy);
    RefillGroupList();
    DeselectListRows(kGroupList, 0, int16_t(GetRowCount(kGroupList) - 1));
    SelectRowsWithData(kGroupList, int32_t(fGroups.size() - 1));
    EnsureRowVisible(kGroupList, GetFirstSelectedRow(kGroupList));
    ShowSelectedGroup();
    CheckName();
}

void BaugruppenVerwaltenDialog::RemoveGroup()
{
    const VirtuelleBaugruppe* selected = SelectedGroup();
    if (!selected)
        return;
    // The file that exists bears the name the group was loaded under.
    fRemoved.Append(selected->GetName());
    // The distance from the vector's start turns the pointer into a position: a group at index 2
    // gives begin() + 2. The name was noted above because the pointer no longer refers to this
    // group after the erase.
    fGroups.erase(fGroups.begin() + (selected - fGroups.data()));
    RefillGroupList();
    ShowSelectedGroup();
}

// ---------------------------------------------------------------------------------------------------
// Names and enabling

bool BaugruppenVerwaltenDialog::CheckName()
{
    // Without a selected group there is nothing to check, and the result stays valid.
    VirtuelleBaugruppe* group = SelectedGroup();
    bool valid = true;
    if (group) {
        const TXString typed = WindowsCharsetCopy(GetItemText(kNameField));
        for (const VirtuelleBaugruppe& other : fGroups)
            if (other.GetDisplayName() == typed)
                valid = false;
        // A kind's name would make the group stand for that kind; a name that is no file name is not saved.
        if (Contains(fBoardKinds, typed) || Contains(fFittingKinds, typed) || !IsStorableSetName(typed))
            valid = false;
        // A refused name is not stored: the group keeps its last accepted display name while the
        // field still shows the typed text.
        if (valid) {
            group->SetDisplayName(typed);
            // The index is taken before the refill so that the same group can be selected again by
            // its row data.
            const int32_t index = int32_t(group - fGroups.data());
            RefillGroupList();
            DeselectListRows(kGroupList, 0, int16_t(GetRowCount(kGroupList) - 1));
            SelectRowsWithData(kGroupList, index);
            EnsureRowVisible(kGroupList, GetFirstSelectedRow(kGroupList));
        }
    }
    ShowNameResult(valid);
    return valid;
}

void BaugruppenVerwaltenDialog::SetEnableStates(bool valid)
{
    const bool selected = SelectedGroup() != nullptr;
    // The name field depends on the selection alone: it stays open while a name is refused, so
    // that the user can correct it. The kind lists and the buttons are locked until then.
    EnableItem(kNameLabel, selected);
    EnableItem(kNameField, selected);
    for (int16_t item : {int16_t(kBoardList), int16_t(kFittingList), int16_t(kDuplicateButton), int16_t(kDeleteButton)})
        EnableItem(item, selected && valid);
    // Without a selection there is no name to refuse: a group can always be added then.
    EnableItem(kAddButton, valid);
}

void BaugruppenVerwaltenDialog::ShowNameResult(bool valid)
{
    SetEnableStates(valid);
    // Two groups of one name would be written into one file: OK waits until they differ.
    std::set<std::string> names;
    bool shared = false;
    // The insert fails when the name is already in the set. Names are compared in lower case, so
    // "Base" and "base" count as shared; MakeLower works on a copy to leave the group's spelling
    // alone.
    for (const VirtuelleBaugruppe& group : fGroups)
        if (!names.insert(TXString(group.GetDisplayName()).MakeLower().bytes()).second)
            shared = true;
    const bool report = !valid || shared;
    SetItemText(kMessage1, report ? GetDialogControlString(kCtlUnitGroupNameExists) : TXString());
    SetItemText(kMessage2, report ? GetDialogControlString(kCtlChooseAnotherName) : TXString());
    // A refused input alone does not lock OK, because it never reached the group.
    EnableItem(1, !shared);
}

// ---------------------------------------------------------------------------------------------------
// Events

void BaugruppenVerwaltenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kGroupList: ShowSelectedGroup(); break;
    // A click in either list takes over the marks of both, not just the row clicked.
    case kBoardList:
    case kFittingList: TakeMembers(); break;
    case kAddButton: AddGroup(); break;
    case kDuplicateButton: DuplicateGroup(); break;
    case kDeleteButton: RemoveGroup(); break;
    case kNameField:
        if (data == 0)
            CheckName();
        break;
    default: break;
    }
}

bool RunUnitGroupsDialog(UnitGroupsEdit& edit)
{
    BaugruppenVerwaltenDialog dialog;
    // If the dialog is not confirmed, the caller's edit stays untouched.
    if (!dialog.Run())
        return false;
    // The dialog is local to this function, so the results are copied out before it ends.
    edit.groups = dialog.GetGroups();
    edit.deleted = dialog.GetRemovedNames();
    return true;
}
