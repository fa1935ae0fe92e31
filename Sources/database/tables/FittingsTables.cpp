#include "database/tables/FittingsTables.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

}  // namespace

// TuerFuehrungen ------------------------------------------------------------------------------------

TuerFuehrungen::TuerFuehrungen() : SQLiteFavoriteSalesTable("foldingguides")
{
    SetDataFileName(GetNameString(kNameFoldingGuidesFile));
    SetDataFolder(FittingsFolder());
}

bool TuerFuehrungen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                       const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetQuantity(1);
    record->SetD27(GetDouble(1));
    record->SetT1(GetText(5));
    record->SetT2(GetText(7));
    record->SetC3(GetChar(2));
    record->SetC2(GetChar(3));
    record->SetD4(GetDouble(4));
    record->SetD5(GetDouble(6));
    record->SetD6(GetDouble(8));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// TuerSchienen --------------------------------------------------------------------------------------

TuerSchienen::TuerSchienen() : SQLiteFavoriteSalesTable("foldingtracks")
{
    SetDataFileName(GetNameString(kNameFoldingTracksFile));
    SetDataFolder(FittingsFolder());
}

bool TuerSchienen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                     const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetQuantity(1);
    record->SetDescription(GetDescription());
    record->SetD3(GetDouble(1));
    record->SetD2(GetDouble(2));
    record->SetD4(GetDouble(3));
    record->SetD5(GetDouble(4));
    record->SetC3(GetChar(5));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// Verbinder -----------------------------------------------------------------------------------------

Verbinder::Verbinder() : SQLiteFavoriteSalesTable("connectors")
{
    SetDataFileName(GetNameString(kNameConnectorsFile));
    SetDataFolder(FittingsFolder());
}

bool Verbinder::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                  FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetD21(GetDouble(2));
    record->SetD22(GetDouble(3));
    record->SetD20(GetDouble(4));
    record->SetD23(GetDouble(6));
    record->SetD24(GetDouble(7));
    record->SetD28(GetDouble(12));
    record->SetT16(GetText(15));
    record->SetSecondAccessorySecondLetter(GetChar(16));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

bool Verbinder::KindNeedsNoDowel(char kind)
{
    return !(kind == 'C' || kind == 'c' || kind == 'P' || kind == 'p');
}

bool Verbinder::NeedsNoDowel(const TXString& articleId)
{
    if (!FindById(articleId))
        return true;
    const TXString kind = GetText(16);
    return !(kind == "C" || kind == "P");
}

// SQLVerbinderBolzen --------------------------------------------------------------------------------

SQLVerbinderBolzen::SQLVerbinderBolzen() : SQLiteTable("verbinderbolzen")
{
    SetDataFileName(GetNameString(kNameConnectorDowelsFile));
    SetDataFolder(FittingsFolder());
}

// Zargen --------------------------------------------------------------------------------------------

Zargen::Zargen() : SQLiteFavoriteSalesTable("drawerprofiles")
{
    SetDataFileName(GetNameString(kNameDrawerProfilesFile));
    SetDataFolder(FittingsFolder());
}

bool Zargen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                               FittingRecord* record)
{
    if (articleId.IsEmpty() || !record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetT4(GetText(0));
    record->SetDescription(GetDescription());
    record->SetSupplier(GetSupplier());
    record->SetAccessoryOrderNumber4(GetOrderNumber());
    return true;
}

// Zukaufteile ---------------------------------------------------------------------------------------

Zukaufteile::Zukaufteile() : SQLiteSalesTable("boughtinparts")
{
    SetDataFileName(GetNameString(kNameBoughtInPartsFile));
    SetDataFolder(FittingsFolder());
}

// ClassesManagerTable -------------------------------------------------------------------------------

ClassesManagerTable::ClassesManagerTable() : SQLiteTable("classesmanager")
{
    SetDataFileName(GetNameString(kNameClassesManagerFile));
    const TXString configurations = GetNameString(kNameConfigurations) + "\\";
    SetDataFolder(GetResourceFilePath(configurations));
    SetOverrideFolder(GetDataFilePath(configurations));
}
