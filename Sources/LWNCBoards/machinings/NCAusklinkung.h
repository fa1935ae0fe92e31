#pragma once
// A cut-out: a four-cornered piece removed from the board. The first corner is the position; the other
// three are given relative to it and become absolute when prepared.

#include <array>

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCAusklinkung : public NCBearbeitung {
public:
    // Corner 1 as given is ignored: the cut-out starts at the position.
    NCAusklinkung(double x, double y, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double angle);
    NCAusklinkung(const NCAusklinkung&) = default;

    // Corners 0 to 3; (0, 0) outside.
    WorldPt GetCorner(int32_t i) const { return i >= 0 && i < 4 ? fCorners[size_t(i)] : WorldPt(0, 0); }
    WorldPt GetFinishedCorner(int32_t i) const { return GetCorner(i) + GetEdgeStopPoint(); }
    double GetAngle() const { return fAngle; }

    bool IsKind(const TXString& kindName) const override { return kindName == "CUTOUT"; }
    int32_t GetKindFlag() const override { return NCKind::kCutOut; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCAusklinkung>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    // From the relative corners: turned by the angle, then placed at the position; a second call works
    // from the same relative corners.
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    std::array<WorldPt, 4> fRelative;
    std::array<WorldPt, 4> fCorners;
    double fAngle;
};
