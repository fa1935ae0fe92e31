#pragma once
// When a migration of an earlier version's resources runs: at the folder check and on request.

#include <memory>

class LWResourcesMigrator;

// The migrator of the earlier version found ("2011", "2010" or "2009"), or none.
std::unique_ptr<LWResourcesMigrator> CreateMigratorForEarlierVersion();
// The folder check's step: true when there is nothing to migrate, else the migration's answer.
bool RunAutomaticMigration();
// Offers the migration again whatever the last one ended with.
void MigrateAgain();
