#pragma once
// Counts the drawing's objects in two groups, frame objects (those that carry material) and all others,
// leaving out what an ignore list skips.

#include <cstdint>

#include "sdk/MCObjectHandle.h"

class IgnoredObjects;

class ObjectCounter {
public:
    void Reset();
    // Raises the frame count for a frame object, else the other count; answers the raised count.
    int32_t CountObject(MCObjectHandle object);
    // Counts nothing for an object the list ignores (answers 1 then), else CountObject.
    int32_t VisitObject(MCObjectHandle object, const IgnoredObjects& ignored);
    // With inContainer the members of the container new objects go into, else the host's walk of the
    // drawing with traversal code 3.
    void CountObjects(const IgnoredObjects& ignored, bool inContainer);

    int32_t GetFrameCount() const { return fFrameObjects; }
    int32_t GetOtherCount() const { return fOtherObjects; }

private:
    int32_t fFrameObjects = 0;
    int32_t fOtherObjects = 0;
};
