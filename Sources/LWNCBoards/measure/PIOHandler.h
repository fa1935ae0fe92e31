#pragma once
// Creators of NC plug-in objects: each names its object type (current English name, or the older
// localised one under the legacy flag), creates the object at a point or along a path and writes its
// parameters by name. A parameter the type does not have, or a write before the object exists, does
// nothing. Destroying a creator leaves its object in the drawing.

#include <cstdint>

#include "hostobjects/pio/PIOBase.h"
#include "LWNCBoards/machinings/NCPolyLineParameters.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class MeasureBoard;
class PIOCountertopDrilling;
class PIOLinienWerkzeugBase;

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
    // Any type by name, at a point with a rotation; current names.
    PIOHandler(const TXString& typeName, const WorldPt& at, double rotation);
    ~PIOHandler() override = default;

    // The y distance of the object's dimension; each kind keeps it in its own field.
    virtual bool SetDimensionDistanceY(double value) { return SetReal("AbstandY", value); }

    void SetTypeName(const char* name) { fTypeName = name; }
    const TXString& GetTypeName() const { return fTypeName; }
    // The record format of the type; null when the host has no such type. The host keeps one format per
    // name, so the three lookup options find the same one.
    MCObjectHandle LookupFormat(int16_t option = 0);
    bool IsLegacy() const { return fLegacy; }
    void SetInsertionPoint(const WorldPt& p) { fInsertionPoint = p; }
    void SetRotationAngle(double degrees) { fAngle = degrees; }

    // At the insertion point plus WorkpiecePlacement; binds the handler; null when the host refuses.
    MCObjectHandle Create();
    // Along the path polygon (kept as the object's path); null when the host refuses.
    MCObjectHandle CreateAlongPath(MCObjectHandle path);
    // A locus at the insertion point (plus WorkpiecePlacement), bound; not counted as an NC object.
    MCObjectHandle CreateLocus();
    void DeleteObject();

    void SetClassName(const TXString& name);
    void SetDimensionClass(const TXString& name);
    void SetDimensionXYClass(const TXString& name);
    void SetDimensionNone() { SetText("Bemassung", fLegacy ? "Keine" : "None"); }
    void SetDimensionInside() { SetText("Bemassung", fLegacy ? "Innen" : "Inside"); }
    void SetDimensioned(bool inside) { inside ? SetDimensionInside() : SetDimensionNone(); }
    void SetDimensionOutside() { SetText("Bemassung", fLegacy ? "Aussen" : "Outside"); }
    void SetStopSymbolCustom();
    void SetStopSymbolStandard() { SetText("AnschlagSymbolTyp", "Standard"); }
    void SetStopSymbolNone();
    // "TypBemassung": chain or baseline dimension, or none (string-table texts under the legacy flag).
    void SetChainDimensionType(bool on);
    void SetBaselineDimensionType(bool on);
    // "HorizontalSide": 0 right, 1 left; other codes write nothing.
    void SetHorizontalSide(int code);
    // "Kante": 0 up, 1 middle (nothing for legacy objects), 2 down; other codes write nothing.
    void SetEdge(int code);
    // "TDuebelPosition" from a German side word: legacy objects take it as given, current ones the English
    // word ("Rechts", "Links", "Oben", "Unten", any case), and nothing for another word.
    void SetDowelPosition(const TXString& german);
    // "BoxWidth" for legacy objects; current ones have no such field.
    void SetWidthOnly(double w);
    // "BemassungUrsprungX/Y" for legacy objects, "ControlPoint01X/Y" for current ones.
    void SetDimensionOrigin(double x, double y);
    // Positions only the legacy objects keep.
    void SetDrillingPosition(const TXString& v);
    void SetHingePosition(const TXString& v);
    void SetConnectorPosition(const TXString& v);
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
    void SetShowDistanceY(bool v) { SetBool(fLegacy ? "AbstandYBemassung" : "AbstandYEinblenden", v); }
    // "VerbinderArt": "Double" or "Single" ("Doppelzapfen", "Einzelzapfen" under the legacy flag).
    void SetConnectorKind(bool twin);
    // "BolzenPosition" from a direction number 1 left, 2 right, 3 top, 4 bottom; others write nothing.
    void SetBoltPosition(int direction);
    // The object's y dimension takes the board's next running offset: the lower one (then lowered by
    // 2 x step) when b > a (the point lies in the board's first half for a = twice x, b = the length),
    // else the upper one (then raised by 2 x step).
    void StaggerDimensionDistance(MeasureBoard& board, double a, double b, double step);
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

// The class and dimension classes of a measured drilling, and its 3-D switch.
struct DrillingMeasureSettings {
    TXString className;
    TXString dimensionClass;
    TXString dimensionXYClass;
    bool ignore3D = false;
};

// Settings that only carry the 3-D switch: the measurement sets the classes itself.
inline DrillingMeasureSettings Only3D(bool ignore3D) { return {{}, {}, {}, ignore3D}; }

// Each creator names its type by the legacy flag and looks its format up.
class PIOCreateBohrungAnkoernung : public PIOHandler {
public:
    // A centre punch when forced, or for diameter 5 and depth 0, or diameter 0 and depth 0.5. The offset
    // is the drilling's place from its reference corner; the object is made at (0, offset y / 2).
    PIOCreateBohrungAnkoernung(const WorldPt& offset, double diameter, double depth, bool forcePunch, bool legacy);
    bool IsCentrePunch() const { return fPunch; }
    // Moves the object to the offset and writes its parameters. False for a drilling with zero diameter
    // and depth that is no centre punch: the caller deletes it.
    bool SetDrillingParameters(const TXString& article, double drillAngle, double positionZ, int direction,
                               bool inside, double rotationZ, int typeCode, const DrillingMeasureSettings* settings);
    bool SetDrillingParameters(const TXString& article, double drillAngle, double positionZ, int direction,
                               bool inside, double rotationZ, int typeCode, const DrillingMeasureSettings& settings)
    {
        return SetDrillingParameters(article, drillAngle, positionZ, direction, inside, rotationZ, typeCode, &settings);
    }
    // "BohrRichtung" / "BolzenPosition" text of a direction code 1 to 4; empty for others.
    static TXString DirectionText(int direction, bool legacy);

private:
    double fDiameter;
    double fDepth;
    bool fPunch;
};

// A plain drilling: at (0, offset y / 2) with the given rotation, or at the origin.
class PIOCreateBohrung : public PIOHandler {
public:
    PIOCreateBohrung(const WorldPt& offset, double rotation, bool legacy);
    explicit PIOCreateBohrung(bool legacy);
    bool SetDimensionDistanceY(double value) override { return SetReal("AbstandY", value); }
    void SetDiameter(double v) { SetReal("Durchmesser", v); }
    void SetPositionZ(double v) { SetReal("PositionZ", v); }
    void SetDrillAngle(double v) { SetReal("BohrWinkel", v); }
    void SetDirection(const TXString& v) { SetText("BohrRichtung", v); }
    void SetType(const TXString& v) { SetText("Typ", v); }
    // Diameter and depth of a countertop drilling object, and a zero length and width pair.
    void SetFromCountertopDrilling(const PIOCountertopDrilling& drilling);
};

class PIOCreateVerbinderBohrung : public PIOHandler {
public:
    PIOCreateVerbinderBohrung(const WorldPt& at, bool legacy, double angle);
    bool SetDimensionDistanceY(double value) override
    {
        return SetReal(fLegacy ? "BemassungYAbstand" : "AbstandY", value);
    }
};
class PIOCreateTopfBohrung : public PIOHandler {
public:
    PIOCreateTopfBohrung(const WorldPt& at, bool legacy);
    bool SetDimensionDistanceY(double value) override { return SetReal("BemassungYAbstand", value); }
};
class PIOCreateBohrbild : public PIOHandler {
public:
    PIOCreateBohrbild(const WorldPt& at, bool legacy, double angle);
};
class PIOCreateLochreihe : public PIOHandler {
public:
    PIOCreateLochreihe(const WorldPt& at, bool legacy, double angle);
    bool SetDimensionDistanceY(double value) override { return fLegacy && SetReal("BemassungYAbstand", value); }
};
class PIOCreateSaegen : public PIOHandler {
public:
    PIOCreateSaegen(const WorldPt& at, double angle, bool legacy);
};
class PIOCreateLocus : public PIOHandler {
public:
    explicit PIOCreateLocus(const WorldPt& at);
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
    // Width and length of a line-tool object.
    void SetFromLineTool(const PIOLinienWerkzeugBase& tool);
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

// An NC contour made along a path, or a handle on an existing one.
class PIOCreateKonturzug : public PIOHandler {
public:
    explicit PIOCreateKonturzug(bool legacy);
    PIOCreateKonturzug(MCObjectHandle object, bool legacy);
    // The block's approach, departure, sequence, width, depths, infeed and radius compensation, in the
    // legacy or the current wording.
    void SetContourParameters(const NCPolyLineParameters& p);
    // The "Radiuskorrektur" text as stored.
    TXString GetRadiuskorrektur() const { return GetText("Radiuskorrektur"); }
};

// Registers the NC object types the measurement creates (both name sets) with their parameters, without
// drawing of their own, so that creation and parameter writes work. Types already there stay.
void RegisterNCObjectTypes();
