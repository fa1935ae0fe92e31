#pragma once
// The host SDK's control classes for layout dialogs, as far as the library's own controls build on
// them: a dialog made with the host's layout services and the controls attached to it by id. A
// control makes its item through the layout services, then attaches itself with the base's
// CreateControl.
//
// Neither side owns the other: a control that dies detaches itself, a dialog that dies detaches its
// controls.

#include <cstdint>
#include <vector>

#include "sdk/TXString.h"

namespace VWFC::VWUI {

class VWControl;

class VWDialog {
public:
    // A dialog whose layout CreateDialogLayout makes when it is run.
    VWDialog() : fDialogId(0) {}
    // The dialog of a layout id the host's layout services gave.
    explicit VWDialog(int32_t dialogId) : fDialogId(dialogId) {}
    virtual ~VWDialog();
    VWDialog(const VWDialog&) = delete;
    VWDialog& operator=(const VWDialog&) = delete;

    int32_t GetDialogID() const { return fDialogId; }
    // The attached control of that id, or null.
    VWControl* GetControlByID(int32_t controlId) const;

    // Makes the layout: the title and the texts of the default (OK) and cancel buttons. False when the
    // host makes none.
    bool CreateDialog(const TXString& title, const TXString& defaultText, const TXString& cancelText,
                      bool hasHelp = false);
    // Placement of the layout's items.
    void SetFirstLayoutItem(int32_t controlId);
    void SetFirstGroupItem(int32_t groupId, int32_t controlId);
    void SetRightItem(int32_t sourceId, int32_t controlId, int16_t indent = 0, int16_t lineSpacing = 0);
    void SetBelowItem(int32_t sourceId, int32_t controlId, int16_t indent = 0, int16_t lineSpacing = 0);
    // Puts an item's edge into an alignment group (edge and mode codes of the layout services).
    void AlignItemEdge(int32_t controlId, int16_t edge, int16_t group, int16_t mode);
    // The help text of any item, the OK and Cancel buttons among them.
    void SetHelpText(int32_t controlId, const TXString& text);

    // Makes the layout (CreateDialogLayout) unless it was made, then runs the dialog modally: the set-up
    // event initialises the content, an item event goes to the control of the item, then to
    // OnControlEvent; OK first lets every control write its bound value. Answers the host's result:
    // 1 for the default button, 2 for cancel, -1 when the dialog could not be made or run.
    int32_t RunDialogLayout(const TXString& className);

protected:
    // Makes the layout with CreateDialog and its controls; false when it cannot.
    virtual bool CreateDialogLayout() { return fDialogId != 0; }
    virtual void OnInitializeContent() {}
    virtual void OnDefaultButtonEvent() {}
    virtual void OnCancelButtonEvent() {}
    virtual void OnControlEvent(int32_t /*controlId*/) {}
    // With the event's data value (a pull-down's chosen entry, a check box's state, 0 for an edit field).
    virtual void OnControlEventWithData(int32_t controlId, intptr_t /*data*/) { OnControlEvent(controlId); }

private:
    friend class VWControl;
    static void EventHandler(int32_t dialog, int32_t& item, intptr_t data, void* env);
    void HandleEvent(int32_t& item, intptr_t data);

    int32_t fDialogId;
    std::vector<VWControl*> fControls;
};

class VWControl {
public:
    explicit VWControl(int32_t controlId) : fControlId(controlId) {}
    virtual ~VWControl();
    VWControl(const VWControl&) = delete;
    VWControl& operator=(const VWControl&) = delete;

    int32_t GetControlID() const { return fControlId; }
    // The dialog the control is attached to, or null.
    VWDialog* GetDialog() const { return fDialog; }

    // Layout settings of an attached control; nothing before it is attached.
    void SetHelpText(const TXString& text);
    void SetEdgeBinding(bool left, bool right, bool top, bool bottom);
    void Enable(bool enable);

    // The user changed the control.
    virtual void OnItemEvent() {}
    // The dialog ends with its default button: a bound value is written.
    virtual void OnDialogAccepted() {}

protected:
    int32_t DialogID() const;

    // Attaches the control to the dialog once its item was made. False, and nothing attached, without
    // a dialog, when the dialog's layout has no item of the control's id (making it failed), or when
    // the control or another one of its id is attached already.
    virtual bool CreateControl(VWDialog* dialog);

private:
    friend class VWDialog;
    int32_t fControlId;
    VWDialog* fDialog = nullptr;
};

// A static text.
class VWStaticTextCtrl : public VWControl {
public:
    explicit VWStaticTextCtrl(int32_t controlId) : VWControl(controlId) {}
    // widthChars -1: as wide as the text.
    bool CreateControl(VWDialog* dialog, const TXString& text, int16_t widthChars = -1);
    void SetText(const TXString& text);
    TXString GetText() const;

protected:
    using VWControl::CreateControl;
};

// A pull-down menu of text entries, optionally bound to a 16-bit value that takes the selected entry's
// index when the dialog ends with its default button.
class VWPullDownMenuCtrl : public VWControl {
public:
    explicit VWPullDownMenuCtrl(int32_t controlId) : VWControl(controlId) {}
    bool CreateControl(VWDialog* dialog, int16_t widthChars);
    // Appends an entry at the end.
    void AddItem(const TXString& text);
    void Clear();
    int16_t GetItemCount() const;
    void SelectItem(int16_t index);
    // -1 when nothing is selected.
    int16_t GetSelectedIndex() const;
    // The text of an entry; empty past the end.
    TXString GetItemText(int16_t index) const;
    // The value written on OK (null unbinds); the caller keeps it alive while the dialog runs.
    void BindValue(int16_t* value) { fBoundValue = value; }

    void OnDialogAccepted() override;

protected:
    using VWControl::CreateControl;

private:
    int16_t* fBoundValue = nullptr;
};

// A group box; a frameless one only groups its items.
class VWGroupBoxCtrl : public VWControl {
public:
    explicit VWGroupBoxCtrl(int32_t controlId) : VWControl(controlId) {}
    bool CreateControl(VWDialog* dialog, const TXString& title, bool hasFrame);

protected:
    using VWControl::CreateControl;
};

// An edit field of text.
class VWEditTextCtrl : public VWControl {
public:
    explicit VWEditTextCtrl(int32_t controlId) : VWControl(controlId) {}
    bool CreateControl(VWDialog* dialog, const TXString& text, int16_t widthChars, int16_t lines = 1);
    void SetText(const TXString& text);
    TXString GetText() const;

protected:
    using VWControl::CreateControl;
};

// A push button with a text.
class VWPushButtonCtrl : public VWControl {
public:
    explicit VWPushButtonCtrl(int32_t controlId) : VWControl(controlId) {}
    bool CreateControl(VWDialog* dialog, const TXString& text);

protected:
    using VWControl::CreateControl;
};

// A layout dialog that keeps its position and size under a key of its own between runs.
class VWComplexDialog : public VWDialog {
public:
    void SetSavedSettingsKey(const TXString& category, const TXString& name)
    {
        fSettingsCategory = category;
        fSettingsName = name;
    }
    const TXString& GetSavedSettingsCategory() const { return fSettingsCategory; }
    const TXString& GetSavedSettingsName() const { return fSettingsName; }

private:
    TXString fSettingsCategory;
    TXString fSettingsName;
};

}  // namespace VWFC::VWUI
