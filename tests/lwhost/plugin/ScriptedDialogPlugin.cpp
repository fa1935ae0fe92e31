// A plug-in library of its own for lwhost's end-to-end tests: it carries its own copy of the window
// runtime, as the product library does, and registers one command that shows a dialog made by that
// copy. The host can reach the dialog only through the sdk's automation interface.

#include <cstdint>
#include <cstring>
#include <vector>

#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostModalUI.h"
#include "sdk/PluginEntry.h"
#include "ui/DialogTemplate.h"
#include "ui/Window.h"

namespace {

constexpr int kNameEdit = 5;
constexpr int kShoutCheck = 6;

// OK reads the edit and the check box and ends the dialog; everything else is the controls' own.
class AskNameClient : public ui::WindowClient {
public:
    TXString name;
    bool shout = false;

    ui::LRESULT WindowProc(ui::Window& window, ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        ui::DialogWindow* dialog = window.AsDialog();
        if (dialog && message == ui::WM_COMMAND && ui::HIWORD(wParam) == ui::BN_CLICKED &&
            ui::LOWORD(wParam) == ui::IDOK) {
            if (ui::Window* edit = dialog->Control(kNameEdit))
                name = edit->text;
            if (ui::Window* check = dialog->Control(kShoutCheck))
                shout = check->check == ui::BST_CHECKED;
            dialog->EndDialog(ui::IDOK);
            return 0;
        }
        return window.DefaultProc(message, wParam, lParam);
    }
};

int32_t AskName()
{
    static const char* const kTemplate =
        "dialog 100 100 240 120 0 \"Your name\"\n"
        "1 button defpush 60 60 80 22 0 0 \"OK\"\n"
        "2 button push 150 60 80 22 0 0 \"Cancel\"\n"
        "5 edit tabstop 10 10 200 20 0 0\n"
        "6 button autocheck 10 35 200 16 0 0 \"Shout\"\n";
    ui::DialogTemplate tmpl;
    std::string error;
    if (!ui::ParseDialogTemplate(kTemplate, tmpl, error))
        return 0;
    auto dialog = ui::CreateDialogFromTemplate(tmpl);
    dialog->className = "AskNameDialog";
    dialog->modal = true;
    AskNameClient client;
    dialog->client = &client;
    IHostModalUI& host = Host().ModalUI();
    host.ModalBegin();
    host.DialogCreated(dialog->Automation());
    const intptr_t result = host.RunModal(dialog->Automation());
    host.DialogDestroyed(dialog->Automation());
    host.ModalEnd();
    if (result != ui::IDOK)
        return 0;
    TXString greeting = "Hello, ";
    greeting += client.name;
    greeting += client.shout ? "!" : ".";
    Host().Alerts().AlertInform(greeting, TXString(), false, TXString(), TXString(), TXString());
    return 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t plugin_main(int32_t action, int32_t, int32_t* data, IHost*)
{
    if (data)
        *data = action == 1 ? 1 : 0;
    return action == 1 ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) void plugin_register(IHost*, std::vector<PluginComponent>* components)
{
    if (components)
        components->push_back({EComponentKind::Command, "AskName", 0});
}

extern "C" __attribute__((visibility("default"))) int32_t plugin_command(IHost* host, const char* name)
{
    if (!name || std::strcmp(name, "AskName") != 0)
        return -1;
    IHost* previous = InstallHost(host);
    int32_t result = 0;
    try {
        result = AskName();
    } catch (...) {
        result = 0;
    }
    InstallHost(previous);
    return result;
}
