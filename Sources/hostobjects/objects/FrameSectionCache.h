#pragma once
// The frame section a drawing member was built with, kept on it as a named data record: the section's
// key and the value it resolved to. The unit that holds the member keeps the pair in its own records.

#include "hostobjects/objects/VWAuxObject.h"

class FrameSectionCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'S');

    FrameSectionCache() : VWNamedAuxObject("LWFrameSectionCache", kTag) {}
    FrameSectionCache(const TXString& key, const TXString& value) : FrameSectionCache()
    {
        fKey = key;
        fValue = value;
    }

    const TXString& GetKey() const { return fKey; }
    const TXString& GetValue() const { return fValue; }
    // The member's cache; false when it carries none.
    bool ReadFrom(MCObjectHandle member);

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;

private:
    TXString fKey;
    TXString fValue;
};
