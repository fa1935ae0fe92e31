#pragma once
// The document preparation that script functions and list commands run first.

// Reads the workshop preferences and runs the automatic import of catalogue text files.
void PrepareDocumentForCommand();
// The automatic import of the catalogue text files named in the import list. The import comes with the
// document preparation's own work; until then it imports nothing.
void RunCatalogueAutoImport();
