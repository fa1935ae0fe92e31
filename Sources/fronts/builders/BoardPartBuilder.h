#pragma once
// One board part of a cabinet unit into host geometry: the board's body is laid out as a run of up to
// three pieces, every piece becomes a host group with its class, cutting-list record (CTLI) and NC
// record (LWCN), and one result group holds them all. Callers create one builder per part, configure it
// and call one of the six builds; afterwards the pieces, the seams and single edges can be asked.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "bodies/BodyRun.h"
#include "bodies/BoxBody.h"
#include "bodies/BoxBodyBase.h"
#include "bodies/Segment3D.h"
#include "hostobjects/objects/BodyReferenceFrame.h"
#include "model/partlists/CNCInfo.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class CADObject;
class CADObjectGroup;
class JointedBoardBuilder;
class MaterialTemplate;

class BoardPartBuilder {
public:
    static constexpr int kNoEdge = 12;
    static constexpr int kMaxShapeParameters = 17;

    explicit BoardPartBuilder(CabinetUnit* unit);
    ~BoardPartBuilder();
    BoardPartBuilder(const BoardPartBuilder&) = delete;
    BoardPartBuilder& operator=(const BoardPartBuilder&) = delete;

    // ---- configuration ----
    void SetBody(const BoxBody& body, uint8_t partColorFlag);
    // Null changes nothing.
    void SetMaterial(const MaterialTemplate* material);
    // The front node the part belongs to (-1 and an empty text for none); the text is cut to 255.
    void SetPartReference(int32_t reference, const char* text);
    // Copied: the builds outlive the caller's text.
    void SetClassName(const char* name) { fClassName = name ? name : ""; }
    void SetPartKind(int32_t kind);
    void SetBuildOptions(int edge1, int edge2, int option, uint8_t optionByte);
    void SetAngleOffsets(double faces01, double faces23, double faces45);
    void SetReferenceEdges(int xEdge, int yEdge);
    void SetAuxValues(int32_t a, int32_t b, double value);
    void SetLengthAddition(double v) { fLengthAddition = v; }
    void SetBoundaryKinds(const BoundaryKinds& kinds) { fOwnKinds = kinds; }
    void SetGroove(double width, double depth, double distance, int face1, int face2, char letter);
    void ClearGroove()
    {
        SetGroove(0, 0, 0, BoxBody::kNoFace, BoxBody::kNoFace, 0);
        fGrooveRuns.clear();
    }
    // Where along the body's x the groove is cut (each run from, to); none: along the whole body.
    void SetGrooveRuns(std::vector<std::pair<double, double>> runs) { fGrooveRuns = std::move(runs); }
    void SetSideReductions(uint8_t flags, double depth, const double reductions[4]);
    void SetShape1(const double values[10]);
    void SetShape2(const double values[6]);
    void SetShape3(const double values[17]);
    void SetShape4(double a, double b);
    void ClearShape() { fShapeMode = 0; }
    // A zero distance clears the cut.
    void SetCut(const Segment3D& segment, double distance);
    void SetWriteRecords(uint8_t v) { fWriteRecords = v; }
    void SetCustomPart(uint8_t v) { fCustomPart = v; }
    void SetCustomSize(const WorldPt3& size) { fCustomSize = size; }
    void SetCustomArticle(const TXString& article) { fCustomArticle = article; }
    void SetBodyReference(MCObjectHandle h) { fBodyReference = h; }
    // The first piece's number in the cutting list (the segment a piece run starts at).
    void SetPieceNumberOffset(int32_t v) { fPieceNumberOffset = v; }
    void SetPlainBuildOption(uint8_t v) { fPlainBuildOption = v; }
    void SetOrientation(char letter) { fOrientation = letter; }
    void SetInvisible(uint8_t v) { fInvisible = v; }
    void SetListFlag(uint8_t v) { fListFlag = v; }
    // Kept for the next build with the framed front's values; the build does not read them.
    void SetHalfFlag(uint8_t v) { fHalfFlag = v; }
    void SetMirrorBits(int32_t bits) { fMirrorBits = bits; }
    void SetExtraValue(double v) { fExtraValue = v; }
    uint8_t GetHalfFlag() const { return fHalfFlag; }
    int32_t GetMirrorBits() const { return fMirrorBits; }
    double GetExtraValue() const { return fExtraValue; }
    // The built part turned about the hinge axis (start to end) by the opening value in degrees; a value
    // of 0 clears the opening.
    void SetOpening(const Segment3D& hingeAxis, double openingValue);
    // The unit's class of the class entry (made when missing), material, part kind and appearance of the
    // kind, with the colour table's flag from the unit. Without a unit only the part kind.
    void SetUpPartKind(int16_t kind, int32_t classEntry);
    ConstructionGroupRef GetPartKindReference() const { return fPartKindReference; }
    // The group the parts are assigned to in place of their part kind: a user-named group puts its name
    // into the records.
    void SetConstructionGroup(const ConstructionGroupRef& group) { fPartKindReference = group; }
    uint8_t GetPartColorFlag() const { return fPartColorFlag; }
    int GetShapeMode() const { return fShapeMode; }
    double GetShapeParameter(int i) const { return i >= 0 && i < kMaxShapeParameters ? fShape[i] : 0; }
    const CuttingListInfo& GetTemplate() const { return fTemplate; }
    // The texture angle (radians) the last build gave face 0-5.
    double GetFaceTextureAngle(int face) const;
    const BodyReferenceFrame& GetFrame() const { return fFrame; }
    // A record of the object's own kind, appended as a new auxiliary record.
    static void WriteAuxRecord(const CADObject& object, CNCInfo& record);

    // ---- remark of the template ----
    void AppendRemark(const char* text);
    // The first occurrence replaced, or the text appended when the search text is absent.
    void ReplaceInRemark(const char* search, const char* text);
    void SetRemark(const char* text);

    // ---- builds: the digit is the side code; layout B goes through a jointed board builder ----
    CADObjectGroup& BuildBodyType0(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                   const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                   int32_t positionCode);
    CADObjectGroup& BuildBodyType1(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                   const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                   int32_t positionCode);
    CADObjectGroup& BuildBodyType2(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                   const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                   int32_t positionCode);
    CADObjectGroup& BuildBodyType3(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                   const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                   int32_t positionCode);
    CADObjectGroup& BuildBodyType4(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                   const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                   int32_t positionCode);
    CADObjectGroup& BuildBodyType5(CADObjectGroup& result, int outlineKind, const BoxBody& body,
                                   const BoundaryKinds& kinds, const BoundaryThicknesses& thicknesses,
                                   int32_t positionCode);
    // The ends of a board that a mitre takes in, along each body axis (x, y, z) at its smaller and its larger
    // end: there one face stops short of the other by more than half the thickness, or, given the body the
    // board is a layer of, its outer face (the one on that body's boundary) reaches past its inner one at all:
    // a bevel closing inwards on the board across that end (a mitred back, the next piece round a corner).
    // A board turned about one axis (a slanted leaf) is read along its own axes, each the turned body axis
    // nearest it. No axis of thickness (-1) for a board laid square to neither.
    struct MitredEnds {
        int thicknessAxis = -1;
        // Read along axes turned about one of the drawing's.
        bool turned = false;
        bool low[3] = {}, high[3] = {};
        double extent[3] = {};
    };
    static MitredEnds FindMitredEnds(const BoxBody& body, double thickness, const BoxBody* source = nullptr);
    // The record's bands off the edges its piece is mitred on (but of a unit drawn from the side): an upright
    // leaf's by their place in the front (not a flap's; edge 1 its hinged edge, its left where hingedLeft),
    // another front-view board's four when it is mitred all round, a scribe's and another board's mitred edges
    // and ends by the listed length the record's edges are numbered along.
    static void LeaveMitresUnbanded(CuttingListInfo& record, const BoxBody& piece, int outlineKind, bool flap = false,
                                    const BoxBody* source = nullptr, bool hingedLeft = false);
    // Whether that side code with that outline kind takes layout B.
    static bool UsesLayoutB(int sideCode, int outlineKind);

    // ---- the last build ----
    int GetPieceCount() const { return fRun ? fRun->GetBodyCount() : 0; }
    void GetPieceBodies(BoxBody& b0, BoxBody& b1, BoxBody& b2) const;
    // Answers the number of seams; handles[i] the object of piece i.
    int GetSeamEdges(EdgeLine3D* first, EdgeLine3D* second, bool flag, MCObjectHandle* handles) const;
    void GetPieceEdges(int edgeIndex, EdgeLine3D& edge, EdgeLine3D* secondEdge, double* angle, int secondIndex) const;
    // The jointed board builder of the last layout-B build (kept until the next build), else none.
    JointedBoardBuilder* GetJointedBuilder() const { return fJointed.get(); }
    // The record last attached to piece i (null when none was attached).
    const CuttingListInfo* GetPieceRecord(int i) const;

private:
    CADObjectGroup& Build(CADObjectGroup& result, int outlineKind, const BoxBody& body, const BoundaryKinds& kinds,
                          const BoundaryThicknesses& thicknesses, int sideCode, int32_t positionCode, bool layoutB);
    void ApplyTextureAngles();
    void ComputePartAxes(const BoxBody& body, int outlineKind, CuttingListInfo& record) const;
    // Whether the record's door is hinged at its top or bottom.
    bool IsFlap(const CuttingListInfo& record) const;
    // Whether the record's leaf is hinged on its left: a pair's or corner door's leaf by its own hinge code, a
    // single door by its hinge side.
    bool HingedLeft(const CuttingListInfo& record) const;
    void ComputeFrame(const BoxBody& body);
    void DeriveSideReductionShape(const BoundaryThicknesses& t);
    MCObjectHandle BuildPiece(BoxBody& body, int i, int n, int outlineKind, int sideCode, bool layoutB);
    // The notched body drawn in stretches along x, notched only along the groove's runs; false when the groove
    // runs the whole body.
    bool BuildStoppedGroove(CADObjectGroup& piece, const BoxBody& body, int outlineKind);
    void FillRecord(CuttingListInfo& record, int i, int n, int outlineKind) const;
    void AddAdditionRemark(CuttingListInfo& record, double v) const;
    void SaveForSecondPass();
    void RestoreAfterSecondPass();

    CabinetUnit* fUnit;
    BoxBodyBase fAppearance;
    uint8_t fPartColorFlag = 0;
    BodyReferenceFrame fFrame;
    double fSavedAngles[6] = {};
    int32_t fHatchIndex = 0;
    TXString fClassName;
    int32_t fPartKind = -1;
    ConstructionGroupRef fPartKindReference;
    std::unique_ptr<BodyRun> fRun;
    std::unique_ptr<JointedBoardBuilder> fJointed;
    CuttingListInfo fRecords[3];
    bool fRecordWritten[3] = {};
    uint8_t fWriteRecords = 1, fSavedWriteRecords = 1;
    CuttingListInfo fTemplate;
    CNCInfo fNCInfo;
    uint8_t fCutFlag = 0;
    Segment3D fCutSegment;
    double fCutDistance = 0;
    int fShapeMode = 0, fSavedShapeMode = 0;
    double fShape[kMaxShapeParameters] = {};
    char fOrientation = 0;
    double fGroove[3] = {}, fSavedGroove[3] = {};
    int fGrooveFace1 = BoxBody::kNoFace, fGrooveFace2 = BoxBody::kNoFace;
    char fGrooveLetter = 0;
    std::vector<std::pair<double, double>> fGrooveRuns;
    double fLengthAddition = 0;
    uint8_t fInvisible = 0;
    MCObjectHandle fBodyReference = nullptr;
    int32_t fAuxInt[2] = {};
    double fAuxReal = 0;
    int32_t fPieceNumberOffset = 0;
    uint8_t fReductionFlags = 0, fSavedReductionFlags = 0;
    double fReductions[4] = {};
    uint8_t fListFlag = 0;
    uint8_t fHalfFlag = 0;
    int32_t fMirrorBits = 0;
    double fExtraValue = 0;
    uint8_t fCustomPart = 0, fSavedCustomPart = 0;
    WorldPt3 fCustomSize;
    TXString fCustomArticle;
    BoundaryKinds fOwnKinds{BoundaryKinds::kPresent};
    uint8_t fPlainBuildOption = 0;
    int fXEdge = kNoEdge, fYEdge = kNoEdge;
    bool fSecondPass = false;
    Segment3D fOpeningAxis;
    double fOpeningValue = 0;
};
