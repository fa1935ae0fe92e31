// The coverings and fittings lists of the part record list: one entry per article and size, merged
// through a hash of the match key so that a large job does not compare every entry with every other.

#include <limits>
#include <memory>

#include "core/text/RowKeys.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/AVStueckInfo.h"
#include "model/materials/Belaege.h"
#include "model/records/Teil.h"
#include "model/partlists/TeileListe.h"

// Adds in 64 bits, where two int32 values cannot overflow, and clamps before narrowing back:
// 2147483647 + 1 stays 2147483647 instead of turning negative.
int32_t AddCounts(int32_t a, int32_t b)
{
    const int64_t sum = int64_t(a) + int64_t(b);
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

// Walks the parts once and hands both covering ids of each board part to AddCovering, which drops
// empty ids and merges equal entries. A board with quantity 3 and the same covering on both faces
// therefore ends as one row with quantity 6.
void AVStueckInfoListe::FillCoverings(const TeileListe& parts, const TXString& supplierFilter)
{
    // One catalogue object serves the whole run. AddCovering moves it to another article with each
    // FindById, so its getters are read straight after a successful search.
    Belaege coverings;
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& p = *parts.GetAt(i);
        if (p.IsFitting())
            continue;
        for (const TXString& id : {p.GetCovering1(), p.GetCovering2()})
            AddCovering(coverings, p.GetUnitName(), p.GetUnitWidth(), p.GetUnitHeight(), p.GetUnitDepth(),
                        p.GetPositionNumber(), p.GetPositionName(), p.GetPositionQuantity(), id, p.GetLength(),
                        p.GetWidth(), p.GetQuantity(), p.GetDescription(), supplierFilter);
    }
}

// Builds one candidate row on the stack and passes it on to be merged or copied. The thickness is
// given as 0, so these rows differ in length and width only. The unit group is empty too, so a
// part without a description gets an empty one.
void AVStueckInfoListe::AddCovering(SalesInfoInterface& coverings, const TXString& unitName, double unitWidth,
                                    double unitHeight, double unitDepth, const TXString& itemNumber,
                                    const TXString& itemDescription, const TXString& itemQuantity,
                                    const TXString& coveringId, double length, double width, int32_t quantity,
                                    const TXString& description, const TXString& supplierFilter)
{
    if (coveringId.IsEmpty())
        return;
    AVStueckInfo entry;
    // Stays empty when the catalogue does not know the id. Such an article is then listed only
    // under a filter that lets an empty supplier through, such as "All".
    TXString supplier;
    if (coverings.FindById(coveringId)) {
        supplier = coverings.GetSupplier();
        entry.SetBoardCatalogueData(coverings.GetDescription(), coverings.GetOrderNumber(), supplier,
                                    coverings.GetCost(), coverings.GetWaste());
    }
    if (!MatchesSupplierFilter(supplierFilter, supplier))
        return;
    entry.SetRow(unitName, itemNumber, itemDescription, itemQuantity, coveringId, {}, description, length, width, 0,
                 quantity, unitWidth, unitHeight, unitDepth);
    AddOrMergeCovering(entry);
}

// An article without an order number (one the catalogue does not know) goes by its id: two such articles
// are not listed as the first one.
bool AVStueckInfoListe::MatchesCovering(const AVStueckInfo& a, const AVStueckInfo& b)
{
    // Sizes must be exactly equal: lengths 600 and 600.1 stay two rows. MergeKey has to use the
    // same values as this test, or the indexed merge and IndexOfCovering would disagree.
    return a.GetDescription() == b.GetDescription() && a.GetOrderNumberOrItem() == b.GetOrderNumberOrItem() &&
           a.GetLength() == b.GetLength() && a.GetWidth() == b.GetWidth() && a.GetThickness() == b.GetThickness();
}

// Sizes play no part for fittings: counts 2 and 4 of the same article and description become one
// row of 6, whatever units they belong to.
bool AVStueckInfoListe::MatchesFitting(const AVStueckInfo& a, const AVStueckInfo& b)
{
    return a.GetDescription() == b.GetDescription() && a.GetOrderNumberOrItem() == b.GetOrderNumberOrItem();
}

// A plain scan from the front that neither uses nor changes the merge index; the first matching
// row wins.
int64_t AVStueckInfoListe::IndexOfCovering(const AVStueckInfo& entry) const
{
    for (size_t i = 0; i < fRows.size(); ++i)
        if (MatchesCovering(*fRows[i], entry))
            return int64_t(i);
    return -1;
}

int64_t AVStueckInfoListe::IndexOfFitting(const AVStueckInfo& entry) const
{
    for (size_t i = 0; i < fRows.size(); ++i)
        if (MatchesFitting(*fRows[i], entry))
            return int64_t(i);
    return -1;
}

void AVStueckInfoListe::AppendCopy(const AVStueckInfo& entry) { fRows.emplace_back(new AVStueckInfo(entry)); }

void AVStueckInfoListe::AddQuantity(const AVStueckInfo& entry, size_t index)
{
    // GetAt answers null for an index past the end, so such a call changes nothing.
    if (AVStueckInfo* row = GetAt(index))
        row->SetQuantity(AddCounts(row->GetQuantity(), entry.GetQuantity()));
}

// Puts the values compared by MatchesCovering or MatchesFitting into one string. When a size
// cannot be written as a key the result is empty, and an empty key is neither stored nor looked
// up: that entry gets a row of its own.
std::string AVStueckInfoListe::MergeKey(const AVStueckInfo& entry, MergeKind kind)
{
    std::string key;
    AppendTextKey(key, entry.GetDescription());
    AppendTextKey(key, entry.GetOrderNumberOrItem());
    if (kind == MergeKind::kCovering &&
        !(AppendNumberKey(key, entry.GetLength()) && AppendNumberKey(key, entry.GetWidth()) &&
          AppendNumberKey(key, entry.GetThickness())))
        return {};
    return key;
}

// Finds the row to merge into, rebuilding the index first when its kind or the row count no longer
// fits. Only these two are checked, so indexed rows must keep their description, order number,
// item and sizes between merges.
AVStueckInfo* AVStueckInfoListe::IndexedEntry(const AVStueckInfo& entry, MergeKind kind)
{
    // Rows that came another way (Append, a merge of the other kind) make the index anew.
    if (fIndexedKind != kind || fIndexedCount != fRows.size()) {
        fMergeIndex.clear();
        for (const auto& row : fRows) {
            std::string key = MergeKey(*row, kind);
            // try_emplace keeps the row already stored under a key, so the first of several equal
            // rows is the one that grows. The stored pointers survive growth of fRows because the
            // rows are separate heap objects.
            if (!key.empty())
                fMergeIndex.try_emplace(std::move(key), row.get());
        }
        fIndexedKind = kind;
        fIndexedCount = fRows.size();
    }
    const std::string key = MergeKey(entry, kind);
    if (key.empty())
        return nullptr;
    const auto found = fMergeIndex.find(key);
    return found == fMergeIndex.end() ? nullptr : found->second;
}

void AVStueckInfoListe::AddOrMergeArticle(const AVStueckInfo& entry, MergeKind kind)
{
    if (AVStueckInfo* row = IndexedEntry(entry, kind)) {
        // The count is not part of the key, so the index stays valid after the merge.
        row->SetQuantity(AddCounts(row->GetQuantity(), entry.GetQuantity()));
        return;
    }
    AppendCopy(entry);
    // Counts the new row as indexed, since its key is added just below. Without this the next call
    // would see a different row count and rebuild the whole index for each appended entry.
    fIndexedCount = fRows.size();
    std::string key = MergeKey(entry, kind);
    if (!key.empty())
        fMergeIndex.try_emplace(std::move(key), fRows.back().get());
}

void AVStueckInfoListe::AddOrMergeCovering(const AVStueckInfo& entry) { AddOrMergeArticle(entry, MergeKind::kCovering); }

void AVStueckInfoListe::AddOrMergeFitting(const AVStueckInfo& entry) { AddOrMergeArticle(entry, MergeKind::kFitting); }

void AVStueckInfoListe::FillFittings(const TeileListe& parts, const TXString& supplierFilter)
{
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& p = *parts.GetAt(i);
        if (!p.IsFitting())
            continue;
        AVStueckInfo entry;
        // The part's own description and item id stand in when there is no sales table or no
        // matching row; the supplier then stays empty for the filter.
        TXString description = p.GetDescription(), orderNumber = p.GetItemId(), supplier;
        double cost = 0, waste = 0;
        // The table is created for this part and owned here, so it is released at the end of each
        // pass, also on the early continue.
        const std::unique_ptr<SalesInfoInterface> sales(p.CreateSalesTable());
        if (sales && sales->FindSalesRow(p.GetItemId(), p.GetOrderNumber(), p.GetSupplier())) {
            description = sales->GetDescription();
            orderNumber = sales->GetOrderNumber();
            supplier = sales->GetSupplier();
            cost = sales->GetCost();
            waste = sales->GetWaste();
        }
        if (!MatchesSupplierFilter(supplierFilter, supplier))
            continue;
        entry.SetBoardCatalogueData(description, orderNumber, supplier, cost, waste);
        // The row's description is the part's own, while the catalogue's goes into the article
        // description. Merging therefore compares the part's text together with the order number
        // found above.
        entry.SetRow(p.GetUnitName(), p.GetPositionNumber(), p.GetPositionName(), p.GetPositionQuantity(),
                     p.GetItemId(), {}, p.GetDescription(), 0, 0, 0, p.GetQuantity(), p.GetUnitWidth(),
                     p.GetUnitHeight(), p.GetUnitDepth());
        AddOrMergeFitting(entry);
    }
}
