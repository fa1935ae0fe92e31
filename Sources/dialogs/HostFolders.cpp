#include "dialogs/HostFolders.h"

#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"

#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/NativePath.h"

int ShellOpen(const TXString& target)
{
    if (target.IsEmpty())
        return 2;
    // Web addresses go as they are; file path texts become native paths.
    const bool address = target.Find("://") != TXString::npos || target.BeginsWith("mailto:");
    Host().Environment().shellRequests.push_back(address ? charsets::Cp1252ToUtf8(target.view())
                                                         : NativePath::ToNative(target));
    return 42;
}
