#pragma once
// The host application itself: help registration and other application-wide services.

#include <cstddef>
#include <cstdint>
#include <cstdio>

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

    // Runs a command of the host's menus by name and sub-item; answers a MenuCommandResult code.
    virtual int32_t RunHostCommand(const TXString& /*name*/, int32_t /*subItem*/) { return -11; }
    // Program variables by number (the numbers and meanings are the host's); false when not offered.
    virtual bool SetProgramVariable(int16_t /*variable*/, int32_t /*value*/) { return false; }
    virtual bool GetProgramVariable(int16_t /*variable*/, int32_t& /*value*/) { return false; }
    // Host preferences by number (HostPreference; the meanings are the host's); false when not offered.
    virtual bool GetPreference(int16_t /*number*/, int16_t& /*value*/) { return false; }
    virtual bool SetPreference(int16_t /*number*/, int16_t /*value*/) { return false; }
    // The drawing window: its width in pixels (0 without a window), the screen's pixels per inch, and the
    // length in document units that a run of pixels shows at the current zoom.
    virtual int32_t GetDrawingWindowPixelWidth() { return 0; }
    virtual double GetScreenResolution() { return 72; }
    virtual double PixelsToLength(int32_t /*pixels*/) { return 0; }
    // A numbered request with a buffer the host reads (and may answer into); 0 when not offered.
    virtual int32_t SendHostRequest(int32_t /*request*/, void* /*buffer*/, size_t /*bytes*/) { return 0; }

    // Documents by path text. Opening makes the file's drawing the active document (the one before stays
    // open beneath it, its objects untouched); saving writes the active document to the file, replacing
    // it whole or not at all; closing the active document makes the one beneath active again. False when
    // the file cannot be read or written, or there is no document beneath to go back to.
    virtual bool OpenDocument(const TXString& /*path*/) { return false; }
    virtual bool SaveActiveDocument(const TXString& /*path*/) { return false; }
    virtual bool CloseActiveDocument() { return false; }
    // A line the library writes to its standard output, where the host shows it.
    virtual void WriteStandardOutput(const TXString& text) { std::fputs(text.c_str(), stdout); }
};

// The host's menu commands that join the selected surfaces into the first one, and that cut the last
// selected one out of the others.
constexpr const char* kAddSurfaceCommand = "Add Surface";
constexpr const char* kClipSurfaceCommand = "Clip Surface";
// The host's menu command that closes the active document.
constexpr const char* kCloseDocumentCommand = "Close";
// The host's menu command that turns the selected symbol instances into groups (sub-item 1).
constexpr const char* kConvertToGroupCommand = "Convert to Group Chunk";

// Results of menu commands: a command of the host run by name, and a command of the library whose
// enable query says no.
namespace MenuCommandResult {
constexpr int32_t kNoError = 0;
constexpr int32_t kItemDisabled = -8;
constexpr int32_t kMenuNotFound = -11;
}  // namespace MenuCommandResult

// Host preferences the library sets: the pair an interactive operation sets for its time.
namespace HostPreference {
constexpr int16_t kInteractivePreferenceA = 250;
constexpr int16_t kInteractivePreferenceB = 251;
}  // namespace HostPreference

// Program variables the library sets.
namespace ProgramVariable {
constexpr int16_t kInteractiveImport = 2022;  // 0 while a library resource is imported without questions
constexpr int16_t kWorktopEditing = 460;      // on while the worktop tools run
constexpr int16_t kObjectInfoMode = 590;      // 3 from an object type's widget set-up (the host's value)
}  // namespace ProgramVariable
