/*
 * Describes four machinings that run along a reference line, all built on the common line tool
 * base. The groove and the rabbet keep fields of their own on top of it: an angle and the
 * insertion data, and for the groove also the offset and the alignment. The chamfer and the mitre
 * add no fields, so their whole state lies in the base. A machining is duplicated through Clone,
 * which uses the defaulted copy constructor, and turned into program output through Write, which
 * takes the template and a sort group.
 */
#pragma once
// The line tools: groove, rabbet, chamfer and mitre given as a path beside a reference line. Grooves and
// rabbets carry the data of a strip that starts or ends inside the board; chamfers and mitres take their
// depth from the width and the tool angle.

#include "LWNCBoards/machinings/NCInsertionData.h"
#include "LWNCBoards/machinings/NCLinienWerkzeugBase.h"

class NCLinienNut : public NCLinienWerkzeugBase {
public:
    // Alignment 1 or 2: the strip's far or near edge at the offset.
    NCLinienNut(const WorldPt& position, double length, double angle, double width, double depth, double offset,
                int32_t side, int32_t alignment, const TXString& toolID, double grooveAngle, bool reversed,
                const NCInsertionData& insertion);
    // Clone relies on this copy, so a new field is carried into clones without further code as
    // long as it can be copied itself.
    NCLinienNut(const NCLinienNut&) = default;

    double GetOffset() const { return fOffset; }
    int32_t GetAlignment() const { return fAlignment; }
    double GetGrooveAngle() const { return fGrooveAngle; }
    // Handed out by value, so a caller that changes the result does not change the groove.
    NCInsertionData GetInsertionData() const { return fInsertion; }
    bool HasStoppedEnd() const { return fInsertion.HasStoppedEnd(); }

    bool IsKind(const TXString& kindName) const override { return kindName == "GROOVE"; }
    int32_t GetKindFlag() const override { return NCKind::kLineGroove; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCLinienNut>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    // Of the four line tools here the groove alone overrides this, as it alone stores an offset
    // and an alignment.
    double GetCenterOffset() const override;

private:
    double fOffset;
    int32_t fAlignment;
    double fGrooveAngle;
    NCInsertionData fInsertion;
};

class NCLinienFalz : public NCLinienWerkzeugBase {
public:
    // The side follows directly on the depth, where the groove expects its offset first.
    NCLinienFalz(const WorldPt& position, double length, double angle, double width, double depth, int32_t side,
                 const TXString& toolID, double rabbetAngle, bool reversed, const NCInsertionData& insertion);
    NCLinienFalz(const NCLinienFalz&) = default;

    double GetRabbetAngle() const { return fRabbetAngle; }
    NCInsertionData GetInsertionData() const { return fInsertion; }
    bool HasStoppedEnd() const { return fInsertion.HasStoppedEnd(); }

    bool IsKind(const TXString& kindName) const override { return kindName == "REBATE"; }
    int32_t GetKindFlag() const override { return NCKind::kLineRebate; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCLinienFalz>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;

private:
    double fRabbetAngle;
    NCInsertionData fInsertion;
};

class NCLinienFase : public NCLinienWerkzeugBase {
public:
    // The fifth value is the tool angle, in the place where the groove and the rabbet take a
    // depth. Both are doubles, so the compiler does not notice a depth passed here.
    NCLinienFase(const WorldPt& position, double length, double angle, double width, double toolAngle, int32_t side,
                 const TXString& toolID, bool reversed);
    NCLinienFase(const NCLinienFase&) = default;

    bool IsKind(const TXString& kindName) const override { return kindName == "CHAMFER"; }
    int32_t GetKindFlag() const override { return NCKind::kLineChamfer; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCLinienFase>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
};

class NCLinienGehrung : public NCLinienWerkzeugBase {
public:
    NCLinienGehrung(const WorldPt& position, double length, double angle, double width, double toolAngle,
                    int32_t side, const TXString& toolID, bool reversed);
    NCLinienGehrung(const NCLinienGehrung&) = default;

    bool IsKind(const TXString& kindName) const override { return kindName == "MITRE"; }
    int32_t GetKindFlag() const override { return NCKind::kLineMitre; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCLinienGehrung>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
};
