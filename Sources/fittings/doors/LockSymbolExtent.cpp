#include "fittings/doors/LockSymbolExtent.h"

#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

LockSymbolExtent::LockSymbolExtent(const TXString& symbolName) : fName(symbolName)
{
    const double s = kMissingHalfSize;
    fCube.Unite(WorldPt3(-s, -s, -s));
    fCube.Unite(WorldPt3(s, s, s));
    Measure(symbolName);
}

void LockSymbolExtent::Measure(const TXString& symbolName)
{
    if (symbolName.IsEmpty())
        return;
    IHostDocument& doc = Host().Document();
    MCObjectHandle h = doc.GetNamedObject(symbolName);
    // The bounds go into a local cube, so a failed or empty measurement leaves fCube and fFound as
    // they were.
    WorldCube cube;
    if (h && CADObject(h).IsSymbolDefinition() && doc.Get3DBounds(h, cube) && !cube.IsEmpty()) {
        fCube = cube;
        fFound = true;
    }
}
