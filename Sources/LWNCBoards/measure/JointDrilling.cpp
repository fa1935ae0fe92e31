#include "LWNCBoards/measure/JointDrilling.h"

#include <cmath>
#include <utility>

#include "LWNCBoards/measure/FittingContact.h"

JointDrilling& JointDrillingTable::Next()
{
    JointDrilling& entry = entries[size_t(count)];
    entry = JointDrilling{};
    return entry;
}

void JointDrillingTable::Commit()
{
    // The last entry is overwritten once the table is full.
    if (count < kCapacity - 1)
        ++count;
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

bool JointDrillData::Fill(const FittingRecord*, const FittingRecord*, bool edgeHalf)
{
    // The fitting's own values come with the joint routines.
    angle = edgeHalf ? 0 : 90;
    return false;
}

int FinishJointDrillingTable(JointDrilling* table, int count)
{
    // Points keep y first: a line is a run of equal y, ordered by descending x.
    for (int i = 0; i < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (table[j].edgePos.y == table[i].edgePos.y && table[j].edgePos.x > table[best].edgePos.x)
                best = j;
        if (best != i)
            std::swap(table[i], table[best]);
    }
    double line = 0;
    for (int i = 0; i < count; ++i) {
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
    if (std::fabs(value) > partSize.x && std::fabs(value) > partSize.y)
        value = replacement;
}

bool IsOutsidePart(const WorldPt& p, const WorldPt3& size)
{
    return p.x < -0.01 || p.x > size.x + 0.01 || p.y < -0.01 || p.y > size.y + 0.01;
}
