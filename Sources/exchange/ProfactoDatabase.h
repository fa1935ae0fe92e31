#pragma once
// The exchange database shared with the ERP: where its file lies, its preparation by the schema script
// and its attachment to the catalogue connection as "profacto". (The exchange statements come with the
// exchange itself.)

#include "sdk/TXString.h"

class ProfactoDatabase {
public:
    virtual ~ProfactoDatabase() = default;

    // The folder from ProfactoDatabase.txt in the Dialogs folder; empty when the file cannot be read.
    static TXString GetDatabaseFolder();
    // Stores the folder in ProfactoDatabase.txt; it counts from the next connection on. False when the
    // file could not be written.
    static bool SetDatabaseFolder(const TXString& folder);
    // folder + "\" + "profacto lindwerk integration.db"; empty when no folder is set.
    static TXString GetDatabasePath();
    static TXString GetSchemaScriptPath();
    static bool DatabaseFileExists();
    static bool Exists() { return DatabaseFileExists(); }
    // Runs the schema script in the exchange database when both paths are set and the script exists.
    static bool PrepareDatabaseFile();
    // The whole script text; false when it cannot be read.
    static bool ReadScriptFile(const TXString& path, TXString& script);
    static bool RunScript(const TXString& databasePath, const TXString& scriptPath);
    // Attaches the exchange database as "profacto" when a folder is set and its file exists.
    static void Attach();
    // Lets the catalogue connection prepare and attach the exchange database when it opens.
    static void RegisterWithCatalogueDatabase();
};
