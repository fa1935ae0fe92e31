/*
 * Answers the dialogs, popup menus, choosers and alerts that a run opens from a queue of
 * expectations, and keeps a transcript of what was shown and done. The queue is filled by the
 * expect calls or by ParseScript, which reads a whole script into it, and entries are taken out as
 * the host asks for answers. RunModal gives a matching dialog to its entry's callback through a
 * Session, whose actions pass through Session::Act; that logs the line and turns a refusal into a
 * failure. What no entry answers falls to the default policy. BeginJob has to come before a run's
 * entries are queued, since it clears them, and Finish reports those left over.
 */
#include "ui/Driver.h"
#include "ui/LineWords.h"
#include "ui/ScriptCalls.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

#include "host/HostAlerts.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "sdk/NativePath.h"
#include "ui/DialogAutomation.h"
#include "ui/PngRenderer.h"

namespace ui {

namespace {

// Dialog texts are held in code page 1252 while the transcript, the messages and the picture names
// are UTF-8, so text is converted here on its way out; ScriptText does the reverse for words read
// from a script.
std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }
std::string Quoted(const TXString& text) { return "\"" + Utf8(text) + "\""; }

// Declared ahead because ParseKeyWithHeld takes off the held keys and leaves the last word to it.
bool ParseKey(const std::string& word, int& key);

// A key with held keys before it ("ctrl+a", "shift+ctrl+down"): the held keys go into the bits from 16 on.
bool ParseKeyWithHeld(const std::string& word, int& key)
{
    int held = 0;
    std::string rest = word;
    for (;;) {
        const size_t plus = rest.find('+');
        // A plus in the first or last place separates nothing, so the word is then left whole for
        // ParseKey to judge.
        if (plus == std::string::npos || plus == 0 || plus + 1 == rest.size())
            break;
        const std::string name = rest.substr(0, plus);
        if (name == "ctrl")
            held |= AutomationAction::kControl;
        else if (name == "shift")
            held |= AutomationAction::kShift;
        else if (name == "alt")
            held |= AutomationAction::kAlt;
        else
            return false;
        rest = rest.substr(plus + 1);
    }
    // The key code must fit the low 16 bits, because the held keys are put above them: "ctrl+a"
    // becomes 65 with kControl shifted up by 16. A number outside that range is taken only when no
    // held key stands before it.
    if (!ParseKey(rest, key) || key < 0 || key > 0xFFFF)
        return held == 0 && ParseKey(rest, key);
    key |= held << 16;
    return true;
}

// Tries the named keys, then a single letter or digit, then a plain number. The names are compared
// exactly, in lower case, and the key is left alone when no name or character fits and the number
// cannot be read either.
bool ParseKey(const std::string& word, int& key)
{
    static const std::pair<const char*, int> kKeys[] = {
        {"enter", VK_RETURN}, {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},
        {"tab", VK_TAB},      {"space", VK_SPACE},   {"f1", VK_F1},         {"back", VK_BACK},
        {"delete", VK_DELETE}, {"up", VK_UP},        {"down", VK_DOWN},     {"left", VK_LEFT},
        {"pageup", VK_PRIOR}, {"pagedown", VK_NEXT}, {"home", VK_HOME}, {"end", VK_END},
        {"right", VK_RIGHT},
    };
    for (const auto& [name, code] : kKeys)
        if (word == name) {
            key = code;
            return true;
        }
    // Virtual key codes of letters and digits are their upper case ASCII codes, so "a" and "A"
    // both give 65. A single digit means the key with that digit: "5" gives 53, not 5, whereas
    // "13" falls through to the number and gives 13, the same as "enter".
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        key = std::toupper(static_cast<unsigned char>(word[0]));
        return true;
    }
    return ParseLineNumber(word, key);
}

// An unlisted result gives an empty string, so the transcript line then ends with the bare number.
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

// Gives the same words that ParsePolicy reads, so the two must change together; "?" is reached
// only by a value outside the enumeration.
const char* PolicyName(EDefaultPolicy policy)
{
    switch (policy) {
    case EDefaultPolicy::OK: return "ok";
    case EDefaultPolicy::Cancel: return "cancel";
    case EDefaultPolicy::Fail: return "fail";
    }
    return "?";
}

// On an unknown word the policy keeps the value it had, and the caller learns of it by the false
// result alone.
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

Session& Session::Act(AutomationAction action, const std::string& line, bool withCursor)
{
    // After a refused line nothing more is done in the dialog: a script must not half succeed.
    if (fRefused && action.verb != AutomationAction::EVerb::Cancel) {
        // Cancel is let through so that the dialog can still be closed. The skipped line is only
        // logged, not failed, because the refusal before it has already been counted as a failure.
        fDriver.Log("  " + line + "  -- not done: an earlier line of this dialog was refused");
        return *this;
    }
    // The reason of a refusal is the diagnostic this action added, never one of an earlier line.
    const size_t diagnosticsBefore = fDialog.Diagnostics().size();
    // The two sight calls must enclose the action: the first keeps a paint of the dialog in case
    // the action closes it, the second drops that paint when the dialog is still open.
    fDriver.SeeBeforeAction(fDialog);
    const bool done = fDialog.Act(action);
    fDriver.SeenAfterAction(fDialog);
    // ChooseFile sets this flag while the action is still running. It is looked at before the
    // action's own result, since the click may have succeeded although its chooser was cancelled.
    // Reading and clearing in one go keeps the flag from refusing a line of a later dialog; no
    // failure is added, as ChooseFile has recorded one.
    if (std::exchange(fDriver.fChooserRefused, false)) {
        fDriver.Log("  " + line + "  -- refused: the chooser it opened could not take the script's answer");
        fRefused = true;
        return *this;
    }
    if (done) {
        fDriver.Log("  " + line + (withCursor ? "  (cursor " + std::to_string(Host().ModalUI().GetCursorShape()) + ")" : ""));
        return *this;
    }
    const std::vector<std::string> diagnostics = fDialog.Diagnostics();
    // With 2 diagnostics before the action and 3 after it, the third is the reason; with 2 and 2
    // the general wording is used.
    const std::string reason = diagnostics.size() > diagnosticsBefore ? diagnostics.back() : "a user could not do it";
    fDriver.Log("  " + line + "  -- could not be done: " + reason);
    fDriver.Fail(Driver::Describe(fDialog) + ": " + line + ": " + reason);
    // From here on Act skips everything but cancel, ok turns into cancel, and RunModal cancels the
    // dialog if the callback leaves it open.
    fRefused = true;
    return *this;
}

namespace {
// The numbers carry no names: their meaning is their place in the list, fixed by the Session
// method that builds the action, so an order changed there must change where the action is carried
// out too.
AutomationAction Action(AutomationAction::EVerb verb, int id, std::vector<int> numbers = {}, const TXString& text = TXString())
{
    AutomationAction a;
    a.verb = verb;
    a.id = id;
    a.numbers = std::move(numbers);
    a.text = text;
    return a;
}
using EVerb = AutomationAction::EVerb;
}  // namespace

Session& Session::set(int id, const TXString& value)
{
    // What is typed into a password field is recorded as "*" only.
    AutomationControlState state;
    const bool masked = fDialog.ReadControl(id, state) && state.masked;
    // Masks the transcript line only: "abc" is logged as three stars, while the action below still
    // gets the value itself.
    const TXString shown = masked ? TXString(std::string(value.GetLength(), '*')) : value;
    return Act(Action(EVerb::SetText, id, {}, value), "set " + std::to_string(id) + " " + Quoted(shown));
}

// Goes through the text version, so a number is masked and logged by the same rules.
Session& Session::set(int id, double value) { return set(id, TXString::FromDouble(value)); }

Session& Session::click(int id) { return Act(Action(EVerb::Click, id), "click " + std::to_string(id)); }

Session& Session::expand(int id, int node, int state)
{
    return Act(Action(EVerb::Expand, id, {node, state}),
               "expand " + std::to_string(id) + " " + std::to_string(node) + " " + std::to_string(state));
}

// A negative row means that none was given, which is how the script line "dblclick 7" arrives
// here; the logged line then leaves the row out, while the action still carries the negative
// number.
Session& Session::doubleClick(int id, int row)
{
    return Act(Action(EVerb::DoubleClick, id, {row}),
               "dblclick " + std::to_string(id) + (row >= 0 ? " " + std::to_string(row) : std::string()));
}

Session& Session::check(int id, int state)
{
    return Act(Action(EVerb::Check, id, {state}), "check " + std::to_string(id) + " " + std::to_string(state));
}

Session& Session::select(int id, int index)
{
    return Act(Action(EVerb::Select, id, {index}), "select " + std::to_string(id) + " " + std::to_string(index));
}

// Choosing by text is a verb of its own, so a text made of digits can be chosen from code without
// being taken for an index.
Session& Session::select(int id, const TXString& value)
{
    return Act(Action(EVerb::SelectText, id, {}, value), "select " + std::to_string(id) + " " + Quoted(value));
}

Session& Session::selectRows(int id, const std::vector<int>& rows)
{
    std::string line = "rows " + std::to_string(id);
    for (int r : rows)
        line += " " + std::to_string(r);
    return Act(Action(EVerb::SelectRows, id, rows), line);
}

Session& Session::tab(int id, int index)
{
    return Act(Action(EVerb::Tab, id, {index}), "tab " + std::to_string(id) + " " + std::to_string(index));
}

Session& Session::sort(int id, int column)
{
    return Act(Action(EVerb::Sort, id, {column}), "sort " + std::to_string(id) + " " + std::to_string(column));
}

Session& Session::cell(int id, int row, int column)
{
    return Act(Action(EVerb::ClickCell, id, {row, column}),
               "cell " + std::to_string(id) + " " + std::to_string(row) + " " + std::to_string(column));
}

Session& Session::hover(int id) { return Act(Action(EVerb::Hover, id), "hover " + std::to_string(id)); }

// The point alone says where, so the control id is 0; clickAt, pressAt and releaseAt do the same.
Session& Session::hoverAt(int x, int y)
{
    return Act(Action(EVerb::HoverAt, 0, {x, y}), "hover at " + std::to_string(x) + "," + std::to_string(y));
}

Session& Session::clickAt(int x, int y)
{
    return Act(Action(EVerb::ClickAt, 0, {x, y}), "click at " + std::to_string(x) + "," + std::to_string(y));
}

Session& Session::pressAt(int x, int y)
{
    return Act(Action(EVerb::PressAt, 0, {x, y}), "press at " + std::to_string(x) + "," + std::to_string(y));
}

namespace {
// pointAt uses the button number as the index, so the order of these words is part of their
// meaning.
const char* const kButtonWords[] = {"left", "right", "double", "middle"};
std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
}  // namespace

Session& Session::pointAt(int id, int x, int y, int button)
{
    // The word is for the transcript only; the action gets the number as it was passed in.
    const char* word = button >= 0 && button <= 3 ? kButtonWords[button] : "left";
    return Act(Action(EVerb::PointAt, id, {x, y, button}), "point " + std::to_string(id) + " " + Xy(x, y) + " " + word,
               true);
}

Session& Session::dragAt(int id, int x0, int y0, int x1, int y1, int button)
{
    const char* word = button == AutomationAction::kMiddle ? "middle" : "left";
    return Act(Action(EVerb::DragAt, id, {x0, y0, x1, y1, button}),
               "drag " + std::to_string(id) + " " + Xy(x0, y0) + " " + Xy(x1, y1) + " " + word, true);
}

Session& Session::wheelAt(int id, int x, int y, int delta)
{
    return Act(Action(EVerb::WheelAt, id, {x, y, delta}),
               "wheel " + std::to_string(id) + " " + Xy(x, y) + " " + std::to_string(delta), true);
}

// The keys are a set of bits, written in a fixed order whatever order they were asked for in. The
// line logged has the form of a script's hold line, "none" standing for an empty set, which
// releases what an earlier hold kept down.
Session& Session::hold(int keys)
{
    std::string line = "hold";
    if (keys == 0)
        line += " none";
    if (keys & AutomationAction::kShift)
        line += " shift";
    if (keys & AutomationAction::kControl)
        line += " ctrl";
    if (keys & AutomationAction::kAlt)
        line += " alt";
    return Act(Action(EVerb::HoldKeys, 0, {keys}), line);
}

Session& Session::releaseAt(int x, int y)
{
    return Act(Action(EVerb::ReleaseAt, 0, {x, y}), "release at " + std::to_string(x) + "," + std::to_string(y));
}

// The held keys travel as a second number beside the code, not packed into it as in a script step.
// Code 65 with control held is logged as "ctrl+65".
Session& Session::key(int id, int virtualKey, int heldKeys)
{
    std::string held;
    if (heldKeys & AutomationAction::kShift)
        held += "shift+";
    if (heldKeys & AutomationAction::kControl)
        held += "ctrl+";
    if (heldKeys & AutomationAction::kAlt)
        held += "alt+";
    return Act(Action(EVerb::Key, id, {virtualKey, heldKeys}),
               "key " + std::to_string(id) + " " + held + std::to_string(virtualKey));
}

Session& Session::clock(int milliseconds)
{
    return Act(Action(EVerb::Clock, 0, {milliseconds}), "clock " + std::to_string(milliseconds));
}

Session& Session::ok()
{
    // A refused line means the dialog is not filled in as the script wanted, so pressing OK could
    // apply half of it. Cancel closes it instead, and passes the check in Act that stops other
    // actions.
    if (fRefused && !fDialog.Ended()) {
        fDriver.Log("  ok  -- not pressed: a line of this dialog was refused; cancelled, its values unapplied");
        return Act(Action(EVerb::Cancel, 0), "cancel");
    }
    // Noted before the press, so that the line about staying open is not written for a dialog that
    // had already ended.
    const bool wasOpen = !fDialog.Ended();
    Act(Action(EVerb::OK, 0), "ok");
    if (wasOpen && !fDialog.Ended())
        fDriver.Log("  (the dialog stays open)");
    return *this;
}

Session& Session::cancel() { return Act(Action(EVerb::Cancel, 0), "cancel"); }

DialogWindow* Session::window() { return DialogAutomation::WindowOf(fDialog); }

// Returns a reference, so there is nothing it could return when the window cannot be had: it
// prints the dialog's description and aborts the process. Callers that can do without the window
// use window(), which gives null in that case.
DialogWindow& Session::dialog()
{
    DialogWindow* w = window();
    if (!w) {
        std::fprintf(stderr, "Session::dialog: %s was made by another copy of the runtime\n", Driver::Describe(fDialog).c_str());
        std::abort();
    }
    return *w;
}

Window* Session::control(int id)
{
    DialogWindow* w = window();
    return w ? w->Control(id) : nullptr;
}

// When the control cannot be read a fresh default state is returned, so nothing half filled gets
// out. The small getters below therefore give default values for an unknown id and cannot tell it
// from a control that really has them.
AutomationControlState Session::Read(int id)
{
    AutomationControlState state;
    if (!fDialog.ReadControl(id, state))
        return AutomationControlState();
    return state;
}

TXString Session::text(int id) { return Read(id).text; }
int Session::checked(int id) { return Read(id).check; }
bool Session::enabled(int id) { return Read(id).enabled; }
bool Session::visible(int id) { return Read(id).visible; }
int Session::selected(int id) { return Read(id).selected; }
int Session::focused() { return fDialog.FocusedControl(); }
std::vector<int> Session::selectedRows(int id) { return Read(id).selectedRows; }

Session& Session::logShapes()
{
    // The overlay is what the screen showed over the last paint; painting now clears it.
    const std::vector<AutomationPaintLayer> overlay = fDialog.Overlay();
    // Used twice, for the fresh paint and for the overlay copied above, so both lists are filtered
    // and shifted in the same way.
    const auto log = [this](const std::vector<AutomationPaintLayer>& layers) {
        for (const AutomationPaintLayer& layer : layers)
            for (const AutomationDrawOp& a : layer.ops) {
                if (a.kind != EDrawOpKind::Line && a.kind != EDrawOpKind::Polygon &&
                    a.kind != EDrawOpKind::Ellipse && a.kind != EDrawOpKind::Text)
                    continue;
                // In the dialog window's coordinates (frame and caption included), as its picture shows it.
                const int dx = layer.origin.x, dy = layer.origin.y;
                // The operation is rebuilt with its layer's origin added to every coordinate: a
                // left edge of 10 in a layer at x 8 is logged as 18. The operation in the layer
                // itself is not changed.
                DrawOp op;
                op.kind = a.kind;
                op.rect = {a.rect.left + dx, a.rect.top + dy, a.rect.right + dx, a.rect.bottom + dy};
                op.from = {a.from.x + dx, a.from.y + dy};
                op.to = {a.to.x + dx, a.to.y + dy};
                op.text = a.text;
                op.color = a.color;
                op.frame = a.frame;
                op.pen = {a.penWidth, a.penStyle};
                std::string line = DescribeDrawOp(op);
                if (a.kind == EDrawOpKind::Line)
                    line += " from (" + std::to_string(op.from.x) + "," + std::to_string(op.from.y) + ") to (" +
                            std::to_string(op.to.x) + "," + std::to_string(op.to.y) + ")";
                fDriver.Log("    " + line);
            }
    };
    fDriver.Log("  shapes");
    // This paint must come after the overlay was copied, and the overlay is logged last, under a
    // heading of its own, only if it held any layer.
    log(fDialog.Paint());
    if (!overlay.empty()) {
        fDriver.Log("  overlay");
        log(overlay);
    }
    return *this;
}

const std::vector<DrawOp>& Session::paint(int id)
{
    // The result is a reference, so an empty list that outlives the call is needed for the case of
    // no window.
    static const std::vector<DrawOp> none;
    // Id 0 stands for the dialog window itself.
    Window* w = id ? control(id) : window();
    return w ? w->Paint() : none;
}

// ---------------------------------------------------------------------------------------------
// Driver

Driver::Driver() = default;
Driver::~Driver() = default;

// The entry waits until a modal dialog that Matches accepts it for opens while it is the first
// dialog entry in the queue. An empty callback is allowed and leaves the dialog to the default
// policy.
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

// An empty path cancels the chooser. The path is handed over as given here, without the conversion
// a script's answer goes through; expectFolder works alike.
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

void Driver::expectColour(std::optional<uint32_t> rgb)
{
    Expectation e;
    e.kind = Expectation::EKind::Colour;
    // A colour packed into three bytes is not negative as an int, which leaves -1 free to mean
    // cancel; ChooseColour treats any negative number so.
    e.number = rgb ? int(*rgb) : -1;
    fExpectations.push_back(e);
}

// An empty name cancels the font dialog. The size is kept in points and becomes millimetres only
// in ChooseFont.
void Driver::expectFont(const TXString& name, int points)
{
    Expectation e;
    e.kind = Expectation::EKind::Font;
    e.path = name;
    e.number = points;
    fExpectations.push_back(e);
}

void Driver::expectProgressCancel(int afterRefreshes)
{
    Expectation e;
    e.kind = Expectation::EKind::Progress;
    e.number = afterRefreshes;
    fExpectations.push_back(e);
}

// An empty matchText accepts whichever alert comes next; otherwise the alert's text has to contain
// it.
void Driver::expectAlert(int answer, const TXString& matchText)
{
    Expectation e;
    e.kind = Expectation::EKind::Alert;
    e.number = answer;
    e.path = matchText;
    fExpectations.push_back(e);
}

// Entries of other kinds standing in front are passed over, so the order of the queue binds only
// within one kind. With file A, dialog, file B queued, taking a file gives A and leaves dialog,
// file B.
std::optional<Driver::Expectation> Driver::Take(Expectation::EKind kind)
{
    for (auto it = fExpectations.begin(); it != fExpectations.end(); ++it)
        if (it->kind == kind) {
            // Moved out before the erase, which destroys the entry in the queue.
            Expectation e = std::move(*it);
            fExpectations.erase(it);
            return e;
        }
    return std::nullopt;
}

std::optional<UserAction> Driver::TakeUserAction()
{
    if (auto e = Take(Expectation::EKind::Action))
        return e->action;
    return std::nullopt;
}

size_t Driver::PendingExpectations() const { return fExpectations.size(); }

// Records and goes on: the run is not stopped, so one run can gather several failures, which
// Finish returns.
void Driver::Fail(const std::string& message)
{
    fFailures.push_back(message);
    Log("  FAILURE: " + message);
}

// Turns each entry still queued into a failure, since something the script counted on did not
// happen. The queue is then emptied, so a second call returns the same failures without adding the
// leftovers again.
std::vector<std::string> Driver::Finish()
{
    for (const Expectation& e : fExpectations) {
        switch (e.kind) {
        case Expectation::EKind::Dialog: Fail("expected dialog " + e.match + " never opened"); break;
        case Expectation::EKind::Menu: Fail("expected popup menu never opened"); break;
        case Expectation::EKind::File: Fail("expected file chooser never opened"); break;
        case Expectation::EKind::Folder: Fail("expected folder chooser never opened"); break;
        case Expectation::EKind::Colour: Fail("expected colour chooser never opened"); break;
        case Expectation::EKind::Font: Fail("expected font dialog never opened"); break;
        case Expectation::EKind::Progress: Fail("expected progress dialog never opened"); break;
        case Expectation::EKind::Alert: Fail("expected alert never shown"); break;
        case Expectation::EKind::Action: Fail("script line never run: " + e.action.line); break;
        }
    }
    fExpectations.clear();
    return fFailures;
}

// Three forms are understood: "*" takes any dialog, "#" and a number compares the template id, and
// anything else is compared with the class name and the title.
bool Driver::Matches(const std::string& match, IDialogAutomation& dialog)
{
    if (match == "*")
        return true;
    // Compared as text, so "#12" fits template 12 but "#012" does not.
    if (!match.empty() && match[0] == '#')
        return match.substr(1) == std::to_string(dialog.TemplateId());
    const TXString m(charsets::Utf8ToCp1252(match));
    const TXString title = dialog.Title();
    // A dialog without a title can be matched here by its class name alone.
    return dialog.ClassName().EqualExact(m.view()) || (!title.IsEmpty() && title == m);
}

// Names a dialog for the transcript and the failures, leaving out a template id of 0 and an empty
// title: a class Foo with template 12 and title Bar gives: dialog Foo template 12 "Bar".
std::string Driver::Describe(IDialogAutomation& dialog)
{
    const TXString className = dialog.ClassName();
    const TXString title = dialog.Title();
    std::string line = "dialog " + Utf8(className.IsEmpty() ? TXString("(unnamed)") : className);
    if (dialog.TemplateId())
        line += " template " + std::to_string(dialog.TemplateId());
    if (!title.IsEmpty())
        line += " " + Quoted(title);
    return line;
}

void Driver::LogControls(IDialogAutomation& dialog, const char* heading)
{
    Log(std::string("  ") + heading + ":");
    // A list of thousands of rows is thousands of lines: they are written, then flushed once.
    std::vector<AutomationControl> controls = dialog.Controls();
    fHoldFlush = true;
    for (AutomationControl& control : controls) {
        // Four blanks and two more for each level of nesting, so a control at depth 2 starts after
        // 8 blanks.
        const size_t indent = static_cast<size_t>(4 + 2 * control.depth);
        std::string line;
        line.reserve(indent + control.state.size());
        line.append(indent, ' ');
        line += control.state;
        Log(std::move(line));
    }
    // Has to be cleared again, or Log would leave all later lines unflushed.
    fHoldFlush = false;
    FlushTranscript();
}

// Takes the policy back to cancel and drops entries, transcript, failures and picture numbering.
// Modeless dialogs still open stay in their list but lose their picture number, a case
// ModelessClosed allows for.
void Driver::BeginJob()
{
    fExpectations.clear();
    fPolicy = EDefaultPolicy::Cancel;
    fTranscript.clear();
    fTranscriptFile.reset();
    fTranscriptPath.clear();
    fFailures.clear();
    fDiagnostics.clear();
    fChooserRefused = false;
    fPictureFolder.clear();
    fPictures = 0;
    fModelessPictures.clear();
    fScriptHandles.clear();
}

// Lines logged before the file was opened are written to it first, so it holds the whole
// transcript. The new file replaces the current one only after that writing has succeeded; on
// false the driver goes on as before.
bool Driver::OpenTranscript(const std::string& nativePath)
{
    auto file = std::make_unique<std::ofstream>(nativePath, std::ios::binary | std::ios::trunc);
    if (!*file)
        return false;
    for (const std::string& line : fTranscript)
        *file << line << "\n";
    file->flush();
    if (!*file)
        return false;
    fTranscriptFile = std::move(file);
    fTranscriptPath = nativePath;
    return true;
}

void Driver::Log(std::string line)
{
    // Written to the file before the string is moved into the list, as it may be empty after the
    // move.
    if (fTranscriptFile)
        *fTranscriptFile << line << "\n";
    fTranscript.push_back(std::move(line));
    if (!fHoldFlush)
        FlushTranscript();
}

void Driver::FlushTranscript()
{
    if (fTranscriptFile) {
        fTranscriptFile->flush();
        // The file is let go before Fail is called, because Fail logs, and Log flushes again: with
        // the file still set, the failed stream would bring the call back here without end.
        if (!*fTranscriptFile) {
            // Said once, as a failure of the run; the transcript stays whole in memory.
            fTranscriptFile.reset();
            Fail("the transcript " + fTranscriptPath + " cannot be written");
        }
    }
}

// Presses on the dialog directly instead of through Session::Act, so these presses do not appear
// as script lines; the reason and the policy's name are logged instead.
void Driver::AnswerByPolicy(Session& session, const std::string& reason)
{
    IDialogAutomation& dialog = session.automation();
    Log("  " + reason + "; answered by the default policy: " + PolicyName(fPolicy));
    AutomationAction ok, cancel;
    ok.verb = AutomationAction::EVerb::OK;
    cancel.verb = AutomationAction::EVerb::Cancel;
    // One paint serves whichever branch follows, and it becomes the closing picture.
    SeeBeforeAction(dialog);
    // The fail policy still cancels the dialog after recording the failure, since the modal run
    // cannot go on while it is open.
    if (fPolicy == EDefaultPolicy::Fail) {
        Fail(Describe(dialog) + ": " + reason + " (policy fail)");
        dialog.Act(cancel);
    } else if (fPolicy == EDefaultPolicy::OK) {
        dialog.Act(ok);
        // A dialog may refuse OK, for instance over a value it does not accept; it is then
        // cancelled so that the run can continue.
        if (!dialog.Ended()) {
            Log("  the dialog refused OK; cancelled");
            dialog.Act(cancel);
        }
    } else {
        dialog.Act(cancel);
    }
}

// Takes one modal dialog from its first paint to its result: log, find the entry, run it, make
// sure the dialog has ended, log again. An action may open a further dialog that comes through
// here too, which is why the session, the entry and the picture number are locals.
intptr_t Driver::RunModal(IDialogAutomation& dialog, const char* flavour)
{
    ++fDepth;
    // Painted once as it shows, as on a screen (controls that colour themselves at their first paint
    // depend on it).
    dialog.Paint();
    Log(Describe(dialog) + " (" + flavour + ")");
    LogControls(dialog, "opened");
    if (const int focused = dialog.FocusedControl())
        Log("  focus: " + std::to_string(focused));
    // Number 0 means that no pictures are made. The same number names the opened and the closed
    // picture, so the two stay a pair even if other dialogs are pictured in between.
    const int picture = fPictureFolder.empty() ? 0 : ++fPictures;
    Picture(dialog, picture, "opened");
    Session session(*this, dialog);
    std::optional<Expectation> e;
    // Only the first dialog entry in the queue is tried, so dialogs must open in the script's
    // order. With A and B queued and B opening first, B is answered by the policy and A stays in
    // front; B's entry then stays over for Finish unless another B opens.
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
        // After the callback a dialog still open is either cancelled, if one of its lines was
        // refused, or left to the policy. The wording of the reason depends on whether the entry
        // came from a script or from code.
        if (!dialog.Ended() && session.refused())
            session.cancel();
        else if (!dialog.Ended())
            AnswerByPolicy(session, e->fromScript ? "the script entry ends without ok or cancel"
                                                  : "the test left the dialog open");
    } else {
        // Under strict rules a dialog without an entry is a failure by itself, whatever the policy
        // then answers.
        if (fStrict)
            Fail("unexpected " + Describe(dialog));
        AnswerByPolicy(session, "no script entry for it");
    }
    if (!dialog.Ended()) {
        // A dialog that refuses even cancel would block a run: it is ended here.
        Fail(Describe(dialog) + ": the dialog refused to close");
        SeeBeforeAction(dialog);
        dialog.End(IDCANCEL);
    }
    // Notes and diagnostics are read only once the dialog has ended, so those added while it was
    // closing are included.
    for (const std::string& n : dialog.Notes())
        Log("  note: " + n);
    for (const std::string& d : dialog.Diagnostics()) {
        Log("  diagnostic: " + d);
        // Kept apart from the transcript as well, with the dialog's description in front, as the
        // list mixes the diagnostics of several dialogs.
        fDiagnostics.push_back(Describe(dialog) + ": " + d);
    }
    LogControls(dialog, "closing");
    const intptr_t result = dialog.Result();
    Log("  ended: " + std::to_string(result) + ResultName(result));
    Picture(dialog, picture, "closed");
    --fDepth;
    return result;
}

// Only records the dialog and returns: it is not answered here and takes no dialog entry from the
// queue. Its picture number is remembered by address so that ModelessClosed can pair the closing
// picture with it.
void Driver::ShowModeless(IDialogAutomation& dialog)
{
    Log(Describe(dialog) + " (modeless)");
    LogControls(dialog, "shown");
    modeless.push_back(&dialog);
    if (!fPictureFolder.empty()) {
        fModelessPictures.emplace_back(&dialog, ++fPictures);
        Picture(dialog, fPictures, "opened");
    }
}

void Driver::ForgetModeless(IDialogAutomation& dialog) { std::erase(modeless, &dialog); }

// Has to be called while the dialog object still exists, because its description and perhaps its
// picture are still asked of it.
void Driver::ModelessClosed(IDialogAutomation& dialog)
{
    ForgetModeless(dialog);
    Log(Describe(dialog) + " (modeless) closed");
    const auto it = std::find_if(fModelessPictures.begin(), fModelessPictures.end(),
                                 [&](const auto& shown) { return shown.first == &dialog; });
    // Without a picture number there is no closing picture, but a paint kept from before the last
    // action must still go: it is filed under the dialog's address, which a later dialog could be
    // given.
    if (it == fModelessPictures.end()) {
        std::erase_if(fSeen, [&](const auto& s) { return s.first == &dialog; });
        return;
    }
    const int number = it->second;
    fModelessPictures.erase(it);
    Picture(dialog, number, "closed");
}

// Keeps at most one paint for each dialog, the latest, replacing the one from an earlier action.
// Without a picture folder nothing is painted or kept, and a dialog that has ended is not painted
// again.
void Driver::SeeBeforeAction(IDialogAutomation& dialog)
{
    if (fPictureFolder.empty() || dialog.Ended())
        return;
    DialogPaint paint = PaintDialog(dialog);
    for (auto& [seen, last] : fSeen)
        if (seen == &dialog) {
            last = std::move(paint);
            return;
        }
    fSeen.emplace_back(&dialog, std::move(paint));
}

void Driver::SeenAfterAction(IDialogAutomation& dialog)
{
    // A modeless dialog the action closed is gone, and its sight with it (ModelessClosed): only a
    // dialog still seen is asked.
    const auto seen = std::find_if(fSeen.begin(), fSeen.end(), [&](const auto& s) { return s.first == &dialog; });
    // For a dialog that has ended the paint stays on the list, where Picture finds it for the
    // closing picture.
    if (seen != fSeen.end() && !dialog.Ended())
        fSeen.erase(seen);
}

// Writes a file such as 3-Foo-opened.png: number, class name, moment. A picture that cannot be
// written is noted in the transcript but is not a failure of the run.
void Driver::Picture(IDialogAutomation& dialog, int number, const char* moment)
{
    // Closing: what the dialog showed before the action that closed it; a dialog no one acted on is
    // painted as it is now.
    const auto seen = std::find_if(fSeen.begin(), fSeen.end(), [&](const auto& s) { return s.first == &dialog; });
    std::optional<DialogPaint> paint;
    if (seen != fSeen.end()) {
        // The view makes this a comparison of characters; two plain char pointers would be
        // compared as addresses.
        if (std::string_view(moment) == "closed")
            paint = std::move(seen->second);
        fSeen.erase(seen);
    }
    // Comes after the kept paint has been erased, so that none stays behind when no picture is
    // wanted.
    if (fPictureFolder.empty() || !number)
        return;
    if (!paint)
        paint = PaintDialog(dialog);
    // The class names the file; what a file name cannot hold becomes "_".
    std::string name = Utf8(dialog.ClassName());
    // Works byte by byte on UTF-8, so in the default C locale an accented letter of two bytes
    // becomes two underscores.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    if (name.empty())
        name = "dialog";
    const std::filesystem::path file =
        std::filesystem::path(fPictureFolder) / (std::to_string(number) + "-" + name + "-" + moment + ".png");
    std::string error;
    std::error_code ec;
    // Each step is tried only if the one before it worked, and an empty error means success. For
    // the folder the error code is tested and not the return value, since create_directories also
    // returns false when the folder is already there.
    if (!PngRendererAvailable())
        error = "built without the PNG renderer";
    else if (std::filesystem::create_directories(fPictureFolder, ec); ec)
        error = "cannot make the folder: " + ec.message();
    else if (!RenderPng(*paint, file.string(), error) && error.empty())
        error = "cannot write it";
    const AutomationRect& frame = paint->frame;
    if (error.empty())
        Log("  picture " + std::string(moment) + ": " + file.string() + " (" + std::to_string(frame.right - frame.left) +
            "x" + std::to_string(frame.bottom - frame.top) + ")");
    else
        Log("  picture " + std::string(moment) + " not written: " + file.string() + " (" + error + ")");
}

// Returns the command of the next menu entry in the queue, or 0 when the menu is dismissed.
int Driver::TrackPopupMenu(const PopupMenuRequest& menu)
{
    std::string line = "popup menu:";
    // An entry whose command is 0 is written as a separator.
    for (const auto& entry : menu.entries)
        line += entry.command ? " [" + std::to_string(entry.command) + " " + Quoted(entry.text) +
                                    (entry.enabled ? "" : " disabled") + (entry.checked ? " checked" : "") + "]"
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

// Folder choosers take folder entries, while open and save choosers share the file entries, in the
// order they were queued. The path is set only when true is returned or by the attempt to convert
// a script's answer.
bool Driver::ChooseFile(const FileChooserRequest& request, TXString& path)
{
    const bool folder = request.kind == FileChooserRequest::EKind::Folder;
    const char* what = folder ? "folder chooser" : request.kind == FileChooserRequest::EKind::SaveFile ? "save file chooser"
                                                                                                     : "open file chooser";
    Log(std::string(what) + " " + Quoted(request.prompt) + " default " + Quoted(request.defaultPath));
    if (auto e = Take(folder ? Expectation::EKind::Folder : Expectation::EKind::File)) {
        // A script's entry is judged by its text as typed, one from code by its path; empty means
        // cancel in both.
        if (e->fromScript ? e->match.empty() : e->path.IsEmpty()) {
            Log("  cancelled");
            return false;
        }
        Log("  chosen: " + Quoted(e->path));
        std::string why;
        if (!e->fromScript) {
            path = e->path;
        } else if (!NativePath::PathTextOfAnswer(e->match, request.currentFolder, path, why)) {
            // Never another place instead: the chooser is cancelled and the line that opened it refused.
            Log("  refused: " + why);
            Fail(std::string(what) + ": the answer \"" + e->match + "\" cannot be taken: " + why);
            // The false result alone would look like a user's cancel to the code that opened the
            // chooser; this flag lets Session::Act refuse the line as well.
            fChooserRefused = true;
            return false;
        }
        return true;
    }
    Log("  no script entry for it; cancelled by the default policy");
    if (fPolicy == EDefaultPolicy::Fail || fStrict)
        Fail(std::string(what) + " without script entry (policy fail)");
    return false;
}

namespace {
std::string ColourWords(uint32_t rgb)
{
    // Red is in the lowest byte: 0x0080FF is written as "255 128 0". The shift binds tighter than
    // the mask, so no brackets are needed.
    return std::to_string(rgb & 0xFF) + " " + std::to_string(rgb >> 8 & 0xFF) + " " + std::to_string(rgb >> 16 & 0xFF);
}
}  // namespace

// The colour is both the default shown and the answer; it is left as it was whenever false is
// returned.
bool Driver::ChooseColour(uint32_t& rgb)
{
    Log("colour chooser default " + ColourWords(rgb));
    if (auto e = Take(Expectation::EKind::Colour)) {
        if (e->number < 0) {
            Log("  cancelled");
            return false;
        }
        rgb = uint32_t(e->number);
        Log("  chosen: " + ColourWords(rgb));
        return true;
    }
    Log("  no script entry for it; cancelled by the default policy");
    if (fPolicy == EDefaultPolicy::Fail || fStrict)
        Fail("colour chooser without script entry (policy fail)");
    return false;
}

namespace {

// An inch has 25.4 millimetres and 72 points, so 12 points are about 4.23 millimetres;
// DescribeFont divides by this and ChooseFont multiplies.
constexpr double kMillimetresPerPoint = 25.4 / 72;

std::string DescribeFont(const HostFontRecord& record)
{
    std::ostringstream out;
    out << Quoted(record.Name()) << " " << record.sizeMillimetres / kMillimetresPerPoint << " pt";
    return out.str();
}

}  // namespace

// Changes only the name and the size in the record; whatever else it holds stays as the caller
// passed it.
bool Driver::ChooseFont(HostFontRecord& record)
{
    Log("font dialog " + DescribeFont(record));
    if (auto e = Take(Expectation::EKind::Font)) {
        if (e->path.IsEmpty()) {
            Log("  cancelled");
            return false;
        }
        const std::string& name = e->path.bytes();
        // The name is stored with its length in the first byte and the text after it: "Arial"
        // becomes 5 and then five bytes. A longer name is cut at the record's limit, and no
        // closing zero is written.
        const size_t length = std::min<size_t>(name.size(), HostFontRecord::kMaxNameBytes);
        record.name[0] = static_cast<unsigned char>(length);
        std::memcpy(record.name + 1, name.data(), length);
        record.sizeMillimetres = e->number * kMillimetresPerPoint;
        Log("  chosen: " + DescribeFont(record));
        return true;
    }
    Log("  no script entry for it; cancelled by the default policy");
    if (fPolicy == EDefaultPolicy::Fail || fStrict)
        Fail("font dialog without script entry (policy fail)");
    return false;
}

// Unlike Take, this looks past alert entries whose text does not fit and leaves them queued, so
// alerts may come in another order than the script's. When several entries fit, the first one
// answers and is used up.
std::optional<int> Driver::AnswerAlert(const AlertRecord& alert)
{
    for (auto it = fExpectations.begin(); it != fExpectations.end(); ++it) {
        if (it->kind != Expectation::EKind::Alert)
            continue;
        if (!it->path.IsEmpty() && !alert.text.Contains(it->path.view()))
            continue;
        // Copied before the erase, which destroys the entry.
        const int answer = it->number;
        fExpectations.erase(it);
        return answer;
    }
    if (fPolicy == EDefaultPolicy::Fail)
        Fail("question without script entry (policy fail): " + Utf8(alert.text));
    // No value means that the script has no answer, and the caller has to settle it.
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
    // Tells that no cancel is queued, which leaves 0 usable as a count of refreshes.
    return -1;
}

bool Driver::LoadScript(const std::string& nativePath, std::string& error)
{
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(nativePath, ec)) {
        error = "the UI script " + nativePath + " is not a file";
        return false;
    }
    std::ifstream in(nativePath, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file is a valid script: inserting nothing sets the fail bit of the buffer but not
    // its bad bit, so only bad is tested there.
    if (!in || buffer.bad()) {
        error = "cannot read UI script " + nativePath;
        return false;
    }
    if (!ParseScript(buffer.str(), error)) {
        // The parser's message starts with the line number, so the two together read "path:12:
        // reason".
        error = nativePath + ":" + error;
        return false;
    }
    return true;
}

namespace {

// One action line of a dialog block, its words checked and converted when the script is read.
struct ScriptStep;
using StepAction = void (*)(Session&, const ScriptStep&);

// Arguments after the verb, one letter each: n a number, t a text, k a key, v a number or else a text;
// a letter followed by ? may be left out, by + takes every word left.
struct ActionVerb {
    const char* name;
    const char* args;
    const char* usage;
    // Runs only on steps that ParseStep and CheckWordsOf have accepted, so it may rely on the
    // words its argument letters demand.
    StepAction act;
};

struct ScriptStep {
    // Points into the constant table below, which outlives the steps kept in the queue.
    const ActionVerb* verb = nullptr;
    // In the order of the words, so the control id comes first for verbs that have one.
    std::vector<int> numbers;
    TXString text;
    // Tells whether a text was read at all, which an empty text could not show; select uses it to
    // choose between index and text.
    bool hasText = false;
};

TXString ScriptText(const std::string& utf8) { return TXString(charsets::Utf8ToCp1252(utf8)); }

// A number left out of the line gives the fallback: -1 tells doubleClick that there is no row, and
// 0 is used for buttons and held keys.
int Arg(const ScriptStep& step, size_t i, int fallback = -1) { return i < step.numbers.size() ? step.numbers[i] : fallback; }

// ParseScript looks here first, so a name in this table is always read as a dialog action. The
// argument letters must agree with what the function takes out of the step. The rows function
// skips the first number, the id, and the key function splits the packed value into the code and
// the held keys above bit 16.
const ActionVerb kActionVerbs[] = {
    {"set", "nt", "set <id> <text>", [](Session& s, const ScriptStep& a) { s.set(Arg(a, 0), a.text); }},
    {"click", "n", "click <id>", [](Session& s, const ScriptStep& a) { s.click(Arg(a, 0)); }},
    {"dblclick", "nn?", "dblclick <id> [row]", [](Session& s, const ScriptStep& a) { s.doubleClick(Arg(a, 0), Arg(a, 1)); }},
    {"expand", "nnn", "expand <id> <node> <0|1>", [](Session& s, const ScriptStep& a) { s.expand(Arg(a, 0), Arg(a, 1), Arg(a, 2)); }},
    {"check", "nn", "check <id> <0|1|2>", [](Session& s, const ScriptStep& a) { s.check(Arg(a, 0), Arg(a, 1)); }},
    {"select", "nv", "select <id> <index|text>",
     [](Session& s, const ScriptStep& a) { a.hasText ? s.select(Arg(a, 0), a.text) : s.select(Arg(a, 0), Arg(a, 1)); }},
    {"rows", "nn+", "rows <id> <row>...",
     [](Session& s, const ScriptStep& a) { s.selectRows(Arg(a, 0), std::vector<int>(a.numbers.begin() + 1, a.numbers.end())); }},
    {"tab", "nn", "tab <id> <index>", [](Session& s, const ScriptStep& a) { s.tab(Arg(a, 0), Arg(a, 1)); }},
    {"sort", "nn", "sort <id> <column>", [](Session& s, const ScriptStep& a) { s.sort(Arg(a, 0), Arg(a, 1)); }},
    {"cell", "nnn", "cell <id> <row> <column>",
     [](Session& s, const ScriptStep& a) { s.cell(Arg(a, 0), Arg(a, 1), Arg(a, 2)); }},
    {"hover", "n", "hover <id>", [](Session& s, const ScriptStep& a) { s.hover(Arg(a, 0)); }},
    {"key", "nk", "key <id|0> [ctrl+|shift+|alt+]<key>",
     [](Session& s, const ScriptStep& a) { s.key(Arg(a, 0), Arg(a, 1) & 0xFFFF, Arg(a, 1) >> 16); }},
    {"clock", "n", "clock <ms>", [](Session& s, const ScriptStep& a) { s.clock(Arg(a, 0)); }},
    {"ok", "", "ok", [](Session& s, const ScriptStep&) { s.ok(); }},
    {"cancel", "", "cancel", [](Session& s, const ScriptStep&) { s.cancel(); }},
    {"shapes", "", "shapes", [](Session& s, const ScriptStep&) { s.logShapes(); }},
    {"point", "nnnt?", "point <id> <x> <y> [left|right|double|middle]",
     [](Session& s, const ScriptStep& a) { s.pointAt(Arg(a, 0), Arg(a, 1), Arg(a, 2), Arg(a, 3, 0)); }},
    {"drag", "nnnnnt?", "drag <id> <x0> <y0> <x1> <y1> [left|middle]",
     [](Session& s, const ScriptStep& a) { s.dragAt(Arg(a, 0), Arg(a, 1), Arg(a, 2), Arg(a, 3), Arg(a, 4), Arg(a, 5, 0)); }},
    {"wheel", "nnnn", "wheel <id> <x> <y> <delta>",
     [](Session& s, const ScriptStep& a) { s.wheelAt(Arg(a, 0), Arg(a, 1), Arg(a, 2), Arg(a, 3)); }},
    {"hold", "t+", "hold [shift] [ctrl] [alt] | hold none", [](Session& s, const ScriptStep& a) { s.hold(Arg(a, 0, 0)); }},
};

// The words of the button and key lines become numbers when the script is read; false with the reason.
bool CheckWordsOf(const ActionVerb& verb, const std::vector<std::string>& words, ScriptStep& step, std::string& why)
{
    const std::string name = verb.name;
    if (name == "point" || name == "drag") {
        // Counted with the verb as word 0: in "point 5 10 20 right" the button is word 4, and drag
        // has two more coordinates in front of it.
        const size_t at = name == "point" ? 4 : 6;
        int button = AutomationAction::kLeft;
        if (words.size() > at) {
            const std::string& w = words[at];
            const bool middleOnly = name == "drag";
            if (w == "left")
                button = AutomationAction::kLeft;
            else if (w == "middle")
                button = AutomationAction::kMiddle;
            else if (!middleOnly && w == "right")
                button = AutomationAction::kRight;
            else if (!middleOnly && w == "double")
                button = AutomationAction::kDouble;
            else {
                why = "unknown button " + w + " (" + verb.usage + ")";
                return false;
            }
        }
        // Added behind the numbers ParseStep has stored, so the button is number 3 for point and
        // number 5 for drag, where their functions look for it. It is added even when left out of
        // the line, as the left button. This is why the check must run after ParseStep.
        step.numbers.push_back(button);
        step.hasText = false;
        step.text = TXString();
        return true;
    }
    // The words name a set, so their order and repeats do not matter. The word none is taken only
    // when it stands alone: "hold shift none" is refused.
    if (name == "hold") {
        int keys = 0;
        for (size_t i = 1; i < words.size(); ++i) {
            const std::string& w = words[i];
            if (w == "shift")
                keys |= AutomationAction::kShift;
            else if (w == "ctrl")
                keys |= AutomationAction::kControl;
            else if (w == "alt")
                keys |= AutomationAction::kAlt;
            else if (w == "none" && words.size() == 2)
                keys = 0;
            else {
                why = "unknown key " + w + " (" + verb.usage + ")";
                return false;
            }
        }
        // Replaces the words by one number with all the bits; the text ParseStep kept, which was
        // only the last word, is dropped.
        step.numbers.assign(1, keys);
        step.hasText = false;
        step.text = TXString();
    }
    return true;
}

// Checks the words of an action line against its verb; false with the reason.
bool ParseStep(const ActionVerb& verb, const std::vector<std::string>& words, ScriptStep& step, std::string& why)
{
    step.verb = &verb;
    // Word 0 is the verb itself.
    size_t at = 1;
    for (const char* spec = verb.args; *spec; ++spec) {
        const char kind = *spec;
        // Moves past the mark when there is one, so the loop's own step lands on the next letter:
        // "nn?" is read as a needed number and then an optional one.
        const char quantity = (spec[1] == '?' || spec[1] == '+') ? *++spec : '\0';
        if (at >= words.size()) {
            // A missing optional word ends the check, so an optional argument can only stand last.
            if (quantity == '?')
                break;
            why = std::string(verb.name) + " needs more words (" + verb.usage + ")";
            return false;
        }
        // Takes at least one word for each letter. For "rows 5 1 2" with the letters "nn+", the
        // first letter takes 5 and the second takes 1 and 2.
        do {
            const std::string& word = words[at++];
            int value = 0;
            // A word for v that reads as a number is no text and is stored by the last branch, so
            // "select 5 3" chooses index 3.
            if (kind == 't' || (kind == 'v' && !ParseLineNumber(word, value))) {
                step.text = ScriptText(word);
                step.hasText = true;
            } else if (kind == 'k') {
                if (!ParseKeyWithHeld(word, value)) {
                    why = "unknown key " + word;
                    return false;
                }
                step.numbers.push_back(value);
            } else if (ParseLineNumber(word, value)) {
                step.numbers.push_back(value);
            } else {
                why = "not a number: " + word;
                return false;
            }
        } while (quantity == '+' && at < words.size());
    }
    if (at < words.size()) {
        why = std::string(verb.name) + " has too many words (" + verb.usage + "; a text with blanks is quoted)";
        return false;
    }
    return true;
}

}  // namespace

// Everything is read and checked into a list of its own first and joins the queue only at the end,
// so a script with an error adds no entries. What was queued before stays in front.
bool Driver::ParseScript(const std::string& text, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    std::deque<Expectation> parsed;
    // The steps of the dialog block being read; null outside a block.
    std::shared_ptr<std::vector<ScriptStep>> block;
    while (std::getline(in, line)) {
        ++lineNo;
        // The text is read without line end conversion, so a carriage return is still there in
        // files with Windows line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        // Only a "#" at the start of a line makes it a comment; in "dialog #12" it belongs to the
        // match.
        if (first == std::string::npos || line[first] == '#')
            continue;
        const auto fail = [&](const std::string& what) {
            error = std::to_string(lineNo) + ": " + what;
            return false;
        };
        std::vector<std::string> w;
        if (!SplitLineWords(line, w))
            return fail("a quoted text has no closing quote");
        const std::string& verb = w[0];
        const auto action = std::find_if(std::begin(kActionVerbs), std::end(kActionVerbs),
                                         [&](const ActionVerb& a) { return verb == a.name; });
        if (action != std::end(kActionVerbs)) {
            ScriptStep step;
            std::string why;
            // The order counts: the second check turns words into numbers behind those the first
            // has stored.
            if (!ParseStep(*action, w, step, why) || !CheckWordsOf(*action, w, step, why))
                return fail(why);
            if (!block && verb == "hold") {
                // Outside a dialog block: the keys stay held for the lines that follow, a menu command's
                // too, until the next hold line.
                Expectation held;
                held.kind = Expectation::EKind::Action;
                held.fromScript = true;
                held.action.verb = UserAction::EVerb::Hold;
                held.action.a = Arg(step, 0, 0);
                // The words are joined again so that Finish can name the line if it is never run.
                for (const std::string& word : w)
                    held.action.line += (held.action.line.empty() ? "" : " ") + word;
                parsed.push_back(std::move(held));
                continue;
            }
            if (!block)
                return fail(verb + " outside a dialog block");
            block->push_back(std::move(step));
            continue;
        }
        Expectation e;
        if (IsUserActionLine(w)) {
            e.kind = Expectation::EKind::Action;
            e.fromScript = true;
            std::string why;
            if (!ParseUserAction(w, e.action, why))
                return fail(why);
            // With a function lookup set, the call's name and arguments are checked while reading,
            // so a wrong call is reported before anything of the script runs. Without one the line
            // is accepted as it stands.
            if (e.action.verb == UserAction::EVerb::Script && fScriptFunctions) {
                const ScriptFunctionDef* function = fScriptFunctions(e.action.name);
                if (!function)
                    return fail("no script library has the function " + e.action.name);
                if (!CheckScriptCall(*function, e.action.args, why))
                    return fail(why);
            }
            // A user action ends the dialog block before it; action lines after it need a new
            // dialog line.
            block = nullptr;
            parsed.push_back(std::move(e));
            continue;
        }
        if (!ParseEntry(w, e, error)) {
            error = std::to_string(lineNo) + ": " + error;
            return false;
        }
        // Any other entry ends the block too. An alert or file answer for something a dialog opens
        // therefore goes before the dialog line or after the last of its actions, not between
        // them.
        block = nullptr;
        if (e.kind == Expectation::EKind::Dialog) {
            block = std::make_shared<std::vector<ScriptStep>>();
            // The callback shares the list with this loop, because the steps are added only as the
            // following lines are read; a copy made here would stay empty.
            e.callback = [steps = block](Session& s) {
                for (const ScriptStep& step : *steps) {
                    step.verb->act(s, step);
                    // Once the dialog has ended, the rest of its lines are dropped without a word
                    // in the transcript.
                    if (s.ended())
                        break;
                }
            };
        }
        parsed.push_back(std::move(e));
    }
    for (auto& e : parsed)
        fExpectations.push_back(std::move(e));
    return true;
}

// Reads a line that opens an entry of its own. The reason for a false result carries no line
// number; ParseScript puts it in front.
bool Driver::ParseEntry(const std::vector<std::string>& w, Expectation& e, std::string& error)
{
    const std::string& verb = w[0];
    const auto fail = [&](const std::string& what) {
        error = what;
        return false;
    };
    int n = 0;
    // Marks the answers as typed text, which ChooseFile has to convert, and picks the wording when
    // a dialog's entry ends without closing it.
    e.fromScript = true;
    if (verb == "dialog") {
        if (w.size() != 2)
            return fail("dialog needs one match (class, #template, \"title\" or *)");
        e.kind = Expectation::EKind::Dialog;
        e.match = w[1];
    } else if (verb == "alert") {
        int64_t answer = 0;
        if (w.size() < 2 || !ParseLineNumber(w[1], 0, 2, answer))
            return fail("alert needs an answer 0, 1 or 2");
        e.kind = Expectation::EKind::Alert;
        e.number = static_cast<int>(answer);
        std::string match;
        // The words are joined with single blanks, so a text needs no quotes: "alert 1 Save
        // changes" looks for "Save changes". Without further words the match is empty and fits any
        // alert.
        for (size_t i = 2; i < w.size(); ++i)
            match += (i > 2 ? " " : "") + w[i];
        e.path = ScriptText(match);
    } else if (verb == "menu") {
        if (w.size() != 2 || !ParseLineNumber(w[1], n))
            return fail("menu needs a command number");
        e.kind = Expectation::EKind::Menu;
        e.number = n;
    } else if (verb == "file" || verb == "folder") {
        if (w.size() != 2)
            return fail(verb + " needs a path or cancel");
        e.kind = verb == "file" ? Expectation::EKind::File : Expectation::EKind::Folder;
        // The path as typed is kept: it becomes a path text only when the chooser opens, in its folder.
        e.match = w[1] == "cancel" ? std::string() : w[1];
        // For a script's entry this copy only serves the transcript; whether the chooser is
        // cancelled and which path it gets depend on the typed text.
        e.path = ScriptText(e.match);
    } else if (verb == "colour") {
        e.kind = Expectation::EKind::Colour;
        if (w.size() == 2 && w[1] == "cancel") {
            e.number = -1;
        } else {
            int64_t c[3] = {};
            if (w.size() != 4 || !ParseLineNumber(w[1], 0, 255, c[0]) || !ParseLineNumber(w[2], 0, 255, c[1]) ||
                !ParseLineNumber(w[3], 0, 255, c[2]))
                return fail("colour <red> <green> <blue> (0-255) or colour cancel");
            // Red goes into the lowest byte, as ColourWords reads it: 255 128 0 gives 255 + 128 *
            // 256 = 33023.
            e.number = int(c[0] | c[1] << 8 | c[2] << 16);
        }
    } else if (verb == "font") {
        // Cancel leaves the name empty, which is what ChooseFont takes as cancelled.
        if (w.size() == 2 && w[1] == "cancel") {
            e.kind = Expectation::EKind::Font;
        } else {
            int64_t points = 0;
            if (w.size() != 3 || !ParseLineNumber(w[2], 0, 1000, points))
                return fail("font needs a name and a size in points 0 to 1000, or cancel");
            e.kind = Expectation::EKind::Font;
            e.path = ScriptText(w[1]);
            e.number = static_cast<int>(points);
        }
    } else if (verb == "progress") {
        if (w.size() != 3 || w[1] != "cancel" || !ParseLineNumber(w[2], n))
            return fail("progress cancel <refreshes>");
        e.kind = Expectation::EKind::Progress;
        e.number = n;
    } else {
        return fail("unknown line: " + verb);
    }
    return true;
}

}  // namespace ui
