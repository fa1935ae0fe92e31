/*
 * Reads path and line machining objects into members while they are constructed. Path tools fetch
 * the vertices of the object's path and turn them by -fRotation; line tools take a length and a
 * side word instead. The line tools and PIONut pass NoRead to the base constructor, then call
 * their own ReadParameters, which runs the shared reader first and adds further fields.
 */
#include "LWNCBoards/machinings/PIOPathTools.h"

#include "hostobjects/records/NCObjectKindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// String ids for GetNCObjectString, which supplies the second accepted spelling of each word.
enum : int16_t { kLeftText = 21989, kRightText = 21991, kDownText = 21970, kUpText = 21971 };

bool IsWord(const TXString& text, const char* english, int16_t id)
{
    if (text == english)
        return true;
    // Without the empty test, an empty field text would equal an empty table string and pass as a
    // match.
    const TXString table = GetNCObjectString(id);
    return !table.IsEmpty() && text == table;
}

// Only the two stopped flags come from the object; every other field, the radius corrections included, is
// zero or false after reading.
StoppedEndOptions ReadStoppedEnds(const PIOBaseHandler& h)
{
    StoppedEndOptions ends;
    ends.startsInside = h.GetBool("EingesetztStart");
    ends.endsInside = h.GetBool("EingesetztEnde");
    ends.radiusCorrectionIn = false;
    ends.radiusCorrectionOut = false;
    return ends;
}

}  // namespace

PIOPointArray ReadPathPolygonPoints(MCObjectHandle object)
{
    PIOPointArray points;
    IHost* host = GetInstalledHost();
    if (!host || !object)
        return points;
    MCObjectHandle path = host->PluginObjects().GetPluginPath(object);
    if (!path)
        return points;
    IHostDocument& doc = host->Document();
    const int16_t count = doc.GetVertexCount(path);
    // Vertices are numbered from 1. Those the host does not deliver are left out, so the result
    // may be shorter than the count. Vertex type and radius are dropped: a rounded corner comes
    // out as a plain point.
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        if (doc.GetVertex(path, i, p, type, radius))
            points.push_back(p);
    }
    return points;
}

// ---- path tools ----

PIOFalzNut::PIOFalzNut(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        PIOFalzNut::ReadParameters();
}

void PIOFalzNut::ReadParameters()
{
    fWidth = GetReal("Breite");
    fDepth = GetReal("Tiefe");
    fThird = 0;
    fEnds = ReadStoppedEnds(*this);
    fPath = ReadPathPolygonPoints(fObject);
    // Needs fRotation from PIOBase: at a rotation of 90 the points are turned by -90.
    RotatePathPoints(fPath, -fRotation);
}

// NoRead keeps the base constructor from reading, so the fields are read once, in the body.
PIOFalz::PIOFalz(MCObjectHandle object, bool read) : PIOFalzNut(object, read, NoRead{})
{
    if (read)
        ReadParameters();
}

PIONut::PIONut(MCObjectHandle object, bool read) : PIOFalzNut(object, read, NoRead{})
{
    if (read)
        ReadParameters();
}

void PIONut::ReadParameters()
{
    PIOFalzNut::ReadParameters();
    fDistance = GetReal("Abstand");
}

// Same path handling as PIOFalzNut, with an angle in place of depth and stopped ends.
void PIOPathAngleTool::ReadParameters()
{
    fWidth = GetReal("Breite");
    fAngle = GetReal("Winkel");
    fPath = ReadPathPolygonPoints(fObject);
    RotatePathPoints(fPath, -fRotation);
}

PIOFase::PIOFase(MCObjectHandle object, bool read) : PIOPathAngleTool(object, read)
{
    if (read)
        ReadParameters();
}

PIOGehrung::PIOGehrung(MCObjectHandle object, bool read) : PIOPathAngleTool(object, read)
{
    if (read)
        ReadParameters();
}

// ---- line tools ----

int32_t LineSideCodeFromText(const TXString& text, int32_t fallback)
{
    // Here 1 is left and 2 is right, not the bits of SideBitFromText, where 2 is top and 4 is
    // right. Unknown text gives the caller's fallback: Middle with fallback 1 counts as left.
    if (IsWord(text, "Left", kLeftText))
        return 1;
    if (IsWord(text, "Right", kRightText))
        return 2;
    return fallback;
}

int32_t HorizontalEdgeCodeFromText(const TXString& text)
{
    // Here 1 is top and 2 is bottom; unknown text gives 0, as there is no fallback to choose.
    if (IsWord(text, "Top", kUpText))
        return 1;
    if (IsWord(text, "Bottom", kDownText))
        return 2;
    return 0;
}

PIOLinienWerkzeugBase::PIOLinienWerkzeugBase(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        PIOLinienWerkzeugBase::ReadParameters();
}

void PIOLinienWerkzeugBase::ReadParameters()
{
    fLineLength = GetReal("LineLength");
    fWidth = GetReal("Breite");
    // The derived constructor picks field and fallback: HorizontalSide for PIOHorizontalNut and
    // Side for the others, with fallback 0 for PIOSaegen and 1 for the rest.
    fSide = LineSideCodeFromText(GetText(fSideField), fDefaultSide);
    fTool = GetText("Werkzeug");
    fInvert = GetBool("InvertRichtung");
}

PIOLinienNut::PIOLinienNut(MCObjectHandle object, bool read)
    : PIOLinienWerkzeugBase(object, read, NoRead{}, "Side", 1)
{
    if (read)
        ReadParameters();
}

void PIOLinienNut::ReadParameters()
{
    // Must come from here: with NoRead the base constructor has read none of the common fields.
    PIOLinienWerkzeugBase::ReadParameters();
    // An unknown edge stays 0, while an unknown side falls back to 1.
    fEdge = LineSideCodeFromText(GetText("Kante"), 0);
    fDepth = GetReal("Tiefe");
    fDistance = GetReal("AbstandVomRand");
    fOffset = 0;
    fEnds = ReadStoppedEnds(*this);
}

PIOHorizontalNut::PIOHorizontalNut(MCObjectHandle object, bool read)
    : PIOLinienWerkzeugBase(object, read, NoRead{}, "HorizontalSide", 1)
{
    if (read)
        ReadParameters();
}

void PIOHorizontalNut::ReadParameters()
{
    PIOLinienWerkzeugBase::ReadParameters();
    fEdge = HorizontalEdgeCodeFromText(GetText("Kante"));
    fDepth = GetReal("Tiefe");
    fDistance = GetReal("AbstandVomRand");
    fOffset = 0;
}

PIOLinienFalz::PIOLinienFalz(MCObjectHandle object, bool read)
    : PIOLinienWerkzeugBase(object, read, NoRead{}, "Side", 1)
{
    if (read)
        ReadParameters();
}

void PIOLinienFalz::ReadParameters()
{
    PIOLinienWerkzeugBase::ReadParameters();
    fDepth = GetReal("Tiefe");
    fSecond = 0;
    fEnds = ReadStoppedEnds(*this);
}

PIOLinienFase::PIOLinienFase(MCObjectHandle object, bool read)
    : PIOLinienWerkzeugBase(object, read, NoRead{}, "Side", 1)
{
    if (read)
        ReadParameters();
}

void PIOLinienFase::ReadParameters()
{
    PIOLinienWerkzeugBase::ReadParameters();
    fAngle = GetReal("Winkel");
}

PIOLinienGehrung::PIOLinienGehrung(MCObjectHandle object, bool read)
    : PIOLinienWerkzeugBase(object, read, NoRead{}, "Side", 1)
{
    if (read)
        ReadParameters();
}

void PIOLinienGehrung::ReadParameters()
{
    PIOLinienWerkzeugBase::ReadParameters();
    fAngle = GetReal("Winkel");
}

PIOSaegen::PIOSaegen(MCObjectHandle object, bool read) : PIOLinienWerkzeugBase(object, read, NoRead{}, "Side", 0)
{
    if (read)
        ReadParameters();
}

void PIOSaegen::ReadParameters()
{
    PIOLinienWerkzeugBase::ReadParameters();
    fDepth = GetReal("Tiefe");
    fAngle = GetReal("Winkel");
    fRadiusCorrection = LineSideCodeFromText(GetText("Radiuskorrektur"), 0);
    fScoringDepth = GetReal("Vorritztiefe");
    // A fixed value, not read from the object; the same holds for the spare text, feeds, offset,
    // tool correction and safety value below.
    fCutDepth = 10;
    fCounterRotating = GetBool("Gegenlauf");
    fApproach = GetReal("Anfahrtstrecke");
    fSpareText.Clear();
    fPlungeFeed = fCuttingFeed = fScoringFeed = 0;
    // Kept as text, so a caller that needs a number has to convert it.
    fSpeed = GetText("Drehzahl");
    fOffset = 0;
    fToolCorrection = true;
    fSafety = 0;
}
