/*
 * Binds four script names to small handlers that read the script's arguments, call a dialog or
 * browser and, where there is one, hand its answer back as the script result. The handlers that
 * work with catalogue resources prepare the document before they open anything.
 */
#include "catalogue/CatalogueScriptFunctions.h"

#include "cabinet/object/UnitPluginFunctions.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "catalogue/MopsenDialog.h"
#include "catalogue/PlankettAdminDialog.h"
#include "materials/DocumentPreparation.h"
#include "shop/CompanionProgram.h"

namespace {

using UnitPluginFunctions::TextArg;

void KmMopsen(ScriptArgTable& args)
{
    PrepareDocument();
    args.Result().SetString(ChooseConfiguredResource(TextArg(args, 0)));
}

void LwImportResources(ScriptArgTable& args)
{
    PrepareDocument();
    // The second argument asks for a single selection, the first picks the library to browse; a
    // number without a case opens nothing.
    const bool single = args.Arg(1).GetBoolean();
    switch (args.Arg(0).GetInteger()) {
    case 0: BrowseAllLibraries(single); break;
    case 1: BrowseHandleLibraries(single); break;
    case 2: BrowseTextureLibraries(single); break;
    case 3: BrowseCabinetObjectLibraries(single); break;
    case 4: BrowseHatchLibraries(single); break;
    case 8: BrowseLegLevellerLibraries(single); break;
    case 11: BrowseFrontClipLibraries(single); break;
    case 12: BrowseLockLibraries(single); break;
    case 14: BrowseSuspensionBracketLibraries(single); break;
    default: break;
    }
}

void PlAdmin(ScriptArgTable&)
{
    PrepareDocument();
    RunPlankettAdmin();
}

// The only handler that does not prepare the document first.
void LwRunCompanion(ScriptArgTable& args) { args.Result().SetLongInt(RunCompanionBrowser()); }

}  // namespace

void RegisterCatalogueScriptFunctions()
{
    SetUnitPluginHandler("kmMopsen", KmMopsen);
    SetUnitPluginHandler("lwImportResources", LwImportResources);
    SetUnitPluginHandler("plAdmin", PlAdmin);
    SetUnitPluginHandler("lwRunCompanion", LwRunCompanion);
}
