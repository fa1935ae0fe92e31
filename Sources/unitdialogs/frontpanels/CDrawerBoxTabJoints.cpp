// The Box page's joints: the dowels of the front piece's and the back's joints with the sides, and their
// distances.
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"

#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Auszuege.h"
#include "fittings/connectors/DuebelDialog.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

// Keeps two joint distances, front and back, in step between the page's fields, the node and the
// pin records in the fitting list, which are found by code, node id and side. Loading takes
// thicknesses the page already holds as fallback, so those must be read first. Storing writes the
// fields to node and pins, while saving a preset writes them to the pins alone. The two button
// handlers share one editing routine, which differs by code, side and text control. Without a list
// or node, nothing is stored, edited or saved.
void CDrawerBoxTab::LoadJointDistances()
{
    // Half the thickness puts the joint in the middle of the piece: 18 gives 9. It stands unless a
    // pin record below supplies its own distance.
    fFrontJointDistance = fFrontThickness / 2;
    fBackJointDistance = fBackThickness / 2;
    FittingList* list = Fittings();
    if (!list || !fNode)
        return;
    if (const FittingRecord* pin = list->Find(kCodeDRVV, fNode->GetId(), 'f', 16))
        fFrontJointDistance = pin->GetReferenceDistance();
    if (const FittingRecord* pin = list->Find(kCodeDRVH, fNode->GetId(), 'h', 16))
        fBackJointDistance = pin->GetReferenceDistance();
    if (const FittingRecord* r = GetRunnerRecord()) {
        Auszuege runners;
        // If the article is not found in the table, the length limits keep their previous values.
        if (runners.FindById(r->GetArticleId())) {
            fMinBoxLength = runners.GetDouble(Auszuege::kShortest);
            fMaxBoxLength = runners.GetDouble(Auszuege::kLongest);
        }
    }
}

void CDrawerBoxTab::StoreJointDistances()
{
    FittingList* list = Fittings();
    if (!list || !fNode)
        return;
    const int32_t id = fNode->GetId();
    // Without a pin on this side the node's distance and mode stay untouched too.
    if (FittingRecord* pin = list->Find(kCodeDRVV, id, 'f', 16)) {
        fNode->SetFrontJointDistance(fFrontJointDistance);
        fNode->SetFrontJointDistanceMode(kJointDistanceMode);
        pin->SetReferenceDistance(fFrontJointDistance);
    }
    if (FittingRecord* pin = list->Find(kCodeDRVH, id, 'h', 16)) {
        fNode->SetBackJointDistance(fBackJointDistance);
        fNode->SetBackJointDistanceMode(kJointDistanceMode);
        pin->SetReferenceDistance(fBackJointDistance);
    }
    // Runs last, after the pin pointers above are done with, since it takes front joint records
    // out of the same list. The state comes from the check box itself, not from fFrontPiece.
    if (!GetCheck(kFrontPiece) && fDialog && fDialog->IsFrontWithoutDoublePanel())
        list->RemoveByText(kCodeDRVV, id, 16, FittingList::kAnySide, nullptr);
}

void CDrawerBoxTab::OnFrontJointFittingsClicked() { EditJointFittings(kCodeDRVV, 'f', kFrontJointText); }

void CDrawerBoxTab::OnBackJointFittingsClicked() { EditJointFittings(kCodeDRVH, 'h', kBackJointText); }

void CDrawerBoxTab::EditJointFittings(uint32_t code, char side, int textControl)
{
    FittingList* list = Fittings();
    if (!list || !fNode)
        return;
    // Brings the page's fields up to date first, because the thicknesses below are taken from
    // them.
    ReadControls();
    DuebelTabView view(fUnit, list, fNode, code, side, 2);
    DuebelDialog dialog(fUnit, &view);
    // The two recesses add up to 31 whatever the side thickness: 16 gives 9 and 22.
    dialog.SetRecessFront(fSideThickness / 2 + 1);
    dialog.SetRecessBack(30 - fSideThickness / 2);
    dialog.SetSecondThickness(side == 'f' ? fFrontThickness : fBackThickness);
    if (dialog.Run())
        ShowJointFittingsText(code, side, textControl);
}

void CDrawerBoxTab::ShowJointFittingsText(uint32_t code, char side, int textControl)
{
    FittingList* list = Fittings();
    TXString text;
    double reference = 0;
    // The reference distance handed over here is not used afterwards; only the text is shown.
    if (list && fNode)
        list->DescribeMatching(text, code, fNode->GetId(), side, reference);
    else
        text = GetDialogControlString(kCtlNoFittingAssigned);
    SetItemText(textControl, text);
}

void CDrawerBoxTab::RemoveJointFittings()
{
    if (FittingList* list = Fittings(); list && fNode) {
        list->RemoveMatching(kCodeDRVV, fNode->GetId(), FittingList::kAnySide);
        list->RemoveMatching(kCodeDRVH, fNode->GetId(), FittingList::kAnySide);
    }
    // Refreshed even when there was no list or node, in which case both texts say that no fitting
    // is assigned.
    ShowJointFittingsText(kCodeDRVV, 'f', kFrontJointText);
    ShowJointFittingsText(kCodeDRVH, 'h', kBackJointText);
}

void CDrawerBoxTab::SaveJointFittings(LWFileWriter& writer)
{
    FittingList* list = Fittings();
    if (!list || !fNode)
        return;
    // The pins get the page's distances before the saver is handed the list.
    if (FittingRecord* pin = list->Find(kCodeDRVV, fNode->GetId(), 'f', 16))
        pin->SetReferenceDistance(fFrontJointDistance);
    if (FittingRecord* pin = list->Find(kCodeDRVH, fNode->GetId(), 'h', 16))
        pin->SetReferenceDistance(fBackJointDistance);
    DuebelPresetSaver saver(writer, *list);
    saver.SetKeys(DuebelPresetKeys::DrawerBox());
    saver.SaveKeyed('f', kCodeDRVV, fNode->GetId(), TXString());
    saver.SaveKeyed('h', kCodeDRVH, fNode->GetId(), TXString());
}
