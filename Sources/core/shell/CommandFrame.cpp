#include "core/shell/CommandFrame.h"

#include "core/ProgramFolders.h"
#include "core/ResourcePathFile.h"
#include "core/Singleton.h"
#include "database/SQLiteDB.h"
#include "exchange/ProfactoDatabase.h"
#include "materials/MatSaveDialog.h"

void InstallLibraryHooks()
{
    ProfactoDatabase::RegisterWithCatalogueDatabase();
    SetCatalogueDatabaseOpener([] { SQLiteDB::Instance(); });
    InstallFavouriteDialogs();
}

int32_t RunInCommandFrame(EFolderSetUp folders, const std::function<int32_t()>& command)
{
    InstallLibraryHooks();
    ResetSingletonRegistry();
    ResetProgramFolders();
    if (folders == EFolderSetUp::BeforeCommand)
        SetUpProgramFolders();
    const int32_t result = command();
    ReleaseProgramFolders();
    DestroyAllSingletons();
    return result;
}
