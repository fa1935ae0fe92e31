/*
 * Draws a box body from tables that say, for each face, which strips or polygons stand for it
 * under the current notch. BuildGeometry stores its arguments on the body and then picks a builder
 * by construction type. DrawBody goes through the faces in pairs; the first matching case gives a
 * face its shape, whose edge lines are taken from helper bodies derived from the notch. The helper
 * bodies are made anew for each face, so they always follow the body's present fields.
 */
#include "bodies/BoxBodyDrawing.h"

#include <memory>
#include <optional>

#include "bodies/BoxBody.h"
#include "bodies/FacePolygonAssembly.h"
#include "hostobjects/objects/CADObject.h"

using namespace body_drawing;

namespace {

// The working bodies a face's shape names, each made once on first use.
class WorkingBodies {
public:
    // Keeps a reference to the body, so it must not outlive it, while the notch values are read
    // once here.
    WorkingBodies(const BoxBody& body, const BodyDrawing& drawing, int n)
        : fS(body), fMode(drawing.mode), fN(n), fR(body.GetNotchReferenceFace()),
          fW(body.GetNotchWidth()),
          fT(body.GetNotchDepth()), fDistance(body.GetNotchDistance())
    {
    }

    const BoxBody& Get(char letter)
    {
        if (letter == 'S')
            return fS;
        // The position in kLetters is also the slot in fBodies, so the string and the array must
        // stay the same length. The letter has to be one of the string's, as the position is used
        // unchecked.
        const size_t k = std::string_view(kLetters).find(letter);
        if (!fBodies[k])
            fBodies[k] = Make(letter);
        // The reference stays good while other letters are made, since the slots are a fixed array
        // and a filled one is not replaced.
        return *fBodies[k];
    }

private:
    static constexpr const char* kLetters = "ABQGHLCTVPF";

    BoxBody Cut(const BoxBody& x, int face, double d) const
    {
        BoxBody c = x;
        c.OffsetFace(face, fMode, d);
        return c;
    }
    BoxBody Slab(const BoxBody& x, int face, double d) const
    {
        BoxBody c = x;
        x.MakeOffsetLayer(c, fMode, face, d);
        return c;
    }
    BoxBody Outer(const BoxBody& x, int face, double d) const
    {
        BoxBody c = x;
        x.MakeInsetLayer(c, fMode, face, d);
        return c;
    }

    // May call Get for the body it builds on, such as T from C from L from A. A new letter must
    // not lead back to itself, or the calls would not end.
    BoxBody Make(char letter)
    {
        const double s = fDistance;
        switch (letter) {
        case 'A': return Cut(fS, fR, s + fW);
        case 'B': return s > 0 ? fS : Cut(fS, fN, fT);
        case 'Q': return Slab(fS, fR, s);
        case 'G': {
            const BoxBody notch = Slab(Slab(fS, fR, s + fW), fN, fT);
            // With s = 10, w = 8 and t = 5 the layer is 18 thick at R and 5 at n; cutting 10 at R
            // leaves the 8 by 5 notch.
            return s > 0 ? Cut(notch, fR, s) : notch;
        }
        case 'H': return Slab(Get('Q'), fN, fT);
        case 'L': return Slab(Get('A'), fN, fT);
        case 'C': return Outer(Get('L'), fR, fW);
        case 'T': return Outer(Get('C'), fR, s);
        case 'V': return Outer(Get('L'), 5, fW);
        case 'P': return Slab(fS, 5, s);
        default: return fR == 5 && s == 0 ? Cut(fS, fN, fT) : fS;
        }
    }

    const BoxBody& fS;
    const int fMode, fN, fR;
    const double fW, fT, fDistance;
    std::optional<BoxBody> fBodies[11];
};

}  // namespace

CADObjectGroup BoxBody::DrawBody(CADObjectGroup& group, const BodyDrawing& drawing)
{
    CADObjectGroup out;
    fBase.SetTextureFlag(fTextureFlagByte);
    out.SetClass(TXString(fClassName));
    AddDrawnFaces(out, drawing, 4, 5);
    AddDrawnFaces(out, drawing, 2, 3);
    AddDrawnFaces(out, drawing, 0, 1);
    out.Reset();
    group = out;
    return group;
}

void BoxBody::AddDrawnFaces(CADObjectGroup& target, const BodyDrawing& drawing, int first, int second)
{
    const int n = GetNotchFace(), m = fPointOutputFace;
    // A selector of 0 draws both faces; otherwise it is the face number plus one, so 5 draws face
    // 4 alone.
    for (int face : {first, second})
        if (m == 0 || m == face + 1)
            AddDrawnFace(target, drawing, face, n, m == face + 1);
}

void BoxBody::AddDrawnFace(CADObjectGroup& target, const BodyDrawing& drawing, int face, int n, bool pointOutput)
{
    const FaceCase* found = nullptr;
    // The order of the table matters: the search stops at the first match, so a general case must
    // come after the special ones.
    for (size_t i = 0; i < drawing.count && !found; ++i)
        if (drawing.cases[i].Matches(face, n, fNotchReferenceFace))
            found = &drawing.cases[i];
    if (!found)
        return;
    const Shape& shape = found->shape;
    // Leaves before the point output and reverse settings are worked out, so they are not passed
    // on for this shape.
    if (shape.kind == 'x') {
        AddNotchedSegments(target, n);
        return;
    }
    const bool points = pointOutput && found->points;
    const bool groove = fNotch[2] > 0;
    const bool reverse = found->reversible && fReverseFlag != 0;
    const int set = AppearanceSetOfFace(face);
    const ObjectColors colours = fBase.GetColourSet(set);
    TextureMapping* texture = fBase.GetTexture(set);
    const TXString className(fClassName);
    // On the heap because the eleven optional bodies are stored inside the object.
    const auto work = std::make_unique<WorkingBodies>(*this, drawing, n);

    // Adds one piece to the group; a polygon the assembly cannot build is deleted.
    auto add = [&](CADObjectGroup& into, const Piece& piece, bool asPoints) {
        if (piece.kind == 's') {
            const EdgeLine3D first = work->Get(piece.edges[0].body).GetEdgeLine(piece.edges[0].edge);
            const EdgeLine3D other = work->Get(piece.edges[1].body).GetEdgeLine(piece.edges[1].edge);
            into.AddObjectEx(first.BuildStripBetween(other, colours, texture, &fFrame, className, reverse ? 1 : 0),
                             asPoints, className);
            return;
        }
        FacePolygonAssembly assembly;
        assembly.SetAppearance(colours, texture, &fFrame);
        // Edge lines marked for a groove are skipped for a rebate; the order of the rest is kept
        // for the assembly.
        for (int k = 0; k < piece.count; ++k)
            if (groove || !piece.edges[k].grooveOnly)
                assembly.AddEdge(work->Get(piece.edges[k].body).GetEdgeLine(piece.edges[k].edge));
        ThreeDPoly polygon;
        if (assembly.BuildPolygon(polygon, className, reverse))
            into.AddObjectEx(polygon, asPoints, className);
        else
            polygon.Delete();
    };
    if (shape.kind != 'g') {
        add(target, shape.pieces[0], points);
        return;
    }
    CADObjectGroup pieces;
    // Pieces go in without the point setting, which is applied once to the group as a whole.
    for (int k = 0; k < shape.count; ++k)
        if (groove || !shape.pieces[k].grooveOnly)
            add(pieces, shape.pieces[k], false);
    target.AddObjectEx(pieces, points, className);
}

CADObjectGroup BoxBody::BuildGeometry(CADObjectGroup& group, int constructionType, const char* className,
                                      uint8_t textureFlag, const BodyReferenceFrame& frame, uint8_t reverse)
{
    // The builders below receive just the group and find everything else on the body, so these
    // setters must run first.
    SetConstructionType(constructionType);
    SetClassName(className);
    SetTextureFlagByte(textureFlag);
    SetReferenceFrame(frame);
    SetReverseFlag(reverse);
    switch (constructionType) {
    case 0: return BuildGeometryType0(group);
    case 1: return BuildGeometryType1(group);
    case 2: return BuildGeometryType2(group);
    default:
        // An unknown construction type gives a group on a null handle, though the body's fields
        // have already been changed.
        group = CADObjectGroup(MCObjectHandle(nullptr));
        return group;
    }
}
