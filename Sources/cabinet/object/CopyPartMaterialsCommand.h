#pragma once
// Copies the materials of one part kind of the one selected cabinet to its other part kinds: a pull-down
// of the copy dialog's part kinds chooses the source, the copy dialog the targets; after OK the cabinet
// is stored and rebuilt, after Cancel nothing changes.

#include <cstdint>

// sourceKind: a part kind of the copy dialog's rows; -1 asks for it. Nothing happens unless exactly one
// cabinet unit is selected. True when the cabinet changed.
bool RunCopyPartMaterials(int16_t sourceKind = -1);
// The part kind of a row label of the copy dialog ("Left unit side"), or -1.
int16_t CopyMaterialsKindOfLabel(const char* label);
