/*
 * Runs a dialog made of pages: the pages sit in one vector, and most steps simply visit the
 * non-null ones in tab order. Only one page is current; fCurrent holds its index and stays -1
 * until the first SelectTab. A page change goes through SelectTab, which takes the old page's
 * input before it brings up the new one. Pages have to be added with AddTab before anything
 * selects or asks for a page.
 */
#include "dialogs/TabbedDialog.h"

#include <algorithm>

DialogTab::DialogTab(IHost* hostContext, int templateId, CTabbedDialog* tabbedDialog)
    : ExternalDialog(hostContext, templateId, tabbedDialog, tabbedDialog)
{
}

bool DialogTab::OnInitDialog()
{
    // The tabbed dialog runs InitDialog of its pages itself (InitAllTabs).
    CDialog::OnInitDialog();
    EnableTabPageTexture(this);
    return true;
}

void DialogTab::EnablePictureItem(PictureItem* item, bool enable)
{
    if (!item)
        return;
    if (enable)
        item->Enable();
    else
        item->Disable();
}

CTabbedDialog::CTabbedDialog(IHost* hostContext, int templateId, CabinetUnit* unit, CWnd* parent)
    : ExternalDialog(hostContext, templateId, parent, nullptr), fUnit(unit)
{
}

// By this point a derived class's part is gone, so this runs the DeleteAllTabs of this class even
// where it is overridden.
CTabbedDialog::~CTabbedDialog() { DeleteAllTabs(); }

DialogTab* CTabbedDialog::GetTab(int index) const
{
    // With three pages last is 2, so index 7 gives page 2 and index -1 gives page 0.
    const int last = static_cast<int>(fPages.size()) - 1;
    return fPages[static_cast<size_t>(std::clamp(index, 0, last))];
}

void CTabbedDialog::Draw(CDC* dc)
{
    if (fCurrent < 0 || !dc)
        return;
    DialogTab* page = GetTab(fCurrent);
    if (!page)
        return;
    // The page draws in its own coordinates: on this dialog's surface they start where the page lies,
    // or its pictures would land over the dialog's own controls.
    CRect pageRect(0, 0, 0, 0);
    if (page->m_hWnd && m_hWnd) {
        page->GetWindowRect(&pageRect);
        ScreenToClient(&pageRect);
    }
    // A page lying at (10, 40) in the dialog gets the origin (-10, -40), so its own point (0, 0)
    // lands on (10, 40).
    const CPoint previous = dc->SetWindowOrg(-pageRect.left, -pageRect.top);
    page->Draw(dc);
    // The surface belongs to the caller, whose later drawing would be shifted if the old origin
    // did not come back.
    dc->SetWindowOrg(previous.x, previous.y);
}

void CTabbedDialog::ReadControls()
{
    ForEachPage([](DialogTab& page) { page.ReadControls(); });
}

bool CTabbedDialog::HasInputError()
{
    // The first page with an error wins; the pages after it are not asked.
    for (DialogTab* page : fPages)
        if (page && page->HasInputError())
            return true;
    return false;
}

void CTabbedDialog::ShowAllValues()
{
    ForEachPage([](DialogTab& page) { page.ShowValues(); });
}

void CTabbedDialog::ShowAllValuesAndFirstTab()
{
    // Values go out first because SelectTab reads the controls of the page it leaves; stale
    // controls would be read back into that page.
    ShowAllValues();
    SelectTab(0);
}

void CTabbedDialog::StoreValues()
{
    ForEachPage([](DialogTab& page) { page.StoreValues(); });
}

void CTabbedDialog::OnPresetApplied()
{
    if (fPages.empty())
        return;
    if (DialogTab* page = GetCurrentTab())
        page->OnPresetApplied();
}

void CTabbedDialog::LoadFromCabinet(CabinetUnit* unit)
{
    ForEachPage([unit](DialogTab& page) { page.LoadFromCabinet(unit); });
}

int CTabbedDialog::DeleteAllTabs()
{
    // A page may sit at two indexes; it is deleted once.
    while (!fPages.empty()) {
        DialogTab* page = fPages.back();
        fPages.pop_back();
        if (std::find(fPages.begin(), fPages.end(), page) == fPages.end())
            delete page;
    }
    return 0;
}

// The position is ignored and the page goes last. From here on the dialog owns it and
// DeleteAllTabs deletes it.
void CTabbedDialog::AddTab(int /*position*/, DialogTab* page) { fPages.push_back(page); }

DialogTab* CTabbedDialog::GetCurrentTab() { return GetTab(fCurrent < 0 ? 0 : fCurrent); }

void CTabbedDialog::ReadPreferences(LWFileReader& reader, AllTabs)
{
    ForEachPage([&reader](DialogTab& page) {
        page.ReadControls();
        page.ReadPreferences(reader);
        page.ShowValues();
        page.UpdateControls();
    });
}

void CTabbedDialog::WritePreferences(LWFileWriter& writer, AllTabs)
{
    ForEachPage([&writer](DialogTab& page) { page.WritePreferences(writer); });
}

void CTabbedDialog::SelectTab(int index)
{
    // Skipped on the first selection. Selecting the current index again runs both halves on the
    // same page.
    if (fCurrent >= 0) {
        DialogTab* old = GetTab(fCurrent);
        old->ReadControls();
        old->OnDeactivate();
    }
    DialogTab* page = GetTab(index);
    page->OnActivate();
    page->ShowValues();
    page->UpdateControls();
    page->OnShown();
    // Set last, so during the hooks above GetCurrentIndex still answers the old index.
    fCurrent = static_cast<int16_t>(index);
}

int CTabbedDialog::InitAllTabs()
{
    ForEachPage([](DialogTab& page) { page.InitDialog(); });
    return GetTabCount();
}

int CTabbedDialog::UpdateAllTabs()
{
    ForEachPage([](DialogTab& page) { page.UpdateControls(); });
    return GetTabCount();
}

int CTabbedDialog::DisableAllTabs()
{
    ForEachPage([](DialogTab& page) { page.EnableControls(false); });
    return GetTabCount();
}

int CTabbedDialog::EnableAllTabs()
{
    ForEachPage([](DialogTab& page) { page.EnableControls(true); });
    return GetTabCount();
}

int CTabbedDialog::SelectTabByPage(DialogTab* page)
{
    // The search goes on after a hit: a page held at indexes 0 and 2 ends up selected at 2.
    for (int i = 0; i < GetTabCount(); ++i)
        if (fPages[static_cast<size_t>(i)] == page)
            SelectTabAndControl(i);
    return GetTabCount();
}

void CTabbedDialog::SelectTabAndControl(int index)
{
    // SetSelectedTab only switches the page windows; the owner hears of user clicks alone.
    if (CXPTabCtrl* tabs = GetTabControl())
        tabs->SetSelectedTab(index);
    SelectTab(index);
}

void CTabbedDialog::NotifyCurrentTabShown() { GetCurrentTab()->OnShown(); }
