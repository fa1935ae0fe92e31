/*
 * Measures handle symbols by name and reads their catalogue data. Measuring puts a temporary
 * instance into the document, resets its matrix, reads the cube and deletes the instance again.
 * SymbolExtent joins that cube with the article number and part kind of the definition's
 * cutting-list record. IsHandleProfileSymbol hands out the article number, which the row lookups
 * take as their table key.
 */
#include "fronts/builders/HandleSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text/ResourceStrings.h"
#include "model/partlists/CNCInfo.h"
#include "database/tables/Griffe.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

WorldCube HandleInstanceBounds(MCObjectHandle instance)
{
    IHostDocument& doc = Host().Document();
    WorldCube bounds;
    // The instance's own cube is only the fallback, for when there is no definition or measuring
    // it fails.
    MCObjectHandle definition = doc.GetSymbolDefinition(instance);
    if (!definition || !doc.Get3DBounds(definition, bounds))
        doc.Get3DBounds(instance, bounds);
    return bounds;
}

void HandleDefinitionProcess(MCObjectHandle instance)
{
    if (instance)
        Host().Document().SetMatrix(instance, TransformMatrix());
}

namespace {

// Symbol definitions are named in the host's character set; the names handed in are in the files' one.
TXString HostSymbolName(const TXString& name)
{
    TXString host = name;
    ConvertTextToMacCharset(host);
    return host;
}

}  // namespace

WorldCube GetSymbolBounds(const TXString& name)
{
    if (name.IsEmpty())
        return {};
    VWObjectHandle instance = PlaceSymbolAtOrigin(HostSymbolName(name));
    if (!instance.IsSet())
        return {};
    HandleDefinitionProcess(instance.GetHandle());
    // The matrix must be reset before this, as the fallback measures the instance where it stands;
    // the cube is copied out before the instance goes.
    const WorldCube bounds = HandleInstanceBounds(instance.GetHandle());
    instance.Delete(false);
    return bounds;
}

MCObjectHandle FindHandleDefinition(const TXString& name)
{
    MCObjectHandle h = name.IsEmpty() ? nullptr : Host().Document().GetNamedObject(HostSymbolName(name));
    // An object of another type can bear the name, so such a hit becomes null.
    return h && CADObject(h).IsSymbolDefinition() ? h : nullptr;
}

SymbolExtent::SymbolExtent(const TXString& name)
{
    const std::string& bytes = name.bytes();
    const size_t n = std::min(bytes.size(), kNameSize - 1);
    std::memcpy(fName, bytes.data(), n);
    fName[n] = 0;
    // The cut name serves both lookups: a 300-byte name is measured and searched for under its
    // first 255 bytes.
    fCube = GetSymbolBounds(TXString(fName));
    IHostDocument& doc = Host().Document();
    MCObjectHandle h = FindHandleDefinition(TXString(fName));
    if (!h)
        return;
    CuttingListInfo record;
    CNCInfo nc;
    // The definition's own record wins; its members are searched only when it has none.
    fHasRecord = CollectCuttingListInfo(h, record, nc) ||
                 CollectCuttingListInfoInTree(doc.FirstMember(h), record, nc);
    if (fHasRecord) {
        fArticleNumber = record.GetArticleNo();
        fPartKind = record.GetPartType();
    }
}

bool SymbolExtent::IsFlat() const
{
    // The position counts, not the thickness: z from 18 to 18.05 is thin but not flat.
    return HasBounds() && std::fabs(fCube.minZ) < 0.1 && std::fabs(fCube.maxZ) < 0.1;
}

bool SymbolExtent::IsSquareInXZ() const
{
    return HasBounds() && std::fabs(GetFirstSize() - GetThirdSize()) <= 5;
}

bool IsHandleProfileSymbol(const TXString& name, TXString& key)
{
    const SymbolExtent extent(name);
    if (!extent.HasRecord() || extent.GetPartKind() != kHandleProfilePartKind)
        return false;
    key = extent.GetArticleNumber();
    return true;
}

bool FindHandleProfileRow(const TXString& key, HandleProfileRow& row)
{
    GriffLeisten table;
    if (key.IsEmpty() || !table.FindById(key))
        return false;
    // Column 2 is read twice, as the number values[1] here and as text below.
    for (int16_t c = 0; c < 6; ++c)
        row.values[c] = table.GetDouble(int16_t(c + 1));
    row.text = table.GetText(2);
    return true;
}

bool FindHandleCatalogueRow(const TXString& key, bool profile, HandleCatalogueRow& row)
{
    // Generic, so that both table types share one lookup; row stays untouched when the key is
    // empty or not found.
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
