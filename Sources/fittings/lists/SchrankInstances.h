#pragma once
// How often each unit occurs in the drawing, told apart by the unit id text its id formula gives
// (letter case ignored); one representative object per id, in the order the ids were first met.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class SchrankInstance {
public:
    SchrankInstance(MCObjectHandle object, const TXString& name) : fObject(object), fName(name) {}
    SchrankInstance(const SchrankInstance&) = default;

    const TXString& GetName() const { return fName; }
    MCObjectHandle GetObject() const { return fObject; }
    int32_t GetCount() const { return fCount; }
    void Increment() { ++fCount; }

private:
    MCObjectHandle fObject;
    TXString fName;
    int32_t fCount = 1;
};

class SchrankInstances {
public:
    SchrankInstances() = default;
    virtual ~SchrankInstances() = default;
    SchrankInstances(const SchrankInstances&) = delete;
    SchrankInstances& operator=(const SchrankInstances&) = delete;

    // Counts every unit of the drawing (layer-wise walk), with the host's progress when it has one;
    // entries of an earlier call stay and are counted on.
    void Collect();
    // An object without a unit id is ignored.
    void AddObject(MCObjectHandle object);
    // Case ignored; null when none.
    SchrankInstance* Find(const TXString& name) const;
    // 0 when the id has no entry.
    int32_t GetCount(const TXString& name) const;

    size_t GetSize() const { return fEntries.size(); }
    const SchrankInstance& GetAt(size_t index) const { return *fEntries[index]; }

protected:
    // The unit id text of the object; empty when it holds no unit.
    virtual TXString GetUnitId(MCObjectHandle object) const;

private:
    std::vector<std::unique_ptr<SchrankInstance>> fEntries;
};
