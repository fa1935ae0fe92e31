/*
 * Converts a copy of the path for the host and opens it there, stopping silently at the first
 * failing step.
 */
#include "core/files/SystemOpen.h"

#include "core/files/FileOperations.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"

void OpenFileWithSystem(const TXString& path)
{
    if (path.IsEmpty())
        return;
    auto file = QueryHostInterface<IFileIdentifier>();
    TXString hostPath = path;
    if (file && ConvertFilePath(hostPath) && file->Set(hostPath))
        file->OpenWithSystem();
}
