#include "cabinet/object/MaterialExchangeCommand.h"

#include <vector>

#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/LWKMPIOStateListener.h"
#include "core/text/ResourceStrings.h"
#include "materials/DocumentPreparation.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTauschenDialog.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

bool RunMaterialExchange()
{
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    if (selected.empty() || !KMUIDriver(selected.front()).IsUnit())
        return true;
    MaterialTauschenDialog dialog;
    if (!PrepareDocument() || !dialog.Run())
        return true;

    MaterialExchangeSelection record;
    // The set reaches a path only as an entry of the folder walk; its name is cut to the record's length.
    record.SetName(dialog.GetPresetName());
    for (int16_t row = 0; row < dialog.GetPartKindCount(); ++row) {
        TXString name = dialog.GetRowName(row);
        ConvertTextToWindowsCharset(name);
        const int32_t kind = FindConstructionGroupId(name);
        if (kind >= 0 && kind < MaterialExchangeSelection::kKindCount)
            record.SetSelected(int16_t(kind), dialog.IsRowChecked(row));
    }
    // Each cabinet into the data tracker once, after all of them changed.
    const CabinetChangeBatch batch;
    for (MCObjectHandle object : selected)
        ApplyMaterialExchange(object, record);
    return true;
}

void ApplyMaterialExchange(MCObjectHandle object, const MaterialExchangeSelection& record)
{
    KMUIDriver driver(object);
    if (!driver.IsUnit())
        return;
    driver.ApplyMaterialFavourite(record);
    driver.RebuildObject();
    Host().Document().ResetObject(object);
}
