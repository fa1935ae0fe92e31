#include "tools/EarlierVersion.h"

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"

namespace {

constexpr std::string_view kCurrentYear = "2012";

// Where the version's own folder, the last one of a folder path ending in "\", starts.
size_t VersionFolderStart(const TXString& folder)
{
    const size_t end = folder.EndsWith("\\") ? folder.GetLength() - 1 : folder.GetLength();
    const size_t slash = folder.Left(end).ReverseFind('\\');
    return slash == TXString::npos ? 0 : slash + 1;
}

// The year stands in the version's own folder name only: the folders above it (a user name, a
// "Projects2012") are the same for every version and keep their digits.
TXString ReplaceInVersionFolder(const TXString& folder, std::string_view what, std::string_view with)
{
    const size_t start = VersionFolderStart(folder);
    TXString name = folder.Mid(start);
    name.ReplaceExact(what, with);
    return folder.Left(start) + name;
}

}  // namespace

void GetVersionUserFolder(const TXString& year, TXString& path, bool& exists)
{
    path = ReplaceInVersionFolder(GetUserFolder(), kCurrentYear, year.view());
    exists = !path.IsEmpty() && FolderExists(path);
    if (!exists && year.EqualExact("2008")) {
        path = ReplaceInVersionFolder(path, "2008", "13");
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
    // A version folder that does not name the current year cannot point at an earlier one.
    const TXString folder = GetUserFolder();
    if (folder.Mid(VersionFolderStart(folder)).FindExact(kCurrentYear) == TXString::npos)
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
