/*
 * Reads the fields of machine macros, pockets, cut-outs, board frames and symbol instances into
 * members during construction. Each constructor calls its own ReadParameters once PIOBase is
 * built, because the readers use the object handle and rotation of that base. GetBoundingBox is
 * the exception: it asks the host at each call.
 */
#include "LWNCBoards/machinings/PIOOtherObjects.h"

#include "LWNCBoards/machinings/PIOPathTools.h"
#include "core/files/DebugTrace.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

PIOMaschinenMakro::PIOMaschinenMakro(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOMaschinenMakro::ReadParameters()
{
    fLength = GetReal("LineLength");
    fWidth = GetReal("BoxWidth");
    fName = GetText("NameMakro");
    // Fields count from 1 and the arrays from 0: P1 and Name1 land at index 0, P5 and Name5 at
    // index 4.
    for (int i = 0; i < 5; ++i) {
        fParameters[size_t(i)] = GetText(("P" + TXString::FromInt(i + 1)).c_str());
        fNames[size_t(i)] = GetText(("Name" + TXString::FromInt(i + 1)).c_str());
    }
    // With length 800 and width 300, a rotation of 90 gives extents X 300 and Y 800; one that
    // matches no test, such as 45, keeps X 800 and Y 300.
    const bool across = IsRotation(90) || IsRotation(270) || IsRotation(-90);
    fExtentX = across ? fWidth : fLength;
    fExtentY = across ? fLength : fWidth;
}

PIORechtecktasche::PIORechtecktasche(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIORechtecktasche::ReadParameters()
{
    fParameters.length = GetReal("LineLength");
    fParameters.width = GetReal("BoxWidth");
    fParameters.cornerRadius = GetReal("CornerRadius");
    fParameters.depth = GetReal("Depth");
    fParameters.pathOverlap = GetLong("PathOverlap");
    fParameters.infeed = GetLong("Zustellung");
    fParameters.tool = GetText("Werkzeug");
    // Copied from PIOBase so that the struct returned by GetParameters carries the rotation
    // without the object.
    fParameters.rotationDegrees = fRotation;
    fParameters.rotationRadians = fRotationRadians;
}

PIOAusklinkung::PIOAusklinkung(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOAusklinkung::ReadParameters()
{
    static const char* const kX[4] = {"Point01X", "Point02X", "Point03X", "Point04X"};
    static const char* const kY[4] = {"Point01Y", "Point02Y", "Point03Y", "Point04Y"};
    for (size_t i = 0; i < 4; ++i) {
        fX[i] = GetReal(kX[i]);
        fY[i] = GetReal(kY[i]);
    }
}

PIOPositionsrahmen::PIOPositionsrahmen(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOPositionsrahmen::ReadParameters()
{
    fWidth = GetReal("BoxWidth");
    fLength = GetReal("LineLength");
    fPartName = GetText("Teilename");
    // Kept as read, while the path tools turn their points by -fRotation.
    fPath = ReadPathPolygonPoints(fObject);
}

WorldRect PIOPositionsrahmen::GetBoundingBox() const
{
    WorldRect box;
    // The installed host is tested before Host() is used. A null object, no host and no bounds all
    // end in the same trace and zero rectangle.
    if (fObject && GetInstalledHost() && Host().Document().Get2DBounds(fObject, box))
        return box;
    WriteDebugTrace("PIOPositionsrahmen::GetBoundingBox cannot get bounding box");
    return WorldRect(0, 0, 0, 0);
}

PIOSymbolInstanz::PIOSymbolInstanz(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    if (read)
        ReadParameters();
}

void PIOSymbolInstanz::ReadParameters() { ReadObjectBase(); }
