/*
 * Searches a selection for the first object that can be measured and tests whether a selection is
 * of one plug-in type. The search takes the objects in list order and calls itself on the members
 * of a group or symbol definition before it goes on to the next object. Nothing is changed in the
 * document.
 */
#include "LWNCBoards/measure/MeasurableObjects.h"

#include "cabinet/object/KMUIDriver.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kWorktop = "LW Worktop";
constexpr const char* kCustomPart = "LW Custom Part";

VWObjectList MembersOf(MCObjectHandle container)
{
    VWObjectList list;
    for (MCObjectHandle m = Host().Document().FirstMember(container); m; m = Host().Document().NextObject(m))
        list.Append(VWObjectHandle(m));
    return list;
}

}  // namespace

MCObjectHandle FindMeasurableObject(const VWObjectList& list)
{
    IHostDocument& doc = Host().Document();
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const VWObjectHandle object = list.GetAt(i);
        const MCObjectHandle h = object.GetHandle();
        switch (doc.GetObjectType(h)) {
        case ObjectType::kPluginObject: {
            KMUIDriver driver(h);
            if (driver.IsUnit() || object.IsPluginObjectNamed(kWorktop) || object.IsPluginObjectNamed(kCustomPart))
                return h;
            break;
        }
        case ObjectType::kGroup:
            if (MCObjectHandle found = FindMeasurableObject(MembersOf(h)))
                return found;
            break;
        // The two results differ: for a cabinet definition the placed symbol is returned,
        // otherwise the object found inside the definition, which all placements of the symbol
        // share.
        case ObjectType::kSymbol: {
            const MCObjectHandle definition = doc.GetSymbolDefinition(h);
            KMUIDriver driver(definition);
            if (driver.IsUnit())
                return h;
            if (MCObjectHandle found = FindMeasurableObject(MembersOf(definition)))
                return found;
            break;
        }
        default: break;
        }
    }
    return nullptr;
}

bool AllObjectsOfType(const TXString& typeName, const VWObjectList& list)
{
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const VWObjectHandle object = list.GetAt(i);
        // The object type is tested first, so the name is only asked of plug-in objects.
        if (object.GetType() != ObjectType::kPluginObject || !object.IsPluginObjectNamed(typeName.c_str()))
            return false;
    }
    return true;
}
