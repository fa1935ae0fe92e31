/*
 * Answers questions about a unit, one of its parts and the job's positions, mostly as text.
 * UnitInfos reads from a carcass record, and PartInfos adds a cutting-list part that may be null.
 * The free functions at the end work on the job position objects of the document and on the
 * fixed-size position field.
 */
#include "model/records/UnitInfos.h"

#include "core/text/LWTXString.h"
#include "core/text/UuidValue.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/CuttingListInfo.h"
#include "hostobjects/records/DataRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

// Dereferences the unit's carcass record unchecked, so the unit must already have one.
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

// The name comes from the layer active in the host at the time of the call, not from the record;
// with no active layer the text is empty.
TXString UnitInfos::GetLayerName() const
{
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

PartInfos::PartInfos(const CabinetUnit& unit, const CuttingListInfo* part)
    : PartInfos(*unit.GetCarcassRecord(), part)
{
}

// Without a part, or with an empty position text, no lookup is made and fPosition keeps its
// initial value.
PartInfos::PartInfos(const CarcassRecord& record, const CuttingListInfo* part) : UnitInfos(record), fPart(part)
{
    // An empty position text names no position (a stored position may have an empty number).
    if (fPart && !fPart->GetPosition().IsEmpty())
        fPosition = fJobData.FindPosition(fPart->GetPosition());
}

// The builder's serial number is the part's number within its unit.
int32_t PartInfos::GetPartNumber() const { return fPart ? fPart->GetSerialNumber() : 0; }
// Without a part the numeric getters answer 0 and the text getters an empty text, so callers need
// no null test.
double PartInfos::GetPartLength() const { return fPart ? fPart->GetLength() : 0; }
double PartInfos::GetPartWidth() const { return fPart ? fPart->GetWidth() : 0; }
double PartInfos::GetPartThickness() const { return fPart ? fPart->GetThickness() : 0; }
TXString PartInfos::GetPartKindName() const { return fPart ? GetConstructionGroupName(fPart->GetPartType()) : TXString(); }
TXString PartInfos::GetMaterialArticleNo() const { return fPart ? fPart->GetArticleNo() : TXString(); }

MCObjectHandle FindJobRecordObject()
{
    return FindJobDataObject();
}

TXString GetJobPositionNumber(int32_t n)
{
    const std::vector<MCObjectHandle> positions = CollectJobPositionObjects();
    // Positions count from 1: with three of them, 3 reads index 2, and 4 gives an empty text. The
    // test against 1 is needed because 0 would pass the size test and then wrap round in the
    // index.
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

// Clears blanks and nulls from the end up to the first other character, so "A 1" followed by
// blanks keeps its inner blank. A field with all 14 characters in use is left without a
// terminator.
void TrimPositionField(char (&field)[14])
{
    for (int i = 13; i >= 0 && (field[i] == ' ' || field[i] == '\0'); --i)
        field[i] = '\0';
}
