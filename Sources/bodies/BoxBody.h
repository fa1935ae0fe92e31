#pragma once
// The cuboid body of a board or part piece, bounded by twelve edge lines.

#include "bodies/EdgeLine3D.h"

class BoxBody {
public:
    EdgeLine3D GetEdgeLine(int k) const { return k >= 0 && k < 12 ? fEdges[k] : EdgeLine3D(); }
    void SetEdgeLine(int k, const EdgeLine3D& e) { if (k >= 0 && k < 12) fEdges[k] = e; }

    EdgeLine3D GetEdgeLine0() const { return fEdges[0]; }
    EdgeLine3D GetEdgeLine1() const { return fEdges[1]; }
    EdgeLine3D GetEdgeLine2() const { return fEdges[2]; }
    EdgeLine3D GetEdgeLine3() const { return fEdges[3]; }
    EdgeLine3D GetEdgeLine4() const { return fEdges[4]; }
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

private:
    EdgeLine3D fEdges[12];
};
