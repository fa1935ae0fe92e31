// The dialogs the connector page opens: the connector dialog of a position and the suspension bracket
// dialog.

#include "unitdialogs/back/CBackBoringTab.h"

#include "dialogs/LayoutManagerDialog.h"
#include "fittings/connectors/DuebelTabView.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "fittings/hardware/SuspensionBracketsDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/SchrankAufhaenger.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "unitdialogs/back/CBackTab.h"

namespace {

constexpr uint32_t kCodeBack = MakeTag('B', 'A', 'C', 'K');
// The favourites of the back panel's fittings.
constexpr int32_t kBackUsage = 1;
// Back-panel joints.
constexpr int32_t kBackJointKind = 'x';

}  // namespace

// The views, the filter and the dialog are locals, so they last for one run. Nothing opens and
// false comes back when the unit or its fitting list is missing; otherwise the result is that of
// dialog.Run().
bool CBackBoringTab::RunConnectorDialog(Position position)
{
    const PositionInfo& info = kPositions[position];
    CabinetUnit* unit = Unit();
    FittingList* list = Fittings();
    if (!unit || !list)
        return false;
    VerbinderTabView connectors(unit, list, nullptr, kCodeBack, info.side, kBackUsage, kBackJointKind);
    DuebelTabView dowels(unit, list, nullptr, kCodeBack, info.side, kBackUsage);
    // A position on the back panel itself leaves both views without an explicit component id;
    // another position must set it on both, or connectors and dowels would address different
    // parts.
    if (info.id != kBackPanelId) {
        connectors.SetComponentId(info.id);
        dowels.SetComponentId(info.id);
    }
    // No connector is offered while the back's outline takes none.
    VerbinderRWFilter filter(AllowsBackConnectors());
    // The view gets the filter's address, so the filter must stay in scope until dialog.Run() has
    // returned.
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(unit, &connectors, &dowels);
    const ConnectorJoint joint = PrepareConnectorDialog(position);
    dialog.SetFirstThickness(joint.firstThickness);
    dialog.SetSecondThickness(joint.secondThickness);
    dialog.SetJointLength(joint.edgeLength);
    dialog.SetCountAndDistances(joint.connectorCount, joint.connectorPositions, joint.dowelCount,
                                joint.dowelPositions);
    return dialog.Run();
}

void CBackBoringTab::OnSuspensionBrackets()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    // Without a back the brackets reach to the unit's depth; with one, to its set-back or recess.
    double thickness = 0;
    double depth = unit->GetDepth();
    CBackTab* back = fBackDialog ? fBackDialog->GetBackPage() : nullptr;
    if (unit->HasBack() && back) {
        thickness = back->GetThickness();
        const int16_t kind = back->GetSelectedKind();
        // The kind comes from the page's radios, so a choice not yet stored in the unit counts.
        // Kind 3 with a set-back of 10 gives 10, kind 7 gives the recess distance, and a rebated
        // back (2) gives 0.
        depth = kind == 3 || kind == 4 ? back->GetSetback() : kind == 7 ? back->GetRecessDistance() : 0;
    }
    SuspensionBracketsDialog dialog(unit, thickness, depth);
    // The text is refreshed only after a confirmed dialog, the arrows in both cases.
    if (dialog.Run())
        ShowSuspensionText();
    RedrawArrows();
}

TXString CBackBoringTab::DescribeSuspensionBrackets()
{
    CabinetUnit* unit = Unit();
    // A missing unit or missing fittings gives a null list, which ends in an empty text just as a
    // bracket record that is not found does.
    FittingList* list = unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
    const FittingRecord* record =
        list ? list->Find(kSuspensionBracketCode, kSuspensionBracketId, ' ', kSuspensionBracketKind) : nullptr;
    return record ? LayoutManagerDialog::MakeDialogText(FromSuspensionRecordText(record->GetDescription()))
                  : TXString();
}
