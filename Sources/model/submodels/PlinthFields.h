/*
 * Splits the plinth record into lists by value type, and again by whether the unit offers the
 * value. CabinetUnit expands the first three lists into accessors; code that has to cover the
 * whole record must expand the record-only lists as well. The two groups share one range of
 * offsets, so a new field has to be checked against both.
 */
#pragma once
// The named fields of the plinth record: name (flags: getter and setter), stored offset, default. The
// first lists are the values the unit offers; the record-only lists hold the rest.
#define LW_PLINTH_DOUBLES(X)                                                                                  \
    X(PlinthSetbackRight, 54, 0.0) X(PlinthSetbackLeft, 62, 0.0) X(PlinthSetbackFront, 70, 0.0)               \
    X(PlinthSetbackBack, 78, 0.0) X(PlinthHeight, 90, 0.0) X(PlinthThicknessFront, 98, 0.0)                   \
    X(PlinthGapLeft, 156, 0.0) X(PlinthGapRight, 164, 0.0) X(PlinthGapTop, 172, 0.0)                          \
    X(PlinthGapBottom, 180, 0.0) X(PlinthThicknessLeft, 196, 19.0) X(PlinthThicknessRight, 204, 19.0)         \
    X(PlinthThicknessBack, 212, 19.0) X(PlinthThicknessCentre, 220, 19.0) X(PlinthNotchFront, 228, 0.0)       \
    X(PlinthNotchBack, 236, 0.0) X(PlinthNotchFrontHeight, 244, 0.0) X(PlinthNotchBackHeight, 252, 0.0)

// The flags at 106 to 110 are continued by the mitre flags at 111 to 113 in the record-only list.
#define LW_PLINTH_FLAGS(X)                                                                                    \
    X(HasPlinthBottomVertical, SetHasPlinthBottomVertical, 106, 0)                                            \
    X(HasPlinthBuildFront, SetHasPlinthBuildFront, 107, 0) X(HasPlinthBuildBack, SetHasPlinthBuildBack, 108, 0) \
    X(HasPlinthBuildLeft, SetHasPlinthBuildLeft, 109, 0) X(HasPlinthBuildRight, SetHasPlinthBuildRight, 110, 0) \
    X(PlinthUsesDocumentDefaults, SetPlinthUsesDocumentDefaults, 148, 0)                                      \
    X(HasPlinthOverSides, SetHasPlinthOverSides, 151, 0)

// A short takes two bytes: the corner values at 188, 190, 192 and 194 end at 195, just before
// PlinthThicknessLeft at 196. The corners default to 1, the centre count to 0.
#define LW_PLINTH_SHORTS(X)                                                                                   \
    X(PlinthCentreCount, 152, 0) X(PlinthCornerFrontLeft, 188, 1) X(PlinthCornerFrontRight, 190, 1)           \
    X(PlinthCornerBackLeft, 192, 1) X(PlinthCornerBackRight, 194, 1)

// WoodenPinPlinthZMeasure at 260 directly follows PlinthNotchBackHeight, which fills 252 to 259.
#define LW_PLINTH_RECORD_DOUBLES(X)                                                                           \
    X(WoodenPinPlinthZMeasure, 260, 9.5) X(WoodenPinFrontZMeasure, 268, 9.5) X(CenterShrink, 278, 2.0)        \
    X(FrontGrooveWidth, 286, 5.0) X(FrontGrooveDepth, 294, 5.0) X(FrontGrooveRecess, 318, 50.0)               \
    X(FrontGrooveInsetRecess, 326, 0.0)

// The three mitre flags default to 1, unlike the other flags in this list.
#define LW_PLINTH_RECORD_FLAGS(X)                                                                             \
    X(HasWallJoinLeft, SetHasWallJoinLeft, 86, 0) X(HasWallJoinRight, SetHasWallJoinRight, 87, 0)             \
    X(HasWallJoinBack, SetHasWallJoinBack, 88, 0) X(IsMitreBack, SetMitreBack, 111, 1)                        \
    X(IsMitreLeft, SetMitreLeft, 112, 1) X(IsMitreRight, SetMitreRight, 113, 1)                               \
    X(HasWallJoinBackRight, SetHasWallJoinBackRight, 154, 0) X(FrontHasGroove, SetFrontHasGroove, 316, 0)     \
    X(IsFrontGrooveInset, SetFrontGrooveInset, 317, 0)

// The pin positions at 276 and 277 fill the two bytes between WoodenPinFrontZMeasure, which ends
// at 275, and CenterShrink at 278.
#define LW_PLINTH_RECORD_LETTERS(X)                                                                           \
    X(BackLeftFix, 149, 'I') X(BackRightFix, 150, 'I') X(WoodenPinPlinthPosition, 276, 'i')                   \
    X(WoodenPinFrontPosition, 277, 'i')
