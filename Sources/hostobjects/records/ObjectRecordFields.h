#pragma once
// The fields of an object's record read and written as texts: a plug-in object's parametric record, or
// for any other object the defaults of a named record format.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ObjectRecordFields {
public:
    ObjectRecordFields(MCObjectHandle object, const TXString& formatName);

    // The record's value, or with only a format its default; `text` unchanged when nothing can be read.
    void GetFieldText(int16_t index, TXString& text) const;
    bool SetFieldText(int16_t index, const TXString& text);

    MCObjectHandle GetFormat() const { return fFormat; }
    MCObjectHandle GetRecord() const { return fRecord; }

private:
    MCObjectHandle fObject = nullptr;
    MCObjectHandle fFormat = nullptr;
    MCObjectHandle fRecord = nullptr;
};
