#include "database/tables/SchlossTabellen.h"

#include <algorithm>
#include <cmath>

#include "core/files/DebugTrace.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

// The record's one-byte fields hold 0 to 255: a catalogue value outside is held at the nearer end rather
// than wrapped into a different count.
double ToByteRange(double value)
{
    if (!(value > 0))
        return 0;
    return std::min(std::trunc(value), 255.0);
}

// The same for the record's 16-bit count fields.
double ToInt16Range(double value)
{
    if (!(value > 0))
        return 0;
    return std::min(std::trunc(value), 32767.0);
}

char FirstLetter(const TXString& text) { return text.IsEmpty() ? '\0' : text.view().front(); }

void WriteSupplierAndOrderNumber(SQLiteSalesTable& table, FittingRecord& record)
{
    record.SetSupplier(table.GetSupplier());
    record.SetOrderNumber(table.GetOrderNumber());
}

}  // namespace

Schloesser::Schloesser() : SQLiteSalesTable("locks")
{
    SetDataFileName(GetNameString(kNameLocksFile));
    SetDataFolder(FittingsFolder());
}

TXString Schloesser::GetFieldName(int16_t /*field*/) const
{
    DebugError("SQLSchloesser::GetFieldName() not implemented");
    return TXString();
}

SchlossKomponente::SchlossKomponente(const TXString& tableName, int16_t dataNameId)
    : SQLiteFavoriteSalesTable(tableName)
{
    SetDataFileName(GetNameString(dataNameId));
    SetDataFolder(FittingsFolder());
}

// SchlossKasten --------------------------------------------------------------------------------------

SchlossKasten::SchlossKasten() : SchlossKomponente("lockcases", kNameLockCaseFile) {}

bool SchlossKasten::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                      const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    FittingRecord& r = *record;
    r.SetDescription(GetDescription());
    r.SetD2(GetDouble(1));
    r.SetD3(GetDouble(2));
    r.SetD1(GetDouble(3));
    r.SetFirstAccessoryId(GetText(4));
    r.SetC1(FirstLetter(GetText(kDirection)));
    r.SetD4(GetDouble(7));
    r.SetD16(GetDouble(8));
    r.SetC2(static_cast<char>(static_cast<unsigned char>(ToByteRange(GetDouble(kByteValue)))));
    void (FittingRecord::*const reals[])(double) = {
        &FittingRecord::SetD5,  &FittingRecord::SetD6,  &FittingRecord::SetD7,  &FittingRecord::SetD8,
        &FittingRecord::SetD9,  &FittingRecord::SetD10, &FittingRecord::SetD11, &FittingRecord::SetD12,
        &FittingRecord::SetD13, &FittingRecord::SetD14, &FittingRecord::SetD15,
    };
    int16_t column = 10;
    for (auto set : reals)
        (r.*set)(GetDouble(column++));
    r.SetSecondAccessoryId(GetText(kRodHookRight));
    r.SetT7(GetText(kRodHookLeft));
    r.SetThirdAccessoryId(GetText(kRodAnchor));
    r.SetT1(GetText(kKeeper));
    r.SetT2(GetText(kBarrel));
    r.SetT4(GetText(kCollar));
    r.SetQuantity(1);
    r.SetT6(GetText(28));
    r.SetF1(static_cast<int16_t>(ToInt16Range(GetDouble(kGuideCount))));
    WriteSupplierAndOrderNumber(*this, r);
    return true;
}

// SchlossEinsaetze -----------------------------------------------------------------------------------

SchlossEinsaetze::SchlossEinsaetze() : SchlossKomponente("lockbarrels", kNameLockBarrelFile) {}

bool SchlossEinsaetze::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                         const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetFirstAccessoryId(GetText(1));
    record->SetD4(GetDouble(2));
    record->SetD5(GetDouble(3));
    record->SetT5(GetText(4));
    record->SetD6(GetDouble(5));
    record->SetQuantity(1);
    WriteSupplierAndOrderNumber(*this, *record);
    return true;
}

// SchlossStangen -------------------------------------------------------------------------------------

SchlossStangen::SchlossStangen() : SchlossKomponente("lockrods", kNameLockRodFile) {}

bool SchlossStangen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                       const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetDescription(GetDescription());
    record->SetFirstAccessoryId(GetText(1));
    const TXString none(SchlossKasten::kAnyComponent);
    record->SetSecondAccessoryId(none);
    record->SetT7(none);
    record->SetThirdAccessoryId(none);
    record->SetT6(none);
    WriteSupplierAndOrderNumber(*this, *record);
    return true;
}

// The components that fill no record --------------------------------------------------------------------

SchlossRosetten::SchlossRosetten() : SchlossKomponente("lockcollars", kNameLockCollarFile) {}
SchlossStangenfuehrungen::SchlossStangenfuehrungen() : SchlossKomponente("lockrodguides", kNameLockRodGuideFile) {}
SchlossFanghaken::SchlossFanghaken() : SchlossKomponente("lockrodhook", kNameLockRodHookFile) {}
SchlossStangenBolzen::SchlossStangenBolzen() : SchlossKomponente("lockrodanchors", kNameLockRodAnchorFile) {}
SchlossSchliessBleche::SchlossSchliessBleche() : SchlossKomponente("lockkeepers", kNameLockKeeperFile) {}
SchlossSchluessel::SchlossSchluessel() : SchlossKomponente("lockkeys", kNameLockKeyFile) {}

// Relations ------------------------------------------------------------------------------------------

SchlossRelation::SchlossRelation(const TXString& tableName, int16_t dataFileId, const char* className)
    : SQLiteTable(tableName), fClassName(className)
{
    SetDataFileName(GetNameString(dataFileId));
    SetDataFolder(FittingsFolder());
}

TXString SchlossRelation::GetFieldName(int16_t /*field*/) const
{
    DebugError("%s::GetFieldName() not implemented", fClassName);
    return TXString();
}

#define LW_LOCK_RELATION(name, table, id) \
    name::name() : SchlossRelation(table, id, #name) {}
LW_LOCK_RELATION(LockRelationCaseBarrel, "lockrelationcasebarrel", kNameLockRelationCaseBarrelFile)
LW_LOCK_RELATION(LockRelationCaseCollar, "lockrelationcasecollar", kNameLockRelationCaseCollarFile)
LW_LOCK_RELATION(LockRelationCaseRod, "lockrelationcaserod", kNameLockRelationCaseRodFile)
LW_LOCK_RELATION(LockRelationCaseKeeper, "lockrelationcasekeeper", kNameLockRelationCaseKeeperFile)
LW_LOCK_RELATION(LockRelationCaseKey, "lockrelationcasekey", kNameLockRelationCaseKeyFile)
LW_LOCK_RELATION(LockRelationBarrelCollar, "lockrelationbarrelcollar", kNameLockRelationBarrelCollarFile)
LW_LOCK_RELATION(LockRelationBarrelKey, "lockrelationbarrelkey", kNameLockRelationBarrelKeyFile)
LW_LOCK_RELATION(LockRelationRodKeeper, "lockrelationrodkeeper", kNameLockRelationRodKeeperFile)
LW_LOCK_RELATION(LockRelationRodHook, "lockrelationrodhook", kNameLockRelationRodHookFile)
LW_LOCK_RELATION(LockRelationRodAnchor, "lockrelationrodanchor", kNameLockRelationRodAnchorFile)
#undef LW_LOCK_RELATION
