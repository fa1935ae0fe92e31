/*
 * Keeps two codes for each of six sides and translates a body face into a side index through a
 * fixed table. The face accessors map the face first and then go through the plain index
 * accessors. A face without a mapping becomes index 6, which those accessors treat as outside, so
 * it reads as 'P' and a write to it is dropped.
 */
#include "core/text/SideCodes.h"

namespace {

bool IsSide(int16_t index) { return index >= 0 && index < 6; }

struct FaceMapping {
    int16_t layoutType;
    int16_t directionCode;
    int16_t sides[6];
};

// Each row is a permutation of the six sides indexed by face, so two faces of one body never share
// a side. In the row for layout 1, direction 0, face 2 is side 1.
constexpr FaceMapping kFaceMappings[] = {
    {0, 1, {4, 5, 2, 3, 0, 1}},  {0, 5, {5, 4, 2, 3, 0, 1}},  {0, 8, {2, 3, 4, 5, 0, 1}},
    {0, 9, {3, 2, 4, 5, 0, 1}},  {1, 0, {2, 3, 1, 0, 4, 5}},  {1, 1, {0, 1, 2, 3, 4, 5}},
    {1, 2, {3, 2, 1, 0, 4, 5}},  {1, 3, {1, 0, 2, 3, 4, 5}},  {2, 2, {4, 5, 1, 0, 3, 2}},
    {2, 6, {5, 4, 1, 0, 3, 2}},  {2, 9, {0, 1, 4, 5, 3, 2}},  {2, 10, {1, 0, 4, 5, 3, 2}},
};

}  // namespace

BoundaryKinds::BoundaryKinds(int32_t kind)
{
    fKinds.fill(kind);
    fSecondaryKinds.fill(kPresent);
}

int32_t BoundaryKinds::GetKind(int16_t index) const
{
    return IsSide(index) ? fKinds[static_cast<std::size_t>(index)] : kAbsent;
}

void BoundaryKinds::SetKind(int16_t index, int32_t kind)
{
    switch (index) {
    case 0: SetSide0(kind); break;
    case 1: SetSide1(kind); break;
    case 2: SetSide2(kind); break;
    case 3: SetSide3(kind); break;
    case 4: SetFrontKind(kind); break;
    case 5: SetBackKind(kind); break;
    default: break;
    }
}

int32_t BoundaryKinds::GetSecondaryKind(int16_t index) const
{
    return IsSide(index) ? fSecondaryKinds[static_cast<std::size_t>(index)] : kAbsent;
}

void BoundaryKinds::SetSecondaryKind(int16_t index, int32_t kind)
{
    if (IsSide(index))
        fSecondaryKinds[static_cast<std::size_t>(index)] = kind;
}

void BoundaryKinds::SetAllSecondaryKinds(int32_t kind) { fSecondaryKinds.fill(kind); }

int16_t BoundaryKinds::MapFaceToSide(int16_t layoutType, int16_t directionCode, int16_t face)
{
    // Checked before the search because the face indexes the row's array directly.
    if (!IsSide(face))
        return kNoSide;
    for (const FaceMapping& m : kFaceMappings)
        if (m.layoutType == layoutType && m.directionCode == directionCode)
            return m.sides[face];
    return kNoSide;
}

int32_t BoundaryKinds::GetKindOfFace(int16_t layoutType, int16_t directionCode, int16_t face) const
{
    return GetKind(MapFaceToSide(layoutType, directionCode, face));
}

void BoundaryKinds::SetKindOfFace(int16_t layoutType, int16_t directionCode, int16_t face, int32_t kind)
{
    SetKind(MapFaceToSide(layoutType, directionCode, face), kind);
}
