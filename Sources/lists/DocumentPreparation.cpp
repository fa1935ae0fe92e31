/*
 * Runs the preparation in a fixed order: workshop preferences first, catalogue import second.
 */
#include "lists/DocumentPreparation.h"

#include "core/WorkshopPreferences.h"

void PrepareDocumentForCommand()
{
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);
    RunCatalogueAutoImport();
}

void RunCatalogueAutoImport() {}
