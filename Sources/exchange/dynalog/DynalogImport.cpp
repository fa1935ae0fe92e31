#include "exchange/dynalog/DynalogImport.h"

#include "core/FileOperations.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "exchange/dynalog/BXFCache.h"
#include "exchange/dynalog/BXFClassDictionary.h"
#include "exchange/dynalog/BXFReader.h"
#include "hostobjects/LWBasePIO.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

void AddNote(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle text = doc.CreateText(WorldPt(0, 0), GetDialogControlString(kCtlNoDynalogUnitImported));
    if (!text)
        return;
    ObjectVariable size;
    size.kind = ObjectVariable::kReal;
    size.realValue = kDynalogNoteSize;
    doc.SetObjectVariable(text, TextVariable::kCharacterSize, size);
    doc.AddToContainer(text, object);
}

}  // namespace

void RebuildDynalogObject(DynalogRebuildRequest& request)
{
    const MCObjectHandle object = request.object;
    if (!object)
        return;
    if (!GetParameterText(object, kDynalogObjectName, kDynalogFieldPath, request.path))
        request.path.Clear();
    if (request.path.IsEmpty()) {
        AddNote(object);
        return;
    }

    // Only a file read whole replaces the kept copy; a file that is gone, or there but unreadable, leaves
    // the copy, and the cabinet is built from it until the file is back or mended.
    BXFCache cache(object, TXString());
    BXFSource source;
    if (FileExists(request.path) && source.LoadFromFile(request.path))
        cache.SetText(source.GetText());
    else if (cache.Exists())
        source.LoadFromCache(cache);

    BXFClassDictionary dictionary;
    dictionary.ReadFromObject(object);
    if (dictionary.HasMissingClass()) {
        dictionary.ReplaceMissingClasses();
        dictionary.WriteToObject(object);
    }

    BXFObjects objects(&dictionary);
    BXFFittings fittings;
    BXFReader().Read(source, objects, fittings);

    IHostDocument& doc = Host().Document();
    MCObjectHandle plain = doc.CreateGroup();
    if (MCObjectHandle bodies = objects.CreateObjects(plain))
        doc.AddToContainer(bodies, object);
    if (plain)
        Host().PluginObjects().AttachGroup(object, plain);
    if (MCObjectHandle articles = fittings.CreateGeometry())
        doc.AddToContainer(articles, object);

    BXFCache(object, kBXFPartNamesCache).SetList(objects.GetPartNames());
}

void GroupObjectMembers(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    if (!object)
        return;
    MCObjectHandle group = doc.CreateGroup();
    if (!group)
        return;
    for (MCObjectHandle m = doc.FirstMember(object); m;) {
        const MCObjectHandle next = doc.NextObject(m);
        if (m != group)
            doc.AddToContainer(m, group);
        m = next;
    }
    Host().PluginObjects().AttachGroup(object, group);
}

void ImportDynalogObject(MCObjectHandle object)
{
    DynalogRebuildRequest request(object);
    RebuildDynalogObject(request);
}
