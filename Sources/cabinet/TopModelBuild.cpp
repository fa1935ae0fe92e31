// The finished top laid on the carcass and the finished bottom under it, as board parts.
#include <memory>

#include "bodies/BoxBody.h"
#include "cabinet/BoardPartBuilder.h"
#include "cabinet/TopModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/CADObject.h"
#include "model/BoundaryKinds.h"
#include "model/BoundaryThicknesses.h"
#include "model/services/CabinetUnit.h"
#include "unitdialogs/FillingsModel.h"

namespace {

constexpr double kHalfPi = 3.14159265358979323846 / 2;
constexpr int16_t kTopCoverKind = 6, kBottomCoverKind = 29;
constexpr int32_t kTopCoverEntry = 20, kBottomCoverEntry = 47;
constexpr int32_t kPositionCode = 6;

// How far the back stands out behind the carcass: a back laid on (kind 1) by its thickness.
double BackProjection(CabinetUnit& unit)
{
    // A laid-on back 8 thick adds 8 to the back overhang of both covers; another kind, or no back,
    // adds 0.
    return unit.HasBack() && unit.GetBackKind() == 1 ? unit.GetBackThickness() : 0.0;
}

// One side of the finished top widened or cut back by the scribe and the double panel of that side.
struct ScribeSide {
    int16_t position;
    bool widthFlag;
    double width, overlap;
    bool flush;
    double topOverlap;
    bool doublePanel, mitre;
    double panelThickness;
};

// Works on extension in two steps: the scribe adjusts the overhang, then a double panel may add to
// that result or replace it. The caller must pass matching side and left, because side selects the
// edge in kinds and left the thickness slot in t.
void ApplyTopScribe(const ScribeSide& s, double& extension, BoundaryKinds& kinds, int16_t side,
                    BoundaryThicknesses& t, bool left)
{
    if (s.position == 1 || s.position == 2) {
        // With overhang 10, width 50 and overlap 20, position 1 gives 60 and position 2 gives 40.
        if (s.widthFlag) {
            extension += s.width;
            if (s.position == 2)
                extension -= s.overlap;
        } else if (s.flush || s.topOverlap > 0) {
            // Without the width flag, a flush side or a positive top overlap drops the configured
            // overhang too.
            extension = 0;
        }
    }
    if (!s.doublePanel)
        return;
    const auto setThickness = [&](double v) { left ? t.SetLeft(v) : t.SetRight(v); };
    // The order of the branches matters: a mitre wins over the width flag and discards the scribe
    // result, so 40 with a panel of 19 becomes 19, whereas the width branch would give 59.
    if (s.mitre) {
        kinds.SetKind(side, 'M');
        extension = s.panelThickness;
        setThickness(s.panelThickness);
    } else if (s.widthFlag) {
        kinds.SetKind(side, 'P');
        extension += s.panelThickness;
        setThickness(s.panelThickness);
    } else if (s.topOverlap > 0) {
        kinds.SetKind(side, 'P');
        // Takes effect at every position, also where the step above left the overhang alone.
        extension = 0;
    }
}

struct BottomScribeSide {
    bool widthFlag;
    int16_t position;
    double width, overlap;
    bool doublePanel;
    int16_t options;
    double panelThickness;
};

// Unlike the top, the scribe width here replaces the overhang instead of adding to it. The panel
// options come last, so they have the final say on the extension.
void ApplyBottomScribe(const BottomScribeSide& s, bool onPlinth, double& extension, BoundaryKinds& kinds, int16_t side,
                       BoundaryThicknesses& t, bool left)
{
    const auto setThickness = [&](double v) { left ? t.SetLeft(v) : t.SetRight(v); };
    // With overhang 10, width 50 and overlap 20, position 1 gives 50 and position 2 gives 30.
    if (s.widthFlag && (s.position == 1 || s.position == 2))
        extension = s.width - (s.position == 2 ? s.overlap : 0.0);
    if (s.widthFlag && s.doublePanel && onPlinth)
        extension += s.panelThickness;
    // Option 3 discards all earlier sums for the bare panel thickness, while 1 adds to them: from
    // 50 with a panel of 19, 3 gives 19 and 1 gives 69. Other values leave the edge kind as it
    // was.
    if (s.options == 3) {
        extension = s.panelThickness;
        kinds.SetKind(side, 'M');
        setThickness(s.panelThickness);
    } else if (s.options == 1) {
        extension += s.panelThickness;
        kinds.SetKind(side, 'P');
        setThickness(s.panelThickness);
    }
}

}  // namespace

// Hands outline and target to the two cover builds through members, which they use without a test
// of their own. Both belong to the caller and must stay alive during the call. Without a unit or
// an outline nothing is built.
void TopModel::BuildCovers(Extended2DPoly* outline, const CADObject& target)
{
    fBuildOutline = outline;
    fBuildTarget = &target;
    if (!fUnit || !outline)
        return;
    if (fUnit->HasCover())
        BuildTopCover();
    if (fRecord.HasBottomCover())
        BuildBottomCover();
    fBuildTarget = nullptr;
}

void TopModel::BuildTopCover()
{
    CabinetUnit& unit = *fUnit;
    // Edges start as absent; the scribe step marks only left and right, and only for a double
    // panel.
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    t.SetTop(fRecord.GetTopCoverThickness());
    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    builder->SetUpPartKind(kTopCoverKind, kTopCoverEntry);
    builder->SetAngleOffsets(0, kHalfPi, 0);

    const int mode = fBuildOutline->GetKind();
    // Normalize works on a copy, so the caller's outline stays as it was for the bottom cover.
    Extended2DPoly outline = *fBuildOutline;
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    body.InsetFace0(mode, fRecord.GetTopCoverThickness());
    body.InsetFace4(mode, fRecord.GetTopOverhangFront());
    body.InsetFace5(mode, fRecord.GetTopOverhangBack() + BackProjection(unit));

    double left = fRecord.GetTopOverhangLeft(), right = fRecord.GetTopOverhangRight();
    if (const FillingsModel* fillings = unit.GetFillingsModel()) {
        const FillingsRecord& f = *fillings->GetRecord();
        ApplyTopScribe({f.GetPosLeft(), f.GetDLTopCoverAcross() != 0, f.GetBreiteLinks(), f.GetUeberschlagLinks(),
                        f.GetDLTopFlush() != 0, f.GetDLTopOverlap(), f.GetDoppelseiteLinks() != 0,
                        f.GetDLGehrung() != 0, f.GetDSstaerkeL()},
                       left, kinds, 2, t, true);
        ApplyTopScribe({f.GetPosRight(), f.GetDRTopCoverAcross() != 0, f.GetBreiteRechts(), f.GetUeberschlagRechts(),
                        f.GetDRTopFlush() != 0, f.GetDRTopOverlap(), f.GetDoppelseiteRechts() != 0,
                        f.GetDRGehrung() != 0, f.GetDSstaerkeR()},
                       right, kinds, 3, t, false);
    }
    // Left and right faces move last, since their amounts are settled only after the scribe step;
    // without a fillings model they are the plain overhangs.
    body.InsetFace2(mode, left);
    body.InsetFace3(mode, right);
    body.Translate(WorldPt3(0, fRecord.GetTopCoverOffset(), 0));

    builder->SetBuildOptions(1, 8, 1, 0);
    CADObjectGroup group(true);
    builder->BuildBodyType0(group, mode, body, kinds, t, kPositionCode);
    if (group.IsValid())
        CADObject(*fBuildTarget).AddMember(group.GetHandle());
}

void TopModel::BuildBottomCover()
{
    CabinetUnit& unit = *fUnit;
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    t.SetBottom(fRecord.GetBottomCoverThickness());
    auto builder = std::make_unique<BoardPartBuilder>(fUnit);
    builder->SetUpPartKind(kBottomCoverKind, kBottomCoverEntry);
    builder->SetAngleOffsets(0, kHalfPi, 0);

    const int mode = fBuildOutline->GetKind();
    Extended2DPoly outline = *fBuildOutline;
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    const bool onPlinth = unit.HasPlinth() && fRecord.IsBottomCoverOnPlinth();
    // With a cover 19 thick and a plinth 100 high this gives 119 on the plinth and 19 otherwise.
    body.InsetFace1(mode, fRecord.GetBottomCoverThickness() + (onPlinth ? unit.GetPlinthHeight() : 0.0));
    body.InsetFace4(mode, fRecord.GetBottomOverhangFront());
    body.InsetFace5(mode, fRecord.GetBottomOverhangBack() + BackProjection(unit));

    double left = fRecord.GetBottomOverhangLeft(), right = fRecord.GetBottomOverhangRight();
    if (const FillingsModel* fillings = unit.GetFillingsModel()) {
        const FillingsRecord& f = *fillings->GetRecord();
        const bool plinthFlag = fRecord.IsBottomCoverOnPlinth();
        ApplyBottomScribe({fRecord.HasBottomWidthToPanels(), f.GetPosLeft(), f.GetBreiteLinks(), f.GetUeberschlagLinks(),
                           f.GetDoppelseiteLinks() != 0, f.GetDLBotDeckelOptionen(), f.GetDSstaerkeL()},
                          plinthFlag, left, kinds, 2, t, true);
        ApplyBottomScribe({fRecord.HasBottomWidthToPanelsR(), f.GetPosRight(), f.GetBreiteRechts(),
                           f.GetUeberschlagRechts(), f.GetDoppelseiteRechts() != 0, f.GetDRBotDeckelOptionen(),
                           f.GetDSstaerkeR()},
                          plinthFlag, right, kinds, 3, t, false);
    }
    body.InsetFace2(mode, left);
    body.InsetFace3(mode, right);
    // The offset is negated, so a positive value moves the bottom cover the opposite way to the
    // top one.
    body.Translate(WorldPt3(0, -fRecord.GetBottomCoverOffset(), 0));

    builder->SetBuildOptions(3, 11, 1, 0);
    CADObjectGroup group(true);
    builder->BuildBodyType1(group, mode, body, kinds, t, kPositionCode);
    if (group.IsValid())
        CADObject(*fBuildTarget).AddMember(group.GetHandle());
}
