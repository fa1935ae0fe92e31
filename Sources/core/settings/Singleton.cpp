#include "core/settings/Singleton.h"

#include <cstddef>

namespace {
SingletonRegistry* gRegistry = nullptr;
}

Singleton::~Singleton()
{
    fMarker = kDeadMarker;
}

SingletonRegistry& GetSingletonRegistry()
{
    if (!gRegistry)
        gRegistry = new SingletonRegistry;
    return *gRegistry;
}

void ResetSingletonRegistry()
{
    // The list goes (a forgotten one would leak); what it listed stays alive, unlisted, reached through
    // its instance pointer.
    delete gRegistry;
    gRegistry = nullptr;
}

bool HasSingletonRegistry()
{
    return gRegistry != nullptr;
}

void RegisterSingleton(Singleton* singleton)
{
    GetSingletonRegistry().slots.push_back(singleton);
}

void UnregisterSingleton(Singleton* singleton)
{
    if (!singleton)
        return;
    SingletonRegistry& registry = GetSingletonRegistry();
    for (Singleton*& slot : registry.slots) {
        if (slot == singleton) {
            slot = nullptr;
            singleton->ClearInstance();
            delete singleton;
            return;
        }
    }
    // Not listed: its registry was forgotten after a run that ended early; it stays alive.
}

void DestroyAllSingletons()
{
    SingletonRegistry& registry = GetSingletonRegistry();
    // The count is read again each step: a destructor may create a singleton that joins this walk.
    for (std::size_t i = 0; i < registry.slots.size(); ++i) {
        Singleton* singleton = registry.slots[i];
        if (!singleton)
            continue;
        // Cleared so that an unregister during the walk cannot match this freed address again when a
        // singleton re-created by a destructor reuses it.
        registry.slots[i] = nullptr;
        singleton->ClearInstance();
        delete singleton;
    }
    if (gRegistry == &registry)
        gRegistry = nullptr;
    delete &registry;
}

void FreeSingletonRegistry()
{
    delete gRegistry;
    gRegistry = nullptr;
}
