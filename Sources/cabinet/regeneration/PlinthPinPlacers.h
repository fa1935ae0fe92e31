#pragma once
// The wooden-pin drillings of a built plinth: a drilling record and a pin symbol per pin. The corner placer
// joins plinth pieces (corners and centre supports, pin fitting of side 'i'); the side placer joins the
// plinth with carcass sides that reach the floor and with the dividers that split it (side 'f').

#include <cstdint>

#include "bodies/EdgeLine3D.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class CADObject;
class Extended2DPoly;
class FittingRecord;
class PlinthRecord;

class PlinthPinPlacer {
public:
    // Joint codes stored in the drilling records.
    enum : int32_t {
        kFrontLeft = 1, kFrontRight = 2, kBackLeft = 3, kBackRight = 4,
        kSupportFront = 102, kSupportBack = 104,
        kFrontSegmentLeft = 11, kFrontSegmentRight = 12, kBackSegmentLeft = 13, kBackSegmentRight = 14,
    };
    static constexpr uint32_t kDrillingCode = MakeTag('D', 'U', 'E', 'B');
    static constexpr int16_t kDrillingKind = 16;

    virtual ~PlinthPinPlacer() = default;
    // Whether the unit has the placer's pin fitting (looked up on every call).
    bool HasPin() const;
    virtual void Run(Extended2DPoly* outline, const CADObject& parent) = 0;

    // ---- joint-code tests, also read by the NC measurement ----
    // The record's corner code of a corner joint (1 front-left ... 4 back-right); 0 for other joints.
    static int16_t CornerCodeOfJoint(const PlinthRecord& record, int32_t joint);
    static bool IsCentreJoint(int32_t joint) { return joint == kSupportFront || joint == kSupportBack; }
    static bool IsCornerCode2Or3(const PlinthRecord& record, int32_t joint)
    {
        const int16_t c = CornerCodeOfJoint(record, joint);
        return c == 2 || c == 3;
    }
    // Offset across a joint: half the root of |A - B|² - t², 0 where t exceeds the joint.
    static double JointOffset(double squaredDistance, double thickness);

    int GetPinsPlaced() const { return fPinsPlaced; }

protected:
    PlinthPinPlacer(CabinetUnit* unit, char side);
    const FittingRecord* FindPin() const;
    // The pin symbol made present in the document; empty when it cannot be.
    bool PreparePinSymbol();
    virtual bool IsRightJoint(int32_t joint) const { return joint == kFrontRight || joint == kBackRight; }
    virtual bool IsFrontJoint(int32_t joint) const { return joint == kFrontLeft || joint == kFrontRight || joint == kSupportFront; }
    // The turn of the pins of a joint (degrees) and the thickness across it, from the direction vectors of
    // the last point query.
    virtual double JointTurn(int32_t joint) const = 0;
    virtual double JointThickness(int32_t joint, WorldPt3& direction) const = 0;
    virtual void SetPartKinds(int32_t joint, int16_t& item, int16_t& face) const = 0;
    virtual bool IsSecondEnd(int32_t) const { return false; }
    // The pins along one joint, into the parent.
    void PlaceJoint(const EdgeLine3D& a, const EdgeLine3D& b, int32_t joint, MCObjectHandle parent);

    CabinetUnit* fUnit;
    char fSide;
    const FittingRecord* fPin = nullptr;
    MCObjectHandle fPinSymbol = nullptr;
    int32_t fRotationMode = 0;
    // The four direction vectors of the last point-at-height query, in the drawing's frame.
    WorldPt3 fDirections[4];
    int fPinsPlaced = 0;
};

class PlinthCornerPinPlacer : public PlinthPinPlacer {
public:
    explicit PlinthCornerPinPlacer(CabinetUnit* unit) : PlinthPinPlacer(unit, 'i') {}
    void Run(Extended2DPoly* outline, const CADObject& parent) override;

protected:
    double JointTurn(int32_t joint) const override;
    double JointThickness(int32_t joint, WorldPt3& direction) const override;
    void SetPartKinds(int32_t joint, int16_t& item, int16_t& face) const override;
};

class PlinthSidePinPlacer : public PlinthPinPlacer {
public:
    explicit PlinthSidePinPlacer(CabinetUnit* unit) : PlinthPinPlacer(unit, 'f') {}
    void Run(Extended2DPoly* outline, const CADObject& parent) override;
    // Front joints of a full kick panel pass under (in front of) the sides.
    bool IsUnderSides(int32_t joint) const;

protected:
    bool IsRightJoint(int32_t joint) const override
    {
        return PlinthPinPlacer::IsRightJoint(joint) || joint == kFrontSegmentRight || joint == kBackSegmentRight;
    }
    bool IsFrontJoint(int32_t joint) const override
    {
        return joint == kFrontLeft || joint == kFrontRight || joint == kFrontSegmentLeft || joint == kFrontSegmentRight;
    }
    double JointTurn(int32_t joint) const override;
    double JointThickness(int32_t joint, WorldPt3& direction) const override;
    void SetPartKinds(int32_t joint, int16_t& item, int16_t& face) const override;
    bool IsSecondEnd(int32_t joint) const override { return joint == kFrontSegmentRight || joint == kBackSegmentRight; }
};
