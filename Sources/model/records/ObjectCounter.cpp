/*
 * Walks the members of one container or the whole drawing and sorts each object into one of two
 * running counts. CountObjects clears both first, so afterwards the getters describe that walk
 * alone, while direct calls of CountObject or VisitObject add to what is there.
 */
#include "model/records/ObjectCounter.h"

#include "hostobjects/objects/FrameObjects.h"
#include "model/records/IgnoredObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

void ObjectCounter::Reset()
{
    fFrameObjects = 0;
    fOtherObjects = 0;
}

int32_t ObjectCounter::CountObject(MCObjectHandle object)
{
    return IsFrameObject(object) ? ++fFrameObjects : ++fOtherObjects;
}

int32_t ObjectCounter::VisitObject(MCObjectHandle object, const IgnoredObjects& ignored)
{
    // Neither count moves here, so the answer 1 cannot be told from a first counted object.
    if (ignored.IsIgnored(object))
        return 1;
    return CountObject(object);
}

void ObjectCounter::CountObjects(const IgnoredObjects& ignored, bool inContainer)
{
    Reset();
    IHostDocument& document = Host().Document();
    if (inContainer) {
        for (MCObjectHandle m = document.FirstMember(document.GetNewObjectContainer()); m; m = document.NextObject(m))
            VisitObject(m, ignored);
        return;
    }
    // The visit's answer is a count, not a request to stop the walk.
    Host().Traversal().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle object) {
        VisitObject(object, ignored);
        return false;
    });
}
