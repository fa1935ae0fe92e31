#pragma once
// How a board or an opening is joined to the part on each of its six sides: a joint-kind letter per
// side ('M' a side part is present, 'P' absent, 'I' an inner divider), in the order top, bottom, left,
// right, front, back, followed by six secondary kinds. Side indices 0 to 3 are the four surrounding
// sides, 4 the front and 5 the back.

#include <array>
#include <cstddef>
#include <cstdint>

class BoundaryKinds {
public:
    static constexpr int32_t kPresent = 'M';
    static constexpr int32_t kAbsent = 'P';
    static constexpr int32_t kInner = 'I';
    // The side index of a face that belongs to no side.
    static constexpr int16_t kNoSide = 6;

    // The six kinds take the kind; the secondary kinds start as 'M'.
    explicit BoundaryKinds(int32_t kind);

    void SetTopKind(int32_t kind) { fKinds[0] = kind; }
    void SetBottomKind(int32_t kind) { fKinds[1] = kind; }
    void SetLeftKind(int32_t kind) { fKinds[2] = kind; }
    void SetRightKind(int32_t kind) { fKinds[3] = kind; }
    void SetFrontKind(int32_t kind) { fKinds[4] = kind; }
    void SetBackKind(int32_t kind) { fKinds[5] = kind; }
    // The four surrounding sides by their side index.
    void SetSide0(int32_t kind) { SetTopKind(kind); }
    void SetSide1(int32_t kind) { SetBottomKind(kind); }
    void SetSide2(int32_t kind) { SetLeftKind(kind); }
    void SetSide3(int32_t kind) { SetRightKind(kind); }

    int32_t GetTopKind() const { return fKinds[0]; }
    int32_t GetBottomKind() const { return fKinds[1]; }
    int32_t GetLeftKind() const { return fKinds[2]; }
    int32_t GetRightKind() const { return fKinds[3]; }
    int32_t GetFrontKind() const { return fKinds[4]; }
    int32_t GetBackKind() const { return fKinds[5]; }

    // Side access: indices outside 0 to 5 read 'P' and are not stored.
    int32_t GetKind(int16_t index) const;
    void SetKind(int16_t index, int32_t kind);
    int32_t GetSecondaryKind(int16_t index) const;
    void SetSecondaryKind(int16_t index, int32_t kind);
    void SetAllSecondaryKinds(int32_t kind);

    // The side index (0 to 5) that face 0 to 5 of a box body stands for with that layout type and
    // direction code; 6 when it stands for none.
    static int16_t MapFaceToSide(int16_t layoutType, int16_t directionCode, int16_t face);
    int32_t GetKindOfFace(int16_t layoutType, int16_t directionCode, int16_t face) const;
    void SetKindOfFace(int16_t layoutType, int16_t directionCode, int16_t face, int32_t kind);

private:
    std::array<int32_t, 6> fKinds;
    std::array<int32_t, 6> fSecondaryKinds;
};
