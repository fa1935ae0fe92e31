#pragma once
// The simple-build marker: while it sits on the document's global record holder (during the creation of
// a new frame object), frames take the quick placeholder build and no symbols are imported.

#include "hostobjects/objects/VWAuxObject.h"

class RahmenRegenerateContext : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('B', 'S', 'R', 'P');

    RahmenRegenerateContext() : VWNamedAuxObject("BuildSimpleRahmenPIO", kTag) {}
    ~RahmenRegenerateContext() override = default;

    void Write(VWAuxObjectStreamer&) override {}
    void Read(VWAuxObjectReader&) override {}

    void Attach();
    void Detach();
};

// Holds the marker for its lifetime, so that every way out of a creation (a thrown host error too)
// takes it off the document again.
class RahmenRegenerateScope {
public:
    RahmenRegenerateScope() { fMarker.Attach(); }
    ~RahmenRegenerateScope() { fMarker.Detach(); }
    RahmenRegenerateScope(const RahmenRegenerateScope&) = delete;
    RahmenRegenerateScope& operator=(const RahmenRegenerateScope&) = delete;

private:
    RahmenRegenerateContext fMarker;
};

bool IsSimpleBuildActive();
