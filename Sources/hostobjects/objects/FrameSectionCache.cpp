/*
 * Keeps a frame section's text, name and number in one field order that Write and Read must share.
 */
#include "hostobjects/objects/FrameSectionCache.h"

#include "hostobjects/objects/VWObjectHandle.h"

bool FrameSectionCache::ReadFrom(MCObjectHandle member)
{
    const VWObjectHandle record = Find(VWObjectHandle(member));
    if (!record.IsSet())
        return false;
    ReadFromRecord(record);
    // A record without a name counts as no cache.
    return !fKey.IsEmpty();
}

// The frame's layout: text, name, number.
void FrameSectionCache::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteText(fValue);
    streamer.WriteText(fKey);
    streamer.WriteLong(fNumber);
}

void FrameSectionCache::Read(VWAuxObjectReader& reader)
{
    // Locals take the fields first, so a short record clears all three members together.
    TXString text, name;
    reader.ReadText(text);
    reader.ReadText(name);
    const int32_t number = reader.ReadLong();
    if (reader.Overran()) {
        fKey.Clear();
        fValue.Clear();
        fNumber = 0;
        return;
    }
    fValue = text;
    fKey = name;
    fNumber = number;
}
