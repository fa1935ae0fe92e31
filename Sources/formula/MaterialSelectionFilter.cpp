#include "formula/MaterialSelectionFilter.h"

#include "model/records/ObjectCounter.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

struct Kind {
    int16_t hostType;
    const char* name;
};

const Kind kKinds[] = {
    {ObjectType::kWall, "Walls"}, {ObjectType::kRoof, "Roofs"}, {ObjectType::kPluginObject, "Plug-in objects"},
    {ObjectType::kText, "Text"}};

}  // namespace

MaterialSelectionFilter::MaterialSelectionFilter()
{
    for (const Kind& kind : kKinds)
        fKinds.Append(new IgnoredObject(kind.hostType, kind.name));
    IHostDocument& document = Host().Document();
    fInGroup = document.GetObjectType(document.GetNewObjectContainer()) == ObjectType::kGroup;
}

void MaterialSelectionFilter::CountObjects()
{
    ObjectCounter counter;
    counter.CountObjects(fKinds, fInGroup);
    fWithMaterial = counter.GetFrameCount();
    fWithoutMaterial = counter.GetOtherCount();
}

TXString MaterialSelectionFilter::GetKindName(int32_t index) const
{
    const IgnoredObject* kind = index >= 0 ? fKinds.GetAt(size_t(index)) : nullptr;
    return kind ? kind->GetName() : TXString();
}

void MaterialSelectionFilter::SetKindControl(int32_t index, int16_t controlId)
{
    if (IgnoredObject* kind = index >= 0 ? fKinds.GetAt(size_t(index)) : nullptr)
        kind->SetId(controlId);
}

void MaterialSelectionFilter::SelectObjects() const
{
    IHostDocument& document = Host().Document();
    if (fInGroup) {
        for (MCObjectHandle m = document.FirstMember(document.GetNewObjectContainer()); m; m = document.NextObject(m))
            fKinds.ApplySelection(m, GetOption());
        return;
    }
    Host().Traversal().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle object) {
        fKinds.ApplySelection(object, GetOption());
        return false;
    });
}
