#include "hostobjects/objects/VWFormatNode.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr size_t kMaxFieldText = 255;

bool TextToBool(const TXString& text) { return text == "True" || text == "1" || text == "Yes"; }

}  // namespace

VWFormatNode::VWFormatNode(MCObjectHandle format)
{
    if (format && Host().Document().GetObjectType(format) == ObjectType::kRecordFormat)
        fFormat = format;
}

VWFormatNode::VWFormatNode(const TXString& formatName)
    : VWFormatNode(VWObjectHandle(formatName).GetHandle())
{
}

int16_t VWFormatNode::GetFieldIndex(const TXString& fieldName) const
{
    if (!fFormat)
        return 0;
    return Host().Records().FindRecordField(fFormat, fieldName.Left(kRecordNameMax));
}

bool VWFormatNode::Deliver(int16_t index, TXString& value) const
{
    IHostRecords& records = Host().Records();
    if (!fFormat || index < 1 || index > records.GetRecordFieldCount(fFormat))
        return false;
    value = records.GetRecordFieldDefault(fFormat, index);
    return true;
}

void VWFormatNode::Put(int16_t index, const TXString& value) const
{
    TXString current;
    if (Deliver(index, current))
        Host().Records().SetRecordFieldDefault(fFormat, index, value);
}

double VWFormatNode::GetRealAt(int16_t index) const
{
    TXString text;
    double value = 0;
    return Deliver(index, text) && text.ToDouble(value) ? value : 0;
}

int32_t VWFormatNode::GetLongAt(int16_t index) const
{
    TXString text;
    double value = 0;
    return Deliver(index, text) && text.ToDouble(value) ? int32_t(value) : 0;
}

bool VWFormatNode::GetBoolAt(int16_t index) const
{
    TXString text;
    return Deliver(index, text) && TextToBool(text);
}

TXString VWFormatNode::GetTextAt(int16_t index) const
{
    TXString text;
    return Deliver(index, text) ? text : TXString();
}

double VWFormatNode::GetReal(const TXString& fieldName) const
{
    const int16_t i = GetFieldIndex(fieldName);
    return i ? GetRealAt(i) : 0;
}

int32_t VWFormatNode::GetLong(const TXString& fieldName) const
{
    const int16_t i = GetFieldIndex(fieldName);
    return i ? GetLongAt(i) : 0;
}

bool VWFormatNode::GetBool(const TXString& fieldName) const
{
    const int16_t i = GetFieldIndex(fieldName);
    return i ? GetBoolAt(i) : false;
}

TXString VWFormatNode::GetText(const TXString& fieldName) const
{
    const int16_t i = GetFieldIndex(fieldName);
    return i ? GetTextAt(i) : TXString();
}

void VWFormatNode::SetLongAt(int16_t index, int32_t value) const { Put(index, TXString::FromInt(value)); }
void VWFormatNode::SetRealAt(int16_t index, double value) const { Put(index, TXString::FromDouble(value)); }
void VWFormatNode::SetBoolAt(int16_t index, bool value) const { Put(index, value ? "True" : "False"); }
void VWFormatNode::SetTextAt(int16_t index, const TXString& value) const { Put(index, value.Left(kMaxFieldText)); }
