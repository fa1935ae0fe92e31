#pragma once
// A chamfer given by its outline: its depth follows from the width and the tool angle.

#include "LWNCBoards/machinings/NCNichtLinienWerkzeugBase.h"

class NCFase : public NCNichtLinienWerkzeugBase {
public:
    NCFase(const WorldPt& position, double width, double toolAngle, std::vector<WorldPt> outline);
    NCFase(const NCFase&) = default;

    bool IsKind(const TXString& kindName) const override { return kindName == "CHAMFER"; }
    int32_t GetKindFlag() const override { return NCKind::kChamfer; }
    // Built anew from the outline, so its path and the axis check run again.
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    virtual double GetToolAngle() const { return fToolAngle; }

private:
    double fToolAngle;
};
