#pragma once
// The separate pieces a sawn worktop is made of: its outline split by the saw cuts (in the worktop's
// own coordinates), a cut that starts in a corner turned into a joint that keeps the edge profile whole,
// the pieces clipped back to the outline, one prism per piece and the worktop's solids split by them.
// Also the joint outlines the part layout dimensions. Pieces are polygons without a closing repeat.

#include <cstdint>
#include <vector>

#include "geometry/VWPolyLine.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "worktop/WorktopSawCache.h"

class LWWorktopEdges;

class WorktopPieces {
public:
    // A line that cannot be made to cross a piece twice within this lengthening splits nothing.
    static constexpr double kExtensionStep = 100;
    static constexpr double kExtensionLimit = 5000;
    static constexpr double kJointRadius = 20;

    // Edges are not owned and may be null; regenerate: the worktop's geometry changed since the cuts
    // were placed, so placed cuts are placed again.
    WorktopPieces(const VWObjectHandle& object, LWWorktopEdges* edges, bool regenerate);
    ~WorktopPieces() = default;
    WorktopPieces(const WorktopPieces&) = delete;
    WorktopPieces& operator=(const WorktopPieces&) = delete;

    // SplitByCuts, then one prism per piece.
    void ComputePieces(VWPolyLineList& pieces, WorktopSawCuts& cuts);
    // The pieces and the cuts with their placement (states, vertices, points in the object's coordinates).
    bool SplitByCuts(VWPolyLineList& pieces, WorktopSawCuts& cuts);
    // Only for a worktop with a saw-cut record: the united solid, or else the board and the profile solid,
    // split into one solid per prism; the split solids and the prisms are deleted.
    void SplitWorktopSolids(VWObjectHandle board, VWObjectHandle profile, VWObjectHandle united,
                            std::vector<VWObjectHandle>& boardPieces, std::vector<VWObjectHandle>& profilePieces,
                            std::vector<VWObjectHandle>& unitedPieces);

    VWPolyLine GetLastCutLine() const { return fLastCutLine; }
    const VWPolyLine& GetJointShape() const { return fJointShape; }
    const std::vector<VWObjectHandle>& GetPiecePrisms() const { return fPiecePrisms; }
    double GetProfileDepthReserve() const { return fProfileDepthReserve; }
    // Both ends of the last cut line on one segment of the outline: a cut along an edge.
    bool IsCutOnOneOutlineSegment() const;

    // The part layout's joint outlines.
    // The first piece's last arc vertex with its neighbours; empty without one.
    static VWPolyLine JointArcCorner(const VWPolyLineList& pieces);
    void CollectJointArcs(const VWPolyLineList& pieces, VWPolyLineList& out) const;
    static VWPolyLine JointQuad(const VWPolyLine& piece);
    static void CollectJointZones(const VWPolyLineList& pieces, VWPolyLineList& out);
    // a, M, b and p (or T in place of p with the second form); unset points (1e100) without a joint.
    static void JointCornerBox(const VWPolyLineList& pieces, WorldPt (&corners)[4], bool endsWithT = false);
    static void CombineJointZones(const VWPolyLineList& pieces, VWPolyLineList& out);
    static VWPolyLine FirstRectangularJointQuad(const VWPolyLineList& pieces);

    // Moves every cut by minus the offset in plan.
    static void ShiftCuts(const WorldPt& offset, WorktopSawCuts& cuts);

    // The connectors along the saw cuts: what the first connector entry of a cut says of its article,
    // distances text and quantity.
    struct ConnectorSettings {
        TXString articleId;
        TXString distances;
        int16_t quantity = 0;
    };
    static ConnectorSettings FindConnectorSettings(int16_t number, const WorktopAccessoryEntries& entries);
    // Every cut's connectors laid out anew along it; the caller writes the list back.
    void PlaceJointConnectors(WorktopSawCuts& cuts, WorktopAccessoryEntries& entries);
    // Appends the connectors of one cut (number) for its settings.
    void PlaceConnectorsOnCut(const WorktopSawCuts& cuts, const WorktopSawCut& cut, int16_t number,
                              const ConnectorSettings& settings, WorktopAccessoryEntries& out);
    // The sine of the smallest angle the line along makes with an outline edge the end lies on; 1 off the
    // outline.
    double SquareToTheEdges(const WorldPt& end, const WorldPt& along) const;
    // Re-aims a cut that ends at a joint arc to run along the joint's straight run beyond the arc point.
    void AlignCutToJointArc(WorldPt3& start, WorldPt3& end, WorldPt& direction, const VWPolyLineList& pieces) const;
    void AddJointConnector(const WorldPt3& point, const WorldPt& direction, int16_t number, const TXString& articleId,
                           const TXString& distances, int16_t quantity, const WorktopAccessoryEntries& existing,
                           WorktopAccessoryEntries& out) const;
    // The saw tool's new cut (the last) drops the older cuts it crosses or meets; the rest are renumbered
    // and their connector records renamed with them. Whether a cut was dropped.
    bool RemoveDependentCuts(WorktopSawCuts& cuts);
    // Cuts whose line no longer crosses the outline go with their connectors; the rest are renumbered.
    static void DropCutsOffOutline(const VWPolyLine& outline, WorktopSawCuts& cuts, WorktopAccessoryEntries& entries);

    // Without a caller: a placed cut with one corner end anchored at that corner, length and direction kept.
    static void AnchorCutToCorner(WorktopSawCut& cut, const VWPolyLine& outline, VWPolyLineList& scratch);
    // Without a caller: the polygon's vertex nearest to an end of the line that lies on the other
    // polygon's outline moves onto that end.
    static bool SnapVertexToLineEnd(VWPolyLine& polygon, const VWPolyLine& line, const VWPolyLine& other);
    // Without a caller: the piece rebuilt from a copy offset by the depth reserve, cut by the line
    // lengthened by 100; the side that keeps more of the piece.
    VWPolyLine RebuildPieceFromOffset(const VWPolyLine& piece, const VWPolyLine& line) const;
    // Without a caller: the connector list read and written back unchanged.
    void RewriteConnectorList() const;

private:
    bool SplitPiece(VWPolyLineList& result, const VWPolyLine& piece, WorktopSawCut& cut);
    VWPolyLine BuildCutLine(const VWPolyLine& polygon, WorktopSawCut& cut);
    void ExtendCutToOutline(const VWPolyLine& polygon, const VWPolyLine& line, std::vector<WorldPt>& crossings);
    void StoreCutEnds(WorktopSawCut& cut, double z, const VWPolyLine& line, const VWPolyLine& polygon) const;
    void CutAtCorner(const VWPolyLine& q, VWPolyLineList& pieces, const VWPolyLine& line, int corner, int other);
    void ApplyJointShape(VWPolyLineList& pieces, const WorldPt& d) const;
    void ClipPiecesToOutline(VWPolyLineList& pieces) const;
    void BuildPiecePrisms(const VWPolyLineList& pieces);
    void SplitSolid(VWObjectHandle solid, std::vector<VWObjectHandle>& out) const;
    bool HasProfile() const;
    bool HasSawRecord() const;
    double LargestSideOffset() const;

    VWObjectHandle fObject;
    LWWorktopEdges* fEdges = nullptr;
    std::vector<VWObjectHandle> fPiecePrisms;
    double fProfileDepthReserve = 0;
    double fCutExtension = 0;
    VWPolyLine fJointShape;
    VWPolyLine fLastCutLine;
    double fProfileBand = 0;
    bool fRegenerate = false;
};
