/*
 * Offers two routes to a unit's values: accessors with a name for each value, and typed property
 * calls that take one number combining sub-model and field. Many of the named accessors are
 * generated from the field lists in the included headers, so a row added there changes this class
 * and needs definitions where the members are implemented. Sub-models, tables and materials are
 * handed out as pointers or references that stay the unit's own. The outline differs: the unit
 * keeps the one it created, while the outline in use may belong to somebody else.
 */
#pragma once
// The in-memory model of one cabinet unit: it owns the unit's sub-models, colour table, outline and span
// tables, and answers the value queries of builders, dialogs and lists. It is built for one task and
// never stored itself; its records are. Lower layers only flag a record from a newer program; the
// members are defined with the unit model.

#include <cstdint>
#include <memory>

#include "cabinet/services/InteriorFields.h"
#include "cabinet/services/TopFields.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"
#include "unitdialogs/services/BackFields.h"
#include "unitdialogs/services/PlinthFields.h"

// Declared by name only, since the class uses these types just through pointers, references and
// unique_ptr. TXString, TXStringArray and WorldRect are held by value and need their full headers,
// and the field headers must come first because their macros are expanded inside the class.
class BackModel;
class BoxModel;
class CADObject;
class CADSymbol;
class CarcassRecord;
class Extended2DPoly;
class FillingsModel;
class FrontAufteilungModel;
class PlinthModel;
class InteriorModel;
class MaterialManager;
class MaterialManagerProxy;
class TopModel;
class PartColorTable;
class SpanValueTable;
class UnitFittingsList;
class UnitModelBase;
class UuidValue;

class CabinetUnit {
public:
    // Upper halves of a combined property key.
    enum SubModelType : int32_t {
        // Each value is a separate bit from 1 to 128, so it fits in the upper 16 bits of a key.
        // kTopModel there counts as 16 * 65536 = 1048576, which leaves 0 to 65535 for the lower
        // half.
        kPlinthModel = 1, kInteriorModel = 2, kBackModel = 4, kFrontDivisionModel = 8, kTopModel = 16,
        kFillingsModel = 32, kMaterialProxy = 64, kCarcassModel = 128
    };

    // The constructor and destructor are defined where the sub-model types are complete. Moving
    // them inline would break files that include only this header, because unique_ptr needs the
    // full type to delete its object.
    explicit CabinetUnit(bool loadDocumentDefaults = false);
    ~CabinetUnit();
    // A copy would share fCarcass and fOutline, which are plain pointers. Declaring these two as
    // deleted also leaves the class without move operations, so a unit has to be passed by pointer
    // or reference.
    CabinetUnit(const CabinetUnit&) = delete;
    CabinetUnit& operator=(const CabinetUnit&) = delete;

    // The byte is kept as given, with no reduction to 0 or 1, and the found and warned marks are
    // independent: setting one leaves the other as it was.
    void SetNewerVersionFound(uint8_t flag) { fNewerVersionFound = flag; }
    uint8_t GetNewerVersionFound() const { return fNewerVersionFound; }
    void SetNewerVersionWarned(uint8_t flag) { fNewerVersionWarned = flag; }
    uint8_t GetNewerVersionWarned() const { return fNewerVersionWarned; }

    // "Default Favorite" names the favourites' material file. An unreadable file alerts and changes nothing.
    void LoadMaterialSet(const TXString& setName);

    // ---- owned parts ----
    BoxModel* GetCarcassModel() { return fCarcassModel.get(); }
    // These getters lend a pointer that the unit still owns. The caller must not delete it or keep
    // it beyond the unit's life, and gets null if the member is empty.
    InteriorModel* GetInteriorModel() { return fInteriorModel.get(); }
    TopModel* GetTopModel() { return fTopModel.get(); }
    BackModel* GetBackModel() { return fBackModel.get(); }
    PlinthModel* GetPlinthModel() { return fPlinthModel.get(); }
    FillingsModel* GetFillingsModel() { return fFillingsModel.get(); }
    UnitFittingsList* GetFittings() { return fFittings.get(); }
    FrontAufteilungModel* GetFrontAufteilungModel() { return fFrontModel.get(); }
    // Two overloads, so that a const unit gives out a record that can only be read. The sub-model
    // getters have no const form and need a unit that may be changed.
    CarcassRecord* GetCarcassRecord() { return fCarcass; }
    const CarcassRecord* GetCarcassRecord() const { return fCarcass; }
    PartColorTable* GetPartColorTable() { return fColorTable.get(); }
    MaterialManager* GetMaterialManager() { return fMaterials.get(); }
    MaterialManagerProxy* GetMaterialManagerProxy() { return fMaterialProxy.get(); }
    // The from-defaults flag of the material set's fixed list of entries.
    void SetMaterialSlotFlags(bool flag);
    bool AreMaterialSlotFlagsSet() const;
    // Returns the outline in use, which is not always the one the unit created. After SetOutline
    // the caller's object must stay alive for as long as the unit may use it, and a null passed
    // there comes back here.
    Extended2DPoly* GetOutline() { return fOutline; }
    // Replaces the reference only; the unit still deletes just the outline it created.
    void SetOutline(Extended2DPoly* outline) { fOutline = outline; }
    Extended2DPoly* GetSavedOutline() { return fSavedOutline.get(); }
    void GetSavedDimensions(double& width, double& height, double& depth) const;
    void SetSavedDimensions(double width, double height, double depth);
    WorldRect& GetRefreshRect() { return fRefreshRect; }
    // The four table getters dereference their pointer without a test, so the tables must exist
    // before the first call. They return the unit's own table, and a change made through the
    // reference stays in the unit.
    SpanValueTable& GetLeftSpanTable() { return *fLeftSpans; }
    SpanValueTable& GetRightSpanTable() { return *fRightSpans; }
    SpanValueTable& GetTopSpanTable() { return *fTopSpans; }
    SpanValueTable& GetBottomSpanTable() { return *fBottomSpans; }
    bool GetBottomSpanValueAt(double position, double& value) const;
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
    // The property getters return nothing and answer through value, so the return cannot tell a
    // caller that a key was not handled. Give value a sensible start before the call. The method
    // name fixes the value type; the key does not carry it.
    void GetBoolProperty(int32_t key, bool& value);
    void GetStringProperty(int32_t key, TXString& value);
    void GetDoubleProperty(int32_t key, double& value);
    void GetShortProperty(int32_t key, int16_t& value);
    void GetCharProperty(int32_t key, char& value);

    // ---- carcass values ----
    double GetWidth() const;
    // Width, height and depth each have a setter that takes no outline. SetDimensions is the call
    // that receives all three together with the outline that has to match them.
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
    // GetUnitName is given no buffer size and so cannot notice a shorter buffer; the caller has to
    // provide the full 63 bytes.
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
// Flag rows spell out both names because the setter cannot be derived from the getter:
// HasFrontTraverse pairs with SetHasFrontTraverse, but IsFrontTraverseRotated pairs with
// SetFrontTraverseRotated. The offset and default arguments are accepted to fit the rows and are
// not used in these declarations.
#define LW_UNIT_INTERIOR_FLAG(Getter, Setter, at, def) bool Getter() const; void Setter(bool v);
#define LW_UNIT_INTERIOR_LETTER(Name, at, def) char Get##Name() const; void Set##Name(char v);
    // Each row becomes a getter and a setter: X(TopBackOffset, 56, 0.0) turns into
    // GetTopBackOffset and SetTopBackOffset with a double. The interior, top, back and plinth
    // lists all expand into this one class, so a name must not occur in two lists or match an
    // accessor written by hand, or the class no longer compiles.
    LW_INTERIOR_DOUBLES(LW_UNIT_INTERIOR_DOUBLE)
    LW_INTERIOR_FLAGS(LW_UNIT_INTERIOR_FLAG)
    LW_INTERIOR_LETTERS(LW_UNIT_INTERIOR_LETTER)
#undef LW_UNIT_INTERIOR_DOUBLE
#undef LW_UNIT_INTERIOR_FLAG
#undef LW_UNIT_INTERIOR_LETTER
    bool InteriorUsesDocumentDefaults() const;
    // This pair is written by hand because the interior lists leave out the document defaults
    // flag. The top, back and plinth lists contain theirs, so those accessors come from the
    // expansion.
    void SetInteriorUsesDocumentDefaults(bool v);
    // This getter and the three after it match no row of the interior lists and have no setters.
    double GetTopBackOffsetWithBoard() const;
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
    // 't', 'b', 'n', 'o': the kind, or 1 (face fixed) where the back is not let into that board.
    int32_t GetBackKindAtEdge(char letter) const;

    // ---- plinth values ----
#define LW_UNIT_PLINTH_DOUBLE(Name, at, def) double Get##Name() const; void Set##Name(double v);
#define LW_UNIT_PLINTH_FLAG(Getter, Setter, at, def) bool Getter() const; void Setter(bool v);
// Only the plinth has a list of shorts here: the row PlinthCentreCount gives GetPlinthCentreCount
// and SetPlinthCentreCount with int16_t.
#define LW_UNIT_PLINTH_SHORT(Name, at, def) int16_t Get##Name() const; void Set##Name(int16_t v);
    LW_PLINTH_DOUBLES(LW_UNIT_PLINTH_DOUBLE)
    LW_PLINTH_FLAGS(LW_UNIT_PLINTH_FLAG)
    LW_PLINTH_SHORTS(LW_UNIT_PLINTH_SHORT)
#undef LW_UNIT_PLINTH_DOUBLE
#undef LW_UNIT_PLINTH_FLAG
#undef LW_UNIT_PLINTH_SHORT

    // ---- derived values ----
    double GetTopClosureThickness() const;
    // Edge and corner letters are case-sensitive and belong to the method that takes them.
    // GetCornerJointKind, for one, reads 'L' as bottom left but 'l' as top left, so a letter must
    // not be changed in case on the way.
    double GetBoardThicknessForEdge(char letter) const;
    // 'L', 'b', 'n': bottom left; 'l', 't': top left; 'R', 'o': bottom right; 'r': top right; else 'G'.
    char GetCornerJointKind(char letter) const;
    bool HasAnyTraverse() const;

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
    // When the stored text is malformed, GetUnitId saves nothing, so two calls in a row give two
    // different identifiers. Code that needs one steady value must keep the one it received.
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
    // The running number calls are static and the class has no field for the number, so it belongs
    // to no single unit. A reset or a step back affects the numbering of every unit that draws
    // from it.
    static void ResetRunningNumber();
    static void SetRunningNumber(int32_t n);
    static int32_t NextRunningNumber();
    static void StepBackRunningNumber();
    // Copies the formula into the caller's string and returns that same string, so the call can be
    // used inside an expression. The unit's own text cannot be changed through the result.
    TXString& GetUnitIdFormula(TXString& text) const { return text = fUnitIdFormula; }
    TXString& GetPartIdFormula(TXString& text) const { return text = fPartIdFormula; }
    void SetUnitIdFormula(const TXString& text) { fUnitIdFormula = text; }
    void SetPartIdFormula(const TXString& text) { fPartIdFormula = text; }

private:
    void ApplyDocumentColorTable();
    void ApplyDocumentMaterialSet();
    // The material file of a set name, or empty when the name is empty.
    static TXString MaterialSetFile(const TXString& setName);

    // Members are built in the order written here and destroyed in reverse, whatever the order of
    // an initializer list. A part that refers to another in its constructor or destructor has to
    // be declared after it; check this before moving a line.
    std::unique_ptr<PartColorTable> fColorTable;
    std::unique_ptr<Extended2DPoly> fSavedOutline;
    // The saved sizes start at 0 and no flag beside them says whether a size was ever saved.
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
    std::unique_ptr<FrontAufteilungModel> fFrontModel;
    std::unique_ptr<UnitFittingsList> fFittings;
    std::unique_ptr<InteriorModel> fInteriorModel;
    // Declared ahead of fMaterialProxy, so the manager is still there while the proxy is being
    // destroyed.
    std::unique_ptr<MaterialManager> fMaterials;
    std::unique_ptr<BoxModel> fCarcassModel;
    std::unique_ptr<MaterialManagerProxy> fMaterialProxy;
    // A plain pointer that frees nothing by itself; it is null unless the constructor or a later
    // step sets it.
    CarcassRecord* fCarcass = nullptr;
    // The outline the unit created; fOutline may point elsewhere after SetOutline.
    std::unique_ptr<Extended2DPoly> fOwnOutline;
    // Not to be deleted through this pointer: it may refer to the object in fOwnOutline, which
    // unique_ptr frees, or to one that belongs to a caller.
    Extended2DPoly* fOutline = nullptr;
};
