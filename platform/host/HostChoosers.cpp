/*
 * Turns the setter calls of a file or folder chooser into one ChooserRequest and gets that request
 * an answer. The setters fill the request a chooser object holds; its run method passes it to
 * HostChoosers::Answer, which writes the outcome into the same request and keeps a copy as a
 * record. The selection getters then read from there, so they give nothing before a run or after a
 * cancel. The script, the responder and the records belong to the HostChoosers object and are
 * shared by the choosers it made.
 */
#include "host/HostChoosers.h"

#include "sdk/HostEnvironment.h"
#include "sdk/NativePath.h"

#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"

const char* ChooserKindName(EChooserKind kind)
{
    switch (kind) {
    case EChooserKind::OpenFile: return "open file";
    case EChooserKind::OpenFiles: return "open files";
    case EChooserKind::SaveFile: return "save file";
    case EChooserKind::Folder: return "folder";
    }
    return "";
}

namespace {

// The host's modal user interface (the UI driver) chooses one path; a host without one cancels.
TXStringArray AskModalUI(IHost& host, const ChooserRequest& request)
{
    FileChooserRequest ask;
    switch (request.kind) {
    case EChooserKind::SaveFile: ask.kind = FileChooserRequest::EKind::SaveFile; break;
    case EChooserKind::Folder: ask.kind = FileChooserRequest::EKind::Folder; break;
    // Several files are asked for as one, since this way of asking yields a single path.
    default: ask.kind = FileChooserRequest::EKind::OpenFile; break;
    }
    ask.prompt = request.kind == EChooserKind::Folder && !request.prompt.IsEmpty() ? request.prompt : request.title;
    // The two texts are joined as they are, so the folder text must bring its own trailing
    // separator.
    ask.defaultPath = request.defaultFolder + request.defaultName;
    ask.currentFolder = host.Environment().currentFolder;
    // A filter "Text" with txt and csv becomes Text|*.txt;*.csv| and the next filter follows
    // straight on.
    for (const auto& [description, extensions] : request.filters) {
        ask.filter << description << '|';
        for (size_t i = 0; i < extensions.GetSize(); ++i)
            ask.filter << (i ? ";*." : "*.") << extensions.GetAt(i);
        ask.filter << '|';
    }
    TXString path;
    if (host.ModalUI().ChooseFile(ask, path) && !path.IsEmpty()) {
        // A relative path text ("x:y.csv" too) names a place of the current folder.
        if (!NativePath::IsFullPathText(path.view()))
            path = NativePath::FolderFromNative(host.Environment().currentFolder) + path;
        return TXStringArray{path};
    }
    return TXStringArray();
}

}  // namespace

void HostChoosers::Answer(ChooserRequest& request)
{
    std::optional<TXStringArray> answer;
    if (fResponder)
        answer = fResponder(request);
    // An empty list from the responder is a cancel and counts as an answer; the script gives up an
    // entry only when the responder declined or there is none.
    if (!answer && !fScript.empty()) {
        answer = fScript.front();
        fScript.pop_front();
    }
    if (!answer)
        answer = AskModalUI(fHost ? *fHost : Host(), request);
    request.chosen = answer ? *answer : TXStringArray();
    // A single-choice dialog hands back one path at most.
    if (request.kind != EChooserKind::OpenFiles && request.chosen.GetSize() > 1)
        request.chosen.Erase(1, request.chosen.GetSize() - 1);
    // Accepted therefore means at least one path, which FolderChooser::GetSelectedFolder relies on
    // when it reads the first.
    request.accepted = !request.chosen.IsEmpty();
    // Copied after the answer is in, so the record shows the outcome and later setters do not
    // alter it.
    fRecords.push_back(request);
}

namespace {

class FileChooser : public IFileChooser {
public:
    explicit FileChooser(HostChoosers& owner) : fOwner(owner) {}

    bool SetTitle(const TXString& title) override { fRequest.title = title; return true; }
    bool SetDefaultFolder(const IFolderIdentifier& folder) override
    {
        // An unset folder is refused and an earlier default stays.
        if (!folder.IsSet())
            return false;
        fRequest.defaultFolder = folder.GetFullPath();
        return true;
    }
    bool SetDefaultFileName(const TXString& name) override { fRequest.defaultName = name; return true; }
    bool SetDefaultExtension(const TXString& extension) override
    {
        fRequest.defaultExtension = extension;
        return true;
    }
    bool SetMultipleSelection(bool multiple) override { fRequest.multiple = multiple; return true; }
    bool AddFilter(const TXStringArray& extensions, const TXString& description) override
    {
        // Without extensions the filter text would hold a description with an empty pattern.
        if (extensions.IsEmpty())
            return false;
        fRequest.filters.emplace_back(description, extensions);
        return true;
    }
    bool FinishFilters() override { return true; }
    bool RunOpenDialog() override
    {
        return Run(fRequest.multiple ? EChooserKind::OpenFiles : EChooserKind::OpenFile);
    }
    bool RunSaveDialog() override { return Run(EChooserKind::SaveFile); }
    bool GetSelectedFileCount(size_t& count) override
    {
        count = fRequest.accepted ? fRequest.chosen.GetSize() : 0;
        return fRequest.accepted;
    }
    bool GetSelectedFile(size_t index, IFileIdentifier& file) override
    {
        if (!fRequest.accepted || index >= fRequest.chosen.GetSize())
            return false;
        return file.Set(fRequest.chosen.GetAt(index));
    }

private:
    // Clears the previous answer before asking, so a responder is not shown it, while title,
    // folder and filters stay for the next run.
    bool Run(EChooserKind kind)
    {
        fRequest.kind = kind;
        fRequest.accepted = false;
        fRequest.chosen.Clear();
        fOwner.Answer(fRequest);
        return fRequest.accepted;
    }

    HostChoosers& fOwner;
    ChooserRequest fRequest;
};

class FolderChooser : public IFolderChooser {
public:
    // The kind is fixed here because RunDialog, unlike FileChooser::Run, does not set it.
    explicit FolderChooser(HostChoosers& owner) : fOwner(owner) { fRequest.kind = EChooserKind::Folder; }

    bool SetTitle(const TXString& title) override { fRequest.title = title; return true; }
    bool SetDescription(const TXString& prompt) override { fRequest.prompt = prompt; return true; }
    bool SetDefaultFolder(const IFolderIdentifier& folder) override
    {
        if (!folder.IsSet())
            return false;
        fRequest.defaultFolder = folder.GetFullPath();
        return true;
    }
    bool RunDialog() override
    {
        fRequest.accepted = false;
        fRequest.chosen.Clear();
        fOwner.Answer(fRequest);
        return fRequest.accepted;
    }
    bool GetSelectedFolder(IFolderIdentifier& folder) override
    {
        return fRequest.accepted && folder.Set(fRequest.chosen.GetAt(0));
    }

private:
    HostChoosers& fOwner;
    ChooserRequest fRequest;
};

}  // namespace

// The chooser keeps a reference to this object, so this object must outlive it; the same holds for
// NewFolderChooser.
std::shared_ptr<IFileChooser> HostChoosers::NewFileChooser()
{
    return std::make_shared<FileChooser>(*this);
}

std::shared_ptr<IFolderChooser> HostChoosers::NewFolderChooser()
{
    return std::make_shared<FolderChooser>(*this);
}
