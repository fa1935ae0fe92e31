/*
 * Supplies the rows from which CabinetUnit generates its accessors for the finished top and
 * bottom, one list per value type. Both covers share this record, and their overhangs default to
 * 50.0 and thicknesses to 25.0, not to zero.
 */
#pragma once
// The named fields of the finished top and bottom record: name (flags: getter and setter), stored
// offset, default.
#define LW_TOP_DOUBLES(X)                                                                                     \
    X(TopOverhangRight, 54, 50.0) X(TopOverhangLeft, 62, 50.0) X(TopOverhangBack, 70, 50.0)                   \
    X(TopOverhangFront, 78, 50.0) X(TopCoverThickness, 86, 25.0) X(BottomOverhangRight, 96, 50.0)             \
    X(BottomOverhangLeft, 104, 50.0) X(BottomOverhangBack, 112, 50.0) X(BottomOverhangFront, 120, 50.0)       \
    X(BottomCoverThickness, 128, 25.0) X(TopCoverOffset, 142, 0.0) X(BottomCoverOffset, 150, 0.0)

// Five flags at 136 to 140 sit between BottomCoverThickness, which ends at 135, and TopCoverOffset
// at 142; a new flag must not run into that double.
#define LW_TOP_FLAGS(X)                                                                                       \
    X(HasTopWidthToPanels, SetHasTopWidthToPanels, 94, 0)                                                     \
    X(HasBottomWidthToPanels, SetHasBottomWidthToPanels, 136, 0) X(HasBottomCover, SetHasBottomCover, 137, 0) \
    X(IsBottomCoverOnPlinth, SetBottomCoverOnPlinth, 138, 0)                                                  \
    X(HasTopWidthToPanelsR, SetHasTopWidthToPanelsR, 139, 0)                                                  \
    X(HasBottomWidthToPanelsR, SetHasBottomWidthToPanelsR, 140, 0)                                            \
    X(TopUsesDocumentDefaults, SetTopUsesDocumentDefaults, 158, 0)
