#pragma once
// Drawn shapes into NC objects. "Create NC Machinings" turns the selected circles, rectangles, lines,
// polylines, extrudes and groups into drillings, contours, pockets and the other NC kinds, kind by kind as
// its options dialog says, gathers the results in a new group and on request puts a workpiece rectangle
// around them; "Create Contour" turns every selected object into an NC contour. Both run as one undo step
// in the plan view and report at the end what could not be converted.
//
// Every conversion step takes the run's two indications by reference: *cannot convert* (a kind the command
// does not convert; the object stays) and *error* (a conversion that was tried and failed, or an invalid
// choice). Once set they stay set for the run. Host failures never stop the run.

#include <cstdint>
#include <vector>

#include "LWNCBoards/convert/NCConvertOptions.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class VWObjectList;

struct NCConvertContext {
    // Reads the legacy switches "CreateNCMachinings" and "CreateNCMachiningsNCContour".
    NCConvertContext();
    NCConvertContext(bool legacyNames, bool legacyContour) : legacyObjectNames(legacyNames), legacyContourName(legacyContour) {}

    bool legacyObjectNames = false;
    bool legacyContourName = false;
    // Never set by the commands: converted sources are removed.
    bool keepSources = false;
    // The height of the converted extrudes; -1 once two differ.
    double commonThickness = 0;
    // Boxes of the converted objects, for the workpiece.
    std::vector<WorldRect> boxes;
    // A created contour has a vertex that is neither a corner nor an arc.
    bool bezierVertexFound = false;
};

// The menu commands; 1 when the command ran.
int32_t ConvertSelectionToNCMachinings();
int32_t ConvertSelectionToContours();

// The machining group, the workpiece and the overall group one run made (null where none was made).
struct NCConvertResult {
    MCObjectHandle machiningGroup = nullptr;
    MCObjectHandle workpiece = nullptr;
    MCObjectHandle overallGroup = nullptr;
    bool cannotConvert = false;
    bool error = false;
};
NCConvertResult ConvertObjectsToNCMachinings(const std::vector<MCObjectHandle>& objects, const NCConvertOptions& options);
NCConvertResult ConvertObjectsToContours(const std::vector<MCObjectHandle>& objects);

MCObjectHandle ConvertObjectToNCMachining(MCObjectHandle object, MCObjectHandle targetGroup, const NCConvertOptions& options,
                                          NCConvertContext& context, bool& cannotConvert, bool& error);
MCObjectHandle ConvertGroupToNCMachinings(MCObjectHandle group, MCObjectHandle targetGroup, const NCConvertOptions& options,
                                          NCConvertContext& context, bool& cannotConvert, bool& error);

// The creators: each returns the new plug-in object, or null and sets *error*.
MCObjectHandle CreateVerticalDrilling(const WorldPt& centre, double radius, bool legacyNames, bool& error);
MCObjectHandle CreateHorizontalDrilling(const WorldPt& start, double length, double angle, bool legacyNames, bool& error);
MCObjectHandle CreateMacroObject(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error);
MCObjectHandle CreateBoardFrame(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error);
// A corner radius below 0 keeps the pocket's own.
MCObjectHandle CreateRectangularPocket(const WorldPt& corner, double length, double width, double cornerRadius, double angle,
                                       bool& error);
MCObjectHandle CreateDado(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error);
MCObjectHandle CreateRabbet(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error);
MCObjectHandle CreateSawCut(const WorldPt& start, double length, double angle, bool legacyNames, bool& error);
MCObjectHandle CreateGridDrilling(const WorldPt& start, double length, double angle, bool legacyNames, bool& error);
// "Staerke" only for a thickness clearly above 0.
MCObjectHandle CreateWorkpieceRectangle(const WorldPt& at, double length, double width, double angle, bool legacyNames,
                                        bool& error, double thickness);
// The midpoint of the side through the corner across the direction (angle in degrees).
WorldPt InsertionPointFromCorner(const WorldPt& corner, double width, double angle);

// Unites the context's boxes, grows them by half of add X and add Y on each side and puts the workpiece
// rectangle with the machining group into an overall group; alerts say why it could not.
void AddWorkpieceToMachinings(MCObjectHandle machiningGroup, NCConvertContext& context, double addX, double addY,
                              bool legacyNames, double thickness, NCConvertResult* result = nullptr);
// The union grown by addX/2 and addY/2 on each side; empty when it is empty or turns inverted.
WorldRect CreateWorkpieceAroundBox(const WorldRect& box, double addX, double addY);

struct NCShapeParameters {
    WorldPt origin;
    double length = 0;
    double width = 0;
    double angle = 0;
    double radiusX = 0;  // rounded rectangles only
    double radiusY = 0;
    bool failed = true;
};
NCShapeParameters GetRectangleParameters(MCObjectHandle rectangle);
NCShapeParameters GetRoundedRectangleParameters(MCObjectHandle rectangle);
// Start, length and the angle in degrees of start to end (0 for a zero-length line).
bool GetLineParameters(MCObjectHandle line, WorldPt& start, double& length, double& angle);

// The class choice and user-defined class name of an NC object's dimensions, x/y dimensions and stop.
void GetDimensionClassParameters(MCObjectHandle object, TXString& choice, TXString& userName);
void GetXYDimensionClassParameters(MCObjectHandle object, TXString& choice, TXString& userName);
void GetStopClassParameters(MCObjectHandle object, TXString& choice, TXString& userName);

// Contours: "LW NC Contour" objects whose path is an ordinary drawing object.
TXString GetContourTypeName(bool legacy);
MCObjectHandle ConvertObjectToContour(MCObjectHandle object, NCConvertContext& context, bool& cannotConvert, bool& error);
// The path object goes into the new contour.
MCObjectHandle CreateContourFromPath(MCObjectHandle path, NCConvertContext& context, bool& error);
MCObjectHandle ConvertLineToContour(MCObjectHandle line, NCConvertContext& context, bool& error);
MCObjectHandle ConvertArcToContour(MCObjectHandle arc, NCConvertContext& context, bool& error);
MCObjectHandle ConvertCircleToContour(MCObjectHandle circle, NCConvertContext& context, bool& error);
MCObjectHandle ConvertArcSegmentToContour(MCObjectHandle arc, NCConvertContext& context, bool& error);
MCObjectHandle ConvertPolylineToContour(MCObjectHandle polyline, NCConvertContext& context, bool& error);
MCObjectHandle ConvertNurbsToContour(MCObjectHandle curve, NCConvertContext& context, bool& error);
MCObjectHandle ConvertPluginObjectToContour(MCObjectHandle object, NCConvertContext& context, bool& cannotConvert, bool& error);
// "LW KM PIO" and "LW Worktop", in any case.
bool IsForbiddenContourSource(const TXString& typeName);
// An older polyline or contour object rebuilt as a current contour with its settings; the old one goes.
MCObjectHandle RebuildOldContour(MCObjectHandle oldObject, NCConvertContext& context, bool& error);
// A contour on a copy of a plug-in object's path, moved by the object's translation (not its rotation).
MCObjectHandle CreateContourFromObjectPath(MCObjectHandle object, NCConvertContext& context, bool& error);
void CopyContourParameters(MCObjectHandle oldObject, MCObjectHandle newContour, const NCConvertContext& context);
// Every vertex a corner or an arc (also for no vertices).
bool HasOnlyCornerAndArcVertices(MCObjectHandle polyline);
