#pragma once
// Places the connectors (with bolts, sockets and cover caps) that join the boards of a unit's front
// division, each with its "VERB" machining record, and registers the markers of fixed boards and
// connectors in the position lists of the neighbouring boards so that hole rows leave those places free.
// One placer serves one regeneration of the unit.

#include <cstdint>
#include <map>
#include <string>

#include "bodies/EdgeLine3D.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class Extended2DPoly;
class FittingRecord;
class FrontAufteilungModel;
class FrontNode;

// The packing block a hinge plate stands on, brought forward from its board's face at `onBoard` by `thickness`
// along `inward` (an axis of the unit, toward the opening): as large as the plate, centred on its place.
// Drawn in the plate's class, in `container`; the plate's holes run through it into the board.
MCObjectHandle PlaceHingePlatePacking(const WorldPt3& onBoard, const WorldPt3& inward, double thickness, double size,
                                      MCObjectHandle container);
// A wedge a hinge plate stands on: its outline in plan extruded from `bottom` to `top`, among the connectors.
MCObjectHandle PlaceHingePlateWedge(const std::vector<WorldPt>& plan, double bottom, double top, MCObjectHandle container);

class FrontFittingsPlacer {
public:
    // Component code of the connector machining records.
    static constexpr uint32_t kCodeVERB = MakeTag('V', 'E', 'R', 'B');
    static constexpr int32_t kConnectorClassEntry = 71;
    static constexpr int16_t kConnectorLibraryKind = 15;
    static constexpr int16_t kHingeLibraryKind = 18;
    // Component code of the hinge cup machining records.
    static constexpr uint32_t kCodeDOBN = MakeTag('D', 'O', 'B', 'N');
    // Component code of the mounting-plate machining records.
    static constexpr uint32_t kCodeDOGP = MakeTag('D', 'O', 'G', 'P');

    explicit FrontFittingsPlacer(CabinetUnit* unit);
    ~FrontFittingsPlacer() = default;
    FrontFittingsPlacer(const FrontFittingsPlacer&) = delete;
    FrontFittingsPlacer& operator=(const FrontFittingsPlacer&) = delete;

    // Registers the board markers, then places the joints of every node of the unit's front tree.
    // Nothing when the unit has no front tree.
    void PlaceJoints(Extended2DPoly* outline, MCObjectHandle unitObject);
    // After the part builders: the hinges of every door leaf, each with the machining record of its cup
    // drilling in the leaf, and the mounting plates on the boards beside the leaves. Nothing when the unit
    // has no front tree.
    void PlaceHinges(MCObjectHandle unitObject);

    // Last: the 32 mm hole rows on both faces of every middle side, leaving the markers' places free.
    // Nothing without the unit's 32 mm row or a front tree.
    void PlaceMiddleSideHoleRows(MCObjectHandle unitObject);

    // Part kind of the joint a node's board makes (5, 30, 54, 55, 2 or 11).
    static int16_t JointPartKind(const FrontNode& node);
    static bool IsJointPartKind(int16_t partKind, const FrontNode& node);
    // The unit stores no rotation mode (it is 0); tests reach the other modes' branches through this.
    void SetRotationModeForTest(int32_t mode) { fRotationMode = mode; fRotationModeSet = true; }
    // Fixed rotation slot i (0 to 7): 180 z, 90 z, 180 x, 270 y, 90 y, 180 y, 90 x, 270 x.
    const TransformMatrix& GetFixedRotation(int i) const { return fRotations[i >= 0 && i < 8 ? i : 0]; }

private:
    enum Rotation { kZ180, kZ90, kX180, kY270, kY90, kY180, kX90, kX270 };

    bool Prepare(MCObjectHandle unitObject);
    void FillRotations();
    void RegisterBoardMarkers();
    void PlaceNodeJoints(FrontNode* node);
    bool LookUpJointFittings(FrontNode& node, char letter);
    bool LookUpDrawerBoxFittings(FrontNode& node, char letter);
    void ClearNames();
    void SelectJointEdge(char letter, int index);
    void PlaceJointFittings(FrontNode* node, char letter, int index, int traverseMode);
    void PlaceTraverseJoints(char letter, int index);
    WorldPt3 EndDirection(FrontNode* node, char letter);
    // One connector set at the edge point; false when its transforms are not finite (nothing placed).
    bool PlaceConnectorAt(FrontNode& node, char letter, int index, double Z);
    MCObjectHandle PlaceSymbol(const TXString& name, const TransformMatrix& transform,
                               int16_t libraryKind = kConnectorLibraryKind);
    void PlaceDoorHinges(FrontNode& node);
    // The hinges of one leaf; answers how many were placed.
    int PlaceLeafHinges(FrontNode& node, char side, int leaf);
    // One plate on the middle side beside the leaf, with its "DOGP" record; nothing when the id finds no node.
    void PlaceMountingPlate(int32_t neighbourId, char side, double offset, double height, bool gridSnap,
                            const FittingRecord& plate, double packing);
    // The plate of a flap's hinge on the board its hinge edge closes (the top over a flap hinged at its top, 'o';
    // the bottom under one hinged at its bottom, 'u'), under or on that board's face at the hinge's place along it.
    void PlaceFlapPlate(FrontNode& node, char side, const WorldPt3& hinge, double offset, const FittingRecord& plate,
                        double packing);
    void AddMarker(FrontNode& node, char letter, const WorldPt3& position, int32_t kind = 3);
    // The dowels of one end (wooden pins, "DUEB" records) and the studs of one end of a shelf ("BOTR").
    // A bolt without a cam (with or without its socket) is placed as the dowels are: its end in the joined
    // board's end, its other end (or the socket it screws into) in the neighbouring board's face.
    void PlaceDowels(FrontNode& node, char letter, int index, const FittingRecord& dowel);
    bool PlaceDowelAt(FrontNode& node, char letter, int index, double c, const FittingRecord& dowel);
    void PlaceShelfStuds(FrontNode& node, char letter);
    // The marker and hole cylinders of one stud of an adjustable shelf; the group of cylinders.
    MCObjectHandle DrawShelfStudHoles(FrontNode& node, const WorldPt3& point, const WorldPt3& along);
    // The rows of one face (list 1 or 2) of a middle side.
    void PlaceHoleRows(FrontNode& node, int face);
    int SideIndex(const FrontNode& node, char letter) const;

    MCObjectHandle fUnitObject = nullptr;
    FittingRecord* fConnector = nullptr;
    FittingRecord* fDowel = nullptr;
    FittingRecord* fBolt = nullptr;
    FittingRecord* fSocket = nullptr;
    FittingRecord* fCap = nullptr;
    FittingRecord* fShelfStud = nullptr;
    FittingRecord* fHinge = nullptr;
    FittingRecord* fMountingPlate = nullptr;
    TXString fConnectorName, fDowelName, fBoltName, fBoltSecondName, fSocketName, fCapName, fShelfStudName,
        fHingeName, fHingeSecondName, fMountingPlateName;
    double fStart = 0, fEnd = 0, fLength = 0;
    TransformMatrix fRotations[8];
    EdgeLine3D fEdge;
    double fThickness = 0, fDepth = 0;
    int32_t fRotationMode = 0;
    bool fRotationModeSet = false;
    bool fCenterPins = true;
    int32_t fDivisionCode = 0;
    WorldPt3 fDirection, fVector0, fVector1, fVector2, fPoint;
    int fSideIndex = 0;
    FrontNode* fNode = nullptr;
    FrontAufteilungModel* fModel = nullptr;
    CabinetUnit* fUnit = nullptr;
    int16_t fPartKind = 0;
    double fBackAllowance = 0;
    int32_t fEndKind = 0;
    int32_t fJointMode = 3;
    // The definitions of the symbol names met in this regeneration, missing ones included: a name is
    // looked up in the libraries once, not at every position.
    std::map<std::string, MCObjectHandle> fDefinitions;
    int32_t fClassIndex = 0;
};
