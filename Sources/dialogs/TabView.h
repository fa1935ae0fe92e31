#pragma once
// One pane of a layout dialog: a group of items the pane creates, fills, reads and saves itself; the
// owning dialog shows it alone or adds it as a page of a tab control and calls its life-cycle hooks.

#include <cstdint>

class DialogPreferencesReader;
class DialogPreferencesWriter;
class LayoutManagerDialog;

class TabView {
public:
    TabView() = default;
    virtual ~TabView() = default;

    virtual void Init() {}
    // A null dialog keeps the previous owner.
    virtual void SetDialog(LayoutManagerDialog* dialog)
    {
        if (dialog)
            fDialog = dialog;
    }
    virtual void SetDialogId(int32_t id) { fDialogId = id; }
    virtual int32_t GetDialogId() { return fDialogId; }
    // The pane's group item, -1 when the owner knows it already.
    virtual int16_t CreatePane(int32_t /*dialogId*/) { return -1; }
    virtual void HandleEvent(int32_t& /*item*/) {}
    virtual void DispatchEvent(int32_t& item, intptr_t /*data*/) { HandleEvent(item); }
    virtual void InitItems() {}
    virtual void ReadItems() {}
    virtual void AfterSetup() {}
    virtual void LoadValues() {}
    virtual void SaveValues() {}
    virtual void SetEdgeBinding(int32_t /*dialogId*/, int16_t /*item*/, bool /*left*/, bool /*right*/, bool /*top*/,
                                bool /*bottom*/) {}
    virtual void AddToTabControl(int32_t /*dialogId*/, int16_t /*tabControl*/, int16_t /*group*/) {}
    virtual void ReadPreferences(DialogPreferencesReader& /*reader*/) {}
    virtual void WritePreferences(DialogPreferencesWriter& /*writer*/) {}

    LayoutManagerDialog* GetDialog() const { return fDialog; }

protected:
    LayoutManagerDialog* fDialog = nullptr;
    int32_t fDialogId = -1;
};
