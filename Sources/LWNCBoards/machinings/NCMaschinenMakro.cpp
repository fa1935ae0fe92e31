/*
 * Finds the middle of a macro's real box as seen from the stop corner, and has the template write
 * the macro. The middle is worked out afresh on each call, so it follows a later change of the
 * workpiece's stop corner; without a workpiece nothing is mirrored.
 */
#include "LWNCBoards/machinings/NCMaschinenMakro.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

NCMaschinenMakro::NCMaschinenMakro(double x, double y, double length, double width, const TXString& macroName,
                                   double angle, const std::array<TXString, 5>& p, const std::array<TXString, 5>& n,
                                   double rotation, double realLength, double realWidth)
    : NCBearbeitung(x, y, "Undefiniert", TXString()), fLength(length), fWidth(width), fMacroName(macroName),
      fAngle(angle), fP(p), fN(n), fRotation(rotation), fRealLength(realLength), fRealWidth(realWidth)
{
}

double NCMaschinenMakro::GetMiddleX() const
{
    // Half the diagonal of the real box, turned by fRotation and not by fAngle: a box of 200 by
    // 100 gives 100 here and 50 in GetMiddleY, and after a quarter turn -50 and 100.
    const double mx = (std::cos(fRotation) * fRealLength - std::sin(fRotation) * fRealWidth) / 2;
    const NCWerkstueck* workpiece = GetWorkpiece();
    return workpiece && workpiece->GetAnschlagPosition().MirrorsX() ? GetX() - mx : GetX() + mx;
}

double NCMaschinenMakro::GetMiddleY() const
{
    const double my = (std::sin(fRotation) * fRealLength + std::cos(fRotation) * fRealWidth) / 2;
    const NCWerkstueck* workpiece = GetWorkpiece();
    return workpiece && workpiece->GetAnschlagPosition().MirrorsY() ? GetY() - my : GetY() + my;
}

std::unique_ptr<NCBearbeitungOutput> NCMaschinenMakro::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteMacro(*this, group, *out);
    return Finish(std::move(out), written);
}
