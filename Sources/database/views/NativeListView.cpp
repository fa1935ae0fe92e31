#include "database/views/NativeListView.h"

#include <algorithm>

#include "dialogs/ExternalDialog.h"

NativeListView::~NativeListView()
{
    // The wrapper was never registered as the window's object: it must not unregister one.
    fWrapper.m_hWnd = nullptr;
}

void NativeListView::Bind(ExternalDialog* dialog, int16_t itemId)
{
    fDialog = dialog;
    fWindow = nullptr;
    Attach(itemId);
}

void NativeListView::BindWindow(CWnd* window, int16_t itemId)
{
    fWindow = window;
    fDialog = nullptr;
    Attach(itemId);
}

CWnd* NativeListView::Owner() const { return fDialog ? static_cast<CWnd*>(fDialog) : fWindow; }

void NativeListView::Attach(int16_t itemId)
{
    fItemId = itemId;
    fColumnCount = 0;
    fControl = nullptr;
    fWrapper.m_hWnd = nullptr;
    CWnd* owner = Owner();
    CWnd* item = owner ? owner->GetDlgItem(itemId) : nullptr;
    if (!item || !item->m_hWnd || item->m_hWnd->kind != ui::EKind::ListView)
        return;
    fWrapper.m_hWnd = item->m_hWnd;
    fControl = &fWrapper;
}

void NativeListView::SetFullRowSelect()
{
    if (fControl)
        fControl->SetExtendedStyle(fControl->GetExtendedStyle() | ui::LVS_EX_FULLROWSELECT);
}

void NativeListView::AddColumn(const TXString& title, int width)
{
    if (!fControl)
        return;
    fControl->InsertColumn(fColumnCount, title, ui::LVCFMT_LEFT, width);
    ++fColumnCount;
}

void NativeListView::DeleteAllRows()
{
    if (fControl)
        fControl->DeleteAllItems();
}

int NativeListView::GetRowCount() const { return fControl ? fControl->GetItemCount() : 0; }

void NativeListView::AppendRow(const TXString& text0, const TXString* text1, const TXString* text2,
                               const TXString* text3, const TXString* text4, const TXString* text5,
                               const TXString* text6, const TXString* text7, const TXString* text8)
{
    if (!fControl)
        return;
    const int row = fControl->InsertItem(fControl->GetItemCount(), text0);
    const TXString* texts[] = {text1, text2, text3, text4, text5, text6, text7, text8};
    for (int k = 1; k <= 8; ++k)
        if (texts[k - 1])
            fControl->SetItemText(row, k, *texts[k - 1]);
}

TXString NativeListView::GetText(int row, int column, int length) const
{
    if (!fControl)
        return TXString();
    char buffer[kMaxText + 1] = {};
    const int limit = std::clamp(length, 0, kMaxText);
    const int n = fControl->GetItemText(row, column, buffer, limit + 1);
    return TXString(buffer, static_cast<size_t>(n));
}

int NativeListView::HitTestRow(ui::NMHDR* notification, LRESULT* result) const
{
    if (result)
        *result = 0;
    if (!fControl || !notification)
        return -1;
    // The click's height decides the row: any x on it would hit.
    CPoint point(reinterpret_cast<ui::NMITEMACTIVATE*>(notification)->ptAction);
    point.x = 2;
    return fControl->HitTest(point);
}

void NativeListView::SetDrawing(bool on)
{
    CWnd* owner = Owner();
    if (!owner)
        return;
    if (on)
        owner->UnlockWindowUpdate();
    else
        owner->LockWindowUpdate();
}

void NativeListView::SelectRow(int row)
{
    if (!fControl)
        return;
    const ui::UINT states = ui::LVIS_SELECTED | ui::LVIS_FOCUSED;
    if (row < 0) {
        for (int first = GetFirstSelectedRow(); first >= 0; first = GetFirstSelectedRow())
            fControl->SetItemState(first, 0, states);
        return;
    }
    fControl->SetFocus();
    fControl->SetItemState(row, states, states);
    fControl->EnsureVisible(row, false);
}

int NativeListView::GetFirstSelectedRow() const { return fControl ? fControl->GetNextItem(-1, ui::LVNI_SELECTED) : -1; }

int NativeListView::FindRow(const TXString& text) const
{
    if (!fControl)
        return -1;
    LVFINDINFO info;
    info.flags = ui::LVFI_STRING | ui::LVFI_WRAP;
    info.psz = text;
    return fControl->FindItem(&info, -1);
}

int NativeListView::CountSelectedRows() const { return fControl ? static_cast<int>(fControl->GetSelectedCount()) : 0; }

int NativeListView::BeginSelectionWalk()
{
    fSelectionCursor = GetFirstSelectedRow();
    return fSelectionCursor;
}

int NativeListView::NextSelectedRow()
{
    fSelectionCursor = fControl ? fControl->GetNextItem(fSelectionCursor, ui::LVNI_SELECTED) : -1;
    return fSelectionCursor;
}
