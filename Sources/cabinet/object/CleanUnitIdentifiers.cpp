/*
 * Walks through the layers and what they contain, gathers the identifier of each plug-in object or
 * symbol instance that yields a unit, and lets LWUUIDManager keep only these.
 */
#include "cabinet/object/CleanUnitIdentifiers.h"

#include <vector>

#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/text/UuidValue.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

void CleanUnitIdentifiers()
{
    std::vector<UuidValue> used;
    Host().Traversal().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        const int16_t type = Host().Document().GetObjectType(h);
        if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
            return false;
        // A symbol instance carries the identifier of the cabinet in its definition.
        TXString name, identifier;
        if (LoadUnitFromObject(VWObjectHandle(h)) && ReadUnitNameAndIdTexts(CADObject(h), name, identifier) &&
            !identifier.IsEmpty()) {
            UuidValue id;
            // Several instances of one symbol enter the same identifier more than once; objects
            // without a unit or with an empty identifier add nothing.
            used.push_back(id.Parse(identifier));
        }
        return false;
    });
    LWUUIDManager::KeepOnly(used);
}
