/*
 * Creates plug-in objects for NC machinings in the host's drawing, fills their record fields, and
 * registers the types they are made from. A creator's constructor picks a type name, mostly by the
 * legacy flag, and often an insertion point; Create or CreateAlongPath then makes the object and
 * binds it, after which the setters write its fields by name. The flag also selects the words and
 * fields the setters use, so it has to match the type. Two globals are shared: the placement added
 * to insertion points and the count of created objects. RegisterNCObjectTypes turns the field
 * tables into host types and connects the drawn kinds to their handlers.
 */
#include "LWNCBoards/measure/PIOHandler.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "LWNCBoards/draw/NCBoxObjects.h"
#include "LWNCBoards/draw/NCCenterPunchObject.h"
#include "LWNCBoards/draw/NCConcealedHingeObject.h"
#include "LWNCBoards/draw/NCConnectorObject.h"
#include "LWNCBoards/draw/NCContourObject.h"
#include "LWNCBoards/draw/NCDrillingObject.h"
#include "LWNCBoards/draw/NCDrillingPatternObject.h"
#include "LWNCBoards/draw/NCGridDrillingObject.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "LWNCBoards/draw/NCLineToolObjects.h"
#include "LWNCBoards/draw/NCCountertopDrillingObject.h"
#include "LWNCBoards/draw/NCCutOutObject.h"
#include "LWNCBoards/draw/NCStripObjects.h"
#include "LWNCBoards/draw/NCWorkpieceObjects.h"
#include "LWNCBoards/machinings/PIODrillings.h"
#include "LWNCBoards/machinings/PIOPathTools.h"
#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/TXStringArray.h"

// Shared offset that Create and CreateLocus add to the insertion point: with a placement of (1000,
// 200) an insertion point of (0, 50) ends up at (1000, 250). CreateAlongPath does not use it.
WorldPt WorkpiecePlacement(0, 0);

namespace {

// Raised by Create and CreateAlongPath after a success. A locus is not counted, and DeleteObject
// does not lower it, so it tells how many objects were made since the last reset, not how many
// still exist.
int32_t gCreatedCount = 0;

// Legacy type names and values of the string table.
enum : int16_t {
    // These are indices into the kListKindNames string list, not texts; Legacy() turns them into
    // names. Some kinds own two older names: a drilling is registered under both 21955 and 21954,
    // a dado under both 21984 and 21975.
    kLegacyCenterPunch = 21951, kLegacyCutOut = 21952, kLegacyDrillingPattern = 21953, kLegacyDrilling = 21955,
    kLegacyUserDefined = 21956, kLegacyRabbet = 21962, kLegacyChamfer = 21963, kLegacyMitre = 21967,
    kLegacyHorizontalDado = 21968, kLegacyGridDrilling = 21977, kLegacyMacro = 21979, kLegacyNone = 21982,
    kPosSymbolName = 21983, kLegacyDado = 21984, kLegacyBoardFrame = 21988, kLegacyHinge = 21995,
    kLegacyConnector = 21997, kLegacyWorkpiece = 21998, kLegacyLineRabbet = 21972, kLegacyLineChamfer = 21973,
    kLegacyLineMitre = 21974, kLegacyMultiDrilling = 21980, kLegacyContour = 21986, kLegacySaw = 21992,
    kLegacyContourTrain = 21987, kLegacyWorkpieceRectangle = 21999, kLegacyPlainDrilling = 21954,
    kLegacyLineDado = 21975, kLegacyPlainGridDrilling = 21976, kLegacyLeft = 21989, kLegacyRight = 21991, kLegacyUp = 21971, kLegacyDown = 21970,
    kLegacyChainDimension = 23242, kLegacyBaselineDimension = 23243, kLegacyNoDimension = 23244,
};

TXString Legacy(int16_t id) { return GetResourceString(kListKindNames, id); }

// Rounding to ten decimals strips the noise of floating-point sums before a value goes into a
// record: 0.1 + 0.2 is stored as 0.3. Angles of drillings use the coarser six decimals of Round6,
// so 45.0000004 becomes 45.
double Round10(double v) { return std::round(v * 1e10) / 1e10; }
double Round6(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace

int32_t GetCreatedNCObjectCount() { return gCreatedCount; }
void ResetCreatedNCObjectCount() { gCreatedCount = 0; }

// ---- PIOHandler ----

PIOHandler::PIOHandler(bool legacy) : fLegacy(legacy) {}

// Takes over an object that already exists, so that its fields can be written. No type name is
// passed here, which Create would need.
PIOHandler::PIOHandler(MCObjectHandle object, bool legacy) : PIOBaseHandler(object), fLegacy(legacy) {}

PIOHandler::PIOHandler(const TXString& typeName, const WorldPt& at, double rotation)
    : fTypeName(typeName), fInsertionPoint(at), fAngle(rotation)
{
    // The base flag is not passed in this form: the caller gives the finished type name instead of
    // a pair of current and older names.
    LookupFormat();
}

// Hands the record format of the current type name to the caller and stores nothing, so fFormat
// keeps its value. Without a host or a type name the result is null.
MCObjectHandle PIOHandler::LookupFormat(int16_t /*option*/)
{
    IHost* host = GetInstalledHost();
    return host && !fTypeName.IsEmpty() ? host->Records().GetRecordFormat(fTypeName) : nullptr;
}

// Needs an installed host and a type name, otherwise it returns null and leaves the handler as it
// was. The setters that write fields or the class come after this call, since they work on the
// bound object.
MCObjectHandle PIOHandler::Create()
{
    IHost* host = GetInstalledHost();
    if (!host || fTypeName.IsEmpty())
        return nullptr;
    const WorldPt at(fInsertionPoint.x + WorkpiecePlacement.x, fInsertionPoint.y + WorkpiecePlacement.y);
    MCObjectHandle object = host->PluginObjects().CreatePluginObject(fTypeName, at, fAngle);
    // Bind also runs when the host made no object, so the handler does not go on holding the one
    // from an earlier call; the count rises for a real object alone.
    Bind(object);
    if (object)
        ++gCreatedCount;
    return fObject;
}

// The object is made at the origin without rotation: insertion point, angle and WorkpiecePlacement
// do not enter. The path therefore has to lie in its final coordinates already.
MCObjectHandle PIOHandler::CreateAlongPath(MCObjectHandle path)
{
    IHost* host = GetInstalledHost();
    if (!host || fTypeName.IsEmpty() || !path)
        return nullptr;
    MCObjectHandle object = host->PluginObjects().CreatePluginObject(fTypeName, WorldPt(0, 0), 0);
    if (!object)
        return nullptr;
    // An object that refuses its path is deleted again, so no empty object stays in the drawing.
    // Bind has not run at this point, so the handler still holds what it held before the call, and
    // the count is unchanged.
    if (!host->PluginObjects().SetPluginPath(object, path)) {
        host->Document().DeleteObject(object, false);
        return nullptr;
    }
    Bind(object);
    ++gCreatedCount;
    return fObject;
}

// Makes a plain 2D locus of the document instead of a plug-in object. That is why no type name is
// checked and the created count does not change.
MCObjectHandle PIOHandler::CreateLocus()
{
    IHost* host = GetInstalledHost();
    if (!host)
        return nullptr;
    const WorldPt at(fInsertionPoint.x + WorkpiecePlacement.x, fInsertionPoint.y + WorkpiecePlacement.y);
    Bind(host->Document().CreateLocus2D(at));
    return fObject;
}

// The three pointers are cleared together because record and format belong to the object that has
// gone. A second call finds fObject null and deletes nothing. Type name and insertion point
// remain, so Create can be called again.
void PIOHandler::DeleteObject()
{
    if (fObject)
        Host().Document().DeleteObject(fObject, false);
    fObject = nullptr;
    fRecord = nullptr;
    fFormat = nullptr;
}

void PIOHandler::SetClassName(const TXString& name)
{
    if (!fObject || name.IsEmpty())
        return;
    // A negative index means that the class is not in the document. The class is not created here;
    // the object then keeps the one it has.
    const int32_t c = Host().Classes().FindClass(name);
    if (c >= 0)
        Host().Document().SetClassIndex(fObject, c);
}

// Two fields work as a pair: the first switches the popup to its user-defined choice, the second
// carries the class name itself. The English word has to match the choice listed in DrawnPopups,
// letter for letter.
void PIOHandler::SetDimensionClass(const TXString& name)
{
    SetText("KlasseBemassung", fLegacy ? "Benutzerdefiniert" : "User-defined");
    SetText("KlasseBemassungBD", name);
}

// The same pair for the x/y dimensions, which have their own class fields.
void PIOHandler::SetDimensionXYClass(const TXString& name)
{
    SetText("KlasseBemassungXY", fLegacy ? "Benutzerdefiniert" : "User-defined");
    SetText("KlasseBemassungXYBD", name);
}

void PIOHandler::SetStopSymbolCustom()
{
    // Older objects take the word from the string table, current ones the English choice that
    // DrawnPopups lists for this field.
    SetText("AnschlagSymbolTyp", fLegacy ? Legacy(kLegacyUserDefined) : TXString("Custom"));
}

void PIOHandler::SetStopSymbolNone()
{
    SetText("AnschlagSymbolTyp", fLegacy ? Legacy(kLegacyNone) : TXString("None"));
}

void PIOHandler::SetRotationZ(double v) { SetReal("RotationZ", Round10(v)); }

// The two namings store the corner distances differently. For x = 30 and y = 20 an older object
// gets LineLength 30 and BoxWidth 20, while a current one gets a control point of (-30, -20),
// which leads from the object back to the corner.
void PIOHandler::SetControlPoint(double x, double y)
{
    if (fLegacy) {
        SetReal("LineLength", x);
        SetReal("BoxWidth", y);
    } else {
        SetReal("ControlPoint01X", -x);
        SetReal("ControlPoint01Y", -y);
    }
}

// Translates a fitting code into the text of the "Typ" field. Codes missing from the table, such
// as 4, give the word for undefined. The mapping cannot be reversed: 21 and 22 share one text, and
// so do 25 to 28.
TXString PIOHandler::FittingTypeText(int kind, bool legacy)
{
    struct Name {
        int kind;
        const char* current;
        const char* older;
    };
    // The literal for code 16 is split in two because a hex escape takes in as many hex digits as
    // follow: written in one piece, the b and e of the second half would become part of the
    // character code.
    static const Name kNames[] = {
        {0, "Connector", "Verbinder"}, {1, "Slider", "Auszug"}, {2, "Concealed Hinge", "Topf"},
        {3, "Shelf Stud", "Fachbodentr\xE4ger"}, {6, "Dowel", "Bolzen"}, {8, "Socket", "Muffe"},
        {9, "Mounting Plate", "Montageplatte"}, {15, "Handle", "Griff"}, {16, "Pin", "D\xFC" "bel"}, {21, "Center Hinge", "MittelScharnier"},
        {22, "Center Hinge", "MittelScharnier"}, {25, "Door Slider", "T\xFCrFuehrung"},
        {26, "Door Slider", "T\xFCrFuehrung"}, {27, "Door Slider", "T\xFCrFuehrung"},
        {28, "Door Slider", "T\xFCrFuehrung"},
    };
    for (const Name& n : kNames)
        if (n.kind == kind)
            return legacy ? n.older : n.current;
    return legacy ? "Undefiniert" : "Undefined";
}

void PIOHandler::SetConnectorKind(bool twin)
{
    SetText("VerbinderArt", fLegacy ? (twin ? "Doppelzapfen" : "Einzelzapfen") : (twin ? "Double" : "Single"));
}

// Directions count from 1: left, right, top, bottom. Entry 0 of both tables is a filler that keeps
// the index equal to the code; a code outside 1 to 4 leaves the field untouched.
void PIOHandler::SetBoltPosition(int direction)
{
    static const char* const kCurrent[] = {"", "Left", "Right", "Top", "Bottom"};
    static const char* const kOlder[] = {"", "Links", "Rechts", "Oben", "Unten"};
    if (direction >= 1 && direction <= 4)
        SetText("BolzenPosition", fLegacy ? kOlder[direction] : kCurrent[direction]);
}

// Gives this object the next free dimension distance and moves the board's offset on, so the next
// object on the same side stands clear of it. With step 50 and a low offset of -100, this object
// gets -100 and the next one -200; on the high side 100 is followed by 200. Equal a and b count as
// the high side. The offsets live in the board, so the order of the calls decides the stacking.
void PIOHandler::StaggerDimensionDistance(MeasureBoard& board, double a, double b, double step)
{
    if (b > a) {
        SetDimensionDistanceY(board.GetDimensionOffsetLow());
        board.SetDimensionOffsetLow(board.GetDimensionOffsetLow() - 2 * step);
    } else {
        SetDimensionDistanceY(board.GetDimensionOffsetHigh());
        board.SetDimensionOffsetHigh(board.GetDimensionOffsetHigh() + 2 * step);
    }
}

// Writes the same field as SetBaselineDimensionType, so the later call wins: switching one kind
// off after switching the other on leaves no dimension at all.
void PIOHandler::SetChainDimensionType(bool on)
{
    if (fLegacy)
        SetText("TypBemassung", Legacy(on ? kLegacyChainDimension : kLegacyNoDimension));
    else
        SetText("TypBemassung", on ? "Chain Dimension" : "None");
}

// Shares "TypBemassung" with the chain dimension; call just the one that is wanted.
void PIOHandler::SetBaselineDimensionType(bool on)
{
    if (fLegacy)
        SetText("TypBemassung", Legacy(on ? kLegacyBaselineDimension : kLegacyNoDimension));
    else
        SetText("TypBemassung", on ? "Baseline Dimension" : "None");
}

// Code 0 is right and code 1 is left. Other codes write nothing, so the field keeps its value.
void PIOHandler::SetHorizontalSide(int code)
{
    if (code == 0)
        SetText("HorizontalSide", fLegacy ? Legacy(kLegacyRight) : TXString("Right"));
    else if (code == 1)
        SetText("HorizontalSide", fLegacy ? Legacy(kLegacyLeft) : TXString("Left"));
}

// Codes 0, 1 and 2 stand for top, middle and bottom. The middle has no older word here, so code 1
// leaves an older object's field as it is, as does a code outside the range.
void PIOHandler::SetEdge(int code)
{
    if (code == 0)
        SetText("Kante", fLegacy ? Legacy(kLegacyUp) : TXString("Top"));
    else if (code == 1 && !fLegacy)
        SetText("Kante", "Middle");
    else if (code == 2)
        SetText("Kante", fLegacy ? Legacy(kLegacyDown) : TXString("Bottom"));
}

// Callers pass the German word under both namings. An older object stores it unchanged, whatever
// it says; for a current one it is translated without regard to case, so "links" becomes "Left". A
// word missing from the table writes nothing.
void PIOHandler::SetDowelPosition(const TXString& german)
{
    if (fLegacy) {
        SetText("TDuebelPosition", german);
        return;
    }
    static const char* const kWords[][2] = {{"Rechts", "Right"}, {"Links", "Left"}, {"Oben", "Top"}, {"Unten", "Bottom"}};
    for (const auto& w : kWords)
        if (german.EqualNoCase(w[0])) {
            SetText("TDuebelPosition", w[1]);
            return;
        }
}

// Current objects are skipped here: under that naming SetControlPoint keeps the y distance in the
// control point, not in "BoxWidth".
void PIOHandler::SetWidthOnly(double w)
{
    if (fLegacy)
        SetReal("BoxWidth", w);
}

// Under the current naming this writes the same two fields as SetControlPoint, but without
// changing the sign. When both are called on one object, the later call decides.
void PIOHandler::SetDimensionOrigin(double x, double y)
{
    SetReal(fLegacy ? "BemassungUrsprungX" : "ControlPoint01X", x);
    SetReal(fLegacy ? "BemassungUrsprungY" : "ControlPoint01Y", y);
}

// This position text and the two that follow are written to older objects alone; for current ones
// the call has no effect, so callers need not test the flag themselves.
void PIOHandler::SetDrillingPosition(const TXString& v)
{
    if (fLegacy)
        SetText("BohrungPosition", v);
}

void PIOHandler::SetHingePosition(const TXString& v)
{
    if (fLegacy)
        SetText("TopfPosition", v);
}

void PIOHandler::SetConnectorPosition(const TXString& v)
{
    if (fLegacy)
        SetText("VerbinderPosition", v);
}

void PIOHandler::SetFittingType(int kind) { SetText("Typ", FittingTypeText(kind, fLegacy)); }

// ---- creators ----

namespace {

// Sets the type name that suits the handler's flag. The flag is set by the PIOHandler constructor,
// which has finished before a creator's body calls this. Both arms of the choice are plain
// character pointers; the temporary string behind the older one lives until the SetTypeName call
// has returned.
void Name(PIOHandler& h, const char* current, int16_t legacyId)
{
    h.SetTypeName(h.IsLegacy() ? Legacy(legacyId).c_str() : current);
    h.LookupFormat();
}

}  // namespace

// Decides between a center punch and a drilling. A punch is made when it is forced, or when the
// sizes match one of two pairs within 1e-6: diameter 5 with depth 0, or diameter 0 with depth 0.5.
// A drilling of 5 by 12 stays a drilling.
PIOCreateBohrungAnkoernung::PIOCreateBohrungAnkoernung(const WorldPt& offset, double diameter, double depth,
                                                       bool forcePunch, bool legacy)
    : PIOHandler(legacy), fDiameter(diameter), fDepth(depth)
{
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    fPunch = forcePunch || (near(diameter, 5) && near(depth, 0)) || (near(diameter, 0) && near(depth, 0.5));
    if (fPunch)
        Name(*this, "LW NC Center Punch", kLegacyCenterPunch);
    else
        Name(*this, "LW NC Drilling", kLegacyDrilling);
    fSecondPoint = offset;
    // The object is first made at x = 0 and half the height; SetDrillingParameters supplies the
    // rest. For an offset of (30, 80) it starts at (0, 40). The whole offset is kept in
    // fSecondPoint for that second step.
    fInsertionPoint = WorldPt(0, Round10(offset.y / 2));
}

// Uses the same codes as SetBoltPosition. A code outside 1 to 4 gives an empty text, which the
// caller takes as a sign to leave the field alone.
TXString PIOCreateBohrungAnkoernung::DirectionText(int direction, bool legacy)
{
    static const char* const kCurrent[] = {"", "Left", "Right", "Top", "Bottom"};
    static const char* const kOlder[] = {"", "Links", "Rechts", "Oben", "Unten"};
    if (direction < 1 || direction > 4)
        return {};
    return legacy ? kOlder[direction] : kCurrent[direction];
}

// Second half of making a drilling or punch: call it once, after Create, because it moves the
// bound object as well as writing its fields. The settings may be null; class, dimension classes
// and the 3D flag are then not touched. The result tells whether the sizes describe something to
// drill.
bool PIOCreateBohrungAnkoernung::SetDrillingParameters(const TXString& article, double drillAngle, double positionZ,
                                                       int direction, bool inside, double rotationZ, int typeCode,
                                                       const DrillingMeasureSettings* settings)
{
    const double x = Round10(fSecondPoint.x);
    const double y = Round10(fSecondPoint.y);
    if (fLegacy) {
        SetReal("LineLength", x);
        SetReal("BoxWidth", y);
    } else {
        // The constructor placed the object at half the height, so the missing x and the other
        // half of y are added here: from (0, 40) a move by (30, 40) leads to (30, 80). The control
        // point of (-30, -80) then leads back to the corner. An older object is not moved, as its
        // distances are in the fields instead. A second call would move the object again.
        if (fObject)
            Host().Document().Move2D(fObject, x, y / 2);
        SetReal("ControlPoint01X", -x);
        SetReal("ControlPoint01Y", -y);
    }
    SetReal("Durchmesser", Round10(fDiameter));
    // A punch gets neither a depth nor, further down, a fitting type; its diameter is written like
    // that of a drilling.
    if (!fPunch)
        SetReal("BohrTiefe", Round10(fDepth));
    SetDrillingPosition("2");
    SetReal("BohrWinkel", Round6(drillAngle));
    SetReal("PositionZ", Round10(positionZ));
    const TXString directionText = DirectionText(direction, fLegacy);
    // An unknown direction keeps whatever the field holds, rather than overwriting it with an
    // empty text.
    if (!directionText.IsEmpty())
        SetText("BohrRichtung", directionText);
    SetBool("IgnoreArtikelNr", true);
    SetText("ArtikelNr", article);
    SetRotationZ(rotationZ);
    if (!fPunch)
        SetFittingType(typeCode);
    if (settings) {
        SetClassName(settings->className);
        // A pair without a class name would only say "user-defined" with nothing to use.
        if (!settings->dimensionClass.IsEmpty())
            SetDimensionClass(settings->dimensionClass);
        if (!settings->dimensionXYClass.IsEmpty())
            SetDimensionXYClass(settings->dimensionXYClass);
        SetIgnore3D(settings->ignore3D);
    }
    SetDimensioned(inside);
    // A drilling with neither diameter nor depth is reported as false, though its fields have been
    // written by then. One value is enough: diameter 0 with depth 12 gives true. A punch is
    // accepted whatever its sizes.
    return fPunch || !(std::fabs(fDiameter) < 1e-9 && std::fabs(fDepth) < 1e-9);
}

// Starts at x = 0 and half the height like the drilling above, but without rounding. The x
// distance stays in fSecondPoint and does not enter the insertion point, so it has to reach the
// object by a later step.
PIOCreateBohrung::PIOCreateBohrung(const WorldPt& offset, double rotation, bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Drilling", kLegacyDrilling);
    fSecondPoint = offset;
    fInsertionPoint = WorldPt(0, offset.y / 2);
    fAngle = rotation;
}

PIOCreateBohrung::PIOCreateBohrung(bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Drilling", kLegacyDrilling);
    fSecondPoint = WorldPt(0, 0);
    fInsertionPoint = WorldPt(0, 0);
}

// Takes over diameter and depth alone, then sets angle and corner distances to fixed values.
void PIOCreateBohrung::SetFromCountertopDrilling(const PIOCountertopDrilling& drilling)
{
    SetReal("Durchmesser", drilling.GetDiameter());
    SetReal("BohrTiefe", drilling.GetDepth());
    // A worktop's drilling goes into its face: upright, not into an edge as a drilling of angle 0 would.
    SetDrillAngle(90);
    SetControlPoint(0, 0);
}

PIOCreateVerbinderBohrung::PIOCreateVerbinderBohrung(const WorldPt& at, bool legacy, double angle) : PIOHandler(legacy)
{
    Name(*this, "LW NC Connector", kLegacyConnector);
    // An older object lies at its corner's distances ("LineLength", "BoxWidth") from the point the
    // export reads it from: it is created half its height up from the corner, as a drilling is.
    fInsertionPoint = legacy ? WorldPt(0, at.y / 2) : at;
    fAngle = angle;
}

// Follows the connector's rule: for a point of (30, 80) an older hinge is made at (0, 40) and a
// current one at (30, 80). The x distance of the older one is not in its insertion point and has
// to come from its fields.
PIOCreateTopfBohrung::PIOCreateTopfBohrung(const WorldPt& at, bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Concealed Hinge", kLegacyHinge);
    fInsertionPoint = legacy ? WorldPt(0, at.y / 2) : at;
}

PIOCreateBohrbild::PIOCreateBohrbild(const WorldPt& at, bool legacy, double angle) : PIOHandler(legacy)
{
    Name(*this, "LW NC Drilling Pattern", kLegacyDrillingPattern);
    fInsertionPoint = at;
    fAngle = angle;
}

// Here x is halved, not y as for drillings, connectors and hinges: an older row for the point (64,
// 100) is made at (32, 100), a current one at the point itself.
PIOCreateLochreihe::PIOCreateLochreihe(const WorldPt& at, bool legacy, double angle) : PIOHandler(legacy)
{
    Name(*this, "LW NC Grid Drilling", kLegacyGridDrilling);
    // An older row is read half its box width (the point's x) further in: it is made half way there.
    fInsertionPoint = legacy ? WorldPt(at.x / 2, at.y) : at;
    fAngle = angle;
}

PIOCreateSaegen::PIOCreateSaegen(const WorldPt& at, double angle, bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Saw", kLegacySaw);
    fInsertionPoint = at;
    fAngle = angle;
}

// Meant for CreateLocus, which reads the insertion point. Create would instead ask the host for a
// plug-in type called "Locus".
PIOCreateLocus::PIOCreateLocus(const WorldPt& at) : PIOHandler(false)
{
    SetTypeName("Locus");
    fSecondPoint = at;
    fInsertionPoint = at;
}

PIOCreateAusklinkung::PIOCreateAusklinkung(const WorldPt& at, bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Cut Out", kLegacyCutOut);
    fInsertionPoint = at;
}

// Rabbet, mitre and chamfer of this form exist under older names alone. The flag is fixed to true,
// so the empty current name is not reached, and the setters write the older words and fields.
PIOCreateFalz::PIOCreateFalz() : PIOHandler(true) { Name(*this, "", kLegacyRabbet); }
PIOCreateGehrung::PIOCreateGehrung() : PIOHandler(true) { Name(*this, "", kLegacyMitre); }
PIOCreateFase::PIOCreateFase() : PIOHandler(true) { Name(*this, "", kLegacyChamfer); }
// A dado made along a path takes the path kind under either naming: the current "LW NC Dado" is a line tool
// that the NC export reads by its length, which a path object leaves at zero.
PIOCreateNut::PIOCreateNut(bool legacy) : PIOHandler(legacy)
{
    // The type name ignores the flag, but the flag still decides which words and fields the
    // setters use on the object.
    SetTypeName(Legacy(kLegacyDado).c_str());
    LookupFormat();
}
void PIOCreateNut::SetFromLineTool(const PIOLinienWerkzeugBase& tool)
{
    SetReal("Breite", tool.GetWidth());
    SetReal("LineLength", tool.GetLineLength());
}

PIOCreateKonturzug::PIOCreateKonturzug(bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Contour", kLegacyContourTrain);
    fInsertionPoint = WorldPt(0, 0);
}

PIOCreateKonturzug::PIOCreateKonturzug(MCObjectHandle object, bool legacy) : PIOHandler(object, legacy) {}

// Copies the contour's cutting data field by field. Approach and departure go through the same
// normalising functions, which bring their words into the wording of the handler's naming; the
// last argument tells the approach, true, from the departure, false.
void PIOCreateKonturzug::SetContourParameters(const NCPolyLineParameters& p)
{
    SetReal("Anfahrt", p.approach);
    SetText("AnfahrAnweisung", NormaliseApproachText(fLegacy, p.approachInstruction, true));
    SetText("AnfahrAnweisungTyp", NormaliseContourSideText(fLegacy, p.approachInstructionType));
    SetReal("Abfahrt", p.departure);
    SetText("AbfahrAnweisung", NormaliseApproachText(fLegacy, p.departureInstruction, false));
    SetText("AbfahrAnweisungTyp", NormaliseContourSideText(fLegacy, p.departureInstructionType));
    SetLong("Ablaufnummer", p.sequenceNumber);
    SetReal("Breite", p.width);
    SetReal("StartZ", p.startZ);
    SetReal("EndZ", p.endZ);
    SetLong("Zustellung", p.infeed);
    // The tool goes with the cut: without it the copy names no tool to cut with.
    SetText("WerkzeugInfo", p.toolInfo);
    // A temporary polyline serves just to turn the radius correction in the parameters into the
    // wording of the chosen naming. If that gives no text, the field is left as it was.
    XPIOPolyLine block;
    block.SetParameters(p);
    const TXString correction = block.GetRadiusCorrectionText(fLegacy);
    if (!correction.IsEmpty())
        SetText("Radiuskorrektur", correction);
}

PIOCreateNutHorizontal::PIOCreateNutHorizontal(bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Horizontal Dado", kLegacyHorizontalDado);
}
PIOCreatePositionsRahmen::PIOCreatePositionsRahmen(bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Board Frame", kLegacyBoardFrame);
}
PIOCreateNCMakro::PIOCreateNCMakro(const WorldPt& at, bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Macro Object", kLegacyMacro);
    fInsertionPoint = at;
}

PIOCreateWerkStueck::PIOCreateWerkStueck(bool legacy) : PIOHandler(legacy)
{
    Name(*this, "LW NC Workpiece Polygon", kLegacyWorkpiece);
}

PIOCreateWerkStueck::PIOCreateWerkStueck(MCObjectHandle object, bool legacy) : PIOHandler(object, legacy) {}

// Edges are numbered 1 to 4, matching the fields StaerkeKante1 to StaerkeKante4 of the workpiece
// types; other numbers are ignored, as no such field is registered. The name takes 13 characters
// and its end mark, which fits the buffer of 16.
void PIOCreateWerkStueck::SetEdgeThickness(int edge, double v)
{
    if (edge < 1 || edge > 4)
        return;
    char name[16];
    std::snprintf(name, sizeof name, "StaerkeKante%d", edge);
    SetReal(name, v);
}

// The side letter becomes the last character of two field names: 'L' writes ArtNrKanteL and
// StaerkeKanteL. The four letters accepted are those for which the workpiece types have fields;
// the comparison is case-sensitive, so 'l' does nothing.
void PIOCreateWerkStueck::SetSideEdge(char side, const TXString& article, double thickness)
{
    if (side != 'L' && side != 'R' && side != 'O' && side != 'U')
        return;
    char name[16];
    std::snprintf(name, sizeof name, "ArtNrKante%c", side);
    SetText(name, article);
    std::snprintf(name, sizeof name, "StaerkeKante%c", side);
    SetReal(name, thickness);
}

// Accepts 1 to 3, the laminate fields registered. The name is 18 characters long, too long for the
// buffer of 16 used for the edges.
void PIOCreateWerkStueck::SetLaminate(int i, const TXString& v)
{
    if (i < 1 || i > 3)
        return;
    char name[24];
    std::snprintf(name, sizeof name, "ArtNrBeschichtung%d", i);
    SetText(name, v);
}

void PIOCreateWerkStueck::SetDimensionType(bool inside)
{
    SetText("BemassungTyp", fLegacy ? (inside ? "Innen" : "Aussen") : (inside ? "Inside" : "Outside"));
}

// The corner is a character, not a number: '2' stores the text "2", which is one of the choices
// "1" to "4" of this field. Symbol name and symbol type are set along with it, so that the three
// fields agree. The symbol name comes from the string table under both namings.
void PIOCreateWerkStueck::SetPartOrigin(char corner)
{
    const char text[2] = {corner, 0};
    SetText("AnschlagPosition", text);
    SetText("PosSymbol", Legacy(kPosSymbolName));
    SetStopSymbolCustom();
}

// ---- type registration ----

namespace {

// One row of the type table: a kind's two names and the record fields that both share. Fields are
// registered in the order of the row.
struct TypeSpec {
    const char* current;  // empty: only the older type exists
    // Zero in rows that name no older kind.
    int16_t legacyId;
    std::vector<std::pair<const char*, int16_t>> fields;
};

// Short names for the field types, so that a row of the tables below reads as pairs of name and
// type.
constexpr int16_t R = RecordFieldType::kReal;
constexpr int16_t B = RecordFieldType::kBoolean;
constexpr int16_t T = RecordFieldType::kText;
constexpr int16_t L = RecordFieldType::kInteger;

// The table is built on the first call and kept for the rest of the run, so references to its rows
// stay valid. The field lists come before the rows because the rows copy them.
const std::vector<TypeSpec>& TypeSpecs()
{
    // Shared by the drilling and the center punch, so that one creator can fill either kind.
    static const std::vector<std::pair<const char*, int16_t>> kDrilling = {
        {"Ignore3D", B}, {"IgnoreArtikelNr", B}, {"Bemassung", T}, {"RotationZ", R}, {"AbstandY", R},
        {"ControlPoint01X", R}, {"ControlPoint01Y", R}, {"Durchmesser", R}, {"BohrTiefe", R},
        {"BohrungPosition", T}, {"BohrWinkel", R}, {"PositionZ", R}, {"BohrRichtung", T}, {"ArtikelNr", T},
        {"Typ", T}, {"AbstandX", R}, {"AbstandXEinblenden", B}, {"AbstandYEinblenden", B},
        {"AbstandXBemassung", B}, {"BemassungXAbstand", R}, {"LineLength", R}, {"BoxWidth", R},
        {"KlasseBemassung", T}, {"KlasseBemassungBD", T}, {"KlasseBemassungXY", T}, {"KlasseBemassungXYBD", T},
        {"Zustellung", L}, {"Bearbeitungsart", T}, {"Einmessen", B}, {"LinienGruppe", T},
        {"BemasungStirnseitig", B}, {"TiefeSpiegeln", B}, {"DurchmesserSpiegeln", B}, {"WinkelInnenMass", R},
        {"AussenBemassung", T}, {"Abstand", R}, {"TypBD", T}};
    // Fields every line tool reads.
    static const std::vector<std::pair<const char*, int16_t>> kLineTool = {
        {"Ignore3D", B}, {"AbstandY", R}, {"LineLength", R}, {"Breite", R}, {"Side", T}, {"Werkzeug", T},
        {"InvertRichtung", B}};
    // Puts the seven common fields in front of a tool's own ones: the chamfer with its "Winkel"
    // ends up with eight. The common list is copied, so one tool's fields do not leak into the
    // next.
    auto lineTool = [](std::vector<std::pair<const char*, int16_t>> own) {
        std::vector<std::pair<const char*, int16_t>> all = kLineTool;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    // Rabbet, chamfer and mitre appear twice: once with an empty current name for the older kind,
    // and once as line tools with both names. The setters address fields by these exact names, so
    // a field renamed here has to be renamed there too.
    static const std::vector<TypeSpec> kSpecs = {
        {"LW NC Drilling", kLegacyDrilling, kDrilling},
        {"LW NC Center Punch", kLegacyCenterPunch, kDrilling},
        {"LW NC Connector", kLegacyConnector,
         {{"Ignore3D", B}, {"IgnoreArtikelNr", B}, {"Bemassung", T}, {"RotationZ", R}, {"AbstandY", R},
          {"LineLength", R}, {"BoxWidth", R}, {"ControlPoint01X", R}, {"ControlPoint01Y", R},
          {"VerbinderPosition", T}, {"BohrDurchmesser", R}, {"BohrDurchmesser2", R}, {"VerbinderArt", T},
          {"BohrAbstand", R}, {"BolzenLaenge", R}, {"BohrTiefe", R}, {"Bohrtiefe2", R}, {"BolzenDurchmesser", R},
          {"BolzenPosition", T}, {"VerbinderAbstand", R}, {"ArtikelNrVerbinder", T}, {"ArtikelNrBolzen", T},
          {"PositionZ", R}, {"AbstandX", R}, {"AbstandXEinblenden", B}, {"AbstandXBemassung", B},
          {"BemassungXAbstand", R}, {"KlasseBemassung", T}, {"KlasseBemassungBD", T}, {"VerbinderNut", B},
          {"AbstandYEinblenden", B}, {"KlasseBemassungXY", T}, {"KlasseBemassungXYBD", T}, {"BemassungYAbstand", R},
          {"LinienGruppe", T}, {"WinkelInnenMass", R}, {"AussenBemassung", T}, {"DoppelAusenBemasung", T},
          {"VerbinderBemassung", R}, {"DoppelBemassung", R}, {"BohrabstandBemasung", R}, {"BolzenBemassung", R},
          {"BemassungSpiegeln", B}}},
        {"LW NC Concealed Hinge", kLegacyHinge,
         {{"Ignore3D", B}, {"IgnoreArtikelNr", B}, {"AbstandY", R}, {"LineLength", R}, {"BoxWidth", R},
          {"ControlPoint01X", R}, {"ControlPoint01Y", R}, {"TopfPosition", T}, {"BohrTiefe", R}, {"ArtikelNr", T},
          {"TopfDurchmesser", R}, {"TopfDuebel", B}, {"TDuebelDurchmesser", R}, {"TDuebelAbstandTopf", R},
          {"DuebelAbstand", R}, {"KanteTopfAbstand", R}, {"AbstandXBemassung", B}, {"AbstandYBemassung", B},
          {"AbstandXEinblenden", B}, {"BemassungXAbstand", R}, {"AbstandX", R}, {"DuebelBohrTiefe", R},
          {"TDuebelPosition", T}, {"KlasseBemassung", T}, {"KlasseBemassungBD", T}, {"KlasseBemassungXY", T},
          {"KlasseBemassungXYBD", T}, {"BemassungYAbstand", R},
          {"LinienGruppe", T}, {"Bemassung", T}, {"WinkelInnenMass", R}, {"TopfBemassung", R},
          {"DuebelBemassung", R}, {"Duebel2Bemassung", R}}},
        {"LW NC Drilling Pattern", kLegacyDrillingPattern,
         {{"Ignore3D", B}, {"IgnoreArtikelNr", B}, {"AbstandY", R}, {"BohrBildTyp", T}, {"YSpiegeln", B},
          {"Baugruppe", L}, {"ArtikelNr", T}, {"TypBemassung", T}, {"LinienGruppe", T}, {"XSpiegeln", B},
          {"AbstandBemassung", R}, {"ShowXBemassung", B}, {"XBemassungSpiegeln", B}, {"ShowYBemassung", B},
          {"YBemassungSpiegeln", B}, {"Typ", T}, {"TypBD", T}, {"KlasseBemassung", T}, {"KlasseBemassungBD", T},
          {"Hide3D", B}, {"ControlPoint01X", R}, {"ControlPoint01Y", R}}},
        {"LW NC Grid Drilling", kLegacyGridDrilling,
         {{"Ignore3D", B}, {"AbstandY", R}, {"Durchmesser", R}, {"LineLength", R}, {"BoxWidth", R}, {"Raster", R},
          {"Start", R}, {"Ende", R}, {"BohrTiefe", R}, {"KlasseBemassung", T}, {"KlasseBemassungBD", T},
          {"KlasseBemassungXY", T}, {"KlasseBemassungXYBD", T}, {"LaengeSpiegeln", B}, {"BreiteSpiegeln", B}, {"BemassungYAbstand", R},
          {"LinienGruppe", T}, {"Bemassung", T}, {"WinkelInnenMass", R}, {"AussenBemassung", B}, {"Abstand", R},
          {"RasterBemassung", R}, {"StartBemassung", R}, {"EndBemassung", R}, {"AbstandYBemassung", B}}},
        {"LW NC Cut Out", kLegacyCutOut,
         {{"Ignore3D", B}, {"AbstandY", R}, {"Point01X", R}, {"Point01Y", R}, {"Point02X", R}, {"Point02Y", R},
          {"Point03X", R}, {"Point03Y", R}, {"Point04X", R}, {"Point04Y", R}, {"Tiefe", R}}},
        {"", kLegacyRabbet,
         {{"Ignore3D", B}, {"AbstandY", R}, {"Breite", R}, {"Tiefe", R}, {"Winkel", R}, {"EingesetztStart", B},
          {"EingesetztEnde", B}}},
        {"LW NC Dado", kLegacyDado,
         {{"Ignore3D", B}, {"AbstandY", R}, {"Breite", R}, {"Tiefe", R}, {"Abstand", R}, {"Winkel", R},
          {"EingesetztStart", B}, {"EingesetztEnde", B}, {"LineLength", R}, {"Side", T}, {"Werkzeug", T},
          {"InvertRichtung", B}, {"Kante", T}, {"AbstandVomRand", R}}},
        {"LW NC Horizontal Dado", kLegacyHorizontalDado,
         {{"AbstandY", R}, {"Breite", R}, {"Tiefe", R}, {"AbstandVomRand", R}, {"LineLength", R},
          {"HorizontalSide", T}, {"Werkzeug", T}, {"InvertRichtung", B}, {"Kante", T}, {"Hide3D", B}, {"Ignore3D", B}}},
        {"LW NC Board Frame", kLegacyBoardFrame,
         {{"Ignore3D", B}, {"AbstandY", R}, {"LineLength", R}, {"BoxWidth", R}, {"Baugruppe", L},
          {"Teilename", T}, {"ShowBaugruppe", B}}},
        {"", kLegacyMitre, {{"Ignore3D", B}, {"AbstandY", R}, {"Breite", R}, {"Winkel", R}, {"LaengeSpiegeln", B}}},
        {"", kLegacyChamfer, {{"Ignore3D", B}, {"AbstandY", R}, {"Breite", R}, {"Winkel", R}}},
        {"LW NC Macro Object", kLegacyMacro,
         {{"Ignore3D", B}, {"AbstandY", R}, {"LineLength", R}, {"BoxWidth", R}, {"NameMakro", T},
          {"Parameter1", T}, {"Wert1", T}, {"Parameter2", T}, {"Wert2", T}, {"Parameter3", T}, {"Wert3", T},
          {"Parameter4", T}, {"Wert4", T}, {"Parameter5", T}, {"Wert5", T}, {"P1", T}, {"P2", T}, {"P3", T},
          {"P4", T}, {"P5", T}, {"Name1", T}, {"Name2", T}, {"Name3", T}, {"Name4", T}, {"Name5", T},
          {"ShowText", B}, {"TextSize", R}}},
        // Rows with the fields the NC export's readers take; DrawnHandlers names the kinds that draw.
        {"LW NC Countertop Drilling", 0,
         {{"Ignore3D", B}, {"Durchmesser", R}, {"BohrTiefe", R}, {"DrillingSide", T}}},
        {"LW NC Rabbet", kLegacyLineRabbet,
         lineTool({{"Tiefe", R}, {"EingesetztStart", B}, {"EingesetztEnde", B}})},
        {"LW NC Chamfer", kLegacyLineChamfer, lineTool({{"Winkel", R}})},
        {"LW NC Mitre", kLegacyLineMitre, lineTool({{"Winkel", R}})},
        {"LW NC Saw", kLegacySaw,
         lineTool({{"Tiefe", R}, {"Winkel", R}, {"Radiuskorrektur", T}, {"Vorritztiefe", R}, {"Gegenlauf", B},
                   {"Anfahrtstrecke", R}, {"Drehzahl", T}})},
        {"LW NC Contour", kLegacyContour,
         {{"Ignore3D", B}, {"Breite", R}, {"StartZ", R}, {"EndZ", R}, {"Radiuskorrektur", T},
          {"WerkzeugInfo", T}, {"Daten", T}, {"TascheAusraeumen", B}, {"AnfahrAnweisung", T},
          {"AnfahrAnweisungTyp", T}, {"Anfahrt", R}, {"AbfahrAnweisung", T}, {"AbfahrAnweisungTyp", T},
          {"Abfahrt", R}, {"Zustellung", L}, {"Vorschub", R}, {"Konturabstand", R}, {"Eintauchen", B},
          {"Drehzahl", L}, {"Method", T}, {"Ablaufnummer", L}, {"ShowRichtung", B}, {"InvertRichtung", B},
          {"ShowRadiuskorrektur", B}, {"GroesseRichtung", R}, {"PolyStartPtIndex", L}, {"Hide3D", B}}},
        {"LW NC Rectangular Pocket", 0,
         {{"Ignore3D", B}, {"LineLength", R}, {"BoxWidth", R}, {"CornerRadius", R}, {"Depth", R},
          {"PathOverlap", L}, {"Zustellung", L}, {"Werkzeug", T}}},
        {"", kLegacyMultiDrilling, {{"Ignore3D", B}, {"BoPosition", T}}},
        // A box with a dimension class: its length and width are its first two reals.
        {"LW NC Box", 0, {{"LineLength", R}, {"BoxWidth", R}, {"KlasseBemassung", T}}},
        {"LW NC Workpiece Polygon", kLegacyWorkpiece,
         {{"Position", T}, {"Ignore3D", B}, {"Auftrag", T}, {"Staerke", R}, {"MaserrichtungQuer", B},
          {"Formatiert", B}, {"GetrenntFormatiert", B}, {"ZugabeX", R}, {"ZugabeY", R}, {"Jointing", B},
          {"JointingAdd", R}, {"RoutingMainSide", B}, {"RueckseiteFertig", B}, {"StaerkeKante1", R},
          {"StaerkeKante2", R}, {"StaerkeKante3", R}, {"StaerkeKante4", R}, {"StaerkeKanteL", R},
          {"StaerkeKanteR", R}, {"StaerkeKanteO", R}, {"StaerkeKanteU", R}, {"ArtNrKanteL", T},
          {"ArtNrKanteR", T}, {"ArtNrKanteO", T}, {"ArtNrKanteU", T}, {"BauteilName", T}, {"BauteilMaterial", T},
          {"ArtNrBelagInnen", T}, {"ArtNrBelagAussen", T}, {"ArtNrBeschichtung1", T}, {"ArtNrBeschichtung2", T},
          {"ArtNrBeschichtung3", T}, {"Bemerkung", T}, {"ObjektID", T}, {"Anzahl", L}, {"UnitID", T},
          {"PartID", T}, {"UsedPartOrigin", T}, {"WerkzeugInfo", T}, {"AnschlagPosition", T}, {"PosSymbol", T},
          {"AnschlagSymbolTyp", T}, {"BauteilNameAusgabe", T}, {"Beidseitig", B}, {"AbstandY", R},
          {"KlasseBemassung", T}, {"KlasseBemassungBD", T}, {"BezeichnungWS", T}, {"BezeichnungAbstand", R},
          {"BezeichnungEinblende", B}, {"WinkelEinblenden", B}, {"WinkelAbstand", R}, {"BemassungTyp", T},
          {"BemassungAbstand", R}, {"AnschlagBreite", R}, {"Vorderkante", T}, {"KlasseAnschlag", T},
          {"KlasseAnschlagBD", T}, {"ShowAll", B}, {"ShowBearbeitungen3D", B}}},
    };
    return kSpecs;
}

// The popups of the drawn kinds and their English choices. Their default stays the empty text, which every
// reader takes as the first choice, so objects made before read as they did.
struct Popup {
    const char* field;
    std::vector<const char*> choices;
    // Only for the kinds named (their current names), when given.
    std::vector<const char*> kinds = {};
};

// A field can have several rows, told apart by their kinds: "Kante" offers top and bottom for the
// horizontal dado but left and right for the dado. RegisterType adds the choices of each row that
// applies, so two rows for one field must not name the same kind, or its choices would be listed
// twice. The English words have to agree with those the setters write.
const std::vector<Popup>& DrawnPopups()
{
    static const std::vector<const char*> kDimensionKinds = {"None", "Inside", "Outside", "Baseline Dimension",
                                                             "Chain Dimension"};
    static const std::vector<const char*> kDirections = {"Right", "Left", "Top", "Bottom"};
    static const std::vector<const char*> kClasses = {"Active Class", "User-defined"};
    static const std::vector<Popup> kPopups = {
        {"Bemassung", kDimensionKinds}, {"BemassungTyp", kDimensionKinds}, {"BemassungXTyp", kDimensionKinds},
        {"BemassungYTyp", kDimensionKinds}, {"BohrRichtung", kDirections}, {"AussenBemassung", kDirections},
        {"LinienGruppe", {"0.7", "0.5"}}, {"KlasseBemassung", kClasses}, {"KlasseBemassungXY", kClasses},
        {"KlasseAnschlag", kClasses}, {"AnschlagSymbolTyp", {"None", "Standard", "Custom"}},
        {"AnschlagPosition", {"1", "2", "3", "4"}},
        {"TDuebelPosition", kDirections}, {"TypBemassung", kDimensionKinds},
        {"BolzenPosition", kDirections}, {"DoppelAusenBemasung", kDirections}, {"VerbinderArt", {"Single", "Double"}},
        // The strips, the horizontal dado and the countertop drilling: first what an unset value draws.
        {"Side", {"Middle", "Left", "Right"}, {"LW NC Mitre", "LW NC Rabbet", "LW NC Saw"}},
        {"HorizontalSide", {"Left", "Right"}, {"LW NC Horizontal Dado"}},
        {"Kante", {"Middle", "Top", "Bottom"}, {"LW NC Horizontal Dado"}},
        {"DrillingSide", {"FromBelow", "FromAbove"}, {"LW NC Countertop Drilling"}},
        // Centred first: an empty side reads as centred, as the drawers take it.
        {"Side", {"Middle", "Left", "Right"}, {"LW NC Chamfer", "LW NC Dado"}},
        {"Kante", {"Middle", "Left", "Right"}, {"LW NC Dado"}},
        {"Radiuskorrektur", {"None", "Left", "Right"}, {"LW NC Contour"}},
        {"AnfahrAnweisung", {"Corner", "Polyline", "Parallel", "Semicircle", "Quarterarc"}, {"LW NC Contour"}},
        {"AbfahrAnweisung", {"Corner", "Polyline", "Parallel", "Semicircle", "Quarterarc"}, {"LW NC Contour"}},
        // Outer first: the NC export reads an empty side as outer.
        {"AnfahrAnweisungTyp", {"Outer", "Inner"}, {"LW NC Contour"}},
        {"AbfahrAnweisungTyp", {"Outer", "Inner"}, {"LW NC Contour"}}};
    return kPopups;
}

// Defaults of the fields the drawn kinds brought.
const char* DrawnDefault(const TXString& field)
{
    if (field.EqualExact("WinkelInnenMass"))
        return "45";
    // Null tells RegisterType to keep the default it derived from the field's type.
    return nullptr;
}

// A row without kinds applies wherever its field occurs. A row with kinds needs a match with the
// current type name, so a null kind gets the unrestricted rows alone. The older types pass the
// current name of their kind and thus receive the same popups.
bool PopupApplies(const Popup& p, const TXString& field, const char* kind)
{
    if (!field.EqualExact(p.field))
        return false;
    if (p.kinds.empty())
        return true;
    for (const char* k : p.kinds)
        if (kind && TXString(kind).EqualExact(k))
            return true;
    return false;
}

// Registers one type name with its fields. The flag for drawn kinds does two things: it adds
// popups and special defaults, and it registers the type without a callback, where other kinds get
// one that does nothing. The kind is the current name even when the name being registered is an
// older one.
void RegisterType(const TXString& name, const std::vector<std::pair<const char*, int16_t>>& fields, bool drawn = false,
                  const char* kind = nullptr)
{
    IHostPluginObjects& objects = Host().PluginObjects();
    // The first registration of a name stands: a later call with other fields for it has no
    // effect. This also lets registration run again, and it skips the empty current name of kinds
    // that have an older name alone.
    if (name.IsEmpty() || objects.IsPluginTypeRegistered(name))
        return;
    std::vector<PluginFieldSpec> specs;
    for (const auto& f : fields) {
        PluginFieldSpec s;
        s.name = f.first;
        s.type = f.second;
        // Booleans start as "False", reals and integers as "0". Text fields are given no default
        // at this point.
        if (f.second == B || f.second == R || f.second == L)
            s.defaultValue = f.second == B ? "False" : "0";
        if (drawn) {
            if (const char* d = DrawnDefault(s.name))
                s.defaultValue = d;
            // The type check matters because one name can have different types: "AussenBemassung"
            // is a text with directions to choose from for a drilling, but a boolean for the grid
            // drilling, which must not receive those choices.
            for (const Popup& p : DrawnPopups())
                if (PopupApplies(p, s.name, kind) && f.second == T) {
                    for (const char* c : p.choices)
                        s.choices.Append(c);
                }
        }
        specs.push_back(s);
    }
    // Anzahl starts at one.
    for (PluginFieldSpec& s : specs)
        if (s.name.EqualExact("Anzahl"))
            s.defaultValue = "1";
    // A drawn kind regenerates through its event handler.
    if (drawn)
        objects.RegisterPluginType(name, specs, nullptr);
    else
        objects.RegisterPluginType(name, specs, [](MCObjectHandle) {});
}

// The handlers of the kinds drawn so far, by current type name.
const NCObjectHandlers* DrawnHandlers(const TXString& type)
{
    // The handler tables are function statics, so the pointer returned stays valid after the call.
    // Their entries are given by position: reset, widget setup, widget preparation, parameter
    // change, button.
    static const NCObjectHandlers kDrilling{&NCDrillingObject::Reset, &NCDrillingObject::InitWidgets,
                                            &NCDrillingObject::PrepareWidgets};
    static const NCObjectHandlers kPunch{&NCCenterPunchObject::Reset, &NCCenterPunchObject::InitWidgets,
                                         &NCCenterPunchObject::PrepareWidgets};
    static const NCObjectHandlers kPolygon{&NCWorkpiecePolygonObject::Reset, &NCWorkpiecePolygonObject::InitWidgets,
                                           &NCWorkpiecePolygonObject::PrepareWidgets};
    static const NCObjectHandlers kRectangle{&NCWorkpieceRectangleObject::Reset,
                                             &NCWorkpieceRectangleObject::InitWidgets,
                                             &NCWorkpieceRectangleObject::PrepareWidgets};
    if (type.EqualExact("LW NC Drilling"))
        return &kDrilling;
    if (type.EqualExact("LW NC Center Punch"))
        return &kPunch;
    if (type.EqualExact("LW NC Workpiece Polygon"))
        return &kPolygon;
    if (type.EqualExact("LW NC Workpiece Rectangle"))
        return &kRectangle;
    static const NCObjectHandlers kGrid{&NCGridDrillingObject::Reset, &NCGridDrillingObject::InitWidgets,
                                        &NCGridDrillingObject::PrepareWidgets};
    if (type.EqualExact("LW NC Grid Drilling"))
        return &kGrid;
    static const NCObjectHandlers kHinge{&NCConcealedHingeObject::Reset, &NCConcealedHingeObject::InitWidgets,
                                         &NCConcealedHingeObject::PrepareWidgets};
    if (type.EqualExact("LW NC Concealed Hinge"))
        return &kHinge;
    static const NCObjectHandlers kPattern{&NCDrillingPatternObject::Reset, &NCDrillingPatternObject::InitWidgets,
                                           &NCDrillingPatternObject::PrepareWidgets};
    if (type.EqualExact("LW NC Drilling Pattern"))
        return &kPattern;
    static const NCObjectHandlers kConnector{&NCConnectorObject::Reset, &NCConnectorObject::InitWidgets,
                                             &NCConnectorObject::PrepareWidgets};
    if (type.EqualExact("LW NC Connector"))
        return &kConnector;
    static const NCObjectHandlers kBoardFrame{&NCBoardFrameObject::Reset, &NCBoardFrameObject::InitWidgets};
    // The null holds the place of the widget preparation, so that the parameter handler lands in
    // the fourth position. Leaving it out would shift the handler into the wrong slot.
    static const NCObjectHandlers kChamfer{&NCChamferObject::Reset, &NCChamferObject::InitWidgets, nullptr,
                                           &NCChamferObject::OnParameterChanged};
    static const NCObjectHandlers kDado{&NCDadoObject::Reset, &NCDadoObject::InitWidgets, nullptr,
                                        &NCDadoObject::OnParameterChanged};
    // The one kind here with a button handler, and so the one that fills five positions.
    static const NCObjectHandlers kContour{&NCContourObject::Reset, &NCContourObject::InitWidgets,
                                           &NCContourObject::PrepareWidgets, &NCContourObject::OnParameterChanged,
                                           &NCContourObject::OnButton};
    if (type.EqualExact("LW NC Contour"))
        return &kContour;
    if (type.EqualExact("LW NC Board Frame"))
        return &kBoardFrame;
    if (type.EqualExact("LW NC Chamfer"))
        return &kChamfer;
    if (type.EqualExact("LW NC Dado"))
        return &kDado;
    static const NCObjectHandlers kCountertopDrilling{&NCCountertopDrillingObject::Reset,
                                                      &NCCountertopDrillingObject::InitWidgets};
    static const NCObjectHandlers kCutOut{&NCCutOutObject::Reset, &NCCutOutObject::InitWidgets,
                                          &NCCutOutObject::PrepareWidgets};
    if (type.EqualExact("LW NC Countertop Drilling"))
        return &kCountertopDrilling;
    if (type.EqualExact("LW NC Cut Out"))
        return &kCutOut;
    static const NCObjectHandlers kHorizontalDado{&NCHorizontalDadoObject::Reset, &NCHorizontalDadoObject::InitWidgets,
                                                  nullptr, &NCHorizontalDadoObject::OnParameterChanged};
    static const NCObjectHandlers kMitre{&NCMitreObject::Reset, &NCMitreObject::InitWidgets, nullptr,
                                         &NCMitreObject::OnParameterChanged};
    static const NCObjectHandlers kRabbet{&NCRabbetObject::Reset, &NCRabbetObject::InitWidgets, nullptr,
                                          &NCRabbetObject::OnParameterChanged};
    static const NCObjectHandlers kSaw{&NCSawObject::Reset, &NCSawObject::InitWidgets, nullptr,
                                       &NCSawObject::OnParameterChanged};
    // Kinds with two entries leave the remaining positions at their defaults.
    static const NCObjectHandlers kMacro{&NCMacroObject::Reset, &NCMacroObject::InitWidgets};
    static const NCObjectHandlers kPocket{&NCRectangularPocketObject::Reset, &NCRectangularPocketObject::InitWidgets};
    static const NCObjectHandlers kBox{&NCBoxObject::Reset, &NCBoxObject::InitWidgets, &NCBoxObject::PrepareWidgets};
    if (type.EqualExact("LW NC Horizontal Dado"))
        return &kHorizontalDado;
    if (type.EqualExact("LW NC Mitre"))
        return &kMitre;
    if (type.EqualExact("LW NC Rabbet"))
        return &kRabbet;
    if (type.EqualExact("LW NC Saw"))
        return &kSaw;
    if (type.EqualExact("LW NC Macro Object"))
        return &kMacro;
    if (type.EqualExact("LW NC Rectangular Pocket"))
        return &kPocket;
    if (type.EqualExact("LW NC Box"))
        return &kBox;
    // Null means that the kind is not drawn. Of the rows in TypeSpecs, those with an empty current
    // name end here: the older rabbet, mitre and chamfer, and the multi drilling.
    return nullptr;
}

}  // namespace

// Registers the kinds in three passes: the table rows under both names, then second older names
// for three kinds, and last the rectangular workpiece, which is derived from the polygon's row.
// Without a host nothing is registered.
void RegisterNCObjectTypes()
{
    if (!GetInstalledHost())
        return;
    for (const TypeSpec& spec : TypeSpecs()) {
        // The lookup uses the current name, and its result decides for both names whether the type
        // counts as drawn.
        const NCObjectHandlers* handlers = DrawnHandlers(spec.current);
        RegisterType(spec.current, spec.fields, handlers != nullptr, spec.current);
        RegisterType(Legacy(spec.legacyId), spec.fields, handlers != nullptr, spec.current);
        // The older type names share the handlers.
        if (handlers) {
            // Handlers are set apart from the registration, so they are connected even if
            // RegisterType found the name in place and returned early.
            SetNCObjectHandlers(spec.current, *handlers);
            SetNCObjectHandlers(Legacy(spec.legacyId), *handlers);
        }
    }
    // Older names of the kinds that "Create NC Machinings" makes under the legacy flag.
    const std::pair<const char*, int16_t> kConversionNames[] = {
        {"LW NC Drilling", kLegacyPlainDrilling}, {"LW NC Dado", kLegacyLineDado}, {"LW NC Grid Drilling", kLegacyPlainGridDrilling}};
    // Each pair is matched to its table row by the current name, and the second older name gets
    // that row's fields, popups and handlers. A drilling thus answers to three names: the current
    // one and the older ones of 21955 and 21954.
    for (const auto& [current, legacyId] : kConversionNames)
        for (const TypeSpec& spec : TypeSpecs())
            if (TXString(spec.current) == current) {
                RegisterType(Legacy(legacyId), spec.fields, DrawnHandlers(spec.current) != nullptr, spec.current);
                if (const NCObjectHandlers* handlers = DrawnHandlers(spec.current))
                    SetNCObjectHandlers(Legacy(legacyId), *handlers);
            }
    // The rectangular workpiece is read like the polygon one, and has its size and x/y dimensions.
    for (const TypeSpec& spec : TypeSpecs())
        if (TXString(spec.current) == "LW NC Workpiece Polygon") {
            // The polygon's field list is copied before eight fields are added, since the table is
            // constant and the polygon itself must not gain them.
            std::vector<std::pair<const char*, int16_t>> fields = spec.fields;
            fields.insert(fields.end(), {{"LineLength", R}, {"BoxWidth", R}, {"BemassungXTyp", T},
                                         {"BemassungXSpiegeln", B}, {"BemassungXAbstand", R}, {"BemassungYTyp", T},
                                         {"BemassungYSpiegeln", B}, {"BemassungYAbstand", R}});
            // No kind is passed, so the rectangle gets the unrestricted popups, among them those
            // of its x and y dimension types. Popups limited to certain kinds do not apply to it.
            RegisterType("LW NC Workpiece Rectangle", fields, true);
            RegisterType(Legacy(kLegacyWorkpieceRectangle), fields, true);
            // The result is used without a null test because DrawnHandlers knows this very name.
            // If the name changes in one place, it has to change in the other, or a null pointer
            // is dereferenced here.
            SetNCObjectHandlers("LW NC Workpiece Rectangle", *DrawnHandlers("LW NC Workpiece Rectangle"));
            SetNCObjectHandlers(Legacy(kLegacyWorkpieceRectangle), *DrawnHandlers("LW NC Workpiece Rectangle"));
        }
}
