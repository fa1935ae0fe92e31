#include "database/CreateFolderIfMissing.h"

#include <sys/stat.h>

#include "sdk/NativePath.h"

void CreateFolderIfMissing(const TXString& folder)
{
    const std::string native = NativePath::ToNative(folder);
    if (native.empty())
        return;
    struct stat st;
    if (::stat(native.c_str(), &st) == 0)
        return;
    ::mkdir(native.c_str(), 0777);
}
