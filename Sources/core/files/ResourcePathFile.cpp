#include "core/files/ResourcePathFile.h"

#include <initializer_list>

#include "core/files/FileOperations.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/ProductName.h"
#include "core/text/LanguageTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"

namespace {

constexpr const char* kResourcePathFileName = "LWResourcePath.txt";
constexpr const char* kMetricVariantName = "LWResourcePath Metric.txt";
constexpr const char* kImperialVariantName = "LWResourcePath Imperial.txt";
constexpr size_t kMaxFolderValue = 511;

// Messages (list 12030).
// Common texts (list 12020).
// Dialog titles (list 11525).

// The three-button question answers.
constexpr int kAnswerCancel = 0;
constexpr int kAnswerMetric = 1;
constexpr int kAnswerImperial = 2;

// Fills each "%s" of a message text in turn; the texts are never used as a format.
TXString FillIn(const TXString& text, std::initializer_list<TXString> values)
{
    TXString result;
    size_t from = 0;
    auto value = values.begin();
    while (value != values.end()) {
        const size_t at = text.FindExact("%s", from);
        if (at == TXString::npos)
            break;
        result << text.Mid(from, at - from) << *value;
        from = at + 2;
        ++value;
    }
    result << text.Mid(from);
    return result;
}

// A blank behind every "\" lets the alert wrap long paths.
TXString Wrappable(TXString path)
{
    path.ReplaceExact("\\", "\\ ");
    return path;
}

TXString WithoutLastCharacter(const TXString& text)
{
    return text.IsEmpty() ? text : text.Left(text.GetLength() - 1);
}

bool EndsWithSeparator(const TXString& text)
{
    return text.GetLast() == '\\' || text.GetLast() == '/';
}

TXString ProgramResourcePathFile()
{
    return GetProgramFolder() + kResourcePathFileName;
}

TXString UserResourcePathFile()
{
    return GetUserLWFolder() + kResourcePathFileName;
}

// The check reads folder texts that may run the quiet check again; one check at a time.
bool gCheckRunning = false;
void (*gOpenCatalogueDatabase)() = nullptr;
bool (*gRunResourceMigration)() = nullptr;

struct CheckGuard {
    CheckGuard() { gCheckRunning = true; }
    ~CheckGuard() { gCheckRunning = false; }
};

}  // namespace

ResourcePathValues ReadResourcePathFile(const TXString& path)
{
    ResourcePathValues values;
    LWFileReader reader(path);
    reader.GetValue("ResourcePath", values.dataFolder, true, kMaxFolderValue);
    TXString settings;
    if (reader.FindValue("DataPath", settings, true, TXString(), kMaxFolderValue) && !settings.IsEmpty()) {
        if (!EndsWithSeparator(settings))
            settings += '\\';
        values.settingsFolder = settings;
    } else {
        values.settingsFolder = GetDefaultSettingsFolder();
    }
    TXString imperial;
    values.usesImperial = reader.FindValue("UsesImperial", imperial, true) && imperial.EqualExact("1");
    return values;
}

ResourcePathValues ReadResourcePathFileExpanded(const TXString& path)
{
    ResourcePathValues values = ReadResourcePathFile(path);
    const TXString user = GetUserFolder();
    values.dataFolder = ExpandPathPlaceholders(values.dataFolder, user);
    values.settingsFolder = ExpandPathPlaceholders(values.settingsFolder, user);
    return values;
}

TXString WithoutTrailingSeparator(const TXString& folder)
{
    // Only a trailing separator is dropped: a folder given without one keeps its last character.
    return EndsWithSeparator(folder) ? WithoutLastCharacter(folder) : folder;
}

bool WriteResourcePathFile(const TXString& path, const TXString& dataFolder, const TXString& settingsFolder)
{
    LWFileWriter writer(path);
    writer.WriteText("ResourcePath", WithoutTrailingSeparator(dataFolder));
    writer.WriteText("DataPath", WithoutTrailingSeparator(settingsFolder));
    return writer.IsOpen() && writer.Close();
}

TXString ExpandPathPlaceholders(const TXString& text, const TXString& userFolder)
{
    TXString expanded = text;
    if (expanded.FindExact("%APPDATA%") != TXString::npos)
        expanded.ReplaceExact("%APPDATA%", WithoutLastCharacter(userFolder).view());
    if (expanded.FindExact("%PROGRAMPATH%") != TXString::npos)
        expanded.ReplaceExact("%PROGRAMPATH%", WithoutLastCharacter(GetProgramFolder()).view());
    expanded.ReplaceChar('/', '\\');
    return expanded;
}

TXString FindResourcePathFile()
{
    const TXString program = ProgramResourcePathFile();
    if (FileExists(program))
        return program;
    if (!FolderExists(GetUserLWFolder()))
        return TXString();
    const TXString user = UserResourcePathFile();
    return FileExists(user) ? user : TXString();
}

bool HasValidResourcePath()
{
    const TXString path = FindResourcePathFile();
    if (path.IsEmpty())
        return false;
    const ResourcePathValues values = ReadResourcePathFileExpanded(path);
    return !values.dataFolder.IsEmpty() && FolderExists(values.dataFolder);
}

bool StoreDataFolderPath(const TXString& dataFolder)
{
    if (!IsProgramFoldersReady())
        return true;
    const TXString path = FindResourcePathFile();
    return path.IsEmpty() || WriteResourcePathFile(path, dataFolder, GetSettingsFolder());
}

void ShowDataFolderNotAccessible(bool interactive)
{
    if (!interactive)
        return;
    ShowCriticalAlert(GetMessageString(kMsgDataFolderNotAccessible),
                      FillIn(GetMessageString(kMsgDataFolderAdvice), {Wrappable(GetUserLWFolder())}));
}

void ShowResourcePathFileNotAccessible(const TXString& path, bool interactive)
{
    if (!interactive)
        return;
    ShowCriticalAlert(GetMessageString(kMsgResourcePathFileNotAccessible),
                      FillIn(GetMessageString(kMsgResourcePathFileAdvice), {Wrappable(path)}));
}

bool CreateDefaultUserResources()
{
    ShowInformAlert(ExpandProductName(GetMessageString(kMsgCreatingDefaults)),
                    GetMessageString(kMsgCreatingDefaultsAdvice));
    const TXString source = GetProgramFolder() + GetNameString(kNameLindwerk) + "\\lw";
    const TXString target = GetUserLWFolder();
    // The host copies a folder into a folder under its own name: lw lands in the user folder as lw.
    if (CopyFolderOnDisk(source, GetUserFolder(), false, GetDialogTitleString(kTitleCopyingFiles)))
        return true;
    TXString advice = FillIn(GetMessageString(kMsgCopyFailedAdvice), {source, target});
    advice.ReplaceExact("\\n", "\n");
    ShowCriticalAlert(GetMessageString(kMsgCopyFailed), advice);
    return false;
}

bool ChooseResourcePathVariant(const TXString& targetPath, bool interactive)
{
    const TXString metric = GetUserLWFolder() + kMetricVariantName;
    const TXString imperial = GetUserLWFolder() + kImperialVariantName;
    const bool hasMetric = FileExists(metric);
    const bool hasImperial = FileExists(imperial);

    TXString chosen;
    if (hasMetric && hasImperial) {
        // Asked whatever the interactive flag: only the user can tell which settings to use.
        const int answer = Host().Alerts().AlertQuestion3(
            ExpandProductName(GetDialogMessageString(kMsgMetricOrImperial)),
            ExpandProductName(GetDialogMessageString(kMsgMetricOrImperialAdvice)), kAnswerMetric,
            GetDialogMessageString(kMsgButtonMetric), GetDialogMessageString(kMsgButtonCancel),
            GetDialogMessageString(kMsgButtonImperial));
        if (answer == kAnswerCancel)
            return false;
        chosen = answer == kAnswerImperial ? imperial : metric;
    } else if (hasMetric) {
        chosen = metric;
    } else if (hasImperial) {
        chosen = imperial;
    }
    // A copy that failed leaves no half file, and an earlier file does not count as the copy.
    if (!chosen.IsEmpty() && CopyFileContents(chosen, targetPath) && FileExists(targetPath))
        return true;
    ShowResourcePathFileNotAccessible(targetPath, interactive);
    return false;
}

bool ReadResourcePath(bool interactive)
{
    if (!HasProgramFolders() || gCheckRunning)
        return false;
    if (IsProgramFoldersReady())
        return true;
    CheckGuard guard;

    TXString path = ProgramResourcePathFile();
    bool defaultsCreated = false;
    // Copies of the materials and fittings that the defaults bring along, removed again below: those
    // come from the program resource tree. A user's own folders of that name are kept.
    bool dropMaterials = false, dropFittings = false;
    if (!FileExists(path)) {
        const TXString resources = GetUserLWFolder() + GetResourcesFolderName() + "\\";
        if (!FolderExists(GetUserLWFolder())) {
            CreateDefaultUserResources();
            defaultsCreated = dropMaterials = dropFittings = true;
        } else if (!FileExists(UserResourcePathFile()) && !FileExists(GetUserLWFolder() + kMetricVariantName) &&
                   !FileExists(GetUserLWFolder() + kImperialVariantName) &&
                   FolderExists(GetProgramFolder() + GetNameString(kNameLindwerk) + "\\lw")) {
            // A folder that a command set up before the first-start check ever ran: it has no resource
            // path and none to choose from. The defaults are added without replacing any file.
            dropMaterials = !FolderExists(resources + GetNameString(kNameMaterials));
            dropFittings = !FolderExists(resources + GetNameString(kNameFittings));
            CreateDefaultUserResources();
            defaultsCreated = true;
        }
        path = UserResourcePathFile();
    }
    if (!FileExists(path)) {
        if (!ChooseResourcePathVariant(path, interactive))
            return false;
        if (!FileExists(path)) {
            ShowResourcePathFileNotAccessible(path, interactive);
            return false;
        }
    }
    LWLogger::Instance().AddMessage("Using LWResourcePath.txt at <" + path + ">");

    const ResourcePathValues values = ReadResourcePathFileExpanded(path);
    StoreProgramFolders(values.dataFolder, values.settingsFolder, values.usesImperial, false);

    if (values.dataFolder.IsEmpty() || !FolderExists(values.dataFolder)) {
        ShowDataFolderNotAccessible(interactive);
        return false;
    }
    if (!FolderExists(values.settingsFolder)) {
        ShowCriticalAlert(GetMessageString(kMsgDataFolderMissing), GetMessageString(kMsgCheckResourcePathFile));
        return false;
    }

    // The language file is read once, so a missing one is reported once.
    const TXString expected = GetCommonString(kCommonLanguageCode);
    const TXString found = GetLanguageCode();
    if (found.IsEmpty() || !CompareLanguageCodes(found, expected)) {
        TXString text = ExpandProductName(GetDialogMessageString(kMsgWrongLanguage));
        TXString advice = FillIn(ExpandProductName(GetMessageString(kMsgWrongLanguageAdvice)), {expected, found});
        ToDialogText(advice);
        AlertCritical(text, advice);
        return false;
    }

    if (defaultsCreated) {
        // Materials and fittings come from the program resource tree, not from a copy of it.
        const TXString resources = GetUserLWFolder() + GetResourcesFolderName() + "\\";
        if (dropMaterials)
            DeleteFolderOnDisk(resources + GetNameString(kNameMaterials));
        if (dropFittings)
            DeleteFolderOnDisk(resources + GetNameString(kNameFittings));
    }

    // The migration of an earlier version's resources lies above the folders; it is registered.
    if (gRunResourceMigration && !gRunResourceMigration())
        return false;

    if (GetProgramFoldersRecord())
        GetProgramFoldersRecord()->ready = 1;
    if (gOpenCatalogueDatabase)
        gOpenCatalogueDatabase();
    return true;
}

void SetResourceMigration(bool (*migrate)())
{
    gRunResourceMigration = migrate;
}

void SetCatalogueDatabaseOpener(void (*open)())
{
    gOpenCatalogueDatabase = open;
}

bool CheckProgramFolders()
{
    return ReadResourcePath(true);
}

bool CheckProgramFoldersQuietly()
{
    return ReadResourcePath(false);
}

void EnsureProgramFolders()
{
    if (!IsProgramFoldersReady())
        CheckProgramFolders();
}

bool InitResourcePath()
{
    EnsureProgramFolders();
    return IsProgramFoldersReady();
}
