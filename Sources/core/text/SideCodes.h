#pragma once
// Side codes: the side of the body frame an outline edge or a body face lies on (ESideCode), and the
// joint codes of a board or an opening towards its six sides (BoundaryKinds, also called SideCodes).

#include <array>
#include <cstddef>
#include <cstdint>

enum ESideCode : int32_t {
    kSideNone = 0,
    kSideTop = 1,     // +y
    kSideBottom = 2,  // -y
    kSideLeft = 3,    // -x
    kSideRight = 4,   // +x
    kSideFront = 5,   // -z
    kSideBack = 6,    // +z
};

class BoundaryKinds {
public:
    static constexpr int32_t kPresent = 'M';
    static constexpr int32_t kAbsent = 'P';
    static constexpr int32_t kInner = 'I';
    // The side index of a face that belongs to no side.
    static constexpr int16_t kNoSide = 6;

    // The six kinds take the kind; the secondary kinds start as 'M'. Without a kind: 'P'.
    explicit BoundaryKinds(int32_t kind);
    BoundaryKinds() : BoundaryKinds(kAbsent) {}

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

    // The same record as the box-body kernel names it: a body run reads and writes the code of a local
    // side of its piece (0 outer, 1 inner, 2 start, 3 end, 4 near, 5 far) by construction type and the
    // ring index of its guide edge; the layout type is the construction type, the direction code the ring
    // index.
    int32_t GetSide(int side) const { return GetKind(int16_t(Clamped(side))); }
    void SetSide(int side, int32_t code) { SetKind(int16_t(Clamped(side)), code); }
    int32_t GetSecondaryCode(int index) const { return GetSecondaryKind(int16_t(Clamped(index))); }
    void SetSecondaryCode(int index, int32_t code) { SetSecondaryKind(int16_t(Clamped(index)), code); }
    static int MapSide(int constructionType, int ringIndex, int localSide)
    {
        return MapFaceToSide(int16_t(Clamped(constructionType)), int16_t(Clamped(ringIndex)),
                             int16_t(Clamped(localSide)));
    }
    int32_t GetMappedCode(int constructionType, int ringIndex, int localSide) const
    {
        return GetSide(MapSide(constructionType, ringIndex, localSide));
    }
    void SetMappedCode(int constructionType, int ringIndex, int localSide, int32_t code)
    {
        SetSide(MapSide(constructionType, ringIndex, localSide), code);
    }

private:
    // An int that does not fit 16 bits names no side, type or ring index.
    static int Clamped(int v) { return v >= -1 && v <= 99 ? v : -1; }

    std::array<int32_t, 6> fKinds;
    std::array<int32_t, 6> fSecondaryKinds;
};

using SideCodes = BoundaryKinds;
