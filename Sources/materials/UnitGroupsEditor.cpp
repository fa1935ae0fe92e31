/*
 * Owns the unit groups in fGroups and shows a filtered subset, fShown, whose indices are the rows
 * of the list view. A selection travels from the list view through OnSelectionChanged or Select to
 * the page view, which first stores its controls into the group it showed and then receives the
 * new one. The partner's selection is cleared on the way. Whoever changes fGroups or the filter
 * has to run ApplyFilter and then ShowList, or rows and groups no longer match.
 */
#include "materials/UnitGroupsEditor.h"

#include <cstring>

#include "core/text/Tolerance.h"

UnitGroupsEditor::UnitGroupsEditor(UnitGroupsView* view) : fView(view), fFilter(std::make_unique<UnitGroupsFilter>()) {}

UnitGroupsEditor::~UnitGroupsEditor()
{
    fSelection.Clear();
    fShown.clear();
}

UnitGroup* UnitGroupsEditor::GetShownGroup(int16_t row) const
{
    // The sign is tested before the cast, as -1 would become a huge index.
    return row >= 0 && size_t(row) < fShown.size() ? fShown[size_t(row)] : nullptr;
}

void UnitGroupsEditor::LoadGroups()
{
    // fShown points into fGroups, so it is emptied before the groups are destroyed.
    fShown.clear();
    fGroups.clear();
    for (int16_t i = 0; i < GetBoardConstructionGroupCount(); ++i)
        if (const ConstructionGroupRef* entry = GetBoardConstructionGroup(i))
            if (std::unique_ptr<UnitGroup> group = CreateGroup(*entry))
                fGroups.push_back(std::move(group));
    ApplyFilter(fFilter.get());
    ShowList();
}

void UnitGroupsEditor::SetGroupView(UnitGroupView* view)
{
    fGroupView = view;
    OnSelectionChanged();
}

void UnitGroupsEditor::SelectGroup(const ConstructionGroupRef& group)
{
    // The loop runs on after a match, so with several matches Select runs for each and the page
    // ends on the last.
    for (size_t row = 0; row < fShown.size(); ++row) {
        const ConstructionGroupRef& own = fShown[row]->GetConstructionGroup();
        if (own.GetId() == group.GetId() && own.GetName() == group.GetName())
            Select(int16_t(row));
    }
}

void UnitGroupsEditor::Select(int16_t row)
{
    if (fShown.empty())
        return;
    if (fPartner)
        fPartner->ClearSelection();
    fView->SelectRow(row);
    fView->SetFocus();
    if (fGroupView) {
        // Storing comes before SetGroup, because the controls still hold the values of the group
        // shown until now.
        fGroupView->StoreValues();
        fGroupView->SetGroup(GetShownGroup(row));
        fGroupView->SetMultiSelection(false);
    }
}

void UnitGroupsEditor::OnSelectionChanged()
{
    const int16_t row = fView->GetSelectedRow();
    // With no row selected the page keeps its group and the partner its selection.
    if (row < 0)
        return;
    // While this is set, ClearSelection returns at once, so a call coming back during the change
    // can't drop the new selection.
    fChanging = true;
    if (fPartner)
        fPartner->ClearSelection();
    fView->SetFocus();
    if (fGroupView) {
        // Must run before GetSelectionGroup: the page may still show fSelection, and refilling
        // that first would send the old values to the newly selected groups.
        fGroupView->StoreValues();
        const bool multi = fView->GetSelectedCount() > 1;
        UnitGroup* shown = multi ? GetSelectionGroup() : GetShownGroup(row);
        fGroupView->SetGroup(shown);
        fGroupView->SetMultiSelection(multi);
    }
    fChanging = false;
}

void UnitGroupsEditor::SelectAll()
{
    if (fShown.empty())
        return;
    const int16_t selected = fView->GetSelectedRow();
    fView->SetRedraw(false);
    for (size_t row = 0; row < fShown.size(); ++row)
        AddRowToSelection(int16_t(row));
    // The row selected before ends as the last one added.
    AddRowToSelection(selected < 0 ? 0 : selected);
    fView->SetRedraw(true);
}

void UnitGroupsEditor::AddRowToSelection(int16_t row)
{
    fView->SelectAdditionalRow(row);
    if (fGroupView)
        fGroupView->SetMultiSelection(fView->GetSelectedCount() > 1);
}

void UnitGroupsEditor::ClearSelection()
{
    if (fView->GetSelectedRow() < 0 || fChanging)
        return;
    // The page's values are stored while the row is still selected.
    if (fGroupView)
        fGroupView->StoreValues();
    fView->SelectRow(-1);
}

void UnitGroupsEditor::RefreshGroupView()
{
    if (fGroupView && fView->GetSelectedRow() >= 0)
        fGroupView->ShowGroup();
}

std::unique_ptr<UnitGroup> UnitGroupsEditor::CreateGroup(const ConstructionGroupRef& group)
{
    return std::make_unique<UnitGroup>(group, nullptr);
}

std::unique_ptr<UnitGroup> UnitGroupsEditor::CreateGroupByName(const TXString& name)
{
    return std::make_unique<UnitGroup>(name, nullptr);
}

MaterialTemplate* UnitGroupsEditor::GetMaterialForName(const TXString&) { return nullptr; }

void UnitGroupsEditor::WriteGroups(LWFileWriter& writer)
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        g->WriteSettings(writer);
}

void UnitGroupsEditor::StoreMaterials()
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        g->CopyMaterialTo(GetMaterialForName(g->GetName()));
}

void UnitGroupsEditor::WriteGroupsWithKeys(LWFileWriter& writer)
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        g->WriteSettingsWithKey(writer);
}

void UnitGroupsEditor::WriteNCInfos(LWFileWriter& writer)
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        g->WriteNCInfoWithKey(writer);
}

// The lookup is a single step and is not followed further: 45 gives 33, although 33 itself gives
// 15. Kinds 30 and 55 name each other, so following the table as a chain would never end. 48 names
// itself, and a kind that is not listed gives 0.
int32_t UnitGroupsEditor::GetFallbackKind(int32_t kind)
{
    static constexpr struct {
        int32_t kind, fallback;
    } kFallbacks[] = {
        {22, 2},  {23, 5},  {24, 13}, {46, 13}, {61, 13}, {65, 13}, {27, 8},  {28, 8},  {29, 1},  {32, 1},
        {30, 55}, {31, 0},  {33, 15}, {44, 15}, {59, 15}, {60, 15}, {63, 15}, {66, 15}, {68, 15}, {70, 15},
        {34, 9},  {35, 9},  {50, 9},  {51, 9},  {36, 10}, {37, 7},  {38, 7},  {39, 7},  {40, 7},  {41, 26},
        {42, 27}, {43, 3},  {62, 3},  {45, 33}, {64, 33}, {67, 33}, {69, 33}, {71, 33}, {47, 14}, {48, 48},
        {49, 48}, {52, 51}, {53, 51}, {54, 11}, {55, 30}, {56, 43}, {57, 43}, {58, 43},
    };
    for (const auto& f : kFallbacks)
        if (f.kind == kind)
            return f.fallback;
    return 0;
}

void UnitGroupsEditor::ReadGroupsWithKeys(LWFileReader& reader)
{
    // Every group the file holds first: a fallback may come later in the list (a vertical stop takes
    // the horizontal one's settings).
    std::vector<UnitGroup*> missing;
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        if (!g->ReadSettingsWithKey(reader))
            missing.push_back(g.get());
    for (UnitGroup* g : missing) {
        const int32_t fallback = GetFallbackKind(g->GetId());
        // The first group with the fallback id is taken; when there is none, the group stays as it
        // is.
        for (const std::unique_ptr<UnitGroup>& other : fGroups)
            if (other->GetId() == fallback) {
                // A copy: the fallback may be this group itself.
                const UnitGroup copy(*other);
                g->CopyContents(copy);
                break;
            }
    }
    // The groups changed underneath the page, so it has to show its group again.
    RefreshGroupView();
}

void UnitGroupsEditor::ReadNCInfos(LWFileReader& reader)
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        g->ReadNCInfoWithKey(reader);
    RefreshGroupView();
}

void UnitGroupsEditor::ShowList() { fView->ShowGroups(fShown); }

UnitGroup* UnitGroupsEditor::FindGroupByName(const TXString& name, bool ownOnly)
{
    if (!fGroups.empty()) {
        for (const std::unique_ptr<UnitGroup>& g : fGroups)
            if (g->GetName() == name)
                return g.get();
    } else {
        for (UnitGroup* g : fShown)
            if (g->GetName() == name)
                return g;
    }
    // The partner is asked with ownOnly set, which keeps two partners from asking each other
    // without end.
    if (!ownOnly && fPartner)
        return fPartner->FindGroupByName(name, true);
    return nullptr;
}

UnitGroup* UnitGroupsEditor::GetSelectionGroup()
{
    // The one fSelection object is reused, so an earlier result of this method changes its members
    // with each call.
    fSelection.Clear();
    for (int16_t row = fView->GetFirstSelectedRow(); row >= 0; row = fView->GetNextSelectedRow())
        if (UnitGroup* g = GetShownGroup(row))
            fSelection.AddMember(g);
    return &fSelection;
}

// Looks in all own groups, shown or not, but not in the partner's; 0 also means that no group
// matched.
double UnitGroupsEditor::GetThicknessOf(const ConstructionGroupRef& group)
{
    for (const std::unique_ptr<UnitGroup>& g : fGroups) {
        const ConstructionGroupRef& own = g->GetConstructionGroup();
        if (own.GetId() == group.GetId() && own.GetName() == group.GetName())
            return g->GetThickness();
    }
    return 0;
}

// Keeps the order of fGroups; a null filter lets nothing through. The list view isn't told, which
// is left to ShowList.
void UnitGroupsEditor::ApplyFilter(UnitGroupsFilter* filter)
{
    fShown.clear();
    for (const std::unique_ptr<UnitGroup>& g : fGroups)
        if (filter && filter->IsValid(g.get()))
            fShown.push_back(g.get());
}

void UnitGroupsEditor::GetSelectedConstructionGroup(ConstructionGroupRef& group)
{
    if (UnitGroup* shown = GetShownGroup(fView->GetSelectedRow()))
        group = shown->GetConstructionGroup();
    else
        group = ConstructionGroupRef();
}

// Takes ownership and deletes the filter held before; the shown rows stay unchanged until
// ApplyFilter runs.
void UnitGroupsEditor::SetFilter(UnitGroupsFilter* filter) { fFilter.reset(filter); }

void UnitGroupsEditor::ChangeFilter(UnitGroupsFilter* filter)
{
    SetFilter(filter);
    ConstructionGroupRef selected;
    // Read before ApplyFilter, because the selected row is an index into the old fShown. The group
    // is kept as a copy, since its row may differ or be gone afterwards.
    GetSelectedConstructionGroup(selected);
    // Stores the page's values before the page is emptied by SetGroup(nullptr).
    ClearSelection();
    if (fGroupView)
        fGroupView->SetGroup(nullptr);
    ApplyFilter(fFilter.get());
    ShowList();
    if (selected.IsSet())
        SelectGroup(selected);
    // When the new filter hides the group selected before, the first row takes its place; with an
    // empty list Select returns and the page stays without a group.
    if (fView->GetSelectedRow() < 0)
        Select(0);
}
