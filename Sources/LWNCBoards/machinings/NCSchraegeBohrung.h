#pragma once
// A drilling at a free angle, neither vertical nor horizontal: a horizontal drilling's side and direction
// with the tilt of the drill.

#include "LWNCBoards/machinings/NCBohrBearbeitung.h"

class NCSchraegeBohrung : public NCAbstrakteHorizontaleBohrung {
public:
    NCSchraegeBohrung(const WorldPt& position, double diameter, double depth, double z, int32_t side, double angle,
                      const TXString& usage, int16_t infeed, double feed, const TXString& machiningKind,
                      bool calibrate, double winkel);
    NCSchraegeBohrung(const NCSchraegeBohrung&) = default;

    double GetWinkel() const { return fWinkel; }
    // From the surface: 2 gives 3, 3 gives 2, 4 gives 1, any other 0.
    int32_t GetDirectionCode() const;

    int32_t GetKindFlag() const override { return NCKind::kAngledDrilling; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCSchraegeBohrung>(*this); }
    // Centre punches and suppressed drillings are logged and not written.
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    // A null group or the tilted group (kind value 1024).
    bool BelongsToGroup(const NCSortGroup* group) const override;

private:
    double fWinkel;
};
