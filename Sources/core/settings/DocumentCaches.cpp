#include "core/settings/DocumentCaches.h"

#include <cstddef>

#include "core/settings/Singleton.h"

namespace {
int gResetSuspension = 0;
}

void SuspendDocumentCacheReset() { --gResetSuspension; }

void ResumeDocumentCacheReset() { ++gResetSuspension; }

bool IsDocumentCacheResetEnabled() { return gResetSuspension >= 0; }

void ResetDocumentCaches()
{
    if (!IsDocumentCacheResetEnabled() || !HasSingletonRegistry())
        return;
    for (int32_t rank = kDocumentRankClassAssignments; rank <= kDocumentRankLast; ++rank) {
        // The walk starts again after each deletion: a destructor may create or delete other singletons.
        for (bool deleted = true; deleted && HasSingletonRegistry();) {
            deleted = false;
            SingletonRegistry& registry = GetSingletonRegistry();
            for (std::size_t i = 0; i < registry.slots.size(); ++i) {
                Singleton* singleton = registry.slots[i];
                if (singleton && singleton->GetDocumentRank() == rank) {
                    UnregisterSingleton(singleton);
                    deleted = true;
                    break;
                }
            }
        }
    }
}
