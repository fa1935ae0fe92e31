/*
 * Adds one named resource, with what it uses, to a drawing file: loads the file if it exists,
 * imports into that drawing and saves it. A failed load or import returns before anything is
 * written.
 */
#include <filesystem>

#include "host/document/HostDrawing.h"
#include "sdk/NativePath.h"

namespace hostdoc {

bool HostDrawing::ExportResourceToFile(MCObjectHandle resource, const TXString& filePath)
{
    const uint32_t slot = SlotOf(resource);
    if (!slot || data().objects[slot].name.empty())
        return false;
    const std::string native = NativePath::ToNative(filePath);
    HostDrawing target;
    std::string error;
    if (std::filesystem::exists(native) && !LoadDrawing(target, native, error))
        return false;
    // A resource of the same kind and name already in the target is kept, not replaced.
    if (!target.ImportResource(data(), slot))
        return false;
    return SaveDrawing(target, native, error);
}

}  // namespace hostdoc
