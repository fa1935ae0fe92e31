#pragma once
// A rectangular pocket of given length, width, depth and corner radius, laid along a direction from its
// start point (the middle of its first short side).

#include <array>

#include "LWNCBoards/machinings/NCBearbeitung.h"

struct NCRechtecktaschenDaten {
    double Laenge = 0;
    double Breite = 0;
    double Eckradius = 0;
    double Tiefe = 0;
    int32_t PathOverlap = 0;
    int32_t Zustellung = 0;
    TXString Werkzeug;
    double Winkel = 0;
    double WinkelRad = 0;
};

class NCRechtecktasche : public NCBearbeitung {
public:
    NCRechtecktasche(const WorldPt& start, const NCRechtecktaschenDaten& daten);
    NCRechtecktasche(const NCRechtecktasche&) = default;

    const NCRechtecktaschenDaten& GetDaten() const { return fDaten; }
    double GetLaenge() const { return fDaten.Laenge; }
    double GetBreite() const { return fDaten.Breite; }
    double GetEckradius() const { return fDaten.Eckradius; }
    double GetTiefe() const { return fDaten.Tiefe; }
    int32_t GetPathOverlap() const { return fDaten.PathOverlap; }
    int32_t GetZustellung() const { return fDaten.Zustellung; }
    const TXString& GetWerkzeug() const { return fDaten.Werkzeug; }
    double GetWinkel() const { return fDaten.Winkel; }
    double GetWinkelRad() const { return fDaten.WinkelRad; }
    // Corners 0 to 3 after preparation; (0, 0) outside.
    WorldPt GetCorner(int32_t i) const { return i >= 0 && i < 4 ? fCorners[size_t(i)] : WorldPt(0, 0); }
    double GetRichtungswinkel() const { return fRichtungswinkel; }
    double GetMiddleX() const;
    double GetMiddleY() const;
    double GetMachineMiddleX() const { return GetEdgeStopX() + GetMiddleX(); }
    double GetMachineMiddleY() const { return GetEdgeStopY() + GetMiddleY(); }

    bool IsKind(const TXString& kindName) const override { return kindName == "RECTANGULARPOCKET"; }
    int32_t GetKindFlag() const override { return NCKind::kRectangularPocket; }
    // A new pocket at the raw position with the same record.
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    // Corners and direction, renumbered for a mirrored part origin.
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    NCRechtecktaschenDaten fDaten;
    std::array<WorldPt, 4> fCorners{WorldPt(0, 0), WorldPt(0, 0), WorldPt(0, 0), WorldPt(0, 0)};
    double fRichtungswinkel = 0;
};
