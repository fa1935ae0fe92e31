#pragma once
// Creators of NC plug-in objects: each names its object type (current English name, or the older
// localised one under the legacy flag), creates the object at a point or along a path and writes its
// parameters by name. A parameter the type does not have, or a write before the object exists, does
// nothing. Destroying a creator leaves its object in the drawing.

#include <cstdint>

#include "hostobjects/PIOBase.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class MeasureBoard;

// The offset by which the current workpiece object was moved into place; creators add it to the points
// of the objects they place.
extern WorldPt WorkpiecePlacement;

// The number of NC objects created since the last reset (shown by the measurement's progress window).
int32_t GetCreatedNCObjectCount();
void ResetCreatedNCObjectCount();

class PIOHandler : public PIOBaseHandler {
public:
    explicit PIOHandler(bool legacy);
    PIOHandler(MCObjectHandle object, bool legacy);
    ~PIOHandler() override = default;

    virtual bool SetDimensionDistance(double value) { return SetReal("AbstandY", value); }

    void SetTypeName(const char* name) { fTypeName = name; }
    const TXString& GetTypeName() const { return fTypeName; }
    // The record format of the type; null when the host has no such type.
    MCObjectHandle LookupFormat();
    bool IsLegacy() const { return fLegacy; }
    void SetInsertionPoint(const WorldPt& p) { fInsertionPoint = p; }
    void SetRotationAngle(double degrees) { fAngle = degrees; }

    // At the insertion point plus WorkpiecePlacement; binds the handler; null when the host refuses.
    MCObjectHandle Create();
    // Along the path polygon (kept as the object's path); null when the host refuses.
    MCObjectHandle CreateAlongPath(MCObjectHandle path);
    void DeleteObject();

    void SetClassName(const TXString& name);
    void SetDimensionClass(const TXString& name);
    void SetDimensionXYClass(const TXString& name);
    void SetDimensionNone() { SetText("Bemassung", fLegacy ? "Keine" : "None"); }
    void SetDimensionInside() { SetText("Bemassung", fLegacy ? "Innen" : "Inside"); }
    void SetDimensioned(bool inside) { inside ? SetDimensionInside() : SetDimensionNone(); }
    void SetStopSymbolCustom();
    void SetStopSymbolNone();
    void SetIgnore3D(bool v) { SetBool("Ignore3D", v); }
    void SetIgnoreArticleNumber(bool v) { SetBool("IgnoreArtikelNr", v); }
    void SetArticleNumber(const TXString& v) { SetText("ArtikelNr", v); }
    void SetRotationZ(double v);
    void SetDrillDepth(double v) { SetReal("BohrTiefe", v); }
    void SetLineLength(double v) { SetReal("LineLength", v); }
    void SetBoxWidth(double v) { SetReal("BoxWidth", v); }
    // "LineLength"/"BoxWidth" under the legacy flag, else "ControlPoint01X"/"ControlPoint01Y" negated.
    void SetControlPoint(double x, double y);
    void SetWidth(double v) { SetReal("Breite", v); }
    void SetDepth(double v) { SetReal("Tiefe", v); }
    void SetAngle(double v) { SetReal("Winkel", v); }
    void SetStoppedAtStart(bool v) { SetBool("EingesetztStart", v); }
    void SetStoppedAtEnd(bool v) { SetBool("EingesetztEnde", v); }
    void SetShowDistanceX(bool v) { SetBool(fLegacy ? "AbstandXBemassung" : "AbstandXEinblenden", v); }
    void SetDistanceX(double v) { SetReal(fLegacy ? "BemassungXAbstand" : "AbstandX", v); }
    void SetShowDistanceY(bool v) { SetBool("AbstandYEinblenden", v); }
    // "VerbinderArt": "Double" or "Single" ("Doppelzapfen", "Einzelzapfen" under the legacy flag).
    void SetConnectorKind(bool twin);
    // "BolzenPosition" from a direction number 1 left, 2 right, 3 top, 4 bottom; others write nothing.
    void SetBoltPosition(int direction);
    // The object's y dimension takes the board's next running offset: the lower one (then lowered by
    // 2 x textSize) when the point lies in the board's first half (boardLength > twiceX), else the upper.
    static void PlaceYDimension(PIOHandler& object, MeasureBoard& board, double twiceX, double boardLength,
                                double textSize);
    // The fitting kind as the object's "Typ" text.
    void SetFittingType(int kind);
    static TXString FittingTypeText(int kind, bool legacy);

protected:
    TXString fTypeName;
    WorldPt fInsertionPoint;
    WorldPt fSecondPoint;
    double fAngle = 0;
    bool fLegacy = false;
};

// Each creator names its type by the legacy flag and looks its format up.
class PIOCreateBohrungAnkoernung : public PIOHandler {
public:
    // A centre punch when forced, or for diameter 5 and depth 0, or diameter 0 and depth 0.5.
    PIOCreateBohrungAnkoernung(const WorldPt& at, double diameter, double depth, bool forcePunch, bool legacy);
    bool IsCentrePunch() const { return fPunch; }
    // False (and nothing written) for a drilling with zero diameter and depth: the caller deletes it.
    bool Setup(const TXString& article, double drillAngle, double positionZ, int direction, bool dimensioned,
               double rotationZ, int typeCode, bool ignore3D);

private:
    double fDiameter;
    double fDepth;
    bool fPunch;
};

class PIOCreateVerbinderBohrung : public PIOHandler {
public:
    PIOCreateVerbinderBohrung(const WorldPt& at, bool legacy, double angle);
};
class PIOCreateTopfBohrung : public PIOHandler {
public:
    PIOCreateTopfBohrung(const WorldPt& at, bool legacy);
};
class PIOCreateBohrbild : public PIOHandler {
public:
    PIOCreateBohrbild(const WorldPt& at, bool legacy, double angle);
};
class PIOCreateLochreihe : public PIOHandler {
public:
    PIOCreateLochreihe(const WorldPt& at, bool legacy, double angle);
};
class PIOCreateAusklinkung : public PIOHandler {
public:
    PIOCreateAusklinkung(const WorldPt& at, bool legacy);
};
// Rabbets, mitres and chamfers are always made as the older types.
class PIOCreateFalz : public PIOHandler {
public:
    PIOCreateFalz();
};
class PIOCreateGehrung : public PIOHandler {
public:
    PIOCreateGehrung();
    void SetMirrorLength(bool v) { SetBool("LaengeSpiegeln", v); }
};
class PIOCreateFase : public PIOHandler {
public:
    PIOCreateFase();
};
class PIOCreateNut : public PIOHandler {
public:
    explicit PIOCreateNut(bool legacy);
    void SetDistance(double v) { SetReal("Abstand", v); }
};
class PIOCreateNutHorizontal : public PIOHandler {
public:
    explicit PIOCreateNutHorizontal(bool legacy);
    void SetEdgeDistance(double v) { SetReal("AbstandVomRand", v); }
};
class PIOCreatePositionsRahmen : public PIOHandler {
public:
    explicit PIOCreatePositionsRahmen(bool legacy);
};
class PIOCreateNCMakro : public PIOHandler {
public:
    PIOCreateNCMakro(const WorldPt& at, bool legacy);
    void SetMacroName(const TXString& v) { SetText("NameMakro", v); }
};

class PIOCreateWerkStueck : public PIOHandler {
public:
    // A new workpiece, made from an outline polygon with CreateAlongPath.
    explicit PIOCreateWerkStueck(bool legacy);
    // A handle on an existing workpiece object.
    PIOCreateWerkStueck(MCObjectHandle object, bool legacy);

    void SetPosition(const TXString& v) { SetText("Position", v); }
    void SetOrder(const TXString& v) { SetText("Auftrag", v); }
    void SetThickness(double v) { SetReal("Staerke", v); }
    void SetGrainAcross(bool v) { SetBool("MaserrichtungQuer", v); }
    void SetFormatted(bool v) { SetBool("Formatiert", v); }
    void SetFormattedSeparately(bool v) { SetBool("GetrenntFormatiert", v); }
    void SetAllowanceX(double v) { SetReal("ZugabeX", v); }
    void SetAllowanceY(double v) { SetReal("ZugabeY", v); }
    void SetJointing(bool v) { SetBool("Jointing", v); }
    void SetJointingAdd(double v) { SetReal("JointingAdd", v); }
    void SetRoutingMainSide(bool v) { SetBool("RoutingMainSide", v); }
    void SetBackFinished(bool v) { SetBool("RueckseiteFertig", v); }
    // Edge 1 to 4 in record order.
    void SetEdgeThickness(int edge, double v);
    // 'L', 'R', 'O' or 'U'.
    void SetSideEdge(char side, const TXString& article, double thickness);
    void SetPartName(const TXString& v) { SetText("BauteilName", v); }
    void SetMaterial(const TXString& v) { SetText("BauteilMaterial", v); }
    void SetCoveringInside(const TXString& v) { SetText("ArtNrBelagInnen", v); }
    void SetCoveringOutside(const TXString& v) { SetText("ArtNrBelagAussen", v); }
    // Laminate 1 to 3.
    void SetLaminate(int i, const TXString& v);
    void SetRemark(const TXString& v) { SetText("Bemerkung", v); }
    void SetObjectId(const TXString& v) { SetText("ObjektID", v); }
    void SetCount(int32_t v) { SetLong("Anzahl", v); }
    void SetUnitId(const TXString& v) { SetText("UnitID", v); }
    void SetPartId(const TXString& v) { SetText("PartID", v); }
    void SetUsedPartOrigin(const TXString& v) { SetText("UsedPartOrigin", v); }
    // "AnschlagPosition" and "PosSymbol", then the custom stop symbol.
    void SetPartOrigin(char corner);
    void SetOutputName(const TXString& v) { SetText("BauteilNameAusgabe", v); }
    void SetBothSides(bool v) { SetBool("Beidseitig", v); }
    // The label drawn with the workpiece and how it is shown.
    void SetLabel(const TXString& v) { SetText("BezeichnungWS", v); }
    TXString GetLabel() const { return GetText("BezeichnungWS"); }
    void SetLabelDistance(double v) { SetReal("BezeichnungAbstand", v); }
    void SetLabelShown(bool v) { SetBool("BezeichnungEinblende", v); }
    void SetAngleShown(bool v) { SetBool("WinkelEinblenden", v); }
    void SetAngleDistance(double v) { SetReal("WinkelAbstand", v); }
    void SetDimensionType(bool inside);
    void SetDimensionLineDistance(double v) { SetReal("BemassungAbstand", v); }
};

// Registers the NC object types the measurement creates (both name sets) with their parameters, without
// drawing of their own, so that creation and parameter writes work. Types already there stay.
void RegisterNCObjectTypes();
