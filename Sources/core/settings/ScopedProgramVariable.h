#pragma once
// A host program variable set for a scope: the value it had comes back at the end (a variable the host
// did not report stays as set).

#include <cstdint>

#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

class ScopedProgramVariable {
public:
    ScopedProgramVariable(int16_t variable, int32_t value) : fVariable(variable)
    {
        fHad = Host().Application().GetProgramVariable(fVariable, fBefore);
        Host().Application().SetProgramVariable(fVariable, value);
    }
    ~ScopedProgramVariable()
    {
        if (fHad)
            Host().Application().SetProgramVariable(fVariable, fBefore);
    }
    ScopedProgramVariable(const ScopedProgramVariable&) = delete;
    ScopedProgramVariable& operator=(const ScopedProgramVariable&) = delete;

private:
    int16_t fVariable;
    int32_t fBefore = 0;
    bool fHad = false;
};
