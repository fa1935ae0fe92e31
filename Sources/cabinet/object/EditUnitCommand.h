#pragma once
// The "EditUnit" menu command: one selected cabinet is edited directly, otherwise "Edit Unit..." picks
// one; the unit main dialog then edits it.

#include <cstdint>

#include "sdk/MCObjectHandle.h"

// The unit to edit: the one selected cabinet, else the pick of "Edit Unit..."; null when none was picked.
MCObjectHandle PickUnitToEdit();
// The unit main dialog's edit of the object (regenerated after OK, a symbol definition too); true when
// the user confirmed it.
bool RunCabinetUnitEdit(MCObjectHandle object);
// The menu command; answers the command result (1 done, 0 nothing edited).
int32_t EditUnitCommand();
// The polygon editor on the picked cabinet's outline, whose sides its back follows, in one undo step;
// 1 when the user confirmed it.
int32_t EditUnitPolygonCommand();
