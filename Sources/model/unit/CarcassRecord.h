#pragma once
// The stored record of a unit's carcass (tag BOXX): name and class, dimensions, board thicknesses and
// presence, hole rows, joint kind, 2-D presentation, insertion point and identifiers. 1830 bytes packed,
// stored big-endian behind the data object's host bytes.

#include <cstdint>

#include "hostobjects/records/DataRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class DataObject;
class LWFileReader;

#pragma pack(push, 1)
class CarcassRecord : public DataRecord {
public:
    static constexpr int32_t kSize = 1830;
    static constexpr int16_t kVersion = 219;
    static constexpr uint32_t kTag = MakeTag('B', 'O', 'X', 'X');

    explicit CarcassRecord(bool loadDocumentDefaults = false);

    // Reads a stored record; fields the stored version lacks keep their values. A record of a newer
    // program marks the unit, when there is one.
    void ReadFromObject(DataObject& object, CabinetUnit* unit = nullptr);
    // On a record built without the document defaults: reads the stored record as one built with them
    // would, reading the settings files only when the stored record is shorter than this one.
    void ReadOverDocumentDefaults(DataObject& object, CabinetUnit* unit = nullptr);
    // The bytes of this record that reading the object gives; the rest keep their values.
    static int32_t BytesStoredIn(const DataObject& object);
    void SwapByteOrder();
    int32_t GetStoredSize() const;
    void LoadDocumentDefaults();
    // How often the document defaults have been read from their files.
    static uint64_t DocumentDefaultsReads();
    // The main preset keys of an open reader (a reader that read nothing changes nothing).
    void ReadMainPreset(LWFileReader& reader);
    // The document's case preset; true when one was read.
    bool LoadDocumentCasePreset();
    void Mirror();

    bool HasBoardOfKind(int16_t partKind) const;
    void SetUnitId(const char* text);
    const char* GetUnitId() const { return fUnitId; }

    // Accessors store and answer fields as they are; a flag setter keeps the low byte of its argument.
    // Texts.
    const char* GetName() const { return fName; }
    void SetName(const char* text);
    const char* GetUnitClass() const { return fUnitClass; }
    void SetUnitClass(const char* text);
    const char* GetJobPositionName() const { return fJobPositionName; }
    void SetJobPositionName(const char* text);
    const char* GetColorTableName() const { return fColorTableName; }
    void SetColorTableName(const char* text);
    const char* GetClass2DName() const { return f2DClass; }
    void SetClass2DName(const char* text);
    const char* GetMaterialPresetName() const { return fMaterialPresetName; }
    const char* GetReservedText() const { return fReservedText; }
    void SetMaterialPresetName(const char* text);
    // Keeps at most 1022 characters.
    void SetReservedText(const char* text);

    // Dimensions and thicknesses.
    double GetWidth() const { return fWidth; }
    void SetWidth(double v) { fWidth = v; }
    double GetHeight() const { return fHeight; }
    void SetHeight(double v) { fHeight = v; }
    double GetDepth() const { return fDepth; }
    void SetDepth(double v) { fDepth = v; }
    double GetBottomThickness() const { return fBottomThickness; }
    void SetBottomThickness(double v) { fBottomThickness = v; }
    double GetTopThickness() const { return fTopThickness; }
    void SetTopThickness(double v) { fTopThickness = v; }
    double GetLeftSideThickness() const { return fLeftSideThickness; }
    void SetLeftSideThickness(double v) { fLeftSideThickness = v; }
    double GetRightSideThickness() const { return fRightSideThickness; }
    void SetRightSideThickness(double v) { fRightSideThickness = v; }
    double GetTopOverhangRight() const { return fTopOverhangRight; }
    void SetTopOverhangRight(double v) { fTopOverhangRight = v; }
    double GetTopOverhangLeft() const { return fTopOverhangLeft; }
    void SetTopOverhangLeft(double v) { fTopOverhangLeft = v; }
    double GetBottomOverhangRight() const { return fBottomOverhangRight; }
    void SetBottomOverhangRight(double v) { fBottomOverhangRight = v; }
    double GetBottomOverhangLeft() const { return fBottomOverhangLeft; }
    void SetBottomOverhangLeft(double v) { fBottomOverhangLeft = v; }
    double GetInsertionHeight() const { return fInsertionHeight; }
    void SetInsertionHeight(double v) { fInsertionHeight = v; }
    double GetDowelMinWallDistance() const { return fDowelWallDistance; }
    void SetDowelMinWallDistance(double v) { fDowelWallDistance = v; }

    // Presence flags.
    bool HasLeftSide() const { return fHasLeftSide != 0; }
    void SetHasLeftSide(int32_t v) { fHasLeftSide = uint8_t(v); }
    bool HasRightSide() const { return fHasRightSide != 0; }
    void SetHasRightSide(int32_t v) { fHasRightSide = uint8_t(v); }
    bool HasTopBoard() const { return fHasTopBoard != 0; }
    void SetHasTopBoard(int32_t v) { fHasTopBoard = uint8_t(v); }
    bool HasBottomBoard() const { return fHasBottomBoard != 0; }
    void SetHasBottomBoard(int32_t v) { fHasBottomBoard = uint8_t(v); }
    bool HasBack() const { return fHasBack != 0; }
    void SetHasBack(int32_t v) { fHasBack = uint8_t(v); }
    bool HasPlinth() const { return fHasPlinth != 0; }
    void SetHasPlinth(int32_t v) { fHasPlinth = uint8_t(v); }
    bool HasCover() const { return fHasCover != 0; }
    void SetHasCover(int32_t v) { fHasCover = uint8_t(v); }
    bool HasFrontDivision() const { return fHasFrontDivision != 0; }
    void SetHasFrontDivision(int32_t v) { fHasFrontDivision = uint8_t(v); }
    bool IsPresetRead() const { return fPresetRead != 0; }
    void SetPresetRead(int32_t v) { fPresetRead = uint8_t(v); }
    bool GetColorTableOption() const { return fColorTableOption != 0; }
    void SetColorTableOption(int32_t v) { fColorTableOption = uint8_t(v); }
    bool IsClassValid() const { return fClassValid != 0; }
    void SetClassValid(int32_t v) { fClassValid = uint8_t(v); }
    bool IsColorTableFromDocument() const { return fColorTableFromDocument != 0; }
    void SetColorTableFromDocument(int32_t v) { fColorTableFromDocument = uint8_t(v); }
    bool UsesPartColors() const { return fPartColorsApplied != 0; }
    void SetUsesPartColors(int32_t v) { fPartColorsApplied = uint8_t(v); }

    // 2-D presentation.
    int16_t GetPolygonKind() const { return fPolygonKind; }
    void SetPolygonKind(int16_t v) { fPolygonKind = v; }
    int16_t GetInsertionPoint() const { return fInsertionPoint; }
    void SetInsertionPoint(int16_t v) { fInsertionPoint = v; }
    bool Has2DRectangle() const { return f2DRectangle != 0; }
    void Set2DRectangle(int32_t v) { f2DRectangle = uint8_t(v); }
    bool Has2DRectangleName() const { return f2DRectangleName != 0; }
    void Set2DRectangleName(int32_t v) { f2DRectangleName = uint8_t(v); }
    int16_t Get2DTextPosition() const { return f2DTextPosition; }
    void Set2DTextPosition(int16_t v) { f2DTextPosition = v; }
    int16_t GetText2DSize() const { return f2DTextSize; }
    void SetText2DSize(int16_t v) { f2DTextSize = v; }

    // Hole rows and joints.
    double GetHoleRowBottom() const { return fHoleRowBottom; }
    void SetHoleRowBottom(double v) { fHoleRowBottom = v; }
    double GetHoleRowTop() const { return fHoleRowTop; }
    void SetHoleRowTop(double v) { fHoleRowTop = v; }
    double GetEnteredGridStartOffset() const { return fEnteredHoleRowBottom; }
    void SetEnteredGridStartOffset(double v) { fEnteredHoleRowBottom = v; }
    double GetEnteredGridEndOffset() const { return fEnteredHoleRowTop; }
    void SetEnteredGridEndOffset(double v) { fEnteredHoleRowTop = v; }
    bool HasHoleRowPlinth() const { return fHoleRowPlinth != 0; }
    void SetHoleRowPlinth(int32_t v) { fHoleRowPlinth = uint8_t(v); }
    bool HasHoleRow32() const { return fHoleRow32 != 0; }
    void SetHoleRow32(int32_t v) { fHoleRow32 = uint8_t(v); }
    bool IsHoleRowCentred() const { return fHoleRowCentred != 0; }
    void SetHoleRowCentred(int32_t v) { fHoleRowCentred = uint8_t(v); }
    double GetGridSpacing() const { return fGridSpacing; }
    void SetGridSpacing(double v) { fGridSpacing = v; }
    char GetJointKind() const { return fJointKind; }
    void SetJointKind(char v) { fJointKind = v; }
    int16_t GetCarcassDowel() const { return fCarcassDowel; }
    void SetCarcassDowel(int16_t v) { fCarcassDowel = v; }
    int16_t GetInnerDowel() const { return fInnerDowel; }
    void SetInnerDowel(int16_t v) { fInnerDowel = v; }
    int16_t GetCarcassConnector() const { return fCarcassConnector; }
    void SetCarcassConnector(int16_t v) { fCarcassConnector = v; }
    int16_t GetInnerConnector() const { return fInnerConnector; }
    void SetInnerConnector(int16_t v) { fInnerConnector = v; }

    WorldPt3 GetInsertionOffset() const;
    void SetInsertionOffset(const WorldPt3& p);

private:
    void SetDefaults();
    static int32_t StoredSizeOfVersion(int16_t version);

    char fName[63];
    uint8_t fPad117;
    double fWidth;
    double fHeight;
    double fDepth;
    double fBottomThickness;
    uint8_t fHasLeftSide;
    uint8_t fHasRightSide;
    uint8_t fHasTopBoard;
    uint8_t fHasBottomBoard;
    uint8_t fHasBack;
    uint8_t fHasPlinth;
    uint8_t fHasCover;
    uint8_t fPresetRead;
    uint8_t fColorTableOption;
    uint8_t fPad159;
    int16_t fReserved160;
    int16_t fPolygonKind;
    int16_t fInsertionPoint;
    uint8_t f2DRectangle;
    uint8_t fClassValid;
    char fUnitClass[63];
    char fJobPositionName[14];
    uint8_t fPartColorsApplied;
    uint8_t f2DRectangleName;
    uint8_t fPad247;
    double fLeftSideThickness;
    uint8_t fHasFrontDivision;
    uint8_t fPad257;
    double fInsertionHeight;
    uint8_t fReserved266;
    char fColorTableName[32];
    uint8_t fPad299;
    double fHoleRowBottom;
    double fHoleRowTop;
    uint8_t fHoleRowPlinth;
    uint8_t fHoleRow32;
    double fReserved318;
    uint8_t fColorTableFromDocument;
    char f2DClass[63];
    int16_t fCarcassDowel;
    int16_t fInnerDowel;
    int16_t fCarcassConnector;
    int16_t fInnerConnector;
    double fTopThickness;
    double fRightSideThickness;
    double fTopOverhangRight;
    double fTopOverhangLeft;
    double fBottomOverhangRight;
    double fBottomOverhangLeft;
    double fDowelWallDistance;
    char fJointKind;
    uint8_t fPad455;
    int16_t f2DTextPosition;
    int16_t f2DTextSize;
    uint8_t fHoleRowCentred;
    char fUnitId[40];
    char fMaterialPresetName[256];
    char fReservedText[1024];
    uint8_t fPad1781;
    double fGridSpacing;
    double fEnteredHoleRowBottom;
    double fEnteredHoleRowTop;
    // x, y, z as bytes: a packed record gives its doubles no alignment to bind a point to.
    uint8_t fInsertionOffset[24];

    friend struct CarcassRecordLayout;
};
#pragma pack(pop)

static_assert(sizeof(CarcassRecord) == CarcassRecord::kSize);
