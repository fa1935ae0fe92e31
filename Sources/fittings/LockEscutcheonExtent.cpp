#include "fittings/LockEscutcheonExtent.h"

#include "hostobjects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

LockEscutcheonExtent::LockEscutcheonExtent(const TXString& symbolName)
{
    if (!symbolName.IsEmpty()) {
        IHostDocument& doc = Host().Document();
        MCObjectHandle h = doc.GetNamedObject(symbolName);
        fFound = h && CADObject(h).IsSymbolDefinition() && doc.Get3DBounds(h, fCube) && !fCube.IsEmpty();
    }
    if (!fFound) {
        const double s = kMissingHalfSize;
        // Starting from a fresh cube drops anything a failed lookup left in fCube, so each size is
        // 36.
        fCube = WorldCube();
        fCube.Unite(WorldPt3(-s, -s, -s));
        fCube.Unite(WorldPt3(s, s, s));
    }
}
