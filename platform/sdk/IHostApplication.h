#pragma once
// The host application itself: help registration and other application-wide services.

#include <cstdint>

#include "sdk/TXString.h"

class IHostApplication {
public:
    virtual ~IHostApplication() = default;
    // Hands the package's help identifier to the host; answers whether the host accepted it.
    virtual bool RegisterHelpIdentifier(const TXString& /*identifier*/) { return false; }
    // The host's version (major number, such as 17) and serial number text.
    virtual int GetVersionMajor() { return 0; }
    virtual TXString GetSerialNumber() { return TXString(); }
    // Full path text of the active document's file; empty when it has none (never saved, no document).
    virtual TXString GetActiveDocumentPath() { return TXString(); }
    // The host's font number of a font name; -1 when the host knows no such font.
    virtual int16_t GetFontID(const TXString& /*fontName*/) { return -1; }
    // Whether the host's rendering module is installed (textures can then be previewed rendered).
    virtual bool IsRenderingModuleAvailable() { return false; }
};
