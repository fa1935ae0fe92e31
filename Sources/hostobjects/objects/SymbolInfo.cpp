/*
 * Compares and clears single symbol entries and manages a list of heap copies of them. Copying and
 * assignment go through Append, which makes the copies, and DeleteEntries, which frees them, so
 * two lists do not share an entry.
 */
#include "hostobjects/objects/SymbolInfo.h"

void SymbolInfo::Clear()
{
    fFolder.Clear();
    fFile.Clear();
    fSymbolName.Clear();
}

bool SymbolInfo::Differs(const SymbolInfo& other) const
{
    return !(fFolder == other.fFolder) || !(fFile == other.fFile) || !(fSymbolName == other.fSymbolName);
}

SymbolInfos::SymbolInfos(const SymbolInfo& info) { Append(info); }

SymbolInfos::SymbolInfos(const SymbolInfos& other) { Assign(other); }

SymbolInfos& SymbolInfos::operator=(const SymbolInfos& other)
{
    // Assign deletes this list's entries before it reads the other's, so without this test
    // assigning a list to itself would empty it.
    if (this != &other)
        Assign(other);
    return *this;
}

SymbolInfos::~SymbolInfos() { DeleteEntries(); }

void SymbolInfos::DeleteEntries()
{
    while (!fEntries.empty()) {
        delete fEntries.back();
        fEntries.pop_back();
    }
}

void SymbolInfos::Assign(const SymbolInfos& other)
{
    DeleteEntries();
    for (const SymbolInfo* info : other.fEntries)
        Append(*info);
}

// Each entry has its own allocation, so a pointer from GetAt stays valid while the list grows,
// until the entries are deleted.
void SymbolInfos::Append(const SymbolInfo& info) { fEntries.push_back(new SymbolInfo(info)); }

// An empty list gives true, since no entry lacks a folder.
bool SymbolInfos::AllHaveFolder() const
{
    for (const SymbolInfo* info : fEntries)
        if (!info->HasFolder())
            return false;
    return true;
}

bool SymbolInfos::AllHaveFile() const
{
    for (const SymbolInfo* info : fEntries)
        if (!info->HasFile())
            return false;
    return true;
}

// Comparing with the first entry is enough, and a list of zero or one entry skips the loop and
// gives true.
bool SymbolInfos::AllSameFile() const
{
    for (size_t i = 1; i < fEntries.size(); ++i)
        if (!(fEntries[i]->GetFile() == fEntries[0]->GetFile()))
            return false;
    return true;
}

bool SymbolInfos::AllSameFolder() const
{
    for (size_t i = 1; i < fEntries.size(); ++i)
        if (!(fEntries[i]->GetFolder() == fEntries[0]->GetFolder()))
            return false;
    return true;
}

void SymbolInfos::SetAllFolders(const TXString& folder)
{
    for (SymbolInfo* info : fEntries)
        info->SetFolder(folder);
}

void SymbolInfos::SetAllFiles(const TXString& file)
{
    for (SymbolInfo* info : fEntries)
        info->SetFile(file);
}
