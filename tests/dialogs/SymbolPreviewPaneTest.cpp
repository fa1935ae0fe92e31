// The symbol preview pane of the chooser dialogs: which of the dialog's items redraw the preview.

#include <gtest/gtest.h>

#include <string>

#include "DialogsFixture.h"
#include "PreviewPaneDialog.h"
#include "host/document/HostDrawing.h"

namespace {

using SymbolPreviewPaneTest = DialogsFixture;

// Only the pane's own three items redraw it, each with what the popups show then: by the symbol's name
// and by the chooser's symbol info alike.
TEST_F(SymbolPreviewPaneTest, ThePanesOwnItemsRedrawTheSymbol)
{
    host().drawing().CreateSymbolDefinition("Knob", nullptr);
    AttachedPreviewPane attached;
    PaneDialog& holder = attached.holder;
    SymbolPreviewPane& pane = attached.pane;
    const auto shown = [&] {
        return userInterface()
            .layoutDialogs()
            .FindWindow(holder.GetDialogId())
            ->FindDescendant(SymbolPreviewPane::kDisplay)
            ->image.bytes();
    };
    const struct {
        int32_t item;
        int16_t renderIndex, viewIndex;  // what the popups show before the item changes
        bool previewOn;
        std::string shown;
    } steps[] = {
        {SymbolPreviewPane::kShowPreview, 0, 0, true, "symbol \"Knob\" render mode 0 view 3"},
        {SymbolPreviewPane::kRenderMode, 4, 0, true, "symbol \"Knob\" render mode 5 view 3"},  // "Shaded"
        {SymbolPreviewPane::kViewMode, 4, 4, true, "symbol \"Knob\" render mode 5 view 7"},    // "Top"
        {SymbolPreviewPane::kGroup, 1, 0, true, "symbol \"Knob\" render mode 5 view 7"},       // not the pane's
        {SymbolPreviewPane::kRenderMode, 1, 0, true, "symbol \"Knob\" render mode 2 view 3"},
        {SymbolPreviewPane::kShowPreview, 1, 0, false, ""},
    };
    SymbolInfo info("Bins", "Nord");
    info.SetSymbolName("Knob");
    for (const bool byInfo : {false, true})
        for (const auto& step : steps) {
            holder.SelectChoice(SymbolPreviewPane::kRenderMode, step.renderIndex);
            holder.SelectChoice(SymbolPreviewPane::kViewMode, step.viewIndex);
            holder.SetItemChecked(SymbolPreviewPane::kShowPreview, step.previewOn);
            if (byInfo)
                pane.OnItemChangedForInfo(holder, step.item, info);
            else
                pane.OnItemChanged(holder, step.item, "Knob");
            EXPECT_EQ(step.shown, shown()) << byInfo << " " << step.item << " " << step.renderIndex << " "
                                           << step.viewIndex;
        }

    // A hatch is shown through a temporary symbol, and a symbol after it as itself again.
    host().drawing().CreateHatch("Stripes");
    holder.SetItemChecked(SymbolPreviewPane::kShowPreview, true);
    pane.OnItemChanged(holder, SymbolPreviewPane::kShowPreview, "Stripes");
    EXPECT_EQ("symbol \"LWPREVIEW\" render mode 2 view 3", shown());
    pane.OnItemChanged(holder, SymbolPreviewPane::kShowPreview, "Knob");
    EXPECT_EQ("symbol \"Knob\" render mode 2 view 3", shown());
}

}  // namespace
