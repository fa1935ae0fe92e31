// A piece of a body run becomes a body: its four long edges go where the guide edge's ring index puts
// them, cross edges close the near and far faces at both ends, and closing edges join the two faces.
// Every new edge carries the inward normals of the faces it bounds.

#include "bodies/BodyRun.h"

namespace {

// Where the four long edges go and which cross edges join them.
struct AssemblyCase {
    int ring;
    int c, d, e, f;
    int nearStart, nearEnd, farStart, farEnd;
    bool outerFirst;  // cross edges run C→D (E→F); else D→C (F→E)
    int normalSlot;
    bool negateEnd;   // the plane normal negated on the end crosses; else on the start crosses
};

// A closing edge from a corner of one body edge to the same corner of another, with two slots set from
// the directions of edges already stored.
struct SlotSource {
    int slot;
    int edge;
    bool reverse;  // rdir: end to start of the last segment; else dir: start to end of the first
};
struct ClosingEdge {
    int edge;
    int from, to;
    bool atEnd;
    SlotSource first, second;
};

struct TypeAssembly {
    AssemblyCase cases[4];
    ClosingEdge closing[4];
    void (EdgeLine3D::*planeNormals)(int slot);
    int constantSlot;
    WorldPt3 nearVector, farVector;
};

const TypeAssembly& Assembly(int type)
{
    static const TypeAssembly kTypes[3] = {
        {{{1, 0, 4, 1, 5, 8, 10, 9, 11, true, 0, true},
          {5, 4, 0, 5, 1, 8, 10, 9, 11, false, 0, true},
          {8, 8, 10, 9, 11, 0, 4, 1, 5, true, 2, false},
          {9, 10, 8, 11, 9, 0, 4, 1, 5, false, 2, false}},
         {{2, 1, 0, false, {0, 0, false}, {2, 8, false}},
          {3, 1, 0, true, {0, 0, true}, {2, 10, false}},
          {6, 5, 4, false, {0, 4, false}, {2, 8, true}},
          {7, 5, 4, true, {0, 4, true}, {2, 10, true}}},
         &EdgeLine3D::ComputeNormalsXZ, 1, WorldPt3(0, -1, 0), WorldPt3(0, 1, 0)},
        {{{0, 2, 3, 6, 7, 1, 0, 5, 4, true, 1, false},
          {1, 0, 1, 4, 5, 2, 3, 6, 7, false, 0, true},
          {2, 3, 2, 7, 6, 1, 0, 5, 4, false, 1, false},
          {3, 1, 0, 5, 4, 2, 3, 6, 7, true, 0, true}},
         {{8, 0, 4, false, {0, 0, false}, {1, 2, true}},
          {10, 0, 4, true, {0, 0, true}, {1, 3, true}},
          {9, 1, 5, false, {0, 1, false}, {1, 2, false}},
          {11, 1, 5, true, {0, 1, true}, {1, 3, false}}},
         &EdgeLine3D::ComputeNormalsXY, 2, WorldPt3(0, 0, 1), WorldPt3(0, 0, -1)},
        {{{2, 3, 7, 2, 6, 11, 10, 9, 8, true, 1, false},
          {6, 7, 3, 6, 2, 11, 10, 9, 8, false, 1, false},
          {9, 10, 11, 8, 9, 3, 7, 2, 6, false, 2, true},
          {10, 11, 10, 9, 8, 3, 7, 2, 6, true, 2, true}},
         {{0, 8, 10, false, {2, 10, false}, {1, 3, true}},
          {1, 9, 11, false, {2, 11, false}, {1, 3, false}},
          {4, 8, 10, true, {2, 10, true}, {1, 7, true}},
          {5, 9, 11, true, {2, 11, true}, {1, 7, false}}},
         &EdgeLine3D::ComputeNormalsZY, 0, WorldPt3(-1, 0, 0), WorldPt3(1, 0, 0)},
    };
    return kTypes[type];
}

void SetSlot(EdgeLine3D& edge, int slot, const WorldPt3& v)
{
    switch (slot) {
    case 0: edge.SetAllNormalsX(v); break;
    case 1: edge.SetAllNormalsY(v); break;
    case 2: edge.SetAllNormalsZ(v); break;
    default: break;
    }
}

WorldPt3 Direction(const BoxBody& body, const SlotSource& source)
{
    const EdgeLine3D e = body.GetEdgeLine(source.edge);
    return source.reverse ? e.GetReverseDirectionAt(-1) : e.GetSegmentDirection(0);
}

// The two cross edges of one face (near: C and D, far: E and F) at the start and end of the piece.
void StoreCrosses(const TypeAssembly& t, const AssemblyCase& k, BoxBody& body, const EdgeLine3D& outer,
                  const EdgeLine3D& inner, int startEdge, int endEdge, const WorldPt3& constant)
{
    const EdgeLine3D& from = k.outerFirst ? outer : inner;
    const EdgeLine3D& to = k.outerFirst ? inner : outer;
    EdgeLine3D start(from.GetStartPoint(), to.GetStartPoint());
    EdgeLine3D end(from.GetEndPoint(), to.GetEndPoint());
    for (EdgeLine3D* cross : {&start, &end}) {
        (cross->*t.planeNormals)(k.normalSlot);
        SetSlot(*cross, t.constantSlot, constant);
    }
    (k.negateEnd ? end : start).NegateNormalsForAxisCode(k.normalSlot);
    body.SetEdgeLine(startEdge, start);
    body.SetEdgeLine(endEdge, end);
}

void Assemble(int type, int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d, const EdgeLine3D& e,
              const EdgeLine3D& f)
{
    const TypeAssembly& t = Assembly(type);
    const AssemblyCase* k = nullptr;
    for (const AssemblyCase& candidate : t.cases)
        if (candidate.ring == ring)
            k = &candidate;
    if (!k)
        return;
    body.SetEdgeLine(k->c, c);
    body.SetEdgeLine(k->d, d);
    StoreCrosses(t, *k, body, c, d, k->nearStart, k->nearEnd, t.nearVector);
    body.SetEdgeLine(k->e, e);
    body.SetEdgeLine(k->f, f);
    StoreCrosses(t, *k, body, e, f, k->farStart, k->farEnd, t.farVector);
    for (const ClosingEdge& closing : t.closing) {
        const EdgeLine3D from = body.GetEdgeLine(closing.from), to = body.GetEdgeLine(closing.to);
        EdgeLine3D edge = closing.atEnd ? EdgeLine3D(from.GetEndPoint(), to.GetEndPoint())
                                        : EdgeLine3D(from.GetStartPoint(), to.GetStartPoint());
        SetSlot(edge, closing.first.slot, Direction(body, closing.first));
        SetSlot(edge, closing.second.slot, Direction(body, closing.second));
        body.SetEdgeLine(closing.edge, edge);
    }
}

}  // namespace

void BodyRun::AssembleBody(int constructionType, int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                           const EdgeLine3D& e, const EdgeLine3D& f)
{
    switch (constructionType) {
    case 0: AssembleBodyType0(ring, body, c, d, e, f); break;
    case 1: AssembleBodyType1(ring, body, c, d, e, f); break;
    case 2: AssembleBodyType2(ring, body, c, d, e, f); break;
    default: break;
    }
}

void BodyRun::AssembleBodyType0(int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                                const EdgeLine3D& e, const EdgeLine3D& f)
{
    Assemble(0, ring, body, c, d, e, f);
}

void BodyRun::AssembleBodyType1(int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                                const EdgeLine3D& e, const EdgeLine3D& f)
{
    Assemble(1, ring, body, c, d, e, f);
}

void BodyRun::AssembleBodyType2(int ring, BoxBody& body, const EdgeLine3D& c, const EdgeLine3D& d,
                                const EdgeLine3D& e, const EdgeLine3D& f)
{
    Assemble(2, ring, body, c, d, e, f);
}
