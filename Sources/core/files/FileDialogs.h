#pragma once
// The host's file and folder choosers behind four calls that take a title, defaults and a filter text
// ("description|patterns|description|patterns", optionally ended by "||") and answer full paths; and
// the small functions that name files.

#include <vector>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// Each answers the chosen full path(s), or empty when cancelled or when the host offers no chooser.
TXString ChooseFileToOpen(const TXString& title, const TXString& defaultFolder, const TXString& defaultName,
                          const TXString& defaultExtension, const TXString& filter);
TXStringArray ChooseFilesToOpen(const TXString& title, const TXString& defaultFolder, const TXString& defaultName,
                                const TXString& defaultExtension, const TXString& filter);
TXString ChooseFileToSave(const TXString& title, const TXString& defaultFolder, const TXString& defaultName,
                          const TXString& defaultExtension, const TXString& filter);
TXString ChooseFolder(const TXString& title, const TXString& prompt, const TXString& defaultFolder);
// The host's font dialog, starting with the name (its first 255 bytes) and the size in points. True with
// both replaced when it answered a name and a size other than 0; otherwise both stay.
bool ChooseFontByDialog(TXString& name, double& points);

// One filter of a filter text: the description without its last parenthesised part, and the extensions
// without "*.". Pairs whose description holds "*.*" or whose description or patterns are empty give none.
struct FileFilter {
    TXString description;
    TXStringArray extensions;
};
std::vector<FileFilter> ParseFileFilters(const TXString& filter);

// Removes spaces and tabs at the start, then at the end.
void TrimString(TXString& text);
// base + "Sales.txt", base + "Tech.txt": the two data files of a table with prices.
TXString SalesFileName(const TXString& base);
TXString TechFileName(const TXString& base);
// The default path when the name is exactly "Default Favorite", else folder + "\" + name + ".txt".
TXString FavoriteFilePath(const TXString& folder, const TXString& favoriteName, const TXString& defaultPath);
// The handle folder of the settings file "HandleDefaults.txt"; empty when it cannot be read.
TXString GetHandleFolder();
