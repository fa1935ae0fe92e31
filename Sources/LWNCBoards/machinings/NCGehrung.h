#pragma once
// A mitre given by its outline: its depth follows from the width and the tool angle.

#include "LWNCBoards/machinings/NCNichtLinienWerkzeugBase.h"

class NCGehrung : public NCNichtLinienWerkzeugBase {
public:
    NCGehrung(const WorldPt& position, double width, double toolAngle, std::vector<WorldPt> outline);
    NCGehrung(const NCGehrung&) = default;

    bool IsKind(const TXString& kindName) const override { return kindName == "MITRE"; }
    int32_t GetKindFlag() const override { return NCKind::kMitre; }
    // Built anew from the outline, so its path and the axis check run again.
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    virtual double GetToolAngle() const { return fToolAngle; }

private:
    double fToolAngle;
};
