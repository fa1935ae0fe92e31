#include "core/settings/ProfactoSettings.h"

#include "core/files/FileOperations.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"

namespace {
constexpr const char* kFolderKey = "WindowsDatabasePath";
}

TXString ProfactoSettingsPath() { return GetDialogPreferencesPath("ProfactoDatabase.txt"); }

TXString ReadProfactoDatabaseFolder()
{
    LWFileReader settings;
    settings.SuppressAlerts();
    if (settings.Open(ProfactoSettingsPath()) != 0)
        return TXString();
    const TXString stored = settings.GetTextDefault(kFolderKey, TXString());
    if (!stored.IsEmpty())
        return stored;
    TXString folder = GetCommonDocumentsFolder();
    if (folder.IsEmpty())
        return folder;
    folder += "\\morvane\\profacto";
    if (!FolderExists(folder))
        CreateFolderPath(folder);
    return folder;
}

bool SaveProfactoDatabasePath(const TXString& folder)
{
    LWFileWriter writer(ProfactoSettingsPath());
    writer.WriteText(kFolderKey, folder);
    return writer.IsOpen() && writer.Close();
}
