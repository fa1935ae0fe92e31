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

namespace VWFC::VWUI {

class VWControl;

class VWDialog {
public:
    // The dialog of a layout id the host's layout services gave.
    explicit VWDialog(int32_t dialogId) : fDialogId(dialogId) {}
    virtual ~VWDialog();
    VWDialog(const VWDialog&) = delete;
    VWDialog& operator=(const VWDialog&) = delete;

    int32_t GetDialogID() const { return fDialogId; }
    // The attached control of that id, or null.
    VWControl* GetControlByID(int32_t controlId) const;

private:
    friend class VWControl;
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

protected:
    // Attaches the control to the dialog once its item was made. False, and nothing attached, without
    // a dialog, when the dialog's layout has no item of the control's id (making it failed), or when
    // the control or another one of its id is attached already.
    virtual bool CreateControl(VWDialog* dialog);

private:
    friend class VWDialog;
    int32_t fControlId;
    VWDialog* fDialog = nullptr;
};

}  // namespace VWFC::VWUI
