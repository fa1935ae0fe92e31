#pragma once
// An operation that a lower library calls and a higher one supplies. The lower library owns the slot and
// calls it; the higher library fills it in its Register...() function, which the module main calls when the
// library loads (and a test that needs the operation calls in its fixture). Calling a slot that was never
// filled throws: a missing registration is a wiring fault that a test must see, never a silent no-op.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

template <typename Signature>
class RegisteredOperation;

template <typename Result, typename... Args>
class RegisteredOperation<Result(Args...)> {
public:
    explicit RegisteredOperation(const char* name) : mName(name) {}

    void Register(std::function<Result(Args...)> operation) { mOperation = std::move(operation); }
    bool IsRegistered() const { return static_cast<bool>(mOperation); }
    const char* Name() const { return mName; }

    Result operator()(Args... args) const
    {
        if (!mOperation)
            throw std::logic_error(std::string("operation not registered: ") + mName);
        return mOperation(std::forward<Args>(args)...);
    }

private:
    const char* mName;
    std::function<Result(Args...)> mOperation;
};
