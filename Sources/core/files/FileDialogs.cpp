/*
 * Runs the host's file, folder and font choosers and turns their answers into path texts or font
 * values. The three file dialogs share one routine that applies the settings, adds the parsed
 * filters, runs the dialog and converts the selected paths. Refused settings, a cancelled dialog
 * and a failed conversion all end in the same empty answer, so a caller cannot tell them apart. A
 * few helpers build data file names and read the handle folder from the settings.
 */
#include "core/files/FileDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/text/LWTXString.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IFileChooser.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"

namespace {

constexpr int16_t kNameSalesFile = 20758;        // "Sales.txt"
constexpr int16_t kNameTechFile = 20770;         // "Tech.txt"
constexpr int16_t kNameHandleDefaults = 20702;   // "HandleDefaults.txt"
constexpr int16_t kSettingHandleFolder = 20809;  // "GriffOrdner" (list 12022)
constexpr int16_t kListSettingKeys = 12022;

enum class EFileDialog { Open, OpenMany, Save };

// Gives the dialog its default folder; nothing for an empty path.
template <class Chooser>
void SetDefaultFolder(Chooser& chooser, const TXString& folder)
{
    if (folder.IsEmpty())
        return;
    // A failure here stays silent: the dialog still runs, just without this default folder.
    auto id = QueryHostInterface<IFolderIdentifier>();
    if (id && id->Set(folder))
        chooser.SetDefaultFolder(*id);
}

// Answers all selected paths or an empty array; the single-file callers take the first element.
TXStringArray RunFileDialog(EFileDialog kind, const TXString& title, const TXString& defaultFolder,
                            const TXString& defaultName, const TXString& defaultExtension, const TXString& filter)
{
    auto chooser = QueryHostInterface<IFileChooser>();
    if (!chooser)
        return TXStringArray();
    // Each later setter stands in front of the &&, so it is called even when an earlier setting
    // was refused.
    bool settingsAccepted = chooser->SetTitle(title);
    SetDefaultFolder(*chooser, defaultFolder);
    // A single-file dialog gets the default name even when it is empty; the multiple selection
    // gets it only when there is one.
    if (kind != EFileDialog::OpenMany || !defaultName.IsEmpty())
        chooser->SetDefaultFileName(defaultName);
    if (!defaultExtension.IsEmpty())
        settingsAccepted = chooser->SetDefaultExtension(defaultExtension) && settingsAccepted;
    settingsAccepted = chooser->SetMultipleSelection(kind == EFileDialog::OpenMany) && settingsAccepted;
    // The filters go in before FinishFilters, which is called even when the filter text yields
    // none.
    for (const FileFilter& f : ParseFileFilters(filter))
        chooser->AddFilter(f.extensions, f.description);
    chooser->FinishFilters();
    // The single-file dialogs run only when their settings were all taken.
    if (kind != EFileDialog::OpenMany && !settingsAccepted)
        return TXStringArray();
    const bool accepted = kind == EFileDialog::Save ? chooser->RunSaveDialog() : chooser->RunOpenDialog();
    if (!accepted)
        return TXStringArray();

    TXStringArray paths;
    size_t count = 0;
    if (!chooser->GetSelectedFileCount(count))
        return TXStringArray();
    // One file that cannot be fetched or converted discards the whole selection, so a caller does
    // not mistake part of it for all of it.
    for (size_t i = 0; i < count; ++i) {
        auto file = QueryHostInterface<IFileIdentifier>();
        if (!file || !chooser->GetSelectedFile(i, *file))
            return TXStringArray();
        TXString path = file->GetFullPath();
        if (!ConvertFilePath(path))
            return TXStringArray();
        paths.Append(path);
    }
    return paths;
}

// The description without its last parenthesised part, trimmed.
TXString FilterDescription(TXString description)
{
    // "Text (ANSI) (*.txt)" has its last "(" at 12 and its last ")" at 18, so 7 characters go and
    // "Text (ANSI)" is left after trimming. A ")" in front of the last "(" leaves the text uncut.
    const size_t open = description.ReverseFindExact("(");
    const size_t close = description.ReverseFindExact(")");
    if (open != TXString::npos && close != TXString::npos && close > open)
        description.Delete(open, close - open + 1);
    TrimString(description);
    return description;
}

}  // namespace

// Walks the text two fields at a time. "Text (*.txt)|*.txt|All (*.*)|*.*||" loses its end mark,
// gives "Text" with the extension "txt", and drops the second pair because its description holds
// "*.*".
std::vector<FileFilter> ParseFileFilters(const TXString& filter)
{
    std::vector<FileFilter> filters;
    TXString text = filter;
    if (text.EndsWith("||"))
        text.Truncate(text.GetLength() - 2);
    size_t at = 0;
    while (at < text.GetLength()) {
        size_t bar = text.FindExact("|", at);
        const TXString description = text.Mid(at, bar == TXString::npos ? TXString::npos : bar - at);
        TXString patterns;
        // A last description without a bar keeps empty patterns and is dropped by the check below.
        if (bar == TXString::npos) {
            at = text.GetLength();
        } else {
            const size_t next = text.FindExact("|", bar + 1);
            patterns = text.Mid(bar + 1, next == TXString::npos ? TXString::npos : next - bar - 1);
            // The position moves past the pair before any continue; otherwise a skipped pair would
            // be read again without end.
            at = next == TXString::npos ? text.GetLength() : next + 1;
        }
        if (description.FindExact("*.*") != TXString::npos || description.IsEmpty() || patterns.IsEmpty())
            continue;
        FileFilter f;
        for (TXString pattern : SplitString(patterns, ";", false, false)) {
            TrimString(pattern);
            // Only the leading "*." goes, so "*.tar.gz" becomes "tar.gz".
            if (pattern.BeginsWith("*."))
                pattern.Delete(0, 2);
            if (!pattern.IsEmpty())
                f.extensions.Append(pattern);
        }
        // Patterns such as " ; " hold nothing after trimming, and a filter without extensions is
        // not passed on.
        if (f.extensions.IsEmpty())
            continue;
        f.description = FilterDescription(description);
        filters.push_back(f);
    }
    return filters;
}

TXString ChooseFileToOpen(const TXString& title, const TXString& defaultFolder, const TXString& defaultName,
                          const TXString& defaultExtension, const TXString& filter)
{
    return RunFileDialog(EFileDialog::Open, title, defaultFolder, defaultName, defaultExtension, filter).GetAt(0);
}

TXStringArray ChooseFilesToOpen(const TXString& title, const TXString& defaultFolder, const TXString& defaultName,
                                const TXString& defaultExtension, const TXString& filter)
{
    return RunFileDialog(EFileDialog::OpenMany, title, defaultFolder, defaultName, defaultExtension, filter);
}

TXString ChooseFileToSave(const TXString& title, const TXString& defaultFolder, const TXString& defaultName,
                          const TXString& defaultExtension, const TXString& filter)
{
    return RunFileDialog(EFileDialog::Save, title, defaultFolder, defaultName, defaultExtension, filter).GetAt(0);
}

TXString ChooseFolder(const TXString& title, const TXString& prompt, const TXString& defaultFolder)
{
    auto chooser = QueryHostInterface<IFolderChooser>();
    if (!chooser)
        return TXString();
    const bool titleTaken = chooser->SetTitle(title);
    const bool promptTaken = chooser->SetDescription(prompt);
    SetDefaultFolder(*chooser, defaultFolder);
    // Title and prompt must both be taken before the dialog runs; the default folder has no say in
    // it.
    if (!titleTaken || !promptTaken || !chooser->RunDialog())
        return TXString();
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder || !chooser->GetSelectedFolder(*folder))
        return TXString();
    TXString path = folder->GetFullPath();
    return ConvertFilePath(path) ? path : TXString();
}

bool ChooseFontByDialog(TXString& name, double& points)
{
    // The record holds millimetres; every byte of the system character set is a whole character.
    constexpr double kMillimetresPerPoint = 25.4 / 72;
    HostFontRecord record;
    const size_t length = std::min<size_t>(name.GetLength(), HostFontRecord::kMaxNameBytes);
    // The name is stored as a length byte followed by its characters, which is why it is cut to
    // what one byte can count.
    record.name[0] = static_cast<unsigned char>(length);
    std::memcpy(record.name + 1, name.c_str(), length);
    // 72 points are one inch, so 72 becomes 25.4 millimetres and 12 becomes about 4.233.
    record.sizeMillimetres = points * kMillimetresPerPoint;
    // Neither parameter has been written yet, so leaving here keeps the caller's font.
    if (!Host().ModalUI().ChooseFont(record) || record.sizeMillimetres == 0 || record.name[0] == 0)
        return false;
    name = record.Name();
    // Rounded to a thousandth: the way back through millimetres must not lose a point to truncation.
    points = std::round(record.sizeMillimetres / kMillimetresPerPoint * 1000) / 1000;
    return true;
}

void TrimString(TXString& text)
{
    text.TrimLeft(" \t");
    text.TrimRight(" \t");
}

TXString SalesFileName(const TXString& base)
{
    return base + GetNameString(kNameSalesFile);
}

TXString TechFileName(const TXString& base)
{
    return base + GetNameString(kNameTechFile);
}

TXString FavoriteFilePath(const TXString& folder, const TXString& favoriteName, const TXString& defaultPath)
{
    if (favoriteName.EqualExact(GetCommonString(kCommonDefaultFavorite).view()))
        return defaultPath;
    // The folder is expected without a closing backslash: "C:\Fav" and "Door" give
    // "C:\Fav\Door.txt".
    return folder + "\\" + favoriteName + ".txt";
}

TXString GetHandleFolder()
{
    LWSettingsReader reader(GetNameString(kNameHandleDefaults), true);
    if (!reader.IsLoaded())
        return TXString();
    // The key's text comes from the string list, so the settings file must use the spelling held
    // there.
    return reader.GetText(GetResourceString(kListSettingKeys, kSettingHandleFolder));
}
