#pragma once
// Handlers of the script library's project data, locale, folder, file and library functions. Each reads
// its arguments from the slots and writes its VAR arguments and result back.

#include "sdk/IScriptLibrary.h"
#include "sdk/TXString.h"

namespace UnitPluginFunctions {

// A text slot, cut to the slot's 255 characters.
TXString TextArg(const ScriptArgTable& args, size_t position);

// Project data and locale.
void ProjGetProject(ScriptArgTable&);
void ProjGetConstruction(ScriptArgTable&);
void ProjGetProjectID(ScriptArgTable&);
void ProjGetInCharge(ScriptArgTable&);
void ProjGetDeliveryDate(ScriptArgTable&);
void ProjGetDeliveryWeek(ScriptArgTable&);
void ProjGetDeliveryYear(ScriptArgTable&);
void ProjGetCustomerID(ScriptArgTable&);
void ProjGetCompany(ScriptArgTable&);
void ProjGetSalutation(ScriptArgTable&);
void ProjGetFirstName(ScriptArgTable&);
void ProjGetLastName(ScriptArgTable&);
void ProjGetZIP(ScriptArgTable&);
void ProjGetCity(ScriptArgTable&);
void ProjGetAddress(ScriptArgTable&);
void ProjGetNoOfItems(ScriptArgTable&);
void ProjGetItemInfo(ScriptArgTable&);
void ProjImportXML(ScriptArgTable&);
void ReadQuotingPrefs(ScriptArgTable&);
void TgGetIntlInfo(ScriptArgTable&);
void TgGetCurrencyPrefix(ScriptArgTable&);
void TgGetCurrencyPostfix(ScriptArgTable&);
void TgAnsiToMacWinOnly(ScriptArgTable&);
void TgMacToAnsiWinOnly(ScriptArgTable&);
void TgUnchanged(ScriptArgTable&);
void TgPreProcessFile(ScriptArgTable&);

// Folders, files and libraries.
void UnitGetResourcePath(ScriptArgTable&);
void UnitGetDataPath(ScriptArgTable&);
void UnitGetAppResPath(ScriptArgTable&);
void UnitGetResSubPath(ScriptArgTable&);
void UnitGetDataSubPath(ScriptArgTable&);
void UnitInitResourcePath(ScriptArgTable&);
void UnitResPathAvailable(ScriptArgTable&);
void LwGetAppPath(ScriptArgTable&);
void LwGetUserPath(ScriptArgTable&);
void KmGetAnzahlDateien(ScriptArgTable&);
void KmGetDateiName(ScriptArgTable&);
void LwGet8FileNames(ScriptArgTable&);
void KmDeleteFile(ScriptArgTable&);
void KmCreatePath(ScriptArgTable&);
void LwOpenOneFileDialog(ScriptArgTable&);
void LwSaveOneFileDialog(ScriptArgTable&);
void LwShellExecute(ScriptArgTable&);
void LwDrillingPatterns(ScriptArgTable&);
void LwImportOneResource(ScriptArgTable&);
void PlClean(ScriptArgTable&);
void PlDoSQL(ScriptArgTable&);
void LwCleanDoc(ScriptArgTable&);

}  // namespace UnitPluginFunctions
