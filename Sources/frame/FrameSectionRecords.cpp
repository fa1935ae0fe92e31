/*
 * Streams the section copy and the segment vertices of a frame object; the section fields carry no
 * tags, so Read must keep the order of Write.
 */
#include "frame/FrameSectionRecords.h"

void LWFrameSectionCache::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteText(fSectionText);
    streamer.WriteText(fSectionName);
    streamer.WriteLong(fValue);
}

void LWFrameSectionCache::Read(VWAuxObjectReader& reader)
{
    TXString text, name;
    reader.ReadText(text);
    reader.ReadText(name);
    const int32_t value = reader.ReadLong();
    if (reader.Overran()) {
        fSectionText.Clear();
        fSectionName.Clear();
        fValue = 0;
        return;
    }
    fSectionText = text;
    fSectionName = name;
    fValue = value;
}

void FrameSegmentCache::Load()
{
    // Cleared first, so vertices from an earlier load do not remain when nothing is read.
    fVertices.Clear();
    if (fFrameObject.IsSet())
        VWNamedAuxObject::Load(fFrameObject);
}

void FrameSegmentCache::SaveVertices(const SegmentVertices& vertices)
{
    // Taken over before saving, because Write streams fVertices.
    fVertices = vertices;
    if (fFrameObject.IsSet())
        VWNamedAuxObject::Save(fFrameObject);
}

void FrameSegmentCache::Read(VWAuxObjectReader& reader)
{
    fVertices.Clear();
    fVertices.Read(reader);
}
