#pragma once
// Turns the saw tool's mouse positions into saw lines: a 300 wide band (edge frame) around every edge of
// the worktop's four side lines and a square (corner frame) around every side-line vertex but each side's
// last. A point in a corner frame selects that corner, one in an edge frame that edge; from there the saw
// line runs into the worktop. Frames count the front side's edges first, then the right, back and left
// side's. The handler keeps nothing itself: every event loads it from the tool data and stores it back.

#include <cstdint>

#include "geometry/VWPolyLine3D.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "worktop/WorktopSawToolData.h"

class WorktopClickFrameHandler {
public:
    static constexpr double kEdgeFrameHalfWidth = 150;
    static constexpr double kDefaultCutLength = 1500;
    static constexpr double kSawLineLength = 5000;
    static constexpr double kInwardProbe = 45;
    static constexpr double kOutlineProbe = 100;
    static constexpr double kTolerance = 1e-7;

    WorktopClickFrameHandler() = default;
    virtual ~WorktopClickFrameHandler() = default;

    void LoadFrom(const WorktopSawToolData& data);
    // Everything but the worktop, matrix and thickness, which the handler never changes.
    void StoreTo(WorktopSawToolData& data) const;

    double CutAngle() const { return fCutAngle; }
    int32_t EdgeCount() const { return fFrontEdges + fRightEdges + fBackEdges + fLeftEdges; }
    void DeletePreview();
    void BuildFrames();

    int32_t CornerFrameIndex(const WorldPt3& point) const { return FrameIndex(fCornerFrames, point); }
    int32_t EdgeFrameIndex(const WorldPt3& point) const { return FrameIndex(fEdgeFrames, point); }
    bool IsInCornerFrame(const WorldPt3& point) const { return CornerFrameIndex(point) >= 0; }
    bool IsInEdgeFrame(const WorldPt3& point) const { return EdgeFrameIndex(point) >= 0; }
    // The side the global index falls on and the side before it in the cycle front, right, back, left;
    // index becomes the side's own. False for an index outside the frames.
    bool MapFrameIndex(int32_t& index, const WorktopPointList*& side, const WorktopPointList*& preceding) const;
    VWPolyLine3D SideLineForFrame(int32_t index) const;
    // The edge of that global index as two points; empty outside the frames.
    VWPolyLine3D EdgePath(int32_t index) const;
    // The vertex of the corner frame holding the point; the point itself when none does.
    WorldPt3 SnapCornerPoint(const WorldPt3& point) const;

    // A corner cut in a corner frame, else an edge cut in an edge frame; nothing outside them.
    void ComputeCutLine(const WorldPt3& point, WorldPt3& farEnd);
    void CornerCutAt(const WorldPt3& point, WorldPt3& farEnd);
    void CornerCut(const WorldPt3& point, WorldPt3& farEnd, int32_t index);
    void EdgeCutAt(const WorldPt3& point, WorldPt3& farEnd);
    void EdgeCut(const WorldPt3& point, WorldPt3& farEnd, int32_t index, double length);

    // The edge under the point as tool feedback; in a rotated view the outline of its edge face.
    void HighlightEdge(const WorldPt3& point) const;
    // The line object from the saw line's start to where it first meets the frame outline.
    void PreviewFirstCut();

    VWPolyLine3D FrameOutline() const;
    bool IsInsideOutline(const WorldPt3& point) const;
    static bool PointsInward(const VWPolyLine3D& polygon, const WorldPt3& direction, const WorldPt3& base);

    WorldPt3 SawLineStart() const { return fSawLineStart; }
    WorldPt3 SawLineEnd() const { return fSawLineEnd; }
    MCObjectHandle PreviewObject() const { return fPreview; }

private:
    static int32_t FrameIndex(const WorktopPolygonList& frames, const WorldPt3& point);
    void AddSide(const VWPolyLine3D* line, WorktopPointList& side, int32_t& count);

    VWObjectHandle fWorktop;
    WorktopPointList fFront, fBack, fLeft, fRight, fOutline;
    WorktopPolygonList fEdgeFrames, fCornerFrames, fCornerPoints;
    int32_t fFrontEdges = 0, fBackEdges = 0, fLeftEdges = 0, fRightEdges = 0;
    MCObjectHandle fPreview = nullptr;
    WorldPt3 fSawLineStart{0, 0, 0};
    WorldPt3 fSawLineEnd{0, 0, 0};
    TransformMatrix fMatrix;
    double fCutAngle = 0;
    double fThickness = 40;
};

// A closed plan polygon of the points; with onBoundary a point on an edge (within 1e-7) counts.
bool PolygonHoldsPoint(const WorktopPointList& polygon, const WorldPt& point, bool onBoundary);
