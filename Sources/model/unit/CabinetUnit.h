#pragma once
// The in-memory model of one cabinet unit: it owns the unit's sub-models, colour table, outline and span
// tables, and answers the value queries of builders, dialogs and lists. It is built for one task and
// never stored itself; its records are. Lower layers only flag a record from a newer program; the
// members are defined with the unit model.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/submodels/InteriorFields.h"
#include "model/submodels/TopFields.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"
#include "model/submodels/BackFields.h"
#include "model/submodels/PlinthFields.h"

class BackModel;
class BoxModel;
class CADObject;
class CADSymbol;
class CarcassRecord;
class DataObject;
class Extended2DPoly;
class FillingsModel;
class FittingRecord;
class HoleRowPositions;
class ConstructionGroupRef;
struct MaterialExchangeSelection;
class FrontElement;
class FrontNode;
class LWFileReader;
class LWFileWriter;
class MaterialTemplate;
class IUnitInfos;
class FrontAufteilungModel;
class PlinthModel;
class InteriorModel;
class MaterialManager;
class MaterialManagerProxy;
class TopModel;
class TraverseBuilder;
class LeftSideBuilder;
class RightSideBuilder;
class BottomTopBuilder;
class PartColorTable;
class SpanValueTable;
class UnitFittingsList;
class UnitModelBase;
class UuidValue;

class SideNotchList;

class CabinetUnit {
public:
    // Upper halves of a combined property key.
    enum SubModelType : int32_t {
        kPlinthModel = 1, kInteriorModel = 2, kBackModel = 4, kFrontDivisionModel = 8, kTopModel = 16,
        kFillingsModel = 32, kMaterialProxy = 64, kCarcassModel = 128
    };

    explicit CabinetUnit(bool loadDocumentDefaults = false);
    ~CabinetUnit();
    CabinetUnit(const CabinetUnit&) = delete;
    CabinetUnit& operator=(const CabinetUnit&) = delete;

    void SetNewerVersionFound(uint8_t flag) { fNewerVersionFound = flag; }
    uint8_t GetNewerVersionFound() const { return fNewerVersionFound; }
    void SetNewerVersionWarned(uint8_t flag) { fNewerVersionWarned = flag; }
    uint8_t GetNewerVersionWarned() const { return fNewerVersionWarned; }

    // "Default Favorite" names the favourites' material file. An unreadable file alerts and changes nothing.
    // With a selection only its part kinds take the set's entries and textures.
    void LoadMaterialSet(const TXString& setName, const MaterialExchangeSelection* selection = nullptr);
    // The document's colour table and material set again, as a new unit takes them.
    void LoadDocumentMaterialDefaults();

    // ---- owned parts ----
    BoxModel* GetCarcassModel() { return fCarcassModel.get(); }
    InteriorModel* GetInteriorModel() { return fInteriorModel.get(); }
    const InteriorModel* GetInteriorModel() const { return fInteriorModel.get(); }
    TopModel* GetTopModel() { return fTopModel.get(); }
    BackModel* GetBackModel() { return fBackModel.get(); }
    PlinthModel* GetPlinthModel() { return fPlinthModel.get(); }
    FillingsModel* GetFillingsModel() { return fFillingsModel.get(); }
    UnitFittingsList* GetFittings() { return fFittings.get(); }
    // ---- fittings kept true ----
    // Makes the unit write its records and front code back after reading.
    static void SetChangedOnReading(bool changed);
    // Sets the carcass corner's connector position letter ('l', 'L', 'r', 'R'), read by
    // GetCornerFittingSide: the connector direction ('o' or 'u') in place of its inside/outside setting.
    void SetCornerDirection(char corner, char letter);
    void SetNailerStrips(bool top, bool bottom);
    // Removes the fittings that no longer fit the unit; answers how many went.
    int32_t CleanUpFittings(Extended2DPoly* outline);
    // Fills missing suppliers and order numbers; when that changed a fitting, the front code is written
    // again from its tree.
    void FillMissingFittingSuppliers();
    // Defined with the front division, in fronts, for the code that sees its class.
    FrontAufteilungModel* GetFrontAufteilungModel();
    TraverseBuilder* GetTraverseBuilder() { return fTraverseBuilder.get(); }
    LeftSideBuilder* GetLeftSideBuilder() { return fLeftSideBuilder.get(); }
    RightSideBuilder* GetRightSideBuilder() { return fRightSideBuilder.get(); }
    BottomTopBuilder* GetBottomTopBuilder() { return fBottomTopBuilder.get(); }
    // A part the traverse builder made: of its first (first set) or its last segment, slot 0 (top board
    // and front stretcher) or 1 (back stretcher).
    MCObjectHandle GetTraversePart(bool first, int slot) const;
    // The parts the side builders and the bottom board builder made last (the bottom's first piece with
    // the flag set, else the last piece of its last board).
    MCObjectHandle GetLeftSidePart() const;
    // Markers of the fittings that sit in the left and right carcass side, filled during a regeneration.
    HoleRowPositions& GetLeftSidePositions() { return *fLeftSidePositions; }
    HoleRowPositions& GetRightSidePositions() { return *fRightSidePositions; }
    MCObjectHandle GetRightSidePart() const;
    MCObjectHandle GetBottomTopPart(bool first) const;
    CarcassRecord* GetCarcassRecord() { return fCarcass; }
    const CarcassRecord* GetCarcassRecord() const { return fCarcass; }
    PartColorTable* GetPartColorTable() { return fColorTable.get(); }
    MaterialManager* GetMaterialManager() { return fMaterials.get(); }
    MaterialManagerProxy* GetMaterialManagerProxy() { return fMaterialProxy.get(); }
    // The from-defaults flag of the material set's fixed list of entries.
    void SetMaterialSlotFlags(bool flag);
    bool AreMaterialSlotFlagsSet() const;
    Extended2DPoly* GetOutline() { return fOutline; }
    // Replaces the reference only; the unit still deletes just the outline it created.
    void SetOutline(Extended2DPoly* outline) { fOutline = outline; }
    Extended2DPoly* GetSavedOutline() { return fSavedOutline.get(); }
    void GetSavedDimensions(double& width, double& height, double& depth) const;
    void SetSavedDimensions(double width, double height, double depth);
    WorldRect& GetRefreshRect() { return fRefreshRect; }
    SpanValueTable& GetLeftSpanTable() { return *fLeftSpans; }
    SpanValueTable& GetRightSpanTable() { return *fRightSpans; }
    SpanValueTable& GetTopSpanTable() { return *fTopSpans; }
    SpanValueTable& GetBottomSpanTable() { return *fBottomSpans; }
    bool GetBottomSpanValueAt(double position, double& value) const;
    // The value of the top span that holds the position; false, and the value unchanged, when no span
    // holds it or the span does not count.
    bool GetTopDepthAt(double position, double& value) const;
    // The front joint values of the left and right sides: their span tables at the position.
    bool FindSecondRangeValue(double position, double& value) const;
    bool FindInRangeTable(double position, double& value) const;
    TXStringArray& GetFrameSectionKeys() { return fFrameSectionKeys; }
    TXStringArray& GetFrameSectionValues() { return fFrameSectionValues; }
    CADSymbol& GetUnitSymbol() { return *fUnitSymbol; }
    int32_t GetOutlineKind() const { return fOutlineKind; }
    void SetOutlineKind(int32_t kind) { fOutlineKind = kind; }
    bool IsMirrored() const { return fMirrored != 0; }

    // ---- combined-key property access ----
    UnitModelBase* GetSubModel(int32_t type);
    void LoadSubModelFromPreset(int32_t key, const TXString& file);
    void SetBoolProperty(int32_t key, bool value);
    void SetStringProperty(int32_t key, const TXString& value);
    void SetDoubleProperty(int32_t key, double value);
    void SetShortProperty(int32_t key, int16_t value);
    void SetCharProperty(int32_t key, char value);
    void GetBoolProperty(int32_t key, bool& value);
    void GetStringProperty(int32_t key, TXString& value);
    // The unit's short text (the box model's string 6, at most 14 characters), stamped on its handles.
    TXString GetUnitShortText();
    void GetDoubleProperty(int32_t key, double& value);
    void GetShortProperty(int32_t key, int16_t& value);
    void GetCharProperty(int32_t key, char& value);

    // ---- carcass values ----
    double GetWidth() const;
    void SetWidth(double v);
    double GetHeight() const;
    void SetHeight(double v);
    double GetDepth() const;
    void SetDepth(double v);
    double GetBottomBoardThickness() const;
    void SetBottomBoardThickness(double v);
    bool HasLeftSide() const;
    void SetHasLeftSide(bool v);
    bool HasRightSide() const;
    void SetHasRightSide(bool v);
    bool HasTopBoard() const;
    void SetHasTopBoard(bool v);
    bool HasBottomBoard() const;
    void SetHasBottomBoard(bool v);
    bool HasBack() const;
    void SetHasBack(bool v);
    bool HasPlinth() const;
    void SetHasPlinth(bool v);
    bool HasCover() const;
    void SetHasCover(bool v);
    bool GetColorTableOption() const;
    void SetColorTableOption(bool v);
    int16_t GetPolygonKind() const;
    void SetPolygonKind(int16_t v);
    int16_t GetInsertionPoint() const;
    void SetInsertionPoint(int16_t v);
    bool Has2DRectangle() const;
    void SetHas2DRectangle(bool v);
    bool IsClassValid() const;
    void SetClassValid(bool v);
    bool UsesPartColors() const;
    void SetUsesPartColors(bool v);
    bool Has2DRectangleName() const;
    void SetHas2DRectangleName(bool v);
    double GetLeftSideThickness() const;
    void SetLeftSideThickness(double v);
    bool HasFrontDivision() const;
    void SetHasFrontDivision(bool v);
    double GetInsertionHeight() const;
    void SetInsertionHeight(double v);
    double GetGridStartOffset() const;
    void SetGridStartOffset(double v);
    double GetGridEndOffset() const;
    void SetGridEndOffset(double v);
    bool HasPlinthHoleRow() const;
    void SetHasPlinthHoleRow(bool v);
    bool HasHoleRow32() const;
    void SetHasHoleRow32(bool v);
    bool IsColorTableFromDocument() const;
    void SetColorTableFromDocument(bool v);
    int16_t GetCarcassDowelSetting() const;
    int16_t GetInnerDowelSetting() const;
    int16_t GetCarcassConnectorSetting() const;
    int16_t GetInnerConnectorSetting() const;
    double GetTopBoardThickness() const;
    void SetTopBoardThickness(double v);
    double GetRightSideThickness() const;
    void SetRightSideThickness(double v);
    double GetShelfOverhangRightTop() const;
    void SetShelfOverhangRightTop(double v);
    double GetShelfOverhangLeftTop() const;
    void SetShelfOverhangLeftTop(double v);
    double GetShelfOverhangRightBottom() const;
    void SetShelfOverhangRightBottom(double v);
    double GetShelfOverhangLeftBottom() const;
    void SetShelfOverhangLeftBottom(double v);
    double GetDowelMinWallDistance() const;
    char GetCarcassJointKind() const;
    void SetCarcassJointKind(char v);
    int16_t GetText2DPosition() const;
    void SetText2DPosition(int16_t v);
    int16_t GetText2DSize() const;
    void SetText2DSize(int16_t v);
    bool HasCentredHoleRow() const;
    void SetHasCentredHoleRow(bool v);
    double GetGridSpacing() const;
    void SetGridSpacing(double v);
    double GetEnteredGridStartOffset() const;
    void SetEnteredGridStartOffset(double v);
    double GetEnteredGridEndOffset() const;
    void SetEnteredGridEndOffset(double v);

    // ---- carcass texts: setters cut to the field and always terminate ----
    // The buffer holds 63 bytes.
    void GetUnitName(char* buffer) const;
    void SetUnitName(const char* text);
    const char* GetUnitClassName() const;
    void SetUnitClassName(const char* text);
    const char* GetJobPositionName() const;
    void SetJobPositionName(const char* text);
    const char* GetColorTableName() const;
    void SetColorTableName(const char* text);
    const char* GetClass2DName() const;
    void SetClass2DName(const char* text);
    TXString GetMaterialPresetName() const;
    void SetMaterialPresetName(const TXString& text);
    TXString GetReservedText() const;
    void SetReservedText(const TXString& text);
    WorldPt3& GetInsertionOffset(WorldPt3& point) const;

    // ---- dimensions ----
    void GetDimensions(double& width, double& height, double& depth) const;
    WorldPt3& GetSizeVector(WorldPt3& point) const;
    // Keeps the carcass record and the outline in step; the outline kind picks its two extents.
    void SetDimensions(Extended2DPoly& outline, double width, double height, double depth);

    // ---- interior values ----
#define LW_UNIT_INTERIOR_DOUBLE(Name, at, def) double Get##Name() const; void Set##Name(double v);
#define LW_UNIT_INTERIOR_FLAG(Getter, Setter, at, def) bool Getter() const; void Setter(bool v);
#define LW_UNIT_INTERIOR_LETTER(Name, at, def) char Get##Name() const; void Set##Name(char v);
    LW_INTERIOR_DOUBLES(LW_UNIT_INTERIOR_DOUBLE)
    LW_INTERIOR_FLAGS(LW_UNIT_INTERIOR_FLAG)
    LW_INTERIOR_LETTERS(LW_UNIT_INTERIOR_LETTER)
#undef LW_UNIT_INTERIOR_DOUBLE
#undef LW_UNIT_INTERIOR_FLAG
#undef LW_UNIT_INTERIOR_LETTER
    bool InteriorUsesDocumentDefaults() const;
    void SetInteriorUsesDocumentDefaults(bool v);
    double GetTopBackOffsetWithBoard() const;
    // The interior distance at the back of the top (bottom) board, with the back's depth allowance when
    // a back of kind 2, 3 or 7 is not let into that board: where a divider's connectors meet the board.
    double GetTopDistanceBackTotal() const;
    double GetBottomDistanceBackTotal() const;
    double GetBottomBackOffsetWithBoard() const;
    double GetMaxTraverseRecessTop() const;
    double GetMaxFrameThickness() const;

    // ---- finished top and bottom values ----
#define LW_UNIT_TOP_DOUBLE(Name, at, def) double Get##Name() const; void Set##Name(double v);
#define LW_UNIT_TOP_FLAG(Getter, Setter, at, def) bool Getter() const; void Setter(bool v);
    LW_TOP_DOUBLES(LW_UNIT_TOP_DOUBLE)
    LW_TOP_FLAGS(LW_UNIT_TOP_FLAG)
#undef LW_UNIT_TOP_DOUBLE
#undef LW_UNIT_TOP_FLAG

    // ---- back values ----
#define LW_UNIT_BACK_DOUBLE(Name, at, def) double Get##Name() const; void Set##Name(double v);
#define LW_UNIT_BACK_FLAG(Getter, Setter, at, def) bool Getter() const; void Setter(bool v);
#define LW_UNIT_BACK_LETTER(Name, at, def) char Get##Name() const; void Set##Name(char v);
    LW_BACK_DOUBLES(LW_UNIT_BACK_DOUBLE)
    LW_BACK_FLAGS(LW_UNIT_BACK_FLAG)
    LW_BACK_LETTERS(LW_UNIT_BACK_LETTER)
#undef LW_UNIT_BACK_DOUBLE
#undef LW_UNIT_BACK_FLAG
#undef LW_UNIT_BACK_LETTER
    int16_t GetBackKind() const;
    void SetBackKind(int16_t kind);
    double GetBackDepthAllowance() const;
    // Whether a joint along the top (or bottom) board loses the back's depth allowance: a back of kind
    // 2, 3 or 7 that is not housed in that board.
    bool TakesBackDepthAllowance(bool topBoard) const;
    // The material that must stay behind a blind drilling. The carcass keeps no value of its own, so 0:
    // the dowel checks then leave their own minimum.
    double GetResidualThickness() const { return 0.0; }
    // 't', 'b', 'n', 'o': the kind, or 1 (face fixed) where the back is not let into that board.
    int32_t GetBackKindAtEdge(char letter) const;

    // ---- plinth values ----
#define LW_UNIT_PLINTH_DOUBLE(Name, at, def) double Get##Name() const; void Set##Name(double v);
#define LW_UNIT_PLINTH_FLAG(Getter, Setter, at, def) bool Getter() const; void Setter(bool v);
#define LW_UNIT_PLINTH_SHORT(Name, at, def) int16_t Get##Name() const; void Set##Name(int16_t v);
    LW_PLINTH_DOUBLES(LW_UNIT_PLINTH_DOUBLE)
    LW_PLINTH_FLAGS(LW_UNIT_PLINTH_FLAG)
    LW_PLINTH_SHORTS(LW_UNIT_PLINTH_SHORT)
#undef LW_UNIT_PLINTH_DOUBLE
#undef LW_UNIT_PLINTH_FLAG
#undef LW_UNIT_PLINTH_SHORT

    // ---- derived values ----
    double GetTopClosureThickness() const;
    double GetBoardThicknessForEdge(char letter) const;
    // 'L', 'b', 'n': bottom left; 'l', 't': top left; 'R', 'o': bottom right; 'r': top right; else 'G'.
    char GetCornerJointKind(char letter) const;
    bool HasAnyTraverse() const;
    // How the boards are fitted: 0 by their front and back faces. No record stores another mode; tests set
    // one to reach the other fittings geometry.
    int32_t GetRotationMode() const { return fRotationMode; }
    void SetRotationModeForTesting(int32_t mode) { fRotationMode = mode; }

    // ---- outline queries ----
    bool IsOutlineRectangular() const;
    bool IsOutlineBox() const;
    int CountOutlineSides(int32_t code) const;
    int GetOutlineBodyEdgeSegments(int index) const;
    bool IsSimpleOutline(Extended2DPoly* outline) const;

    // ---- unit identifier ----
    bool HasUnitId() const;
    // A stored text not of the 38-character form gives a fresh identifier that is neither stored nor registered.
    UuidValue& GetUnitId(UuidValue& id) const;
    void SetUnitId(const UuidValue& id);
    void AssignNewUnitId();
    void RenewUnitId();
    void RegisterUnitId();

    // ---- mirroring ----
    bool MirrorIfFlipped(const CADObject& object, Extended2DPoly* outline);
    void Mirror(Extended2DPoly* outline);

    // ---- other ----
    bool LoadDocumentCasePreset();
    void SetPolygonExportRequested(bool flag) { fPolygonExportRequested = flag ? 1 : 0; }
    bool IsPolygonExportRequested() const { return fPolygonExportRequested != 0; }
    // While set, a layout of the front counts every door's hinges anew by its size (a size changed in the main
    // dialog), as a door drawn at that size is counted.
    void SetHingesRecountedOnLayout(bool on) { fHingesRecountedOnLayout = on ? 1 : 0; }
    bool AreHingesRecountedOnLayout() const { return fHingesRecountedOnLayout != 0; }
    static void ResetRunningNumber();
    static void SetRunningNumber(int32_t n);
    static int32_t NextRunningNumber();
    static void StepBackRunningNumber();
    TXString& GetUnitIdFormula(TXString& text) const { return text = fUnitIdFormula; }
    TXString& GetPartIdFormula(TXString& text) const { return text = fPartIdFormula; }
    void SetUnitIdFormula(const TXString& text) { fUnitIdFormula = text; }
    void SetPartIdFormula(const TXString& text) { fPartIdFormula = text; }

    // ---- part thicknesses, corners, heights and insets ----
    // Kinds above 71 answer the bottom board thickness; their setter does nothing.
    double GetPartThickness(int16_t kind) const;
    void SetPartThickness(int16_t kind, double value);
    bool HasPartOfKind(int16_t kind) const;
    // The connector distance of a corner for a joint kind; with a mitre the piece letters m, s, u, c have
    // their own.
    double GetCornerConnectorDistance(char corner, char jointKind) const;
    // The corner's joint offset: its box value where the board runs through the side ('B'), else 0.
    double GetCornerShelfOverhang(char corner) const;
    void GetCornerBoardThicknesses(char corner, double& board, double& side) const;
    // Degrees between a mitred corner's cut and the side's face, where side and board meet at cornerAngle
    // degrees (90 for the box's square corner): the cut runs from the outer corner to where the two inner
    // faces meet. Letters other than the four corners (pieces, shelves) bisect the corner. 0 when the
    // corner has no angle or neither board a thickness.
    double GetCornerMitreAngle(char corner, double cornerAngle = 90) const;
    bool AllCornersOfKind(char jointKind) const;
    // The connector position letter of the corner; 'x' for other letters.
    char GetCornerFittingSide(char corner) const;
    // The four corners' joint kind; the mitre distances go unless it is 'G', and the corners' connector
    // directions follow.
    void SetAllCornerKinds(char jointKind);
    // A corner whose side runs through ('S') directs its connectors by its fitting side ('i' or 'a').
    void DeriveCornerDirections();
    bool NeedsFrontCarcass(Extended2DPoly* outline) const;
    // The front tree's thickness of a part kind and setting it in the tree; 0 (nothing) without a front
    // division.
    double GetFrontPartThickness(int16_t kind) const;
    void SetFrontPartThickness(int16_t kind, double value);
    // Whether a node of the front tree asks for notches of the carcass sides; false without one.
    bool FrontTreeAsksForCarcass() const;
    // The stretcher depths, deeper by the back's allowance where a back of kind 2, 3 or 7 is not let into
    // the top (front stretcher) or bottom (back stretcher) board.
    double GetInteriorFrontDepth() const;
    double GetInteriorBackDepth() const;
    // The carcass dimensions into the outline, which becomes the saved outline.
    void SetOutlineFromCarcass(Extended2DPoly& outline);
    bool HasRectangularCorners(Extended2DPoly* outline) const;
    double GetBottomInsetLeft() const;
    double GetBottomInsetRight() const;
    double GetInnerHeightLeft(Extended2DPoly* outline, bool useOutline, double factor, double divisor);
    double GetInnerHeightRight(Extended2DPoly* outline, bool useOutline, double factor, double divisor);
    double GetBottomLevel(double height, Extended2DPoly* outline);
    double GetTopInset(Extended2DPoly* outline) const;
    double GetBottomInset() const;
    double GetLeftInset() const;
    double GetRightInset() const;
    double GetFrontInset() const;
    double GetBackInset(bool excludeBack) const;
    // The left or right inset whatever the polygon kind (the top outline of a front view draws it).
    double SideInsetOf(bool left) const;
    // Polygon kind 1 uses these sums in place of the single insets.
    void GetInsetTotals(double& height, double& width, double& depth) const;
    void SetDimensionsFromOutline(Extended2DPoly& outline, double value);
    // Reduces the outline on one side (side code 1 to 6); 0 changes nothing.
    void ApplyInset(Extended2DPoly& outline, int32_t side, double value);
    TXString GetColorTableFileName() const;
    bool IsSameAs(const CabinetUnit& other) const;

    // ---- classes, colours, front division, fittings and scribes ----
    // The host class of a class-table entry, made when the document lacks it. Only the entries of parts
    // and fittings a unit draws have one.
    template <int32_t N>
    int32_t GetClassOfEntry()
    {
        static_assert(IsUnitClassEntry(N), "no unit class for this entry");
        return ClassOfEntry(N);
    }
    static constexpr bool IsUnitClassEntry(int32_t n)
    {
        return (n >= 0 && n <= 60) || (n >= 65 && n <= 80) || (n >= 88 && n <= 97) || n == 99 || n == 100;
    }
    void ReadMaterials(LWFileReader& reader);
    void WriteMaterials(LWFileWriter& writer);
    // None for kinds without an entry.
    MaterialTemplate* GetPartMaterial(int16_t partKind);
    // A custom group's material comes from the unit group of its name; none when no group is listed.
    MaterialTemplate* GetMaterialForEntry(const ConstructionGroupRef& entry);
    // The thickness of the board the group's material names (the fallback without a material or board).
    double GetGroupBoardThickness(const ConstructionGroupRef& entry, double fallback);
    // A changed thickness switches the part kind's board to the board of its group in the new thickness.
    // Custom groups have no entry in the material set and stay as they are.
    void UpdateMaterialThickness(double oldThickness, double newThickness, const ConstructionGroupRef& part);
    void SaveMaterialsToReserve();
    void RestoreMaterialsFromReserve();
    // A colour set file that cannot be read is reported and changes nothing.
    bool ReadColorSet(const TXString& name);
    // None without a front tree.
    FrontNode* GetFrontNode() const;
    // A face frame on the carcass front (of a kind other than 'N').
    bool HasFaceFrame() const { return GetFaceFrameKind() != 'N'; }
    // Side board queries: the front tree's notches and nodes.
    void CollectFrontTreeNotches(SideNotchList& list, bool front, double subtrahend, double topAllowance) const;
    bool GetFrontNodeTerminationKind(int32_t id, int32_t& kind) const;
    // Whether the side boards take the notched build: a rectangular outline without mitred corners and
    // notch values in the front tree or at the plinth.
    bool HasNotchVariant(Extended2DPoly& outline) const;
    // A door (or blind front) preset file into the node's element; without gaps the element keeps its own.
    void LoadFrontElementPreset(FrontNode& node, const TXString& path, bool blindFront, bool withGaps);
    // The panel thickness of a framed element from its preset: the one it names, or its group's board.
    void TakePanelThickness(FrontElement& element, const TXString& path, bool blindFront);
    // A door preset file into the element (the gaps only when asked), then, for a node that has a door,
    // its hinge settings (two leaves when the preset has more than one door). False when the file cannot
    // be read (the reader's alert says so).
    bool ReadDoorPreset(const TXString& path, FrontElement& element, bool withGaps, FrontNode* node);
    // The preset's element kind into the element; a framed element's profiles are then resolved.
    void ReadDoorKindAndProfiles(FrontElement& element, LWFileReader& reader);
    TXString GetFrontCode() const;
    void SetFrontCode(const TXString& text, bool feetAndInch);
    TXString GetFrontDivisionName() const;
    void SetFrontDivisionName(const TXString& name);
    double GetFrontDivisionValue1() const;
    void SetFrontDivisionValue1(double v);
    double GetFrontDivisionValue2() const;
    void SetFrontDivisionValue2(double v);
    // Null without a front division; forced, or without a tree, the tree is rebuilt from the front code
    // and laid out.
    FrontNode* GetLaidOutFrontNode(bool force);
    // The tree (rebuilt when there is none) written back as the front code, in the document's units.
    void RebuildFrontCode();
    // A front element as template for the unit's doors, drawers and blind fronts (each when its flag asks):
    // the chosen groups of settings (kind, opening, handle, gaps, frame; the handle's name only when its
    // placement is kept; the board) replace theirs, the drawers taking the opening given. The template's
    // groups still under their generic names become each element's own part kind. 1 without a front
    // division, else 0 with the front code rewritten.
    int32_t ApplyFrontElementTemplate(const FrontElement& element, bool kind, bool opening, bool handle, bool gaps,
                                      bool frame, bool toDoors, bool toDrawers, double drawerOpening,
                                      bool keepHandlePlacement, bool board, bool toBlindFronts);
    // With a front division: its tree built from the front code when it has none yet.
    void EnsureFrontTree();
    // With a front division: the tree written as the front code and a new tree built from that code, so
    // that values set on the tree reach the code; nodes of the tree before are gone.
    void RefreshFrontFromCode();
    using FrontNodeCallback = int32_t (*)(FrontNode* node, void* userData);
    // Rebuilds the front tree from the front code (attaching fittings with the flag) and calls the callback
    // for every node, root first; answers the number of nodes visited. With a front division and an outline
    // given, the tree is laid out on a copy of it, so that every node has its outline.
    int32_t ForEachFrontNode(FrontNodeCallback callback, void* userData, bool flag,
                             const Extended2DPoly* layoutOutline = nullptr);
    using FittingCallback = void (*)(FittingRecord* record, void* userData);
    // The count is taken once, before the first call.
    void ForEachFitting(FittingCallback callback, void* userData);
    bool HasPlinthLevellers() const;
    void ClearFillings();
    bool HasFillings() const;
    // The unit id formula expanded for this unit.
    TXString& GetUnitIdText(TXString& text) const;
    TXString& FormatUnitIdText(TXString& text, const IUnitInfos& info) const;
    // Without a unit: empty for an object without unit records.
    static TXString& GetUnitIdTextOfObject(TXString& text, const CADObject& object);

    // ---- regeneration ----
    // The full rebuild: members and records removed, then one or two passes.
    void RegenerateObject(Extended2DPoly* outline, const CADObject& object, bool reset, bool plan, bool planIntoObject);
    void RegenerateTwoPass(Extended2DPoly* outline, const CADObject& object, bool reset);
    // The full rebuild with one pass and no trial.
    void RegenerateObjectOnce(Extended2DPoly* outline, const CADObject& object);
    // A new symbol definition named after the unit (the name it got becomes the unit name), built from the
    // unit; none when the host made no symbol.
    CADSymbol MakeSymbolUnit(Extended2DPoly* outline);
    // Answers what the front division's build reported (0: nothing).
    uint8_t Regenerate(Extended2DPoly* outline, const CADObject& object, bool reset, bool trial, bool plan,
                       bool planIntoObject);
    // 0, or -1 when the front division cannot be laid out.
    int32_t PrepareOutline(Extended2DPoly* outline);
    // 1 when the front division can be laid out on the outline.
    uint8_t CheckFrontDivisionOutline(Extended2DPoly* outline);
    // The object's list of front symbol names ("LWFrontSymbols"), replaced by the names.
    void PlaceFrontSymbols(const CADObject& object, const std::vector<TXString>& names);
    // The names the object's list holds, one per symbol placed; empty without a list.
    static std::vector<TXString> FrontSymbolsOf(const CADObject& object);
    void ComputeHoleRowGrid();
    // 1 when the copy was adjusted.
    uint8_t AdjustObliqueOutline(Extended2DPoly& copy);
    // The outline the carcass boards, the fronts and the plinth are built on: the prepared outline with the
    // unit's insets and its oblique corners adjusted (which may lay the front division out on it).
    Extended2DPoly BuildOutline(const Extended2DPoly& prepared);
    void ComputeBoundaryLists(Extended2DPoly* outline);
    // The unit has a front division whose layout on the outline succeeds and holds a shelf or a
    // construction bottom.
    bool FrontTreeHoldsShelf(Extended2DPoly& outline);
    // Answers the offset the members were moved by. With a drawn plan, its extent takes the carcass's in x
    // and y (a unit drawn on a polygon stands where the polygon lies); a drawn front before the carcass by
    // frontBefore (a unit drawn on a polygon in the front or a side view: its doors' room) stands at the front;
    // such a unit (drawnInView) stands on the floor its outline's foot is drawn on, as one drawn in plan.
    WorldPt3 AlignToInsertionPoint(const CADObject& object, int16_t insertionPoint, bool reset,
                                   const WorldRect* drawnPlan = nullptr, double frontBefore = 0,
                                   bool drawnInView = false);
    void MoveMembers(const CADObject& object, double dx, double dy, double dz, bool reset);
    void SaveOutline(Extended2DPoly* outline);
    void RestoreOutline(Extended2DPoly* outline);
    void DrawPlan(const CADObject& object, bool reset, Extended2DPoly* outline, bool planIntoObject);

    // ---- records on the cabinet object ----
    // True when a carcass record was read; an object without records leaves the unit as it was.
    bool LoadFromObject(Extended2DPoly* outline, const CADObject& object, bool carcassOnly, bool rewrite);
    void ReadRecord(DataObject& record, uint32_t tag, Extended2DPoly* outline);
    // Appends every record; the caller removed the old ones. A record that cannot be made is skipped.
    void WriteRecords(Extended2DPoly* outline, const CADObject& object);
    // A free text record, or an empty wrapper when the host made none.
    static DataObject MakeTextRecord(const TXString& text, uint32_t componentCode);
    void ReadTextRecord(DataObject& record);
    void LoadIdFormulas();
    static void ReadIdFormulas(TXString& unitFormula, TXString& partFormula);
    void NormalizePartIdFormula();
    TXString FindFrameSectionValue(const TXString& key) const;
    void ClearFrameSections();

private:
    // The insets whatever the polygon kind; the getters answer 0 for polygon kind 1, which uses their sums.
    double TopInsetOf(Extended2DPoly* outline) const;
    double BottomInsetOf() const;
    double FrontInsetOf() const;
    double BackInsetOf(bool excludeBack) const;
    // The conversions of records stored by older programs, after all records were read.
    void UpgradeStoredRecords(Extended2DPoly* outline);
    void ApplyOutlineInsets(Extended2DPoly& outline);
    // The unit id text placed by the label position on the carcass extent of the plan.
    void DrawPlanLabel(const CADObject& object, const WorldCube& carcass, bool intoObject);
    // The refresh rectangle, members and records cleared before a full rebuild.
    void ClearForRebuild(Extended2DPoly* outline, const CADObject& object);
    uint8_t RegeneratePasses(Extended2DPoly* outline, const CADObject& object, bool reset, bool plan,
                             bool planIntoObject);
    int32_t ClassOfEntry(int32_t entry);
    double InnerHeight(bool left, Extended2DPoly* outline, bool useOutline, double factor, double divisor);
    static double GetOutlineSideHeight(const Extended2DPoly& outline, int32_t sideCode, double fallback);
    void ApplyDocumentColorTable();
    void ApplyDocumentMaterialSet();
    // The material file of a set name, or empty when the name is empty.
    static TXString MaterialSetFile(const TXString& setName);

    std::unique_ptr<PartColorTable> fColorTable;
    std::unique_ptr<Extended2DPoly> fSavedOutline;
    double fSavedWidth = 0;
    double fSavedHeight = 0;
    double fSavedDepth = 0;
    WorldRect fRefreshRect;
    std::unique_ptr<SpanValueTable> fLeftSpans;
    std::unique_ptr<SpanValueTable> fRightSpans;
    std::unique_ptr<SpanValueTable> fTopSpans;
    std::unique_ptr<SpanValueTable> fBottomSpans;
    TXString fUnitIdFormula;
    TXString fPartIdFormula;
    uint8_t fPolygonExportRequested = 0;
    uint8_t fHingesRecountedOnLayout = 0;
    uint8_t fNewerVersionFound = 0;
    uint8_t fNewerVersionWarned = 0;
    int32_t fOutlineKind = 1;
    TXStringArray fFrameSectionKeys;
    TXStringArray fFrameSectionValues;
    std::unique_ptr<CADSymbol> fUnitSymbol;
    uint8_t fMirrored = 0;
    std::unique_ptr<BackModel> fBackModel;
    std::unique_ptr<FillingsModel> fFillingsModel;
    std::unique_ptr<PlinthModel> fPlinthModel;
    std::unique_ptr<TopModel> fTopModel;
    // The front division (a FrontAufteilungModel), made and asked through UnitFrontDivision.
    std::unique_ptr<UnitModelBase> fFrontModel;
    std::unique_ptr<UnitFittingsList> fFittings;
    std::unique_ptr<InteriorModel> fInteriorModel;
    std::unique_ptr<MaterialManager> fMaterials;
    std::unique_ptr<BoxModel> fCarcassModel;
    std::unique_ptr<MaterialManagerProxy> fMaterialProxy;
    // Made by the building areas (UnitBuilders); shared pointers keep their deleters.
    std::shared_ptr<TraverseBuilder> fTraverseBuilder;
    std::shared_ptr<LeftSideBuilder> fLeftSideBuilder;
    std::shared_ptr<RightSideBuilder> fRightSideBuilder;
    std::shared_ptr<BottomTopBuilder> fBottomTopBuilder;
    std::unique_ptr<HoleRowPositions> fLeftSidePositions;
    std::unique_ptr<HoleRowPositions> fRightSidePositions;
    int32_t fRotationMode = 0;
    CarcassRecord* fCarcass = nullptr;
    // The outline the unit created; fOutline may point elsewhere after SetOutline.
    std::unique_ptr<Extended2DPoly> fOwnOutline;
    Extended2DPoly* fOutline = nullptr;
};

// A 2-D locus in the invisible class at each corner of the rectangle, added to the object.
void MarkPlanExtent(const WorldRect& rect, const CADObject& object);
