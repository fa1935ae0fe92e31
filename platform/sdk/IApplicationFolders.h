#pragma once
// The host's application-folders interface object.

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_ApplicationFolders = "{CAFEFEEB-3793-11DB-9C35-00508D5E9851}";

enum class EFolderTree { Program, User };

class IApplicationFolders : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_ApplicationFolders;
    // Folder texts end with "\"; empty when the host has no such folder.
    virtual TXString GetProgramFolder() = 0;
    virtual TXString GetUserFolder() = 0;
    // Folder kinds the package uses: 0 media root, 2 plug-ins, 4 workspaces start, 7 templates, 13 libraries.
    virtual TXString GetFolder(int kind, EFolderTree tree) = 0;
};
