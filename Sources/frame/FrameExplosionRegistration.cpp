/*
 * Spreads a frame's direct members away from a reference point and registers that routine with the
 * exploded view.
 */
#include "frame/FrameExplosionRegistration.h"

#include "formula/ExplodeViewWorker.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

void ExplodeFrameMembers(MCObjectHandle frame, const WorldPt3& reference)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = frame ? doc.FirstMember(frame) : nullptr; m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) == ObjectType::kGroup)
            continue;
        // With the centre at x = 300 and the reference at x = 100, the member moves by 200 to x =
        // 500, doubling its distance.
        const WorldPt3 offset = ExplodeCentre(m) - reference;
        doc.Move3D(m, offset.x, offset.y, offset.z);
    }
}

void RegisterFrameExplosion() { ExplodeViewWorker::SpreadFrameMembers().Register(ExplodeFrameMembers); }
