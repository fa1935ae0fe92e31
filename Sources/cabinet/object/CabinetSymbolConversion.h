#pragma once
// Older drawings keep cabinets as symbol definitions carrying the unit records, placed as instances. The
// conversion gives each such definition a cabinet object holding the same unit, replaces every instance
// by a copy of that object and logs one line per definition ("KMPIOConversionLog.txt" in the user
// folder: the name, then "...done"). It cannot be undone and opens no undo step.

#include <memory>
#include <string>

#include "core/files/WinFile.h"
#include "sdk/NativePath.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// The log replaces an earlier one when it is opened, and each piece reaches the file as it is written,
// so a definition whose conversion did not finish leaves its name without "...done".
class ConversionLog {
public:
    explicit ConversionLog(const std::string& path) : fFile(NativePath::FromNative(path), kFileWrite | kFileCreate) {}
    bool IsOpen() const { return fFile.IsOpen(); }
    void Write(const TXString& text)
    {
        fFile.Write(text);
        fFile.Flush();
    }
    void Close() { fFile.Close(); }

private:
    WinFile fFile;
};

constexpr const char* kConversionLogName = "KMPIOConversionLog.txt";
constexpr const char* kConversionSuffix = "-LWConvert";

// Every definition of the document that holds a unit, in the host's order, with the log.
void ConvertCabinetSymbols();
// One definition; with a null log nothing is written. A definition without unit records is left alone;
// answers whether it was converted.
bool ConvertCabinetSymbol(MCObjectHandle definition, ConversionLog* log);
// Null when the log cannot be made: the conversion then runs without one.
std::unique_ptr<ConversionLog> OpenConversionLog();
// The instance replaced by a copy of the object with its transform, in its container (the active layer
// when it has none); answers the copy.
MCObjectHandle CopyObjectIntoNewSymbol(MCObjectHandle instance, MCObjectHandle object);
