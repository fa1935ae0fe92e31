/*
 * Fills a fixed outline and its copy in Build, which has to run before Apply; Apply offsets the
 * copy in place, so a second call offsets it further.
 */
#include "geometry/PolyLineOffsetSample.h"

void PolyLineOffsetSample::Build()
{
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(80, 0), WorldPt(80, 40), WorldPt(40, 80), WorldPt(0, 80)})
        fOutline.AddVertex(p);
    fOffsetOutline = fOutline;
    fDistance = -5;
}

void PolyLineOffsetSample::Apply() { fOffsetOutline.OffsetByHost(fDistance, true); }
