#pragma once
// The frame builder of one "LW Frame" object: created per request from the object, it reads the
// parameters, files the profile symbols and regenerates the frame's geometry inside the object.

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/FrameOutline.h"
#include "frame/FrameParameters.h"
#include "frame/ProfileCutBody.h"
#include "frame/SymbolInstanceVerticesCache.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"

class CNCInfo;
class CuttingListInfo;
class MaterialTemplate;
class RahmenSegment;
class SegmentVertices;

class LWPolyRahmen : public ProfileSymbolSource {
public:
    // The texts the placeholder build shows.
    static constexpr const char* kNoProfileMessage = "No frame profile found.";
    static constexpr const char* kNoProfileAdvice =
        "Please click the 'Edit' button within the object info to choose a section.";
    static constexpr const char* kTooSmallMessage = "The used polygon is to small!";
    static constexpr const char* kTooSmallAdvice =
        "Enlarge the polygon or reduce the width of the panel or the frame profile";
    static constexpr double kNoInsertionOffset = 1e100;

    // Prepares the document, reads the parameters, files the profile symbols and configures the builder.
    // The caller owns the builder.
    static std::unique_ptr<LWPolyRahmen> Create(const VWObjectHandle& frameObject);

    LWPolyRahmen() = default;
    ~LWPolyRahmen() override = default;

    void SetFrameObject(const VWObjectHandle& object) { fFrameObject = object; }
    void Configure(const FrameParameters& parameters);
    void DefaultFrameSection();
    void EnsureProfileSymbols();

    // Legacy objects keep class numbers in five class parameters.
    bool HasLegacyClassParameters() const;
    void CopyRailProfileFromStile();
    void ConvertClassParameters();

    // Rebuilds when "Cache" is off or the regeneration caches tell a change, else puts the kept geometry
    // back; then the 2-D part and the frame's tracker rows.
    void Regenerate();
    // Frame width := x(P3) - x(P0), height := y(P1) - y(P0) of the outline, written to p1 and p2.
    void SyncSizeFromPath(const VWPolyLine& outline);
    // An open outline (a path whose ends differ) gets one code "G" per vertex when the pattern is empty.
    void BuildFrame(const VWPolyLine& outline, bool closed = true);
    void BuildPlaceholder(const VWPolyLine& outline);
    void Build2DPart();
    // The plan of a folded frame: the run of the segment vertices (plan points of the drawing), its copy at
    // the stile's 2-D height and the closed outline between them, marked as plan objects.
    void Build2DPartAlong(const std::vector<WorldPt>& segmentVertices);

    // Queries.
    VWObjectHandle GetFrameObject() const override { return fFrameObject; }
    LWTXStringArray GetProfileNames() const override;
    double GetProfileDepth() const { return fProfileDepth; }
    double GetProfileWidth() const { return fProfileWidth; }
    double GetProfileInsertionOffset() const { return fInsertionOffset; }
    FrameOutline& GetFrameOutline() { return fFrameOutline; }
    const VWPolyLine& GetOutline() const { return fOutline; }
    TXString GetEdgeProfileName(int16_t edge) const;
    std::vector<TXString> GetEdgeProfileNames() const;
    int32_t GetStileClassIndex() const { return fClassIndices[0]; }
    int32_t GetRailClassIndex() const { return fClassIndices[1]; }
    int32_t GetPanelClassIndex() const { return fClassIndices[2]; }
    int32_t GetAltPanelClassIndex() const { return fClassIndices[3]; }
    int32_t GetFrontBeadClassIndex() const { return fClassIndices[4]; }
    int32_t GetBackBeadClassIndex() const { return fClassIndices[5]; }
    int32_t GetObjectTexture() const { return fObjectTexture; }
    bool IsCacheEnabled() const { return fCacheEnabled; }
    // In place of the "Cache" key of the frame configuration, for this builder's requests.
    void SetCacheEnabled(bool on) { fCacheEnabled = on; }
    bool GetCreate2DPart() const { return fCreate2DPart; }
    int16_t GetPatternKind() const { return fPatternKind; }
    double GetFrameWidth() const { return fFrameWidth; }
    double GetFrameHeight() const { return fFrameHeight; }
    const TXString& GetSegmentPattern() const { return fSegmentPattern; }
    const FrameParameters& GetParameters() const { return fParameters; }

    const TXString& GetStileProfile() const { return fStileProfile; }
    void SetStileProfile(const TXString& name) { fStileProfile = name; }
    const TXString& GetRailProfile() const { return fRailProfile; }
    void SetRailProfile(const TXString& name) { fRailProfile = name; }
    const TXString& GetCentralStileProfile() const { return fCentralStile; }
    void SetCentralStileProfile(const TXString& name) { fCentralStile = name; }
    const TXString& GetPanel() const { return fPanel; }
    void SetPanel(const TXString& name) { fPanel = name; }
    const TXString& GetAltPanel() const { return fAltPanel; }
    void SetAltPanel(const TXString& name) { fAltPanel = name; }
    const TXString& GetFrontBead() const { return fFrontBead; }
    void SetFrontBead(const TXString& name) { fFrontBead = name; }
    const TXString& GetBackBead() const { return fBackBead; }
    void SetBackBead(const TXString& name) { fBackBead = name; }
    const TXString& GetFrameSection() const { return fFrameSection; }
    void SetFrameSection(const TXString& name) { fFrameSection = name; }
    bool GetResizeAltPanel() const { return fResizeAltPanel; }
    void SetResizeAltPanel(bool on) { fResizeAltPanel = on; }

    // Both extents of the outline greater than twice the profile width (or the object's 2-D width).
    bool IsOutlineLargeEnough(const VWPolyLine& outline) const;
    bool IsOutlineLargeEnoughFor(const VWPolyLine& outline, const VWObjectHandle& object) const;
    bool IsOutlineLargeEnoughForPanel(const VWPolyLine& outline) const;
    // A symbol named like the stile profile exists, or failing that one named like the rail profile.
    bool ProfileSymbolsPresent() const;
    // The symbol's 2-D width minus the x of its "Insertion Point Profile" locus; 1e100 without one.
    static double GetProfileInsertionOffset(const TXString& profileName);
    void WriteProfileParameters() const;
    void ResetFrameObject() const;
    // Whether the frame object carries segment vertices (a frame along a bent run).
    bool HasSegmentVertices() const;

    // Stiles and rails. Each edge gets the stile or the rail profile (empty: no member there).
    void AssignEdgeProfiles();
    // With frame texture records of kind 'F' on the object, an edge whose record has the rail flag gets
    // the rail profile, any other the stile profile; false, and nothing assigned, without such records.
    bool AssignEdgeProfilesFromTextures();
    // Where members stop the code becomes "1", where they begin again "2".
    void AdjustPatternToProfiles();
    void CreateMembers(FrameOutline& frameOutline, const VWPolyLine& outline);
    // The profile section extruded from 0 to the length along z; null for an empty or unknown name.
    VWObjectHandle CreateMember(double length, const TXString& profileName) const;
    // A copy of the first drawable inside the profile symbol, put into the frame object.
    VWObjectHandle CopyProfileSection(const TXString& profileName) const;
    // The opening inside the members: every edge moved inwards by its profile's width.
    VWPolyLine GetInnerContour(const VWPolyLine& outline) const;
    // Outline vertex k to inner contour vertex k; 0 when the contour lacks it.
    double ContourDistance(int16_t k) const;
    // The corner term D(a, k) = a * tan(acos(a / ContourDistance(k))).
    double CornerTerm(double a, int16_t k) const;
    // Whether the moved edges at vertex n leave their test point on the inside (a picks the point).
    bool CornerPassesInside(int16_t a, int16_t n) const;
    void ApplyMemberMaterialClass(const VWObjectHandle& member, int32_t classIndex, char kind) const;
    void ApplyMemberTexture(const VWObjectHandle& member, char kind, int16_t index) const;
    void ApplyMemberTextureAngle(const VWObjectHandle& member, const uint16_t (&mapping)[4]) const;
    static void ResetTextureMapping(const VWObjectHandle& object);

    // Cutting-list records of the parts. Each writer removes the part's old records first and attaches
    // the new record with an empty NC record.
    // The fields every frame part gets: measured sizes by the axes, the project item's position, quantity
    // 1, derived, and the part type's name as its kind name.
    void FillPartRecord(const VWObjectHandle& part, CuttingListInfo& record) const;
    // Which size is the length, width and thickness: the largest the length, the middle one the width;
    // a part that is not free keeps its thickness along z.
    void SetPartAxes(const WorldPt3& sizes, bool free) const;
    void GetPartAxes(char& length, char& width, char& thickness) const;
    // An outer member: the 'F' material of its edge, else part type 33 on a vertical edge, 15 on another.
    void WriteMemberCuttingList(const VWObjectHandle& member, const WorldPt& direction, int16_t index) const;
    // A panel "FramePanel": the material of the kind letter, else part type 13; length its Z size, width
    // its X size, thickness its Y size.
    void WriteFramePanelRecord(const VWObjectHandle& part, const VWObjectHandle& measured, char kind) const;
    // A piece of a folded frame, measured on its turned-back copy.
    void WriteFoldPartRecord(const VWObjectHandle& part, const VWObjectHandle& measured, CuttingListInfo& record,
                             CNCInfo& nc) const;
    // The parts of a special panel (lattice, louver, perforated metal, tambour); a plain one gets none.
    void WritePanelCuttingList(const VWObjectHandle& panel) const;
    // The 'A' material when its article number is set, else the definition file's values and part type 61.
    static void FillPanelPartFromTemplate(const MaterialTemplate* material, const TXString& file, CuttingListInfo& record);
    // The cutting-list definition file of the panel's special kind; empty for a plain panel.
    static TXString GetPanelKindFile(const VWObjectHandle& panel);

    // Folding a developed frame at its inner segment vertices. The running values go from fold to fold:
    // the position reached, the angle turned so far and the position of the fold before.
    struct FoldState {
        WorldPt3 position{0, 0, 0};
        WorldPt3 previous{0, 0, 0};
        double angle = 0;
    };
    void FoldFrame();
    void FoldAtVertex(const SegmentVertices& vertices, std::vector<MCObjectHandle>& parts, int16_t j, FoldState& state);
    // Twice the 2-D heights of the panel and both beads plus the profile depth.
    double GetProfileCorrection() const;
    // The polygon closed, extruded by the frame height + 200, turned by the angle and moved to the position.
    VWObjectHandle MakeFoldSawBody(const VWPolyLine& polygon, double angle, const WorldPt3& position) const;
    // mitreLean: e / c = 1 / tan of the half angle, the mitre's run along the frame per depth across it.
    void CutAndPlaceFoldParts(std::vector<MCObjectHandle>& parts, const VWObjectHandle& sawA, const VWObjectHandle& sawB,
                              double foldAngle, double mitreLean, const FoldState& state);
    // Whether the part's bounds lie wholly beyond the mitre at the fold point reached.
    bool LiesWhollyAfterFold(const VWObjectHandle& part, double mitreLean, const FoldState& state) const;
    // Whether a piece inside a panel object lies wholly short of the mitre at the fold point reached.
    bool PanelPieceLiesWhollyBeforeFold(const VWObjectHandle& piece, double mitreLean, const FoldState& state) const;
    // The panel object's bodies, in its own axes: the piece after the fold is turned onto the next side,
    // the piece before it stays.
    void CutFoldPanels(const VWObjectHandle& part, const VWObjectHandle& sawA, const VWObjectHandle& sawB,
                       double foldAngle, double mitreLean, const FoldState& state);
    // A duplicate put into the frame and turned by minus the angle about the point (not turned for 0).
    VWObjectHandle RotateAboutZ(const VWObjectHandle& part, double angle, const WorldPt3& point) const;
    void PrepareFoldPart(const VWObjectHandle& part, const VWObjectHandle& rotated, const TXString& name,
                         CuttingListInfo& record, CNCInfo& nc) const;
    static void RotatePanelTexture(const VWObjectHandle& part, const TXString& name);
    // The text before the first "{" of the name and a suffix no object of the document carries.
    static void NamePart(VWObjectHandle& part, const TXString& name);
    // From a to b in the plan, degrees in (-180, 180].
    static double SignedAngleDegrees(const WorldPt3& a, const WorldPt3& b);

    // Corner cuts in the member's own coordinates (section in xy, length along z).
    void SawMemberStart(FrameOutline& frameOutline, VWObjectHandle& member, int16_t i);
    void SawMemberEnd(FrameOutline& frameOutline, VWObjectHandle& member, int16_t k);
    // The mitre of a member at a right-angled inner corner (its end, or its start), the member reaching
    // `over` past the vertex; other codes there get no cut.
    void SawInnerMitre(VWObjectHandle& member, const TXString& code, double over, bool end) const;
    void ProfileSawTop(VWObjectHandle& member, FrameOutline& frameOutline, int16_t k);
    void ProfileSawBottom(VWObjectHandle& member, FrameOutline& frameOutline, int16_t i);
    VWObjectHandle MakeProfileSawBody(int16_t k, const VWObjectHandle& member);
    // A box cut for a mitre of the angle at the member's far end.
    ProfileCutBody MakeMitreCut(const VWObjectHandle& member, double angle) const;
    void MakeCounterProfiles(FrameOutline& frameOutline);

    // The opening: one field over the whole inner contour with the frame's panel, alternative panel,
    // beads and the edge profiles of the frame outline.
    void FillWithInitialSegment(const VWPolyLine& innerContour);
    const VWPolyLine& GetInnerContourOfBuild() const { return fInnerContour; }

    // Panels, alternative panels and beads of a field.
    // A bead (or profile) along the field's contour moved to the insertion point of its kind; null when
    // the moved path is too small for the symbol.
    VWObjectHandle CreateProfileAlongSegment(const VWPolyLine& path, const RahmenSegment& segment, const TXString& profileName,
                                             int16_t insertionKind, char kind, int32_t classIndex, int16_t partType);
    // 0 when a panel object was placed, 1 when the symbol holds none (the placeholder stands in).
    int16_t CreateAlternativePanel(const VWPolyLine& contour, const RahmenSegment& segment, const VWObjectHandle& neighbour,
                                   const TXString& name);
    VWPolyLine GetPanelContour(const VWPolyLine& contour, const RahmenSegment& segment, const VWObjectHandle& neighbour) const;
    void SetupPanelParts(const std::vector<VWObjectHandle>& parts, double angle) const;
    void CutOversizePanel(const VWPolyLine& contour, const RahmenSegment& segment, const VWObjectHandle& panel,
                          std::vector<VWObjectHandle>& parts) const;
    void AlignPanelDepth(const VWObjectHandle& panel, const RahmenSegment& segment) const;
    VWObjectHandle EnsurePanelSymbol(const TXString& name) const;
    VWObjectHandle EnsureFrontBeadSymbol(const TXString& name) const;
    VWObjectHandle EnsureBackBeadSymbol(const TXString& name) const;
    // The contour moved edge by edge inwards, from the profiles' markers of one kind to the insert's of
    // another.
    VWPolyLine InsetContourToInsert(const VWPolyLine& contour, const std::vector<EdgeProfile>& profiles,
                                    const VWObjectHandle& insert, int16_t profileKind, int16_t insertKind) const;
    // The standard panel's solid: the profile band along the outline joined to the centre; null when the
    // addition fails.
    VWObjectHandle MakePanelSolid(const VWPolyLine& outline, const VWPolyLine& centre, const VWObjectHandle& shape,
                                  double thickness) const;
    void FinishPanel(const VWObjectHandle& panel) const;
    // The name of the frame's next panel in this build: from the frame's identifier and the panel's
    // number, so that a rebuilt frame names its panels as before; a fresh one while another object has it.
    TXString NextPanelName();
    void DrawPlaceholderFor(const VWPolyLine& contour) const { DrawPlaceholder(contour); }
    // An "Extrude Along Path" object in the frame: the profile (a copy goes into it) swept along the path.
    VWObjectHandle CreateAlongPath(const VWObjectHandle& profile, MCObjectHandle path) const;
    VWObjectHandle CreateAlongPath(const WorldRect& profileRect, MCObjectHandle path) const;
    void AddToFrameObject(MCObjectHandle object) const { AddToFrame(object); }
    // member := member - body; the body goes when the subtraction fails.
    static bool Saw(VWObjectHandle& member, VWObjectHandle& body);
    // A middle stile or rail: part type 69 along a vertical direction, 68 along another.
    void WriteSegmentMemberCuttingList(const VWObjectHandle& member, const WorldPt& direction, bool horizontal) const;
    // A bead along a path: one record per edge of the path (the last vertex starts none), its length the
    // edge's, its width and thickness the profile symbol's 2-D width and height; the material of the kind
    // letter, else the part type.
    void WriteProfileCuttingList(const VWObjectHandle& profile, const VWPolyLine& path, const TXString& profileName,
                                 char kind, int16_t partType) const;

    // The outline in the builder's orientation (inside on the right of every edge), without repeated
    // vertices; a closed one turned round still starts at its first vertex.
    static void NormaliseOutline(VWPolyLine& outline, bool closed = true);

private:
    void ShowFrameMessage(const TXString& message, const TXString& advice) const;
    void DrawPlaceholder(const VWPolyLine& outline) const;
    void MeasureFoldPiece(VWObjectHandle& piece, const TXString& name, CuttingListInfo record, CNCInfo nc,
                          const FoldState& state);
    void AddToFrame(MCObjectHandle object) const;
    // Saw bodies: a rectangle (0, 0)..(x, -y) extruded from 0 to height inside the frame object.
    VWObjectHandle SawExtrusion(double x, double y, double height) const;
    VWObjectHandle Slab(double width, const WorldPt3& at, double angle, const WorldPt3& centre) const;
    double SawWidth() const;
    double EdgeWidth(int16_t i) const;
    double EdgeOffset(int16_t i) const;

    FrameParameters fParameters;
    VWObjectHandle fFrameObject;
    VWPolyLine fOutline;
    int16_t fPatternKind = 0;
    double fFrameWidth = 0;
    double fFrameHeight = 0;
    double fProfileWidth = 0;
    double fProfileDepth = 0;
    // Every real, count and flag starts at 0; Configure gives each its value from the frame.
    double fInsertionOffset = 0;
    TXString fStileProfile, fRailProfile, fCentralStile, fPanel, fAltPanel;
    TXString fFrameSection;
    TXString fSegmentPattern;
    TXString fFrontBead, fBackBead;
    TXString fStileClass, fRailClass, fPanelClass, fAltPanelClass, fFrontBeadClass, fBackBeadClass;
    int32_t fObjectTexture = 0;
    int32_t fClassIndices[6] = {};
    bool fCacheEnabled = false;
    bool fResizeAltPanel = false;
    bool fCreate2DPart = false;
    FrameOutline fFrameOutline;
    VWPolyLine fInnerContour;
    int fPanelCount = 0;
    // The part whose record is being written: its sizes and the axes of length, width and thickness.
    mutable WorldPt3 fPartSize;
    mutable char fPartAxes[3] = {'x', 'y', 'z'};
};
