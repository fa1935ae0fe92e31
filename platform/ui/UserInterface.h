#pragma once
// The headless user interface of a host: the driver, the modal services, the layout dialogs, the
// progress dialog and the resource files, installed into a HeadlessHost.
//
// lwhost:
//   ui::UserInterface& ui = ui::InstallUserInterface(host);   // once, after the host exists
//   ui::LoadScript(path, error);                              // --ui-script
//   ui::SetDefaultPolicy(policy);                             // --ui-default ok|cancel|fail
//   ui::OpenTranscript(path);                                 // --ui-log
//   ... run ...; ui::Failures() non-empty means the run failed (policy fail, impossible actions).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/IHostModalUI.h"
#include "ui/Driver.h"
#include "ui/LayoutDialogs.h"
#include "ui/ObjectInfoPalette.h"
#include "ui/ToolSession.h"

class HeadlessHost;

namespace ui {

class HostModalUI : public IHostModalUI {
public:
    explicit HostModalUI(Driver& driver);
    ~HostModalUI() override;

    intptr_t RunModal(IDialogAutomation& dialog) override;
    void ModalBegin() override;
    void ModalEnd() override;
    void DialogCreated(IDialogAutomation& dialog) override;
    void DialogDestroyed(IDialogAutomation& dialog) override;
    void ShowModeless(IDialogAutomation& dialog) override;
    void ModelessClosed(IDialogAutomation& dialog) override;
    bool MainWindowFrame(AutomationRect& frame) override;
    std::string DialogTemplateFolder() override { return templateFolder; }
    // Set by lwhost when the templates are installed elsewhere than the source tree.
    std::string templateFolder;
    int TrackPopupMenu(const PopupMenuRequest& menu) override;
    bool ChooseFile(const FileChooserRequest& request, TXString& path) override;
    bool ChooseColour(uint32_t& rgb) override;
    bool ChooseFont(HostFontRecord& record) override;
    void SetCursorShape(int shape) override { fCursor = shape; }
    int GetCursorShape() override { return fCursor; }

    // The host's begin and end notifications so far, and the depth of modal runs now.
    int modalBegins = 0;
    int modalEnds = 0;
    int modalDepth = 0;
    std::vector<std::string> announced;  // "created <class>" / "destroyed <class>"

private:
    Driver& fDriver;
    int fCursor = IDC_ARROW;
};

class UserInterface {
public:
    UserInterface();
    ~UserInterface();

    // Installs the families, interface objects and alert hooks into the host; Uninstall removes them.
    void Install(HeadlessHost& host);
    void Uninstall();

    Driver& driver() { return fDriver; }
    HostModalUI& modalUI() { return fModalUI; }
    HostLayoutDialogs& layoutDialogs() { return fLayoutDialogs; }
    ObjectInfoPalette& palette() { return fPalette; }
    ToolSession& tools() { return fTools; }
    // Runs the script's palette and tool lines in order (the lines after one answer what it opens),
    // then ends the active tool. Answers the number of lines run.
    int RunUserActions();

private:
    Driver fDriver;
    HostModalUI fModalUI;
    HostLayoutDialogs fLayoutDialogs;
    ObjectInfoPalette fPalette;
    ToolSession fTools;
    HeadlessHost* fHost = nullptr;
};

// The process's user interface for lwhost. Uninstall it before its host goes away.
UserInterface& InstallUserInterface(HeadlessHost& host);
void UninstallUserInterface();
bool LoadScript(const std::string& nativePath, std::string& error);
void SetDefaultPolicy(EDefaultPolicy policy);
bool OpenTranscript(const std::string& nativePath);
// Faults of the run so far, expectations of the script left over included.
std::vector<std::string> Failures();

}  // namespace ui
