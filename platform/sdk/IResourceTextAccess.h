#pragma once
// The resource-text interface: a text of a numbered text list.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

class IResourceTextAccess : public IVWUnknown {
public:
    static constexpr VWIID kIID = "{F8094FBD-3763-4DF4-B13E-1C0FA689161A}";
    // The text at index of the list; empty when there is none.
    virtual TXString GetText(int16_t list, int16_t index) = 0;
};
