#include "hostobjects/records/LWUUIDObject.h"

#include "core/text/UuidValue.h"
#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"

void LWUUIDObjectBase::EnsureUUID()
{
    if (!HasUUID())
        AssignNew(fObject);
}

bool LWUUIDObjectBase::IsDuplicate()
{
    if (!HasUUID())
        return false;
    bool found = false;
    Host().Traversal().Traverse(TraversalCode::kEverything, [&](MCObjectHandle visited) {
        found = IsSameIdentity(visited);
        return found;
    });
    return found;
}

void LWUUIDObjectBase::RenewIfDuplicate()
{
    if (IsDuplicate())
        AssignNew(fObject);
}

LWUUIDObject::LWUUIDObject(const VWObjectHandle& object) : LWUUIDObjectBase(object), VWNamedAuxObject(TXString(), kTag)
{
    Load(object);
}

bool LWUUIDObject::IsSameIdentity(const VWObjectHandle& other)
{
    if (other == fObject)
        return false;
    const LWUUIDObject theirs(other);
    return theirs.HasUUID() && theirs.fIdentifier == fIdentifier;  // TXString equality ignores case
}

void LWUUIDObject::AssignNew(const VWObjectHandle& object)
{
    fIdentifier = UuidValue().Generate().ToString();
    Save(object);
}

void EnsureObjectUUID(const VWObjectHandle& object)
{
    LWUUIDObject(object).EnsureUUID();
}
