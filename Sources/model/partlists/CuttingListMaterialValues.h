#pragma once
// The material values of a single part (a companion module's custom part) in its cutting-list record.

#include "interfaces/MaterialDialogValues.h"

class CuttingListInfo;

// Texts other than "-" are stored (the edging into all four edges); the board and edge thicknesses
// unless -1 or never set. The covering thicknesses have no field in the record.
void ApplyMaterialValues(const MaterialDialogValues& values, CuttingListInfo& record);
// The record's material name, article, thickness, coverings, laminates, remark, and edge 1's article
// and thickness; the covering thicknesses are left as they are.
void ReadMaterialValues(const CuttingListInfo& record, MaterialDialogValues& values);
