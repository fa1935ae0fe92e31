#include "hostobjects/records/ObjectRecordFields.h"

#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

ObjectRecordFields::ObjectRecordFields(MCObjectHandle object, const TXString& formatName) : fObject(object)
{
    VWObjectHandle handle(object);
    if (handle.IsPluginObject()) {
        MCObjectHandle record = nullptr, format = nullptr;
        if (FindParametricRecord(handle, record, format)) {
            fRecord = record;
            fFormat = format;
        }
    } else {
        fFormat = Host().Records().GetRecordFormat(formatName);
    }
}

void ObjectRecordFields::GetFieldText(int16_t index, TXString& text) const
{
    IHostRecords& records = Host().Records();
    const MCObjectHandle holder = fRecord ? fRecord : fFormat;
    if (!holder || index < 1 || index > records.GetRecordFieldCount(holder))
        return;
    text = fRecord ? records.GetRecordField(fRecord, index) : records.GetRecordFieldDefault(fFormat, index);
}

bool ObjectRecordFields::SetFieldText(int16_t index, const TXString& text)
{
    IHostRecords& records = Host().Records();
    if (fRecord)
        return records.SetRecordField(fRecord, index, text);
    return fFormat && records.SetRecordFieldDefault(fFormat, index, text);
}
