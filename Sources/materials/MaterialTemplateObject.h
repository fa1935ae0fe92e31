#pragma once
// One material entry on a front or frame object: a named data record "LWFM" whose name is one letter
// (the entry's role on the object). Its payload is one length-prefixed block: the 1338 body bytes,
// big-endian. Header, lock set and NC info stay off the object.

#include "hostobjects/VWAuxObject.h"
#include "model/MaterialTemplate.h"

class MaterialTemplateObject : public VWNamedAuxObject, public MaterialTemplate {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'M');

    MaterialTemplateObject(char letter, const MaterialTemplate& entry);
    ~MaterialTemplateObject() override = default;

    void Write(VWAuxObjectStreamer& streamer) override;
    // Takes at most the body's size, never past the stored data; what a short block leaves out keeps
    // its cleared value.
    void Read(VWAuxObjectReader& reader) override;

    using VWAuxObject::GetTag;
    using VWNamedAuxObject::GetVersion;
};
