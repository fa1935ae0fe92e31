/*
 * Builds a DYNALOG object from its exchange file, or from the copy the object keeps when the file
 * does not read. RebuildDynalogObject takes the path from the object, loads the source, settles
 * the classes in the dictionary and only then reads bodies and fittings, since the bodies are made
 * with that dictionary. The results go into the object, and the part names are stored beside the
 * kept copy. Where nothing can be built, a text note takes the cabinet's place.
 */
#include "exchange/dynalog/DynalogImport.h"

#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "exchange/dynalog/BXFCache.h"
#include "exchange/dynalog/BXFClassDictionary.h"
#include "exchange/dynalog/BXFReader.h"
#include "hostobjects/pio/LWBasePIO.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// The size is set while the text still stands alone, and the text then moves into the object. When
// the host creates no text, the object simply gets no note.
void AddNote(MCObjectHandle object, const TXString& note)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle text = doc.CreateText(WorldPt(0, 0), note);
    if (!text)
        return;
    ObjectVariable size;
    size.kind = ObjectVariable::kReal;
    size.realValue = kDynalogNoteSize;
    doc.SetObjectVariable(text, TextVariable::kCharacterSize, size);
    doc.AddToContainer(text, object);
}

}  // namespace

TXString DynalogUnreadableNote(const TXString& path)
{
    return GetDialogControlString(kCtlDynalogFileUnreadable) + " " + NativePathText(path);
}

// The source is a temporary, so the parsed content is dropped again and only the answer remains. A
// path without a file is answered before any load is tried.
bool DynalogFileReads(const TXString& path)
{
    return FileExists(path) && BXFSource().LoadFromFile(path);
}

void RebuildDynalogObject(DynalogRebuildRequest& request)
{
    const MCObjectHandle object = request.object;
    if (!object)
        return;
    // A failed read clears the path, so one left in the request from before cannot pass for the
    // object's own.
    if (!GetParameterText(object, kDynalogObjectName, kDynalogFieldPath, request.path))
        request.path.Clear();
    if (request.path.IsEmpty()) {
        AddNote(object, GetDialogControlString(kCtlNoDynalogUnitImported));
        return;
    }

    // Only a file read whole replaces the kept copy; a file that is gone, or there but unreadable, leaves
    // the copy, and the cabinet is built from it until the file is back or mended. A file there that
    // does not read is said in the run log either way.
    BXFCache cache(object, TXString());
    BXFSource source;
    const bool there = FileExists(request.path);
    const bool fileRead = there && source.LoadFromFile(request.path);
    if (fileRead)
        cache.SetText(source.GetText());
    else if (cache.Exists())
        source.LoadFromCache(cache);

    // Missing classes are replaced and written back to the object before any body is created, so
    // the bodies and the object's stored dictionary agree on the classes.
    BXFClassDictionary dictionary;
    dictionary.ReadFromObject(object);
    if (dictionary.HasMissingClass()) {
        dictionary.ReplaceMissingClasses();
        dictionary.WriteToObject(object);
    }

    BXFObjects objects(&dictionary);
    BXFFittings fittings;
    const bool read = BXFReader().Read(source, objects, fittings);
    LWLogger& log = LWLogger::Instance();
    if (!read) {
        // Neither the file nor a kept copy: the object says so in place of a cabinet.
        if (there)
            log.AddMessage("The DYNALOG file \"" + NativePathText(request.path) +
                           "\" could not be read (empty, not well-formed, nested too deep or declaring a document "
                           "type), and the object keeps no copy of it: no cabinet is built.");
        AddNote(object, there ? DynalogUnreadableNote(request.path) : GetDialogControlString(kCtlNoDynalogUnitImported));
        // An empty list replaces the names of an earlier build, which would otherwise outlive the
        // bodies they belong to.
        BXFCache(object, kBXFPartNamesCache).SetList(TXStringArray());
        return;
    }
    if (there && !fileRead)
        log.AddMessage("The DYNALOG file \"" + NativePathText(request.path) +
                       "\" could not be read (empty, not well-formed, nested too deep or declaring a document type): "
                       "the cabinet is built from the copy the object kept of it.");

    IHostDocument& doc = Host().Document();
    // The group is made first because CreateObjects receives it along with the request for the
    // finished bodies. It is attached to the object apart from them, not added as a member.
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
        // The successor is fetched before the move, because m then belongs to the new group and
        // its next object would no longer be one of this object's members.
        const MCObjectHandle next = doc.NextObject(m);
        // The new group may itself turn up among the object's members and must not be put into
        // itself.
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
