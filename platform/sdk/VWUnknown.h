#pragma once
// Base of every interface object looked up by interface id (the host's and the library's own).

#include <cstdint>
#include <memory>
#include <string_view>

class IVWUnknown {
public:
    virtual ~IVWUnknown() = default;
};

// Interface ids are GUID texts such as "{CAFEFEEB-3793-11DB-9C35-00508D5E9851}", matched ignoring case.
using VWIID = std::string_view;

// Base of interface objects that exist once and are handed out shared: the count is kept, but releasing
// the last reference never destroys the object (its creator does).
class IVWSingletonUnknown : public IVWUnknown {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
};
