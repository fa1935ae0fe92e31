#pragma once
// One measurement run ("part layout"): the settings it reads from the part layout settings file, the
// part-origin file, the output layers of each unit, the walk over the parts' drawing objects that makes
// one NC workpiece group per board, and the machining records placed on the boards.

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "LWNCBoards/services/MachiningRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class Extended2DPoly;
class FrontAufteilungModel;
class FrontNode;
class LWDatei;
class MeasureBoard;
class MeasurementProgressDialog;
class PartListRecord;

// The object carries a cutting-list record among its model records.
bool HasCuttingListRecord(MCObjectHandle object);
// Kinds 0 to 99 except 12, and 2000 (bought-in part).
bool IsMeasurablePartKind(int32_t kind);
// The bracket that keeps the shared singletons alive through a run.
void HoldSharedSingletons();
void ReleaseSharedSingletons();
// False while a run holds them.
bool SharedSingletonsReleasable();

// A placed workpiece of an output layer (its arrangement comes later).
struct MeasurementArrangeInfoEntry {
    MCObjectHandle Group = nullptr;
    MCObjectHandle WorkpieceObject = nullptr;
    WorldPt Size;
    const PartListRecord* Part = nullptr;
    int32_t Count = 1;
};

class MeasureKM {
public:
    enum class Pass { Collect, Create };

    MeasureKM();
    ~MeasureKM();
    MeasureKM(const MeasureKM&) = delete;
    MeasureKM& operator=(const MeasureKM&) = delete;

    // ---- settings and layers ----
    // The settings file; missing keys keep their defaults.
    void ReadSettings();
    void SetUpClasses();
    void SetUpOutputLayers(const TXStringArray& keys);
    const TXString& GetOutputLayerName(int index) const;
    MCObjectHandle GetOutputLayer(int index) const;
    int GetOutputLayerCount() const { return int(fOutputLayerNames.size()); }
    // True when the layer name is an old output layer of the first output layer's prefix.
    bool IsOldOutputLayer(const TXString& layerName) const;
    // Per layer: collects it, asks, or sets Cancelled, by LayerReplaceMode.
    void CheckOldOutputLayer(MCObjectHandle layer, std::vector<MCObjectHandle>& collected);
    void RemoveOldOutputLayers();
    // Empties and deletes one layer (another layer becomes active first when it was the active one).
    void DeleteLayer(MCObjectHandle layer);
    // After the passes: with OneLayerPerKM the workpieces of each unit in rows on its first layer, the
    // unit's other layers deleted.
    void ArrangeWorkpieces();
    // The part-origin file named by PartOrigin (".txt" in "PartOrigins" of the Camlinker folder); a name
    // that would leave the folder opens nothing.
    void OpenPartOriginFile();
    LWDatei* GetPartOriginFile() const { return fPartOriginFile.get(); }
    static TXString PartOriginFilePath(const TXString& name);

    // ---- run ----
    // The driver over the container (null: the active layer).
    void Run(bool replace, MCObjectHandle container);
    // The walk of one part's drawing object.
    bool VisitObject(MCObjectHandle object, int groupIndex, int32_t quantity, Pass pass);
    int GetLayerIndexForClass(int groupIndex, int32_t boardClass) const;
    // The macro of the part's current side, at the corner of the outline's box that the part-origin
    // letter names; a macro the part's registry refuses is removed again. The macro object or null.
    MCObjectHandle CreateMacroObject(MCObjectHandle outline, char originLetter);
    // The texture of the board's face (by its kind and side, from the unit's part colour table) on the
    // workpiece, turned by WorkpieceTextureAngle.
    void SetWorkpieceAppearance(MCObjectHandle workpiece, const MeasureBoard& board);
    // Radians: the entry's rotation, a quarter turn for a board wider than long and back for the kinds
    // lying along their length; past ±6.3 the angle is 0.
    static double WorkpieceTextureAngle(double rotation, double width, double length, int32_t kind);
    // The part entry being measured and its id (the records it carries are its own).
    void SetCurrentPart(PartListRecord* part, int32_t id)
    {
        fCurrentPart = part;
        fCurrentPartIndex = id;
    }

    // ---- machining records ----
    int CollectMachiningRecords();
    void CollectRecordsOfObject(MCObjectHandle object);
    void AddMachiningRecord(MCObjectHandle object);
    int PlaceMachiningRecords();
    int SelectReferenceFace(int32_t partKind, const MachiningRecord& record) const;
    void OrientMachining(MachiningRecord& record, const WorldPt3& point) const;
    bool IsInsideBoardOutline(const WorldPt3& point) const;
    bool IsOnBoardEdge(const WorldPt3& point) const;
    // Whether a record concerns the current board: its active code, the target kind, the face flag.
    bool AcceptsRecord(const MachiningRecord& record, bool own) const;
    static bool TargetAcceptsKind(int16_t target, int32_t kind);
    void CreateRecordObjects(const MachiningRecord& record, double depth);
    void CreateRecordDrillingPattern(const MachiningRecord& record);
    void CreateRecordCutOut(const MachiningRecord& record);
    void CreateRecordConnector(const MachiningRecord& record, bool own, double depth);
    void CreateRecordAngledDrilling(const MachiningRecord& record);
    void CreateRecordLineBoring(const MachiningRecord& record);
    void CreateRecordHingeCup(const MachiningRecord& record);
    void CreateMountingPlateDrillings(const MachiningRecord& record);
    // A drilling or centre punch in the workpiece group (or the given group); null when Setup refused it.
    MCObjectHandle CreateDrilling(const WorldPt& at, double diameter, double depth, bool forcePunch,
                                  const TXString& article, double angle, double positionZ, int direction,
                                  bool dimensioned, double rotationZ, int typeCode, MCObjectHandle group = nullptr);
    const std::vector<MachiningRecord>& GetMachiningRecords() const { return MachiningRecords; }
    // Records belong to the unit object that was current when they were collected: a unit's boards see
    // only their own unit's records (every unit's boards share the same local coordinates).
    void AppendMachiningRecord(const MachiningRecord& record);
    void ClearMachiningRecords();
    void SetCurrentUnitObject(MCObjectHandle unit) { fLastObject = unit; }
    // Loads the unit of a cabinet object with its front division (the walk's unit until the next one).
    void SetUnitForPart(MCObjectHandle unitObject);
    // The front node of an id (a second leaf's id reduced); null without front division or for a
    // negative id.
    const FrontNode* FindFrontNode(int32_t id) const;

    // ---- state (the names the aspect routines read) ----
    CabinetUnit* Unit = nullptr;
    FrontAufteilungModel* FrontModel = nullptr;
    FrontNode* FrontRoot = nullptr;
    int32_t CurrentNodeId = -1;
    const FrontNode* CurrentNode = nullptr;
    MCObjectHandle StartLayer = nullptr;
    PartListRecord* CurrentPartRecord() const { return fCurrentPart; }
    MeasureBoard* CurrentBoard = nullptr;
    MCObjectHandle WorkpieceGroup = nullptr;

    int32_t MeasureKind = 0;
    bool Cancelled = false;
    bool UseExistingLayers = false;
    bool MeasureWinkel = false;
    bool BohrungMass = false;
    bool BemassungInnen = false;
    bool OneLayerPerKM = false;
    bool AnschlagVorne = true;
    bool AlleBauteileEinzeln = false;
    bool ZusammenfassenGanzesBauteil = false;
    double BemassStab = 10;
    int GroupCount = 0;
    int CurrentGroupIndex = 0;
    int32_t MeasureClassId = 0;
    int32_t BemassClassId = 0;
    int32_t BeschlagPosClassId = 0;
    TXString LayerBaseName;
    TXString BohrungClass, BeschlagClass, BeschlagPosClass, MeasureClass, BemassClass;
    int LayerReplaceMode = 0;
    TXString WorkpieceName;
    bool HandleBoringFromOutside = false;
    double BaseplateGridBoringOffsetSq = 256.1;
    bool CenterPins = true;
    double DowelGridBoringDistance = 16;
    double ShelfStudSaveDistance = 16;
    TXString PartOrigin;
    bool MountingplateCenterpunch = true;
    bool Ignore3D = true;
    bool IgnoreBoardFrames = true;

    int32_t PartKind = -1;
    bool ReverseSide = false;
    bool SideMirrored = false;
    bool BoardReverseSide = false;
    int32_t UnitOutlineKind = 0;
    bool UnitOutlineRotated = false;
    TransformMatrix UnitRotation;
    double UnitHoleRowDepth = 0;
    double UnitHoleRowDiameter = 10;
    TXString UnitName;
    TXString UnitIdText;
    WorldPt3 UnitInsertionPoint{0, 0, 0};

    double ArrangeSpacingX = 250;
    double ArrangeSpacingY = 250;
    double LabelOffset = -60;
    double LabelDistance = 40;
    double DefaultHoleRadius = 5;
    double GridSpacing = 32;
    double DefaultFrontDistance = 37;
    double DimensionDistanceX = 100;
    double TextSize = 0;
    int LastObjectType = 0;
    std::vector<MachiningRecord> MachiningRecords;
    bool RecordIsOwn = false;
    int32_t RecordSide = 0;
    bool LegacyPartLayout = false;
    std::vector<std::vector<MeasurementArrangeInfoEntry>> ArrangeInfos;

private:
    void SetUpBoard();
    int32_t CurrentPartId() const;
    void EnsureOutputLayers();
    void PlaceWorkpiece(int layerIndex, const WorldPt& start);

    std::vector<TXString> fOutputLayerNames;
    std::vector<MCObjectHandle> fOutputLayers;
    std::unique_ptr<LWDatei> fPartOriginFile;
    PartListRecord* fCurrentPart = nullptr;
    int32_t fCurrentPartIndex = 0;
    MCObjectHandle fLastObject = nullptr;
    MCObjectHandle fCurrentPartObject = nullptr;
    std::unordered_map<MCObjectHandle, std::vector<size_t>> fRecordsByUnit;
    std::unique_ptr<CabinetUnit> fOwnUnit;
    std::unique_ptr<Extended2DPoly> fUnitOutline;
};

// A cabinet sized by its overall dimensions (polygon kind 2) is measured by its case: it takes polygon
// kind 1 while the value lives, and its own kind, sizes and outline back afterwards.
class OverallSizeSwitch {
public:
    explicit OverallSizeSwitch(MCObjectHandle container);
    ~OverallSizeSwitch();
    OverallSizeSwitch(const OverallSizeSwitch&) = delete;
    OverallSizeSwitch& operator=(const OverallSizeSwitch&) = delete;
    bool IsActive() const { return fObject != nullptr; }

private:
    MCObjectHandle fObject = nullptr;
    double fWidth = 0, fHeight = 0, fDepth = 0;
    std::unique_ptr<Extended2DPoly> fOutline;
};

// Before a run: a cabinet whose fittings no longer match its front division loses them, and its
// records are written again. Answers the number of fittings removed.
int32_t RefreshCabinet(MCObjectHandle container);

// The entries of a run. Each builds its own MeasureKM from the settings file; the caller's is not used.
MCObjectHandle MeasureCabinets(MeasureKM* caller, bool oldResultsOnly, const TXString& layerBaseName,
                               MCObjectHandle container);
MCObjectHandle MeasureSelectedCabinets(MeasureKM* caller, const TXString& layerBaseName, bool& selectionOk);
// The menu command: the dimensioning dialog (unless Shift is held), then one run per selected cabinet.
bool PartLayoutCommand();
