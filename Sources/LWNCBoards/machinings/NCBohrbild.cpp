/*
 * Places the drillings of a pattern file on the board and writes them into one output. Rotate has
 * to run first: it reads the file, and the reader reports back through OnDrilling, which fills the
 * drilling list. Edge stop and mirroring are then applied to the pattern and to its drillings
 * alike, so both stay in the same frame for Write.
 */
#include "LWNCBoards/machinings/NCBohrbild.h"

#include <cmath>
#include <numbers>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

NCBohrbild::NCBohrbild(double x, double y, double angle, bool mirror, const TXString& patternFile,
                       const TXString& patternName, int32_t constructionGroup, const TXString& articleNumber)
    : NCBearbeitung(x, y, "Bohrbild", articleNumber), fPatternName(patternName), fAngle(angle), fMirror(mirror),
      fPatternFile(patternFile), fConstructionGroup(constructionGroup)
{
}

bool NCBohrbild::OnDrilling(double x, double y, double diameter, double depth, bool centrePunch)
{
    // Mirroring comes before the turn, so it flips the pattern about its own y axis. With position
    // (100, 50), angle 90 and a drilling at (10, 0), the result is (100, 60), and mirrored (100,
    // 40).
    if (fMirror)
        x = -x;
    const double r = fAngle * std::numbers::pi / 180.0;
    const double px = x * std::cos(r) - y * std::sin(r) + GetX();
    const double py = x * std::sin(r) + y * std::cos(r) + GetY();
    std::unique_ptr<NCBohrBearbeitung> drilling;
    if (centrePunch)
        drilling = std::make_unique<NCVertikaleAnkoernung>(px, py, diameter, depth, GetUsage(), GetArticleNumber());
    else
        drilling = std::make_unique<NCVertikaleBohrung>(px, py, diameter, depth, GetUsage(), 0, 0, TXString(), false,
                                                        GetArticleNumber());
    drilling->SetWorkpiece(GetWorkpiece());
    fDrillings.push_back(std::move(drilling));
    return true;
}

// The list was cleared before reading, so after this the pattern holds no drillings and Write adds
// none.
void NCBohrbild::OnFileNotOpened() { LogMissingDrillingPatternFile(fPatternFile); }

void NCBohrbild::OnBadLine() { LogMessage(TXString("Buggy drilling pattern: ") + fPatternFile); }

std::unique_ptr<NCBearbeitung> NCBohrbild::Clone() const
{
    // The drillings are owned through unique pointers and are not carried over; the copy has none
    // until its own Rotate reads the file.
    return std::make_unique<NCBohrbild>(GetX(), GetY(), fAngle, fMirror, fPatternFile, fPatternName,
                                        fConstructionGroup, GetArticleNumber());
}

std::unique_ptr<NCBearbeitungOutput> NCBohrbild::Write(NCTemplate& tmpl, const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const NCWerkstueck* workpiece = GetWorkpiece();
    // Without a workpiece the thickness is unknown, and only depth -1 counts as through.
    const double thickness = workpiece ? workpiece->GetStaerke() : 0;
    for (const auto& drilling : fDrillings) {
        const double depth = drilling->GetDepth();
        // The kind is tested before the depth, so a centre punch is never written as a through
        // drilling. For the rest, at thickness 19, depths -1, 19 and 20 go through and 12 stays
        // blind.
        if (drilling->GetKindFlag() == NCKind::kVerticalCentrePunch)
            tmpl.WriteVerticalCentrePunch(*drilling, group, *out);
        else if (IsNearlyEqualWithin(depth, -1, 1e-13) ||
                 (workpiece && (depth > thickness || IsNearlyEqualWithin(depth, thickness, 1e-13))))
            tmpl.WriteThroughDrilling(*drilling, group, *out);
        else
            tmpl.WriteVerticalDrilling(*drilling, group, *out);
        out->AddTextKind(drilling->GetKindFlag());
    }
    out->SetKind(GetKindFlag());
    out->SetSurface(GetSurface());
    return out;
}

bool NCBohrbild::IsEnabled(const NCMachiningSwitches& switches) const
{
    if (fConstructionGroup == kHandleGroup)
        return switches.IsOn(NCMachiningSwitches::kHandlePattern);
    // The four drawer codes share one switch; a code with no switch of its own is enabled
    // regardless of the settings.
    if (fConstructionGroup == kDrawerGroup || fConstructionGroup == kDrawerFrontFixtureGroup ||
        fConstructionGroup == kDrawerBottomFixtureGroup || fConstructionGroup == kDrawerBackGroup)
        return switches.IsOn(NCMachiningSwitches::kDrawerPattern);
    return true;
}

void NCBohrbild::Rotate(NCTemplate& tmpl, double angle)
{
    // Clearing first keeps a repeated call from doubling the drillings. Reading comes before the
    // base's turn because OnDrilling adds the pattern's position, which must still be the unturned
    // one: the loop below turns the drillings themselves.
    fDrillings.clear();
    ReadDrillingPatternFile(fPatternFile, this);
    NCBearbeitung::Rotate(tmpl, angle);
    for (const auto& drilling : fDrillings)
        drilling->Rotate(tmpl, angle);
}

void NCBohrbild::ApplyEdgeStop(NCTemplate& tmpl)
{
    NCBearbeitung::ApplyEdgeStop(tmpl);
    for (const auto& drilling : fDrillings)
        drilling->ApplyEdgeStop(tmpl);
}

void NCBohrbild::MirrorToPartOrigin(NCTemplate& tmpl)
{
    NCBearbeitung::MirrorToPartOrigin(tmpl);
    for (const auto& drilling : fDrillings)
        drilling->MirrorToPartOrigin(tmpl);
}
