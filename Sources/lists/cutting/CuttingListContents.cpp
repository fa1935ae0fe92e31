// The contents of the cutting and boards lists: one row per distinct board part with its articles
// resolved from the catalogues, and the edge, covering and finishing-step ID lists.

#include <unordered_map>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Kanten.h"
#include "lists/production/AVStueckInfo.h"
#include "lists/cutting/ListTable.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "model/records/Teil.h"
#include "model/partlists/TeileListe.h"

// Builds the rows of the cutting and boards lists from a part list. Edge, covering and finishing
// IDs are gathered first and filled from their catalogue tables, because each record resolves its
// articles against those lists. Every part that is no fitting and passes the supplier filter then
// becomes a record, which merges into the row with the same key or is appended as a new one. A key
// index over the rows, shared by the lookup and append methods, spares comparing each record with
// every row.
void CuttingListContents::CollectArticleIds(const TeileListe& parts)
{
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& p = *parts.GetAt(i);
        fEdgeIds.AddUnique(p.GetEdge1(), p.GetEdge1Thickness());
        fEdgeIds.AddUnique(p.GetEdge2(), p.GetEdge2Thickness());
        fEdgeIds.AddUnique(p.GetEdge3(), p.GetEdge3Thickness());
        fEdgeIds.AddUnique(p.GetEdge4(), p.GetEdge4Thickness());
        fCoveringIds.AddUnique(p.GetCovering1());
        fCoveringIds.AddUnique(p.GetCovering2());
        fFinishingIds.AddUnique(p.GetLaminate1());
        fFinishingIds.AddUnique(p.GetLaminate2());
        fFinishingIds.AddUnique(p.GetLaminate3());
    }
    // A table object is made only when there is at least one ID to look up in it.
    if (fEdgeIds.GetCount() > 0) {
        Kanten table;
        fEdgeIds.FillFromTable(table);
    }
    if (fCoveringIds.GetCount() > 0) {
        Belaege table;
        fCoveringIds.FillFromTable(table);
    }
    if (fFinishingIds.GetCount() > 0) {
        Beschichtungen table;
        fFinishingIds.FillFromTable(table);
    }
}

void CuttingListContents::CollectParts(const TeileListe& parts, const ListTable& templateTable,
                                       const TXString& supplierFilter)
{
    // Must run before the loop below, whose ResolveArticles call reads the three ID lists. It
    // takes in all parts, so the lists also hold IDs of fittings and of parts the supplier filter
    // drops.
    CollectArticleIds(parts);
    Platten boards;
    // Machinings separate rows only when the template shows the milling key; the choice holds for
    // the whole run.
    const bool compareMachinings = templateTable.ContainsText(GetResourceString(kListCuttingListKeys, kKeyMilling1));

    // The catalogue row of each board article, asked once.
    struct Board {
        bool found = false;
        TXString description, orderNumber, supplier;
        double cost = 0, waste = 0;
    };
    std::unordered_map<std::string, Board> known;
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& part = *parts.GetAt(i);
        // A part of a fittings kind is no board of these lists.
        if (part.IsFitting())
            continue;
        const TXString article = part.GetItemId();
        // A failed lookup is remembered too: the entry stays with found false, and later parts of
        // that article don't ask the table again.
        auto [at, added] = known.try_emplace(article.bytes());
        Board& board = at->second;
        if (added && boards.FindById(article)) {
            board.found = true;
            board.description = boards.GetDescription();
            board.orderNumber = boards.GetOrderNumber();
            board.supplier = boards.GetSupplier();
            board.cost = boards.GetCost();
            board.waste = boards.GetWaste();
        }
        AVStueckInfo record;
        if (board.found)
            record.SetBoardCatalogueData(board.description, board.orderNumber, board.supplier, board.cost, board.waste);
        // A board without a catalogue row is matched with an empty supplier.
        if (!MatchesSupplierFilter(supplierFilter, board.found ? board.supplier : TXString()))
            continue;
        record.SetFromPart(PartValuesOf(part));
        record.ResolveArticles(fEdgeIds, fCoveringIds, fFinishingIds);
        AddOrMerge(record, compareMachinings);
    }
}

AVStueckInfo* CuttingListContents::IndexedRow(const AVStueckInfo& record, bool compareMachinings) const
{
    const int wanted = compareMachinings ? 1 : 0;
    // The index is rebuilt when the machining switch changes or the row count differs from the
    // count it was built for.
    if (fIndexedSwitch != wanted || fIndexedCount != fRows.GetCount()) {
        fRowIndex.clear();
        for (size_t i = 0; i < fRows.GetCount(); ++i) {
            std::string key = CuttingListRowKey(*fRows.GetAt(i), compareMachinings);
            // With equal keys the first row stays in the index, so later records merge into the
            // earliest one.
            if (!key.empty())
                fRowIndex.try_emplace(std::move(key), fRows.GetAt(i));
        }
        fIndexedSwitch = wanted;
        fIndexedCount = fRows.GetCount();
    }
    const std::string key = CuttingListRowKey(record, compareMachinings);
    // A record with an empty key matches no row, so AddOrMerge always appends it.
    if (key.empty())
        return nullptr;
    const auto found = fRowIndex.find(key);
    return found == fRowIndex.end() ? nullptr : found->second;
}

// Turns the row pointer from the index into its position, or gives -1 when no row matches.
int64_t CuttingListContents::FindEqualRow(const AVStueckInfo& record, bool compareMachinings) const
{
    const AVStueckInfo* row = IndexedRow(record, compareMachinings);
    for (size_t i = 0; row && i < fRows.GetCount(); ++i)
        if (fRows.GetAt(i) == row)
            return int64_t(i);
    return -1;
}

void CuttingListContents::AppendCopy(const AVStueckInfo& record)
{
    auto* copy = new AVStueckInfo(record);
    fRows.Append(copy);
    // Extends the index only if it was current before the append: with 4 rows indexed and 5 now
    // present, 4 + 1 == 5 holds. Otherwise the counts stay different and the next lookup rebuilds
    // it.
    if (fIndexedSwitch >= 0 && fIndexedCount + 1 == fRows.GetCount()) {
        std::string key = CuttingListRowKey(*copy, fIndexedSwitch == 1);
        if (!key.empty())
            fRowIndex.try_emplace(std::move(key), copy);
        fIndexedCount = fRows.GetCount();
    }
}

void CuttingListContents::MergeIntoRow(const AVStueckInfo& record, size_t row)
{
    if (AVStueckInfo* target = fRows.GetAt(row))
        target->MergeFrom(record);
}

void CuttingListContents::AddOrMerge(const AVStueckInfo& record, bool compareMachinings)
{
    if (AVStueckInfo* row = IndexedRow(record, compareMachinings))
        row->MergeFrom(record);
    else
        AppendCopy(record);
}

IDInfo CuttingListContents::GetEdgeId(size_t n) const
{
    // Where the list gives no entry for n, the caller gets a default IDInfo.
    const IDInfo* entry = fEdgeIds.GetAt(n);
    return entry ? *entry : IDInfo();
}
