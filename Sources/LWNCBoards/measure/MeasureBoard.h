#pragma once
// The measurement of one board of a cabinet: its cutting-list record, the two main faces and the four
// edge faces read from its body and brought into the board's own coordinates, the workpiece outline,
// the side kinds of the outline's edges, the part origin and the workpiece's turn. One value per board,
// on the stack of the walk; every list is a fixed array and bounds-checked.

#include <array>
#include <cstdint>
#include <vector>

#include "lists/cutting/BoardContour.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class FrontNode;
class LWDatei;
class MeasureKM;

// Side codes of a board's edges and faces, and their letters in part-origin files.
namespace SideCode {
constexpr int32_t kNone = 0, kTop = 1, kBottom = 2, kLeft = 3, kRight = 4, kFront = 5, kBack = 6, kOutside = 7,
                  kInside = 8;
}
// The side code of a part-origin letter (O U L R V H A I); 0 for any other character.
int32_t SideCodeOfLetter(char letter);
// The part-origin file's key of a board: the decimal kind, the door letter (0 for none: a board without
// a door or blind front in its front node) with the frame piece letter, cut back to the kind when the
// file has no such line, then the kind's qualifier letters. lookup answers whether the file has a key.
template <class Lookup>
TXString PartOriginKey(int32_t kind, char doorLetter, int32_t positionCode, char stretcherLetter, Lookup lookup);

// The door letter of a board's part-origin key from its front node: 0 when the node has no door or
// blind front; for a two-leaf door the leaf (recordNodeId past the second-leaf offset: 'R', else 'L'),
// else the hinge side ('o' O, 'r' R, 'u' U, any other L).
char DoorLetterOfNode(const FrontNode* node, int32_t recordNodeId);

// Reads the board's line of an open part-origin file: its two origin sides (main or reverse field;
// letters outside the table leave a side as it was) and its origin flag. False without a line.
bool ReadPartOrigin(LWDatei& file, int32_t kind, char doorLetter, int32_t positionCode, char stretcherLetter,
                    bool reverse, std::array<int32_t, 2>& sides, bool& flag);

class MeasureBoard {
public:
    // The class of a contoured board: a body of six faces.
    static constexpr int32_t kContouredBoard = 6;

    // A measure mode no record gave: the board is measured by its corners.
    static constexpr int32_t kMeasureModeUnset = -1;
    static constexpr int kMaxFacePoints = 24;
    static constexpr int kMaxEdgePolygons = 9;
    static constexpr int kMaxEdgePoints = 12;
    static constexpr int kMaxFaceMembers = 32;

    struct Adjacency {
        int16_t first = -1;
        int16_t second = -1;
        bool Has(int16_t face) const { return first == face || second == face; }
    };

    // labelDistance: 2 x text size + the label distance of the run. owner may be null.
    MeasureBoard(MCObjectHandle boardObject, bool reverseSide, double labelDistance, MeasureKM* owner);

    // ---- record and part origin ----
    bool LoadPartRecord(MCObjectHandle object, CuttingListInfo& record) const;
    // Loads the record once, then the part-origin line when the file is open; doorLetter as for
    // PartOriginKey.
    bool LoadPartInfo(LWDatei* partOrigins, char doorLetter = 0);
    // Loads the cutting-list record once; the part-origin line is left to LoadPartInfo.
    bool LoadRecord();
    int32_t GetDoorVariantCode() const { return fDoorVariantCode; }
    void SetDoorVariantCode(int32_t code) { fDoorVariantCode = code; }
    // The class of the board object; the name of its kind (with " (%dx)" above one piece).
    int32_t SetupName(int32_t count);
    const TXString& GetName() const { return fName; }
    const CuttingListInfo& GetRecord() const { return fRecord; }
    bool HasRecord() const { return fRecordLoaded; }
    // A front drawn with its chamfers (or grip bevels): its sloped edges are those, no mitres.
    bool IsChamferedFront() const
    {
        return fRecordLoaded && fRecord.GetConstructionKind() == CuttingListInfo::kChamferedConstruction;
    }
    // A record given by the caller in place of the board object's own.
    void SetRecord(const CuttingListInfo& record)
    {
        fRecord = record;
        fRecordLoaded = fRecordTried = true;
    }
    int32_t GetKind() const { return fKind; }
    void SetKind(int32_t kind) { fKind = kind; }
    // 0 top, 1 bottom, 2 left, 3 right for carcass boards, frame pieces and drawer box sides.
    int32_t GetPositionCode() const { return fPositionCode; }
    void SetPositionCode(int32_t code) { fPositionCode = code; }
    // The position code of the board and its second one (the builder's code of the piece: 2 the left,
    // 3 the right half of a paired partition).
    int32_t GetFramePositionCode() const { return fPositionCode; }
    int32_t GetSecondPositionCode() const { return fRecordLoaded ? fRecord.GetBodyRunCode() : 0; }
    int32_t GetBoardId() const;
    // The record's two directions lie along the axes (every component 0 or +-1); a board turned in plan
    // has no straight hole row.
    bool IsAxisAligned() const;
    bool IsReverseSide() const { return fReverse; }
    MCObjectHandle GetBoardObject() const { return fBoardObject; }

    // ---- side kinds, origin, turn ----
    void SetOriginSides(int32_t first, int32_t second) { fOriginSides = {first, second}; }
    int32_t GetOriginSide(int i) const { return fOriginSides[size_t(i & 1)]; }
    bool GetOriginFlag() const { return fOriginFlag; }
    void SetOriginFlag(bool v) { fOriginFlag = v; }
    // The fixed side kinds of the kind on the current side (stretcherLetter for kinds 26 and 41).
    void SetupSideKinds(char stretcherLetter = 'F');
    int32_t GetSideKind(int i) const { return fSideKinds[size_t(i & 3)]; }
    void SetSideKinds(const std::array<int32_t, 4>& kinds) { fSideKinds = kinds; }
    char GetPartOrigin() const;
    // Mode 5 with the stop at the front, 6 without.
    double GetRotationAngle(int mode) const;

    // ---- body ----
    int CountFaces();
    // How the body holds its faces: 1 two 3-D polygons (front and back), 2 one 3-D polygon (both main
    // faces), 3 and 4 a grooved body whose plain faces follow it, 0 six faces. The record keeps no such
    // value, so it is read from the body unless set.
    int32_t GetFaceDataKind();
    void SetFaceDataKind(int32_t kind) { fFaceDataKind = kind; }
    // Non-zero takes the axes from the body's corners, 0 lays tops, bottoms and shelves on the unit's
    // axes; 1 also squares a skewed merged side face. The record keeps no such value: unless one is set,
    // the corners.
    int32_t GetMeasureMode() const { return fMeasureMode; }
    void SetMeasureMode(int32_t mode) { fMeasureMode = mode; }
    // Six faces in the kernel's order, or a raised panel's blank; false (the board is skipped) for another
    // count or a polygon with more points than its list holds.
    bool ScanFaces();
    void UsePlainBodyOfGroovedBoard();
    bool DrawnInStretches() const;
    // A body of more than six 3-D polygons whose first is the full outline and last a parallel raised
    // field (a raised panel): its blank, the outline and the outline moved by the listed thickness.
    bool ScanSteppedPanel();
    // The first two 3-D polygons of the body (inside a leading group) as front and back face; no edge
    // faces.
    bool ScanTwoPolygons();
    // The body's first member, a 3-D polygon, as both main faces; no edge faces.
    bool ScanSinglePolygon();
    // The scan the face data kind selects.
    bool ScanBody();
    bool Measure(const WorldPt3& unitInsertionPoint);
    // The outline (union of both main faces in plan); with create >= 1 also its polygon in the drawing.
    // The polygon, 0 on failure, or create itself when below 1.
    MCObjectHandle CreateOutlinePolygon(WorldPt& start, int32_t classIndex, int create);
    // Turns the group into the workpiece's angle and moves the turned outline's box to 0, 0.
    double RotateWorkpiece(int mode, MCObjectHandle group, MCObjectHandle outline);
    // Moves the edges of list (0 front, 1 back, 2 outline) that lie on the edge face by distance; into
    // the list itself (output null), into output at the same index, or appended to it. Appended count.
    int OffsetEdge(double distance, int list, int16_t edgeFace, std::array<WorldPt3, kMaxFacePoints>* output,
                   bool append, int appendAt = 0);

    // Moves every edge of both main faces that lies on an edge face by the given thickness of that face
    // (0 to 3), inwards.
    void ApplyEdgeThicknesses(const std::array<double, 4>& byFace);
    // The outline with every edge on an edge face moved in by that face's band (0 to 3): what the router
    // cuts before the bands go on, in the outline's frame. The faces and the outline stay as measured;
    // empty when the moved faces give no outline.
    std::vector<WorldPt> CutOutline(const std::array<double, 4>& byFace);
    // The measured outline has four corners, each square.
    bool OutlineIsRectangle() const;
    // The board's class for the exports: kContouredBoard for a body of six faces, else 0.
    int32_t Classify();
    // Reads and measures the body and fills the contour; false when the board is not contoured. The piece
    // is listed length x width, its edges 1 and 2 along the length (0 x 0: as its kind lays them).
    bool MeasureContour(BoardContour& contour, double length = 0, double width = 0);

    int GetFrontCount() const { return fFrontCount; }
    int GetBackCount() const { return fBackCount; }
    int GetOutlineCount() const { return fOutlineCount; }
    const WorldPt3& GetFrontPoint(int i) const { return fFront[size_t(Clamp(i, fFrontCount))]; }
    const WorldPt3& GetBackPoint(int i) const { return fBack[size_t(Clamp(i, fBackCount))]; }
    const WorldPt3& GetOutlinePoint(int i) const { return fOutline[size_t(Clamp(i, fOutlineCount))]; }
    Adjacency GetOutlineAdjacency(int i) const { return fOutlineAdjacency[size_t(Clamp(i, fOutlineCount))]; }
    Adjacency GetFrontAdjacency(int i) const { return fFrontAdjacency[size_t(Clamp(i, fFrontCount))]; }
    int GetEdgePolygonCount(int face) const;
    int32_t GetMergedFace() const { return fMergedFace; }
    int32_t GetMergedMainFace() const { return fMergedMainFace; }
    const TransformMatrix& GetTransform(bool reverse) const { return fTransforms[reverse ? 1 : 0]; }
    const TransformMatrix& GetCurrentTransform() const { return fTransforms[fReverse ? 1 : 0]; }
    // A point of the drawing in the board's own frame, as its faces were measured.
    WorldPt3 ToBoard(const WorldPt3& drawn) const { return GetCurrentTransform().TransformPoint(drawn - fInsertion); }
    // The first point of face a equal (within 0.0001) to a point of faces b and c; false when none.
    bool FindCorner(int a, int b, int c, WorldPt3& out) const;
    // Face 0 to 3 an edge face (top, bottom, left, right) with its polygon, 4 the front, 5 the back face;
    // the point count (0 for another face).
    int GetFacePolygon(int face, int polygon, const WorldPt3*& points) const;
    // The first point of polygon a of face fa equal within 1e-7 to a point of polygon b of face fb; else
    // the zero point.
    WorldPt3 FindCommonPoint(int fa, int a, int fb, int b) const;
    // The longest of the edges 0-1, 1-2, ... (not the closing edge) of a face polygon, flattened to z 0.
    double GetLongestEdge(int face, int polygon) const;
    // The name of the board's machining objects: its name, "-", the part entry's number.
    TXString GetMachiningName(const class PartListRecord* part) const;
    MCObjectHandle GetOutlinePolygon() const { return fOutlinePolygon; }
    double GetDimensionOffsetLow() const { return fDimensionOffsetLow; }
    double GetDimensionOffsetHigh() const { return fDimensionOffsetHigh; }
    // The running offsets of the y dimensions placed on the board (below and above it).
    void SetDimensionOffsetLow(double v) { fDimensionOffsetLow = v; }
    void SetDimensionOffsetHigh(double v) { fDimensionOffsetHigh = v; }
    int32_t GetClassId() const { return fClassId; }

    // Coordinates already dimensioned on this board (the joint output and the fittings aspect).
    std::array<double, 64> DimensionedY{}, DimensionedX{};
    int32_t DimensionedYCount = 0, DimensionedXCount = 0;
    // The joints of bottoms and tops read x as x / ScaleA and y as y / ScaleB + ScaleOffset.
    double ScaleA = 1, ScaleB = 1, ScaleOffset = 0;

    // Test access: the main faces and the edge faces in board coordinates.
    void SetFaces(const WorldPt3* front, int frontCount, const WorldPt3* back, int backCount);
    void AddEdgePolygon(int face, const WorldPt3* points, int count);
    void ComputeEdgeAdjacency();

private:
    static int Clamp(int i, int count) { return i < 0 || i >= count ? 0 : i; }
    bool StoreFaceMember(MCObjectHandle member, int32_t code);
    bool MergeFaceMember(const std::vector<MCObjectHandle>& polygons, int32_t code);
    void SquareMergedSideFace(std::array<WorldPt3, 64>& merged) const;
    void ReorderMergedMainFace();
    bool ReadPolygon(MCObjectHandle polygon, WorldPt3* out, int max, int& count) const;
    void AlignBackToFront();
    void LongestEdgeAxes(WorldPt3& first, WorldPt3& second) const;
    // How many edges of the front face run parallel to the axis.
    int EdgesAlong(const WorldPt3& axis) const;
    void ChooseAxes(WorldPt3& first, WorldPt3& second, bool& quarterTurn);
    // The plan turn of a unit drawn turned (outline kind 0), in degrees; 0 otherwise.
    double UnitPlanTurn() const;
    // The unit's x and its y (up) or -y, both turned with the unit.
    void UnitAxes(bool up, WorldPt3& first, WorldPt3& second) const;
    int FacePoints(int code, const WorldPt3*& points, int polygon) const;

    MCObjectHandle fBoardObject = nullptr;
    std::array<WorldPt3, kMaxFacePoints> fFront{};
    std::array<WorldPt3, kMaxFacePoints> fBack{};
    std::array<WorldPt3, kMaxFacePoints> fOutline{};
    std::array<Adjacency, kMaxFacePoints> fFrontAdjacency{};
    std::array<Adjacency, kMaxFacePoints> fBackAdjacency{};
    std::array<Adjacency, kMaxFacePoints> fOutlineAdjacency{};
    int fFrontCount = 0;
    int fBackCount = 0;
    int fOutlineCount = 0;
    // The face code whose polygons were merged (0 none) and the main face it is (0 front, 1 back, -1).
    int32_t fMergedFace = 0;
    int32_t fMergedMainFace = -1;
    // The object the faces are read from: the board's own body, or the plain body after a grooved one.
    MCObjectHandle fFaceSource = nullptr;
    int fFrontPolygonCount = 0;
    int fBackPolygonCount = 0;
    std::array<TransformMatrix, 2> fTransforms{};
    WorldPt3 fInsertion{0, 0, 0};
    std::array<std::array<std::array<WorldPt3, kMaxEdgePoints>, kMaxEdgePolygons>, 4> fEdgeFaces{};
    std::array<std::array<int16_t, kMaxEdgePolygons>, 4> fEdgeFaceCounts{};
    double fDimensionOffsetLow = 0;
    double fDimensionOffsetHigh = 0;
    bool fOriginFlag = false;
    int32_t fDoorVariantCode = 45;
    MeasureKM* fOwner = nullptr;
    bool fReverse = false;
    MCObjectHandle fOutlinePolygon = nullptr;
    TXString fName;
    CuttingListInfo fRecord;
    bool fRecordLoaded = false;
    bool fRecordTried = false;
    bool fOriginRead = false;
    int32_t fClassId = 0;
    int fFaceCount = 0;
    int32_t fKind = -1;
    int32_t fPositionCode = 0;
    int32_t fFaceDataKind = -1;
    int32_t fMeasureMode = kMeasureModeUnset;
    std::array<int32_t, 2> fOriginSides{SideCode::kFront, SideCode::kBottom};
    std::array<int32_t, 4> fSideKinds{};
};

template <class Lookup>
TXString PartOriginKey(int32_t kind, char doorLetter, int32_t positionCode, char stretcherLetter, Lookup lookup)
{
    TXString key = TXString::Formatted("%d", int(kind));
    if (doorLetter) {
        key += TXString(doorLetter);
        const bool frame = kind == 15 || kind == 33 || kind == 44 || kind == 45 || kind == 63 || kind == 64;
        if (frame)
            key += positionCode == 0 ? "O" : positionCode == 1 ? "U" : positionCode == 3 ? "R" : "L";
        if (!lookup(key))
            key = TXString::Formatted("%d", int(kind));
    }
    if (kind == 17 || kind == 18)
        key += positionCode == 2 ? "L" : "R";
    else if (kind == 56 || kind == 58)
        key += "V";
    else if (kind == 43 || kind == 57)
        key += "H";
    else if (kind == 14 || kind == 47)
        key += positionCode == 1 ? "H" : "V";
    else if ((kind == 51 || kind == 52) && positionCode == 0)
        key += "T";
    else if ((kind == 26 || kind == 41) && stretcherLetter >= 'a' && stretcherLetter <= 'z')
        key += "V";
    return key;
}
