/*
 * Passes script calls by index to RunUnitPluginFunction and describes the library, with its static
 * handler, for registration.
 */
#include "registration/UnitPluginLibraryRoutines.h"

#include "cabinet/object/UnitPluginLibrary.h"

void UnitPluginLibraryVSRoutines::Execute(int32_t index, ScriptArgTable& args)
{
    RunUnitPluginFunction(index, args);
}

ScriptLibraryRow UnitPluginLibraryRow()
{
    static UnitPluginLibraryVSRoutines routines;
    return {kUnitPluginLibraryName, kUnitPluginLibraryVersion, UnitPluginFunctionDefs(), &routines};
}
