#pragma once
// A carcass connector: a face drilling, a bolt drilling into the edge and an optional pin drilling,
// placed by the edge side, distances and rotation. Written as a whole through the template's connector
// section when complete, else part by part; the program writer splits it into its face-and-bolt part and
// its pin part.

#include <cstdint>
#include <memory>

#include "LWNCBoards/machinings/NCBohrBearbeitung.h"

class NCVerbinder : public NCBohrBearbeitung {
public:
    // Edge sides.
    enum : int32_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

    NCVerbinder(const WorldPt& position, double faceDiameter, double faceDepth, double boltDistance, int32_t side,
                double boltDiameter, double boltDepth, double boltZ, bool withPin, double pinDiameter,
                double pinDepth, double pinDistance, double angle);
    // Built drillings are copied, never shared.
    NCVerbinder(const NCVerbinder& other);

    bool HasPin() const { return fMitZapfen; }
    double GetPinDiameter() const { return fZapfenDurchmesser; }
    double GetPinDepth() const { return fZapfenTiefe; }
    double GetPinDistance() const { return fZapfenAbstand; }
    double GetBoltDistance() const { return fBolzenAbstand; }
    int32_t GetSide() const { return fSeite; }
    double GetBoltDiameter() const { return fBolzenDurchmesser; }
    double GetBoltDepth() const { return fBolzenTiefe; }
    double GetBoltZ() const { return fBolzenZ; }
    bool IsBuilt() const { return fGebaut; }
    double GetAngle() const { return fWinkel; }
    double GetDirectionAngle() const { return fRichtungswinkel; }
    const TXString& GetBoltArticleNumber() const { return fArtikelNrBolzen; }
    void SetBoltArticleNumber(const TXString& v) { fArtikelNrBolzen = v; }
    const NCBohrBearbeitung* GetFaceDrilling() const { return fFlaechenBohrung.get(); }
    const NCHorizontaleBohrung* GetBoltDrilling() const { return fBolzenBohrung.get(); }
    const NCVertikaleBohrung* GetPinDrilling() const { return fZapfenBohrung.get(); }
    // The face values are a centre punch, or the pin or the bolt has neither diameter nor depth.
    bool IsIncomplete() const;
    // The side after the rotation in quarter steps, and the surface of its horizontal group (0 for none).
    int32_t GetRotatedSide() const;
    int32_t GetRotatedSideSurface() const;

    int32_t GetKindFlag() const override { return NCKind::kConnector; }
    double GetToolValue(const NCSortGroup* group) const override;
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    // Builds the face, bolt and pin drillings; a second call replaces them.
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override;
    std::unique_ptr<NCBearbeitungOutput> WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group) override;
    // The connector part and, with a pin, the pin part.
    bool MakeGroupDrillings(std::vector<std::unique_ptr<NCBearbeitung>>& drillings) const override;
    virtual void WriteFaceDrilling(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out, bool& written);
    virtual void WritePinDrilling(NCTemplate& tmpl, const NCSortGroup* group, NCBearbeitungOutput& out, bool& written);

protected:
    std::unique_ptr<NCBearbeitungOutput> WriteParts(NCTemplate& tmpl, const NCSortGroup* group);
    // The offset of the bolt (or, opposite, of the pin) from the face drilling, turned and mirrored.
    WorldPt PlacedOffset(double dx, double dy) const;
    std::unique_ptr<NCVertikaleBohrung> MakePin() const;

private:
    bool fMitZapfen;
    double fZapfenDurchmesser;
    double fZapfenTiefe;
    double fZapfenAbstand;
    double fBolzenAbstand;
    int32_t fSeite;
    double fBolzenDurchmesser;
    double fBolzenTiefe;
    double fBolzenZ;
    bool fGebaut = false;
    std::unique_ptr<NCBohrBearbeitung> fFlaechenBohrung;
    std::unique_ptr<NCHorizontaleBohrung> fBolzenBohrung;
    std::unique_ptr<NCVertikaleBohrung> fZapfenBohrung;
    double fWinkel;
    double fRichtungswinkel = 0;
    TXString fArtikelNrBolzen;
};

// The face-and-bolt part of a split connector.
class NCVerbinderBohrung : public NCVerbinder {
public:
    explicit NCVerbinderBohrung(const NCVerbinder& connector) : NCVerbinder(connector) {}
    double GetToolValue(const NCSortGroup*) const override { return GetDiameter(); }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCVerbinderBohrung>(*this); }
    void WritePinDrilling(NCTemplate&, const NCSortGroup*, NCBearbeitungOutput&, bool&) override {}
};

// The pin part of a split connector.
class NCZapfenBohrung : public NCVerbinder {
public:
    explicit NCZapfenBohrung(const NCVerbinder& connector) : NCVerbinder(connector) {}
    double GetToolValue(const NCSortGroup*) const override { return GetPinDiameter(); }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCZapfenBohrung>(*this); }
    void WriteFaceDrilling(NCTemplate&, const NCSortGroup*, NCBearbeitungOutput&, bool&) override {}
};

// The parts of a built connector, with its values, workpiece, offsets and copies of its drillings.
std::unique_ptr<NCVerbinderBohrung> SplitConnectorPart(const NCVerbinder& connector);
std::unique_ptr<NCZapfenBohrung> SplitPinPart(const NCVerbinder& connector);
