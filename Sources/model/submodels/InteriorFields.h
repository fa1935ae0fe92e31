/*
 * Holds the rows from which code for the interior record is generated: a list applies the macro it
 * is given to each of its rows, and CabinetUnit turns the double, flag and letter rows into
 * accessors. Fields must not overlap, and a double covers eight bytes, so TopBackOffset at 56 ends
 * where TopDistanceFront at 64 begins. Offsets such as 74 are not multiples of eight, so a struct
 * with normally aligned doubles would not match the record.
 */
#pragma once
// The named fields of the interior record: name (flags: getter and setter), stored offset, default. Offset 422 (document
// defaults flag) and the reserved fields are handled apart.
#define LW_INTERIOR_DOUBLES(X)                                                                                \
    X(TopBackOffset, 56, 0.0) X(TopDistanceFront, 64, 0.0) X(TopIntermediateBoardValue1, 74, 0.0)              \
    X(TopIntermediateBoardValue2, 82, 0.0) X(BottomBackOffset, 92, 0.0) X(BottomDistanceFront, 100, 0.0)       \
    X(BottomIntermediateBoardValue1, 110, 0.0) X(BottomIntermediateBoardValue2, 118, 0.0)                      \
    X(IntermediateBoardThickness, 126, 19.0) X(TopIntermediateBoardValue3, 200, 0.0)                           \
    X(BottomIntermediateBoardValue3, 208, 0.0) X(TopDistanceBack, 216, 0.0) X(BottomDistanceBack, 224, 0.0)    \
    X(FrontTraverseThickness, 266, 19.0) X(FrontTraverseDepth, 274, 0.0) X(FrontTraverseRecessFront, 282, 0.0) \
    X(FrontTraverseRecessTop, 290, 0.0) X(BackTraverseThickness, 302, 19.0) X(BackTraverseDepth, 310, 0.0)     \
    X(BackTraverseRecessBack, 318, 0.0) X(BackTraverseRecessTop, 326, 0.0) X(HoleRowDistanceFront, 336, 0.0)  \
    X(HoleRowDistanceMiddle, 344, 0.0) X(HoleRowDistanceBack, 352, 0.0) X(BackTraverseLength, 362, 0.0)        \
    X(FrontTraverseLength, 370, 0.0) X(HoleRowDrillDepth, 378, 12.0) X(ConnectorDistanceTopLeft, 390, 0.0)     \
    X(ConnectorDistanceBottomLeft, 398, 0.0) X(ConnectorDistanceTopRight, 406, 0.0)                            \
    X(ConnectorDistanceBottomRight, 414, 0.0) X(ConnectorDistanceTopLeftSideThrough, 424, 0.0)                 \
    X(ConnectorDistanceBottomLeftSideThrough, 432, 0.0) X(ConnectorDistanceTopRightSideThrough, 440, 0.0)      \
    X(ConnectorDistanceBottomRightSideThrough, 448, 0.0) X(ConnectorDistanceTopLeftMitre, 456, 0.0)            \
    X(ConnectorDistanceBottomLeftMitre, 464, 0.0) X(ConnectorDistanceTopRightMitre, 472, 0.0)                  \
    X(ConnectorDistanceBottomRightMitre, 480, 0.0) X(ConnectorDistanceLeftIntra, 488, 0.0)                     \
    X(ConnectorDistanceRightIntra, 496, 0.0) X(ConnectorDistanceTopIntra, 504, 0.0)                            \
    X(ConnectorDistanceBottomIntra, 512, 0.0) X(FaceFrameThicknessV, 522, 19.0) X(FaceFrameWidthTop, 530, 60.0) \
    X(FaceFrameWidthLeft, 538, 60.0) X(FaceFrameWidthRight, 546, 60.0) X(FaceFrameWidthBottom, 554, 60.0)      \
    X(FaceFrameAllowance, 562, 0.0) X(HoleRowDiameter, 576, 5.0) X(ConnectorDistanceFront, 672, 10.0)          \
    X(ConnectorDistanceBack, 680, 10.0) X(DowelDistanceFront, 688, 10.0) X(DowelDistanceBack, 696, 10.0)       \
    X(FaceFrameDistanceTop, 712, 0.0) X(FaceFrameDistanceLeft, 720, 0.0) X(FaceFrameDistanceRight, 728, 0.0)   \
    X(FaceFrameDistanceBottom, 736, 0.0) X(FaceFrameThicknessH, 744, 0.0) X(FrontFrameThicknessV, 752, 0.0)    \
    X(FrontFrameThicknessH, 760, 0.0)

// The four face frame sides at 704 to 707 default to 1 and the other flags to 0, so a record
// filled from these defaults has all four sides switched on. Flags use single bytes between
// doubles: HoleRowDistanceBack fills 352 to 359, then come the flags at 360 and 361, and
// BackTraverseLength starts at 362.
#define LW_INTERIOR_FLAGS(X)                                                                                  \
    X(HasTopIntermediateBoard, SetHasTopIntermediateBoard, 72, 0) X(HasBottomIntermediateBoard, SetHasBottomIntermediateBoard, 108, 0) X(HasSidesToBottom, SetHasSidesToBottom, 263, 0)         \
    X(HasFrontTraverse, SetHasFrontTraverse, 264, 0) X(HasBackTraverse, SetHasBackTraverse, 300, 0) X(HasMiddleHoleRow, SetHasMiddleHoleRow, 360, 0) X(HasBackHoleRow, SetHasBackHoleRow, 361, 0) \
    X(IsFrontTraverseRotated, SetFrontTraverseRotated, 570, 0) X(IsBackTraverseRotated, SetBackTraverseRotated, 571, 0)          \
    X(HasFaceFrameTop, SetHasFaceFrameTop, 704, 1) X(HasFaceFrameBottom, SetHasFaceFrameBottom, 705, 1) X(HasFaceFrameLeft, SetHasFaceFrameLeft, 706, 1)                        \
    X(HasFaceFrameRight, SetHasFaceFrameRight, 707, 1)

// CabinetUnit does not expand this list, so it has no GetSideJointKind or connector position
// accessors. Moving a row to LW_INTERIOR_LETTERS would add a getter and a setter to the unit, and
// both would need definitions.
#define LW_INTERIOR_RECORD_LETTERS(X)                                                                         \
    X(SideJointKind, 262, ' ') X(ConnectorPositionLT, 572, 'i') X(ConnectorPositionLB, 573, 'i')                \
    X(ConnectorPositionRT, 574, 'i') X(ConnectorPositionRB, 575, 'i')

// The two sets of corner letters are stored in different orders. 386 to 389 run bottom left, top
// left, bottom right, top right, while 708 to 711 run top left, top right, bottom left, bottom
// right. An index worked out for one set therefore picks the wrong corner in the other.
#define LW_INTERIOR_LETTERS(X)                                                                                \
    X(CornerKindBottomLeft, 386, 'S') X(CornerKindTopLeft, 387, 'S')                 \
    X(CornerKindBottomRight, 388, 'S') X(CornerKindTopRight, 389, 'S') X(FaceFrameKind, 520, 'N')               \
    X(FaceFrameCornerTopLeft, 708, 'H') X(FaceFrameCornerTopRight, 709, 'H')   \
    X(FaceFrameCornerBottomLeft, 710, 'H') X(FaceFrameCornerBottomRight, 711, 'H')

