/*
 * Manages the list of custom unit groups: loading, adding, copying, deleting and saving. Its rows
 * are copies of the manager's groups, so edits stay apart from those until Commit saves them;
 * deleting, however, removes the file at once. fShown holds the row order as plain pointers and
 * fOwned owns the same objects, so the two have to change together. Methods that change the list
 * or the selection finish by refreshing the delete button.
 */
#include "materials/CustomUnitGroupsEditor.h"

#include <algorithm>

#include "core/files/FolderWalks.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "materials/CreateCustomUnitGroupDialog.h"
#include "model/materials/CustomUnitGroupsFolder.h"
#include "model/unit/UnitGroupManager.h"
#include "model/unit/MaterialManager.h"

namespace {

constexpr int16_t kMsgDeleteCustomUnitGroups = 18252;  // 12030, several groups
constexpr int16_t kMsgDeleteCustomUnitGroup = 18253;   // 12030, one group ('%s')

}  // namespace

// Loads every custom group of the folder into its editor.
class UnitGroupLoader : public FilesInFolderProcessor {
public:
    explicit UnitGroupLoader(CustomUnitGroupsEditor* editor) : fEditor(editor) {}
    ~UnitGroupLoader() override = default;
    void ProcessFile(const TXString& name) override { fEditor->LoadGroup(name); }

private:
    CustomUnitGroupsEditor* fEditor;
};

CustomUnitGroupsEditor::CustomUnitGroupsEditor(CustomUnitGroupsView* view) : UnitGroupsEditor(view), fCustomView(view) {}

CustomUnitGroupsEditor::~CustomUnitGroupsEditor()
{
    // The selection and fShown point at groups they do not own, so they are emptied before the
    // owned groups are destroyed.
    fSelection.Clear();
    fShown.clear();
}

void CustomUnitGroupsEditor::OnSelectionChanged()
{
    UnitGroupsEditor::OnSelectionChanged();
    UpdateDeleteButton();
}

void CustomUnitGroupsEditor::ClearSelection()
{
    UnitGroupsEditor::ClearSelection();
    UpdateDeleteButton();
}

void CustomUnitGroupsEditor::Load()
{
    UnitGroupLoader(this).ProcessFolder(GetCustomUnitGroupsFolder(), 1);
    // The view gets the list once, after all files are read; LoadGroup itself does not refresh it.
    fView->ShowGroups(fShown);
    UpdateDeleteButton();
}

void CustomUnitGroupsEditor::Commit()
{
    UnitGroupManager::SaveGroups(fShown);
    // Comes after saving. The rows here are separate copies, so clearing the manager's groups does
    // not touch them.
    UnitGroupManager::Instance()->ClearGroups();
}

double CustomUnitGroupsEditor::GetThicknessOf(const ConstructionGroupRef& group)
{
    for (UnitGroup* g : fShown) {
        const ConstructionGroupRef& own = g->GetConstructionGroup();
        // Custom groups share one id, so the name must match too; by id alone the first row would
        // answer for all of them. A group that is not listed gives 0.
        if (own.GetId() == group.GetId() && own.GetName() == group.GetName())
            return g->GetThickness();
    }
    return 0;
}

int16_t CustomUnitGroupsEditor::FindRowByName(const TXString& name) const
{
    for (size_t row = 0; row < fShown.size(); ++row)
        if (fShown[row]->GetName() == name)
            return int16_t(row);
    return -1;
}

void CustomUnitGroupsEditor::SelectExisting(int16_t row)
{
    Select(row);
    UpdateDeleteButton();
}

void CustomUnitGroupsEditor::LoadGroup(const TXString& name)
{
    ConstructionGroupRef reference(ConstructionGroupRef::kUserNamed);
    reference.SetName(name);
    // The row gets its own copy, so editing it leaves the manager's group alone. A name for which
    // the manager returns no group adds no row.
    if (UnitGroup* cached = UnitGroupManager::GetGroup(reference))
        AppendGroup(std::make_unique<UnitGroup>(*cached));
}

void CustomUnitGroupsEditor::AppendGroup(std::unique_ptr<UnitGroup> group)
{
    if (!group)
        return;
    group->FillThicknessFromMaterial();
    // The plain pointer is taken before the move, because afterwards group is empty.
    fShown.push_back(group.get());
    fOwned.push_back(std::move(group));
}

UnitGroup* CustomUnitGroupsEditor::AddGroupByName(const TXString& name)
{
    // A second row of one name would be written into the same file.
    if (const int16_t row = FindRowByName(name); row >= 0) {
        SelectExisting(row);
        return fShown[size_t(row)];
    }
    ConstructionGroupRef reference(ConstructionGroupRef::kUserNamed);
    reference.SetName(name);
    UnitGroup* cached = UnitGroupManager::GetGroup(reference);
    // Null tells the caller that the manager has no group of that name; list and selection are
    // unchanged.
    if (!cached)
        return nullptr;
    AddAndSelect(std::make_unique<UnitGroup>(*cached));
    return fShown.back();
}

void CustomUnitGroupsEditor::AddAndSelect(std::unique_ptr<UnitGroup> group)
{
    if (!group)
        return;
    fShown.push_back(group.get());
    fOwned.push_back(std::move(group));
    // The view must know the new row before it can be selected. If the list now has four groups,
    // the new one is row 3.
    ShowList();
    Select(int16_t(fShown.size() - 1));
    UpdateDeleteButton();
}

void CustomUnitGroupsEditor::DeleteGroup(UnitGroup* group)
{
    if (!group)
        return;
    // The file goes first, while the group still exists to identify it. Erasing from fOwned then
    // destroys the group, so the caller must already have taken the pointer out of fShown.
    UnitGroupManager::DeleteGroupFile(*group);
    fOwned.erase(std::remove_if(fOwned.begin(), fOwned.end(),
                                [group](const std::unique_ptr<UnitGroup>& g) { return g.get() == group; }),
                 fOwned.end());
}

bool CustomUnitGroupsEditor::ConfirmDelete()
{
    const int16_t count = fView->GetSelectedCount();
    TXString question;
    // A single group is named in the question in place of "%s"; a text without the placeholder is
    // shown unchanged. Several groups share a general question, and with no selection the answer
    // is no without asking.
    if (count == 1) {
        UnitGroup* group = GetShownGroup(fView->GetSelectedRow());
        const std::string text = GetMessageString(kMsgDeleteCustomUnitGroup).bytes();
        const size_t at = text.find("%s");
        const std::string name = group ? group->GetName().bytes() : std::string();
        question = TXString(at == std::string::npos ? text : text.substr(0, at) + name + text.substr(at + 2));
    } else if (count > 1) {
        question = GetMessageString(kMsgDeleteCustomUnitGroups);
    } else {
        return false;
    }
    return AskQuestionSimple(question, GetControlString(kCtlOK), GetControlString(kCtlCancel)) == 1;
}

void CustomUnitGroupsEditor::OnDelete()
{
    if (!ConfirmDelete())
        return;
    const int16_t first = fView->GetFirstSelectedRow();
    // The rows are collected before anything is deleted, since the view's selection walk must not
    // run over a list that is changing.
    std::vector<int16_t> rows;
    for (int16_t row = first; row >= 0; row = fView->GetNextSelectedRow())
        if (size_t(row) < fShown.size())
            rows.push_back(row);
    // Nothing may keep pointing at a group about to go.
    fSelection.Clear();
    if (fGroupView)
        fGroupView->SetGroup(nullptr);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Deletes from the highest row down, so the remaining indices stay right. With rows 1 and 3
    // chosen, 3 goes first and 1 still means the same group; the other way round, the old row 3
    // would have moved to 2. Duplicates are removed beforehand because a repeated index would
    // delete a neighbour.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        UnitGroup* group = fShown[size_t(*it)];
        fShown.erase(fShown.begin() + *it);
        DeleteGroup(group);
    }
    ShowList();
    // Selects the row above the first deleted one: after deleting rows 2 and 3 that is row 1,
    // after deleting row 0 the new row 0. An empty list has nothing to select.
    if (!fShown.empty())
        fView->SelectRow(first > 0 ? int16_t(std::min<size_t>(size_t(first - 1), fShown.size() - 1)) : 0);
    UpdateDeleteButton();
}

UnitGroup* CustomUnitGroupsEditor::OnNew(MaterialManager* materials)
{
    CreateCustomUnitGroupDialog dialog;
    if (!dialog.Run())
        return nullptr;
    const TXString name = dialog.GetName();
    if (!UnitGroupManager::IsValidGroupName(name))
        return nullptr;
    // A name already in the list just selects its row; the dialog's copy choice is then ignored.
    if (const int16_t row = FindRowByName(name); row >= 0) {
        SelectExisting(row);
        return fShown[size_t(row)];
    }
    ConstructionGroupRef reference(ConstructionGroupRef::kUserNamed);
    reference.SetName(name);
    std::unique_ptr<UnitGroup> created;
    if (dialog.IsCopy()) {
        const TXString sourceName = dialog.GetCopySource();
        std::unique_ptr<UnitGroup> source;
        // A source found among the groups is copied with its settings. Otherwise the text is taken
        // as the name of a part kind, and a temporary group is built from that kind and its
        // material entry.
        if (UnitGroup* found = FindGroupByName(sourceName, false)) {
            source = std::make_unique<UnitGroup>(*found);
        } else {
            const int32_t kind = FindConstructionGroupId(sourceName);
            source = std::make_unique<UnitGroup>(kind, sourceName);
            source->SetName(sourceName);
            // The range is checked before the cast: an id of 40000 would turn into -25536 as
            // int16_t and ask for a wrong entry. Outside the range the source keeps no material
            // from the manager.
            if (materials && kind >= 0 && kind <= INT16_MAX)
                source->SetMaterial(materials->GetEntry(int16_t(kind)));
        }
        created = std::make_unique<UnitGroup>(reference, *source);
    } else {
        created = std::make_unique<UnitGroup>(reference, nullptr);
    }
    // A new group, or a copy whose source has no thickness, starts with the default one; the
    // comparison allows for rounding.
    if (IsNearlyEqual(created->GetThickness(), 0))
        created->SetThickness(DefaultThickness());
    AddAndSelect(std::move(created));
    // created is never null here, so AddAndSelect has appended it and the last row is the new
    // group.
    return fShown.back();
}

// A negative row means that nothing is selected.
void CustomUnitGroupsEditor::UpdateDeleteButton() { fCustomView->EnableDelete(fView->GetSelectedRow() >= 0); }
