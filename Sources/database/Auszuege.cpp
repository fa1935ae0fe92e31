#include "database/Auszuege.h"

#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "hostobjects/FittingRecord.h"

Auszuege::Auszuege() : SQLiteFavoriteSalesTable("sliders")
{
    SetDataFileName(GetNameString(kNameSlidersFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

bool Auszuege::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                 FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetQuantity(1);
    record->SetDescription(GetDescription());
    record->SetC1(GetChar(kTypeDrawer));
    record->SetC2(GetChar(kTypeDrawer));
    record->SetD2(GetDouble(7));
    record->SetD3(GetDouble(8));
    record->SetD1(GetDouble(4));
    record->SetD4(GetDouble(3));
    record->SetD5(GetDouble(11));
    record->SetD7(GetDouble(12));
    record->SetD8(GetDouble(9));
    record->SetD9(GetDouble(10));
    record->SetD11(GetDouble(13));
    record->SetD10(GetDouble(5));
    record->SetD12(GetDouble(14));
    record->SetD13(GetDouble(15));
    record->SetD32(GetDouble(16));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    record->SetT16(GetText(23));
    record->SetT17(GetText(17));
    const char type = GetChar(kTypeDrawer);
    if (fTarget && fSetElement && (type == 'U' || type == 'Z'))
        fSetElement(fTarget, type, GetDouble(kRunnerValue), GetDouble(kSideMax) - GetDouble(kSideDistance));
    return true;
}
