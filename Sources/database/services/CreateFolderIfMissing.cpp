/*
 * Requests creation only after the existence check finds no folder.
 */
#include "database/services/CreateFolderIfMissing.h"

#include "core/FileOperations.h"

void CreateFolderIfMissing(const TXString& folder)
{
    if (!FolderExists(folder))
        CreateFolder(folder);
}
