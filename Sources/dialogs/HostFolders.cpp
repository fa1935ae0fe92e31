#include "dialogs/HostFolders.h"

#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"

TXString GetHostFolder(int kind)
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    return folders ? folders->GetFolder(kind, EFolderTree::Program) : TXString();
}
