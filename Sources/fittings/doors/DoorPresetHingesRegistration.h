#pragma once

// Fills DoorPresetHinges with the hinge preset loaders of a door favourite (HingePresetApplier).
void RegisterDoorPresetHinges();
