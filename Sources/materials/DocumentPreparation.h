#pragma once
// The document preparation that every command of the package runs first: program folders, workshop
// preferences, the catalogue updates and the catalogue database.

// Makes sure the program folders are usable (the folder check runs unless they are ready), reads
// WorkshopPreferences.txt afresh, runs the fittings catalogue update, the automatic import of catalogue
// text files when "AutoImport" is set and the profacto import when "ProfactoImport" is set, and opens the
// catalogue database. False when the folders are not usable: the command then does nothing.
bool PrepareDocument();

// The steps of other subsystems, registered by them when the library's hooks are installed; a step
// nobody registered does nothing. A null function removes one.
void SetFittingsCatalogueUpdate(void (*update)());
void SetAutomaticImport(bool (*run)());
void SetProfactoImport(void (*run)());
