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

    // A file that is there replaces the kept copy, unless it does not read: then the copy stays for the
    // time the file is gone or mended.
    BXFCache cache(object, TXString());
    BXFSource source;
    if (FileExists(request.path)) {
        if (source.LoadFromFile(request.path))
            cache.SetText(source.GetText());
    } else if (cache.Exists()) {
        source.LoadFromCache(cache);
    }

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

void ImportDynalogObject(MCObjectHandle object)
{
    DynalogRebuildRequest request(object);
    RebuildDynalogObject(request);
}
