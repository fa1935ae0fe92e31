#pragma once
// The host SDK's dialog base: a CDialog that runs modally between the host's begin and end
// notifications, announces top-level dialogs to the host, keeps a help text field with help items
// (updated from every mouse move while help is on) and converts numbers and lengths for controls.

#include <vector>

#include "ui/Mfc.h"

class IHost;

class TGSDialog : public CDialog {
public:
    // A dialog with an owner is a page of that owner: it is not announced to the host.
    TGSDialog(IHost* hostContext, int templateId, CWnd* parent = nullptr, CWnd* owner = nullptr);
    ~TGSDialog() override;

    intptr_t DoModal() override;
    CWnd* GetOwnerWindow() const { return fOwner; }

    // Help items: a control, a string id, an optional second control (-1 none) and whether the item
    // shows while its control is hidden.
    struct HelpItem {
        int control = 0;
        int stringId = 0;
        int secondControl = -1;
        bool showWhenHidden = false;
        bool loaded = false;
        TXString text;
    };
    void AddHelpItem(int control, int stringId, int secondControl = -1, bool showWhenHidden = false);
    // Called with every mouse move (screen coordinates) while help is on; answers whether an item hit.
    virtual bool UpdateHelpText(CPoint screenPoint);
    // The text of a help string id (the library's string table); loaded once per item.
    virtual TXString LoadHelpString(int stringId);

    // Number and length texts through the host (lengths in document units).
    static TXString FormatReal(double value);
    static bool ParseReal(const TXString& text, double& value);
    static TXString FormatLength(double value);
    // A length in a message's text, to a hundredth as a workshop reads it (a field keeps FormatLength's places,
    // which its OK reads back).
    static TXString FormatLengthToRead(double value);
    static bool ParseLength(const TXString& text, double& value);
    // Reads a control's number: on failure the user hears a beep, the control gets the focus and
    // the answer is false.
    bool GetEditReal(int controlId, double& value, bool length);
    void SetEditReal(int controlId, double value, bool length);
    void Beep(const char* sound);

    void OnMouseFilter(ui::Window& window, ui::Point screenPoint) override;
    bool DestroyWindow() override;

protected:
    bool fHelpOn = false;
    int fHelpField = -1;
    TXString fHelpDefault;
    int fHelpCurrent = -2;
    std::vector<HelpItem> fHelpItems;
    CWnd* fOwner = nullptr;
};
