#pragma once
// Fills the cabinet's UnitDialogs with the dialogs of this area.
void RegisterUnitDialogs();
