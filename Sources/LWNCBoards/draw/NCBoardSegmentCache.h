#pragma once
// A named record that caches the segment vertices of an outline on the drawing object that carries it:
// a 16-bit big-endian count, then per vertex x, y and a value (big-endian doubles) and a flag byte.
// Nothing creates one yet; a record whose count does not match its payload reads as no vertices.

#include "fronts/drawing/SegmentVertices.h"
#include "hostobjects/objects/VWAuxObject.h"

class NCBoardSegmentCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'N', 'B');
    // The bytes of one stored vertex.
    static constexpr size_t kVertexBytes = 25;

    explicit NCBoardSegmentCache(MCObjectHandle carrier = nullptr) : VWNamedAuxObject(kTag), fCarrier(carrier) {}

    // Copies the list and saves the record on the carrier.
    void SetVertices(const ValuedVertexList& vertices);
    void LoadFromCarrier();
    bool HasVertices() const { return fVertices.HasVertices(); }
    const ValuedVertexList& Vertices() const { return fVertices; }

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;

private:
    VWObjectHandle fCarrier;
    ValuedVertexList fVertices;
};
