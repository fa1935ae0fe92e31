#pragma once
// The worktop part layout: every selected worktop becomes flat NC workpiece drawings on the layer
// "Worktop-Parts", deleted and made anew on each run, from which the NC export writes its programs.
// One object serves one run.

#include <memory>
#include <vector>

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class LWWorktopEdges;

// Side values of a side drawing.
constexpr int kWorktopLowerSide = 0;
constexpr int kWorktopUpperSide = 1;
// Gap between the side drawings of a worktop and between the rows of two worktops.
constexpr double kWorktopLayoutGap = 250.0;

class LWWorktopDimension {
public:
    LWWorktopDimension();
    virtual ~LWWorktopDimension();
    LWWorktopDimension(const LWWorktopDimension&) = delete;
    LWWorktopDimension& operator=(const LWWorktopDimension&) = delete;

    // With the settings dialog: objects on the part layer are refused first; OK starts the layout.
    void RunPartLayout(const VWObjectList& selection);
    void RunPartLayout();
    // Without dialog, after ReadSettings; nothing happens unless the selection holds a worktop.
    void CreatePartLayout(const VWObjectList& selection, MCObjectHandle layer);
    void ReadSettings();
    void PreparePartLayer(MCObjectHandle layer);
    void LayoutSelection(const VWObjectList& selection);
    static TXString GetPartLayerName();
    // The stop position of a side for a part-origin name ("1" to "4").
    static TXString StopPosition(const TXString& partOrigin, int side);
    // The turn of a sawn worktop's piece: 180 minus the direction of the first front segment one of its
    // edges (the closing one too) lies on, from the segment's second vertex to its first as the layout
    // angle is taken; 0 for a piece with no edge on the front, so that each piece keeps its own angle.
    static double PieceAngle(const VWPolyLine& frontEdge, const VWPolyLine& piece);
    // The stop position of a piece turned by a on the side; other angles and texts leave it.
    static TXString TurnedStopPosition(const TXString& stop, double a, int side);
    // A joint's cut runs with the tool on the left when the point 150 right of the middle of its chord
    // (first to last vertex of the path as placed) lies inside the piece, else on the right.
    static TXString CountertopCutCorrection(const VWPolyLine& path, const VWPolyLine& piece);
    // Whether an object of the selection lies on the part layer.
    static bool SelectionOnPartLayer(const VWObjectList& selection);
    // Whether the accessories' template objects hold machinings for the upper or the lower side; an entry
    // whose template is not in the drawing holds none.
    static bool UpperSideHasMachinings(const WorktopAccessoryEntries& entries, bool fromBelow);
    static bool LowerSideHasMachinings(const WorktopAccessoryEntries& entries, bool fromBelow);

    bool MachiningsFromBelow() const { return fMachiningsFromBelow; }
    double GetLayerScale() const { return fLayerScale; }
    bool StopsAtFront() const { return fStopAtFront; }
    MCObjectHandle GetPartLayer() const { return fPartLayer; }

private:
    void LayoutWorktop(const VWObjectHandle& object);
    void DrawSide(const VWObjectHandle& object, int side, bool drawnFirst);
    void MakeWorkpiece(const VWObjectHandle& object, const VWPolyLine& outline, int side, MCObjectHandle group);
    void SetWorkpieceParameters(const VWObjectHandle& object, MCObjectHandle workpiece, int side) const;
    void PlaceSide(MCObjectHandle group, bool drawnFirst);
    void ReadPieces(const VWObjectHandle& object);
    void AddAccessoryMachinings(const VWObjectHandle& object, int side, MCObjectHandle group);
    void CopyTemplateContours(const std::vector<MCObjectHandle>& members, const WorktopAccessoryEntry& entry,
                              int side, double t, MCObjectHandle accessory) const;
    bool CopyTemplateDrillings(const std::vector<MCObjectHandle>& members, const WorktopAccessoryEntry& entry,
                               int side, double t, MCObjectHandle accessory) const;
    void CopyTemplateDados(const std::vector<MCObjectHandle>& members, const WorktopAccessoryEntry& entry,
                           MCObjectHandle accessory) const;
    void ApplyDrillingClass(MCObjectHandle object) const;
    void MakePieceWorkpieces(const VWObjectHandle& object, int side, MCObjectHandle group);
    bool LastCutAlongOutline() const;
    bool IsJointCornerBox(const VWPolyLine& piece) const;
    void SplitIntoPieces(MCObjectHandle group, int side) const;
    VWPolyLine PieceInDrawing(const VWPolyLine& piece, int side) const;
    void AddJointContours(int side, MCObjectHandle group) const;
    void SetJointContourParameters(const VWObjectHandle& object, MCObjectHandle group) const;
    static VWPolyLine PlacedPath(MCObjectHandle object);
    static VWPolyLine DadoBox(MCObjectHandle dado);
    void TurnPieces(MCObjectHandle group, int side) const;
    void ArrangePieces(MCObjectHandle group);

    bool fLegacyNames = false;
    bool fLegacyContours = false;
    bool fMachiningsFromBelow = true;
    double fXOffset = 0;
    double fRowOffset = 0;
    double fLastWorkpieceWidth = 0;
    double fLastWorkpieceHeight = 0;
    double fLastSideHeight = 0;
    MCObjectHandle fPartLayer = nullptr;
    MCObjectHandle fPreviousLayer = nullptr;
    WorldPt3 fRotationCentre;
    bool fShowAngles = false;
    bool fDimensionInside = false;
    bool fStopAtFront = true;
    bool fDimensionDrillings = false;
    TXString fPartOrigin;
    TXString fMeasureClass;
    TXString fDimensionClass;
    TXString fDrillingClass;
    TXString fFittingClass;
    TXString fFittingPositionClass;
    double fLayerScale = 10.0;
    std::unique_ptr<LWWorktopEdges> fEdges;
    double fLayoutAngle = 0;
    WorldRect fFirstSideBounds;
    bool fHasSawCuts = false;
    VWPolyLine fLastCutLine;
    WorldPt fJointCornerBox[4];
    VWPolyLineList fPieceOutlines;
    VWPolyLineList fJointZones;
    VWPolyLineList fJointArcs;
    std::vector<double> fUpperAngles;
    std::vector<double> fLowerAngles;
};

// The derive-parts command's entry: reads the settings and lays out the selection's worktops.
void RunWorktopPartLayout(const VWObjectList& selection, MCObjectHandle layer);
// Fills the derive-parts command's worktop slot with RunWorktopPartLayout.
void RegisterWorktopPartLayout();
