/*
 * Gives each operation on a front-tree node one slot that model code can reach without including
 * the node's class. Every accessor holds its slot as a function-local static and returns a
 * reference, so all callers of one accessor share the same object. The slot is built at the first
 * call, which makes it usable even while other globals are still being initialised. Its signature
 * is spelled out in the return type and again at the static, and the two have to agree.
 */
#include "model/records/FrontTreeNodes.h"

RegisteredOperation<bool(FrontNode&, UnitModelBase&)>& FrontTreeNodes::LayOut()
{
    // The language runs this initialisation once, even when several threads make the first call
    // together.
    static RegisteredOperation<bool(FrontNode&, UnitModelBase&)> slot("FrontTreeNodes::LayOut");
    return slot;
}

RegisteredOperation<void(FrontNode&, std::vector<WorldPt3>&, bool, CabinetUnit*, double, double)>&
FrontTreeNodes::CollectNotchPoints()
{
    static RegisteredOperation<void(FrontNode&, std::vector<WorldPt3>&, bool, CabinetUnit*, double, double)> slot(
        "FrontTreeNodes::CollectNotchPoints");
    return slot;
}

RegisteredOperation<bool(FrontNode&, int)>& FrontTreeNodes::UsesPartKind()
{
    static RegisteredOperation<bool(FrontNode&, int)> slot("FrontTreeNodes::UsesPartKind");
    return slot;
}

RegisteredOperation<double(FrontNode&, int)>& FrontTreeNodes::FrontBoardThickness()
{
    static RegisteredOperation<double(FrontNode&, int)> slot("FrontTreeNodes::FrontBoardThickness");
    return slot;
}

RegisteredOperation<bool(FrontNode&, int, double)>& FrontTreeNodes::SetFrontBoardThickness()
{
    static RegisteredOperation<bool(FrontNode&, int, double)> slot("FrontTreeNodes::SetFrontBoardThickness");
    return slot;
}

RegisteredOperation<void(FrontNode&, void (*)(FrontNode*, void*), void*)>& FrontTreeNodes::WalkTree()
{
    // The callback is a plain function pointer, so a lambda with captures won't convert to it;
    // state for the visit travels through the void pointer.
    static RegisteredOperation<void(FrontNode&, void (*)(FrontNode*, void*), void*)> slot("FrontTreeNodes::WalkTree");
    return slot;
}

RegisteredOperation<bool(const FrontNode&)>& FrontTreeNodes::HoldsDivider()
{
    static RegisteredOperation<bool(const FrontNode&)> slot("FrontTreeNodes::HoldsDivider");
    return slot;
}

RegisteredOperation<void(FrontNode&, UnitCounts&)>& FrontTreeNodes::CountFronts()
{
    static RegisteredOperation<void(FrontNode&, UnitCounts&)> slot("FrontTreeNodes::CountFronts");
    return slot;
}

RegisteredOperation<double(FrontNode&, int)>& FrontTreeNodes::PartThickness()
{
    static RegisteredOperation<double(FrontNode&, int)> slot("FrontTreeNodes::PartThickness");
    return slot;
}

RegisteredOperation<bool(FrontNode&, int, double)>& FrontTreeNodes::SetPartThickness()
{
    static RegisteredOperation<bool(FrontNode&, int, double)> slot("FrontTreeNodes::SetPartThickness");
    return slot;
}

RegisteredOperation<bool(FrontNode&)>& FrontTreeNodes::AsksForCarcass()
{
    static RegisteredOperation<bool(FrontNode&)> slot("FrontTreeNodes::AsksForCarcass");
    return slot;
}

RegisteredOperation<bool(FrontNode&, int32_t, int32_t&)>& FrontTreeNodes::TerminationKind1()
{
    // The bool and the int32_t reference are separate results: the reference carries the kind, the
    // bool tells whether a node was found.
    static RegisteredOperation<bool(FrontNode&, int32_t, int32_t&)> slot("FrontTreeNodes::TerminationKind1");
    return slot;
}
