/*
 * Walks the members of a group or symbol, nested ones included, and hands back the workpiece
 * object when there is just one. FindSingleWorkpiece checks the start object and owns the state of
 * one search: the stack of open symbol definitions, the first hit, the count and the type name
 * cache. Count passes all of it on by reference, so a second hit deep down also ends the loops
 * above it.
 */
#include "LWNCBoards/machinings/NCWorkpieceSearch.h"

#include <utility>
#include <vector>

#include "formula/NCLogger.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

bool IsContainer(int16_t type) { return type == ObjectType::kGroup || type == ObjectType::kSymbol; }

// The answers for the type names met in one search: a group holds many objects of a few types.
class WorkpieceTypes {
public:
    bool IsWorkpiece(MCObjectHandle object)
    {
        const TXString name = GetPluginTypeName(object);
        // Compared exactly, so each spelling of a name gets its own entry and IsNCWorkpieceText is
        // asked once for it.
        for (const auto& [known, workpiece] : fKnown)
            if (known.EqualExact(name.view()))
                return workpiece;
        fKnown.emplace_back(name, IsNCWorkpieceText(name));
        return fKnown.back().second;
    }

private:
    std::vector<std::pair<TXString, bool>> fKnown;
};

// Counts workpiece objects below the container, stopping at two.
void Count(MCObjectHandle container, std::vector<MCObjectHandle>& definitions, MCObjectHandle& found, int& count,
           WorkpieceTypes& types)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle holder = container;
    if (doc.GetObjectType(container) == ObjectType::kSymbol) {
        holder = doc.GetSymbolDefinition(container);
        if (!holder)
            return;
        for (MCObjectHandle d : definitions)
            if (d == holder)
                return;
        // The stack holds the definitions now open, not those finished: a symbol placed twice side
        // by side, with one workpiece in it, counts 2.
        definitions.push_back(holder);
    }
    for (MCObjectHandle m = doc.FirstMember(holder); m && count < 2; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (IsContainer(type)) {
            Count(m, definitions, found, count, types);
        } else if (type == ObjectType::kPluginObject && types.IsWorkpiece(m)) {
            if (count == 0)
                found = m;
            ++count;
        }
    }
    if (holder != container)
        definitions.pop_back();
}

}  // namespace

bool FindSingleWorkpiece(MCObjectHandle object, MCObjectHandle& workpiece)
{
    workpiece = nullptr;
    IHost* host = GetInstalledHost();
    // The object itself is not tested, so a lone workpiece outside a container yields true and
    // null.
    if (!host || !object || !IsContainer(host->Document().GetObjectType(object)))
        return true;
    std::vector<MCObjectHandle> definitions;
    MCObjectHandle found = nullptr;
    int count = 0;
    WorkpieceTypes types;
    Count(object, definitions, found, count, types);
    if (count > 1)
        return false;
    workpiece = found;
    return true;
}

bool HasSingleNCWorkpiece(MCObjectHandle object)
{
    MCObjectHandle workpiece = nullptr;
    // False here means several; a container without a workpiece is not logged.
    if (!FindSingleWorkpiece(object, workpiece)) {
        LogMessage("More than one workpiece found in a group. Skipping group!");
        return false;
    }
    return workpiece != nullptr;
}
