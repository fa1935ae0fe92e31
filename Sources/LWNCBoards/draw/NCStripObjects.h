#pragma once
// The line tools drawn as a strip along their path, which runs from (0, 0) along +x for "LineLength":
// mitre, rabbet and saw ("LW NC Mitre", "LW NC Rabbet", "LW NC Saw") and the horizontal dado cut into a
// board edge from the side ("LW NC Horizontal Dado"), with its 3-D body. Each draws an arrowhead in its
// machining direction, dark red when the direction is inverted; flipping the direction keeps the side.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// Mitre, rabbet and saw: a strip of the width beside the path ("Right", "Left"), or on it for any other
// side; the inverted direction mirrors the side.
struct NCObjectStripDrawer {
    double length = 0;
    double width = 0;
    bool invert = false;
    TXString side;
    WorldRect Strip() const;
    void Draw() const;
};

struct NCObjectHorizontalDadoDrawer {
    double length = 0;
    double width = 0;
    double depth = 0;
    bool invert = false;
    TXString horizontalSide;
    TXString edge;
    double edgeDistance = 0;
    bool hide3D = false;
    bool ignore3D = false;
    // The groove in plan: from the path into the board by the depth, on the side that "HorizontalSide" names.
    WorldRect Groove() const;
    // Its height below the top: twice the distance at "Top", none at "Bottom", else the distance.
    double Height() const;
    void Draw2D() const;
    // The groove extruded by half the width downwards from its height; a 3-D locus when hidden.
    void Draw3D() const;
};

// The parameter-changed handlers answer 0; they act only when "InvertRichtung" changed, and then write
// the other of "Left" and "Right" back (any other side stays).
namespace NCMitreObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
}  // namespace NCMitreObject

namespace NCRabbetObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
// Also exchanges "EingesetztStart" and "EingesetztEnde": the ends change places with the direction.
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
}  // namespace NCRabbetObject

namespace NCSawObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
}  // namespace NCSawObject

namespace NCHorizontalDadoObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex);
}  // namespace NCHorizontalDadoObject
