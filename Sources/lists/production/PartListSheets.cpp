/*
 * Builds the cutting, boards and edge list sheets from a template worksheet. The builders at the
 * end collect and sort the rows, and a writer then copies the template, cuts out the rows between
 * its marker rows, fills the general placeholders and puts one filled block per entry back in.
 * Constant marker tables pair a key id with a function that yields its text. Markers must be
 * registered against the block before rows are filled, because filling relies on the positions
 * found then. The part list handles a second block for edge IDs itself, while the edge lists hand
 * their steps as callbacks to TemplateListSheetWriter.
 */
#include "lists/production/PartListSheets.h"

#include <functional>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/production/AVKantenInfoListe.h"
#include "lists/production/AVStueckInfo.h"
#include "lists/cutting/ListSettings.h"
#include "lists/cutting/ListTable.h"
#include "lists/production/ProductionListBuilders.h"
#include "model/partlists/IDInfoListe.h"
#include "model/partlists/TeileListe.h"

namespace {

// Marker texts come from the string resources, so the templates are searched for the resource text
// and not for the constants' names.
TXString Key(int16_t id) { return GetResourceString(kListCuttingListKeys, id); }

TXString Number(double v) { return FormatNumberText(v, false); }
TXString Length(double v) { return FormatNumberText(v, true); }
// The order number wins; the article ID stands in only when it is empty.
TXString OrderNoOrItem(const AVArtikelInfo& a) { return a.GetOrderNumber().IsEmpty() ? a.GetArticleId() : a.GetOrderNumber(); }

// ---------------------------------------------------------------------------------------------------
// The part markers in replacement order.

struct PartRow {
    // What a marker function may read for one part. It holds references only and lives within one
    // FillPartRow call, so it must not be kept beyond that.
    const AVStueckInfo& r;
    size_t index;
    const WorkshopPreferences& prefs;
    // Counts edges from 0, so T(0) is the thickness of the edge that the marker keys call edge 1.
    double T(size_t n) const { return r.GetEdge(n).GetThickness(); }
};

// Uses std::function because many of the part markers capture an edge, step or corner number,
// which a plain function pointer cannot hold.
struct PartMarker {
    int16_t id;
    std::function<TXString(const PartRow&)> value;
};

// Adds the six markers that an article has in common, with the accessor saying which article of
// the part is meant. Each lambda keeps its own copy of the accessor, so the markers stay usable
// after this call returns.
void AddArticleMarkers(std::vector<PartMarker>& m, std::function<const AVArtikelInfo&(const AVStueckInfo&)> article,
                       int16_t item, int16_t orderNo, int16_t orderNoItem, int16_t description, int16_t supplier,
                       int16_t unitPrice)
{
    m.push_back({item, [article](const PartRow& p) { return article(p.r).GetArticleId(); }});
    m.push_back({orderNo, [article](const PartRow& p) { return article(p.r).GetOrderNumber(); }});
    m.push_back({orderNoItem, [article](const PartRow& p) { return OrderNoOrItem(article(p.r)); }});
    m.push_back({description, [article](const PartRow& p) { return article(p.r).GetDescription(); }});
    m.push_back({supplier, [article](const PartRow& p) { return article(p.r).GetSupplier(); }});
    m.push_back({unitPrice, [article](const PartRow& p) { return FormatAmountText(article(p.r).GetUnitPrice()); }});
}

// Builds the whole marker list once. The order of the add calls is the order of replacement in a
// cell, and the position in the vector is what RegisterPartMarkers stores, so the list must not
// change between registering and filling.
std::vector<PartMarker> MakePartMarkers()
{
    std::vector<PartMarker> m;
    auto add = [&m](int16_t id, std::function<TXString(const PartRow&)> value) { m.push_back({id, std::move(value)}); };
    // The sequence number is the place in the sorted list counted from 1, so it has nothing to do
    // with the order in which the parts were collected.
    add(kKeySeqNo, [](const PartRow& p) { return Number(double(p.index + 1)); });
    add(kKeyItemNo, [](const PartRow& p) { return p.r.GetItemNumber(); });
    add(kKeyItemDescription, [](const PartRow& p) { return p.r.GetItemDescription(); });
    add(kKeyItemQuantity, [](const PartRow& p) { return p.r.GetItemQuantity(); });
    add(kKeyUnitName, [](const PartRow& p) { return p.r.GetUnitName(); });
    add(kKeyUnitNames, [](const PartRow& p) { return p.r.GetUnitNames(); });
    add(kKeyDescription, [](const PartRow& p) { return p.r.GetDescription(); });
    add(kKeyUnitGroup, [](const PartRow& p) { return p.r.GetUnitGroup(); });
    add(kKeyBoardItem, [](const PartRow& p) { return p.r.GetItem(); });
    add(kKeyBoardOrderNo, [](const PartRow& p) { return p.r.GetOrderNumber(); });
    add(kKeyBoardOrderNoItem, [](const PartRow& p) { return p.r.GetOrderNumberOrItem(); });
    add(kKeyBoardDescription, [](const PartRow& p) { return p.r.GetArticleDescription(); });
    add(kKeyBoardSupplier, [](const PartRow& p) { return p.r.GetSupplier(); });
    add(kKeyBoardUnitPrice, [](const PartRow& p) { return FormatAmountText(p.r.GetUnitPrice()); });
    add(kKeyPartQuantity, [](const PartRow& p) { return Number(double(p.r.GetQuantity())); });
    add(kKeyThickness, [](const PartRow& p) { return Length(p.r.GetThickness()); });
    add(kKeyFinishedLength, [](const PartRow& p) { return Length(p.r.GetLength()); });
    add(kKeyFinishedWidth, [](const PartRow& p) { return Length(p.r.GetWidth()); });
    // Edges 2 and 3 take from the length, edges 0 and 1 from the width. A part of 800 by 400 with
    // 2 on edges 0, 2 and 3 and nothing on edge 1 gives 796 by 398.
    add(kKeyFinishedMinusEdgeLength, [](const PartRow& p) { return Length(p.r.GetLength() - p.T(2) - p.T(3)); });
    add(kKeyFinishedMinusEdgeWidth, [](const PartRow& p) { return Length(p.r.GetWidth() - p.T(0) - p.T(1)); });
    // The allowance from the preferences goes on top of the size without edges: 796 with a length
    // allowance of 10 gives 806. The markers without edge deduction further down give 810 for the
    // same part of 800.
    add(kKeyFinishedMinusEdgePlusAddLength,
        [](const PartRow& p) { return Length(p.prefs.GetBoardLengthAdd() + (p.r.GetLength() - p.T(2) - p.T(3))); });
    add(kKeyFinishedMinusEdgePlusAddWidth,
        [](const PartRow& p) { return Length(p.prefs.GetBoardWidthAdd() + (p.r.GetWidth() - p.T(0) - p.T(1))); });
    add(kKeyFinishedPlusAddLength, [](const PartRow& p) { return Length(p.prefs.GetBoardLengthAdd() + p.r.GetLength()); });
    add(kKeyFinishedPlusAddWidth, [](const PartRow& p) { return Length(p.prefs.GetBoardWidthAdd() + p.r.GetWidth()); });
    // Each edge family for edges 1 to 4 before the next family.
    const struct {
        // The key id for edge 1 and the distance to the same key of the next edge.
        int16_t first, step;
        std::function<TXString(const AVArtikelInfo&)> value;
    } edgeFamilies[] = {
        {kKeyEdge1Item, 8, [](const AVArtikelInfo& a) { return a.GetArticleId(); }},
        {kKeyEdge1OrderNo, 8, [](const AVArtikelInfo& a) { return a.GetOrderNumber(); }},
        {kKeyEdge1OrderNoItem, 1, [](const AVArtikelInfo& a) { return OrderNoOrItem(a); }},
        {kKeyEdge1Description, 8, [](const AVArtikelInfo& a) { return a.GetDescription(); }},
        {kKeyEdge1Supplier, 8, [](const AVArtikelInfo& a) { return a.GetSupplier(); }},
        {kKeyEdge1UnitPrice, 8, [](const AVArtikelInfo& a) { return FormatAmountText(a.GetUnitPrice()); }},
        {kKeyEdge1Thickness, 8, [](const AVArtikelInfo& a) { return Length(a.GetThickness()); }},
        {kKeyEdge1Exists, 8, [](const AVArtikelInfo& a) { return a.GetMark(); }},
        {kKeyEdge1ID, 8, [](const AVArtikelInfo& a) { return a.GetCode(); }},
    };
    // The ids are computed, so the constants must keep their spacing. With step 8 the third edge's
    // item key is kKeyEdge1Item + 16, while the OrderNoItem keys follow one another directly and
    // use step 1. The value function is copied into each marker because the family array ends with
    // this function.
    for (const auto& f : edgeFamilies)
        for (size_t n = 0; n < 4; ++n)
            add(int16_t(f.first + f.step * int16_t(n)), [value = f.value, n](const PartRow& p) { return value(p.r.GetEdge(n)); });
    const struct {
        // The index passed to GetCovering: 0 fills the inner covering's keys, 1 the outer one's.
        size_t n;
        int16_t item, orderNo, orderNoItem, description, supplier, unitPrice, quantity, length, width;
    } coverings[] = {
        {0, kKeyInnerCoveringItem, kKeyInnerCoveringOrderNo, kKeyInnerCoveringOrderNoItem, kKeyInnerCoveringDescription,
         kKeyInnerCoveringSupplier, kKeyInnerCoveringUnitPrice, kKeyInnerCoveringQuantity, kKeyInnerCoveringLength,
         kKeyInnerCoveringWidth},
        {1, kKeyOuterCoveringItem, kKeyOuterCoveringOrderNo, kKeyOuterCoveringOrderNoItem, kKeyOuterCoveringDescription,
         kKeyOuterCoveringSupplier, kKeyOuterCoveringUnitPrice, kKeyOuterCoveringQuantity, kKeyOuterCoveringLength,
         kKeyOuterCoveringWidth},
    };
    for (const auto& c : coverings) {
        const size_t n = c.n;
        // The return type has to be written out. A deduced one would be a value, and the
        // std::function would then hand back a reference to a temporary that is already gone.
        AddArticleMarkers(m, [n](const AVStueckInfo& r) -> const AVArtikelInfo& { return r.GetCovering(n); }, c.item,
                          c.orderNo, c.orderNoItem, c.description, c.supplier, c.unitPrice);
        // A covering is needed once per part, so its quantity is read from the part and not from
        // the covering.
        add(c.quantity, [](const PartRow& p) { return Number(double(p.r.GetQuantity())); });
        // The size is the part's finished length plus the covering allowance, so 800 with an
        // allowance of 20 gives 820. The covering's article ID is passed along as the name the
        // formatter's result depends on.
        add(c.length, [n](const PartRow& p) {
            return FormatNumberTextIfNamed(p.r.GetCovering(n).GetArticleId(), p.prefs.GetCoveringLengthAdd() + p.r.GetLength(), true);
        });
        add(c.width, [n](const PartRow& p) {
            return FormatNumberTextIfNamed(p.r.GetCovering(n).GetArticleId(), p.prefs.GetCoveringWidthAdd() + p.r.GetWidth(), true);
        });
    }
    // Each finishing-step family for steps 1 to 3 before the next family.
    const struct {
        // Works as for the edges, but the keys of one finishing step lie 5 apart: the supplier key
        // of the third step is the first one plus 10.
        int16_t first, step;
        std::function<TXString(const AVArtikelInfo&)> value;
    } stepFamilies[] = {
        {kKeyFinishingStep1Item, 5, [](const AVArtikelInfo& a) { return a.GetArticleId(); }},
        {kKeyFinishingStep1OrderNo, 5, [](const AVArtikelInfo& a) { return a.GetOrderNumber(); }},
        {kKeyFinishingStep1OrderNoItem, 1, [](const AVArtikelInfo& a) { return OrderNoOrItem(a); }},
        {kKeyFinishingStep1Description, 5, [](const AVArtikelInfo& a) { return a.GetDescription(); }},
        {kKeyFinishingStep1Supplier, 5, [](const AVArtikelInfo& a) { return a.GetSupplier(); }},
        {kKeyFinishingStep1UnitPrice, 5, [](const AVArtikelInfo& a) { return FormatAmountText(a.GetUnitPrice()); }},
    };
    for (const auto& f : stepFamilies)
        for (size_t n = 0; n < 3; ++n)
            add(int16_t(f.first + f.step * int16_t(n)),
                [value = f.value, n](const PartRow& p) { return value(p.r.GetFinishingStep(n)); });
    add(kKeyComment, [](const PartRow& p) { return p.r.GetComment(); });
    // From here on each property has its own run of consecutive ids, so n is simply added to the
    // first. There are four corner cuts and eight machinings per part, and the loop bounds must
    // match both the ids and what the part record can be asked for.
    for (size_t n = 0; n < 4; ++n)
        add(int16_t(kKeyPositionChamfer1 + n), [n](const PartRow& p) { return p.r.GetCornerCut(n).position; });
    for (size_t n = 0; n < 4; ++n)
        add(int16_t(kKeyValueXChamfer1 + n), [n](const PartRow& p) { return Length(p.r.GetCornerCut(n).x); });
    for (size_t n = 0; n < 4; ++n)
        add(int16_t(kKeyValueYChamfer1 + n), [n](const PartRow& p) { return Length(p.r.GetCornerCut(n).y); });
    for (size_t n = 0; n < 4; ++n)
        add(int16_t(kKeyAngleXChamfer1 + n), [n](const PartRow& p) { return Number(p.r.GetCornerCut(n).angleX); });
    for (size_t n = 0; n < 4; ++n)
        add(int16_t(kKeyAngleYChamfer1 + n), [n](const PartRow& p) { return Number(p.r.GetCornerCut(n).angleY); });
    // The kind of machining is put in as the text the record holds; only the sizes and angles
    // below are formatted as numbers.
    for (size_t n = 0; n < 8; ++n)
        add(int16_t(kKeyMilling1 + n), [n](const PartRow& p) { return p.r.GetMachining(n).kind; });
    for (size_t n = 0; n < 8; ++n)
        add(int16_t(kKeyPositionMilling1 + n), [n](const PartRow& p) { return p.r.GetMachining(n).position; });
    for (size_t n = 0; n < 8; ++n)
        add(int16_t(kKeyValueXMilling1 + n), [n](const PartRow& p) { return Length(p.r.GetMachining(n).x); });
    for (size_t n = 0; n < 8; ++n)
        add(int16_t(kKeyValueYMilling1 + n), [n](const PartRow& p) { return Length(p.r.GetMachining(n).y); });
    for (size_t n = 0; n < 8; ++n)
        add(int16_t(kKeyDistanceMilling1 + n), [n](const PartRow& p) { return Length(p.r.GetMachining(n).distance); });
    for (size_t n = 0; n < 8; ++n)
        add(int16_t(kKeyAngleMilling1 + n), [n](const PartRow& p) { return Number(p.r.GetMachining(n).angle); });
    add(kKeyUnitID, [](const PartRow& p) { return p.r.GetUnitId(); });
    add(kKeyPartID, [](const PartRow& p) { return p.r.GetPartId(); });
    add(kKeyUnitWidth, [](const PartRow& p) { return Length(p.r.GetUnitWidth()); });
    add(kKeyUnitHeight, [](const PartRow& p) { return Length(p.r.GetUnitHeight()); });
    add(kKeyUnitDepth, [](const PartRow& p) { return Length(p.r.GetUnitDepth()); });
    return m;
}

const std::vector<PartMarker>& PartMarkers()
{
    // Built at the first call and shared by all writers afterwards. Registering and filling both
    // go through this function, which is what makes a stored marker index mean the same marker in
    // both.
    static const std::vector<PartMarker> markers = MakePartMarkers();
    return markers;
}

// The edge-ID markers in replacement order.
struct EdgeIdMarker {
    int16_t id;
    // The second argument is the entry's index from 0. A plain pointer is enough because these
    // functions capture nothing, and it lets the table be constexpr.
    TXString (*value)(const IDInfo&, size_t);
};
// The thickness is taken from the entry's amount field.
constexpr EdgeIdMarker kEdgeIdMarkers[] = {
    {kKeySeqNoEdgeID, [](const IDInfo&, size_t j) { return Number(double(j + 1)); }},
    {kKeyEdgeID, [](const IDInfo& e, size_t) { return e.GetListCode(); }},
    {kKeyEdgeIDItem, [](const IDInfo& e, size_t) { return e.GetId(); }},
    {kKeyEdgeIDOrderNo, [](const IDInfo& e, size_t) { return e.GetOrderNumber(); }},
    {kKeyEdgeIDThickness, [](const IDInfo& e, size_t) { return Length(e.GetAmount()); }},
    {kKeyEdgeIDSupplier, [](const IDInfo& e, size_t) { return e.GetSupplier(); }},
};

// The markers of an edge-list row in replacement order.
struct EdgeMarker {
    int16_t id;
    // The row and its index from 0; only the sequence number uses the index.
    TXString (*value)(const AVStueckInfo&, size_t);
};
// Waste is a percentage added to the length: waste 10 on a length of 5000 gives (10 + 100) * 5000
// / 100 = 5500. The plain and the total size markers read the same fields of the row, so any
// adding up must have happened before the rows arrive here.
constexpr EdgeMarker kEdgeMarkers[] = {
    {kKeySeqNo, [](const AVStueckInfo&, size_t i) { return Number(double(i + 1)); }},
    {kKeyItemNo, [](const AVStueckInfo& r, size_t) { return r.GetItemNumber(); }},
    {kKeyItemDescription, [](const AVStueckInfo& r, size_t) { return r.GetItemDescription(); }},
    {kKeyItemQuantity, [](const AVStueckInfo& r, size_t) { return r.GetItemQuantity(); }},
    {kKeyUnitName, [](const AVStueckInfo& r, size_t) { return r.GetUnitName(); }},
    {kKeyDescription, [](const AVStueckInfo& r, size_t) { return r.GetDescription(); }},
    {kKeyEdgeItem, [](const AVStueckInfo& r, size_t) { return r.GetItem(); }},
    {kKeyEdgeOrderNo, [](const AVStueckInfo& r, size_t) { return r.GetOrderNumber(); }},
    {kKeyEdgeOrderNoItem, [](const AVStueckInfo& r, size_t) { return r.GetOrderNumberOrItem(); }},
    {kKeyEdgeDescription, [](const AVStueckInfo& r, size_t) { return r.GetArticleDescription(); }},
    {kKeyEdgeSupplier, [](const AVStueckInfo& r, size_t) { return r.GetSupplier(); }},
    {kKeyEdgeWaste, [](const AVStueckInfo& r, size_t) { return Number(r.GetWaste()); }},
    {kKeyEdgeUnitPrice, [](const AVStueckInfo& r, size_t) { return FormatAmountText(r.GetUnitPrice()); }},
    {kKeyEdgeQuantity, [](const AVStueckInfo& r, size_t) { return Number(double(r.GetQuantity())); }},
    {kKeyEdgeLength, [](const AVStueckInfo& r, size_t) { return Length(r.GetLength()); }},
    {kKeyEdgeWidth, [](const AVStueckInfo& r, size_t) { return Length(r.GetWidth()); }},
    {kKeyEdgeThickness, [](const AVStueckInfo& r, size_t) { return Length(r.GetThickness()); }},
    {kKeyEdgeTotalLength, [](const AVStueckInfo& r, size_t) { return Length(r.GetLength()); }},
    {kKeyEdgeTotalLengthPlusWaste,
     [](const AVStueckInfo& r, size_t) { return Length((r.GetWaste() + 100) * r.GetLength() / 100); }},
    {kKeyEdgeTotalWidth, [](const AVStueckInfo& r, size_t) { return Length(r.GetWidth()); }},
    {kKeyEdgeTotalThickness, [](const AVStueckInfo& r, size_t) { return Length(r.GetThickness()); }},
    {kKeyUnitWidth, [](const AVStueckInfo& r, size_t) { return Length(r.GetUnitWidth()); }},
    {kKeyUnitHeight, [](const AVStueckInfo& r, size_t) { return Length(r.GetUnitHeight()); }},
    {kKeyUnitDepth, [](const AVStueckInfo& r, size_t) { return Length(r.GetUnitDepth()); }},
};

// ---------------------------------------------------------------------------------------------------
// The template layout shared by the list sheets.

void SetOutputSettings(ListTable& output, const ListTable& templateTable, const TXString& name, bool overwrite,
                       bool show)
{
    // Header, footer and sheet options are carried over from the template, while the name,
    // overwrite and show come from the caller. The four fixed numbers are the same for every sheet
    // made here.
    output.SetSettings(name, overwrite, show, templateTable.GetSheetOption83(), 100, 100, 1000, 600,
                       templateTable.GetSheetOption82(), templateTable.GetSheetOption84(),
                       templateTable.GetSheetOption85(), templateTable.GetSheetValue88(),
                       templateTable.GetSheetValue89(), templateTable.GetSheetValue90(),
                       templateTable.GetSheetValue91(), templateTable.GetHeaderText(), templateTable.GetFooterText());
}

// The rows between the two marker rows of the template (none when the end lies before the start).
void CopyBlock(const ListTable& templateTable, int16_t startKey, int16_t endKey, ListTable& block)
{
    const int32_t start = templateTable.FindRow(Key(startKey));
    const int32_t end = templateTable.FindRow(Key(endKey));
    // Takes the first and the last row, both included: markers in rows 7 and 9 copy row 8 alone,
    // and markers in rows 7 and 8 ask for 8 to 7, which is no row.
    templateTable.CopyRowsTo(start + 1, end - 1, block);
}

// In the output, the rows between the start and the end row. Both marker rows stay until the filled rows
// are in, so a total over a range from one marker row to the other ("=SUM(C7..C9)") grows with them.
void CutBlock(ListTable& output, int16_t startKey, int16_t endKey)
{
    const int32_t start = output.FindRow(Key(startKey));
    const int32_t end = output.FindRow(Key(endKey));
    // Unlike CopyRowsTo this takes a count as its second number: markers in rows 7 and 9 remove 9
    // - 7 - 1 = 1 row from row 8 on.
    output.RemoveRows(start + 1, end - start - 1);
}

// One copy of the block per row, filled, without its empty inner rows, in one table.
template <class Fill>
void FillCopies(const ListTable& block, size_t count, ListTable& accumulator, Fill fill)
{
    // Without this an empty block would ask for the rows 0 to -1. It also means that the fill
    // function is not called at all for a block the template does not have.
    if (block.GetRowCount() == 0)
        return;
    for (size_t i = 0; i < count; ++i) {
        // A fresh copy for each entry, since filling overwrites the markers that the next entry
        // needs.
        ListTable copy;
        block.CopyRowsTo(0, block.GetRowCount() - 1, copy);
        fill(copy, i);
        // Must follow the fill: whether a row is empty shows only once its markers have their
        // values, and the registered positions count the rows of the full block.
        copy.RemoveEmptyRows();
        accumulator.AppendRowsOf(copy);
    }
}

void InsertAfterMarker(ListTable& output, int16_t key, const ListTable& rows)
{
    // With no rows the marker is not looked up, so a template without this block passes through
    // untouched.
    if (rows.GetRowCount() > 0)
        output.InsertRowsOf(output.FindRow(Key(key)) + 1, rows);
}

// The end row that follows the start row and the rows inserted after it.
void DeleteEndRow(ListTable& output, int16_t startKey, int16_t endKey, const ListTable& inserted)
{
    // The place is counted, not searched: a start row at 7 with 5 inserted rows puts the end row
    // at 7 + 1 + 5 = 13. It relies on the start row still being there and on the rows having been
    // inserted directly after it.
    const int32_t end = output.FindRow(Key(startKey)) + 1 + inserted.GetRowCount();
    // The row goes only if its first cell really holds the end marker, so an ordinary template row
    // in that place is kept.
    if (output.GetCellText(end, 0) == Key(endKey))
        output.RemoveRows(end, 1);
}

void DeleteMarkerRow(ListTable& output, int16_t key) { output.RemoveRows(output.FindRow(Key(key)), 1); }

}  // namespace

// ---------------------------------------------------------------------------------------------------

void CuttingListSheetWriter::FillPartList(ListTable& output, const ListTable& templateTable,
                                          const CuttingListContents& contents, const WorkshopPreferences& prefs,
                                          const TXString& title, const TXString& name, const TXString& unitGroup,
                                          bool overwrite, bool show)
{
    // Comes first because it sets fTitle, which the next line passes on as the sheet name.
    SetTitle(title, name, unitGroup);
    SetOutputSettings(output, templateTable, fTitle, overwrite, show);
    SetUnitGroupFilter(unitGroup);
    ListTable listBlock, edgeIdBlock;
    CopyBlock(templateTable, kKeyTemplateListStart, kKeyTemplateListEnd, listBlock);
    // The edge ID block is optional. When its start marker is missing, edgeIdBlock stays empty and
    // no edge ID rows are made later.
    const bool hasEdgeIdBlock = templateTable.FindRow(Key(kKeyEdgeIdListStart)) >= 0;
    if (hasEdgeIdBlock)
        CopyBlock(templateTable, kKeyEdgeIdListStart, kKeyEdgeIdListEnd, edgeIdBlock);
    // The output starts as the whole template, both blocks and their marker rows included, and is
    // then cut. The blocks are taken from the untouched template, so the cuts cannot affect them.
    templateTable.CopyRowsTo(0, templateTable.GetRowCount() - 1, output);
    CutBlock(output, kKeyTemplateListStart, kKeyTemplateListEnd);
    // A stray end row without its start row cuts nothing: the header above it stays.
    if (output.FindRow(Key(kKeyEdgeIdListStart)) >= 0)
        CutBlock(output, kKeyEdgeIdListStart, kKeyEdgeIdListEnd);
    FillPartRows(output, listBlock, edgeIdBlock, contents, prefs);
}

void CuttingListSheetWriter::FillPartRows(ListTable& output, const ListTable& listBlock, const ListTable& edgeIdBlock,
                                          const CuttingListContents& contents, const WorkshopPreferences& prefs)
{
    // The output must have had its blocks cut and still hold the marker rows. The general
    // placeholders are filled before any list row goes in, so they are replaced only in the text
    // around the list and text coming from a part is not searched for them.
    IndexPlaceholders(output);
    RegisterPartMarkers(listBlock);
    RegisterEdgeIdMarkers(edgeIdBlock);
    FillPlaceholders(output, prefs);

    const AVStueckInfoListe& rows = contents.GetRows();
    // Rows are gathered in tables of their own and inserted in one go, so positions in the output
    // do not shift while entries are being filled.
    ListTable partRows, edgeIdRows;
    FillCopies(listBlock, rows.GetCount(), partRows,
               [&](ListTable& copy, size_t i) { FillPartRow(copy, *rows.GetAt(i), i, prefs); });
    FillCopies(edgeIdBlock, contents.EdgeIdCount(), edgeIdRows,
               [&](ListTable& copy, size_t j) { FillEdgeIdRow(copy, contents.GetEdgeId(j), j); });
    // The steps below depend on their order. Rows go in while both marker rows stand, the end row
    // is then found by counting from the start row, and the start row goes last because everything
    // before is located by it.
    InsertAfterMarker(output, kKeyTemplateListStart, partRows);
    InsertAfterMarker(output, kKeyEdgeIdListStart, edgeIdRows);
    DeleteEndRow(output, kKeyTemplateListStart, kKeyTemplateListEnd, partRows);
    if (output.FindRow(Key(kKeyEdgeIdListStart)) >= 0)
        DeleteEndRow(output, kKeyEdgeIdListStart, kKeyEdgeIdListEnd, edgeIdRows);
    DeleteMarkerRow(output, kKeyTemplateListStart);
    DeleteMarkerRow(output, kKeyEdgeIdListStart);
}

void CuttingListSheetWriter::RegisterPartMarkers(const ListTable& listBlock)
{
    // Drops the entries of an earlier block, whose positions would not fit this one.
    fPartMarkerEntries.clear();
    const std::vector<PartMarker>& markers = PartMarkers();
    for (const PartMarker& m : markers)
        IndexPlaceholder(Key(m.id), listBlock);
    // Only the markers that stand in the block cost anything per row.
    for (size_t i = 0; i < markers.size(); ++i)
        if (const TemplatePlaceholder* entry = FindPlaceholder(Key(markers[i].id)); entry && !entry->positions.empty())
            fPartMarkerEntries.emplace_back(i, size_t(entry - fPlaceholders.data()));
}

void CuttingListSheetWriter::FillPartRow(ListTable& blockCopy, const AVStueckInfo& record, size_t index,
                                         const WorkshopPreferences& prefs)
{
    const std::vector<PartMarker>& markers = PartMarkers();
    const PartRow row{record, index, prefs};
    for (const auto& [marker, entry] : fPartMarkerEntries) {
        // Skips an entry that no longer lies within the placeholder list.
        if (entry >= fPlaceholders.size())
            continue;
        const TemplatePlaceholder& e = fPlaceholders[entry];
        // Computed once per marker and part, then written to each place where the marker stands in
        // the block.
        const TXString value = markers[marker].value(row);
        // The positions were found in the list block. They fit the copy because it still has all
        // of the block's rows at this point.
        for (const TemplatePlaceholder::Position& at : e.positions)
            ReplaceInCell(blockCopy, at, e.text, value);
    }
}

// No list of used markers is kept as for the parts; FillEdgeIdRow simply tries each of these few
// keys on every copy.
void CuttingListSheetWriter::RegisterEdgeIdMarkers(const ListTable& edgeIdBlock)
{
    for (const EdgeIdMarker& m : kEdgeIdMarkers)
        IndexPlaceholder(Key(m.id), edgeIdBlock);
}

void CuttingListSheetWriter::FillEdgeIdRow(ListTable& blockCopy, IDInfo entry, size_t index)
{
    // Works by key text, so a marker the template leaves out costs a lookup but needs no special
    // case.
    for (const EdgeIdMarker& m : kEdgeIdMarkers)
        ReplacePlaceholder(blockCopy, Key(m.id), m.value(entry, index));
}

// ---------------------------------------------------------------------------------------------------

void EdgeListSheetWriter::FillEdgeList(ListTable& output, const ListTable& templateTable,
                                       const AVKantenInfoListe& edges, const WorkshopPreferences& prefs,
                                       const TXString& title, const TXString& name, const TXString& unitGroup,
                                       bool overwrite, bool show)
{
    const AVStueckInfoListe& rows = edges.GetRows();
    // Passes the two steps that are particular to edge lists as callbacks. They refer to local
    // variables, which holds because both are run before FillTemplateList returns. The unit group
    // goes by address, since a null pointer there stands for a list without one.
    FillTemplateList(
        output, templateTable, prefs, title, name, &unitGroup, overwrite, show, rows.GetCount(),
        [this](const ListTable& block) { RegisterEdgeMarkers(block); },
        [&](ListTable& copy, size_t i) { FillEdgeRow(copy, *rows.GetAt(i), i); });
}

void EdgeListSheetWriter::FillEdgeRows(ListTable& output, const ListTable& listBlock, const AVKantenInfoListe& edges,
                                       const WorkshopPreferences& prefs)
{
    const AVStueckInfoListe& rows = edges.GetRows();
    // Joins the same path one step later, for an output that already holds the template with its
    // list block cut out and that block given separately. The title, sheet settings and unit group
    // filter are left as they are.
    FillTemplateRows(
        output, listBlock, prefs, rows.GetCount(), [this](const ListTable& block) { RegisterEdgeMarkers(block); },
        [&](ListTable& copy, size_t i) { FillEdgeRow(copy, *rows.GetAt(i), i); });
}

void EdgeListSheetWriter::RegisterEdgeMarkers(const ListTable& listBlock)
{
    // Registers each key, also those the template does not use; FillEdgeRow sorts these out by
    // their empty position list.
    for (const EdgeMarker& m : kEdgeMarkers)
        IndexPlaceholder(Key(m.id), listBlock);
}

void EdgeListSheetWriter::FillEdgeRow(ListTable& blockCopy, const AVStueckInfo& row, size_t index)
{
    // The test comes before the value function, so no text is formatted for markers that are
    // absent from the block.
    for (const EdgeMarker& m : kEdgeMarkers)
        if (const TemplatePlaceholder* entry = FindPlaceholder(Key(m.id)); entry && !entry->positions.empty())
            ReplacePlaceholder(blockCopy, entry->text, m.value(row, index));
}

// ---------------------------------------------------------------------------------------------------

void TemplateListSheetWriter::FillTemplateList(ListTable& output, const ListTable& templateTable,
                                               const WorkshopPreferences& prefs, const TXString& title,
                                               const TXString& name, const TXString* unitGroup, bool overwrite,
                                               bool show, size_t rowCount,
                                               const std::function<void(const ListTable&)>& registerMarkers,
                                               const std::function<void(ListTable&, size_t)>& fillRow)
{
    // A null unit group gives a title without one and leaves the filter unset. An empty but
    // existing group is different: it still reaches SetUnitGroupFilter.
    SetTitle(title, name, unitGroup ? *unitGroup : TXString());
    SetOutputSettings(output, templateTable, fTitle, overwrite, show);
    if (unitGroup)
        SetUnitGroupFilter(*unitGroup);
    ListTable listBlock;
    CopyBlock(templateTable, kKeyTemplateListStart, kKeyTemplateListEnd, listBlock);
    // The block is saved from the template first, then the output gets the full template and loses
    // the block. Both marker rows remain, as FillTemplateRows needs them to find the place of the
    // rows.
    templateTable.CopyRowsTo(0, templateTable.GetRowCount() - 1, output);
    CutBlock(output, kKeyTemplateListStart, kKeyTemplateListEnd);
    FillTemplateRows(output, listBlock, prefs, rowCount, registerMarkers, fillRow);
}

void TemplateListSheetWriter::FillTemplateRows(ListTable& output, const ListTable& listBlock,
                                               const WorkshopPreferences& prefs, size_t rowCount,
                                               const std::function<void(const ListTable&)>& registerMarkers,
                                               const std::function<void(ListTable&, size_t)>& fillRow)
{
    // The order is fixed: the output's own placeholders are indexed, the block's markers are
    // registered, and only then is the surrounding text filled. fillRow may count on
    // registerMarkers having run for the same block.
    IndexPlaceholders(output);
    registerMarkers(listBlock);
    FillPlaceholders(output, prefs);
    ListTable rows;
    // fillRow is called for the indexes 0 to rowCount - 1 in order, and not at all when the block
    // is empty.
    FillCopies(listBlock, rowCount, rows, fillRow);
    InsertAfterMarker(output, kKeyTemplateListStart, rows);
    // Still needs the start row as its anchor, which is why that row is deleted after it.
    DeleteEndRow(output, kKeyTemplateListStart, kKeyTemplateListEnd, rows);
    DeleteMarkerRow(output, kKeyTemplateListStart);
}

// ---------------------------------------------------------------------------------------------------
// Sheet builders

namespace {

void BuildPartListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                        const WorkshopPreferences& prefs, const TXString& name, const TXString& supplier,
                        int16_t title)
{
    CuttingListContents contents;
    // Parts are collected for the given supplier text, and the template is passed along as well,
    // so the contents belong to this template only.
    contents.CollectParts(parts, templateTable, supplier);
    // Sorted before the writer sees the rows, because the sequence numbers are given out by
    // position while filling.
    contents.GetRows().Sort(settings.sort1, settings.sort2, settings.sort3);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    ListTable table;
    // The position numbers are those of the same parts list the rows come from.
    CuttingListSheetWriter writer(projectId, commission, construction, parts.GetPositionNumbers());
    writer.FillPartList(table, templateTable, contents, prefs, GetListString(title), name, settings.unitGroup,
                        settings.overwrite, settings.show);
    // The table is complete here; up to this call the work is done on the ListTable alone.
    writer.WriteWorksheet(table);
}

void BuildEdgeListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                        const WorkshopPreferences& prefs, const TXString& name, bool sumLengths, int16_t title)
{
    AVKantenInfoListe edges;
    // The flag separates the two edge lists: it is false for the single list and true for the
    // total list, and everything after this call is the same for both.
    edges.CollectEdges(parts, settings.supplier, sumLengths);
    edges.GetRows().Sort(settings.sort1, settings.sort2, settings.sort3);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    ListTable table;
    EdgeListSheetWriter writer(projectId, commission, construction, parts.GetPositionNumbers());
    writer.FillEdgeList(table, templateTable, edges, prefs, GetListString(title), name, settings.unitGroup,
                        settings.overwrite, settings.show);
    writer.WriteWorksheet(table);
}

}  // namespace

void BuildCuttingListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                           const WorkshopPreferences& prefs, const TXString& name)
{
    // Passes the text of the "all suppliers" choice instead of settings.supplier, so a supplier
    // chosen in the settings is not applied to the cutting list.
    BuildPartListSheet(templateTable, parts, settings, prefs, name, GetControlString(kCtlAllSupplierChoice),
                       kListCuttingListTitle);
}

void BuildBoardsListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                          const WorkshopPreferences& prefs, const TXString& name)
{
    // Differs from the cutting list only in its title and in passing on the supplier chosen in the
    // settings.
    BuildPartListSheet(templateTable, parts, settings, prefs, name, settings.supplier, kListBoardsListTitle);
}

void BuildEdgeSingleListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                              const WorkshopPreferences& prefs, const TXString& name)
{
    BuildEdgeListSheet(templateTable, parts, settings, prefs, name, false, kListEdgeSingleTitle);
}

void BuildEdgeTotalListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                             const WorkshopPreferences& prefs, const TXString& name)
{
    BuildEdgeListSheet(templateTable, parts, settings, prefs, name, true, kListEdgeTotalTitle);
}
