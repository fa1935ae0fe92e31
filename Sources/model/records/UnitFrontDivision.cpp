/*
 * Gives the unit access to its front division through a set of slots, so this code needs no
 * definition of the division's own classes. Each accessor constructs its slot on the first call
 * and then returns the same object. Apart from Create, which makes the sub-model, the operations
 * take that sub-model as a UnitModelBase reference, so one has to exist before they can be called.
 */
#include "model/records/UnitFrontDivision.h"

#include "model/records/UnitModelBase.h"

// The unique_ptr result passes ownership to the caller. Destroying it needs the complete type,
// which is why UnitModelBase.h is included here and not just forward declared.
RegisteredOperation<std::unique_ptr<UnitModelBase>(CabinetUnit*, bool)>& UnitFrontDivision::Create()
{
    static RegisteredOperation<std::unique_ptr<UnitModelBase>(CabinetUnit*, bool)> slot("UnitFrontDivision::Create");
    return slot;
}

RegisteredOperation<FrontDivisionRecord*(UnitModelBase&)>& UnitFrontDivision::Record()
{
    static RegisteredOperation<FrontDivisionRecord*(UnitModelBase&)> slot("UnitFrontDivision::Record");
    return slot;
}

// Takes the sub-model as const yet yields a pointer to a mutable node, so a caller holding a const
// unit model can still change the tree.
RegisteredOperation<FrontNode*(const UnitModelBase&)>& UnitFrontDivision::RootNode()
{
    static RegisteredOperation<FrontNode*(const UnitModelBase&)> slot("UnitFrontDivision::RootNode");
    return slot;
}

RegisteredOperation<TXString(const UnitModelBase&)>& UnitFrontDivision::FrontCode()
{
    static RegisteredOperation<TXString(const UnitModelBase&)> slot("UnitFrontDivision::FrontCode");
    return slot;
}

RegisteredOperation<void(UnitModelBase&, const TXString&, bool)>& UnitFrontDivision::SetFrontCode()
{
    static RegisteredOperation<void(UnitModelBase&, const TXString&, bool)> slot("UnitFrontDivision::SetFrontCode");
    return slot;
}

RegisteredOperation<bool(const UnitModelBase&, const UnitModelBase&)>& UnitFrontDivision::HasSameFrontCode()
{
    static RegisteredOperation<bool(const UnitModelBase&, const UnitModelBase&)> slot(
        "UnitFrontDivision::HasSameFrontCode");
    return slot;
}

// The signature is spelled out twice, in the return type and in the static; both must change
// together, or the reference no longer binds to the slot.
RegisteredOperation<FrontNode*(UnitModelBase&, const Extended2DPoly*, bool, bool, int32_t)>&
UnitFrontDivision::RebuildFrontTree()
{
    static RegisteredOperation<FrontNode*(UnitModelBase&, const Extended2DPoly*, bool, bool, int32_t)> slot(
        "UnitFrontDivision::RebuildFrontTree");
    return slot;
}

RegisteredOperation<void(UnitModelBase&)>& UnitFrontDivision::StoreTreeAsFrontCode()
{
    static RegisteredOperation<void(UnitModelBase&)> slot("UnitFrontDivision::StoreTreeAsFrontCode");
    return slot;
}

RegisteredOperation<void(UnitModelBase&)>& UnitFrontDivision::RefreshFrontFromCode()
{
    static RegisteredOperation<void(UnitModelBase&)> slot("UnitFrontDivision::RefreshFrontFromCode");
    return slot;
}

RegisteredOperation<double(UnitModelBase&)>& UnitFrontDivision::FrontProjection()
{
    static RegisteredOperation<double(UnitModelBase&)> slot("UnitFrontDivision::FrontProjection");
    return slot;
}

RegisteredOperation<void(UnitModelBase&, DataObject&)>& UnitFrontDivision::ReadRecord()
{
    static RegisteredOperation<void(UnitModelBase&, DataObject&)> slot("UnitFrontDivision::ReadRecord");
    return slot;
}

RegisteredOperation<void(UnitModelBase&, DataObject&)>& UnitFrontDivision::ReadFrontCodeRecord()
{
    static RegisteredOperation<void(UnitModelBase&, DataObject&)> slot("UnitFrontDivision::ReadFrontCodeRecord");
    return slot;
}

// The optional lets the operation answer that there is no data object, which callers must test
// before using the result.
RegisteredOperation<std::optional<DataObject>(const UnitModelBase&)>& UnitFrontDivision::CreateFrontCodeDataObject()
{
    static RegisteredOperation<std::optional<DataObject>(const UnitModelBase&)> slot(
        "UnitFrontDivision::CreateFrontCodeDataObject");
    return slot;
}
