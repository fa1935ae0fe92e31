#pragma once
// The library browser on the texture and on the hatch libraries, for pages below the catalogue: the
// chosen resources come into the document. The browser lives above the base; it registers itself here.

#include <functional>

#include "core/text/LWTXStringArray.h"

using ResourceLibraryChooser = std::function<LWTXStringArray()>;
void SetTextureLibraryChooser(ResourceLibraryChooser chooser);
void SetHatchLibraryChooser(ResourceLibraryChooser chooser);
// The names the browser brought in; none when no browser is registered or nothing was chosen.
LWTXStringArray ChooseTexturesFromLibrary();
LWTXStringArray ChooseHatchesFromLibrary();
