/*
 * Creates a folder once a check finds it absent, for a path text or for an identifier that is set.
 */
#include "core/files/CreateFolderIfMissing.h"

#include "core/files/FileOperations.h"
#include "sdk/IFolderIdentifier.h"

void CreateFolderIfMissing(const TXString& folder)
{
    if (!FolderExists(folder))
        CreateFolder(folder);
}

void CreateFolderOnDiskIfMissing(const IFolderIdentifier& folder)
{
    if (folder.IsSet() && !folder.ExistsOnDisk())
        CreateFolder(folder.GetFullPath());
}
