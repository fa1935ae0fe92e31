#pragma once
// The board, covering and finish tables' registration with the catalogue table lists.

// "boards", "coverings", "finishings" and the change log "materials_changes" in the table lists.
void RegisterMaterialTableClasses();
