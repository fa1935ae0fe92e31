#pragma once
// Installs the list settings dialogs and the preferences dialog behind the production list commands.

void InstallListDialogs();
