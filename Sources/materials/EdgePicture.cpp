/*
 * Works out the codes behind the board picture and turns them into bitmap ids. A click moves an
 * edge, grain or corner code one step through its cycle, and AdjustCornerCode then brings a corner
 * into line with its two edges. The corner and edge helpers say which codes belong together, and
 * the letter and character functions convert between picture codes and stored ones. Apart from
 * constant tables nothing is kept between calls, so the caller owns every code.
 */
#include "materials/EdgePicture.h"

namespace EdgePicture {

// The cycle is none, uncovered, covered and back to none. A differing code enters it at uncovered,
// and an unknown code stays as it is.
void CycleEdgeCode(int32_t& code)
{
    switch (code) {
    case kEdgeNone: code = kEdgeUncovered; break;
    case kEdgeUncovered: code = kEdgeCovered; break;
    case kEdgeCovered: code = kEdgeNone; break;
    case kEdgeDiffering: code = kEdgeUncovered; break;
    default: break;
    }
}

void CycleGrainCode(int32_t& code)
{
    switch (code) {
    case kGrainAcross: code = kGrainStraight; break;
    case kGrainStraight: code = kGrainAny; break;
    case kGrainAny: code = kGrainAcross; break;
    case kGrainDiffering: code = kGrainAcross; break;
    default: break;
    }
}

// The edges decide which codes can be reached. With both uncovered (0, 0) the cycle is 1, 2, 5, 1;
// with both covered (1, 1) it is 3, 4, 5, 3. With one covered there is no mitre: 3 and 2 alternate
// for q 1 and r 0, 4 and 1 for q 0 and r 1. A plain corner, or one at an edge with another code,
// does not change.
void CycleCornerCode(int32_t& p, int32_t q, int32_t r)
{
    const bool isI = p == 1 || p == 3, isE = p == 2 || p == 4, mitreOrDiff = p == 5 || p == -1;
    if (q == 0 && r == 0) {
        if (isI) p = 2;
        else if (isE) p = 5;
        else if (mitreOrDiff) p = 1;
    } else if (q == 1 && r == 1) {
        if (isI) p = 4;
        else if (isE) p = 5;
        else if (mitreOrDiff) p = 3;
    } else if (q == 1 && r == 0) {
        if (p == 5 || p == 2 || p == -1) p = 3;
        else if (p == 3) p = 2;
    } else if (q == 0 && r == 1) {
        if (p == 5 || p == 1 || p == -1) p = 4;
        else if (p == 4) p = 1;
    }
}

void AdjustCornerCode(int32_t& p, int32_t q, int32_t r, bool fromDiffering)
{
    // A differing corner gets a definite code only for these three edge pairs; otherwise it stays
    // -1. The table below is reached with -1 only when fromDiffering is set.
    if (p == -1 && !fromDiffering) {
        if (q == 0 && r == 0) p = 2;
        else if (q == 0 && r == -1) p = 1;
        else if (q == -1 && r == 0) p = 2;
        return;
    }
    struct Row { int32_t q, r0, r1, before; int32_t after; };
    // before: a code, -100 any, -200 any but 0. r0/r1: the end edge codes that match.
    constexpr int32_t kAny = -100, kAnyButPlain = -200;
    // The first matching row wins, so a corner changes at most once per call. For example, p 3
    // with q now 0 and r 1 matches {0, 0, 1, 3, 1} and becomes 1. A mitre stays when both edges
    // are 0 or both are 1, but for q 1 and r 0 it becomes 3. When no row matches, p is kept.
    static const Row kRows[] = {
        {1, 0, 1, 1, 3}, {0, 0, 1, 3, 1}, {1, 0, 0, 4, 2}, {1, 1, 1, 2, 4}, {0, 0, 0, 4, 2}, {0, 1, 1, 2, 4},
        {0, 2, 2, kAny, 1}, {1, 2, 2, kAny, 3}, {2, 0, 0, kAny, 2}, {2, 1, 1, kAny, 4}, {0, 1, 1, 5, 1},
        {1, 0, 0, 5, 3}, {2, 2, 2, kAnyButPlain, 0}, {0, -1, -1, kAny, 1}, {1, -1, -1, kAny, 3},
        {2, -1, -1, kAny, 0}, {-1, 0, 0, kAny, 2}, {-1, 1, 1, kAny, 4}, {-1, 2, 2, kAny, 0}, {1, 1, 1, 0, 4},
        {0, 0, 0, 0, 2},
    };
    for (const Row& row : kRows) {
        if (row.q != q || (r != row.r0 && r != row.r1))
            continue;
        if (row.before == kAny || (row.before == kAnyButPlain && p != 0) || row.before == p) {
            p = row.after;
            return;
        }
    }
}

// The solid and dashed forms share a letter, so the letter alone loses that difference;
// CornerLetterToCode gets it back from the side edge.
char CornerCodeToLetter(int32_t code)
{
    switch (code) {
    case 0: return 'P';
    case 1: case 3: return 'I';
    case 2: case 4: return 'E';
    case 5: return 'M';
    default: return 'x';
    }
}

// Code 3 becomes 'I' and returns as 3 only if the side edge is 1; with side edge 0 it returns as
// 1. For any other side edge, 'I' and 'E' give the plain code.
int32_t CornerLetterToCode(int32_t letter, int32_t sideEdge)
{
    switch (letter) {
    case 'E': return sideEdge == 0 ? 2 : sideEdge == 1 ? 4 : 0;
    case 'I': return sideEdge == 0 ? 1 : sideEdge == 1 ? 3 : 0;
    case 'M': return 5;
    case 'x': return -1;
    default: return 0;
    }
}

// Accepts the value both as a character and as a plain number, so '1' and 1 mean the same.
// Whatever is not listed, including '2', counts as any grain.
int32_t GrainCharToCode(int32_t stored)
{
    switch (stored) {
    case '1': case 1: case 'J': case 'j': case 't': return kGrainStraight;
    case '0': case 0: case 'N': case 'n': return kGrainAcross;
    case '9': case 9: return kGrainDiffering;
    default: return kGrainAny;
    }
}

char GrainCodeToChar(int32_t code)
{
    switch (code) {
    case kGrainDiffering: return '9';
    case kGrainAcross: return '0';
    case kGrainStraight: return '1';
    default: return '2';
    }
}

int SideEdgeOfCorner(int corner) { return corner <= 2 ? 3 : 4; }
int EndEdgeOfCorner(int corner) { return corner == 1 || corner == 3 ? 2 : 1; }

// The inverse of SideEdgeOfCorner and EndEdgeOfCorner: edge 2 is the end edge of corners 1 and 3,
// so it yields 1 and 3. The mappings must be changed together.
void CornersOfEdge(int edge, int& first, int& second)
{
    switch (edge) {
    case 2: first = 1; second = 3; break;
    case 1: first = 2; second = 4; break;
    case 3: first = 1; second = 2; break;
    default: first = 3; second = 4; break;
    }
}

}  // namespace EdgePicture

int32_t EdgePictureLayout::GetBitmap(Element element, int32_t code) const
{
    // Codes 2 (or other), 0, 1, -1.
    static const int32_t kIds[5][4] = {
        {31325, 31359, 31358, 31368}, {31321, 31331, 31339, 31363}, {31322, 31330, 31338, 31361},
        {31323, 31332, 31341, 31360}, {31324, 31333, 31340, 31362},
    };
    // Turns the code into a column of the table; for example kTopStrip with code 1 reads row 1,
    // column 2, which is 31339. An element out of range uses the face row.
    const int at = code == 0 ? 1 : code == 1 ? 2 : code == -1 ? 3 : 0;
    const int e = element >= kFace && element <= kRightStrip ? element : kFace;
    return kIds[e][at];
}

int32_t EdgePictureLayout::GetCornerBitmap(int corner, int32_t code) const
{
    // Codes 0 (or other), 1, 2, 3, 4, 5, -1.
    static const int32_t kIds[4][7] = {
        {31335, 31351, 31343, 31355, 31327, 31347, 31365}, {31337, 31353, 31345, 31357, 31329, 31349, 31367},
        {31334, 31350, 31342, 31354, 31326, 31346, 31364}, {31336, 31352, 31344, 31356, 31328, 31348, 31366},
    };
    // Codes 1 to 5 are their own column, and -1 takes the last one. Corner 3 with code 5 reads row
    // 2, column 5, which is 31346.
    const int at = code >= 1 && code <= 5 ? code : code == -1 ? 6 : 0;
    const int c = corner >= 1 && corner <= 4 ? corner - 1 : 0;
    return kIds[c][at];
}

EdgePictureLayout::Element EdgePictureLayout::StripOfEdge(int edge)
{
    switch (edge) {
    case 1: return kBottomStrip;
    case 2: return kTopStrip;
    case 3: return kLeftStrip;
    default: return kRightStrip;
    }
}
