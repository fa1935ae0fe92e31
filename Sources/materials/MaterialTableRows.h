#pragma once
// The board, covering and finish tables' registration with the catalogue table lists.

// "boards", "coverings" and "finishings" in the table lists.
void RegisterMaterialTableClasses();
