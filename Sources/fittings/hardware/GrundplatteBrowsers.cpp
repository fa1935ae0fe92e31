/*
 * Finds the mounting plates that fit a hinge at a given door overlay and cup distance, and offers
 * the cup distances for which such a plate exists. A hinge id leads to its group, the group's rows
 * in hingesplatesdims give a range, the range becomes steps, and a step reaches the popup only if
 * the plate query returns a row for it. The plate list runs the same query with its own overlay,
 * cup distance and supplier, so these must be set before Refill. A chosen plate then goes to the
 * detail views.
 */
#include "fittings/hardware/GrundplatteBrowsers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/text/LWTXString.h"
#include "core/text/MillimetreText.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/LayoutManagerDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"

namespace {

constexpr double kStep = 0.5;
constexpr int16_t kPlateAdjustmentColumn = 11;
constexpr int16_t kHingeKind = 2;
constexpr int32_t kPlateCheckUsage = 7;

// Values the statements compare with two decimals are bound as they would be written with "%.2f".
double TwoDecimals(double value) { return std::round(value * 100.0) / 100.0; }

// Collects column 0 of the rows the filter accepts.
class ValueCollector : public SQLiteCursorProcessor {
public:
    explicit ValueCollector(BeschlaegeFilter& filter) : fFilter(filter) {}
    int ProcessRow(SQLiteCursor* cursor) override
    {
        if (fFilter.AcceptsRow(cursor))
            values.push_back(cursor->GetDouble(0));
        // 0 lets the query run on, since the range needs the values of all accepted rows.
        return 0;
    }
    std::vector<double> values;

private:
    BeschlaegeFilter& fFilter;
};

TXString HingeGroup(const TXString& hingeId)
{
    TXString group;
    SQLiteDB::Instance()->QueryValue("SELECT group_link_type FROM hinges WHERE id = ?", group, {hingeId});
    return group;
}

void AppendSteps(std::vector<double>& out, double from, double to)
{
    // Each value comes from the start and the index, so rounding errors do not add up, and 1e-9
    // keeps an end that lands a hair above the limit. From 3 to 4.2 gives 3, 3.5 and 4; a start
    // above the end gives nothing.
    for (int i = 0; out.size() < CupDistanceSteps::kMaxChoices; ++i) {
        const double value = from + i * kStep;
        if (value > to + 1e-9)
            break;
        out.push_back(value);
    }
}

}  // namespace

// GrundplatteDistanzenFilter ---------------------------------------------------------------------------

SQLStatement GrundplatteDistanzenFilter::BuildQuery()
{
    SQLStatement s;
    // The readers fix the column order: ValueCollector takes column 0 and AcceptsRow column 2.
    s.sql = "SELECT cup_distance, group_hinge, door_overlay FROM hingesplatesdims WHERE group_hinge = ?";
    s.params.emplace_back(fGroup);
    return s;
}

bool GrundplatteDistanzenFilter::AcceptsRow(SQLiteCursor* cursor)
{
    if (fOverlay == kAnyOverlay)
        return true;
    const double d = cursor->GetDouble(2);
    const double difference = fOverlay - d;
    // An overlay of 16 takes rows from 15.5 to 16.5. The plate query looks from 15 to 16 instead,
    // so a distance found here may still have no plate, which RebuildCupDistances checks.
    return d == fOverlay || (difference >= -0.5 && difference <= 0.5);
}

// GrundplatteFilter ------------------------------------------------------------------------------------

GrundplatteFilter::GrundplatteFilter(const TXString& hingeId, double overlay, TXStringArray* collected,
                                     const TXString& supplier, double cupDistance, int32_t usage)
    : BeschlaegeFilter(usage, supplier),
      fHingeId(hingeId),
      fOverlay(overlay),
      fCollected(collected),
      fCupDistance(cupDistance),
      fTolerance(BaenderFilter::ReadTolerance())
{
}

bool GrundplatteFilter::AcceptsRow(SQLiteCursor* cursor)
{
    // The SQL has already done the fitting, so a row that arrives counts. The popup check passes
    // no array, as it only asks whether a row came.
    if (fCollected)
        fCollected->Append(cursor->GetText(1));
    return true;
}

SQLStatement GrundplatteFilter::Build(bool favouriteFirst) const
{
    // Placeholders are positional: parameters must be appended in the order in which their ?
    // appear in the text, so a condition that moves takes its parameter along.
    SQLStatement s;
    s.sql = TXString("SELECT DISTINCT ") + (favouriteFirst ? "favorite" : "mountingplates.id") +
            ", mountingplates_sales.supplier_id, mountingplates_sales.description, mountingplates_sales.supplier, "
            "mountingplates.drilling_diameter, mountingplates.drilling_depth, mountingplates.distance, "
            "hingesplatesdims.cup_distance, hingesplatesdims.door_overlay";
    s.sql += " FROM mountingplates INNER JOIN mountingplates_sales ON mountingplates.id = mountingplates_sales.id";
    s.sql += " INNER JOIN hinges ON hinges.id = ?";
    s.params.emplace_back(fHingeId);
    s.sql += " INNER JOIN hingesplatesdims ON (hinges.group_link_type = hingesplatesdims.group_hinge AND "
             "mountingplates.group_mountingplates = hingesplatesdims.group_mountingplate)";
    // The outer join keeps plates without a favourite entry. Usage and favourite supplier stand in
    // the ON part because in WHERE they would drop those plates.
    s.sql += " LEFT OUTER JOIN mountingplates_favorites ON (mountingplates_favorites.id = "
             "mountingplates_sales.supplier_id AND mountingplates_favorites.usage = ? AND "
             "mountingplates_favorites.favorite_supplier = ? )";
    s.params.emplace_back(UsageText());
    s.params.emplace_back(fSupplier);
    s.sql += " WHERE mountingplates_sales.supplier = ?";
    s.params.emplace_back(fSupplier);
    // Rounding steadies the window edges: an overlay computed as 15.999999 would fail the ">= 0"
    // test against a stored 16, but bound as 16 it passes.
    const double o = TwoDecimals(fOverlay), c = TwoDecimals(fCupDistance), t = TwoDecimals(fTolerance);
    // -99 stands for a door whose overlay is not known: plates of every overlay, as the hinge list offers.
    s.sql += " AND ((? = -99) OR (((? - hingesplatesdims.door_overlay) <= 1) AND ((? - hingesplatesdims.door_overlay) "
             ">= 0)))";
    s.params.insert(s.params.end(), {o, o, o});
    s.sql += " AND (((? - hingesplatesdims.cup_distance) <= ?) AND ((? - hingesplatesdims.cup_distance) >= 0))";
    // With cup distance 5 and tolerance 1.5, rows from 3.5 to 5 pass.
    s.params.insert(s.params.end(), {c, t, c});
    // A plate can match several hingesplatesdims rows; grouping leaves one row per order number.
    s.sql += " GROUP BY mountingplates_sales.supplier_id";
    return s;
}

int BeschlaegeChecker::ProcessRow(SQLiteCursor* cursor)
{
    if (fFilter.AcceptsRow(cursor))
        fFound = true;
    return fFound ? 1 : 0;
}

// Cup distances ----------------------------------------------------------------------------------------

CupDistanceSteps ComputeCupDistanceSteps(double min, double max, double lo, double hi, double tolerance)
{
    CupDistanceSteps steps;
    // NaN would never satisfy the "value > to" test that ends the steps, so the list would run up
    // to its limit.
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(lo) || !std::isfinite(hi) ||
        !std::isfinite(tolerance))
        return steps;
    // A real range at this overlay is stepped as it stands. If it has one value but the group has
    // more, it is widened by the tolerance and clipped to the group: 5 with tolerance 1.5 in a
    // group from 3 to 6 gives 3.5 to 6, six choices.
    if (min != max) {
        AppendSteps(steps.values, min, max);
    } else if (lo == hi) {
        // A group without rows also lands here, as all bounds are 0, and yields the single
        // candidate 0, which the plate query must then confirm.
        steps.withUnit = false;
        steps.values.push_back(min);
    } else {
        // Without a row at this overlay min and max are both 0; in a group from 3 to 6 the start
        // is then 3 and the end 1.5, so no choice results.
        AppendSteps(steps.values, std::max(min - tolerance, lo), std::min(max + tolerance, hi));
    }
    return steps;
}

std::pair<double, double> CupDistanceRange(double overlay, const TXString& hingeId)
{
    GrundplatteDistanzenFilter filter(HingeGroup(hingeId), overlay);
    const SQLStatement s = filter.BuildQuery();
    ValueCollector collector(filter);
    SQLiteDB::Instance()->Query(s.sql, collector, s.params);
    if (collector.values.empty())
        return {0, 0};
    std::sort(collector.values.begin(), collector.values.end());
    return {collector.values.front(), collector.values.back()};
}

TXString FormatCupDistance(double value)
{
    char text[64];
    // A number too long for the buffer is cut to 63 characters.
    std::snprintf(text, sizeof text, "%.3f", value);
    return TXString(text);
}

// GrundPlatteDetailView --------------------------------------------------------------------------------

void GrundPlatteDetailView::SetDialog(LayoutManagerDialog* dialog)
{
    // The constructor also comes through here, possibly with a null dialog; the preferences are
    // read either way.
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);
    // The unit is part of the text because RebuildCupDistances compares it with finished popup
    // entries.
    fPreferred = FormatCupDistance(preferences.GetCupDistance()) + "mm";
    fDialog = dialog;
    fCupDistance = 5;
}

double GrundPlatteDetailView::OverlayValue() const { return MillimetreTextToDocumentUnits(fOverlayText); }

void GrundPlatteDetailView::SetOverlay(double overlay) { fOverlayText = RealToText(overlay); }

void GrundPlatteDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!fDialog)
        return;
    MontagePlatten plates;
    if (plates.FindByIdSupplier(id, orderNumber, supplier)) {
        fDialog->SetItemText(kSupplierItem, LayoutManagerDialog::MakeDialogText(plates.GetSupplier()));
        fDialog->SetItemText(kOrderNumberItem, LayoutManagerDialog::MakeDialogText(plates.GetOrderNumber()));
        fDialog->SetItemText(kDescriptionItem, LayoutManagerDialog::MakeDialogText(plates.GetDescription()));
        fDialog->SetItemText(kHeightItem, fDialog->FormatDimension(plates.GetDouble(kPlateAdjustmentColumn)));
        fDialog->SetItemText(kDistanceItem, fDialog->FormatDimension(plates.GetDouble(MontagePlatten::kDistance)));
    }
    // The overlay does not come from the plate's row, so it is written whether or not the plate
    // was found.
    fDialog->SetItemText(kOverlayItem, fDialog->FormatDimension(OverlayValue()));
}

void GrundPlatteDetailView::Clear()
{
    if (!fDialog)
        return;
    // Relies on items 39 to 43 being consecutive; popup 44 keeps its choices.
    for (int16_t item = kSupplierItem; item <= kDistanceItem; ++item)
        fDialog->ClearItemText(item);
    fDialog->SetItemText(kOverlayItem, fDialog->FormatDimension(OverlayValue()));
}

void GrundPlatteDetailView::RebuildCupDistances(const TXString& supplier)
{
    // The hinge id and the overlay must be set before this call. It costs one plate query per
    // candidate, so up to 200.
    const double overlay = OverlayValue();
    const double tolerance = BaenderFilter::ReadTolerance();
    const auto [min, max] = CupDistanceRange(overlay, fHingeId);
    const auto [lo, hi] = CupDistanceRange(GrundplatteDistanzenFilter::kAnyOverlay, fHingeId);
    const CupDistanceSteps steps = ComputeCupDistanceSteps(min, max, lo, hi, tolerance);

    TXStringArray choices;
    for (double value : steps.values) {
        GrundplatteFilter filter(fHingeId, overlay, nullptr, supplier, value, kPlateCheckUsage);
        const SQLStatement s = filter.BuildQuery();
        BeschlaegeChecker checker(filter);
        SQLiteDB::Instance()->Query(s.sql, checker, s.params);
        if (!checker.Found())
            continue;
        TXString text = FormatCupDistance(value);
        if (steps.withUnit)
            text += "mm";
        choices.Append(text);
    }
    if (!fDialog)
        return;
    // The first choice stands in when the preferred text is not offered. A lone entry without unit
    // never equals the preferred text, but index 0 is the right one for it anyway.
    int16_t selected = 0;
    for (size_t i = 0; i < choices.GetSize(); ++i)
        if (choices.GetAt(i).EqualNoCase(fPreferred.view())) {
            selected = int16_t(i);
            break;
        }
    fDialog->ClearChoices(kCupDistancePopup);
    fDialog->FillChoices(kCupDistancePopup, choices, selected, 0);
    fDialog->SelectChoice(kCupDistancePopup, selected);
}

void GrundPlatteDetailView::SelectCupDistance(double value)
{
    // Kept even without a dialog, where GetCupDistance returns it.
    fCupDistance = value;
    if (!fDialog)
        return;
    int16_t index = 0;
    const int16_t count = fDialog->GetChoiceCount(kCupDistancePopup);
    if (value != 0 && count > 0) {
        // Entries are compared by selecting each one and converting its text, so the selection
        // moves during the search. The comparison is exact: with six entries and no match the
        // index ends at 6 and is cut to 5, the last entry.
        for (index = 0; index < count; ++index) {
            fDialog->SelectChoice(kCupDistancePopup, index);
            if (MillimetreTextToDocumentUnits(fDialog->GetSelectedChoiceText(kCupDistancePopup)) == value)
                break;
        }
        index = std::min<int16_t>(index, int16_t(count - 1));
    }
    fDialog->SelectChoice(kCupDistancePopup, index);
}

double GrundPlatteDetailView::GetCupDistance()
{
    if (!fDialog)
        return fCupDistance;
    return MillimetreTextToDocumentUnits(fDialog->GetSelectedChoiceText(kCupDistancePopup));
}

void GrundPlatteDetailView::StoreCupDistance(FittingRecord* record)
{
    if (record && record->GetFittingKind() == kHingeKind)
        record->SetD27(GetCupDistance());
}

// GrundplatteListBrowserView ---------------------------------------------------------------------------

void GrundplatteListBrowserView::Refill(const TXString& hingeId)
{
    // Returns before the rows are deleted, so an empty id leaves the list as it stands.
    if (hingeId.IsEmpty())
        return;
    fHingeId = hingeId;
    DeleteAllRows();
    TXStringArray collected;
    GrundplatteFilter filter(hingeId, fOverlay, &collected, fSupplier, fCupDistance, fUsage);
    MontagePlatten plates;
    Fill(&filter, &plates, true);
}

void GrundplatteListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    MontagePlatten plates;
    const TXString id = plates.GetIdForOrderNumber(orderNumber, supplier);
    if (id.IsEmpty())
        return;
    for (DetailView* view : fDetailViews) {
        // The plate details look up cup distances by hinge, while the id given to Show is the
        // plate's, so the hinge id is handed over first.
        if (auto* plate = dynamic_cast<GrundPlatteDetailView*>(view))
            plate->SetHingeId(fHingeId);
        view->Show(id, orderNumber, supplier);
    }
}

void GrundplatteListBrowserView::Show(const TXString& id, const TXString&, const TXString&)
{
    // Here the id is a hinge's. The list stays empty until Refill is called.
    DeleteAllRows();
    fHingeId = id;
}

void GrundplatteListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void GrundplatteListBrowserView::Reselect()
{
    DeselectCurrentRow();
    // The details go with the selection, so they do not describe a plate that is no longer marked.
    ClearDetailViews();
}
