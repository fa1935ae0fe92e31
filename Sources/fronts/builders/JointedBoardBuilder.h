#pragma once
// One board of a box of up to six boards: the slab of the board's thickness against one side of the
// enclosing body, its four ends cut to the boards it meets by their joint codes ('I' set in between,
// 'M' mitred, 'P' running through; any other code counts as 'P'), with its cutting-list record. The board
// part builder makes one per board part on its jointed path and keeps it until its next part.
//
// Sides: 0 top, 1 bottom, 2 left, 3 right, 4 front, 5 back; side k is face k of the body.

#include <cstdint>

#include "bodies/BoxBody.h"
#include "bodies/Segment3D.h"
#include "core/text/SideCodes.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/MCObjectHandle.h"

class JointedBoardBuilder {
public:
    static constexpr int kPieceSlots = 6;
    static constexpr int kMaxPieceCount = 3;

    JointedBoardBuilder();
    ~JointedBoardBuilder() = default;

    void SetUp(const BoxBody& source, const SideCodes& codes, const BoundaryThicknesses& thicknesses,
               const CuttingListInfo& record);
    // Piece 0 and record 0; mode is the face offset mode of the slab.
    void Build(int mode, int side);
    // Piece 0 about the axis from the segment's start to its end, by the angle in degrees.
    void RotatePiece(const Segment3D& axis, double angle);

    // Indices outside 0 to 5: an empty body, a null address, a default record; setters ignore them.
    BoxBody GetPiece(int i) const { return IsSlot(i) ? fPieces[i] : BoxBody(); }
    void SetPiece(int i, const BoxBody& body);
    int GetPieceCount() const { return fPieceCount >= 0 && fPieceCount <= kMaxPieceCount ? fPieceCount : 0; }
    void SetPieceCount(int n) { fPieceCount = n >= 0 && n <= kMaxPieceCount ? n : 0; }
    CuttingListInfo* GetCuttingListInfo(int i) { return IsSlot(i) ? &fRecords[i] : nullptr; }
    CuttingListInfo CopyCuttingListInfo(int i) const { return IsSlot(i) ? fRecords[i] : CuttingListInfo(); }
    void SetCuttingListInfo(int i, const CuttingListInfo& record);
    void SetAllCuttingListInfos(const CuttingListInfo& record);
    MCObjectHandle GetHostObject() const { return fHostObject; }
    void SetHostObject(MCObjectHandle h) { fHostObject = h; }

    // The four ends of a board against that side; any other side does nothing.
    static void ApplyJoints(int side, const SideCodes& codes, const BoundaryThicknesses& thicknesses, BoxBody& board);
    void ApplyJoints(int side, const SideCodes& codes, BoxBody& board) const
    {
        ApplyJoints(side, codes, fThicknesses, board);
    }
    void ApplyJointsTop(const SideCodes& codes, BoxBody& board) const { ApplyJoints(0, codes, board); }
    void ApplyJointsBottom(const SideCodes& codes, BoxBody& board) const { ApplyJoints(1, codes, board); }
    void ApplyJointsLeft(const SideCodes& codes, BoxBody& board) const { ApplyJoints(2, codes, board); }
    void ApplyJointsRight(const SideCodes& codes, BoxBody& board) const { ApplyJoints(3, codes, board); }
    void ApplyJointsFront(const SideCodes& codes, BoxBody& board) const { ApplyJoints(4, codes, board); }
    void ApplyJointsBack(const SideCodes& codes, BoxBody& board) const { ApplyJoints(5, codes, board); }

private:
    static bool IsSlot(int i) { return i >= 0 && i < kPieceSlots; }

    BoundaryThicknesses fThicknesses;
    SideCodes fCodes{SideCodes::kAbsent};
    BoxBody fSource;
    int32_t fPieceCount = 0;
    BoxBody fPieces[kPieceSlots];
    CuttingListInfo fRecords[kPieceSlots];
    MCObjectHandle fHostObject = nullptr;
};
