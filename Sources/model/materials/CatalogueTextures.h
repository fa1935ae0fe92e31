#pragma once
// The texture names of catalogue rows, made usable on drawing objects: a texture the document lacks is
// imported from the texture libraries. An empty id, an unknown id, a row without texture, "IGNORE" and a
// texture no library holds give the empty name.

#include "sdk/TXString.h"

TXString GetCatalogueBoardTexture(const TXString& id);
TXString GetCatalogueCoveringTexture(const TXString& id);
TXString GetCatalogueFinishTexture(const TXString& id);
TXString GetCatalogueEdgeBandingTexture(const TXString& id);
