#pragma once
// Rows of shelf-support holes on the drilling grid of a side part: walks the vertical edges of the body
// in grid steps, skips every position a fitting or another drilling occupies, draws one cylinder per free
// hole and writes one machining record (kind 19) per run of free holes.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class EdgeLine3D;
class MachiningRecord;

// Something on the side that a hole must not meet.
struct HoleRowBlocker {
    WorldPt3 position{0, 0, 0};
    WorldRect extent;
    // Only the rectangle test applies.
    uint8_t ignoreExtent = 0;
    int32_t kind = 0;
    // A drilling's record: parameter 0 its diameter, 1 its depth.
    const MachiningRecord* record = nullptr;
    // The reference height of kind 9.
    double value = 0;
    uint8_t isDrilling = 0;
};

// The unit's values the rows are laid out with.
struct HoleRowUnitValues {
    double gridSpacing = 32;
    double gridStartOffset = 9.5;
    double holeDiameter = 5;
    double holeDepth = 13;
    bool hasPlinth = false;
    int16_t polygonKind = 0;
    double plinthHeight = 0;
    bool hasPlinthHoleRow = false;
};

class HoleRowBuilder {
public:
    static constexpr int16_t kHoleRowKind = 19;

    HoleRowBuilder(const std::vector<HoleRowBlocker>& blockers, const HoleRowUnitValues& unit);

    // By position y, ascending; nearly equal heights compare equal.
    void SortBlockers();
    void SetRowSettings(int32_t itemNumber, uint8_t flag, MCObjectHandle parent, const WorldPt3& rowDirection);
    // The grid start above the unit's floor, by plinth and outline kind.
    double GetRowStartHeight() const;
    // The first hole's height above the body's lower end: in (0, spacing] when the start lies below it.
    double FirstHoleOffset(double bodyLowerEnd) const;
    bool IsPositionFree(const WorldPt3& position) const;
    // Holes along every vertical segment of the edge; a record and a group of cylinders per run.
    void LayoutHoles(const EdgeLine3D& edge);

    const std::vector<HoleRowBlocker>& GetBlockers() const { return fBlockers; }

private:
    void WriteRun(MCObjectHandle group, double length, const WorldPt3& direction) const;

    std::vector<HoleRowBlocker> fBlockers;
    HoleRowUnitValues fUnit;
    int32_t fItemNumber = 0;
    uint8_t fFlag = 0;
    MCObjectHandle fParent = nullptr;
    WorldPt3 fRowDirection;
};
