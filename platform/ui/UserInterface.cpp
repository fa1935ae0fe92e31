/*
 * Ties one headless host to a scripted user: Install gives the host the modal services, layout
 * dialogs, tools and callbacks, and these share the one driver held by UserInterface. A question
 * from the host goes through the modal object, an alert hook or the progress dialog to that
 * driver, which supplies the answer. RunUserActions works the other way, taking actions from the
 * driver and playing them on the palette and tools. The free functions at the end act on the
 * instance in gInterface, so InstallUserInterface has to come first. Uninstall calls into the host
 * and must run while the host still exists.
 */
#include "ui/UserInterface.h"

#include "host/document/HostDrawing.h"
#include "host/document/PreviewSource.h"

#include <filesystem>

#include "host/HeadlessHost.h"
#include "sdk/CharSets.h"
#include "sdk/IHostResourceFiles.h"
#include "sdk/IVWProgressDialog.h"
#include "sdk/NativePath.h"

namespace ui {

namespace {

std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }

// The host's progress dialog: it shows nothing, keeps its texts and meter, and reports a cancel when
// the driver says the user pressed it.
class HostProgressDialog : public IVWProgressDialog {
public:
    explicit HostProgressDialog(Driver& driver) : fDriver(driver) {}
    ~HostProgressDialog() override
    {
        // A dialog released without Close still gets its "closed" line in the transcript.
        if (fOpen)
            Close();
    }
    void Open(const TXString& title) override
    {
        fTitle = title;
        fOpen = true;
        // The driver is asked at each opening; a negative count means the user does not cancel.
        fCancelAfter = fDriver.TakeProgressCancel();
        fDriver.Log("progress \"" + Utf8(title) + "\" opened" +
                    (fCancelAfter >= 0 ? ", the user cancels after " + std::to_string(fCancelAfter) + " refreshes" : ""));
    }
    void Close() override
    {
        // Lets the destructor run after an explicit Close without logging a second line.
        if (!fOpen)
            return;
        fOpen = false;
        fDriver.Log("progress \"" + Utf8(fTitle) + "\" closed: meter " + std::to_string(fMeter) + "/" +
                    std::to_string(fMaximum) + ", " + std::to_string(fRefreshes) + " refreshes, last texts \"" +
                    Utf8(fTop) + "\" \"" + Utf8(fMiddle) + "\" \"" + Utf8(fBottom) + "\"" +
                    (fCancelled ? ", cancelled by the user" : ""));
    }
    void SetCanCancel(bool canCancel) override { fCanCancel = canCancel; }
    void SetMeterMaximum(int16_t maximum) override { fMaximum = maximum; }
    void SetTopText(const TXString& text) override { fTop = text; }
    void SetMiddleText(const TXString& text) override { fMiddle = text; }
    void SetBottomText(const TXString& text) override { fBottom = text; }
    bool HasUserCancelled() override { return fCancelled; }
    void Refresh() override
    {
        ++fRefreshes;
        // With fCancelAfter 3, refreshes 1 and 2 change nothing and the third cancels. Refreshes
        // are counted while cancelling is not allowed too, so if SetCanCancel(true) comes after
        // the fifth, the sixth cancels at once.
        if (fCanCancel && fCancelAfter >= 0 && fRefreshes >= fCancelAfter)
            fCancelled = true;
    }
    // The meter stops at the maximum: 8 plus 5 steps with a maximum of 10 gives 10. A negative
    // maximum counts as 0.
    void AdvanceMeter(int16_t steps) override { fMeter = std::min<int>(fMeter + steps, std::max<int>(fMaximum, 0)); }

private:
    Driver& fDriver;
    TXString fTitle, fTop, fMiddle, fBottom;
    bool fOpen = false;
    bool fCanCancel = false;
    bool fCancelled = false;
    int fMaximum = 0;
    int fMeter = 0;
    int fRefreshes = 0;
    int fCancelAfter = -1;
};

// The host's resource files: files are opened by path (they must exist) and numbered from 1.
class HostResourceFiles : public IHostResourceFiles {
public:
    int16_t GetCurrentFile() override { return fCurrent; }
    int16_t OpenFile(const TXString& path, int16_t) override
    {
        std::error_code ec;
        // The overload with an error code reports a missing or unreadable path as false instead of
        // throwing. The current file then stays as it was.
        if (!std::filesystem::is_regular_file(NativePath::ToNative(path), ec))
            return -1;
        // The counter runs on after a close, so a closed file's number does not pass to the next
        // file. Opening the same path twice gives two numbers.
        const int16_t reference = fNext++;
        fOpen[reference] = path;
        fCurrent = reference;
        return reference;
    }
    void CloseFile(int16_t reference) override
    {
        fOpen.erase(reference);
        // Falls back to the highest number still open. With files 1, 2 and 3 open and 2 current,
        // closing 2 makes 3 current; closing 3 then makes 1 current, and closing 1 leaves 0.
        if (fCurrent == reference)
            fCurrent = fOpen.empty() ? 0 : fOpen.rbegin()->first;
    }
    void UseFile(int16_t reference) override
    {
        // An unknown number is ignored and the current file stays.
        if (reference == 0 || fOpen.count(reference))
            fCurrent = reference;
    }

private:
    // CloseFile relies on the ordering of the map: its last key is the file opened latest.
    std::map<int16_t, TXString> fOpen;
    int16_t fCurrent = 0;  // 0: the host's own resources
    int16_t fNext = 1;
};

UserInterface* gInterface = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------------

HostModalUI::HostModalUI(Driver& driver) : fDriver(driver) {}

HostModalUI::~HostModalUI() = default;

bool HostModalUI::MainWindowFrame(AutomationRect& frame)
{
    frame = {0, 0, 1280, 1024};
    return true;
}

intptr_t HostModalUI::RunModal(IDialogAutomation& dialog)
{
    // Counts nesting: a dialog run from within another one's run raises the depth to 2.
    ++modalDepth;
    const intptr_t result = fDriver.RunModal(dialog, "framework");
    --modalDepth;
    return result;
}

void HostModalUI::ModalBegin() { ++modalBegins; }
void HostModalUI::ModalEnd() { ++modalEnds; }
// Keeps the class name as text, not the dialog, so the entry outlasts the dialog.
void HostModalUI::DialogCreated(IDialogAutomation& dialog) { announced.push_back("created " + Utf8(dialog.ClassName())); }
void HostModalUI::DialogDestroyed(IDialogAutomation& dialog) { announced.push_back("destroyed " + Utf8(dialog.ClassName())); }
void HostModalUI::ShowModeless(IDialogAutomation& dialog) { fDriver.ShowModeless(dialog); }
void HostModalUI::ModelessClosed(IDialogAutomation& dialog) { fDriver.ModelessClosed(dialog); }
int HostModalUI::TrackPopupMenu(const PopupMenuRequest& menu) { return fDriver.TrackPopupMenu(menu); }
bool HostModalUI::ChooseFile(const FileChooserRequest& request, TXString& path) { return fDriver.ChooseFile(request, path); }
bool HostModalUI::ChooseColour(uint32_t& rgb) { return fDriver.ChooseColour(rgb); }
bool HostModalUI::ChooseFont(HostFontRecord& record) { return fDriver.ChooseFont(record); }

// ---------------------------------------------------------------------------------------------

UserInterface::UserInterface() : fModalUI(fDriver), fLayoutDialogs(fDriver), fPalette(fDriver), fTools(fDriver) {}

UserInterface::~UserInterface()
{
    // The host holds plain pointers to members of this object and callbacks that capture it, so
    // they must be withdrawn before the members go.
    Uninstall();
    if (gInterface == this)
        gInterface = nullptr;
}

// Remembers one host at a time, the one Uninstall will clear. Call Uninstall before installing
// into another, as InstallUserInterface does. Whatever is set here on the host, the driver, the
// palette or the tools needs its counterpart there.
void UserInterface::Install(HeadlessHost& host)
{
    fHost = &host;
    host.SetUserInterface(&fModalUI, &fLayoutDialogs);
    fLayoutDialogs.document = &host.drawing();
    host.SetTools(&fTools);
    fTools.Attach(&host);
    fPalette.Attach(&host);
    fDriver.SetScriptFunctions([&host](const std::string& name) { return host.scriptLibraries().Find(name).def; });
    host.drawing().SetEventObserver([this](const ObjectEventData& e, bool answered, int32_t answer) { fPalette.LogEvent(e, answered, answer); });
    host.drawing().SetResourcePreviewSink(
        [this](int32_t dialog, int32_t item, const TXString& name) {
            // The preview source is read inside the callback, so the thumbnail gets the one
            // current when the preview arrives, not the one at installation.
            fLayoutDialogs.AddThumbnail(dialog, int16_t(item), name, hostdoc::CurrentPreviewSource());
        });
    host.alerts().SetResponder([this](const AlertRecord& alert) { return fDriver.AnswerAlert(alert); });
    host.alerts().SetListener([this](const AlertRecord& alert) { fDriver.AlertRecorded(alert); });
    // The factory makes a new dialog at each call, so texts, meter and refresh count start afresh.
    host.RegisterInterface(IID_ProgressDialog, [this] { return std::make_shared<HostProgressDialog>(fDriver); });
    // One shared object, unlike the progress dialog: a file number from one request must still be
    // known in the next.
    auto files = std::make_shared<HostResourceFiles>();
    host.RegisterInterface(IID_ResourceFiles, [files] { return files; });
}

int UserInterface::RunUserActions()
{
    int count = 0;
    while (std::optional<UserAction> action = fDriver.TakeUserAction()) {
        // The action has already left the driver's queue, so the script lines behind it can answer
        // dialogs it opens. The result is not needed here because the driver keeps the failure; a
        // failed action is counted as well.
        RunUserAction(*action, fPalette, fTools);
        ++count;
    }
    fTools.End();
    return count;
}

void UserInterface::Uninstall()
{
    // Makes a repeated call harmless; InstallUserInterface and the destructor call this without
    // asking whether a host is installed.
    if (!fHost)
        return;
    fHost->SetUserInterface(nullptr, nullptr);
    fLayoutDialogs.document = nullptr;
    fHost->SetTools(nullptr);
    fTools.Attach(nullptr);
    fHost->drawing().SetEventObserver(nullptr);
    fHost->drawing().SetResourcePreviewSink(nullptr);
    fPalette.Attach(nullptr);
    fDriver.SetScriptFunctions(nullptr);
    fHost->alerts().SetResponder(nullptr);
    fHost->alerts().SetListener(nullptr);
    fHost->interfaces().Unregister(IID_ProgressDialog);
    fHost->interfaces().Unregister(IID_ResourceFiles);
    fHost = nullptr;
}

UserInterface& InstallUserInterface(HeadlessHost& host)
{
    // Lives to the end of the process (the transcript is flushed line by line).
    static UserInterface* ui = new UserInterface;
    gInterface = ui;
    // Does nothing the first time. Later it detaches the same instance from its former host, which
    // therefore must still exist.
    ui->Uninstall();
    ui->Install(host);
    return *ui;
}

void UninstallUserInterface()
{
    if (gInterface)
        gInterface->Uninstall();
}

bool LoadScript(const std::string& nativePath, std::string& error)
{
    if (!gInterface) {
        error = "no user interface installed";
        return false;
    }
    return gInterface->driver().LoadScript(nativePath, error);
}

void SetDefaultPolicy(EDefaultPolicy policy)
{
    if (gInterface)
        gInterface->driver().SetDefaultPolicy(policy);
}

bool OpenTranscript(const std::string& nativePath)
{
    return gInterface && gInterface->driver().OpenTranscript(nativePath);
}

std::vector<std::string> Failures()
{
    // The list is also empty when no interface was installed, so empty alone does not show that a
    // script ran.
    return gInterface ? gInterface->driver().Finish() : std::vector<std::string>();
}

}  // namespace ui
