#include "materials/services/ZURuraveVivazazu.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

ZURuraveVivazazu* ZURuraveVivazazu::sInstance = nullptr;

ZURuraveVivazazu* ZURuraveVivazazu::GetInstance()
{
    if (!sInstance)
        sInstance = new ZURuraveVivazazu;
    return sInstance;
}

void ZURuraveVivazazu::DestroyInstance()
{
    if (sInstance)
        UnregisterSingleton(sInstance);
}

bool ZURuraveVivazazu::ApplyTexture(MCObjectHandle object, const TXString& name, int16_t part)
{
    const int32_t index = Host().Resources().FindTexture(name);
    if (index <= 0)
        return false;
    Host().Document().SetTextureRef(object, part, index);
    return true;
}
