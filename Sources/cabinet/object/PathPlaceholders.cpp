/*
 * Fills a set of folder names and paths and substitutes its values into text, one key after
 * another in the set's order. Each pass scans the result of the one before, so a value that itself
 * contains a later key's placeholder is expanded too.
 */
#include "cabinet/object/PathPlaceholders.h"

#include "core/files/FileOperations.h"
#include "core/settings/HostInformation.h"
#include "core/files/ProgramFolders.h"

namespace {

// A standard folder the user expects to exist; made when missing.
TXString ExistingFolder(const TXString& folder)
{
    if (!folder.IsEmpty() && !FolderExists(folder))
        CreateFolderPath(folder);
    return folder;
}

}  // namespace

void ReplaceInText(TXString& text, const TXString& search, const TXString& replacement, bool ignoreCase)
{
    if (ignoreCase)
        text.Replace(search.view(), replacement.view());
    else
        text.ReplaceExact(search.view(), replacement.view());
}

void AddFolderPlaceholders(PlaceholderSet& placeholders)
{
    placeholders.GetOrAdd("DesktopDir") = ExistingFolder(GetDesktopDirectory());
    placeholders.GetOrAdd("HomeDir") = GetHomeFolder();
    placeholders.GetOrAdd("DocumentDir") = ExistingFolder(GetDocumentsFolder());
    placeholders.GetOrAdd("TempDir") = GetTempFolder();
    placeholders.GetOrAdd("VWUserDir") = GetUserFolder();
    placeholders.GetOrAdd("LWResourceDir") = GetDataFolder();
    placeholders.GetOrAdd("LWDataDir") = GetSettingsFolder();
    placeholders.GetOrAdd("LWExportDefinitionsDir") = GetExportDefinitionsFilePath(TXString());
}

TXString ExpandBracketPlaceholders(const PlaceholderSet& placeholders, const TXString& text)
{
    TXString result = text;
    for (int32_t i = 0; i < placeholders.GetCount(); ++i) {
        TXString pattern = "[?" + placeholders.GetKeyAt(i) + "]";
        // The whole pattern is put in capitals and then matched exactly: the key DesktopDir is
        // found as [?DESKTOPDIR] but not as [?DesktopDir].
        pattern.MakeUpper();
        ReplaceInText(result, pattern, placeholders.GetValueAt(i), false);
    }
    return result;
}

TXString ExpandPercentPlaceholders(const PlaceholderSet& placeholders, const TXString& text)
{
    TXString result = text;
    for (int32_t i = 0; i < placeholders.GetCount(); ++i)
        ReplaceInText(result, "%" + placeholders.GetKeyAt(i) + "%", placeholders.GetValueAt(i), true);
    // Runs after the keys, so a doubled sign still in the text becomes a single one: 50%% ends as
    // 50%.
    ReplaceInText(result, "%%", "%", false);
    return result;
}
