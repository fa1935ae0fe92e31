/*
 * Installs the message handlers that make a static control act as a link, and draws bitmaps with
 * one colour left out. The colour handler also prepares the control for clicks, and a click that
 * opens the target sets the visited flag, which the next repaint turns into the other colour.
 */
#include "dialogs/StaticLink.h"

#include <cstdio>

#include "dialogs/HostFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"

CStaticLink::CStaticLink()
{
    BeginMessageMap();
    OnReflectMessage(ui::WM_CTLCOLORSTATIC, [this](WPARAM wParam, LPARAM) -> LRESULT {
        // A static control reports STN_CLICKED only with SS_NOTIFY, so the style is added at the
        // first colour request. The type test below lets left, centred and right aligned text (0
        // to 2) through.
        if (!(GetStyle() & ui::SS_NOTIFY))
            ModifyStyle(0, ui::SS_NOTIFY);
        // Only text labels are coloured.
        if ((GetStyle() & 0xFF) > 2)
            return 0;
        if (!fFontMade) {
            fUnderlinedFont.underline = true;
            fFontMade = true;
        }
        auto* colours = reinterpret_cast<ui::CtlColor*>(wParam);
        colours->handled = true;
        colours->underline = fUnderlinedFont.underline;
        colours->hasTextColor = true;
        colours->textColor = fVisited ? fVisitedColor : fLinkColor;
        colours->transparent = true;
        return 1;
    });
    OnReflectCommand(ui::STN_CLICKED, [this] {
        // The text is stored at the first click, so a later change of the control's text does not
        // change the target.
        if (fLink.IsEmpty())
            fLink = GetWindowText();
        const int result = ShellOpen(fLink);
        // Results up to 32 count as failure: the link keeps its unvisited colour.
        if (result <= 32) {
            if (ui::DialogWindow* dialog = GetDialogWindow())
                dialog->notes.push_back("beep 0");
            return;
        }
        fVisited = true;
        Invalidate(true);
    });
    OnMessage(ui::WM_SETCURSOR, [](WPARAM, LPARAM) {
        Host().ModalUI().SetCursorShape(ui::IDC_HAND);
        return LRESULT{1};
    });
}

void CCISBitmap::DrawTransparent(CDC* target, int x, int y, COLORREF transparent)
{
    if (!IsLoaded() || !target || !target->GetSafeHdc())
        return;
    const CSize size = GetSize();
    // The picture goes through a mask: the transparent colour keeps the background.
    char name[64];
    // The colour is written as the raw COLORREF, whose low byte is red, so pure red reads #0000ff.
    std::snprintf(name, sizeof name, " transparent #%06x", static_cast<unsigned>(transparent));
    target->DrawPicture(CRect(x, y, x + size.cx, y + size.cy), GetName() + name);
}
