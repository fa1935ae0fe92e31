#pragma once
// A fitting met while one board was measured (a drawer runner on a drawer, a connector on a shelf ...),
// kept with the ids of the boards at its ends so that the board at the other end makes its half of the
// joint in the create pass. The list lives for the whole run, over all units.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "hostobjects/records/FittingRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// Board ids at a joint: a front node id (0 and above) or one of these.
namespace BoardIds {
constexpr int32_t kLeftSide = -1;
constexpr int32_t kRightSide = -2;
constexpr int32_t kTop = -3;
constexpr int32_t kBottom = -4;
constexpr int32_t kNone = -99;
}  // namespace BoardIds

struct FittingContact {
    // The unit object the contact belongs to: board ids are the unit's own, every unit has a -1 left side.
    MCObjectHandle UnitObject = nullptr;
    MCObjectHandle BoardObject = nullptr;
    // Copies: the unit model a record lives in is loaded again for the next unit.
    std::shared_ptr<const FittingRecord> Fitting;
    std::shared_ptr<const FittingRecord> Companion;
    WorldPt StartPoint;
    WorldPt EndPoint;
    // The registering part's position code (0 top, 1 bottom, 2 left, 3 right) and second code (2 left).
    int32_t PartPosition = 0;
    int32_t PartSide = 0;
    int32_t PartKind = -1;
    bool OnPartition = false;
    bool PartitionSide = false;
    // The front node by id: the unit's nodes are built again when the unit is loaded for its next board.
    int32_t NodeId = -1;
    char HingeSide = 0;
    double Value = 0;
    double PartThickness = 0;
    WorldPt3 PartSize{0, 0, 0};
    // Where the recording board's front edge stands in the unit's depth (unset: not known).
    double BoardFrontDepth = 1e100;
    uint8_t LeftDone = 0;
    uint8_t RightDone = 0;
    char PartLetter = 0;
    bool HasAreas = false;
    WorldRect Area1, Area2;
    std::array<double, 4> Offsets{0, 0, 0, 0};
    TXString Label;
    WorldPt3 EdgePoint{0, 0, 0};
    int32_t LeftBoardId = BoardIds::kNone;
    int32_t RightBoardId = BoardIds::kNone;
    int32_t TopBoardId = BoardIds::kNone;
    int32_t BottomBoardId = BoardIds::kNone;
    const void* ReverseLink = nullptr;
    // Left by the board that ends at a partition for the partition's own measurement: the drilling's
    // offsets (Extra0), the board's machining name (Text1), the joint's area on a top or stretcher
    // (Area3, Flag172) or on a bottom (Area4, Flag173), and the body edge segment of the board.
    std::array<double, 2> Extra0{0, 0};
    TXString Text1;
    WorldRect Area3, Area4;
    bool Flag172 = false, Flag173 = false;
    float Float622 = 0, Float626 = 0;

    int32_t GetLeftBoardId() const { return LeftBoardId; }
    int32_t GetRightBoardId() const { return RightBoardId; }
    int32_t GetTopBoardId() const { return TopBoardId; }
    int32_t GetBottomBoardId() const { return BottomBoardId; }
    bool IsFromReverseSide() const { return ReverseLink != nullptr; }
    void SetReverseLink(const void* link) { ReverseLink = link; }
};

// Joint coordinates already dimensioned on a board: -1 when a nearly equal value is listed; otherwise
// the value is appended while there is room and the count answered (64 when full, the value dropped).
int32_t AddDimensionValue(std::array<double, 64>& values, int32_t& count, double value);
