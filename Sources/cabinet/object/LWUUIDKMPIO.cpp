/*
 * Reads a cabinet's identifier from its unit records and keeps the text from construction on.
 * Comparisons set that kept text against the other object's freshly read one, and assigning a new
 * identifier reads it again.
 */
#include "cabinet/object/LWUUIDKMPIO.h"

#include "cabinet/object/KMPIO.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/UnitObjectRecords.h"

namespace {

TXString StoredIdentifier(const VWObjectHandle& object)
{
    if (!object.IsSet())
        return {};
    TXString name, identifier;
    if (!ReadUnitNameAndIdTexts(CADObject(object.GetHandle()), name, identifier))
        return {};
    return identifier;
}

}  // namespace

LWUUIDKMPIO::LWUUIDKMPIO(const VWObjectHandle& object) : LWUUIDObjectBase(object)
{
    fIdentifier = StoredIdentifier(object);
}

bool LWUUIDKMPIO::IsSameIdentity(const VWObjectHandle& other)
{
    if (other == fObject)
        return false;
    const TXString theirs = StoredIdentifier(other);
    // Objects without a unit read as empty, so an empty identifier never counts as a match.
    return !theirs.IsEmpty() && theirs == fIdentifier;  // TXString equality ignores case
}

void LWUUIDKMPIO::AssignNew(const VWObjectHandle& object)
{
    KMPIO::RenewStoredIdentifier(object.GetHandle());
    fIdentifier = StoredIdentifier(object);
}
