#pragma once
// The host application itself: help registration and other application-wide services.

#include "sdk/TXString.h"

class IHostApplication {
public:
    virtual ~IHostApplication() = default;
    // Hands the package's help identifier to the host; answers whether the host accepted it.
    virtual bool RegisterHelpIdentifier(const TXString& /*identifier*/) { return false; }
};
