#pragma once

// Fills UnitBuilders with the carcass board builders of cabinet and fronts.
void RegisterUnitBuilders();
