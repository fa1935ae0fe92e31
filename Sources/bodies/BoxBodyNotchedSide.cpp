/*
 * Draws a side board with notches along its front and back. The notches are collected and clipped,
 * then each long side is cut along y into slices, plain or sunk to a notch's depth, and drawn as
 * strips with step walls between differing depths. While slicing, the corner points are gathered
 * into contours, from which faces 2 and 3 are built as single polygons. The slicing therefore has
 * to run before the profile faces, and also before the end faces, which need the first and last
 * notch it reports. A board without notches goes to BuildGeometry instead.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "bodies/BoardConstructionKit.h"
#include "bodies/BoxBody.h"
#include "bodies/FacePolygonAssembly.h"
#include "bodies/SideNotchList.h"
#include "bodies/ISideBoardUnit.h"
#include "hostobjects/objects/CADObject.h"

using namespace board_kit;

CADObjectGroup BoxBody::BuildNotchedSideBoard(CADObjectGroup& group, const ISideBoardUnit& unit,
                                              int constructionType, const char* className, uint8_t textureFlag,
                                              const BodyReferenceFrame& frame, int sideReference,
                                              double frontValue, double backValue)
{
    fConstructionType = constructionType;
    SetClassName(className);
    fTextureFlagByte = textureFlag;
    fBase.SetTextureFlag(textureFlag);
    fFrame = frame;

    double allowance = 0;
    // A reference below 1 is an outer side: -2 asks for the right corner joint, other values for
    // the left.
    if (sideReference < 1) {
        if (unit.GetCornerJointKind(sideReference == -2 ? 'r' : 'l') == 'B')
            allowance = unit.GetTopClosureThickness();
    } else {
        // A middle side whose node the front tree does not hold gets no allowance.
        int32_t kind = -1;
        if (unit.GetFrontNodeTerminationKind(sideReference, kind) && kind == 0)
            allowance = unit.GetTopClosureThickness();
    }
    SideNotchList front(unit, SideNotchList::kFront, fPartKind, sideReference);
    SideNotchList back(unit, SideNotchList::kBack, fPartKind, sideReference);
    front.Collect(frontValue, allowance);
    back.Collect(backValue, allowance);
    // Drawn, a notch is the part of it along the board: one reaching past an end would leave that stretch
    // without its edge face and the end face whole.
    front.ClipTo(fEdges[2].GetMinY(), fEdges[2].GetMaxY());
    back.ClipTo(fEdges[6].GetMinY(), fEdges[6].GetMaxY());
    const int n = front.GetCount() + back.GetCount();
    if (n == 0)
        return BuildGeometry(group, constructionType, className, textureFlag, frame, 0);

    const TXString name(fClassName);
    CADObjectGroup board = NewGroup(name);
    // The A lists follow face 2 and the B lists face 3, so a profile face takes the front and back
    // list of the same letter.
    std::vector<WorldPt3> frontA, frontB, backA, backB;
    int firstFront = -1, lastFront = -1, firstBack = -1, lastBack = -1;
    board.AddObjectEx(BuildNotchSlices(front, frontA, frontB, firstFront, lastFront), false, name);
    board.AddObjectEx(BuildNotchSlices(back, backA, backB, firstBack, lastBack), false, name);
    CADObjectGroup face2 = NewGroup(name), face3 = NewGroup(name);
    BuildNotchedProfileFace(true, frontA, backA, face2);
    BuildNotchedProfileFace(false, frontB, backB, face3);
    board.AddObjectEx(face2, false, name);
    board.AddObjectEx(face3, false, name);
    BuildNotchedEndFaces(front, back, board, firstFront, lastFront, firstBack, lastBack);
    group = board;
    return group;
}

// Walks the notches in list order and draws one slice for a stretch between notches and one for a
// notch. first and last return the list indices of the first and last notch that starts on the
// board, or -1 if there is none.
CADObjectGroup BoxBody::BuildNotchSlices(const SideNotchList& list, std::vector<WorldPt3>& a,
                                         std::vector<WorldPt3>& b, int& first, int& last)
{
    const bool front = list.GetSideCode() == SideNotchList::kFront;
    const int notchFace = front ? 4 : 5;
    const EdgeLine3D& along = fEdges[front ? 2 : 6];
    const int contourA = front ? 2 : 6, contourB = front ? 3 : 7;
    const double lo = along.GetMinY(), hi = along.GetMaxY();
    // The y up to which the side has been covered so far.
    double cur = lo;
    const int mode = fConstructionType;
    UpdateBounds();
    first = last = -1;
    CADObjectGroup group = NewGroup(TXString(fClassName));

    // Working bodies on the heap: a body is large.
    auto slice = std::make_unique<BoxBody>();
    auto previous = std::make_unique<BoxBody>();
    bool hasPrevious = false;
    double previousDepth = 0;
    // Adds two points to each contour, low y first, so the lists run along the board from face 1
    // towards face 0.
    auto contour = [&](const BoxBody& x) {
        a.push_back(x.fEdges[contourA].GetStartPoint());
        b.push_back(x.fEdges[contourB].GetStartPoint());
        a.push_back(x.fEdges[contourA].GetEndPoint());
        b.push_back(x.fEdges[contourB].GetEndPoint());
    };
    auto keep = [&]() {
        *previous = *slice;
        hasPrevious = true;
    };
    for (int i = 0; i < list.GetCount(); ++i) {
        const SideNotch& v = *list.GetNotch(i);
        if (cur < v.start) {
            *slice = *this;
            // On a board from 0 to 2000 with a notch from 100 to 150, this slice moves face 1 by 0
            // and face 0 by 1900, giving 0 to 100. The notch slice moves them by 100 and 1850, and
            // the closing slice moves face 1 by 150, giving 150 to 2000.
            slice->OffsetFace1(mode, cur - lo);
            slice->OffsetFace0(mode, std::max(0.0, hi - v.start));
            BuildSliceFaces(*slice, hasPrevious ? previous.get() : nullptr, 0, previousDepth, group, front);
            contour(*slice);
            keep();
            previousDepth = 0;
        }
        if (lo <= v.start && v.start < hi) {
            if (first == -1)
                first = i;
            last = i;
            *slice = *this;
            slice->OffsetFace1(mode, v.start - lo);
            // A negative distance would push face 0 outwards, so a notch ending beyond the board
            // is held at its end.
            slice->OffsetFace0(mode, std::max(0.0, hi - v.end));
            slice->OffsetFace(notchFace, mode, v.depth);
            BuildSliceFaces(*slice, hasPrevious ? previous.get() : nullptr, v.depth, previousDepth, group, front);
            // Updated after the slice is drawn, since the call above still needs the depth of the
            // slice before it.
            previousDepth = v.depth;
            contour(*slice);
            keep();
        }
        // The larger value is kept, so a short notch inside a longer one does not move the
        // position back.
        cur = std::max(cur, v.end);
    }
    if (hi > cur) {
        *slice = *this;
        slice->OffsetFace1(mode, cur - lo);
        BuildSliceFaces(*slice, hasPrevious ? previous.get() : nullptr, 0, previousDepth, group, front);
        contour(*slice);
    }
    return group;
}

void BoxBody::BuildSliceFaces(const BoxBody& slice, const BoxBody* previous, double depth, double previousDepth,
                              CADObjectGroup& group, bool front)
{
    const int face = front ? 4 : 5;
    const int set = AppearanceSetOfFace(face);
    const ObjectColors colours = fBase.GetColourSet(set);
    TextureMapping* texture = fBase.GetTexture(set);
    const TXString name(fClassName);
    const int mode = fConstructionType;
    // A step wall is needed where neighbouring slices differ in depth, and it belongs to the
    // shallower one. Going from 0 to 18, it is the face 0 side of an 18 thick layer of the
    // previous slice; going back from 18 to 0, it is the face 1 side of such a layer of the new
    // slice.
    if (previous && depth != previousDepth) {
        auto layer = std::make_unique<BoxBody>();
        if (previousDepth < depth) {
            previous->MakeOffsetLayer(*layer, mode, face, depth - previousDepth);
            group.AddObjectEx(layer->fEdges[0].BuildStripBetween(layer->fEdges[4], colours, texture, &fFrame, name, 0),
                              false, name);
        } else {
            slice.MakeOffsetLayer(*layer, mode, face, previousDepth - depth);
            group.AddObjectEx(layer->fEdges[1].BuildStripBetween(layer->fEdges[5], colours, texture, &fFrame, name, 0),
                              false, name);
        }
    }
    const EdgeLine3D& from = slice.fEdges[front ? 2 : 6];
    const EdgeLine3D& to = slice.fEdges[front ? 3 : 7];
    group.AddObjectEx(from.BuildStripBetween(to, colours, texture, &fFrame, name, 0), false, name);
}

// Joins the front contour a and the back contour b into one closed outline: across at the high
// end, down a, across at the low end and up b. With 6 points in a and 2 in b that makes 8 edges.
// An empty contour gives no face.
void BoxBody::BuildNotchedProfileFace(bool face2, const std::vector<WorldPt3>& a, const std::vector<WorldPt3>& b,
                                      CADObjectGroup& group)
{
    const int nA = int(a.size()), nB = int(b.size());
    if (nA == 0 || nB == 0)
        return;
    const int set = AppearanceSetOfFace(face2 ? 2 : 3);
    const TXString name(fClassName);
    auto assembly = std::make_unique<FacePolygonAssembly>();
    assembly->SetAppearance(fBase.GetColourSet(set), fBase.GetTexture(set), &fFrame);
    assembly->AddEdge(EdgeLine3D(b[size_t(nB - 1)], a[size_t(nA - 1)]));
    for (int i = nA - 1; i >= 1; --i)
        assembly->AddEdge(EdgeLine3D(a[size_t(i)], a[size_t(i - 1)]));
    assembly->AddEdge(EdgeLine3D(a[0], b[0]));
    for (int i = 0; i + 1 < nB; ++i)
        assembly->AddEdge(EdgeLine3D(b[size_t(i)], b[size_t(i + 1)]));
    ThreeDPoly polygon;
    if (assembly->BuildPolygon(polygon, name, false)) {
        CADObjectGroup wrapper = NewGroup(name);
        wrapper.AddObjectEx(polygon, false, name);
        group.AddObjectEx(wrapper, false, name);
    } else {
        // A polygon that could not be built is removed and the group stays as it was.
        polygon.Delete();
    }
}

// Draws faces 0 and 1, with face 4 or 5 first sunk by the depth of a notch that touches that end.
// The high end looks at the last notches and the low end at the first. The working body is reset
// in between, so that depths from one end do not narrow the other.
void BoxBody::BuildNotchedEndFaces(const SideNotchList& front, const SideNotchList& back, CADObjectGroup& group,
                                   int firstFront, int lastFront, int firstBack, int lastBack)
{
    const TXString name(fClassName);
    const int mode = fConstructionType;
    auto strip = [&](const BoxBody& x, int from, int to, int face) {
        const int set = AppearanceSetOfFace(face);
        CADObjectGroup wrapper = NewGroup(name);
        wrapper.AddObjectEx(x.fEdges[from].BuildStripBetween(x.fEdges[to], fBase.GetColourSet(set),
                                                             fBase.GetTexture(set), &fFrame, name, 0),
                            false, name);
        group.AddObjectEx(wrapper, false, name);
    };
    // A notch reaching an end face narrows it; the ends are compared exactly.
    auto body = std::make_unique<BoxBody>(*this);
    if (const SideNotch* v = front.GetNotch(lastFront); v && v->end == fEdges[0].GetMaxY())
        body->OffsetFace4(mode, v->depth);
    if (const SideNotch* v = back.GetNotch(lastBack); v && v->end == fEdges[4].GetMaxY())
        body->OffsetFace5(mode, v->depth);
    strip(*body, 4, 0, 0);
    *body = *this;
    if (const SideNotch* v = front.GetNotch(firstFront); v && v->start == fEdges[1].GetMinY())
        body->OffsetFace4(mode, v->depth);
    if (const SideNotch* v = back.GetNotch(firstBack); v && v->start == fEdges[5].GetMinY())
        body->OffsetFace5(mode, v->depth);
    strip(*body, 5, 1, 1);
}
