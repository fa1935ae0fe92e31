/*
 * Joins two resource names into a data folder path ending in a backslash, so a file name can be
 * appended directly.
 */
#include "model/materials/CustomUnitGroupsFolder.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

TXString GetCustomUnitGroupsFolder()
{
    return GetDataFilePath(GetNameString(kNameSettings) + "\\" + GetNameString(kNameCustomComponents) + "\\");
}
