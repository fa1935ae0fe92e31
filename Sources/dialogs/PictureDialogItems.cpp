/*
 * Carries out clicks on pictures that stand for check boxes and radio buttons, and passes control
 * operations on to a dialog, a tab page or both. A click first changes the check state and then
 * posts a BN_CLICKED command, so the window's handler finds the new state. The dialog and tab
 * variants share the helper functions and differ in the window they hand over. In
 * PictureItemOwner, changes go through Each to every window set, while state is read from the one
 * window that Answering picks.
 */
#include "dialogs/PictureDialogItems.h"

#include "dialogs/ExternalDialog.h"
#include "dialogs/TabbedDialog.h"

namespace {

// The dialog's own click handler runs after the item's click, as when the user clicks the control.
void PostClicked(ExternalDialog* window, int32_t id)
{
    // MAKEWPARAM puts the low 16 bits of the id in the low word and the notification in the high
    // word, where a WM_COMMAND handler reads them.
    if (window)
        window->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, ui::BN_CLICKED), 0);
}

void ToggleCheck(ExternalDialog* window, int32_t id)
{
    if (!window)
        return;
    // Indeterminate counts as checked: the click unchecks it.
    window->SetCheck(id, window->GetCheck(id) == ui::BST_UNCHECKED);
    PostClicked(window, id);
}

template <size_t N> void SelectRadio(ExternalDialog* window, int32_t own, const std::array<int32_t, N>& linked)
{
    if (!window)
        return;
    // The own button must not be among the linked ids: it is checked first, and the loop would
    // uncheck it again.
    window->SetCheck(own, true);
    for (int32_t id : linked)
        if (id != -1)
            window->UncheckItem(id);
    PostClicked(window, own);
}

template <size_t N> void OffsetLinked(std::array<int32_t, N>& linked, int32_t n)
{
    // Unused slots must stay -1, or later loops would take them for controls: {101, 102, -1, -1}
    // moved by 10 becomes {111, 112, -1, -1}.
    for (int32_t& id : linked)
        if (id != -1)
            id += n;
}

}  // namespace

// Defined here because turning a DialogTab pointer into an ExternalDialog pointer needs the full
// class, which the header only declares.
ExternalDialog* PictureDialogTabItem::GetWindow() { return fTab; }

void CheckboxPictureDialogItem::OnClick() { ToggleCheck(fDialog, fCheckboxId); }
void CheckboxPictureDialogTabItem::OnClick() { ToggleCheck(fTab, fCheckboxId); }
void RadioPictureDialogItem::OnClick() { SelectRadio(fDialog, fCheckboxId, fLinked); }
void RadioPictureDialogItem::OffsetIds(int32_t n) { OffsetLinked(fLinked, n); }
void RadioPictureDialogTabItem::OnClick() { SelectRadio(fTab, fCheckboxId, fLinked); }
void RadioPictureDialogTabItem::OffsetIds(int32_t n) { OffsetLinked(fLinked, n); }

void AlternatingRadioPictureDialogTabItem::SetEnabled(bool enabled)
{
    // The base call sets fEnabled, which HitTest reads; the help setting below follows the same
    // flag.
    RadioPictureDialogTabItem::SetEnabled(enabled);
    if (fTab)
        fTab->SetHelpActiveWhenHidden(fPictureControlId, enabled);
}

// ---------------------------------------------------------------------------------------------
// PictureItemOwner

PictureItemOwner::PictureItemOwner(DialogTab* tab) : fTab(tab) {}

// Only the dialog maps ids; with just a tab page set, the id comes back unchanged.
int PictureItemOwner::MapControlId(int id) const { return fDialog ? fDialog->MapControlId(id) : id; }

int PictureItemOwner::GetCheck(int id) const
{
    ExternalDialog* window = Answering();
    // An owner with no window reads as unchecked, since BST_UNCHECKED is 0.
    return window ? window->GetCheck(id) : 0;
}

void PictureItemOwner::SetCheck(int id, bool checked)
{
    Each([&](ExternalDialog& w) { w.SetCheck(id, checked); });
}
void PictureItemOwner::EnableItem(int id, bool enable)
{
    Each([&](ExternalDialog& w) { w.EnableItem(id, enable); });
}
void PictureItemOwner::ShowItem(int id, bool show)
{
    Each([&](ExternalDialog& w) { w.ShowItem(id, show); });
}
void PictureItemOwner::FocusItem(int id, bool selectAll)
{
    Each([&](ExternalDialog& w) { w.FocusItem(id, selectAll); });
}
void PictureItemOwner::SetItemText(int id, const TXString& text, bool selectAll)
{
    Each([&](ExternalDialog& w) { w.SetItemText(id, text, selectAll); });
}
void PictureItemOwner::SetItemTextString(int id, const TXString& text)
{
    Each([&](ExternalDialog& w) { w.SetItemTextString(id, text); });
}
void PictureItemOwner::SetItemTextById(int stringId, int controlId)
{
    Each([&](ExternalDialog& w) { w.SetItemTextById(stringId, controlId); });
}
void PictureItemOwner::LoadControlText(char* buffer, int stringId)
{
    // The function called is static, so the window serves only as a condition: an owner with
    // nothing set leaves the buffer untouched.
    Each([&](ExternalDialog&) { ExternalDialog::LoadControlText(buffer, stringId); });
}

double PictureItemOwner::GetEditReal(int id) const
{
    ExternalDialog* window = Answering();
    return window ? window->GetEditReal(id) : 0.0;
}

void PictureItemOwner::SetItemDimension(int id, double value)
{
    Each([&](ExternalDialog& w) { w.SetEditReal(id, value, true); });
}
void PictureItemOwner::RedrawItem(int id, bool redraw)
{
    Each([&](ExternalDialog& w) { w.RedrawItem(id, redraw); });
}
void PictureItemOwner::Refresh()
{
    Each([](ExternalDialog& w) { w.Refresh(); });
}
void PictureItemOwner::UpdateControls()
{
    Each([](ExternalDialog& w) { w.UpdateControls(); });
}
void PictureItemOwner::OnValueChanged()
{
    Each([](ExternalDialog& w) { w.OnValueChanged(); });
}

bool PictureItemOwner::IsUpdating() const
{
    // With a dialog and a tab page both set, only the page is asked, although SetUpdating marks
    // both.
    ExternalDialog* window = Answering();
    return window && window->IsUpdating();
}

void PictureItemOwner::SetUpdating()
{
    Each([](ExternalDialog& w) { w.SetUpdating(true); });
}
void PictureItemOwner::AddHelpItem(int stringId, int controlId, int secondControlId, bool showWhenHidden)
{
    // The window takes the control id before the string id, the reverse of this method's order.
    Each([&](ExternalDialog& w) { w.AddHelpItem(controlId, stringId, secondControlId, showWhenHidden); });
}
void PictureItemOwner::SetHelpActiveWhenHidden(int controlId, bool show)
{
    Each([&](ExternalDialog& w) { w.SetHelpActiveWhenHidden(controlId, show); });
}
void PictureItemOwner::AddPictureItem(PictureItem* item)
{
    Each([&](ExternalDialog& w) { w.AddPictureItem(item); });
}
void PictureItemOwner::AttachIconButton(CXButtonXP& button, int controlId, int iconId)
{
    Each([&](ExternalDialog& w) { w.AttachIconButton(button, controlId, iconId); });
}
void PictureItemOwner::DrawBitmapAtItem(CDC* dc, int controlId, int bitmapId)
{
    Each([&](ExternalDialog& w) { w.DrawBitmapAtItem(dc, controlId, bitmapId); });
}
void PictureItemOwner::DrawTransparentBitmap(CDC* dc, int controlA, int controlB, int bitmapId)
{
    Each([&](ExternalDialog& w) { w.DrawTransparentBitmap(dc, controlA, controlB, bitmapId); });
}
void PictureItemOwner::DrawResourcePreview(CDC* dc, int controlId, const TXString& name, int width, int height)
{
    Each([&](ExternalDialog& w) { w.DrawResourcePreview(dc, controlId, name, width, height); });
}
void PictureItemOwner::GetCurrentFileDisplayName(TXString& name)
{
    // As in LoadControlText, name keeps its value when no window is set.
    Each([&](ExternalDialog&) { ExternalDialog::GetCurrentFileDisplayName(name); });
}
