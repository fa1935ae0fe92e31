#pragma once
// Owning value wrappers of the clipping kit's polygon and vertex-list records, with conversions from
// polylines and points and lists of polygons with a combined union.

#include <vector>

#include "gpc/gpc.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class VWPolyLine;

class GPCContour {
public:
    GPCContour();
    GPCContour(const GPCContour& other);
    GPCContour& operator=(const GPCContour& other);
    ~GPCContour();

    void Clear();
    void SetFromVertexList(const gpc_vertex_list& list);
    // Grows the vertex array by three slots whenever it is full.
    void AddVertex(double x, double y);
    void AddPoint(const WorldPt& p) { AddVertex(p.x, p.y); }
    int GetCount() const { return fList ? fList->num_vertices : 0; }
    int GetCapacity() const { return fCapacity; }
    // 0 (or (0, 0)) outside 0 .. count - 1.
    double GetX(int i) const;
    double GetY(int i) const;
    gpc_vertex GetVertex(int i) const;
    const gpc_vertex_list* VertexList() const { return fList; }

private:
    gpc_vertex_list* fList = nullptr;
    int fCapacity = 0;
};

class GPCPolygon {
public:
    GPCPolygon();
    explicit GPCPolygon(const GPCContour& contour);
    explicit GPCPolygon(const VWPolyLine& polyline);
    GPCPolygon(const GPCPolygon& other);
    GPCPolygon& operator=(const GPCPolygon& other);
    ~GPCPolygon();

    void AddContour(const GPCContour& contour);
    // Clip operations with this polygon as subject; result receives the outcome (its old content is released).
    void Union(const GPCPolygon& other, GPCPolygon& result) const;
    void Intersection(const GPCPolygon& other, GPCPolygon& result) const;
    void Difference(const GPCPolygon& other, GPCPolygon& result) const;
    int GetContourCount() const { return fPolygon ? fPolygon->num_contours : 0; }
    bool IsHoleContour(int index) const;
    // Leaves out unchanged for an index outside the contours.
    void GetContour(GPCContour& out, int index) const;
    GPCPolygon ContourAsPolygon(int index) const;
    GPCPolygon MakeRectangleBeside(double height, double width, double shift) const;
    void Simplify();
    void InspectToOutput() const;
    const gpc_polygon* Record() const { return fPolygon; }

private:
    void Clip(int operation, const GPCPolygon& other, GPCPolygon& result) const;
    void Release();

    gpc_polygon* fPolygon = nullptr;
};

// Owning list of heap polygons.
class GPCPolygonList {
public:
    GPCPolygonList() = default;
    GPCPolygonList(const GPCPolygonList&) = delete;
    GPCPolygonList& operator=(const GPCPolygonList&) = delete;
    ~GPCPolygonList() { DeleteAll(); }

    void Append(GPCPolygon* polygon) { if (polygon) fPolygons.push_back(polygon); }
    int GetCount() const { return static_cast<int>(fPolygons.size()); }
    GPCPolygon* Get(int i) const { return i >= 0 && i < GetCount() ? fPolygons[i] : nullptr; }
    void DeleteAll();
    void UnionAll(GPCPolygon& result) const;
    void AddPolygonsOfObjects(const std::vector<MCObjectHandle>& objects);

private:
    std::vector<GPCPolygon*> fPolygons;
};
