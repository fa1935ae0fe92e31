/*
 * Carries the values of a saw cut to the template's saw writer and works out how far the cut lies
 * from its reference line. Line geometry, side and tool belong to the base class; the cutting
 * values are stored here unchanged.
 */
#include "LWNCBoards/machinings/NCSaegen.h"

#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCTemplate.h"

// Many neighbouring parameters share a type, so exchanged arguments still compile; check the order
// at each call. The general depth goes to the base and schnitttiefe stays here, with no check
// between them.
NCSaegen::NCSaegen(const WorldPt& start, double length, double angle, double width, double depth, double toolAngle,
                   int32_t radiuskorrektur, double vorritztiefe, double schnitttiefe, bool gegenlauf,
                   double anfahrtstrecke, const TXString& toolID, double eintauchvorschub, double schneidvorschub,
                   double ritzvorschub, const TXString& drehzahl, double versatz, int32_t side, bool reversed,
                   bool werkzeugkorrektur, double sicherheitsabstand)
    : NCLinienWerkzeugBase(start, length, angle, width, depth, toolAngle, side, toolID, reversed),
      fRadiuskorrektur(radiuskorrektur), fVorritztiefe(vorritztiefe), fSchnitttiefe(schnitttiefe),
      fGegenlauf(gegenlauf), fAnfahrtstrecke(anfahrtstrecke), fEintauchvorschub(eintauchvorschub),
      fSchneidvorschub(schneidvorschub), fRitzvorschub(ritzvorschub), fDrehzahl(drehzahl), fVersatz(versatz),
      fWerkzeugkorrektur(werkzeugkorrektur), fSicherheitsabstand(sicherheitsabstand)
{
}

double NCSaegen::GetCenterOffset() const
{
    const int32_t side = GetLineSide();
    // Left counts as positive. An offset of 4 on side 2 gives -4, and 4 once reversed, since
    // reversing the direction exchanges left and right.
    const double o = side == 1 ? fVersatz : side == 2 ? -fVersatz : 0;
    return IsReversed() ? -o : o;
}

std::unique_ptr<NCBearbeitungOutput> NCSaegen::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteSaw(*this, group, *out);
    return Finish(std::move(out), written);
}

bool NCSaegen::IsEnabled(const NCMachiningSwitches& switches) const { return switches.IsOn(NCMachiningSwitches::kSaw); }
