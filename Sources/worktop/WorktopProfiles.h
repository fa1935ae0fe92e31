#pragma once
// Where the worktop edge profiles lie: the profile folder (below the package's "lw" library folder) named
// by "MOWorktopConfig.txt" or built in, with its first sub-folder; and the lookup of a profile by name.

#include "core/files/LibraryConfig.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// The profile configuration file and the folder used without one.
constexpr const char* kWorktopProfileConfigFile = "MOWorktopConfig.txt";
TXString BuiltInWorktopProfileFolder();

// The worktop profile configuration file, with the sub-folder rule.
class ArbeitsplattenMopsenConfigFile : public MopsenConfigFile {
public:
    // The package's library folder + name.
    TXString GetLibraryPath(const TXString& name) const;
    // The immediate sub-folders of a full path, sorted; empty when there are none.
    LWTXStringArray GetSubFolders(const TXString& path) const;
    // relative + "\" + its first sub-folder (nothing after the "\" when it has none).
    TXString AppendFirstSubFolder(const TXString& relative) const;
    // The first sub-folder of relative, or an empty text.
    TXString GetFirstSubFolder(const TXString& relative) const;
};

// Collects field 0 of each line, each text once (case ignored).
using ArbeitsplattenMopsenConfigFiller = MopsenConfigFiller;

// The folder a configuration names: its first entry when that stays inside the library folders (a path
// that leaves them is logged), else the default.
TXString SelectProfileFolder(const LWTXStringArray& entries, const TXString& defaultFolder);
// The folder of the configuration file configName (in the library folder) with its first sub-folder
// appended; a missing file gives defaultFolder alone.
TXString ReadProfileFolderConfig(const TXString& configName, const TXString& defaultFolder);
// The worktop profile folder relative to the library folder.
TXString GetWorktopProfileFolder();

// Imports the profile of that name (case ignored) from the profile libraries into the document; null
// when no library has it.
MCObjectHandle FindWorktopProfileResource(const TXString& name);
