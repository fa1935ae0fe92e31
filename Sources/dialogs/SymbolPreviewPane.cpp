/*
 * Runs the preview block of a dialog: it creates the items, keeps their state and shows a symbol
 * in the display item. CreateItems belongs to building the layout; Attach follows once the dialog
 * has its id, and fills the popups. The check box and popups are mirrored in members by ReadState
 * and WriteState, and the preferences go through the same members. ShowSymbol takes an object that
 * is in the document, while ShowSymbolInfo first imports a library symbol and then uses
 * ShowSymbol.
 */
#include "dialogs/SymbolPreviewPane.h"

#include "hostobjects/objects/LibraryImport.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/LayoutManagerDialog.h"
#include "hostobjects/objects/VWResourceList.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kListLayoutHelpTexts = 12038;
constexpr int16_t kLayoutMarker = 105;

}  // namespace

void SymbolPreviewPane::SetModes(int16_t renderModeIndex, int16_t viewIndex)
{
    // These are positions in the popups, not host codes. They reach the controls only through
    // Attach or WriteState.
    fRenderModeIndex = renderModeIndex;
    fViewIndex = viewIndex;
}

void SymbolPreviewPane::SetPreviewSize(int16_t width, int16_t height)
{
    // The size is read only in CreateItems, so a later call does not resize an existing display.
    fWidth = width;
    fHeight = height;
}

int16_t SymbolPreviewPane::CreateItems(int32_t dialogId)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateGroupBox(dialogId, kGroup, TXString(), true);
    layouts.CreateCheckBox(dialogId, kShowPreview, GetDialogControlString(kCtlShowPreview));
    layouts.SetFirstGroupItem(dialogId, kGroup, kShowPreview);
    layouts.CreatePullDownMenu(dialogId, kRenderMode, 25);
    layouts.SetBelowItem(dialogId, kShowPreview, kRenderMode, 0, 0);
    layouts.CreatePullDownMenu(dialogId, kViewMode, 25);
    layouts.SetBelowItem(dialogId, kRenderMode, kViewMode, 0, 0);
    layouts.CreateSymbolDisplay(dialogId, kDisplay, TXString(), fWidth, fHeight, 5, 5, 7);
    layouts.SetBelowItem(dialogId, kViewMode, kDisplay, 0, 0);
    for (int16_t item : {kDisplay, kRenderMode, kViewMode})
        layouts.AlignItemEdge(dialogId, item, kAlignRightEdge, kLayoutMarker, 0);
    const int16_t help[][2] = {{kShowPreview, 23481}, {kRenderMode, 23482}, {kViewMode, 23483}, {kDisplay, 23484}};
    for (const auto& h : help)
        layouts.SetHelpText(dialogId, h[0], GetDialogResourceString(kListLayoutHelpTexts, h[1]));
    return kGroup;
}

void SymbolPreviewPane::Attach(LayoutManagerDialog& dialog)
{
    Reattach(dialog, ObjectType::kSymbolDefinition);
    fRenderModes.Bind(dialog.GetDialogId());
    fViews.Bind(dialog.GetDialogId());
    // The popups are emptied before they are filled, so that attaching again does not add the
    // entries twice.
    dialog.RemoveChoices(kRenderMode);
    dialog.RemoveChoices(kViewMode);
    fRenderModes.Fill(kRenderMode, fRenderModeIndex);
    fViews.Fill(kViewMode, fViewIndex);
}

void SymbolPreviewPane::Reattach(LayoutManagerDialog& dialog, int16_t hostType)
{
    // The old control is released here. The new one starts unattached and would ignore show calls
    // without the Attach that follows.
    fDisplay = CreateResourceDisplayControl(hostType);
    fDisplay->Attach(dialog.GetDialogId(), kDisplay, TXString());
}

void SymbolPreviewPane::ReadState(LayoutManagerDialog& dialog)
{
    fShowPreview = dialog.IsItemChecked(kShowPreview);
    fRenderModeIndex = dialog.GetSelectedChoiceIndex(kRenderMode);
    fViewIndex = dialog.GetSelectedChoiceIndex(kViewMode);
}

void SymbolPreviewPane::WriteState(LayoutManagerDialog& dialog)
{
    dialog.SetItemChecked(kShowPreview, fShowPreview);
    dialog.SelectChoice(kRenderMode, fRenderModeIndex);
    dialog.SelectChoice(kViewMode, fViewIndex);
}

void SymbolPreviewPane::WritePreferences(LayoutManagerDialog& dialog, DialogPreferencesWriter& writer)
{
    // The controls are read first, so the dialog's items must still exist when the preferences are
    // written.
    ReadState(dialog);
    writer.SetBool("ShowPreview", fShowPreview);
    writer.SetShort("RenderMode", fRenderModeIndex);
    writer.SetShort("ViewMode", fViewIndex);
}

void SymbolPreviewPane::ReadPreferences(LayoutManagerDialog&, DialogPreferencesReader& reader)
{
    // Only the members change here; WriteState or Attach has to follow for the popups, and
    // WriteState for the check box.
    fShowPreview = reader.GetBool("ShowPreview", true);
    fRenderModeIndex = reader.GetShort("RenderMode", 8);
    fViewIndex = reader.GetShort("ViewMode", 6);
}

void SymbolPreviewPane::ShowSymbol(LayoutManagerDialog& dialog, const TXString& symbolName)
{
    if (!fDisplay)
        Reattach(dialog, ObjectType::kSymbolDefinition);
    if (symbolName.IsEmpty() || !fShowPreview) {
        fDisplay->ClearWith(0, fViewIndex);
        return;
    }
    // The host gets codes, looked up from the selected text, because positions and codes differ:
    // the default render modes skip code 1, so their second entry is code 2.
    const int16_t renderMode = fRenderModes.GetCode(dialog.GetSelectedChoiceText(kRenderMode));
    const int16_t view = fViews.GetCode(dialog.GetSelectedChoiceText(kViewMode));
    IHostDocument& doc = Host().Document();
    MCObjectHandle object = doc.GetNamedObject(symbolName);
    if (!object) {
        fDisplay->ClearWith(0, fViewIndex);
        return;
    }
    // The control is replaced only when the object's type is not the one it handles, for example
    // when a texture follows a symbol. Showing several symbols in a row keeps the same control.
    if (!fDisplay->HandlesType(doc.GetObjectType(object)))
        Reattach(dialog, doc.GetObjectType(object));
    fDisplay->Show(object, renderMode, view);
}

void SymbolPreviewPane::ShowSymbolInfo(LayoutManagerDialog& dialog, const SymbolInfo& info)
{
    ReadState(dialog);
    dialog.EnableItem(kRenderMode, fShowPreview);
    dialog.EnableItem(kViewMode, fShowPreview);
    // Without this test each call with the same symbol would import it again. The popups are
    // enabled or disabled before it, so they follow the check box even when the symbol is
    // unchanged.
    if (!info.Differs(fShown))
        return;
    if (info.IsComplete() && fShowPreview) {
        // The preview's import goes again afterwards, with the classes and resources it brought along;
        // what the document held before stays.
        VWResourceSnapshot before;
        // The snapshot has to be taken before the import and the symbol shown inside this block,
        // because ShowSymbol looks it up by name in the document.
        ImportChosenSymbol(info, TXString());
        ShowSymbol(dialog, info.GetSymbolName());
    } else {
        if (!fDisplay)
            Reattach(dialog, ObjectType::kSymbolDefinition);
        fDisplay->ClearWith(0, fViewIndex);
    }
    // The info is remembered after clearing too, so an incomplete symbol, or one met with the
    // preview off, is not handled again until something differs.
    fShown = info;
}

void SymbolPreviewPane::OnItemChanged(LayoutManagerDialog& dialog, int32_t item, const TXString& symbolName)
{
    if (item != kShowPreview && item != kRenderMode && item != kViewMode)
        return;
    // ShowSymbol tests the stored check box state, so the controls are read before it runs.
    ReadState(dialog);
    ShowSymbol(dialog, symbolName);
}

void SymbolPreviewPane::OnItemChangedForInfo(LayoutManagerDialog& dialog, int32_t item, const SymbolInfo& info)
{
    if (item != kShowPreview && item != kRenderMode && item != kViewMode)
        return;
    // A new mode or check box state leaves the info itself unchanged, and ShowSymbolInfo would
    // return early. Forgetting the shown symbol makes it differ again and so forces the redraw.
    fShown = SymbolInfo();
    ShowSymbolInfo(dialog, info);
}
