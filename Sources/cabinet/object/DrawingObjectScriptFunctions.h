#pragma once
// Handlers of the script library's functions that work directly on drawing objects: their 3-D transform,
// tagged data blocks, arcs and the radius of a polyline's arc vertex, extrusions along a path and the
// fixed look of dimension objects.

#include <cstdint>

#include "sdk/IScriptLibrary.h"

namespace UnitPluginFunctions {

// A data block's tag from the script's type text: its first four characters as the bytes of a
// little-endian number (so "ABCD" gives the code of "DCBA").
uint32_t DataBlockTag(const char* type);
// The largest data a script may store in one block; more is refused.
constexpr size_t kMaxDataBlockBytes = 32000;

void TgSet3DRot(ScriptArgTable&);
void TgSetEntityMatrix(ScriptArgTable&);
void TgIsRotated(ScriptArgTable&);
void TgAddDataObject(ScriptArgTable&);
void TgGetDataObject(ScriptArgTable&);
void TgRemoveDataObject(ScriptArgTable&);
void TgHasDataObject(ScriptArgTable&);
void TgGetDataObjectVersion(ScriptArgTable&);
void TgSetDataObjectVersion(ScriptArgTable&);
void TgResetObject(ScriptArgTable&);
void TgSuspendRedraw(ScriptArgTable&);
void TgResumeRedraw(ScriptArgTable&);
void TgArcPointRadius(ScriptArgTable&);
// h: HANDLE; startAngle, sweepAngle, centerX, centerY, radiusX, radiusY: VAR REAL. Only an arc writes them.
void TgGetArcInfo(ScriptArgTable&);
// nurbsCurve, profile: HANDLE. A new group holding the profile swept along the path.
void TgAddExtrudePathToGroup(ScriptArgTable&);
// h: HANDLE. Solid lines, no fill and the dimension colours.
void TgSetBemassungAttribute(ScriptArgTable&);
// pathObj: VAR HANDLE; isPolyClosed: BOOLEAN. The contour polyline replaced by a new one.
void KmInvertPoly(ScriptArgTable&);
void KmRenumberPoly(ScriptArgTable&);
// pathObj: VAR HANDLE; lead-in length and kind; lead-out length and kind; closed and clockwise flags.
void KmAnfahrtErzeugen(ScriptArgTable&);

}  // namespace UnitPluginFunctions
