/*
 * Runs the common start of a command in a fixed order: folders, preferences, registered update
 * steps, database. The steps are plain function pointers shared by the whole program, and an empty
 * one is skipped.
 */
#include "materials/DocumentPreparation.h"

#include "core/files/ResourcePathFile.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/SQLiteDB.h"

namespace {

void (*gUpdateFittingsCatalogue)() = nullptr;
bool (*gRunAutomaticImport)() = nullptr;
void (*gImportFromProfacto)() = nullptr;

}  // namespace

void SetFittingsCatalogueUpdate(void (*update)()) { gUpdateFittingsCatalogue = update; }
void SetAutomaticImport(bool (*run)()) { gRunAutomaticImport = run; }
void SetProfactoImport(void (*run)()) { gImportFromProfacto = run; }

bool PrepareDocument()
{
    if (!InitResourcePath())
        return false;
    // Read at every command: the preferences command may have changed the file since the last one.
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);
    if (gUpdateFittingsCatalogue)
        gUpdateFittingsCatalogue();
    // Needs both the preference and a registered step; the step's result is ignored, so it cannot
    // stop the command.
    if (preferences.GetAutoImport() && gRunAutomaticImport)
        gRunAutomaticImport();
    if (preferences.GetProfactoImport() && gImportFromProfacto)
        gImportFromProfacto();
    // Called only for its effect of creating the instance, after the imports have run.
    SQLiteDB::Instance();
    return true;
}
