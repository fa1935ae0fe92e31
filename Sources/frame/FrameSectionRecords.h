#pragma once
// The two records a frame object carries for its opening: the copy of its frame section ("LWFS": the
// section text and the name it belongs to, so the frame builds without the file), and the segment
// vertices of a frame that follows a bent run ("LWFC").

#include <cstdint>

#include "fronts/drawing/SegmentVertices.h"
#include "hostobjects/objects/VWAuxObject.h"

class LWFrameSectionCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'S');

    LWFrameSectionCache() : VWNamedAuxObject(TXString(), kTag) {}
    ~LWFrameSectionCache() override = default;

    void GetSectionText(TXString& text) const { text = fSectionText; }
    void GetSectionName(TXString& name) const { name = fSectionName; }
    void SetSectionText(const TXString& text) { fSectionText = text; }
    void SetSectionName(const TXString& name) { fSectionName = name; }
    void SetValue(int32_t value) { fValue = value; }
    int32_t GetValue() const { return fValue; }

    void Write(VWAuxObjectStreamer& streamer) override;
    // A record that ends early reads as empty texts and 0.
    void Read(VWAuxObjectReader& reader) override;

private:
    TXString fSectionText;
    TXString fSectionName;
    int32_t fValue = 0;
};

class FrameSegmentCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'C');

    explicit FrameSegmentCache(const VWObjectHandle& frameObject)
        : VWNamedAuxObject(TXString(), kTag), fFrameObject(frameObject) {}
    ~FrameSegmentCache() override = default;

    // Stays empty when the object has no record.
    void Load();
    bool HasVertices() const { return fVertices.GetCount() > 0; }
    void AppendVerticesTo(SegmentVertices& vertices) const { fVertices.AppendTo(vertices); }
    void SaveVertices(const SegmentVertices& vertices);

    void Write(VWAuxObjectStreamer& streamer) override { fVertices.Write(streamer); }
    void Read(VWAuxObjectReader& reader) override;

private:
    VWObjectHandle fFrameObject;
    SegmentVertices fVertices;
};
