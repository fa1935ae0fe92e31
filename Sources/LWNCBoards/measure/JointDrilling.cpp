/*
 * Collects one board's half of the carcass joints in a fixed table and puts it in drawing order. A
 * joint routine takes a blank entry from Next(), fills it (for a face drilling through
 * FillFaceJointEntry) and keeps it with Commit(); FinishJointDrillingTable then orders and marks
 * the lines. JointDrillData turns a fitting and its companion into the values of the face or the
 * edge half, on top of base values set beforehand. Entries hold the address of their fitting
 * contact, so the contacts must not move or go while the table is in use.
 */
#include "LWNCBoards/measure/JointDrilling.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/measure/FittingContact.h"
#include "LWNCBoards/measure/JointValues.h"
#include "core/files/LWLogger.h"
#include "hostobjects/records/FittingRecord.h"

JointDrillingTable::~JointDrillingTable()
{
    if (dropped > 0)
        LWLogger::Instance().AddFormatted("A board's joint drillings fill their table of %d: %d more positions are not drawn.",
                                          kCapacity, dropped);
}

JointDrilling& JointDrillingTable::Next()
{
    // Callers fill the entry without testing for room: past the capacity they write to fSpare,
    // which Commit() counts but does not keep. The reset clears what an earlier fill left in the
    // spare, or in a slot that was taken and not committed.
    JointDrilling& entry = count < kCapacity ? entries[size_t(count)] : fSpare;
    entry = JointDrilling{};
    return entry;
}

void JointDrillingTable::Commit()
{
    // With 515 commits count stops at 512 and dropped reaches 3, the number the destructor logs in
    // one message.
    if (count < kCapacity)
        ++count;
    else
        ++dropped;
}

void JointDrillData::Init(double d, double t)
{
    *this = JointDrillData{};
    SetBase(d, t);
}

void JointDrillData::SetBase(double d, double t)
{
    diameter = d;
    depth = t;
}

namespace {
// Where a connector dowel keeps the position of its bolt.
}  // namespace

bool JointDrillData::Fill(const FittingRecord* fitting, const FittingRecord* companion, bool edgeHalf)
{
    // Apart from the angle, only the fields that the fitting's kind supplies are overwritten. The
    // rest keep what Init or SetBase gave them, so those values must be set first.
    angle = edgeHalf ? 0 : 90;
    const bool same = fitting && companion && fitting->GetArticleId().EqualNoCase(companion->GetArticleId().view());
    if (!fitting)
        return same;
    switch (fitting->GetFittingKind()) {
    case 16:  // wooden pin: its hole in the face, its end in the edge
        if (edgeHalf) {
            boltValue = JointValues::PinDiameter(*fitting);
            boltLength = JointValues::PinEndDepth(*fitting);
            // The pin goes out as the bolt, so the edge half has no drilling diameter; depth keeps
            // its base value.
            diameter = 0;
        } else {
            diameter = JointValues::PinDiameter(*fitting);
            depth = JointValues::PinSideDepth(*fitting);
        }
        break;
    case 3:  // shelf stud
        if (JointValues::HasShelfStudDiameter(*fitting))
            diameter = JointValues::ShelfStudDiameter(*fitting);
        break;
    case 0:  // connector: its drilling in the edge half, the dowel's in the face half
        if (edgeHalf) {
            diameter = JointValues::DrillDiameter(*fitting);
            depth = JointValues::DrillDepth(*fitting);
            diameter2 = JointValues::DrillDiameter2(*fitting);
            depth2 = JointValues::DrillDepth2(*fitting);
            drillSpacing = JointValues::DrillSpacing(*fitting);
            if (companion) {
                connectorSpacing = JointValues::ConnectorSpacing(*companion);
                boltLength = JointValues::BoltLength(*companion);
                boltValue = JointValues::BoltPositionValue(*companion);
            }
        } else if (companion) {
            diameter = JointValues::BoltDiameter(*companion);
            depth = JointValues::BoltDepth(*companion);
        }
        break;
    case 6:  // a bolt with no cam: in the face the socket it screws into, or its own hole
        if (!edgeHalf) {
            // A socket (kind 8) has its diameter in D25, the field that holds the depth of a
            // dowel, so BoltDiameter and BoltDepth do not fit it.
            const bool socket = companion && companion->GetFittingKind() == 8;
            diameter = socket ? companion->GetD25() : JointValues::BoltDiameter(*fitting);
            depth = socket ? companion->GetD15() : JointValues::BoltDepth(*fitting);
        }
        break;
    default:
        break;
    }
    return same;
}

double ContactHeight(const FittingContact& c, bool rightEnd)
{
    const WorldPt& p = rightEnd ? c.EndPoint : c.StartPoint;
    return c.Fitting && c.Fitting->GetFittingKind() == 1 ? p.x : p.y;
}

void FillFaceJointEntry(JointDrilling& entry, FittingContact& contact, const WorldPt& pos, const FaceJointValues& v)
{
    entry.contact = &contact;
    entry.facePos = entry.edgePos = pos;
    entry.value1 = pos.y;
    entry.diameter = v.diameter;
    entry.diameter2 = v.diameter2;
    entry.depth = v.depth;
    entry.depth2 = v.depth2;
    entry.positionZ = v.positionZ;
    entry.drillSpacing = v.drillSpacing;
    entry.boltSide = v.boltSide ? 1 : 0;
    entry.connectorSpacing = v.connectorSpacing;
    entry.boltLength = v.boltLength;
    entry.boltDiameter = v.boltDiameter;
    entry.mirrored = v.mirrored ? 1 : 0;
    entry.isConnector = v.connector ? 1 : 0;
    entry.jointLetter = 'S';
    entry.drillAngle = 90;
}

int FinishJointDrillingTable(JointDrilling* table, int count)
{
    // Points keep y first: a line is a run of equal y, ordered by descending x.
    for (int i = 0; i < count; ++i) {
        // Only entries of exactly equal y trade places, so the sequence of y values in the table
        // stays as it was filled.
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (table[j].edgePos.y == table[i].edgePos.y && table[j].edgePos.x > table[best].edgePos.x)
                best = j;
        if (best != i)
            std::swap(table[i], table[best]);
    }
    double line = 0;
    for (int i = 0; i < count; ++i) {
        // The test for i == 0 is needed because line starts at 0: a first line at y 0 would
        // otherwise go unmarked.
        if (i == 0 || table[i].edgePos.y != line) {
            table[i].firstOfLine = 1;
            line = table[i].edgePos.y;
        } else {
            table[i].firstOfLine = 0;
        }
    }
    return count;
}

void ReplaceIfBeyondPart(double& value, const WorldPt3& partSize, double replacement)
{
    // On a part of 600 by 400 a value of 500 stays, since it exceeds only one side; 700 and -700
    // are replaced.
    if (std::fabs(value) > partSize.x && std::fabs(value) > partSize.y)
        value = replacement;
}

bool IsOutsidePart(const WorldPt& p, const WorldPt3& size)
{
    return p.x < -0.01 || p.x > size.x + 0.01 || p.y < -0.01 || p.y > size.y + 0.01;
}
