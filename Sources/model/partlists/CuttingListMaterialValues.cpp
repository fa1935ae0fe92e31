#include "model/partlists/CuttingListMaterialValues.h"

#include "model/materials/PartMaterialInfo.h"
#include "model/partlists/CuttingListInfo.h"

// The record's own conversions: the custom-part interface and the material pane read and write alike.
void ApplyMaterialValues(const MaterialDialogValues& v, CuttingListInfo& r)
{
    PartMaterialInfo::FromValues(v).ApplyToCuttingListInfo(r);
}

void ReadMaterialValues(const CuttingListInfo& r, MaterialDialogValues& v)
{
    PartMaterialInfo info = PartMaterialInfo::FromValues(v);
    info.ReadFromCuttingListInfo(r);
    info.ToValues(v);
}
