#pragma once
// The cabinet unit as the geometry kernel's side board unit. An adapter rather than a base class of the
// unit: the unit stays a plain class, so the base, which calls it, needs none of its type information.

#include "bodies/ISideBoardUnit.h"
#include "model/unit/CabinetUnit.h"

class CabinetSideBoardUnit final : public ISideBoardUnit {
public:
    explicit CabinetSideBoardUnit(const CabinetUnit& unit) : fUnit(unit) {}

    bool HasPlinth() const override { return fUnit.HasPlinth(); }
    double GetPlinthHeight() const override { return fUnit.GetPlinthHeight(); }
    double GetPlinthNotchFront() const override { return fUnit.GetPlinthNotchFront(); }
    double GetPlinthNotchBack() const override { return fUnit.GetPlinthNotchBack(); }
    double GetPlinthNotchFrontHeight() const override { return fUnit.GetPlinthNotchFrontHeight(); }
    double GetPlinthNotchBackHeight() const override { return fUnit.GetPlinthNotchBackHeight(); }
    int16_t GetPolygonKind() const override { return fUnit.GetPolygonKind(); }
    bool HasSidesToBottom() const override { return fUnit.HasSidesToBottom(); }
    double GetTopClosureThickness() const override { return fUnit.GetTopClosureThickness(); }
    char GetCornerJointKind(char letter) const override { return fUnit.GetCornerJointKind(letter); }
    void CollectFrontTreeNotches(SideNotchList& list, bool front, double subtrahend,
                                 double topAllowance) const override
    {
        fUnit.CollectFrontTreeNotches(list, front, subtrahend, topAllowance);
    }
    bool GetFrontNodeTerminationKind(int32_t id, int32_t& kind) const override
    {
        return fUnit.GetFrontNodeTerminationKind(id, kind);
    }

private:
    const CabinetUnit& fUnit;
};
