#pragma once
// The fittings of a regenerated unit's carcass joints: at every corner where a side meets the bottom, the
// top or a stretcher, and at every seam between two pieces of a side or of the top, the connectors (with
// bolts, sockets and caps) and wooden dowels its fittings list assigns, each with its symbol, its
// machining record on the receiving board and a marker in the side's position list. Then the hinge
// mounting plates on the sides and the 32 mm hole rows. It builds no boards. One builder per regeneration.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class Extended2DPoly;
class FittingRecord;
class HoleRowBuilder;
class HoleRowPositions;

class CarcassFittingsBuilder {
public:
    explicit CarcassFittingsBuilder(CabinetUnit* unit);

    // The corners, then the seams of the left side, the right side and the top.
    void BuildJointFittings(const Extended2DPoly& outline, MCObjectHandle unitGroup);
    void BuildMountingPlates();
    // The holes of every drawer runner's pattern at its drilling line, marked on the boards beside the
    // drawer so that their hole rows leave them alone; before the rows are built.
    void MarkRunnerHoles();
    void BuildHoleRows();

    // False when the joint names neither a connector nor a dowel symbol.
    bool LoadJointFittings(char letter);
    void PlaceJointFittings(char letter, int index);
    // The board piece of a seam: 'm' the left side's, 's' the right side's, 'u' the top's; else null.
    MCObjectHandle GetJointPieceObject(char letter, int index) const;
    void ComputeTopBackAllowance(double& allowance, double& scratch, bool frontPiece) const;

    // What the last LoadJointFittings and PlaceJointFittings left, for checks.
    const TXString& GetConnectorName() const { return fConnectorName; }
    const TXString& GetDowelName() const { return fDowelName; }
    const TXString& GetSecondBoltName() const { return fSecondBoltName; }
    int16_t GetItemNumber() const { return fItemNumber; }
    double GetBackAllowance() const { return fBackAllowance; }
    // Second bolt names that went to the libraries.
    const std::set<std::string>& GetLookedUpNames() const { return fLookedUp; }
    // Called once per joint set up, with the joint letter, the index and the item number.
    using JointObserver = void (*)(void* context, char letter, int index, int16_t itemNumber, double allowance);
    void SetJointObserver(JointObserver observer, void* context)
    {
        fObserver = observer;
        fObserverContext = context;
    }

private:
    // The two frames of a dowel (F1 the symbol's, F2 the record's), the offset vectors they take, the drilling
    // depth and the two oblique extensions.
    struct DowelFrames {
        TransformMatrix f1, f2;
        WorldPt3 v1{0, 0, 0}, v2{0, 0, 0};
        double depth = 0, x1 = 0, x2 = 0;
    };
    // What a connector position gives its frames: the joint point, the drilling direction, the joint axis,
    // the drilling vector and the lateral shift.
    struct ConnectorGeometry {
        WorldPt3 point{0, 0, 0}, direction{0, 0, 0}, axis{0, 0, 0}, vector{0, 0, 0};
        double shift = 0, boltDepth = 0;
        int segment = -1;
    };
    bool SetUpJoint(char letter, int index);
    void ComputeDowelFrames(char letter, const WorldPt3& p, const WorldPt3& q, double c, DowelFrames& f);
    void TurnDowelFrames(DowelFrames& f) const;
    void MirrorDowelFrames(DowelFrames& f) const;
    void AlignDowelFrames(DowelFrames& f) const;
    void ComputeConnectorFrames(char letter, int drilling, const ConnectorGeometry& c, TransformMatrix& g,
                                TransformMatrix& h, TransformMatrix& i) const;
    // The unit body's edge along an inner joint of the letter, by rotation mode.
    int InnerBodyEdge(char letter) const;
    void PlaceDowels(char letter, int index);
    void PlaceConnectors(char letter, int index);
    // Both points of the position x along the joint; false when the position falls off the joint edge.
    bool SampleJoint(double x, WorldPt3& p, WorldPt3& q, int& segment);
    // How much further along its edge the partner's point across from the joint's lies.
    double PartnerLead() const;
    // Start and end of a record's positions along the joint.
    bool Positions(FittingRecord& record, double& start, double& end, std::vector<double>& positions);
    MCObjectHandle ReceivingBoard(char letter, int index, int segment) const;
    MCObjectHandle Place(const TXString& name, const TransformMatrix& m, bool locusWhenMissing);
    // The symbol definition of a name from a library kind, looked up once per builder; a name found in no
    // library leaves one run-log line.
    MCObjectHandle Definition(int16_t library, const TXString& name);
    void AddMarker(const WorldPt3& position, bool flag);
    void HoleRowsOfSide(bool left);
    // The bands of the side's height that the row keeps clear of: the bottom and top boards' joints, and
    // the seams of pieces that stand one above the other.
    void KeepRowBetweenBoards(HoleRowBuilder& rows, bool left, int pieces, bool stacked) const;
    // The side's first pieces that have a body, by index, their bounds updated: the right side lists its
    // last piece twice.
    std::vector<std::pair<int, BoxBody>> SidePiecesWithBodies(bool left, int pieces) const;
    void PlatesOfSide(bool left);
    // A plate on a wedge at a side leaning inward: where its holes are drilled, where it stands, the wedge drawn.
    void PlateOnWedge(double wedge, double length, double plateAngle, bool left, TransformMatrix& drilled,
                      TransformMatrix& onWedge, WorldPt3& locus);
    HoleRowPositions& SideList(bool left) const;

    const Extended2DPoly* fOutline = nullptr;
    BoxBody fUnitBody;
    CabinetUnit* fUnit;
    MCObjectHandle fGroup = nullptr;
    FittingRecord* fConnector = nullptr;
    FittingRecord* fDowel = nullptr;
    FittingRecord* fBolt = nullptr;
    FittingRecord* fSocket = nullptr;
    FittingRecord* fCap = nullptr;
    TXString fConnectorName, fDowelName, fBoltName, fSecondBoltName, fSocketName, fCapName;
    EdgeLine3D fJointEdge, fPartnerEdge;
    double fJointStart = 0, fJointEnd = 0, fJointLength = 0;
    double fBoardThickness = 0, fSideThickness = 0;
    int32_t fBackKind = 5;
    double fBackAllowance = 0;
    int32_t fCornerKind = 'S';
    int32_t fRotationMode = 0;
    bool fMirrored = false, fBottom = false, fCentrePins = true, fStretcherRotated = false;
    bool fFrontStretcher = false, fInnerJoint = false, fJointOpen = false;
    double fJointAngle = 0;
    int32_t fConnectorPosition = 'x';
    WorldPt3 fT, fA, fN, fM;
    int16_t fItemNumber = 0;
    int32_t fClassIndex = 0;
    std::map<std::string, MCObjectHandle> fDefinitions;
    std::set<std::string> fLookedUp;
    JointObserver fObserver = nullptr;
    void* fObserverContext = nullptr;
};
