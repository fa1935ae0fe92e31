#include "dialogs/HostFolders.h"

#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"

TXString GetHostFolder(int kind)
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    return folders ? folders->GetFolder(kind, EFolderTree::Program) : TXString();
}

#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"

int ShellOpen(const TXString& target)
{
    if (target.IsEmpty())
        return 2;
    Host().Environment().shellRequests.push_back(charsets::Cp1252ToUtf8(target.view()));
    return 42;
}
