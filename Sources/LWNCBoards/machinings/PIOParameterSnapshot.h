#pragma once
// A snapshot of every parameter of a plug-in object, kept on the object as typed parameter records, and
// the first parameter whose current value differs from it.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class PIOParameterSnapshot {
public:
    explicit PIOParameterSnapshot(MCObjectHandle object) : fObject(object) {}

    // Replaces the snapshot on the object by the current values; nothing for an object without parameters.
    void Store();
    // True when a parameter differs from the snapshot (letter case ignored); then the name and the stored
    // value text of the first one are kept.
    bool HasChanged();
    void Clear() {}

    TXString GetChangedParameter() const { return fChangedParameter; }
    TXString GetPreviousValue() const { return fPreviousValue; }

private:
    MCObjectHandle fObject;
    TXString fChangedParameter;
    TXString fPreviousValue;
};
