#pragma once
// The headless host's filing services: folder and file identifiers and raw files on the Linux file
// system. Path texts go through NativePath.

#include <fstream>
#include <map>
#include <string>

#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IRawFile.h"

class HostEnvironment;

namespace filing {

// Whether a path text names an absolute path ("\..." or "C:\...").
bool IsFullPathText(const TXString& path);
// The native path of a path text (no trailing "/").
std::string NativeOf(const TXString& path);

// Duplicates onto a path (files and folders), counted per host from 1; a count listed in results answers
// its code without copying anything, so tests can make a chosen duplicate fail. The duplicate numbered
// stopAt copies part of its source (half a file's bytes, a folder's first file) and then throws Stopped,
// which nothing in the library catches: the program stopped in the middle of a copy.
struct DuplicateScript {
    int count = 0;
    std::map<int, int> results;
    int stopAt = 0;
};
struct Stopped {};
DuplicateScript& DuplicateScriptOf(const HostEnvironment& env);
void ResetDuplicateScript(const HostEnvironment& env);

}  // namespace filing

class HostFolderIdentifier : public IFolderIdentifier {
public:
    explicit HostFolderIdentifier(HostEnvironment& env) : fEnv(env) {}
    bool Set(const TXString& fullPath) override;
    bool IsSet() const override { return !fPath.IsEmpty(); }
    bool ExistsOnDisk() const override;
    TXString GetFullPath() const override;
    TXString GetName() const override;
    bool IsHidden() const override;
    int DuplicateOnDisk(const IFolderIdentifier& target, bool replace, const TXString& progressTitle) override;
    int DeleteOnDisk() override;
    int DuplicateOnDiskAs(const TXString& targetPath, bool replace) override;
    int EnumerateContents(IFolderContentListener& listener, bool recursive) override;

private:
    HostEnvironment& fEnv;
    TXString fPath;  // without the trailing "\"
};

class HostFileIdentifier : public IFileIdentifier {
public:
    explicit HostFileIdentifier(HostEnvironment& env) : fEnv(env) {}
    bool Set(const TXString& fullPath) override;
    bool Set(const IFolderIdentifier& folder, const TXString& fileName) override;
    bool IsSet() const override { return !fPath.IsEmpty(); }
    bool ExistsOnDisk() const override;
    TXString GetFullPath() const override { return fPath; }
    TXString GetFileName() const override;
    TXString GetFileTitle() const override;
    bool IsHidden() const override;
    bool IsLink() const override;
    bool GetFolder(IFolderIdentifier& folder) const override;
    bool OpenWithSystem() const override;
    int DuplicateOnDisk(const TXString& targetPath, bool replace) override;
    int DeleteOnDisk() override;

private:
    HostEnvironment& fEnv;
    TXString fPath;
};

class HostRawFile : public IRawFile {
public:
    ~HostRawFile() override { Close(); }
    int Open(const IFileIdentifier& file, ERawFileMode mode) override;
    int Close() override;
    int64_t GetSize() const override { return fReplacing ? static_cast<int64_t>(fPending.size()) : fSize; }
    size_t Read(int64_t position, size_t count, std::string& bytes) override;
    int Write(int64_t position, const std::string& bytes) override;

private:
    std::fstream fStream;
    int64_t fSize = 0;
    int64_t fReadPosition = -1;  // where the stream reads next; -1 unknown
    // WriteCreate gathers the new contents and replaces the file at Close.
    bool fReplacing = false;
    std::string fPending;
    std::string fTarget;
};
