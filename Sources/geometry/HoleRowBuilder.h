#pragma once
// Rows of shelf-support holes on the drilling grid of a side part: walks the vertical edges of the body
// in grid steps, skips every position a fitting or another drilling occupies, draws one cylinder per free
// hole and writes one machining record (kind 19) per run of free holes.

#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class BoxBody;
class EdgeLine3D;
class FittingRecord;
class MachiningRecord;

// Something on the side that a hole must not meet.
struct HoleRowBlocker {
    // A hole of a fitting (a runner's drilling pattern): position y its distance behind the front row,
    // position z its height, value the distance from it that a row hole keeps (the two radii).
    static constexpr int32_t kFittingHole = 12;
    // A board across the row: every hole whose centre lies between position z plus extent bottom and
    // position z plus extent top (any depth).
    static constexpr int32_t kBoardBand = 6;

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
    // A mounting plate snapped to the grid lies inside the grid's range.
    uint8_t inRange = 1;
    // A hinge mounting plate (kind 9): the fitting it stands for, its offset along the side and whether
    // its drilling takes the second code (a plate on the grid, whose holes of the row's size the row drills).
    const FittingRecord* fitting = nullptr;
    double plateOffset = 0;
    uint8_t secondCode = 0;
    // The packing the plate stands on, off the board toward the opening (a face frame's member reaches past it).
    double packing = 0;
    // The plate stands square to the door on a block cut to a side flaring outward in plan.
    uint8_t onSlantBlock = 0;
    // The wedge (degrees) the plate stands on, on a side leaning inward further than its hinge is made for.
    double wedge = 0;
};

// The cabinet unit's values the rows are laid out with. The unit lives above this layer: the unit model fills
// the record (GetHoleRowUnitValues) and the builder reads only the record.
struct HoleRowUnitValues {
    double gridSpacing = 32;
    double gridStartOffset = 9.5;
    // The carcass grid value stored after the start offset: the lift of a body not kept at its start.
    double gridSecondOffset = 0;
    double holeDiameter = 5;
    double holeDepth = 13;
    double frontDistance = 0;
    double backDistance = 0;
    bool backFromBack = false;
    bool hasPlinth = false;
    int16_t polygonKind = 0;
    double plinthHeight = 0;
    bool hasPlinthHoleRow = false;
    // The sides run down past the plinth to the floor.
    bool sidesToFloor = false;
    // A polygonal unit's outline drawn in a front or side view: the plinth lies inside it, as in the outline
    // of a unit sized overall, and the sides stand on it (drawn from the top it holds the carcass only).
    bool outlineHoldsPlinth = false;
    bool hasBack = false;
    int16_t backKind = 0;
    double backThickness = 0;
    double backDepthAllowance = 0;
    // 0: the body is fitted by its front and back faces.
    int32_t rotationMode = 0;
    // Points given with y as height and z as depth (a front division's boards): the holes are drawn with
    // z as height, as the boards are.
    bool frontTreeFrame = false;
    // The host class of the run groups; below 0 none.
    int32_t runClass = -1;
    // The unit's grid-position check for a start height, and the variant tried when it fails; unset ones
    // are skipped.
    std::function<bool(double)> checkGridPosition;
    std::function<bool(double)> checkGridPositionSecond;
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
    // Front and back of the row along the edge: the z of the front hole, the back inset times the z of the
    // edge's direction there, and the two distances. Adjustments shorten the distances where given.
    void GetSideRowDistances(const EdgeLine3D& edge, bool flag, double& frontPosition, double& backFactor,
                             double& frontDistance, double& backDistance, const double* frontAdjustment = nullptr,
                             const double* backAdjustment = nullptr) const;
    // Fits the body that carries the rows into the unit: lower end on the grid, front and back at the row
    // distances measured along edge 9 (lower front corner to the back). False, with the body unmoved, when
    // the first hole would lie above the body.
    bool PlaceRowOnBody(BoxBody& body, bool flag, bool keepStart, const double* frontAdjustment = nullptr,
                        const double* backAdjustment = nullptr) const;
    // The first hole's height above the body's lower end: in (0, spacing] when the start lies below it.
    double FirstHoleOffset(double bodyLowerEnd) const;
    // A hole of the row's own system: the row's diameter and no deeper than its holes.
    bool IsRowHole(double diameter, double depth) const;
    bool IsPositionFree(const WorldPt3& position) const;
    void AddBlocker(const HoleRowBlocker& blocker) { fBlockers.push_back(blocker); }
    // No hole whose centre lies from low to high along the row (a board's joint and its clearance).
    void KeepClear(double low, double high);
    // The depth of the front row's holes and the sign of the depth towards the back: fitting holes are
    // placed from it.
    void SetFrontRow(double depth, double towardsBack);
    // Holes along every vertical segment of the edge; a record and a group of cylinders per run.
    void LayoutHoles(const EdgeLine3D& edge);

    const std::vector<HoleRowBlocker>& GetBlockers() const { return fBlockers; }

private:
    void WriteRun(MCObjectHandle group, const WorldPt3& first, double length, const WorldPt3& direction) const;

    std::vector<HoleRowBlocker> fBlockers;
    HoleRowUnitValues fUnit;
    int32_t fItemNumber = 0;
    uint8_t fFlag = 0;
    MCObjectHandle fParent = nullptr;
    WorldPt3 fRowDirection;
    bool fFrontRowSet = false;
    double fFrontRowDepth = 0;
    double fTowardsBack = 1;
};
