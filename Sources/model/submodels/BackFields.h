/*
 * Describes the back panel's fields as lists that call a macro X, supplied by the user, once per
 * row. CabinetUnit expands all three into getter and setter declarations. The rows are split by
 * value type because each type needs a different X. An offset is a byte position in stored data,
 * so changing one would make existing records read wrongly.
 */
#pragma once
// The named fields of the back panel record that the unit offers: name (flags: getter and setter),
// stored offset, default.
#define LW_BACK_DOUBLES(X)                                                                                    \
    X(BackThickness, 56, 8.0) X(BackSetback, 64, 0.0) X(BackWidth, 72, 0.0) X(BackValue80, 80, 0.0)           \
    X(BackRebateTop, 88, 0.0) X(BackRebateBottom, 98, 0.0) X(BackRebateLeft, 106, 0.0)                        \
    X(BackRebateRight, 114, 0.0) X(FinishedBackThickness, 126, 0.0) X(FinishedBackOverhangLeft, 134, 0.0)     \
    X(FinishedBackOverhangRight, 142, 0.0) X(FinishedBackOverhangTop, 150, 0.0)                               \
    X(TopNailerThickness, 162, 0.0) X(TopNailerHeight, 170, 0.0) X(TopNailerLengthAdd, 178, 0.0)              \
    X(TopNailerRecessTop, 186, 0.0) X(TopNailerRecessBack, 194, 0.0) X(TopNailerRecessLeft, 202, 0.0)         \
    X(TopNailerRecessRight, 210, 0.0) X(BottomNailerThickness, 222, 0.0) X(BottomNailerHeight, 230, 0.0)      \
    X(BottomNailerLengthAdd, 238, 0.0) X(BottomNailerRecessBottom, 246, 0.0)                                  \
    X(BottomNailerRecessBack, 254, 0.0) X(BottomNailerRecessLeft, 262, 0.0)                                   \
    X(BottomNailerRecessRight, 270, 0.0) X(BackRebateWidth, 474, 0.0)

// A flag takes one byte in the gaps between doubles: BackRebateTop fills 88 to 95, the flags at 96
// and 97 follow, and BackRebateBottom starts at 98.
#define LW_BACK_FLAGS(X)                                                                                      \
    X(IsBackInTopBoard, SetBackInTopBoard, 96, 0) X(HasBackWidthToSides, SetHasBackWidthToSides, 97, 0)       \
    X(IsBackInBottomBoard, SetBackInBottomBoard, 122, 0) X(HasBackInLeftSide, SetHasBackInLeftSide, 123, 0)    \
    X(HasBackInRightSide, SetHasBackInRightSide, 124, 0) X(HasFinishedBack, SetHasFinishedBack, 125, 0)       \
    X(HasTopNailer, SetHasTopNailer, 160, 0) X(HasBottomNailer, SetHasBottomNailer, 220, 0)                   \
    X(BackUsesDocumentDefaults, SetBackUsesDocumentDefaults, 280, 0)

#define LW_BACK_LETTERS(X) X(BackMitre, 281, 'M')
