#pragma once
// Base of the library's own interface objects: a reference count that only counts (the creator destroys
// the object) and the host context the object was made in, installed around each of its operations.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "sdk/IHost.h"
#include "sdk/VWCallbackContextGuard.h"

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

    // One operation of the interface: it runs under the object's context (restored on every way out),
    // and a fault inside answers `failed` instead of leaving through the caller, which is another module.
    template <class Operation, class Result = std::invoke_result_t<Operation>>
        requires(!std::is_void_v<Result>)
    Result Guarded(Operation&& operation, Result failed = Result()) const
    {
        VWCallbackContextGuard guard(fContext);
        try {
            return std::forward<Operation>(operation)();
        } catch (...) {
            return failed;
        }
    }
    template <class Operation>
        requires std::is_void_v<std::invoke_result_t<Operation>>
    void Guarded(Operation&& operation) const
    {
        VWCallbackContextGuard guard(fContext);
        try {
            std::forward<Operation>(operation)();
        } catch (...) {
        }
    }

private:
    int32_t fRefCount = 0;
    IHost* fContext;
};
