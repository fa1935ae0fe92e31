#pragma once
// How thick the parts around a board or an opening are: top, bottom, left, right, front, back (mm).

#include <cstdint>

class BoundaryThicknesses {
public:
    BoundaryThicknesses() = default;

    void Clear() { Set(0, 0, 0, 0, 0, 0); }
    void Set(double top, double bottom, double left, double right, double front, double back);
    void SetAll(double value) { Set(value, value, value, value, value, value); }

    double GetTop() const { return fTop; }
    double GetBottom() const { return fBottom; }
    double GetLeft() const { return fLeft; }
    double GetRight() const { return fRight; }
    double GetFront() const { return fFront; }
    double GetBack() const { return fBack; }
    void SetTop(double v) { fTop = v; }
    void SetBottom(double v) { fBottom = v; }
    void SetLeft(double v) { fLeft = v; }
    void SetRight(double v) { fRight = v; }
    void SetFront(double v) { fFront = v; }
    void SetBack(double v) { fBack = v; }

    void Negate();
    BoundaryThicknesses Add(const BoundaryThicknesses& other) const;
    // 0 top, 1 bottom, 2 left, 3 right, 4 front, 5 back; any other side 0.
    double GetBySide(int16_t side) const;
    // The neighbour along that edge of that face of a box body; 0 for a pair with no neighbour.
    double GetForFaceEdge(int16_t face, int16_t edge) const;

private:
    double fTop = 0;
    double fBottom = 0;
    double fLeft = 0;
    double fRight = 0;
    double fFront = 0;
    double fBack = 0;
};
