/*
 * Keeps two independent callbacks, one for textures and one for hatches, each in a function-local
 * static built on first use, so a registration works even during static initialisation. A later
 * registration replaces the earlier one, and an empty callable unregisters it.
 */
#include "materials/ResourceLibraryChoosers.h"

namespace {

ResourceLibraryChooser& TextureSlot()
{
    static ResourceLibraryChooser chooser;
    return chooser;
}

ResourceLibraryChooser& HatchSlot()
{
    static ResourceLibraryChooser chooser;
    return chooser;
}

}  // namespace

void SetTextureLibraryChooser(ResourceLibraryChooser chooser) { TextureSlot() = std::move(chooser); }
void SetHatchLibraryChooser(ResourceLibraryChooser chooser) { HatchSlot() = std::move(chooser); }

LWTXStringArray ChooseTexturesFromLibrary()
{
    const ResourceLibraryChooser& chooser = TextureSlot();
    return chooser ? chooser() : LWTXStringArray();
}

LWTXStringArray ChooseHatchesFromLibrary()
{
    const ResourceLibraryChooser& chooser = HatchSlot();
    return chooser ? chooser() : LWTXStringArray();
}
