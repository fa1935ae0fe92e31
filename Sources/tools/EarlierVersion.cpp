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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the year stands in the version's own folder name as a number of its own (not the end of "K12012");
// npos when it does not.
size_t YearInName(const TXString& name, std::string_view year, size_t from = 0)
{
    const std::string_view text = name.view();
    for (size_t at = text.find(year, from); at != std::string_view::npos; at = text.find(year, at + 1)) {
        const size_t end = at + year.size();
        if ((at == 0 || !IsDigit(text[at - 1])) && (end == text.size() || !IsDigit(text[end])))
            return at;
    }
    return std::string_view::npos;
}

// The year stands in the version's own folder name only: the folders above it (a user name, a
// "Projects2012") are the same for every version and keep their digits.
TXString ReplaceInVersionFolder(const TXString& folder, std::string_view what, std::string_view with)
{
    const size_t start = VersionFolderStart(folder);
    TXString name = folder.Mid(start);
    for (size_t at = YearInName(name, what); at != TXString::npos; at = YearInName(name, what, at + with.size())) {
        name.Delete(at, what.size());
        name.Insert(at, with);
    }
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
    if (YearInName(folder.Mid(VersionFolderStart(folder)), kCurrentYear) == TXString::npos)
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
