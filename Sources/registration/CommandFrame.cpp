#include "registration/CommandFrame.h"

#include "catalogue/CatalogueScriptFunctions.h"
#include "catalogue/MopsenDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLiteDB.h"
#include "exchange/ArticleImportDialogs.h"
#include "exchange/ProfactoDatabase.h"
#include "exchange/ProfactoItemImport.h"
#include "fittings/lists/FittingsUpdateList.h"
#include "lists/production/AVDialog.h"
#include "lists/production/AVVoreinstellungenDialog.h"
#include "lists/production/AutomaticImport.h"
#include "lists/cutting/ListDialogRunners.h"
#include "lists/production/ProductionListCommands.h"
#include "lists/production/ProductionListScriptFunctions.h"
#include "materials/DocumentPreparation.h"
#include "materials/MatSaveDialog.h"
#include "registration/InterfaceComponents.h"
#include "materials/MaterialTableRows.h"
#include "shop/ShopDownloadHistory.h"
#include "tools/EarlierVersion.h"
#include "tools/ResourceMigration.h"

void InstallLibraryHooks()
{
    ProfactoDatabase::RegisterWithCatalogueDatabase();
    InstallProfactoItemImport();
    SetCatalogueDatabaseOpener([] { SQLiteDB::Instance(); });
    SetResourceMigration(RunAutomaticMigration);
    SetAutomaticImport(RunAutomaticImport);
    SetFittingsCatalogueUpdate(&FittingsUpdateList::Run);
    SetFunctionalHardwareBackupReplay(&ReplayFunctionalHardwareBackups);
    InstallFavouriteDialogs();
    RegisterMaterialTableClasses();
    RegisterShopTableClasses();
    RegisterCatalogueScriptFunctions();
    RegisterMaterialDialogScript();
    RegisterProductionListScriptFunctions();
    InstallListDialogs();
    SetArticleImportRunner(&RunArticleImport);
    AVVoreinstellungenEinstellungenTabView::SetEarlierVersionMigration(&HasEarlierVersion, &MigrateAgain);
    AVDialog::SetTemplateLibraryBrowser(&ChooseConfiguredResource);
}

namespace {
int gFrameDepth = 0;
}

bool IsCommandFrameRunning() { return gFrameDepth > 0; }

int32_t RunInCommandFrame(EFolderSetUp folders, const std::function<int32_t()>& command)
{
    // An entry raised inside a running one (a reset a command asks for, a pop a tool requests) belongs
    // to the outer run: its singletons and folders stay.
    if (gFrameDepth > 0)
        return command();
    struct Depth {
        Depth() { ++gFrameDepth; }
        ~Depth() { --gFrameDepth; }
    } depth;
    InstallLibraryHooks();
    // Singletons made between runs (by the host's notices, which come outside any entry) are set aside
    // with their registry while the run has one of its own, and listed again after it: forgotten, the
    // registry would leak.
    const std::vector<Singleton*> between = HasSingletonRegistry() ? GetSingletonRegistry().slots : std::vector<Singleton*>();
    ResetSingletonRegistry();
    ResetProgramFolders();
    if (folders == EFolderSetUp::BeforeCommand)
        SetUpProgramFolders();
    const int32_t result = command();
    ReleaseProgramFolders();
    DestroyAllSingletons();
    if (!between.empty()) {
        std::vector<Singleton*>& slots = GetSingletonRegistry().slots;
        slots.insert(slots.begin(), between.begin(), between.end());
    }
    return result;
}
