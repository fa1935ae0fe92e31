/*
 * Turns the values of one hinge into up to three vertical drillings and writes them to an NC
 * program. ComputeGeometry builds the cup and two dowels and records for each a mode that says
 * what was built; the write methods, the regularity test and the split into parts all read those
 * modes. Write first offers a regular hinge to the template as a whole and falls back to single
 * drillings. ComputeGeometry therefore has to run before writing or splitting, because the modes
 * start as kDrilling while the drilling pointers are still null.
 */
#include "LWNCBoards/machinings/NCTopf.h"

#include <cmath>
#include <utility>

#include "fittings/lists/DrillingPatternFile.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

namespace {

// Clone returns the base type, so ownership is released, cast down and wrapped again. The cast
// holds because BuildDrilling stores nothing but drilling types in these members.
std::unique_ptr<NCBohrBearbeitung> CopyOf(const std::unique_ptr<NCBohrBearbeitung>& p)
{
    return p ? std::unique_ptr<NCBohrBearbeitung>(static_cast<NCBohrBearbeitung*>(p->Clone().release())) : nullptr;
}

}  // namespace

// Note the argument order: dueb2, the distance from the cup centre towards the edge side, comes
// before dueb1, the spacing between the two dowels. Both are doubles, so swapped arguments compile
// without a word.
NCTopf::NCTopf(const WorldPt& position, double cupDiameter, double cupDepth, int32_t duebelPosition, bool mitDuebel,
               double duebD, double duebZ, double dueb2, double dueb1, const TXString& articleNumber, double winkel)
    : NCBohrBearbeitung(position.x, position.y, cupDiameter, cupDepth, "Topf", 0, 0, TXString(), false),
      fMitDuebel(mitDuebel), fDuebD(duebD), fDuebZ(duebZ), fDueb1(dueb1), fDueb2(dueb2),
      fDuebelPosition(duebelPosition), fWinkel(winkel)
{
    SetArticleNumber(articleNumber);
}

// The unique_ptr members rule out an implicit copy. Modes and drillings have to be copied
// together, since the split parts are made through this constructor and write from both.
NCTopf::NCTopf(const NCTopf& other)
    : NCBohrBearbeitung(other), fTopfModus(other.fTopfModus), fDuebel1Modus(other.fDuebel1Modus),
      fDuebel2Modus(other.fDuebel2Modus), fMitDuebel(other.fMitDuebel), fDuebD(other.fDuebD), fDuebZ(other.fDuebZ),
      fDueb1(other.fDueb1), fDueb2(other.fDueb2), fDuebelPosition(other.fDuebelPosition),
      fTopfBohrung(CopyOf(other.fTopfBohrung)), fDuebel1(CopyOf(other.fDuebel1)), fDuebel2(CopyOf(other.fDuebel2)),
      fWinkel(other.fWinkel), fRichtungswinkel(other.fRichtungswinkel)
{
}

TXString NCTopf::GetDuebelPositionText() const
{
    switch (fDuebelPosition) {
    case kLeft: return "Links";
    case kTop: return "Oben";
    case kRight: return "Rechts";
    case kBottom: return "Unten";
    default: return TXString();
    }
}

bool NCTopf::IsRegular() const
{
    // Angles such as -90, 0 or 270 leave no remainder, while 45 leaves 45 and makes the hinge
    // irregular. A dowel that was suppressed or became a centre punch also rules out the
    // whole-hinge form.
    return IsNearlyEqual(std::fmod(fWinkel, 90.0), 0) && fMitDuebel && fTopfModus == kDrilling &&
           fDuebel1Modus == kDrilling && fDuebel2Modus == kDrilling;
}

std::unique_ptr<NCBearbeitung> NCTopf::Clone() const
{
    // The new hinge has its modes back at kDrilling and no drillings, so WriteDrillings yields
    // nothing for it until ComputeGeometry has run.
    auto copy = std::make_unique<NCTopf>(GetRawPosition(), GetDiameter(), GetDepth(), fDuebelPosition, fMitDuebel,
                                         fDuebD, fDuebZ, fDueb2, fDueb1, GetArticleNumber(), fWinkel);
    copy->SetUsage(GetUsage());
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

// Sets the mode in step with the result: kNothing goes with null, the other two with an object.
// Suppression is tested first, so a drilling without usable values never becomes a centre punch.
std::unique_ptr<NCBohrBearbeitung> NCTopf::BuildDrilling(const WorldPt& at, double diameter, double depth,
                                                         bool suppress, int32_t& mode) const
{
    std::unique_ptr<NCBohrBearbeitung> drilling;
    if (suppress || IsSuppressed(diameter, depth)) {
        mode = kNothing;
        return nullptr;
    }
    if (IsCentrePunch(diameter, depth)) {
        // The punch takes fixed values in place of the diameter and depth passed in.
        drilling = std::make_unique<NCVertikaleAnkoernung>(at.x, at.y, 5, 0, "Topf", GetArticleNumber());
        mode = kCentrePunch;
    } else {
        drilling = std::make_unique<NCVertikaleBohrung>(at.x, at.y, diameter, depth, "Topf", 0, 0, TXString(), false,
                                                        GetArticleNumber());
        mode = kDrilling;
    }
    drilling->SetWorkpiece(GetWorkpiece());
    drilling->SetEdgeStopX(GetEdgeStopX());
    drilling->SetEdgeStopY(GetEdgeStopY());
    return drilling;
}

void NCTopf::ComputeGeometry(NCTemplate&)
{
    const WorldPt raw = GetRawPosition();
    fTopfBohrung = BuildDrilling(raw, GetDiameter(), GetDepth(), false, fTopfModus);

    const NCWerkstueck* workpiece = GetWorkpiece();
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    // Gives the centre of a dowel shifted by s along the edge side. With kRight, fDueb2 9.5 and s
    // 22.5 the offset is (9.5, 22.5); a rotation of 90 turns it into (-22.5, 9.5). An unknown side
    // leaves the dowel on the cup centre.
    auto dowelAt = [&](double s) {
        WorldPt offset(0, 0);
        switch (fDuebelPosition) {
        case kLeft: offset = WorldPt(-fDueb2, s); break;
        case kTop: offset = WorldPt(s, fDueb2); break;
        case kRight: offset = WorldPt(fDueb2, s); break;
        case kBottom: offset = WorldPt(s, -fDueb2); break;
        default: break;
        }
        // Rotation comes before mirroring; the other way round, one mirrored axis would reverse
        // the sense of the turn.
        if (fWinkel != 0)
            offset = NCRotateVector(offset, fWinkel);
        return NCPlaceOffset(raw, offset, mirrorX, mirrorY);
    };
    // The dowels lie half the spacing to either side of the cup's axis. Without fMitDuebel both
    // are suppressed, which sets their modes to kNothing.
    fDuebel1 = BuildDrilling(dowelAt(fDueb1 / 2), fDuebD, fDuebZ, !fMitDuebel, fDuebel1Modus);
    fDuebel2 = BuildDrilling(dowelAt(-fDueb1 / 2), fDuebD, fDuebZ, !fMitDuebel, fDuebel2Modus);

    if (fTopfModus == kNothing && fDuebel1Modus == kNothing && fDuebel2Modus == kNothing)
        LogMessage("Concealed hindge has only suppressed drillings (Article number: '" + GetArticleNumber() + "')");

    // The angle points from the cup towards its dowels, with kRight as zero. For kTop and a
    // rotation of 30 it is 120; mirroring X gives 60, and mirroring Y as well gives -60.
    double direction = fWinkel;
    if (fDuebelPosition == kLeft)
        direction += 180;
    else if (fDuebelPosition == kTop)
        direction += 90;
    else if (fDuebelPosition == kBottom)
        direction -= 90;
    // fmod keeps the sign and the mirror steps follow it, so the stored angle can be negative.
    direction = std::fmod(direction, 360.0);
    if (mirrorX)
        direction = 180 - direction;
    if (mirrorY)
        direction = -direction;
    fRichtungswinkel = direction;
}

bool NCTopf::IsEnabled(const NCMachiningSwitches& switches) const { return switches.IsOn(NCMachiningSwitches::kHingeCup); }

std::unique_ptr<NCBearbeitungOutput> NCTopf::WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group)
{
    return WriteToolChangeSection(tmpl, "BOHRUNG_VERT", group);
}

void NCTopf::WriteOne(const NCBohrBearbeitung* drilling, int32_t mode, NCTemplate& tmpl, const NCSortGroup* group,
                      NCBearbeitungOutput& out, bool& written) const
{
    // The flag is only ever raised here, so one successful drilling is enough for the output to
    // count as written.
    if (!drilling || mode == kNothing)
        return;
    const bool done = mode == kDrilling ? tmpl.WriteVerticalDrilling(*drilling, group, out)
                                        : tmpl.WriteVerticalCentrePunch(*drilling, group, out);
    if (!done)
        return;
    written = true;
    out.AddTextKind(drilling->GetKindFlag());
}

void NCTopf::WriteCupDrilling(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out, bool& written)
{
    WriteOne(fTopfBohrung.get(), fTopfModus, tmpl, group, out, written);
}

void NCTopf::WriteDowelDrillings(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out,
                                 bool& written)
{
    WriteOne(fDuebel1.get(), fDuebel1Modus, tmpl, group, out, written);
    WriteOne(fDuebel2.get(), fDuebel2Modus, tmpl, group, out, written);
}

std::unique_ptr<NCBearbeitungOutput> NCTopf::WriteDrillings(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    bool written = false;
    // Both calls are virtual: each split part overrides one of them with an empty body and so
    // writes just its own half.
    WriteCupDrilling(tmpl, group, *out, written);
    WriteDowelDrillings(tmpl, group, *out, written);
    return Finish(std::move(out), written);
}

std::unique_ptr<NCBearbeitungOutput> NCTopf::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    // When the template declines the whole hinge, this output is dropped and WriteDrillings starts
    // with a fresh one.
    if (IsRegular()) {
        auto out = std::make_unique<NCBearbeitungOutput>();
        if (tmpl.WriteHingeCup(*this, group, *out))
            return Finish(std::move(out), true);
    }
    return WriteDrillings(tmpl, group);
}

std::unique_ptr<NCBearbeitungOutput> NCTopfDuebelBohrung::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    // The cup part inherits NCTopf::Write and puts out the whole hinge in this case, so writing
    // here too would drill the dowels twice. Both parts reach the same IsRegular result because
    // they copy the same angle and modes.
    if (tmpl.HasSection("TOPF") && IsRegular())
        return nullptr;
    return WriteDrillings(tmpl, group);
}

std::unique_ptr<NCTopfBohrung> NCTopf::MakeCupDrilling() const
{
    return fTopfModus == kNothing ? nullptr : SplitCupPart(*this);
}

std::unique_ptr<NCTopfDuebelBohrung> NCTopf::MakeDowelDrilling() const
{
    // One built dowel is enough for a dowel part; WriteOne later skips the other.
    return fDuebel1Modus == kNothing && fDuebel2Modus == kNothing ? nullptr : SplitDowelPart(*this);
}

bool NCTopf::MakeGroupDrillings(std::vector<std::unique_ptr<NCBearbeitung>>& drillings) const
{
    if (auto cup = MakeCupDrilling())
        drillings.push_back(std::move(cup));
    if (auto dowels = MakeDowelDrilling())
        drillings.push_back(std::move(dowels));
    return true;
}

std::unique_ptr<NCTopfBohrung> SplitCupPart(const NCTopf& hinge) { return std::make_unique<NCTopfBohrung>(hinge); }

std::unique_ptr<NCTopfDuebelBohrung> SplitDowelPart(const NCTopf& hinge)
{
    return std::make_unique<NCTopfDuebelBohrung>(hinge);
}
