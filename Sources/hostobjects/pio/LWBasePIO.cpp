#include "hostobjects/pio/LWBasePIO.h"

#include <algorithm>
#include <cmath>

#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/pio/PIOParameters.h"
#include "hostobjects/objects/VWFormatNode.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

IHostRecords& Records() { return Host().Records(); }

// The field must exist: the host delivers its value only then.
bool FieldExists(int16_t index, MCObjectHandle record, MCObjectHandle format)
{
    return record && index >= 1 && index <= Records().GetRecordFieldCount(record) &&
           Records().GetRecordFieldType(format ? format : record, index) != 0;
}

}  // namespace

void ReadFieldBool(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, bool& out)
{
    if (!ok)
        return;
    bool value = false;
    if (FieldExists(index, record, format) && Records().GetRecordFieldBool(record, index, value))
        out = value;
    else
        ok = false;
}

void ReadFieldLong(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, int32_t& out)
{
    if (!ok)
        return;
    int32_t value = 0;
    if (FieldExists(index, record, format) && Records().GetRecordFieldLong(record, index, value))
        out = value;
    else
        ok = false;
}

void ReadFieldReal(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, double& out)
{
    if (!ok)
        return;
    double value = 0;
    if (FieldExists(index, record, format) && Records().GetRecordFieldReal(record, index, value))
        out = value;
    else
        ok = false;
}

void ReadFieldString(int16_t index, MCObjectHandle record, MCObjectHandle format, bool& ok, TXString& out)
{
    if (!ok)
        return;
    if (FieldExists(index, record, format))
        out = Records().GetRecordField(record, index);
    else
        ok = false;
}

bool WriteFieldBool(int16_t index, MCObjectHandle record, MCObjectHandle format, bool value)
{
    return FieldExists(index, record, format) && Records().SetRecordFieldBool(record, index, value);
}

bool WriteFieldLong(int16_t index, MCObjectHandle record, MCObjectHandle format, int32_t value)
{
    return FieldExists(index, record, format) && Records().SetRecordFieldLong(record, index, value);
}

bool WriteFieldReal(int16_t index, MCObjectHandle record, MCObjectHandle format, double value)
{
    return FieldExists(index, record, format) && Records().SetRecordFieldReal(record, index, std::fabs(value));
}

bool WriteFieldString(int16_t index, MCObjectHandle record, MCObjectHandle format, const TXString& value)
{
    return FieldExists(index, record, format) && Records().SetRecordField(record, index, value);
}

double GetObjectRotation(const VWObjectHandle& object)
{
    TransformMatrix m;
    Host().Document().GetMatrix(object.GetHandle(), m);
    const double c = m.v[0], s = m.v[1];
    // A degenerate matrix would give NaN.
    double a = std::acos(std::clamp(c, -1.0, 1.0));
    if ((s < 0 && c != 0) || s == -1)
        a = -a;
    return std::floor(a * 57.29577951308232 * 100 + 0.5) / 100;
}

bool GetParameterText(const VWObjectHandle& object, const TXString& pluginName, int16_t index, TXString& text)
{
    text.Clear();
    MCObjectHandle record = nullptr, format = nullptr;
    if (object.IsSet() && FindParametricRecord(object, record, format)) {
        bool ok = true;
        ReadFieldString(index, record, format, ok, text);
        return ok;
    }
    text = VWFormatNode(pluginName).GetTextAt(index);
    return true;
}

bool SetParameterText(const VWObjectHandle& object, const TXString& pluginName, int16_t index, const TXString& text)
{
    if (object.IsSet()) {
        MCObjectHandle record = nullptr, format = nullptr;
        if (FindParametricRecord(object, record, format))
            return WriteFieldString(index, record, format, text);
        return true;
    }
    VWFormatNode(pluginName).SetTextAt(index, text);
    return true;
}

LWBasePIO::LWBasePIO(const VWObjectHandle& object) : fObject(object) { LoadParametricRecord(); }

bool LWBasePIO::LoadParametricRecord()
{
    MCObjectHandle record = nullptr, format = nullptr;
    if (!FindParametricRecord(fObject, record, format))
        return false;
    fRecord = record;
    fFormat = format;
    return true;
}

int16_t LWBasePIO::GetFieldCount() const { return fFormat ? Records().GetRecordFieldCount(fFormat) : 0; }
TXString LWBasePIO::GetFieldName(int16_t index) const { return fFormat ? Records().GetRecordFieldName(fFormat, index) : TXString(); }
int16_t LWBasePIO::GetFieldType(int16_t index) const { return fFormat ? Records().GetRecordFieldType(fFormat, index) : 0; }

void LWBasePIO::GetFieldBool(int16_t index, bool& ok, bool& out) const
{
    if (fRecord)
        ReadFieldBool(index, fRecord, fFormat, ok, out);
}

void LWBasePIO::GetFieldLong(int16_t index, bool& ok, int32_t& out) const
{
    if (fRecord)
        ReadFieldLong(index, fRecord, fFormat, ok, out);
}

void LWBasePIO::GetFieldReal(int16_t index, bool& ok, double& out) const
{
    if (fRecord)
        ReadFieldReal(index, fRecord, fFormat, ok, out);
}

void LWBasePIO::GetFieldString(int16_t index, bool& ok, TXString& out) const
{
    if (fRecord)
        ReadFieldString(index, fRecord, fFormat, ok, out);
}

TXString LWBasePIO::GetFieldStringValue(int16_t index) const
{
    bool ok = true;
    TXString text;
    GetFieldString(index, ok, text);
    return text;
}

bool LWBasePIO::SetFieldBool(int16_t index, bool value) const
{
    return fRecord && WriteFieldBool(index, fRecord, fFormat, value);
}

bool LWBasePIO::SetFieldReal(int16_t index, double value) const
{
    return fRecord && FieldExists(index, fRecord, fFormat) && Records().SetRecordFieldReal(fRecord, index, value);
}

bool LWBasePIO::SetFieldString(int16_t index, const TXString& text) const
{
    return fRecord && WriteFieldString(index, fRecord, fFormat, text);
}

std::unique_ptr<VWNamedAuxObject> LWPIO::CreateParameter(int16_t index) const
{
    const TXString name = GetFieldName(index);
    bool ok = true;
    switch (GetFieldType(index)) {
    case RecordFieldType::kInteger: {
        int32_t value = 0;
        GetFieldLong(index, ok, value);
        return std::make_unique<PIOLongParameter>(name, value);
    }
    case RecordFieldType::kBoolean: {
        bool value = false;
        GetFieldBool(index, ok, value);
        return std::make_unique<PIOBooleanParameter>(name, value);
    }
    case RecordFieldType::kReal: {
        double value = 0.0;
        GetFieldReal(index, ok, value);
        return std::make_unique<PIORealParameter>(name, value);
    }
    case RecordFieldType::kText:
    case RecordFieldType::kPopup:
    case RecordFieldType::kRadio: {
        TXString value;
        GetFieldString(index, ok, value);
        return std::make_unique<PIOStringParameter>(name, value);
    }
    case RecordFieldType::kCoordDisp:
    case RecordFieldType::kCoordX:
    case RecordFieldType::kCoordY: {
        double value = 0.0;
        GetFieldReal(index, ok, value);
        return std::make_unique<PIOCoordParameter>(name, value);
    }
    default:
        return nullptr;
    }
}

int32_t LWPIO::SaveParameters(const VWObjectHandle& object) const
{
    int32_t saved = 0;
    const int16_t count = GetFieldCount();
    for (int16_t i = 1; i <= count; ++i)
        if (std::unique_ptr<VWNamedAuxObject> parameter = CreateParameter(i)) {
            parameter->Save(object);
            ++saved;
        }
    return saved;
}

void LWPIO::FindChangedParameter(const VWObjectHandle& object, bool& changed, TXString& name) const
{
    TXString oldValue;
    FindChangedParameterWithOldValue(object, changed, name, oldValue);
}

void LWPIO::FindChangedParameterWithOldValue(const VWObjectHandle& object, bool& changed, TXString& name,
                                             TXString& oldValue) const
{
    const int16_t count = GetFieldCount();
    for (int16_t i = 1; i <= count && !changed; ++i) {
        std::unique_ptr<VWNamedAuxObject> saved = CreateParameter(i);
        std::unique_ptr<VWNamedAuxObject> current = CreateParameter(i);
        if (!saved || !current)
            continue;
        saved->Load(object);
        if (!(saved->GetValueText() == current->GetValueText())) {
            changed = true;
            name = GetFieldName(i);
            oldValue = saved->GetValueText();
        }
    }
}

TXString LWParametricObject::GetPopupDisplayText(const TXString& parameterName) const
{
    MCObjectHandle record = nullptr, format = nullptr;
    if (!FindParametricRecord(fObject, record, format))
        return {};
    const int16_t index = Records().FindRecordField(format, parameterName);
    if (!index)
        return {};
    const TXString value = Records().GetRecordField(record, index);
    const TXStringArray keys = Records().GetRecordFieldChoices(format, index);
    const TXStringArray texts = Records().GetRecordFieldChoiceTexts(format, index);
    for (size_t k = 0; k < keys.GetSize(); ++k)
        if (keys.GetAt(k) == value) {
            if (keys.GetAt(k) == "Active Class" || keys.GetAt(k) == "User-defined")
                return keys.GetAt(k);
            return texts.GetAt(k);
        }
    return {};
}
