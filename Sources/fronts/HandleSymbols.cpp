/*
 * Reads the size and part data of handle symbols and looks handles up in the catalogue tables. A
 * SymbolExtent collects everything in its constructor, and its later answers come from those
 * stored values. IsHandleProfileSymbol turns a symbol name into an article number, which can then
 * serve as the key for the two row lookups.
 */
#include "fronts/HandleSymbols.h"

#include <cmath>

#include "model/CNCInfo.h"
#include "database/Griffe.h"
#include "hostobjects/CADObject.h"
#include "model/CuttingListInfo.h"
#include "model/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

SymbolExtent::SymbolExtent(const TXString& name) : fName(name)
{
    if (name.IsEmpty())
        return;
    IHostDocument& doc = Host().Document();
    MCObjectHandle h = doc.GetNamedObject(name);
    if (!h || !CADObject(h).IsSymbolDefinition())
        return;
    doc.Get3DBounds(h, fCube);
    CuttingListInfo record;
    CNCInfo nc;
    // The tree below the symbol is searched only when the definition itself yields no record.
    fHasRecord = CollectCuttingListInfo(h, record, nc) ||
                 CollectCuttingListInfoInTree(doc.FirstMember(h), record, nc);
    if (fHasRecord) {
        fArticleNumber = record.GetArticleNo();
        fPartKind = record.GetPartType();
    }
}

bool SymbolExtent::IsFlat() const
{
    // Both faces must lie within 0.1 of height zero, so a thin symbol placed at height 5 is not
    // flat.
    return !fCube.IsEmpty() && std::fabs(fCube.minZ) <= 0.1 && std::fabs(fCube.maxZ) <= 0.1;
}

bool SymbolExtent::IsSquare() const
{
    // Sizes of 100 and 104 count as square, 100 and 106 do not.
    return !fCube.IsEmpty() && std::fabs(GetFirstSize() - GetThirdSize()) <= 5;
}

bool IsHandleProfileSymbol(const TXString& name, TXString& key)
{
    const SymbolExtent extent(name);
    if (!extent.HasRecord() || extent.GetPartKind() != kHandleProfilePartKind)
        return false;
    // The key is written only on success; a failed test leaves the caller's text alone.
    key = extent.GetArticleNumber();
    return true;
}

bool FindHandleProfileRow(const TXString& key, HandleProfileRow& row)
{
    GriffLeisten table;
    if (key.IsEmpty() || !table.FindById(key))
        return false;
    for (int16_t c = 0; c < 6; ++c)
        row.values[c] = table.GetDouble(int16_t(c + 1));
    row.text = table.GetText(2);
    return true;
}

bool FindHandleCatalogueRow(const TXString& key, bool profile, HandleCatalogueRow& row)
{
    // A generic lambda, because the two tables are separate classes that answer the same calls.
    // The row is filled only after a match.
    auto fill = [&](auto& table) {
        if (key.IsEmpty() || !table.FindById(key))
            return false;
        row.description = table.GetDescription();
        row.orderNumber = table.GetOrderNumber();
        row.supplier = table.GetSupplier();
        return true;
    };
    if (profile) {
        GriffLeisten table;
        return fill(table);
    }
    Griffe table;
    return fill(table);
}
