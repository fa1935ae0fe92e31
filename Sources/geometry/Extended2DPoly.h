#pragma once
// The outline of a board (or of a whole unit): a closed chain of at most eight straight edges in one plane
// of the body frame, each with a side code, plus the board's coordinate ranges and a cache of the twelve
// 3-D edges of its body. A fixed-size value without heap memory; copies wrap the same host polygon.
//
// Side codes: ESideCode (core/SideCodes.h).
// Kinds: 0 outline in the x-z plane (thickness along y), 1 x-y plane (along z), 2 z-y plane (along x),
// 3 and 4 pending kinds 2 and 1 whose outline is still to be mirrored.

#include <cstdint>

#include "bodies/EdgeLine3D.h"
#include "core/text/SideCodes.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class BoxBody;
class PolyDataObject;

struct EdgeBounds {
    double top = -1.7976931348623157e308;
    double left = 1.7976931348623157e308;
    double bottom = 1.7976931348623157e308;
    double right = -1.7976931348623157e308;
};

WorldPt3 EdgeNormal(const WorldPt& a, const WorldPt& b);
WorldPt TransformPoint2D(const WorldPt& point, const TransformMatrix& matrix);

class Extended2DPoly : public TwoDPoly {
public:
    static constexpr int kMaxEdges = 8;
    static constexpr int kBodyEdges = 12;

    Extended2DPoly();
    Extended2DPoly(double width, double depth, int32_t kind);
    // Wraps the same host 2-D polygon and reads its vertices (at most eight are taken).
    explicit Extended2DPoly(const CADObject& polygon);
    Extended2DPoly(const Extended2DPoly&) = default;
    Extended2DPoly& operator=(const Extended2DPoly&) = default;
    ~Extended2DPoly() override = default;

    // ---- data model ----
    void SetRectangle(double width, double depth, int32_t kind);
    void ReadHostPolygon();
    static bool ValidatePolygonObject(MCObjectHandle object);

    WorldPt GetStartPoint(int i) const;
    WorldPt GetEndPoint(int i) const;
    void SetStartPoint(int i, const WorldPt& p);
    void SetEndPoint(int i, const WorldPt& p);
    WorldPt GetSavedStartPoint(int i) const;
    WorldPt GetSavedEndPoint(int i) const;
    void SetSavedStartPoint(int i, const WorldPt& p);
    void SetSavedEndPoint(int i, const WorldPt& p);
    WorldPt GetScaledStartPoint(int i) const;
    WorldPt GetScaledEndPoint(int i) const;
    void SetScaledStartPoint(int i, const WorldPt& p);
    void SetScaledEndPoint(int i, const WorldPt& p);
    WorldPt GetReferenceStartPoint(int i) const;
    WorldPt GetReferenceEndPoint(int i) const;
    void SetReferenceStartPoint(int i, const WorldPt& p);
    void SetReferenceEndPoint(int i, const WorldPt& p);
    int32_t GetSideCode(int i) const;
    void SetSideCode(int i, int32_t code);
    void SetAllSideCodes(int32_t code);
    WorldPt3 GetEdgeNormal(int i) const;
    void SetEdgeNormal(int i, const WorldPt3& v);
    EdgeBounds GetEdgeBounds(int i) const;
    WorldPt GetOrigin() const { return fOrigin; }
    int32_t GetVertexCount() const { return fEdgeCount; }
    int32_t CountVertices() const { return fEdgeCount; }
    void SetEdgeCount(int32_t n) { fEdgeCount = n; }
    int32_t GetKind() const { return fKind; }
    void SetKind(int32_t kind) { fKind = kind; }
    int32_t GetDeclaredKind() const { return fDeclaredKind; }
    void SetDeclaredKind(int32_t kind) { fDeclaredKind = kind; }
    int32_t GetDeclaredKindCode() const;
    double GetWidth() const { return fWidth; }
    void SetWidth(double w) { fWidth = w; }
    double GetDepth() const { return fDepth; }
    void SetDepth(double d) { fDepth = d; }
    // The unit width the outline was sized with (the x range sets it too).
    void SetStoredSize(double v) { fXLength = v; }
    double GetStoredSize() const { return fXLength; }
    void SetYLength(double v) { fYLength = v; }
    double GetYLength() const { return fYLength; }
    void SetZLength(double v) { fZLength = v; }
    // The unit depth the outline was sized with, whatever plane it lies in.
    double GetZLength() const { return fZLength; }
    void SetXRange(double lo, double hi);
    void SetYRange(double lo, double hi);
    void SetZRange(double lo, double hi);
    // Whether a range was set (a set range of 0 .. 0 included).
    bool HasRanges() const { return fRangesSet; }
    double GetXMin() const { return fRangesSet ? fXMin : 0; }
    double GetXMax() const { return fRangesSet ? fXMax : 0; }
    double GetYMin() const { return fRangesSet ? fYMin : 0; }
    double GetYMax() const { return fRangesSet ? fYMax : 0; }
    double GetZMin() const { return fRangesSet ? fZMin : 0; }
    double GetZMax() const { return fRangesSet ? fZMax : 0; }
    double GetRotationAngle() const { return fRotationAngle; }
    // The angle the regeneration records from the polygon before turning it back by it.
    void SetStoredRotation(double a) { fRotationAngle = a; }
    bool IsRotated() const { return fRotated; }
    void SetRotated(bool r) { fRotated = r; }
    // Whether the side codes came from the remembered favourite (the side assignment editor).
    bool IsFavorite() const { return fFavorite; }
    void SetFavorite(bool f) { fFavorite = f; }
    // The buffer holds at least 256 bytes.
    void GetName(char* buffer) const;
    void SetName(const char* text);
    double GetEdgeLength(int i) const;
    WorldPt GetCenter() const;
    void AppendEdge(const WorldPt& start, const WorldPt& end, int32_t code);
    void AppendEdgesWithCode(int32_t code, const Extended2DPoly& other);
    int CountSides(int32_t code) const;
    bool HasSide(int32_t code) const;
    bool FindSide(int32_t code, int& index) const;
    int IndexOfSide(int32_t code) const;
    int32_t GetPreviousSideCode(int i) const;
    int32_t GetNextSideCode(int i) const;
    int PreviousIndex(int i) const;
    int NextIndex(int i) const;

    void GetExtents(double& minX, double& maxX, double& minY, double& maxY) const;
    double GetPointsMinX() const;
    double GetPointsMaxX() const;
    double GetPointsMinY() const;
    double GetPointsMaxY() const;
    double GetMinX() const;
    double GetMaxX() const;
    double GetMinY() const;
    double GetMaxY() const;
    void UpdateSize();

    void SaveCurrentPoints();
    void RestoreSavedPoints();
    void StoreReferencePoints();
    void RestoreReferencePoints();
    void ScaleToFit(double w, double h);

    // Storage in the drawing (the polygon data object POLY 203 inside the data object FRCL).
    void WritePolyData(PolyDataObject& data) const;
    void ReadPolyData(PolyDataObject& data);
    MCObjectHandle CreateDataObject() const;
    void ReadDataObject(MCObjectHandle dataObject);

    // ---- normalisation and edge order ----
    void Normalize(bool order);
    void OrderEdges();
    bool ContainsPoint(const WorldPt& p) const;
    void RotateEdgesRight();
    void SwapEdges(int i, int j);
    void RepairEdgeChain();
    void RotateSideCodesRight();
    void RotateSideCodesLeft();
    void StartAtLowerLeft();
    void AlignSideEdges();
    void ReverseSideRun(int32_t code);
    void ComputeEdgeNormals();
    WorldPt GetEdgeDirection(int i) const;
    WorldPt GetEdgeLeftNormal(int i) const;
    int RemoveShortEdges();
    bool CheckOutline() const { return true; }

    // ---- body edges ----
    EdgeLine3D ComputeBodyEdge0() { return ComputeBodyEdge(0); }
    EdgeLine3D ComputeBodyEdge1() { return ComputeBodyEdge(1); }
    EdgeLine3D ComputeBodyEdge2() { return ComputeBodyEdge(2); }
    EdgeLine3D ComputeBodyEdge3() { return ComputeBodyEdge(3); }
    EdgeLine3D ComputeBodyEdge4() { return ComputeBodyEdge(4); }
    EdgeLine3D ComputeBodyEdge5() { return ComputeBodyEdge(5); }
    EdgeLine3D ComputeBodyEdge6() { return ComputeBodyEdge(6); }
    EdgeLine3D ComputeBodyEdge7() { return ComputeBodyEdge(7); }
    EdgeLine3D ComputeBodyEdge8() { return ComputeBodyEdge(8); }
    EdgeLine3D ComputeBodyEdge9() { return ComputeBodyEdge(9); }
    EdgeLine3D ComputeBodyEdge10() { return ComputeBodyEdge(10); }
    EdgeLine3D ComputeBodyEdge11() { return ComputeBodyEdge(11); }
    EdgeLine3D ComputeBodyEdge(int k);
    bool IsBodyEdgeCached(int k) const { return k >= 0 && k < kBodyEdges && fBodyEdgeCached[k]; }
    void FillBodyEdges(BoxBody& body);
    void CollectSideEdges(int slot, int32_t code, EdgeLine3D& out) const;
    int GetBodyEdgeSegmentCount(int index);
    double GetBodyWidth();
    double GetBodyHeight();
    double GetBodyEdge1Angle() const;
    bool HasRectangularBodyFace();
    bool CheckBackSideVector();

    // ---- placement, sizing and corner tests ----
    void MoveToOrigin();
    void TranslateToOrigin();
    void TranslateToXZero();
    void MirrorX();
    void ResolvePendingKind();
    void MirrorHorizontally();
    void ScaleTo(double width, double depth);
    void SetSize3D(double xSize, double ySize, double zSize);
    void RotatePoints(double angle);
    void AssignSideCodesByDirection();
    // What the side assignment editor assigns by itself: the codes by direction, unless they make no unit
    // (a side split into runs that do not meet, say, on an L-shaped top view); then a top view with one
    // recess opening to the front gets that recess as its front, the edges beside it as its right and
    // left sides and the rest as its back, against the walls. Orders the edges first.
    void AssignSideCodes();
    // The first side code (1 .. 6) whose edges do not follow one another; 0 when every side is one run.
    int32_t FindSplitSide() const;
    // Every edge coded, at least four sides, each one run of at most three edges.
    bool HasBuildableSideRuns() const;
    double CornerCosine(int32_t a, int32_t b, int* indexA = nullptr, int* indexB = nullptr) const;
    bool HasObliqueCorners();
    bool HasObliqueTopCorners() const;
    bool HasObliqueBackCorners() const;
    bool HasObliqueBackCornersKind0() const;
    double GetSlantCosine() const;
    WorldPt GetCornerPoint(int32_t a, int32_t b) const;
    bool IsRectangular();
    bool IsRectangularOrHorizontal();
    bool HasSimpleShape();

    // ---- cuts, merges, offsets and side queries ----
    Extended2DPoly& CutAtX(Extended2DPoly& result, double x, int side, bool fixNeighbourCodes, int& cutEdgeIndex,
                           int* upperIndex, int* lowerIndex, bool tidy) const;
    Extended2DPoly& CutAtY(Extended2DPoly& result, double y, int side, bool fixNeighbourCodes, int& cutEdgeIndex,
                           int* leftIndex, int* rightIndex) const;
    Extended2DPoly& CutAtXSimple(Extended2DPoly& result, double x, int side) const;
    Extended2DPoly& CutAtYSimple(Extended2DPoly& result, double y, int side) const;
    void CutAtXInto(double x, int side, bool fix, int& cutEdgeIndex, Extended2DPoly& target, int* first,
                    int* second) const;
    void CutAtYInto(double y, int side, bool fix, int& cutEdgeIndex, Extended2DPoly& target, int* first,
                    int* second) const;
    void FixCutNeighbourCodes(int cutEdge, int32_t cutCode);
    void OffsetSideEdges(int32_t code, double distance);
    bool Merge(Extended2DPoly& other);
    bool CloseOutline(int32_t code, bool keepEnds);
    bool IntersectLineWithSide(const WorldPt& p, const WorldPt& q, int32_t code, WorldPt& out) const;
    WorldPt3 GetSideDirectionAtX(double x, int* index = nullptr) const;
    WorldPt3 GetSideDirectionAtXWithBack(double x, int* index = nullptr) const;
    WorldPt3 GetLeftDirectionAtY(double y, int* index = nullptr) const;
    WorldPt3 GetRightDirectionAtY(double y, int* index = nullptr) const;
    WorldPt3 GetBackDirectionAtY(double y, int* index = nullptr) const;

private:
    static bool Inside(int i) { return i >= 0 && i < kMaxEdges; }
    // Rotates right until the first and last edges differ in side code (at most one full turn).
    void RotateUntilEndCodesDiffer();
    bool AssignSidesAroundFrontRecess();
    void OffsetPointAlong(WorldPt& p, const WorldPt3& normal, double d) const;
    EdgeLine3D BodyEdgeFor(int k);

    WorldPt fStartPoints[kMaxEdges];
    WorldPt fEndPoints[kMaxEdges];
    WorldPt fSavedStartPoints[kMaxEdges];
    WorldPt fSavedEndPoints[kMaxEdges];
    WorldPt fOrigin;
    WorldPt fScaledStartPoints[kMaxEdges];
    WorldPt fScaledEndPoints[kMaxEdges];
    WorldPt fReferenceStartPoints[kMaxEdges];
    WorldPt fReferenceEndPoints[kMaxEdges];
    int32_t fSideCodes[kMaxEdges] = {};
    WorldPt3 fEdgeNormals[kMaxEdges];
    EdgeBounds fEdgeBounds[kMaxEdges];
    int32_t fEdgeCount = 0;
    int32_t fKind = 1;
    double fWidth = 0;
    double fDepth = 0;
    double fXLength = 0;
    double fYLength = 0;
    double fZLength = 0;
    double fXMin = 0, fXMax = 0, fYMin = 0, fYMax = 0, fZMin = 0, fZMax = 0;
    bool fRangesSet = false;
    bool fBodyEdgeCached[kBodyEdges] = {};
    EdgeLine3D fBodyEdges[kBodyEdges];
    double fRotationAngle = 0;
    bool fRotated = false;
    bool fFavorite = false;
    char fName[256] = {};
    int32_t fDeclaredKind = 1;
    // Body edges being computed: a fallback that leads back to one of them ends the chain.
    uint16_t fComputing = 0;
};
