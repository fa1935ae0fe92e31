/*
 * Works out which folder holds the worktop profiles and imports one by name. A configuration file
 * in the library folder may name the folder; without that file, or without an accepted entry, the
 * built-in folder is taken. GetWorktopProfileFolder hands the result to
 * FindWorktopProfileResource, which builds a new resource list from it for each call.
 */
#include "worktop/WorktopProfiles.h"

#include "core/files/CADIndexFile.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "worktop/ArbeitsplattenResourceList.h"

TXString BuiltInWorktopProfileFolder() { return "ArbeitsplattenProfile\\Profile"; }

TXString ArbeitsplattenMopsenConfigFile::GetLibraryPath(const TXString& name) const
{
    return GetLibraryFilePath(name);
}

LWTXStringArray ArbeitsplattenMopsenConfigFile::GetSubFolders(const TXString& path) const
{
    RahmenFolderResourceProcessor processor;
    processor.ProcessFolder(path);
    return processor.GetFolders();
}

TXString ArbeitsplattenMopsenConfigFile::GetFirstSubFolder(const TXString& relative) const
{
    const LWTXStringArray folders = GetSubFolders(GetLibraryPath(relative));
    return folders.IsEmpty() ? TXString() : folders.GetAt(0);
}

TXString ArbeitsplattenMopsenConfigFile::AppendFirstSubFolder(const TXString& relative) const
{
    return relative + "\\" + GetFirstSubFolder(relative);
}

// Only entry 0 counts: a rejected first entry leads to the default, not to the next entry.
TXString SelectProfileFolder(const LWTXStringArray& entries, const TXString& defaultFolder)
{
    if (entries.IsEmpty() || !IsSafeLibraryPath(entries.GetAt(0)))
        return defaultFolder;
    return entries.GetAt(0);
}

TXString ReadProfileFolderConfig(const TXString& configName, const TXString& defaultFolder)
{
    ArbeitsplattenMopsenConfigFile config;
    const TXString path = config.GetLibraryPath(configName);
    if (!FileExists(path))
        return defaultFolder;
    LWTXStringArray entries;
    ReadLibraryConfig(path, entries);
    // The sub-folder is looked up after the choice, so a default used for lack of an accepted
    // entry gets one too: folder "A" with first sub-folder "B" gives "A\B".
    return config.AppendFirstSubFolder(SelectProfileFolder(entries, defaultFolder));
}

TXString GetWorktopProfileFolder()
{
    return ReadProfileFolderConfig(kWorktopProfileConfigFile, BuiltInWorktopProfileFolder());
}

MCObjectHandle FindWorktopProfileResource(const TXString& name)
{
    ArbeitsplattenResourceList list;
    list.BuildFromLibrary(GetWorktopProfileFolder(), GetDialogControlString(kCtlProfiles));
    return list.ImportResourceByName(name);
}
