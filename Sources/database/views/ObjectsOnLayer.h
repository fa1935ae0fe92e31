#pragma once

#include "hostobjects/objects/VWObjectList.h"
#include "sdk/TXString.h"

// True when the document has an object of that name and some object of the list lies, through its
// containers, on a layer of that name (ignoring case).
bool IsAnyObjectOnLayer(const VWObjectList& objects, const TXString& layerName);
