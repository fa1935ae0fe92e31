#pragma once
// The host's script function libraries: what the library registered, looked up by function name,
// and a call as the script interpreter makes it.

#include <string>
#include <vector>

#include "sdk/IScriptLibrary.h"

class HostScriptLibraries : public IHostScriptLibraries {
public:
    bool RegisterScriptLibrary(IScriptLibrary* library) override;

    struct Function {
        IScriptLibrary* library = nullptr;
        int32_t index = -1;
        const ScriptFunctionDef* def = nullptr;
    };
    // The first function of that name (byte for byte) in registration and table order; library null
    // when none has it.
    Function Find(const std::string& name) const;
    // Declares every slot by the function's table (the value stays as the caller set it), runs the
    // function and answers the table as the library left it: the caller copies the VAR arguments and
    // the result back.
    void Call(IHost* host, const Function& function, ScriptArgTable& args) const;
    const std::vector<IScriptLibrary*>& Libraries() const { return fLibraries; }

private:
    std::vector<IScriptLibrary*> fLibraries;
};
