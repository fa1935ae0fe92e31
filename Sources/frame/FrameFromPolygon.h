#pragma once
// The command that turns the selected polygon, rectangle or polyline into a new frame object. A closed
// path becomes the frame's path; an open one is developed into an upright rectangle as long as the run,
// and the run's vertices are kept on the frame so that the builder folds it at them.

#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

// The height of a developed frame.
constexpr double kDevelopedFrameHeight = 594;

// A closed host polygon through the corners, as the frame's path.
MCObjectHandle CreateFramePath(const std::vector<WorldPt>& corners);

// Answers 0.
int32_t InsertFrameFromPolygon();

// False when the host reports the object closed; else whether its last vertex differs from its first.
bool IsOpenPath(const VWObjectHandle& object);
// A new flat path of the object; a 3-D polygon's lies in its plane with its first vertex at the origin.
VWObjectHandle MakePathPolygon(const VWObjectHandle& object);
// Identity, or for a 3-D polygon its plane's orientation (the frame stands in it) at its first vertex.
TransformMatrix GetInsertionTransform(const VWObjectHandle& object);
// The plane of a 3-D polygon from its first edge and its closing edge; identity for other objects.
TransformMatrix GetPathPlaneTransform(const VWObjectHandle& object);
// A solid converted to 3-D polygons when the host can, else the object itself.
VWObjectHandle ConvertForFrame(const VWObjectHandle& object);
// The new "LW Frame" object on the path, created while the simple-build marker is attached.
VWObjectHandle CreateFrameObject(const VWObjectHandle& path);
// An upright closed 3-D polygon on the direction of the path's first edge, as long as the path.
VWObjectHandle BuildDevelopedRectangle(const VWObjectHandle& path);
// Width and height from the path's bounds (x and z for a 3-D polygon).
void SetFrameSizeFromPath(const VWObjectHandle& frame, const VWObjectHandle& path);
bool CreateFrameOnPath(const VWObjectHandle& path, const TransformMatrix& transform, const VWObjectHandle& source);
bool CreateDevelopedFrame(const VWObjectHandle& path);
// Sizes, places (in a 3-D polygon's plane) and regenerates the new frame and selects it.
bool FinishNewFrame(const VWObjectHandle& path, const VWObjectHandle& frame, bool inPlane, const TransformMatrix& transform);
