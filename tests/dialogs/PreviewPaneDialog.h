#pragma once
// A layout dialog holding only a symbol preview pane's items, for the pane's tests.

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/SymbolPreviewPane.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

class PaneDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override { return GetDialogId(); }
};

// A pane on a new layout of its own, attached, "Show Preview" ticked.
struct AttachedPreviewPane {
    AttachedPreviewPane()
    {
        holder.SetDialogId(Host().LayoutDialogs().CreateLayout("Pane", false, "OK", "Cancel"));
        pane.CreateItems(holder.GetDialogId());
        pane.Attach(holder);
        holder.SetItemChecked(SymbolPreviewPane::kShowPreview, true);
    }
    PaneDialog holder;
    SymbolPreviewPane pane;
};
