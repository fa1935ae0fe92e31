/*
 * Takes the texture names once, at construction, through CollectResourceNames.
 */
#include "hostobjects/objects/VWTextures.h"

#include "hostobjects/objects/VWResourceNames.h"
#include "sdk/IHostDocument.h"

VWTextures::VWTextures() { CollectResourceNames(*this, ObjectType::kTexture); }
