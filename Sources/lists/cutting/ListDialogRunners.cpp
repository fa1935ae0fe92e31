/*
 * Connects the production list commands to their dialogs through function pointers.
 * InstallListDialogs hands one runner to each setter. For the lists, RunListDialog picks the
 * dialog class by command, and RunDialog shows it and passes the user's choices back in a
 * ListSettings.
 */
#include "lists/cutting/ListDialogRunners.h"

#include "lists/production/AVArbeitsanweisungenDialog.h"
#include "lists/production/AVListDialogs.h"
#include "lists/production/AVUnterlagenDialog.h"
#include "lists/cutting/BaugruppenVerwaltenDialog.h"
#include "lists/production/AVVoreinstellungenDialog.h"
#include "lists/costing/KalkulationDialog.h"
#include "lists/costing/KostenstellenVerwaltenDialog.h"
#include "lists/production/ProductionListCommands.h"

namespace {

// Works for a dialog class with a default constructor, Run and GetListSettings. The settings are
// filled only after Run returns true, so a dialog that ends with false leaves the caller's values
// untouched.
template <class Dialog>
bool RunDialog(ListSettings& settings)
{
    Dialog dialog;
    if (!dialog.Run())
        return false;
    dialog.GetListSettings(settings);
    return true;
}

bool RunListDialog(ListCommand list, ListSettings& settings)
{
    // A command without a case falls through to the false below, which the caller cannot tell from
    // a dialog that ended with false.
    switch (list) {
    case ListCommand::kMaterialsRequired: return RunDialog<AVMaterialbedarfDialog>(settings);
    case ListCommand::kWorkInstructions: return RunDialog<AVArbeitsanweisungenDialog>(settings);
    case ListCommand::kCuttingList: return RunDialog<AVStuecklisteDialog>(settings);
    case ListCommand::kBoardsList: return RunDialog<AVTraegermateriallisteDialog>(settings);
    case ListCommand::kCoveringsList: return RunDialog<AVBelaglisteDialog>(settings);
    case ListCommand::kEdgeSingleList: return RunDialog<AVKantenlisteEinzelnDialog>(settings);
    case ListCommand::kEdgeTotalList: return RunDialog<AVKantenlisteLFMDialog>(settings);
    case ListCommand::kFittingsList: return RunDialog<AVBeschlaglisteDialog>(settings);
    case ListCommand::kUnitList: return RunDialog<AVMoebellisteDialog>(settings);
    }
    return false;
}

}  // namespace

void InstallListDialogs()
{
    SetListDialogRunner(&RunListDialog);
    SetCostingDialogRunner(&RunCostingDialog);
    SetAllDocumentsDialogRunner(&RunAllDocumentsDialog);
    SetCostCentresDialogRunner(&RunCostCentresDialog);
    SetUnitGroupsDialogRunner(&RunUnitGroupsDialog);
    SetProductionPreferencesDialogRunner(&RunProductionPreferencesDialog);
}
