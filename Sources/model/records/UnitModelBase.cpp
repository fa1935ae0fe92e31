/*
 * Stores a sub-model's record on the cabinet object as an auxiliary data object. All these objects
 * share one host tag, so the record tag inside the header decides which of them belongs to the
 * sub-model.
 */
#include "model/records/UnitModelBase.h"

#include "hostobjects/records/DataRecord.h"

namespace {
constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Only the header is read: a plain header object to copy into.
class HeaderOnly : public DataRecord {};
}  // namespace

void UnitModelBase::SaveToObject(const CADObject& cabinet)
{
    // Removal has to come first: done after the append, it would take the new record away as well.
    RemoveRecordsWithTag(cabinet, GetTag());
    AppendDataObject(cabinet);
}

void UnitModelBase::AppendDataObject(const CADObject& cabinet) { AttachDataObject(CreateDataObject(), cabinet); }

void RemoveRecordsWithTag(const CADObject& parent, uint32_t tag)
{
    DataObject current = parent.GetDataObject(kRecordObjectTag);
    while (current.IsValid()) {
        HeaderOnly header;
        header.ReadHeader(current);
        if (header.GetTag() == tag) {
            const MCObjectHandle removed = current.GetHandle();
            CADObject(parent).RemoveDataObject(current);
            // The removed object can no longer lead to its successor, so the search restarts at
            // the first one. Records with other tags are passed over again, and the loop ends when
            // none with this tag is left.
            current = parent.GetDataObject(kRecordObjectTag);
            if (current.GetHandle() == removed)
                return;  // the host refused the removal: do not spin
        } else {
            current = parent.GetNextDataObject(current, kRecordObjectTag);
        }
    }
}

int32_t AttachDataObject(std::optional<DataObject> created, const CADObject& parent)
{
    if (!created || !created->IsValid())
        return 0;
    created->AttachTo(parent);
    return 1;
}
