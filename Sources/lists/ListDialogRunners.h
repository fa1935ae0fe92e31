#pragma once
// Installs the list settings dialogs behind the production list commands.

void InstallListDialogs();
