#pragma once

// Supplies the reading chain of the unit's fitting records to the unit.
void RegisterUnitFittingsUpgrade();
