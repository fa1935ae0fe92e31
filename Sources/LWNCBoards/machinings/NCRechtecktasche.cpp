/*
 * Turns a start point, an angle and a size into the four corners, the direction and the middle of
 * a pocket. ComputeGeometry stores corners and direction for the template to read, while the
 * middle is worked out on each call. Both take the mirroring from the workpiece's stop position,
 * and without a workpiece nothing is mirrored.
 */
#include "LWNCBoards/machinings/NCRechtecktasche.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCToolGeometry.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

NCRechtecktasche::NCRechtecktasche(const WorldPt& start, const NCRechtecktaschenDaten& daten)
    : NCBearbeitung(start, "Undefiniert", TXString()), fDaten(daten)
{
}

std::unique_ptr<NCBearbeitung> NCRechtecktasche::Clone() const
{
    // Corners and direction are not carried over; the copy needs its own ComputeGeometry call
    // before they are read.
    auto copy = std::make_unique<NCRechtecktasche>(GetRawPosition(), fDaten);
    copy->SetUsage(GetUsage());
    copy->SetArticleNumber(GetArticleNumber());
    copy->SetWorkpiece(GetWorkpiece());
    return copy;
}

void NCRechtecktasche::ComputeGeometry(NCTemplate&)
{
    // Starting from the record each time keeps repeated calls from mirroring an already mirrored
    // angle. Winkel feeds the direction and WinkelRad the corners, and nothing here converts one
    // into the other, so both must describe the same angle.
    fRichtungswinkel = fDaten.Winkel;
    const double s = std::sin(fDaten.WinkelRad);
    const double c = std::cos(fDaten.WinkelRad);
    const double l = fDaten.Laenge;
    const double hw = fDaten.Breite / 2;
    const NCWerkstueck* workpiece = GetWorkpiece();
    const bool mirrorX = workpiece && workpiece->GetAnschlagPosition().MirrorsX();
    const bool mirrorY = workpiece && workpiece->GetAnschlagPosition().MirrorsY();
    const WorldPt p = GetRawPosition();
    // Corners run counter-clockwise from the right-hand end of the first short side. At angle 0,
    // length 200 and width 100 the offsets are (0, -50), (200, -50), (200, 50) and (0, 50).
    const WorldPt offsets[4] = {WorldPt(s * hw, -c * hw), WorldPt(c * l + s * hw, s * l - c * hw),
                                WorldPt(c * l - s * hw, s * l + c * hw), WorldPt(-s * hw, c * hw)};
    for (size_t i = 0; i < 4; ++i)
        fCorners[i] = NCPlaceOffset(p, offsets[i], mirrorX, mirrorY);
    // Mirroring reverses the sense of rotation, and swapping the ends restores it. With both axes
    // mirrored the two blocks combine: corner 0 trades places with 2 and 1 with 3, and an angle of
    // 30 becomes 150, then -150.
    if (mirrorX) {
        std::swap(fCorners[0], fCorners[1]);
        std::swap(fCorners[3], fCorners[2]);
        fRichtungswinkel = 180 - fRichtungswinkel;
    }
    if (mirrorY) {
        std::swap(fCorners[0], fCorners[3]);
        std::swap(fCorners[1], fCorners[2]);
        fRichtungswinkel = -fRichtungswinkel;
    }
}

double NCRechtecktasche::GetMiddleX() const
{
    // Half the length along the direction is enough, because the start lies midway across the
    // width. Length 200 at 60 degrees gives 50, subtracted on a mirrored axis.
    const double mx = std::cos(fDaten.WinkelRad) * fDaten.Laenge / 2;
    const NCWerkstueck* workpiece = GetWorkpiece();
    return workpiece && workpiece->GetAnschlagPosition().MirrorsX() ? GetX() - mx : GetX() + mx;
}

double NCRechtecktasche::GetMiddleY() const
{
    const double my = std::sin(fDaten.WinkelRad) * fDaten.Laenge / 2;
    const NCWerkstueck* workpiece = GetWorkpiece();
    return workpiece && workpiece->GetAnschlagPosition().MirrorsY() ? GetY() - my : GetY() + my;
}

std::unique_ptr<NCBearbeitungOutput> NCRechtecktasche::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteRectangularPocket(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCRechtecktasche::IsEnabled(const NCMachiningSwitches& switches) const
{
    return switches.IsOn(NCMachiningSwitches::kRectangularPocket);
}
