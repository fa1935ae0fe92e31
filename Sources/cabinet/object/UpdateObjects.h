#pragma once
// The "UpdateObjects" command: the selected objects, or without a selection every frame, cabinet and NC
// workpiece object of the document, regenerate themselves under a progress meter, as one undo step.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"

class VWProgressDialog;

// Updates the selection, else the document's updatable objects; true.
bool UpdateObjects();
// The meter counts the top-level objects only; objects inside groups advance nothing.
bool UpdateObjectsWithProgress(const std::vector<MCObjectHandle>& objects);
// Updates the list's updatable objects, groups entered; count gains one per updated object.
void UpdateObjectList(const std::vector<MCObjectHandle>& objects, VWProgressDialog* progress, uint16_t& count);
// The menu command.
int32_t UpdateObjectsCommand();
