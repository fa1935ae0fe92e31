/*
 * Resolves where the symbol libraries of each frame kind lie on disk. A kind indexes a fixed table
 * that names its configuration file and default folder; the file is looked up under the user's
 * root and then the application's, and its first entry replaces the default when it passes the
 * path check. The folder found this way is relative to the library root, which the sub-folder
 * search puts in front before it reads the disk. Nothing is cached, so a changed file or folder
 * shows on the next call.
 */
#include "frame/FrameLibraries.h"

#include "core/files/LibraryConfig.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"

namespace {

struct KindInfo {
    const char* configFile;
    const char* defaultFolder;  // Windows character set
};

// Kinds in FrameLibraryKind order.
constexpr KindInfo kKinds[kFrameLibraryKindCount] = {
    {"MOFrameConfig.txt", "Rahmenfriese\\Friese"},
    {"MOFramePanelConfig.txt", "Rahmenf\xFCllungen\\F\xFCllungen"},
    {"MOFrameAltPanelConfig.txt", "Rahmenf\xFCllungen\\Alternative F\xFCllungen"},
    {"MOFrameGlassStripBConfig.txt", "Glasleisten\\Glasleisten Hinten"},
    {"MOFrameGlassStripFConfig.txt", "Glasleisten\\Glasleisten Vorne"},
    {"MOFrameFriezeConfig.txt", "Mittelfriese"},
    {"MOFramePartitionConfig.txt", "Aufteilung"},
};

// Guards the table index: a cast number such as -1 or 7 is refused, 0 to 6 pass.
bool IsKind(FrameLibraryKind kind)
{
    return int16_t(kind) >= 0 && int16_t(kind) < kFrameLibraryKindCount;
}

TXString ApplicationLibraryRoot()
{
    const TXString libraries = GetHostFolder(13, EFolderTree::Program);
    return libraries.IsEmpty() ? TXString() : libraries + "lw\\";
}

// Indexes the table without a check, so callers must pass a named kind, as the one-line getters
// below do.
TXString KindFolder(FrameLibraryKind kind)
{
    const KindInfo& info = kKinds[int16_t(kind)];
    return GetConfiguredLibraryFolder(info.configFile, info.defaultFolder);
}

}  // namespace

TXString GetFrameLibraryRoot()
{
    const TXString userLibraries = GetHostFolder(13, EFolderTree::User);
    // The user's folder counts only when its "lw" folder is on disk; the application's root is
    // returned without that test.
    if (!userLibraries.IsEmpty() && FolderExists(userLibraries + "lw\\"))
        return userLibraries + "lw\\";
    return ApplicationLibraryRoot();
}

TXString GetLibraryConfigPath(const TXString& fileName)
{
    const TXString path = GetFrameLibraryRoot() + fileName;
    if (FileExists(path))
        return path;
    // This second path is not tested, so the result may name no file and callers must check it, as
    // GetConfiguredLibraryFolder does.
    return ApplicationLibraryRoot() + fileName;
}

int RahmenMopsenConfigFiller::ProcessLine(LWDatei& file)
{
    fEntries.Append(file.GetFieldText(0));
    return 0;
}

TXString GetConfiguredLibraryFolder(const TXString& fileName, const TXString& defaultFolder)
{
    // Preset so that a missing file, a failed open, no entry or a refused path all end with the
    // default.
    TXString result = defaultFolder;
    const TXString path = GetLibraryConfigPath(fileName);
    if (!FileExists(path))
        return result;
    RahmenMopsenConfigFile file;
    if (file.Open(path) != 0)
        return result;
    RahmenMopsenConfigFiller filler;
    file.ForEachLine(filler);
    const LWTXStringArray entries = filler.GetEntries();
    // The lines after the first are collected too, but play no part in the result.
    if (entries.GetSize() > 0 && IsSafeLibraryPath(entries.GetAt(0)))
        result = entries.GetAt(0);
    return result;
}

TXString GetStileLibraryFolder() { return KindFolder(FrameLibraryKind::Stiles); }
TXString GetPanelLibraryFolder() { return KindFolder(FrameLibraryKind::Panels); }
TXString GetAltPanelLibraryFolder() { return KindFolder(FrameLibraryKind::AltPanels); }
TXString GetBackBeadLibraryFolder() { return KindFolder(FrameLibraryKind::BackBeads); }
TXString GetFrontBeadLibraryFolder() { return KindFolder(FrameLibraryKind::FrontBeads); }
TXString GetCenterStileLibraryFolder() { return KindFolder(FrameLibraryKind::CenterStiles); }
TXString GetPartitionLibraryFolder() { return KindFolder(FrameLibraryKind::Partitions); }

TXString GetFrameLibraryFolder(FrameLibraryKind kind)
{
    switch (kind) {
    case FrameLibraryKind::Stiles: return GetStileLibraryFolder();
    case FrameLibraryKind::Panels: return GetPanelLibraryFolder();
    case FrameLibraryKind::AltPanels: return GetAltPanelLibraryFolder();
    case FrameLibraryKind::BackBeads: return GetBackBeadLibraryFolder();
    case FrameLibraryKind::FrontBeads: return GetFrontBeadLibraryFolder();
    case FrameLibraryKind::CenterStiles: return GetCenterStileLibraryFolder();
    case FrameLibraryKind::Partitions: return GetPartitionLibraryFolder();
    }
    // A number without a case ends here and so never reaches the unchecked table access in
    // KindFolder.
    return TXString();
}

TXString GetFrameLibraryConfigFileName(FrameLibraryKind kind)
{
    return IsKind(kind) ? TXString(kKinds[int16_t(kind)].configFile) : TXString();
}

TXString GetFrameLibraryDefaultFolder(FrameLibraryKind kind)
{
    return IsKind(kind) ? TXString(kKinds[int16_t(kind)].defaultFolder) : TXString();
}

LWTXStringArray ListLibrarySubFolders(const TXString& path)
{
    RahmenFolderResourceProcessor processor;
    if (FolderExists(path))
        processor.ProcessFolder(path);
    return processor.GetFolders();
}

TXString GetFirstLibrarySubFolder(const TXString& folder)
{
    // The check comes before the root is put in front, so a refused folder is never searched.
    if (!IsSafeLibraryPath(folder))
        return TXString();
    const LWTXStringArray folders = ListLibrarySubFolders(GetFrameLibraryRoot() + folder);
    return folders.GetSize() > 0 ? folders.GetAt(0) : TXString();
}

// Without a sub-folder the result still ends with the backslash, as in "Aufteilung\".
TXString GetLibrarySubFolderPath(const TXString& folder) { return folder + "\\" + GetFirstLibrarySubFolder(folder); }
