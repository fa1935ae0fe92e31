#pragma once
// The driver answers everything modal: dialogs of both flavours, alerts, popup menus, file and folder
// choosers and progress dialogs. Tests give it expectations with callbacks that act on the dialog;
// lwhost gives it a line-based script. What no expectation covers is answered by the default policy
// (ok, cancel or fail), and the transcript says so. Nothing ever waits for a person.
//
// The driver reaches a dialog only through its automation interface (sdk/IDialogAutomation.h), so a
// dialog made by the plug-in's own copy of the runtime is driven by virtual calls into that copy.
//
// Script lines ("#" starts a comment; texts may be quoted with "", "" inside for a quote). Every line is
// checked when the script is read: a missing or extra word, a number outside int or an unclosed quote
// is an error naming the line.
//   dialog <match>          the next dialog; match: its class, #<template id>, its "title" or *
//     set <id> <text>       type a text into an edit or combo; a popup is set only to one of its
//                           entries (chosen), a list only by selecting rows (select, rows)
//     click <id>            click a button (or the control at its place)
//     dblclick <id> [row]   double-click (a row of) a list
//     expand <id> <node> <0|1>   close or open a node of a tree
//     check <id> <0|1|2>    click a check box until it shows the state
//     select <id> <index>   select an entry, row, tree node or slider position; or select <id> "text"
//     rows <id> <row>...    select several rows of a list
//     tab <id> <index>      select a tab
//     sort <id> <column>    click a column header
//     cell <id> <row> <column>   click one cell of a list (an image column, such as a check column,
//                           shows its next image)
//     hover <id>            move the mouse over a control
//     point <id> <x> <y> [left|right|double|middle]   click at pixel (x, y) of a control (0: the dialog's
//                           client area), counted from its top-left corner, y downwards
//     drag <id> <x0> <y0> <x1> <y1> [left|middle], wheel <id> <x> <y> <delta>   the same pixels
//     hold [shift] [ctrl] [alt] | hold none   keys held for the lines that follow
//     key <id|0> <key>      press a key (enter escape tab space f1 back delete up down left right,
//                           a letter or digit, or a number); "ctrl+", "shift+" or "alt+" before it
//                           holds that key for this key only (key 6768 ctrl+a)
//     clock <ms>            let time pass (dialog timers fire)
//     shapes                write the shapes the dialog draws (lines, outlines, ellipses, texts) with
//                           their colours and pens (width, solid, dotted or dashed) into the transcript,
//                           in the window's pixels (frame and caption included, as its picture);
//                           then, under "overlay", what was drawn over it outside its paint since the
//                           last paint (marks that follow the mouse)
//     ok | cancel           press OK or Cancel; a dialog block without either takes the default policy
//   alert <answer> [text]   answer the next question (whose text contains text) with 0, 1 or 2
//   menu <command>          choose a command of the next popup menu (0 dismisses it)
//   file <path> | file cancel, folder <path> | folder cancel
//   colour <red> <green> <blue> | colour cancel   answer the next colour chooser (0-255 each)
//   font "<name>" <points> | font cancel   answer the next font dialog
//   progress cancel <n>     the user cancels the next progress dialog after n refreshes
//   palette ... | tool ...  what the user does in the Object Info palette and with tools, in script
//   script ... | place ...  order (ui/UserActions.h); the lines after one answer what it opens

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/IDialogAutomation.h"
#include "sdk/IHostModalUI.h"
#include "sdk/IScriptLibrary.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "ui/PngRenderer.h"
#include "ui/UserActions.h"
#include "ui/Window.h"

struct AlertRecord;

namespace ui {

enum class EDefaultPolicy { OK, Cancel, Fail };
const char* PolicyName(EDefaultPolicy policy);
bool ParsePolicy(std::string_view text, EDefaultPolicy& policy);

class Driver;

// The handle a test callback or a script block acts through. Every action is written to the
// transcript; an action a user could not do (missing, hidden or disabled control, a value the control
// cannot take) is a failure with the reason the dialog gave for that action.
// It reaches the dialog only through its automation interface; window(), dialog(), control() and
// paint() reach the window itself, which only a program holding one copy of the runtime (a test)
// can: for a plug-in's dialog seen from the host, window() is null.
class Session {
public:
    Session(Driver& driver, IDialogAutomation& dialog) : fDriver(driver), fDialog(dialog) {}

    IDialogAutomation& automation() { return fDialog; }
    DialogWindow* window();
    DialogWindow& dialog();  // tests only: the window must be reachable
    bool ended() { return fDialog.Ended(); }
    // Whether a line was refused: the lines after it are not done and OK cancels the dialog.
    bool refused() const { return fRefused; }

    Session& set(int id, const TXString& text);
    Session& set(int id, double value);
    Session& click(int id);
    Session& doubleClick(int id, int row = -1);
    // Opens (1) or closes (0) the node of a tree.
    Session& expand(int id, int node, int state);
    Session& check(int id, int state = 1);
    Session& select(int id, int index);
    Session& select(int id, const TXString& text);
    Session& selectRows(int id, const std::vector<int>& rows);
    Session& tab(int id, int index);
    Session& sort(int id, int column);
    Session& cell(int id, int row, int column);
    Session& hover(int id);
    Session& hoverAt(int x, int y);  // client coordinates of the dialog
    Session& clickAt(int x, int y);
    Session& pressAt(int x, int y);    // the left button down (a drag starts)
    Session& releaseAt(int x, int y);  // and up again
    // Client pixels of a control (0: the dialog); the button: AutomationAction::EPointButton.
    Session& pointAt(int id, int x, int y, int button = AutomationAction::kLeft);
    Session& dragAt(int id, int x0, int y0, int x1, int y1, int button = AutomationAction::kLeft);
    Session& wheelAt(int id, int x, int y, int delta);
    // The keys held for the actions that follow (AutomationAction::EHeldKey bits; 0 none).
    Session& hold(int keys);
    // heldKeys (EHeldKey bits) are held for this key only.
    Session& key(int id, int virtualKey, int heldKeys = 0);
    Session& clock(int milliseconds);
    Session& ok();
    Session& cancel();

    // Reading the dialog.
    Window* control(int id);
    TXString text(int id);
    int checked(int id);
    bool enabled(int id);
    bool visible(int id);
    int selected(int id);
    // The control with the keyboard focus (0: none).
    int focused();
    std::vector<int> selectedRows(int id);
    TXString title() { return fDialog.Title(); }
    // Paints a control (0: the dialog) and answers its display list.
    const std::vector<DrawOp>& paint(int id = 0);
    // Paints the dialog as a screen shows it and writes the shapes it drew (lines, outlines, ellipses,
    // texts), each with its pen, into the transcript; through the automation interface, so a host can.
    Session& logShapes();

private:
    // With the cursor, the transcript line also tells the cursor shape the dialog chose.
    Session& Act(AutomationAction action, const std::string& line, bool withCursor = false);
    AutomationControlState Read(int id);
    Driver& fDriver;
    IDialogAutomation& fDialog;
    bool fRefused = false;
};

class Driver {
public:
    using Callback = std::function<void(Session&)>;

    Driver();
    ~Driver();

    // Expectations, taken in order per kind.
    void expect(const std::string& match, Callback callback);
    void expectMenu(int command);
    void expectFile(const TXString& path);  // an empty path cancels
    void expectFolder(const TXString& path);
    // A colour (RGB, red in the lowest byte); none cancels.
    void expectColour(std::optional<uint32_t> rgb);
    void expectFont(const TXString& name, int points);  // an empty name cancels
    void expectProgressCancel(int afterRefreshes);
    void expectAlert(int answer, const TXString& matchText = TXString());
    // The next palette or tool action of the script, in order; none when no such line is left.
    std::optional<UserAction> TakeUserAction();

    void SetDefaultPolicy(EDefaultPolicy policy) { fPolicy = policy; }
    // Strict (tests): a dialog, menu or chooser that no expectation covers is a failure, whatever the
    // policy answers.
    void SetStrict(bool strict) { fStrict = strict; }
    EDefaultPolicy DefaultPolicy() const { return fPolicy; }
    // The script functions known when a script is read: a script line naming another function, or with
    // words that do not fit its table entry, is then an error of the script. Without, only the words'
    // form is checked when read and the rest when the line runs.
    using ScriptFunctionLookup = std::function<const ScriptFunctionDef*(const std::string&)>;
    void SetScriptFunctions(ScriptFunctionLookup lookup) { fScriptFunctions = std::move(lookup); }
    // Script: true, or false with the line and the reason.
    bool LoadScript(const std::string& nativePath, std::string& error);
    bool ParseScript(const std::string& text, std::string& error);

    // A new job in the same process (the driver lives as long as the process): no expectation, default
    // policy, transcript, fault or picture of an earlier job is carried into it.
    void BeginJob();
    // Transcript: lines kept in memory and, when a file is open, written as they come.
    bool OpenTranscript(const std::string& nativePath);
    // When set, every dialog is also painted as it opens and again as it closes (after what the script
    // did) into "<folder>/<number>-<class>-<opened|closed>.png"; the transcript names each picture. The
    // folder is made when missing; a picture that cannot be written is a transcript line, not a failure.
    // Setting it again starts the numbering again; an empty folder paints nothing.
    void SetPictureFolder(const std::string& nativeFolder)
    {
        fPictureFolder = nativeFolder;
        fPictures = 0;
    }
    const std::string& PictureFolder() const { return fPictureFolder; }
    // Handles that VAR HANDLE arguments of script lines returned, by the word that named them ("$cli").
    std::map<std::string, MCObjectHandle>& ScriptHandles() { return fScriptHandles; }
    void Log(std::string line);
    const std::vector<std::string>& Transcript() const { return fTranscript; }

    // Faults: unexpected dialogs, impossible actions, dialogs the policy "fail" met, diagnostics of
    // dialogs (controls missing from their templates). Expectations left over are added by Finish.
    const std::vector<std::string>& Failures() const { return fFailures; }
    void Fail(const std::string& message);
    std::vector<std::string> Finish();
    // Finish, then forget the failures (tests that expect faults).
    std::vector<std::string> TakeFailures()
    {
        std::vector<std::string> failures = Finish();
        fFailures.clear();
        return failures;
    }
    size_t PendingExpectations() const;
    // Every diagnostic of every dialog the driver ran.
    const std::vector<std::string>& Diagnostics() const { return fDiagnostics; }

    // Host side.
    intptr_t RunModal(IDialogAutomation& dialog, const char* flavour);
    void ShowModeless(IDialogAutomation& dialog);
    void ModelessClosed(IDialogAutomation& dialog);
    int TrackPopupMenu(const PopupMenuRequest& menu);
    bool ChooseFile(const FileChooserRequest& request, TXString& path);
    bool ChooseColour(uint32_t& rgb);
    bool ChooseFont(HostFontRecord& record);
    std::optional<int> AnswerAlert(const AlertRecord& alert);
    void AlertRecorded(const AlertRecord& alert);
    // The number of refreshes after which the current progress dialog reports a cancel (-1 never).
    int TakeProgressCancel();
    // Modeless windows shown and still alive; tests act on them through a session.
    std::vector<IDialogAutomation*> modeless;
    void ForgetModeless(IDialogAutomation& dialog);

    static std::string Describe(IDialogAutomation& dialog);
    void LogControls(IDialogAutomation& dialog, const char* heading);

private:
    struct Expectation {
        enum class EKind { Dialog, Menu, File, Folder, Colour, Font, Progress, Alert, Action };
        EKind kind = EKind::Dialog;
        std::string match;
        Callback callback;
        int number = 0;
        TXString path;
        bool fromScript = false;
        UserAction action;
    };
    std::optional<Expectation> Take(Expectation::EKind kind);
    // A line outside dialog blocks (dialog, alert, menu, file, folder, colour, font, progress); false with
    // the reason.
    static bool ParseEntry(const std::vector<std::string>& words, Expectation& entry, std::string& error);
    static bool Matches(const std::string& match, IDialogAutomation& dialog);
    void AnswerByPolicy(Session& session, const std::string& reason);

    std::deque<Expectation> fExpectations;
    EDefaultPolicy fPolicy = EDefaultPolicy::Cancel;
    std::vector<std::string> fTranscript;
    std::unique_ptr<std::ofstream> fTranscriptFile;
    // While set, Log leaves the transcript file unflushed: a block of lines is flushed once at its end.
    bool fHoldFlush = false;
    void FlushTranscript();
    std::string fTranscriptPath;
    std::vector<std::string> fFailures;
    // A chooser refused the script's answer while a dialog's line ran: the session refuses that line.
    bool fChooserRefused = false;
    std::vector<std::string> fDiagnostics;
    int fDepth = 0;
    bool fStrict = false;
    void Picture(IDialogAutomation& dialog, int number, const char* moment);
    // Keeps what the dialog shows before a user acts on it, for as long as the action ends it: the
    // closing picture shows the dialog as it was when the action that closed it was done.
    void SeeBeforeAction(IDialogAutomation& dialog);
    void SeenAfterAction(IDialogAutomation& dialog);
    std::vector<std::pair<IDialogAutomation*, DialogPaint>> fSeen;
    std::string fPictureFolder;
    int fPictures = 0;  // dialogs painted so far
    std::vector<std::pair<IDialogAutomation*, int>> fModelessPictures;  // a shown modeless dialog's number
    ScriptFunctionLookup fScriptFunctions;
    std::map<std::string, MCObjectHandle> fScriptHandles;
    friend class Session;
};

}  // namespace ui
