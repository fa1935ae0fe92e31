#pragma once
// The host's progress dialog interface object: title, three text lines, a meter and a cancel button.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_ProgressDialog = "{7E8C933D-CC09-4202-B14F-EFFB04FA4220}";

class IVWProgressDialog : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_ProgressDialog;
    virtual void Open(const TXString& title) = 0;
    virtual void Close() = 0;
    virtual void SetCanCancel(bool canCancel) = 0;
    virtual void SetMeterMaximum(int16_t maximum) = 0;
    virtual void SetTopText(const TXString& text) = 0;
    virtual void SetMiddleText(const TXString& text) = 0;
    virtual void SetBottomText(const TXString& text) = 0;
    virtual bool HasUserCancelled() = 0;
    virtual void Refresh() = 0;
    virtual void AdvanceMeter(int16_t steps) = 0;
};
