#pragma once
// The headless host with the sample installation as its program folder and the sample catalogue open,
// for targets whose readers look articles up.
#include <filesystem>
#include <string>

#include "ScratchFile.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "host/HeadlessHost.h"
#include "sdk/NativePath.h"

namespace lwfuzz {

// The scratch folder (named on the first call) as user and current folder, with a "data" folder below it.
inline const std::filesystem::path& CatalogueFolder(const char* prefix)
{
    // Never destroyed: the host and the catalogue stay until the process ends.
    static const std::filesystem::path folder = [prefix] {
        const std::filesystem::path root = ScratchFolder(prefix);
        auto* host = new HeadlessHost;
        host->Environment().programFolder = LW_SAMPLE_PROGRAM_FOLDER;
        host->Environment().userFolder = root.string() + "/";
        host->Environment().currentFolder = root.string() + "/";
        InstallHost(host);
        const std::filesystem::path data = root / "data";
        std::filesystem::create_directories(data);
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        ResetSQLTableClasses();
        SQLiteDB::Instance();
        return root;
    }();
    return folder;
}

}  // namespace lwfuzz
