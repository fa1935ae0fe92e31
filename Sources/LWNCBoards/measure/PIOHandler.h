#pragma once
// Creators of NC plug-in objects: each names its object type (current English name, or the older
// localised one under the legacy flag), creates the object at a point or along a path and writes its
// parameters by name. A parameter the type does not have, or a write before the object exists, does
// nothing. Destroying a creator leaves its object in the drawing.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// The offset by which the current workpiece object was moved into place; creators add it to the points
// of the objects they place.
extern WorldPt WorkpiecePlacement;

// The number of NC objects created since the last reset (shown by the measurement's progress window).
int32_t GetCreatedNCObjectCount();
void ResetCreatedNCObjectCount();

class PIOBaseHandler {
public:
    PIOBaseHandler() = default;
    explicit PIOBaseHandler(MCObjectHandle object);
    virtual ~PIOBaseHandler() = default;

    MCObjectHandle GetObject() const { return fObject; }
    bool IsValid() const { return fRecord != nullptr; }
    void ResetObject();

    bool SetRealParameter(const char* name, double value);
    void SetBooleanParameter(const char* name, bool value);
    void SetLongParameter(const char* name, int32_t value);
    void SetStringParameter(const char* name, const TXString& value);

protected:
    void Bind(MCObjectHandle object);
    int16_t FieldIndex(const char* name) const;

    MCObjectHandle fObject = nullptr;
    MCObjectHandle fRecord = nullptr;
};

class PIOHandler : public PIOBaseHandler {
public:
    explicit PIOHandler(bool legacy);
    PIOHandler(MCObjectHandle object, bool legacy);
    ~PIOHandler() override = default;

    virtual bool SetDimensionDistance(double value) { return SetRealParameter("AbstandY", value); }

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
    void SetDimensionNone() { SetStringParameter("Bemassung", fLegacy ? "Keine" : "None"); }
    void SetDimensionInside() { SetStringParameter("Bemassung", fLegacy ? "Innen" : "Inside"); }
    void SetDimensioned(bool inside) { inside ? SetDimensionInside() : SetDimensionNone(); }
    void SetStopSymbolCustom();
    void SetIgnore3D(bool v) { SetBooleanParameter("Ignore3D", v); }
    void SetIgnoreArticleNumber(bool v) { SetBooleanParameter("IgnoreArtikelNr", v); }
    void SetArticleNumber(const TXString& v) { SetStringParameter("ArtikelNr", v); }
    void SetRotationZ(double v);
    void SetDrillDepth(double v) { SetRealParameter("BohrTiefe", v); }
    void SetLineLength(double v) { SetRealParameter("LineLength", v); }
    void SetBoxWidth(double v) { SetRealParameter("BoxWidth", v); }
    // "LineLength"/"BoxWidth" under the legacy flag, else "ControlPoint01X"/"ControlPoint01Y" negated.
    void SetControlPoint(double x, double y);
    void SetWidth(double v) { SetRealParameter("Breite", v); }
    void SetDepth(double v) { SetRealParameter("Tiefe", v); }
    void SetAngle(double v) { SetRealParameter("Winkel", v); }
    void SetStoppedAtStart(bool v) { SetBooleanParameter("EingesetztStart", v); }
    void SetStoppedAtEnd(bool v) { SetBooleanParameter("EingesetztEnde", v); }
    void SetShowDistanceX(bool v) { SetBooleanParameter(fLegacy ? "AbstandXBemassung" : "AbstandXEinblenden", v); }
    void SetDistanceX(double v) { SetRealParameter(fLegacy ? "BemassungXAbstand" : "AbstandX", v); }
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
    void SetMirrorLength(bool v) { SetBooleanParameter("LaengeSpiegeln", v); }
};
class PIOCreateFase : public PIOHandler {
public:
    PIOCreateFase();
};
class PIOCreateNut : public PIOHandler {
public:
    explicit PIOCreateNut(bool legacy);
    void SetDistance(double v) { SetRealParameter("Abstand", v); }
};
class PIOCreateNutHorizontal : public PIOHandler {
public:
    explicit PIOCreateNutHorizontal(bool legacy);
    void SetEdgeDistance(double v) { SetRealParameter("AbstandVomRand", v); }
};
class PIOCreatePositionsRahmen : public PIOHandler {
public:
    explicit PIOCreatePositionsRahmen(bool legacy);
};
class PIOCreateNCMakro : public PIOHandler {
public:
    PIOCreateNCMakro(const WorldPt& at, bool legacy);
    void SetMacroName(const TXString& v) { SetStringParameter("NameMakro", v); }
};

class PIOCreateWerkStueck : public PIOHandler {
public:
    // A new workpiece, made from an outline polygon with CreateAlongPath.
    explicit PIOCreateWerkStueck(bool legacy);
    // A handle on an existing workpiece object.
    PIOCreateWerkStueck(MCObjectHandle object, bool legacy);

    void SetPosition(const TXString& v) { SetStringParameter("Position", v); }
    void SetOrder(const TXString& v) { SetStringParameter("Auftrag", v); }
    void SetThickness(double v) { SetRealParameter("Staerke", v); }
    void SetGrainAcross(bool v) { SetBooleanParameter("MaserrichtungQuer", v); }
    void SetFormatted(bool v) { SetBooleanParameter("Formatiert", v); }
    void SetFormattedSeparately(bool v) { SetBooleanParameter("GetrenntFormatiert", v); }
    void SetAllowanceX(double v) { SetRealParameter("ZugabeX", v); }
    void SetAllowanceY(double v) { SetRealParameter("ZugabeY", v); }
    void SetJointing(bool v) { SetBooleanParameter("Jointing", v); }
    void SetJointingAdd(double v) { SetRealParameter("JointingAdd", v); }
    void SetRoutingMainSide(bool v) { SetBooleanParameter("RoutingMainSide", v); }
    void SetBackFinished(bool v) { SetBooleanParameter("RueckseiteFertig", v); }
    // Edge 1 to 4 in record order.
    void SetEdgeThickness(int edge, double v);
    // 'L', 'R', 'O' or 'U'.
    void SetSideEdge(char side, const TXString& article, double thickness);
    void SetPartName(const TXString& v) { SetStringParameter("BauteilName", v); }
    void SetMaterial(const TXString& v) { SetStringParameter("BauteilMaterial", v); }
    void SetCoveringInside(const TXString& v) { SetStringParameter("ArtNrBelagInnen", v); }
    void SetCoveringOutside(const TXString& v) { SetStringParameter("ArtNrBelagAussen", v); }
    // Laminate 1 to 3.
    void SetLaminate(int i, const TXString& v);
    void SetRemark(const TXString& v) { SetStringParameter("Bemerkung", v); }
    void SetObjectId(const TXString& v) { SetStringParameter("ObjektID", v); }
    void SetCount(int32_t v) { SetLongParameter("Anzahl", v); }
    void SetUnitId(const TXString& v) { SetStringParameter("UnitID", v); }
    void SetPartId(const TXString& v) { SetStringParameter("PartID", v); }
    void SetUsedPartOrigin(const TXString& v) { SetStringParameter("UsedPartOrigin", v); }
    // "AnschlagPosition" and "PosSymbol", then the custom stop symbol.
    void SetPartOrigin(char corner);
    void SetOutputName(const TXString& v) { SetStringParameter("BauteilNameAusgabe", v); }
    void SetBothSides(bool v) { SetBooleanParameter("Beidseitig", v); }
};

// Registers the NC object types the measurement creates (both name sets) with their parameters, without
// drawing of their own, so that creation and parameter writes work. Types already there stay.
void RegisterNCObjectTypes();
