#pragma once
// The handle library chooser: the library browser on the handle libraries, whose chosen symbols come into
// the document's handle folder. The browser lives above the base; it registers itself here.

#include <functional>

#include "core/text/LWTXStringArray.h"

using HandleLibraryChooser = std::function<LWTXStringArray()>;
void SetHandleLibraryChooser(HandleLibraryChooser chooser);
// The names the chooser brought in; none when no chooser is registered or nothing was chosen.
LWTXStringArray ChooseHandleSymbolsFromLibrary();
