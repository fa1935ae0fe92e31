/*
 * Carries the settings of one cabinet front (hanging, gaps, frame, filling, handles, hinges),
 * copies them between fronts and works out where handles and hinges go. Handle places are kept as
 * a horizontal and a vertical letter per slot; the placing methods write these letters with their
 * offsets, and GetHandlePositionType turns them into type numbers for the angle and rail queries.
 * fState and fHingeSide steer the placing, so they must already hold the new hanging when it runs.
 * The handle rail uses slot 2, which UpdateHandleRail fills from the handle name, so it has to run
 * after that name changes and before the rail's rotation or slant is asked for.
 */
#include "fronts/division/FrontElement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "core/files/FolderFiles.h"
#include "core/text/PascalStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"

namespace {

// A null source is taken as empty text, so passing null to one of the name setters clears that
// name.
void CopyText(char* dst, const char* src) { CopyCString(dst, src ? src : "", FrontElement::kTextSize); }

struct LetterPair {
    char horizontal;
    char vertical;
};
// The index is the position type, and GetHandlePositionType must stay the exact inverse for
// context 0: type 7 gives 'm','o', which reads back as 7. Reordering or inserting entries here
// breaks the numbers returned there.
constexpr LetterPair kPositionLetters[19] = {
    {'l', 'o'}, {'l', 'm'}, {'l', 'u'}, {'r', 'o'}, {'r', 'm'}, {'r', 'u'}, {'m', 'm'}, {'m', 'o'}, {'m', 'u'},
    {'i', 'o'}, {'i', 'm'}, {'i', 'u'}, {'a', 'o'}, {'a', 'm'}, {'a', 'u'}, {'0', 'o'}, {'0', 'u'}, {'r', '0'},
    {'l', '0'}};

// Anything but 'o' or 'u' gives the third value, so 'm' and the 0 left by ResetHandle both count
// as the middle.
int ByVertical(char v, int top, int bottom, int other)
{
    return v == 'o' ? top : v == 'u' ? bottom : other;
}

}  // namespace

FrontElement::FrontElement() = default;

FrontElement::FrontElement(const FrontElement& other) { *this = other; }

// Takes the ten groups and the hinge positions as well, where Assign stops after the first five
// groups. The copy constructor runs through here, so a field forgotten in CopyFixedPart is lost in
// both.
FrontElement& FrontElement::operator=(const FrontElement& other)
{
    if (this != &other) {
        CopyFixedPart(other);
        for (int i = 0; i < 10; ++i)
            fGroups[i] = other.fGroups[i];
        fHingePositions = other.fHingePositions;
    }
    return *this;
}

// Shared by operator= and Assign. A new plain field has to be added here by hand, since nothing
// copies the object as a whole; groups and hinge positions are left to the callers because the two
// treat the groups differently.
void FrontElement::CopyFixedPart(const FrontElement& other)
{
    // Everything up to the part-kind references.
    fState = other.fState;
    fSecondCode = other.fSecondCode;
    fTypeCode = other.fTypeCode;
    fHingeSide = other.fHingeSide;
    std::memcpy(fGaps, other.fGaps, sizeof fGaps);
    fThickness = other.fThickness;
    fSetback = other.fSetback;
    fOpeningAngle1 = other.fOpeningAngle1;
    fOpeningAngle2 = other.fOpeningAngle2;
    fDrawerOpening = other.fDrawerOpening;
    fDrawerRunnerValue = other.fDrawerRunnerValue;
    fDrawerSideMaxThickness = other.fDrawerSideMaxThickness;
    fVerticalFlag = other.fVerticalFlag;
    std::memcpy(fFrontChamfers, other.fFrontChamfers, sizeof fFrontChamfers);
    std::memcpy(fBackChamfers, other.fBackChamfers, sizeof fBackChamfers);
    fChamferCode = other.fChamferCode;
    fKind = other.fKind;
    fHasFilling = other.fHasFilling;
    fHasBars = other.fHasBars;
    fCrossRailContinuous = other.fCrossRailContinuous;
    fLongRailContinuous = other.fLongRailContinuous;
    fFrameType = other.fFrameType;
    fFrameWidth = other.fFrameWidth;
    fCrossRailWidth = other.fCrossRailWidth;
    fFrameThickness = other.fFrameThickness;
    fCrossRailThickness = other.fCrossRailThickness;
    fFrameAllowance = other.fFrameAllowance;
    fFillingOffset = other.fFillingOffset;
    fGrooveDepth = other.fGrooveDepth;
    fBarWidth = other.fBarWidth;
    fBarThickness = other.fBarThickness;
    fHorizontalBars = other.fHorizontalBars;
    fVerticalBars = other.fVerticalBars;
    std::memcpy(fProfile, other.fProfile, sizeof fProfile);
    // The names are copied as whole 64-byte blocks, not as strings, so these arrays must not
    // become shorter than 64.
    std::memcpy(fFillingName, other.fFillingName, 64);
    std::memcpy(fAltFillingName, other.fAltFillingName, 64);
    std::memcpy(fFrontBeadName, other.fFrontBeadName, 64);
    std::memcpy(fBackBeadName, other.fBackBeadName, 64);
    fAltFillingFlag = other.fAltFillingFlag;
    std::memcpy(fStileName, other.fStileName, 64);
    std::memcpy(fRailName, other.fRailName, 64);
    std::memcpy(fExtraFrameText, other.fExtraFrameText, 64);
    std::memcpy(fDivisionName, other.fDivisionName, 64);
    std::memcpy(fMiddleRailName, other.fMiddleRailName, 64);
    fHandleCount = other.fHandleCount;
    std::memcpy(fHandleName, other.fHandleName, 64);
    std::memcpy(fHorizontal, other.fHorizontal, sizeof fHorizontal);
    std::memcpy(fVertical, other.fVertical, sizeof fVertical);
    std::memcpy(fFirstValue, other.fFirstValue, sizeof fFirstValue);
    std::memcpy(fHorizontalOffset, other.fHorizontalOffset, sizeof fHorizontalOffset);
    std::memcpy(fVerticalOffset, other.fVerticalOffset, sizeof fVerticalOffset);
    std::memcpy(fFloorDistance, other.fFloorDistance, sizeof fFloorDistance);
    std::memcpy(fFloorFlag, other.fFloorFlag, sizeof fFloorFlag);
    fHandleRailFlag = other.fHandleRailFlag;
    fHandleRailAngle = other.fHandleRailAngle;
    std::memcpy(fHandleRailText, other.fHandleRailText, 64);
    std::memcpy(fHandleRailName, other.fHandleRailName, 64);
}

// Reuses an element for another front: groups 5 to 9 keep what this element had, while the plain
// fields and groups 0 to 4 come from the other.
void FrontElement::Assign(const FrontElement& other)
{
    if (this == &other)
        return;
    CopyFixedPart(other);
    for (int i = 0; i < 5; ++i)
        fGroups[i] = other.fGroups[i];
    // Replaced: appending would double the hinges each time an element is reused.
    fHingePositions = other.fHingePositions;
}

// Not a full return to the constructed state: construction groups, chamfers and hinge positions
// keep their values. Without withGaps the five gaps survive too.
void FrontElement::Reset(bool withGaps)
{
    fState = 0;
    fTypeCode = 'a';
    fHingeSide = 'r';
    fOpeningAngle1 = 0;
    // An index outside 0 to 4 makes SetGap write the value to all five gaps.
    if (withGaps)
        SetGap(-1, 0.0);
    fThickness = 0;
    ResetFrame();
    ResetHandle();
}

void FrontElement::ResetFrame()
{
    fKind = 0;
    fHasFilling = fHasBars = fCrossRailContinuous = fLongRailContinuous = 0;
    fFrameType = 'G';
    fFrameWidth = fCrossRailWidth = fFrameThickness = fFrameAllowance = fFillingOffset = fGrooveDepth = 0;
    fBarWidth = fBarThickness = 0;
    fHorizontalBars = fVerticalBars = 0;
    std::memset(fProfile, 0, sizeof fProfile);
}

// Clears slots 0 and 1. Slot 2 and fHandleRailFlag belong to the handle rail and stay as they are
// until UpdateHandleRail is called. The letters 'm' and 0 read back as position type 6, the
// middle.
void FrontElement::ResetHandle()
{
    fHandleName[0] = 0;
    fHandleCount = 0;
    for (int s = 0; s < 2; ++s) {
        fHorizontal[s] = 'm';
        fVertical[s] = 0;
        fFirstValue[s] = fHorizontalOffset[s] = fVerticalOffset[s] = 0;
    }
}

// Takes over the look of another front but not its hanging, gaps or handles: fState, fHingeSide
// and the opening angles stay. A group unset in the other does not wipe the one held here.
void FrontElement::CopyDesignFrom(const FrontElement& other, bool withBars)
{
    // Groups B, A, C, D: only those the other has set.
    for (int n : {2, 1, 3, 4})
        if (other.fGroups[n].IsSet())
            fGroups[n] = other.fGroups[n];
    std::memcpy(fDivisionName, other.fDivisionName, 64);
    std::memcpy(fStileName, other.fStileName, 64);
    std::memcpy(fRailName, other.fRailName, 64);
    std::memcpy(fFillingName, other.fFillingName, 64);
    std::memcpy(fAltFillingName, other.fAltFillingName, 64);
    std::memcpy(fFrontBeadName, other.fFrontBeadName, 64);
    std::memcpy(fBackBeadName, other.fBackBeadName, 64);
    std::memcpy(fMiddleRailName, other.fMiddleRailName, 64);
    fVerticalFlag = other.fVerticalFlag;
    fSetback = other.fSetback;
    std::memcpy(fFrontChamfers, other.fFrontChamfers, sizeof fFrontChamfers);
    std::memcpy(fBackChamfers, other.fBackChamfers, sizeof fBackChamfers);
    fChamferCode = other.fChamferCode;
    fKind = other.fKind;
    fCrossRailContinuous = other.fCrossRailContinuous;
    fLongRailContinuous = other.fLongRailContinuous;
    fFrameType = other.fFrameType;
    // The copied frame type is overridden when a rail direction is not continuous. The order
    // decides the case where neither is: 'V' is written first and then replaced by 'H'.
    if (!fCrossRailContinuous)
        fFrameType = 'V';
    if (!fLongRailContinuous)
        fFrameType = 'H';
    fFrameWidth = other.fFrameWidth;
    fCrossRailWidth = other.fCrossRailWidth;
    fFrameThickness = other.fFrameThickness;
    fFrameAllowance = other.fFrameAllowance;
    fHasFilling = other.fHasFilling;
    fFillingOffset = other.fFillingOffset;
    fGrooveDepth = other.fGrooveDepth;
    // fHasFilling was just taken from the other, so its thickness comes along when it has a
    // filling; otherwise this front keeps its own.
    if (fHasFilling)
        fThickness = other.fThickness;
    if (withBars) {
        fHasBars = other.fHasBars;
        fBarThickness = other.fBarThickness;
        fBarWidth = other.fBarWidth;
        fHorizontalBars = other.fHorizontalBars;
        fVerticalBars = other.fVerticalBars;
    } else {
        // Clearing the flag is what switches the bars off; the bar sizes and counts already here
        // are left standing.
        fHasBars = 0;
    }
    std::memcpy(fProfile, other.fProfile, sizeof fProfile);
}

// With nameOnly the handle model is exchanged on a front that already has one, keeping its own
// count and places. A front with an empty handle name then ends with count 0 and no name, so it
// does not gain a handle. Without nameOnly the count and the places of slots 0 and 1 come from the
// other as well.
void FrontElement::CopyHandleFrom(const FrontElement& other, bool mirror, bool nameOnly)
{
    if (!nameOnly)
        fHandleCount = other.fHandleCount;
    else if (fHandleName[0] == 0)
        fHandleCount = 0;
    // Count and name are kept in step: a count of 0 always leaves an empty name.
    if (fHandleCount != 0)
        std::memcpy(fHandleName, other.fHandleName, 64);
    else
        fHandleName[0] = 0;
    // A knob given to a strip's front, left in the strip's slot, would be drawn and drilled at its edge.
    if (fHandleRailFlag && !IsHandleRailName(fHandleName))
        fHandleRailFlag = 0;
    if (nameOnly)
        return;
    for (int s = 0; s < 2; ++s) {
        char h = other.fHorizontal[s];
        // Only 'l' and 'r' change sides. The middle, 'i' and 'a' mean the same on a mirrored
        // front.
        if (mirror)
            h = h == 'l' ? 'r' : h == 'r' ? 'l' : h;
        fHorizontal[s] = h;
        fVertical[s] = other.fVertical[s];
        fFirstValue[s] = other.fFirstValue[s];
        fHorizontalOffset[s] = other.fHorizontalOffset[s];
        fVerticalOffset[s] = other.fVerticalOffset[s];
    }
}

// Repairs handles that would sit on the hinged edge by sending them to the edge across. With hinge
// 'l', a handle at 'l','m' becomes 'r','m'; one at 'm' is not touched. Two-leaf fronts (fState 2)
// and hinge letters other than l, r, o and u are left alone.
void FrontElement::MoveHandlesOffHingeEdge()
{
    if (fState == 2)
        return;
    const char hinge = char(std::tolower(static_cast<unsigned char>(fHingeSide)));
    const bool across = hinge == 'l' || hinge == 'r';
    if (!across && hinge != 'o' && hinge != 'u')
        return;
    const char opening = hinge == 'l' ? 'r' : hinge == 'r' ? 'l' : hinge == 'o' ? 'u' : 'o';
    // Slots 0 and 1 are the handles, 2 the handle rail; the locks keep their own places.
    for (int slot = 0; slot < 3; ++slot) {
        // Side hinges concern the horizontal letter, top and bottom hinges the vertical one; the
        // other letter of the slot keeps its value.
        char& letter = across ? fHorizontal[slot] : fVertical[slot];
        if (std::tolower(static_cast<unsigned char>(letter)) == hinge)
            letter = opening;
    }
}

// The arguments describe the hanging before the change, while fState and fHingeSide already hold
// the new one, so call this after setting them. A single door's handle at 'r' becomes 'i' when the
// front turns into a pair; back to a single door hinged left, 'i' becomes 'r'.
void FrontElement::MoveHandlesToNewHanging(int16_t leaves, char hinge)
{
    if (fState != 1 && fState != 2)
        return;
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    const char now = lower(fHingeSide);
    const bool flapBefore = lower(hinge) == 'o' || lower(hinge) == 'u';
    // 'm' stands for a front not hinged at a side, where neither the left nor the right edge
    // opens.
    const char opening = now == 'l' ? 'r' : now == 'r' ? 'l' : 'm';
    for (int slot = 0; slot < 2; ++slot) {
        const char h = lower(fHorizontal[slot]);
        if (fState == 2 && leaves != 2 && (h == 'l' || h == 'r'))
            fHorizontal[slot] = 'i';
        else if (fState == 1 && leaves == 2 && (h == 'i' || h == 'a'))
            fHorizontal[slot] = opening;
        else if (fState == 2 && leaves != 2 && flapBefore && h == 'm') {
            // A flap made a pair: each leaf's handle at its inner edge, as far in as it stood from the flap's.
            fHorizontal[slot] = 'i';
            fHorizontalOffset[slot] = fVerticalOffset[slot];
        }
        else if (fState == 1 && leaves == 1 && flapBefore && h == 'm' && opening != 'm') {
            // As far in from the edge it opens at as it stood from the flap's.
            fHorizontal[slot] = opening;
            fHorizontalOffset[slot] = fVerticalOffset[slot];
        }
    }
}

// The bar's end, and so the rims of its holes inside it, this far below the rail's joint: a hole at the
// joint splits the glue line and the tenon.
constexpr double kHandleClearOfRail = 10;

// Lays the handles flat along the middle of the given rail, 'o' or 'u': a rail 80 wide gives an
// offset of 40. A negative width counts as 0, which puts the handle on the edge itself.
void FrontElement::PlaceHandlesOnRail(char rail, double railWidth)
{
    for (int slot = 0; slot < fHandleCount && slot < 2; ++slot) {
        // A handle whose height is fixed from the floor must not be pulled to the rail.
        if (fFloorFlag[slot])
            continue;
        fHorizontal[slot] = 'm';
        fVertical[slot] = rail;
        fFirstValue[slot] = 0;
        fHorizontalOffset[slot] = 0;
        fVerticalOffset[slot] = std::max(railWidth, 0.0) / 2;
    }
}

// Leaves the front alone if it has no handle, carries a handle rail or has no top rail to put the
// handle on.
void FrontElement::PlaceHandleOnTopRail(double railWidth)
{
    if (fHandleCount > 0 && !fHandleRailFlag && railWidth > 0)
        PlaceHandlesOnRail('o', railWidth);
}

// Puts the handles on the stile at the edge that opens: 'i' for a pair, otherwise the side across
// from the hinges. A knob goes to mid-height; a bar is set upright on the stile's centre line and
// kept clear of the rails. size is the handle's extent and height the front's; if either is 0 or
// less, the limits at the far end are skipped.
void FrontElement::PlaceHandleOnOpeningStile(double stileWidth, double railWidth, bool knob, double size,
                                             double height)
{
    if (fHandleCount <= 0 || fHandleRailFlag || stileWidth <= 0)
        return;
    const char hinge = char(std::tolower(static_cast<unsigned char>(fHingeSide)));
    // A flap opens at the edge across from its hinges: its handle lies along the middle of that edge's rail,
    // centred on the flap, a knob as a bar.
    if (fState != 2 && (hinge == 'o' || hinge == 'u')) {
        PlaceHandlesOnRail(hinge == 'o' ? 'u' : 'o', railWidth);
        return;
    }
    char column = 0;
    if (fState == 2)
        column = 'i';
    else if (hinge == 'l')
        column = 'r';
    else if (hinge == 'r')
        column = 'l';
    // A single front with an unknown hinge letter has no edge that can be called the opening one,
    // so its handle stays put.
    if (!column)
        return;
    for (int slot = 0; slot < fHandleCount && slot < 2; ++slot) {
        fHorizontal[slot] = column;
        const char row = char(std::tolower(static_cast<unsigned char>(fVertical[slot])));
        if (knob) {
            fVertical[slot] = 'm';
            fFirstValue[slot] = 0;
            // The knob's offset is measured to its near side, so its size is taken off first: a
            // stile of 80 and a knob of 30 give 25. A knob wider than the stile gets 0 instead of
            // a negative offset.
            fHorizontalOffset[slot] = std::max(0.0, (stileWidth - size) / 2);
            if (!fFloorFlag[slot])
                fVerticalOffset[slot] = 0;
            continue;
        }
        fFirstValue[slot] = 90;
        // Unlike the knob, the upright bar is placed by its axis, so half the stile width is
        // enough: 40 on a stile of 80.
        fHorizontalOffset[slot] = stileWidth / 2;
        if (row != 'o' && row != 'u')
            fVertical[slot] = 'm';
        // A handle already clear of the rail stays: placed again (a later change of the hanging) it would
        // move a rail's width further each time.
        else if (!fFloorFlag[slot]) {
            // Example with rail 80, bar 200 and height 700: least is 90 and farthest is 410. An
            // offset of 50 becomes 130, one of 5 becomes 90, and one of 500 is pulled back to 410.
            // Calling again with 130 changes nothing, as it is no longer below 90.
            const double rail = std::max(railWidth, 0.0);
            const double least = rail + kHandleClearOfRail;
            // A door too low for it there: its far end and holes would stand on the other rail's joint.
            const double farthest = height - rail - kHandleClearOfRail - size;
            // With rail 80, bar 200 and height 370, farthest is 80 and least is 90, so both
            // clearances cannot be met. The offset becomes 80 + (370 - 160 - 200) / 2 = 85,
            // leaving 5 at either end.
            if (height > 0 && size > 0 && farthest < least) {
                // Too low for the bar between its rails with both ends clear: centred on the stile between
                // them, its holes as far from both joints (a stile too short for them is refused).
                fVerticalOffset[slot] = rail + (height - 2 * rail - size) / 2;
                continue;
            }
            if (fVerticalOffset[slot] < least)
                fVerticalOffset[slot] = rail + std::max(fVerticalOffset[slot], kHandleClearOfRail);
            if (height > 0 && size > 0 && fVerticalOffset[slot] > farthest)
                fVerticalOffset[slot] = farthest;
        }
    }
}

// Exchanges the chamfers of the two sides, values and flag bits together, so that the bits keep
// matching their values. Calling it twice restores the start.
void FrontElement::MirrorChamfers()
{
    for (double* set : {fFrontChamfers, fBackChamfers}) {
        std::swap(set[2], set[6]);
        std::swap(set[3], set[7]);
    }
    // Both bits are read before either is written; otherwise the second would pick up the first
    // one's new value. A code of 17 (bits 0 and 4) becomes 34 (bits 1 and 5).
    auto swapBits = [this](int a, int b) {
        const bool x = HasChamferBit(a), y = HasChamferBit(b);
        SetChamferBit(a, y);
        SetChamferBit(b, x);
    };
    swapBits(0, 1);
    swapBits(4, 5);
}

// Bits outside 0 to 7 are ignored, and the other bits of the code are preserved.
void FrontElement::SetChamferBit(int bit, bool on)
{
    if (bit < 0 || bit >= 8)
        return;
    fChamferCode = int16_t(on ? (fChamferCode | (1 << bit)) : (fChamferCode & ~(1 << bit)));
}

// Any index outside 0 to 4 means "all gaps" and is not an error, so a miscounted index overwrites
// the whole set.
void FrontElement::SetGap(int i, double v)
{
    if (i >= 0 && i < 5)
        fGaps[i] = v;
    else
        for (double& g : fGaps)
            g = v;
}

void FrontElement::SetGapsAll(double g0, double g1, double g2, double g3, double g4)
{
    const double g[5] = {g0, g1, g2, g3, g4};
    SetGapsFrom(g);
}

// Reads five values whatever the caller passes, because the array size in the parameter is not
// enforced by the language.
void FrontElement::SetGapsFrom(const double gaps[5]) { std::memcpy(fGaps, gaps, sizeof fGaps); }

void FrontElement::GetGapsFour(double& g0, double& g1, double& g2, double& g3) const
{
    g0 = fGaps[0];
    g1 = fGaps[1];
    g2 = fGaps[2];
    g3 = fGaps[3];
}

void FrontElement::SetFillingName(const char* t) { CopyText(fFillingName, t); }
void FrontElement::SetAltFillingName(const char* t) { CopyText(fAltFillingName, t); }
void FrontElement::SetFrontBeadName(const char* t) { CopyText(fFrontBeadName, t); }
void FrontElement::SetBackBeadName(const char* t) { CopyText(fBackBeadName, t); }
void FrontElement::SetStileName(const char* t) { CopyText(fStileName, t); }
void FrontElement::SetRailName(const char* t) { CopyText(fRailName, t); }
void FrontElement::SetExtraFrameText(const char* t) { CopyText(fExtraFrameText, t); }
void FrontElement::SetDivisionName(const char* t) { CopyText(fDivisionName, t); }
void FrontElement::SetMiddleRailName(const char* t) { CopyText(fMiddleRailName, t); }
// Changes the text alone. fHandleRailFlag and slot 2 still describe the previous handle until
// UpdateHandleRail is called.
void FrontElement::SetHandleName(const char* t) { CopyText(fHandleName, t); }
void FrontElement::SetHandleRailText(const char* t) { CopyText(fHandleRailText, t); }
void FrontElement::SetHandleRailName(const char* t) { CopyText(fHandleRailName, t); }

// Groups are numbered 1 to 9 here; entry 0 of the array is copied along but cannot be reached by
// number. Other numbers yield an unset reference, and the setter ignores them.
ConstructionGroupRef FrontElement::GetConstructionGroup(int n) const
{
    return n >= 1 && n <= 9 ? fGroups[n] : ConstructionGroupRef();
}

void FrontElement::SetConstructionGroup(int n, const ConstructionGroupRef& g)
{
    if (n >= 1 && n <= 9)
        fGroups[n] = g;
}

// Stores the letter pair for a type from 0 to 18. A bad type or slot changes nothing, so the
// earlier place stays valid.
void FrontElement::SetHandlePosition(int type, int slot)
{
    if (type < 0 || type > 18 || !Slot(slot))
        return;
    fHorizontal[slot] = kPositionLetters[type].horizontal;
    fVertical[slot] = kPositionLetters[type].vertical;
}

// Turns a slot's letters into a type number, ignoring case; an invalid slot counts as 6, the
// middle. context settles the letters 'i' and 'a', whose side depends on the leaf: 0 keeps them as
// types of their own, 9 to 14. In context 3 'i' means right and 'a' left, in context 4 the
// reverse, so 'i','m' gives 10, 4 or 1 for contexts 0, 3 and 4.
int FrontElement::GetHandlePositionType(int slot, int context, bool mirror, bool keep) const
{
    if (!Slot(slot))
        return 6;
    const char h = char(std::tolower(static_cast<unsigned char>(fHorizontal[slot])));
    const char v = char(std::tolower(static_cast<unsigned char>(fVertical[slot])));
    int type;
    switch (h) {
    case 'l': type = v == '0' ? 18 : ByVertical(v, 0, 2, 1); break;
    case 'r': type = v == '0' ? 17 : ByVertical(v, 3, 5, 4); break;
    case 'm': type = ByVertical(v, 7, 8, 6); break;
    case 'a':
        type = context == 0 ? ByVertical(v, 12, 14, 13) : context == 4 ? ByVertical(v, 3, 5, 4) : ByVertical(v, 0, 2, 1);
        break;
    case 'i':
        type = context == 0 ? ByVertical(v, 9, 11, 10) : context == 3 ? ByVertical(v, 3, 5, 4) : ByVertical(v, 0, 2, 1);
        break;
    default: type = ByVertical(v, 15, 16, 6); break;
    }
    // Runs after the context is settled, so an 'i' or 'a' already turned into left or right is
    // mirrored too. Types 0 to 2 trade with 3 to 5, and keep suppresses this.
    if (mirror && !keep && type <= 5)
        type = type < 3 ? type + 3 : type - 3;
    return type;
}

// Swaps left and right for the second leaf only if the stored letter itself is 'l' or 'r'. A type
// that came from 'i' or 'a' was already chosen for its leaf and must not be turned again.
int FrontElement::GetSecondCornerLeafHandleType(int slot, int type) const
{
    const char h = char(std::tolower(static_cast<unsigned char>(GetHandleHorizontalLetter(slot))));
    if ((h != 'l' && h != 'r') || type < 0 || type > 5)
        return type;
    return type < 3 ? type + 3 : type - 3;
}

// Turns a flat bar upright when it sits at the leaf's free edge and would reach past the middle.
// On a leaf 400 wide, an offset of 50 and a length of 160 reach 210, more than 200, so 90 is
// returned if the leaf is at least 160 high. An angle already set, an unknown length and the
// framed kinds keep the stored value.
double FrontElement::GetLeafHandleAngle(int slot, int type, bool hingedLeft, double length, double width,
                                        double height) const
{
    const double angle = GetHandlePosition(slot);
    const bool atFreeEdge = hingedLeft ? type >= 3 && type <= 5 : type >= 0 && type <= 2;
    if (angle != 0 || !atFreeEdge || length <= 0 || IsKindOneOrTwo())
        return angle;
    // Upright on a leaf lower than the bar is long it would reach over the leaf's edges, its holes off it.
    return GetHandleHorizontalOffset(slot) + length > width / 2 && length <= height ? 90 : angle;
}

// The offset never drops below the handle's own width: 10 with a width of 25 gives 25, and 40
// stays 40.
double FrontElement::GetUprightLeafHandleOffset(int slot, double handleWidth) const
{
    return std::max(GetHandleHorizontalOffset(slot), handleWidth);
}

// Returns a height in the outline's coordinates, measured from the edge the vertical letter names
// after taking off the gap there. With an outline from 0 to 700, gaps of 3 and an offset of 50,
// 'o' gives 647 and the bottom gives 53 - x. For type code 'z' the upper and lower boards are
// taken off as well.
double FrontElement::GetHandleVerticalPosition(const FrontNode& node, double x, int slot) const
{
    const double gt = fGaps[2], gb = fGaps[3];
    const double ymin = node.GetOutlineMinY(), ymax = node.GetOutlineMaxY();
    const bool inset = fTypeCode == 'z';
    const double bu = node.GetUpperBoardDimension(), bl = node.GetLowerBoardDimension();
    const double value = GetHandleVerticalOffset(slot);
    switch (GetHandleVerticalLetter(slot)) {
    case 'o': return ymax - gt - value - (inset ? bu : 0);
    // Half the difference of the gaps shifts the centre to that of the front itself: outline 0 to
    // 700 with gap 2 above and 4 below gives 351, not 350.
    case 'm': return (ymin + ymax + gb - gt) / 2 - (value + x) + (inset ? (bl - bu) / 2 : 0);
    default: return ymin + gb + value - x + (inset ? bl : 0);
    }
}

// Uses the slot's floor distance in place of its vertical offset. For a handle placed from the
// bottom, the outline's lower edge and the gap are subtracted: a distance of 1000 with the outline
// starting at 700, a gap of 3 and x of 0 gives 297 above the front's lower edge.
double FrontElement::GetHandleFloorPosition(const FrontNode& node, double x, int slot) const
{
    const double gt = fGaps[2], gb = fGaps[3];
    const double ymin = node.GetOutlineMinY(), ymax = node.GetOutlineMaxY();
    const bool inset = fTypeCode == 'z';
    const double bu = node.GetUpperBoardDimension(), bl = node.GetLowerBoardDimension();
    const double d = GetHandleFloorDistance(slot);
    switch (GetHandleVerticalLetter(slot)) {
    case 'o': return ymax - d - gt - (inset ? bu : 0);
    case 'm': return (ymin + ymax + gb - gt) / 2 - (d + x) + (inset ? (bl - bu) / 2 : 0);
    default: return d + x - ymin - gb - (inset ? bl : 0);
    }
}

// Compares with the full outline height, gaps included. For a bottom handle on an outline from 700
// to 1400 with a gap of 3, a floor distance of 1000 gives 297 < 700 and passes; 1500 gives 797 and
// fails.
bool FrontElement::IsHandleBelowTop(const FrontNode& node, int slot) const
{
    return node.GetOutlineMaxY() - node.GetOutlineMinY() > GetHandleFloorPosition(node, 0, slot);
}

bool FrontElement::IsHandleRailName(const char* name)
{
    TXString key;
    return IsHandleProfileSymbol(TXString(name ? name : ""), key);
}

// Decides from the handle name whether the front has a handle rail and, if so, loads slot 2.
// Returns true even when no catalogue row is found; angles, offsets and texts then keep their
// earlier values.
bool FrontElement::UpdateHandleRail()
{
    TXString key;
    fHandleRailFlag = IsHandleProfileSymbol(TXString(fHandleName), key) ? 1 : 0;
    if (!fHandleRailFlag)
        return false;
    const int type = GetHandlePositionType(2, 0, false, false);
    // A rail runs along a whole edge, so a corner place is moved to the middle of its edge: left,
    // right or inner top becomes 7, the same at the bottom becomes 8. Side places such as 1 and 4
    // remain.
    if (type == 0 || type == 3 || type == 9)
        SetHandlePosition(7, 2);
    else if (type == 2 || type == 5 || type == 11)
        SetHandlePosition(8, 2);
    HandleProfileRow row;
    if (FindHandleProfileRow(key, row)) {
        fFirstValue[2] = row.values[0];
        fHorizontalOffset[2] = row.values[2];
        fVerticalOffset[2] = row.values[3];
        fFloorDistance[2] = row.values[4];
        fHandleRailAngle = row.values[5];
        SetHandleRailText(row.text.c_str());
        SetHandleRailName(key.c_str());
    }
    return true;
}

double FrontElement::GetHandleRailRotation(int edge) const
{
    if (!fHandleRailFlag)
        return 0;
    const int type = GetHandlePositionType(2, 0, false, false);
    // Edges 0 to 3 are left, right, top and bottom, matched to the middle position on each.
    // GetHandleRailSlant uses the same order, so change both together.
    const int wanted[4] = {1, 4, 7, 8};
    return edge >= 0 && edge < 4 && type == wanted[edge] ? fFirstValue[2] : 0;
}

// How far the slanted edge runs back over the given length: an angle of 45 and a length of 20 give
// 20, and 90 gives 0.
double FrontElement::GetHandleRailSlant(int edge, double length) const
{
    const double a = fHandleRailFlag ? fHandleRailAngle : 0;
    // An angle of 0 means no slant. It has to leave early, since the formula would take the
    // tangent of 90 degrees.
    if (a == 0)
        return 0;
    const int type = GetHandlePositionType(2, 0, false, false);
    const int wanted[4] = {1, 4, 7, 8};
    if (edge < 0 || edge >= 4 || type != wanted[edge])
        return 0;
    return std::tan((90 - a) * M_PI / 180) * length;
}

// Tells whether a part kind occurs on this front. Unframed fronts have the first set alone; the
// framed sets further depend on a filling, on bars or on one of the two frame flags. Unlisted
// kinds are not used.
bool FrontElement::UsesPartKind(int kind) const
{
    if (kind < 3 || kind > 65)
        return false;
    const bool framed = IsKindOneOrTwo();
    switch (kind) {
    case 3: case 16: case 62: return !framed;
    case 13: case 24: case 46: case 65: return framed && HasFilling();
    case 14: case 47: return framed && HasBars();
    case 15: case 44: case 63: return framed && GetFrameFlagA();
    case 33: case 45: case 64: return framed && GetFrameFlagB();
    default: return false;
    }
}

// Builds the parts-list entry for the handles, owned by the caller; null means the front has none.
// The quantity is handles per leaf times leaves, so one handle on a two-leaf front counts as 2.
std::unique_ptr<FittingRecord> FrontElement::MakeHandleFitting(const FrontNode& node) const
{
    if (fHandleCount <= 0)
        return nullptr;
    auto record = std::make_unique<FittingRecord>();
    record->SetQuantity(int16_t(fHandleCount * fState));
    record->SetComponentId(node.GetId());
    record->SetComponentCode(node.HasDoor()     ? MakeTag('D', 'O', 'O', 'R')
                             : node.HasDrawer() ? MakeTag('D', 'R', 'W', 'F')
                                                : MakeTag('F', 'R', 'B', 'L'));
    record->SetDescription(TXString());
    const SymbolExtent extent{TXString(fHandleName)};
    // The symbol's article number takes precedence as the key; the handle name serves when it has
    // none. The same key goes into the catalogue search below.
    TXString key(fHandleName);
    if (!extent.GetArticleNumber().IsEmpty())
        key = extent.GetArticleNumber();
    record->SetArticleId(key);
    const bool profile = extent.IsFlat();
    record->SetFittingKind(profile ? 29 : 15);
    HandleCatalogueRow row;
    // Without a matching row the record is still returned, with its empty description.
    if (FindHandleCatalogueRow(key, profile, row)) {
        record->SetDescription(row.description);
        record->SetOrderNumber(row.orderNumber);
        record->SetSupplier(row.supplier);
    }
    return record;
}

// The caller presets the first and last entries of out, snapped and plate. In between, rel of 0
// marks a hinge to be spread evenly, a positive value a distance from the previous hinge, and a
// negative one a distance back from the last.
void FrontElement::ComputeHingePositions(int n, const double* rel, double* out, double* snapped, double* plate,
                                         bool useGrid, double spacing)
{
    if (n < 1)
        return;
    const bool grid = useGrid && spacing > 0;
    // Rounds to whole grid steps: 600 with a spacing of 32 gives 608. Without a positive spacing
    // the value passes unchanged.
    auto snap = [&](double v) { return spacing > 0 ? spacing * std::trunc(v / spacing + 0.5) : v; };
    double first = out[0], last = out[n - 1];
    int free = 0;
    for (int j = 0; j < n; ++j) {
        if (rel[j] == 0)
            ++free;
        else if (j > 0 && j < n - 1) {
            // Fixed hinges narrow the stretch to be divided: those before the first free hinge
            // push its start up, those after it pull its end down.
            if (free == 0)
                first += rel[j];
            else
                last += rel[j];
        }
    }
    // With ends at 100 and 1900 and two free hinges, the step is 1800 / 3 = 600, placing them at
    // 700 and 1300.
    const double step = (last - first) / (free + 1);
    int k = 1;
    int j = 1;
    for (; j < n && rel[j] >= 0; ++j) {
        double v = rel[j];
        if (v == 0) {
            // Measured from where the previous hinge really went, so rounding to the grid does not
            // add up from hinge to hinge.
            v = k * step - out[j - 1] + first;
            ++k;
        }
        snapped[j] = snap(v) + snapped[j - 1];
        plate[j] = plate[j - 1] + v;
        out[j] = grid ? snapped[j] : plate[j];
    }
    // From the first negative entry on, hinges are measured from the last one: -300 with the last
    // at 1900 gives 1600.
    for (; j < n - 1; ++j) {
        snapped[j] = snap(rel[j]) + snapped[n - 1];
        plate[j] = plate[n - 1] + rel[j];
        out[j] = grid ? snapped[j] : plate[j];
    }
    // Appends without clearing, so a second call on the same element adds to the positions already
    // listed.
    for (int i = 0; i < n; ++i)
        fHingePositions.push_back(out[i]);
}
