#include "dialogs/ExternalDialog.h"
#include "dialogs/LWComboBox.h"

#include <algorithm>
#include <cstring>

#include "core/settings/LWWinSystemInfo.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/HostFolders.h"
#include "dialogs/StaticLink.h"
#include "dialogs/TabbedDialog.h"
#include "core/text/ProductName.h"
#include "ui/DialogTemplate.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostModalUI.h"

namespace {

constexpr int16_t kListManual = 11650;
constexpr int16_t kManualPath = 20705;
constexpr int16_t kCtlDescription = 19425;
constexpr int kComboEditId = 1001;

TXString Cut255(const TXString& text) { return text.GetLength() > 255 ? text.Left(255) : text; }
TXString Cut511(const TXString& text) { return text.GetLength() > 511 ? text.Left(511) : text; }

}  // namespace

ExternalDialog::ExternalDialog(IHost* hostContext, int templateId, CWnd* parent, ExternalDialog* owner)
    : TGSDialog(hostContext, templateId, parent, owner), fOwnerDialog(owner)
{
    // Template texts come from the library's string table.
    static const bool resolverInstalled = [] {
        ui::SetTemplateTextResolver([](int textId, bool title) {
            return title ? GetDialogTitleString(static_cast<int16_t>(textId))
                         : GetDialogControlString(static_cast<int16_t>(textId));
        });
        return true;
    }();
    (void)resolverInstalled;
    const int32_t code = LWWinSystemInfo().GetEditionCode();
    fCursorShapesOff = code >= 55 && code != 64;
    BeginMessageMap();
    OnMessage(ui::WM_MOUSEMOVE, [this](WPARAM w, LPARAM l) {
        OnPictureMouseMove(static_cast<UINT>(w), ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l));
        return LRESULT{0};
    });
    OnMessage(ui::WM_SETCURSOR, [this](WPARAM w, LPARAM l) {
        return LRESULT{OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(w)), ui::LOWORD(static_cast<uintptr_t>(l)),
                                   ui::HIWORD(static_cast<uintptr_t>(l))) ? 1 : 0};
    });
    OnMessage(ui::WM_LBUTTONDOWN, [this](WPARAM w, LPARAM l) {
        OnPictureClick(static_cast<UINT>(w), ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l));
        return LRESULT{0};
    });
    OnMessage(ui::WM_PAINT, [this](WPARAM, LPARAM) {
        OnPaint();
        return LRESULT{0};
    });
    // F1 (WM_HELP) is wired where a dialog attaches its manual button or asks for it (WireHelpKey): others leave it alone.
}

ExternalDialog::~ExternalDialog() { fPictureItems.FreeAll(); }

bool ExternalDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitDialog();
    return false;
}

void ExternalDialog::OnCancel() { CDialog::OnCancel(); }

// ---------------------------------------------------------------------------------------------
// Help

TXString ExternalDialog::LoadHelpString(int stringId) { return GetControlString(static_cast<int16_t>(stringId)); }

CWnd* ExternalDialog::HelpFieldWindow()
{
    if (fHelpField != -1)
        return m_hWnd && m_hWnd->FindDescendant(fHelpField) ? GetDlgItem(fHelpField) : nullptr;
    return fOwnerDialog ? fOwnerDialog->HelpFieldWindow() : nullptr;
}

void ExternalDialog::SetHelpTextItem(int controlId, int stringId)
{
    fHelpOn = true;
    fHelpField = controlId;
    fHelpCurrent = -2;
    fHelpDefault = stringId == -1 ? TXString() : LoadHelpString(stringId);
    fHelpItems.clear();
    if (controlId != -1)
        SetDlgItemText(controlId, fHelpDefault);
}

void ExternalDialog::SetHelpActiveWhenHidden(int controlId, bool show)
{
    for (HelpItem& item : fHelpItems)
        if (item.control == controlId)
            item.showWhenHidden = show;
}

bool ExternalDialog::HelpItemHits(const HelpItem& item, CPoint screen)
{
    const auto hits = [&](int controlId) {
        ui::Window* w = m_hWnd ? m_hWnd->FindDescendant(controlId, true) : nullptr;
        return w && (w->IsVisibleOnScreen() || item.showWhenHidden) && w->WindowRectOnScreen().Contains(screen);
    };
    return hits(item.control) || (item.secondControl != -1 && hits(item.secondControl));
}

bool ExternalDialog::UpdateHelpText(CPoint screenPoint)
{
    CWnd* field = HelpFieldWindow();
    for (size_t i = 0; i < fHelpItems.size(); ++i) {
        HelpItem& item = fHelpItems[i];
        if (!HelpItemHits(item, screenPoint))
            continue;
        if (static_cast<int>(i) != fHelpCurrent) {
            if (!item.loaded) {
                item.text = LoadHelpString(item.stringId);
                item.loaded = true;
            }
            if (field)
                field->SetWindowText(ExpandProductName(item.text));
            fHelpCurrent = static_cast<int>(i);
        }
        return true;
    }
    if (fHelpCurrent != -1) {
        if (field)
            field->SetWindowText(fHelpDefault);
        fHelpCurrent = -1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Manual, cursor, pictures, paint

void ExternalDialog::ShowManual()
{
    TXString text = GetResourceString(kListManual, kManualPath);
    if (text.IsEmpty())
        return;
    TXString path = GetProgramFolder() + text;
    path.ReplaceChar('/', '\\');
    ShellOpen(path);
}

bool ExternalDialog::OnHelp()
{
    if (GetResourceString(kListManual, kManualPath).IsEmpty())
        return false;
    ShowManual();
    return Default() != 0;
}

void ExternalDialog::SetCursorShape(int shape)
{
    if (fCursorShapesOff)
        return;
    static const int kCursors[] = {6373,  ui::IDC_ARROW, ui::IDC_SIZEALL, ui::IDC_HAND, 7221, ui::IDC_SIZEWE,
                                   ui::IDC_SIZENS, 10103, 9414, 7220, 8208};
    if (shape < 0 || shape > 10)
        return;
    Host().ModalUI().SetCursorShape(kCursors[shape]);
}

bool ExternalDialog::OnPictureMouseMove(UINT, int x, int y)
{
    fHotSpotUnderMouse = fPictureItems.FindEnabledItemAt(x, y) >= 0;
    return fHotSpotUnderMouse;
}

int ExternalDialog::FindPictureItem(int x, int y) { return fPictureItems.FindItemAt(x, y); }

bool ExternalDialog::OnSetCursor(CWnd*, UINT, UINT)
{
    if (fHotSpotUnderMouse) {
        Host().ModalUI().SetCursorShape(ui::IDC_HAND);
        return true;
    }
    return Default() != 0;
}

void ExternalDialog::OnPictureClick(UINT, int x, int y) { fPictureItems.ClickAt(x, y); }

void ExternalDialog::OnPaint()
{
    CPaintDC dc(this);
    fPaintDC = &dc;
    Draw(&dc);
    fPaintDC = nullptr;
}

void ExternalDialog::AddPictureItem(PictureItem* item) { fPictureItems.Add(item); }

// ---------------------------------------------------------------------------------------------
// Controls

int ExternalDialog::SetItemText(int id, const TXString& text, bool selectAll)
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return 0;
    item->SetWindowText(text);
    if (selectAll)
        item->SendMessage(ui::EM_SETSEL, 0, -1);
    return 1;
}

void ExternalDialog::SetItemTextById(int stringId, int controlId)
{
    char buffer[256];
    LoadStringResource(buffer, kListControlTexts, static_cast<int16_t>(stringId));
    // A control text is plain text ("Create & Next"): its "&" is doubled so that a label or a button
    // shows it instead of taking it as the mark of a mnemonic.
    TXString text(buffer);
    text.ReplaceExact("&", "&&");
    SetItemText(controlId, text, false);
}

TXString ExternalDialog::GetItemText(int id)
{
    CWnd* item = GetDlgItem(id);
    return item ? Cut255(item->GetWindowText()) : TXString();
}

void ExternalDialog::GetItemTextBuffer(int id, char* buffer, int size)
{
    CWnd* item = GetDlgItem(id);
    if (!item || !buffer || size <= 0)
        return;
    const TXString text = item->GetWindowText();
    const size_t length = std::min(text.GetLength(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.c_str(), length);
    buffer[length] = 0;
}

void ExternalDialog::SetItemInt(int id, long value) { SetItemText(id, TXString::Formatted("%ld", value)); }

long ExternalDialog::GetItemInt(int id)
{
    TXString text = GetItemText(id);
    text.TrimLeft();
    return static_cast<long>(text.atoi());
}

void ExternalDialog::SetItemRealOrDash(int id, double value)
{
    SetItemText(id, value < 0 ? TXString("-") : FormatReal(value));
}

double ExternalDialog::GetItemRealOrDash(int id)
{
    const TXString text = GetItemText(id);
    if (text.IsEmpty() || text.EqualExact("-"))
        return 0;
    double value = 0;
    TGSDialog::GetEditReal(id, value, false);
    return value;
}

void ExternalDialog::SetItemDimensionOrDash(int id, double value)
{
    SetItemText(id, value < 0 ? TXString("-") : FormatLength(value));
}

double ExternalDialog::GetItemDimensionOrDash(int id)
{
    const TXString text = GetItemText(id);
    if (text.IsEmpty() || text.EqualExact("-"))
        return 0;
    return GetEditReal(id);
}

double ExternalDialog::GetEditReal(int id)
{
    double value = 0;
    TGSDialog::GetEditReal(id, value, true);
    return value;
}

int ExternalDialog::EnableItem(int id, bool enable)
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return 0;
    item->EnableWindow(enable);
    return 1;
}

void ExternalDialog::ShowItem(int id, bool show)
{
    if (CWnd* item = GetDlgItem(id))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ExternalDialog::SetItemReadOnly(int id, bool readOnly)
{
    if (CWnd* item = GetDlgItem(id))
        item->SendMessage(ui::EM_SETREADONLY, readOnly ? 1 : 0);
}

void ExternalDialog::FocusItem(int id, bool selectAll)
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return;
    item->SetFocus();
    if (selectAll)
        item->SendMessage(ui::EM_SETSEL, 0, -1);
}

int ExternalDialog::GetFocusedItemId()
{
    CWnd* focus = GetFocus();
    if (!focus || !focus->m_hWnd)
        return -1;
    if (focus->GetDlgCtrlID() == kComboEditId && focus->m_hWnd->parent)
        return focus->m_hWnd->parent->id;
    return focus->GetDlgCtrlID();
}

int ExternalDialog::GetCheck(int id) { return static_cast<int>(SendDlgItemMessage(id, ui::BM_GETCHECK)); }

void ExternalDialog::SetCheck(int id, bool checked)
{
    SendDlgItemMessage(id, ui::BM_SETCHECK, checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

int ExternalDialog::MoveItemBy(int id, int dx, int dy)
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return 0;
    CRect area = GetItemClientRect(id);
    InvalidateRect(&area, true);
    area.OffsetRect(dx, dy);
    item->MoveWindow(area, true);
    InvalidateRect(&area, true);
    return 1;
}

namespace {

constexpr int16_t kUnpreviewedType = 94;

// A host preview as a bitmap of the window runtime.
class PreviewBitmap : public CBitmap {
public:
    explicit PreviewBitmap(const ResourcePreview& preview)
    {
        fName = preview.picture;
        fSize = CSize(preview.width, preview.height);
    }
};

MCObjectHandle PreviewableResource(const TXString& name)
{
    MCObjectHandle resource = name.IsEmpty() ? nullptr : Host().Document().GetNamedObject(name);
    return resource && Host().Document().GetObjectType(resource) != kUnpreviewedType ? resource : nullptr;
}

}  // namespace

void ExternalDialog::DrawNamedResourcePreview(CDC* dc, int pictureId, int nameId)
{
    TXString name = GetItemText(nameId);
    ConvertTextToMacCharset(name);
    MCObjectHandle resource = PreviewableResource(name);
    if (!resource)
        return;
    ResourcePreview* preview = Host().Resources().CreateResourcePreview(resource, 128, 128);
    if (!preview)
        return;
    const CRect r = GetItemClientRect(pictureId);
    DrawBitmapHandleSized(dc, PreviewBitmap(*preview), r.left, r.top, r.Width(), r.Height());
    Host().Resources().ReleaseResourcePreview(preview);
}

void ExternalDialog::DrawResourcePreview(CDC* dc, int controlId, const TXString& name, int width, int height)
{
    MCObjectHandle resource = PreviewableResource(name);
    if (!resource)
        return;
    ResourcePreview* preview = Host().Resources().CreateResourcePreview(resource, static_cast<int16_t>(width),
                                                                        static_cast<int16_t>(height));
    if (preview && GetDlgItem(controlId)) {
        const CRect r = GetItemClientRect(controlId);
        DrawBitmapHandle(dc, PreviewBitmap(*preview), r.left, r.top);
    }
    Host().Resources().ReleaseResourcePreview(preview);
}

void ExternalDialog::PaintColorSwatch(CDC* dc, int targetId, int indexId)
{
    RGBColor color;
    const long index = GetItemInt(indexId);
    if (!dc || index < 0 || index > 255 || !Host().Document().ColorIndexToRGB(static_cast<int16_t>(index), color))
        return;
    dc->FillSolidRect(GetItemClientRect(targetId), ui::RGB(color.red >> 8, color.green >> 8, color.blue >> 8));
}

CRect ExternalDialog::GetItemClientRect(int id)
{
    CWnd* item = GetDlgItem(id);
    CRect r;
    if (!item)
        return r;
    item->GetWindowRect(&r);
    ScreenToClient(&r);
    return r;
}

CPoint ExternalDialog::GetItemOffset(int id)
{
    CWnd* item = GetDlgItem(id);
    if (!item || !m_hWnd)
        return CPoint(0, 0);
    CRect control, dialog;
    item->GetWindowRect(&control);
    GetWindowRect(&dialog);
    return CPoint(control.left - dialog.left, control.top - dialog.top);
}

void ExternalDialog::RedrawItem(int id, bool redraw)
{
    if (!redraw || !m_hWnd)
        return;
    if (!GetDlgItem(id))
        return;
    CRect area = GetItemClientRect(id);
    RedrawWindow(&area, RDW_ERASE | RDW_INTERNALPAINT | RDW_INVALIDATE);
}

void ExternalDialog::InvalidateArea(const CRect& rect, bool erase)
{
    fPartialRedrawPending = true;
    InvalidateRect(&rect, erase);
}

// ---------------------------------------------------------------------------------------------
// Combo boxes

void ExternalDialog::ClearCombo(int id)
{
    if (m_hWnd && m_hWnd->FindDescendant(id))
        SendDlgItemMessage(id, ui::CB_RESETCONTENT);
}

int ExternalDialog::AddComboEntry(int id, const TXString* text)
{
    if (!text)
        return -1;
    const TXString entry = Cut255(*text);
    return static_cast<int>(SendDlgItemMessage(id, ui::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&entry)));
}

int ExternalDialog::InsertComboEntry(int id, int index, const TXString* text)
{
    if (!text)
        return -1;
    const TXString entry = Cut255(*text);
    return static_cast<int>(SendDlgItemMessage(id, ui::CB_INSERTSTRING, static_cast<WPARAM>(index),
                                               reinterpret_cast<LPARAM>(&entry)));
}

int ExternalDialog::AddComboEntries(int id, const TXStringArray& strings)
{
    for (const TXString& s : strings)
        AddComboEntry(id, &s);
    return static_cast<int>(strings.GetSize());
}

int ExternalDialog::AddComboSeparator(int id)
{
    const TXString separator = GetCommonString(kCommonSeparator);
    return AddComboEntry(id, &separator);
}

int ExternalDialog::AddComboEntryUnique(int id, const TXString* text, bool sorted)
{
    if (!text)
        return -1;
    // Texts up to 511 characters here, so that a long entry is found again instead of added twice.
    const TXString wanted = Cut511(*text);
    const auto entry = [&](int index) {
        TXString entryText;
        SendDlgItemMessage(id, ui::CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entryText));
        return Cut511(entryText);
    };
    const int count = GetComboCount(id);
    for (int i = 0; i < count; ++i)
        if (entry(i).EqualExact(wanted.view()))
            return 0;
    if (sorted) {
        for (int i = 2; i < count; ++i)
            if (entry(i).CompareExact(wanted.view()) > 0)
                return static_cast<int>(SendDlgItemMessage(id, ui::CB_INSERTSTRING, static_cast<WPARAM>(i),
                                                           reinterpret_cast<LPARAM>(&wanted)));
    }
    return static_cast<int>(SendDlgItemMessage(id, ui::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&wanted)));
}

int ExternalDialog::GetComboCount(int id) { return static_cast<int>(SendDlgItemMessage(id, ui::CB_GETCOUNT)); }
int ExternalDialog::GetComboIndex(int id) { return static_cast<int>(SendDlgItemMessage(id, ui::CB_GETCURSEL)); }
void ExternalDialog::SelectComboIndex(int id, int index) { SendDlgItemMessage(id, ui::CB_SETCURSEL, static_cast<WPARAM>(index)); }

void ExternalDialog::SelectComboText(int id, const TXString& text)
{
    for (int i = GetComboCount(id) - 1; i >= 0; --i)
        if (GetComboTextString(id, i).EqualExact(text.view())) {
            SelectComboIndex(id, i);
            return;
        }
    SelectComboIndex(id, 0);
}

void ExternalDialog::SelectComboNumber(int id, long value) { SelectComboText(id, TXString::Formatted("%ld", value)); }

void ExternalDialog::GetComboText(int id, int index, char* buffer)
{
    if (!buffer)
        return;
    const TXString text = GetComboTextString(id, index);
    std::memcpy(buffer, text.c_str(), text.GetLength() + 1);
}

TXString ExternalDialog::GetComboTextString(int id, int index)
{
    TXString text;
    SendDlgItemMessage(id, ui::CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
    return Cut255(text);
}

void ExternalDialog::GetComboSelection(int id, int& index, TXString& text)
{
    text.Clear();
    index = GetComboIndex(id);
    if (index >= 0)
        text = GetComboTextString(id, index);
}

void ExternalDialog::AddComboBox(LWComboBox* comboBox)
{
    fComboBoxes.push_back(comboBox);
}

LWComboBox* ExternalDialog::FindComboBox(int16_t id) const
{
    for (LWComboBox* comboBox : fComboBoxes)
        if (comboBox && comboBox->GetId() == id)
            return comboBox;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Texts, buttons, drawing

void ExternalDialog::LoadControlText(char* buffer, int stringId)
{
    LoadStringResource(buffer, kListControlTexts, static_cast<int16_t>(stringId));
}

void ExternalDialog::LoadTitleText(int stringId, char* buffer)
{
    LoadStringResource(buffer, kListTitles, static_cast<int16_t>(stringId));
}

void ExternalDialog::AssignControlString(TXString& text, int stringId) { text = GetControlString(static_cast<int16_t>(stringId)); }

void ExternalDialog::GetCurrentFileDisplayName(TXString& name)
{
    TXString path = Host().Application().GetActiveDocumentPath();
    if (!path.IsEmpty())
        path += ":";
    const size_t slash = path.ReverseFind('\\');
    name = slash == TXString::npos ? path : path.Mid(slash + 1);
}

void ExternalDialog::FillClassCombo(int id)
{
    ClearCombo(id);
    IHostClasses& classes = Host().Classes();
    const int32_t count = classes.GetClassCount();
    for (int32_t index = 1; index < count; ++index) {
        TXString name = classes.GetClassName(index);
        if (name.IsEmpty())
            continue;
        name.Truncate(63);
        AddComboEntry(id, &name);
    }
    SelectComboIndex(id, 0);
}

TXString ExternalDialog::LoadControlString(int stringId)
{
    char buffer[256];
    LoadStringResource(buffer, kListControlTexts, static_cast<int16_t>(stringId));
    return TXString(buffer);
}

void ExternalDialog::SetTitleById(int stringId)
{
    char buffer[256];
    LoadStringResource(buffer, kListTitles, static_cast<int16_t>(stringId));
    SetWindowText(TXString(buffer));
}

void ExternalDialog::SetStandardTexts()
{
    SetItemTextById(kCtlCancel, ui::IDCANCEL);
    SetItemTextById(kCtlOK, ui::IDOK);
    SetItemTextById(kCtlDescription, kControlDescriptionFrame);
}

void ExternalDialog::FormatDimensionText(double value, TXString& text)
{
    SetItemText(GetValueAnchorId(), FormatLength(value));
    text = GetItemText(GetValueAnchorId());
}

void ExternalDialog::AttachManualButton(int controlId)
{
    if (!fManualButton.SubclassDlgItem(controlId, this))
        return;
    WireHelpKey();
    fManualButton.SetIconResource(kIconManual, 1, false);
    if (!Host().Environment().modifierKeys.shift)
        fManualButton.SetDrawToolbar(false);
}

void ExternalDialog::WireHelpKey()
{
    if (fHelpKeyWired)
        return;
    fHelpKeyWired = true;
    OnMessage(ui::WM_HELP, [this](WPARAM, LPARAM) { return LRESULT{OnHelp() ? 1 : 0}; });
}

void ExternalDialog::AttachIconButton(CXButtonXP& button, int controlId, int iconId)
{
    if (button.SubclassDlgItem(controlId, this))
        button.SetIconResource(iconId, 1, true);
}

void ExternalDialog::AttachThemedIconButton(CXButtonXP& button, int controlId, int iconId)
{
    if (!button.SubclassDlgItem(controlId, this))
        return;
    button.SetIconResource(iconId, 1, true);
    if (!Host().Environment().modifierKeys.shift)
        button.SetDrawToolbar(false);
}

void ExternalDialog::DrawBitmapHandle(CDC* dc, const CBitmap& bitmap, int x, int y)
{
    DrawBitmapHandleSized(dc, bitmap, x, y, bitmap.GetSize().cx, bitmap.GetSize().cy);
}

void ExternalDialog::DrawBitmapHandleSized(CDC* dc, const CBitmap& bitmap, int x, int y, int width, int height)
{
    if (!dc || !dc->GetSafeHdc() || !bitmap.IsLoaded())
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return;
    memory.SelectObject(&bitmap);
    dc->BitBlt(x, y, width, height, &memory, 0, 0, SRCCOPY);
}

void ExternalDialog::DrawBitmapNearItem(int controlId, int bitmapId, int x, int y)
{
    CWnd* item = GetDlgItem(controlId);
    if (!item || !m_hWnd || !m_hWnd->paintCanvas)
        return;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return;
    CRect control, dialog;
    item->GetWindowRect(&control);
    GetWindowRect(&dialog);
    CDC windowDC(m_hWnd->paintCanvas);
    DrawBitmapHandle(&windowDC, bitmap, control.left - dialog.left - 3 + x, control.top - dialog.top - 21 + y);
}

void ExternalDialog::DrawBitmapAtItem(CDC* dc, int controlId, int bitmapId)
{
    CCISBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return;
    const CPoint at = GetItemOffset(controlId);
    bitmap.DrawTransparent(dc, at.x, at.y, ui::RGB(255, 255, 255));
}

void ExternalDialog::DrawTransparentBitmap(CDC* dc, int controlA, int controlB, int bitmapId)
{
    if (bitmapId == 0)
        return;
    CCISBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return;
    const CPoint a = GetItemOffset(controlA);
    const CPoint b = GetItemOffset(controlB);
    bitmap.DrawTransparent(dc, b.x - a.x, b.y - a.y, ui::RGB(255, 255, 255));
    bitmap.DeleteObject();
}

// ---------------------------------------------------------------------------------------------

UpdatingGuard::UpdatingGuard(ExternalDialog* dialog) : fDialog(dialog)
{
    if (fDialog)
        fDialog->SetUpdating(true);
}

UpdatingGuard::UpdatingGuard(DialogTab* tab) : fTab(tab)
{
    if (fTab)
        fTab->SetUpdating(true);
}

UpdatingGuard::~UpdatingGuard()
{
    if (fDialog)
        fDialog->SetUpdating(false);
    if (fTab)
        fTab->SetUpdating(false);
    fDialog = nullptr;
    fTab = nullptr;
}

TXString ResourceStringList::GetString(int16_t index) const { return GetResourceString(fList, index); }
TXString ResourceStringList::GetDialogString(int16_t index) const { return GetDialogResourceString(fList, index); }
