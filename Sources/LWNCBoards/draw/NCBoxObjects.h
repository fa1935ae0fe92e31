#pragma once
// The NC objects drawn as a box from their length and width: the machine macro ("LW NC Macro Object"),
// the rectangular pocket with rounded corners ("LW NC Rectangular Pocket") and the plain box with a
// dimension class ("LW NC Box").

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// The macro's box from (0, 0) to (length, width), its name in it when shown (text size in points), and
// a start circle at the origin.
struct NCObjectMacroDrawer {
    double length = 0;
    double width = 0;
    bool showText = false;
    TXString name;
    double textSize = 0;
    void Draw() const;
};

namespace NCMacroObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
}  // namespace NCMacroObject

namespace NCRectangularPocketObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
}  // namespace NCRectangularPocketObject

namespace NCBoxObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
// Offers the document's classes in the class popup (103).
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCBoxObject
