#include "LWNCBoards/draw/NCBoardSegmentCache.h"

void NCBoardSegmentCache::SetVertices(const ValuedVertexList& vertices)
{
    fVertices = vertices;
    if (fCarrier.IsSet())
        Save(fCarrier);
}

void NCBoardSegmentCache::LoadFromCarrier()
{
    fVertices.Clear();
    if (fCarrier.IsSet())
        Load(fCarrier);
}

void NCBoardSegmentCache::Write(VWAuxObjectStreamer& streamer) { fVertices.Write(streamer); }

void NCBoardSegmentCache::Read(VWAuxObjectReader& reader)
{
    fVertices.Clear();
    const size_t available = reader.Remaining();
    const auto count = uint16_t(reader.ReadShort());
    if (reader.Overran() || available != 2 + size_t(count) * kVertexBytes)
        return;
    for (uint16_t i = 0; i < count; ++i) {
        const double x = reader.ReadReal(), y = reader.ReadReal(), value = reader.ReadReal();
        const uint8_t flag = reader.ReadByte();
        if (reader.Overran()) {
            fVertices.Clear();
            return;
        }
        fVertices.Append(ValuedVertex(WorldPt(x, y), value, flag));
    }
}
