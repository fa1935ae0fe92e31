#pragma once
// A board frame: an axis-parallel rectangle on the board, given by two corners, that the machine
// template writes as a positioning frame.

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCPositionsrahmen : public NCBearbeitung {
public:
    // The position is the smaller corner; the corners stay as given until prepared.
    NCPositionsrahmen(double x1, double y1, double x2, double y2, const TXString& teileName);
    NCPositionsrahmen(const NCPositionsrahmen&) = default;

    double GetX1() const { return fX1; }
    double GetX2() const { return fX2; }
    double GetY1() const { return fY1; }
    double GetY2() const { return fY2; }
    double GetBreite() const { return fBreite; }
    double GetHoehe() const { return fHoehe; }
    double GetMachineX1() const { return GetEdgeStopX() + fX1; }
    double GetMachineY1() const { return GetEdgeStopY() + fY1; }
    double GetMachineX2() const { return GetEdgeStopX() + fX2; }
    double GetMachineY2() const { return GetEdgeStopY() + fY2; }
    const TXString& GetTeileName() const { return fTeileName; }

    bool IsKind(const TXString& kindName) const override { return kindName == "BOARDFRAME"; }
    int32_t GetKindFlag() const override { return NCKind::kBoardFrame; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    // The corners follow the final position: mirrored to the part origin and shifted by the edge stop.
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches&) const override { return true; }
    // Turns the position, then sets the corners around it; a quarter turn exchanges width and height.
    void Rotate(NCTemplate& tmpl, double angle) override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    double fX1;
    double fX2;
    double fY1;
    double fY2;
    double fBreite;
    double fHoehe;
    TXString fTeileName;
};
