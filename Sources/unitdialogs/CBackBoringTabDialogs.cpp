// The dialogs the connector page opens: the connector dialog of a position and the suspension bracket
// dialog. Until the latter is there, its button opens nothing and the bracket text is the page's own.

#include "fittings/DuebelTabView.h"
#include "fittings/VerbinderDialog.h"
#include "fittings/VerbinderFilter.h"
#include "fittings/VerbinderTabView.h"
#include "unitdialogs/CBackBoringTab.h"

namespace {

constexpr uint32_t kCodeBack = MakeTag('B', 'A', 'C', 'K');
// The favourites of the back panel's fittings.
constexpr int32_t kBackUsage = 1;
// Back-panel joints.
constexpr int32_t kBackJointKind = 'x';

}  // namespace

bool CBackBoringTab::RunConnectorDialog(Position position)
{
    const PositionInfo& info = kPositions[position];
    CabinetUnit* unit = Unit();
    FittingList* list = Fittings();
    if (!unit || !list)
        return false;
    VerbinderTabView connectors(unit, list, nullptr, kCodeBack, info.side, kBackUsage, kBackJointKind);
    DuebelTabView dowels(unit, list, nullptr, kCodeBack, info.side, kBackUsage);
    if (info.id != kBackPanelId) {
        connectors.SetComponentId(info.id);
        dowels.SetComponentId(info.id);
    }
    // No connector is offered while the back's outline takes none.
    VerbinderRWFilter filter(AllowsBackConnectors());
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

void CBackBoringTab::OnSuspensionBrackets() {}

TXString CBackBoringTab::DescribeSuspensionBrackets() { return TXString(); }
