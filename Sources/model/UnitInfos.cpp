/*
 * Answers questions about one cabinet unit from its carcass record, with names converted from host
 * strings and sizes given as numbers or dimension texts. Layer names and UUID indexes come from
 * the host and the UUID manager instead. The free functions at the end look up the job record and
 * its positions, and clean a fixed-width position field.
 */
#include "model/UnitInfos.h"

#include "core/LWTXString.h"
#include "core/UuidValue.h"
#include "hostobjects/LWUUIDManager.h"
#include "model/CarcassRecord.h"
#include "model/CabinetUnit.h"
#include "hostobjects/DataRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

// The unit must have a carcass record, since the pointer is dereferenced at once.
UnitInfos::UnitInfos(const CabinetUnit& unit) : UnitInfos(*unit.GetCarcassRecord()) {}

UnitInfos::UnitInfos(const CarcassRecord& record) : fRecord(record) {}

TXString UnitInfos::GetRecordName() const
{
    return TextFromHostString(fRecord.GetName());
}

TXString UnitInfos::GetUUIDSequence(const UuidValue& identifier) const
{
    return TXString::FromInt(LWUUIDManager::IndexOf(identifier));
}

TXString UnitInfos::GetUnitName() const
{
    return TextFromHostString(fRecord.GetName());
}

TXString UnitInfos::GetLayerName() const
{
    // This is the layer active at the time of the call, not one read from the unit; without one
    // the name is empty.
    const MCObjectHandle layer = Host().Classes().ActiveLayer();
    return layer ? Host().Document().GetObjectName(layer) : TXString();
}

TXString UnitInfos::GetClassName() const
{
    return TextFromHostString(fRecord.GetUnitClass());
}

double UnitInfos::GetWidth() const { return fRecord.GetWidth(); }
double UnitInfos::GetHeight() const { return fRecord.GetHeight(); }
double UnitInfos::GetDepth() const { return fRecord.GetDepth(); }
TXString UnitInfos::GetWidthText() const { return LengthToDimensionText(GetWidth()); }
TXString UnitInfos::GetHeightText() const { return LengthToDimensionText(GetHeight()); }
TXString UnitInfos::GetDepthText() const { return LengthToDimensionText(GetDepth()); }

RefreshUnitInfos::RefreshUnitInfos(const CabinetUnit& unit) : UnitInfos(unit) {}

MCObjectHandle FindJobRecordObject()
{
    return FindJobDataObject();
}

TXString GetJobPositionNumber(int32_t n)
{
    const std::vector<MCObjectHandle> positions = CollectJobPositionObjects();
    // n counts from 1 in the order the positions were written, so 1 reads positions[0]. Zero,
    // negative and too large numbers give an empty text.
    if (n < 1 || size_t(n) > positions.size())
        return TXString();
    IHostRecords& records = Host().Records();
    const MCObjectHandle h = positions[size_t(n - 1)];
    return JobPosition(records.GetDataObjectBytes(h), records.GetDataObjectSize(h)).GetNumber();
}

bool HasJobPositions()
{
    return CountJobPositions() > 0;
}

void TrimPositionField(char (&field)[14])
{
    // Works back from the last byte and stops at the first other character, so inner spaces stay.
    // A field with a character in its last byte is left unchanged, without a NUL.
    for (int i = 13; i >= 0 && (field[i] == ' ' || field[i] == '\0'); --i)
        field[i] = '\0';
}
