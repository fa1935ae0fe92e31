#include <memory>

#include "bodies/BoxBody.h"
#include "bodies/FacePolygonAssembly.h"
#include "hostobjects/CADObject.h"

// The bodies a notch is described by: A without the strip along R up to the notch, B without the
// rebate depth, Q2 the strip between the notch and R, G the notch, H the part of Q2 within the depth.
struct BoxBody::NotchBodies {
    BoxBody A, B, Q2, G, H;
};

namespace {

constexpr int kMode = 1;

BoxBody Cut(const BoxBody& x, int face, double d)
{
    BoxBody c = x;
    c.OffsetFace(face, kMode, d);
    return c;
}

BoxBody Slab(const BoxBody& x, int face, double d)
{
    BoxBody c = x;
    x.MakeOffsetLayer(c, kMode, face, d);
    return c;
}

BoxBody Outer(const BoxBody& x, int face, double d)
{
    BoxBody c = x;
    x.MakeInsetLayer(c, kMode, face, d);
    return c;
}

enum Source { kS, kA, kB, kQ2, kG, kH };
struct Ref {
    Source body;
    int edge;
};
struct OutlineRow {
    int face, n, r;  // r -1: any reference face
    Ref first[4];
    Ref groove[2];   // only when s > 0
    Ref last[2];
};
constexpr OutlineRow kOutlines[] = {
    {4, 3, 1, {{kA, 3}, {kS, 0}, {kS, 2}, {kB, 1}}, {{kQ2, 3}, {kG, 1}}, {{kG, 2}, {kG, 0}}},
    {4, 2, 1, {{kA, 2}, {kS, 0}, {kS, 3}, {kB, 1}}, {{kQ2, 2}, {kG, 1}}, {{kG, 3}, {kG, 0}}},
    {5, 3, 1, {{kA, 7}, {kS, 4}, {kS, 6}, {kB, 5}}, {{kQ2, 7}, {kG, 5}}, {{kG, 6}, {kG, 4}}},
    {5, 2, 1, {{kA, 6}, {kS, 4}, {kS, 7}, {kB, 5}}, {{kQ2, 6}, {kG, 5}}, {{kG, 7}, {kG, 4}}},
    {2, 4, 1, {{kA, 2}, {kS, 8}, {kS, 6}, {kB, 9}}, {{kH, 2}, {kH, 8}}, {{kG, 6}, {kG, 8}}},
    {2, 5, 1, {{kA, 6}, {kS, 8}, {kS, 2}, {kB, 9}}, {{kH, 6}, {kH, 8}}, {{kG, 2}, {kG, 8}}},
    {2, 1, -1, {{kA, 9}, {kS, 2}, {kS, 8}, {kB, 6}}, {{kQ2, 9}, {kG, 6}}, {{kG, 8}, {kG, 2}}},
    {2, 0, -1, {{kA, 8}, {kS, 2}, {kS, 9}, {kB, 6}}, {{kQ2, 8}, {kG, 6}}, {{kG, 9}, {kG, 2}}},
    {3, 1, -1, {{kA, 11}, {kS, 3}, {kS, 10}, {kB, 7}}, {{kQ2, 11}, {kG, 7}}, {{kG, 10}, {kG, 3}}},
    {3, 4, 1, {{kA, 3}, {kS, 10}, {kS, 7}, {kB, 11}}, {{kH, 3}, {kH, 10}}, {{kG, 7}, {kG, 10}}},
    {3, 5, 1, {{kA, 7}, {kS, 10}, {kS, 3}, {kB, 11}}, {{kH, 7}, {kH, 10}}, {{kG, 3}, {kG, 10}}},
    {3, 0, -1, {{kA, 10}, {kS, 3}, {kS, 11}, {kB, 7}}, {{kQ2, 10}, {kG, 7}}, {{kG, 11}, {kG, 3}}},
    {0, 3, 5, {{kA, 10}, {kS, 0}, {kS, 8}, {kB, 4}}, {{kQ2, 10}, {kG, 4}}, {{kG, 8}, {kG, 0}}},
    {0, 2, 5, {{kA, 8}, {kS, 0}, {kS, 10}, {kB, 4}}, {{kQ2, 8}, {kG, 4}}, {{kG, 10}, {kG, 0}}},
    {1, 3, 5, {{kA, 11}, {kS, 1}, {kS, 9}, {kB, 5}}, {{kQ2, 11}, {kG, 5}}, {{kG, 9}, {kG, 1}}},
    {1, 2, 5, {{kA, 9}, {kS, 1}, {kS, 11}, {kB, 5}}, {{kQ2, 9}, {kG, 5}}, {{kG, 11}, {kG, 1}}},
};

struct PiecesRow {
    int face, r;  // r -1: the stored reference face
    int firstStrip[2];
    int wallOnL[4], wallOnC[4];
    int bottomStrip[2];
    int secondStrip[2];
};
constexpr PiecesRow kPieces[] = {
    {4, 1, {2, 3}, {1, 11, 5, 9}, {1, 11, 5, 9}, {6, 7}, {2, 3}},
    {5, 1, {6, 7}, {5, 11, 1, 9}, {5, 11, 1, 9}, {2, 3}, {6, 7}},
    {2, 1, {6, 2}, {1, 11, 5, 9}, {1, 11, 5, 9}, {7, 3}, {6, 2}},
    {2, 5, {6, 2}, {4, 6, 5, 7}, {4, 7, 5, 6}, {7, 3}, {6, 2}},
    {3, 1, {7, 3}, {1, 9, 5, 11}, {1, 9, 5, 11}, {6, 2}, {7, 3}},
    {3, 5, {7, 3}, {6, 4, 7, 5}, {6, 4, 7, 5}, {6, 2}, {7, 3}},
    {0, -1, {4, 0}, {6, 4, 7, 5}, {6, 4, 7, 5}, {1, 5}, {0, 4}},
    {1, -1, {5, 1}, {6, 4, 7, 5}, {6, 4, 7, 5}, {0, 4}, {1, 5}},
};

enum class Form { kPlain, kOutline, kPieces, kTrimmedStrip };

// The first case of the face's block that matches.
Form FormOf(int face, int n, int r)
{
    switch (face) {
    case 4:
        if (r == 1 && (n == 3 || n == 2)) return Form::kOutline;
        if (r == 1 && n == 4) return Form::kPieces;
        return Form::kPlain;
    case 5:
        if (r == 1 && (n == 3 || n == 2)) return Form::kOutline;
        if (r == 1 && n == 5) return Form::kPieces;
        return Form::kPlain;
    case 2:
        if (n == 2 && (r == 1 || r == 5)) return Form::kPieces;
        if (r == 1 && (n == 4 || n == 5)) return Form::kOutline;
        if (n == 1 || n == 0) return Form::kOutline;
        return Form::kPlain;
    case 3:
        if (n == 3 && (r == 1 || r == 5)) return Form::kPieces;
        if (n == 1) return Form::kOutline;
        if (r == 1 && (n == 4 || n == 5)) return Form::kOutline;
        if (n == 0) return Form::kOutline;
        return Form::kPlain;
    case 0:
        if (r == 5 && (n == 3 || n == 2)) return Form::kOutline;
        if (n == 0) return Form::kPieces;
        return Form::kPlain;
    default:
        if (n == 3 && r == 5) return Form::kOutline;
        if (r == 1 && n >= 2 && n <= 5) return Form::kTrimmedStrip;
        if (n == 2 && r == 5) return Form::kOutline;
        if (n == 1) return Form::kPieces;
        return Form::kPlain;
    }
}

// Which face blocks turn their additions into points when the point output selects them.
bool PointsFor(int face, int n, int r, Form form)
{
    switch (face) {
    case 4:
    case 5: return true;
    case 2: return form == Form::kPieces && n == 2 && r == 1;
    case 3: return form == Form::kPieces && n == 3 && r == 1;
    default: return form == Form::kOutline && n == 3 && r == 5;
    }
}

}  // namespace

void BoxBody::BuildNotchBodies(NotchBodies& b, int n) const
{
    const int r = fNotchReferenceFace;
    const double w = fNotch[0], t = fNotch[1], s = fNotch[2];
    b.A = Cut(*this, r, s + w);
    b.B = s > 0 ? *this : Cut(*this, n, t);
    const BoxBody q = Slab(*this, r, s + w);
    const BoxBody g0 = Slab(q, n, t);
    if (s > 0) {
        b.Q2 = Slab(*this, r, s);
        b.G = Cut(g0, r, s);
        b.H = Slab(b.Q2, n, t);
    } else {
        b.G = g0;
    }
}

void BoxBody::AddType1Outline(CADObjectGroup& target, int face, int n, const NotchBodies& b, bool points)
{
    const int r = fNotchReferenceFace;
    for (const OutlineRow& row : kOutlines) {
        if (row.face != face || row.n != n || (row.r >= 0 && row.r != r))
            continue;
        auto edge = [&](const Ref& ref) {
            const BoxBody* source[] = {this, &b.A, &b.B, &b.Q2, &b.G, &b.H};
            return source[ref.body]->GetEdgeLine(ref.edge);
        };
        const int set = AppearanceSetOfFace(face);
        FacePolygonAssembly assembly;
        assembly.SetAppearance(fBase.GetColourSet(set), fBase.GetTexture(set), &fFrame);
        for (const Ref& ref : row.first)
            assembly.AddEdge(edge(ref));
        if (fNotch[2] > 0)
            for (const Ref& ref : row.groove)
                assembly.AddEdge(edge(ref));
        for (const Ref& ref : row.last)
            assembly.AddEdge(edge(ref));
        ThreeDPoly polygon;
        assembly.BuildPolygon(polygon, fClassName, false);
        target.AddObjectEx(polygon, points, fClassName);
        return;
    }
}

void BoxBody::AddType1Pieces(CADObjectGroup& target, int face, bool points)
{
    const int r = fNotchReferenceFace;
    const PiecesRow* row = nullptr;
    for (const PiecesRow& candidate : kPieces)
        if (candidate.face == face && (candidate.r < 0 || candidate.r == r))
            row = &candidate;
    if (!row)
        return;
    const int set = AppearanceSetOfFace(face);
    const ObjectColors colours = fBase.GetColourSet(set);
    TextureMapping* texture = fBase.GetTexture(set);
    const TXString className(fClassName);
    const double w = fNotch[0], t = fNotch[1], s = fNotch[2];
    auto strip = [&](const BoxBody& x, const int edges[2]) {
        return x.fEdges[edges[0]].BuildStripBetween(x.fEdges[edges[1]], colours, texture, &fFrame, className, 0);
    };
    auto wall = [&](const BoxBody& x, const int edges[4]) {
        FacePolygonAssembly assembly;
        assembly.SetAppearance(colours, texture, &fFrame);
        for (int i = 0; i < 4; ++i)
            assembly.AddEdge(x.fEdges[edges[i]]);
        ThreeDPoly polygon;
        assembly.BuildPolygon(polygon, className, false);
        return polygon;
    };
    CADObjectGroup pieces;
    const auto work = std::make_unique<NotchBodies>();
    work->A = Cut(*this, r, s + w);
    pieces.AddObjectEx(strip(work->A, row->firstStrip), false, className);
    const BoxBody layer = Slab(work->A, face, t);
    pieces.AddObjectEx(wall(layer, row->wallOnL), false, className);
    work->G = Outer(layer, r, w);
    pieces.AddObjectEx(strip(work->G, row->bottomStrip), false, className);
    if (s > 0) {
        pieces.AddObjectEx(wall(work->G, row->wallOnC), false, className);
        work->H = Outer(work->G, r, s);
        pieces.AddObjectEx(strip(work->H, row->secondStrip), false, className);
    }
    target.AddObjectEx(pieces, points, className);
}

void BoxBody::AddType1Face(CADObjectGroup& target, int face, int n, bool pointOutput)
{
    const int r = fNotchReferenceFace;
    const Form form = FormOf(face, n, r);
    const bool points = pointOutput && PointsFor(face, n, r, form);
    const int set = AppearanceSetOfFace(face);
    const TXString className(fClassName);
    switch (form) {
    case Form::kOutline: {
        const auto bodies = std::make_unique<NotchBodies>();
        BuildNotchBodies(*bodies, n);
        AddType1Outline(target, face, n, *bodies, points);
        return;
    }
    case Form::kPieces:
        AddType1Pieces(target, face, points);
        return;
    case Form::kTrimmedStrip: {
        auto x = std::make_unique<BoxBody>(*this);
        if (fNotch[2] == 0)
            x->OffsetFace(n, kMode, fNotch[1]);
        target.AddObjectEx(x->fEdges[5].BuildStripBetween(x->fEdges[1], fBase.GetColourSet(set), fBase.GetTexture(set),
                                                          &fFrame, className, 0),
                           points, className);
        return;
    }
    case Form::kPlain:
        break;
    }
    if (face == 4 || face == 5) {
        auto x = std::make_unique<BoxBody>(*this);
        // The stored notch trims face 5 even when it is not active.
        if (face == 5 && r == 5 && fNotch[2] == 0)
            x->OffsetFace(fNotchFace, kMode, fNotch[1]);
        static constexpr int kFace4[4] = {2, 0, 3, 1}, kFace5[4] = {6, 4, 7, 5};
        FacePolygonAssembly assembly;
        assembly.SetAppearance(fBase.GetColourSet(set), fBase.GetTexture(set), &fFrame);
        for (int k : face == 4 ? kFace4 : kFace5)
            assembly.AddEdge(x->fEdges[k]);
        ThreeDPoly polygon;
        assembly.BuildPolygon(polygon, className, fReverseFlag != 0);
        target.AddObjectEx(polygon, points, className);
        return;
    }
    static constexpr int kStrip[4][2] = {{4, 0}, {5, 1}, {6, 2}, {7, 3}};
    const int* edges = kStrip[face];
    target.AddObjectEx(fEdges[edges[0]].BuildStripBetween(fEdges[edges[1]], fBase.GetColourSet(set),
                                                          fBase.GetTexture(set), &fFrame, className, 0),
                       points, className);
}

CADObjectGroup BoxBody::BuildGeometryType1(CADObjectGroup& group)
{
    CADObjectGroup out;
    const int n = GetNotchFace();
    out.SetClass(TXString(fClassName));
    fBase.SetTextureFlag(fTextureFlagByte);
    const int m = fPointOutputFace;
    if (m == 0 || m == 5)
        AddType1Face(out, 4, n, m == 5);
    if (m == 0 || m == 6)
        AddType1Face(out, 5, n, m == 6);
    AddType1Faces2And3(out);
    AddType1Faces0And1(out);
    out.Reset();
    group = out;
    return group;
}

void BoxBody::AddType1Faces2And3(CADObjectGroup& group)
{
    const int n = GetNotchFace(), m = fPointOutputFace;
    if (m == 0 || m == 3)
        AddType1Face(group, 2, n, m == 3);
    if (m == 0 || m == 4)
        AddType1Face(group, 3, n, m == 4);
}

void BoxBody::AddType1Faces0And1(CADObjectGroup& group)
{
    const int n = GetNotchFace(), m = fPointOutputFace;
    if (m == 0 || m == 1)
        AddType1Face(group, 0, n, m == 1);
    if (m == 0 || m == 2)
        AddType1Face(group, 1, n, m == 2);
}
