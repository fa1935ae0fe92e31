/*
 * Turns the edges of parts into list rows and merges equal ones as they arrive. CollectEdges feeds
 * the four edges of each part that is no fitting to AddEdge, which looks up the article, applies
 * the supplier filter and passes a record to AddOrMerge. There the key from RowKey finds an equal
 * row through fRowIndex. fSumLengths decides both which rows are equal and which figure grows, so
 * it has to be set before records are added.
 */
#include "lists/production/AVKantenInfoListe.h"

#include "core/text/RowKeys.h"
#include "database/tables/Kanten.h"
#include "model/records/Teil.h"
#include "model/partlists/TeileListe.h"

void AVKantenInfoListe::CollectEdges(const TeileListe& parts, const TXString& supplierFilter, bool sumLengths)
{
    Kanten catalogue;
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& p = *parts.GetAt(i);
        if (p.IsFitting())
            continue;
        SetSumLengths(sumLengths);
        const TXString edges[] = {p.GetEdge1(), p.GetEdge2(), p.GetEdge3(), p.GetEdge4()};
        const double thicknesses[] = {p.GetEdge1Thickness(), p.GetEdge2Thickness(), p.GetEdge3Thickness(),
                                      p.GetEdge4Thickness()};
        // Edges 1 and 2 run along the part's length, 3 and 4 along its width: a part of 800 by 400
        // gives 800, 800, 400, 400. The part's depth becomes the band width.
        for (size_t n = 0; n < 4; ++n)
            AddEdge(catalogue, edges[n], n < 2 ? p.GetLength() : p.GetWidth(), p.GetDepth(), thicknesses[n],
                    p.GetQuantity(), p.GetUnitGroupName(), p.GetUnitWidth(), p.GetUnitHeight(), p.GetUnitDepth(),
                    supplierFilter);
    }
}

void AVKantenInfoListe::AddEdge(SalesInfoInterface& catalogue, const TXString& article, double length, double width,
                                double thickness, int32_t quantity, const TXString& unitGroup, double unitWidth,
                                double unitHeight, double unitDepth, const TXString& supplierFilter)
{
    if (article.IsEmpty())
        return;
    AVStueckInfo record;
    TXString supplier;
    // An article that is not found keeps an empty supplier and still has to pass the filter below.
    if (catalogue.FindById(article)) {
        record.SetBoardCatalogueData(catalogue.GetDescription(), catalogue.GetOrderNumber(), catalogue.GetSupplier(),
                                     catalogue.GetCost(), catalogue.GetWaste());
        supplier = catalogue.GetSupplier();
    }
    if (!MatchesSupplierFilter(supplierFilter, supplier))
        return;
    // A running-metre row orders the edging of every piece: the length counts once per part.
    const double rowLength = fSumLengths ? length * quantity : length;
    // Four pieces of 500 enter as length 2000 when lengths are summed, otherwise as length 500
    // with quantity 4.
    record.SetRow({}, {}, {}, {}, article, unitGroup, {}, rowLength, width, thickness, quantity, unitWidth, unitHeight,
                  unitDepth);
    AddOrMerge(record);
}

// Must cover the same fields as IsSameEdgeRow. An empty result means that a number gave no key;
// such a row is appended and never merged through the index.
std::string AVKantenInfoListe::RowKey(const AVStueckInfo& r) const
{
    std::string key;
    AppendTextKey(key, r.GetDescription());
    AppendTextKey(key, r.GetOrderNumberOrItem());
    bool numbers = AppendNumberKey(key, r.GetWidth()) && AppendNumberKey(key, r.GetThickness());
    if (!fSumLengths)
        numbers = numbers && AppendNumberKey(key, r.GetLength());
    return numbers ? key : std::string();
}

bool AVKantenInfoListe::IsSameEdgeRow(const AVStueckInfo& row, const AVStueckInfo& record) const
{
    // Keyed by order number; an article the catalogue does not know by itself, so that two such
    // articles are not listed as the first one.
    return row.GetDescription() == record.GetDescription() &&
           row.GetOrderNumberOrItem() == record.GetOrderNumberOrItem() &&
           row.GetWidth() == record.GetWidth() && row.GetThickness() == record.GetThickness() &&
           (fSumLengths || row.GetLength() == record.GetLength());
}

int64_t AVKantenInfoListe::FindEqualRow(const AVStueckInfo& record) const
{
    for (size_t i = 0; i < fRows.GetCount(); ++i)
        if (IsSameEdgeRow(*fRows.GetAt(i), record))
            return int64_t(i);
    return -1;
}

// Bypasses the index; the changed row count makes the next AddOrMerge rebuild it.
void AVKantenInfoListe::AppendCopy(const AVStueckInfo& record) { fRows.Append(new AVStueckInfo(record)); }

// Alters only the figure that is not part of the key in the current mode, so the index stays
// valid.
void AVKantenInfoListe::MergeIntoRow(const AVStueckInfo& record, size_t row)
{
    AVStueckInfo* target = fRows.GetAt(row);
    if (!target)
        return;
    if (fSumLengths)
        target->SetLength(target->GetLength() + record.GetLength());
    else
        target->SetQuantity(target->GetQuantity() + record.GetQuantity());
}

void AVKantenInfoListe::AddOrMerge(const AVStueckInfo& record)
{
    // The index follows the rows this list adds; rows that came another way or a changed mode make it anew.
    if (fIndexedSum != fSumLengths || fIndexedCount != fRows.GetCount()) {
        fRowIndex.clear();
        for (size_t i = 0; i < fRows.GetCount(); ++i) {
            std::string key = RowKey(*fRows.GetAt(i));
            // try_emplace keeps the first row of a key, so later pieces merge into the earliest
            // equal row.
            if (!key.empty())
                fRowIndex.try_emplace(std::move(key), fRows.GetAt(i));
        }
        fIndexedSum = fSumLengths;
        fIndexedCount = fRows.GetCount();
    }
    std::string key = RowKey(record);
    if (!key.empty()) {
        const auto found = fRowIndex.find(key);
        if (found != fRowIndex.end()) {
            // Without summing, pieces of equal length with quantities 2 and 3 become one row with
            // quantity 5.
            AVStueckInfo* row = found->second;
            if (fSumLengths)
                row->SetLength(row->GetLength() + record.GetLength());
            else
                row->SetQuantity(row->GetQuantity() + record.GetQuantity());
            return;
        }
    }
    auto* copy = new AVStueckInfo(record);
    fRows.Append(copy);
    // Keeps the count in step with the append; otherwise every following call would rebuild the
    // index.
    fIndexedCount = fRows.GetCount();
    if (!key.empty())
        fRowIndex.try_emplace(std::move(key), copy);
}
