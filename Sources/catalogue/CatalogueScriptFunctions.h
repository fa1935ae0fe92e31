#pragma once
// The cabinet script library's functions that run the library browser, the catalogue administration and
// the companion program.
// They lie above the cabinet's library, so they are handed to it at start-up.

void RegisterCatalogueScriptFunctions();
