#include "cabinet/object/UnitCommand.h"

#include "cabinet/object/CabinetSymbolConversion.h"
#include "cabinet/object/EditCabinetUnit.h"
#include "cabinet/object/KMUIDriver.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/EditDialog.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "materials/DocumentPreparation.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostDocument.h"

namespace {

enum : int16_t {
    kAskConvertAll = 19968,  // 11529
    kConvertAll = 19969,
    kAdviceConvertAll = 19970,
    kAskConvertOne = 19971,
    kConvertOne = 19972,
    kAdviceConvertOne = 19973,
    kTextCancel = 19304,
};

bool Ask(int16_t question, int16_t advice, int16_t convert)
{
    return Host().Alerts().AlertQuestion(GetDialogControlString(question), GetDialogControlString(advice), 0,
                                         GetDialogControlString(convert), GetDialogControlString(kTextCancel),
                                         TXString(), TXString(), TXString(), TXString(), TXString()) == 1;
}

}  // namespace

void ConvertUnitSymbols()
{
    if (Host().Environment().modifierKeys.control) {
        if (Ask(kAskConvertAll, kAdviceConvertAll, kConvertAll))
            ConvertCabinetSymbols();
        return;
    }
    if (!Ask(kAskConvertOne, kAdviceConvertOne, kConvertOne))
        return;
    const VWObjectHandle first = VWSelection::GetFirstSelected();
    IHostDocument& doc = Host().Document();
    if (doc.GetObjectType(first.GetHandle()) == ObjectType::kSymbol && LoadUnitFromObject(first))
        ConvertCabinetSymbol(doc.GetSymbolDefinition(first.GetHandle()), nullptr);
}

bool RunUnitCommand()
{
    const ModifierKeys& keys = Host().Environment().modifierKeys;
    if (keys.shift && keys.option) {
        ConvertUnitSymbols();
        return true;
    }
    const VWSelection selection;
    bool ambiguous = selection.IsEmpty() || selection.HasSeveralItems();
    MCObjectHandle unit = selection.FirstSymbolOrPlugIn().GetHandle();
    if (!ambiguous && !(unit && KMUIDriver(unit).IsUnit()))
        ambiguous = true;
    IHostDocument& doc = Host().Document();
    MCObjectHandle placed = nullptr;
    if (ambiguous) {
        EditDialog chooser(GetInstalledHost());
        if (chooser.DoModal() != ui::IDOK)
            return false;
        unit = chooser.GetChosenUnit();
        // A unit symbol is placed as a cabinet object of its unit; a placed unit is edited as it is.
        if (doc.GetObjectType(unit) == ObjectType::kSymbolDefinition)
            unit = placed = KMUIDriver(unit).CreateCabinetObject();
    }
    if (!unit)
        return true;
    if (EditUnitInMainDialog(unit) == kEditUnitCancelled && placed)
        doc.DeleteObject(placed, false);
    return true;
}

int32_t UnitCommand()
{
    if (!PrepareDocument())
        return 0;
    return RunUnitCommand() ? 1 : 0;
}
