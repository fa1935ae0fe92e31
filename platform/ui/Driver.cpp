#include "ui/Driver.h"
#include "ui/LineWords.h"

#include <sstream>

#include "host/HostAlerts.h"
#include "sdk/CharSets.h"
#include "ui/PngRenderer.h"

namespace ui {

namespace {

std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }
std::string Quoted(const TXString& text) { return "\"" + Utf8(text) + "\""; }

bool ToInt(const std::string& word, int& value)
{
    try {
        size_t used = 0;
        value = std::stoi(word, &used, 0);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

bool ParseKey(const std::string& word, int& key)
{
    static const std::pair<const char*, int> kKeys[] = {
        {"enter", VK_RETURN}, {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},
        {"tab", VK_TAB},      {"space", VK_SPACE},   {"f1", VK_F1},         {"back", VK_BACK},
        {"delete", VK_DELETE}, {"up", VK_UP},        {"down", VK_DOWN},     {"left", VK_LEFT},
        {"right", VK_RIGHT},
    };
    for (const auto& [name, code] : kKeys)
        if (word == name) {
            key = code;
            return true;
        }
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        key = std::toupper(static_cast<unsigned char>(word[0]));
        return true;
    }
    return ToInt(word, key);
}

const char* ResultName(intptr_t result)
{
    switch (result) {
    case 1: return " (OK)";
    case 2: return " (cancel)";
    case 12605: return " (third button)";
    case -1: return " (failed)";
    default: return "";
    }
}

}  // namespace

const char* PolicyName(EDefaultPolicy policy)
{
    switch (policy) {
    case EDefaultPolicy::OK: return "ok";
    case EDefaultPolicy::Cancel: return "cancel";
    case EDefaultPolicy::Fail: return "fail";
    }
    return "?";
}

bool ParsePolicy(std::string_view text, EDefaultPolicy& policy)
{
    if (text == "ok")
        policy = EDefaultPolicy::OK;
    else if (text == "cancel")
        policy = EDefaultPolicy::Cancel;
    else if (text == "fail")
        policy = EDefaultPolicy::Fail;
    else
        return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Session

Session& Session::Act(bool done, const std::string& line)
{
    fDriver.Log("  " + line + (done ? "" : "  -- could not be done"));
    if (!done) {
        std::string reason = fDialog.diagnostics.empty() ? std::string() : ": " + fDialog.diagnostics.back();
        fDriver.Fail(Driver::Describe(fDialog) + ": " + line + reason);
    }
    return *this;
}

Session& Session::set(int id, const TXString& value)
{
    return Act(!fDialog.ended && fDialog.UserSetText(id, value), "set " + std::to_string(id) + " " + Quoted(value));
}

Session& Session::set(int id, double value) { return set(id, TXString::FromDouble(value)); }

Session& Session::click(int id)
{
    return Act(!fDialog.ended && fDialog.UserClick(id), "click " + std::to_string(id));
}

Session& Session::doubleClick(int id, int row)
{
    return Act(!fDialog.ended && fDialog.UserDoubleClick(id, row),
               "dblclick " + std::to_string(id) + (row >= 0 ? " " + std::to_string(row) : std::string()));
}

Session& Session::check(int id, int state)
{
    return Act(!fDialog.ended && fDialog.UserCheck(id, state), "check " + std::to_string(id) + " " + std::to_string(state));
}

Session& Session::select(int id, int index)
{
    return Act(!fDialog.ended && fDialog.UserSelect(id, index), "select " + std::to_string(id) + " " + std::to_string(index));
}

Session& Session::select(int id, const TXString& value)
{
    return Act(!fDialog.ended && fDialog.UserSelectText(id, value), "select " + std::to_string(id) + " " + Quoted(value));
}

Session& Session::selectRows(int id, const std::vector<int>& rows)
{
    std::string line = "rows " + std::to_string(id);
    for (int r : rows)
        line += " " + std::to_string(r);
    return Act(!fDialog.ended && fDialog.UserSelectRows(id, rows), line);
}

Session& Session::tab(int id, int index)
{
    return Act(!fDialog.ended && fDialog.UserSelectTab(id, index), "tab " + std::to_string(id) + " " + std::to_string(index));
}

Session& Session::sort(int id, int column)
{
    return Act(!fDialog.ended && fDialog.UserClickColumnHeader(id, column),
               "sort " + std::to_string(id) + " " + std::to_string(column));
}

Session& Session::hover(int id) { return Act(!fDialog.ended && fDialog.UserHover(id), "hover " + std::to_string(id)); }

Session& Session::hoverAt(int x, int y)
{
    return Act(!fDialog.ended && fDialog.UserHoverAt({x, y}), "hover at " + std::to_string(x) + "," + std::to_string(y));
}

Session& Session::clickAt(int x, int y)
{
    return Act(!fDialog.ended && fDialog.UserClickAt({x, y}), "click at " + std::to_string(x) + "," + std::to_string(y));
}

Session& Session::key(int id, int virtualKey)
{
    return Act(!fDialog.ended && fDialog.UserKey(id, virtualKey), "key " + std::to_string(id) + " " + std::to_string(virtualKey));
}

Session& Session::clock(int milliseconds)
{
    const bool open = !fDialog.ended;
    if (open)
        fDialog.UserAdvanceClock(milliseconds);
    return Act(open, "clock " + std::to_string(milliseconds));
}

Session& Session::ok()
{
    const bool done = !fDialog.ended && fDialog.UserOK();
    Act(done, "ok");
    if (done && !fDialog.ended)
        fDriver.Log("  (the dialog stays open)");
    return *this;
}

Session& Session::cancel() { return Act(!fDialog.ended && fDialog.UserCancel(), "cancel"); }

TXString Session::text(int id)
{
    Window* w = control(id);
    if (!w)
        return TXString();
    if (w->kind == EKind::ComboBox && w->current >= 0 && w->current < static_cast<int>(w->entries.size()))
        return w->entries[w->current].text;
    return w->text;
}

int Session::checked(int id)
{
    Window* w = control(id);
    return w ? w->check : 0;
}

bool Session::enabled(int id)
{
    Window* w = control(id);
    return w && w->IsEnabledOnScreen();
}

bool Session::visible(int id)
{
    Window* w = control(id);
    return w && w->IsVisibleOnScreen();
}

int Session::selected(int id)
{
    Window* w = control(id);
    if (!w)
        return -1;
    if (w->kind == EKind::ListView) {
        for (size_t r = 0; r < w->rows.size(); ++r)
            if (w->rows[r].selected)
                return static_cast<int>(r);
        return -1;
    }
    return w->current;
}

std::vector<int> Session::selectedRows(int id)
{
    std::vector<int> rows;
    if (Window* w = control(id))
        for (size_t r = 0; r < w->rows.size(); ++r)
            if (w->rows[r].selected)
                rows.push_back(static_cast<int>(r));
    return rows;
}

const std::vector<DrawOp>& Session::paint(int id)
{
    static const std::vector<DrawOp> none;
    Window* w = id ? control(id) : &fDialog;
    return w ? w->Paint() : none;
}

// ---------------------------------------------------------------------------------------------
// Driver

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::expect(const std::string& match, Callback callback)
{
    Expectation e;
    e.kind = Expectation::EKind::Dialog;
    e.match = match;
    e.callback = std::move(callback);
    fExpectations.push_back(std::move(e));
}

void Driver::expectMenu(int command)
{
    Expectation e;
    e.kind = Expectation::EKind::Menu;
    e.number = command;
    fExpectations.push_back(e);
}

void Driver::expectFile(const TXString& path)
{
    Expectation e;
    e.kind = Expectation::EKind::File;
    e.path = path;
    fExpectations.push_back(e);
}

void Driver::expectFolder(const TXString& path)
{
    Expectation e;
    e.kind = Expectation::EKind::Folder;
    e.path = path;
    fExpectations.push_back(e);
}

void Driver::expectProgressCancel(int afterRefreshes)
{
    Expectation e;
    e.kind = Expectation::EKind::Progress;
    e.number = afterRefreshes;
    fExpectations.push_back(e);
}

void Driver::expectAlert(int answer, const TXString& matchText)
{
    Expectation e;
    e.kind = Expectation::EKind::Alert;
    e.number = answer;
    e.path = matchText;
    fExpectations.push_back(e);
}

std::optional<Driver::Expectation> Driver::Take(Expectation::EKind kind)
{
    for (auto it = fExpectations.begin(); it != fExpectations.end(); ++it)
        if (it->kind == kind) {
            Expectation e = std::move(*it);
            fExpectations.erase(it);
            return e;
        }
    return std::nullopt;
}

size_t Driver::PendingExpectations() const { return fExpectations.size(); }

void Driver::Fail(const std::string& message)
{
    fFailures.push_back(message);
    Log("  FAILURE: " + message);
}

std::vector<std::string> Driver::Finish()
{
    for (const Expectation& e : fExpectations) {
        switch (e.kind) {
        case Expectation::EKind::Dialog: Fail("expected dialog " + e.match + " never opened"); break;
        case Expectation::EKind::Menu: Fail("expected popup menu never opened"); break;
        case Expectation::EKind::File: Fail("expected file chooser never opened"); break;
        case Expectation::EKind::Folder: Fail("expected folder chooser never opened"); break;
        case Expectation::EKind::Progress: Fail("expected progress dialog never opened"); break;
        case Expectation::EKind::Alert: Fail("expected alert never shown"); break;
        }
    }
    fExpectations.clear();
    return fFailures;
}

bool Driver::Matches(const std::string& match, const DialogWindow& dialog)
{
    if (match == "*")
        return true;
    if (!match.empty() && match[0] == '#')
        return match.substr(1) == std::to_string(dialog.templateId);
    const TXString m(charsets::Utf8ToCp1252(match));
    return dialog.className.EqualExact(m.view()) || (!dialog.text.IsEmpty() && dialog.text == m);
}

std::string Driver::Describe(const DialogWindow& dialog)
{
    std::string line = "dialog " + Utf8(dialog.className.IsEmpty() ? TXString("(unnamed)") : dialog.className);
    if (dialog.templateId)
        line += " template " + std::to_string(dialog.templateId);
    if (!dialog.text.IsEmpty())
        line += " " + Quoted(dialog.text);
    return line;
}

void Driver::LogControls(const DialogWindow& dialog, const char* heading)
{
    Log(std::string("  ") + heading + ":");
    std::function<void(const Window&, int)> walk = [&](const Window& w, int depth) {
        for (const auto& child : w.children) {
            Log(std::string(4 + 2 * depth, ' ') + child->DescribeState());
            if (child->kind != EKind::Dialog || true)
                walk(*child, depth + 1);
        }
    };
    walk(dialog, 0);
}

bool Driver::OpenTranscript(const std::string& nativePath)
{
    auto file = std::make_unique<std::ofstream>(nativePath, std::ios::binary | std::ios::trunc);
    if (!*file)
        return false;
    for (const std::string& line : fTranscript)
        *file << line << "\n";
    fTranscriptFile = std::move(file);
    return true;
}

void Driver::Log(const std::string& line)
{
    fTranscript.push_back(line);
    if (fTranscriptFile) {
        *fTranscriptFile << line << "\n";
        fTranscriptFile->flush();
    }
}

void Driver::AnswerByPolicy(Session& session, const std::string& reason)
{
    DialogWindow& dialog = session.dialog();
    Log("  " + reason + "; answered by the default policy: " + PolicyName(fPolicy));
    if (fPolicy == EDefaultPolicy::Fail) {
        Fail(Describe(dialog) + ": " + reason + " (policy fail)");
        dialog.UserCancel();
    } else if (fPolicy == EDefaultPolicy::OK) {
        dialog.UserOK();
        if (!dialog.ended) {
            Log("  the dialog refused OK; cancelled");
            dialog.UserCancel();
        }
    } else {
        dialog.UserCancel();
    }
}

namespace {
// A dialog is painted once when it shows, as on a screen (controls that colour themselves at their
// first paint depend on it).
void PaintAll(Window& window)
{
    window.Paint();
    for (auto& child : window.children)
        if (child->visible)
            PaintAll(*child);
}
}  // namespace

intptr_t Driver::RunModal(DialogWindow& dialog, const char* flavour)
{
    ++fDepth;
    PaintAll(dialog);
    Log(Describe(dialog) + " (" + flavour + ")");
    LogControls(dialog, "opened");
    if (!fSnapshotFolder.empty() && PngRendererAvailable()) {
        std::string folder = fSnapshotFolder;
        if (folder.back() != '/')
            folder += '/';
        const std::string file = folder + std::to_string(++fSnapshots) + "-" + Utf8(dialog.className) + ".png";
        if (RenderPng(dialog, file))
            Log("  picture: " + file);
    }
    Session session(*this, dialog);
    std::optional<Expectation> e;
    if (!fExpectations.empty()) {
        auto it = std::find_if(fExpectations.begin(), fExpectations.end(),
                               [](const Expectation& x) { return x.kind == Expectation::EKind::Dialog; });
        if (it != fExpectations.end() && Matches(it->match, dialog))
            e = Take(Expectation::EKind::Dialog);
        else if (it != fExpectations.end())
            Log("  the next expected dialog is " + it->match);
    }
    if (e) {
        if (e->callback)
            e->callback(session);
        if (!dialog.ended)
            AnswerByPolicy(session, e->fromScript ? "the script entry ends without ok or cancel"
                                                  : "the test left the dialog open");
    } else {
        if (fStrict)
            Fail("unexpected " + Describe(dialog));
        AnswerByPolicy(session, "no script entry for it");
    }
    if (!dialog.ended) {
        // A dialog that refuses even cancel would block a run: it is ended here.
        Fail(Describe(dialog) + ": the dialog refused to close");
        dialog.EndDialog(IDCANCEL);
    }
    for (const std::string& n : dialog.notes)
        Log("  note: " + n);
    for (const std::string& d : dialog.diagnostics) {
        Log("  diagnostic: " + d);
        fDiagnostics.push_back(Describe(dialog) + ": " + d);
    }
    LogControls(dialog, "closing");
    Log("  ended: " + std::to_string(dialog.result) + ResultName(dialog.result));
    --fDepth;
    return dialog.result;
}

void Driver::ShowModeless(DialogWindow& dialog)
{
    Log(Describe(dialog) + " (modeless)");
    LogControls(dialog, "shown");
    modeless.push_back(&dialog);
}

void Driver::ForgetModeless(DialogWindow& dialog) { std::erase(modeless, &dialog); }

int Driver::TrackPopupMenu(const PopupMenuRequest& menu)
{
    std::string line = "popup menu:";
    for (const auto& entry : menu.entries)
        line += entry.command ? " [" + std::to_string(entry.command) + " " + Quoted(entry.text) +
                                    (entry.enabled ? "" : " disabled") + "]"
                              : " [-]";
    Log(line);
    if (auto e = Take(Expectation::EKind::Menu)) {
        Log("  chosen: " + std::to_string(e->number));
        return e->number;
    }
    Log("  no script entry for it; dismissed by the default policy");
    if (fPolicy == EDefaultPolicy::Fail || fStrict)
        Fail("popup menu without script entry (policy fail)");
    return 0;
}

bool Driver::ChooseFile(const FileChooserRequest& request, TXString& path)
{
    const bool folder = request.kind == FileChooserRequest::EKind::Folder;
    const char* what = folder ? "folder chooser" : request.kind == FileChooserRequest::EKind::SaveFile ? "save file chooser"
                                                                                                     : "open file chooser";
    Log(std::string(what) + " " + Quoted(request.prompt) + " default " + Quoted(request.defaultPath));
    if (auto e = Take(folder ? Expectation::EKind::Folder : Expectation::EKind::File)) {
        if (e->path.IsEmpty()) {
            Log("  cancelled");
            return false;
        }
        path = e->path;
        Log("  chosen: " + Quoted(path));
        return true;
    }
    Log("  no script entry for it; cancelled by the default policy");
    if (fPolicy == EDefaultPolicy::Fail || fStrict)
        Fail(std::string(what) + " without script entry (policy fail)");
    return false;
}

std::optional<int> Driver::AnswerAlert(const AlertRecord& alert)
{
    for (auto it = fExpectations.begin(); it != fExpectations.end(); ++it) {
        if (it->kind != Expectation::EKind::Alert)
            continue;
        if (!it->path.IsEmpty() && !alert.text.Contains(it->path.view()))
            continue;
        const int answer = it->number;
        fExpectations.erase(it);
        return answer;
    }
    if (fPolicy == EDefaultPolicy::Fail)
        Fail("question without script entry (policy fail): " + Utf8(alert.text));
    return std::nullopt;
}

void Driver::AlertRecorded(const AlertRecord& alert)
{
    Log("alert " + HostAlerts::Describe(alert) + (alert.answeredByDefault ? " -- answered by default" : ""));
}

int Driver::TakeProgressCancel()
{
    if (auto e = Take(Expectation::EKind::Progress))
        return e->number;
    return -1;
}

bool Driver::LoadScript(const std::string& nativePath, std::string& error)
{
    std::ifstream in(nativePath, std::ios::binary);
    if (!in) {
        error = "cannot read UI script " + nativePath;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!ParseScript(buffer.str(), error)) {
        error = nativePath + ":" + error;
        return false;
    }
    return true;
}

bool Driver::ParseScript(const std::string& text, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    Expectation* block = nullptr;
    std::deque<Expectation> parsed;
    // Actions of a dialog block, each a step of its callback.
    struct Step {
        std::vector<std::string> words;
        int line;
    };
    std::vector<std::shared_ptr<std::vector<Step>>> blocks;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::vector<std::string> w = SplitLineWords(line);
        const auto fail = [&](const std::string& what) {
            error = std::to_string(lineNo) + ": " + what;
            return false;
        };
        const std::string& verb = w[0];
        int n = 0;
        if (verb == "dialog") {
            if (w.size() != 2)
                return fail("dialog needs one match (class, #template, \"title\" or *)");
            Expectation e;
            e.kind = Expectation::EKind::Dialog;
            e.match = w[1];
            e.fromScript = true;
            auto steps = std::make_shared<std::vector<Step>>();
            blocks.push_back(steps);
            e.callback = [steps](Session& s) {
                for (const Step& step : *steps) {
                    const auto& a = step.words;
                    auto num = [&](size_t i) {
                        int v = 0;
                        ToInt(a[i], v);
                        return v;
                    };
                    const TXString textArg = a.size() > 2 ? TXString(charsets::Utf8ToCp1252(a[2])) : TXString();
                    if (a[0] == "set") s.set(num(1), textArg);
                    else if (a[0] == "click") s.click(num(1));
                    else if (a[0] == "dblclick") s.doubleClick(num(1), a.size() > 2 ? num(2) : -1);
                    else if (a[0] == "check") s.check(num(1), num(2));
                    else if (a[0] == "select") {
                        int index = 0;
                        if (ToInt(a[2], index)) s.select(num(1), index);
                        else s.select(num(1), textArg);
                    } else if (a[0] == "rows") {
                        std::vector<int> rows;
                        for (size_t i = 2; i < a.size(); ++i) rows.push_back(num(i));
                        s.selectRows(num(1), rows);
                    } else if (a[0] == "tab") s.tab(num(1), num(2));
                    else if (a[0] == "sort") s.sort(num(1), num(2));
                    else if (a[0] == "hover") s.hover(num(1));
                    else if (a[0] == "key") {
                        int key = 0;
                        ParseKey(a[2], key);
                        s.key(num(1), key);
                    } else if (a[0] == "clock") s.clock(num(1));
                    else if (a[0] == "ok") s.ok();
                    else if (a[0] == "cancel") s.cancel();
                    if (s.ended())
                        break;
                }
            };
            parsed.push_back(std::move(e));
            block = &parsed.back();
            continue;
        }
        static const std::pair<const char*, size_t> kActions[] = {
            {"set", 3}, {"click", 2}, {"dblclick", 2}, {"check", 3}, {"select", 3}, {"rows", 3}, {"tab", 3},
            {"sort", 3}, {"hover", 2}, {"key", 3}, {"clock", 2}, {"ok", 1}, {"cancel", 1},
        };
        bool isAction = false;
        for (const auto& [name, minWords] : kActions)
            if (verb == name) {
                isAction = true;
                if (w.size() < minWords)
                    return fail(verb + " needs more arguments");
                for (size_t i = 1; i < w.size(); ++i) {
                    if (verb == "set" && i == 2) break;
                    if (verb == "select" && i == 2) break;
                    if (verb == "key" && i == 2) {
                        int key = 0;
                        if (!ParseKey(w[2], key))
                            return fail("unknown key " + w[2]);
                        break;
                    }
                    if (!ToInt(w[i], n))
                        return fail("not a number: " + w[i]);
                }
            }
        if (isAction) {
            if (!block)
                return fail(verb + " outside a dialog block");
            blocks.back()->push_back({w, lineNo});
            continue;
        }
        block = nullptr;
        Expectation e;
        e.fromScript = true;
        if (verb == "alert") {
            if (w.size() < 2 || !ToInt(w[1], n) || n < 0 || n > 2)
                return fail("alert needs an answer 0, 1 or 2");
            e.kind = Expectation::EKind::Alert;
            e.number = n;
            std::string match;
            for (size_t i = 2; i < w.size(); ++i)
                match += (i > 2 ? " " : "") + w[i];
            e.path = TXString(charsets::Utf8ToCp1252(match));
        } else if (verb == "menu") {
            if (w.size() != 2 || !ToInt(w[1], n))
                return fail("menu needs a command number");
            e.kind = Expectation::EKind::Menu;
            e.number = n;
        } else if (verb == "file" || verb == "folder") {
            if (w.size() != 2)
                return fail(verb + " needs a path or cancel");
            e.kind = verb == "file" ? Expectation::EKind::File : Expectation::EKind::Folder;
            e.path = w[1] == "cancel" ? TXString() : TXString(charsets::Utf8ToCp1252(w[1]));
        } else if (verb == "progress") {
            if (w.size() != 3 || w[1] != "cancel" || !ToInt(w[2], n))
                return fail("progress cancel <refreshes>");
            e.kind = Expectation::EKind::Progress;
            e.number = n;
        } else {
            return fail("unknown line: " + verb);
        }
        parsed.push_back(std::move(e));
    }
    for (auto& e : parsed)
        fExpectations.push_back(std::move(e));
    Log("UI script: " + std::to_string(parsed.size()) + " entries");
    return true;
}

}  // namespace ui
