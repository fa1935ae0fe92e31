/*
 * Keeps the registered libraries in order, finds a function by name across their tables and runs
 * it with its argument slots declared.
 */
#include "host/HostScriptLibraries.h"

#include <cstring>

bool HostScriptLibraries::RegisterScriptLibrary(IScriptLibrary* library)
{
    if (!library || !library->LibraryName() || !*library->LibraryName())
        return false;
    // The same object or an equal name is refused, so the first registration stands.
    for (IScriptLibrary* known : fLibraries)
        if (known == library || std::strcmp(known->LibraryName(), library->LibraryName()) == 0)
            return false;
    // Only the pointer is kept, so the library must outlive its registration here.
    fLibraries.push_back(library);
    return true;
}

HostScriptLibraries::Function HostScriptLibraries::Find(const std::string& name) const
{
    for (IScriptLibrary* library : fLibraries) {
        const ScriptFunctionDef* table = library->Functions();
        const size_t count = ScriptFunctionCount(table);
        for (size_t i = 0; i < count; ++i)
            if (name == table[i].name)
                return {library, int32_t(i), &table[i]};
    }
    return {};
}

void HostScriptLibraries::Call(IHost* host, const Function& function, ScriptArgTable& args) const
{
    if (!function.library || !function.def)
        return;
    const size_t count = function.def->ArgumentCount();
    // Parameters beyond kScriptArgumentSlots are not declared.
    for (size_t i = 0; i < count && i < kScriptArgumentSlots; ++i)
        args.Arg(i).Declare(function.def->parameters[i].type);
    function.library->Execute(host, function.index, args);
}
