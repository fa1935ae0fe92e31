/*
 * Defines the one shared flag; it is false until code sets it.
 */
#include "core/StartupUpdateCheck.h"

bool StartupUpdateCheckPending = false;
