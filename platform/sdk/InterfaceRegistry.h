#pragma once
// Interface objects by interface id. "Not available" (a null answer) is normal, not an error.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/VWUnknown.h"

class InterfaceRegistry {
public:
    using Factory = std::function<std::shared_ptr<IVWUnknown>()>;

    // A later registration under the same id replaces the earlier one.
    void Register(VWIID iid, Factory factory);
    void Unregister(VWIID iid);
    bool IsRegistered(VWIID iid) const;
    // A new object from the id's factory, or null when none is registered or the factory gives none.
    std::shared_ptr<IVWUnknown> Create(VWIID iid) const;

private:
    static std::string Key(VWIID iid);
    std::map<std::string, Factory> fFactories;
};
