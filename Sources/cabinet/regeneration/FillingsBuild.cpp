// The scribe parts of a unit as board parts: side scribes, double panels, the top scribe, the cornice
// scribes and the wood strips, each cut out of the unit's body by moving its faces.
#include <memory>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "core/files/DebugTrace.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// kStripLeft and kStripRight serve both for the strips on the side scribes and for those on the
// cornice scribes; the entry tells them apart, 79 or 80 against 78.
enum Kind : int16_t {
    kScribeLeft = 9, kDoubleLeft = 10, kScribeRight = 34, kScribeTop = 35, kDoubleRight = 36, kCorniceLeft = 48,
    kCorniceRight = 49, kCorniceBack = 50, kStripLeft = 51, kStripRight = 52, kStripTop = 53
};

// One constant row per part; BuildSideCornice derives one more from a cornice row. The options and
// angle offsets take effect only when BuildPart is told to configure the builder, while the kind
// and the entry are set for each part it builds.
struct PartSettings {
    int16_t kind;
    int32_t entry;
    int options[3];
    bool optionByte;
    bool hasOrigin;
    double origin[3];
    int referenceEdges[2];  // 12 (no edge) when not given
    // 0, 2, 3 and 4 choose the build method of that number; any other value ends in type 5.
    int bodyType;
    int32_t lastArgument;
};

constexpr PartSettings kLeftScribe{kScribeLeft, 17, {0, 3, 1}, true, true, {kHalfPi, 0, 0}, {2, 1}, 2, 6};
constexpr PartSettings kRightScribe{kScribeRight, 18, {2, 3, 0}, true, true, {kHalfPi, 0, 0}, {0, 3}, 3, 6};
constexpr PartSettings kTopScribe{kScribeTop, 19, {1, 0, 0}, true, false, {}, {3, 2}, 0, 6};
// Same kind and entry as kTopScribe, since Build makes one or the other for a unit. The mitred
// form differs in its body type, its option byte and its angle offsets.
constexpr PartSettings kMitredTopScribe{kScribeTop, 19, {1, 0, 0}, false, true, {kHalfPi, 0, 0}, {3, 2}, 4, 6};
constexpr PartSettings kLeftDouble{kDoubleLeft, 15, {0, 11, 1}, false, false, {}, {10, 2}, 2, 6};
constexpr PartSettings kRightDouble{kDoubleRight, 16, {2, 10, 1}, false, false, {}, {11, 4}, 3, 6};
constexpr PartSettings kBackCornice{kCorniceBack, 75, {5, 4, 0}, false, false, {}, {12, 12}, 5, 6};
constexpr PartSettings kLeftCornice{kCorniceLeft, 76, {8, 4, 0}, false, true, {kHalfPi, kHalfPi, kHalfPi}, {12, 12}, 2, 6};
constexpr PartSettings kRightCornice{kCorniceRight, 77, {8, 4, 0}, false, true, {kHalfPi, kHalfPi, kHalfPi}, {12, 12}, 3, 6};
constexpr PartSettings kLeftStrip{kStripLeft, 79, {0, 3, 1}, false, false, {}, {10, 6}, 2, 2};
constexpr PartSettings kRightStrip{kStripRight, 80, {2, 9, 1}, false, false, {}, {11, 0}, 3, 3};
constexpr PartSettings kTopStrip{kStripTop, 78, {1, 8, 1}, false, false, {}, {12, 12}, 0, 6};

// The cornice letters into the joint codes of the cornice parts.
int32_t MapCorniceLetter(uint8_t letter)
{
    // Swaps 'I' and 'P' and keeps 'M'. The top scribe and the back cornice take the letter as it
    // stands, so at a shared corner the side cornice gets the counterpart: 'I' on the top scribe
    // meets 'P' here. Any other letter becomes 'x'.
    switch (letter) {
    case 'I': return 'P';
    case 'M': return 'M';
    case 'P': return 'I';
    default: return 'x';
    }
}

// Positions 1 and 2 get a side scribe. 3 does not, though the tests with > 0 further down still
// let it through.
bool IsSideKind(int16_t pos) { return pos == 1 || pos == 2; }

// The body's extent across its thinnest axis; a board without thickness is not built.
bool HasThickness(BoxBody& body)
{
    body.UpdateBounds();
    return body.GetExtentX() > 0 && body.GetExtentY() > 0 && body.GetExtentZ() > 0;
}

// One part: configure the builder (or keep it from the part before) and build its body into the target.
void BuildPart(CabinetUnit* unit, BoardPartBuilder& builder, const PartSettings& p, bool configure, int mode,
               BoxBody& body, const BoundaryKinds& kinds, const BoundaryThicknesses& t, const CADObject& target)
{
    // Tested before the builder or the target is touched; the trace is the one sign that a part
    // was left out.
    if (!HasThickness(body)) {
        DebugError("Scribe part of kind %d not built: no thickness", int(p.kind));
        return;
    }
    builder.SetUpPartKind(p.kind, p.entry);
    // With configure false the options and angle offsets of the part before stay in the builder;
    // BuildSideCornice relies on this for its strip.
    if (configure) {
        builder.SetBuildOptions(p.options[0], p.options[1], p.options[2], p.optionByte ? 1 : 0);
        if (p.hasOrigin)
            builder.SetAngleOffsets(p.origin[0], p.origin[1], p.origin[2]);
    }
    // The first edge alone decides: with 12 there the builder keeps the edges it already has.
    if (p.referenceEdges[0] != BoardPartBuilder::kNoEdge)
        builder.SetReferenceEdges(p.referenceEdges[0], p.referenceEdges[1]);
    CADObjectGroup group(true);
    switch (p.bodyType) {
    case 0: builder.BuildBodyType0(group, mode, body, kinds, t, p.lastArgument); break;
    case 2: builder.BuildBodyType2(group, mode, body, kinds, t, p.lastArgument); break;
    case 3: builder.BuildBodyType3(group, mode, body, kinds, t, p.lastArgument); break;
    case 4: builder.BuildBodyType4(group, mode, body, kinds, t, p.lastArgument); break;
    default: builder.BuildBodyType5(group, mode, body, kinds, t, p.lastArgument); break;
    }
    (void)unit;
    if (group.IsValid())
        CADObject(target).AddMember(group.GetHandle());
}

// A strip of no thickness or no width is no piece: it is not built (nor listed, nor drawn as a flat face).
bool IsStripBuilt(int16_t on, double width, double thickness) { return on && width > 0 && thickness > 0; }

bool IsTopStripBuilt(const FillingsRecord& r)
{
    return IsStripBuilt(r.GetBlendenLeisteT(), r.GetBlendenLeisteBreiteT(), r.GetBlendenLeistestaerkeT());
}

void BuildOne(CabinetUnit* unit, const PartSettings& p, int mode, BoxBody& body, const BoundaryKinds& kinds,
           const BoundaryThicknesses& t, const CADObject& target, const BoundaryKinds* second = nullptr)
{
    // A fresh builder per part, so no options, edges or boundary kinds carry over from another
    // one.
    BoardPartBuilder builder(unit);
    if (second)
        builder.SetBoundaryKinds(*second);
    BuildPart(unit, builder, p, true, mode, body, kinds, t, target);
}

}  // namespace

// The common starting body of the parts. It works on a copy, so Normalize leaves the caller's
// outline alone, and it needs fOutline, which Build sets and clears again. In the methods below
// face 0 is the top, 1 the bottom, 2 left, 3 right, 4 the front and 5 the back.
BoxBody FillingsModel::UnitBody() const
{
    Extended2DPoly outline = *fOutline;
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    return body;
}

// Makes the parts in a fixed order: side scribes, top scribe, cornices, double panels, with a
// strip right after the scribe it belongs to. The outline and the target are lent by the caller
// for this call, and the methods below dereference them without a test.
void FillingsModel::Build(Extended2DPoly* outline, const CADObject& target)
{
    if (!fUnit || !outline)
        return;
    fOutline = outline;
    fTarget = &target;
    const FillingsRecord& r = fRecord;
    if (IsSideKind(r.GetPosLeft())) {
        BuildSideScribe(true);
        if (IsStripBuilt(r.GetBlendenLeisteL(), r.GetBlendenLeisteBreiteL(), r.GetBlendenLeistestaerkeL()))
            BuildSideStrip(true);
    }
    if (IsSideKind(r.GetPosRight())) {
        BuildSideScribe(false);
        if (IsStripBuilt(r.GetBlendenLeisteR(), r.GetBlendenLeisteBreiteR(), r.GetBlendenLeistestaerkeR()))
            BuildSideStrip(false);
    }
    if (r.GetPosition() > 0) {
        // One mitred cornice is enough to choose the mitred form; a letter 'M' on a side without a
        // cornice does not count.
        if ((r.GetHasLeftKranz() && r.GetFrontLeftFix() == 'M') || (r.GetHasRightKranz() && r.GetFrontRightFix() == 'M'))
            BuildMitredTopScribe();
        else
            BuildTopScribe();
        if (IsTopStripBuilt(r))
            BuildTopStrip();
    }
    if (r.GetHasBackKranz())
        BuildBackCornice();
    if (r.GetHasLeftKranz())
        BuildSideCornice(true);
    if (r.GetHasRightKranz())
        BuildSideCornice(false);
    if (r.GetDoppelseiteLinks())
        BuildDoublePanel(true);
    if (r.GetDoppelseiteRechts())
        BuildDoublePanel(false);
    // Both point at the caller's objects, which may be gone after the call.
    fOutline = nullptr;
    fTarget = nullptr;
}

double FillingsModel::GetLeftBottomInset(BoundaryKinds& kinds, BoundaryThicknesses& t) const
{
    return GetBottomInset(true, kinds, t);
}

double FillingsModel::GetRightBottomInset(BoundaryKinds& kinds, BoundaryThicknesses& t) const
{
    return GetBottomInset(false, kinds, t);
}

// Returns how far the part's lower end is inset from the unit's bottom face. kinds and t are
// written only when the unit has a bottom cover and the plinth case does not apply; otherwise the
// caller's values stand.
double FillingsModel::GetBottomInset(bool left, BoundaryKinds& kinds, BoundaryThicknesses& t) const
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const double overlap = left ? r.GetDLBotOverlap() : r.GetDRBotOverlap();
    const int16_t code = left ? r.GetDLBotDeckelOptionen() : r.GetDRBotDeckelOptionen();
    const bool atScribe = left ? u.HasBottomWidthToPanels() : u.HasBottomWidthToPanelsR();
    const double overhang = left ? u.GetBottomOverhangLeft() : u.GetBottomOverhangRight();
    const double cover = u.GetBottomCoverThickness();
    if (u.HasPlinth() && code == 5) {
        double result = u.GetPlinthHeight();
        // A cover that is not on the plinth is added. One on the plinth is added only if atScribe
        // is false and there is no overhang: plinth 100 and cover 19 then give 119, but 100 with
        // an overhang of 5.
        if (u.HasBottomCover() && (!u.IsBottomCoverOnPlinth() || (!atScribe && overhang <= 0)))
            result += cover;
        return result;
    }
    if (!u.HasBottomCover())
        return overlap;
    // Starts from the cover's thickness, which code 1 and the unlisted codes keep; they differ in
    // the letter alone, 'I' against 'P'. Code 0 falls back to the overlap, and code 3 mitres: with
    // a cover of 19 on a plinth of 100 it gives 119, with the cover not on the plinth 19.
    double result = cover;
    int32_t letter = 'P';
    switch (code) {
    case 0: result = overlap; letter = 'P'; break;
    case 1: letter = 'I'; break;
    case 3:
        if (u.IsBottomCoverOnPlinth())
            result += u.GetPlinthHeight();
        letter = 'M';
        break;
    default: break;
    }
    kinds.SetSide1(letter);
    t.SetBottom(cover);
    return result;
}

double FillingsModel::GetTopLeftEnd(BoundaryKinds& kinds) const
{
    return GetTopEnd(true, kinds);
}

double FillingsModel::GetTopRightEnd(BoundaryKinds& kinds) const
{
    return GetTopEnd(false, kinds);
}

// Works out the offset of the top part's left or right end face; a negative value shortens the
// part. The rules run in sequence, each subtracting from or replacing what stands so far, so their
// order decides the result. A recess of 0 and a width of 50 with the side's cover going across
// give -50.
double FillingsModel::GetTopEnd(bool left, BoundaryKinds& kinds) const
{
    const FillingsRecord& r = fRecord;
    const int16_t pos = left ? r.GetPosLeft() : r.GetPosRight();
    const bool across = (left ? r.GetDLTopCoverAcross() : r.GetDRTopCoverAcross()) != 0;
    const double width = left ? r.GetBreiteLinks() : r.GetBreiteRechts();
    const bool kranz = (left ? r.GetHasLeftKranz() : r.GetHasRightKranz()) != 0;
    const uint8_t fix = left ? r.GetFrontLeftFix() : r.GetFrontRightFix();
    const double inset = left ? r.GetKranzInsetL() : r.GetKranzInsetR();
    const bool doubled = (left ? r.GetDoppelseiteLinks() : r.GetDoppelseiteRechts()) != 0;
    const double topOverlap = left ? r.GetDLTopOverlap() : r.GetDRTopOverlap();
    const bool flush = (left ? r.GetDLTopFlush() : r.GetDRTopFlush()) != 0;
    const bool mitre = (left ? r.GetDLGehrung() : r.GetDRGehrung()) != 0;

    double end = left ? r.GetTopLeftRecess() : r.GetTopRightRecess();
    if (IsSideKind(pos) && across)
        end -= width;
    // A cornice with 'I' replaces the recess and width worked out so far: an inset of 5 and a
    // cornice thickness of 19 give 24.
    if (kranz && fix == 'I')
        end = inset + (left ? r.GetKranzBlendestaerkeL() : r.GetKranzBlendestaerkeR());
    else if (doubled && topOverlap > 0 && !across && !flush && !mitre)
        end = 0;
    // Writes into kinds as well as changing the result, so a caller that wants just the number has
    // to pass a throwaway object.
    if (pos > 0 && !doubled && mitre) {
        left ? kinds.SetSide2('M') : kinds.SetSide3('M');
        end -= width;
    }
    // Comes last, so a mitred cornice's inset stands whatever was subtracted above.
    if (kranz && fix == 'M')
        end = inset;
    return end;
}

// Cuts one side scribe. In the usual case the unit's body has its faces moved and a layer as thick
// as the scribe is made at the front; position 2 with GetFrontSenkrecht set shifts and trims the
// body itself, with no layer.
void FillingsModel::BuildSideScribe(bool left)
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int mode = fOutline->GetKind();
    const double w = left ? r.GetBreiteLinks() : r.GetBreiteRechts();
    const double o = left ? r.GetUeberschlagLinks() : r.GetUeberschlagRechts();
    const double t = left ? r.GetBlendenstaerkeL() : r.GetBlendenstaerkeR();
    const double h = r.GetBreiteOben(), ot = r.GetUeberschlagOben();
    const bool top = r.GetPosition() > 0;
    const bool across = (left ? r.GetDLTopCoverAcross() : r.GetDRTopCoverAcross()) != 0;
    const bool mitre = (left ? r.GetDLGehrung() : r.GetDRGehrung()) != 0;
    const bool flush = (left ? r.GetDLTopFlush() : r.GetDRTopFlush()) != 0;
    const double topOverlap = left ? r.GetDLTopOverlap() : r.GetDRTopOverlap();
    const int16_t pos = left ? r.GetPosLeft() : r.GetPosRight();
    const bool cover = u.HasCover() && flush;
    const int sideFace = left ? 2 : 3;

    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    double f[6] = {};
    // In the layer case this value holds when there is neither a top scribe nor a flush cover; the
    // branches below overwrite it otherwise.
    f[0] = across || mitre ? 0.0 : -topOverlap;
    if (top)
        th.SetTop(h);
    left ? th.SetLeft(w) : th.SetRight(w);
    kinds.SetSide0(mitre ? 'M' : 'P');

    BoxBody a = UnitBody();
    BoxBody b;
    if (pos == 2 && r.GetFrontSenkrecht()) {
        b = a;
        b.Translate(WorldPt3(0, 0, -(r.GetFrontOutset() + t)));
        // The overlap is left on the scribe: width 50 and overlap 10 move the side face by -40.
        b.OffsetFace(sideFace, mode, -(w - o));
        if (top)
            b.InsetFace0(mode, h - ot);
        else if (cover)
            b.InsetFace0(mode, u.GetTopCoverThickness());
        // Also sets the bottom letter and thickness, so it has to run before BuildOne is given
        // kinds and th.
        b.InsetFace1(mode, GetBottomInset(left, kinds, th));
    } else {
        // Position 1 takes the full width and brings the front forward by overlap and thickness;
        // position 2 takes the width less the overlap and sets the front back by the outset. Width
        // 50, overlap 10 and thickness 19 give -50 and 29 against -40 and minus the outset.
        if (pos == 1) {
            f[sideFace] = -w;
            f[4] = o + t;
        } else {
            f[sideFace] = o - w;
            f[4] = -r.GetFrontOutset();
        }
        if (top) {
            // The tests are ordered: flush or mitre win over across, and across over the plain
            // overlap. With a top width of 60 and a top overlap of 10, flush gives -60 for a side
            // at position 1 and -50 at position 2. A side at position 2 under a top scribe at
            // position 1 keeps its own overlap.
            if (pos == 1)
                f[0] = flush || mitre ? -h : across ? 0.0 : -topOverlap;
            else
                f[0] = r.GetPosition() == 1 ? -topOverlap
                       : flush || mitre    ? ot - h
                       : across            ? ot
                                           : -topOverlap;
        } else if (cover) {
            f[0] = -u.GetTopCoverThickness();
        }
        f[1] = -GetBottomInset(left, kinds, th);
        a.OffsetFaces(mode, f);
        a.MakeOffsetLayer(b, mode, 4, t);
    }
    BuildOne(fUnit, left ? kLeftScribe : kRightScribe, mode, b, kinds, th, *fTarget);
}

// Cuts a double panel by moving the faces of the unit's body alone, without a layer. Its second
// set of boundary kinds is handed to the builder before the part is built.
void FillingsModel::BuildDoublePanel(bool left)
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int mode = fOutline->GetKind();
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryKinds second(BoundaryKinds::kPresent);
    BoundaryThicknesses t;
    const double thickness = left ? r.GetDSstaerkeL() : r.GetDSstaerkeR();
    left ? t.SetLeft(thickness) : t.SetRight(thickness);
    BoxBody a = UnitBody();
    a.OffsetFace(left ? 2 : 3, mode, -thickness);
    a.InsetFace5(mode, left ? r.GetDLUeberstandHinten() : r.GetDRUeberstandHinten());
    a.InsetFace4(mode, left ? r.GetDLUeberstandVorne() : r.GetDRUeberstandVorne());
    // Without a cover this overlap stands. With one, across wins over flush and flush over mitre:
    // for a cover of 19, across gives 0 and the other two 19, the mitre also changing the top
    // letter to 'M'.
    double u0 = left ? r.GetDLTopOverlap() : r.GetDRTopOverlap();
    if (u.HasCover()) {
        t.SetTop(u.GetTopCoverThickness());
        kinds.SetSide0('P');
        if (left ? r.GetDLTopCoverAcross() : r.GetDRTopCoverAcross())
            u0 = 0;
        else if (left ? r.GetDLTopFlush() : r.GetDRTopFlush())
            u0 = u.GetTopCoverThickness();
        else if (left ? r.GetDLGehrung() : r.GetDRGehrung()) {
            kinds.SetSide0('M');
            u0 = u.GetTopCoverThickness();
        }
    }
    a.InsetFace0(mode, u0);
    a.InsetFace1(mode, GetBottomInset(left, kinds, t));
    if (mode == 0 && r.GetFrontSenkrecht())
        second.SetFrontKind('P');
    BuildOne(fUnit, left ? kLeftDouble : kRightDouble, mode, a, kinds, t, *fTarget, &second);
}

void FillingsModel::BuildTopScribe()
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int mode = fOutline->GetKind();
    double h = r.GetBreiteOben();
    const double t = r.GetBlendenstaerkeT(), ot = r.GetUeberschlagOben();
    const bool left = r.GetPosLeft() > 0, right = r.GetPosRight() > 0;
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    // These letters go in before GetTopLeftEnd and GetTopRightEnd, which may still overwrite them
    // with 'M' for a mitred side.
    if (r.GetHasLeftKranz())
        kinds.SetSide2(r.GetFrontLeftFix());
    if (r.GetHasRightKranz())
        kinds.SetSide3(r.GetFrontRightFix());
    BoxBody a = UnitBody();
    a.OffsetFace2(mode, GetTopLeftEnd(kinds));
    a.OffsetFace3(mode, GetTopRightEnd(kinds));
    // The cover counts only if its offset is more than 1 short of the scribe's width: at a width
    // of 60, an offset of 40 with a cover of 19 insets by 59, while an offset of 59 insets
    // nothing.
    if (u.HasCover() && u.GetTopCoverOffset() < h - 1)
        a.InsetFace0(mode, u.GetTopCoverOffset() + u.GetTopCoverThickness());
    std::unique_ptr<BoundaryKinds> second;
    if (mode == 2) {
        const EdgeLine3D line = a.GetEdgeLine8();
        // Scales the width by the edge's z direction: 0.8 turns 100 into 80. The cover test above
        // has already used the full width, whereas the faces and the top thickness below use the
        // scaled one.
        if (line.GetSegmentCount() > 0)
            h *= line.GetSegmentDirection(0).z;
        if (r.GetFrontSenkrecht()) {
            second = std::make_unique<BoundaryKinds>(BoundaryKinds::kPresent);
            if (r.GetPosition() == 1) {
                second->SetSide0('P');
            } else {
                second->SetSide1('P');
                second->SetSide0('I');
            }
        }
    }
    double f[6] = {};
    // Width 60, overlap 10 and thickness 19 give -60 and 29 here, but -50 and minus the outset in
    // the other positions.
    if (r.GetPosition() == 1) {
        f[0] = -h;
        f[4] = ot + t;
    } else {
        f[0] = ot - h;
        f[4] = -r.GetFrontOutset();
    }
    a.OffsetFaces(mode, f);
    BoxBody b;
    a.MakeOffsetLayer(b, mode, 4, t);
    th.SetTop(h);
    if (right && r.GetFrontRightFix() != 'I')
        th.SetRight(r.GetBreiteRechts());
    if (left && r.GetFrontLeftFix() != 'I')
        th.SetLeft(r.GetBreiteLinks());
    if (r.GetPosition() == 2) {
        // The ends are asked for again just as numbers; scratch takes the letters so that kinds
        // stays as set above.
        BoundaryKinds scratch(BoundaryKinds::kAbsent);
        // The finished layer is widened by the side overlap, unless a cornice end already reaches
        // that far: an overlap of 10 is added for an end of 0 but not for one of 24.
        if (left && r.GetPosLeft() != 3 &&
            (!r.GetHasLeftKranz() || GetTopLeftEnd(scratch) < r.GetUeberschlagLinks()))
            b.OffsetFace2(mode, r.GetUeberschlagLinks());
        if (right && r.GetPosRight() != 3 &&
            (!r.GetHasRightKranz() || GetTopRightEnd(scratch) < r.GetUeberschlagRechts()))
            b.OffsetFace3(mode, r.GetUeberschlagRechts());
    }
    BuildOne(fUnit, kTopScribe, mode, b, kinds, th, *fTarget, second.get());
}

// Makes the top scribe next to a mitred cornice. The layer is made at the top face with the
// scribe's width, where BuildTopScribe makes one at the front with its thickness.
void FillingsModel::BuildMitredTopScribe()
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int mode = fOutline->GetKind();
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    th.SetFront(r.GetBlendenstaerkeT());
    th.SetLeft(r.GetHasLeftKranz() ? r.GetBlendenstaerkeL() : 0.0);
    th.SetRight(r.GetHasRightKranz() ? r.GetBlendenstaerkeR() : 0.0);
    kinds.SetSide2(r.GetFrontLeftFix());
    kinds.SetSide3(r.GetFrontRightFix());
    th.SetTop(r.GetBreiteOben());
    // Runs after the values above and replaces them: beside a side scribe the cornice's thickness
    // counts, not the scribe's.
    if (IsSideKind(r.GetPosRight()))
        th.SetRight(r.GetKranzBlendestaerkeR());
    if (IsSideKind(r.GetPosLeft()))
        th.SetLeft(r.GetKranzBlendestaerkeL());
    BoxBody a = UnitBody();
    a.OffsetFace2(mode, GetTopLeftEnd(kinds));
    a.OffsetFace3(mode, GetTopRightEnd(kinds));
    double f = r.GetUeberschlagOben();
    if (r.GetPosition() == 2) {
        a.OffsetFace0(mode, r.GetUeberschlagOben());
        f = -(r.GetFrontOutset() + r.GetBlendenstaerkeT());
    }
    a.OffsetFace4(mode, f);
    if (u.HasCover())
        a.InsetFace0(mode, u.GetTopCoverThickness());
    BoxBody b;
    a.MakeOffsetLayer(b, mode, 0, r.GetBreiteOben());
    BuildOne(fUnit, kMitredTopScribe, mode, b, kinds, th, *fTarget);
}

// Takes the back letters as they stand, while BuildSideCornice maps its own, so the two parts at a
// back corner get counterpart codes.
void FillingsModel::BuildBackCornice()
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int mode = fOutline->GetKind();
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    th.SetBack(r.GetBlendenstaerkeT());
    th.SetLeft(r.GetHasLeftKranz() ? r.GetBlendenstaerkeL() : 0.0);
    th.SetRight(r.GetHasRightKranz() ? r.GetBlendenstaerkeR() : 0.0);
    kinds.SetSide2(r.GetBackLeftFix());
    kinds.SetSide3(r.GetBackRightFix());
    BoxBody a = UnitBody();
    a.OffsetFace5(mode, r.GetBackRecess() + r.GetKranzInsetB());
    a.OffsetFace2(mode, r.GetKranzInsetL());
    a.OffsetFace3(mode, r.GetKranzInsetR() + r.GetTopRightRecess());
    if (u.HasCover())
        a.InsetFace0(mode, u.GetTopCoverThickness());
    BoxBody b;
    a.MakeOffsetLayer(b, mode, 0, r.GetBreiteOben());
    BuildOne(fUnit, kBackCornice, mode, b, kinds, th, *fTarget);
}

// Makes up to two parts with one builder: the cornice scribe and then the strip on it. g, kinds,
// th and the builder's settings carry over from the first to the second, so their order cannot be
// swapped.
void FillingsModel::BuildSideCornice(bool left)
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int mode = fOutline->GetKind();
    const int sideFace = left ? 2 : 3;
    const double corniceThickness = left ? r.GetKranzBlendestaerkeL() : r.GetKranzBlendestaerkeR();
    const double inset = left ? r.GetKranzInsetL() : r.GetKranzInsetR();
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    left ? th.SetLeft(corniceThickness) : th.SetRight(corniceThickness);
    th.SetFront(r.GetPosition() != 0 ? r.GetBlendenstaerkeT() : 0.0);
    th.SetBack(r.GetHasBackKranz() ? r.GetKranzBlendestaerkeH() : 0.0);
    kinds.SetFrontKind(MapCorniceLetter(left ? r.GetFrontLeftFix() : r.GetFrontRightFix()));
    kinds.SetBackKind(MapCorniceLetter(left ? r.GetBackLeftFix() : r.GetBackRightFix()));

    BoxBody a = UnitBody();
    a.OffsetFace5(mode, r.GetBackRecess() + r.GetKranzInsetB());
    a.OffsetFace(sideFace, mode, inset);
    // Used as an inset of the front: position 2 with outset 10 and thickness 19 gives 29;
    // otherwise the overlap is negated and the front comes forward.
    double g = r.GetPosition() == 2 ? r.GetFrontOutset() + r.GetBlendenstaerkeT() : -r.GetUeberschlagOben();
    double n = r.GetBreiteOben();
    // With a thickness of 19, a width of 60 and an overlap of 10, an inset of 0 brings the height
    // down to 50, while an inset of -19 leaves it at 60.
    if (r.GetPosition() == 2 && corniceThickness > -inset)
        n -= r.GetUeberschlagOben();
    a.InsetFace4(mode, g);
    if (u.HasCover())
        a.InsetFace0(mode, u.GetTopCoverThickness());
    BoxBody b;
    a.MakeOffsetLayer(b, mode, 0, n);
    const PartSettings& cornice = left ? kLeftCornice : kRightCornice;
    BoardPartBuilder builder(fUnit);
    BuildPart(fUnit, builder, cornice, true, mode, b, kinds, th, *fTarget);

    if (!(left ? IsStripBuilt(r.GetKranzBlendenLeisteL(), r.GetKranzBlendenLeisteBreiteL(), r.GetKranzBlendenLeisteDickeL())
               : IsStripBuilt(r.GetKranzBlendenLeisteR(), r.GetKranzBlendenLeisteBreiteR(),
                              r.GetKranzBlendenLeisteDickeR())))
        return;
    // The strip on the cornice scribe, built with the same builder.
    a = UnitBody();
    // The body is a fresh one because the first was already trimmed for the cornice; the back face
    // goes to the same place as before.
    a.OffsetFace5(mode, r.GetBackRecess() + r.GetKranzInsetB());
    a.OffsetFace(sideFace, mode,
                 left ? r.GetTopLeftRecess() + inset + r.GetBlendenstaerkeL()
                      : r.GetTopRightRecess() + inset + r.GetBlendenstaerkeR());
    // It ends against the top strip, where one is built.
    if (IsTopStripBuilt(r))
        g -= r.GetBlendenLeisteBreiteT();
    a.InsetFace4(mode, g);
    const double stripThickness = left ? r.GetKranzBlendenLeisteDickeL() : r.GetKranzBlendenLeisteDickeR();
    a.InsetFace0(mode, stripThickness + (u.HasCover() ? u.GetTopCoverThickness() : 0.0));
    a.MakeInsetLayer(b, mode, sideFace,
                     left ? r.GetKranzBlendenLeisteBreiteL() : r.GetKranzBlendenLeisteBreiteR());
    // The top thickness and the front letter change; the side and back values set for the cornice
    // still hold for the strip.
    th.SetTop(stripThickness);
    kinds.SetFrontKind('I');
    // A copy, because the rows are shared constants. Its options and angles have no effect, for
    // the call below does not configure the builder again, and 12 for the edges keeps the
    // builder's current ones.
    PartSettings strip = cornice;
    strip.kind = left ? kStripLeft : kStripRight;
    strip.entry = 78;
    strip.referenceEdges[0] = strip.referenceEdges[1] = 12;
    strip.bodyType = 0;
    strip.lastArgument = 0;
    BuildPart(fUnit, builder, strip, false, mode, b, kinds, th, *fTarget);
}

// Cuts the strip on a side scribe: its thickness is set at the side face, its width by the layer
// made inward from the front.
void FillingsModel::BuildSideStrip(bool left)
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    const int16_t pos = left ? r.GetPosLeft() : r.GetPosRight();
    if (pos == 3)
        return;
    const int mode = fOutline->GetKind();
    const double thickness = left ? r.GetBlendenLeistestaerkeL() : r.GetBlendenLeistestaerkeR();
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    left ? th.SetLeft(thickness) : th.SetRight(thickness);
    BoxBody a = UnitBody();
    a.OffsetFace(left ? 2 : 3, mode, -thickness);
    // The front plane is the one BuildSideScribe moves its body to for the same position:
    // thickness 19 and overlap 10 bring it forward by 29, position 2 sets it back by the outset.
    if (pos == 1)
        a.OffsetFace4(mode, left ? r.GetBlendenstaerkeL() + r.GetUeberschlagLinks()
                                 : r.GetBlendenstaerkeR() + r.GetUeberschlagRechts());
    else
        a.InsetFace4(mode, r.GetFrontOutset());
    // Three things have to hold before the strip ends above the plinth: the unit has one, its
    // sides run to the bottom, and the bottom code is 5. Otherwise it keeps the unit's lower end.
    if (u.HasPlinth() && u.HasSidesToBottom() &&
        (left ? r.GetDLBotDeckelOptionen() : r.GetDRBotDeckelOptionen()) == 5)
        a.InsetFace1(mode, u.GetPlinthHeight());
    BoxBody b;
    a.MakeInsetLayer(b, mode, 4, left ? r.GetBlendenLeisteBreiteL() : r.GetBlendenLeisteBreiteR());
    BuildOne(fUnit, left ? kLeftStrip : kRightStrip, mode, b, kinds, th, *fTarget);
}

// Cuts the strip on the top scribe; at position 3 Build still makes the scribe, but no strip comes
// from here.
void FillingsModel::BuildTopStrip()
{
    const FillingsRecord& r = fRecord;
    CabinetUnit& u = *fUnit;
    if (r.GetPosition() == 3)
        return;
    const int mode = fOutline->GetKind();
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses th;
    th.SetTop(r.GetBlendenLeistestaerkeT());
    BoxBody a = UnitBody();
    // Where there is a cornice the strip's end moves with its inset and gets the letter 'I';
    // without one the end stays at the unit's side.
    if (r.GetHasLeftKranz()) {
        a.OffsetFace2(mode, r.GetKranzInsetL());
        th.SetLeft(r.GetBlendenstaerkeL());
        kinds.SetSide2('I');
    }
    if (r.GetHasRightKranz()) {
        a.OffsetFace3(mode, r.GetKranzInsetR());
        th.SetRight(r.GetBlendenstaerkeR());
        kinds.SetSide3('I');
    }
    if (u.HasCover())
        a.InsetFace0(mode, u.GetTopCoverThickness());
    // Adds to the cover's inset: a cover of 19 and a strip of 5 move the top face by 24 in all.
    a.InsetFace0(mode, r.GetBlendenLeistestaerkeT());
    if (r.GetPosition() == 1)
        a.OffsetFace4(mode, r.GetBlendenstaerkeT() + r.GetUeberschlagOben());
    else
        a.InsetFace4(mode, r.GetFrontOutset());
    BoxBody b;
    a.MakeInsetLayer(b, mode, 4, r.GetBlendenLeisteBreiteT());
    BuildOne(fUnit, kTopStrip, mode, b, kinds, th, *fTarget);
}
