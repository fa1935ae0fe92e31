#include "core/settings/StartupUpdateCheck.h"

bool StartupUpdateCheckPending = false;
