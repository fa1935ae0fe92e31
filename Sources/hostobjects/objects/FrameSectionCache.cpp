#include "hostobjects/objects/FrameSectionCache.h"

#include "hostobjects/objects/VWObjectHandle.h"

bool FrameSectionCache::ReadFrom(MCObjectHandle member)
{
    const VWObjectHandle record = Find(VWObjectHandle(member));
    if (!record.IsSet())
        return false;
    ReadFromRecord(record);
    return true;
}

void FrameSectionCache::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteText(fKey);
    streamer.WriteText(fValue);
}

void FrameSectionCache::Read(VWAuxObjectReader& reader)
{
    reader.ReadText(fKey);
    reader.ReadText(fValue);
}
