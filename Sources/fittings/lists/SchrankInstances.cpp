/*
 * Tallies the units of a drawing by id text. The walk first gathers object handles; each one is
 * then turned into an id that either raises an existing entry or starts a new one. Counting and
 * querying share one linear search, so both agree on which ids are equal.
 */
#include "fittings/lists/SchrankInstances.h"

#include <algorithm>
#include <cstdint>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/VWProgressDialog.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"

TXString SchrankInstances::GetUnitId(MCObjectHandle object) const
{
    TXString id;
    if (object)
        CabinetUnit::GetUnitIdTextOfObject(id, CADObject(object));
    return id;
}

void SchrankInstances::Collect()
{
    std::vector<MCObjectHandle> objects;
    Host().Traversal().Traverse(TraversalCode::kLayersDeep6, [&](MCObjectHandle h) {
        objects.push_back(h);
        return false;
    });
    VWProgressDialog progress;
    progress.Open(GetMessageString(kMsgReadingUnitInformation));
    // Capped before the narrowing cast, because 40000 objects would otherwise wrap to a negative
    // maximum.
    progress.SetMeterMaximum(static_cast<int16_t>(std::min<size_t>(objects.size(), INT16_MAX)));
    for (MCObjectHandle object : objects) {
        progress.AdvanceMeter(1);
        AddObject(object);
    }
    progress.Close();
}

void SchrankInstances::AddObject(MCObjectHandle object)
{
    const TXString id = GetUnitId(object);
    if (id.IsEmpty())
        return;
    // A new entry starts at count 1, so only repeats are incremented.
    if (SchrankInstance* entry = Find(id))
        entry->Increment();
    else
        fEntries.push_back(std::make_unique<SchrankInstance>(object, id));
}

// The pointer survives later additions, since growing the vector moves only the unique_ptrs.
SchrankInstance* SchrankInstances::Find(const TXString& name) const
{
    for (const auto& entry : fEntries)
        if (entry->GetName() == name)
            return entry.get();
    return nullptr;
}

int32_t SchrankInstances::GetCount(const TXString& name) const
{
    const SchrankInstance* entry = Find(name);
    return entry ? entry->GetCount() : 0;
}
