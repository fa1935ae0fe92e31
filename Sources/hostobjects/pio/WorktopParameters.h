#pragma once
// Typed access to the fields p1 to p18 of a worktop's parametric record by field index, and the snapshot
// of fields 1 to 17 that the worktop code copies at once.
//
// Without a parametric record nothing is read or written and every accessor answers true; a getter then
// leaves its out value as it set it at the start. A getter answers false when the record exists but the
// field cannot be read.

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// Fields in the order the worktop keeps them in the snapshot, with their fresh values.
struct WorktopParameterSet {
    TXString unitName;                                          // field 16
    double reals[6] = {40.0, 50.0, 0, 0, 0, 0};                 // fields 1 to 6 (1: thickness)
    TXString profileName;                                       // field 7
    bool allSides = false;                                      // field 12
    bool sides[4] = {true, false, false, false};                // fields 8 to 11
    TXString field14 = "0";
    TXString field13 = "0";
    TXString field17 = "0";
    bool field15 = false;
};

namespace WorktopField {
constexpr int16_t kThickness = 1;
constexpr int16_t kFirstOffset = 2;
constexpr int16_t kProfile = 7;
constexpr int16_t kFirstSide = 8;
constexpr int16_t kAllSides = 12;
constexpr int16_t kText13 = 13;
constexpr int16_t kText14 = 14;
constexpr int16_t kFlag15 = 15;
constexpr int16_t kUnitName = 16;
constexpr int16_t kText17 = 17;
}  // namespace WorktopField

// Reads fields 1 to 17 in index order and stops at the first field that cannot be read (the rest keep
// their values).
bool ReadWorktopParameters(const VWObjectHandle& worktop, WorktopParameterSet& set);
// Writes fields 1 to 17, each attempted; true when every write succeeded.
bool WriteWorktopParameters(const VWObjectHandle& worktop, const WorktopParameterSet& set);

// The text is cleared first.
bool GetWorktopTextParameter(const VWObjectHandle& worktop, TXString& text, int16_t index);
bool SetWorktopTextParameter(const VWObjectHandle& worktop, const TXString& text, int16_t index);
// The value is set to 0 first.
bool GetWorktopRealParameter(const VWObjectHandle& worktop, double& value, int16_t index);
// Stored as the absolute value.
bool SetWorktopRealParameter(const VWObjectHandle& worktop, double value, int16_t index);
// The value is left as it was when nothing is read.
bool GetWorktopBoolParameter(const VWObjectHandle& worktop, bool& value, int16_t index);
bool SetWorktopBoolParameter(const VWObjectHandle& worktop, bool value, int16_t index);

// Shorthands. The profile name (field 7) is not cleared first; the unit name (field 16) is.
bool GetWorktopProfileName(const VWObjectHandle& worktop, TXString& name);
bool SetWorktopProfileName(const VWObjectHandle& worktop, const TXString& name);
bool GetWorktopUnitName(const VWObjectHandle& worktop, TXString& name);
// The worktop as a unit: its plan extent (width along x, depth along y) and its own height, without the
// accessories' symbols set into it (a sink hanging below is not the unit). All 0 for a worktop not drawn.
struct WorktopUnitSize {
    double width = 0, height = 0, depth = 0;
};
WorktopUnitSize GetWorktopUnitSize(const VWObjectHandle& worktop);
bool GetWorktopThickness(const VWObjectHandle& worktop, double& thickness);
bool SetWorktopThickness(const VWObjectHandle& worktop, double thickness);
// Field 15; not cleared first.
bool GetWorktopFlag15(const VWObjectHandle& worktop, bool& value);
bool SetWorktopFlag15(const VWObjectHandle& worktop, bool value);

// The plan size (width, height of its bounding box) of the worktop's path; (0, 0) and false without one.
bool GetWorktopPathSize(const VWObjectHandle& worktop, WorldPt& size);
