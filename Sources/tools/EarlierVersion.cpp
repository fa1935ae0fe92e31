#include "tools/EarlierVersion.h"

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"

void GetVersionUserFolder(const TXString& year, TXString& path, bool& exists)
{
    path = GetUserFolder();
    path.ReplaceExact("2012", year.view());
    exists = !path.IsEmpty() && FolderExists(path);
    if (!exists && year.EqualExact("2008")) {
        path.ReplaceExact("2008", "13");
        exists = !path.IsEmpty() && FolderExists(path);
    }
}

bool VersionUserFolderExists(const TXString& year)
{
    TXString path;
    bool exists = false;
    GetVersionUserFolder(year, path, exists);
    return exists;
}

TXString DetectEarlierVersion()
{
    // A user folder that does not name the current year cannot point at an earlier one.
    if (GetUserFolder().FindExact("2012") == TXString::npos)
        return TXString();
    for (const char* year : {"2011", "2010", "2009"}) {
        if (VersionUserFolderExists(year))
            return TXString(year);
    }
    return TXString();
}

bool HasEarlierVersion()
{
    return !DetectEarlierVersion().IsEmpty();
}
