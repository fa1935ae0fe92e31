/*
 * Wraps the C records of the GPC clipping library in classes that copy deeply and free what they
 * hold. Points collect in a GPCContour, contours are added to a GPCPolygon, and the clip
 * operations pass the raw records to the library and write into a polygon supplied by the caller.
 * Memory comes from the malloc family throughout, because the library frees and allocates the same
 * arrays. A failed allocation throws nothing here: it leaves a null record, an empty one or a
 * dropped vertex, so the methods test their pointers.
 */
#include "geometry/GPCPolygon.h"

#include <cstdlib>
#include <cstring>

#include "core/text/PlaneGeometry.h"
#include "geometry/VWPolyLine.h"

namespace {

constexpr int kContourGrowStep = 3;

// Zeroed memory is a valid empty polygon: no contours and null arrays, which gpc_free_polygon and
// gpc_add_contour can both work on.
gpc_polygon* NewPolygonRecord()
{
    return static_cast<gpc_polygon*>(std::calloc(1, sizeof(gpc_polygon)));
}

gpc_vertex_list* NewVertexList() { return static_cast<gpc_vertex_list*>(std::calloc(1, sizeof(gpc_vertex_list))); }

} // namespace

// ---- GPCContour ----

GPCContour::GPCContour() : fList(NewVertexList()) {}

GPCContour::GPCContour(const GPCContour& other) : fList(NewVertexList())
{
    if (other.fList)
        SetFromVertexList(*other.fList);
}

GPCContour& GPCContour::operator=(const GPCContour& other)
{
    if (this != &other) {
        if (other.fList)
            SetFromVertexList(*other.fList);
        else
            Clear();
    }
    return *this;
}

GPCContour::~GPCContour() { Clear(); }

// Frees the list record too, not just its vertices. VertexList() is null from then on, until
// AddVertex or SetFromVertexList makes a new record.
void GPCContour::Clear()
{
    if (fList) {
        std::free(fList->vertex);
        std::free(fList);
        fList = nullptr;
    }
    fCapacity = 0;
}

// The copy is finished before Clear, so the source may be this contour's own list, and running out
// of memory for the vertices keeps the old content.
void GPCContour::SetFromVertexList(const gpc_vertex_list& list)
{
    const int count = list.vertex ? list.num_vertices : 0;
    gpc_vertex* copy = nullptr;
    if (count > 0) {
        copy = static_cast<gpc_vertex*>(std::malloc(sizeof(gpc_vertex) * static_cast<size_t>(count)));
        if (!copy)
            return;
        std::memcpy(copy, list.vertex, sizeof(gpc_vertex) * static_cast<size_t>(count));
    }
    Clear();
    fList = NewVertexList();
    if (!fList) {
        std::free(copy);
        return;
    }
    fList->vertex = copy;
    fList->num_vertices = copy ? count : 0;
    // The capacity is exact, so the next AddVertex reallocates: four copied points give capacity
    // 4, and the fifth raises it to 7.
    fCapacity = fList->num_vertices;
}

void GPCContour::AddVertex(double x, double y)
{
    if (!fList) {
        fList = NewVertexList();
        fCapacity = 0;
        if (!fList)
            return;
    }
    if (fList->num_vertices == fCapacity) {
        const int capacity = fCapacity + kContourGrowStep;
        // The result goes into a separate pointer because a failed realloc leaves the old block
        // alive; assigning it straight to the list would lose the vertices. With a null array,
        // realloc acts as malloc, which covers the first vertex.
        auto* grown = static_cast<gpc_vertex*>(std::realloc(fList->vertex, sizeof(gpc_vertex) * static_cast<size_t>(capacity)));
        if (!grown)
            return;  // the vertex is dropped
        fList->vertex = grown;
        fCapacity = capacity;
    }
    fList->vertex[fList->num_vertices].x = x;
    fList->vertex[fList->num_vertices].y = y;
    ++fList->num_vertices;
}

double GPCContour::GetX(int i) const { return i >= 0 && i < GetCount() ? fList->vertex[i].x : 0; }
double GPCContour::GetY(int i) const { return i >= 0 && i < GetCount() ? fList->vertex[i].y : 0; }

gpc_vertex GPCContour::GetVertex(int i) const
{
    if (i >= 0 && i < GetCount())
        return fList->vertex[i];
    return gpc_vertex{0, 0};
}

// ---- GPCPolygon ----

GPCPolygon::GPCPolygon() : fPolygon(NewPolygonRecord()) {}

GPCPolygon::GPCPolygon(const GPCContour& contour) : GPCPolygon() { AddContour(contour); }

GPCPolygon::GPCPolygon(const VWPolyLine& polyline) : GPCPolygon()
{
    GPCContour contour;
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
        contour.AddPoint(polyline.GetVertexPoint(i));
    AddContour(contour);
}

// The delegated constructor gives fPolygon a valid record first, which the assignment then
// releases and replaces.
GPCPolygon::GPCPolygon(const GPCPolygon& other) : GPCPolygon() { *this = other; }

GPCPolygon& GPCPolygon::operator=(const GPCPolygon& other)
{
    // Without this test, Release would free the very record that is about to be copied.
    if (this == &other)
        return *this;
    Release();
    fPolygon = NewPolygonRecord();
    if (!fPolygon || !other.fPolygon)
        return *this;
    const int n = other.fPolygon->num_contours;
    if (other.fPolygon->hole && n > 0) {
        fPolygon->hole = static_cast<int*>(std::malloc(sizeof(int) * static_cast<size_t>(n)));
        if (fPolygon->hole)
            std::memcpy(fPolygon->hole, other.fPolygon->hole, sizeof(int) * static_cast<size_t>(n));
    }
    if (other.fPolygon->contour && n > 0) {
        // Zeroed entries let the loop skip a contour without vertices. Its slot stays as an empty
        // contour, so later contours keep their index and still match their hole flags.
        fPolygon->contour = static_cast<gpc_vertex_list*>(std::calloc(static_cast<size_t>(n), sizeof(gpc_vertex_list)));
        if (fPolygon->contour) {
            for (int c = 0; c < n; ++c) {
                const gpc_vertex_list& source = other.fPolygon->contour[c];
                const int count = source.vertex ? source.num_vertices : 0;
                if (count <= 0)
                    continue;
                fPolygon->contour[c].vertex =
                    static_cast<gpc_vertex*>(std::malloc(sizeof(gpc_vertex) * static_cast<size_t>(count)));
                if (!fPolygon->contour[c].vertex)
                    continue;
                std::memcpy(fPolygon->contour[c].vertex, source.vertex, sizeof(gpc_vertex) * static_cast<size_t>(count));
                fPolygon->contour[c].num_vertices = count;
            }
        }
    }
    // Only a complete copy counts its contours; a failed allocation leaves an empty polygon.
    if (fPolygon->hole && fPolygon->contour)
        fPolygon->num_contours = n;
    return *this;
}

GPCPolygon::~GPCPolygon() { Release(); }

// gpc_free_polygon frees the arrays inside the record but not the record itself, hence the second
// free. Setting the pointer to null makes a repeated call do nothing.
void GPCPolygon::Release()
{
    if (fPolygon) {
        gpc_free_polygon(fPolygon);
        std::free(fPolygon);
        fPolygon = nullptr;
    }
}

void GPCPolygon::AddContour(const GPCContour& contour)
{
    // The library copies the vertices, so the contour keeps its own list. The 0 marks the new
    // contour as an outer one, not a hole.
    if (fPolygon && contour.VertexList())
        gpc_add_contour(fPolygon, contour.VertexList(), 0);
}

// If one of the three records is missing, the result stays as it was.
void GPCPolygon::Clip(int operation, const GPCPolygon& other, GPCPolygon& result) const
{
    if (!fPolygon || !other.fPolygon || !result.fPolygon)
        return;
    gpc_polygon_clip(static_cast<gpc_op>(operation), fPolygon, other.fPolygon, result.fPolygon);
}

void GPCPolygon::Union(const GPCPolygon& other, GPCPolygon& result) const { Clip(GPC_UNION, other, result); }
void GPCPolygon::Intersection(const GPCPolygon& other, GPCPolygon& result) const { Clip(GPC_INT, other, result); }
void GPCPolygon::Difference(const GPCPolygon& other, GPCPolygon& result) const { Clip(GPC_DIFF, other, result); }

bool GPCPolygon::IsHoleContour(int index) const
{
    return index >= 0 && index < GetContourCount() && fPolygon->hole && fPolygon->hole[index] != 0;
}

void GPCPolygon::GetContour(GPCContour& out, int index) const
{
    if (index < 0 || index >= GetContourCount() || !fPolygon->contour)
        return;
    out.Clear();
    out.SetFromVertexList(fPolygon->contour[index]);
}

// The contour is added as an outer one even if it was a hole here. An index out of range gives a
// polygon without contours.
GPCPolygon GPCPolygon::ContourAsPolygon(int index) const
{
    GPCPolygon result;
    if (index < 0 || index >= GetContourCount())
        return result;
    GPCContour contour;
    GetContour(contour, index);
    result.AddContour(contour);
    return result;
}

// The rectangle is placed from the first vertex of contour 0, not from the polygon's bounds. With
// that vertex at (100, 50), height 20, width 30 and shift 40, it spans x 60 to 90 and y 50 to 70.
GPCPolygon GPCPolygon::MakeRectangleBeside(double height, double width, double shift) const
{
    GPCPolygon result;
    GPCContour first;
    GetContour(first, 0);
    if (first.GetCount() == 0)
        return result;  // no first vertex to place it by
    const double x0 = first.GetX(0);
    const double y0 = first.GetY(0);
    GPCContour rectangle;
    rectangle.AddVertex(x0 - shift, y0);
    rectangle.AddVertex(x0 - shift, y0 + height);
    rectangle.AddVertex(x0 - shift + width, y0 + height);
    rectangle.AddVertex(x0 - shift + width, y0);
    result.AddContour(rectangle);
    return result;
}

// Only contour 0 survives: the polygon is rebuilt from its cleaned points, and further contours,
// holes included, are dropped.
void GPCPolygon::Simplify()
{
    if (GetContourCount() == 0)
        return;
    GPCContour first;
    GetContour(first, 0);
    std::vector<WorldPt> points;
    for (int i = 0; i < first.GetCount(); ++i)
        points.emplace_back(first.GetX(i), first.GetY(i));
    CleanPointList(points, false);
    GPCContour cleaned;
    for (const WorldPt& p : points)
        cleaned.AddPoint(p);
    *this = GPCPolygon(cleaned);
}

void GPCPolygon::InspectToOutput() const
{
    // The call-trace sink of this build discards its input.
}

// ---- GPCPolygonList ----

void GPCPolygonList::DeleteAll()
{
    // The list owns what Append was given, so each polygon must come from new and be appended only
    // once.
    while (!fPolygons.empty()) {
        delete fPolygons.back();
        fPolygons.pop_back();
    }
    fPolygons.shrink_to_fit();
}

void GPCPolygonList::UnionAll(GPCPolygon& result) const
{
    // An empty list leaves the result untouched instead of emptying it.
    if (fPolygons.empty())
        return;
    GPCPolygon r(*fPolygons[0]);
    for (size_t i = 1; i < fPolygons.size(); ++i) {
        // Each round clips into a fresh polygon, as r is an operand and cannot receive the outcome
        // at the same time.
        GPCPolygon s;
        r.Union(*fPolygons[i], s);
        r = s;
    }
    result = r;
}

// Adds to the polygons already in the list, one for each object. Each polyline is made clockwise
// before its vertices are taken.
void GPCPolygonList::AddPolygonsOfObjects(const std::vector<MCObjectHandle>& objects)
{
    for (MCObjectHandle object : objects) {
        VWPolyLine polyline(object);
        polyline.MakeClockwise();
        GPCContour contour;
        for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
            contour.AddPoint(polyline.GetVertexPoint(i));
        Append(new GPCPolygon(contour));
    }
}
