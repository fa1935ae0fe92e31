/*
 * Joins two named folder strings into a data path, with a trailing backslash for appending file
 * names.
 */
#include "model/CustomUnitGroupsFolder.h"

#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"

TXString GetCustomUnitGroupsFolder()
{
    return GetDataFilePath(GetNameString(kNameSettings) + "\\" + GetNameString(kNameCustomComponents) + "\\");
}
