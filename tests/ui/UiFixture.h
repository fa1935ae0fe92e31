#pragma once
// The headless host with the user interface installed and a strict driver: a dialog, menu or chooser
// no expectation covers, an action a user could not do, an expectation left over or a control a
// dialog touched that its template lacks fails the test at teardown.

#include <cstdlib>
#include <iostream>

#include "HostFixture.h"
#include "ui/UserInterface.h"

class UiFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        // A person can look at every dialog the tests run: LW_UI_PICTURES=<folder>.
        if (const char* pictures = std::getenv("LW_UI_PICTURES"))
            fUi->driver().SetPictureFolder(pictures);
    }
    void TearDown() override
    {
        if (std::getenv("LW_UI_SHOW_TRANSCRIPT"))
            std::cout << TranscriptText();
        for (const std::string& d : fUi->layoutDialogs().diagnostics)
            ADD_FAILURE() << "layout services: " << d;
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        if (!fAllowDiagnostics)
            for (const std::string& d : fUi->driver().Diagnostics())
                ADD_FAILURE() << "diagnostic: " << d;
        fUi.reset();
        HostFixture::TearDown();
    }
    ui::Driver& driver() { return fUi->driver(); }
    ui::UserInterface& userInterface() { return *fUi; }
    // Dialogs of this test may touch missing controls on purpose.
    void AllowDiagnostics() { fAllowDiagnostics = true; }
    // The transcript as one text.
    std::string TranscriptText() const
    {
        std::string all;
        for (const std::string& line : fUi->driver().Transcript())
            all += line + "\n";
        return all;
    }

private:
    std::unique_ptr<ui::UserInterface> fUi;
    bool fAllowDiagnostics = false;
};
