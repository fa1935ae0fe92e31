#pragma once
// Which generation of NC objects a workshop creates, from the hand-made dialog preference file
// "NCLegacyPreferences.txt"; every key is false without the file. Read anew on every query.

#include "sdk/TXString.h"

bool ReadLegacyPreference(const TXString& key, bool defaultValue);
bool IsLegacyPartLayout();
bool IsLegacyCreateNCMachinings();
bool IsLegacyCreateNCContour();
bool IsLegacyCountertopPartLayout();
bool IsLegacyCreateNCMachiningsNCContour();
bool IsLegacyCreateNCContourNCContour();
bool IsLegacyCountertopPartLayoutNCContour();
