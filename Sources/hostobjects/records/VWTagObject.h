#pragma once
// The record that marks a group inside a plug-in object with a name ("SymbolInstanceCache",
// "GeometryCache"); it holds nothing beyond its name.

#include "hostobjects/objects/VWAuxObject.h"

class VWTagObject : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'A', 'T');

    explicit VWTagObject(const TXString& name) : VWNamedAuxObject(name, kTag) {}
    ~VWTagObject() override = default;
    void Write(VWAuxObjectStreamer&) override {}
    void Read(VWAuxObjectReader&) override {}
};
