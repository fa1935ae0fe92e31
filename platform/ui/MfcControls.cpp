// Dialogs and the common controls: buttons, combo boxes, image lists, tabs, sliders and list controls.

#include "ui/Mfc.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogTemplate.h"
#include "ui/MfcHelpers.h"
CDialog::CDialog(int templateId, CWnd* parent) : fTemplateId(templateId), fParent(parent)
{
    BeginMessageMap();
    OnCommandId(ui::IDOK, ui::BN_CLICKED, [this] { OnOK(); });
    OnCommandId(ui::IDCANCEL, ui::BN_CLICKED, [this] { OnCancel(); });
}

CDialog::~CDialog()
{
    if (fDialogWindow)
        DestroyDialogWindow();
}

bool CDialog::CreateDialogWindow()
{
    ui::DialogTemplate tmpl;
    std::string error;
    if (!ui::LoadDialogTemplate(fTemplateId, tmpl, &error))
        return false;
    fDialogWindow = ui::CreateDialogFromTemplate(tmpl);
    fDialogWindow->className = GetRuntimeClassName();
    fDialogWindow->owner = fParent ? fParent->m_hWnd : ui::HostMainWindow();
    Attach(fDialogWindow.get());
    fDialogWindow->client = this;
    return true;
}

void CDialog::DestroyDialogWindow()
{
    if (!fDialogWindow)
        return;
    if (m_hWnd)
        SendMessage(ui::WM_DESTROY);
    if (!fDialogWindow->modal)
        Host().ModalUI().ModelessClosed(fDialogWindow->Automation());
    Detach();
    fDialogWindow.reset();
}

intptr_t CDialog::DoModal()
{
    if (!CreateDialogWindow())
        return -1;
    ui::DialogWindow& dialog = *fDialogWindow;
    dialog.modal = true;
    const LRESULT focusDefault = SendMessage(ui::WM_INITDIALOG);
    (void)focusDefault;
    dialog.PumpPosted();
    intptr_t result = dialog.ended ? dialog.result : Host().ModalUI().RunModal(dialog.Automation());
    if (!dialog.ended)
        dialog.EndDialog(result);
    result = dialog.result;
    DestroyDialogWindow();
    return result;
}

bool CDialog::Create(int templateId, CWnd* parent)
{
    if (templateId)
        fTemplateId = templateId;
    if (parent)
        fParent = parent;
    if (!CreateDialogWindow())
        return false;
    // A page lives inside its parent window.
    if (fParent && fParent->m_hWnd) {
        // A page has no frame: its window is the template's client area.
        const ui::Rect client = fDialogWindow->ClientRect();
        ui::Rect& r = fDialogWindow->rect;
        r = {r.left, r.top, r.left + client.Width(), r.top + client.Height()};
        std::unique_ptr<ui::Window> owned(fDialogWindow.release());
        HWND page = fParent->m_hWnd->AddChild(std::move(owned));
        (void)page;
    }
    SendMessage(ui::WM_INITDIALOG);
    if (!fParent || !fParent->m_hWnd)
        Host().ModalUI().ShowModeless(fDialogWindow->Automation());
    return true;
}

void CDialog::EndDialog(intptr_t result)
{
    if (auto* dialog = dynamic_cast<ui::DialogWindow*>(m_hWnd))
        dialog->EndDialog(result);
}

bool CDialog::DestroyWindow()
{
    if (fDialogWindow) {
        DestroyDialogWindow();
        return true;
    }
    return CWnd::DestroyWindow();
}

void CDialog::OnOK() { EndDialog(ui::IDOK); }
void CDialog::OnCancel() { EndDialog(ui::IDCANCEL); }

bool CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == ui::WM_INITDIALOG) {
        // A map entry for WM_INITDIALOG wins over the virtual.
        if (CWnd::OnWndMsg(message, wParam, lParam, result))
            return true;
        *result = OnInitDialog() ? 1 : 0;
        return true;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

// ---------------------------------------------------------------------------------------------
// Controls

bool CButton::OnChildNotify(ui::Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == ui::WM_DRAWITEM) {
        DrawItem(reinterpret_cast<ui::DRAWITEMSTRUCT*>(lParam));
        *result = 1;
        return true;
    }
    return CWnd::OnChildNotify(window, message, wParam, lParam, result);
}

void CStatic::SetImage(const TXString& picture)
{
    if (m_hWnd) {
        m_hWnd->image = picture;
        m_hWnd->Invalidate();
    }
}

int CComboBox::AddString(const TXString& text)
{
    return static_cast<int>(SendMessage(ui::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&text)));
}
int CComboBox::InsertString(int index, const TXString& text)
{
    return static_cast<int>(SendMessage(ui::CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text)));
}
int CComboBox::DeleteString(int index) { return static_cast<int>(SendMessage(ui::CB_DELETESTRING, static_cast<WPARAM>(index))); }
void CComboBox::ResetContent() { SendMessage(ui::CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(ui::CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(ui::CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(ui::CB_SETCURSEL, static_cast<WPARAM>(index))); }
TXString CComboBox::GetLBText(int index) const
{
    TXString text;
    SendMessage(ui::CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
    return text;
}
int CComboBox::FindStringExact(const TXString& text) const
{
    return static_cast<int>(SendMessage(ui::CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&text)));
}
intptr_t CComboBox::GetItemData(int index) const { return SendMessage(ui::CB_GETITEMDATA, static_cast<WPARAM>(index)); }
int CComboBox::SetItemData(int index, intptr_t data)
{
    return static_cast<int>(SendMessage(ui::CB_SETITEMDATA, static_cast<WPARAM>(index), data));
}

bool CImageList::Create(int width, int height, UINT, int, int)
{
    fWidth = width;
    fHeight = height;
    fCreated = true;
    return true;
}

int CImageList::Add(const TXString& picture)
{
    fImages.push_back(picture);
    return static_cast<int>(fImages.size()) - 1;
}

const TXString& CImageList::GetImage(int index) const
{
    static const TXString none;
    return index >= 0 && index < static_cast<int>(fImages.size()) ? fImages[index] : none;
}

bool CImageList::Draw(CDC* dc, int index, CPoint at, UINT) const
{
    if (!dc || index < 0 || index >= static_cast<int>(fImages.size()))
        return false;
    dc->DrawPicture(CRect(at, CSize(fWidth, fHeight)), fImages[index]);
    return true;
}

int CTabCtrl::InsertItem(int index, const TXString& text, int image, intptr_t data)
{
    if (!m_hWnd)
        return -1;
    const int at = m_hWnd->InsertEntry(index, text, data);
    m_hWnd->entries[at].image = image;
    if (m_hWnd->current < 0)
        m_hWnd->current = 0;
    m_hWnd->Invalidate();
    return at;
}

bool CTabCtrl::GetItem(int index, TCITEM* item) const
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    item->text = m_hWnd->entries[index].text;
    item->image = m_hWnd->entries[index].image;
    item->lParam = m_hWnd->entries[index].data;
    return true;
}

bool CTabCtrl::SetItemData(int index, intptr_t data)
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    m_hWnd->entries[index].data = data;
    return true;
}

bool CTabCtrl::EnableItem(int index, bool enabled)
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    m_hWnd->entries[index].enabled = enabled;
    return true;
}

bool CTabCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return false;
    m_hWnd->entries.clear();
    m_hWnd->current = -1;
    return true;
}

int CTabCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(m_hWnd->entries.size()) : 0; }
int CTabCtrl::GetCurSel() const { return m_hWnd ? m_hWnd->current : -1; }
int CTabCtrl::SetCurSel(int index) { return static_cast<int>(SendMessage(ui::TCM_SETCURSEL, static_cast<WPARAM>(index))); }

bool CTabCtrl::GetItemRect(int index, CRect* rect) const
{
    if (!m_hWnd || index < 0 || index >= static_cast<int>(m_hWnd->entries.size()))
        return false;
    int x = 2;
    for (int i = 0; i < index; ++i)
        x += static_cast<int>(m_hWnd->entries[i].text.GetLength()) * 8 + 12;
    const int h = m_hWnd->ClientRect().Height();
    // A tab is as wide as its text, but never reaches past the control.
    const int w = std::max(0, std::min(static_cast<int>(m_hWnd->entries[index].text.GetLength()) * 8 + 12,
                                       m_hWnd->ClientRect().Width() - x));
    if (m_hWnd->style & ui::TCS_BOTTOM)
        *rect = CRect(x, h - 20, x + w, h);
    else
        *rect = CRect(x, 2, x + w, 22);
    return true;
}

int CTabCtrl::HitTest(CPoint clientPoint) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        if (GetItemRect(i, &r) && r.PtInRect(clientPoint))
            return i;
    }
    return -1;
}

void CTabCtrl::AdjustRect(bool larger, CRect* rect) const
{
    const int top = (m_hWnd && (m_hWnd->style & ui::TCS_BOTTOM)) ? 4 : 24;
    const int bottom = (m_hWnd && (m_hWnd->style & ui::TCS_BOTTOM)) ? 24 : 4;
    if (larger) {
        rect->left -= 4, rect->right += 4, rect->top -= top, rect->bottom += bottom;
    } else {
        rect->left += 4, rect->right -= 4, rect->top += top, rect->bottom -= bottom;
    }
}

CImageList* CTabCtrl::SetImageList(CImageList* list)
{
    CImageList* previous = fImageList;
    fImageList = list;
    return previous;
}

void CSliderCtrl::SetRange(int minimum, int maximum, bool)
{
    if (!m_hWnd)
        return;
    m_hWnd->minimum = minimum;
    m_hWnd->maximum = maximum;
    m_hWnd->position = std::clamp(m_hWnd->position, minimum, maximum);
}
int CSliderCtrl::GetPos() const { return m_hWnd ? m_hWnd->position : 0; }
void CSliderCtrl::SetTicFreq(int frequency)
{
    if (m_hWnd) {
        m_hWnd->tickFrequency = std::max(0, frequency);
        m_hWnd->Invalidate();
    }
}
void CSliderCtrl::SetPos(int position)
{
    if (m_hWnd)
        m_hWnd->position = std::clamp(position, m_hWnd->minimum, m_hWnd->maximum);
}

int CListCtrl::InsertColumn(int column, const TXString& header, int, int width)
{
    if (!m_hWnd)
        return -1;
    auto& columns = m_hWnd->columns;
    column = std::clamp(column, 0, static_cast<int>(columns.size()));
    ui::ListColumn c;
    c.header = header;
    c.width = width;
    columns.insert(columns.begin() + column, c);
    for (auto& row : m_hWnd->rows)
        if (static_cast<int>(row.cells.size()) >= column)
            row.cells.insert(row.cells.begin() + column, ui::ListCell());
    return column;
}

int CListCtrl::InsertItem(int row, const TXString& text)
{
    if (!m_hWnd)
        return -1;
    auto& rows = m_hWnd->rows;
    row = std::clamp(row, 0, static_cast<int>(rows.size()));
    ui::ListRow r;
    r.cells.resize(std::max<size_t>(1, m_hWnd->columns.size()));
    r.cells[0].text = text;
    rows.insert(rows.begin() + row, r);
    return row;
}

bool CListCtrl::SetItemText(int row, int column, const TXString& text)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()) || column < 0)
        return false;
    auto& cells = m_hWnd->rows[row].cells;
    if (static_cast<int>(cells.size()) <= column)
        cells.resize(column + 1);
    cells[column].text = text;
    return true;
}

TXString CListCtrl::GetItemText(int row, int column) const
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()) || column < 0 ||
        column >= static_cast<int>(m_hWnd->rows[row].cells.size()))
        return TXString();
    return m_hWnd->rows[row].cells[column].text;
}

int CListCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(m_hWnd->rows.size()) : 0; }

bool CListCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return false;
    m_hWnd->rows.clear();
    return true;
}

int CListCtrl::GetNextSelected(int after) const
{
    if (!m_hWnd)
        return -1;
    for (int r = after + 1; r < static_cast<int>(m_hWnd->rows.size()); ++r)
        if (m_hWnd->rows[r].selected)
            return r;
    return -1;
}

bool CListCtrl::SetItemSelected(int row, bool selected)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return false;
    m_hWnd->rows[row].selected = selected;
    return true;
}

int CListCtrl::GetItemText(int row, int column, char* buffer, int length) const
{
    if (!buffer || length <= 0)
        return 0;
    const TXString text = GetItemText(row, column);
    const int n = std::min(static_cast<int>(text.GetLength()), length - 1);
    std::memcpy(buffer, text.c_str(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

uint32_t CListCtrl::GetExtendedStyle() const { return m_hWnd ? m_hWnd->extendedStyle : 0; }

uint32_t CListCtrl::SetExtendedStyle(uint32_t style)
{
    if (!m_hWnd)
        return 0;
    const uint32_t previous = m_hWnd->extendedStyle;
    m_hWnd->extendedStyle = style;
    return previous;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return 0;
    const ui::ListRow& r = m_hWnd->rows[row];
    return ((r.selected ? ui::LVIS_SELECTED : 0u) | (r.focused ? ui::LVIS_FOCUSED : 0u)) & mask;
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return false;
    ui::ListRow& r = m_hWnd->rows[row];
    if (mask & ui::LVIS_SELECTED)
        r.selected = (state & ui::LVIS_SELECTED) != 0;
    if (mask & ui::LVIS_FOCUSED) {
        // One row has the focus.
        if (state & ui::LVIS_FOCUSED)
            for (ui::ListRow& other : m_hWnd->rows)
                other.focused = false;
        r.focused = (state & ui::LVIS_FOCUSED) != 0;
    }
    m_hWnd->Invalidate();
    return true;
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    if (!m_hWnd)
        return -1;
    for (int r = std::max(-1, start) + 1; r < static_cast<int>(m_hWnd->rows.size()); ++r)
        if (!(flags & ui::LVNI_SELECTED) || m_hWnd->rows[r].selected)
            return r;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    if (!m_hWnd)
        return 0;
    return static_cast<UINT>(std::count_if(m_hWnd->rows.begin(), m_hWnd->rows.end(),
                                           [](const ui::ListRow& r) { return r.selected; }));
}

bool CListCtrl::EnsureVisible(int row, bool)
{
    if (!m_hWnd || row < 0 || row >= static_cast<int>(m_hWnd->rows.size()))
        return false;
    const int visibleRows = std::max(1, (m_hWnd->rect.Height() - ui::kListHeaderHeight) / ui::kListRowHeight);
    if (row < m_hWnd->topRow)
        m_hWnd->topRow = row;
    else if (row >= m_hWnd->topRow + visibleRows)
        m_hWnd->topRow = row - visibleRows + 1;
    return true;
}

int CListCtrl::FindItem(const LVFINDINFO* info, int start) const
{
    if (!m_hWnd || !info || !(info->flags & ui::LVFI_STRING))
        return -1;
    const int count = static_cast<int>(m_hWnd->rows.size());
    const int first = std::max(-1, start) + 1;
    auto matches = [&](int r) { return GetItemText(r, 0) == info->psz; };
    for (int r = first; r < count; ++r)
        if (matches(r))
            return r;
    if (info->flags & ui::LVFI_WRAP)
        for (int r = 0; r < std::min(first, count); ++r)
            if (matches(r))
                return r;
    return -1;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    if (flags)
        *flags = ui::LVHT_NOWHERE;
    if (!m_hWnd || point.x < 0 || point.x >= m_hWnd->rect.Width() || point.y < ui::kListHeaderHeight)
        return -1;
    const int row = std::max(0, m_hWnd->topRow) + (point.y - ui::kListHeaderHeight) / ui::kListRowHeight;
    if (row >= static_cast<int>(m_hWnd->rows.size()))
        return -1;
    if (flags)
        *flags = ui::LVHT_ONITEM;
    return row;
}

