/*
 * Keeps one text and one list as a named record on an object; the setters save at once, and
 * without an object loading and saving do nothing.
 */
#include "exchange/dynalog/BXFCache.h"

BXFCache::BXFCache(MCObjectHandle object, const TXString& name) : VWNamedAuxObject(name, kTag), fObject(object) {}

bool BXFCache::Exists() const { return fObject.IsSet() && VWNamedAuxObject::Exists(fObject, kTag); }

void BXFCache::Load()
{
    if (fObject.IsSet())
        VWNamedAuxObject::Load(fObject);
}

void BXFCache::Save()
{
    if (fObject.IsSet())
        VWNamedAuxObject::Save(fObject);
}

void BXFCache::SetText(const TXString& text)
{
    fText = text;
    Save();
}

void BXFCache::SetList(const TXStringArray& list)
{
    fList.Assign(list);
    Save();
}

void BXFCache::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteText(fText);
    streamer.WriteTextArray(fList);
}

void BXFCache::Read(VWAuxObjectReader& reader)
{
    // Both parts are read into locals first, so a text that was read well is still dropped when
    // the list overruns.
    TXString text;
    TXStringArray list;
    reader.ReadText(text);
    reader.ReadTextArray(list);
    if (reader.Overran()) {
        fText.Clear();
        fList.Clear();
        return;
    }
    fText = text;
    fList.Assign(list);
}
