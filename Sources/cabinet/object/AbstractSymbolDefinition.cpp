#include "cabinet/object/AbstractSymbolDefinition.h"

#include <vector>

#include "cabinet/regeneration/GroupableMembers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

bool AbstractSymbolDefinition::InsertsAsGroup(MCObjectHandle definition)
{
    if (!definition)
        return false;
    const ObjectVariable v = Host().Document().GetObjectVariable(definition, SymbolDefinitionVariable::kInsertAsGroup);
    return v.kind == ObjectVariable::kBool ? v.boolValue : (v.kind == ObjectVariable::kLong && v.longValue != 0);
}

MCObjectHandle AbstractSymbolDefinition::PlaceMembers(MCObjectHandle definition, const WorldPt& point, double angle)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle layer = Host().Classes().ActiveLayer();
    // Members first: a copy may land beside its original inside the definition.
    std::vector<MCObjectHandle> members, copies;
    for (MCObjectHandle m = doc.FirstMember(definition); m; m = doc.NextObject(m))
        if (IsGroupableMember(m))
            members.push_back(m);
    for (MCObjectHandle m : members)
        if (MCObjectHandle copy = doc.DuplicateObject(m))
            copies.push_back(copy);
    if (copies.empty())
        return nullptr;
    MCObjectHandle result = copies.front();
    if (copies.size() > 1) {
        result = doc.CreateGroup();
        for (MCObjectHandle c : copies)
            doc.AddToContainer(c, result);
    }
    doc.AddToContainer(result, layer);
    doc.Move2D(result, point.x, point.y);
    if (angle != 0)
        result = doc.RotateInPlan(result, point, angle);
    return result;
}

namespace {

// Renames the object to the first free "name-n"; false when no candidate could be given.
bool MoveAside(MCObjectHandle object, const TXString& name)
{
    IHostDocument& doc = Host().Document();
    for (int n = 1; n <= NameClashGuard::kMaxCandidates; ++n) {
        const int16_t answer = doc.SetObjectName(object, TXString::Formatted("%s-%d", name.c_str(), n));
        if (answer == 0)
            return true;
        // Only a taken name moves on to the next number.
        if (answer != SetNameResult::kTaken)
            return false;
    }
    return false;
}

}  // namespace

NameClashGuard::NameClashGuard(const TXString& name) : fName(name)
{
    fPrevious = name.IsEmpty() ? nullptr : Host().Document().GetNamedObject(name);
    if (fPrevious && MoveAside(fPrevious, name))
        fMoved = fPrevious;
}

NameClashGuard::~NameClashGuard()
{
    if (!fMoved)
        return;
    // An import that came in under the name keeps it (it is found by that name); the object moved
    // aside then keeps its new name.
    Host().Document().SetObjectName(fMoved, fName);
}
