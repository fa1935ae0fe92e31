#pragma once
// What the connector and pin routines of partitions, backs and nailers share: the drilling data of a
// record, the connector object and the once-per-point registration with the part.

#include "LWNCBoards/measure/JointDrilling.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class FittingRecord;
class MeasureKM;

// The values of one connector object.
struct ConnectorObjectValues {
    WorldPt at;
    double angle = 0;
    double diameter = 0, diameter2 = 0, depth = 0, depth2 = 0, drillSpacing = 0;
    // 1 left, 2 right, 3 top, 4 bottom.
    int boltPosition = 0;
    double connectorSpacing = 0, boltLength = 0, boltDiameter = 0;
    double positionZ = 0;
    bool dimensioned = false;
    bool showDistanceX = false;
    double distanceX = 0;
    bool showDistanceY = false;
    // The y dimension takes the board's next running offset, below for a connector in the board's first
    // half (twice its x short of the board's length), above otherwise.
    bool staggerY = false;
    double twiceX = 0, boardLength = 0;
    bool positionClass = false;
    TXString article, boltArticle;
};

// The drilling data of one half of a joint (edge half: the drilling into the board's end), from the
// catalogue values of the record and of its bolt.
void FillConnectorDrillData(JointDrillData& data, const FittingRecord* fitting, const FittingRecord* companion,
                            bool edgeHalf);
// Both given and naming the same article (case ignored).
bool SameArticle(const FittingRecord* a, const FittingRecord* b);
// A connector object in the workpiece group; null when the host refuses it.
MCObjectHandle CreateConnectorObject(MeasureKM& m, const ConnectorObjectValues& values);
// False when the point with that code was made on the part already.
bool RegisterJointPoint(MeasureKM& m, const WorldPt3& point, int32_t code);
// The pieces of a back's or nailer's record along its edge with the carcass board named by the letter
// ('b', 't', 'n', 'o'), at the given distance across the edge: contacts in the collect pass, drillings or
// connector objects in the create pass. 0, or -1 for another letter.
int DrillEdgeJoint(MeasureKM& m, const FittingRecord& fitting, const FittingRecord* companion, bool collect,
                   char letter, double across, double positionZ, double angle, bool connector,
                   ConnectorObjectValues values);
