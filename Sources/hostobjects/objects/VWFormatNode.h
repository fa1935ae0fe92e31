#pragma once
// One record format of the document and the values (defaults) of its fields, by 1-based field index or
// by field name.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class VWFormatNode {
public:
    explicit VWFormatNode(MCObjectHandle format);
    explicit VWFormatNode(const TXString& formatName);
    virtual ~VWFormatNode() = default;

    bool IsValid() const { return fFormat != nullptr; }
    // Field names are cut to their first 20 bytes, as the host keeps them; 0 when there is no such field.
    int16_t GetFieldIndex(const TXString& fieldName) const;

    double GetRealAt(int16_t index) const;
    int32_t GetLongAt(int16_t index) const;
    bool GetBoolAt(int16_t index) const;
    TXString GetTextAt(int16_t index) const;
    double GetReal(const TXString& fieldName) const;
    int32_t GetLong(const TXString& fieldName) const;
    bool GetBool(const TXString& fieldName) const;
    TXString GetText(const TXString& fieldName) const;

    // Nothing changes for a field the format does not have; texts are cut to 255 bytes.
    void SetLongAt(int16_t index, int32_t value) const;
    void SetRealAt(int16_t index, double value) const;
    void SetBoolAt(int16_t index, bool value) const;
    void SetTextAt(int16_t index, const TXString& value) const;

private:
    bool Deliver(int16_t index, TXString& value) const;
    void Put(int16_t index, const TXString& value) const;

    MCObjectHandle fFormat = nullptr;
};
