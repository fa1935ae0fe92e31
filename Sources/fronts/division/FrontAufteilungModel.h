#pragma once
// The front division of a cabinet unit: its name, default thicknesses, the highest node id handed out,
// the unit system its front code was written in, and the front code itself (the text form of the front
// tree). The record (tag FAUF) keeps a legacy copy of the code; the full code is stored in a record of
// its own (tag FACO) of any length.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/Segment3D.h"
#include "fronts/builders/FramedFront.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/records/FrontDivisionRecord.h"
#include "model/records/UnitModelBase.h"
#include "model/unit/PackedRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CADObjectGroup;
class CuttingListInfo;
class FittingRecord;
class DataObject;
class Extended2DPoly;
class FrontNode;
class FrontElement;
class LockComponentCatalogue;
struct HoleRowBlocker;
class LWFileReader;


// Whether a Windows locale identifier is a North American one (English of the United States or Canada,
// French of Canada).
bool IsNorthAmericanLocale(uint32_t localeId);

// The unit outline made ready for the front layout: a height of 0 becomes the unit's, an unset height
// range (or one whose top is 0) 0 .. unit height; a kind-2 outline gets its range across the unit's
// width from the unit's left and right front offsets.
void PrepareLayoutOutline(Extended2DPoly& outline, double unitWidth, double unitHeight, double leftOffset,
                          double rightOffset);

// The node's object-handle groups of the fronts (slot 0, 1) and of the drawer box sides (left, right).
inline constexpr int kFrontHandleGroup = 1;
inline constexpr int kDrawerSideHandleGroup = 2;

// The larger 2-D height of the two named profile objects of a framed front (0 for a missing one).
double GetFrontProfileHeight(const char* stile, const char* rail);
// The thickness a front board builds with: the frame thickness of framed kinds, else the panel
// thickness; kind 2 takes at least its profile height.
double GetFrontBoardThicknessOf(const FrontElement& element);
// The largest of the four thicknesses of the unit's face frame.
double GetFaceFrameThicknessOf(CabinetUnit& unit);
// How high a unit's fronts stand above the floor at the front: its insertion height, a polygonal unit's
// plinth (a rectangular one has it in its front layout) and a bottom cover on the plinth.
double UnitHeightAtFront(const CabinetUnit* unit);
// How far above the front's lower edge a handle set by its height above the floor stands: the floor
// height less the unit's height above the floor at the node, the front's lower gap and, for a front set
// in between the boards, the board below. The drawing and the NC programs place it by this one rule.
double HandleHeightAboveFrontEdge(CabinetUnit* unit, const FrontNode& node, const FrontElement* element,
                                  double floorHeight);

// One front handed to the front board build: the gaps in face order (top, bottom, left, right, 0, 0),
// the depth, the leaf index (bit 0 mirrors the hinge side) and, for door leaves, the hinge-axis outputs.
struct FrontBuildRequest {
    FrontNode* node = nullptr;
    bool noPullOut = false;
    double gaps[6] = {};
    double depth = 0;
    int leaf = 0;
    bool wantsAxis = false;
    double extendBefore = 0;
    double extendAfter = 0;
    // Outputs with wantsAxis.
    Segment3D axis;
    WorldPt3 nearPoint;
    WorldPt3 farPoint;
    double opening = 0;
};

// One front handed from the front board build to the builder of its board or parts.
struct FrontPartRequest {
    FrontNode* node = nullptr;
    FrontElement* element = nullptr;
    int32_t nodeId = 0;
    const BoxBody* body = nullptr;  // the front body cut out of the node outline
    Segment3D axis;                 // hinge axis
    double opening = 0;             // degrees
    int hingeCode = 6;
    bool noPullOut = false;
    TXString nodeName;
    int outlineKind = 0;
    int16_t kind = 3;        // part kind of the front
    int32_t classEntry = 21; // class entry of the front
    bool sliding = false;
    int32_t mirrorBits = 0;  // the leaf index: bit 0 mirrors the hinge side
};

// The front division of a unit. It owns the record, the front code and, on demand, the front tree built
// from the code; the layout driver turns that tree into the unit's dividing boards, fronts and drawers.
class FrontAufteilungModel : public UnitModelBase {
public:
    static constexpr uint32_t kCodeTag = MakeTag('F', 'A', 'C', 'O');
    // The handle clearer's marker for every element of every node.
    static constexpr int32_t kAllElements = -123456;
    // Property ids (the unit's combined key 8 in the high word).
    static constexpr int32_t kPropertyHingeSide = 1;
    static constexpr int32_t kPropertyDoorOpening = 2;
    static constexpr int32_t kPropertyPullOut = 3;

    // With load-defaults the record and the front code come from "FrontDesign.txt"; "Miscellaneous.txt"
    // gives the triangle flags.
    FrontAufteilungModel(CabinetUnit* unit, bool loadDefaults);
    ~FrontAufteilungModel() override;

    FrontDivisionRecord* GetRecord() { return &fRecord; }
    const FrontDivisionRecord* GetRecord() const { return &fRecord; }
    CabinetUnit* GetCabinetUnit() const { return fUnit; }
    const TXString& GetFrontCode() const { return fFrontCode; }
    // Also records the unit system the code is written in: the flag and the document's stored accuracy.
    void SetFrontCode(const TXString& code, bool feetAndInch);
    bool HasSameFrontCode(const FrontAufteilungModel& other) const { return fFrontCode == other.fFrontCode; }
    // The unit system the stored front code was written in, for reading it back.
    bool IsStoredFeetAndInch() const { return fRecord.IsFeetAndInch(); }
    double GetStoredScale() const { return fRecord.GetStoredAccuracy(); }
    int32_t GetHighestNodeId() const { return fRecord.GetHighestNodeId(); }
    // Never lowers it.
    void RaiseHighestNodeId(int32_t id);

    // ---- settings the front builders read ----
    bool GetPaintTriangleFlag() const { return fPaintTriangle; }
    bool GetDoorTriangleFlag() const { return fDoorTriangle; }
    void SetPaintTriangleFlag(bool v) { fPaintTriangle = v; }
    void SetDoorTriangleFlag(bool v) { fDoorTriangle = v; }
    bool GetCornerFlag() const { return fCornerFlag; }
    void SetCornerFlag(bool v) { fCornerFlag = v; }
    // The unit's rotation mode (0, 1, 2). No record stores one, so it is 0; the setter is for tests.
    int GetRotationMode() const { return fRotationMode; }
    void SetRotationMode(int mode) { fRotationMode = mode; }
    // The group the current build adds its parts to; not owned.
    CADObjectGroup* GetPartGroup() const { return fPartGroup; }
    void SetPartGroup(CADObjectGroup* group) { fPartGroup = group; }
    std::vector<FrameReuseEntry>& GetFrameReuseList() { return fFrameReuse; }

    // The root of the unit's front tree, or none.
    FrontNode* GetRootNode() const { return fRoot.get(); }
    // Takes the tree over; the one held before is destroyed.
    void SetRootNode(std::unique_ptr<FrontNode> root);
    std::unique_ptr<FrontNode> ReleaseRootNode();
    // The node with that id in the tree, or none.
    FrontNode* FindNode(int32_t id) const;
    // Deletes the tree; harmless without one.
    void FreeTree();
    // A new tree read from the front code: a root of id 0 with the outline (when given), the unit's board
    // values (with-unit), the nodes and, with attach, their fitting records; the root is then fitted to
    // the unit's front opening and the neighbours linked. A code the reader refuses leaves an empty root
    // and marks the model (IsFrontCodeRefused). Answers the root.
    FrontNode* RebuildFrontTree(const Extended2DPoly* outline, bool withUnit, bool attachFittings, int32_t mode);
    // The stored code could not be read: storing the tree back keeps the code as it is, so that a unit
    // never loses its front to a read error. A new front code (SetFrontCode) clears it.
    bool IsFrontCodeRefused() const { return fCodeRefused; }
    // Writes the tree back as the front code, unless the stored code was refused.
    void StoreTreeAsFrontCode();
    // Writes the tree (built from the code when there is none) as the front code and builds a new tree
    // from that code. A code that does not read back leaves the code, its record values and the tree as
    // they were; so does a stored code that was refused.
    void RefreshFrontFromCode();
    // Called by the layout for each node it lays out when both values are non-zero; nothing is done.
    int NotifyNodeLaidOut(FrontNode* /*node*/, int /*valueA*/, int /*valueB*/) { return 0; }
    // The distances of the door's edges from the node's outline: its gaps 0-3 (left, right, top, bottom). With
    // `asBuilt`, also off a face frame the boards a door gives way to, as the layout builds it (an in-unit door
    // stands inside the carcass's boards).
    void GetDoorEdgeDistances(const FrontNode& node, double& left, double& right, double& top, double& bottom,
                              bool asBuilt = false) const;
    // Whether the node's edge toward that neighbour ('l', 'r', 'o', 'u') lies on the unit's face frame: a
    // carcass edge with its member, or a divider with its own face frame piece.
    bool EdgeOnFaceFrame(const FrontNode& node, char side) const;
    // The packing a hinge plate of the node's door stands on at its hinge edge ('l', 'r', 'o', 'u'): where the
    // edge lies on a face frame's member, the member reaches past the board the plate is fixed to, and the
    // plate is brought forward to the member's opening line, where the door's edge stands. 0 elsewhere.
    // The thickness a packing is bought in (whole millimetres, hinge plate packings half millimetres too),
    // rounded up to it: the plate or runner stands flush with the frame's opening line or a little proud of it,
    // never behind it, and the drawing, lists and programs take that thickness.
    static double PackingAsBought(double thickness, double step);
    double HingePlatePacking(FrontNode& node, char side) const;
    // The catalogue's articles the lists order a hinge plate packing and a runner spacer of a thickness as, and
    // the thickness in their names ("31.5", "32").
    static TXString PlatePackingArticle(double thickness, TXString* size = nullptr);
    // Whether a hinge plate of the node's door at its hinge edge ('l', 'r') is on a carcass side flaring
    // outward in plan (a cut corner's diagonal taken for a side): its face lies beyond the door's edge at the
    // hinge's reach, so the plate stands square to the door on a block cut to the side's slant.
    bool HingePlateOnSlantBlock(const FrontNode& node, char side) const;
    static bool SideFlaresOutward(const Extended2DPoly& outline, char side);
    // Whether the side at that end of the front ('l', 'r') leans inward in plan (a trapezoid's slanted side).
    static bool SideLeansInward(const Extended2DPoly& outline, char side);
    // The angle between the door and the face its hinge plates stand on at its hinge edge ('l', 'r'): 90 on a
    // square side, a middle side or a block cut to a flaring side's slant; a side leaning inward carries them
    // on its slanted face, at the angle the front's corner makes there.
    static double HingePlateFaceAngle(const FrontNode& node, char side);
    // The same for an outline whose corner at that side has the angle given.
    static double HingePlateFaceAngle(const Extended2DPoly& outline, char side, double cornerAngle);
    // Each leaf of the node's door hangs on a hinge made for the angle of its plates' face: a leaf whose hinge
    // is made for another angle takes the catalogue's hinge of that angle from the same supplier that takes
    // its plate. With none in the catalogue the leaf keeps its hinge.
    // A face leaning in further than every hinge of the leaf's supplier is made for takes the hinge of the
    // nearest angle under it, its plates on a wedge cut to the difference (a wedge the catalogue sells).
    void FitLeafHingesToTheirPlateFaces(const FrontNode& node);
    // The wedge a plate stands on where its face leans at `faceAngle` and its hinge is made for `hingeAngle`:
    // the difference in the catalogue's whole degrees, which leaves the plate within half a degree of the
    // hinge's angle; 0 where the face is the hinge's (or leans less, which no wedge mends).
    static double PlateWedgeAngle(double faceAngle, double hingeAngle);
    // The wedge under the plates of the node's door at its hinge edge ('l', 'r'), by the leaf's hinge.
    double HingePlateWedge(const FrontNode& node, char side) const;
    // The catalogue's article of a wedge of that angle ("MI-PW18").
    static TXString PlateWedgeArticle(double degrees);
    // The face's angle ('l', 'r') where no hinge of the leaf's supplier taking its plate fits it, with or
    // without a wedge (a face leaning further than any such hinge is made for); 0 where one fits.
    double LeafHingeFaceWithoutAHinge(const FrontNode& node, char side) const;
    // The catalogue's article of that block.
    static constexpr const char* kPlateSlantBlockArticle = "MI-PB";
    static TXString RunnerSpacerArticle(double thickness, TXString* size = nullptr);

    // A stored FAUF record; an empty front code takes the record's legacy copy.
    void ReadRecord(DataObject& object);
    // A stored FACO record: always replaces the front code.
    void ReadFrontCodeRecord(DataObject& object);
    std::optional<DataObject> CreateFrontCodeDataObject() const;
    // The record from a preset file; the front code is left alone.
    void LoadRecordFromFile(const TXString& path, TXString* codeRead = nullptr);

    // ---- fittings and handles ----
    // Every fitting of the unit, every handle of the tree and the plinth levellers.
    void RemoveAllFittings();
    // Kinds 15 and 29 clear handles (marker: a node id, kAllElements, "DOOR" or "DRWF"); the others remove
    // records of the code and id by kind and article text.
    void RemoveFittings(uint32_t code, int32_t id, int32_t marker, int16_t kind, const TXString* text);
    // Sets the handle mode to 0 on the node's door and drawer as the marker asks.
    static void ClearHandles(FrontNode* node, int32_t marker);

    // ---- document defaults of doors, drawers and blind fronts ----
    // The tree is built and laid out on the outline; each node that follows the document defaults takes
    // those of the kind, and the tree goes back into the front code when a node did. The unit's outline
    // and size are put back. False with an empty front code or a failed layout.
    bool ApplyBlindFrontDefaults(Extended2DPoly* outline);
    bool ApplyDoorDefaults(Extended2DPoly* outline);
    bool ApplyDrawerDefaults(Extended2DPoly* outline);
    // Whether a node of the laid-out tree follows the document defaults; nothing is written.
    bool UsesDocumentDefaults(Extended2DPoly* outline);

    // ---- layout driver ----
    // Prepares the outline, rebuilds the tree and lays it out; true when the layout succeeded. A quiet layout
    // tells no size it cannot honour (a check before the build, which tells it).
    bool LayoutFront(CabinetUnit* unit, Extended2DPoly* outline, int32_t mode, bool tellSizes = true);
    // Builds every front part into the group; true when some built front or drawer is shown open. A
    // failed layout builds nothing and answers false.
    uint8_t BuildFrontParts(CabinetUnit* unit, Extended2DPoly* outline, CADObjectGroup* group, bool freeAfter,
                            bool noPullOut);
    // How far the fronts reach in front of the carcass (never below 0).
    double GetFrontProjection();
    // Lays the tree out in mode 2 and writes it back as the front code; the tree is left built.
    void RewriteFrontCode(CabinetUnit* unit, Extended2DPoly* outline);

    // ---- build phases ----
    void BuildDividingBoards(FrontNode* node);
    void BuildFaceFrameMembers(FrontNode* node);
    void PlaceFrontSymbols(FrontNode* root);
    void PlaceFrontSymbol(FrontNode* node);
    uint8_t BuildFronts(FrontNode* node, bool noPullOut);
    // The second leaf of a door over a front corner hangs on the first leaf's hinges and plates (mirrored
    // to its own side): copies of the door's records under the second leaf's id, unless it has its own.
    void GiveSecondLeafItsHinges(const FrontNode& node);
    uint8_t BuildDrawers(FrontNode* node, bool noPullOut);
    // Whether an outline of kind 0 with exactly two side-code-5 edges stands in the corner position.
    static bool IsCornerOutline(const Extended2DPoly& outline);
    // Where an outline of kind 0 turns between its two front edges (side code 5) when they meet and are not
    // in line: their common vertex and the direction of the mitre through it (halving the angle between
    // them), where the two leaves of a door over both meet. False for edges in line, apart or of another count.
    static bool FindFrontCorner(const Extended2DPoly& outline, WorldPt& vertex, WorldPt& mitre);
    // The names of the front symbols of the tree, depth first.
    void CollectFrontSymbolNames(std::vector<TXString>& names) const;

    // ---- the front builders of doors, door leaves, double fronts and drawers ----
    // (Virtual: the phases are tested on which builder a node goes to.)
    // Answers the front's host object; open is set when the element's opening value is not 0.
    virtual MCObjectHandle LayoutSingleFront(FrontNode* node, bool noPullOut, uint8_t& open);
    // A single door over a front corner: two leaves, one over each front edge, mitred where they meet at an
    // outside corner, butted at an inside one.
    virtual bool LayoutFrontCornerLeaves(FrontNode* node, bool noPullOut);
    // A door of this type code hangs as leaves side by side, one above the other or folding.
    static bool IsMultiLeafDoor(char type);
    // Leaf role 0 a whole door, 3 the left and 4 the right half of a double door.
    virtual bool LayoutDoorLeaves(FrontNode* node, bool noPullOut, int leafRole);
    virtual bool LayoutDoubleFront(FrontNode* node, bool noPullOut);
    // True when the drawer's pull-out distance is above 0.
    virtual bool LayoutDrawer(FrontNode* node, bool noPullOut);
    // How far the drawer's box sides stand in from the node's outline: the board or face-frame member
    // beside it and the room its runner takes.
    void DrawerBoxSideInsets(FrontNode& node, const FittingRecord* runner, double& left, double& right) const;
    // The spacer the drawer's runner stands on at its left or right side, as thick as the mounting plate
    // stands off the board: where the drawer stands behind a door hinged on that side whose plates, moved
    // clear of the drawers as far as the hinge rules let them, still stand within its height. 0 without.
    // `plates`, when given, takes the heights the plates stand over (as the outline's) and `behind` how far
    // behind the carcass's front they end.
    double HingePlateSpacer(FrontNode& node, bool left, std::vector<std::pair<double, double>>* plates = nullptr,
                            double* behind = nullptr) const;
    // The packing a side-mounted runner stands on at its left or right side on a face-framed unit: as thick as
    // the frame's member stands into the opening past the board beside the drawer, so that the runner meets
    // the box sized to the frame's opening. 0 without.
    double FaceFramePacking(FrontNode& node, bool left) const;
    // What the runner stands on at that side: the packing and the plate's spacer, as thick as it is bought
    // (whole millimetres). 0 without either.
    double RunnerSpacer(FrontNode& node, bool left, std::vector<std::pair<double, double>>* plates = nullptr,
                        double* behind = nullptr) const;
    // The width inside the drawer's box, between its sides: the opening between the boards beside it less
    // what the runners and the box sides take of it (both given to the outputs).
    double DrawerBoxInnerWidth(FrontNode& node, double& opening, double& taken) const;
    // How far the drawer's box stands in from the top and the bottom of its node's outline: the board or
    // face-frame member there and the box's own offsets; behind an inset front at least the front's gaps.
    void DrawerBoxVerticalInsets(FrontNode& node, double& top, double& bottom);
    // How far above the box's lower face the bottom's underside lies, as the bottom is built.
    static double DrawerBottomRaise(const FrontNode& node);
    // How far the box's lower face, at `lower`, rises so that its runner's drilling line (`line`, its recess
    // above the bottom's underside) falls on the unit's 32 mm grid: 0 without a grid or a runner, or where it
    // would take the box up to its upper face at `upper`.
    double DrawerRunnerLift(FrontNode& node, const FittingRecord* runner, double lower, double upper,
                            double& line) const;
    // The height of the drawer's box as the layout builds it in the node's laid-out outline (its insets and
    // the rise to the grid), and in `least` the lowest box its sides can be: as high as the runner they carry
    // and over the bottom they hold (0 for a runner under the box or a bought-in box).
    double DrawerBoxHeight(FrontNode& node, double& least);
    // The width of one leaf of the node's door: its outline less the door's gaps, a double door halved after
    // the gap between its leaves.
    double DoorLeafWidth(FrontNode& node);
    // How much further from its blank's edge a mitred leaf's hinges go in on its hinge edge `side` ('l', 'r'):
    // the board the edge is mitred against (a carcass side, a double partition's half), whose outer face the
    // edge's back lies on; 0 for a square edge or a leaf of another type (`type`, its type letter).
    double HingeEdgeMitreInset(FrontNode& node, char side, char type);
    // The first segment, depth first, too narrow for its drawer's box or its door's hinge cups, with a framed
    // door's stiles too short between its rails for two cups, or hanging its door on a stop strip too shallow
    // for the plates; none when every one holds what it is given. The width it has and what it needs go to the
    // outputs: for a stop strip its depth and the depth the plates' holes take behind its front, for the
    // stiles their length and what two cups and their fixings take of it.
    struct CrampedSegment {
        FrontNode* node = nullptr;
        bool drawer = false;
        bool stop = false;
        bool plateWidth = false;  // with stop: deep enough for the plates' holes, not for the plates (needs: their width)
        bool bare = false;  // hinged on an edge where no board stands
        bool stiles = false;  // a framed door's stiles too short between its rails for two cups
        bool low = false;     // another leaf hung on its side too low for two cups
        bool lowBox = false;  // a drawer whose box is lower than its runner or its bottom
        bool steelSide = false;  // that box on steel sides, lower than its drawer profile
        bool shelf = false;      // a fixed shelf shorter than its cams' bolt passages into both its ends
        bool setIn = false;      // a door set in further from its plates' board than its hinges adjust
        std::string dropped;     // a segment the layout dropped inside a face frame: its name (width: the room)
        double width = 0, needs = 0;
    };
    CrampedSegment FindCrampedSegment(FrontNode& root);
    // Whether a drawer of runner kind `kind` (S, U, N, Z) runs on `runner`: one of its own kind for runners in the
    // sides' grooves (N) and for steel sides (Z, or the catalogue's older I), any runner beside or under the box.
    static bool RunnerFitsKind(const FittingRecord* runner, char kind);
    // The first drawer, depth first, whose box has no runner of its kind in the unit's fittings (a box bought in
    // with its runner brings its own); its runner kind goes to `kind`.
    FrontNode* FindDrawerWithoutRunner(FrontNode& root, char& kind);
    // The stop strip a side of the door hangs on ('l' or 'r') that is too shallow for the leaf's plates.
    CrampedSegment FindShallowStop(FrontNode& door, char side, int leaf);
    // That strip for each leaf of the door on the side its element hinges it (a double door on both).
    CrampedSegment FindDoorOnShallowStop(FrontNode& door);
    // A leaf of the door hinged on an edge it meets the next segment by with no divider between them (a blind
    // front, a door, a drawer): no board stands there for its plates. The door dialog's hinge side.
    CrampedSegment FindDoorOnNoBoard(FrontNode& door);

    // The four gaps of the node's active element and the depth of its front.
    // The element's gaps, widened by its handle strip and by the sizes given over the fronts.
    void BaseFrontGaps(const FrontNode& node, const FrontElement& e, double& left, double& right, double& top,
                       double& bottom) const;
    void ComputeFrontGaps(const FrontNode* node, double& left, double& right, double& top, double& bottom,
                          double& depth, bool invertFront);
    // The gaps round the box front piece of a drawer without a front of its own, which stands as its
    // in-unit front would: the front's gaps, and its own where no board divides it from the next front.
    void FrontlessPieceGaps(FrontNode* node, double& left, double& right, double& top, double& bottom);
    // A drawer without a front of its own whose box front piece runs the front's width over the sides' ends.
    static bool FrontlessPieceRunsTheFront(const FrontNode& node);
    // How far the bottom's groove in such a piece stops in from its left and right ends: it runs between the
    // box sides and into their joints as far as the bottom reaches, out of the piece's ends beyond the box.
    // False for any other piece, whose groove runs its whole length.
    bool FrontlessPieceGrooveStops(FrontNode& node, double& left, double& right);
    // Widens the gaps at sides where the front covers a construction board.
    void AdjustGapsForNeighbourBoards(const FrontNode* node, char type, double frontOffset, double frontThickness,
                                      bool faceFrame, double& top, double& bottom, double& left, double& right) const;
    // Builds one front board with everything that hangs on it; answers its host object. Doors and blind
    // fronts go into the part group, drawer fronts back to the drawer layout.
    MCObjectHandle BuildFront(FrontBuildRequest& request);
    // The thicknesses and joint kinds of the four sides of a node; skip 3 leaves the left side and skip 2
    // the right side as they are.
    void FillNodeBoundaries(FrontNode* node, BoundaryThicknesses& thicknesses, BoundaryKinds& kinds, int skip);
    // How far a mitred front of frame parts is cut back from its body at each side: by the board it would
    // mitre onto there (a carcass board, a paired divider), inside which it stands; 0 elsewhere.
    BoundaryThicknesses MitredFramePartsCutBack(FrontNode* node, int skip);
    // Gives a framed front's outline an edge of side code 1; answers its index, or -1 when nothing changed.
    static int MarkFrameBaseEdge(Extended2DPoly& outline);
    // The usable depth of the drawer; the side depths go to the outputs that are given.
    double ComputeDrawerDepth(CabinetUnit* unit, FrontNode* node, double* leftDepth, double* rightDepth);
    // Straightens the side edges of a kind-0 outline before the box is built.
    void CorrectDrawerOutline(FrontNode* node, Extended2DPoly& outline);
    // Whether a drawer's slides are the plain slab of their length behind the front of the box side's body:
    // in rotation mode 0, when the body's front has fewer segments than its back (cut from the back, a slide
    // would keep the back's bends) or both front corners of the outline are square.
    bool SlidesAreSlabsBehindTheFront(const BoxBody& side, const Extended2DPoly& outline) const;
    static double GetFrontPieceLowerOffset(const FrontNode* node, double minimum);
    static double GetBackLowerOffset(const FrontNode* node, double minimum);
    // The slides of the four runner kinds; each answers 0.
    int BuildSlidesS(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer, BoxBody& left, BoxBody& right,
                     bool listFlag, bool noPullOut);
    int BuildSlidesN(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer, BoxBody& left, BoxBody& right,
                     bool listFlag, bool noPullOut);
    int BuildSlidesZ(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer, BoxBody& left, BoxBody& right,
                     bool listFlag, bool noPullOut);
    int BuildSlidesU(FrontNode* node, Extended2DPoly& outline, CADObjectGroup& drawer, BoxBody& left, BoxBody& right,
                     bool listFlag, bool noPullOut);
    // The closed 3-D polygon through the marker points of a frame symbol (the innermost first group
    // level), mapped into the frame of its first, second and last point; the points are deleted. The
    // transform's origin becomes the reference point (the front lower left one). None without at least
    // three points or when the first, second and last lie on one line.
    MCObjectHandle BuildOutlineFromMarkers(MCObjectHandle group, TransformMatrix& transform, double& width);
    // ---- board, chamfered and frame-part fronts ----
    // The front's plain board (or its back face's corner markers); none when nothing was built.
    MCObjectHandle BuildPlainFront(const FrontPartRequest& part, double thickness, char type, bool k23,
                                   bool asCornerMarkers);
    // One board whose front and back faces carry the element's chamfers; a handle strip's bevel takes the
    // place of its side's chamfers.
    void BuildChamferedFront(MCObjectHandle frontGroup, const FrontPartRequest& part);
    // The chamfer values of the board builder: front top, left, bottom, right (width, height), the
    // flags, then the back's four, for a board of thickness p.
    static std::array<double, 17> ChamferShape(const FrontElement& element, double p);
    // Stiles, rails, panel and muntins of a kind-1 front, each a board part of its own.
    void BuildFramePartsFront(MCObjectHandle frontGroup, const FrontPartRequest& part, bool half);

    // ---- framed fronts of kind 2 ----
    // The front's board (drawn as corner markers) in the node group becomes a frame object, or a
    // duplicate of an identical one built before in this regeneration; answers the stile profile
    // thickness written into the element, 0 when no frame was made (the element is then untouched).
    double BuildFramedFront(FrontNode* node, MCObjectHandle nodeGroup, const Segment3D& hinge, double opening,
                            const BoxBody& frontBody);
    // The frame block of the node's active element from the frame object; answers the stile profile
    // thickness.
    double StoreFrameDimensions(FrontNode* node, MCObjectHandle frame, double stileToPanel);
    // The seven appearances of a framed front: the part colour table's for the kind (drawer, blind
    // front or door), or the element's group when it is set, with the unit's part-colour flag.
    void GetStileAppearance(const FrontNode& node, BoxBodyBase& out) const;
    void GetRailAppearance(const FrontNode& node, BoxBodyBase& out) const;
    void GetPanelAppearance(const FrontNode& node, BoxBodyBase& out) const;
    void GetAltPanelAppearance(const FrontNode& node, BoxBodyBase& out) const;
    void GetBeadAppearance(const FrontNode& node, bool back, BoxBodyBase& out) const;
    void GetMiddleRailAppearance(const FrontNode& node, BoxBodyBase& out) const;

    // ---- handles and clips ----
    // Places the element's handles (symbols, or strips extruded along an edge) into the front group.
    // Side code 3 for a door hinged left, 4 for other fronts, 0 for a drawer box.
    void PlaceHandles(MCObjectHandle frontGroup, FrontNode* node, FrontElement& element, const BoxBody& body,
                      const Segment3D& axis, int sideCode, double opening, double thickness);
    // The insertion point of a handle of the position type (0 to 8) on the front (or back) face and its
    // turn in `transform`; `cube` is the handle's bounding cube in the host's order (max x, y, z, min x,
    // y, z). A type measured from the floor moves to the bottom row of its column.
    WorldPt3 ComputeHandlePlacement(WorldPt3& point, FrontNode* node, const BoxBody& body, TransformMatrix& transform,
                                    double cube[6], int& type, double verticalOffset, double horizontalOffset,
                                    bool fromFloor, double floorHeight, double angle, bool backFace);
    // The strip of a handle-strip symbol extruded along the edge its position type names; length and
    // count answer what the parts list counts. None when nothing was extruded.
    MCObjectHandle BuildHandleStrip(MCObjectHandle frontGroup, FrontNode* node, FrontElement& element,
                                    const BoxBody& body, const Segment3D& axis, int sideCode, double opening,
                                    const CuttingListInfo& strip, double& length, int& count, double thickness);
    // Appends the marker to the node's position list 1 (firstList) or 2; nothing when no node has the id.
    void AddNodeFittingMarker(int32_t nodeId, bool firstList, const HoleRowBlocker& marker);
    // The clips of a blind front along the sides its "FRBL" fittings name.
    void PlaceBlindFrontClips(MCObjectHandle frontObject, FrontNode* node, const BoxBody& front);
    // The clips of one side: insertion points and their three angles; answers the count.
    int CollectClipPositions(char side, std::vector<WorldPt3>& points, std::vector<WorldPt3>& angles,
                             FrontNode* node, const BoxBody& body, const FittingRecord*& record);
    // The lock of a front without handles, in a group of its own in the front object; pulledOut is how far
    // a drawer's front is drawn out of the carcass.
    void PlaceFrontLock(MCObjectHandle frontObject, FrontNode* node, const BoxBody& front, const Segment3D& axis,
                        double opening, double pulledOut = 0);
    // The lock tables the lock placement reads; the catalogue's when none is set.
    void SetLockCatalogue(LockComponentCatalogue* catalogue) { fLockCatalogue = catalogue; }

    // ---- dividing boards ----
    double BuildMiddleSide(FrontNode* child);
    double BuildShelf(FrontNode* child, bool secondPass);
    void BuildVerticalStop(FrontNode* child);
    void BuildHorizontalStop(FrontNode* child);
    void BuildVerticalFaceFrameMember(FrontNode* child);
    void BuildHorizontalFaceFrameMember(FrontNode* child);
    // The outline of a horizontal board that runs on below the nodes of a row of stop strips.
    struct ShelfOutline;
    void ComputeShelfOutline(FrontNode* child, ShelfOutline& out);

    void SetProperty(int32_t id, double value) override;
    void SetProperty(int32_t id, int16_t value) override;
    void LoadFromPreset(const TXString& path, CabinetUnit* unit) override;
    uint32_t GetTag() override { return FrontDivisionRecord::kTag; }
    // Writes the record with an empty legacy code: the full code goes into the FACO record.
    std::optional<DataObject> CreateDataObject() override;

private:
    void LoadMiscellaneousFlags();

    CabinetUnit* fUnit;
    FrontDivisionRecord fRecord;
    TXString fFrontCode;
    std::unique_ptr<FrontNode> fRoot;
    CADObjectGroup* fPartGroup = nullptr;
    LockComponentCatalogue* fLockCatalogue = nullptr;
    std::vector<FrameReuseEntry> fFrameReuse;
    bool fCornerFlag = false;
    int fRotationMode = 0;
    bool fPaintTriangle = false;
    bool fDoorTriangle = false;
    bool fCodeRefused = false;
};
