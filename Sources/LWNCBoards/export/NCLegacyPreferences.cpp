/*
 * Each switch is a single lookup through ReadLegacyPreference, which opens the preference file for
 * that one query and keeps nothing between calls, so two switches read at different moments can
 * disagree if the file is edited in between.
 */
#include "LWNCBoards/export/NCLegacyPreferences.h"

#include "core/settings/DialogPreferences.h"

bool ReadLegacyPreference(const TXString& key, bool defaultValue)
{
    DialogPreferencesReader reader("NCLegacyPreferences.txt");
    return reader.GetBool(key, defaultValue);
}

// The literal is the key looked up in the file.
bool IsLegacyPartLayout() { return ReadLegacyPreference("PartLayout", false); }
bool IsLegacyCreateNCMachinings() { return ReadLegacyPreference("CreateNCMachinings", false); }
bool IsLegacyCreateNCContour() { return ReadLegacyPreference("CreateNCContour", false); }
bool IsLegacyCountertopPartLayout() { return ReadLegacyPreference("CountertopPartLayout", false); }
bool IsLegacyCreateNCMachiningsNCContour() { return ReadLegacyPreference("CreateNCMachiningsNCContour", false); }
bool IsLegacyCreateNCContourNCContour() { return ReadLegacyPreference("CreateNCContourNCContour", false); }
bool IsLegacyCountertopPartLayoutNCContour() { return ReadLegacyPreference("CountertopPartLayoutNCContour", false); }
