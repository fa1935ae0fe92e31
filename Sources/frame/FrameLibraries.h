#pragma once
// The frame libraries: per kind of frame symbol a library folder below the package's "lw" library
// folder (a built-in default, or the first line of the kind's "MO" configuration file), and the names of
// the symbol folders in which the library files keep the symbols of the kind.

#include <cstdint>

#include "core/files/LWDatei.h"
#include "core/text/LWTXStringArray.h"

enum class FrameLibraryKind : int16_t {
    Stiles = 0,
    Panels = 1,
    AltPanels = 2,
    BackBeads = 3,
    FrontBeads = 4,
    CenterStiles = 5,
    Partitions = 6,
};
constexpr int16_t kFrameLibraryKindCount = 7;

// The package's "lw" folder in the host's library folders (kind 13), ending with "\": the user's copy
// when it exists, else the application's; empty when the host has no library folder.
TXString GetFrameLibraryRoot();
// The root + file name; when no file is there, the application's root + file name.
TXString GetLibraryConfigPath(const TXString& fileName);
// The first field of the first non-comment line of the configuration file, else the default folder. A
// configured folder that would leave the library folders is refused (logged): the default.
TXString GetConfiguredLibraryFolder(const TXString& fileName, const TXString& defaultFolder);

TXString GetStileLibraryFolder();
TXString GetPanelLibraryFolder();
TXString GetAltPanelLibraryFolder();
TXString GetBackBeadLibraryFolder();
TXString GetFrontBeadLibraryFolder();
TXString GetCenterStileLibraryFolder();
TXString GetPartitionLibraryFolder();
// The library folder of a kind (one of the operations above); empty for a number that is no kind.
TXString GetFrameLibraryFolder(FrameLibraryKind kind);
TXString GetFrameLibraryConfigFileName(FrameLibraryKind kind);
TXString GetFrameLibraryDefaultFolder(FrameLibraryKind kind);

// The first sub-folder of the library root + folder (empty when none), and folder + "\" + that name.
LWTXStringArray ListLibrarySubFolders(const TXString& path);
TXString GetFirstLibrarySubFolder(const TXString& folder);
TXString GetLibrarySubFolderPath(const TXString& folder);

// Read without alerts: a missing or unreadable configuration leaves the default folder.
class RahmenMopsenConfigFile : public LWDatei {
public:
    RahmenMopsenConfigFile() { SuppressAlerts(); }
};

// Collects field 0 of every line it is handed.
class RahmenMopsenConfigFiller : public LWDateiLineProcessor {
public:
    ~RahmenMopsenConfigFiller() override = default;
    int ProcessLine(LWDatei& file) override;
    LWTXStringArray GetEntries() const { return fEntries; }

private:
    LWTXStringArray fEntries;
};
