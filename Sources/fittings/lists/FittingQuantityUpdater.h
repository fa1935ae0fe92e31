#pragma once
// Recounts the connectors and dowels of a unit's carcass joints (components -1 to -4, along the depth)
// and of its back (component -5, along the width or, on the sides 'n' and 'o', the height) for new
// dimensions: each one's positions text decides how many of its pieces a length takes.

#include <cstdint>

class CabinetUnit;
class UnitFittingsList;

class FittingQuantityUpdater {
public:
    void SetUnit(CabinetUnit* unit);
    void SetSize(double width, double height, double depth);
    void Run();

private:
    void UpdateComponent(int32_t componentId, double firstLength, double secondLength);

    CabinetUnit* fUnit = nullptr;
    UnitFittingsList* fFittings = nullptr;
    double fWidth = 0;
    double fHeight = 0;
    double fDepth = 0;
};
