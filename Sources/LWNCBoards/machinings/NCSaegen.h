#pragma once
// A straight saw cut along a line, with scoring and cutting depths, feeds and a safety distance. The cut
// lies beside its reference line by its offset, not by half its width.

#include "LWNCBoards/machinings/NCLinienWerkzeugBase.h"

class NCSaegen : public NCLinienWerkzeugBase {
public:
    // Radius correction: 0 none, 1 left, 2 right.
    NCSaegen(const WorldPt& start, double length, double angle, double width, double depth, double toolAngle,
             int32_t radiuskorrektur, double vorritztiefe, double schnitttiefe, bool gegenlauf, double anfahrtstrecke,
             const TXString& toolID, double eintauchvorschub, double schneidvorschub, double ritzvorschub,
             const TXString& drehzahl, double versatz, int32_t side, bool reversed, bool werkzeugkorrektur,
             double sicherheitsabstand);
    NCSaegen(const NCSaegen&) = default;

    int32_t GetRadiuskorrektur() const { return fRadiuskorrektur; }
    double GetVorritztiefe() const { return fVorritztiefe; }
    double GetSchnitttiefe() const { return fSchnitttiefe; }
    bool GetGegenlauf() const { return fGegenlauf; }
    double GetAnfahrtstrecke() const { return fAnfahrtstrecke; }
    double GetEintauchvorschub() const { return fEintauchvorschub; }
    double GetSchneidvorschub() const { return fSchneidvorschub; }
    double GetRitzvorschub() const { return fRitzvorschub; }
    const TXString& GetDrehzahl() const { return fDrehzahl; }
    double GetVersatz() const { return fVersatz; }
    bool GetWerkzeugkorrektur() const { return fWerkzeugkorrektur; }
    double GetSicherheitsabstand() const { return fSicherheitsabstand; }

    bool IsKind(const TXString& kindName) const override { return kindName == "SAW"; }
    int32_t GetKindFlag() const override { return NCKind::kSaw; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCSaegen>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    // The offset to the left for side 1, to the right for side 2, none for any other side; negated when
    // reversed.
    double GetCenterOffset() const override;

private:
    int32_t fRadiuskorrektur;
    double fVorritztiefe;
    double fSchnitttiefe;
    bool fGegenlauf;
    double fAnfahrtstrecke;
    double fEintauchvorschub;
    double fSchneidvorschub;
    double fRitzvorschub;
    TXString fDrehzahl;
    double fVersatz;
    bool fWerkzeugkorrektur;
    double fSicherheitsabstand;
};
