#pragma once
// The drillings: the drilling base (diameter, depth, machine values; the diameter is the tool value),
// the drillings into a narrow side with their side and angle, and the vertical drillings and centre
// punches into the face.

#include <cstdint>

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCBohrBearbeitung : public NCBearbeitung {
public:
    NCBohrBearbeitung(double x, double y, double diameter, double depth, const TXString& usage, int16_t infeed,
                      double feed, const TXString& machiningKind, bool calibrate);
    NCBohrBearbeitung(const NCBohrBearbeitung&) = default;

    double GetDiameter() const { return fDiameter; }
    double GetDepth() const { return fDepth; }
    int16_t GetInfeed() const { return fInfeed; }
    double GetFeed() const { return fFeed; }
    const TXString& GetMachiningKind() const { return fMachiningKind; }
    bool GetCalibrate() const { return fCalibrate; }
    void SetDiameter(double v) { fDiameter = v; }
    void SetDepth(double v) { fDepth = v; }

    double GetToolValue(const NCSortGroup*) const override { return fDiameter; }
    bool IsKind(const TXString& kindName) const override { return IsBoringKind(kindName); }

protected:
    // Depth -1 or at least the board's thickness (within 1e-13).
    bool IsThrough() const;

private:
    double fDiameter;
    double fDepth;
    int16_t fInfeed;
    double fFeed;
    TXString fMachiningKind;
    bool fCalibrate;
};

// A drilling into a narrow side: side of entry (1 right, 2 back, 3 left, 4 front, counter-clockwise) and
// angle in the board plane, reduced to the nearest side with a residual rotation when prepared.
class NCAbstrakteHorizontaleBohrung : public NCBohrBearbeitung {
public:
    NCAbstrakteHorizontaleBohrung(const WorldPt& position, double diameter, double depth, double z, int32_t side,
                                  double angle, const TXString& usage, int16_t infeed, double feed,
                                  const TXString& machiningKind, bool calibrate);
    NCAbstrakteHorizontaleBohrung(const NCAbstrakteHorizontaleBohrung&) = default;

    double GetZ() const { return fZ; }
    // The effective side; 0 before preparation.
    int32_t GetSide() const { return fEffectiveSide; }
    double GetAngle() const { return fAngle; }
    double GetDirectionAngle() const { return fDirectionAngle; }
    double GetResidualAngle() const { return fResidualAngle; }
    bool IsAxisParallel() const;

    int32_t GetSurface() const override;
    void ComputeGeometry(NCTemplate& tmpl) override;

private:
    double fZ;
    int32_t fSideGiven;
    double fAngle;
    double fDirectionAngle;
    int32_t fEffectiveSide = 0;
    double fResidualAngle = 0;
};

// The quarter steps and the residual angle of an angle by the nearest side; the bounds are inclusive
// (within 1e-13) and the first matching range decides, so 45 stays on the lower quarter.
void ReduceToQuarter(double angle, int32_t& steps, double& residual);

class NCHorizontaleBohrung : public NCAbstrakteHorizontaleBohrung {
public:
    using NCAbstrakteHorizontaleBohrung::NCAbstrakteHorizontaleBohrung;
    NCHorizontaleBohrung(const NCHorizontaleBohrung&) = default;

    int32_t GetKindFlag() const override { return NCKind::kHorizontalDrilling; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    std::unique_ptr<NCBearbeitungOutput> WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group) override;
};

class NCHorizontaleAnkoernung : public NCAbstrakteHorizontaleBohrung {
public:
    NCHorizontaleAnkoernung(const WorldPt& position, double diameter, double depth, double z, int32_t side,
                            double angle, const TXString& usage);
    NCHorizontaleAnkoernung(const NCHorizontaleAnkoernung&) = default;

    int32_t GetKindFlag() const override { return NCKind::kHorizontalCentrePunch; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override;
};

class NCVertikaleBohrung : public NCBohrBearbeitung {
public:
    NCVertikaleBohrung(double x, double y, double diameter, double depth, const TXString& usage, int16_t infeed,
                       double feed, const TXString& machiningKind, bool calibrate, const TXString& articleNumber);
    NCVertikaleBohrung(const NCVertikaleBohrung&) = default;

    int32_t GetKindFlag() const override { return NCKind::kVerticalDrilling; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate&) override {}
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    std::unique_ptr<NCBearbeitungOutput> WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group) override;
};

class NCVertikaleAnkoernung : public NCBohrBearbeitung {
public:
    NCVertikaleAnkoernung(double x, double y, double diameter, double depth, const TXString& usage,
                          const TXString& articleNumber);
    NCVertikaleAnkoernung(const NCVertikaleAnkoernung&) = default;

    int32_t GetKindFlag() const override { return NCKind::kVerticalCentrePunch; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate&) override {}
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }
};
