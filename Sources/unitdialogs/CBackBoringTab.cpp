/*
 * Holds working copies of the four connector letters and heights between the back record and the
 * dialog. Loading fills the copies, ResetHeightsToRebates recalculates heights from the dialog's
 * current depths, and only StoreValues writes them to the record. The presets take another path:
 * they work directly on the unit's fitting list.
 */
#include "unitdialogs/CBackBoringTab.h"

#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "fittings/FittingList.h"
#include "model/services/CabinetUnit.h"
#include "unitdialogs/BackFittingsPresets.h"
#include "unitdialogs/BackModel.h"

CBackBoringTab::CBackBoringTab(BackDialogNew* dialog) : CBackDialogTab(kTemplate, dialog)
{
    LoadFromCabinet(dialog ? dialog->GetCabinetUnit() : nullptr);
}

void CBackBoringTab::LoadFromCabinet(CabinetUnit* unit)
{
    BackModel* model = unit ? unit->GetBackModel() : nullptr;
    // Without a unit or back model the copies keep what they held, at first 'i' and 0.
    if (!model)
        return;
    for (int side = 1; side <= 4; ++side) {
        fPositions[side - 1] = model->GetRecord()->GetConnectorPosition(side);
        fHeights[side - 1] = model->GetRecord()->GetConnectorZMeasure(side);
    }
}

void CBackBoringTab::ReadPreferences(LWFileReader& reader)
{
    CabinetUnit* unit = fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr;
    if (unit && unit->GetFittings())
        BackFittingsPresetLoader(reader, unit->GetFittings()->GetList()).Load();
}

void CBackBoringTab::WritePreferences(LWFileWriter& writer)
{
    CabinetUnit* unit = fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr;
    if (unit && unit->GetFittings())
        BackFittingsPresetSaver(writer, unit->GetFittings()->GetList()).Save();
}

void CBackBoringTab::StoreValues()
{
    CabinetUnit* unit = fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr;
    BackModel* model = unit ? unit->GetBackModel() : nullptr;
    if (!model)
        return;
    for (int side = 1; side <= 4; ++side) {
        model->GetRecord()->SetConnectorPosition(side, fPositions[side - 1]);
        model->GetRecord()->SetConnectorZMeasure(side, fHeights[side - 1]);
    }
}

// Changes only the page's copies; the record follows with StoreValues. Top and bottom are set
// first for every kind, then the switch sets the sides or replaces top and bottom.
void CBackBoringTab::ResetHeightsToRebates()
{
    // Side 1 left, 2 right, 3 top, 4 bottom: a connector sits in the middle of what the rebate or
    // groove leaves of the board, 6 when there is no depth.
    if (!fBackDialog)
        return;
    const BackDialogNew& d = *fBackDialog;
    const CabinetUnit* unit = d.GetCabinetUnit();
    const double top = d.GetTopDepth(), bottom = d.GetBottomDepth();
    fHeights[2] = top != 0 ? top / 2 : 6.0;
    fHeights[3] = bottom != 0 ? bottom / 2 : 6.0;
    switch (d.GetBackKind()) {
    // Rebated: the sides take half their depth, with no fallback to 6 at depth 0.
    case 2:
        fHeights[0] = d.GetLeftDepth() / 2;
        fHeights[1] = d.GetRightDepth() / 2;
        break;
    // Face-fixed: half of what remains of the side's thickness, so 19 with depth 0 gives 9.5.
    case 1:
        if (unit) {
            fHeights[0] = (unit->GetLeftSideThickness() - d.GetLeftDepth()) / 2;
            fHeights[1] = (unit->GetRightSideThickness() - d.GetRightDepth()) / 2;
        }
        break;
    // Grooved kinds: a 19 board with an 8 groove gives 5.5, replacing the 4 set above. The left
    // and right heights stay as they were.
    case 3:
    case 7:
        if (unit) {
            fHeights[2] = (unit->GetTopBoardThickness() - top) / 2;
            fHeights[3] = (unit->GetBottomBoardThickness() - bottom) / 2;
        }
        break;
    default:
        break;
    }
}
