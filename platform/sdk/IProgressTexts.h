#pragma once
// The host's progress texts: a command hands the host a line saying what it is doing; the kind says how
// the host shows it (0 a heading, 1 a step), which is the host's affair.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

class IProgressTexts : public IVWUnknown {
public:
    static constexpr VWIID kIID = "{46A01702-34B4-41B5-B434-AC92D807731E}";
    virtual void SetProgressText(const TXString& text, int16_t kind) = 0;
};
