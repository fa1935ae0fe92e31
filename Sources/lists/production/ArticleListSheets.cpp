/*
 * Fills the coverings, fittings and unit list sheets from template tables. A marker table pairs a
 * key id with a function that gives the marker's text for one row. The Build functions collect the
 * rows, let a writer fill a table from the template, and hand that table to the worksheet. The
 * writers pass two steps to the shared template routines: one registers the markers of the list
 * block, the other replaces them in the copy made for a row. Registration has to come first,
 * because the replacement looks up what it recorded.
 */
#include "lists/production/ArticleListSheets.h"

#include <functional>
#include <vector>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/production/AVMoebelInfoListe.h"
#include "lists/production/AVStueckInfo.h"
#include "lists/cutting/ListSettings.h"
#include "lists/cutting/ListTable.h"
#include "lists/production/ProductionListBuilders.h"
#include "model/partlists/TeileListe.h"

namespace {

// Registration and replacement both get the marker text from here, so the two sides cannot
// disagree on it.
TXString Key(int16_t id) { return GetResourceString(kListCuttingListKeys, id); }
// Counts and sequence numbers go through Number, dimensions through Length; the two differ in the
// flag given to FormatNumberText.
TXString Number(double v) { return FormatNumberText(v, false); }
TXString Length(double v) { return FormatNumberText(v, true); }

// A std::function rather than a plain pointer, because some markers carry values captured from the
// preferences or the resources. The second argument is the row's index, counted from 0.
struct EntryMarker {
    int16_t id;
    std::function<TXString(const AVStueckInfo&, size_t)> value;
};
using EntryMarkers = std::vector<EntryMarker>;

// The markers every article list row starts with.
void AddPositionMarkers(EntryMarkers& m)
{
    // The number is the place in the list as written, so row index 0 shows 1. Sorting has to be
    // finished before the rows are filled.
    m.push_back({kKeySeqNo, [](const AVStueckInfo&, size_t i) { return Number(double(i + 1)); }});
    m.push_back({kKeyItemNo, [](const AVStueckInfo& r, size_t) { return r.GetItemNumber(); }});
    m.push_back({kKeyItemDescription, [](const AVStueckInfo& r, size_t) { return r.GetItemDescription(); }});
    m.push_back({kKeyItemQuantity, [](const AVStueckInfo& r, size_t) { return r.GetItemQuantity(); }});
    m.push_back({kKeyUnitName, [](const AVStueckInfo& r, size_t) { return r.GetUnitName(); }});
}

// These are the sizes of the unit the article belongs to, not of the article itself.
void AddUnitSizeMarkers(EntryMarkers& m)
{
    m.push_back({kKeyUnitWidth, [](const AVStueckInfo& r, size_t) { return Length(r.GetUnitWidth()); }});
    m.push_back({kKeyUnitHeight, [](const AVStueckInfo& r, size_t) { return Length(r.GetUnitHeight()); }});
    m.push_back({kKeyUnitDepth, [](const AVStueckInfo& r, size_t) { return Length(r.GetUnitDepth()); }});
}

// Made anew for each Write, so the allowances are those of the preferences passed to it.
EntryMarkers CoveringMarkers(const WorkshopPreferences& prefs)
{
    EntryMarkers m;
    AddPositionMarkers(m);
    m.push_back({kKeyDescription, [](const AVStueckInfo& r, size_t) { return r.GetDescription(); }});
    m.push_back({kKeyCoveringItem, [](const AVStueckInfo& r, size_t) { return r.GetItem(); }});
    m.push_back({kKeyCoveringOrderNo, [](const AVStueckInfo& r, size_t) { return r.GetOrderNumber(); }});
    m.push_back({kKeyCoveringOrderNoItem, [](const AVStueckInfo& r, size_t) { return r.GetOrderNumberOrItem(); }});
    m.push_back({kKeyCoveringDescription, [](const AVStueckInfo& r, size_t) { return r.GetArticleDescription(); }});
    m.push_back({kKeyCoveringSupplier, [](const AVStueckInfo& r, size_t) { return r.GetSupplier(); }});
    // The price of one unit as stored in the row; no quantity is multiplied in here.
    m.push_back({kKeyCoveringUnitPrice, [](const AVStueckInfo& r, size_t) { return FormatAmountText(r.GetUnitPrice()); }});
    m.push_back({kKeyCoveringQuantity, [](const AVStueckInfo& r, size_t) { return Number(double(r.GetQuantity())); }});
    m.push_back({kKeyCoveringLength, [](const AVStueckInfo& r, size_t) { return Length(r.GetLength()); }});
    m.push_back({kKeyCoveringWidth, [](const AVStueckInfo& r, size_t) { return Length(r.GetWidth()); }});
    // The board allowances, not the covering ones: the covering is cut with the board it is pressed on.
    const double lengthAdd = prefs.GetBoardLengthAdd(), widthAdd = prefs.GetBoardWidthAdd();
    // The allowance is captured by value, since the function runs after this one has returned. A
    // length of 800 with an allowance of 10 is formatted as 810, while the plain length marker
    // still shows 800.
    m.push_back({kKeyCoveringLengthPlusAddition,
                 [lengthAdd](const AVStueckInfo& r, size_t) { return Length(r.GetLength() + lengthAdd); }});
    m.push_back({kKeyCoveringWidthPlusAddition,
                 [widthAdd](const AVStueckInfo& r, size_t) { return Length(r.GetWidth() + widthAdd); }});
    AddUnitSizeMarkers(m);
    return m;
}

EntryMarkers FittingMarkers(const WorkshopPreferences& prefs)
{
    EntryMarkers m;
    AddPositionMarkers(m);
    m.push_back({kKeyFittingOrderNo, [](const AVStueckInfo& r, size_t) { return r.GetOrderNumber(); }});
    m.push_back({kKeyFittingDescription, [](const AVStueckInfo& r, size_t) { return r.GetArticleDescription(); }});
    m.push_back({kKeyFittingSupplier, [](const AVStueckInfo& r, size_t) { return r.GetSupplier(); }});
    m.push_back({kKeyFittingAmount, [](const AVStueckInfo& r, size_t) { return Number(double(r.GetQuantity())); }});
    // Fetched once and captured, as the unit is "piece" for every fitting.
    const TXString piece = GetListString(kListPiece);
    m.push_back({kKeyFittingUnit, [piece](const AVStueckInfo&, size_t) { return piece; }});
    m.push_back({kKeyFittingUnitPrice, [](const AVStueckInfo& r, size_t) { return FormatAmountText(r.GetUnitPrice()); }});
    // The stored price is multiplied and the product formatted afterwards, so any rounding happens
    // once: 3 pieces at 1.255 give 3.765 before formatting, not three times an already formatted
    // price.
    m.push_back({kKeyFittingLineTotal,
                 [](const AVStueckInfo& r, size_t) { return FormatAmountText(double(r.GetQuantity()) * r.GetUnitPrice()); }});
    // The suffix "IGNORE" stands for no currency text. The marker is kept and replaced by an empty
    // text, so it does not remain visible in the finished sheet.
    const TXString currency = prefs.GetCurrencySuffix() == "IGNORE" ? TXString() : prefs.GetCurrencySuffix();
    m.push_back({kKeyCurrency, [currency](const AVStueckInfo&, size_t) { return currency; }});
    AddUnitSizeMarkers(m);
    return m;
}

// Nothing is captured for the unit list, so plain function pointers are enough and the table can
// be a compile-time constant.
struct UnitMarker {
    int16_t id;
    TXString (*value)(const AVStueckInfo&, size_t);
};
// A unit row carries its own width, height and depth in the length, width and thickness of
// AVStueckInfo: a unit 600 wide, 720 high and 560 deep has length 600, width 720 and thickness
// 560. The size markers here therefore read other getters than AddUnitSizeMarkers does. Flags and
// counts are picked by fixed positions, so a change of order where the rows are filled has to be
// repeated in this table.
constexpr UnitMarker kUnitMarkers[] = {
    {kKeySeqNo, [](const AVStueckInfo&, size_t i) { return Number(double(i + 1)); }},
    {kKeyUnitListName, [](const AVStueckInfo& r, size_t) { return r.GetItem(); }},
    {kKeyUnitWidth, [](const AVStueckInfo& r, size_t) { return Length(r.GetLength()); }},
    {kKeyUnitHeight, [](const AVStueckInfo& r, size_t) { return Length(r.GetWidth()); }},
    {kKeyUnitDepth, [](const AVStueckInfo& r, size_t) { return Length(r.GetThickness()); }},
    {kKeyUnitAmount, [](const AVStueckInfo& r, size_t) { return FormatCountText(r.GetQuantity()); }},
    {kKeySideToFloor, [](const AVStueckInfo& r, size_t) { return FormatFlagOrDash(r.GetSideToFloor()); }},
    {kKeyPlinthExists, [](const AVStueckInfo& r, size_t) { return FormatFlagOrDash(r.GetUnitFlags()[0]); }},
    {kKeyFinishedBackExists, [](const AVStueckInfo& r, size_t) { return FormatFlagOrDash(r.GetUnitFlags()[1]); }},
    {kKeyScribeExists, [](const AVStueckInfo& r, size_t) { return FormatFlagOrDash(r.GetUnitFlags()[2]); }},
    {kKeyDoublePanelExists, [](const AVStueckInfo& r, size_t) { return FormatFlagOrDash(r.GetUnitFlags()[3]); }},
    {kKeyAmountPartitions, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetShelfCounts()[0]); }},
    {kKeyAmountAdjustableShelves, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetShelfCounts()[1]); }},
    {kKeyAmountFixedShelves, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetShelfCounts()[2]); }},
    {kKeyAmountDoors, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[0]); }},
    {kKeyAmountBifolds, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[1]); }},
    {kKeyAmountPlainDoors, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[2]); }},
    {kKeyAmountFramedDoors, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[3]); }},
    {kKeyAmountDrawers, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[4]); }},
    {kKeyAmountPlainDrawers, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[5]); }},
    {kKeyAmountFramedDrawers, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[6]); }},
    {kKeyAmountUnitMitres, [](const AVStueckInfo& r, size_t) { return FormatIntegerText(r.GetUnitCounts()[7]); }},
};

}  // namespace

// ---------------------------------------------------------------------------------------------------

namespace {

// Markers the block does not use are registered too; FillEntry sorts them out by their empty
// positions.
void RegisterMarkers(ListSheetWriter& writer, const EntryMarkers& markers, const ListTable& listBlock)
{
    for (const EntryMarker& m : markers)
        writer.IndexPlaceholder(Key(m.id), listBlock);
}

// Only the markers that stand in the block are replaced; each in the order of the marker table.
void FillEntry(ListSheetWriter& writer, const EntryMarkers& markers, ListTable& blockCopy, const AVStueckInfo& row,
               size_t index)
{
    // The value is worked out after the check, so a marker the template does not use costs no
    // formatting.
    for (const EntryMarker& m : markers)
        if (const TemplatePlaceholder* entry = writer.FindPlaceholder(Key(m.id)); entry && !entry->positions.empty())
            writer.ReplacePlaceholder(blockCopy, entry->text, m.value(row, index));
}

}  // namespace

// The sheet is asked to show itself in every case, as there is no show parameter: the true after
// overwrite stands where FillUnitList passes its show.
void CoveringsSheetWriter::Write(ListTable& output, const ListTable& templateTable, const AVStueckInfoListe& list,
                                 const WorkshopPreferences& prefs, const TXString& name, const TXString& unitGroup,
                                 bool overwrite)
{
    // Has to outlive the call below, because both lambdas hold it by reference.
    const EntryMarkers markers = CoveringMarkers(prefs);
    FillTemplateList(
        output, templateTable, prefs, GetListString(kListCoveringsTitle), name, &unitGroup, overwrite, true,
        list.GetCount(), [&](const ListTable& block) { RegisterMarkers(*this, markers, block); },
        [&](ListTable& copy, size_t i) { FillEntry(*this, markers, copy, *list.GetAt(i), i); });
}

// Works like the coverings writer, with the fitting markers and title; the row's place in the list
// is also its index in the sheet.
void FittingsSheetWriter::Write(ListTable& output, const ListTable& templateTable, const AVStueckInfoListe& list,
                                const WorkshopPreferences& prefs, const TXString& name, const TXString& unitGroup,
                                bool overwrite)
{
    const EntryMarkers markers = FittingMarkers(prefs);
    FillTemplateList(
        output, templateTable, prefs, GetListString(kListFittingsTitle), name, &unitGroup, overwrite, true,
        list.GetCount(), [&](const ListTable& block) { RegisterMarkers(*this, markers, block); },
        [&](ListTable& copy, size_t i) { FillEntry(*this, markers, copy, *list.GetAt(i), i); });
}

// The null pointer takes the place of the unit group text that the article lists pass. Unlike
// them, this list lets the caller decide whether it is shown.
void UnitListSheetWriter::FillUnitList(ListTable& output, const ListTable& templateTable,
                                       const AVMoebelInfoListe& units, const WorkshopPreferences& prefs,
                                       const TXString& name, bool overwrite, bool show)
{
    const AVStueckInfoListe& rows = units.GetRows();
    FillTemplateList(
        output, templateTable, prefs, GetListString(kListUnitListTitle), name, nullptr, overwrite, show,
        rows.GetCount(), [this](const ListTable& block) { RegisterUnitMarkers(block); },
        [&](ListTable& copy, size_t i) { FillUnitRow(copy, *rows.GetAt(i), i); });
}

// Adds the unit rows alone to a table of the caller's, from a list block the caller supplies;
// title, name and overwrite play no part. Sharing the register and fill steps with FillUnitList
// keeps the markers the same in both.
void UnitListSheetWriter::FillUnitRows(ListTable& output, const ListTable& listBlock, const AVMoebelInfoListe& units,
                                       const WorkshopPreferences& prefs)
{
    const AVStueckInfoListe& rows = units.GetRows();
    FillTemplateRows(
        output, listBlock, prefs, rows.GetCount(), [this](const ListTable& block) { RegisterUnitMarkers(block); },
        [&](ListTable& copy, size_t i) { FillUnitRow(copy, *rows.GetAt(i), i); });
}

void UnitListSheetWriter::RegisterUnitMarkers(const ListTable& listBlock)
{
    for (const UnitMarker& m : kUnitMarkers)
        IndexPlaceholder(Key(m.id), listBlock);
}

// The counterpart of FillEntry for the constant table. RegisterUnitMarkers must have run on this
// writer before, or the lookups have nothing to find.
void UnitListSheetWriter::FillUnitRow(ListTable& blockCopy, const AVStueckInfo& row, size_t index)
{
    for (const UnitMarker& m : kUnitMarkers)
        if (const TemplatePlaceholder* entry = FindPlaceholder(Key(m.id)); entry && !entry->positions.empty())
            ReplacePlaceholder(blockCopy, entry->text, m.value(row, index));
}

// ---------------------------------------------------------------------------------------------------

void BuildCoveringsListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                             const WorkshopPreferences& prefs, const TXString& name)
{
    // The supplier choice is applied while the rows are collected, and sorting follows, so the
    // sequence numbers written later count the chosen rows in their final order.
    AVStueckInfoListe list;
    list.FillCoverings(parts, settings.supplier);
    list.Sort(settings.sort1, settings.sort2, settings.sort3);
    TXString projectId, commission, construction;
    // Fills the three texts through references, so it has to run before the writer is constructed
    // from them.
    GetJobHeaderTexts(projectId, commission, construction);
    ListTable table;
    CoveringsSheetWriter writer(projectId, commission, construction, parts.GetPositionNumbers());
    writer.Write(table, templateTable, list, prefs, name, settings.unitGroup, settings.overwrite);
    // Comes last, since it takes the table with its rows and settings already in place.
    writer.WriteWorksheet(table);
}

// The two part lists have separate jobs: materialParts supplies the fittings, allCuttingParts
// gives nothing but the position numbers for the job header. The header can therefore name
// positions that have no fitting in the list.
void BuildFittingsListSheet(const ListTable& templateTable, const TeileListe& materialParts,
                            const TeileListe& allCuttingParts, const ListSettings& settings,
                            const WorkshopPreferences& prefs, const TXString& name)
{
    AVStueckInfoListe list;
    list.FillFittings(materialParts, settings.supplier);
    // Two keys: a third one in the settings is not read.
    list.Sort(settings.sort1, settings.sort2, TXString());
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    ListTable table;
    FittingsSheetWriter writer(projectId, commission, construction, allCuttingParts.GetPositionNumbers());
    writer.Write(table, templateTable, list, prefs, name, settings.unitGroup, settings.overwrite);
    writer.WriteWorksheet(table);
}

// The units give the position numbers and, together with the cutting parts, the rows. They are
// written in the order CollectUnits leaves them; of the settings, overwrite and show are read,
// while supplier and sort keys have no effect here.
void BuildUnitListSheet(const ListTable& templateTable, const TeileListe& units, const TeileListe& cuttingParts,
                        const ListSettings& settings, const WorkshopPreferences& prefs, const TXString& name)
{
    AVMoebelInfoListe list;
    list.CollectUnits(units, cuttingParts);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    ListTable table;
    UnitListSheetWriter writer(projectId, commission, construction, units.GetPositionNumbers());
    writer.FillUnitList(table, templateTable, list, prefs, name, settings.overwrite, settings.show);
    writer.WriteWorksheet(table);
}
