#include "core/settings/UnitPreferences.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

UnitPreferences* UnitPreferences::sInstance = nullptr;

UnitPreferences::UnitPreferences()
{
    RegisterSingleton(this);
}

UnitPreferences& UnitPreferences::Instance()
{
    if (!sInstance) {
        sInstance = new UnitPreferences;
        sInstance->Load();
    }
    return *sInstance;
}

void UnitPreferences::Load()
{
    DialogPreferencesReader reader(GetNameString(kNamePartLayoutSettings));
    if (reader.IsLoaded())
        fCenterPins = reader.GetBool("CenterPins", true);
}

bool GetCenterPins()
{
    return UnitPreferences::Instance().GetCenterPins();
}

void SetCenterPins(bool centerPins)
{
    UnitPreferences::Instance().SetCenterPins(centerPins);
}

void ReleaseUnitPreferences()
{
    if (UnitPreferences::HasInstance())
        UnregisterSingleton(&UnitPreferences::Instance());
}

TXString GetUnitString(int16_t index)
{
    return GetDialogResourceString(kListUnits, index);
}

TXString GetPlainUnitString(int16_t index)
{
    return GetResourceString(kListUnits, index);
}
