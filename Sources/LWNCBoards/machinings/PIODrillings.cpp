/*
 * Reads the named fields of drilling objects into members during construction. Each constructor
 * lets PIOBase do its part first, then fills its own members; the readers build on the type name,
 * rotation and insertion point of that base. For distance kinds the reader also corrects the
 * insertion point, so the position is final only after ReadParameters. Texts for sides and
 * directions become number codes on the way.
 */
#include "LWNCBoards/machinings/PIODrillings.h"

#include "hostobjects/records/NCObjectKindNames.h"
#include "core/text/ResourceStrings.h"
#include "core/text/Tolerance.h"

namespace {

// In degrees, and so tight that only a true 0 or 90 passes: 89.999 already counts as slanted.
constexpr double kAngleTolerance = 1e-13;

bool Near(double a, double b) { return IsNearlyEqualWithin(a, b, kAngleTolerance); }

// Taken by value because the conversion works in place; the caller's text stays as it was.
TXString HostText(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

}  // namespace

int32_t SideBitFromText(const TXString& text)
{
    if (IsLeftText(text))
        return 1;
    if (IsTopText(text))
        return 2;
    if (IsRightText(text))
        return 4;
    if (IsBottomText(text))
        return 8;
    return 0;
}

// ---- PIOBohrung ----

PIOBohrung::PIOBohrung(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    // Called in this constructor body, not earlier: the default initialisers of the members run
    // after the PIOBase constructor and would wipe values stored before. A virtual call made
    // inside PIOBase would not reach this override either. The other classes here follow the same
    // pattern.
    if (read)
        ReadParameters();
}

void PIOBohrung::ReadParameters()
{
    fPositionZ = GetReal("PositionZ");
    fDiameter = GetReal("Durchmesser");
    fDepth = GetReal("BohrTiefe");
    fAngle = GetReal("BohrWinkel");
    fDirection = DirectionCodeFromText(GetText("BohrRichtung"));
    fArticleNumber = HostText(GetText("ArtikelNr"));
    // The type name decides whether this is a distance kind; only then is BohrungPosition read and
    // ApplyDistancePosition run.
    fDistance = IsNCDrillingDistanceName(fTypeName);
    if (fDistance)
        ApplyDistancePosition(GetPopupDigit("BohrungPosition"));
    fRotationZ = GetReal("RotationZ");
    fType = GetText("Typ");
    // Cut to 16 bits, so only values from -32768 to 32767 come through unchanged.
    fInfeed = int16_t(GetLong("Zustellung"));
    fMachiningKind = GetText("Bearbeitungsart");
    fMeasureIn = GetBool("Einmessen");
    fSpare = 0;
}

bool PIOBohrung::IsHorizontal() const { return Near(fAngle, 0); }
// Neither horizontal nor vertical, as the collector tells the three apart.
bool PIOBohrung::IsSlanted() const { return !Near(fAngle, 0) && !Near(fAngle, 90); }

// ---- XPIOAnkoernung ----

XPIOAnkoernung::XPIOAnkoernung(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

// Reads no depth, as GetDepth returns a constant. The direction code is final only at the end,
// since turning it depends on fAngle.
void XPIOAnkoernung::ReadParameters()
{
    fPositionZ = GetReal("PositionZ");
    fDiameter = GetReal("Durchmesser");
    fAngle = GetReal("BohrWinkel");
    fDirection = DirectionCodeFromText(GetText("BohrRichtung"));
    fArticleNumber = HostText(GetText("ArtikelNr"));
    fDistance = IsNCCenterPunchDistanceName(fTypeName);
    if (fDistance)
        ApplyDistancePosition(GetPopupDigit("BohrungPosition"));
    fRotationZ = GetReal("RotationZ");
    fType = GetText("Typ");
    // A horizontal punch names its side in drawing orientation.
    if (Near(fAngle, 0))
        fDirection = RotateDirectionCode(fDirection, -fRotation);
}

bool XPIOAnkoernung::IsHorizontal() const { return Near(fAngle, 0); }
bool XPIOAnkoernung::IsSlanted() const { return !Near(fAngle, 0) && !Near(fAngle, 90); }

// ---- PIOCountertopDrilling ----

PIOCountertopDrilling::PIOCountertopDrilling(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOCountertopDrilling::ReadParameters()
{
    fDiameter = GetReal("Durchmesser");
    fDepth = GetReal("BohrTiefe");
    fFromBelow = false;
    // Only this type name has a choice of side. Any text but FromAbove then means from below;
    // other type names keep false.
    if (fTypeName.EqualExact("LW NC Countertop Drilling"))
        fFromBelow = !(GetText("DrillingSide") == "FromAbove");
}

// ---- PIOTopf ----

PIOTopf::PIOTopf(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOTopf::ReadParameters()
{
    fCupDiameter = GetReal("TopfDurchmesser");
    fCupDepth = GetReal("BohrTiefe");
    fDowelSide = SideBitFromText(GetText("TDuebelPosition"));
    // The other dowel values are read even when this is off, so the flag decides, not a zero size.
    fDowels = GetBool("TopfDuebel");
    fDowelDistance = GetReal("DuebelAbstand");
    fDowelDistanceFromCup = GetReal("TDuebelAbstandTopf");
    fDowelDiameter = GetReal("TDuebelDurchmesser");
    fDowelDepth = GetReal("DuebelBohrTiefe");
    fArticleNumber = HostText(GetText("ArtikelNr"));
    fDistance = IsNCConcealedHingeDistanceName(fTypeName);
    if (fDistance)
        ApplyDistancePosition(GetPopupDigit("TopfPosition"));
}

// ---- PIOVerbinder ----

PIOVerbinder::PIOVerbinder(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOVerbinder::ReadParameters()
{
    fRotationZ = GetReal("RotationZ");
    fPositionZ = GetReal("PositionZ");
    fDiameter = GetReal("BohrDurchmesser");
    fConnectorDistance = GetReal("VerbinderAbstand");
    fDepth = GetReal("BohrTiefe");
    fDiameter2 = GetReal("BohrDurchmesser2");
    fDepth2 = GetReal("Bohrtiefe2");
    fDrillingDistance = GetReal("BohrAbstand");
    fGroove = GetBool("VerbinderNut");
    fBoltSide = SideBitFromText(GetText("BolzenPosition"));
    fBoltLength = GetReal("BolzenLaenge");
    fBoltDiameter = GetReal("BolzenDurchmesser");
    fConnectorArticle = GetText("ArtikelNrVerbinder");
    fBoltArticle = GetText("ArtikelNrBolzen");
    const TXString kind = GetText("VerbinderArt");
    // Two spellings are accepted; any other text leaves the flag false.
    fDoublePin = kind == "Doppelzapfen" || kind == "Double";
    fDistance = IsNCConnectorDistanceName(fTypeName);
    if (fDistance)
        ApplyDistancePosition(GetPopupDigit("VerbinderPosition"));
}

// ---- PIOLochreihe ----

PIOLochreihe::PIOLochreihe(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

bool PIOLochreihe::IsDistanceKind() const { return IsNCGridDrillingDistanceName(fTypeName); }

void PIOLochreihe::ReadParameters()
{
    fDiameter = GetReal("Durchmesser");
    fDepth = GetReal("BohrTiefe");
    fPitch = GetReal("Raster");
    fStart = GetReal("Start");
    fEnd = GetReal("Ende");
    fRowLength = GetReal("LineLength");
    fMirrorLength = GetBool("LaengeSpiegeln");
    fDistance = IsDistanceKind();
    fMirrorWidth = fDistance && GetBool("BreiteSpiegeln");
    if (!fDistance)
        return;
    // The row lies half the box width inside its reference edge: the local offset (0, -h) turned.
    double h = GetReal("BoxWidth") / 2;
    // Mirroring moves the row to the other side of the edge: with BoxWidth 600, h turns from 300
    // to -300.
    if (fMirrorWidth)
        h = -h;
    // With h = 300, at 0 degrees y 1000 becomes 700; at 90 x grows by 300, at -90 it shrinks by
    // 300, and at 180 y grows by 300. A rotation that matches no test, such as 45, leaves the
    // point as read. The move is relative to the current point, so it must run once for each read
    // of the base.
    if (IsRotation(0))
        fInsertionPoint.y -= h;
    else if (IsRotation(90))
        fInsertionPoint.x += h;
    else if (IsRotation(-90))
        fInsertionPoint.x -= h;
    else if (IsRotation(180) || IsRotation(-180))
        fInsertionPoint.y += h;
}

// ---- XPIOMultibohrung ----

XPIOMultibohrung::XPIOMultibohrung(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void XPIOMultibohrung::ReadParameters() { fDirection = DirectionCodeFromText(GetText("BoPosition")); }

// ---- PIOBohrbild ----

PIOBohrbild::PIOBohrbild(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOBohrbild::ReadParameters()
{
    fType = GetText("BohrBildTyp");
    // Type Regal gives Regal.txt, with no folder in front.
    fFileName = fType + ".txt";
    fMirrorY = GetBool("YSpiegeln");
    fGroup = GetLong("Baugruppe");
    fArticleNumber = HostText(GetText("ArtikelNr"));
}
