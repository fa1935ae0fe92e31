#include "dialogs/PopupMenu.h"

#include "dialogs/ExternalDialog.h"

CPopupMenu::CPopupMenu(int16_t baseCommandId, int menuResourceId)
    : fBaseCommandId(baseCommandId), fLastCommandId(baseCommandId), fMenu(std::make_unique<CMenu>())
{
    if (!fMenu->LoadMenu(menuResourceId))
        return;
    fPopup = fMenu->GetSubMenu(0);
    if (fPopup)
        fPopup->DeleteMenu(0, MF_BYPOSITION);  // the resource's placeholder
}

CPopupMenu::~CPopupMenu()
{
    if (fPopup)
        fPopup->DestroyMenu();
    if (fMenu)
        fMenu->DestroyMenu();
}

void CPopupMenu::AppendStringEntry(int controlStringId, bool checkMark)
{
    TXString text;
    ExternalDialog::AssignControlString(text, controlStringId);
    AppendEntry(text, checkMark);
}

void CPopupMenu::AppendEntry(const TXString& text, bool checkMark)
{
    ++fLastCommandId;
    if (!fPopup)
        return;
    fPopup->AppendMenu(MF_STRING, fLastCommandId, text);
    fPopup->CheckMenuItem(static_cast<UINT>(fLastCommandId), checkMark ? MF_CHECKED : MF_UNCHECKED);
}

void CPopupMenu::AppendFolderEntries(const TXString& folderPath)
{
    PopupMenuFiller filler(*this);
    filler.ProcessFolder(folderPath, 1);
}

void CPopupMenu::AppendSeparator()
{
    if (fPopup)
        fPopup->AppendMenu(MF_SEPARATOR);
}

void CPopupMenu::Track(int /*unused*/, CWnd* parent, int16_t& index, TXString& text)
{
    CPoint at;
    GetCursorPos(&at);
    const int command = fPopup ? fPopup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, parent) : 0;
    index = static_cast<int16_t>(command - fBaseCommandId - 1);
    // A dismissed menu answers its index with an empty text.
    text.Clear();
    if (command != 0 && fPopup) {
        fPopup->GetMenuString(static_cast<UINT>(command), text, MF_BYCOMMAND);
        if (text.GetLength() > 255)
            text = text.Left(255);
    }
}
