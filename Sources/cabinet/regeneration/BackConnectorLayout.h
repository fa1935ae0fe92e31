#pragma once
// The connectors, cover caps, bolts, sockets and dowels along the edges of the back panel and the two
// nailers, with their machining records on the back's parts. One object per regeneration run.

#include <cstdint>
#include <map>
#include <string>

#include "bodies/EdgeLine3D.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CADObject;
class CabinetUnit;
class FittingRecord;

// A placed connector symbol, or a 3-D locus at `at` in its place when asked, put into the connectors' class
// (looked up once into `classIndex`); nullptr when nothing was placed.
MCObjectHandle FinishConnectorSymbol(MCObjectHandle placed, const WorldPt3& at, bool locusWhenMissing,
                                     int32_t& classIndex);

class BackConnectorLayout {
public:
    explicit BackConnectorLayout(CabinetUnit* unit) : fUnit(unit) {}

    // All edges of the back panel ('n', 'o', 't', 'b'), the top nailer ('n', 'o', 't') and the bottom
    // nailer ('n', 'o', 'b'); placed objects go into the group.
    void Run(const CADObject& group);

    // Exposed for checks of the edge geometry.
    double GetSlopeFactor(char side) const;
    WorldPt GetObliqueOffset(char side, double value) const;
    struct Tilt {
        double p = 0, q = 0, r = 0, o = 0;
    };
    Tilt TiltAdjust(char side, double x, WorldPt3& v) const;
    void SetEdgeVectors(const WorldPt3& a, const WorldPt3& b, const WorldPt3& c) { fA = a; fB = b; fC = c; }
    void SetRotationMode(int mode) { fRotationMode = mode; }
    void SetEdgeValues(double partThickness, double carcassThickness, int16_t jointMode, double edgeInset,
                       char letter)
    {
        fPartThickness = partThickness;
        fCarcassThickness = carcassThickness;
        fJointMode = jointMode;
        fEdgeInset = edgeInset;
        fLetter = letter;
    }

private:
    void LayoutPart(int32_t componentId, int16_t partKind, const char* sides);
    bool PrepareSide(char side);
    bool PrepareEdge(char side);
    void GetFirstAndLast(FittingRecord& record, double& first, double& last) const;
    void LayoutConnectors(char side);
    void LayoutDowels(char side);
    // The point at that distance along the edge with its vectors; false when it lies beyond the edge or
    // its transform would not be finite.
    bool PointAt(double distance, WorldPt3& p);
    void ConnectorFaceOrRebate(char side, TransformMatrix& m1, TransformMatrix& m2) const;
    void ConnectorFreeStanding(char side, TransformMatrix& m1, TransformMatrix& m2) const;
    void DowelFaceOrRebate(char side, TransformMatrix& m1, TransformMatrix& m2) const;
    void DowelFreeStanding(char side, TransformMatrix& m1, TransformMatrix& m2) const;
    MCObjectHandle Place(const TXString& name, const TransformMatrix& m, bool locusWhenMissing);
    // The symbol definition of a name, brought in from the connector library once per run.
    MCObjectHandle Definition(const TXString& name);
    MCObjectHandle PartObject() const;
    double BoltValue(int offset) const;

    CabinetUnit* fUnit;
    MCObjectHandle fGroup = nullptr;
    EdgeLine3D fEdge;
    FittingRecord* fConnector = nullptr;
    FittingRecord* fDowel = nullptr;
    FittingRecord* fBolt = nullptr;
    FittingRecord* fSocket = nullptr;
    FittingRecord* fCap = nullptr;
    TXString fConnectorName, fDowelName, fBoltName, fSocketName, fCapName;
    WorldPt3 fD, fA, fB, fC;
    double fStart = 0, fLength = 0;
    double fPartThickness = 0, fCarcassThickness = 0, fEdgeInset = 0, fZ = 0;
    int16_t fJointMode = 0;
    char fLetter = 'i';
    int fRotationMode = 0;
    bool fCentrePins = true;
    int32_t fComponentId = -5;
    int16_t fPartKind = 8;
    int32_t fClassIndex = 0;
    std::map<std::string, MCObjectHandle> fDefinitions;
};
