/*
 * Creates the single preferences instance on first use, hands its release to the singleton
 * registry and limits the length of the handle name.
 */
#include "unitdialogs/FELWPreferences.h"

FELWPreferences* FELWPreferences::sInstance = nullptr;

FELWPreferences* FELWPreferences::Instance()
{
    if (!sInstance)
        sInstance = new FELWPreferences;
    return sInstance;
}

void FELWPreferences::Release()
{
    if (sInstance)
        UnregisterSingleton(sInstance);
}

void FELWPreferences::SetHandleName(const TXString& name)
{
    fGriffName = name.GetLength() > kHandleNameLength ? name.Left(kHandleNameLength) : name;
}
