#pragma once
// The host's alert dialogs. All texts are in the host character set, as the caller passes them.

#include "sdk/TXString.h"

class IHostAlerts {
public:
    virtual ~IHostAlerts() = default;
    virtual void AlertCritical(const TXString& /*text*/, const TXString& /*advice*/) {}
    virtual void AlertInform(const TXString& /*text*/, const TXString& /*advice*/, bool /*minorAlert*/,
                             const TXString& /*category*/, const TXString& /*helpText*/,
                             const TXString& /*checkboxText*/) {}
    // Two-button question: answers 1 for the first (OK) button, 0 for the second (Cancel).
    // defaultButton names the button a non-interactive answer takes (1 first, 0 second).
    virtual int AlertQuestion(const TXString& /*text*/, const TXString& /*advice*/, int /*defaultButton*/,
                              const TXString& /*okText*/, const TXString& /*cancelText*/,
                              const TXString& /*customButtonA*/, const TXString& /*customButtonB*/,
                              const TXString& /*category*/, const TXString& /*helpText*/,
                              const TXString& /*checkboxText*/) { return 0; }
    // Three-button question: answers 1, 0 or 2 for the first, second and third button.
    virtual int AlertQuestion3(const TXString& /*text*/, const TXString& /*advice*/, int /*defaultAnswer*/,
                               const TXString& /*button1*/, const TXString& /*button0*/,
                               const TXString& /*button2*/) { return 0; }
};
