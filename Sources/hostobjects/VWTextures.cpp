/*
 * Takes its snapshot of the texture names once, at construction.
 */
#include "hostobjects/VWTextures.h"

#include "hostobjects/VWResourceNames.h"
#include "sdk/IHostDocument.h"

VWTextures::VWTextures() { CollectResourceNames(*this, ObjectType::kTexture); }
