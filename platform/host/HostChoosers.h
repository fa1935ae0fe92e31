#pragma once
// The host's file and folder choosers without a screen: every request is recorded and answered by a
// responder, else by the next scripted answer, else by the host's modal user interface (the UI driver,
// which cancels when there is none).

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sdk/IFileChooser.h"
#include "sdk/IHost.h"

enum class EChooserKind { OpenFile, OpenFiles, SaveFile, Folder };

const char* ChooserKindName(EChooserKind kind);

struct ChooserRequest {
    EChooserKind kind = EChooserKind::OpenFile;
    TXString title;
    TXString prompt;          // folder chooser only
    TXString defaultFolder;   // full path text, empty when none was given
    TXString defaultName;
    TXString defaultExtension;
    bool multiple = false;
    std::vector<std::pair<TXString, TXStringArray>> filters;  // description, extensions
    // The answer: chosen path texts; empty when cancelled.
    bool accepted = false;
    TXStringArray chosen;
};

class HostChoosers {
public:
    // Answers with the chosen path texts (an empty list cancels) or declines with nullopt.
    using Responder = std::function<std::optional<TXStringArray>(const ChooserRequest&)>;

    // The host whose user interface answers what nothing else does (the installed one when unset): a
    // host that is not the process's installed one, as lwhost's, still reaches its own driver.
    void SetHost(IHost* host) { fHost = host; }

    // Scripted answers, taken in order by the requests that no responder answered.
    void QueueAnswer(const TXStringArray& paths) { fScript.push_back(paths); }
    void QueueAnswer(const TXString& path) { fScript.push_back(TXStringArray{path}); }
    void QueueCancel() { fScript.push_back(TXStringArray()); }
    size_t PendingAnswers() const { return fScript.size(); }
    void SetResponder(Responder responder) { fResponder = std::move(responder); }

    const std::vector<ChooserRequest>& Records() const { return fRecords; }
    void ClearRecords() { fRecords.clear(); }

    std::shared_ptr<IFileChooser> NewFileChooser();
    std::shared_ptr<IFolderChooser> NewFolderChooser();

    // Records the request and fills in its answer.
    void Answer(ChooserRequest& request);

private:
    std::deque<TXStringArray> fScript;
    IHost* fHost = nullptr;
    Responder fResponder;
    std::vector<ChooserRequest> fRecords;
};
