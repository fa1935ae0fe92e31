#pragma once
// The host's object handle and the numbers the host gives to object kinds and traversals.
//
// MCObjectHandle is an opaque, pointer-sized reference to one object of the host's drawing. The plug-in
// never dereferences it; it only passes it back to the host. Null means "no object". A handle stays the
// same value for the object's whole life; after the object is deleted (or its drawing closed) the host
// answers type 0 for it and ignores it everywhere else, so a stale handle can never reach another object.

#include <cstdint>

using MCObjectHandle = struct MCObjectOpaque*;

// Host object type codes (16-bit).
namespace ObjectType {
constexpr int16_t kNone = 0;
constexpr int16_t kLine = 2;
constexpr int16_t kRectangle = 3;
constexpr int16_t kOval = 4;
constexpr int16_t kPolygon = 5;
constexpr int16_t kArc = 6;
constexpr int16_t kType8 = 8;            // smoothed into arcs as it is, without a meaning of its own here
constexpr int16_t kLocus3D = 9;
constexpr int16_t kText = 10;
constexpr int16_t kGroup = 11;
constexpr int16_t kRoundRect = 13;
constexpr int16_t kSymbol = 15;
constexpr int16_t kSymbolDefinition = 16;
constexpr int16_t kLocus2D = 17;
constexpr int16_t kWorksheet = 18;
constexpr int16_t kPolyline = 21;
constexpr int16_t kExtrude = 24;
constexpr int16_t kPolygon3D = 25;
constexpr int16_t kLayer = 31;
constexpr int16_t kDimension = 63;      // linear, angular or diameter dimension (DimensionGeometry)
constexpr int16_t kType34 = 34;          // tested by the library without a meaning of its own
constexpr int16_t kMesh = 40;
constexpr int16_t kRecordFormat = 47;
constexpr int16_t kRecord = 48;
constexpr int16_t kResourceContainer = 57;
constexpr int16_t kHatch = 66;
constexpr int16_t kWall = 68;
constexpr int16_t kType76 = 76;          // tested by the library without a meaning of its own
constexpr int16_t kRoof = 83;
constexpr int16_t kSolidResult = 84;
constexpr int16_t kPluginObject = 86;
constexpr int16_t kDataObject = 89;      // tagged auxiliary data object
constexpr int16_t kType90 = 90;          // skipped with the members the geometry cache copies
constexpr int16_t kSymbolFolder = 92;
constexpr int16_t kClassDefinition = 94;  // a class's definition object, in no container
constexpr int16_t kSolid = 95;
constexpr int16_t kTexture = 97;
constexpr int16_t kDocumentHeader = 100; // the document's own object: carries the document-wide aux list
constexpr int16_t kCurve3D = 111;        // read, like a 3-D polygon, through its 3-D vertices
constexpr int16_t kSurface3D = 113;      // converted to a group holding its 3-D face
// Further resource kinds of the host's libraries; the headless host lists none of them.
constexpr int16_t kLibraryResource115 = 115;
constexpr int16_t kLibraryResource119 = 119;
constexpr int16_t kLibraryResource120 = 120;
}  // namespace ObjectType

// Vertex kinds of 2-D polygons and polylines.
namespace VertexType {
constexpr int16_t kCorner = 0;
constexpr int16_t kBezier = 1;
constexpr int16_t kCubic = 2;
constexpr int16_t kArc = 3;
constexpr int16_t kRadius = 4;
}  // namespace VertexType

// Object traversal codes.
//   0   the selected objects (on layers, inside groups too), in drawing order;
//   3   every object on the layers, groups entered;
//   6   as 3 (the host's layer-wise walk);
//   35  every drawing object of the document: layers, groups, symbol definitions and folders, members of
//       plug-in objects and extrudes; never auxiliary objects;
//   38  every object on the layers and inside symbol definitions and folders, groups entered; members of
//       plug-in objects are not entered (symbol instances and plug-in objects are visited themselves);
//   70  as 35.
namespace TraversalCode {
constexpr int16_t kSelected = 0;
constexpr int16_t kLayersDeep = 3;
constexpr int16_t kLayersDeep6 = 6;
constexpr int16_t kEverything = 35;
constexpr int16_t kDrawingAndSymbols = 38;
constexpr int16_t kEverything70 = 70;
}  // namespace TraversalCode

// Four-character tags: the first character in the most significant byte.
constexpr uint32_t MakeTag(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint8_t(d);
}

// Bytes of the host's own prefix at the start of every data object's contents.
constexpr uint32_t kDataObjectPrefixSize = 44;
