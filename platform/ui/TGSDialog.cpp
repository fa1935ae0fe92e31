/*
 * Runs a dialog modally through the host's modal UI and converts numbers and lengths between
 * control texts and doubles. DoModal brackets the whole run with ModalBegin and ModalEnd, and a
 * dialog without an owner is also announced to the host when created and destroyed. GetEditReal
 * and SetEditReal go through the Parse and Format functions, so callers work with doubles while
 * the controls hold text. Help items are collected here, but the hit test and the string lookup
 * are virtual and answer nothing at this level.
 */
#include "ui/TGSDialog.h"

#include <charconv>
#include <cmath>
#include <string>

#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "sdk/IHostUnits.h"

TGSDialog::TGSDialog(IHost*, int templateId, CWnd* parent, CWnd* owner)
    : CDialog(templateId, parent), fOwner(owner)
{
}

TGSDialog::~TGSDialog() = default;

intptr_t TGSDialog::DoModal()
{
    IHostModalUI& host = Host().ModalUI();
    host.ModalBegin();
    if (!CreateDialogWindow()) {
        // ModalBegin has already run, so this early exit must pair it as well; -1 tells the caller
        // that no window came up.
        host.ModalEnd();
        return -1;
    }
    ui::DialogWindow& dialog = *fDialogWindow;
    dialog.modal = true;
    if (!fOwner)
        host.DialogCreated(dialog.Automation());
    SendMessage(ui::WM_INITDIALOG);
    dialog.PumpPosted();
    // The WM_INITDIALOG handler or a posted message may already have ended the dialog; the host's
    // loop is then skipped and the stored result is used.
    intptr_t result = dialog.ended ? dialog.result : host.RunModal(dialog.Automation());
    if (!dialog.ended)
        dialog.EndDialog(result);
    // Read before DestroyDialogWindow, because the result is kept in the dialog window.
    result = dialog.result;
    if (!fOwner)
        host.DialogDestroyed(dialog.Automation());
    DestroyDialogWindow();
    host.ModalEnd();
    return result;
}

bool TGSDialog::DestroyWindow()
{
    // A modal dialog is left out because DoModal sends its own notice, which would otherwise
    // arrive twice.
    if (fDialogWindow && !fOwner && !fDialogWindow->modal)
        Host().ModalUI().DialogDestroyed(fDialogWindow->Automation());
    return CDialog::DestroyWindow();
}

void TGSDialog::AddHelpItem(int control, int stringId, int secondControl, bool showWhenHidden)
{
    HelpItem item;
    item.control = control;
    item.stringId = stringId;
    item.secondControl = secondControl;
    item.showWhenHidden = showWhenHidden;
    fHelpItems.push_back(item);
}

bool TGSDialog::UpdateHelpText(CPoint) { return false; }

TXString TGSDialog::LoadHelpString(int) { return TXString(); }

void TGSDialog::OnMouseFilter(ui::Window& window, ui::Point screenPoint)
{
    if (fHelpOn && &window == m_hWnd)
        UpdateHelpText(CPoint(screenPoint));
}

TXString TGSDialog::FormatReal(double value)
{
    // Fixed notation: a dialog shows 2000000000, never 2e+09.
    const double rounded = std::round(value * 1e6) / 1e6;
    char buf[400];
    const std::to_chars_result res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed);
    if (res.ec != std::errc())
        return TXString::FromDouble(rounded);
    return TXString(buf, static_cast<size_t>(res.ptr - buf));
}

bool TGSDialog::ParseReal(const TXString& text, double& value)
{
    TXString t = text;
    t.Trim();
    // A decimal comma is accepted: "12,5" reads as 12.5.
    t.Replace(",", ".");
    if (!t.ToDouble(value)) {
        value = 0;
        return false;
    }
    return true;
}

TXString TGSDialog::FormatLength(double value) { return FormatReal(value); }

TXString TGSDialog::FormatLengthToRead(double value)
{
    const double rounded = std::round(value * 100) / 100;
    char buf[400];
    // The test against 0 drops the sign of a negative zero: -0.001 rounds to -0 and is written as
    // 0.
    const std::to_chars_result res =
        std::to_chars(buf, buf + sizeof buf, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 2);
    if (res.ec != std::errc())
        return TXString::FromDouble(rounded);
    std::string text(buf, static_cast<size_t>(res.ptr - buf));
    // With two places written, the point stops this loop: 12.50 becomes 12.5, and 100.00 becomes
    // "100." and then 100, keeping its own zeros.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return TXString(text.c_str());
}

bool TGSDialog::ParseLength(const TXString& text, double& value)
{
    TXString t = text;
    t.Trim();
    // The host's reading of a dimension goes first; a text it rejects gets a second try as a plain
    // number.
    if (Host().Units().DimensionTextToLength(t, value))
        return true;
    return ParseReal(t, value);
}

bool TGSDialog::GetEditReal(int controlId, double& value, bool length)
{
    value = 0;
    CWnd* item = GetDlgItem(controlId);
    if (!item)
        return false;
    const TXString text = item->GetWindowText();
    if (length ? ParseLength(text, value) : ParseReal(text, value))
        return true;
    value = 0;
    Beep("MB_ICONERROR");
    item->SetFocus();
    return false;
}

void TGSDialog::SetEditReal(int controlId, double value, bool length)
{
    SetDlgItemText(controlId, length ? FormatLength(value) : FormatReal(value));
}

void TGSDialog::Beep(const char* sound)
{
    if (ui::DialogWindow* dialog = GetDialogWindow())
        dialog->notes.push_back(std::string("beep ") + sound);
}
