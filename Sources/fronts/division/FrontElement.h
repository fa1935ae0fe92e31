#pragma once
// What closes one opening of a front node: a door, a drawer front or a blind front. A node owns three,
// one per role; a role is present when its element's state is above 0.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/partlists/ConstructionGroups.h"

class CabinetUnit;
class FittingRecord;
class FrontNode;
class LWFileReader;

class FrontElement {
public:
    static constexpr int kTextSize = 63;
    static constexpr int kSlots = 5;

    FrontElement();
    FrontElement(const FrontElement& other);
    FrontElement& operator=(const FrontElement& other);

    // Copies everything but groups E to I; the hinge positions are replaced, not appended.
    void Assign(const FrontElement& other);
    void CopyStateFrom(const FrontElement& other) { fState = other.fState; }
    void Reset(bool withGaps);
    void ResetFrame();
    void ResetHandle();
    void CopyDesignFrom(const FrontElement& other, bool withBars);
    void CopyHandleFrom(const FrontElement& other, bool mirror, bool nameOnly);
    // A single door's handles (and handle rail) that stand on its hinge edge go to the opposite edge, where
    // the door opens: a hinge side set on its own leaves no handle where the hinges are. A pair, whose
    // handles name the leaves' inner and outer edges, keeps them.
    void MoveHandlesOffHingeEdge();
    // A door hung anew (it had `leaves` leaves, hinged on `hinge`): a pair's handles name its leaves' inner
    // ('i') and outer ('a') edges, a single door's its own, so a handle at a side edge goes to the leaves'
    // inner edges, and one at a pair's edge to the single door's opening edge; a flap's handle along the
    // middle of its opening edge goes to the opening edge of the door hung at its side, as far in from it.
    void MoveHandlesToNewHanging(int16_t leaves, char hinge);
    // A door made framed: its handle goes onto the stile of the edge it opens at (a pair's inner edges),
    // clear of the rails and of the stile's joints. A bar stands upright along the middle of the stile in
    // the row it had, as far from the rail as it stood from the door's edge but 10 at least (its holes' rims
    // clear of the rail's joint); a knob, knobWidth wide, sits in the middle of the stile. A flap hinged at
    // its top or bottom takes its handle along the middle of the rail it opens at, centred across the flap (one
    // placed from the floor keeps its place). Handle strips keep theirs. `size` is the handle's length along its
    // first axis (a knob's width, a bar's length); on a door `height` high (0: not known) a bar that would reach
    // the far rail so comes back toward its edge, as far as it stays 10 clear of the rail at its own; on one too
    // low for that it is centred on the stile between the rails.
    void PlaceHandleOnOpeningStile(double stileWidth, double railWidth, bool knob, double size, double height = 0);
    // A framed drawer front's handles along the middle of its top rail, centred: its panel takes no drilling.
    void PlaceHandleOnTopRail(double railWidth);
    void MirrorChamfers();

    int16_t GetState() const { return fState; }
    void SetState(int16_t v) { fState = v; }
    int16_t GetSecondCode() const { return fSecondCode; }
    void SetSecondCode(int16_t v) { fSecondCode = v; }
    char GetTypeCode() const { return fTypeCode; }
    void SetTypeCode(char c) { fTypeCode = c; }
    char GetHingeSide() const { return fHingeSide; }
    void SetHingeSide(char c) { fHingeSide = c; }

    // An index outside 0-4 reads 0.
    double GetGap(int i) const { return i >= 0 && i < 5 ? fGaps[i] : 0.0; }
    // An index outside 0-4 sets all five.
    void SetGap(int i, double v);
    void SetGapsAll(double g0, double g1, double g2, double g3, double g4);
    void SetGapsFrom(const double gaps[5]);
    void GetGapsFour(double& g0, double& g1, double& g2, double& g3) const;

    double GetThickness() const { return fThickness; }
    void SetThickness(double v) { fThickness = v; }
    double GetSetback() const { return fSetback; }
    void SetSetback(double v) { fSetback = v; }
    double GetOpeningAngle1() const { return fOpeningAngle1; }
    void SetOpeningAngle1(double v) { fOpeningAngle1 = v; }
    double GetOpeningAngle2() const { return fOpeningAngle2; }
    void SetOpeningAngle2(double v) { fOpeningAngle2 = v; }
    double GetDrawerOpening() const { return fDrawerOpening; }
    void SetDrawerOpening(double v) { fDrawerOpening = v; }
    // Taken from the chosen drawer runner: the runner value the drawer box reads, and the thickest
    // drawer side a concealed runner takes.
    double GetDrawerRunnerValue() const { return fDrawerRunnerValue; }
    void SetDrawerRunnerValue(double v) { fDrawerRunnerValue = v; }
    double GetDrawerSideMaxThickness() const { return fDrawerSideMaxThickness; }
    void SetDrawerSideMaxThickness(double v) { fDrawerSideMaxThickness = v; }
    bool IsVertical() const { return fVerticalFlag != 0; }
    void SetVertical(bool v) { fVerticalFlag = v ? 1 : 0; }

    // Chamfers: index 0-7 (top width/height, left, bottom, right); out of range reads 0 and sets nothing.
    double GetFrontChamfer(int i) const { return i >= 0 && i < 8 ? fFrontChamfers[i] : 0.0; }
    void SetFrontChamfer(int i, double v) { if (i >= 0 && i < 8) fFrontChamfers[i] = v; }
    double GetBackChamfer(int i) const { return i >= 0 && i < 8 ? fBackChamfers[i] : 0.0; }
    void SetBackChamfer(int i, double v) { if (i >= 0 && i < 8) fBackChamfers[i] = v; }
    int16_t GetChamferCode() const { return fChamferCode; }
    void SetChamferCode(int16_t v) { fChamferCode = v; }
    bool HasChamferBit(int bit) const { return bit >= 0 && bit < 8 && (fChamferCode >> bit) & 1; }
    void SetChamferBit(int bit, bool on);

    int32_t GetKind() const { return fKind; }
    void SetKind(int32_t v) { fKind = v; }
    bool IsKindOneOrTwo() const { return fKind == 1 || fKind == 2; }
    // How thick the front stands: a framed front's frame (its thickness field holds the panel's).
    double GetFrontThickness() const { return IsKindOneOrTwo() ? fFrameThickness : GetThickness(); }
    bool HasFilling() const { return fHasFilling != 0; }
    void SetHasFilling(bool v) { fHasFilling = v ? 1 : 0; }
    bool HasBars() const { return fHasBars != 0; }
    void SetHasBars(bool v) { fHasBars = v ? 1 : 0; }
    bool GetFrameFlagA() const { return fCrossRailContinuous != 0; }
    void SetFrameFlagA(bool v) { fCrossRailContinuous = v ? 1 : 0; }
    bool GetFrameFlagB() const { return fLongRailContinuous != 0; }
    void SetFrameFlagB(bool v) { fLongRailContinuous = v ? 1 : 0; }
    int32_t GetFrameType() const { return fFrameType; }
    void SetFrameType(int32_t v) { fFrameType = v; }
    // A frame width, B cross rail width, C cross rail thickness, D allowance, E filling offset, F groove depth.
    double GetFrameValueA() const { return fFrameWidth; }
    void SetFrameValueA(double v) { fFrameWidth = v; }
    double GetFrameValueB() const { return fCrossRailWidth; }
    void SetFrameValueB(double v) { fCrossRailWidth = v; }
    double GetFrameValueC() const { return fCrossRailThickness; }
    void SetFrameValueC(double v) { fCrossRailThickness = v; }
    double GetFrameValueD() const { return fFrameAllowance; }
    void SetFrameValueD(double v) { fFrameAllowance = v; }
    double GetFrameValueE() const { return fFillingOffset; }
    void SetFrameValueE(double v) { fFillingOffset = v; }
    double GetFrameValueF() const { return fGrooveDepth; }
    void SetFrameValueF(double v) { fGrooveDepth = v; }
    // A framed front's panel behind the face of its frame, read by a handle in its centre: the frame flag
    // (flag A), the panel's depth (the filling offset) and the two offsets that take a raised panel's
    // profile heights off it (panel values F and G; a frame object stores its own depth there).
    bool GetFrameFlag() const { return GetFrameFlagA(); }
    double GetFrameDepthValue() const { return fFillingOffset; }
    double GetFrameOffsetA() const { return fProfile[5]; }
    double GetFrameOffsetB() const { return fProfile[6]; }
    // A frame object marks its element with this last chamfer value (the back face's right chamfer height).
    static constexpr double kFrameObjectMarker = -123.0;
    double GetLastChamferValue() const { return fBackChamfers[7]; }
    void SetLastChamferValue(double v) { fBackChamfers[7] = v; }
    double GetFrameThickness() const { return fFrameThickness; }
    void SetFrameThickness(double v) { fFrameThickness = v; }
    double GetBarWidth() const { return fBarWidth; }
    void SetBarWidth(double v) { fBarWidth = v; }
    double GetBarThickness() const { return fBarThickness; }
    void SetBarThickness(double v) { fBarThickness = v; }
    int16_t GetHorizontalBarCount() const { return fHorizontalBars; }
    void SetHorizontalBarCount(int16_t v) { fHorizontalBars = v; }
    int16_t GetVerticalBarCount() const { return fVerticalBars; }
    void SetVerticalBarCount(int16_t v) { fVerticalBars = v; }
    // Panel values A-H: frame profile (4), then fill profile (4); index 0-7.
    double GetPanelValue(int i) const { return i >= 0 && i < 8 ? fProfile[i] : 0.0; }
    void SetPanelValue(int i, double v) { if (i >= 0 && i < 8) fProfile[i] = v; }

    const char* GetFillingName() const { return fFillingName; }
    void SetFillingName(const char* t);
    const char* GetAltFillingName() const { return fAltFillingName; }
    void SetAltFillingName(const char* t);
    const char* GetFrontBeadName() const { return fFrontBeadName; }
    void SetFrontBeadName(const char* t);
    const char* GetBackBeadName() const { return fBackBeadName; }
    void SetBackBeadName(const char* t);
    const char* GetStileName() const { return fStileName; }
    void SetStileName(const char* t);
    const char* GetRailName() const { return fRailName; }
    void SetRailName(const char* t);
    const char* GetExtraFrameText() const { return fExtraFrameText; }
    void SetExtraFrameText(const char* t);
    const char* GetDivisionName() const { return fDivisionName; }
    void SetDivisionName(const char* t);
    const char* GetMiddleRailName() const { return fMiddleRailName; }
    void SetMiddleRailName(const char* t);
    bool GetAltFillingFlag() const { return fAltFillingFlag != 0; }
    void SetAltFillingFlag(bool v) { fAltFillingFlag = v ? 1 : 0; }

    int16_t GetHandleCount() const { return fHandleCount; }
    void SetHandleCount(int16_t v) { fHandleCount = v; }
    const char* GetHandleName() const { return fHandleName; }
    void SetHandleName(const char* t);

    // Slot accessors: a slot outside 0-4 reads 0 and sets nothing.
    char GetHandleHorizontalLetter(int slot) const { return Slot(slot) ? fHorizontal[slot] : 0; }
    void SetHandleHorizontalLetter(int slot, char c) { if (Slot(slot)) fHorizontal[slot] = c; }
    char GetHandleVerticalLetter(int slot) const { return Slot(slot) ? fVertical[slot] : 0; }
    void SetHandleVerticalLetter(int slot, char c) { if (Slot(slot)) fVertical[slot] = c; }
    double GetHandlePosition(int slot) const { return Slot(slot) ? fFirstValue[slot] : 0.0; }
    void SetHandleRotation(int slot, double v) { if (Slot(slot)) fFirstValue[slot] = v; }
    double GetHandleHorizontalOffset(int slot) const { return Slot(slot) ? fHorizontalOffset[slot] : 0.0; }
    void SetHandleHorizontalOffset(int slot, double v) { if (Slot(slot)) fHorizontalOffset[slot] = v; }
    double GetHandleVerticalOffset(int slot) const { return Slot(slot) ? fVerticalOffset[slot] : 0.0; }
    void SetHandlePositionValue(int slot, double v) { if (Slot(slot)) fVerticalOffset[slot] = v; }
    double GetHandleFloorDistance(int slot) const { return Slot(slot) ? fFloorDistance[slot] : 0.0; }
    void SetHandleFloorDistance(int slot, double v) { if (Slot(slot)) fFloorDistance[slot] = v; }
    bool IsHandleFromFloor(int slot) const { return Slot(slot) && fFloorFlag[slot] != 0; }
    void SetHandleFromFloor(int slot, bool v) { if (Slot(slot)) fFloorFlag[slot] = v ? 1 : 0; }
    // Writes the slot's two letters from a position type 0-18; other types change nothing.
    void SetHandlePosition(int type, int slot);
    int GetHandlePositionType(int slot, int context, bool mirror, bool keep) const;
    // The position type on the second leaf of a door over a front corner: a handle set at the door's left or
    // right edge goes to the other edge, so that both leaves open at the corner as a double door's do.
    int GetSecondCornerLeafHandleType(int slot, int type) const;
    // The angle of the slot's handle on a plain door leaf this wide and high and hinged left or right, the
    // handle of this length at position type 0 to 5 as seen from the front: a bar lying across at the free
    // edge that would reach over the leaf's middle, to the half of the hinges, stands upright at that edge (a
    // narrow door, a narrow double door's leaves, a corner's leaves) where the leaf is as high as the bar is
    // long; otherwise, and on a framed leaf, whose handle goes onto its members, the slot's own angle.
    double GetLeafHandleAngle(int slot, int type, bool hingedLeft, double length, double width, double height) const;
    // The distance from the free edge of the screw line of the slot's handle that the leaf's width turned
    // upright (`GetLeafHandleAngle`), the handle this wide across that line: the slot's offset, which was
    // the bar's end where it lay across, but at least the handle's width, so that a bar set at the very edge
    // keeps its grip and its screws on the board, not on the edge.
    double GetUprightLeafHandleOffset(int slot, double handleWidth) const;

    // Slot 2: the handle rail.
    double GetHandleRailRotationValue() const { return fFirstValue[2]; }
    void SetHandleRailRotationValue(double v) { fFirstValue[2] = v; }
    double GetHandleRailHorizontalOffset() const { return fHorizontalOffset[2]; }
    void SetHandleRailHorizontalOffset(double v) { fHorizontalOffset[2] = v; }
    double GetHandleRailVerticalOffset() const { return fVerticalOffset[2]; }
    void SetHandleRailVerticalOffset(double v) { fVerticalOffset[2] = v; }
    double GetHandleRailFloorDistance() const { return fFloorDistance[2]; }
    void SetHandleRailFloorDistance(double v) { fFloorDistance[2] = v; }
    int GetHandleRailPositionType() const { return GetHandlePositionType(2, 0, false, false); }
    void SetHandleRailPosition(int type) { SetHandlePosition(type, 2); }
    bool GetHandleRailFlag() const { return fHandleRailFlag != 0; }
    void SetHandleRailFlag(bool v) { fHandleRailFlag = v ? 1 : 0; }
    double GetHandleRailAngle() const { return fHandleRailAngle; }
    void SetHandleRailAngle(double v) { fHandleRailAngle = v; }
    const char* GetHandleRailText() const { return fHandleRailText; }
    // The strip text: the record format whose record each extrusion of the handle strip carries.
    const char* GetStripText() const { return fHandleRailText; }
    void SetHandleRailText(const char* t);
    const char* GetHandleRailName() const { return fHandleRailName; }
    void SetHandleRailName(const char* t);
    // Edge 0 left, 1 right, 2 top, 3 bottom.
    double GetHandleRailRotation(int edge) const;
    double GetHandleRailSlant(int edge, double length) const;
    // Whether the handle is a handle profile; a profile moves slot 2 to the middle of its edge.
    bool UpdateHandleRail();
    static bool IsHandleRailName(const char* name);

    // Lock slots 0-1 are slots 3-4; an index outside 0-1 reads 0 and sets nothing.
    double GetLockHorizontalOffset(int i) const { return GetHandleHorizontalOffset(LockSlot(i)); }
    void SetLockHorizontalOffset(int i, double v) { SetHandleHorizontalOffset(LockSlot(i), v); }
    double GetLockVerticalOffset(int i) const { return GetHandleVerticalOffset(LockSlot(i)); }
    void SetLockVerticalOffset(int i, double v) { SetHandlePositionValue(LockSlot(i), v); }
    double GetLockFloorDistance(int i) const { return GetHandleFloorDistance(LockSlot(i)); }
    void SetLockFloorDistance(int i, double v) { SetHandleFloorDistance(LockSlot(i), v); }
    bool IsLockFromFloor(int i) const { return IsHandleFromFloor(LockSlot(i)); }
    void SetLockFromFloor(int i, bool v) { SetHandleFromFloor(LockSlot(i), v); }
    int GetLockPositionType(int i, int context, bool mirror, bool keep) const
    {
        return GetHandlePositionType(LockSlot(i), context, mirror, keep);
    }
    void SetLockPosition(int type, int i) { SetHandlePosition(type, LockSlot(i)); }

    double GetHandleVerticalPosition(const FrontNode& node, double x, int slot) const;
    double GetHandleFloorPosition(const FrontNode& node, double x, int slot) const;
    bool IsHandleBelowTop(const FrontNode& node, int slot) const;

    const ConstructionGroupRef& GetFrontMaterial() const { return fGroups[0]; }
    int32_t GetFrontMaterialId() const { return fGroups[0].GetId(); }
    void SetFrontMaterial(const ConstructionGroupRef& g) { fGroups[0] = g; }
    // Group 1-9 = A-I; other numbers read none and set nothing.
    ConstructionGroupRef GetConstructionGroup(int n) const;
    void SetConstructionGroup(int n, const ConstructionGroupRef& g);

    bool UsesPartKind(int partKind) const;

    // The sections of a door or drawer preset file; absent keys read 0, false or the stated default.
    void ReadFrameSettings(LWFileReader& reader);
    void ReadFillingSettings(LWFileReader& reader);
    void ReadChamferSettings(LWFileReader& reader);
    // TuerenTyp and the five gaps, then the front settings.
    void ReadDoorSettings(LWFileReader& reader);
    // FrontRuecksprung, Rahmen and FrontSenkrecht.
    void ReadFrontSettings(LWFileReader& reader);
    // TuerenStaerke; an absent key keeps the thickness.
    void ReadDoorThickness(LWFileReader& reader);
    // Beschlagseite (1 left, 2 right, 3 top, 4 bottom); an absent key keeps the hinge side.
    void ReadHingeSide(LWFileReader& reader);
    // The handle keys of the door dialog's Handle page: Griffe and Griff2, GriffName, and DistanceX,
    // DistanceY, Placement and GriffAngle of both handles; an absent key keeps the element's value.
    void ReadHandleKeys(LWFileReader& reader);
    // The five gaps: left, right, top, bottom, middle.
    void ReadDoorGaps(LWFileReader& reader);
    // Every key of a door preset file in its order, up to the element kind (ReadDoorFrontType); a key the
    // file lacks keeps the element's value and a number that does not read is ignored with a run-log line.
    // The gaps only when asked.
    void ReadDoorPresetKeys(LWFileReader& reader, bool withGaps);
    void ReadBlindFrontThickness(LWFileReader& reader);
    // Door.txt of the favourites as a door favourite: a key it lacks keeps the element's value; nothing
    // changes when it cannot be read.
    void LoadDoorDefaults();
    // The front type letter of a door preset's "TuerenTyp": a construction number, or a letter's code.
    static char DoorTypeLetter(int type);
    // A new handle record owned by the caller, or none without a handle.
    std::unique_ptr<FittingRecord> MakeHandleFitting(const FrontNode& node) const;

    const std::vector<double>& GetHingePositions() const { return fHingePositions; }
    void AddHingePosition(double v) { fHingePositions.push_back(v); }
    void ClearHingePositions() { fHingePositions.clear(); }
    // Spreads n hinges between out[0] and out[n-1] (rel: 0 free, > 0 from the previous, < 0 from the end)
    // and appends them to the hinge positions. A spacing of 0 or less snaps nothing.
    void ComputeHingePositions(int n, const double* rel, double* out, double* snapped, double* plate, bool useGrid,
                               double spacing);

    // The element group of the front code; the node id finds the lock records in the unit's fitting list.
    void WriteFrontCode(TXString& text, CabinetUnit* unit, int32_t nodeId) const;
    // One handle slot group.
    void WriteHandleSlot(int slot, TXString& text) const;

private:
    // The handles (but those placed from the floor) along the middle of the rail at edge 'o' or 'u', centred.
    void PlaceHandlesOnRail(char rail, double railWidth);
    static bool Slot(int i) { return i >= 0 && i < kSlots; }
    static int LockSlot(int i) { return i >= 0 && i < 2 ? 3 + i : -1; }
    void CopyFixedPart(const FrontElement& other);

    int16_t fState = 0;
    int16_t fSecondCode = 0;
    char fTypeCode = 0;
    char fHingeSide = 0;
    double fGaps[5] = {};
    double fThickness = 0;
    double fSetback = 0;
    double fOpeningAngle1 = 0;
    double fOpeningAngle2 = 0;
    double fDrawerOpening = 0;
    double fDrawerRunnerValue = 0;
    double fDrawerSideMaxThickness = 0;
    uint8_t fVerticalFlag = 0;
    double fFrontChamfers[8] = {};
    double fBackChamfers[8] = {};
    int16_t fChamferCode = 0;
    int32_t fKind = 0;
    uint8_t fHasFilling = 0;
    uint8_t fHasBars = 0;
    uint8_t fCrossRailContinuous = 0;
    uint8_t fLongRailContinuous = 0;
    int32_t fFrameType = 0;
    double fFrameWidth = 0;
    double fCrossRailWidth = 0;
    double fFrameThickness = 0;
    double fCrossRailThickness = 0;
    double fFrameAllowance = 0;
    double fFillingOffset = 0;
    double fGrooveDepth = 0;
    double fBarWidth = 0;
    double fBarThickness = 0;
    int16_t fHorizontalBars = 0;
    int16_t fVerticalBars = 0;
    double fProfile[8] = {};
    char fFillingName[64] = {};
    char fAltFillingName[64] = {};
    char fFrontBeadName[64] = {};
    char fBackBeadName[64] = {};
    uint8_t fAltFillingFlag = 1;
    char fStileName[64] = {};
    char fRailName[64] = {};
    char fExtraFrameText[64] = {};
    char fDivisionName[64] = {};
    char fMiddleRailName[64] = {};
    int16_t fHandleCount = 0;
    char fHandleName[64] = {};
    char fHorizontal[kSlots] = {};
    char fVertical[kSlots] = {};
    double fFirstValue[kSlots] = {};
    double fHorizontalOffset[kSlots] = {};
    double fVerticalOffset[kSlots] = {};
    double fFloorDistance[kSlots] = {};
    uint8_t fFloorFlag[kSlots] = {};
    uint8_t fHandleRailFlag = 0;
    double fHandleRailAngle = 0;
    char fHandleRailText[64] = {};
    char fHandleRailName[64] = {};
    // Front material, then groups A to I.
    ConstructionGroupRef fGroups[10];
    std::vector<double> fHingePositions;
};

// A door preset's "FrontType" as element kind (0 plain, 1 or 2 framed; the kind given when the file has
// none), "UsePIO" false and the letters 'n' and 'j' taken in, with the flag the front dialog pages read:
// whether the front is an object front.
void ReadDoorFrontType(LWFileReader& reader, int& objectFront, int32_t& kind);
// That kind, made 0 by "Rahmen" false.
int32_t DoorPresetKind(LWFileReader& reader, int32_t kind);
// The element takes the preset's kind; a framed one then its frame profiles.
void ReadFrameKindAndProfiles(FrontElement& element, LWFileReader& reader);

