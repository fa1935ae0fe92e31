#pragma once
// Base of the library's own interface objects: a reference count that only counts (the creator destroys
// the object) and the host context the object was made in, installed around each of its operations.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "hostobjects/objects/HostBoundary.h"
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

    // One operation of the interface, at the host boundary under the object's context (see HostBoundary.h).
    template <class Operation, class Result = std::invoke_result_t<Operation>>
        requires(!std::is_void_v<Result>)
    Result Guarded(Operation&& operation, Result failed = Result()) const
    {
        return RunAtHostBoundary(fContext, "An interface operation", std::forward<Operation>(operation), failed);
    }
    template <class Operation>
        requires std::is_void_v<std::invoke_result_t<Operation>>
    void Guarded(Operation&& operation) const
    {
        RunAtHostBoundary(fContext, "An interface operation", std::forward<Operation>(operation));
    }

private:
    int32_t fRefCount = 0;
    IHost* fContext;
};
