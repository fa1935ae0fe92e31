#pragma once
// A concealed hinge cup: the cup drilling and two dowel or screw drillings beside it, placed by the
// hinge's edge side, spacing, distance and rotation. A regular hinge is written whole through the
// template's hinge section when it has one, else drilling by drilling. The program writer splits a hinge
// into its cup part and its dowel part, each with its own tool value.

#include <cstdint>
#include <memory>

#include "LWNCBoards/machinings/NCBohrBearbeitung.h"

class NCTopfBohrung;
class NCTopfDuebelBohrung;

class NCTopf : public NCBohrBearbeitung {
public:
    // Edge sides.
    enum : int32_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
    // What was built for a drilling.
    enum : int32_t { kNothing = 0, kCentrePunch = 1, kDrilling = 2 };

    NCTopf(const WorldPt& position, double cupDiameter, double cupDepth, int32_t duebelPosition, bool mitDuebel,
           double duebD, double duebZ, double dueb2, double dueb1, const TXString& articleNumber, double winkel);
    // Built drillings are copied, never shared.
    NCTopf(const NCTopf& other);

    int32_t GetTopfModus() const { return fTopfModus; }
    int32_t GetDuebel1Modus() const { return fDuebel1Modus; }
    int32_t GetDuebel2Modus() const { return fDuebel2Modus; }
    bool GetMitDuebel() const { return fMitDuebel; }
    double GetDuebD() const { return fDuebD; }
    double GetDuebZ() const { return fDuebZ; }
    double GetDueb1() const { return fDueb1; }
    double GetDueb2() const { return fDueb2; }
    int32_t GetDuebelPosition() const { return fDuebelPosition; }
    double GetWinkel() const { return fWinkel; }
    double GetRichtungswinkel() const { return fRichtungswinkel; }
    const NCBohrBearbeitung* GetTopfBohrung() const { return fTopfBohrung.get(); }
    const NCBohrBearbeitung* GetDuebel1() const { return fDuebel1.get(); }
    const NCBohrBearbeitung* GetDuebel2() const { return fDuebel2.get(); }
    // "Links", "Oben", "Rechts", "Unten"; empty for any other side.
    TXString GetDuebelPositionText() const;
    // Rotated by a multiple of 90 degrees, with dowels, and all three built as drillings.
    bool IsRegular() const;
    // The parts the program writer writes in place of the hinge (owned by the caller); null when the
    // hinge gives no such drilling.
    std::unique_ptr<NCTopfBohrung> MakeCupDrilling() const;
    std::unique_ptr<NCTopfDuebelBohrung> MakeDowelDrilling() const;
    // A group writes the cup and dowel drillings in place of the hinge; a hinge without them writes nothing.
    bool MakeGroupDrillings(std::vector<std::unique_ptr<NCBearbeitung>>& drillings) const override;

    int32_t GetKindFlag() const override { return NCKind::kHingeCup; }
    // A new hinge from the raw position and the values; built drillings are not copied.
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    // Builds the three drillings and the direction; a second call replaces them.
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }
    std::unique_ptr<NCBearbeitungOutput> WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group) override;
    virtual void WriteCupDrilling(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out,
                                  bool& written);
    virtual void WriteDowelDrillings(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out,
                                     bool& written);

protected:
    std::unique_ptr<NCBearbeitungOutput> WriteDrillings(NCTemplate& tmpl, const NCSortGroup* group);
    void WriteOne(const NCBohrBearbeitung* drilling, int32_t mode, NCTemplate& tmpl, const NCSortGroup* group,
                  NCBearbeitungOutput& out, bool& written) const;

private:
    std::unique_ptr<NCBohrBearbeitung> BuildDrilling(const WorldPt& at, double diameter, double depth,
                                                     bool suppress, int32_t& mode) const;

    int32_t fTopfModus = kDrilling;
    int32_t fDuebel1Modus = kDrilling;
    int32_t fDuebel2Modus = kDrilling;
    bool fMitDuebel;
    double fDuebD;
    double fDuebZ;
    double fDueb1;
    double fDueb2;
    int32_t fDuebelPosition;
    std::unique_ptr<NCBohrBearbeitung> fTopfBohrung;
    std::unique_ptr<NCBohrBearbeitung> fDuebel1;
    std::unique_ptr<NCBohrBearbeitung> fDuebel2;
    double fWinkel;
    double fRichtungswinkel = 0;
};

// The cup part of a split hinge.
class NCTopfBohrung : public NCTopf {
public:
    NCTopfBohrung(const WorldPt& position, double cupDiameter, double cupDepth, int32_t duebelPosition,
                  bool mitDuebel, double duebD, double duebZ, double dueb2, double dueb1,
                  const TXString& articleNumber)
        : NCTopf(position, cupDiameter, cupDepth, duebelPosition, mitDuebel, duebD, duebZ, dueb2, dueb1,
                 articleNumber, 0)
    {
    }
    explicit NCTopfBohrung(const NCTopf& hinge) : NCTopf(hinge) {}

    void WriteDowelDrillings(NCTemplate&, const NCSortGroup*, NCBearbeitungOutput&, bool&) override {}
};

// The dowel part of a split hinge; its tool is the dowel diameter.
class NCTopfDuebelBohrung : public NCTopf {
public:
    NCTopfDuebelBohrung(const WorldPt& position, double cupDiameter, double cupDepth, int32_t duebelPosition,
                        bool mitDuebel, double duebD, double duebZ, double dueb2, double dueb1,
                        const TXString& articleNumber)
        : NCTopf(position, cupDiameter, cupDepth, duebelPosition, mitDuebel, duebD, duebZ, dueb2, dueb1,
                 articleNumber, 0)
    {
    }
    explicit NCTopfDuebelBohrung(const NCTopf& hinge) : NCTopf(hinge) {}

    double GetToolValue(const NCSortGroup*) const override { return GetDuebD(); }
    // Nothing when the cup part writes the whole hinge.
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void WriteCupDrilling(NCTemplate&, const NCSortGroup*, NCBearbeitungOutput&, bool&) override {}
};

// The parts of a hinge, with its values, modes, workpiece, offsets and copies of its drillings.
std::unique_ptr<NCTopfBohrung> SplitCupPart(const NCTopf& hinge);
std::unique_ptr<NCTopfDuebelBohrung> SplitDowelPart(const NCTopf& hinge);
