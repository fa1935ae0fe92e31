#include "shop/InstallTransaction.h"

#include <algorithm>
#include <string>

#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWLogger.h"
#include "core/text/LWTXString.h"
#include "core/files/WinFile.h"
#include "database/tables/SQLiteDB.h"

namespace {

constexpr const char* kSavepoint = "lw_package_install";

TXString WithSeparator(TXString folder)
{
    if (!folder.IsEmpty() && folder.GetLast() != '\\')
        folder += '\\';
    return folder;
}

TXString ParentOf(const TXString& path)
{
    const size_t at = path.ReverseFind('\\');
    return at == TXString::npos ? TXString() : path.Left(at);
}

// The whole file; false when it exists but cannot be read.
bool ReadWholeFile(const TXString& path, std::string& bytes)
{
    bytes.clear();
    if (!FileExists(path))
        return true;
    auto file = OpenWinFileChecked(path, kFileRead);
    if (!file)
        return false;
    const int32_t size = file->SeekToEnd();
    file->SeekToBegin();
    if (size < 0)
        return false;
    bytes.resize(static_cast<size_t>(size));
    const bool ok = size == 0 || file->Read(bytes.data(), size) == size;
    file->Close();
    return ok;
}

bool WriteWholeFile(const TXString& path, const std::string& bytes)
{
    ReplacementFile file(path);
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    return file.Commit();
}

class FolderEntries : public FolderContentProcessor {
public:
    void OnFileName(const TXString& name) override { files.Append(name); }
    void OnFolderName(const TXString& name) override { folders.Append(name); }
    TXStringArray files;
    TXStringArray folders;
};

}  // namespace

InstallTransaction::InstallTransaction(LWLogger2* log) : fLog(log) {}

InstallTransaction::~InstallTransaction()
{
    if (fOpen)
        Rollback();
}

void InstallTransaction::Log(const TXString& text) const
{
    if (fLog)
        fLog->AddEntry(text);
}

bool InstallTransaction::EnsureFolder(const TXString& folder)
{
    TXString path = folder;
    while (path.GetLast() == '\\')
        path.Truncate(path.GetLength() - 1);
    if (path.IsEmpty())
        return false;
    if (FolderExists(path))
        return true;
    if (FileExists(path))
        return false;
    const TXString parent = ParentOf(path);
    if (parent.IsEmpty() || !EnsureFolder(parent))
        return false;
    CreateFolder(path);
    if (!FolderExists(path))
        return false;
    fCreatedFolders.push_back(path);
    return true;
}

InstallTransaction::StagedFile* InstallTransaction::FindStaged(const TXString& destination)
{
    for (StagedFile& file : fFiles)
        if (file.destination == destination)
            return &file;
    return nullptr;
}

TXString InstallTransaction::TemporaryBeside(const TXString& destination, const char* suffix) const
{
    TXString candidate = destination + suffix;
    // Another staging may have taken the name without creating the file yet.
    for (int counter = 2; FileExists(candidate) || FolderExists(candidate) ||
                          std::any_of(fFiles.begin(), fFiles.end(),
                                      [&](const StagedFile& f) { return f.temporary == candidate; });
         ++counter)
        candidate = destination + TXString::Formatted("%02d", counter) + suffix;
    return candidate;
}

bool InstallTransaction::StageFile(const TXString& source, const TXString& destination)
{
    if (!fOpen || destination.IsEmpty() || destination.GetLast() == '\\' || FolderExists(destination))
        return false;
    if (!FileExists(source))
        return false;
    const TXString parent = ParentOf(destination);
    if (parent.IsEmpty() || !EnsureFolder(parent))
        return false;
    StagedFile* staged = FindStaged(destination);
    const TXString temporary = TemporaryBeside(destination, ".lwtmp-install");
    if (!CopyFileContents(source, temporary)) {
        RemoveFile(temporary);
        return false;
    }
    if (staged) {
        RemoveFile(staged->temporary);
        staged->temporary = temporary;
    } else {
        fFiles.push_back({destination, temporary, TXString(), false});
    }
    return true;
}

bool InstallTransaction::StageFolder(const TXString& source, const TXString& destination)
{
    if (!FolderExists(source) || !EnsureFolder(destination))
        return false;
    FolderEntries entries;
    if (!WalkFolder(entries, WithSeparator(source), false))
        return false;
    for (const TXString& name : entries.files)
        if (!StageFile(WithSeparator(source) + name, WithSeparator(destination) + name))
            return false;
    for (const TXString& name : entries.folders)
        if (!StageFolder(WithSeparator(source) + name, WithSeparator(destination) + name))
            return false;
    return true;
}

bool InstallTransaction::StageLines(const TXString& target, const TXStringArray& lines)
{
    if (!fOpen || target.IsEmpty() || target.GetLast() == '\\' || FolderExists(target))
        return false;
    StagedFile* staged = FindStaged(target);
    std::string content;
    if (!ReadWholeFile(staged ? staged->temporary : target, content))
        return false;
    TXStringArray working = lines;
    for (const TXString& line : SplitLines(TXString(content), true)) {
        if (working.IsEmpty())
            break;
        const ptrdiff_t at = working.Find(line);
        if (at >= 0)
            working.Erase(static_cast<size_t>(at));
    }
    if (working.IsEmpty())
        return true;
    // A last line without its end would otherwise run into the first added line.
    if (!content.empty() && content.back() != '\n' && content.back() != '\r')
        content += "\r\n";
    for (const TXString& line : working)
        content += line.bytes() + "\r\n";
    const TXString parent = ParentOf(target);
    if (parent.IsEmpty() || !EnsureFolder(parent))
        return false;
    const TXString temporary = staged ? staged->temporary : TemporaryBeside(target, ".lwtmp-install");
    if (!WriteWholeFile(temporary, content)) {
        if (!staged)
            RemoveFile(temporary);
        return false;
    }
    if (!staged)
        fFiles.push_back({target, temporary, TXString(), false});
    return true;
}

bool InstallTransaction::BeginDatabase()
{
    if (!fOpen)
        return false;
    if (fDatabaseOpen)
        return true;
    SQLiteDB* db = SQLiteDB::Instance();
    if (!db || db->Savepoint(kSavepoint) != 0)
        return false;
    fDatabaseOpen = true;
    return true;
}

void InstallTransaction::RollbackDatabase()
{
    if (!fDatabaseOpen)
        return;
    fDatabaseOpen = false;
    SQLiteDB* db = SQLiteDB::Existing();
    if (!db || !db->InTransaction())
        return;
    db->Exec(TXString("ROLLBACK TO SAVEPOINT \"") + kSavepoint + "\"");
    db->ReleaseSavepoint(kSavepoint);
}

void InstallTransaction::UndoPlaced()
{
    for (auto it = fFiles.rbegin(); it != fFiles.rend(); ++it) {
        if (it->placed) {
            MoveFileTo(it->destination, it->temporary);
            it->placed = false;
        }
        if (!it->setAside.IsEmpty()) {
            MoveFileTo(it->setAside, it->destination);
            it->setAside.Clear();
        }
    }
}

bool InstallTransaction::Commit()
{
    if (!fOpen)
        return false;
    bool ok = true;
    for (StagedFile& file : fFiles) {
        if (FileExists(file.destination)) {
            const TXString aside = TemporaryBeside(file.destination, ".lwtmp-earlier");
            MoveFileTo(file.destination, aside);
            if (FileExists(file.destination) || !FileExists(aside)) {
                Log("Could not set aside <" + file.destination + ">");
                ok = false;
                break;
            }
            file.setAside = aside;
        }
        MoveFileTo(file.temporary, file.destination);
        if (!FileExists(file.destination) || FileExists(file.temporary)) {
            Log("Could not put <" + file.destination + "> in place");
            ok = false;
            break;
        }
        file.placed = true;
    }
    if (ok && fDatabaseOpen) {
        SQLiteDB* db = SQLiteDB::Existing();
        ok = db && db->ReleaseSavepoint(kSavepoint) == 0;
        if (ok)
            fDatabaseOpen = false;
    }
    if (!ok) {
        UndoPlaced();
        Rollback();
        return false;
    }
    for (const StagedFile& file : fFiles)
        if (!file.setAside.IsEmpty())
            RemoveFile(file.setAside);
    fFiles.clear();
    fCreatedFolders.clear();
    fOpen = false;
    return true;
}

void InstallTransaction::Rollback()
{
    if (!fOpen)
        return;
    UndoPlaced();
    for (const StagedFile& file : fFiles)
        RemoveFile(file.temporary);
    fFiles.clear();
    RollbackDatabase();
    for (auto it = fCreatedFolders.rbegin(); it != fCreatedFolders.rend(); ++it)
        RemoveFolder(*it);
    fCreatedFolders.clear();
    fOpen = false;
}
