#include "registration/LibraryOperations.h"

#include <mutex>

void RegisterLibraryOperations()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // One line per area that supplies operations to the areas below it.
    });
}
