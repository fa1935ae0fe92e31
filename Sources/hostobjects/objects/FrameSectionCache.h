#pragma once
// The copy of the frame section a frame object was built from, as the frame keeps it (tag LWFS, no name:
// the section's text, its name and a number). The unit that holds such frames collects the pairs of name
// and text into its own records, so that its frames can be rebuilt without the section file.

#include "hostobjects/objects/VWAuxObject.h"

class FrameSectionCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'S');

    FrameSectionCache() : VWNamedAuxObject(TXString(), kTag) {}
    // The section's name and its text.
    FrameSectionCache(const TXString& key, const TXString& value) : FrameSectionCache()
    {
        fKey = key;
        fValue = value;
    }

    // The section's name.
    const TXString& GetKey() const { return fKey; }
    // The section's text.
    const TXString& GetValue() const { return fValue; }
    // The member's cache; false when it carries none.
    bool ReadFrom(MCObjectHandle member);

    void Write(VWAuxObjectStreamer& streamer) override;
    // A record that ends early reads as empty texts.
    void Read(VWAuxObjectReader& reader) override;

private:
    TXString fKey;
    TXString fValue;
    int32_t fNumber = 0;
};
