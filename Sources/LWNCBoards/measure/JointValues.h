#pragma once
// The catalogue values the joint routines read from fitting records: connectors, connector dowels,
// wooden pins, shelf studs and mounting plates keep them in the record's numbered fields.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "LWNCBoards/measure/JointDrilling.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/WorldGeometry.h"

namespace JointValues {

constexpr double kPi = 3.14159265358979323846;

constexpr int16_t kConnectorKind = 0;
constexpr int16_t kSliderKind = 1;
constexpr int16_t kHingeKind = 2;
constexpr int16_t kShelfStudKind = 3;
constexpr int16_t kDowelKind = 6;
constexpr int16_t kMountingPlateKind = 9;
constexpr int16_t kPinKind = 16;
constexpr int16_t kLevellerKind = 20;

// The face of a partition whose division code (entry i, 1 to 4) a joint at its end takes: 'l' or 'r'; any
// other code reads as the left face for the first board's ends (1, 2) and the right for the second's.
inline char PartitionJointFace(int32_t code, int i) { return code == 'l' || code == 'r' ? char(code) : i <= 2 ? 'l' : 'r'; }

// Connector (kind 0).
inline double DrillDiameter(const FittingRecord& r) { return r.GetD21(); }
inline double DrillDiameter2(const FittingRecord& r) { return r.GetD22(); }
inline double DrillDepth(const FittingRecord& r) { return r.GetD23(); }
inline double DrillDepth2(const FittingRecord& r) { return r.GetD24(); }
inline double DrillSpacing(const FittingRecord& r) { return r.GetD20(); }

// Connector dowel (kind 6), the connector's companion, as the dowel catalogue fills it: its connector
// distance, its length, and the diameter and depth of its drilling in the face it enters.
inline double ConnectorSpacing(const FittingRecord& r) { return r.GetD15(); }
inline double BoltLength(const FittingRecord& r) { return r.GetD30(); }
inline double BoltDiameter(const FittingRecord& r) { return r.GetD26(); }
inline double BoltDepth(const FittingRecord& r) { return r.GetD25(); }
// The value the connector object carries as the bolt's position: its connector distance.
inline double BoltPositionValue(const FittingRecord& r) { return r.GetD15(); }
// A dowel whose variant code is set and not '0' is made for joints at an angle.
inline bool IsAngledBolt(const FittingRecord* bolt)
{
    const char variant = bolt ? bolt->GetC3() : 0;
    return variant != 0 && variant != '0';
}
// What an angled dowel's connector distance and length grow by across a joint turned by the angle
// (radians) from square, through a board of that thickness; 0 for any other dowel.
inline double AngledBoltAllowance(const FittingRecord* bolt, double angle, double thickness)
{
    return IsAngledBolt(bolt) ? std::tan(angle) * thickness / 2 : 0;
}

// A one-piece connector: its dowel's flag letter '1' or its socket's flag word set. The placement then
// puts no bolt or socket of its own: the board the set enters takes the connector's drilling.
inline bool HasConnectorFlag(const FittingRecord* companion)
{
    if (!companion)
        return false;
    return companion->GetFittingKind() == 8 ? companion->GetF1() != 0 : companion->GetC3() == '1';
}

// Wooden pin (kind 16): the catalogue's diameter, the pin presets' drill depths.
inline double PinDiameter(const FittingRecord& r) { return r.GetPinDimensionA(); }
inline double PinSideDepth(const FittingRecord& r) { return r.GetSideDrillDepth(); }
inline double PinEndDepth(const FittingRecord& r) { return r.GetEndDrillDepth(); }

// Shelf stud (kind 3): records past version 211 carry their own diameter.
inline bool HasShelfStudDiameter(const FittingRecord& r) { return r.GetVersion() > 211; }
inline double ShelfStudDiameter(const FittingRecord& r) { return r.GetD20(); }

// Mounting plate (kind 9).
inline double PlateDrillDiameter(const FittingRecord& r) { return r.GetD6(); }
inline double PlateHoleSpacing(const FittingRecord& r) { return r.GetD24(); }
inline double PlateDrillDepth(const FittingRecord& r) { return r.GetD23(); }
inline bool IsCrossPlate(const FittingRecord& r) { return r.GetC3() == 'K'; }
// Its height and width in the catalogue.
inline double PlateDimension1(const FittingRecord& r) { return r.GetD21(); }
inline double PlateDimension2(const FittingRecord& r) { return r.GetPlateDimension2(); }

// The drilling data of a contact's joint end on a bottom, top, shelf or partition: at an end joint a
// connector drills its own holes (its bolt's length as the routine takes it) and a pin its end; then every
// value a record gives beyond the part falls back to the hole row's diameter or the default depth.
inline void EndJointDrillValues(const FittingRecord& fitting, const FittingRecord* companion, bool endJoint,
                                double companionBoltLength, const WorldPt3& size, double holeDiameter,
                                double holeDepth, double& diameter, double& diameter2, double& depth,
                                double& depth2, double& drillSpacing, double& connectorSpacing,
                                double& boltLength, double& boltDiameter)
{
    if (endJoint) {
        if (fitting.GetFittingKind() == kConnectorKind) {
            diameter = DrillDiameter(fitting);
            diameter2 = DrillDiameter2(fitting);
            depth = DrillDepth(fitting);
            depth2 = DrillDepth2(fitting);
            drillSpacing = DrillSpacing(fitting);
            if (companion) {
                connectorSpacing = ConnectorSpacing(*companion);
                boltLength = companionBoltLength;
                boltDiameter = BoltDiameter(*companion);
            }
        } else if (fitting.GetFittingKind() == kPinKind) {
            diameter = 0;
            boltDiameter = PinDiameter(fitting);
            boltLength = PinEndDepth(fitting);
        }
    }
    ReplaceIfBeyondPart(diameter, size, holeDiameter);
    ReplaceIfBeyondPart(diameter2, size, 0);
    ReplaceIfBeyondPart(depth, size, holeDepth);
    ReplaceIfBeyondPart(depth2, size, 0);
    ReplaceIfBeyondPart(boltLength, size, holeDepth);
    ReplaceIfBeyondPart(boltDiameter, size, holeDiameter);
}

// Plinth leveller (kind 20): the name of its drilling pattern.
inline TXString LevellerPatternText(const FittingRecord& r) { return r.GetPlateText(); }

// The drillings of one contact along the joint: each position's offset from the start (>= 0) or from
// the end (< 0) of the run, which advances in x or in y.
struct JointRun {
    WorldPt start, end;
    bool alongY = false;
    bool reversed = false;
    std::vector<double> offsets;

    double From() const { return alongY ? start.y : start.x; }
    double To() const { return alongY ? end.y : end.x; }
    // A run measured from the board's far end is walked from its near end with the positions mirrored.
    void Order()
    {
        if (To() < From()) {
            std::swap(start, end);
            reversed = !reversed;
        }
    }
    // The position after the k-th: from the end for a negative offset, else from the start.
    WorldPt Next(size_t k) const
    {
        const double d = k + 1 < offsets.size() ? offsets[k + 1] : 0;
        WorldPt p = d < 0 ? end : start;
        (alongY ? p.y : p.x) += d;
        return p;
    }
};

}  // namespace JointValues
