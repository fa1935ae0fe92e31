#pragma once
// One node of a cabinet unit's front tree. The root stands for the whole front opening; a node is divided
// side by side ('V', first child at the left) or stacked ('H', first child at the bottom). The divider
// between two children is stored in the later child. Leaves carry a door, a drawer and a blind front.
//
// Ownership: a node owns its first child and its next sibling; parent links do not own. Destruction,
// deletion and walks loop over sibling chains, so long chains never deepen the stack.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "geometry/HoleRowPositions.h"
#include "fronts/division/FrontElement.h"
#include "database/catalogue/FrontSymbolInfo.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/records/SpanValueTable.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class SpanValueTable;
class FittingList;
class FittingRecord;
class FrontAufteilungModel;
class DividerNeighbourList;
class FrontNode;
class LWFileReader;

// A value kept on the heap only once it is written: most nodes of a large tree never get bodies or edge
// lines, and an empty record answers every read. Copies are deep.
template <class T>
class LazyValue {
public:
    LazyValue() = default;
    LazyValue(const LazyValue& other) : fValue(other.fValue ? std::make_unique<T>(*other.fValue) : nullptr) {}
    LazyValue& operator=(const LazyValue& other)
    {
        if (this != &other)
            fValue = other.fValue ? std::make_unique<T>(*other.fValue) : nullptr;
        return *this;
    }
    const T& Get() const { return fValue ? *fValue : Empty(); }
    T& Edit()
    {
        if (!fValue)
            fValue = std::make_unique<T>();
        return *fValue;
    }
    void Reset() { fValue.reset(); }

private:
    static const T& Empty()
    {
        static const T empty;
        return empty;
    }
    std::unique_ptr<T> fValue;
};

// A rectangle of the front plane: top, left, bottom, right.
struct FrontRect {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};
bool RectContainsPoint(const FrontRect& rect, const WorldPt& point);

// Carcass codes of the divider ids.
enum FrontCarcassSide : int32_t { kCarcassLeft = -1, kCarcassRight = -2, kCarcassTop = -3, kCarcassBottom = -4 };

// What a divider hit test found: a divider band (or nothing), or one end of the middle side before a
// node: single side upper and lower, left board of a paired side, right board of it.
enum FrontHitKind : int {
    kHitBand = 0,
    kHitUpperEnd = 4,
    kHitLowerEnd = 5,
    kHitUpperEndLeft = 6,
    kHitLowerEndLeft = 7,
    kHitUpperEndRight = 8,
    kHitLowerEndRight = 9,
};

// The drawer-box group of a node.
struct DrawerBoxSettings {
    int16_t sideCount = 0;
    char sideLetter = 0;
    uint8_t sbFlags[4] = {};
    double sbValues[7] = {};  // SB values 1-7 by number - 1
    char sbLetter = 0;
    double srValues[4] = {};
    double svValues[4] = {};
    double szValues[6] = {};
    uint8_t szNegative = 0;
    double szAlternative = 0;
    char sfLetter = 0;
    double sfValues[6] = {};  // SF values 1-6 by number - 1
    char text1[64] = {};
    char text2[64] = {};
    uint8_t p[3] = {};
    uint8_t hsFlag = 0;
    double runnerValues[2] = {};
    int32_t runnerSideCodes[2] = {};
};

// The stored values of a node, in record order; a copy of them is a node's copy.
struct FrontNodeFields {
    TXString fName;
    int32_t fId = -1;
    int16_t fChildCount = 0;
    char fOrientation = 'V';
    char fSizeUnit = 'm';
    char fDimensionBasis = 'r';
    FrontNode* fFirstChild = nullptr;
    FrontNode* fNextSibling = nullptr;
    FrontNode* fParent = nullptr;
    int32_t fLeftId = 0;
    int32_t fRightId = 0;
    int32_t fTopId = 0;
    int32_t fBottomId = 0;
    int32_t fCodeId = 0;
    LazyValue<Extended2DPoly> fOutline;
    char fSizeText[16] = {};
    char fPresetName[32] = {};
    uint8_t fPresetFlag = 0;
    uint8_t fFrontDimensionFlag = 0;
    char fKindLetter = ' ';
    uint8_t fGFlag = 0;
    uint8_t fPaired = 0;
    uint8_t fClusterFlag = 0;
    int16_t fClusterStepsBelow = 0;
    int16_t fClusterStepsAbove = 0;
    double fClusterValue = 0;
    uint8_t fMark = 0;
    uint8_t fBackPanelFlag = 1;
    int32_t fBackPanelMode = 0;
    uint8_t fRWNFFlag = 0;
    uint8_t fKBO = 1;
    uint8_t fKBU = 1;
    uint8_t fSOCK = 1;
    uint8_t fLR = 1;
    uint8_t fFaceFrameFlag = 0;
    double fFaceFrameValues[3] = {};
    uint8_t fTRFlag = 0;
    double fTRValues[2] = {};
    int32_t fTerminations[4] = {};
    double fDividerSideValue = 0;
    double fDividerEndValue = 0;
    double fThickness = 0;
    double fKindValue = 0;
    double fNValue = 0;
    double fLValue = 0;
    uint8_t fLFlag = 0;
    uint8_t fNFlag = 0;
    double fSideValues[4] = {};  // left, right, top, bottom
    BoundaryThicknesses fBoards;
    double fFrontGaps[5] = {};
    double fAKV = 0;
    double fAKH = 0;
    DrawerBoxSettings fDrawerBox;
    uint8_t fDocumentDefaults = 0;
    double fDivisionValues[7] = {};
    int32_t fDivisionCodes[7] = {};
    ConstructionGroupRef fDividerPartKind;
    struct Elements {
        FrontElement door;
        FrontElement drawer;
        FrontElement blindFront;
    };
    LazyValue<Elements> fElements;
    FrontSymbolInfo fSymbol;
    MCObjectHandle fHandles[3][2] = {};
    struct ModelGeometry {
        EdgeLine3D edgeLines[10][2];
        BoxBody bodies[6];
    };
    LazyValue<ModelGeometry> fModelGeometry;
    // Position lists 1 (face of body edges 2 and 6) and 2 (face of edges 3 and 7).
    HoleRowPositions fPositions[2];
    // The shelf sits on the unit's hole row; a hidden node gets no board marker.
    uint8_t fOnGrid = 1;
    int16_t fHidden = 0;
    WorldPt3 fPoints[2];
    double fModelValues[2] = {};
    // Raised on the neighbours of a segment whose inserted symbol fills its depth.
    int32_t fMarker = 0;
    // Its hinge records came new from front code: they take the count of its height when it is laid out.
    uint8_t fHingesCountedOnLayout = 0;
    // Minus the id of a door read from front code whose hinges follow the count of its height; another
    // id (the node renumbered) or none leaves its count alone.
    int32_t fAutomaticHingeMarker = INT32_MIN;
    // The height of the drawer runner's drilling line as the last layout built the box; unset without.
    double fRunnerLine = 1e100;
    // The first child a layout dropped where the length sizes ran out of the room a face frame's members
    // leave (its name or id), with that room and what the children before it took; empty without. The
    // layout tells no one: the dialogs refuse such a front.
    std::string fDroppedOnFrame;
    double fDroppedRoom = 0, fDroppedTaken = 0;
};

// What the front editor's preferences give a divider of one kind (the node reads no preference file).
struct DividerPreferences {
    double thickness = 0;
    double frontRecess = 0;
    double backRecess = 0;
    double stopWidth = 0;
    double stretcherWidthV = 0;
    double stretcherWidthH = 0;
    int32_t backDivision = 0;
    ConstructionGroupRef partKind;
    bool depthDefinesRecess = false;
    // The entered depth, taken where the depth defines the recess.
    double depth = 0;
    double shortening = 0;
    bool clusterDrilling = false;
    int16_t clusterAbove = 0;
    int16_t clusterBelow = 0;
    double clusterSpacing = 0;
};

// What the hinge preparation reads of a hinge record.
struct HingeRecordValues {
    int32_t componentId = 0;
    int quantity = 0;
    TXString positionsText;
    bool snapsToHoleGrid = false;
    char plateLetter = 0;
    double plateValue = 0;
    // The values of a door's mounting plate, by which its hinges are spread (a 'K' plate centres itself on
    // the grid line); snapping as the caller's record says.
    static HingeRecordValues OfPlate(const FittingRecord& plate, bool snapsToHoleGrid);
};

class FrontNode : private FrontNodeFields {
public:
    using Visitor = void (*)(FrontNode* node, void* context);

    FrontNode();
    // Member-wise copy, links included; the caller detaches the copy (see Detach).
    FrontNode(const FrontNode& other);
    FrontNode& operator=(const FrontNode&) = delete;
    ~FrontNode();

    // Clears the links a copy shares with its original: no child, no sibling, count 0.
    void Detach();
    void Clear();

    // ---- record ----
    TXString GetName() const { return fName; }
    void SetName(const TXString& name) { fName = name; }
    int32_t GetId() const { return fId; }
    // Id 0 (the root) also sets the divider ids to the carcass codes.
    void SetId(int32_t id);
    int32_t GetCodeId() const { return fCodeId; }
    void SetCodeId(int32_t id) { fCodeId = id; }
    int16_t GetChildCount() const { return fChildCount; }
    void SetChildCount(int16_t n) { fChildCount = n; }
    char GetOrientation() const { return fOrientation; }
    void SetOrientation(char c) { fOrientation = c; }
    char GetSizeUnit() const { return fSizeUnit; }
    void SetSizeUnit(char c) { fSizeUnit = c; }
    char GetDimensionBasis() const { return fDimensionBasis; }
    void SetDimensionBasis(char c) { fDimensionBasis = c; }
    FrontNode* GetFirstChild() const { return fFirstChild; }
    void SetFirstChild(FrontNode* n) { fFirstChild = n; }
    FrontNode* GetNextSibling() const { return fNextSibling; }
    void SetNextSibling(FrontNode* n) { fNextSibling = n; }
    FrontNode* GetParent() const { return fParent; }
    void SetParent(FrontNode* n) { fParent = n; }
    int32_t GetSideNeighbour1() const { return fLeftId; }
    int32_t GetSideNeighbour2() const { return fRightId; }
    int32_t GetSideNeighbour3() const { return fTopId; }
    int32_t GetSideNeighbour4() const { return fBottomId; }
    void SetSideNeighbours(int32_t left, int32_t right, int32_t top, int32_t bottom)
    {
        fLeftId = left;
        fRightId = right;
        fTopId = top;
        fBottomId = bottom;
    }
    void InheritNeighbours(const FrontNode& parent);
    // How far the front body's edge on the side ('n' left, 't' top, 'o' right, 'b' bottom) leans from
    // its side's line, as a component of its unit direction, while that side lies on the carcass
    // (neighbour below 0); 0 elsewhere. Clips go only along a side that stands true.
    double GetSideSlant(char side);
    void InheritSideValues(const FrontNode& parent);
    void InheritBoundaries(const FrontNode& parent, CabinetUnit* unit = nullptr);

    Extended2DPoly GetOutline() const { return fOutline.Get(); }
    const Extended2DPoly& Outline() const { return fOutline.Get(); }
    void SetOutline(const Extended2DPoly& outline) { fOutline.Edit() = outline; }
    const char* GetSizeText() const { return fSizeText; }
    // At most 15 characters.
    void SetSizeText(const char* text);
    char* GetPresetName() { return fPresetName; }
    bool HasPresetName() const { return fPresetFlag != 0; }
    void SetPresetFlag(bool v) { fPresetFlag = v ? 1 : 0; }
    bool GetFrontDimensionFlag() const { return fFrontDimensionFlag != 0; }
    void SetFrontDimensionFlag(bool v) { fFrontDimensionFlag = v ? 1 : 0; }
    char GetKindLetter() const { return fKindLetter; }
    void SetKindLetter(char c) { fKindLetter = c; }
    bool GetGFlag() const { return fGFlag != 0; }
    void SetGFlag(bool v) { fGFlag = v ? 1 : 0; }
    bool IsPaired() const { return fPaired != 0; }
    void SetPaired(bool v) { fPaired = v ? 1 : 0; }
    bool GetClusterFlag() const { return fClusterFlag != 0; }
    void SetClusterFlag(bool v) { fClusterFlag = v ? 1 : 0; }
    int16_t GetClusterStepsBelow() const { return fClusterStepsBelow; }
    void SetClusterStepsBelow(int16_t v) { fClusterStepsBelow = v; }
    int16_t GetClusterStepsAbove() const { return fClusterStepsAbove; }
    void SetClusterStepsAbove(int16_t v) { fClusterStepsAbove = v; }
    double GetClusterValue() const { return fClusterValue; }
    void SetClusterValue(double v) { fClusterValue = v; }
    bool GetMark() const { return fMark != 0; }
    void SetMark(bool v) { fMark = v ? 1 : 0; }
    bool GetElementFlag() const { return fBackPanelFlag != 0; }
    void SetElementFlag(bool v) { fBackPanelFlag = v ? 1 : 0; }
    int32_t GetMode() const { return fBackPanelMode; }
    void SetMode(int32_t v) { fBackPanelMode = v; }
    void CopyModeFrom(const FrontNode& other) { fBackPanelMode = other.fBackPanelMode; }
    bool GetRWNFFlag() const { return fRWNFFlag != 0; }
    void SetRWNFFlag(bool v) { fRWNFFlag = v ? 1 : 0; }
    bool GetKBOFlag() const { return fKBO != 0; }
    void SetKBOFlag(bool v) { fKBO = v ? 1 : 0; }
    bool GetKBUFlag() const { return fKBU != 0; }
    void SetKBUFlag(bool v) { fKBU = v ? 1 : 0; }
    bool GetSOCKFlag() const { return fSOCK != 0; }
    void SetSOCKFlag(bool v) { fSOCK = v ? 1 : 0; }
    bool GetLRFlag() const { return fLR != 0; }
    void SetLRFlag(bool v) { fLR = v ? 1 : 0; }
    bool GetFaceFrameFlag() const { return fFaceFrameFlag != 0; }
    void SetFaceFrameFlag(bool v) { fFaceFrameFlag = v ? 1 : 0; }
    // Index 1-3; any other index reads 0 and sets nothing.
    double GetFaceFrameValue(int i) const { return i >= 1 && i <= 3 ? fFaceFrameValues[i - 1] : 0.0; }
    void SetFaceFrameValue(int i, double v) { if (i >= 1 && i <= 3) fFaceFrameValues[i - 1] = v; }
    bool GetTRFlag() const { return fTRFlag != 0; }
    void SetTRFlag(bool v) { fTRFlag = v ? 1 : 0; }
    // Index 1-2.
    double GetTRValue(int i) const { return i >= 1 && i <= 2 ? fTRValues[i - 1] : 0.0; }
    void SetTRValue(int i, double v) { if (i >= 1 && i <= 2) fTRValues[i - 1] = v; }
    // Termination kinds 1-4 belong to the ends 'l', 'L', 'r', 'R'.
    int32_t GetAbschlussKind1() const { return fTerminations[0]; }
    int32_t GetAbschlussKind2() const { return fTerminations[1]; }
    int32_t GetAbschlussKind3() const { return fTerminations[2]; }
    int32_t GetAbschlussKind4() const { return fTerminations[3]; }
    void SetAbschlussKind1(int32_t v) { fTerminations[0] = v; }
    void SetAbschlussKind2(int32_t v) { fTerminations[1] = v; }
    void SetAbschlussKind3(int32_t v) { fTerminations[2] = v; }
    void SetAbschlussKind4(int32_t v) { fTerminations[3] = v; }
    // Number 1-4; any other reads 0 and sets nothing.
    int32_t GetAbschlussKind(int n) const { return n >= 1 && n <= 4 ? fTerminations[n - 1] : 0; }
    void SetAbschlussKind(int n, int32_t v) { if (n >= 1 && n <= 4) fTerminations[n - 1] = v; }
    double GetDividerSideValue() const { return fDividerSideValue; }
    void SetDividerSideValue(double v) { fDividerSideValue = v; }
    double GetDividerEndValue() const { return fDividerEndValue; }
    void SetDividerEndValue(double v) { fDividerEndValue = v; }
    double GetThickness() const { return fThickness; }
    void SetThickness(double v) { fThickness = v; }
    double GetKindValue() const { return fKindValue; }
    void SetKindValue(double v) { fKindValue = v; }
    void SetDivider(char kindLetter, double sideValue, double thickness, double kindValue);
    bool GetNFlag() const { return fNFlag != 0; }
    void SetNFlag(bool v) { fNFlag = v ? 1 : 0; }
    double GetNValue() const { return fNValue; }
    void SetNValue(double v) { fNValue = v; }
    bool GetLFlag() const { return fLFlag != 0; }
    double GetLValue() const { return fLValue; }
    void SetLValue(double v) { fLValue = v; }
    void SetLDivider(bool flag, double value)
    {
        fLFlag = flag ? 1 : 0;
        fLValue = value;
    }
    // Side 'l', 'r', 'o' (top), 'u' (bottom); other letters read 0 and set nothing.
    double GetSideValue(char side) const;
    void SetSideValue(char side, double v);
    double GetUpperBoardDimension() const { return fBoards.GetTop(); }
    double GetLowerBoardDimension() const { return fBoards.GetBottom(); }
    double GetFirstSideDimension() const { return fBoards.GetLeft(); }
    double GetSecondSideDimension() const { return fBoards.GetRight(); }
    void SetUpperBoardDimension(double v) { fBoards.SetTop(v); }
    void SetLowerBoardDimension(double v) { fBoards.SetBottom(v); }
    void SetFirstSideDimension(double v) { fBoards.SetLeft(v); }
    void SetSecondSideDimension(double v) { fBoards.SetRight(v); }
    const BoundaryThicknesses& GetBoardThicknesses() const { return fBoards; }
    // Index 0-4 (left, right, top, bottom, between); out of range reads 0 and sets nothing.
    double GetFrontGap(int i) const { return i >= 0 && i < 5 ? fFrontGaps[i] : 0.0; }
    void SetFrontGap(int i, double v) { if (i >= 0 && i < 5) fFrontGaps[i] = v; }
    void GetFrontGaps(double gaps[5]) const;
    void SetFrontGaps(const double gaps[5]);
    double GetAKV() const { return fAKV; }
    void SetAKV(double v) { fAKV = v; }
    double GetAKH() const { return fAKH; }
    void SetAKH(double v) { fAKH = v; }
    bool UsesDocumentDefaults() const { return fDocumentDefaults != 0; }
    void SetUsesDocumentDefaults(bool v) { fDocumentDefaults = v ? 1 : 0; }
    // Index 0-6; out of range reads 0 and sets nothing.
    double GetDivisionValue(int i) const { return i >= 0 && i < 7 ? fDivisionValues[i] : 0.0; }
    void SetDivisionValue(int i, double v) { if (i >= 0 && i < 7) fDivisionValues[i] = v; }
    int32_t GetDivisionCode(int i) const { return i >= 0 && i < 7 ? fDivisionCodes[i] : 0; }
    void SetDivisionCode(int i, int32_t v) { if (i >= 0 && i < 7) fDivisionCodes[i] = v; }
    void CopyDivisionEntriesFrom(const FrontNode& other);
    // The Z measure of the joint of entry i across a board that thick: its value, or the board's middle for
    // an entry never set (code 'x' or none), whose value says nothing, and for a measure of 0, which would
    // put the joint in the board's face: the Fittings page shows and stores 0 as the middle.
    double GetJointZMeasure(int i, double boardThickness) const
    {
        const int32_t code = GetDivisionCode(i);
        const double value = GetDivisionValue(i);
        return code == 'x' || code == 0 || value == 0 ? boardThickness / 2 : value;
    }
    double GetDivisionValueForSide(char letter) const;
    int32_t GetDivisionCodeForSide(char letter) const;
    ConstructionGroupRef GetDividerPartKind() const { return fDividerPartKind; }
    void SetDividerPartKind(const ConstructionGroupRef& g) { fDividerPartKind = g; }

    DrawerBoxSettings& GetDrawerBox() { return fDrawerBox; }
    const DrawerBoxSettings& GetDrawerBox() const { return fDrawerBox; }
    int16_t GetDrawerSideCount() const { return fDrawerBox.sideCount; }
    void SetDrawerSideCount(int16_t v) { fDrawerBox.sideCount = v; }
    char GetDrawerSideLetter() const { return fDrawerBox.sideLetter; }
    void SetDrawerSideLetter(char v) { fDrawerBox.sideLetter = v; }
    char GetSBLetter() const { return fDrawerBox.sbLetter; }
    void SetSBLetter(char v) { fDrawerBox.sbLetter = v; }
    char GetSFLetter() const { return fDrawerBox.sfLetter; }
    void SetSFLetter(char v) { fDrawerBox.sfLetter = v; }
    // The runner type letter of the drawer ('N', 'S', 'U', 'Z'), upper case.
    char GetRunnerType() const;
    // Numbered values (1-based as the front code names them); out of range reads 0 and sets nothing.
    bool GetSBFlag(int n) const { return n >= 1 && n <= 4 && fDrawerBox.sbFlags[n - 1] != 0; }
    void SetSBFlag(int n, bool v) { if (n >= 1 && n <= 4) fDrawerBox.sbFlags[n - 1] = v ? 1 : 0; }
    double GetSBValue(int n) const { return Numbered(fDrawerBox.sbValues, 7, n); }
    void SetSBValue(int n, double v) { SetNumbered(fDrawerBox.sbValues, 7, n, v); }
    double GetSRValue(int n) const { return Numbered(fDrawerBox.srValues, 4, n); }
    void SetSRValue(int n, double v) { SetNumbered(fDrawerBox.srValues, 4, n, v); }
    double GetSVValue(int n) const { return Numbered(fDrawerBox.svValues, 4, n); }
    void SetSVValue(int n, double v) { SetNumbered(fDrawerBox.svValues, 4, n, v); }
    double GetSZValue(int n) const { return Numbered(fDrawerBox.szValues, 6, n); }
    void SetSZValue(int n, double v) { SetNumbered(fDrawerBox.szValues, 6, n, v); }
    double GetSFValue(int n) const { return Numbered(fDrawerBox.sfValues, 6, n); }
    void SetSFValue(int n, double v) { SetNumbered(fDrawerBox.sfValues, 6, n, v); }
    // The box's boards left at 0 (bottom, back, front piece, sides, runner packing) take this thickness, the
    // front's.
    void TakeUnsetBoxThicknesses(double frontThickness);
    bool GetSZNegativeFlag() const { return fDrawerBox.szNegative != 0; }
    void SetSZNegativeFlag(bool v) { fDrawerBox.szNegative = v ? 1 : 0; }
    double GetSZAlternativeValue() const { return fDrawerBox.szAlternative; }
    void SetSZAlternativeValue(double v) { fDrawerBox.szAlternative = v; }
    const char* GetDrawerText1() const { return fDrawerBox.text1; }
    void SetDrawerText1(const char* t);
    const char* GetDrawerText2() const { return fDrawerBox.text2; }
    void SetDrawerText2(const char* t);
    uint8_t GetDrawerP(int n) const { return n >= 1 && n <= 3 ? fDrawerBox.p[n - 1] : 0; }
    void SetDrawerP(int n, uint8_t v) { if (n >= 1 && n <= 3) fDrawerBox.p[n - 1] = v; }
    bool GetHSFlag() const { return fDrawerBox.hsFlag != 0; }
    void SetHSFlag(bool v) { fDrawerBox.hsFlag = v ? 1 : 0; }
    double GetRunnerValue(int n) const { return Numbered(fDrawerBox.runnerValues, 2, n); }
    void SetRunnerValue(int n, double v) { SetNumbered(fDrawerBox.runnerValues, 2, n, v); }
    int32_t GetRunnerSideCode(int n) const { return n >= 1 && n <= 2 ? fDrawerBox.runnerSideCodes[n - 1] : 0; }
    void SetRunnerSideCode(int n, int32_t v) { if (n >= 1 && n <= 2) fDrawerBox.runnerSideCodes[n - 1] = v; }

    // ---- the drawer-box values by name (the box page's view of the numbered values above) ----
    int16_t GetBoxPieceCount() const { return fDrawerBox.sideCount; }
    void SetBoxPieceCount(int16_t v) { fDrawerBox.sideCount = v; }
    char GetBoxJoint() const { return fDrawerBox.sideLetter; }
    void SetBoxJoint(char v) { fDrawerBox.sideLetter = v; }
    char GetBottomKind() const { return fDrawerBox.sbLetter; }
    void SetBottomKind(char v) { fDrawerBox.sbLetter = v; }
    void SetBottomFrontPlain(bool v) { SetSBFlag(1, v); }
    void SetBottomBackPlain(bool v) { SetSBFlag(2, v); }
    bool IsBottomInFrontGroove() const { return GetSBFlag(3); }
    void SetBottomInFrontGroove(bool v) { SetSBFlag(3, v); }
    bool IsBottomInBackGroove() const { return GetSBFlag(4); }
    void SetBottomInBackGroove(bool v) { SetSBFlag(4, v); }
    double GetBottomThickness() const { return GetSBValue(1); }
    void SetBottomThickness(double v) { SetSBValue(1, v); }
    // From the lower edge of the sides.
    double GetBottomRecess() const { return GetSBValue(2); }
    void SetBottomRecess(double v) { SetSBValue(2, v); }
    double GetBottomGrooveWidth() const { return GetSBValue(3); }
    void SetBottomGrooveWidth(double v) { SetSBValue(3, v); }
    double GetBottomGrooveDepth() const { return GetSBValue(4); }
    void SetBottomGrooveDepth(double v) { SetSBValue(4, v); }
    // The clearance below the box that the runner needs.
    double GetRunnerClearance() const { return GetSBValue(5); }
    void SetRunnerClearance(double v) { SetSBValue(5, v); }
    double GetBottomFrontRecess() const { return GetSBValue(6); }
    void SetBottomFrontRecess(double v) { SetSBValue(6, v); }
    double GetBottomBackRecess() const { return GetSBValue(7); }
    void SetBottomBackRecess(double v) { SetSBValue(7, v); }
    double GetBackRecessTop() const { return GetSRValue(1); }
    void SetBackRecessTop(double v) { SetSRValue(1, v); }
    double GetBackRecessBottom() const { return GetSRValue(2); }
    void SetBackRecessBottom(double v) { SetSRValue(2, v); }
    double GetBackThickness() const { return GetSRValue(3); }
    void SetBackThickness(double v) { SetSRValue(3, v); }
    double GetBackLengthAddition() const { return GetSRValue(4); }
    void SetBackLengthAddition(double v) { SetSRValue(4, v); }
    double GetFrontPieceRecessTop() const { return GetSVValue(1); }
    void SetFrontPieceRecessTop(double v) { SetSVValue(1, v); }
    double GetFrontPieceRecessBottom() const { return GetSVValue(2); }
    void SetFrontPieceRecessBottom(double v) { SetSVValue(2, v); }
    double GetFrontPieceThickness() const { return GetSVValue(3); }
    void SetFrontPieceThickness(double v) { SetSVValue(3, v); }
    double GetFrontPieceLengthAddition() const { return GetSVValue(4); }
    void SetFrontPieceLengthAddition(double v) { SetSVValue(4, v); }
    double GetSideRecessTop() const { return GetSZValue(1); }
    void SetSideRecessTop(double v) { SetSZValue(1, v); }
    double GetSideRecessBottom() const { return GetSZValue(2); }
    void SetSideRecessBottom(double v) { SetSZValue(2, v); }
    double GetSideThickness() const { return GetSZValue(3); }
    void SetSideThickness(double v) { SetSZValue(3, v); }
    double GetBoxLength() const { return GetSZValue(4); }
    void SetBoxLength(double v) { SetSZValue(4, v); }
    double GetSideGap() const { return GetSZValue(5); }
    void SetSideGap(double v) { SetSZValue(5, v); }
    double GetMaxSideThickness() const { return GetSZValue(6); }
    void SetMaxSideThickness(double v) { SetSZValue(6, v); }
    double GetSideHeight() const { return fDrawerBox.szAlternative; }
    void SetSideHeight(double v) { fDrawerBox.szAlternative = v; }
    bool IsSideHeightEntered() const { return fDrawerBox.szNegative != 0; }
    void SetSideHeightEntered(bool v) { fDrawerBox.szNegative = v ? 1 : 0; }
    char GetRunnerKind() const { return fDrawerBox.sfLetter; }
    void SetRunnerKind(char v) { fDrawerBox.sfLetter = v; }
    double GetRunnerHeight() const { return GetSFValue(1); }
    void SetRunnerHeight(double v) { SetSFValue(1, v); }
    double GetRunnerWidth() const { return GetSFValue(2); }
    void SetRunnerWidth(double v) { SetSFValue(2, v); }
    double GetRunnerSideOffset() const { return GetSFValue(3); }
    void SetRunnerSideOffset(double v) { SetSFValue(3, v); }
    double GetRunnerBottomDistance() const { return GetSFValue(4); }
    void SetRunnerBottomDistance(double v) { SetSFValue(4, v); }
    double GetRunnerLength() const { return GetSFValue(5); }
    void SetRunnerLength(double v) { SetSFValue(5, v); }
    // The drilling of the runner from the lower edge of the sides.
    double GetRunnerPosition() const { return GetSFValue(6); }
    void SetRunnerPosition(double v) { SetSFValue(6, v); }
    // The distances of the box joints' pins (the front code's runner values with their side codes).
    double GetFrontJointDistance() const { return GetRunnerValue(1); }
    void SetFrontJointDistance(double v) { SetRunnerValue(1, v); }
    double GetBackJointDistance() const { return GetRunnerValue(2); }
    void SetBackJointDistance(double v) { SetRunnerValue(2, v); }
    // How far across its joint the box front piece's (or the back's) pins lie: the node's distance, as the
    // drawer-box page sets it, else the pin record's own; a stored value beyond a box board is none.
    double GetJointPinDistance(bool back, double recordDistance) const
    {
        const double stored = back ? GetBackJointDistance() : GetFrontJointDistance();
        return stored > 0 && stored <= kMaxJointPinDistance ? stored : recordDistance;
    }
    static constexpr double kMaxJointPinDistance = 19;
    void SetFrontJointDistanceMode(int32_t v) { SetRunnerSideCode(1, v); }
    void SetBackJointDistanceMode(int32_t v) { SetRunnerSideCode(2, v); }
    // The largest box length of the node's drawer (the front model's drawer depth) and the lengths at its
    // two sides; 0 without a unit.
    static double GetMaxDrawerBoxLength(CabinetUnit* unit, FrontNode* node, double* firstSide = nullptr,
                                        double* secondSide = nullptr);
    // The height the bottom takes from the box front piece (back), at least the recess given.
    static double GetFrontPieceBottomAllowance(const FrontNode* node, double recess);
    static double GetBackBottomAllowance(const FrontNode* node, double recess);

    // The writable accessors make the elements; the const ones read empty elements until then.
    FrontElement& GetDoor() { return fElements.Edit().door; }
    const FrontElement& GetDoor() const { return fElements.Get().door; }
    FrontElement& GetDrawer() { return fElements.Edit().drawer; }
    const FrontElement& GetDrawer() const { return fElements.Get().drawer; }
    FrontElement& GetBlindFront() { return fElements.Edit().blindFront; }
    const FrontElement& GetBlindFront() const { return fElements.Get().blindFront; }
    const FrontElement& Door() const { return fElements.Get().door; }
    const FrontElement& Drawer() const { return fElements.Get().drawer; }
    const FrontElement& BlindFront() const { return fElements.Get().blindFront; }
    void SetDoor(const FrontElement& e) { GetDoor() = e; }
    void SetDrawer(const FrontElement& e) { GetDrawer() = e; }
    void SetBlindFront(const FrontElement& e) { GetBlindFront() = e; }
    FrontSymbolInfo& GetSymbol() { return fSymbol; }
    const FrontSymbolInfo& GetSymbol() const { return fSymbol; }
    void SetSymbol(const FrontSymbolInfo& s) { fSymbol = s; }
    void CopySymbolTo(FrontNode& other) const { other.fSymbol = fSymbol; }

    // Object handles: group 0 = A, 1 = B, 2 = C; index 0-1. Out of range reads none and sets nothing.
    MCObjectHandle GetObjectHandle(int group, int i) const;
    void SetObjectHandle(int group, int i, MCObjectHandle h);
    MCObjectHandle GetHandleA(int i) const { return GetObjectHandle(0, i); }
    MCObjectHandle GetHandleB(int i) const { return GetObjectHandle(1, i); }
    // Pair 0-9, index 0-1; out of range answers a shared empty line that is reset on every such call.
    EdgeLine3D& GetEdgeLine(int pair, int i);
    // Index 0-5 (bodies A 0-3, then bodies B); out of range answers a shared empty body.
    BoxBody& GetBody(int i);
    WorldPt3& GetPoint(int i) { return fPoints[i == 1 ? 1 : 0]; }
    double GetModelValue(int i) const { return i >= 0 && i < 2 ? fModelValues[i] : 0.0; }
    void SetModelValue(int i, double v) { if (i >= 0 && i < 2) fModelValues[i] = v; }
    // List 1 or 2; any other number answers list 2.
    HoleRowPositions& GetPositionList(int list) { return fPositions[list == 1 ? 0 : 1]; }
    bool IsOnGrid() const { return fOnGrid != 0; }
    void SetOnGrid(bool v) { fOnGrid = v ? 1 : 0; }
    int16_t GetHiddenValue() const { return fHidden; }
    void SetHiddenValue(int16_t v) { fHidden = v; }
    // Where the drawer's runner is drilled (front tree frame, y up), once the box is laid out.
    bool HasRunnerLine() const { return fRunnerLine < 1e99; }
    double GetRunnerLine() const { return fRunnerLine; }
    void SetRunnerLine(double y) { fRunnerLine = y; }
    void ClearRunnerLine() { fRunnerLine = 1e100; }
    // The child a layout dropped for want of room inside the unit's face frame (empty for none), the room
    // there and what the children before it took.
    const std::string& GetDroppedOnFrame() const { return fDroppedOnFrame; }
    double GetDroppedRoom() const { return fDroppedRoom; }
    double GetDroppedTaken() const { return fDroppedTaken; }

    // ---- joint edges of the built boards (index 0 the first board, 1 the second) ----
    // The board builders keep board i's edges in pairs 2i and 2i + 1: a middle side its upper end edge
    // at (2i, 1) and its lower at (2i, 0); a shelf, bottom or stop its first side at (2i, 0), its second
    // at (2i, 1).
    EdgeLine3D GetFirstEndJointEdge(int i) { return GetEdgeLine(2 * (i == 1 ? 1 : 0), 1); }
    EdgeLine3D GetSecondEndJointEdge(int i) { return GetEdgeLine(2 * (i == 1 ? 1 : 0), 0); }
    EdgeLine3D GetFirstSideJointEdge(int i) { return GetEdgeLine(2 * (i == 1 ? 1 : 0), 0); }
    EdgeLine3D GetSecondSideJointEdge(int i) { return GetEdgeLine(2 * (i == 1 ? 1 : 0), 1); }
    // The drawer box's edges at its front piece and at its back, of the left (0) or right (1) box side.
    EdgeLine3D GetDrawerBoxFrontJointEdge(int i) { return GetEdgeLine(i == 1 ? 7 : 6, 0); }
    EdgeLine3D GetDrawerBoxBackJointEdge(int i) { return GetEdgeLine(i == 1 ? 7 : 6, 1); }

    // ---- outline extents ----
    double GetOutlineMinX() const;
    double GetOutlineMaxX() const;
    double GetOutlineMinY() const;
    double GetOutlineMaxY() const;
    double GetOutlineInnerMinY() const;
    double GetOutlineInnerMaxY() const;
    double GetOutlineHeight() const { return GetOutlineMaxY() - GetOutlineMinY(); }
    FrontRect GetExtents() const;
    bool IsOutlineRectangular() const;
    bool HasSimpleOutline() const;

    // ---- kind letters ----
    static bool IsMiddleSide(char c) { return c == 'M'; }
    static bool IsShelf(char c) { return c == 'F' || c == 'E'; }
    static bool IsConstructionBottom(char c) { return c == 'K' || c == 'D'; }
    static bool IsHorizontalDivider(char c) { return IsShelf(c) || IsConstructionBottom(c); }
    static bool IsVariantDivider(char c) { return c == 'D' || c == 'E'; }
    bool IsMiddleSide() const { return IsMiddleSide(fKindLetter); }
    bool IsShelf() const { return IsShelf(fKindLetter); }
    bool IsConstructionBottom() const { return IsConstructionBottom(fKindLetter); }
    bool IsHorizontalDivider() const { return IsHorizontalDivider(fKindLetter); }
    bool IsVariantDivider() const { return IsVariantDivider(fKindLetter); }
    bool HasNoDivider() const { return fKindLetter == ' '; }
    bool HasDivider() const { return fKindLetter != ' '; }
    bool IsMiddleSideWithLFlag() const { return IsMiddleSide() && GetLFlag(); }
    bool IsStopVertical() const { return IsMiddleSideWithLFlag(); }
    bool IsStopHorizontal() const { return IsHorizontalDividerWithLFlag(); }
    double GetSecondRailValue() const { return GetTRValue(2); }
    bool IsHorizontalDividerWithLFlag() const { return IsHorizontalDivider() && GetLFlag(); }

    // ---- elements ----
    bool HasDoor() const { return Door().GetState() > 0; }
    bool HasDrawer() const { return Drawer().GetState() > 0; }
    bool HasBlindFront() const { return BlindFront().GetState() > 0; }
    bool IsDoorState1() const { return Door().GetState() == 1; }
    bool IsDoorState2() const { return Door().GetState() == 2; }
    // A single door over two front edges that turn a corner: built, hung, listed and machined as two
    // leaves meeting at the corner, the second under the second leaf's id as a double door's.
    bool HasDoorOverFrontCorner() const;
    // Whether the door hangs as two leaves: a double door, or a single door over a front corner.
    bool HasTwoDoorLeaves() const { return IsDoorState2() || HasDoorOverFrontCorner(); }
    bool IsBlindFrontState1() const { return BlindFront().GetState() == 1; }
    bool IsBlindFrontState2() const { return BlindFront().GetState() == 2; }
    bool HasAnyElement() const { return HasDoor() || HasDrawer() || HasBlindFront(); }
    FrontElement* GetActiveElement();
    const FrontElement* GetActiveElement() const;
    // Nonzero when the front can take a lock: a drawer without door, or a door of opening letter 'a' or
    // 'z' ('a' only behind a face frame) hinged on side 1 or 2.
    int32_t CanHaveLock(char openingLetter, int32_t hingeSide, bool hasFaceFrame) const;
    // Which lock cases fit: 0 any (and for a node without door or drawer), 2 only cases without rods (a
    // drawer). The out flags: a door's top or bottom rod cannot be used against a divider's node.
    int32_t GetRodLockSituation(bool hasFaceFrame, bool& topRodBlocked, bool& bottomRodBlocked) const;
    bool HasSymbol() const;
    bool UsesFrontDimensions() const { return GetFrontDimensionFlag() && fSizeUnit != 'g'; }
    bool GetEffectiveFrontDimensionFlag() const;

    // ---- structure and walks ----
    // This node, then its subtree (its own next siblings are not visited).
    void WalkTree(Visitor visitor, void* context);
    // The carcass segments behind fronts of type 'g' in the subtree take the front's thickness (its
    // frame's for framed kinds): a side on the carcass marks the first segment of the left or right list,
    // a top or bottom on the carcass the segment of exactly the node's width in the top or bottom list.
    void MarkGFrontCarcassSegments(CarcassSegmentList& left, CarcassSegmentList& right, CarcassSegmentList& top,
                                   CarcassSegmentList& bottom);
    // This node, its subtree, then its following siblings and their subtrees, in pre-order.
    void WalkFrom(Visitor visitor, void* context);
    FrontNode* FindInTreeById(int32_t id);
    // Another node of the tree between the same two side neighbours as this one (the first in pre-order), or none.
    const FrontNode* FindSiblingByNeighbours() const;
    FrontNode* FindElementNodeAtCarcassSide(int32_t code);
    FrontNode* FindElementNodeInColumn();
    FrontNode* FindBackPanelNodeAtCarcassSide(int32_t code);
    FrontNode* FindBackPanelEdgeNodeAtCarcassSide(int32_t code);
    FrontNode* FindBackPanelNodeInColumn();
    FrontNode* FindDoorNodeInColumn();
    FrontNode* FindBackPanelNodeBelow();
    FrontNode* FindBackPanelNodeWithTopDivider();
    FrontNode* FindBackPanelNodeWithBottomDivider();
    FrontNode* FindBackPanelNodeWithSameLeftDivider();
    FrontNode* FindBackPanelNodeWithRightDivider();
    bool HasHorizontalDividerInSubtree();
    FrontNode* GetRunStartForDivider();
    FrontNode* GetRunEndForDivider();
    FrontNode* GetFirstBackPanelLeaf();
    FrontNode* GetLastBackPanelLeaf();
    FrontNode* GetLastChild() const;
    FrontNode* GetSecondChild() const { return fFirstChild ? fFirstChild->fNextSibling : nullptr; }
    bool IsFirstChild() const { return fParent && fParent->fFirstChild == this; }
    int CollectFrontTexts(std::vector<TXString>& texts);
    void DeleteChildren(FittingList* list);
    // The division goes with every record of the removed nodes, their divider fittings included.
    void RemoveDivision(FittingList* list);
    // Every following sibling with its subtree and records, and this node's own division.
    void RemoveFollowingSiblings(FittingList* list);
    void RemoveNodeFittings(FittingList* list) const;
    // A record a cleared node loses of its own (its front elements', lock's and clothes rail's); its
    // divider's records stay with the divider.
    static bool IsSegmentRecord(uint32_t componentCode, int16_t fittingKind);
    // Empties the node: its division with the records of the removed nodes, its own door, drawer,
    // blind-front and node records; the elements it had are switched off.
    void ClearFront(FittingList* list);
    static void DeleteChildrenOfParent(FrontNode* a, FrontNode* b);
    void RemoveChild(FrontNode* child);
    void LinkNeighbours();
    bool MirrorVerticalDivisions(FittingList* list);
    void CopyDividerTo(FrontNode& destination, FittingList* list) const;
    bool HasHandleSymbol() const;

    // ---- navigation and queries ----
    FrontNode* GetPreviousSibling() const;
    FrontNode* FindPreviousSibling();
    FrontNode* GetParentOrSelf() { return fParent ? fParent : this; }
    char GetParentOrientation() const { return fParent ? fParent->fOrientation : fOrientation; }
    FrontNode* GetRoot();
    const FrontNode* GetRoot() const;
    bool IsDescendantOf(const FrontNode* ancestor) const;
    bool IsRootOrFirstChild() const { return !fParent || IsFirstChild(); }
    int GetChildPosition(const FrontNode* child) const;
    int GetSiblingPosition() const;
    int CountChildren();
    // The nodes of this subtree that divide: a mode of their own and not the first child.
    int CountDividers() const;
    // Children a node may have: as many as its 16-bit count holds.
    static constexpr int16_t kMaxChildren = INT16_MAX;
    // Null for an empty text or a node that has kMaxChildren children.
    FrontNode* AddChild(const char* sizeText, FrontAufteilungModel* model);
    // AddChild without a model after last, which must be the node's last child (null when it has none):
    // a reader appending many children keeps it instead of walking the list for each.
    FrontNode* AddChildAfter(FrontNode* last, const char* sizeText);
    FrontNode* FindFirstDoorNode();
    FrontNode* FindFirstDrawerNode();
    FrontNode* FindRunStart();
    FrontNode* FindRunEnd();
    FrontNode* GetRightBoundaryNode();
    void MarkNeighbourDividers(bool flag);
    bool HasTopClosure(CabinetUnit& unit) const;
    double GetOutlineBodyWidth() const;
    double GetOutlineBodyHeight() const;
    double GetClearHeight() const;
    double GetClearWidth() const;
    double GetInnerWidth() const { return GetClearWidth(); }
    double GetInnerHeight() const { return GetClearHeight(); }
    double GetInnerDepth(CabinetUnit& unit) const { return GetUsableDepth(unit); }
    // Hinges the door takes by its front size (its width when hinged at top or bottom); within a unit by the
    // gaps its front is built with.
    int16_t GetDefaultHingeCount(CabinetUnit* unit) const;
    double GetFaceFrameTopDimension(CabinetUnit& unit) const;
    double GetFaceFrameBottomDimension(CabinetUnit& unit) const;
    double GetFaceFrameLeftDimension(CabinetUnit& unit) const;
    double GetFaceFrameRightDimension(CabinetUnit& unit) const;
    // The front's size: the outline less its gaps, which hold a carcass edge's extra once where the layout
    // gave it one.
    double GetFrontWidth(CabinetUnit& unit) const;
    double GetFrontHeight(CabinetUnit& unit) const;
    double GetRunClearWidth();
    double GetLargestDividerSideValue() const;
    // How far the nearest ancestor spanning the carcass from side to side stands behind the carcass
    // front: its own set-back on top of its ancestors'. 0 when no such ancestor is set back.
    double GetFrontSetback() const;
    // How far the node's board (shelf or middle side) stands behind the carcass front by set-backs: its
    // own on top of the zone's it stands in. Boards and the rows and studs drilled for them all take this.
    double GetBoardSetback() const;
    // A depth of the board's front found otherwise (a fitting offset), kept at least at its set-back.
    double KeepBehindBoardSetback(double depth) const;
    double GetFittingOffset(const FrontNode* asking, FrontAufteilungModel* model) const;
    // The same for a door's hinge plates: a stop strip the node (or an ancestor) stands beside puts its
    // fittings behind the strip, but the door hangs in front of it, so its plates keep to the side's front
    // row whatever the strip's depth.
    double GetHingePlateOffset(const FrontNode* asking) const;
    // How deep behind the carcass front the holes of the door's hinge plate lie: on the side's front row
    // when the hinges follow the hole grid, else at the plate's own offset less an overlay front's thickness.
    // The edge the door hangs by ('l', 'r'; none: its hinge side).
    double GetHingePlateDepth(const FittingRecord* plate, bool onGrid, CabinetUnit& unit, char edge = 0) const;
    // Whether the door's plates take their holes from the side's front row: not an overlaid door on a face
    // frame, which closes the frame's thickness before the carcass, its plates as far behind it as without one,
    // nor one on a carcass side mitred at its front, whose row starts the mitre's depth further back.
    bool HingePlatesOnTheRow(bool onGrid, CabinetUnit& unit, char edge = 0) const;
    double GetFrontZoneDepth() const;
    double GetDepthBehindFronts(CabinetUnit& unit) const;
    double GetUsableDepth(CabinetUnit& unit) const;
    double GetDrawerSpaceDepth(CabinetUnit& unit) const;
    // Fills one extent per child (the vector grows with the children) and answers the child count.
    int GetChildExtents(std::vector<double>& extents) const;
    TXString GetSizeListText() const;
    void GetWidthRange(CabinetUnit& unit, double& lower, double& upper) const;
    // The angle between the front and the carcass side a door is hinged on (1 left, 2 right) where the
    // node reaches that side in a plan outline; 90 degrees elsewhere and at a square corner.
    double GetHingeCornerAngle(int side) const;
    double GetTopEdgeRise() const;
    double GetBottomEdgeRise() const;
    bool HasObliqueDividerEdge() const;
    bool HasSlopedEdge() const;
    double GetThicknessOfPartKind(const FrontNode* asking, int16_t kind) const;
    void SetThicknessOfPartKind(const FrontNode* asking, int16_t kind, double thickness);

    // ---- layout ----
    bool Layout(FrontAufteilungModel* model, int hookA, int hookB, bool showMessages);
    void CutChildOutlines(const std::vector<double>& regions, const std::vector<double>& frontRegions,
                          CabinetUnit* unit);
    double SnapToHoleGrid(CabinetUnit* unit, const FrontNode* child, double y) const;
    double GetBoardDimensionBySideCode(int code, bool withPairedNeighbour) const;
    double GetBoardDimensionBySideLetter(CabinetUnit& unit, char letter, bool withPairedNeighbour) const;
    double GetLeftDividerThickness() const;
    double GetRightDividerThickness() const;
    bool CollapseSingleChildren(FittingList* list = nullptr);
    // A node divided into one segment becomes that segment: it takes the segment's front, with its records.
    void TakeFrontOf(FrontNode& segment, FittingList* list);
    double GetFaceFrameAllowance(char orientation, CabinetUnit* unit, const FrontNode* node) const;

    // ---- dividers ----
    // The defaults of a divider kind: every variant takes thickness, front recess, back division and part
    // kind; the stretcher its back recess and two widths, the stop its width; the fixed shelf, shelf and
    // partition the depth-defines-recess flag and back recess, the shelf and partition also the
    // shortening and the cluster drilling.
    void ApplyTraversePreferences(const DividerPreferences& p);
    void ApplyLDividerPreferences(const DividerPreferences& p);
    void ApplyConstructionBottomPreferences(const DividerPreferences& p);
    void ApplyShelfPreferences(const DividerPreferences& p);
    void ApplyMiddleSidePreferences(const DividerPreferences& p);
    // The right ends take the left ends' termination kinds, a mitre pair becoming left and right.
    void MakePaired();
    // Whether the divider can follow a sloped carcass front as a shelf or as a partition.
    bool CanSlopeShelf() const { return HasObliqueDividerEdge(); }
    bool CanSlopeMiddleSide() const { return HasSlopedEdge(); }
    // The unit has a top board or a traverse and the node reaches the carcass top.
    bool CanDivideAtTop(const CabinetUnit& unit) const;
    // Removes the element before the child (the child merges into its previous sibling) with every record
    // of the child's subtree and the end records of the partitions that met it.
    void DeleteElement(FrontNode* child, CabinetUnit* unit);
    int32_t GetMarker() const { return fMarker; }
    void RaiseMarker(int32_t value) { fMarker = fMarker < value ? value : fMarker; }
    // The depth of the node's outline; the unit's depth for a node without one.
    double GetOutlineDepth(const CabinetUnit& unit) const;
    bool HasSameDividerAs(const FrontNode& other) const;
    bool IsSameMiddleSideAs(const FrontNode& other) const;
    bool IsSameShelfAs(const FrontNode& other) const;
    bool IsSameConstructionBottomAs(const FrontNode& other) const;
    bool IsSameTRDividerAs(const FrontNode& other) const;
    bool IsSameLDividerAs(const FrontNode& other) const;
    void CopyDividerFittingsFrom(FittingList& list, const FrontNode& other, const class BeschlagFilter* filter);
    void CopyLeftTerminationsToRight();
    void NormalisePairedTerminations();
    // After OK on a mitred front: the first node from this one upwards that spans the carcass from top to
    // bottom, when paired, gets mitre right at both ends of its second board, and a paired divider after it
    // mitre left at both ends of its first board. Stops at the root and at a node met twice.
    void AdjustPairedConnections();
    void AdjustForMitredDoor() { AdjustPairedConnections(); }
    // The node's clothes rails and their bearings: its "FAUF" records of kinds 13 and 14.
    void RemoveClothesRails(FittingList& list) const;
    int CountSpecialCarcassEnds();
    int CollectCarcassMiddleSides(std::vector<FrontNode*>& list);
    int CollectCarcassBottomLeaves(std::vector<FrontNode*>& list);
    void RemoveMiddleSideEndFittings(CabinetUnit& unit);
    double GetHoleGridDistance(CabinetUnit& unit);
    void MoveDividerBy(CabinetUnit& unit, double distance);
    bool StandsOnBottomBoard(CabinetUnit& unit) const;

    // ---- geometry ----
    FrontRect GetFrontBodyInsets() const;
    FrontRect GetLeftLeafInsets() const;
    FrontRect GetRightLeafInsets() const;
    double GetLeafSplitX(const Extended2DPoly& outline) const;
    BoxBody GetFrontBody() const;
    BoxBody GetLeftLeafBody() const;
    BoxBody GetRightLeafBody() const;
    void GetRunFrontBody(Extended2DPoly& outline, BoxBody& body);
    double GetLinkedSize() const;
    double GetRightLinkedSize() const;
    double GetDividerFaceFrameInset(int32_t id, double value, bool farSide) const;
    double GetFaceFrameInset(double value, int32_t id, int32_t carcassCode, bool farSide) const;
    double GetFaceFrameInset1(double value) const { return GetFaceFrameInset(value, fLeftId, -1, false); }
    double GetFaceFrameInset2(double value) const { return GetFaceFrameInset(value, fRightId, -2, true); }
    double GetFaceFrameInset3(double value) const { return GetFaceFrameInset(value, fTopId, -3, true); }
    double GetFaceFrameInset4(double value) const { return GetFaceFrameInset(value, fBottomId, -4, false); }
    // How far the hinge edge of the leaf (0 the door, 3 the left, 4 the right leaf) stands out over the
    // board on its hinge side: the door's overlay there, which decides the hinges and plates that fit
    // (negative for a door set in by its gap).
    double GetHingeEdgeOffset(int leaf, CabinetUnit& unit) const;
    // Clears SF value 3 unless the SF letter is 'U'.
    double GetDrawerSideClearance();
    int GetDrawerDepth(double& depth, double& left, double& right);
    double GetFrontBoardThickness(CabinetUnit* unit) const;

    // ---- unit set-up and carcass queries ----
    void SetupFromUnit(CabinetUnit& unit);
    double GetClearSpan(FrontAufteilungModel* model, char orientation) const;
    double GetDividerDepth(CabinetUnit& unit) const;
    void GetSideDividerTerminations(int32_t& a, int32_t& b, int32_t& c, int32_t& d) const;
    double GetInsetFrontThickness();
    void AddTraversePseudoNodes(CabinetUnit& unit, FrontNode*& backNode, FrontNode*& frontNode, double backLimit,
                                double frontLimit, BoundaryThicknesses& thicknesses);
    // The joint of a middle side with the carcass top under turned traverses: the traverse pseudo nodes
    // with the side's rear value and front depth as the back and front limits, the top thickness into
    // the thicknesses. The node keeps the pseudo nodes until FinishTopJoint removes them.
    void PrepareTopJoint(CabinetUnit& unit, double rearValue, double frontDepth, BoundaryThicknesses& thicknesses);
    void FinishTopJoint();
    int CollectDividerNeighbours(DividerNeighbourList& list);

    // ---- hinge positions ----
    // Fills the door's hinge positions from the values of one hinge record; true when they were snapped
    // to the hole grid. Nothing (false) without a door.
    // `stileRoom`, when given, takes the heights between which a framed door's hinges keep their cups on its
    // stiles (RailWidthOfStileCups), as its hinge positions; an empty range for any other door.
    bool ComputeHingePositions(const HingeRecordValues& record, CabinetUnit& unit,
                               std::pair<double, double>* stileRoom = nullptr);
    void GetHingeRange(CabinetUnit& unit, double& start, double& end, bool secondLeaf) const;
    // The width of the rails a framed door's stiles stop at: its cups go into the stiles, clear of them. 0 for a
    // door whose stiles run through or that has no frame.
    double RailWidthOfStileCups() const;
    // How far along its edge a hinge's cup and the fixings beside it reach from the hinge's height.
    static double CupReachAlongEdge(const FittingRecord& hinge);
    // The least length of a stile between the rails that takes two of the hinge's cups and their fixings whole
    // and as far apart as two hinges must be; where they snap to a hole grid, a step more on each side takes
    // them wherever its rows fall.
    static double LeastStileForTwoCups(const FittingRecord& hinge, double gridSpacing);
    // Two hinges at least whose cups stand apart and on the stiles' room of a framed door.
    static bool CupsApartOnStiles(const std::vector<double>& hinges, std::pair<double, double> room,
                                  const FittingRecord& hinge);
    // A door side by side with another segment (a door, a blind front, a drawer) and no divider between them,
    // hinged on the edge it meets that segment by: it has nothing to hang on there, so it is hinged on its
    // other edge (a divider or the carcass side) and its handles leave that edge. True when it was turned; a
    // door between two such segments stays.
    bool HingeOnTheEdgeWithABoard();
    // Brings a positions text to the quantity (missing entries become free "0 " hinges after the leading
    // positive ones) and answers the quantity.
    static int NormaliseFittingPositions(TXString& positionsText, int quantity);
    // The same on a record, stored back; a mounting plate without positions takes its default ends.
    static int NormaliseFittingPositions(FittingRecord& record);
    static constexpr int32_t kNoHingeMarker = INT32_MIN;  // as a node starts
    int32_t GetAutomaticHingeMarker() const { return fAutomaticHingeMarker; }
    void SetAutomaticHingeMarker(int32_t marker) { fAutomaticHingeMarker = marker; }
    bool FollowsAutomaticHingeCount() const { return fAutomaticHingeMarker == -fId; }
    void SetHingesCountedOnLayout(bool on) { fHingesCountedOnLayout = on ? 1 : 0; }
    bool AreHingesCountedOnLayout() const { return fHingesCountedOnLayout != 0; }
    // A door marked so: its hinge records (both leaves', not the blind-front clips) take the count of its
    // height, their positions following; the mark goes.
    void CountHingesOfHeight(FittingList* list, CabinetUnit* unit);

    // ---- back-panel segments and notch values ----
    int CountBackPanelDivisions();
    // The nodes of this node's back-panel run (this node first); answers the count.
    int CollectBackPanelRun(std::vector<FrontNode*>& list);
    // The same row without descending; the list ends with an empty entry. True when a collected node
    // has the back-panel flag.
    bool CollectBackPanelRow(std::vector<FrontNode*>& list);
    int SetBackPanelFlagOfRun(bool flag);
    void SetRWNFFlagOfRow(bool flag);
    // Side 0 top, 1 bottom, 2 left, 3 right.
    bool HasNeighbourBackPanel(int side);
    void MarkSubtree();
    void ResetMarksAndVariants();

    // ---- the back in pieces ----
    // A piece is a run of siblings between the back-dividing children of a node (a mode of their own, not
    // the first child); a sibling with back dividers below it is split the same way in its place.
    bool DividesBack() const { return fParent && fBackPanelMode != 0 && !IsFirstChild(); }
    bool HasBackDividersBelow() const;
    // Side 0-3 of the neighbour fields (left, right, top, bottom): whether a node of the tree with the
    // back-panel flag has this node's neighbour of that side as its neighbour on the opposite side.
    bool HasFlaggedNodeAcross(int side) const;
    // A grooved back ending at a middle side that divides it (mode 1), with no back in the column beyond, has
    // its edge there in no groove: such a middle side takes the back into a groove of its own (mode 2).
    void TakeGroovedBackIntoOpenMiddleSides();
    // Before a grooved back is switched off behind this node: a middle side beside it that stands in front of the
    // back (mode 0) with a back in the column beyond is made to divide it (mode 1), so the switch takes the back
    // off this node's piece only and the other column keeps its own, held in that side's groove.
    void DivideGroovedBackAtMiddleSidesBeside();
    // Along the unit's x, where the top's (or the bottom's) back groove runs while a column of the tree has no
    // back: under each piece of the back, from board face to board face and on into the groove of a middle
    // side that takes the back into its own (rebates left and right); stretches with no board between them run
    // as one. Empty when every column has its back: the groove runs the whole board. Asked of the root.
    std::vector<std::pair<double, double>> BackGrooveRunsAlongCarcassEnd(bool top, double rebateLeft,
                                                                         double rebateRight);
    // The visit marks of the whole tree.
    void ClearBackPieceMarks();
    // The first node in tree order that starts an unvisited piece; null when every piece is visited (or
    // the tree meets a node twice).
    FrontNode* FindNextBackPieceStart();
    // This start node and the following siblings of its piece; answers the count.
    int CollectBackPiece(std::vector<FrontNode*>& run);
    FrontNode* FindUnmarkedBackPanelLeaf();
    bool TouchesCarcassTop() const { return fTopId < 0; }
    bool TouchesCarcassBottom() const { return fBottomId < 0; }
    void SetKBOFlagOfColumn(bool flag);
    void SetKBUFlagOfColumn(bool flag);
    void SetSOCKFlagOfColumn(bool flag);
    void SetNotchValuesUpwards(double akv, double akh);
    bool HasNotchValues();
    // The fronts of type 'g' at the carcass run over the front edge of the carcass board they meet: their
    // thickness becomes the value of that board's span (top, bottom: the span under the node's middle;
    // sides: the one span).
    void SetSpanTables(SpanValueTable& top, SpanValueTable& bottom, SpanValueTable& left, SpanValueTable& right);
    // A partition standing on the carcass under the unit's traverses is notched for them: for each
    // traverse a node of the traverse's height at the top of the tree, with the traverse's reach from
    // its edge as notch value, is appended to the root. Nothing for another node or a unit without
    // traverses. The nodes change nothing else and go again with RemoveTemporaryNodes.
    std::vector<FrontNode*> AddTemporaryTraverseNodes(const CabinetUnit& unit);
    static void RemoveTemporaryNodes(std::vector<FrontNode*>& nodes);
    // One point per node with a notch value: x the value less the offset, y the node's bottom, z its top.
    void CollectNotchPoints(std::vector<WorldPt3>& points, bool useAKV, CabinetUnit* unit, double offset,
                            double topDefault);

    // ---- hinge, lock and part-kind checks ----
    // The id of the node the hinge band collides with, -1 for the front traverse, 0 for none.
    int32_t FindHingeCollision(double centre, double length, double depthLimit, double reach, CabinetUnit& unit);
    // Whether a hinge at the position collides with a board or traverse of the unit (FindHingeCollision with
    // the hinge's band length and depth and the plate's reach); false without a unit.
    bool IsHingePositionInConflict(double position, double plateReach, double hingeLength, double hingeDepth,
                                   FittingList* list, CabinetUnit* unit);
    // 0 no lock, 1 or 2; the out flags may be none.
    int GetLockPlacement(char typeLetter, int sideType, bool faceFrame, bool* topSloped, bool* bottomSloped);
    int GetFrontLockPlacement(bool faceFrame, bool* topSloped, bool* bottomSloped);
    bool UsesPartKind(int partKind);
    // The panels of plain front boards by part kind: doors 3, drawer fronts 16, blind fronts 62. The
    // thickness of the first such board of the subtree (0 when none has one); the setter gives it to every
    // such board and answers whether it changed one.
    double GetFrontBoardThicknessOfKind(int partKind);
    bool SetFrontBoardThicknessOfKind(int partKind, double thickness);
    void MakeFrontsTypeG();
    void MoveDoorToBlindFront(bool flag);

    // ---- element presets and defaults ----
    // The favourite file, or the document's named preset when its default record says so (the node's
    // uses-document-defaults flag tells which). A name that would leave the preset folder is refused.
    void GetBlindFrontPresetPath(TXString& path);
    void GetDoorPresetPath(TXString& path);
    void GetDrawerPresetPath(TXString& path);
    // Nothing changes when the file cannot be read (alerted with alert).
    void LoadBlindFrontPreset(const TXString& path, bool alert = false);
    void LoadDoorPreset(const TXString& path, bool alert = false);
    // With a unit a drawer preset also brings its runner: the node's runner records give way to it.
    void LoadDrawerPreset(const TXString& path, bool alert = false, CabinetUnit* unit = nullptr);
    // The document's preset of the kind, when the document switches it on and the node follows the
    // document defaults and has such an element: then true, even when the file could not be read. A drawer's
    // brings the runner it names into the unit's fittings, as the preset chosen in its dialog does.
    bool ApplyDocumentBlindFrontPreset(CabinetUnit* unit);
    bool ApplyDocumentDoorPreset(CabinetUnit* unit);
    bool ApplyDocumentDrawerPreset(CabinetUnit* unit);
    void ApplyBlindFrontDefaults(CabinetUnit& unit);
    void ApplyDoorDefaults(CabinetUnit& unit);
    void ApplyDrawerDefaults(CabinetUnit& unit);
    void LoadDrawerDefaults(const TXString& path, CabinetUnit* unit, bool withFrontSettings, bool withGaps);
    // The groups of a modern frame's sections (E to I: alternative panel, beads, centre stile) left unset take
    // the kinds a new door ('T'), drawer ('S') or blind front ('B') gives them.
    static constexpr int kFirstSectionGroup = 5;
    static void FillUnsetSectionGroups(FrontElement& e, char front);
    void ResetDrawer(bool withGaps);
    void ResetDoor(bool withGaps);
    void ResetBlindFront(bool withGaps);
    void ResetAll(FittingList* list);
    void InitRoot();

    // ---- copying, pasting, adding, removing and exchanging elements ----
    void CopyDoorFrom(const FrontNode* source, bool mirror, FittingList* list);
    void CopyBlindFrontFrom(const FrontNode* source, bool mirror, FittingList* list);
    void CopyDrawerFrom(const FrontNode* source, bool mirror, FittingList* list);
    void PasteDoor(bool mirror, FittingList* list);
    void PasteDrawer(bool mirror, FittingList* list);
    void PasteBlindFront(bool mirror, FittingList* list);
    void AddDoor(CabinetUnit& unit);
    void AddDrawer(CabinetUnit& unit);
    void AddBlindFront(CabinetUnit& unit);
    void RemoveDoor(FittingList* list);
    void RemoveDrawer(FittingList* list);
    void RemoveBlindFront(FittingList* list);
    void RemoveFittingKinds13And14(FittingList* list);
    void RemoveDividerFittings(FittingList* list, char side);
    void RemoveShelfSupportFittings(FittingList* list);
    // Every node of the subtree with such an element takes the chosen groups from the source's element.
    // With the unit's list a locked front keeps its lock and takes no handle, and a door's hinge sets
    // follow its count.
    void ExchangeDoors(const FrontNode& source, bool a, bool b, bool c, bool d, bool e, bool handleNameOnly, bool g,
                       FittingList* list = nullptr);
    void ExchangeDrawers(const FrontNode& source, bool a, bool b, bool c, bool d, bool e, bool handleNameOnly, bool g,
                         FittingList* list = nullptr);
    void ExchangeBlindFronts(const FrontNode& source, bool a, bool b, bool c, bool d, bool e, bool handleNameOnly,
                             bool g);
    // A front set into the carcass (the node's recess above 0) lies before the dividers it covers, its back on
    // their front edges, where the recess places both: after its board thickness was `before`, the recess
    // follows the front's new thickness (a thicker frame or board), its face flush where it was.
    void KeepInsetFrontFlush(const FrontElement& front, double before);

    // The bottom of the node's position: its outline's z range for kind 2, else the smallest x.
    double GetBottomZ() const;

    // ---- front code ----
    // Appends the node's front code (division, children, fittings, symbol, elements); the unit gives the
    // fitting list and the materials. An element thickness of 0 is first set to the default thickness.
    void WriteFrontCode(TXString& text, CabinetUnit* unit);
    // The record of a node read from front code (everything but the tree links and the child count).
    void TakeRecordFrom(const FrontNode& other);
    // The two halves of SetupFromUnit: the board and side values of the unit, then the outline fitted to
    // the front opening.
    void TakeBoardDimensionsFromUnit(CabinetUnit& unit);
    void FitRootOutline(CabinetUnit& unit);

    // ---- hit testing (points of the front plane) ----
    // Within the box of body edges 0 to 3, borders included; false without outline.
    bool ContainsPoint(const WorldPt& point) const;
    // The deepest node under the point, by first containing child; this node when no child holds it.
    FrontNode* FindNodeAt(const WorldPt& point);
    // A board dimension as the half-width of a hit zone: 19 in place of 0.
    static double GetGripSize(double value) { return value == 0 ? 19.0 : value; }
    double GetLeftGripSize() const { return GetGripSize(GetFirstSideDimension()); }
    double GetTopGripSize() const { return GetGripSize(GetUpperBoardDimension()); }
    double GetBottomGripSize() const { return GetGripSize(GetLowerBoardDimension()); }
    // The zones around the upper (lower) end of body edge 2, moved along x by the shift.
    FrontRect GetUpperEndZone(double shift) const;
    FrontRect GetLowerEndZone(double shift) const;
    // This node with its hit kind written when the point lies in the zone, else null.
    FrontNode* HitUpperEnd(const WorldPt& point, int& kind);
    FrontNode* HitLowerEnd(const WorldPt& point, int& kind);
    FrontNode* HitUpperEndLeft(const WorldPt& point, int& kind);
    FrontNode* HitLowerEndLeft(const WorldPt& point, int& kind);
    FrontNode* HitUpperEndRight(const WorldPt& point, int& kind);
    FrontNode* HitLowerEndRight(const WorldPt& point, int& kind);
    // The node below this one whose divider (kind 0) or middle-side end (kinds 4 to 9) lies under the
    // point; null when none.
    FrontNode* FindDividerAt(const WorldPt& point, int& kind);
    // The node below this one whose face-frame member lies under the point; the kind is always 0.
    FrontNode* FindFaceFrameAt(const WorldPt& point, int& kind);

private:
    static double Numbered(const double* a, int n, int i) { return i >= 1 && i <= n ? a[i - 1] : 0.0; }
    static void SetNumbered(double* a, int n, int i, double v) { if (i >= 1 && i <= n) a[i - 1] = v; }
    bool LayoutStep(FrontAufteilungModel* model, CabinetUnit* unit, FittingList* list, int hookA, int hookB,
                    bool showMessages, std::vector<FrontNode*>& pending);
    double FrontSize(bool height) const;
    // The fitting offset, with or without the depth of the stop strips beside the node.
    double FittingOffset(const FrontNode* asking, bool behindStops) const;
    const FrontNode* FindById(int32_t id) const;
    FrontNode* FindById(int32_t id);
    // The column node: climbing until a top id < 0 and a bottom id < 0 were both met.
    FrontNode* FindColumnNode();
    void SetChildSizesFromExtents();
    // A drawer preset's runner keys: the node's runner records replaced by the preset's runner, if any.
    void ReadRunnerKeys(LWFileReader& r, CabinetUnit& unit);

    // The pseudo nodes of a prepared top joint (not copied with the node).
    FrontNode* fTopJointBack = nullptr;
    FrontNode* fTopJointFront = nullptr;
};

// Depth-first search from the start node (its subtree and following siblings) for the node with that id;
// none for an id that no node has (every negative id).
FrontNode* FindFrontNodeById(FrontNode* start, int32_t id);
const FrontNode* FindFrontNodeById(const FrontNode* start, int32_t id);

// Whether a face frame of the unit has a member on the node's edge toward that side ('l', 'r', 'o', 'u'): the
// carcass edge's own member, or the frame piece of the divider there, looked up from the root (the unit's
// frame kind is the caller's to ask). Between two fronts with no frame piece on their divider (or no divider)
// the fronts meet as on a carcass without one.
bool FaceFrameMemberOnEdge(const CabinetUnit& unit, const FrontNode& node, char side, const FrontNode* root);

// The neighbours of one divider (or carcass board) for the hole-row test of the NC measurement. The
// lists grow with the tree.
class DividerNeighbourList {
public:
    static constexpr double kNotComputed = -1234;

    void Reset(int32_t targetId, int listIndex, double base, double lower, double upper);
    void Add(FrontNode* node, int listIndex);
    bool WantsHoleAt(double position);
    int32_t GetTargetId() const { return fTargetId; }
    int GetCount(int list) const { return list == 0 || list == 1 ? int(fLists[list].size()) : 0; }
    FrontNode* GetAt(int list, int i) const;

private:
    int32_t fTargetId = 0;
    double fReferenceHeight = kNotComputed;
    double fBase = 0;
    double fLower = 0;
    double fUpper = 0;
    int fListIndex = 0;
    std::vector<FrontNode*> fLists[2];
};
