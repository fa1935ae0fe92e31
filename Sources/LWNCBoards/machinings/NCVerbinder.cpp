/*
 * Builds a connector's face, bolt and pin drillings from its side, distances and angle, and writes
 * them whole or in parts. ComputeGeometry creates the drillings and sets fGebaut, without which
 * WriteParts returns nothing. Sort groups steer the rest: kind 1 takes the vertical face and pin
 * drillings, kind 2 the horizontal bolt drilling, and a null group takes them all. The split parts
 * are full copies that each silence one write method, so they should be made after
 * ComputeGeometry.
 */
#include "LWNCBoards/machinings/NCVerbinder.h"

#include <cmath>
#include <numbers>

#include "fittings/lists/DrillingPatternFile.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

namespace {

// The side of entry of the bolt's horizontal drilling whose surface the connector's edge side gives:
// left edge surface 3 (side 1), top 2 (side 2), right 1 (side 3), bottom 4 (side 4).
int32_t BoltEntrySide(int32_t seite)
{
    switch (seite) {
    case NCVerbinder::kLeft: return 1;
    case NCVerbinder::kTop: return 2;
    case NCVerbinder::kRight: return 3;
    case NCVerbinder::kBottom: return 4;
    default: return 0;
    }
}

// A template because the members hold different drilling types. The cast relies on Clone returning
// an object of the type the pointer already holds; null stays null.
template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& p)
{
    return p ? std::unique_ptr<T>(static_cast<T*>(p->Clone().release())) : nullptr;
}

}  // namespace

NCVerbinder::NCVerbinder(const WorldPt& position, double faceDiameter, double faceDepth, double boltDistance,
                         int32_t side, double boltDiameter, double boltDepth, double boltZ, bool withPin,
                         double pinDiameter, double pinDepth, double pinDistance, double angle)
    : NCBohrBearbeitung(position.x, position.y, faceDiameter, faceDepth, "Verbinder", 0, 0, TXString(), false),
      fMitZapfen(withPin), fZapfenDurchmesser(pinDiameter), fZapfenTiefe(pinDepth), fZapfenAbstand(pinDistance),
      fBolzenAbstand(boltDistance), fSeite(side), fBolzenDurchmesser(boltDiameter), fBolzenTiefe(boltDepth),
      fBolzenZ(boltZ), fWinkel(angle)
{
}

// The unique_ptr members rule out an implicit copy. fGebaut travels with the drillings, so a part
// split from a built connector can be written without computing it again.
NCVerbinder::NCVerbinder(const NCVerbinder& other)
    : NCBohrBearbeitung(other), fMitZapfen(other.fMitZapfen), fZapfenDurchmesser(other.fZapfenDurchmesser),
      fZapfenTiefe(other.fZapfenTiefe), fZapfenAbstand(other.fZapfenAbstand), fBolzenAbstand(other.fBolzenAbstand),
      fSeite(other.fSeite), fBolzenDurchmesser(other.fBolzenDurchmesser), fBolzenTiefe(other.fBolzenTiefe),
      fBolzenZ(other.fBolzenZ), fGebaut(other.fGebaut), fFlaechenBohrung(CopyOf(other.fFlaechenBohrung)),
      fBolzenBohrung(CopyOf(other.fBolzenBohrung)), fZapfenBohrung(CopyOf(other.fZapfenBohrung)),
      fWinkel(other.fWinkel), fRichtungswinkel(other.fRichtungswinkel), fArtikelNrBolzen(other.fArtikelNrBolzen)
{
}

bool NCVerbinder::IsIncomplete() const
{
    // A true result keeps Write away from the template's connector section and sends the connector
    // through WriteParts, which judges each drilling by itself.
    return IsCentrePunch(GetDiameter(), GetDepth()) || IsSuppressed(fZapfenDurchmesser, fZapfenTiefe) ||
           IsSuppressed(fBolzenDurchmesser, fBolzenTiefe);
}

int32_t NCVerbinder::GetRotatedSide() const
{
    int32_t steps = 0;
    double residual = 0;
    ReduceToQuarter(fWinkel, steps, residual);
    int32_t side = fSeite;
    // Sides are single bits, so doubling moves to the next one and kBottom wraps to kLeft: three
    // steps from kTop go 2, 4, 8, 1. A side of 0 stays 0. The residual angle is not used.
    for (int32_t i = 0; i < steps; ++i)
        side = side == kBottom ? kLeft : side * 2;
    return side;
}

int32_t NCVerbinder::GetRotatedSideSurface() const
{
    // These are the surface numbers that sort groups are compared with, not the entry sides
    // BoltEntrySide gives to the bolt drilling.
    switch (GetRotatedSide()) {
    case kLeft: return NCSurface::kLeft;
    case kTop: return NCSurface::kBack;
    case kRight: return NCSurface::kRight;
    case kBottom: return NCSurface::kFront;
    default: return 0;
    }
}

double NCVerbinder::GetToolValue(const NCSortGroup* group) const
{
    // A group on a surface other than the face needs the bolt's tool; without a group the face
    // diameter counts.
    return group && group->GetSurface() != NCSurface::kFace ? fBolzenDurchmesser : GetDiameter();
}

std::unique_ptr<NCBearbeitung> NCVerbinder::Clone() const { return std::make_unique<NCVerbinder>(*this); }

WorldPt NCVerbinder::PlacedOffset(double dx, double dy) const
{
    // The turn is applied before mirroring, since a single mirrored axis would otherwise reverse
    // its sense. With raw position (100, 50), offset (30, 0) and angle 90 the offset becomes (0,
    // 30) and the point (100, 80), or (100, 20) when Y is mirrored.
    if (fWinkel != 0) {
        const double r = fWinkel * std::numbers::pi / 180.0;
        // The new x is held back because the next line still needs the old dx.
        const double x = dx * std::cos(r) - dy * std::sin(r);
        dy = dx * std::sin(r) + dy * std::cos(r);
        dx = x;
    }
    const NCWerkstueck* workpiece = GetWorkpiece();
    const WorldPt raw = GetRawPosition();
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    return WorldPt(mirrorX ? raw.x - dx : raw.x + dx, mirrorY ? raw.y - dy : raw.y + dy);
}

std::unique_ptr<NCVertikaleBohrung> NCVerbinder::MakePin() const
{
    double dx = 0;
    double dy = 0;
    // The signs are the reverse of those for the bolt in ComputeGeometry, which puts the pin on
    // the opposite side of the face drilling. For kLeft the bolt shifts by -fBolzenAbstand and the
    // pin by +fZapfenAbstand, before turning and mirroring.
    switch (fSeite) {
    case kLeft: dx = fZapfenAbstand; break;
    case kTop: dy = -fZapfenAbstand; break;
    case kRight: dx = -fZapfenAbstand; break;
    case kBottom: dy = fZapfenAbstand; break;
    default: break;
    }
    const WorldPt p = PlacedOffset(dx, dy);
    auto pin = std::make_unique<NCVertikaleBohrung>(p.x, p.y, fZapfenDurchmesser, fZapfenTiefe, "Verbinder", 0, 0,
                                                    TXString(), false, GetArticleNumber());
    pin->SetWorkpiece(GetWorkpiece());
    pin->SetEdgeStopX(GetEdgeStopX());
    pin->SetEdgeStopY(GetEdgeStopY());
    return pin;
}

void NCVerbinder::ComputeGeometry(NCTemplate& tmpl)
{
    // WriteFaceDrilling repeats this test to choose its template call, so the two conditions have
    // to stay the same for the call to match the object built here.
    if (IsCentrePunch(GetDiameter(), GetDepth()))
        fFlaechenBohrung = std::make_unique<NCVertikaleAnkoernung>(GetX(), GetY(), GetDiameter(), GetDepth(),
                                                                   "Verbinder", GetArticleNumber());
    else
        fFlaechenBohrung = std::make_unique<NCVertikaleBohrung>(GetX(), GetY(), GetDiameter(), GetDepth(), "Verbinder",
                                                                0, 0, TXString(), false, GetArticleNumber());
    fFlaechenBohrung->SetWorkpiece(GetWorkpiece());
    fFlaechenBohrung->SetEdgeStopX(GetEdgeStopX());
    fFlaechenBohrung->SetEdgeStopY(GetEdgeStopY());

    double dx = 0;
    double dy = 0;
    // Offset of the bolt's start from the face drilling on the unturned connector; PlacedOffset
    // turns it later. An unknown side leaves the start at the raw position, with entry side 0.
    switch (fSeite) {
    case kLeft: dx = -fBolzenAbstand; break;
    case kTop: dy = fBolzenAbstand; break;
    case kRight: dx = fBolzenAbstand; break;
    case kBottom: dy = -fBolzenAbstand; break;
    default: break;
    }
    // The bolt enters the edge its side comes to on the turned connector, as its start point is turned.
    fBolzenBohrung = std::make_unique<NCHorizontaleBohrung>(PlacedOffset(dx, dy), fBolzenDurchmesser, fBolzenTiefe,
                                                            fBolzenZ, BoltEntrySide(GetRotatedSide()), 0.0, "Bolzen",
                                                            int16_t(0), 0.0, TXString(), false);
    fBolzenBohrung->SetWorkpiece(GetWorkpiece());
    fBolzenBohrung->SetEdgeStopX(GetEdgeStopX());
    fBolzenBohrung->SetEdgeStopY(GetEdgeStopY());
    // Assigning null clears a pin left from an earlier call.
    fZapfenBohrung = fMitZapfen ? MakePin() : nullptr;
    fGebaut = true;

    // Comes after the workpiece and edge stops are set, so that the bolt has them when it computes
    // its own geometry.
    fBolzenBohrung->ComputeGeometry(tmpl);

    // The angle points from the face drilling towards the bolt, with kRight as zero. For kBottom
    // and a rotation of 30 it is -60; mirroring X gives 240, mirroring only Y gives 60.
    double direction = fWinkel;
    if (fSeite == kLeft)
        direction += 180;
    else if (fSeite == kTop)
        direction += 90;
    else if (fSeite == kBottom)
        direction -= 90;
    // Reduced before mirroring and with its sign kept, so the stored angle is not confined to 0 to
    // 360.
    direction = std::fmod(direction, 360.0);
    if (const NCWerkstueck* workpiece = GetWorkpiece()) {
        if (workpiece->GetAnschlagPosition().MirrorsX())
            direction = 180 - direction;
        if (workpiece->GetAnschlagPosition().MirrorsY())
            direction = -direction;
    }
    fRichtungswinkel = direction;
}

bool NCVerbinder::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kConnector);
}

bool NCVerbinder::BelongsToGroup(const NCSortGroup* group) const
{
    // A connector belongs to two groups at once: the vertical one on its own surface and the
    // horizontal one on the surface its rotated side gives. Other kinds of group are refused.
    if (!group)
        return true;
    if (group->GetKindFlag() == 1)
        return group->GetSurface() == GetSurface();
    if (group->GetKindFlag() == 2)
        return group->GetSurface() == GetRotatedSideSurface();
    return false;
}

std::unique_ptr<NCBearbeitungOutput> NCVerbinder::WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group)
{
    // Without a group WriteParts puts out vertical and horizontal drillings together, so no single
    // section would fit.
    if (!group)
        return nullptr;
    if (group->GetKindFlag() == 1)
        return WriteToolChangeSection(tmpl, "BOHRUNG_VERT", group);
    if (group->GetKindFlag() == 2)
        return WriteToolChangeSection(tmpl, "BOHRUNG_HORIZONTAL", group);
    return nullptr;
}

void NCVerbinder::WriteFaceDrilling(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out,
                                    bool& written)
{
    if (!fFlaechenBohrung)
        return;
    // The template call stands left of the || on purpose: with written first, an earlier success
    // would skip the call and lose this drilling.
    if (IsCentrePunch(GetDiameter(), GetDepth()))
        written = tmpl.WriteVerticalCentrePunch(*fFlaechenBohrung, group, out) || written;
    else
        written = tmpl.WriteVerticalDrilling(*fFlaechenBohrung, group, out) || written;
    out.AddTextKind(NCKind::kVerticalDrilling);
}

void NCVerbinder::WritePinDrilling(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out,
                                   bool& written)
{
    if (!fMitZapfen || IsSuppressed(fZapfenDurchmesser, fZapfenTiefe))
        return;
    // The pin is made afresh from the current values instead of taken from fZapfenBohrung, and is
    // freed on return, after the template has written it.
    const std::unique_ptr<NCVertikaleBohrung> pin = MakePin();
    written = tmpl.WritePinDrilling(*pin, group, out) || written;
    out.AddTextKind(pin->GetKindFlag());
}

std::unique_ptr<NCBearbeitungOutput> NCVerbinder::WriteParts(NCTemplate& tmpl, const NCSortGroup* group)
{
    // Before ComputeGeometry there are no face or bolt drillings to write.
    if (!fGebaut)
        return nullptr;
    auto out = std::make_unique<NCBearbeitungOutput>();
    bool written = false;
    // A null group meets both conditions, giving the order face, bolt, pin. With a group, kind 1
    // gives face and pin and kind 2 gives the bolt alone.
    const bool face = !group || group->GetKindFlag() == 1;
    if (face)
        WriteFaceDrilling(tmpl, group, *out, written);
    if ((!group || group->GetKindFlag() == 2) && fBolzenBohrung &&
        !IsSuppressed(fBolzenDurchmesser, fBolzenTiefe)) {
        written = tmpl.WriteHorizontalDrilling(*fBolzenBohrung, group, *out) || written;
        out->AddTextKind(fBolzenBohrung->GetKindFlag());
    }
    if (face)
        WritePinDrilling(tmpl, group, *out, written);
    return Finish(std::move(out), written);
}

std::unique_ptr<NCBearbeitungOutput> NCVerbinder::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    // A group covers just one direction of drilling, while the connector section stands for the
    // whole connector, so that section is tried only without a group.
    if (group || IsIncomplete())
        return WriteParts(tmpl, group);
    auto out = std::make_unique<NCBearbeitungOutput>();
    // If the template declines, this output is discarded and WriteParts begins an empty one.
    if (tmpl.WriteConnector(*this, group, *out))
        return Finish(std::move(out), true);
    return WriteParts(tmpl, group);
}

std::unique_ptr<NCVerbinderBohrung> SplitConnectorPart(const NCVerbinder& connector)
{
    return std::make_unique<NCVerbinderBohrung>(connector);
}

std::unique_ptr<NCZapfenBohrung> SplitPinPart(const NCVerbinder& connector)
{
    return std::make_unique<NCZapfenBohrung>(connector);
}

bool NCVerbinder::MakeGroupDrillings(std::vector<std::unique_ptr<NCBearbeitung>>& drillings) const
{
    drillings.push_back(SplitConnectorPart(*this));
    // HasPin alone decides here; a pin with suppressed values still gets its part, and
    // WritePinDrilling then leaves the drilling out.
    if (HasPin())
        drillings.push_back(SplitPinPart(*this));
    return true;
}
