#pragma once
// Set by the module main before the catalogue command when the host asked for the start-up update
// check; the update check's frequency test clears it.

extern bool StartupUpdateCheckPending;
