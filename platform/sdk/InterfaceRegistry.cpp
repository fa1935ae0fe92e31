#include "sdk/InterfaceRegistry.h"

#include "sdk/TXString.h"

std::string InterfaceRegistry::Key(VWIID iid)
{
    TXString key(iid);
    key.Trim(" {}");
    key.MakeUpper();
    return key.bytes();
}

void InterfaceRegistry::Register(VWIID iid, Factory factory)
{
    fFactories[Key(iid)] = std::move(factory);
}

void InterfaceRegistry::Unregister(VWIID iid)
{
    fFactories.erase(Key(iid));
}

bool InterfaceRegistry::IsRegistered(VWIID iid) const
{
    return fFactories.count(Key(iid)) != 0;
}

std::shared_ptr<IVWUnknown> InterfaceRegistry::Create(VWIID iid) const
{
    auto it = fFactories.find(Key(iid));
    if (it == fFactories.end() || !it->second)
        return nullptr;
    return it->second();
}
