#pragma once
// Base of every interface object looked up by interface id (the host's and the library's own).

#include <memory>
#include <string_view>

class IVWUnknown {
public:
    virtual ~IVWUnknown() = default;
};

// Interface ids are GUID texts such as "{CAFEFEEB-3793-11DB-9C35-00508D5E9851}", matched ignoring case.
using VWIID = std::string_view;
