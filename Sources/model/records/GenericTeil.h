/*
 * Holds one parts-list row and answers the Teil interface from its fields. A row starts as a unit
 * template or from a full record; a template can be copied and the copy given a part's values with
 * SetPartValues. Plain getters return what is stored and the totals are worked out anew at each
 * call, but the segment lists are refreshed only when points are stored. The per-side arrays are
 * addressed by fixed positions, so the record, the fields and the getters have to agree on their
 * order.
 */
#pragma once
// The full row of a parts list: one board part, fitting or bought-in part of a unit with its edges,
// coverings, laminates, grooves, profiles and outline, the job position and the unit's counts; also the
// row that stands for a whole unit.

#include <array>

#include "model/records/Teil.h"

// One outline point as the row keeps it.
struct GenericTeilPoint {
    double x = 0;
    double y = 0;
    // Picks the side whose grooves and profile apply to the segment starting at this point: 0
    // left, 1 right, 2 top, 3 bottom. Other values give the segment neither.
    int32_t side = 0;
    double bevelOffset = 0;
    double bevelAngle = 0;
    int32_t side2 = 0;
};

// Every value of a row but the derived segment lists.
struct GenericTeilRecord {
    TXString itemId;
    double length = 0, width = 0, depth = 0;
    int32_t quantity = 0;
    TXString unitGroupName, unitName;
    double unitWidth = 0, unitHeight = 0, unitDepth = 0;
    TXString description, orderNumber, supplier;
    TXString positionNumber, positionName, positionQuantity;
    std::array<TXString, 4> edges;
    std::array<TXString, 2> coverings;
    std::array<TXString, 3> laminates;
    // Matched to edges by index; a thickness enters the edge volume only where the edge's text is
    // not empty.
    std::array<double, 4> edgeThicknesses{};
    int32_t typeCode = 0;
    // left 1, left 2, right 1, right 2, top 1, top 2, bottom 1, bottom 2
    std::array<double, 8> profiles{};
    // left, right, top, bottom
    std::array<int32_t, 4> grooves{};
    // With a length above 0, the distance decides the kind: above 0 it is a groove, exactly 0 a
    // rabbet.
    double grooveDistance = 0, grooveLength = 0, grooveWidth = 0, grooveDepth = 0;
    TXString unitId, partId, comment;
    TXString materialDetails, bifoldConfiguration, extraText;
    // doors, bifold doors, flat doors, framed doors, drawers, flat drawer fronts, framed drawer fronts,
    // mitred case, sides to the floor
    std::array<int32_t, 9> unitCounts{};
    int32_t grain = 0;
    // The order matters, since each point is joined to the next and the last to the first.
    std::vector<GenericTeilPoint> points;
};

class GenericTeil : public Teil {
public:
    // Points beyond this number are dropped: of ten points the first eight are kept, and the
    // closing segment runs from the eighth to the first.
    static constexpr size_t kMaxPoints = 8;

    // The unit template: the unit's values, quantity 1, everything else empty or 0.
    GenericTeil(const TXString& unitName, double unitWidth, double unitHeight, double unitDepth,
                const TXString& unitId, const TXString& positionNumber, const TXString& positionName,
                const TXString& positionQuantity, const TXString& materialDetails, int32_t doorCount,
                int32_t bifoldCount, const TXString& bifoldConfiguration, int32_t doorFlatCount,
                int32_t doorFrameCount, int32_t drawerCount, int32_t drawerFlatCount, int32_t drawerFrameCount,
                int32_t caseMitre, int32_t sidesToFloor);
    // Unlike SetPartValues, this takes everything from the record, the unit's values and counts
    // included.
    explicit GenericTeil(const GenericTeilRecord& record);
    GenericTeil(const GenericTeil& other) = default;
    // A row can't be overwritten as a whole; SetPartValues replaces the part's values and leaves
    // the unit's alone.
    GenericTeil& operator=(const GenericTeil&) = delete;

    // Stores one part's values into this copy of the unit template; the unit's values, the job
    // position, the unit id and the unit's counts stay.
    void SetPartValues(const GenericTeilRecord& part);

    // Null here, and likewise from SelectMaterialList, is the fixed answer of this row, so code
    // working on a Teil has to expect it.
    SalesInfoInterface* CreateSalesTable() const override { return nullptr; }
    TXString GetCategoryName() const override { return {}; }
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen&) const override { return nullptr; }
    // Made with new and returned as a raw pointer, so the caller has to take ownership.
    Teil* Clone() const override { return new GenericTeil(*this); }

    TXString GetPositionNumber() const override { return fPositionNumber; }
    TXString GetPositionName() const override { return fPositionName; }
    TXString GetPositionQuantity() const override { return fPositionQuantity; }
    // Edges 1 and 2 are measured along the length, edges 3 and 4 along the width.
    TXString GetEdge1() const override { return fEdges[0]; }
    TXString GetEdge2() const override { return fEdges[1]; }
    TXString GetEdge3() const override { return fEdges[2]; }
    TXString GetEdge4() const override { return fEdges[3]; }
    TXString GetCovering1() const override { return fCoverings[0]; }
    TXString GetCovering2() const override { return fCoverings[1]; }
    TXString GetLaminate1() const override { return fLaminates[0]; }
    TXString GetLaminate2() const override { return fLaminates[1]; }
    TXString GetLaminate3() const override { return fLaminates[2]; }
    double GetEdge1Thickness() const override { return fEdgeThicknesses[0]; }
    double GetEdge2Thickness() const override { return fEdgeThicknesses[1]; }
    double GetEdge3Thickness() const override { return fEdgeThicknesses[2]; }
    double GetEdge4Thickness() const override { return fEdgeThicknesses[3]; }
    // The list getters return addresses of the row's own members: never null, but valid only while
    // the row lives, and their contents change when SetPartValues stores new points.
    const TeilDoubleList* GetOutlineX() const override { return &fOutlineX; }
    const TeilDoubleList* GetOutlineY() const override { return &fOutlineY; }
    const TeilIntList* GetOutlineSides() const override { return &fOutlineSides; }
    const TeilDoubleList* GetBevelOffsets() const override { return &fBevelOffsets; }
    const TeilDoubleList* GetBevelAngles() const override { return &fBevelAngles; }
    const TeilIntList* GetOutlineSides2() const override { return &fOutlineSides2; }
    const TeilDoubleList* GetSegmentLengths() const override { return &fSegmentLengths; }
    const TeilIntList* GetSegmentGrooves() const override { return &fSegmentGrooves; }
    const TeilIntList* GetSegmentProfiles() const override { return &fSegmentProfiles; }
    // Each side has two neighbouring entries, 2 * side and 2 * side + 1. SetPoints and
    // CountProfileSides compute the index this way, so the order can't be changed here alone.
    double GetProfileLeft1() const override { return fProfiles[0]; }
    double GetProfileLeft2() const override { return fProfiles[1]; }
    double GetProfileRight1() const override { return fProfiles[2]; }
    double GetProfileRight2() const override { return fProfiles[3]; }
    double GetProfileTop1() const override { return fProfiles[4]; }
    double GetProfileTop2() const override { return fProfiles[5]; }
    double GetProfileBottom1() const override { return fProfiles[6]; }
    double GetProfileBottom2() const override { return fProfiles[7]; }
    int32_t GetGroovesLeft() const override { return fGrooves[0]; }
    int32_t GetGroovesRight() const override { return fGrooves[1]; }
    int32_t GetGroovesTop() const override { return fGrooves[2]; }
    int32_t GetGroovesBottom() const override { return fGrooves[3]; }
    double GetGrooveDistance() const override { return fGrooveDistance; }
    double GetGrooveLength() const override { return fGrooveLength; }
    double GetGrooveWidth() const override { return fGrooveWidth; }
    double GetGrooveDepth() const override { return fGrooveDepth; }
    TXString GetMaterialDetails() const override { return fMaterialDetails; }
    TXString GetBifoldConfiguration() const override { return fBifoldConfiguration; }
    TXString GetExtraText() const override { return fExtraText; }
    // These positions follow the order in which the template constructor fills the array; a count
    // inserted in the middle would shift every getter after it.
    int32_t GetDoorCount() const override { return fUnitCounts[0]; }
    int32_t GetBifoldCount() const override { return fUnitCounts[1]; }
    int32_t GetDoorFlatCount() const override { return fUnitCounts[2]; }
    int32_t GetDoorFrameCount() const override { return fUnitCounts[3]; }
    int32_t GetDrawerCount() const override { return fUnitCounts[4]; }
    int32_t GetDrawerFlatCount() const override { return fUnitCounts[5]; }
    int32_t GetDrawerFrameCount() const override { return fUnitCounts[6]; }
    int32_t GetCaseMitre() const override { return fUnitCounts[7]; }
    int32_t GetSidesToFloor() const override { return fUnitCounts[8]; }
    int32_t GetGrain() const override { return fGrain; }
    TXString GetUnitId() const override { return fUnitId; }
    TXString GetPartId() const override { return fPartId; }
    TXString GetComment() const override { return fComment; }
    int32_t GetTypeCode() const override { return fTypeCode; }

    double GetEdgeLength() const override;
    double GetEdgeVolume() const override;
    int32_t GetEdgeCount() const override;
    double GetCoveringArea() const override;
    int32_t GetCoveringCount() const override;
    int32_t GetLaminateCount() const override;
    double GetGrooveLengthTotal() const override;
    int32_t GetGrooveCount() const override;
    double GetProfileLength() const override;
    int32_t GetProfileSideCount() const override;
    // A worktop's accessories (a sink, a hob) are fitted into it as its connectors are, and a unit's (a waste bin
    // set into a segment) into the unit: no board to cut.
    bool IsFitting() const override
    {
        // The ranges leave out 2000: types 1999 and 2001 are fittings, type 2000 is a board.
        return (fTypeCode >= 1000 && fTypeCode <= 1999) || fTypeCode == 2001 || fTypeCode == 2002;
    }
    bool IsBoard() const override { return !IsFitting(); }
    bool HasEdge() const override;
    bool HasCovering() const override { return HasCovering1() || HasCovering2(); }
    bool HasCovering1() const override { return !fCoverings[0].IsEmpty(); }
    bool HasCovering2() const override { return !fCoverings[1].IsEmpty(); }
    bool HasLaminate() const override;
    // Length 500 with distance 20 is a groove and with distance 0 a rabbet; a length of 0 is
    // neither, whatever the distance. The two tests can't both be true.
    bool HasGroove() const override { return fGrooveLength > 0 && fGrooveDistance > 0; }
    bool HasRabbet() const override { return fGrooveLength > 0 && fGrooveDistance == 0; }
    // Looks at the side values, not at the segments, so a row without outline points can still
    // have a profile.
    bool HasProfile() const override { return CountProfileSides() > 0; }
    int16_t GetSlantedSegmentCount() const override;

private:
    // The new fProfiles and fGrooves must be in place before the call; changing them afterwards
    // leaves the segment lists as they were.
    void SetPoints(const std::vector<GenericTeilPoint>& points);
    // Counts for one piece, which HasProfile needs: multiplied by a quantity of 0, a profiled part
    // would seem to have none. GetProfileSideCount applies the quantity.
    int32_t CountProfileSides() const;
    // Rests on the edge order: with length 800 and width 400, edge 1 runs 800 and edge 3 runs 400.
    double EdgeRun(int edge) const { return edge < 2 ? GetLength() : GetWidth(); }

    TXString fPositionNumber, fPositionName, fPositionQuantity;
    std::array<TXString, 4> fEdges;
    std::array<TXString, 2> fCoverings;
    std::array<TXString, 3> fLaminates;
    std::array<double, 4> fEdgeThicknesses{};
    int32_t fTypeCode = 0;
    std::array<double, 8> fProfiles{};
    std::array<int32_t, 4> fGrooves{};
    double fGrooveDistance = 0, fGrooveLength = 0, fGrooveWidth = 0, fGrooveDepth = 0;
    TXString fUnitId, fPartId, fComment;
    // Entry i of the outline and bevel lists belongs to point i, entry i of the segment lists to
    // the segment from point i to the next. SetPoints fills them together, and the totals rely on
    // equal sizes when they index one list by the size of another.
    TeilDoubleList fOutlineX, fOutlineY;
    TeilIntList fOutlineSides;
    TeilDoubleList fBevelOffsets, fBevelAngles;
    TeilIntList fOutlineSides2;
    TeilDoubleList fSegmentLengths;
    TeilIntList fSegmentGrooves, fSegmentProfiles;
    TXString fMaterialDetails, fBifoldConfiguration, fExtraText;
    std::array<int32_t, 9> fUnitCounts{};
    int32_t fGrain = 0;
};
