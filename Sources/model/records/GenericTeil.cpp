/*
 * Fills a parts-list row from a record and computes its totals. The record constructor and
 * SetPartValues both end in SetPoints, which rebuilds the outline lists and derives each segment's
 * length, groove count and profile flag from side values stored just before. Groove and profile
 * lengths are summed over those segments, while edges, coverings and the counts come from the
 * per-side arrays, the length and the width. The totals are multiplied by the row's quantity;
 * CountProfileSides and GetSlantedSegmentCount describe a single piece.
 */
#include "model/records/GenericTeil.h"

#include <cmath>

// The base arguments are positional: the three zeros are the part's length, width and depth, the 1
// is its quantity. The braces for fUnitCounts must keep the order in which the count getters index
// the array.
GenericTeil::GenericTeil(const TXString& unitName, double unitWidth, double unitHeight, double unitDepth,
                         const TXString& unitId, const TXString& positionNumber, const TXString& positionName,
                         const TXString& positionQuantity, const TXString& materialDetails, int32_t doorCount,
                         int32_t bifoldCount, const TXString& bifoldConfiguration, int32_t doorFlatCount,
                         int32_t doorFrameCount, int32_t drawerCount, int32_t drawerFlatCount,
                         int32_t drawerFrameCount, int32_t caseMitre, int32_t sidesToFloor)
    : Teil({}, 0, 0, 0, 1, {}, unitName, unitWidth, unitHeight, unitDepth, {}, {}, {}),
      fPositionNumber(positionNumber), fPositionName(positionName), fPositionQuantity(positionQuantity),
      fUnitId(unitId), fMaterialDetails(materialDetails), fBifoldConfiguration(bifoldConfiguration),
      fUnitCounts{doorCount, bifoldCount, doorFlatCount, doorFrameCount, drawerCount, drawerFlatCount,
                  drawerFrameCount, caseMitre, sidesToFloor}
{
}

GenericTeil::GenericTeil(const GenericTeilRecord& r)
    : Teil(r.itemId, r.length, r.width, r.depth, r.quantity, r.unitGroupName, r.unitName, r.unitWidth,
           r.unitHeight, r.unitDepth, r.description, r.orderNumber, r.supplier),
      fPositionNumber(r.positionNumber), fPositionName(r.positionName), fPositionQuantity(r.positionQuantity),
      fEdges(r.edges), fCoverings(r.coverings), fLaminates(r.laminates), fEdgeThicknesses(r.edgeThicknesses),
      fTypeCode(r.typeCode), fProfiles(r.profiles), fGrooves(r.grooves), fGrooveDistance(r.grooveDistance),
      fGrooveLength(r.grooveLength), fGrooveWidth(r.grooveWidth), fGrooveDepth(r.grooveDepth), fUnitId(r.unitId),
      fPartId(r.partId), fComment(r.comment), fMaterialDetails(r.materialDetails),
      fBifoldConfiguration(r.bifoldConfiguration), fExtraText(r.extraText), fUnitCounts(r.unitCounts),
      fGrain(r.grain)
{
    // Runs in the body because it reads fProfiles and fGrooves, which the initialiser list has
    // filled by then.
    SetPoints(r.points);
}

// The record's unit name and size, job position, unit id, material details, bifold configuration,
// extra text and unit counts are not read here, so a caller may leave them unset.
void GenericTeil::SetPartValues(const GenericTeilRecord& r)
{
    SetPartBase(r.itemId, r.length, r.width, r.depth, r.quantity, r.unitGroupName, r.description, r.orderNumber,
                r.supplier);
    fEdges = r.edges;
    fCoverings = r.coverings;
    fLaminates = r.laminates;
    fEdgeThicknesses = r.edgeThicknesses;
    fTypeCode = r.typeCode;
    fProfiles = r.profiles;
    fGrooves = r.grooves;
    fGrooveDistance = r.grooveDistance;
    fGrooveLength = r.grooveLength;
    fGrooveWidth = r.grooveWidth;
    fGrooveDepth = r.grooveDepth;
    fPartId = r.partId;
    fComment = r.comment;
    fGrain = r.grain;
    // Has to stay last: the segment flags are taken from the fProfiles and fGrooves assigned
    // above, and an earlier call would derive them from the previous part.
    SetPoints(r.points);
}

void GenericTeil::SetPoints(const std::vector<GenericTeilPoint>& points)
{
    // Emptying all nine lists first lets a second call replace the old outline instead of
    // appending to it.
    for (TeilDoubleList* list : {&fOutlineX, &fOutlineY, &fBevelOffsets, &fBevelAngles, &fSegmentLengths})
        list->clear();
    for (TeilIntList* list : {&fOutlineSides, &fOutlineSides2, &fSegmentGrooves, &fSegmentProfiles})
        list->clear();
    const size_t count = points.size() < kMaxPoints ? points.size() : kMaxPoints;
    for (size_t i = 0; i < count; ++i) {
        fOutlineX.push_back(points[i].x);
        fOutlineY.push_back(points[i].y);
        fOutlineSides.push_back(points[i].side);
        fBevelOffsets.push_back(points[i].bevelOffset);
        fBevelAngles.push_back(points[i].bevelAngle);
        fOutlineSides2.push_back(points[i].side2);
    }
    // A second loop is needed because a segment's end point must already be in the lists when its
    // length is computed.
    for (size_t i = 0; i < count; ++i) {
        // The last point joins back to the first. The points (0,0), (600,0), (600,400), (0,400)
        // give lengths 600, 400, 600, 400; a single point joins to itself with length 0.
        const size_t j = i + 1 < count ? i + 1 : 0;
        const double dx = fOutlineX[j] - fOutlineX[i];
        const double dy = fOutlineY[j] - fOutlineY[i];
        fSegmentLengths.push_back(std::sqrt(dx * dx + dy * dy));
        const int32_t side = fOutlineSides[i];
        int32_t profile = 0;
        int32_t grooves = 0;
        // The segment takes the side of its starting point. A side outside 0 to 3 would index past
        // the arrays, so such a segment keeps profile 0 and grooves 0.
        if (side >= 0 && side <= 3) {
            // A side counts as profiled when both its values are set: side 2, the top, looks at
            // entries 4 and 5.
            profile = fProfiles[size_t(2 * side)] != 0 && fProfiles[size_t(2 * side + 1)] != 0 ? 1 : 0;
            grooves = fGrooves[size_t(side)];
        }
        fSegmentProfiles.push_back(profile);
        fSegmentGrooves.push_back(grooves);
    }
}

// With length 800, width 400, quantity 2 and only edges 0 and 2 named, the result is 2 * (800 +
// 400) = 2400.
double GenericTeil::GetEdgeLength() const
{
    double sum = 0;
    for (int e = 0; e < 4; ++e)
        if (!fEdges[size_t(e)].IsEmpty())
            sum += EdgeRun(e);
    return GetQuantity() * sum;
}

// Each named edge adds run times part depth times edge thickness: a run of 800, depth 19 and
// thickness 2 add 30400 per piece.
double GenericTeil::GetEdgeVolume() const
{
    double sum = 0;
    for (int e = 0; e < 4; ++e)
        if (!fEdges[size_t(e)].IsEmpty())
            sum += EdgeRun(e) * GetDepth() * fEdgeThicknesses[size_t(e)];
    return GetQuantity() * sum;
}

int32_t GenericTeil::GetEdgeCount() const
{
    int32_t count = 0;
    for (const TXString& edge : fEdges)
        count += edge.IsEmpty() ? 0 : 1;
    return GetQuantity() * count;
}

// Each covering present adds one full face of length times width, whatever the outline cuts away;
// without a covering the area is 0.
double GenericTeil::GetCoveringArea() const
{
    const int32_t present = (HasCovering1() ? 1 : 0) + (HasCovering2() ? 1 : 0);
    return GetQuantity() * present * GetLength() * GetWidth();
}

int32_t GenericTeil::GetCoveringCount() const
{
    return GetQuantity() * ((HasCovering1() ? 1 : 0) + (HasCovering2() ? 1 : 0));
}

int32_t GenericTeil::GetLaminateCount() const
{
    int32_t count = 0;
    for (const TXString& laminate : fLaminates)
        count += laminate.IsEmpty() ? 0 : 1;
    return GetQuantity() * count;
}

// A segment counts once per groove on its side: one 600 long with 2 grooves adds 1200 per piece.
// Without outline points the sum is 0, even if fGrooves holds counts.
double GenericTeil::GetGrooveLengthTotal() const
{
    double sum = 0;
    for (size_t i = 0; i < fSegmentLengths.size(); ++i)
        sum += fSegmentGrooves[i] * fSegmentLengths[i];
    return GetQuantity() * sum;
}

int32_t GenericTeil::GetGrooveCount() const
{
    return GetQuantity() * (fGrooves[0] + fGrooves[1] + fGrooves[2] + fGrooves[3]);
}

// The flags are 0 or 1, so this adds up the full lengths of the profiled segments.
double GenericTeil::GetProfileLength() const
{
    double sum = 0;
    for (size_t i = 0; i < fSegmentLengths.size(); ++i)
        sum += fSegmentProfiles[i] * fSegmentLengths[i];
    return GetQuantity() * sum;
}

int32_t GenericTeil::CountProfileSides() const
{
    int32_t count = 0;
    for (size_t side = 0; side < 4; ++side)
        count += fProfiles[2 * side] > 0 && fProfiles[2 * side + 1] > 0 ? 1 : 0;
    return count;
}

int32_t GenericTeil::GetProfileSideCount() const { return GetQuantity() * CountProfileSides(); }

bool GenericTeil::HasEdge() const
{
    for (const TXString& edge : fEdges)
        if (!edge.IsEmpty())
            return true;
    return false;
}

bool GenericTeil::HasLaminate() const
{
    for (const TXString& laminate : fLaminates)
        if (!laminate.IsEmpty())
            return true;
    return false;
}

// A segment is slanted when both coordinates change, compared exactly. The outline (0,0), (600,0),
// (600,300), (500,400), (0,400) has one, from the third point to the fourth.
int16_t GenericTeil::GetSlantedSegmentCount() const
{
    int16_t count = 0;
    const size_t n = fOutlineX.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        if (fOutlineX[i] != fOutlineX[j] && fOutlineY[i] != fOutlineY[j])
            ++count;
    }
    return count;
}
