#pragma once
// ProfactoDatabase.txt in the Dialogs folder: the folder of the exchange database shared with the ERP.
// Kept here, below the exchange, because the production preferences show and store it too.

#include "sdk/TXString.h"

TXString ProfactoSettingsPath();
// The stored folder; without one the common documents' "morvane\profacto" folder (made when missing).
// Empty when the file cannot be read.
TXString ReadProfactoDatabaseFolder();
// Replaces the file with the one line "WindowsDatabasePath:<folder>"; false (noted in the run log) when it
// could not be written: the earlier file stays.
bool SaveProfactoDatabasePath(const TXString& folder);
