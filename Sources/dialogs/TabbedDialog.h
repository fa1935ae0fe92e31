#pragma once
// Tabbed framework dialogs: the dialog owns one page per tab and passes every life-cycle step on to
// all of them, so a concrete dialog writes only its pages' own operations.

#include <cstdint>
#include <vector>

#include "dialogs/ExternalDialog.h"
#include "dialogs/XPTabCtrl.h"

class CabinetUnit;
class CTabbedDialog;

class DialogTab : public ExternalDialog {
public:
    DialogTab(IHost* hostContext, int templateId, CTabbedDialog* tabbedDialog);
    ~DialogTab() override = default;

    bool OnInitDialog() override;
    void Refresh() override {}
    void EnableControls(bool /*enable*/) override {}

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnShown() {}
    virtual void LoadFromCabinet(CabinetUnit* /*unit*/) {}

    void EnablePictureItem(PictureItem* item, bool enable);
};

class CTabbedDialog : public ExternalDialog, public TabSelectionOwner {
public:
    // Tag of the preference operations that visit every page (the page operations of the base take
    // only the reader or writer).
    struct AllTabs {};

    CTabbedDialog(IHost* hostContext, int templateId, CabinetUnit* unit, CWnd* parent = nullptr);
    ~CTabbedDialog() override;

    void OnCancel() override { ExternalDialog::OnCancel(); }
    void Draw(CDC* dc) override;
    void ReadControls() override;
    bool HasInputError() override;
    void ShowAllValues() override;
    void ShowValues() override { ShowAllValuesAndFirstTab(); }
    void StoreValues() override;
    void UpdateControls() override {}
    void OnPresetApplied() override;

    virtual void LoadFromCabinet(CabinetUnit* unit);
    virtual void SetModified(bool modified) { fModified = modified; }
    virtual int DeleteAllTabs();
    virtual void AddTab(int position, DialogTab* page);
    virtual DialogTab* GetCurrentTab();
    using ExternalDialog::ReadPreferences;
    using ExternalDialog::WritePreferences;
    virtual void ReadPreferences(LWFileReader& reader, AllTabs);
    virtual void WritePreferences(LWFileWriter& writer, AllTabs);
    void SelectTab(int index) override;
    virtual int InitAllTabs();
    virtual int UpdateAllTabs();
    virtual int DisableAllTabs();
    virtual int EnableAllTabs();
    virtual int SelectTabByPage(DialogTab* page);
    virtual void SelectTabAndControl(int index);
    virtual CXPTabCtrl* GetTabControl() { return nullptr; }

    void ShowAllValuesAndFirstTab();
    int GetTabCount() const { return static_cast<int>(fPages.size()); }
    CabinetUnit* GetCabinetUnit() const { return fUnit; }
    void NotifyCurrentTabShown();
    bool IsModified() const { return fModified; }
    int16_t GetCurrentIndex() const { return fCurrent; }
    // The page at the index clamped into the array (which must not be empty).
    DialogTab* GetTab(int index) const;

private:
    template <typename F> void ForEachPage(F&& f)
    {
        for (DialogTab* page : fPages)
            if (page)
                f(*page);
    }

    CabinetUnit* fUnit;
    std::vector<DialogTab*> fPages;
    int16_t fCurrent = -1;
    bool fModified = false;
};
