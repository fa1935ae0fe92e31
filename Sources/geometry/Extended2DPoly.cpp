// Board outline: data, accessors, extents and copies of the points.
#include "geometry/Extended2DPoly.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bodies/CabinetOutlinePolygon.h"
#include "geometry/HostDocumentAccess.h"
#include "core/text/Tolerance.h"
#include "sdk/IHostDocument.h"


Extended2DPoly::Extended2DPoly() : TwoDPoly(static_cast<MCObjectHandle>(nullptr))
{
    for (int i = 0; i < kMaxEdges; ++i)
        fEdgeNormals[i] = WorldPt3();
    Normalize(false);
}

Extended2DPoly::Extended2DPoly(double width, double depth, int32_t kind) : Extended2DPoly()
{
    SetRectangle(width, depth, kind);
    // Gives RestoreSavedPoints the fresh rectangle to return to.
    SaveCurrentPoints();
}

Extended2DPoly::Extended2DPoly(const CADObject& polygon) : Extended2DPoly()
{
    fHandle = polygon.GetHandle();
    // The vertices must be read before the normalising and ordering below, which work on the
    // edges. The side codes are cleared, since a host polygon brings none with it.
    ReadHostPolygon();
    SetAllSideCodes(kSideNone);
    fDeclaredKind = 1;
    fKind = 1;
    Normalize(false);
    OrderEdges();
    fName[0] = 0;
    fRangesSet = false;
    fRotated = false;
    fXMin = fXMax = fYMin = fYMax = fZMin = fZMax = 0;
    fRotationAngle = 0;
}

void Extended2DPoly::SetRectangle(double w, double d, int32_t kind)
{
    SetAllSideCodes(kSideNone);
    fEdgeCount = 4;
    fKind = kind;
    fDeclaredKind = kind;
    fWidth = w;
    fDepth = d;
    fRangesSet = false;
    fXMin = fXMax = fYMin = fYMax = fZMin = fZMax = 0;
    // The corners run up the x = 0 side, along y = d, down x = w and back along y = 0. With w =
    // 600 and d = 400, edge 0 goes from (0,0) to (0,400) with code 3 and edge 1 from (0,400) to
    // (600,400) with code 1.
    const WorldPt corners[4] = {WorldPt(0, 0), WorldPt(0, d), WorldPt(w, d), WorldPt(w, 0)};
    const int32_t codes[4] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
        fStartPoints[i] = corners[i];
        fEndPoints[i] = corners[(i + 1) % 4];
        fSideCodes[i] = codes[i];
    }
    Normalize(false);
    fName[0] = 0;
    fRotationAngle = 0;
    fRotated = false;
}

void Extended2DPoly::ReadHostPolygon()
{
    IHostDocument& doc = GeometryHostDocument();
    // Vertices past the eighth are dropped, and the closing edge then runs from the eighth to the
    // first.
    const int n = std::clamp<int>(doc.GetVertexCount(fHandle), 0, kMaxEdges);
    for (int i = 0; i < n; ++i) {
        WorldPt p(0, 0);
        int16_t type = 0;
        double radius = 0;
        // Host vertices count from 1, the slots from 0. The vertex type and radius are read but
        // not kept, so an arc vertex becomes a plain corner.
        doc.GetVertex(fHandle, static_cast<int16_t>(i + 1), p, type, radius);
        fStartPoints[i] = p;
    }
    fEdgeCount = n;
    // Each edge ends where the next one starts, and the last returns to the first start point. The
    // test on n keeps an empty polygon from writing to index -1.
    for (int i = 1; i < n; ++i)
        fEndPoints[i - 1] = fStartPoints[i];
    if (n > 0)
        fEndPoints[n - 1] = fStartPoints[0];
    MoveToOrigin();
}

bool Extended2DPoly::ValidatePolygonObject(MCObjectHandle object)
{
    const CADObject wrapper(object);
    // A null object is passed on as a null pointer, not as a wrapper around nothing.
    return IsCabinetOutlinePolygon(object ? &wrapper : nullptr);
}

// ---- accessors ----

WorldPt Extended2DPoly::GetStartPoint(int i) const { return Inside(i) ? fStartPoints[i] : WorldPt(0, 0); }
// The indexed accessors check against the eight slots, not against fEdgeCount: a slot beyond the
// last edge can still be read and written. Outside the slots a read gives a neutral value and a
// write does nothing.
WorldPt Extended2DPoly::GetEndPoint(int i) const { return Inside(i) ? fEndPoints[i] : WorldPt(0, 0); }
void Extended2DPoly::SetStartPoint(int i, const WorldPt& p) { if (Inside(i)) fStartPoints[i] = p; }
void Extended2DPoly::SetEndPoint(int i, const WorldPt& p) { if (Inside(i)) fEndPoints[i] = p; }
WorldPt Extended2DPoly::GetSavedStartPoint(int i) const { return Inside(i) ? fSavedStartPoints[i] : WorldPt(0, 0); }
WorldPt Extended2DPoly::GetSavedEndPoint(int i) const { return Inside(i) ? fSavedEndPoints[i] : WorldPt(0, 0); }
void Extended2DPoly::SetSavedStartPoint(int i, const WorldPt& p) { if (Inside(i)) fSavedStartPoints[i] = p; }
void Extended2DPoly::SetSavedEndPoint(int i, const WorldPt& p) { if (Inside(i)) fSavedEndPoints[i] = p; }
WorldPt Extended2DPoly::GetScaledStartPoint(int i) const { return Inside(i) ? fScaledStartPoints[i] : WorldPt(0, 0); }
WorldPt Extended2DPoly::GetScaledEndPoint(int i) const { return Inside(i) ? fScaledEndPoints[i] : WorldPt(0, 0); }
void Extended2DPoly::SetScaledStartPoint(int i, const WorldPt& p) { if (Inside(i)) fScaledStartPoints[i] = p; }
void Extended2DPoly::SetScaledEndPoint(int i, const WorldPt& p) { if (Inside(i)) fScaledEndPoints[i] = p; }
WorldPt Extended2DPoly::GetReferenceStartPoint(int i) const { return Inside(i) ? fReferenceStartPoints[i] : WorldPt(0, 0); }
WorldPt Extended2DPoly::GetReferenceEndPoint(int i) const { return Inside(i) ? fReferenceEndPoints[i] : WorldPt(0, 0); }
void Extended2DPoly::SetReferenceStartPoint(int i, const WorldPt& p) { if (Inside(i)) fReferenceStartPoints[i] = p; }
void Extended2DPoly::SetReferenceEndPoint(int i, const WorldPt& p) { if (Inside(i)) fReferenceEndPoints[i] = p; }
int32_t Extended2DPoly::GetSideCode(int i) const { return Inside(i) ? fSideCodes[i] : kSideNone; }
void Extended2DPoly::SetSideCode(int i, int32_t code) { if (Inside(i)) fSideCodes[i] = code; }

void Extended2DPoly::SetAllSideCodes(int32_t code)
{
    // Covers all eight slots, so unused ones hold no stale code if the edge count grows later.
    for (int32_t& c : fSideCodes)
        c = code;
}

WorldPt3 Extended2DPoly::GetEdgeNormal(int i) const { return Inside(i) ? fEdgeNormals[i] : WorldPt3(0, 0, 0); }
void Extended2DPoly::SetEdgeNormal(int i, const WorldPt3& v) { if (Inside(i)) fEdgeNormals[i] = v; }
EdgeBounds Extended2DPoly::GetEdgeBounds(int i) const { return Inside(i) ? fEdgeBounds[i] : EdgeBounds(); }

int32_t Extended2DPoly::GetDeclaredKindCode() const
{
    switch (fDeclaredKind) {
    case 0: return 7;
    case 2: return 6;
    case 3: return 5;
    case 4: return 4;
    // Kind 1 and any unlisted kind share this result.
    default: return 3;
    }
}

void Extended2DPoly::SetXRange(double lo, double hi)
{
    fXMin = lo;
    fXMax = hi;
    // One flag serves all three axes: once x is set, the y and z getters return their stored
    // limits too, which may still be 0. The order of lo and hi is not checked; 10 and 610 give a
    // length of 600.
    fRangesSet = true;
    fXLength = hi - lo;
}

void Extended2DPoly::SetYRange(double lo, double hi)
{
    fYMin = lo;
    fYMax = hi;
    fRangesSet = true;
    fYLength = hi - lo;
}

void Extended2DPoly::SetZRange(double lo, double hi)
{
    fZMin = lo;
    fZMax = hi;
    fRangesSet = true;
    fZLength = hi - lo;
}

void Extended2DPoly::GetName(char* buffer) const
{
    if (!buffer)
        return;
    buffer[0] = 0;
    // The whole array is copied, not just the text up to its terminator, hence the minimum buffer
    // size.
    std::memcpy(buffer, fName, sizeof(fName));
}

void Extended2DPoly::SetName(const char* text)
{
    if (!text)
        return;
    const size_t length = std::strlen(text);
    // At most 255 characters fit beside the terminator. A longer text is not cut; the previous
    // name stays.
    if (length < sizeof(fName))
        std::memcpy(fName, text, length + 1);
}

double Extended2DPoly::GetEdgeLength(int i) const
{
    if (!Inside(i))
        return 0;
    return std::hypot(fEndPoints[i].x - fStartPoints[i].x, fEndPoints[i].y - fStartPoints[i].y);
}

WorldPt Extended2DPoly::GetCenter() const
{
    if (fEdgeCount <= 0)
        return WorldPt(0, 0);
    // Adds both ends of each edge, so in a closed chain every corner counts twice, hence the
    // factor 2. The result is the mean of the corners, not the centroid of the area: a 600 by 400
    // rectangle at the origin gives 2400 / 8 = 300 and 1600 / 8 = 200.
    double x = 0, y = 0;
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i) {
        x += fStartPoints[i].x + fEndPoints[i].x;
        y += fStartPoints[i].y + fEndPoints[i].y;
    }
    return WorldPt(x / (2.0 * fEdgeCount), y / (2.0 * fEdgeCount));
}

// Does not check that the edge joins the previous one, and leaves fWidth and fDepth as they are;
// UpdateSize brings them up to date.
void Extended2DPoly::AppendEdge(const WorldPt& start, const WorldPt& end, int32_t code)
{
    if (!Inside(fEdgeCount))
        return;  // all eight slots in use
    fStartPoints[fEdgeCount] = start;
    fEndPoints[fEdgeCount] = end;
    fSideCodes[fEdgeCount] = code;
    ++fEdgeCount;
}

void Extended2DPoly::AppendEdgesWithCode(int32_t code, const Extended2DPoly& other)
{
    for (int i = 0; i < other.fEdgeCount && i < kMaxEdges; ++i)
        if (other.fSideCodes[i] == code)
            AppendEdge(other.fStartPoints[i], other.fEndPoints[i], code);
}

int Extended2DPoly::CountSides(int32_t code) const
{
    int count = 0;
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i)
        if (fSideCodes[i] == code)
            ++count;
    return count;
}

bool Extended2DPoly::HasSide(int32_t code) const { return IndexOfSide(code) != -1; }

bool Extended2DPoly::FindSide(int32_t code, int& index) const
{
    const int i = IndexOfSide(code);
    // A missing side also sets index to 0, which is a valid edge, so the caller must go by the
    // return value.
    index = i == -1 ? 0 : i;
    return i != -1;
}

int Extended2DPoly::IndexOfSide(int32_t code) const
{
    // With several edges of the same code, the first in chain order wins; reordering the edges can
    // change the answer.
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i)
        if (fSideCodes[i] == code)
            return i;
    return -1;
}

int32_t Extended2DPoly::GetPreviousSideCode(int i) const
{
    if (fEdgeCount <= 0)
        return 0;
    // Adding the count before the modulo keeps the index from going negative at the start: with
    // four edges, 0 leads to 3, while 3 leads to 2.
    const int index = i < 1 ? (i + fEdgeCount - 1) % fEdgeCount : (i - 1) % fEdgeCount;
    return GetSideCode(index);
}

int32_t Extended2DPoly::GetNextSideCode(int i) const
{
    if (fEdgeCount <= 0)
        return 0;
    // Wraps at the end: with four edges, 3 leads to 0.
    return GetSideCode((i + 1) % fEdgeCount);
}

// Without edges this gives -1, whereas NextIndex gives 0 for index 0.
int Extended2DPoly::PreviousIndex(int i) const { return i <= 0 ? fEdgeCount - 1 : i - 1; }
int Extended2DPoly::NextIndex(int i) const { return i >= fEdgeCount - 1 ? 0 : i + 1; }

// ---- extents ----

void Extended2DPoly::GetExtents(double& minX, double& maxX, double& minY, double& maxY) const
{
    const int n = std::min(fEdgeCount, static_cast<int32_t>(kMaxEdges));
    // Without edges the four outputs are left untouched, so callers must preset them; the callers
    // below use 0.
    if (n <= 0)
        return;
    // Starting from a real point and not from 0 keeps the origin out of the result: x values 5 to
    // 9 give a minimum of 5.
    minX = maxX = fStartPoints[0].x;
    minY = maxY = fStartPoints[0].y;
    for (int i = 0; i < n; ++i) {
        // Both ends are examined, so an open chain is measured fully as well.
        for (const WorldPt& p : {fStartPoints[i], fEndPoints[i]}) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
}

double Extended2DPoly::GetPointsMinX() const
{
    double a = 0, b = 0, c = 0, d = 0;
    GetExtents(a, b, c, d);
    return a;
}

double Extended2DPoly::GetPointsMaxX() const
{
    double a = 0, b = 0, c = 0, d = 0;
    GetExtents(a, b, c, d);
    return b;
}

double Extended2DPoly::GetPointsMinY() const
{
    double a = 0, b = 0, c = 0, d = 0;
    GetExtents(a, b, c, d);
    return c;
}

double Extended2DPoly::GetPointsMaxY() const
{
    double a = 0, b = 0, c = 0, d = 0;
    GetExtents(a, b, c, d);
    return d;
}

double Extended2DPoly::GetMinX() const
{
    // A kind 2 outline lies in the z-y plane, so its points say nothing about the body's x; the
    // limits come from the set range. After SetXRange(0, 19) the x limits are 0 and 19, whatever
    // the points span.
    if (fRangesSet && fKind == 2)
        return fXMin;
    return fEdgeCount > 0 ? GetPointsMinX() : 0;
}

double Extended2DPoly::GetMaxX() const
{
    if (fRangesSet && fKind == 2)
        return fXMax;
    return fEdgeCount > 0 ? GetPointsMaxX() : 0;
}

double Extended2DPoly::GetMinY() const
{
    // The same for kind 0, whose thickness runs along y.
    if (fRangesSet && fKind == 0)
        return fYMin;
    return fEdgeCount > 0 ? GetPointsMinY() : 0;
}

double Extended2DPoly::GetMaxY() const
{
    if (fRangesSet && fKind == 0)
        return fYMax;
    return fEdgeCount > 0 ? GetPointsMaxY() : 0;
}

void Extended2DPoly::UpdateSize()
{
    // The zeros stay when there are no edges, which gives a size of 0 by 0.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetExtents(minX, maxX, minY, maxY);
    fWidth = maxX - minX;
    fDepth = maxY - minY;
}

// ---- copies of the points ----

void Extended2DPoly::SaveCurrentPoints()
{
    // Copies all eight slots, but just the points: edge count, side codes and size are not saved.
    // A restore after edges were added or removed therefore combines old points with the new
    // count.
    std::copy(std::begin(fStartPoints), std::end(fStartPoints), fSavedStartPoints);
    std::copy(std::begin(fEndPoints), std::end(fEndPoints), fSavedEndPoints);
}

void Extended2DPoly::RestoreSavedPoints()
{
    std::copy(std::begin(fSavedStartPoints), std::end(fSavedStartPoints), fStartPoints);
    std::copy(std::begin(fSavedEndPoints), std::end(fSavedEndPoints), fEndPoints);
}

void Extended2DPoly::StoreReferencePoints()
{
    // Unlike SaveCurrentPoints, this copies the slots in use; later slots keep what an earlier
    // call stored.
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i) {
        fReferenceStartPoints[i] = fStartPoints[i];
        fReferenceEndPoints[i] = fEndPoints[i];
    }
}

void Extended2DPoly::RestoreReferencePoints()
{
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i) {
        fStartPoints[i] = fReferenceStartPoints[i];
        fEndPoints[i] = fReferenceEndPoints[i];
    }
}

void Extended2DPoly::ScaleToFit(double w, double h)
{
    // The smaller ratio keeps the proportions and fits both directions: 600 by 400 into 300 by 100
    // gives min(0.5, 0.25) = 0.25, so 150 by 100. fWidth and fDepth must be nonzero and match the
    // points.
    const double s = std::min(w / fWidth, h / fDepth);
    for (int i = 0; i < fEdgeCount && i < kMaxEdges; ++i) {
        // Scales about the origin without shifting, so an outline lying off the origin keeps its
        // offset, scaled. The original points are unchanged.
        fScaledStartPoints[i] = WorldPt(fStartPoints[i].x * s, fStartPoints[i].y * s);
        fScaledEndPoints[i] = WorldPt(fEndPoints[i].x * s, fEndPoints[i].y * s);
        EdgeBounds& b = fEdgeBounds[i];
        // Top is the larger y, so y counts upwards in these bounds. A horizontal edge has equal
        // top and bottom.
        b.top = std::max(fScaledStartPoints[i].y, fScaledEndPoints[i].y);
        b.left = std::min(fScaledStartPoints[i].x, fScaledEndPoints[i].x);
        b.bottom = std::min(fScaledStartPoints[i].y, fScaledEndPoints[i].y);
        b.right = std::max(fScaledStartPoints[i].x, fScaledEndPoints[i].x);
    }
}
