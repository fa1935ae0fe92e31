#pragma once
// The cuboid body of a board or part piece: twelve edge lines bounding six faces, their appearance,
// cached bounds, a notch and the fields its drawing reads.
//
// Faces: 0 largest y, 1 smallest y, 2 smallest x, 3 largest x, 4 smallest z, 5 largest z; their
// appearance sets are 4, 5, 2, 3, 0, 1. Edges 0, 1, 4, 5 run along x, 2, 3, 6, 7 along y, 8 to 11 along z.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "bodies/BoxBodyBase.h"
#include "bodies/EdgeLine3D.h"
#include "hostobjects/objects/BodyReferenceFrame.h"

class CADObjectGroup;
class Extended2DPoly;
namespace body_drawing {
struct BodyDrawing;
}
class ISideBoardUnit;
class SideNotchList;

class BoxBody {
public:
    static constexpr int kNoFace = 6;
    static constexpr size_t kClassNameSize = 256;

    BoxBody();

    bool IsValid() const { return true; }

    EdgeLine3D GetEdgeLine(int k) const { return k >= 0 && k < 12 ? fEdges[k] : EdgeLine3D(); }
    void SetEdgeLine(int k, const EdgeLine3D& e) { if (k >= 0 && k < 12) fEdges[k] = e; }
    EdgeLine3D GetEdgeLine0() const { return fEdges[0]; }
    EdgeLine3D GetEdgeLine1() const { return fEdges[1]; }
    EdgeLine3D GetEdgeLine2() const { return fEdges[2]; }
    EdgeLine3D GetEdgeLine3() const { return fEdges[3]; }
    EdgeLine3D GetEdgeLine4() const { return fEdges[4]; }
    EdgeLine3D GetEdgeLine5() const { return fEdges[5]; }
    EdgeLine3D GetEdgeLine6() const { return fEdges[6]; }
    EdgeLine3D GetEdgeLine7() const { return fEdges[7]; }
    EdgeLine3D GetEdgeLine8() const { return fEdges[8]; }
    EdgeLine3D GetEdgeLine9() const { return fEdges[9]; }
    EdgeLine3D GetEdgeLine10() const { return fEdges[10]; }
    EdgeLine3D GetEdgeLine11() const { return fEdges[11]; }
    void SetEdgeLine0(const EdgeLine3D& e) { fEdges[0] = e; }
    void SetEdgeLine1(const EdgeLine3D& e) { fEdges[1] = e; }
    void SetEdgeLine2(const EdgeLine3D& e) { fEdges[2] = e; }
    void SetEdgeLine3(const EdgeLine3D& e) { fEdges[3] = e; }
    void SetEdgeLine4(const EdgeLine3D& e) { fEdges[4] = e; }
    void SetEdgeLine5(const EdgeLine3D& e) { fEdges[5] = e; }
    void SetEdgeLine6(const EdgeLine3D& e) { fEdges[6] = e; }
    void SetEdgeLine7(const EdgeLine3D& e) { fEdges[7] = e; }
    void SetEdgeLine8(const EdgeLine3D& e) { fEdges[8] = e; }
    void SetEdgeLine9(const EdgeLine3D& e) { fEdges[9] = e; }
    void SetEdgeLine10(const EdgeLine3D& e) { fEdges[10] = e; }
    void SetEdgeLine11(const EdgeLine3D& e) { fEdges[11] = e; }

    // Ring order: around face 4 (edges 2, 0, 3, 1), around face 5 (6, 4, 7, 5), then 8, 10, 11, 9.
    static int EdgeOfRingIndex(int ring);
    EdgeLine3D GetEdgeByRingIndex(int ring) const;
    void SetEdgeByRingIndex(int ring, const EdgeLine3D& e);
    // Every segment start rounded and copied into the end of the segment before it, edge by edge.
    void RoundEdgePoints();

    // The segment of the neighbour along the axis that meets ring edge r at its start (end): 0 where the
    // neighbour starts there, its last segment where it ends there; 0 without a neighbour.
    int GetStartNeighbourSegment(int ring, int axis) const;
    int GetEndNeighbourSegment(int ring, int axis) const;
    // The ring edges the edge runs between along the axis, falling back to the parallel edge of the face
    // (or the next edge of the other face) where a neighbour has collapsed to a point. False when the
    // edge runs along the axis or the ring index is not one; the outputs then stay.
    bool FindBoundingEdges(int axis, int ring, int& startRing, int& endRing, int& startSegment, int& endSegment,
                           int* parallelRing = nullptr) const;
    // The ring edge moved by d along its normals of the axis with its ends on its bounding edges; a face
    // that collapses at a corner is repaired in the body. Not stored: the caller stores it.
    EdgeLine3D SlideEdgeOnAxis(int ring, int axis, double d, uint8_t& flagA, uint8_t& flagB, uint8_t& flagC);
    EdgeLine3D SlideEdgeBetween(int ring, int axis, double d, const EdgeLine3D& edge, const EdgeLine3D& startBound,
                                const EdgeLine3D& endBound) const;
    // Modes 0 to 2 one axis; 3 axes 0 and 1, 4 axes 1 and 2, 5 axes 0 and 2 (d along the second, then c
    // along the first); another mode an empty edge.
    EdgeLine3D SlideEdge(int ring, int mode, double c, double d, uint8_t& flagA, uint8_t& flagB, uint8_t& flagC);
    // The segment of the other body's edge on which this body's edge starts (rings 1 and 3 only).
    int FindSegmentAtStartX(const BoxBody& other, int ring) const;

    // The ring edge fitted between its bounding edges along the axis; the body is unchanged.
    EdgeLine3D CutEdge(int ring, int axis) const;
    // The first start and last end of the ring edge onto the corners of its neighbours.
    void SnapEdgeToCorners(int ring);
    int GetEdgeSegmentCount(int ring) const { return GetEdgeByRingIndex(ring).GetSegmentCount(); }
    // Edges 2, 6, 3, 7 straight between the face-1 and face-0 edges.
    void RebuildCrossEdges();
    // Edges 8, 10, 9, 11 straight between the face-4 and face-5 rings.
    void RebuildZEdges();
    // A board of the thickness on the face-4 ring, written into out: inside the body (down) or outside
    // it with the old face-4 ring as its face 5 (up). Mode as in the face offsets.
    void ThickenDown(BoxBody& out, int mode, double thickness) const;
    void ThickenUp(BoxBody& out, int mode, double thickness) const;
    // The first segment of the edge closest in direction to +y.
    Segment3D GetSegmentNearestY(int ring) const;
    // start(2), the corner of edges 1, 2 and 9.
    WorldPt3 GetReferenceCorner() const { return fEdges[2].GetStartPoint(); }
    void MoveTo(const WorldPt3& p);
    void Translate(const WorldPt3& v);
    // Points only.
    void RotateAboutX(double degrees);
    // Points and vectors.
    void RotateAboutY(double degrees);

    // Face offsets: d > 0 moves the face along its inward normal (thinner), an inset against it; a
    // negative distance goes to the partner with its magnitude. The mode names the main faces (0 faces 0
    // and 1, 1 faces 4 and 5, 2 faces 2 and 3): a main face is translated, a side face slides its edges
    // along the main faces. Bounds are not refreshed.
    void OffsetFace0(int mode, double d) { OffsetFaceN(0, mode, d); }
    void OffsetFace1(int mode, double d) { OffsetFaceN(1, mode, d); }
    void OffsetFace2(int mode, double d) { OffsetFaceN(2, mode, d); }
    void OffsetFace3(int mode, double d) { OffsetFaceN(3, mode, d); }
    void OffsetFace4(int mode, double d) { OffsetFaceN(4, mode, d); }
    void OffsetFace5(int mode, double d) { OffsetFaceN(5, mode, d); }
    void InsetFace0(int mode, double d) { InsetFaceN(0, mode, d); }
    void InsetFace1(int mode, double d) { InsetFaceN(1, mode, d); }
    void InsetFace2(int mode, double d) { InsetFaceN(2, mode, d); }
    void InsetFace3(int mode, double d) { InsetFaceN(3, mode, d); }
    void InsetFace4(int mode, double d) { InsetFaceN(4, mode, d); }
    void InsetFace5(int mode, double d) { InsetFaceN(5, mode, d); }
    // Any other face does nothing.
    void OffsetFace(int face, int mode, double d);
    // The main faces first (their entries then set to 0), then the side faces shortest reference edge
    // first.
    void OffsetFaces(int mode, double distances[6]);
    void OffsetAllFaces(int mode, double d0, double d1, double d2, double d3, double d4, double d5);
    // The record in the order face 0, face 2, face 1, face 3.
    void OffsetSideFaces(int mode, const double record[4]);
    void RefitXEdges();

    // The slab of the thickness before face 4, the front (a face frame's members, glued onto the front edges
    // of the boards that line the body's space); bent outlines keep the thickness along every segment.
    BoxBody FrontSlab(int mode, double thickness) const;
    // The slab between face N and face N offset by d (inside the body) or inset by d (outside it),
    // following the face's outline; written into out. Another face leaves out as it was.
    void MakeOffsetLayer(BoxBody& out, int mode, int face, double d) const;
    void MakeInsetLayer(BoxBody& out, int mode, int face, double d) const;
    void MakeOffsetLayer0(BoxBody& out, int mode, double d) const { OffsetLayer(out, 0, mode, d); }
    void MakeOffsetLayer1(BoxBody& out, int mode, double d) const { OffsetLayer(out, 1, mode, d); }
    void MakeOffsetLayer2(BoxBody& out, int mode, double d) const { OffsetLayer(out, 2, mode, d); }
    void MakeOffsetLayer3(BoxBody& out, int mode, double d) const { OffsetLayer(out, 3, mode, d); }
    void MakeOffsetLayer4(BoxBody& out, int mode, double d) const { OffsetLayer(out, 4, mode, d); }
    void MakeOffsetLayer5(BoxBody& out, int mode, double d) const { OffsetLayer(out, 5, mode, d); }
    void MakeInsetLayer0(BoxBody& out, int mode, double d) const { InsetLayer(out, 0, mode, d); }
    void MakeInsetLayer1(BoxBody& out, int mode, double d) const { InsetLayer(out, 1, mode, d); }
    void MakeInsetLayer2(BoxBody& out, int mode, double d) const { InsetLayer(out, 2, mode, d); }
    void MakeInsetLayer3(BoxBody& out, int mode, double d) const { InsetLayer(out, 3, mode, d); }
    void MakeInsetLayer4(BoxBody& out, int mode, double d) const { InsetLayer(out, 4, mode, d); }
    void MakeInsetLayer5(BoxBody& out, int mode, double d) const { InsetLayer(out, 5, mode, d); }
    // The body cut to the length from face 4 measured along each of edges 8 to 11, segment by segment
    // (a sloped top or bottom is followed); the face-5 edges run straight between the cut points. An edge
    // shorter than the length keeps its end. Written into out.
    void CutToLengthAlongOblique(BoxBody& out, double length) const;
    // The slab of thickness d outside face 0 (face 1), its face edges translated rigidly.
    void MakeShiftedLayer0(BoxBody& out, double d) const { ShiftedLayer(out, 0, d); }
    void MakeShiftedLayer1(BoxBody& out, double d) const { ShiftedLayer(out, 1, d); }

    // Draws a body of construction type 1 (main faces 4 and 5) into a new group: faces 4, 5, 2, 3, 0, 1,
    // with the notch cut where it is active. The caller's wrapper takes the group, which is returned.
    CADObjectGroup BuildGeometryType1(CADObjectGroup& group);
    void AddType1Faces2And3(CADObjectGroup& group);
    void AddType1Faces0And1(CADObjectGroup& group);

    // ---- Outline and opening symbol ----
    // Face 4 as a new board outline that the caller deletes: edges 2, 0, 3, 1 with side codes 3, 1, 4, 2,
    // one outline edge per segment, z dropped. A ring of more than eight segments gives an empty outline.
    // Defined beside the outline record (geometry).
    Extended2DPoly* CreateOutline() const;
    // The opening symbol of a front, drawn 0.02 outside face 4 as one open 3-D polyline in the class of
    // opening triangles and appended to the group: type 0 nothing, 2 the V towards the start side, 5 both
    // diagonals joined by edge 0, 6 both V shapes, any other the V towards the end side. Nothing when edge
    // 0 is not one segment of length or edge 1 is degenerate.
    void AddOpeningTriangles(int mode, CADObjectGroup& group, int openingType) const;
    // Drawing a body: stores the construction type, class name, texture-flag byte, reference frame and
    // reverse flag, then draws by the construction type into a new group that the caller's wrapper takes.
    // A type other than 0, 1 and 2 leaves the wrapper without a host object and draws nothing.
    CADObjectGroup BuildGeometry(CADObjectGroup& group, int constructionType, const char* className,
                                 uint8_t textureFlag, const BodyReferenceFrame& frame, uint8_t reverse);
    // Type 0 (main faces 0 and 1) and type 2 (main faces 2 and 3), faces in the order 4, 5, 2, 3, 0, 1.
    CADObjectGroup BuildGeometryType0(CADObjectGroup& group);
    void AddType0Faces4And5(CADObjectGroup& group);
    void AddType0Faces2And3(CADObjectGroup& group);
    CADObjectGroup BuildGeometryType2(CADObjectGroup& group);
    void AddType2Faces4And5(CADObjectGroup& group);
    void AddType2Faces2And3(CADObjectGroup& group);
    // The notch face as stored, active or not.
    int GetStoredNotchFace() const { return fNotchFace; }

    // Guide tables of a run of bodies.
    static int GetNearFace(int constructionType);
    static int GetOppositeFace(int face);
    static int GetVectorSlot(int face);
    static int GetGuideRingIndex(int constructionType, int face);
    static int GetGuideEdgeSlot(int face, int ring);
    bool GetGuideNeighbours(int constructionType, int face, int& startRing, int& endRing, int& startFace,
                            int& endFace, int& startChoice, int& endChoice) const;

    // Bounds as last computed by UpdateBounds.
    void UpdateBounds();
    void ExtendBoundsByEdge(int ring, WorldPt3& minimum, WorldPt3& maximum) const;
    double GetMinX() const { return fBounds[0]; }
    double GetMinY() const { return fBounds[1]; }
    double GetMinZ() const { return fBounds[2]; }
    double GetMaxX() const { return fBounds[3]; }
    double GetMaxY() const { return fBounds[4]; }
    double GetMaxZ() const { return fBounds[5]; }
    double GetExtentX() const { return fBounds[6]; }
    double GetExtentY() const { return fBounds[7]; }
    double GetExtentZ() const { return fBounds[8]; }

    // Face codes: 1 face 0, 2 face 1, 3 face 2, 4 face 3, 6 face 5, any other face 4.
    static int FaceOfFaceCode(int code);
    static int AppearanceSetOfFace(int face);
    ObjectColors GetColourSet0() const { return fBase.GetColourSet(0); }
    ObjectColors GetColourSet1() const { return fBase.GetColourSet(1); }
    ObjectColors GetColourSet2() const { return fBase.GetColourSet(2); }
    ObjectColors GetColourSet3() const { return fBase.GetColourSet(3); }
    ObjectColors GetColourSet4() const { return fBase.GetColourSet(4); }
    ObjectColors GetColourSet5() const { return fBase.GetColourSet(5); }
    ObjectColors GetColourSetByFaceCode(int code) const;
    // Null while the texture flag is 0.
    TextureMapping* GetTexture0() { return fBase.GetTexture(0); }
    TextureMapping* GetTexture1() { return fBase.GetTexture(1); }
    TextureMapping* GetTexture2() { return fBase.GetTexture(2); }
    TextureMapping* GetTexture3() { return fBase.GetTexture(3); }
    TextureMapping* GetTexture4() { return fBase.GetTexture(4); }
    TextureMapping* GetTexture5() { return fBase.GetTexture(5); }
    TextureMapping* GetTextureByFaceCode(int code);
    double GetTextureAngle0() const { return TextureAngle(0); }
    double GetTextureAngle1() const { return TextureAngle(1); }
    double GetTextureAngle2() const { return TextureAngle(2); }
    double GetTextureAngle3() const { return TextureAngle(3); }
    double GetTextureAngle4() const { return TextureAngle(4); }
    double GetTextureAngle5() const { return TextureAngle(5); }
    void SetTextureFlag(uint8_t flag) { fBase.SetTextureFlag(flag); }
    void SetAppearance(const BoxBodyBase& base) { fBase = base; }
    const BoxBodyBase& GetAppearance() const { return fBase; }
    BoxBodyBase& GetAppearance() { return fBase; }
    // Colours 2 and 3 of every set from the given set; colours 0 and 1 stay.
    void SetSecondColourPair(const ObjectColors& colourSet);

    void SetNotch(double width, double depth, double distance, int notchFace, int referenceFace);
    void ClearNotch();
    // The notch face while width and depth are both above 0, else 6.
    int GetNotchFace() const;
    double GetNotchWidth() const { return fNotch[0]; }
    double GetNotchDepth() const { return fNotch[1]; }
    double GetNotchDistance() const { return fNotch[2]; }
    int GetNotchReferenceFace() const { return fNotchReferenceFace; }

    // 0 every face; m in 1 ... 6 only face m - 1.
    void SetPointOutputFace(int m) { fPointOutputFace = m; }
    int GetPointOutputFace() const { return fPointOutputFace; }
    void SetPartKind(int k) { fPartKind = k; }
    int GetPartKind() const { return fPartKind; }
    void SetConstructionType(int type) { fConstructionType = type; }
    int GetConstructionType() const { return fConstructionType; }
    // Kept by value: bodies outlive the caller's text. Longer names are cut.
    void SetClassName(const char* name);
    const char* GetClassName() const { return fClassName; }
    void SetTextureFlagByte(uint8_t flag) { fTextureFlagByte = flag; }
    uint8_t GetTextureFlagByte() const { return fTextureFlagByte; }
    void SetReferenceFrame(const BodyReferenceFrame& frame) { fFrame = frame; }
    const BodyReferenceFrame& GetReferenceFrame() const { return fFrame; }
    BodyReferenceFrame& GetReferenceFrame() { return fFrame; }
    void SetReverseFlag(uint8_t flag) { fReverseFlag = flag; }
    uint8_t GetReverseFlag() const { return fReverseFlag; }

    // ---- board constructions ----
    // Each builder stores the texture flag in the body before it reads a texture, draws into new host
    // groups in the class and hands the result to the output group, which it returns. Parameter blocks
    // are read at their fixed lengths (10, 9, 17).
    // A rail or stile of a framed front, its two long face-4 edges bevelled. Body types 0 to 3 pick the
    // piece; 4 to 6 draw the plain body. Mask bit 1: first body of its run, bit 2: the last.
    CADObjectGroup BuildProfiledFramePiece(CADObjectGroup& group, int constructionType, const char* className,
                                           uint8_t textureFlag, const double* parameters, int bodyType,
                                           uint8_t runEndMask, const BodyReferenceFrame& frame, char frameLetter);
    // A raised panel (parameter 2 >= 0) or a back panel with reduced edges (parameter 2 < 0, which the
    // builder then sets to 0).
    CADObjectGroup BuildSteppedPanel(CADObjectGroup& group, const char* className, uint8_t textureFlag,
                                     double* parameters, const BodyReferenceFrame& frame);
    // A one-piece front with front and back chamfers per edge face; more than eight outline points draw
    // the plain body.
    CADObjectGroup BuildChamferedBoard(CADObjectGroup& group, int constructionType, const char* className,
                                       uint8_t textureFlag, const double* parameters,
                                       const BodyReferenceFrame& frame);
    // A carcass or middle side with the plinth and front notches of its unit cut into faces 4 and 5;
    // without notches the plain body.
    CADObjectGroup BuildNotchedSideBoard(CADObjectGroup& group, const ISideBoardUnit& unit, int constructionType,
                                         const char* className, uint8_t textureFlag,
                                         const BodyReferenceFrame& frame, int sideReference, double frontValue,
                                         double backValue);
    // The slices of the board along the notches of one list, in a new group; the contour points of the
    // two large faces are appended to a and b, the first and last notch that made a slice written.
    CADObjectGroup BuildNotchSlices(const SideNotchList& list, std::vector<WorldPt3>& a, std::vector<WorldPt3>& b,
                                    int& first, int& last);
    // The notch face of a slice and the step from the previous slice (none: no step).
    void BuildSliceFaces(const BoxBody& slice, const BoxBody* previous, double depth, double previousDepth,
                         CADObjectGroup& group, bool front);
    void BuildNotchedProfileFace(bool face2, const std::vector<WorldPt3>& a, const std::vector<WorldPt3>& b,
                                 CADObjectGroup& group);
    void BuildNotchedEndFaces(const SideNotchList& front, const SideNotchList& back, CADObjectGroup& group,
                              int firstFront, int lastFront, int firstBack, int lastBack);
    // ---- end of board constructions ----

private:
    // Drawing by the construction type's table of face cases.
    CADObjectGroup DrawBody(CADObjectGroup& group, const body_drawing::BodyDrawing& drawing);
    void AddDrawnFaces(CADObjectGroup& target, const body_drawing::BodyDrawing& drawing, int first, int second);
    void AddDrawnFace(CADObjectGroup& target, const body_drawing::BodyDrawing& drawing, int face, int n,
                      bool pointOutput);
    void AddNotchedSegments(CADObjectGroup& target, int n);
    void OffsetLayer(BoxBody& out, int face, int mode, double d) const;
    void InsetLayer(BoxBody& out, int face, int mode, double d) const;
    void ShiftedLayer(BoxBody& out, int face, double d) const;
    void OffsetFaceN(int face, int mode, double d);
    void InsetFaceN(int face, int mode, double d);
    // Moves the face's own edges; sign +1 offset, -1 inset. The flags of the last slide, if any.
    void MoveFaceEdges(int face, int mode, double d, int sign, uint8_t flags[3]);
    void AdjustAfterOffset(int face);
    void AdjustAfterInset(int face, int mode);
    void Thicken(BoxBody& out, int mode, double thickness, bool up) const;

    double TextureAngle(int set) const { return fBase.GetStoredTexture(set).rotation; }

    BoxBodyBase fBase;
    EdgeLine3D fEdges[12];
    double fBounds[9] = {};
    double fNotch[3] = {};
    int32_t fNotchFace = kNoFace;
    int32_t fNotchReferenceFace = kNoFace;
    int32_t fPointOutputFace = 0;
    int32_t fConstructionType = 0;
    char fClassName[kClassNameSize] = {};
    uint8_t fTextureFlagByte = 0;
    BodyReferenceFrame fFrame;
    int32_t fPartKind = 0;
    uint8_t fReverseFlag = 0;
};

static_assert(std::is_trivially_copyable_v<EdgeLine3D>);
static_assert(std::is_trivially_copyable_v<BoxBody>);
