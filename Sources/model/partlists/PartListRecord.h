#pragma once
// One board, fitting or bought-in part as a parts list, cutting list or NC export sees it: identifying
// texts, sizes, edges, coverings, laminates, grain, groove, outline points, machining positions and free
// extra fields, with the text encodings of its point lists and the test whether two parts make one line.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/partlists/NCFormatierungSpec.h"
#include "model/partlists/NCMacroSpec.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class PartListRecord {
public:
    static constexpr int kMaxListEntries = 64;      // node ids and merged part numbers
    static constexpr int kMaxMergedEntries = 63;    // merging appends while fewer are held
    static constexpr int kMaxSegmentPoints = 8;     // per point list
    static constexpr int kMaxLabelledPoints = 256;
    static constexpr int kMax2DPoints = 256;
    static constexpr int kProfileValues = 12;
    static constexpr int kEdgeIndexEntries = 8;

    PartListRecord();
    PartListRecord(const PartListRecord& other);
    PartListRecord& operator=(const PartListRecord& other);
    ~PartListRecord();

    // ---- texts ----
    const TXString& GetPosition() const { return fPosition; }
    void SetPosition(const TXString& t) { fPosition = t; }
    const TXString& GetItemId() const { return fItemId; }
    void SetItemId(const TXString& t) { fItemId = t; }
    const TXString& GetDescription() const { return fDescription; }
    void SetDescription(const TXString& t) { fDescription = t; }
    const TXString& GetEdge(int i) const { return fEdges[Index4(i)]; }
    double GetEdgeThickness(int i) const { return fEdgeThickness[Index4(i)]; }
    void SetEdge1(const TXString& t, double thickness) { SetEdge(0, t, thickness); }
    void SetEdge2(const TXString& t, double thickness) { SetEdge(1, t, thickness); }
    void SetEdge3(const TXString& t, double thickness) { SetEdge(2, t, thickness); }
    void SetEdge4(const TXString& t, double thickness) { SetEdge(3, t, thickness); }
    const TXString& GetCovering(int i) const { return fCoverings[i == 1 ? 1 : 0]; }
    void SetCovering1(const TXString& t) { fCoverings[0] = t; }
    void SetCovering2(const TXString& t) { fCoverings[1] = t; }
    const TXString& GetCoveringDescription(int i) const { return fCoveringDescriptions[i == 1 ? 1 : 0]; }
    void SetCoveringDescription1(const TXString& t) { fCoveringDescriptions[0] = t; }
    void SetCoveringDescription2(const TXString& t) { fCoveringDescriptions[1] = t; }
    const TXString& GetComment() const { return fComment; }
    void SetComment(const TXString& t) { fComment = t; }
    // Laminates 1-6 by 0-based index.
    const TXString& GetLaminate(int i) const { return fLaminates[size_t(i >= 0 && i < 6 ? i : 0)]; }
    void SetLaminate(int i, const TXString& t)
    {
        if (i >= 0 && i < 6)
            fLaminates[size_t(i)] = t;
    }
    const TXString& GetArticleId() const { return fArticleId; }
    void SetArticleId(const TXString& t) { fArticleId = t; }
    const TXString& GetOrderNumber() const { return fOrderNumber; }
    void SetOrderNumber(const TXString& t) { fOrderNumber = t; }
    const TXString& GetSupplier() const { return fSupplier; }
    void SetSupplier(const TXString& t) { fSupplier = t; }
    const TXString& GetNodeText() const { return fNodeText; }
    void SetNodeText(const TXString& t) { fNodeText = t; }
    const TXString& GetMergeText() const { return fMergeText; }
    void SetMergeText(const TXString& t) { fMergeText = t; }
    const TXString& GetCustomUnitGroup() const { return fCustomUnitGroup; }
    void SetCustomUnitGroup(const TXString& t) { fCustomUnitGroup = t; }
    const TXString& GetPartId() const { return fPartId; }
    void SetPartId(const TXString& t) { fPartId = t; }
    // The name of the cabinet the part was collected from (empty for loose parts).
    const TXString& GetCabinetName() const { return fCabinetName; }
    void SetCabinetName(const TXString& t) { fCabinetName = t; }

    // ---- numbers ----
    int32_t GetPartNumber() const { return fPartNumber; }
    void SetPartNumber(int32_t n) { fPartNumber = n; }
    double GetLength() const { return fLength; }
    double GetWidth() const { return fWidth; }
    double GetDepth() const { return fDepth; }
    void SetDimensions(double length, double width, double depth)
    {
        fLength = length;
        fWidth = width;
        fDepth = depth;
    }
    double GetCuttingLength() const { return fCuttingLength; }
    void SetCuttingLength(double v) { fCuttingLength = v; }
    double GetCuttingWidth() const { return fCuttingWidth; }
    void SetCuttingWidth(double v) { fCuttingWidth = v; }
    int32_t GetBoardCount() const { return fBoardCount; }
    void SetBoardCount(int32_t n) { fBoardCount = n; }
    // The part kind: -1 none, -99 named by the custom unit group text.
    int32_t GetUnitGroup() const { return fUnitGroup; }
    void SetUnitGroup(int32_t g) { fUnitGroup = g; }
    int32_t GetBoxSide() const { return fBoxSide; }
    void SetBoxSide(int32_t v) { fBoxSide = v; }
    int32_t GetBoardPosition() const { return fBoardPosition; }
    void SetBoardPosition(int32_t v) { fBoardPosition = v; }
    // The part's own front node id (its reference number); -1 none.
    int32_t GetReferenceNumber() const { return fReferenceNumber; }
    void SetReferenceNumber(int32_t n) { fReferenceNumber = n; }
    // 1-based unit number; -1 when merged parts come from different units.
    int32_t GetUnitId() const { return fUnitId; }
    void SetUnitId(int32_t id) { fUnitId = id; }
    int32_t GetGrain() const { return fGrain; }
    void SetGrain(int32_t g) { fGrain = g; }
    double GetBaseLength() const { return fBaseLength; }
    double GetBaseWidth() const { return fBaseWidth; }
    double GetBaseDepth() const { return fBaseDepth; }
    void SetBaseDimensions(double length, double width, double depth)
    {
        fBaseLength = length;
        fBaseWidth = width;
        fBaseDepth = depth;
    }

    // Front node ids (the reference list) and merged part numbers.
    int32_t GetNodeIdCount() const { return fNodeIdCount; }
    int32_t GetNodeId(int i) const { return InRange(i, fNodeIdCount) ? fNodeIds[size_t(i)] : 0; }
    bool ContainsNodeId(int32_t id) const;
    // Appends while fewer than 63 are held; false when the list is full.
    bool AppendNodeId(int32_t id);
    void SetNodeIds(const std::vector<int32_t>& ids);
    int32_t GetMergedPartNumberCount() const { return fMergedCount; }
    int32_t GetMergedPartNumber(int i) const { return InRange(i, fMergedCount) ? fMergedPartNumbers[size_t(i)] : 0; }
    bool ContainsMergedPartNumber(int32_t n) const;
    bool AppendMergedPartNumber(int32_t n);
    void SetMergedPartNumbers(const std::vector<int32_t>& numbers);

    // Piece matching of the merge modes 'M' and 'B'.
    int32_t GetPairingCounter() const { return fPairingCounter; }
    void SetPairingCounter(int32_t n) { fPairingCounter = n; }
    // The eight 16-bit values (the edge codes of the cutting-list record) and the two bytes (the first is
    // the board builder's flag letter).
    int16_t GetShortValue(int i) const { return fShorts[size_t(i >= 0 && i < 8 ? i : 0)]; }
    void SetShortValue(int i, int16_t v)
    {
        if (i >= 0 && i < 8)
            fShorts[size_t(i)] = v;
    }
    uint8_t GetByteValue(int i) const { return fBytes[i == 1 ? 1 : 0]; }
    void SetByteValue(int i, uint8_t v) { fBytes[i == 1 ? 1 : 0] = v; }
    int32_t GetPieceId(int i) const { return fPieceIds[i == 1 ? 1 : 0]; }
    void SetPieceId(int i, int32_t id) { fPieceIds[i == 1 ? 1 : 0] = id; }
    bool IsMarked() const { return fMarked != 0; }
    void SetMarked(bool v) { fMarked = v ? 1 : 0; }
    bool HasOrientation() const { return fOrientation != 0; }
    void SetOrientation(bool v) { fOrientation = v ? 1 : 0; }

    MCObjectHandle GetSourceObject() const { return fSourceObject; }
    void SetSourceObject(MCObjectHandle h) { fSourceObject = h; }

    // ---- groove ----
    double GetGrooveWidth() const { return fGrooveWidth; }
    double GetGrooveDepth() const { return fGrooveDepth; }
    double GetGrooveDistance() const { return fGrooveDistance; }
    double GetGrooveLength() const { return fGrooveLength; }
    void SetGroove(double width, double depth, double distance, double length)
    {
        fGrooveWidth = width;
        fGrooveDepth = depth;
        fGrooveDistance = distance;
        fGrooveLength = length;
    }
    int32_t GetGrooveSide() const { return fGrooveSide; }
    void SetGrooveSide(int32_t v) { fGrooveSide = v; }
    // The machining kind character of the run's last piece ('b' for both sides).
    int32_t GetGrooveDouble() const { return fGrooveDouble; }
    void SetGrooveDouble(int32_t v) { fGrooveDouble = v; }

    // ---- points ----
    // Point list k (0-2) of vertex i; list 2 is the outline in plan.
    int32_t GetPointCount(int list) const { return list >= 0 && list < 3 ? fPointCounts[size_t(list)] : 0; }
    const WorldPt3& GetSegmentPoint(int list, int vertex) const { return fSegmentPoints[size_t(3 * Index8(vertex) + Index3(list))]; }
    // Appends to list k; false when it holds eight.
    bool AddSegmentPoint(int list, const WorldPt3& p);
    void ClearSegmentPoints(int list);
    // The cut contour: corner i on face 0 or 1 with every edge moved in by its edge banding.
    const WorldPt3& GetCutPoint(int face, int corner) const { return fSegmentZPoints[size_t(8 * (face == 1 ? 1 : 0) + Index8(corner))]; }
    void SetCutPoint(int face, int corner, const WorldPt3& p) { fSegmentZPoints[size_t(8 * (face == 1 ? 1 : 0) + Index8(corner))] = p; }
    // The polygon block: 0 and 1 the polygon counts of the two faces, 2 to 5 the state of the sides
    // (3 banded, 2 on the outline, 1 absent).
    int32_t GetPolygonBlock(int i) const { return i < 2 ? fPolygonCounts[size_t(i == 1 ? 1 : 0)] : fSegmentSides[Index4(i - 2)]; }
    void SetPolygonBlock(int i, int32_t v)
    {
        if (i == 0 || i == 1)
            fPolygonCounts[size_t(i)] = v;
        else if (i >= 2 && i < 6)
            fSegmentSides[size_t(i - 2)] = v;
    }
    // Labelled machining positions: true when the position is new (also when the list is full).
    bool RegisterLabelledPoint(const WorldPt3& p, const TXString& label);
    bool RegisterMachiningPoint(const WorldPt3& p, int32_t label);
    int32_t GetLabelledPointCount() const { return int32_t(fLabelledPoints.size()); }
    const WorldPt3& GetLabelledPoint(int i) const { return fLabelledPoints[size_t(i)].first; }
    const TXString& GetLabel(int i) const { return fLabelledPoints[size_t(i)].second; }
    int32_t Get2DPointCount() const { return int32_t(f2DPoints.size()); }
    const WorldPt& Get2DPoint(int i) const { return f2DPoints[size_t(i)]; }
    // False when 256 are held.
    bool Add2DPoint(const WorldPt& p);
    // NC macro settings of the part (two) and its NC formatting.
    const NCMacroSpec& GetMacroSpec(int i) const { return fMacroSpecs[i == 1 ? 1 : 0]; }
    void SetMacroSpec(int i, const NCMacroSpec& spec) { fMacroSpecs[i == 1 ? 1 : 0] = spec; }
    const NCFormatierungSpec& GetFormattingSpec() const { return fFormattingSpec; }
    void SetFormattingSpec(const NCFormatierungSpec& spec) { fFormattingSpec = spec; }
    double GetNCEdgeThickness(int i) const { return fNCEdgeThickness[Index4(i)]; }
    void SetNCEdgeThickness(int i, double v) { fNCEdgeThickness[Index4(i)] = v; }

    // ---- coordinate profile and edge indices ----
    // The body construction kind the profile values belong to (1 frame, 3 chamfer; 0 none).
    int32_t GetProfileKind() const { return fProfileKind; }
    void SetProfileKind(int32_t n) { fProfileKind = n; }
    double GetProfileRawValue(int i) const { return i >= 0 && i < 32 ? fProfileValues[size_t(i)] : 0.0; }
    void SetProfileRawValue(int i, double v)
    {
        if (i >= 0 && i < 32)
            fProfileValues[size_t(i)] = v;
    }
    int32_t GetEdgeIndex(int entry, int k) const { return fEdgeIndices[size_t(Index8(entry))][size_t(k & 3)]; }
    void SetEdgeIndex(int entry, int k, int32_t v) { fEdgeIndices[size_t(Index8(entry))][size_t(k & 3)] = v; }

    // ---- encodings ----
    void FormatSegmentPoints(int list, TXString& out) const;
    void ParseSegmentPoints(int list, const TXString& text);
    void FormatCoordProfile(TXString& out) const;
    void ParseCoordProfile(const TXString& text);
    void FormatEdgeIndices(TXString& out) const;
    void ParseEdgeIndices(const TXString& text);

    // ---- geometry ----
    int32_t FindEdgeByDirection(const TXString& name) const;
    int32_t GetSharedEdgeValue(int edge) const;
    double GetProfileValue(bool first, char side) const;
    // The mitre at an outline corner: how far the edge from that corner to the next leans from square
    // across the board's thickness (first face to second), in degrees 0 to 90 either way; 0 for a
    // corner outside the outline or an outline without thickness there.
    double GetMitreAngle(int corner) const;
    // |tan(mitre angle)| x the part's depth as measured: how far the second face's edge is set off.
    double GetMitreWidth(int corner) const;

    // ---- extras ----
    // Free values by name (names compare without regard to case; a value set again replaces the first).
    void EnsureExtras();
    bool HasExtras() const { return fExtras != nullptr; }
    void SetExtra(const TXString& key, const TXString& value);
    TXString GetExtra(const TXString& key) const;

    // ---- measurement state of the part layout ----
    // The drawer-bottom groove of a drawer box side (set while the box side is measured).
    void SetDrawerBottomGroove(double depth, double width, double distance)
    {
        fDrawerBottomGroove = {depth, width, distance};
    }
    double GetDrawerBottomGrooveDepth() const { return fDrawerBottomGroove[0]; }
    double GetDrawerBottomGrooveWidth() const { return fDrawerBottomGroove[1]; }
    double GetDrawerBottomGrooveDistance() const { return fDrawerBottomGroove[2]; }
    // The edges of a back panel that get a rabbet (1 left, 2 top, 4 right, 8 bottom); the stored record
    // has no field for them, so they live for the run only.
    uint8_t GetBackEdgeMask() const { return fBackEdgeMask; }
    void SetBackEdgeMask(uint8_t mask) { fBackEdgeMask = mask; }
    // The hinge code of a front: the board position its builder gave it by the leaf's hinge (2 left,
    // 3 right, 6 neither), so the second leaf of a double door answers 3.
    int32_t GetHingeCode() const { return fBoardPosition; }
    // The part's workpiece as the run laid it out: its group, size with spacing, label result and
    // workpiece object (kept for the merge of equal workpieces).
    struct Arrangement {
        MCObjectHandle group = nullptr;
        MCObjectHandle workpiece = nullptr;
        WorldPt size{0, 0};
        int32_t label = 0;
    };
    const Arrangement& GetArrangement() const { return fArrangement; }
    void SetArrangement(const Arrangement& a) { fArrangement = a; }
    // Corner points of the position frames already made on the part.
    bool HasPositionFrame(const WorldPt& corner) const;
    void AddPositionFrame(const WorldPt& corner) { fPositionFrames.push_back(corner); }
    size_t GetPositionFrameCount() const { return fPositionFrames.size(); }

    // ---- twins ----
    bool HasTwinSource() const { return fTwinSource != nullptr; }
    PartListRecord* GetTwinSource() const { return fTwinSource; }
    void SetTwinSource(PartListRecord* r) { fTwinSource = r; }
    PartListRecord* GetPartner() const { return fPartner; }
    void SetPartner(PartListRecord* r) { fPartner = r; }

    // Whether the other record may be merged into one line with this one under the mode letter.
    bool IsSameForList(const PartListRecord& other, char mode, bool skip2D) const;

private:
    static bool InRange(int i, int count) { return i >= 0 && i < count; }
    static size_t Index3(int i) { return size_t(i >= 0 && i < 3 ? i : 0); }
    static size_t Index4(int i) { return size_t(i >= 0 && i < 4 ? i : 0); }
    static int Index8(int i) { return i >= 0 && i < 8 ? i : 0; }
    void SetEdge(int i, const TXString& t, double thickness)
    {
        fEdges[size_t(i)] = t;
        fEdgeThickness[size_t(i)] = thickness;
    }
    bool HasEqualLabelledPoints(const PartListRecord& other) const;
    bool HasEqual2DPoints(const PartListRecord& other) const;
    bool HasEqualOutline(const PartListRecord& other) const;

    TXString fPosition;
    int32_t fPartNumber = 0;
    TXString fItemId;
    TXString fDescription;
    std::array<TXString, 4> fEdges;
    std::array<double, 4> fEdgeThickness{};
    std::array<TXString, 2> fCoverings;
    std::array<TXString, 2> fCoveringDescriptions;
    TXString fComment;
    double fLength = 0, fWidth = 0, fDepth = 0, fCuttingLength = 0, fCuttingWidth = 0;
    int32_t fBoardCount = 0;
    int32_t fUnitGroup = -1;
    int32_t fBoxSide = 0;
    int32_t fBoardPosition = 0;
    std::array<TXString, 6> fLaminates;
    TXString fArticleId;
    TXString fOrderNumber;
    TXString fSupplier;
    std::array<int32_t, kMaxListEntries> fNodeIds{};
    int32_t fNodeIdCount = 0;
    std::array<int32_t, kMaxListEntries> fMergedPartNumbers{};
    int32_t fMergedCount = 0;
    int32_t fUnitId = 0;
    TXString fNodeText;
    TXString fMergeText;
    TXString fCustomUnitGroup;
    MCObjectHandle fSourceObject = nullptr;
    std::array<int32_t, 3> fPointCounts{};
    std::array<WorldPt3, 3 * kMaxSegmentPoints> fSegmentPoints{};
    std::array<WorldPt3, 2 * kMaxSegmentPoints> fSegmentZPoints{};
    std::array<int32_t, 2> fPolygonCounts{};
    std::array<int32_t, 4> fSegmentSides{};
    std::array<std::array<int32_t, 4>, kEdgeIndexEntries> fEdgeIndices{};
    double fGrooveWidth = 0, fGrooveDepth = 0, fGrooveDistance = 0, fGrooveLength = 0;
    int32_t fGrooveSide = 0;
    int32_t fGrooveDouble = 0;
    int32_t fProfileKind = 0;
    std::array<double, 32> fProfileValues{};
    // Kept as lists capped at 256 entries: most parts carry none.
    std::vector<std::pair<WorldPt3, TXString>> fLabelledPoints;
    std::array<double, 3> fReals1{};
    int32_t fGrain = 0;
    std::vector<WorldPt> f2DPoints;
    int32_t fReferenceNumber = 0;
    std::array<int32_t, 2> fInts1{};
    std::array<double, 2> fReals2{};
    int32_t fPairingCounter = 0;
    uint8_t fMarked = 0;
    std::array<uint8_t, 2> fBytes{};
    uint8_t fOrientation = 0;
    std::array<int32_t, 2> fPieceIds{};
    double fBaseLength = 0, fBaseWidth = 0, fBaseDepth = 0;
    TXString fPartId;
    TXString fCabinetName;
    std::array<NCMacroSpec, 2> fMacroSpecs;
    NCFormatierungSpec fFormattingSpec;
    std::array<double, 4> fNCEdgeThickness{};
    std::array<double, 4> fRectangle{};
    std::array<int16_t, 8> fShorts{};
    // Entry after entry, the name and the value, each as its length (32 bits) and bytes: an NC export keeps a
    // row with some seventy extras for every program, a few bytes each.
    std::unique_ptr<std::string> fExtras;
    std::array<double, 3> fDrawerBottomGroove{};
    uint8_t fBackEdgeMask = 0;
    std::vector<WorldPt> fPositionFrames;
    Arrangement fArrangement;
    PartListRecord* fTwinSource = nullptr;
    PartListRecord* fPartner = nullptr;
};
