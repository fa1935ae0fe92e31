#include "cabinet/object/UnitPluginFunctions.h"

#include "cabinet/object/CleanUnitIdentifiers.h"
#include "hostobjects/objects/LibraryImport.h"
#include "database/tables/Plankett.h"
#include "materials/BestellNummerSearcher.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "database/tables/SQLiteDB.h"
#include "core/files/SystemOpen.h"
#include "materials/DocumentPreparation.h"
#include "sdk/CharSets.h"
#include "sdk/TXStringArray.h"

namespace UnitPluginFunctions {

namespace {

TXString ToWindows(const TXString& text) { return TXString(charsets::MacRomanToCp1252(text.view())); }

void ResultText(ScriptArgTable& args, const TXString& text)
{
    PrepareDocument();
    args.Result().SetString(text);
}

}  // namespace

void UnitGetResourcePath(ScriptArgTable& args) { ResultText(args, GetDataFolder()); }
void UnitGetDataPath(ScriptArgTable& args) { ResultText(args, GetSettingsFolder()); }
void UnitGetAppResPath(ScriptArgTable& args) { ResultText(args, GetResourceFilePath(TXString())); }

void UnitGetResSubPath(ScriptArgTable& args)
{
    PrepareDocument();
    TXString path;
    switch (args.Arg(0).GetLongInt()) {
    case 1: path = GetConfigurationsFilePath(TXString()); break;
    case 2: path = GetFavoritesFilePath(TXString()); break;
    case 3: path = GetFittingsFilePath(TXString()); break;
    case 4: path = GetMaterialsFilePath(TXString()); break;
    case 5: path = GetSettingsFilePath(TXString()); break;
    case 6: path = GetCamlinkerFilePath(TXString()); break;
    default: path = GetDataFolder(); break;
    }
    args.Result().SetString(path);
}

void UnitGetDataSubPath(ScriptArgTable& args)
{
    PrepareDocument();
    TXString path;
    switch (args.Arg(0).GetLongInt()) {
    case 1: path = GetDialogPreferencesPath(TXString()); break;
    case 2: path = GetImportResourcesPath(TXString()); break;
    default: path = GetSettingsFolder(); break;
    }
    args.Result().SetString(path);
}

void UnitInitResourcePath(ScriptArgTable& args) { args.Result().SetBoolean(InitResourcePath()); }

void UnitResPathAvailable(ScriptArgTable& args)
{
    PrepareDocument();
    args.Result().SetBoolean(HasValidResourcePath());
}

void LwGetAppPath(ScriptArgTable& args) { ResultText(args, GetProgramFolder()); }
void LwGetUserPath(ScriptArgTable& args) { ResultText(args, GetUserFolder()); }

void KmGetAnzahlDateien(ScriptArgTable& args)
{
    PrepareDocument();
    args.Arg(1).SetInteger(CountFiles(TextArg(args, 0)));
}

void KmGetDateiName(ScriptArgTable& args)
{
    PrepareDocument();
    const int32_t number = args.Arg(1).GetInteger();
    args.Arg(2).SetString(number < 1 ? TXString() : GetFileNameAt(TextArg(args, 0), number - 1, 0));
}

void LwGet8FileNames(ScriptArgTable& args)
{
    const int32_t index = args.Arg(1).GetInteger();
    TXStringArray names;
    if (index >= 1)
        CollectFileNames(TextArg(args, 0), names, 0, size_t(8) * size_t(index));
    const size_t start = index >= 1 ? size_t(index) - 1 : 0;
    for (size_t k = 0; k < 8; ++k) {
        const size_t at = start + k;
        args.Arg(2 + k).SetString(index >= 1 && at < names.GetSize() ? names[at] : TXString());
    }
}

void KmDeleteFile(ScriptArgTable& args)
{
    PrepareDocument();
    // Files only: a folder of that name stays.
    RemoveFile(TextArg(args, 0));
}

void KmCreatePath(ScriptArgTable& args)
{
    PrepareDocument();
    TXString path = TextArg(args, 0);
    if (path.GetLast() == '\\')
        path.Truncate(path.GetLength() - 1);
    // Only the last folder: a missing parent leaves everything as it is.
    if (!path.IsEmpty() && !FolderExists(path))
        CreateFolder(path);
}

void LwOpenOneFileDialog(ScriptArgTable& args)
{
    PrepareDocument();
    args.Result().SetString(ChooseFileToOpen(ToWindows(TextArg(args, 0)), TXString(), TextArg(args, 1),
                                             TextArg(args, 2), TextArg(args, 3)));
}

void LwSaveOneFileDialog(ScriptArgTable& args)
{
    PrepareDocument();
    args.Result().SetString(ChooseFileToSave(ToWindows(TextArg(args, 0)), TXString(), TextArg(args, 1),
                                             TextArg(args, 2), TextArg(args, 3)));
}

void LwShellExecute(ScriptArgTable& args)
{
    PrepareDocument();
    OpenFileWithSystem(ToWindows(TextArg(args, 0)));
}

void LwDrillingPatterns(ScriptArgTable& args)
{
    PrepareDocument();
    // The drilling patterns always lie in the resource tree; the path argument is not read.
    args.Result().SetBoolean(
        WriteSliderDescriptionFile(TextArg(args, 0), GetFittingsFilePath("DrillingPatterns"), TextArg(args, 2)));
}

void LwImportOneResource(ScriptArgTable& args)
{
    PrepareDocument();
    args.Result().SetHandle(GetLibraryResource(args.Arg(0).GetInteger(), TextArg(args, 1)));
}

void PlClean(ScriptArgTable&)
{
    PrepareDocument();
    DeletePlankettData();
}

void PlDoSQL(ScriptArgTable& args)
{
    PrepareDocument();
    if (SQLiteDB* db = SQLiteDB::Instance())
        db->ExecOneStatement(TextArg(args, 0));
}

void LwCleanDoc(ScriptArgTable&)
{
    PrepareDocument();
    CleanUnitIdentifiers();
}

}  // namespace UnitPluginFunctions
