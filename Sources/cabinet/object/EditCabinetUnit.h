#pragma once
// The command that edits a whole unit in its main dialog, and the carrying of an edit to the document's
// equal units. Entered from the cabinet's "Edit..." button, its context menu and a double click.

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class Extended2DPoly;
class KMUIDriver;

// Results of EditCabinetUnit.
enum : int { kEditUnitCancelled = 0, kEditUnitChanged = 1, kEditUnitChangedAll = 2 };

// Runs the main dialog on the object's unit: after OK the object is regenerated and selected; after
// "Change all" every equal unit of the document takes the edited unit's records as well.
int EditCabinetUnit(MCObjectHandle object);
// The same without the selection check, for a unit the user has picked by name. An outline given
// replaces the unit's for the dialog (the unit takes its dimensions from it) and is kept only after OK.
int EditUnitInMainDialog(MCObjectHandle object, const Extended2DPoly* outline = nullptr);

// Every other cabinet of the document that was the same unit as `before` (name, width, height, depth,
// front division) takes the records of `edited`, writes its parameters and is reset. Each keeps its own
// identifier, and its job position, insertion point and height where the edit left the edited unit's as
// they were; taking a new insertion point it moves by editedMove, as the edited object did. Answers how
// many.
int ApplyToEqualUnits(KMUIDriver& edited, const KMUIDriver& before, const WorldPt3& editedMove = WorldPt3(0, 0, 0));
