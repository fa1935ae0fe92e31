#pragma once
// Small queries over the worktops of the document and the edge profile their field 7 names. Each
// answers at once and keeps nothing; what cannot be read gives 0, false or an empty text.

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/TXString.h"

class SegmentVertices;
class WorktopSegments;

constexpr const char* kWorktopObjectName = "LW Worktop";

bool HasMoreThanThreeVertices(const VWObjectHandle& worktop);
bool IsWorktop(const VWObjectHandle& object);
bool ContainsWorktop(const VWObjectList& objects);
// Empty when no worktop is selected.
VWObjectHandle GetFirstSelectedWorktop();
// The profile name of the first selected "LW Worktop"; empty when none is selected.
TXString GetSelectedWorktopProfileName();
double GetWorktopThickness(const VWObjectHandle& worktop);
TXString GetWorktopUnitName(const VWObjectHandle& worktop);
// Appends the side kinds and outline vertices kept on the worktop.
void ReadWorktopSegments(const VWObjectHandle& worktop, WorktopSegments& segments, SegmentVertices& vertices);
// The z of the placement plus the thickness.
double GetWorktopTopHeight(const VWObjectHandle& worktop);
// The first polyline (else polygon) member of the document object of that name.
VWPolyLine GetWorktopProfileOutline(const TXString& profileName);
double GetWorktopProfileHeight(const TXString& profileName);
double GetWorktopProfileSpan(const TXString& profileName);
double GetWorktopProfileLeft(const TXString& profileName);
// The plan width of the worktop's profile, measured on a polygon the host converts from it.
double GetWorktopProfileWidth(const VWObjectHandle& worktop);
double GetWorktopProfileBoxRight(const VWObjectHandle& worktop);
// Degrees about z, to two decimals.
double GetObjectRotationAngle(const VWObjectHandle& object);
