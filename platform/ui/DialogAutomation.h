#pragma once
// The runtime's side of IDialogAutomation: every DialogWindow answers the host through one, so the
// host acts on a dialog only through virtual calls into the copy of the runtime that made it.

#include "sdk/IDialogAutomation.h"

namespace ui {

class DialogWindow;
class Window;

class DialogAutomation final : public IDialogAutomation {
public:
    explicit DialogAutomation(DialogWindow& dialog) : fDialog(dialog) {}

    TXString ClassName() override;
    int TemplateId() override;
    TXString Title() override;
    AutomationRect WindowRect() override;
    std::vector<AutomationControl> Controls() override;
    bool ReadControl(int id, AutomationControlState& state) override;
    std::vector<std::string> Diagnostics() override;
    std::vector<std::string> Notes() override;
    int FocusedControl() override;
    bool Act(const AutomationAction& action) override;
    std::vector<AutomationPaintLayer> Paint() override;
    std::vector<AutomationPaintLayer> Overlay() override;
    bool Ended() override;
    intptr_t Result() override;
    void End(intptr_t result) override;
    const void* Runtime() override;

    // The dialog behind an automation object made by this copy of the runtime; null for one that
    // another copy made (a plug-in's dialog seen from the host).
    static DialogWindow* WindowOf(IDialogAutomation& automation);

private:
    DialogWindow& fDialog;
};

// This copy's window standing for the host's main window (the owner of top-level dialogs); null
// when the host has no user interface.
Window* HostMainWindow();

}  // namespace ui
