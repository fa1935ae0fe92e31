#include "core/files/FolderWalks.h"

#include "core/files/FileOperations.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

bool IsSkippedName(const TXString& name)
{
    return name.IsEmpty() || name.GetAt(0) == '.';
}

bool HasExtension(const char* name, const char* extension)
{
    const TXString text(name);
    return text.GetLength() >= 4 && text.Right(4) == extension;
}

}  // namespace

int FolderContentProcessorListener::OnFolder(IFolderIdentifier& folder)
{
    if (!folder.IsSet())
        return kFolderContentError;
    TXString name = folder.GetName();
    if (IsSkippedName(name) || folder.IsHidden())
        return kFolderContentContinue;
    ConvertFilePath(name);
    fProcessor.OnFolderName(name);
    return fProcessor.IsStopped() ? kFolderContentStop : kFolderContentContinue;
}

int FolderContentProcessorListener::VisibleFileName(IFileIdentifier& file, TXString& name)
{
    // A file that is gone since the host listed the folder has no name to give.
    if (!file.IsSet() || !file.ExistsOnDisk())
        return kFolderContentError;
    name = file.GetFileName();
    if (IsSkippedName(name) || file.IsHidden())
        return kFolderContentContinue;
    return -1;
}

int FolderContentProcessorListener::OnFile(IFileIdentifier& file)
{
    TXString name;
    const int skip = VisibleFileName(file, name);
    if (skip >= 0)
        return skip;
    fProcessor.OnFileName(name);
    const TXString path = file.GetFullPath();
    if (!path.IsEmpty())
        fProcessor.OnFilePath(path);
    return fProcessor.IsStopped() ? kFolderContentStop : kFolderContentContinue;
}

int FolderContentProcessorListenerGetFileName::OnFile(IFileIdentifier& file)
{
    TXString name;
    const int skip = VisibleFileName(file, name);
    if (skip >= 0)
        return skip;
    if (++fGetter.fCounter != fGetter.fIndex)
        return kFolderContentContinue;
    fGetter.fResult = fGetter.fNameMode == 1 ? GetFileTitle(name) : name;
    return kFolderContentStop;
}

bool WalkFolder(FolderContentProcessor& processor, const TXString& folderPath, IFolderContentListener& listener,
                bool recursive)
{
    processor.SetFolderPath(folderPath);
    auto folder = QueryHostInterface<IFolderIdentifier>();
    TXString path = folderPath;
    if (!folder || !ConvertFilePath(path) || !folder->Set(path))
        return false;
    return folder->EnumerateContents(listener, recursive) != kFolderContentError;
}

bool WalkFolder(FolderContentProcessor& processor, const TXString& folderPath, bool recursive)
{
    FolderContentProcessorListener listener(processor);
    return WalkFolder(processor, folderPath, listener, recursive);
}

void FilesInFolderProcessor::ProcessFolder(const TXString& folder, int mode)
{
    fFolder = folder;
    fNames.Clear();
    WalkFolder(*this, folder);
    if (mode == 1) {
        fNames.Sort();
        for (const TXString& name : fNames)
            ProcessFile(GetFileTitle(name));
    } else {
        for (const TXString& name : fNames)
            ProcessFile(name);
    }
    fNames.Clear();
}

void FoldersInFolderProcessor::ProcessFolder(const TXString& folder)
{
    fNames.Clear();
    WalkFolder(*this, folder);
    fNames.Sort();
    for (const TXString& name : fNames)
        ProcessFolderName(name);
    fNames.Clear();
}

void FileNamesToStringArrayProcessor::OnFileName(const TXString& name)
{
    fTarget.Append(fNameMode == 1 ? GetFileTitle(name) : name);
    if (fMaximum > 0 && fTarget.GetSize() >= fMaximum)
        SetStop();
}

void CADResourceFileInFolderProcessor::ProcessFileName(const char* name)
{
    if (HasExtension(name, ".vwx"))
        fMatching.Append(name);
}

void CADResourceFolderProcessor::ProcessFileName(const char* name)
{
    if (HasExtension(name, ".lwx"))
        fMatching.Append(name);
}

void CollectFileNames(const TXString& folder, TXStringArray& target, int nameMode, size_t maximum)
{
    FileNamesToStringArrayProcessor processor(target, nameMode, maximum);
    WalkFolder(processor, folder);
}

int16_t CountFiles(const TXString& folder)
{
    CountFilesFolderProcessor processor;
    WalkFolder(processor, folder);
    return processor.GetCount();
}

TXString GetFileNameAt(const TXString& folder, int32_t index, int nameMode)
{
    FolderContentProcessorGetFileName processor(index, nameMode);
    FolderContentProcessorListenerGetFileName listener(processor);
    WalkFolder(processor, folder, listener, false);
    return processor.GetResult();
}

void ForEachMember(MCObjectHandle container, MemberCallback callback, void* userData)
{
    if (!container || !callback)
        return;
    IHostDocument& doc = Host().Document();
    IHost* context = GetInstalledHost();
    for (MCObjectHandle member = doc.FirstMember(container); member; member = doc.NextObject(member))
        callback(member, context, userData);
}
