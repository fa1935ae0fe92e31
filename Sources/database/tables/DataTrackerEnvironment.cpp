#include "database/tables/DataTrackerEnvironment.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/DataTracker.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/CharSets.h"
#include "sdk/DigestMix.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"
#include "sdk/NativePath.h"

namespace {

std::set<uint32_t>& TransientHeaderTags()
{
    static std::set<uint32_t> tags;
    return tags;
}

void Mix(uint64_t& h, uint64_t w) { MixDigest(h, w); }
void MixText(uint64_t& h, std::string_view text) { MixDigestText(h, text); }
void MixFile(uint64_t& h, const std::string& native)
{
    struct stat st {};
    MixText(h, native);
    if (::stat(native.c_str(), &st) != 0)
        return Mix(h, 0);
    Mix(h, uint64_t(st.st_dev)), Mix(h, uint64_t(st.st_ino)), Mix(h, uint64_t(st.st_size));
    Mix(h, uint64_t(st.st_mtim.tv_sec)), Mix(h, uint64_t(st.st_mtim.tv_nsec));
}
// The files below a folder by name, size and time; a subfolder named `skipped` is left out.
void MixTree(uint64_t& h, const TXString& folder, const std::string& skipped = {})
{
    namespace fs = std::filesystem;
    const std::string native = NativePath::ToNative(folder);
    const std::string catalogue = SQLiteDB::GetDatabaseFileName().bytes();
    std::error_code ec;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(native, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!skipped.empty() && it.depth() == 0 && it->is_directory(ec) && it->path().filename() == skipped) {
            it.disable_recursion_pending();
            continue;
        }
        // The catalogue itself goes by its changes (its file changes with what no part is made of).
        if (it->is_regular_file(ec) && it->path().filename().string().rfind(catalogue, 0) != 0)
            files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    Mix(h, files.size());
    for (const std::string& file : files)
        MixFile(h, file);
}

}  // namespace

uint64_t DataTrackerEnvironmentDigest(SQLiteDB& db)
{
    uint64_t h = 0x6c77646174617472ull;
    // The catalogue by its changes; the files attached to it (the exchange database) by their state.
    Mix(h, SQLiteDB::CatalogueGeneration());
    TXStringArray files;
    db.QueryStrings("SELECT file FROM pragma_database_list WHERE name NOT IN ('main', 'datatracker', 'temp')", files);
    for (const TXString& file : files) {
        const std::string native = charsets::Cp1252ToUtf8(file.view());
        for (const char* suffix : {"", "-wal", "-journal"})
            MixFile(h, native + suffix);
    }
    MixTree(h, GetProgramResourceTree());
    MixTree(h, GetUserLWFolder() + GetResourcesFolderName() + "\\");
    // What the dialogs remember of their last choices makes no row.
    MixTree(h, GetSettingsFolder(), charsets::Cp1252ToUtf8(GetNameString(kNameDialogs).view()));
    // The header's records, but the markers that sit on it only while an object is being built.
    IHostRecords& records = Host().Records();
    uint64_t digest = 0;
    if (MCObjectHandle header = records.DocumentHeader())
        for (MCObjectHandle aux = records.FirstAuxObject(header); aux; aux = Host().Document().NextObject(aux)) {
            const uint32_t tag = records.GetDataObjectTag(aux);
            if (TransientHeaderTags().count(tag))
                continue;
            Mix(h, tag);
            Mix(h, Host().Traversal().ContentDigest(aux, digest) ? digest : 0);
        }
    return h;
}

void SetDataTrackerTransientHeaderTag(uint32_t tag) { TransientHeaderTags().insert(tag); }
