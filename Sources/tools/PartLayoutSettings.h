#pragma once
// The part layout settings for companion modules: what the dimensioning dialog last wrote into
// "PartLayoutSettings.txt", with the chosen part origin resolved into two origin codes, and the two
// dimensioning dialogs.

#include <cstdint>

#include "hostobjects/objects/LWVCOMDefines.h"
#include "interfaces/CompanionInterfaces.h"

class DialogPreferencesReader;
class LWDatei;

// The settings of an opened preference file (one that could not be opened gives every default).
PartLayoutSettingsData ReadPartLayoutSettings(DialogPreferencesReader& preferences);
// The code of field 1 or 2 of the origin file's line "72": "VL" 3, "VR" 4, "HR" 2, "HL" 1 (case
// ignored); 3 for anything else, a missing line, field or file.
int16_t ReadPartOriginCode(int field, const TXString& originName);
int16_t PartOriginCodeOfFile(LWDatei& file, int field);

class PartLayoutSettings : public LWVCOMDefines<IPartLayoutSettings> {
public:
    explicit PartLayoutSettings(IHost* context) : LWVCOMDefines(context) {}

    PartLayoutSettingsData GetSettings() override;
    bool RunDimensionDialog() override;
    bool RunCustomPartDimensionDialog() override;
};
