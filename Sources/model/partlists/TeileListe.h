#pragma once
// The parts list the production lists, the costing and the unit list are made from: an owning list of
// rows in insertion order, with the filters, the merging of equal units, the size modes and the
// position numbers the list builders apply.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/records/Teil.h"

class VirtuelleBaugruppe;
class WorkshopPreferences;

class TeileListe {
public:
    TeileListe() = default;
    // A list of clones of the other list's rows.
    TeileListe(const TeileListe& other);
    TeileListe& operator=(const TeileListe&) = delete;
    virtual ~TeileListe() = default;

    void AssignFrom(const TeileListe& other);
    // Takes ownership.
    void Append(Teil* row);
    size_t GetCount() const { return fRows.size(); }
    Teil* GetAt(size_t index) const { return index < fRows.size() ? fRows[index].get() : nullptr; }
    void Clear() { fRows.clear(); }

    // Nothing for a selection without names or named "All Unit parts"; else keeps the selected rows.
    void FilterByUnitGroups(const VirtuelleBaugruppe& selection);
    void FilterByUnitName(const TXString& name);
    void FilterByUnit(const TXString& name, double width, double height, double depth);
    // Rows of the same unit (name ignoring case, sizes within 1e-13) become the first with their
    // quantities added.
    void MergeEqualUnits();
    // Size modes 2 (finished size: edges off), 3 (edges off, allowances on) and 4 (allowances on); the
    // allowances are the workshop's board allowances.
    void ApplySizeMode(int mode, const WorkshopPreferences& preferences);
    void ApplySizeMode(int mode, double lengthAllowance, double widthAllowance);
    // The distinct position numbers (ignoring case) in order of first appearance, joined by ", ".
    TXString GetPositionNumbers() const;

private:
    template <class Keep>
    void KeepIf(Keep keep);

    std::vector<std::unique_ptr<Teil>> fRows;
};

// Whether two rows belong to the same unit: name ignoring case, width, height and depth within 1e-13.
bool IsSameUnit(const Teil& a, const TXString& name, double width, double height, double depth);
