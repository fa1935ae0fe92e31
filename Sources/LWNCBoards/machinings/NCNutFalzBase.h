/*
 * Adds insertion data to the tools given by an outline and splits them into two kinds, which
 * differ in kind name, flag, switch and template method. Both kinds inherit the one constructor
 * and the path computation of the base, so a change there reaches grooves and rabbets alike.
 */
#pragma once
// Grooves and rabbets given by their outline, with the data of a strip that starts or ends inside the
// board.

#include "LWNCBoards/machinings/NCInsertionData.h"
#include "LWNCBoards/machinings/NCNichtLinienWerkzeugBase.h"

class NCNutFalzBase : public NCNichtLinienWerkzeugBase {
public:
    NCNutFalzBase(const WorldPt& position, double width, double depth, std::vector<WorldPt> outline, double angle,
                  const NCInsertionData& insertion);
    NCNutFalzBase(const NCNutFalzBase&) = default;

    // Decides between the plain and the inserted section.
    bool HasStoppedEnd() const { return fInsertion.HasStoppedEnd(); }
    // A copy, so changing the result does not change the machining.
    NCInsertionData GetInsertionData() const { return fInsertion; }

private:
    // Set by the constructor alone; this class offers no way to change it later.
    NCInsertionData fInsertion;
};

class NCNut : public NCNutFalzBase {
public:
    using NCNutFalzBase::NCNutFalzBase;
    NCNut(const NCNut&) = default;

    bool IsKind(const TXString& kindName) const override { return kindName == "GROOVE"; }
    int32_t GetKindFlag() const override { return NCKind::kGroove; }
    // The copy constructor takes the computed path along with the outline, so a clone is as far
    // prepared as its source.
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCNut>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
};

class NCFalz : public NCNutFalzBase {
public:
    using NCNutFalzBase::NCNutFalzBase;
    NCFalz(const NCFalz&) = default;

    bool IsKind(const TXString& kindName) const override { return kindName == "REBATE"; }
    int32_t GetKindFlag() const override { return NCKind::kRebate; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCFalz>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
};
