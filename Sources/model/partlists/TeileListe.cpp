/*
 * Keeps the rows of a parts list and changes them in place. Rows enter through Append or as clones
 * through AssignFrom; the filters then drop rows, MergeEqualUnits folds equal units together, and
 * ApplySizeMode rewrites lengths and widths. Unit matching in the filter and in the merge goes
 * through the same IsSameUnit, so both agree on what one unit is. Filtering and merging destroy
 * rows, so pointers obtained from GetAt must not be kept across them.
 */
#include "model/partlists/TeileListe.h"

#include <algorithm>

#include "core/settings/WorkshopPreferences.h"
#include "core/text/Tolerance.h"
#include "model/records/VirtuelleBaugruppe.h"

namespace {
constexpr double kUnitTolerance = 1e-13;
}

bool IsSameUnit(const Teil& a, const TXString& name, double width, double height, double depth)
{
    return a.GetUnitName() == name && IsNearlyEqualWithin(a.GetUnitWidth(), width, kUnitTolerance) &&
           IsNearlyEqualWithin(a.GetUnitHeight(), height, kUnitTolerance) &&
           IsNearlyEqualWithin(a.GetUnitDepth(), depth, kUnitTolerance);
}

TeileListe::TeileListe(const TeileListe& other) { AssignFrom(other); }

void TeileListe::AssignFrom(const TeileListe& other)
{
    // Without this test a self-assignment would clear the rows before they could be cloned.
    if (&other == this)
        return;
    fRows.clear();
    fRows.reserve(other.fRows.size());
    for (const auto& row : other.fRows)
        fRows.emplace_back(row->Clone());
}

void TeileListe::Append(Teil* row)
{
    // Null is dropped here because the filters, the merge and the size modes dereference rows
    // unchecked.
    if (row)
        fRows.emplace_back(row);
}

template <class Keep>
void TeileListe::KeepIf(Keep keep)
{
    // remove_if keeps the order of the remaining rows; erase then destroys the rest.
    fRows.erase(std::remove_if(fRows.begin(), fRows.end(), [&](const std::unique_ptr<Teil>& row) { return !keep(*row); }),
                fRows.end());
}

void TeileListe::FilterByUnitGroups(const VirtuelleBaugruppe& selection)
{
    if (selection.GetCount() == 0 || selection.GetName() == GetAllUnitPartsText())
        return;
    KeepIf([&](const Teil& row) { return row.IsInUnitGroupSelection(selection); });
}

void TeileListe::FilterByUnitName(const TXString& name)
{
    KeepIf([&](const Teil& row) { return row.GetUnitName() == name; });
}

void TeileListe::FilterByUnit(const TXString& name, double width, double height, double depth)
{
    KeepIf([&](const Teil& row) { return IsSameUnit(row, name, width, height, depth); });
}

void TeileListe::MergeEqualUnits()
{
    // Rows A 2, B 1, A 3 become A 5, B 1. Apart from the quantity, the values of a merged row are
    // lost, so the first one decides.
    std::vector<std::unique_ptr<Teil>> kept;
    kept.reserve(fRows.size());
    for (auto& row : fRows) {
        Teil* same = nullptr;
        for (const auto& k : kept)
            if (IsSameUnit(*k, row->GetUnitName(), row->GetUnitWidth(), row->GetUnitHeight(), row->GetUnitDepth())) {
                same = k.get();
                break;
            }
        if (same)
            same->SetQuantity(same->GetQuantity() + row->GetQuantity());
        else
            kept.push_back(std::move(row));
    }
    // Until this assignment fRows holds null pointers where rows were moved out; it also destroys
    // the merged rows.
    fRows = std::move(kept);
}

void TeileListe::ApplySizeMode(int mode, const WorkshopPreferences& preferences)
{
    ApplySizeMode(mode, preferences.GetBoardLengthAdd(), preferences.GetBoardWidthAdd());
}

// Works on the current sizes, so a second call takes off or adds the amounts again. From 2 upward,
// a mode other than 3 or 4 takes the last branch.
void TeileListe::ApplySizeMode(int mode, double lengthAllowance, double widthAllowance)
{
    if (mode < 2)
        return;
    for (const auto& row : fRows) {
        const double l = row->GetLength();
        const double w = row->GetWidth();
        // Edges 3 and 4 sit at the ends of the length. With 800 long, 2 thick each and an
        // allowance of 10, mode 2 gives 796, mode 3 gives 806 and mode 4 gives 810.
        const double lengthEdges = row->GetEdge3Thickness() + row->GetEdge4Thickness();
        const double widthEdges = row->GetEdge1Thickness() + row->GetEdge2Thickness();
        if (mode == 3) {
            row->SetLength(l - lengthEdges + lengthAllowance);
            row->SetWidth(w - widthEdges + widthAllowance);
        } else if (mode == 4) {
            row->SetLength(l + lengthAllowance);
            row->SetWidth(w + widthAllowance);
        } else {
            row->SetLength(l - lengthEdges);
            row->SetWidth(w - widthEdges);
        }
    }
}

TXString TeileListe::GetPositionNumbers() const
{
    std::vector<TXString> seen;
    TXString joined;
    for (const auto& row : fRows) {
        const TXString number = row->GetPositionNumber();
        if (std::find(seen.begin(), seen.end(), number) != seen.end())
            continue;
        // Tests seen rather than joined, so an empty first number still counts as an entry.
        // Numbers 1, 2, 1 give "1, 2".
        if (!seen.empty())
            joined += ", ";
        seen.push_back(number);
        joined += number;
    }
    return joined;
}
