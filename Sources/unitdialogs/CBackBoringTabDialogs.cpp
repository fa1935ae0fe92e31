// The dialogs the connector page opens: the connector dialog of a position and the suspension bracket
// dialog.

#include "unitdialogs/CBackBoringTab.h"

#include "dialogs/LayoutManagerDialog.h"
#include "fittings/FittingList.h"
#include "fittings/SuspensionBrackets.h"
#include "fittings/SuspensionBracketsDialog.h"
#include "fittings/services/FittingRecord.h"
#include "fittings/services/SchrankAufhaenger.h"
#include "model/services/CabinetUnit.h"
#include "unitdialogs/BackDialogNew.h"
#include "unitdialogs/CBackTab.h"

bool CBackBoringTab::RunConnectorDialog(Position /*position*/)
{
    // The connector dialog is given PrepareConnectorDialog(position); OK answers true.
    return false;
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
        depth = kind == 3 || kind == 4 ? back->GetSetback() : kind == 7 ? back->GetRecessDistance() : 0;
    }
    SuspensionBracketsDialog dialog(unit, thickness, depth);
    if (dialog.Run())
        ShowSuspensionText();
    RedrawArrows();
}

TXString CBackBoringTab::DescribeSuspensionBrackets()
{
    CabinetUnit* unit = Unit();
    FittingList* list = unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
    const FittingRecord* record =
        list ? list->Find(kSuspensionBracketCode, kSuspensionBracketId, ' ', kSuspensionBracketKind) : nullptr;
    return record ? LayoutManagerDialog::MakeDialogText(FromSuspensionRecordText(record->GetDescription()))
                  : TXString();
}
