/*
 * Runs the connector choice for one end of a division board and keeps its distance field, fittings
 * text and picture in step with the fitting list. The control ids are set first, then the button
 * and picture are created; after that the distance travels between fValue and the edit field
 * through ReadValue and WriteValue. Both dialog routes, over the preferences with id -1 or over a
 * node with its own id, set thicknesses and recesses and end in RunAndTakeReference, which decides
 * whether the distance is replaced.
 */
#include "unitdialogs/fronteditor/FrontaufteilungsBeschlaegeHelper.h"

#include <algorithm>
#include <cmath>

#include "dialogs/TabbedDialog.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"

namespace {

constexpr int kIconConnectors = 12051;
// The connector dialog's usage and width of front-division boards.
constexpr int32_t kDivisionUsage = 9, kDivisionWidth = 120;
constexpr int16_t kStopPictures[4] = {31417, 31418, 31419, 31420};

// RunAndTakeReference calls this before and after the dialog to see whether the connector changed.
// An end with no record gives an empty string, so the comparison needs no null check.
TXString ConnectorOrderNumber(FittingList& list, int32_t nodeId, char end)
{
    const FittingRecord* r = list.Find(kCodeFAUF, nodeId, end, 0);
    return r ? r->GetOrderNumber() : TXString();
}

}  // namespace

void FAPrefBeschlaegePosBodenDialogItem::OnClick()
{
    if (fHelper)
        fHelper->ToggleMeasuringSide();
}

FrontaufteilungsPrefBeschlaegeHelper::FrontaufteilungsPrefBeschlaegeHelper(FittingList& list, DialogTab* tab,
                                                                           CabinetUnit* unit, char end)
    : fList(list), fTab(tab), fUnit(unit), fEnd(end)
{
}

FrontaufteilungsPrefBeschlaegeHelper::~FrontaufteilungsPrefBeschlaegeHelper() = default;

void FrontaufteilungsPrefBeschlaegeHelper::SetControls(int valueId, int descriptionId, int buttonId, int pictureId)
{
    fValueId = valueId;
    fDescriptionId = descriptionId;
    fButtonId = buttonId;
    fPictureId = pictureId;
}

void FrontaufteilungsPrefBeschlaegeHelper::SetPictures(int16_t leftTop, int16_t rightTop, int16_t leftBottom,
                                                       int16_t rightBottom)
{
    fPictures[0] = leftTop;
    fPictures[1] = rightTop;
    fPictures[2] = leftBottom;
    fPictures[3] = rightBottom;
}

// Reads the button and picture ids, so SetControls has to come first; until then both are 0. The
// item is kept as a plain pointer for EnableControls and is not deleted by this class.
void FrontaufteilungsPrefBeschlaegeHelper::CreatePictureItem()
{
    if (!fTab)
        return;
    fTab->AttachIconButton(fButton, fButtonId, kIconConnectors);
    fPictureItem = new FAPrefBeschlaegePosBodenDialogItem(fTab, fPictureId, this);
    fTab->AddPictureItem(fPictureItem);
}

void FrontaufteilungsPrefBeschlaegeHelper::ReadValue()
{
    if (!fTab)
        return;
    const double value = fTab->GetEditReal(fValueId);
    // An infinite or NaN entry becomes 0, so none gets from the field into fValue.
    fValue = std::isfinite(value) ? value : 0;
}

void FrontaufteilungsPrefBeschlaegeHelper::WriteValue()
{
    if (!fTab)
        return;
    fTab->SetItemText(fValueId, TGSDialog::FormatLength(fValue));
    fTab->Refresh();
    // The id -1 selects the preferences' records; the text of a node needs RefreshDescription with
    // that node's id.
    RefreshDescription(-1);
}

void FrontaufteilungsPrefBeschlaegeHelper::ToggleMeasuringSide()
{
    // A side other than 'o' turns into 'o'. Only the reference side changes: the distance keeps
    // its number and is not converted to the other edge.
    fMeasuringSide = fMeasuringSide == 'o' ? 'u' : 'o';
    if (fTab) {
        fTab->Refresh();
        fTab->OnValueChanged();
    }
}

int16_t FrontaufteilungsPrefBeschlaegeHelper::PictureId(bool alternative) const
{
    // Both sets share the order left top, right top, left bottom, right bottom: end 'r' measured
    // from 'u' takes index 3, by default 31202. An end other than 'l' or 'r' takes index 0
    // whatever the side.
    const int16_t* set = alternative ? kStopPictures : fPictures;
    const bool bottom = fMeasuringSide == 'u';
    if (fEnd == 'l')
        return set[bottom ? 2 : 0];
    if (fEnd == 'r')
        return set[bottom ? 3 : 1];
    return set[0];
}

void FrontaufteilungsPrefBeschlaegeHelper::DrawPicture(CDC* dc, int anchorId, bool alternative)
{
    if (fTab)
        fTab->DrawTransparentBitmap(dc, anchorId, fPictureId, PictureId(alternative));
}

void FrontaufteilungsPrefBeschlaegeHelper::EnableControls(bool enable)
{
    if (!fTab)
        return;
    for (int id : {fValueId, fPictureId, fDescriptionId, fButtonId})
        fTab->EnableItem(id, enable);
    fTab->EnablePictureItem(fPictureItem, enable);
}

void FrontaufteilungsPrefBeschlaegeHelper::RefreshDescription(int32_t nodeId)
{
    if (!fTab)
        return;
    TXString text;
    double reference = 0;
    fList.DescribeMatching(text, kCodeFAUF, nodeId, fEnd, reference);
    fTab->SetItemText(fDescriptionId, text);
}

bool FrontaufteilungsPrefBeschlaegeHelper::RunAndTakeReference(VerbinderDialog& dialog, char end, int32_t nodeId)
{
    // Has to be read before Run, because the dialog's tabs work on this same list and may replace
    // the record.
    const TXString before = ConnectorOrderNumber(fList, nodeId, end);
    const bool confirmed = dialog.Run();
    if (confirmed) {
        TXString text;
        // Starts from the current distance, not 0, because the lookup takes it by reference and
        // the result may go back into the field.
        double reference = fValue;
        fList.DescribeMatching(text, kCodeFAUF, nodeId, end, reference);
        // Only a new connector brings its own distance; the same one keeps what the user typed.
        if (!ConnectorOrderNumber(fList, nodeId, end).EqualNoCase(before.view()) && fTab) {
            fValue = reference;
            fTab->SetItemText(fValueId, TGSDialog::FormatLength(fValue));
        }
    }
    // Done after a cancel too, so the text matches the list in either case.
    RefreshDescription(nodeId);
    if (fTab)
        fTab->Refresh();
    return confirmed;
}

bool FrontaufteilungsPrefBeschlaegeHelper::OpenConnectorDialog(char end)
{
    if (!fUnit)
        return false;
    // The tabs and the filter are declared before the dialog that uses them, so they outlive it:
    // locals are destroyed in reverse order.
    VerbinderTabView connectors(fUnit, &fList, nullptr, kCodeFAUF, end, kDivisionUsage, kDivisionWidth);
    DuebelTabView dowels(fUnit, &fList, nullptr, kCodeFAUF, end, kDivisionUsage);
    VerbinderKFAFilter filter;
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(fUnit, &connectors, &dowels);
    // The dimensions of the preferences' partition, as the division's boards meet it.
    const FELWPreferences& p = *FELWPreferences::Instance();
    dialog.SetFirstThickness(p.MittelseiteDicke);
    if (end == ' ')
        dialog.SetSecondThickness(fUnit->GetLeftSideThickness());
    dialog.SetRecessFront(p.MittelseiteRuecksprungVorne);
    // The back allowance is added unless MittelseiteRWTeilung is 2: a recess of 10 with an
    // allowance of 16 gives 26, or 10 when it is 2.
    dialog.SetRecessBack(p.MittelseiteRuecksprungHinten +
                         (p.MittelseiteRWTeilung == 2 ? 0 : fUnit->GetBackDepthAllowance()));
    return RunAndTakeReference(dialog, end, -1);
}

bool FrontaufteilungsBeschlaegeHelper::OpenConnectorDialogForNode(char end, FrontNode* node)
{
    if (!fUnit || !node)
        return false;
    VerbinderTabView connectors(fUnit, &fList, node, kCodeFAUF, end, kDivisionUsage, kDivisionWidth);
    DuebelTabView dowels(fUnit, &fList, node, kCodeFAUF, end, kDivisionUsage);
    VerbinderKFAFilter filter;
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(fUnit, &connectors, &dowels);
    // Laid out along the board: positions kept for deeper boards count on its depth.
    dialog.SetJointLength(node->GetDividerDepth(*fUnit));
    // The joint length has to be set before this call, which adds the thicknesses and recesses and
    // then runs the dialog itself.
    return RunConnectorDialog(dialog, end, node);
}

bool FrontaufteilungsBeschlaegeHelper::RunConnectorDialog(VerbinderDialog& dialog, char end, FrontNode* node)
{
    if (!fUnit || !node)
        return false;
    const double allowance = fUnit->GetBackDepthAllowance();
    // The allowance rule of the preferences, applied per node through its mode. Divider and
    // neighbours go through the same rule, so their difference compares like with like.
    auto backOf = [&](const FrontNode& n) { return n.GetKindValue() + (n.GetMode() == 2 ? 0 : allowance); };
    const double front = node->GetFittingOffset(nullptr, nullptr);
    const double back = backOf(*node);
    // The boards the divider meets on its two sides: the carcass sides, or the dividers there. The
    // thinner one chooses the connectors; the set-backs count against the deeper-set of the dividers.
    double frontOther = 0, backOther = 0;
    // A side whose neighbour id is not positive, or is not found in the tree, keeps the carcass
    // side's thickness and contributes no set-back.
    double neighbour = fUnit->GetLeftSideThickness();
    const int32_t firstId = node->GetSideNeighbour1(), secondId = node->GetSideNeighbour2();
    if (const FrontNode* first = firstId > 0 ? node->FindInTreeById(firstId) : nullptr) {
        frontOther = first->GetFittingOffset(nullptr, nullptr);
        backOther = backOf(*first);
        neighbour = std::min(neighbour, first->GetThickness());
    }
    double second = fUnit->GetRightSideThickness();
    if (const FrontNode* other = secondId >= 1 ? node->FindInTreeById(secondId) : nullptr) {
        frontOther = std::max(frontOther, other->GetFittingOffset(nullptr, nullptr));
        backOther = std::max(backOther, backOf(*other));
        second = other->GetThickness();
    }
    neighbour = std::min(neighbour, second);
    dialog.SetFirstThickness(node->GetThickness());
    dialog.SetSecondThickness(neighbour);
    // Recesses are relative to the neighbours: a front offset of 20 between dividers set back 5
    // and 12 gives 20 - 12 = 8. A divider that stands further forward than its deeper-set
    // neighbour gives a negative value.
    dialog.SetRecessFront(front - frontOther);
    dialog.SetRecessBack(back - backOther);
    return RunAndTakeReference(dialog, end, node->GetId());
}
