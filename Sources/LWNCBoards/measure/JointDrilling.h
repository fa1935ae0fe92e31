#pragma once
// One board's half of the carcass joints: the drillings and connectors that the joint routines collect
// from the fitting contacts, in a table of at most 512 entries, before the output makes NC objects of them.

#include <array>
#include <cstdint>

#include "sdk/WorldGeometry.h"

class FittingRecord;
struct FittingContact;

struct JointDrilling {
    static constexpr double kUnset = 1e100;

    FittingContact* contact = nullptr;
    // Points keep y first, then x; entries with equal edgePos.y form one line.
    WorldPt facePos;
    WorldPt edgePos;
    double value0 = 0;
    double value1 = 0;
    double diameter = 0;
    double diameter2 = 0;
    double depth = 0;
    double depth2 = 0;
    double positionZ = 0;
    double drillSpacing = 0;
    uint32_t boltSide = 0;
    double connectorSpacing = 0;
    double boltLength = 0;
    double boltDiameter = 0;
    char mirrored = 0;
    char firstOfLine = 0;
    char isConnector = 0;
    uint32_t jointLetter = 0;
    double drillAngle = 0;
    double rotationZ = 0;
    int32_t direction = 0;
    char flag = 0;
    WorldPt3 point3D{kUnset, kUnset, kUnset};
};

// The table of one board, at most 512 entries. Positions offered once it is full are not drawn; the
// table notes their number in the run log when it goes.
struct JointDrillingTable {
    static constexpr int kCapacity = 512;
    std::array<JointDrilling, kCapacity> entries{};
    int count = 0;
    int dropped = 0;

    JointDrillingTable() = default;
    JointDrillingTable(const JointDrillingTable&) = delete;
    JointDrillingTable& operator=(const JointDrillingTable&) = delete;
    ~JointDrillingTable();
    // The entry to fill next: a fresh entry, or a spare one that is never kept once the table is full.
    JointDrilling& Next();
    // Call after the entry from Next() is filled.
    void Commit();
    int Size() const { return count; }

private:
    JointDrilling fSpare;
};

// The drilling data of one half of a joint.
struct JointDrillData {
    double diameter = 0, diameter2 = 0, depth = 0, depth2 = 0, drillSpacing = 0, connectorSpacing = 0,
           boltLength = 0, boltValue = 0, angle = 0;

    void Init(double diameter, double depth);
    void SetBase(double diameter, double depth);
    // True when both records are given and name the same article.
    bool Fill(const FittingRecord* fitting, const FittingRecord* companion, bool edgeHalf);
};

// The height in the unit of a contact's joint at the board's left end (start point) or right end (end
// point). A drawer runner keeps its height as the point's x, every other fitting as its y (its x is the
// joint's place across the board).
double ContactHeight(const FittingContact& contact, bool rightEnd);

// What a joint routine gives every face drilling of one contact.
struct FaceJointValues {
    double diameter, diameter2, depth, depth2, positionZ, drillSpacing, connectorSpacing, boltLength, boltDiameter;
    bool boltSide, mirrored, connector;
};
// A face drilling ('S' joint, drilled square to the face) of the contact at pos.
void FillFaceJointEntry(JointDrilling& entry, FittingContact& contact, const WorldPt& pos, const FaceJointValues& v);

// Sorts every run of equal edgePos.y by descending edgePos.x and marks the first
// entry of each line. Answers count.
int FinishJointDrillingTable(JointDrilling* table, int count);
// A distance larger than both the part's length and width is a distance from the other end.
void ReplaceIfBeyondPart(double& value, const WorldPt3& partSize, double replacement);
// Outside the part's rectangle by more than 0.01 (the border is inside).
bool IsOutsidePart(const WorldPt& point, const WorldPt3& size);
