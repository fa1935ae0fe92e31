#pragma once
// The identifier of a cabinet object, kept in its unit records rather than in an LWID record.

#include "hostobjects/records/LWUUIDObject.h"

class LWUUIDKMPIO : public LWUUIDObjectBase {
public:
    // Empty when the object holds no unit (a symbol instance is read through its definition).
    explicit LWUUIDKMPIO(const VWObjectHandle& object);

    bool IsSameIdentity(const VWObjectHandle& other) override;
    // A new identifier from the document's list, written into the unit records of the object.
    void AssignNew(const VWObjectHandle& object) override;
};
