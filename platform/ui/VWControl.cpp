/*
 * Wraps the host's layout dialogs, which know their items by number, in dialog and control
 * objects. A control class has the host create the item, then the base CreateControl checks it and
 * links control and dialog by plain pointers; either destructor undoes the link, so both orders of
 * destruction work. RunDialogLayout builds, verifies and runs the layout, and the host's events
 * return through EventHandler to HandleEvent, which passes them to the control with that id. Texts
 * and choices stay with the host, so a control without a dialog has nothing to read or change.
 */
#include "ui/VWControl.h"

#include <algorithm>

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace VWFC::VWUI {

VWDialog::~VWDialog()
{
    // The dialog does not own its controls. One that lives longer is left with a null dialog,
    // which its methods test before calling the host.
    for (VWControl* control : fControls)
        control->fDialog = nullptr;
}

VWControl* VWDialog::GetControlByID(int32_t controlId) const
{
    // At most one control can match, since CreateControl refuses an id already linked. Null is a
    // normal answer for a layout item that has no control object.
    const auto it = std::find_if(fControls.begin(), fControls.end(),
                                 [controlId](const VWControl* c) { return c->fControlId == controlId; });
    return it == fControls.end() ? nullptr : *it;
}

bool VWDialog::CreateDialog(const TXString& title, const TXString& defaultText, const TXString& cancelText,
                            bool hasHelp)
{
    // Id 0 stands for "no layout"; RunDialogLayout tests for it.
    fDialogId = Host().LayoutDialogs().CreateLayout(title, hasHelp, defaultText, cancelText);
    return fDialogId != 0;
}

void VWDialog::SetFirstGroupItem(int32_t groupId, int32_t controlId)
{
    // The host takes 16-bit ids and the cast does not check them, here or in the layout methods
    // below. Callers must keep to that range: 65537 would arrive as 1.
    Host().LayoutDialogs().SetFirstGroupItem(fDialogId, static_cast<int16_t>(groupId), static_cast<int16_t>(controlId));
}

void VWDialog::AlignItemEdge(int32_t controlId, int16_t edge, int16_t group, int16_t mode)
{
    Host().LayoutDialogs().AlignItemEdge(fDialogId, static_cast<int16_t>(controlId), edge, group, mode);
}

void VWDialog::SetHelpText(int32_t controlId, const TXString& text)
{
    Host().LayoutDialogs().SetHelpText(fDialogId, static_cast<int16_t>(controlId), text);
}

void VWDialog::SetFirstLayoutItem(int32_t controlId)
{
    Host().LayoutDialogs().SetFirstLayoutItem(fDialogId, static_cast<int16_t>(controlId));
}

void VWDialog::SetRightItem(int32_t sourceId, int32_t controlId, int16_t indent, int16_t lineSpacing)
{
    Host().LayoutDialogs().SetRightItem(fDialogId, static_cast<int16_t>(sourceId), static_cast<int16_t>(controlId),
                                        indent, lineSpacing);
}

void VWDialog::SetBelowItem(int32_t sourceId, int32_t controlId, int16_t indent, int16_t lineSpacing)
{
    Host().LayoutDialogs().SetBelowItem(fDialogId, static_cast<int16_t>(sourceId), static_cast<int16_t>(controlId),
                                        indent, lineSpacing);
}

int32_t VWDialog::RunDialogLayout(const TXString& className)
{
    // A layout built earlier is used as it is, so CreateDialogLayout runs only while there is no
    // id.
    if (fDialogId == 0 && !CreateDialogLayout())
        return -1;
    // The id is tested again because an overridden CreateDialogLayout can answer true without
    // having called CreateDialog.
    if (fDialogId == 0 || !Host().LayoutDialogs().VerifyLayout(fDialogId))
        return -1;
    // The host gets this object as the plain environment pointer, so the dialog must stay alive
    // while events can arrive.
    return Host().LayoutDialogs().RunLayout(fDialogId, &VWDialog::EventHandler, this, className);
}

void VWDialog::EventHandler(int32_t /*dialog*/, int32_t& item, intptr_t data, void* env)
{
    // The pointer was passed as a VWDialog*, so casting back to that type is exact for derived
    // dialogs too.
    static_cast<VWDialog*>(env)->HandleEvent(item, data);
}

void VWDialog::HandleEvent(int32_t& item, intptr_t data)
{
    switch (item) {
    case kLayoutSetupEvent:
        OnInitializeContent();
        return;
    // Closing and timer events end here, so they reach neither the controls nor
    // OnControlEventWithData.
    case kLayoutClosingEvent:
    case kLayoutTimerEvent:
        return;
    case 1: {
        // Works on a copy, because a handler that links or unlinks a control changes fControls and
        // would upset the loop. The copy keeps plain pointers, so a handler must not destroy a
        // control whose turn is still to come.
        const std::vector<VWControl*> controls = fControls;
        for (VWControl* control : controls)
            control->OnDialogAccepted();
        // Comes after the controls, so that bound variables already hold the user's choices when
        // the dialog's own handler reads them.
        OnDefaultButtonEvent();
        return;
    }
    case 2:
        // OnDialogAccepted is not called on this path, so bound variables keep their old values.
        OnCancelButtonEvent();
        return;
    default:
        // The control hears of the event first, then the dialog, which is also told of items
        // without a control object.
        if (VWControl* control = GetControlByID(item))
            control->OnItemEvent();
        OnControlEventWithData(item, data);
    }
}

VWControl::~VWControl()
{
    // Without this the dialog would keep a dangling pointer and call it at the next event.
    if (fDialog)
        std::erase(fDialog->fControls, this);
}

// Links the control to an item the layout already has, which is why the derived versions create
// the item before calling this. A control belongs to one dialog: a second call fails while the
// first link stands.
bool VWControl::CreateControl(VWDialog* dialog)
{
    // Layout item ids are 16-bit: a wider id never names an item.
    if (!dialog || fDialog || fControlId < INT16_MIN || fControlId > INT16_MAX)
        return false;
    if (!Host().LayoutDialogs().HasItem(dialog->GetDialogID(), static_cast<int16_t>(fControlId)))
        return false;
    if (dialog->GetControlByID(fControlId))
        return false;
    // Both directions are set together after the last check, so a refusal leaves control and
    // dialog as they were.
    dialog->fControls.push_back(this);
    fDialog = dialog;
    return true;
}

int32_t VWControl::DialogID() const { return fDialog ? fDialog->GetDialogID() : 0; }

void VWControl::SetHelpText(const TXString& text)
{
    // Without a dialog the call is dropped silently; the other setters behave the same way.
    if (fDialog)
        Host().LayoutDialogs().SetHelpText(DialogID(), static_cast<int16_t>(fControlId), text);
}

void VWControl::SetEdgeBinding(bool left, bool right, bool top, bool bottom)
{
    if (fDialog)
        Host().LayoutDialogs().SetEdgeBinding(DialogID(), static_cast<int16_t>(fControlId), left, right, top, bottom);
}

void VWControl::Enable(bool enable)
{
    if (fDialog)
        Host().LayoutDialogs().EnableItem(DialogID(), static_cast<int16_t>(fControlId), enable);
}

// Controls --------------------------------------------------------------------------------------------

bool VWStaticTextCtrl::CreateControl(VWDialog* dialog, const TXString& text, int16_t widthChars)
{
    // The range is tested here as well as in the base, because the item is created before the base
    // sees the id. Unchecked, 65537 would be cast to 1 and name another item.
    if (!dialog || GetControlID() < INT16_MIN || GetControlID() > INT16_MAX)
        return false;
    Host().LayoutDialogs().CreateStaticText(dialog->GetDialogID(), static_cast<int16_t>(GetControlID()), text, widthChars);
    // The base asks the host whether the item exists, and so also finds out whether the creation
    // above worked.
    return VWControl::CreateControl(dialog);
}

void VWStaticTextCtrl::SetText(const TXString& text)
{
    if (GetDialog())
        Host().LayoutDialogs().SetItemText(DialogID(), static_cast<int16_t>(GetControlID()), text);
}

TXString VWStaticTextCtrl::GetText() const
{
    // Read from the host at each call, not from a copy. Empty text can mean an empty item or a
    // control without a dialog.
    return GetDialog() ? Host().LayoutDialogs().GetItemText(DialogID(), static_cast<int16_t>(GetControlID())) : TXString();
}

bool VWPullDownMenuCtrl::CreateControl(VWDialog* dialog, int16_t widthChars)
{
    if (!dialog || GetControlID() < INT16_MIN || GetControlID() > INT16_MAX)
        return false;
    Host().LayoutDialogs().CreatePullDownMenu(dialog->GetDialogID(), static_cast<int16_t>(GetControlID()), widthChars);
    return VWControl::CreateControl(dialog);
}

void VWPullDownMenuCtrl::AddItem(const TXString& text)
{
    // The current count is passed as the position: with three entries in the menu the host is
    // given 3.
    if (GetDialog())
        Host().LayoutDialogs().InsertChoice(DialogID(), static_cast<int16_t>(GetControlID()), text, GetItemCount());
}

void VWPullDownMenuCtrl::Clear()
{
    if (GetDialog())
        Host().LayoutDialogs().RemoveAllChoices(DialogID(), static_cast<int16_t>(GetControlID()));
}

int16_t VWPullDownMenuCtrl::GetItemCount() const
{
    return GetDialog() ? Host().LayoutDialogs().GetChoiceCount(DialogID(), static_cast<int16_t>(GetControlID())) : 0;
}

void VWPullDownMenuCtrl::SelectItem(int16_t index)
{
    if (GetDialog())
        Host().LayoutDialogs().SelectChoice(DialogID(), static_cast<int16_t>(GetControlID()), index, true);
}

int16_t VWPullDownMenuCtrl::GetSelectedIndex() const
{
    // Without a dialog the answer is -1, because 0 could be taken for an entry.
    return GetDialog() ? Host().LayoutDialogs().GetSelectedChoice(DialogID(), static_cast<int16_t>(GetControlID())) : int16_t(-1);
}

TXString VWPullDownMenuCtrl::GetItemText(int16_t index) const
{
    return GetDialog() ? Host().LayoutDialogs().GetChoiceText(DialogID(), static_cast<int16_t>(GetControlID()), index)
                       : TXString();
}

void VWPullDownMenuCtrl::OnDialogAccepted()
{
    // Reached when item 1 is chosen. The binding is optional, and the bound variable must still
    // exist at that moment; if the host reports index 2, it becomes 2.
    if (fBoundValue)
        *fBoundValue = GetSelectedIndex();
}

namespace {
// The same 16-bit test that the two control classes above write out, needed before the casts
// below.
bool FitsItemId(int32_t id) { return id >= INT16_MIN && id <= INT16_MAX; }
}  // namespace

bool VWGroupBoxCtrl::CreateControl(VWDialog* dialog, const TXString& title, bool hasFrame)
{
    if (!dialog || !FitsItemId(GetControlID()))
        return false;
    Host().LayoutDialogs().CreateGroupBox(dialog->GetDialogID(), static_cast<int16_t>(GetControlID()), title, hasFrame);
    return VWControl::CreateControl(dialog);
}

bool VWEditTextCtrl::CreateControl(VWDialog* dialog, const TXString& text, int16_t widthChars, int16_t lines)
{
    if (!dialog || !FitsItemId(GetControlID()))
        return false;
    // The text given here is just the starting content; GetText asks the host for the present one.
    Host().LayoutDialogs().CreateEditText(dialog->GetDialogID(), static_cast<int16_t>(GetControlID()), text, widthChars,
                                          lines);
    return VWControl::CreateControl(dialog);
}

void VWEditTextCtrl::SetText(const TXString& text)
{
    if (GetDialog())
        Host().LayoutDialogs().SetItemText(DialogID(), static_cast<int16_t>(GetControlID()), text);
}

TXString VWEditTextCtrl::GetText() const
{
    return GetDialog() ? Host().LayoutDialogs().GetItemText(DialogID(), static_cast<int16_t>(GetControlID())) : TXString();
}

bool VWPushButtonCtrl::CreateControl(VWDialog* dialog, const TXString& text)
{
    if (!dialog || !FitsItemId(GetControlID()))
        return false;
    Host().LayoutDialogs().CreatePushButton(dialog->GetDialogID(), static_cast<int16_t>(GetControlID()), text);
    return VWControl::CreateControl(dialog);
}

}  // namespace VWFC::VWUI
