#include "cabinet/RenumberUnitObject.h"

#include <algorithm>

#include "hostobjects/CADObject.h"
#include "hostobjects/LWUUIDManager.h"
#include "model/CarcassRecord.h"
#include "model/CuttingListCollector.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

}  // namespace

bool RenumberUnitObject(MCObjectHandle object, bool removeOld)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle holder = doc.GetObjectType(object) == ObjectType::kSymbol ? doc.GetSymbolDefinition(object) : object;
    const CADObject owner(holder);
    for (DataObject d = owner.GetDataObject(kRecordObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, kRecordObjectTag)) {
        if (ReadRecordTag(d) != CarcassRecord::kTag)
            continue;
        CarcassRecord carcass(false);
        carcass.ReadFromObject(d);
        if (removeOld) {
            UuidValue old;
            LWUUIDManager::Remove(old.Parse(TXString(carcass.GetUnitId())));
        }
        carcass.SetUnitId(LWUUIDManager::NewUUID().ToString().c_str());
        // The carcass record is rewritten in place: its size never changes.
        const long room = long(Host().Records().GetDataObjectSize(d.GetHandle())) - long(kDataObjectPrefixSize);
        const int32_t count = int32_t(std::min<long>({long(d.GetRecordSize()), room, long(CarcassRecord::kSize)}));
        if (count > 0) {
            carcass.SwapByteOrder();
            carcass.DataRecord::WriteToObject(d, count);
            carcass.SwapByteOrder();
        }
        doc.ResetObject(object);
        return true;
    }
    return false;
}
