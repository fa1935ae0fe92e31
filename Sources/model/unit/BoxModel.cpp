/*
 * Gives access to a carcass record by property id, loads it from a preset and writes it into a
 * data object. The type of the value selects the overload, and the id then selects the field, so
 * an id used with the wrong type has no effect. The accessors that handle properties also write a
 * trace line, unknown ids included.
 */
#include "model/unit/BoxModel.h"

#include "core/files/DebugTrace.h"
#include "core/files/LWFileReader.h"

namespace {
constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
}

BoxModel::BoxModel(CabinetUnit* unit, bool loadDocumentDefaults)
    : fRecord(std::make_unique<CarcassRecord>(loadDocumentDefaults)), fUnit(unit)
{
}

BoxModel::~BoxModel() = default;

// No carcass property has type bool or char, so setting does nothing and getting leaves the
// caller's value as it was.
void BoxModel::SetProperty(int32_t, bool) {}
void BoxModel::SetProperty(int32_t, char) {}
void BoxModel::GetProperty(int32_t, bool&) {}
void BoxModel::GetProperty(int32_t, char&) {}

void BoxModel::SetProperty(int32_t id, const TXString& value)
{
    DebugTrace("BoxModel::SetProperty %ld %s", long(id), value.c_str());
    if (id == kPropName)
        fRecord->SetName(value.c_str());
    else if (id == kPropJobPositionName)
        fRecord->SetJobPositionName(value.c_str());
}

void BoxModel::GetProperty(int32_t id, TXString& value)
{
    if (id == kPropName)
        value = fRecord->GetName();
    else if (id == kPropJobPositionName)
        value = fRecord->GetJobPositionName();
    // For an unknown id this traces the value the caller passed in, which is also what the caller
    // gets back.
    DebugTrace("BoxModel::GetProperty %ld Returns %s", long(id), value.c_str());
}

void BoxModel::SetProperty(int32_t id, double value)
{
    DebugTrace("BoxModel::SetProperty %ld %f", long(id), value);
    if (id == kPropInsertionHeight)
        fRecord->SetInsertionHeight(value);
}

void BoxModel::GetProperty(int32_t id, double& value)
{
    if (id == kPropInsertionHeight)
        value = fRecord->GetInsertionHeight();
    DebugTrace("BoxModel::GetProperty %ld Returns %f", long(id), value);
}

void BoxModel::SetProperty(int32_t id, int16_t value)
{
    DebugTrace("BoxModel::SetProperty %ld %d", long(id), int(value));
    switch (id) {
    case kPropInsertionPoint: fRecord->SetInsertionPoint(value); break;
    case kPropPolygonKind: fRecord->SetPolygonKind(value); break;
    case kProp2DTextPosition: fRecord->Set2DTextPosition(value); break;
    default: break;
    }
}

void BoxModel::GetProperty(int32_t id, int16_t& value)
{
    switch (id) {
    case kPropInsertionPoint: value = fRecord->GetInsertionPoint(); break;
    case kPropPolygonKind: value = fRecord->GetPolygonKind(); break;
    case kProp2DTextPosition: value = fRecord->Get2DTextPosition(); break;
    default: break;
    }
    DebugTrace("BoxModel::GetProperty %ld Returns %d", long(id), int(value));
}

void BoxModel::LoadFromPreset(const TXString& presetPath, CabinetUnit*)
{
    LWFileReader reader(presetPath, false);
    fRecord->ReadMainPreset(reader);
}

std::optional<DataObject> BoxModel::CreateDataObject()
{
    DataObject object(CarcassRecord::kSize, kRecordObjectTag);
    if (!object.IsValid())
        return std::nullopt;
    // The record itself is swapped for the write and swapped back afterwards, so it must not be
    // read in between. The validity check stands before the first swap; a return between the two
    // would leave the record's numbers in the wrong byte order.
    fRecord->SwapByteOrder();
    fRecord->WriteToObject(object, 0);
    fRecord->SwapByteOrder();
    return object;
}
