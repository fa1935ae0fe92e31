#pragma once
// Cost centres of the labour costing: one entry names a kind of work, the unit it is measured in, the
// basis of parts it is measured on and the unit group it applies to; evaluated over a drawing's parts
// list it gets a quantity and a part count, from which its labour time follows.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/records/VirtuelleBaugruppe.h"
#include "sdk/TXString.h"

class TeileListe;

// Loads a unit group by the name a cost centre keeps. None: the group is its name alone (no members),
// which selects every part.
using UnitGroupLoader = std::function<VirtuelleBaugruppe(const TXString& name)>;
VirtuelleBaugruppe LoadUnitGroup(const TXString& name, const UnitGroupLoader& loader);

class Kostenstelle {
public:
    Kostenstelle() = default;
    // The eight stored fields; quantity and count start at 0.
    Kostenstelle(const TXString& description, double setupTime, double setupTimePerPart, double costPerHour,
                 double labourTime, const TXString& unit, const TXString& basis, const TXString& unitGroup);
    Kostenstelle(const Kostenstelle&) = default;
    Kostenstelle& operator=(const Kostenstelle&) = default;

    const TXString& GetDescription() const { return fDescription; }
    const TXString& GetUnit() const { return fUnit; }
    const TXString& GetBasis() const { return fBasis; }
    const TXString& GetUnitGroup() const { return fUnitGroup; }
    double GetSetupTime() const { return fSetupTime; }
    double GetSetupTimePerPart() const { return fSetupTimePerPart; }
    double GetCostPerHour() const { return fCostPerHour; }
    double GetLabourTime() const { return fLabourTime; }
    double GetQuantity() const { return fQuantity; }
    int32_t GetPartCount() const { return fPartCount; }
    TXString GetDialogDescription() const;
    TXString GetDialogBasis() const;
    TXString GetDialogUnitGroup() const;

    void SetDescription(const TXString& text) { fDescription = text; }
    void SetUnit(const TXString& text) { fUnit = text; }
    void SetBasis(const TXString& text) { fBasis = text; }
    void SetUnitGroup(const TXString& text) { fUnitGroup = text; }
    void SetSetupTime(double minutes) { fSetupTime = minutes; }
    void SetSetupTimePerPart(double minutes) { fSetupTimePerPart = minutes; }
    void SetCostPerHour(double rate) { fCostPerHour = rate; }
    void SetLabourTime(double minutes) { fLabourTime = minutes; }

    // Minutes: count x setup per part + setup + quantity x labour time; 0 while nothing was evaluated.
    double GetTime() const;
    // Adds the quantity and count of the parts of the entry's unit group that its basis selects
    // ("per unit": the entries of the unit list). A basis no row names adds nothing.
    void EvaluateQuantity(const TeileListe& parts, const TeileListe& units, const UnitGroupLoader& groups);
    // For lists of other elements: the element count goes to the quantity for a piece unit only, and
    // always to the part count.
    void AddElementCount(int32_t count);

private:
    TXString fDescription;
    TXString fUnit;
    TXString fBasis;
    TXString fUnitGroup;
    double fSetupTime = 0;
    double fSetupTimePerPart = 0;
    double fCostPerHour = 0;
    double fLabourTime = 0;
    double fQuantity = 0;
    int32_t fPartCount = 0;
};

// The row of the basis table a basis text chooses (1 to 31, the first equal text), 0 for none.
int32_t FindCostCentreBasisRow(const TXString& basis);

class KostenstellenListe {
public:
    KostenstellenListe() = default;
    // Name and description both set to the name.
    explicit KostenstellenListe(const TXString& name) : fName(name), fDescription(name) {}
    // A deep copy: every entry copied.
    KostenstellenListe(const KostenstellenListe& other);
    KostenstellenListe& operator=(const KostenstellenListe&) = delete;

    size_t GetCount() const { return fEntries.size(); }
    Kostenstelle* GetAt(size_t index) const { return index < fEntries.size() ? fEntries[index].get() : nullptr; }
    // Takes ownership.
    void Append(Kostenstelle* entry);
    // Discards the entry; an index past the end removes nothing.
    void RemoveAt(size_t index);

    const TXString& GetName() const { return fName; }
    void SetName(const TXString& name) { fName = name; }
    const TXString& GetDescription() const { return fDescription; }
    void SetDescription(const TXString& text) { fDescription = text; }
    TXString GetDialogDescription() const;

    // Appends copies of the source entries that apply to the unit: with the filter off every entry; with it
    // on those whose unit group holds the unit name (the opposite for an "all except" group).
    void CopyForUnitGroup(const TXString& unitName, const KostenstellenListe& source, const UnitGroupLoader& groups,
                          bool filter);
    // The same for a part known by several names (its own and its construction group's): an entry applies
    // when its group holds any of them (none of them for an "all except" group).
    void CopyForUnitGroup(const TXStringArray& names, const KostenstellenListe& source, const UnitGroupLoader& groups,
                          bool filter);
    // Appends copies of the source entries whose basis is the given one (ignoring case), or, inverted, of
    // those whose basis differs.
    void CopyForBasis(const TXString& basis, const KostenstellenListe& source, bool invert);

private:
    std::vector<std::unique_ptr<Kostenstelle>> fEntries;
    TXString fName;
    TXString fDescription;
};
