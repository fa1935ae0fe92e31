#pragma once
// The host's Python interpreter: runs a script file from its folder. How it runs and reports script
// errors is the host's.

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_PythonScript = "{56C863B6-764D-457F-8D5B-D0A16810252E}";

class IPythonScript : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_PythonScript;
    // The folder (ending with its separator) and the script's file name; 0 when it ran.
    virtual int RunScript(const TXString& folder, const TXString& fileName) = 0;
};
