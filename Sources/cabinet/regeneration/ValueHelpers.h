#pragma once
// Small value helpers shared by many subsystems: byte-boolean comparison, roundings, the turn of a
// point list, line intersection, text comparison and the host character-set conversions.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

bool BoolsDiffer(uint8_t a, uint8_t b);
// Keeps n significant places counted from the magnitude of x; 0 and non-finite values come back as
// they are.
double RoundByMagnitude(double x, int n);
double RoundToNineDecimals(double x);
// Entries within 1e-12 of a whole number made whole, so that quarter turns come out exact and placed
// symbols pick up no rounding noise.
TransformMatrix SnappedToWhole(TransformMatrix m);
bool IsFiniteMatrix(const TransformMatrix& m);
// Reverses the list when the turn of its first corner is not the wanted one; answers whether that
// corner turned clockwise before. Fewer than three points: false, nothing changes.
bool OrientPolygonPoints(WorldPt3* points, int count, bool counterClockwise);
// The first line unbounded, the second a segment: -1 parallel (out untouched), 0 on the segment
// (ends included), 1 beside it (out written).
int IntersectLines(const WorldPt& a, const WorldPt& a2, const WorldPt& b, const WorldPt& b2, WorldPt& out);
// Case-sensitive; -1 for equal texts, else the first differing index (the shorter length when one is a
// prefix of the other).
int16_t FirstDifferingCharIndex(const TXString& a, const TXString& b);
int16_t MinShort(int16_t a, int16_t b);
// Text of the files' character set into the host's, and back.
TXString ToHostCharset(const TXString& text);
TXString FromHostCharset(const TXString& text);
