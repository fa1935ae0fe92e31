#include "core/files/LibraryConfig.h"

#include "core/files/CADIndexFile.h"
#include "core/files/DebugTrace.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"

namespace {

const char* const kAdditionalLibrariesFile = "MOAdditionalLibraries.txt";

}  // namespace

TXString LibraryConfigFileName(int16_t kind)
{
    switch (kind) {
    case 1: return "MOHandleConfig.txt";
    case 2: return "MOTextureConfig.txt";
    case 3: return "MOKMPIOConfig.txt";
    case 4: return "MOHatchConfig.txt";
    case 8: return "MOLegLevellerConfig.txt";
    case 10: return "MOKitchenSinkConfig.txt";
    case 11: return "MOFrontClipConfig.txt";
    case 12: return "MOLocksConfig.txt";
    case 14: return "MOSuspensionBracketConfig.txt";
    case 15: return "MOConnectorConfig.txt";
    case 16: return "MOBlumSymbolsConfig.txt";
    case 17: return "MOWardrobeRailConfig.txt";
    case 18: return "MOHingeConfig.txt";
    default: return TXString();
    }
}

TXString GetLibraryFilePath(const TXString& name) { return PackageLibraryRoot() + name; }

TXString GetUserLibraryFilePath(const TXString& name) { return UserLibraryRoot() + name; }

int MopsenConfigFiller::ProcessLine(LWDatei& file)
{
    fEntries.AppendUnique(file.GetFieldText(0));
    return 0;
}

void ReadLibraryConfig(const TXString& path, LWTXStringArray& entries)
{
    if (!FileExists(path))
        return;
    MopsenConfigFile file;
    if (file.Open(path) != 0) {
        LWLogger::Instance().AddFormatted("Library configuration <%s> could not be read", path.c_str());
        return;
    }
    MopsenConfigFiller filler;
    file.ForEachLine(filler);
    entries.Assign(filler.GetEntries());
}

int16_t CountLibraryFolders() { return static_cast<int16_t>(ListResourceRootFolders().GetSize()); }

bool IsSupplierIdField(const TXString& name) { return name.EqualNoCase("SupplierID"); }

bool IsSafeLibraryPath(const TXString& path)
{
    const std::string_view text = path.view();
    bool safe = !(text.size() >= 1 && (text[0] == '/' || text[0] == '\\')) &&
                !(text.size() >= 2 && text[1] == ':');
    size_t start = 0;
    while (safe && start <= text.size()) {
        size_t end = text.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (text.substr(start, end - start) == "..")
            safe = false;
        start = end + 1;
    }
    if (!safe)
        LWLogger::Instance().AddFormatted("Library path <%s> leaves the library folders: ignored", path.c_str());
    return safe;
}

bool HasVwxFile(const TXString& /*libraryName*/, const TXString& folder)
{
    if (!IsSafeLibraryPath(folder))
        return false;
    const TXString root = GetHostFolder(13);
    if (root.IsEmpty())
        return false;
    TXString path = root + folder;
    path.ReplaceExact("/", "\\");
    if (!FolderExists(path))
        return false;
    CADResourceFileInFolderProcessor files;
    files.ProcessFolder(path, 0);
    return files.GetNameCount() > 0;
}

// MopsenAdditionalLibraries -----------------------------------------------------------------------

MopsenAdditionalLibraries::MopsenAdditionalLibraries()
{
    const TXString path = GetLibraryFilePath(kAdditionalLibrariesFile);
    if (FileExists(path)) {
        MopsenConfigFile file;
        if (file.Open(path) == 0)
            file.ForEachLine(*this);
        else
            LWLogger::Instance().AddFormatted("Library configuration <%s> could not be read", path.c_str());
    }
    for (size_t i = fLibraries.size(); i > 0; --i) {
        if (!fLibraries[i - 1]->categories.IsEmpty())
            continue;
        fFolders.Remove(fLibraries[i - 1]->name);
        fLibraries.erase(fLibraries.begin() + static_cast<ptrdiff_t>(i - 1));
    }
}

int MopsenAdditionalLibraries::ProcessLine(LWDatei& file)
{
    const TXString library = file.GetFieldText(0);
    const TXString category = file.GetFieldText(1);
    const TXString folder = file.GetFieldText(2);
    Library* entry = nullptr;
    for (const auto& candidate : fLibraries)
        if (candidate->name.EqualExact(library.view()))
            entry = candidate.get();
    if (!entry) {
        fLibraries.push_back(std::make_unique<Library>());
        entry = fLibraries.back().get();
        entry->name = library;
    }
    if (HasVwxFile(category, folder))
        entry->categories.AppendUnique(category);
    fFolders.Add(library + "/" + category, folder);
    return 0;
}

void MopsenAdditionalLibraries::GetLibraryNames(TXStringArray& names) const
{
    for (const auto& library : fLibraries) {
        bool present = false;
        for (size_t i = 0; i < names.GetSize() && !present; ++i)
            present = names.GetAt(i).EqualExact(library->name.view());
        if (!present)
            names.Append(library->name);
    }
}

void MopsenAdditionalLibraries::GetCategories(const TXString& libraryName, TXStringArray& names) const
{
    for (const auto& library : fLibraries) {
        if (library->name.EqualExact(libraryName.view())) {
            names = library->categories;
            return;
        }
    }
}

TXString MopsenAdditionalLibraries::GetFolder(const TXString& key) const
{
    TXString folder;
    fFolders.Lookup(key, folder);
    return folder;
}

bool MopsenAdditionalLibraries::HasFolder(const TXString& key) const { return fFolders.Find(key) >= 0; }

void MopsenAdditionalLibraries::DumpToTrace() const
{
    DebugTrace("\n...Subfolders:");
    for (const auto& library : fLibraries) {
        DebugTrace("%s:", library->name.c_str());
        for (size_t i = 0; i < library->categories.GetSize(); ++i)
            DebugTrace("\t([%i] %s)", static_cast<int>(i), library->categories.GetAt(i).c_str());
    }
    DebugTrace("\n...Pathes:");
    for (int32_t i = 0; i < fFolders.GetCount(); ++i)
        DebugTrace("([%i] %s <-> %s)", i, fFolders.GetKeyAt(i).c_str(), fFolders.GetValueAt(i).c_str());
}
