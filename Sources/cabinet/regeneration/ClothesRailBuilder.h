#pragma once
// The clothes rails of a unit's front compartments: a fitting of kind 13 becomes the rail rod spanning its
// compartment, one of kind 14 the rail's bearing symbol at both ends with the bearings' drillings on the
// boards that carry them. The mounting tests decide here, and for the rail dialog, whether a compartment
// can take bearings.

#include "fittings/hardware/ClothesRailBearingFit.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class FittingRecord;
class FrontAufteilungModel;
class FrontNode;

namespace clothes_rails {

// False for an empty name and for "IGNORE" in any letter case.
bool IsBearingNameSet(const TXString& name);
// The node exists and its outline is a rectangle.
bool IsRailCompartment(const FrontNode* node);
// Both supports, or the one the fitting's mounting asks for ('B' and 'T' the top, 'S' the sides).
bool CanPlaceBearings(const FittingRecord* fitting, CabinetUnit* unit, const FrontNode* node);

}  // namespace clothes_rails

class ClothesRailBuilder {
public:
    ClothesRailBuilder(CabinetUnit* unit, MCObjectHandle group) : fUnit(unit), fGroup(group) {}
    void SetModel(FrontAufteilungModel* model) { fModel = model; }
    // Every fitting of the unit, in list order: kind 13 a rod, kind 14 bearings.
    void Build();
    void BuildRod(FittingRecord& fitting);
    void PlaceBearings(FittingRecord& fitting);

private:
    FrontNode* Compartment(const FittingRecord& fitting) const;
    // The record goes into the placed instance, or into a group of its own when the symbol could not be placed.
    void AttachBearing(const FittingRecord& fitting, MCObjectHandle instance, const TransformMatrix& place,
                       MCObjectHandle board, int32_t id, int16_t item, char letter, bool flag, const TXString& name,
                       double height) const;

    CabinetUnit* fUnit;
    MCObjectHandle fGroup;
    FrontAufteilungModel* fModel = nullptr;
};
