/*
 * Turns lists of parts into the quantities and labour times of cost centres. An entry's basis text
 * picks a row of a fixed table, which pairs a test a part must pass with the kind of measure taken
 * from it, and its unit text picks the figure and scale that measure is read in. Evaluating adds
 * the results to the entry's quantity and part count, and the time is worked out from those two,
 * so it means something only after an evaluation. The list type owns its entries and fills itself
 * with copies of another list's, by unit group or by basis.
 */
#include "cabinet/object/Kostenstelle.h"

#include <iterator>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/UnitPreferences.h"
#include "model/partlists/ListHelpers.h"
#include "model/partlists/TeileListe.h"

namespace {

// What is taken from a selected part, apart from the selection itself, so one selection can serve
// several rows: parts with a dado count as whole parts in one row and by their grooves in another.
enum class EMeasures { Part, Edging, Covering, FinishByFinishes, FinishByParts, Dado, Chamfer, Hardware };

// The test a part must pass. PerUnit also tells the evaluation to walk the unit list instead of
// the parts list.
enum class ESelection {
    Board, BoardWithEdging, BoardWithoutEdging, BoardWithCovering, BoardWithoutCovering, BoardWithInner,
    BoardWithoutInner, BoardWithOuter, BoardWithoutOuter, BoardWithDado, BoardWithRabbet, BoardWithNeither,
    BoardWithChamfer, BoardWithoutChamfer, Angled, Angled1, Angled2, Angled3, Angled4, Rectangular, Every,
    BoardWithFinish, Fitting, PerUnit
};

// The text is a resource id, not the words: an entry stores the words, so it finds its row only
// while the resource gives the same text.
struct BasisRow {
    int16_t text;
    ESelection selection;
    EMeasures measures;
};

// In table order: the first row whose text equals the basis wins.
constexpr BasisRow kBasisRows[] = {
    {kTextParts, ESelection::Board, EMeasures::Part},
    {kBasisPartsWithEdging, ESelection::BoardWithEdging, EMeasures::Part},
    {kBasisPartsWithoutEdging, ESelection::BoardWithoutEdging, EMeasures::Part},
    {kBasisPartsWithCoverings, ESelection::BoardWithCovering, EMeasures::Part},
    {kBasisPartsWithoutCoverings, ESelection::BoardWithoutCovering, EMeasures::Part},
    {kBasisPartsWithInnerCoverings, ESelection::BoardWithInner, EMeasures::Part},
    {kBasisPartsWithoutInnerCoverings, ESelection::BoardWithoutInner, EMeasures::Part},
    {kTextPartsWithOuterCoverings, ESelection::BoardWithOuter, EMeasures::Part},
    {kBasisPartsWithoutOuterCoverings, ESelection::BoardWithoutOuter, EMeasures::Part},
    {kBasisPartsWithDado, ESelection::BoardWithDado, EMeasures::Part},
    {kBasisPartsWithRabbet, ESelection::BoardWithRabbet, EMeasures::Part},
    {kBasisPartsWithoutRabbetDado, ESelection::BoardWithNeither, EMeasures::Part},
    {kBasisPartsWithChamfers, ESelection::BoardWithChamfer, EMeasures::Part},
    {kBasisPartsWithoutChamfers, ESelection::BoardWithoutChamfer, EMeasures::Part},
    {kBasisAngledParts, ESelection::Angled, EMeasures::Part},
    {kBasisAngledParts1, ESelection::Angled1, EMeasures::Part},
    {kBasisAngledParts2, ESelection::Angled2, EMeasures::Part},
    {kBasisAngledParts3, ESelection::Angled3, EMeasures::Part},
    {kBasisAngledParts4, ESelection::Angled4, EMeasures::Part},
    {kBasisRectangularParts, ESelection::Rectangular, EMeasures::Part},
    {kBasisAllEdgings, ESelection::Every, EMeasures::Edging},
    {kBasisAllCoverings, ESelection::BoardWithCovering, EMeasures::Covering},
    {kBasisAllInnerCoverings, ESelection::BoardWithInner, EMeasures::Covering},
    {kBasisAllOuterCoverings, ESelection::BoardWithOuter, EMeasures::Covering},
    {kBasisAllFinishings, ESelection::BoardWithFinish, EMeasures::FinishByFinishes},
    {kBasisAllFinishedSurfaces, ESelection::BoardWithFinish, EMeasures::FinishByParts},
    {kBasisAllDados, ESelection::BoardWithDado, EMeasures::Dado},
    {kBasisAllRabbets, ESelection::BoardWithRabbet, EMeasures::Dado},
    {kBasisAllChamfers, ESelection::BoardWithChamfer, EMeasures::Chamfer},
    {kBasisAllFunctionalHardware, ESelection::Fitting, EMeasures::Hardware},
    {kTextPerUnit, ESelection::PerUnit, EMeasures::Part},
};

bool Selects(ESelection selection, const Teil& part)
{
    // Asked for up front because the "without" cases would otherwise let in fittings, which lack
    // edging or coverings too.
    const bool board = part.IsBoard();
    switch (selection) {
    case ESelection::Board: return board;
    case ESelection::BoardWithEdging: return board && part.HasEdge();
    case ESelection::BoardWithoutEdging: return board && !part.HasEdge();
    case ESelection::BoardWithCovering: return board && part.HasCovering();
    case ESelection::BoardWithoutCovering: return board && !part.HasCovering();
    case ESelection::BoardWithInner: return board && part.HasCovering1();
    case ESelection::BoardWithoutInner: return board && !part.HasCovering1();
    case ESelection::BoardWithOuter: return board && part.HasCovering2();
    case ESelection::BoardWithoutOuter: return board && !part.HasCovering2();
    case ESelection::BoardWithDado: return board && part.HasGroove();
    case ESelection::BoardWithRabbet: return board && part.HasRabbet();
    case ESelection::BoardWithNeither: return board && !part.HasGroove() && !part.HasRabbet();
    case ESelection::BoardWithChamfer: return board && part.HasProfile();
    case ESelection::BoardWithoutChamfer: return board && !part.HasProfile();
    // Also takes boards with five or more slanted segments, which none of the four numbered cases
    // do.
    case ESelection::Angled: return board && part.GetSlantedSegmentCount() > 0;
    case ESelection::Angled1: return board && part.GetSlantedSegmentCount() == 1;
    case ESelection::Angled2: return board && part.GetSlantedSegmentCount() == 2;
    case ESelection::Angled3: return board && part.GetSlantedSegmentCount() == 3;
    case ESelection::Angled4: return board && part.GetSlantedSegmentCount() == 4;
    case ESelection::Rectangular: return board && part.GetSlantedSegmentCount() == 0;
    // No board test here: the row using it measures edging, so each part adds whatever edge
    // figures it reports.
    case ESelection::Every: return true;
    case ESelection::BoardWithFinish: return board && part.HasLaminate();
    case ESelection::Fitting: return part.IsFitting();
    case ESelection::PerUnit: return true;
    }
    return false;
}

enum class EUnitColumn { None, Metre, SquareMetre, CubicMetre, Piece, Foot, SquareFoot, CubicFoot };

// Finds the unit by comparing texts, the first match winning; the stored unit must therefore be in
// the same form as the plain unit strings.
EUnitColumn ColumnOf(const TXString& unit)
{
    if (unit == GetPlainUnitString(kUnitMetre))
        return EUnitColumn::Metre;
    if (unit == GetPlainUnitString(kUnitSquareMetre))
        return EUnitColumn::SquareMetre;
    if (unit == GetPlainUnitString(kUnitCubicMetre))
        return EUnitColumn::CubicMetre;
    if (IsPieceWord(unit))
        return EUnitColumn::Piece;
    if (unit == GetPlainUnitString(kUnitFeet))
        return EUnitColumn::Foot;
    if (unit == GetPlainUnitString(kUnitSquareFeet))
        return EUnitColumn::SquareFoot;
    if (unit == GetPlainUnitString(kUnitCubicFeet))
        return EUnitColumn::CubicFoot;
    // An unknown unit makes every quantity 0, but parts are still counted, so setup time is still
    // charged.
    return EUnitColumn::None;
}

// One part's measure in mm, mm² or mm³ (by the column's power) or as a count, and the count it adds.
struct Measure {
    // A figure stays 0 where the kind of measure has no such dimension: grooves asked for in
    // square metres give 0.
    double length = 0;  // mm
    double area = 0;    // mm²
    double volume = 0;  // mm³
    double pieces = 0;
    // Kept apart from the pieces because it goes to the part count whatever the unit, while pieces
    // reach the quantity only for a piece unit.
    int32_t count = 0;
};

Measure MeasureOf(EMeasures measures, const Teil& part)
{
    const double n = part.GetQuantity();
    const double l = part.GetLength(), w = part.GetWidth(), t = part.GetDepth();
    Measure m;
    switch (measures) {
    case EMeasures::Part:
        // The length is the perimeter. With 800 x 400 x 19 mm and a quantity of 2 this gives 4800
        // mm, 640000 mm², 12160000 mm³ and 2 pieces, which read as 4.8 m, 0.64 m² or 0.01216 m³.
        m = {2 * (l + w) * n, l * w * n, l * w * t * n, n, part.GetQuantity()};
        break;
    case EMeasures::Edging:
        m = {part.GetEdgeLength(), 0, part.GetEdgeVolume(), double(part.GetEdgeCount()), part.GetEdgeCount()};
        break;
    case EMeasures::Covering:
        m = {0, part.GetCoveringArea(), 0, double(part.GetCoveringCount()), part.GetCoveringCount()};
        break;
    case EMeasures::FinishByFinishes:
        // The surface counts once per finish: 1000000 mm² with 2 finishes gives 2 m² and a count
        // of 2, where the case by parts below gives 1 m² and 1.
        m = {0, part.GetTotalSurface() * part.GetLaminateCount(), 0, double(part.GetLaminateCount()),
             part.GetLaminateCount()};
        break;
    case EMeasures::FinishByParts:
        m = {0, part.GetTotalSurface(), 0, 1, 1};
        break;
    case EMeasures::Dado:
        m = {part.GetGrooveLengthTotal(), 0, 0, double(part.GetGrooveCount()), part.GetGrooveCount()};
        break;
    case EMeasures::Chamfer:
        m = {part.GetProfileLength(), 0, 0, double(part.GetProfileSideCount()), part.GetProfileSideCount()};
        break;
    case EMeasures::Hardware:
        m = {l * n, 0, 0, n, part.GetQuantity()};
        break;
    }
    return m;
}

// Reads the one figure that fits the column; the metric divisor grows with the power, 1000 for
// lengths, 1000² for areas and 1000³ for volumes.
double InUnit(EUnitColumn column, const Measure& m)
{
    switch (column) {
    case EUnitColumn::Metre: return m.length / 1000;
    case EUnitColumn::SquareMetre: return m.area / 1e6;
    case EUnitColumn::CubicMetre: return m.volume / 1e9;
    case EUnitColumn::Piece: return m.pieces;
    // The second argument is the power of the dimension, so the factor is applied once, twice or
    // three times.
    case EUnitColumn::Foot: return MillimetresToFeet(m.length, 1);
    case EUnitColumn::SquareFoot: return MillimetresToFeet(m.area, 2);
    case EUnitColumn::CubicFoot: return MillimetresToFeet(m.volume, 3);
    case EUnitColumn::None: return 0;
    }
    return 0;
}

// Converts a copy, since the conversion works in place and the stored text must keep the form that
// the basis and unit lookups compare.
TXString DialogText(const TXString& text)
{
    TXString converted = text;
    ToDialogText(converted);
    return converted;
}

}  // namespace

VirtuelleBaugruppe LoadUnitGroup(const TXString& name, const UnitGroupLoader& loader)
{
    // An empty std::function tests false; calling it would throw.
    return loader ? loader(name) : VirtuelleBaugruppe(name);
}

int32_t FindCostCentreBasisRow(const TXString& basis)
{
    // Rows are numbered from 1 so that 0 can mean no match; a caller indexing the table has to
    // subtract 1.
    for (size_t i = 0; i < std::size(kBasisRows); ++i)
        if (basis == GetResourceString(kListTexts, kBasisRows[i].text))
            return int32_t(i + 1);
    return 0;
}

Kostenstelle::Kostenstelle(const TXString& description, double setupTime, double setupTimePerPart, double costPerHour,
                           double labourTime, const TXString& unit, const TXString& basis, const TXString& unitGroup)
    : fDescription(description), fUnit(unit), fBasis(basis), fUnitGroup(unitGroup), fSetupTime(setupTime),
      fSetupTimePerPart(setupTimePerPart), fCostPerHour(costPerHour), fLabourTime(labourTime)
{
}

TXString Kostenstelle::GetDialogDescription() const { return DialogText(fDescription); }
TXString Kostenstelle::GetDialogBasis() const { return DialogText(fBasis); }
TXString Kostenstelle::GetDialogUnitGroup() const { return DialogText(fUnitGroup); }

double Kostenstelle::GetTime() const
{
    // Without this an entry that found no parts would still be charged its fixed setup time.
    if (fQuantity == 0 && fPartCount == 0)
        return 0;
    // With 3 parts at 2 minutes each, 10 minutes of setup and a quantity of 4.5 at 6 minutes, this
    // is 6 + 10 + 27 = 43 minutes.
    return fPartCount * fSetupTimePerPart + fSetupTime + fQuantity * fLabourTime;
}

// Adds to the totals without clearing them, so evaluating the same entry again over the same lists
// counts everything twice.
void Kostenstelle::EvaluateQuantity(const TeileListe& parts, const TeileListe& units, const UnitGroupLoader& groups)
{
    const int32_t row = FindCostCentreBasisRow(fBasis);
    if (row == 0)
        return;
    const BasisRow& basis = kBasisRows[row - 1];
    const EUnitColumn column = ColumnOf(fUnit);
    auto add = [&](const Teil& part) {
        if (!Selects(basis.selection, part))
            return;
        const Measure m = MeasureOf(basis.measures, part);
        fQuantity += InUnit(column, m);
        fPartCount += m.count;
    };
    // Handled before the unit group is loaded: the group has no effect on a "per unit" entry.
    if (basis.selection == ESelection::PerUnit) {
        for (size_t i = 0; i < units.GetCount(); ++i)
            add(*units.GetAt(i));
        return;
    }
    // The parts of the unit group, chosen as the list's own group filter chooses them; read in place
    // rather than from a restricted copy.
    const VirtuelleBaugruppe group = LoadUnitGroup(fUnitGroup, groups);
    // A group without members, or one bearing the name for all parts, restricts nothing.
    const bool restricted = group.GetCount() > 0 && !(group.GetName() == GetAllUnitPartsText());
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& part = *parts.GetAt(i);
        if (!restricted || part.IsInUnitGroupSelection(group))
            add(part);
    }
}

void Kostenstelle::AddElementCount(int32_t count)
{
    // For an entry in metres, 5 elements leave the quantity alone and add 5 to the part count, so
    // they cost only setup time.
    if (ColumnOf(fUnit) == EUnitColumn::Piece)
        fQuantity += count;
    fPartCount += count;
}

KostenstellenListe::KostenstellenListe(const KostenstellenListe& other)
    : fName(other.fName), fDescription(other.fDescription)
{
    // The entries are held by unique_ptr, so each is cloned; the clone keeps the quantity and part
    // count already gathered.
    for (const auto& entry : other.fEntries)
        fEntries.push_back(std::make_unique<Kostenstelle>(*entry));
}

void KostenstellenListe::Append(Kostenstelle* entry)
{
    // The entry must come from new and belong to no other list, as this one will delete it; null
    // is ignored.
    if (entry)
        fEntries.emplace_back(entry);
}

void KostenstellenListe::RemoveAt(size_t index)
{
    // Destroys the entry, so pointers to it from GetAt become invalid, and later entries move down
    // one index.
    if (index < fEntries.size())
        fEntries.erase(fEntries.begin() + std::ptrdiff_t(index));
}

TXString KostenstellenListe::GetDialogDescription() const { return DialogText(fDescription); }

void KostenstellenListe::CopyForUnitGroup(const TXString& unitName, const KostenstellenListe& source,
                                          const UnitGroupLoader& groups, bool filter)
{
    TXStringArray names;
    names.Append(unitName);
    CopyForUnitGroup(names, source, groups, filter);
}

void KostenstellenListe::CopyForUnitGroup(const TXStringArray& names, const KostenstellenListe& source,
                                          const UnitGroupLoader& groups, bool filter)
{
    for (size_t i = 0; i < source.GetCount(); ++i) {
        const Kostenstelle& entry = *source.GetAt(i);
        // Loaded anew for each entry, with the filter off as well, so the loader runs once per
        // source entry.
        const VirtuelleBaugruppe group = LoadUnitGroup(entry.GetUnitGroup(), groups);
        bool take = true;
        if (filter) {
            take = false;
            for (size_t n = 0; n < names.GetSize() && !take; ++n)
                take = group.Includes(names[n]);
            // Turned round only after all names were tried: for names A and B, an "all except"
            // group holding only B matches on B and the entry is left out. With no names, only
            // entries of such groups are taken.
            if (group.IsInverted())
                take = !take;
        }
        if (take)
            Append(new Kostenstelle(entry));
    }
}

void KostenstellenListe::CopyForBasis(const TXString& basis, const KostenstellenListe& source, bool invert)
{
    for (size_t i = 0; i < source.GetCount(); ++i) {
        const Kostenstelle& entry = *source.GetAt(i);
        // The inequality acts as an exclusive or: equal texts pass when invert is false, differing
        // ones when it is true.
        if ((entry.GetBasis() == basis) != invert)
            Append(new Kostenstelle(entry));
    }
}
