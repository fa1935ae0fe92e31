#pragma once
// The host's drawing: objects, their tree, geometry, bounds, matrices and attributes.
// Every operation accepts a null or stale handle and then answers zero, null, false or empty.
// Angles are degrees unless a line says radians. Vertex numbers start at 1.

#include <utility>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"
#include "sdk/WorksheetTypes.h"

// One value of an object variable (selector numbers are the host's).
struct ObjectVariable {
    enum Kind : int16_t { kEmpty = 0, kBool, kLong, kReal, kText, kPoint };
    Kind kind = kEmpty;
    bool boolValue = false;
    int32_t longValue = 0;
    double realValue = 0;
    TXString text;
    WorldPt pointValue;
};

// The four colour indices of an object: pen fore, pen back, fill fore, fill back.
struct ObjectColors {
    uint16_t penFore = 0;
    uint16_t penBack = 0;
    uint16_t fillFore = 0;
    uint16_t fillBack = 0;
    friend bool operator==(const ObjectColors&, const ObjectColors&) = default;
};

// A colour of the host, 16 bits a channel.
struct RGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

// The kinds of dimension objects (63).
namespace DimensionKind {
constexpr int16_t kLinear = 1;
constexpr int16_t kAngular = 2;
constexpr int16_t kDiameter = 3;
}  // namespace DimensionKind

// Object variables the library sets on a new diameter dimension; their meaning is the host's.
namespace DiameterDimensionVariable {
constexpr int16_t kVariable3 = 3;    // bool
constexpr int16_t kVariable41 = 41;  // 16-bit
constexpr int16_t kVariable43 = 43;  // real
}  // namespace DiameterDimensionVariable

// Display switches of a linear dimension object (bool); their meaning is the host's. Selector 2 is left
// at the value the document gives new dimensions.
namespace LinearDimensionVariable {
constexpr int16_t kVariable1 = 1;
constexpr int16_t kVariable7 = 7;
constexpr int16_t kVariable8 = 8;
}  // namespace LinearDimensionVariable

// The object variable the scripts' fixed dimension look sets to 0 (long); its meaning is the host's.
namespace DimensionLookVariable {
constexpr int16_t kLookSwitch = 40;
}  // namespace DimensionLookVariable

// What a dimension object measures, as it was created. Linear: points[0] to points[1], start and text
// offset, direction and orientation code. Angular: the vertex and the two arm points, the radius.
// Diameter: the two points across the circle, the two offsets, the circle's bounds and the code.
struct DimensionGeometry {
    int16_t kind = 0;
    std::vector<WorldPt> points;
    double startOffset = 0;
    double textOffset = 0;
    WorldPt direction;
    int16_t orientation = 0;
    WorldRect circle;
    double radius = 0;
};

// The drawing attributes that can follow the object's class.
namespace ClassAttribute {
constexpr int16_t kFill = 0;
constexpr int16_t kPen = 1;
constexpr int16_t kLineWeight = 2;
constexpr int16_t kLineStyle = 3;
constexpr int16_t kOpacity = 4;
constexpr int16_t kTexture = 5;
constexpr int16_t kCount = 6;
}  // namespace ClassAttribute

// Boolean solid operations.
namespace SolidOperation {
constexpr int16_t kAdd = 0;
constexpr int16_t kSubtract = 1;  // the first operand minus the second: the system's box cuts
constexpr int16_t kIntersect = 2;
}  // namespace SolidOperation

// Operations of ClipPolygons.
namespace PolygonClip {
constexpr int16_t kIntersection = 0;
constexpr int16_t kDifference = 1;  // the subject minus the clip
constexpr int16_t kUnion = 2;
}  // namespace PolygonClip

// The host's own path object type: a section (its first member with vertices) swept along its path. The
// section's x runs to the left of the path's direction, level, its y along the up side of the path, and
// its origin on the path; at a corner the section is mitred. Its bounds are those of the swept solid.
constexpr const char* kExtrudeAlongPathType = "Extrude Along Path";

// A part's texture reference that takes the texture of the object's class.
constexpr int32_t kTextureByClass = -1;

class IHostDocument {
public:
    virtual ~IHostDocument() = default;

    // Identity and names. Names share one document-wide name space (compared folding A-Z).
    virtual int16_t GetObjectType(MCObjectHandle) { return 0; }
    virtual TXString GetObjectName(MCObjectHandle) { return {}; }
    // 0 on success; non-zero when the name is taken by another object, too long or the handle is invalid.
    // An empty name removes the object's name.
    virtual int16_t SetObjectName(MCObjectHandle, const TXString&) { return 1; }
    virtual MCObjectHandle GetNamedObject(const TXString&) { return nullptr; }

    // Tree: containers are layers, groups, symbol definitions and folders, plug-in objects, extrudes
    // (their profile) and solid results (their operands). Auxiliary objects of an owner form a list of
    // their own, reached through IHostRecords; NextObject and PrevObject walk either kind of list.
    virtual MCObjectHandle FirstMember(MCObjectHandle) { return nullptr; }
    virtual MCObjectHandle LastMember(MCObjectHandle) { return nullptr; }
    virtual MCObjectHandle NextObject(MCObjectHandle) { return nullptr; }
    virtual MCObjectHandle PrevObject(MCObjectHandle) { return nullptr; }
    virtual MCObjectHandle ParentObject(MCObjectHandle) { return nullptr; }
    // Moves the object to the end of the container's members; false when it cannot be held there.
    virtual bool AddToContainer(MCObjectHandle /*object*/, MCObjectHandle /*container*/) { return false; }
    // Moves the object into the container's members just before `before` (null: at the end).
    virtual bool InsertBefore(MCObjectHandle /*object*/, MCObjectHandle /*container*/, MCObjectHandle /*before*/) { return false; }

    // The container new drawing objects go into (host selector 311): the plug-in object whose regeneration
    // runs, else the group the user is editing, else the active layer.
    virtual MCObjectHandle GetNewObjectContainer() { return nullptr; }
    // The drawing object created last (host selector 206); null when none was created since the drawing
    // was opened or made, or when it is gone.
    virtual MCObjectHandle GetLastCreatedObject() { return nullptr; }

    // Creation. New drawing objects go into the container under construction: the plug-in object whose
    // regeneration runs, else the group being edited, else the active layer.
    virtual MCObjectHandle CreateGroup() { return nullptr; }
    virtual MCObjectHandle CreateLine(const WorldPt&, const WorldPt&) { return nullptr; }
    virtual MCObjectHandle CreateRectangle(const WorldRect&) { return nullptr; }
    virtual MCObjectHandle CreateOval(const WorldRect&) { return nullptr; }
    // An arc over the bounding square/rectangle, from startAngle sweeping sweepAngle (degrees).
    virtual MCObjectHandle CreateArc(const WorldRect& /*box*/, double /*startAngle*/, double /*sweepAngle*/) { return nullptr; }
    virtual MCObjectHandle CreatePolygon() { return nullptr; }    // empty 2-D polygon (5)
    virtual MCObjectHandle CreatePolyline() { return nullptr; }   // empty 2-D polyline (21)
    virtual MCObjectHandle Create3DPolygon() { return nullptr; }  // empty 3-D polygon (25)
    virtual MCObjectHandle CreateLocus2D(const WorldPt&) { return nullptr; }
    virtual MCObjectHandle CreateLocus3D(const WorldPt3&) { return nullptr; }
    // A text block whose top-left corner is the location; its bounds follow its character size.
    virtual MCObjectHandle CreateText(const WorldPt& /*location*/, const TXString&) { return nullptr; }
    // A rectangle with rounded corners (13): from the origin along the direction for the length, across
    // it (to the left) for the width; the corners' diameters along and across.
    virtual MCObjectHandle CreateRoundRect(const WorldPt& /*origin*/, const WorldPt& /*direction*/, double /*length*/,
                                           double /*width*/, double /*diameterX*/, double /*diameterY*/) { return nullptr; }
    // Dimension objects (63); DimensionGeometry says what each keeps.
    virtual MCObjectHandle CreateLinearDimension(const WorldPt& /*start*/, const WorldPt& /*end*/, double /*startOffset*/,
                                                 double /*textOffset*/, const WorldPt& /*direction*/,
                                                 int16_t /*orientation*/) { return nullptr; }
    virtual MCObjectHandle CreateAngularDimension(const WorldPt& /*vertex*/, const WorldPt& /*firstArm*/,
                                                  const WorldPt& /*secondArm*/, double /*radius*/) { return nullptr; }
    virtual MCObjectHandle CreateDiameterDimension(const WorldPt& /*first*/, const WorldPt& /*second*/, double /*startOffset*/,
                                                   double /*textOffset*/, const WorldRect& /*circle*/,
                                                   int16_t /*orientation*/) { return nullptr; }
    virtual bool GetDimension(MCObjectHandle, DimensionGeometry&) { return false; }
    // An extrude (24) with no profile yet; AddToContainer puts the profile in.
    virtual MCObjectHandle CreateExtrude(double /*bottom*/, double /*top*/) { return nullptr; }
    // A symbol instance (15) of the definition at the location, rotated in plan.
    virtual MCObjectHandle CreateSymbol(MCObjectHandle /*definition*/, const WorldPt3& /*location*/, double /*angle*/) { return nullptr; }
    virtual MCObjectHandle CreateWorksheetObject(const TXString& /*name*/) { return nullptr; }

    // Deletion: the object and everything it holds become stale. The flag is kept in the undo log.
    virtual void DeleteObject(MCObjectHandle, bool /*flag*/) {}
    // A copy of the object with its members and auxiliary list, placed just after the original.
    virtual MCObjectHandle DuplicateObject(MCObjectHandle) { return nullptr; }
    // Regenerates the object (plug-in objects rebuild themselves); other objects only recalculate.
    virtual int16_t ResetObject(MCObjectHandle) { return 0; }

    // Selection.
    virtual bool IsSelected(MCObjectHandle) { return false; }
    virtual void SetSelected(MCObjectHandle, bool) {}

    // Bounds, computed with the matrices of the object and its containers applied. False when empty.
    virtual bool Get2DBounds(MCObjectHandle, WorldRect&) { return false; }
    virtual bool Get3DBounds(MCObjectHandle, WorldCube&) { return false; }
    // The corners of the 2-D bounds: top-left, top-right, bottom-left, bottom-right.
    virtual bool GetCorners(MCObjectHandle, WorldPt& /*topLeft*/, WorldPt& /*topRight*/, WorldPt& /*bottomLeft*/, WorldPt& /*bottomRight*/) { return false; }
    // The object's location point: symbol and plug-in insertion point, locus, text location, matrix offset.
    virtual WorldPt GetLocation2D(MCObjectHandle) { return {}; }

    // Matrices (the object's own, relative to its container).
    virtual bool GetMatrix(MCObjectHandle, TransformMatrix&) { return false; }
    virtual bool SetMatrix(MCObjectHandle, const TransformMatrix&) { return false; }
    virtual void Move2D(MCObjectHandle, double /*dx*/, double /*dy*/) {}
    virtual void Move3D(MCObjectHandle, double /*dx*/, double /*dy*/, double /*dz*/) {}
    // The host's update of an object the plug-in moved (callback 153): its views and the open undo event
    // take the new place. Regenerates nothing.
    virtual void UpdateMovedObject(MCObjectHandle) {}
    // Rotates about the plan point; answers the object (the host keeps the same object).
    virtual MCObjectHandle RotateInPlan(MCObjectHandle h, const WorldPt& /*center*/, double /*angle*/) { return h; }

    // Vertices of polygons (5), polylines (21) and 3-D polygons (25). Numbers from 1.
    virtual int16_t GetVertexCount(MCObjectHandle) { return 0; }
    virtual bool GetVertex(MCObjectHandle, int16_t /*index*/, WorldPt& /*pt*/, int16_t& /*type*/, double& /*radius*/) { return false; }
    virtual bool SetVertex(MCObjectHandle, int16_t /*index*/, const WorldPt&, int16_t /*type*/, double /*radius*/, bool /*recalcBounds*/) { return false; }
    virtual bool AddVertex(MCObjectHandle, const WorldPt&, int16_t /*type*/, double /*radius*/, bool /*recalcBounds*/) { return false; }
    // Inserts before vertex `index` (count + 1 appends).
    virtual bool InsertVertex(MCObjectHandle, int16_t /*index*/, const WorldPt&, int16_t /*type*/, double /*radius*/, bool /*recalcBounds*/) { return false; }
    virtual bool DeleteVertex(MCObjectHandle, int16_t /*index*/) { return false; }
    virtual void ClearVertices(MCObjectHandle) {}
    // The per-vertex flag of a polygon, polyline or 3-D polygon, kept with the vertex (clear on new ones).
    virtual bool SetVertexFlag(MCObjectHandle, int16_t /*index*/, bool) { return false; }
    virtual bool GetVertexFlag(MCObjectHandle, int16_t /*index*/) { return false; }
    virtual bool Get3DVertex(MCObjectHandle, int16_t /*index*/, WorldPt3&) { return false; }
    virtual bool Set3DVertex(MCObjectHandle, int16_t /*index*/, const WorldPt3&, bool /*recalcBounds*/) { return false; }
    virtual bool Add3DVertex(MCObjectHandle, const WorldPt3&, bool /*recalcBounds*/) { return false; }
    virtual bool Insert3DVertex(MCObjectHandle, int16_t /*index*/, const WorldPt3&, bool /*recalcBounds*/) { return false; }
    // The closed flag is separate from the vertices: a repeated closing vertex stays as added.
    virtual bool IsClosed(MCObjectHandle) { return false; }
    virtual void SetClosed(MCObjectHandle, bool) {}
    // A new polygon (same kind, closed like the source) whose corner outline lies `distance` outside
    // (positive) or inside (negative) a closed polygon's corner outline; null when it cannot be made.
    // Of an open polyline (not closed, two vertices at least) the copy is open too and lies `distance` to the
    // right of the direction of travel (negative: to the left).
    virtual MCObjectHandle OffsetPolygon(MCObjectHandle, double /*distance*/) { return nullptr; }

    // Kind-specific geometry.
    virtual bool GetRectangle(MCObjectHandle, WorldRect&) { return false; }          // 3, 4, 13: unrotated box
    virtual bool GetArc(MCObjectHandle, WorldRect& /*box*/, double& /*start*/, double& /*sweep*/) { return false; }
    virtual bool GetLine(MCObjectHandle, WorldPt&, WorldPt&) { return false; }
    virtual bool GetExtrudeValues(MCObjectHandle, double& /*bottom*/, double& /*top*/) { return false; }
    virtual bool SetExtrudeValues(MCObjectHandle, double /*bottom*/, double /*top*/) { return false; }
    virtual bool GetLocus3D(MCObjectHandle, WorldPt3&) { return false; }
    virtual TXString GetText(MCObjectHandle) { return {}; }
    virtual bool SetText(MCObjectHandle, const TXString&) { return false; }
    virtual MCObjectHandle GetSymbolDefinition(MCObjectHandle /*symbol*/) { return nullptr; }
    // The width a text object takes as drawn, from its character size (TextVariable::kCharacterSize).
    virtual double GetTextWidth(MCObjectHandle) { return 0; }
    // The drawing area the user sees; false when there is none.
    virtual bool GetDrawingRect(WorldRect&) { return false; }
    // Asks the host to draw the area again.
    virtual void RedrawRect(const WorldRect&) {}
    // Switches screen redrawing off (true) or on again; the host counts each switch of either kind.
    virtual void SetRedrawSuspended(bool) {}
    virtual int32_t GetRedrawSwitchCount(bool /*suspended*/) { return 0; }
    // Whether a symbol definition holds 3-D geometry (directly or inside its groups and symbols).
    virtual bool SymbolDefinitionHas3D(MCObjectHandle /*definition*/) { return false; }
    // The object a type-56 object is tied to (deleted with it); null when there is none.
    virtual MCObjectHandle GetAssociatedObject(MCObjectHandle) { return nullptr; }
    // A new 2-D polygon of a rectangle's corners, a polygon's or polyline's vertices (kinds and radii
    // dropped), a 3-D polygon's plan, or the plan bounds of an extrude or solid, in the drawing's current
    // container; null for other kinds.
    virtual MCObjectHandle ConvertToPolygon(MCObjectHandle) { return nullptr; }
    // A new polyline copy of a polyline (21), placed just after it, whose vertices the host keeps:
    // corners and arcs stay, radius vertices become arcs of their radius, other curves stay curves.
    virtual MCObjectHandle ConvertToPolylineWithTangentVertices(MCObjectHandle) { return nullptr; }
    // A new 2-D polyline in the current container along a 3-D curve (111): corner vertices at its points
    // (mode 0, the only one). The curve stays; null for other kinds.
    virtual MCObjectHandle ConvertNurbsToPolyline(MCObjectHandle, int16_t /*mode*/) { return nullptr; }
    // A new generic solid (95) in the current container for a NURBS curve (111) or surface (113), which
    // stays; null for other kinds.
    virtual MCObjectHandle ConvertNurbsToSolid(MCObjectHandle) { return nullptr; }
    // ---- NURBS curves and their arc fitting ----
    // A new NURBS curve (111) in the current container along the object's outline: a polygon's or
    // polyline's vertices with their curves and arcs (holes left out), a line, rectangle, oval, rounded
    // rectangle, arc or another NURBS curve; closed like the source. The flag asks for a plan curve (the
    // one form the headless host makes). Null for other kinds.
    virtual MCObjectHandle ConvertToNurbs(MCObjectHandle, bool /*inPlan*/) { return nullptr; }
    // A new polyline of corner and arc vertices in the current container that follows the curve within
    // the tolerance (the larger, the fewer vertices); closed like the curve. The flag (false) keeps the
    // curve; true deletes it. Null when the curve has fewer than two distinct points.
    virtual MCObjectHandle FitArcsToCurve(MCObjectHandle, double /*tolerance*/, bool /*deleteCurve*/) { return nullptr; }
    // The working plane an object lies on, as the host numbers planes (0 the ground plane).
    virtual int32_t GetPlaneReference(MCObjectHandle) { return 0; }
    virtual void SetPlaneReference(MCObjectHandle, int32_t) {}
    // How the host shows an object: 0 normally, other values the host's highlight states.
    virtual int16_t GetDisplayState(MCObjectHandle) { return 0; }
    virtual void SetDisplayState(MCObjectHandle, int16_t) {}
    // Walls (68): a centre line, a width and four heights in the order (top at the start, bottom at the
    // start, top at the end, bottom at the end).
    virtual MCObjectHandle CreateWall(const WorldPt& /*start*/, const WorldPt& /*end*/, double /*width*/,
                                      const double (& /*heights*/)[4]) { return nullptr; }
    virtual bool GetWall(MCObjectHandle, WorldPt& /*start*/, WorldPt& /*end*/, double& /*width*/,
                         double (& /*heights*/)[4]) { return false; }

    // Boolean solids: a solid result (84) in the first operand's place; both operands move into it as its
    // members, so deleting the result deletes them.
    // Answers 0 and the result, or non-zero and null when the operands are not solids.
    virtual int16_t SolidOperation(MCObjectHandle, MCObjectHandle, int16_t /*operation*/, MCObjectHandle& result) { result = nullptr; return 1; }
    // Plane outlines: the subject polygon (or polyline, its corners) combined with the clip one, as new closed
    // 2-D polygons of corner vertices in the current container, one per outline of the result (holes
    // included); none when either has fewer than three vertices or the result is empty.
    virtual std::vector<MCObjectHandle> ClipPolygons(MCObjectHandle /*subject*/, MCObjectHandle /*clip*/,
                                                     int16_t /*operation: PolygonClip*/) { return {}; }

    // Attributes.
    virtual int32_t GetClassIndex(MCObjectHandle) { return 0; }
    virtual void SetClassIndex(MCObjectHandle, int32_t) {}
    virtual bool GetColors(MCObjectHandle, ObjectColors&) { return false; }
    virtual void SetColors(MCObjectHandle, const ObjectColors&) {}
    // The document's 256-colour palette: the colour of an index 0 to 255; false for another index.
    virtual bool ColorIndexToRGB(int16_t /*index*/, RGBColor& /*color*/) { return false; }
    // The palette index nearest to a colour (an exact one when the palette has it).
    virtual int16_t RGBToColorIndex(const RGBColor&) { return 0; }
    // Line weight in thousandths of an inch (0: the document's default) and line style (0 solid, a
    // negative number the document's dash style of that index).
    virtual bool SetLineWeight(MCObjectHandle, int16_t) { return false; }
    virtual int16_t GetLineWeight(MCObjectHandle) { return 0; }
    virtual bool SetLineStyle(MCObjectHandle, int16_t) { return false; }
    virtual int16_t GetLineStyle(MCObjectHandle) { return 0; }
    virtual int16_t GetFillPattern(MCObjectHandle) { return 0; }
    virtual int16_t SetFillPattern(MCObjectHandle, int16_t) { return 1; }
    virtual bool GetAttributeByClass(MCObjectHandle, int16_t /*attribute*/) { return false; }
    virtual void SetAttributeByClass(MCObjectHandle, int16_t /*attribute*/, bool) {}
    // Texture of an object part (0 the whole object); 0 = none, kTextureByClass = the class's texture.
    virtual int32_t GetTextureRef(MCObjectHandle, int16_t /*part*/) { return 0; }
    virtual void SetTextureRef(MCObjectHandle, int16_t /*part*/, int32_t) {}
    // Object variables by selector number.
    // Object flags by number (ObjectFlag), kept with the object.
    virtual bool SetObjectFlag(MCObjectHandle, int16_t /*flag*/, bool /*on*/) { return false; }
    virtual bool GetObjectFlag(MCObjectHandle, int16_t /*flag*/) { return false; }
    virtual ObjectVariable GetObjectVariable(MCObjectHandle, int16_t /*selector*/) { return {}; }
    virtual bool SetObjectVariable(MCObjectHandle, int16_t /*selector*/, const ObjectVariable&) { return false; }
    // The texture mapping object of an object part that has a texture; null when the part has none. Its
    // object variables (TextureMappingVariable) place the texture; ResetObject of it applies them.
    virtual MCObjectHandle GetTextureMappingObject(MCObjectHandle, int16_t /*part*/) { return nullptr; }

    // The working plane: four points as the host keeps them (first the origin, then three more).
    virtual bool GetPlaneState(WorldPt3 /*points*/[4]) { return false; }
    virtual void SetPlaneOrigin(const WorldPt3&) {}
    virtual void SetPlanePoints(const WorldPt3& /*second*/, const WorldPt3& /*third*/, const WorldPt3& /*fourth*/) {}
    // The colours the document gives new objects.
    virtual bool GetDefaultColors(ObjectColors&) { return false; }
    // 3-D curves of segments (111): each segment a pair of 3-D points.
    virtual MCObjectHandle CreateSegmentCurve3D(const std::vector<std::pair<WorldPt3, WorldPt3>>&) { return nullptr; }
    // Surfaces (113) of one flat face, its corners in order.
    virtual MCObjectHandle CreateSurface3D(const std::vector<WorldPt3>&) { return nullptr; }
    // A new group of 3-D polygons in the current container standing for the object, which stays (the
    // caller deletes the group): a wall's six faces, a 111's segments (two vertices each), a 113's face,
    // an extrude's sides, top and bottom, a mesh's triangles, a solid box's six faces, and the faces of a
    // group's members or a symbol's definition; null when there is nothing to convert.
    virtual MCObjectHandle ConvertTo3DPolygons(MCObjectHandle) { return nullptr; }
    // The area enclosed by a 2-D or 3-D polygon's vertices; 0 for other kinds.
    virtual double GetPolygonArea(MCObjectHandle) { return 0; }
    // The winding of a 2-D polygon or polyline from the sign of its plan area: -1 clockwise, 1
    // counter-clockwise, 0 for no area or another kind.
    virtual int16_t GetPolygonOrientation(MCObjectHandle) { return 0; }
    // The direction of a 3-D polygon (25): its stored vertex order seen from its plane's normal, the normal
    // taken with its largest component positive (z before y before x on ties): 1 counter-clockwise, -1
    // clockwise, 0 with fewer than three distinct vertices, no area or another kind.
    virtual int16_t GetPolygon3DDirection(MCObjectHandle) { return 0; }
    // Meshes (40) of their vertices and solids (95) filling a box, both in their own axes and placed by
    // their matrix (SetMatrix).
    virtual MCObjectHandle CreateMesh(const std::vector<WorldPt3>&) { return nullptr; }
    virtual MCObjectHandle CreateSolidBox(const WorldCube&) { return nullptr; }

    // Worksheets: a resource of the document, with cells addressed 1-based (row, column), row and column
    // counts within WorksheetLimits. Created with a name and a size (null when the name is taken, empty or
    // too long, or the size is past the limits); rows inserted; a cell's content set (a text, a number as
    // text, a formula starting with "=", or a literal text after an apostrophe: WorksheetContent). Operations on a cell outside the sheet do nothing (setters
    // answer false) and getters answer a default cell. ResetObject of a worksheet recalculates it.
    virtual MCObjectHandle CreateWorksheet(const TXString& /*name*/, int32_t /*rows*/, int32_t /*columns*/) { return nullptr; }
    virtual bool InsertWorksheetRows(MCObjectHandle, int32_t /*beforeRow*/, int32_t /*count*/) { return false; }
    virtual bool SetWorksheetCell(MCObjectHandle, int32_t /*row*/, int32_t /*column*/, const TXString&) { return false; }
    // The request to show (or hide) a worksheet's window; the host records it.
    virtual void ShowWorksheet(MCObjectHandle, bool /*show*/ = true) {}
    // The document's worksheets in the host's order (the order of its resource list).
    virtual std::vector<MCObjectHandle> GetWorksheets() { return {}; }
    virtual bool GetWorksheetSize(MCObjectHandle, int32_t& rows, int32_t& columns) { rows = columns = 0; return false; }
    virtual bool SetWorksheetWindow(MCObjectHandle, const WorksheetWindow&) { return false; }
    virtual bool GetWorksheetWindow(MCObjectHandle, WorksheetWindow&) { return false; }
    // Rows first to last get the height; the two switches are kept with each row.
    virtual bool SetWorksheetRowHeight(MCObjectHandle, int32_t /*firstRow*/, int32_t /*lastRow*/, int16_t /*height*/,
                                       bool /*switch1*/, bool /*switch2*/) { return false; }
    virtual int16_t GetWorksheetRowHeight(MCObjectHandle, int32_t /*row*/) { return 0; }
    virtual bool SetWorksheetColumnWidth(MCObjectHandle, int32_t /*firstColumn*/, int32_t /*lastColumn*/, int16_t /*width*/) { return false; }
    virtual int16_t GetWorksheetColumnWidth(MCObjectHandle, int32_t /*column*/) { return 0; }
    // One cell property on the range first to last (1-based; first <= last, inside the sheet).
    virtual bool SetWorksheetCellProperty(MCObjectHandle, const WorksheetCellRange&, const WorksheetCellProperty&) { return false; }
    // The property of one cell; `property.kind` chooses which one is answered.
    virtual bool GetWorksheetCellProperty(MCObjectHandle, int32_t /*row*/, int32_t /*column*/, WorksheetCellProperty&) { return false; }
    // Merges a range (any earlier merge it overlaps is undone); the merged range a cell belongs to, all 0
    // when it is not merged.
    virtual bool MergeWorksheetCells(MCObjectHandle, const WorksheetCellRange&) { return false; }
    virtual WorksheetCellRange GetWorksheetMergedRange(MCObjectHandle, int32_t /*row*/, int32_t /*column*/) { return {}; }
    // The content as entered, and the value the host shows (a formula's result of the last calculation).
    virtual TXString GetWorksheetCellFormula(MCObjectHandle, int32_t /*row*/, int32_t /*column*/) { return {}; }
    virtual WorksheetValue GetWorksheetCellValue(MCObjectHandle, int32_t /*row*/, int32_t /*column*/) { return {}; }
};

// Object variables of a texture mapping object.
namespace TextureMappingVariable {
constexpr int16_t kMode = 540;      // long
constexpr int16_t kOffset = 542;    // point
constexpr int16_t kScale = 543;     // real
constexpr int16_t kRotation = 544;  // real, radians
}  // namespace TextureMappingVariable

// Object variables of text objects.
namespace TextVariable {
constexpr int16_t kCharacterSize = 680;  // real, millimetres
}  // namespace TextVariable

// Object variables of every drawing object.
namespace ObjectStateVariable {
constexpr int16_t kHostState = 681;  // bool: the host's own state flag, kept while a plug-in rebuilds the object
constexpr int16_t kObjectFlags = 682;  // long: the object flags (ObjectFlag), one bit per flag number
constexpr int16_t kPlaneReference = 683;  // long: GetPlaneReference, kept only off the ground plane
constexpr int16_t kDisplayState = 684;    // long: GetDisplayState, kept only when not 0
}  // namespace ObjectStateVariable

// Object flags (SetObjectFlag).
namespace ObjectFlag {
constexpr int16_t kPlanObject = 1;  // shown in the plan view only
}  // namespace ObjectFlag

// Object variables of symbol definitions.
// 123 to 126 are set on converted definitions; the host records them.
namespace SymbolDefinitionVariable {
constexpr int16_t kVariable123 = 123;
constexpr int16_t kSymbolKind = 124;
constexpr int16_t kVariable125 = 125;
constexpr int16_t kVariable126 = 126;
constexpr int16_t kInsertAsGroup = 127;  // bool: placed as copies of its members, not as an instance
}  // namespace SymbolDefinitionVariable

// Answers of SetObjectName besides 0 (done).
namespace SetNameResult {
constexpr int16_t kInvalidObject = 1;
constexpr int16_t kTooLong = 2;
constexpr int16_t kTaken = 3;
constexpr int16_t kEmptyNotAllowed = 4;
}  // namespace SetNameResult
