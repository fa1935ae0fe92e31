#include "database/tables/FittingsCatalogue.h"

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

}  // namespace

// Abdeckkappen ---------------------------------------------------------------------------------------

Abdeckkappen::Abdeckkappen() : SQLiteFavoriteSalesTable("caps")
{
    SetDataFileName(GetNameString(kNameCapsFile));
    SetDataFolder(FittingsFolder());
}

TXString Abdeckkappen::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Abdeckkappen::GetFieldName() not implemented");
    return TXString();
}

bool Abdeckkappen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                     const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetT16(GetText(kSalesText));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// Baender --------------------------------------------------------------------------------------------

Baender::Baender() : SQLiteFavoriteSalesTable("hinges")
{
    SetDataFileName(GetNameString(kNameHingesFile));
    SetDataFolder(FittingsFolder());
}

bool Baender::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetD14(GetDouble(2));
    record->SetD15(GetDouble(3));
    record->SetD16(GetDouble(4));
    record->SetD17(GetDouble(5));
    record->SetD18(GetDouble(6));
    record->SetD19(GetDouble(7));
    record->SetD20(GetDouble(8));
    record->SetD26(GetDouble(15));
    // The cup distance belongs to the door's presets and plate choice; a hinge that has none yet (one
    // read from a front design) takes the catalogue's, or its cup would be drilled at the door's edge.
    if (record->GetD27() == 0)
        record->SetD27(GetDouble(kCupDistance));
    record->SetD28(GetDouble(17));
    record->SetF1(GetChar(kSnapFlag) == 'j' ? 2 : 0);
    record->SetD29(GetDouble(19));
    record->SetD30(GetDouble(20));
    record->SetD31(GetDouble(21));
    record->SetThirdAccessoryValue(GetDouble(kThirdAccessory));
    record->SetSecondAccessoryValue(GetDouble(kDistanceUnit));
    record->SetT16(GetText(kMountingText));
    record->SetT17(GetText(kSalesText));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

// Plates and plain runner tables --------------------------------------------------------------------

MontagePlatten::MontagePlatten() : SQLiteFavoriteSalesTable("mountingplates")
{
    SetDataFileName(GetNameString(kNameMountingPlatesFile));
    SetDataFolder(FittingsFolder());
}

bool MontagePlatten::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                       const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    // An empty type text reads as letter 0.
    record->SetC3(GetChar(kTypeText));
    record->SetD21(GetDouble(kHeight));
    record->SetD22(GetDouble(kWidth));
    record->SetD23(GetDouble(kDrillingDepth));
    record->SetD24(GetDouble(kDistance));
    record->SetD25(GetDouble(kOffset));
    record->SetD6(GetDouble(kDrillingDiameter));
    record->SetT16(GetText(kSymbolName));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    return true;
}

GrundPlatteDistanzen::GrundPlatteDistanzen() : SQLiteTable("hingesplatesdims")
{
    SetDataFileName(GetNameString(kNameHingesPlatesDimsFile));
    SetDataFolder(FittingsFolder());
}

AuszuegeZargen::AuszuegeZargen() : SQLiteTable("sliderdrawerprofiles")
{
    SetDataFileName(GetNameString(kNameSliderDrawerProfilesFile));
    SetDataFolder(FittingsFolder());
}

Auszugzubehoer::Auszugzubehoer() : SQLiteTable("slideraddons")
{
    SetDataFileName(GetNameString(kNameSliderAddonsFile));
    SetDataFolder(FittingsFolder());
}

TXString Auszugzubehoer::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s", "Auszugzubehoer::GetFieldName() not implemented");
    return TXString();
}
