/*
 * Puts the shared door handle page to work on the blind front of the dialog's node. The page code
 * asks this class which element it edits, whether there are two leaves and which frame they have;
 * the answers come from the dialog, with a fallback where there is none. The constructor sets the
 * page up, loads it and then wires the handle tree and the page's own commands.
 */
#include "unitdialogs/frontpanels/BlindFrontHandleTab.h"

#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"

BlindFrontHandleTab::BlindFrontHandleTab(BlindFrontDialog* dialog)
    : BlindFrontDialogTab(kTemplate, dialog), DoorHandlePage(static_cast<DialogTab&>(*this))
{
    // Setup comes before the first load and takes the node from the dialog; without a dialog it
    // gets null, and Element then answers null too.
    Setup(fUnit, dialog ? dialog->GetNode() : nullptr);
    LoadFromCabinet(fUnit);
    BeginMessageMap();
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { OnListSelectionChanged(); });
    // A folder of handles shows whether it is open.
    OnNotifyCode(kTree, ui::TVN_ITEMEXPANDED,
                 [this](ui::NMHDR* n, LRESULT* r) { GetPreview().GetSymbolList().OnTreeItemExpanded(n, r); });
    for (PanelCommand& c : Commands())
        OnCommandId(c.control, c.code, std::move(c.action));
}

FrontElement* BlindFrontHandleTab::Element() const
{
    return fDialog && fDialog->GetNode() ? &fDialog->GetNode()->GetBlindFront() : nullptr;
}

bool BlindFrontHandleTab::IsTwoLeaves() const { return fDialog && fDialog->IsTwoBlindFronts(); }
char BlindFrontHandleTab::FrameLetter() const { return fDialog ? fDialog->GetFrameKindLetter() : 'N'; }
int BlindFrontHandleTab::FrameKind() const { return fDialog ? fDialog->GetFrameTabKind() : 0; }
bool BlindFrontHandleTab::DialogUsesDocumentDefaults() const { return fDialog && fDialog->UsesDocumentDefaults(); }

int BlindFrontHandleTab::GetElementPositionType() const
{
    return ToPairedBlindFrontPositionType(fLeaf1.GetSelectedType(), IsTwoLeaves());
}

bool BlindFrontHandleTab::InitDialog()
{
    InitControls(fFirstShow);
    fFirstShow = false;
    return false;
}

void BlindFrontHandleTab::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    // The blind-front dialog's own controls do not follow the handle.
    UpdatePageControls(true);
    // Comes after UpdatePageControls so that the disabled state is the one that stays.
    if (DialogUsesDocumentDefaults())
        EnableControls(false);
}

void BlindFrontHandleTabDocPref::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    HideForDocumentDefaults();
}
