#include "hostobjects/CADObject.h"

// The texture records own the mapping's layout; until they land, a face keeps the texture it has.
void ThreeDPoly::ApplyTextureMapping(const TextureMapping*, const BoxFaceFrame*) {}
