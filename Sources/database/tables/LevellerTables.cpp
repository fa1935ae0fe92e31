/*
 * Connects four fittings tables to their data files and copies a found article into a fitting
 * record. Each constructor names its file through SetUpFiles. The FillFittingRecord methods first
 * position the table with FindByIdSupplier and then read that row through the getters, so the
 * lookup must come before any read. Leveller and plate write to different accessory fields of a
 * record, which lets one record hold both. GetSymbolFootprint stands apart and measures a symbol
 * in the plan.
 */
#include "database/tables/LevellerTables.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// An empty file name yields the folder itself.
TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

template <class Table>
void SetUpFiles(Table& table, int16_t nameId)
{
    table.SetDataFileName(GetNameString(nameId));
    table.SetDataFolder(FittingsFolder());
}

}  // namespace

// Sockelhoehenversteller -----------------------------------------------------------------------------

Sockelhoehenversteller::Sockelhoehenversteller() : SQLiteFavoriteSalesTable("leglevellers")
{
    SetUpFiles(*this, kNameLegLevellersFile);
}

TXString Sockelhoehenversteller::GetFieldName(int16_t) const
{
    DebugError("%s", "Sockelhoehenversteller::GetFieldName() not implemented");
    return TXString();
}

bool Sockelhoehenversteller::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                               const TXString& supplier, FittingRecord* record)
{
    // The record is tested first, so without one no lookup runs. When the article is not found,
    // the record keeps all its former values.
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetFirstAccessoryId(GetText(kSymbolColumn));
    record->SetDescription(GetDescription());
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// SHVBefestigungsplatten -----------------------------------------------------------------------------

SHVBefestigungsplatten::SHVBefestigungsplatten() : SQLiteFavoriteSalesTable("levellersplate")
{
    SetUpFiles(*this, kNameLevellersPlateFile);
}

TXString SHVBefestigungsplatten::GetFieldName(int16_t) const
{
    DebugError("%s", "SHVBefestigungsplatten::GetFieldName() not implemented");
    return TXString();
}

bool SHVBefestigungsplatten::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                               const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetSecondAccessoryId(GetText(kSymbolColumn));
    // The text column 12 follows directly on the nine value columns 3 to 11: in the loop below, i
    // = 0 reads column 3 into value 1 and i = 8 reads column 11 into value 9.
    record->SetT9(GetText(kTextColumn));
    // Plate values 1 to 9 in D12 to D20.
    for (int i = 0; i < 9; ++i)
        record->SetLevellerPlateValue(i + 1, GetDouble(int16_t(kFirstValueColumn + i)));
    // The supplier field is the same one the leveller fills, so the later of the two calls decides
    // it; the order number has its own accessory field.
    record->SetSupplier(GetSupplier());
    record->SetAccessoryOrderNumber1(GetOrderNumber());
    return true;
}

// SHVSockelclip --------------------------------------------------------------------------------------

SHVSockelclip::SHVSockelclip() : SQLiteFavoriteSalesTable("levellersclip")
{
    SetUpFiles(*this, kNameLevellersClipFile);
}

TXString SHVSockelclip::GetFieldName(int16_t) const
{
    DebugError("%s", "SHVSockelclip::GetFieldName() not implemented");
    return TXString();
}

// SonstigeBeschlaege ---------------------------------------------------------------------------------

SonstigeBeschlaege::SonstigeBeschlaege() : SQLiteSalesTable("miscellaneous")
{
    SetUpFiles(*this, kNameMiscellaneousFile);
}

TXString SonstigeBeschlaege::GetFieldName(int16_t) const
{
    DebugError("%s", "SQLSonstigeBeschlaege::GetFieldName() not implemented");
    return TXString();
}

bool SonstigeBeschlaege::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                           const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// Footprint ------------------------------------------------------------------------------------------

WorldRect GetSymbolFootprint(MCObjectHandle definition)
{
    // Both cubes start empty. If the definition is null or has no bounds, mapped stays that way
    // and the result is the inverted rectangle.
    WorldCube cube;
    WorldCube mapped;
    IHostDocument& doc = Host().Document();
    if (definition && doc.Get3DBounds(definition, cube) && !cube.IsEmpty()) {
        TransformMatrix m;
        doc.GetMatrix(definition, m);
        // All eight corners are mapped because a rotation can make any of them the outermost. The
        // bits of i pick the corner: i = 5 (binary 101) takes maxX, minY and maxZ.
        const TransformMatrix inverse = m.Inverse();
        for (int i = 0; i < 8; ++i)
            mapped.Unite(inverse.TransformPoint(WorldPt3(i & 1 ? cube.maxX : cube.minX, i & 2 ? cube.maxY : cube.minY,
                                                         i & 4 ? cube.maxZ : cube.minZ)));
    }
    // The arguments run top, left, bottom, right; z is dropped.
    return WorldRect(mapped.maxY, mapped.minX, mapped.minY, mapped.maxX);
}
