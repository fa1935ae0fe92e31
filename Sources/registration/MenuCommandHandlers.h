#pragma once
// The menu commands whose whole logic is the library's own: the maker's support page in the browser,
// the remote-support program, and the workpiece appearance with its host commands.

#include <cstdint>

#include "sdk/TXString.h"

// The support form's address: the support server, the form's path and the query "?sn=", "&os=",
// "&version=" with the host's serial number, the system's name and the package's version, each
// percent-encoded (the system's name holds blanks). An empty value leaves its key empty.
TXString BuildSupportPageAddress();
// Opens the support form's address in the user's browser.
void OpenSupportPage();
// Starts the remote-support program from the program folder, without arguments. The program is not part
// of every installation: a missing one gives one line in the run log.
void StartRemoteSupport();
// The workpiece appearance dialog, then on OK the host commands of the chosen appearance in their order
// (a failing one does not stop the next). True, also when cancelled.
bool RunWorkpieceAppearance();
// The part dimensioning settings: the custom parts' own dialog when a custom part is selected, else the
// cabinets'. True on OK.
bool RunPartDimensioning();
// A new custom unit group through its creation dialog; true when one was made.
bool RunNewCustomUnitGroup();
