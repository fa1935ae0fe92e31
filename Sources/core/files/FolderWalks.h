#pragma once
// Folder walks: the host lists one folder's entries into a listener, which hands each visible entry to a
// processor. Entries come in the host's order; processors that sort do so after the walk.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "sdk/IFolderContentListener.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class IHost;

class FolderContentProcessor {
public:
    virtual ~FolderContentProcessor() = default;
    virtual void OnFilePath(const TXString& /*fullPath*/) {}
    virtual void OnFileName(const TXString& /*name*/) {}
    virtual void OnFolderName(const TXString& /*name*/) {}

    bool IsStopped() const { return fStop; }
    void SetStop(bool stop = true) { fStop = stop; }
    const TXString& GetFolderPath() const { return fFolderPath; }
    void SetFolderPath(const TXString& path) { fFolderPath = path; }

private:
    bool fStop = false;
    TXString fFolderPath;
};

// Adapts a processor to the host's listener. Answers 0 continue, 1 stop, 2 error.
class FolderContentProcessorListener : public IFolderContentListener {
public:
    explicit FolderContentProcessorListener(FolderContentProcessor& processor) : fProcessor(processor) {}
    int OnFolder(IFolderIdentifier& folder) override;
    int OnFile(IFileIdentifier& file) override;

protected:
    // The file's name when it passes the skips: 0 with the name, else the answer to give.
    static int VisibleFileName(IFileIdentifier& file, TXString& name);

    FolderContentProcessor& fProcessor;
};

// Walks one folder (recursively when asked); false when the host has no folder identifier or the path
// cannot be set, or the folder cannot be read.
bool WalkFolder(FolderContentProcessor& processor, const TXString& folderPath, IFolderContentListener& listener,
                bool recursive);
bool WalkFolder(FolderContentProcessor& processor, const TXString& folderPath, bool recursive = false);

class FilesInFolderProcessor : public FolderContentProcessor {
public:
    // Mode 1: names sorted (case ignored) and without their extensions; otherwise as collected.
    void ProcessFolder(const TXString& folder, int mode);
    virtual void ProcessFileName(const char* /*name*/) {}
    virtual void ProcessFile(const TXString& name) { ProcessFileName(name.c_str()); }
    void OnFileName(const TXString& name) override { fNames.Append(name); }

protected:
    TXString fFolder;
    LWTXStringArray fNames;
};

class FoldersInFolderProcessor : public FolderContentProcessor {
public:
    // Sub-folder names sorted (case ignored), one ProcessFolderName each.
    void ProcessFolder(const TXString& folder);
    virtual void ProcessFolderName(const TXString& name) = 0;
    void OnFolderName(const TXString& name) override { fNames.Append(name); }

protected:
    LWTXStringArray fNames;
};

class FileNamesToStringArrayProcessor : public FolderContentProcessor {
public:
    // nameMode 1: without the extension; maximum 0: no limit.
    FileNamesToStringArrayProcessor(TXStringArray& target, int nameMode, size_t maximum)
        : fTarget(target), fNameMode(nameMode), fMaximum(maximum) {}
    void OnFileName(const TXString& name) override;

private:
    TXStringArray& fTarget;
    int fNameMode;
    size_t fMaximum;
};

class CountFilesFolderProcessor : public FolderContentProcessor {
public:
    void OnFileName(const TXString&) override { ++fCount; }
    int16_t GetCount() const { return fCount; }

private:
    int16_t fCount = 0;
};

class FolderContentProcessorGetFileName : public FolderContentProcessor {
public:
    FolderContentProcessorGetFileName(int32_t index, int nameMode) : fIndex(index), fNameMode(nameMode) {}
    const TXString& GetResult() const { return fResult; }

private:
    friend class FolderContentProcessorListenerGetFileName;
    TXString fResult;
    int32_t fIndex;
    int fNameMode;
    int32_t fCounter = -1;
};

class FolderContentProcessorListenerGetFileName : public FolderContentProcessorListener {
public:
    explicit FolderContentProcessorListenerGetFileName(FolderContentProcessorGetFileName& processor)
        : FolderContentProcessorListener(processor), fGetter(processor) {}
    int OnFolder(IFolderIdentifier&) override { return kFolderContentContinue; }
    int OnFile(IFileIdentifier& file) override;

private:
    FolderContentProcessorGetFileName& fGetter;
};

// Library files: names ending in ".vwx", case ignored.
class CADResourceFileInFolderProcessor : public FilesInFolderProcessor {
public:
    void ProcessFileName(const char* name) override;
    const LWTXStringArray& GetNames() const { return fMatching; }
    size_t GetNameCount() const { return fMatching.GetSize(); }

private:
    LWTXStringArray fMatching;
};

// Resource index files: names ending in ".lwx", case ignored.
class CADResourceFolderProcessor : public FilesInFolderProcessor {
public:
    void ProcessFileName(const char* name) override;
    const LWTXStringArray& GetNames() const { return fMatching; }

private:
    LWTXStringArray fMatching;
};

// Appends each sub-folder name to a result that outlives the walk.
class ResourceFolderProcessor : public FoldersInFolderProcessor {
public:
    explicit ResourceFolderProcessor(LWTXStringArray& result) : fResult(result) {}
    void ProcessFolderName(const TXString& name) override { fResult.Append(name); }

private:
    LWTXStringArray& fResult;
};

// Collects the sorted sub-folder names of a folder into a list of its own (the worktop profile and the
// frame library configurations).
class RahmenFolderResourceProcessor : public FoldersInFolderProcessor {
public:
    void ProcessFolderName(const TXString& name) override { ProcessEntry(name); }
    void ProcessEntry(const TXString& name) { fFolders.Append(name); }
    LWTXStringArray GetFolders() const { return fFolders; }

private:
    LWTXStringArray fFolders;
};

// File names appended to target in host order (nameMode 1: without extensions; maximum 0: all).
void CollectFileNames(const TXString& folder, TXStringArray& target, int nameMode, size_t maximum);
// The folder's files; hidden entries and names beginning with "." are not counted, nor are sub-folders.
int16_t CountFiles(const TXString& folder);
// The index-th (from 0, host order) file's name, or an empty text.
TXString GetFileNameAt(const TXString& folder, int32_t index, int nameMode);

// Calls back for each member of a host container, first to last.
using MemberCallback = void (*)(MCObjectHandle member, IHost* context, void* userData);
void ForEachMember(MCObjectHandle container, MemberCallback callback, void* userData);
