#pragma once
// The board picture of the material page: edge codes (how an edge is banded), corner joint codes (how
// two bandings meet) and grain codes, their click cycles and the rule that keeps a corner fitting its
// two edges, and the bitmaps of every element by its code.

#include <cstdint>

namespace EdgePicture {

// Edge codes.
enum : int32_t { kEdgeDiffering = -1, kEdgeUncovered = 0, kEdgeCovered = 1, kEdgeNone = 2 };
// Corner picture codes: 'P' 0, 'I' 1 (3 dashed), 'E' 2 (4 dashed), mitre 5, differing -1.
enum : int32_t { kCornerDiffering = -1, kCornerPlain = 0, kCornerI = 1, kCornerE = 2, kCornerIDashed = 3,
                 kCornerEDashed = 4, kCornerMitre = 5 };
// Grain picture codes.
enum : int32_t { kGrainDiffering = -1, kGrainAcross = 0, kGrainStraight = 1, kGrainAny = 2 };

void CycleEdgeCode(int32_t& code);
void CycleGrainCode(int32_t& code);
// p: the corner, q: its side edge, r: its end edge.
void CycleCornerCode(int32_t& p, int32_t q, int32_t r);
void AdjustCornerCode(int32_t& p, int32_t q, int32_t r, bool fromDiffering);

char CornerCodeToLetter(int32_t code);
// sideEdge: the code of the corner's side edge (edge 3 for corners 1 and 2, edge 4 for 3 and 4).
int32_t CornerLetterToCode(int32_t letter, int32_t sideEdge);
int32_t GrainCharToCode(int32_t stored);
char GrainCodeToChar(int32_t code);

// Corners 1..4: the side edge and the end edge; edges 1..4: their two corners.
int SideEdgeOfCorner(int corner);
int EndEdgeOfCorner(int corner);
void CornersOfEdge(int edge, int& first, int& second);

}  // namespace EdgePicture

// The bitmap ids of the picture: face, four strips (by edge code) and four corners (by corner code).
class EdgePictureLayout {
public:
    enum Element : int { kFace = 0, kTopStrip, kBottomStrip, kLeftStrip, kRightStrip };
    // Face or strip by its code (2 or any other code: the plain picture).
    int32_t GetBitmap(Element element, int32_t code) const;
    // Corners 1..4 by their code (0 or any other code: the plain picture).
    int32_t GetCornerBitmap(int corner, int32_t code) const;
    // The strip of an edge (edge 1 bottom, 2 top, 3 left, 4 right).
    static Element StripOfEdge(int edge);
};
