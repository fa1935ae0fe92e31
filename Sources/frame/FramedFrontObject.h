#pragma once
// The frame objects of framed fronts: fills the front code's seam with the creation and set-up of a new
// "LW Frame" object for a front and with the measures read back from it.

// Fills FramedFrontServices.
void RegisterFramedFrontObjects();
