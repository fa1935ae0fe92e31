/*
 * Brings resources from library files into the document and places symbol instances from them.
 * LibrarySymbolDefinition::Place builds the list of library symbols, matches its entries against
 * fName, imports one, and then inserts either the definition's members as a group or a symbol
 * instance. Lists are indexed from 1, and whoever calls BuildSymbolList has to dispose of a list
 * that is not 0. fImported keeps what the last import led to, which GetHandle then reports.
 */
#include "tools/LibrarySymbols.h"

#include "tools/SymbolRollerFolder.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWResourceList.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

void LibraryResourceList::ProcessResource(int32_t index, CADResourceProcessor* processor, int32_t first, int32_t second)
{
    if (fListId == -1 || index <= 0 || index > fCount)
        return;
    // Constructed before the import and destroyed on return, after the processor has run, so a
    // processor must not keep the handle it is given.
    const VWResourceSnapshot guard;
    MCObjectHandle imported = Host().Resources().ImportResourceFromList(fListId, index);
    // A negative argument or the excluded kind skips only the processor; the import itself has
    // taken place by then.
    if (imported && processor && first >= 0 && second >= 0 && fKind != ObjectType::kLibraryResource115)
        processor->ProcessResource(imported, first, second);
}

WorldRect LibrarySymbolDefinition::GetExtent()
{
    // Empty bounds double as the mark for "not computed yet", so an outline whose own bounds are
    // empty is measured again on each call.
    if (fBounds.IsEmpty()) {
        ObjectOutlineSpec spec(fOutline);
        WorldRect computed;
        spec.GetBounds(computed);
        fBounds = computed;
    }
    return fBounds;
}

std::unique_ptr<OutlineNode> LibrarySymbolDefinition::BuildOutline() const
{
    ObjectOutlineSpec spec(fOutline);
    return spec.Parse();
}

int32_t LibrarySymbolDefinition::BuildSymbolList(int32_t& count)
{
    count = 0;
    return Host().Resources().BuildResourceList(ObjectType::kSymbolDefinition, GetSymbolRollerLibraryFolder(), count);
}

MCObjectHandle LibrarySymbolDefinition::ImportListedResource(int32_t list, int32_t index)
{
    IHostApplication& app = Host().Application();
    // The variable is 0 only while the import runs. It is set to 1 before the type check, so both
    // returns leave it at 1.
    app.SetProgramVariable(ProgramVariable::kInteractiveImport, 0);
    MCObjectHandle imported = Host().Resources().ImportResourceFromList(list, index);
    app.SetProgramVariable(ProgramVariable::kInteractiveImport, 1);
    if (imported && Host().Document().GetObjectType(imported) != ObjectType::kSymbolDefinition)
        return nullptr;
    return imported;
}

MCObjectHandle LibrarySymbolDefinition::GetSymbolRollerFolder()
{
    const TXString name = GetCommonString(kCommonSymbolRollerFolder);
    if (name.IsEmpty())
        return nullptr;
    IHostDocument& doc = Host().Document();
    MCObjectHandle folder = doc.GetNamedObject(name);
    // A name already taken by something other than a symbol folder gives null; a folder is created
    // only when the name is free.
    if (folder)
        return doc.GetObjectType(folder) == ObjectType::kSymbolFolder ? folder : nullptr;
    return Host().Resources().CreateSymbolFolder(name);
}

MCObjectHandle LibrarySymbolDefinition::Place(const WorldPt& point, double angle)
{
    IHostResources& resources = Host().Resources();
    IHostDocument& doc = Host().Document();
    int32_t count = 0;
    const int32_t list = BuildSymbolList(count);
    MCObjectHandle placed = nullptr;
    // Ends with the first instance placed. An entry that cannot be imported does not end the
    // search: a later entry of the same name is tried.
    for (int32_t i = 1; list != 0 && i <= count && !placed; ++i) {
        if (!(resources.GetResourceListName(list, i) == fName))
            continue;
        // Of two entries of that name, the one whose file name differs is the one to bring in.
        int32_t chosen = i;
        const TXString actual = resources.GetResourceListActualName(list, i);
        // The first other entry with the same listed name settles the choice. With fName "Door",
        // entry 2 having the actual name "Door" and entry 5, also listed as "Door", having
        // "Door2", i is 2 and chosen becomes 5. If entry 5's actual name were "Door" too, chosen
        // would stay 2.
        if (actual == fName) {
            const int32_t size = resources.GetResourceListSize(list);
            for (int32_t j = 1; j <= size; ++j) {
                if (j == i || !(resources.GetResourceListName(list, j) == fName))
                    continue;
                if (!(resources.GetResourceListActualName(list, j) == actual))
                    chosen = j;
                break;
            }
        }
        // Lives for one pass of the loop, so it spans the import, the placement and the deletion
        // of the definition.
        NameClashGuard guard(fName);
        MCObjectHandle definition = ImportListedResource(list, chosen);
        if (!definition)
            continue;
        const bool asGroup = InsertsAsGroup(definition);
        if (asGroup) {
            placed = PlaceMembers(definition, point, angle);
            fImported = placed;
        } else {
            fImported = definition;
            placed = doc.CreateSymbol(definition, WorldPt3(point.x, point.y, 0), angle);
            if (MCObjectHandle folder = GetSymbolRollerFolder())
                doc.AddToContainer(definition, folder);
        }
        const TXString chosenActual = resources.GetResourceListActualName(list, chosen);
        // A grouped insertion does not refer to the definition, which can go once the members are
        // placed. It stays only when entry i itself was imported, its actual name is fName and the
        // guard has a previous object.
        if (asGroup && (chosen != i || !(chosenActual == fName) || !guard.GetPrevious()))
            doc.DeleteObject(definition, false);
    }
    if (list != 0)
        resources.DisposeResourceList(list);
    if (placed) {
        doc.AddToContainer(placed, Host().Classes().ActiveLayer());
        doc.ResetObject(placed);
        doc.SetSelected(placed, false);
    }
    return placed;
}

void LibrarySymbolDefinition::ShowInHost(int32_t first, int32_t second) const
{
    IHostResources& resources = Host().Resources();
    int32_t count = 0;
    const int32_t list = BuildSymbolList(count);
    if (list == 0)
        return;
    for (int32_t i = 1; i <= count; ++i) {
        if (resources.GetResourceListName(list, i) == fName) {
            resources.PreviewResourceListEntry(list, i, first, second);
            break;
        }
    }
    resources.DisposeResourceList(list);
}

void LibrarySymbolDefinition::FillDescription(SymbolDescriptionStore& store) const
{
    // Makes room for 50 more entries when the store is full, so filling it with many symbols does
    // not reallocate for each one.
    if (store.size() == store.capacity())
        store.reserve(store.size() + 50);
    SymbolDescription entry;
    entry.name = fName;
    // Only the copy is shortened; fName keeps its full length for matching list entries. The
    // bounds are copied as they stand, without the computation in GetExtent.
    entry.name.Truncate(SymbolDescription::kNameMax);
    entry.outline = fOutline;
    entry.bounds = fBounds;
    entry.libraryText = fLibraryText;
    entry.libraryText.Truncate(SymbolDescription::kTextMax);
    store.push_back(entry);
}
