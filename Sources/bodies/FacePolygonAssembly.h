#pragma once
// Chains loose edge pieces of one face end to end and writes the closed outline into a 3-D polygon with
// the face's class, colours and texture.

#include <cstdint>

#include "bodies/EdgeLine3D.h"
#include "hostobjects/objects/BodyReferenceFrame.h"
#include "hostobjects/objects/TextureMapping.h"
#include "sdk/IHostDocument.h"
#include "sdk/TXString.h"

class ThreeDPoly;

class FacePolygonAssembly {
public:
    static constexpr int kMaxEdges = 64;
    static constexpr int kMaxVertices = 256;

    FacePolygonAssembly();
    // Copies the edges only; the appearance starts afresh.
    FacePolygonAssembly(const FacePolygonAssembly& other);
    FacePolygonAssembly& operator=(const FacePolygonAssembly&) = delete;

    // A mapping or frame not given leaves the stored one.
    void SetAppearance(const ObjectColors& colourSet, const TextureMapping* mapping, const BodyReferenceFrame* frame);
    // The slot used, or 64 when the edge is degenerate or the assembly is full (nothing added).
    int AddEdge(const EdgeLine3D& edge);
    int GetEdgeCount() const { return fCount; }
    EdgeLine3D GetEdge(int index) const;
    void SetEdge(int index, const EdgeLine3D& edge);
    // Forgets the edges; the appearance stays for the next polygon of the face.
    void Clear();

    // Chains the edges, then fills the caller's new, empty polygon. Always true.
    bool BuildPolygon(ThreeDPoly& polygon, const TXString& className, bool reverse);

    // The edge whose start (else end) lies nearest to the end of edge i, turned to start there; false
    // when there is none.
    bool FindNextEdge(int i, int& j);
    void SwapEdges(int i, int j);

private:
    static bool Inside(int count, int index) { return index >= 0 && index < count; }

    ObjectColors fColourSet;
    TextureMapping fTexture;
    BodyReferenceFrame fFrame;
    EdgeLine3D fEdges[kMaxEdges];
    int32_t fCount = 0;
};
