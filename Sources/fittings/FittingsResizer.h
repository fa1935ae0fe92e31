#pragma once
// Makes a unit's fittings follow new dimensions: those of the components -1 to -4 the depth, those of
// component -5 the width and height. The fittings keep the positions computed for them when the unit was
// placed, so there is nothing to move yet.

class CabinetUnit;

class FittingsResizer {
public:
    FittingsResizer(CabinetUnit& unit, double width, double height, double depth);
};
