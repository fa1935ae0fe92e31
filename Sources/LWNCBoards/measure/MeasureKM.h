#pragma once
// One measurement run ("part layout"): the settings it reads from the part layout settings file, the
// part-origin file, the output layers of each unit, the walk over the parts' drawing objects that makes
// one NC workpiece group per board, and the machining records placed on the boards.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "LWNCBoards/measure/BackFieldNodes.h"
#include "LWNCBoards/measure/FittingContact.h"
#include "LWNCBoards/measure/JointDrilling.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "LWNCBoards/measure/PartKinds.h"
#include "core/settings/RegisteredOperation.h"
#include "hostobjects/records/MachiningRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

class BoxBody;
class CabinetUnit;
class Extended2DPoly;
class FrontAufteilungModel;
class FittingRecord;
class FrontElement;
class FrontNode;

// The element's handle is a flat grip profile: its groove is made on the board's main side.
bool HasFlatHandle(const FrontElement* element);
// A framed front's panel carries a handle of this position type: where the frame's rails or stiles it would
// stand on are not continuous, or in the middle.
bool PanelCarriesHandle(const FrontElement& element, int type);
// The holes the handle symbol of this name is drilled with, along its length: from the first hole's centre
// to the last's, and the widest hole's diameter. False for a handle without a drilling pattern.
bool HandleHoleSpan(const TXString& name, double& span, double& diameter);
// Across its length: the lowest and highest hole centres from the handle's insertion line, up its face (a
// knob's screw stands above its lower edge). False as HandleHoleSpan.
bool HandleHoleRows(const TXString& name, double& lowest, double& highest, double& diameter);
class LWDatei;
class MeasureBoard;
class MeasurementProgressDialog;
class PartListRecord;

// Kinds 0 to 99 except 12, and 2000 (bought-in part).
bool IsMeasurablePartKind(int32_t kind);
// A part of a measurable kind that has a board to be machined on (PartGetsNCProgram): the part layout makes
// a workpiece of it.
bool IsMeasurablePart(const PartListRecord& part);
// The progress window's first line for the part at that position (from 1) of count: its name, or its
// kind's name when it has none.
TXString MeasureProgressLine(const PartListRecord& part, int32_t position, int32_t count);
// The bracket that keeps the shared singletons alive through a run.
void HoldSharedSingletons();
void ReleaseSharedSingletons();
// False while a run holds them.
bool SharedSingletonsReleasable();

// A placed workpiece of an output layer (its arrangement comes later).
struct MeasurementArrangeInfoEntry {
    MCObjectHandle Group = nullptr;
    MCObjectHandle WorkpieceObject = nullptr;
    // Width and height of the group's box, each with its spacing.
    WorldPt Size{0, 0};
    PartListRecord* Part = nullptr;
    int32_t Label = 0;
    int32_t Count = 1;
};

// The workpieces of one output layer, tallest first once sorted.
class MeasurementArrangeInfo : public std::vector<MeasurementArrangeInfoEntry> {
public:
    // Negative keeps a first: heights, then widths, compared in whole drawing units.
    static int Compare(const MeasurementArrangeInfoEntry& a, const MeasurementArrangeInfoEntry& b);
    void SortBySize();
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
    // After the merging: the workpieces of each output layer in rows on the page area, tallest first,
    // continued on overflow layers; with OneLayerPerKM those of each unit in one row per layer on its
    // first layer, the unit's other layers deleted. Layers left empty are deleted.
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
    // Whether a record on the other main face lies the part's width away (else its thickness).
    bool AcrossIsWidth() const;
    int SelectReferenceFace(int32_t partKind, const MachiningRecord& record) const;
    void OrientMachining(MachiningRecord& record, const WorldPt3& point) const;
    bool IsInsideBoardOutline(const WorldPt3& point) const;
    // Every hole of the record's drilling pattern (laid at its position in the board) within the board.
    bool PatternFallsOnBoard(const MachiningRecord& placed) const;
    bool IsOnBoardEdge(const WorldPt3& point) const;
    // Whether a record concerns the current board: its active code, the target kind, the face flag.
    bool AcceptsRecord(const MachiningRecord& record, bool own) const;
    static bool TargetAcceptsKind(int16_t target, int32_t kind);
    // Whether a part's board takes machinings that only its reverse side makes: a record it carries marks
    // its own face (face A), or a record another board of the unit carries marks the face of a board of
    // its kind (face B). The unit's records are read once per unit object.
    bool NeedsReverseSide(const PartListRecord& part, MCObjectHandle unitObject);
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
    // A mounting plate's hole or punch: with its X/Y distances shown as asked and its y dimension placed
    // below or above the board by where it lies along the length.
    MCObjectHandle CreatePlateHole(const WorldPt& at, double diameter, double depth, bool punch,
                                   const TXString& article, bool dimensioned, int typeCode, bool showX, bool showY,
                                   double length);
    // The classes the measure gives its drillings, and its 3-D switch.
    DrillingMeasureSettings DrillingClasses() const { return {BohrungClass, BeschlagClass, BeschlagPosClass, Ignore3D}; }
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

    // ---- fitting contacts and drawer runners ----
    // Appends a contact for the board being measured. The new count; the current count when the drawer
    // runner of the node is listed already; -1 when the list cannot grow. Areas and companion may be null.
    int32_t AddFittingContact(const FittingRecord& fitting, const WorldPt& start, const WorldPt& end,
                              const FittingRecord* companion, const WorldRect* area1, const WorldRect* area2,
                              double value, double offset0, double offset1, double offset2, double offset3,
                              const TXString& label, char partLetter);
    const std::vector<FittingContact>& GetFittingContacts() const { return FittingContacts; }
    size_t GetFittingContactCapacity() const { return FittingContacts.capacity(); }
    // Collect pass, on a drawer part: the node's runner as a contact, at the runner's height.
    void AddSlideContact(const FittingRecord& slide);
    // Create pass, on a side or partition: the drilling patterns of the runners beside it.
    int DrillSideHoleRow();
    // One runner pattern on a side or partition at (x, y) of the board; the height is kept for the drawer's
    // node. Given the row's angle, (x, y) is the runner's own place on the row (x across the depth, y up the
    // board) and the pattern's y is turned by it along the unit's depth; without it the joint walks' point
    // (y across the depth) moves behind the drawer's front beside a partition node. Always 0.
    int CreateSliderPattern(const FittingRecord& slider, double x, double y, bool mirrored, int32_t nodeId,
                            double height, std::optional<double> rowAngle = std::nullopt);
    // The runner's fixture patterns at both ends of a drawer front: 0 made, -1 none or refused.
    int AddSliderPatternsOnFront(const FittingRecord& slider);
    // On a drawer box back of a concealed runner: 0 made, -1 refused, 1 no back pattern.
    int AddSliderPatternsOnBack(const FittingRecord& slider);
    // One pattern object of the given type at a point of the board; once per point and article. 0.
    int AddDrillingPattern(const TXString& article, const TXString& type, const WorldPt& at, bool mirror,
                           double angle);
    // The pattern names of a runner: its catalogue row's side, front and back patterns.
    struct RunnerPatterns {
        TXString side, front, back;
    };
    const RunnerPatterns& GetRunnerPatterns(const FittingRecord& slider);
    // Runner pattern names by article; filled from the catalogue on first use.
    std::map<std::string, RunnerPatterns> RunnerPatternCache;
    // The way a cam connector's bolt takes through the end of the board that holds the cam: the
    // diameter and depth of the connector's second drilling in its catalogue row. The values given stay
    // where the catalogue has none (a connector without a cam, an article it does not know).
    void GetBoltPassage(const TXString& connectorArticle, double& diameter, double& depth);
    // Bolt passages by connector article (0, 0: none); filled from the catalogue on first use.
    std::map<std::string, std::pair<double, double>> BoltPassageCache;
    // The hole a connector's bolt is set in, in the board facing the cam: the vertical drilling of the bolt's
    // catalogue row. The values given stay where the catalogue has none.
    void GetBoltDrilling(const TXString& boltArticle, double& diameter, double& depth);
    std::map<std::string, std::pair<double, double>> BoltDrillingCache;
    // The runner heights of the drawers, by unit object and node id (unit frame).
    std::map<std::pair<MCObjectHandle, int32_t>, double> SliderHeights;
    // A dimension line of a runner pattern on its board, in the board's frame.
    struct PatternDimension {
        WorldPt from, to;
        TXString className;
        double textSize = 0;
    };
    // Where the pattern dimensions go. The host draws no dimension objects yet; until it does they are
    // handed here, and without a receiver nothing is made.
    std::function<void(const PatternDimension&)> PatternDimensionSink;
    // The pattern's dimensions from the board's nearer long edge (the lower at edgeY 0): that edge to the
    // pattern, and a second of half the offset when the pattern stands off the edge. Answers their count.
    int AddPatternDimensions(const WorldPt& at, double edgeY);
    // The unit whose boards are measured (the contacts' owner).
    MCObjectHandle GetCurrentUnitObject() const { return fLastObject; }

    // ---- state (the names the aspect routines read) ----
    CabinetUnit* Unit = nullptr;
    FrontAufteilungModel* FrontModel = nullptr;
    FrontNode* FrontRoot = nullptr;
    int32_t CurrentNodeId = -1;
    const FrontNode* CurrentNode = nullptr;
    MCObjectHandle StartLayer = nullptr;
    PartListRecord* CurrentPartRecord() const { return fCurrentPart; }
    // The current board's name with its part number, as contacts and the frames of joined parts name it.
    TXString CurrentMachiningName() const;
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
    // Follows the unit's key in its layers' names: a unit whose id text an earlier unit of the run has
    // (two cabinets of one name) gets layers, and so NC folders, of its own.
    TXString UnitKeySuffix;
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
    std::vector<FittingContact> FittingContacts;
    bool RecordIsOwn = false;
    int32_t RecordSide = 0;
    bool LegacyPartLayout = false;
    std::vector<MeasurementArrangeInfo> ArrangeInfos;

    // ---- unit values (set per unit) ----
    bool UnitHasPlinth = false;
    bool UnitHasFrontFaceFrame = false;
    bool UnitHasPlinthHoleRow = false;
    double UnitPlinthHeight = 0;
    int32_t UnitBackKind = 5;
    double UnitBackAllowance = 0;
    bool UnitFrontEmpty = true;
    double UnitGridStartOffset = 0;
    double UnitGridEndOffset = 0;
    bool UnitHasHoleRow32 = false;
    double UnitHoleRowFront = 0;
    double UnitHoleRowBack = 0;
    double UnitHoleRowMiddle = 0;
    double UnitBottomThickness = 0;
    double UnitTopThickness = 0;
    double UnitLeftThickness = 0;
    double UnitRightThickness = 0;
    // Normalised (top or bottom, left or right) thickness pairs.
    WorldPt CornerTopLeft, CornerBottomLeft, CornerTopRight, CornerBottomRight;
    // The unit's outline as loaded for the run, and the box body built from it.
    Extended2DPoly* UnitOutline = nullptr;
    BoxBody* UnitBody = nullptr;
    // Unit directions of the body's edge segments: 0-2 edge 2, 3-5 edge 3, 6-8 edge 8, 9-11 edge 10,
    // 12-14 edge 1, 15-17 edge 0, 18-20 edge 7 (outline kind 2) or edge 4; counts per group.
    std::array<WorldPt3, 21> BodyEdgePoints{};
    std::array<int32_t, 7> BodyEdgePointCounts{};
    // Cosines of the body's corners: bottom left, bottom right, top left, top right.
    std::array<double, 4> CornerCosines{};
    // The synthetic fittings of boards without fitting records of their own: a shelf's studs on the
    // hole row, and an empty connector through which carcass boards, shelves and partitions register
    // their ends.
    FittingRecord ShelfStudFitting;
    FittingRecord SideFitting;
    // The two made afresh: studs of the unit's hole-row diameter (10 before a unit is set up).
    void ResetSyntheticFittings();
    // The copies UnitOutline and UnitBody point to.
    std::unique_ptr<Extended2DPoly> UnitOutlineCopy;
    std::unique_ptr<BoxBody> UnitBodyCopy;

    // ---- board values (set per board) ----
    int32_t EdgeIndex = 0;
    int32_t LastEdgeIndex = 0;
    int32_t EdgeGroup = -1;
    std::array<WorldPt3, 12> EdgeCornerPoints{};
    double BodyRangeStart = 0, BodyRangeEnd = 0;
    double PartRangeStart = 0, PartRangeEnd = 0;
    double ShelfRangeStart = 0, ShelfRangeEnd = 0;
    double VerticalRangeStart = 0, VerticalRangeEnd = 0;
    double PartThickness = 0;
    double PartEdgeAngle = 0;
    bool PartitionPaired = false;
    bool PartitionFromRight = false;
    // The termination kinds of the partition's lower and upper end (0 none; 4 down to the floor).
    int32_t PartitionLowerTermination = 0;
    int32_t PartitionUpperTermination = 0;
    // x length, y width of the current board.
    WorldPt3 BoardSize{0, 0, 0};
    BackFieldNodes BackFieldNodeList;

    // ---- per-unit and per-board set-up, dispatch, fittings of the part ----
    // The unit values of the unit (its outline is the unit's GetOutline); null clears Unit only.
    void SetUpUnit(CabinetUnit* unit);
    // The aspects of the current board in one pass, at the workpiece's placement point. Always 0.
    int MeasurePart(Pass pass, const WorldPt& placement);
    void ComputeBoardSize();
    // Sets CurrentNode and the partition state; true when the node is to be skipped.
    bool SelectPartNode();
    void SetupNodeRange();
    // The fitting records of the current part for its node number index; -1 without fittings list.
    // With ends, a fixed shelf's, stretcher's or stop's connectors and pins of its two ends too (the contacts
    // the boards at its ends drill; its own holes come from its machining records).
    int CollectPartFittings(std::vector<const FittingRecord*>& items, int index, bool ends = false);
    // The board values of CurrentBoard that come from its records, the unit body and the front node
    // (the walk runs it for each board; tests run it on a board made by hand).
    void SetUpBoardValues();
    // At most this many fittings per node of a part.
    static constexpr int kMaxPartFittings = 512;
    // When set, MeasurePart appends the name of every aspect it calls (tests read the order).
    std::vector<std::string>* DispatchLog = nullptr;

    // ---- workpiece parameters, labels, merging and arrangement ----
    // The part-origin letter.
    char SetWorkpieceParameters(class PIOCreateWerkStueck& workpiece, MeasureBoard& board);
    // The label of the current board's workpiece object (nothing without a current board).
    void SetWorkpieceLabel(MCObjectHandle workpieceObject);
    // The label and dimension parameters; the label result (0).
    int32_t SetWorkpieceLabel(class PIOCreateWerkStueck& workpiece, const MeasureBoard& board);
    // The mapped edges (left, right, upper, lower) of the workpiece; they go to the part record too.
    void SetWorkpieceEdges(class PIOCreateWerkStueck& workpiece, const MeasureBoard& board);
    // Measure kind 2: the measured board's outline moved in by the thickness of each band.
    void MoveOutlineInByBands(MeasureBoard& board);
    // A board of another shape than a rectangle gets the router's cut along its outline less its bands, on
    // its main face's workpiece (start: the outline's first corner, which the workpiece moved to 0, 0); the
    // saw cuts a rectangle.
    void CreateOutlineContour(MeasureBoard& board, const WorldPt& start, double thickness);
    // The thickness of the band on each edge face (0-3) of a measured board: a body holds its edge faces in
    // the order of its kind's drawing, not of the list's edges, so each face takes the band of the record
    // edge EdgesByFace names it (the side of the laid board it lies on, or its kind's for a face turning a
    // corner). The sides' edges are the measurement's (measure) or, for a board measured on its own, its
    // record's kind's, edges 1 and 2 along alongOneTwo, 3 and 4 along alongThreeFour (0: as the kind lays
    // them).
    static std::array<double, 4> BandsByFace(const MeasureBoard& board, const MeasureKM* measure, double alongOneTwo,
                                             double alongThreeFour);
    // The record's edge (0-3: its edges 1 to 4) on each edge face (0-3) of a measured board; -1 for a face
    // on no side of the outline.
    static std::array<int, 4> EdgesByFace(const MeasureBoard& board, const MeasureKM* measure, double alongOneTwo,
                                          double alongThreeFour);
    // The record indices of the left, right, upper and lower edge of the current board laid in a box of
    // boxX x boxY (0 x 0: the kind's own).
    std::array<int, 4> SideEdgeIndices(const MeasureBoard& board, double boxX, double boxY) const;
    // The part-origin letter written as the stop position; 0 when the board has none.
    char SetWorkpiecePartOrigin(const MeasureBoard& board, class PIOCreateWerkStueck& workpiece);
    // Parts without a number are numbered within their unit in list order (a reverse-side entry takes its
    // first side's number): the number names the workpiece and tells equal parts apart when merging.
    static void NumberPartsWithinUnits(const std::vector<PartListRecord*>& parts);
    // The current board's type code with the part number ("SOCKR-2"; "-1" for a kind without a code).
    TXString GetPartTypeCode() const;
    static TXString PartTypeCode(int32_t kind, int32_t positionCode, int32_t partNumber);
    // The record indices (0-3) of the workpiece's left, right, upper and lower edge.
    struct EdgeChoice {
        int32_t kind = 0;
        bool reverse = false;        // ReverseSide
        char doorLetter = 'l';       // kind 3: the hinge letter
        int32_t positionValue = 0;   // the part record's (first) position value
        int32_t positionCode = 0;    // the cutting-list position code
        int32_t firstNodeId = -1;
    };
    static std::array<int, 4> WorkpieceEdgeIndices(const EdgeChoice& choice);
    // The kind's indices turned a quarter when the board lies the other way: the lists band edges 1 and 2
    // along the listed length, so they go to the sides along the axis the length runs on (a polygonal board
    // by its bounding box). Left as they are when the box fits length and width neither way better.
    static std::array<int, 4> EdgesAlongListedLength(const std::array<int, 4>& index, double boxX, double boxY,
                                                     double length, double width);
    // The hinge letter of the current door board: its hinge side, or for a door of two leaves 'l' or 'r'
    // by the part's leaf.
    char DoorLetter(const MeasureBoard& board) const;
    // The cutting-list key text of a workpiece's side (0 none), by kind, reverse link, position value and,
    // for the stretchers, the part letter.
    static int16_t SideTextIndex(int32_t kind, bool reverse, int32_t positionValue, char partLetter);
    // Equal workpieces of each output layer made one, with their count; labels completed.
    void MergeAndLabelWorkpieces();
    // The next overflow layer of a layer ("12-Unit" -> "12-Unit1" -> "12-Unit2").
    static MCObjectHandle NextOverflowLayer(MCObjectHandle layer, bool useExisting);
    static void RemoveSubstring(char* buffer, const char* text);
    // The area rows are laid out in; unset: a landscape A0 sheet at the layer scale from the origin.
    WorldRect PageArea;
    // Binds output layer index to an existing layer (the run makes its own).
    void BindOutputLayer(int index, MCObjectHandle layer);

    // ---- door, drawer, shelf-stud and plinth fittings; horizontal drillings of records ----
    int DrillCentreHinges(const FittingRecord& fitting, bool collect);
    int AddTrackContact(const FittingRecord& fitting, bool collect);
    int DrillDoorGuides(const FittingRecord& fitting, bool collect);
    int DrillShelfStuds(const FittingRecord& fitting, bool collect);
    int DrillDrawerBoxEnds(const FittingRecord& fitting, bool collect);
    int DrillDrawerSideDowels();
    int AddPlinthFittingContacts(const FittingRecord* fitting);
    void CreatePlinthGroove();
    void CreateRecordHorizontalDrilling(const MachiningRecord& record, double depth);
    // The rules of a horizontal drilling record, by the boards at its ends.
    void CreatePlinthToPlinthDrilling(const MachiningRecord& record, double depth);
    void CreatePlinthToSideDrilling(const MachiningRecord& record, double depth);
    void CreatePlinthToPartitionDrilling(const MachiningRecord& record, double depth);
    void CreateSideFromPlinthDrilling(const MachiningRecord& record, double depth);
    void CreatePartitionFromPlinthDrilling(const MachiningRecord& record, double depth);
    void CreateJointEdgeDrilling(const MachiningRecord& record, double depth);
    // Degrees in plan of a drilling into a back or nailer.
    double GetBackDrillAngle(const MachiningRecord& record) const;
    // The plinth's corner code of a corner joint (1 to 4; 0 for other joints or without plinth), and
    // whether a front joint passes under the sides.
    int16_t GetPlinthCornerCode(int32_t side) const;
    bool HasPlinthCornerFlag(int32_t side) const;
    // A fitting of hinge side 'l' or 'r' on a door frame piece: only on the stile of its side (and leaf).
    bool MayPlaceOnDoorFrame(char side, bool collect) const;
    // Up to count pattern objects from start (y along the door's fitting positions when followPositions),
    // each once per point and group. The number made.
    int CreateDrillingPatterns(int count, const WorldPt& start, const TXString& patternName, int32_t fittingGroup,
                               bool followPositions, bool mirrorY);
    // The door's fitting positions for a fitting (heights in the unit), into DoorFittingPositions.
    void ComputeDoorFittingPositions(const FittingRecord& fitting);
    std::vector<double> DoorFittingPositions;
    // Concealed hinge cups with their mounting plate (no dispatch calls them).
    int DrillHingeCups(const FittingRecord& hinge, FittingRecord& mountingPlate, bool collect);
    void CreateHingeCup(const WorldPt& at, const FittingRecord& hinge, bool leftDowels, bool doorState1,
                        double edgeDistance, double boardWidth);
    // The part entry's front node id as recorded (second leaves from 987654321 on); -1 none.
    int32_t GetPartComponentId() const;

    // ---- connectors and wooden pins ----
    int32_t MeasureConnectorsAndPins(const FittingRecord* fitting, const FittingRecord* companion, bool collect);
    void GetTopJointHeights(const FittingRecord& fitting, double& first, double& second, double& firstOffset,
                            double& secondOffset);
    void GetBottomJointHeights(const FittingRecord& fitting, double& first, double& second, double& firstOffset,
                               double& secondOffset);
    void GetTraverseDepths(double& front, double& back, double& z);
    int DrillHorizontalBoardJoints();
    // The table DrillHorizontalBoardJoints hands to the output: this board's halves of the connector, pin
    // and shelf-stud contacts it registered. The finished count.
    int CollectHorizontalBoardJoints(JointDrillingTable& table);
    // How far a horizontal board stands in front of the carcass's back (its cutting-list letter, a bottom
    // or not, its front node or null): the unit's or the node's back distance.
    double JointBackDistance(int32_t kind, char letter, bool bottom, const FrontNode* node) const;
    // Where a board's last connector counted from its back end stands, from that end: clear of a back the
    // board holds or one standing free, then less the board's back distance where that leaves room. The
    // board and the side it meets both drill there.
    double LastJointFromBack(int32_t kind, char letter, bool bottom, const FrontNode* node, double fromBack) const;
    int DrillPartitionJoints(const FittingRecord* fitting);
    int MeasurePlinthPins(const FittingRecord* fitting, bool collect);
    int MeasureBackConnectors(const FittingRecord* fitting, const FittingRecord* companion, bool collect);
    int MeasureNailerConnectors(const FittingRecord* fitting, const FittingRecord* companion, bool collect);
    // The corner pins of a plinth board and the pins where centre plinths meet the front and back plinths
    // (pin records with side letter 'i'). Always 0.
    int DrillPlinthCornerPins(const FittingRecord* fitting, bool collect);
    // A plinth corner kind as a joint letter: 0 'x' (none), 1 'M', 2 and 3 'I', other kinds 'P' (the other
    // board butts against this board's face). Seen from the other board of the corner 'I' and 'P' swap.
    static char PlinthCornerLetter(int32_t cornerKind);
    static char PlinthCornerLetterOpposite(int32_t cornerKind);
    // The joint offsets of the centre plinths met in the collect pass, by unit: a unit's front and back
    // plinths take only their own unit's centre plinths.
    std::map<MCObjectHandle, std::vector<double>> PlinthCentrePositions;

    // ---- hole rows and joints of sides and partitions ----
    double GetCornerCosine(char letter) const;
    int AdjustRowForNodes(const FrontNode* lowerNode, const FrontNode* upperNode, double& front, double& back,
                          int sideKind);
    int DrillSideJoints();
    // The table DrillSideJoints hands to the output: the side's halves of the joints that reach it. The
    // finished count.
    int CollectSideJoints(JointDrillingTable& table);
    int DrillPartitionHoleRow();
    double GetConnectorInset(const FittingRecord& fitting, const FittingRecord* companion) const;
    // The hole row being walked on a side or partition: where it lies in the unit's frame (along the
    // board's height, across its depth from the front edge) and what the walk found at a grid position.
    struct HoleRowState {
        int32_t boardId = BoardIds::kNone;
        bool isLeft = true;
        bool onSide = true;
        // Unit x of the drilled face, unit y of the front edge, unit z of the row's position 0.
        double faceX = 0, frontY = 0, originZ = 0;
        double length = 0, depth = 0;
        double start = 0, last = 0;
        // The rows across the board, from its front edge; middle 0 without a middle row.
        double front = 0, middle = 0, back = 0;
        // On a side the back row depends on the board the contact found was recorded on: this is the
        // back row without the back's allowance.
        bool backByContact = false;
        double backFull = 0;
        double position = 0, nextPosition = -1e100;
        bool plate = false;
        double plateCentre = 0;
        bool mirrored = false;
        char jointLetter = 'S';
        double diameter = 0, drillDepth = 0;
        const FittingContact* contact = nullptr;
        // Positions across the board drilled at the current grid position.
        std::vector<double> drilledAcross;
    };
    HoleRowState HoleRow;
    // A contact whose board reaches back to a back let into the side: its back row keeps clear of it.
    bool ContactTakesBackAllowance(const FittingContact& c) const;
    // The front node of the board a contact was recorded on; none for the carcass boards.
    const FrontNode* ContactNode(const FittingContact& c) const;
    // How far the top edge of the current board falls from its front to its back (0 for a level top).
    double BoardTopDrop() const;
    // The span of heights of the current board's front (or back) edge in the unit; false without one.
    bool BoardEdgeSpan(bool back, double& lowZ, double& highZ) const;
    // A point of the walked row in board coordinates: across from the front edge, along from position 0.
    WorldPt HoleRowPoint(double across, double along) const;
    // The height of a contact on the walked row (its start point on a left board, its end point on a right).
    double HoleRowContactPosition(const FittingContact& contact, bool right) const;
    // Without the unit's hole row: the patterns of the runners beside the board at their own heights.
    int DrillSideRunnerPatterns();
    // The grid walk of HoleRow over the contacts that name the board; then the board's joint drillings.
    int WalkHoleRow();
    // The connector or pin drillings of a contact across the board at a grid position. Always 0.
    int CreateGridConnectors(FittingContact& contact, double rowLength, double frontDistance, double backDistance,
                             double rowPosition, double diameter, bool centreFlag, double depth,
                             const FrontNode* lowerNode);
    // A hinge's mounting plate on the row: the grid position it takes, its centre drillings.
    void CreatePlateDrillings(const FittingRecord& plate, FittingContact& contact, double rowPosition,
                              HoleRowState& row);
    // The hole-row drillings under a fitting found at the row's grid position.
    void CreateGridFittingDrillings(HoleRowState& row);

    // ---- joints of bottoms, tops, stretchers, partitions and shelves; their output ----
    int DrillBoardJoints();
    int DrillBottomTopJoints();
    void GetTraverseSpan(int32_t kind, double& frontEdge, double& backEdge);
    // Makes the NC objects of a finished table on the current board. Always 0.
    int CreateJointDrillings(double boardLength, JointDrilling* table, int count);
    // The joints of partitions, adjustable and fixed shelves and stretchers front/back. Always 0.
    int DrillShelfAndPartitionJoints();
    // A hinge's mounting plate on a partition or shelf: its two holes (and the cross plate's centre
    // punch) at once, at pos (moved to the plate's centre when the contact keeps areas).
    void DrillMountingPlate(FittingContact& contact, WorldPt& pos, double length);

    // ---- grooves, rabbets, handles, mitres, chamfers, position frames, notches ----
    int AddBackGroove(double angleDegrees);
    int AddDrawerBottomGroove();
    int AddBackPanelRabbets();
    // The groove a front's frame member takes its panel in, where the drawing lets the panel into it: 1 when
    // made. The panel's polygons are those of the nearest group above the member holding a panel.
    int AddPanelGroove();
    std::vector<MCObjectHandle> PanelPolygonsBeside(const MeasureBoard& board) const;
    int AddHandleDrilling(const FrontNode* node, const FrontElement* element, bool framePart, bool horizontalMember,
                          int handleIndex);
    // A member of a frame object: each of the element's handles drawn beside the frame (in the front's
    // group) whose holes all lie on this member, drilled where the drawing has it. How many were drilled.
    int AddFrameMemberHandleDrillings(const FrontElement* element);
    // The drilling pattern of a handle: its article's pattern in the handle catalogue, else its name.
    TXString HandlePatternName(const TXString& name, const TXString& article) const;
    // A pattern's holes (x, y and diameter from its point), as its file gives them.
    struct PatternHole {
        double x = 0, y = 0, diameter = 0;
    };
    struct HolesOfPattern;
    // How many of the pattern's holes lie wholly on the current board, its point at `at` (board
    // coordinates) and its x and y along ex and ey.
    size_t HolesOnBoard(const HolesOfPattern& holes, const WorldPt3& at, const WorldPt3& ex, const WorldPt3& ey) const;
    // One handle's drilling pattern object in the workpiece, with its dimensions.
    void MakeHandlePattern(const WorldPt& at, double angle, bool mirrored, const TXString& pattern,
                           const TXString& name);
    int AddSlopedEdgeMitres();
    // How much longer a length in plan runs along the unit's sloped top: 1 but for side-view outlines.
    double SlopeFactor() const;
    int AddFrontChamfers();
    int AddJointPositionFrames();
    void AddNotchCutOuts();
    // One rabbet per edge segment (two points per segment in each list; up to three segments).
    void AddEdgeRabbet(const WorldPt3* line, const WorldPt3* offsetLine, int lineCount, int offsetCount, double width,
                       double depth);
    // The values of a horizontal dado along an edge of the board.
    struct HorizontalDadoValues {
        WorldPt position{0, 0};
        double angle = 0;
        double lineLength = 0;
        double width = 0;
        double depth = 0;
        double depthAddition = 0;
        double edgeDistance = 0;
        // Machined from the left (true) or the right side.
        bool leftSide = false;
    };
    void AddHorizontalDado(const HorizontalDadoValues& values);
    // A flat handle symbol: a horizontal dado along the edge of its position type. 0, or -1 for a type
    // without an edge or a handle without cutting-list data.
    int AddGripGroove(const FrontNode* node, const FrontElement* element, int positionType);
    // The closed strip along the edge of the element side (1-4) on face 0 (front) or 1 (back); null for a
    // width of 0 or less.
    MCObjectHandle MakeEdgePath(int face, int elementSide, double width);
    // A mitre when the depth spans the whole part thickness, else a chamfer; the saw at atan(depth / width)
    // to the face.
    void AddChamferOrMitre(MCObjectHandle path, double depth, double width, bool mirror, bool fromOtherFace = false);
    // The cut-outs of notches (x width, y and z the two heights along the board) at the front and at the
    // back edge, shifted along the board by heightShift; mirrored for a right side or a partition seen
    // from its other face.
    void CreateNotchCutOuts(const std::vector<WorldPt3>& front, const std::vector<WorldPt3>& back, double heightShift,
                            bool mirror);
    // The pattern text (column 1) of a handle article in the handle catalogue; false when the catalogue has
    // no such row. Unset: the handle table of the catalogue.
    std::function<bool(const TXString& article, TXString& pattern)> HandlePatternLookup;
    // The edges of a back panel that take a rabbet: bit 1 left, 2 top, 4 right, 8 bottom (set with the board).
    uint8_t BackEdgeMask = 0;

    // Board coordinates of a point of the unit's frame, and back.
    WorldPt3 UnitToBoard(const WorldPt3& p) const;
    WorldPt3 BoardToUnit(const WorldPt3& p) const;
    // Where along the current back's or nailer's edge of that length the board it meets lies: the bottom
    // ('b') or top ('t') between the sides or under them by the corners, the left ('n') or right ('o') side
    // on the bottom or past it; its two ends in the board's frame. The whole edge for other letters, or
    // when the unit or the board's place is not known.
    void EdgeJointSpan(char letter, double edgeLength, double& start, double& end) const;

private:
    void SetUpBoard();
    // The current board's extent in the unit's frame.
    bool BoardExtentInUnit(WorldPt3& low, WorldPt3& high) const;
    // How far behind the board's front (`frontY`, the unit's y) its face at `faceX` starts: a side
    // mitred at its front starts its inner face behind the mitre. 0 for a board square at its front.
    double FaceFrontInset(double faceX, double frontY) const;
    // Degrees of the unit's direction in the board's plane.
    double UnitDirectionAngle(const WorldPt3& direction) const;
    const FittingRecord* RunnerOfNode(int32_t nodeId) const;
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
    // The records of a unit that mark a reverse face: the board that carries each and, for face B, the
    // kind of board it is meant for (-1 for face A, the carrying board's own face).
    struct ReverseFaceMark {
        MCObjectHandle board = nullptr;
        int16_t target = -1;
        // A front node whose handles are drilled from outside, on its boards' reverse side (-1: none).
        int32_t handleNode = -1;
    };
    std::unordered_map<MCObjectHandle, std::vector<ReverseFaceMark>> fReverseFaceMarks;
    // Records of a frame object's leaf (its hinges), collected once per frame: the frame each one
    // belongs to, by record index. Every member of that frame takes them as its own.
    std::unordered_map<size_t, MCObjectHandle> fFrameOfRecord;
    // The frame object above the current board, when the board is one of its members.
    MCObjectHandle FrameOfCurrentBoard() const;
    std::unique_ptr<CabinetUnit> fOwnUnit;
    // The outline fOwnUnit was made with, which it deletes itself.
    Extended2DPoly* fOwnUnitOutline = nullptr;
    std::unique_ptr<Extended2DPoly> fUnitOutline;
    // The outline the unit was built on (its insets taken off): its plinth's levellers stand on it.
    std::unique_ptr<Extended2DPoly> fUnitBuildOutline;
};

// Before a run: a cabinet whose fittings no longer match its front division loses them, and its
// records are written again. Answers the number of fittings removed.
int32_t RefreshCabinet(MCObjectHandle container);

// The entries of a run. Each builds its own MeasureKM from the settings file; the caller's is not used.
// unitKeySuffix follows the unit's key in its layers' names.
MCObjectHandle MeasureCabinets(MeasureKM* caller, bool oldResultsOnly, const TXString& layerBaseName,
                               MCObjectHandle container, const TXString& unitKeySuffix = TXString());
// Units that share an identifier are renumbered first when the user agrees; otherwise nothing is measured
// and selectionOk is false.
MCObjectHandle MeasureSelectedCabinets(MeasureKM* caller, const TXString& layerBaseName, bool& selectionOk);
// The menu command: the dimensioning dialog (unless Shift is held), then one run per selected cabinet,
// then the part layout of the selected worktops.
bool PartLayoutCommand();
// The worktop part layout over the selection, keeping the given layer as the one active before; supplied by
// the worktop library. Called only for a selection that holds a worktop.
class VWObjectList;
RegisteredOperation<void(const VWObjectList&, MCObjectHandle)>& WorktopPartLayout();
