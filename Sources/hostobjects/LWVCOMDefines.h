#pragma once
// Base of the library's own interface objects: a reference count that only counts (the creator destroys
// the object) and the host context the object was made in, installed around each of its operations.

#include <cstdint>

#include "sdk/IHost.h"

template <class Interface>
class LWVCOMDefines : public Interface {
public:
    explicit LWVCOMDefines(IHost* context) : fContext(context) {}

    int32_t AddRef() override { return ++fRefCount; }
    int32_t Release() override
    {
        if (fRefCount > 0)
            --fRefCount;
        return fRefCount;
    }

protected:
    IHost* GetContext() const { return fContext; }

private:
    int32_t fRefCount = 0;
    IHost* fContext;
};
