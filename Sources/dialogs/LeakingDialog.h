#pragma once
// A framework dialog with two themed icon buttons, the second in the flat toolbar look.

#include "dialogs/XButtonXP.h"
#include "ui/TGSDialog.h"

class LeakingDialog : public TGSDialog {
public:
    enum : int { kTemplate = 14018, kFirstButton = 6853, kSecondButton = 9853 };
    enum : int { kFirstIcon = 12005, kSecondIcon = 12039 };

    explicit LeakingDialog(IHost* hostContext, CWnd* parent = nullptr) : TGSDialog(hostContext, kTemplate, parent) {}

    bool OnInitDialog() override;

    CXButtonXP& GetFirstButton() { return fFirstButton; }
    CXButtonXP& GetSecondButton() { return fSecondButton; }

private:
    CXButtonXP fFirstButton;
    CXButtonXP fSecondButton;
};
