#pragma once
// The parent window of a framework dialog: the host's main window for dialogs opened from commands,
// tools and objects; no parent for dialogs opened from other dialogs. The objects also clean the
// class library's temporary window objects when the dialog is done. Create one on the stack before
// the dialog and let it go after.

class CWnd;

class DialogWindowParent {
public:
    virtual ~DialogWindowParent() = default;
    CWnd* GetParentWindow() const { return fParent; }

protected:
    CWnd* fParent = nullptr;
};

class MainDialogWindowParent : public DialogWindowParent {
public:
    MainDialogWindowParent();
    ~MainDialogWindowParent() override;
};

class SubDialogWindowParent : public DialogWindowParent {
public:
    SubDialogWindowParent() = default;
    ~SubDialogWindowParent() override;
};
