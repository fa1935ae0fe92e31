#pragma once
// The cabinet script library's functions that run the library browser and the catalogue administration.
// Both lie above the cabinet's library, so they are handed to it at start-up.

void RegisterCatalogueScriptFunctions();
