// The template's program and folder names, its forbidden characters, the merge of back-side programs and
// the launch commands around the written files.

#include <algorithm>
#include <string>

#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCFileNamePlaceholders.h"
#include "LWNCBoards/programs/NCKindReplacers.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCNumberFormat.h"
#include "LWNCBoards/programs/NCProgramFiles.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/FolderWalks.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "formula/FormulaText.h"
#include "model/materials/Platten.h"
#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

// What the Windows process start takes at most.
constexpr size_t kMaxCommandLine = 32766;
// The boards table's column that groups boards by material.
constexpr int16_t kBoardGroupField = 10;

TXString FileNamePart(const TXString& path)
{
    const size_t slash = path.ReverseFindExact("\\");
    return slash == TXString::npos ? path : path.Mid(slash + 1);
}

bool ContainsNoCase(const TXString& text, const char* placeholder)
{
    std::string upper = text.bytes();
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return upper.find(placeholder) != std::string::npos;
}

}  // namespace

int32_t NCMachineTemplate::RemoveForbiddenCharacters(TXString& text) const
{
    std::string& bytes = text.bytes();
    for (char c : fForbiddenCharacters.bytes())
        bytes.erase(std::remove(bytes.begin(), bytes.end(), c), bytes.end());
    return int32_t(fForbiddenCharacters.GetLength());
}

void NCMachineTemplate::RemoveForbiddenCharactersFromFileName(TXString& path) const
{
    const size_t slash = path.ReverseFindExact("\\");
    TXString folder = slash == TXString::npos ? TXString() : path.Left(slash + 1);
    TXString name = slash == TXString::npos ? path : path.Mid(slash + 1);
    RemoveForbiddenCharacters(name);
    path = folder + name;
}

TXString NCMachineTemplate::LookupNCFileName(const TXString& name) const
{
    if (fNCFileNamesPath.IsEmpty())
        return name;
    LWCamlinkerReader reader(fNCFileNamesPath, false);
    if (!reader.IsLoaded())
        return name;
    TXString value = reader.GetText(name);
    if (!value.IsEmpty())
        return value;
    TXString converted = name;
    ConvertTextToWindowsCharset(converted);
    value = reader.GetText(converted);
    return value.IsEmpty() ? converted : value;
}

void NCMachineTemplate::BuildProgramName(const TXString& folder, const TXString& proposedName, TXString& path,
                                         TXString& programName, const NCExportSettings* settings,
                                         const NCUnitEntry* unit, const NCWerkstueck& workpiece)
{
    if (fProgramNamePattern.IsEmpty()) {
        TXString name = fDosFormat.IsEmpty() ? proposedName : LookupNCFileName(proposedName);
        // The name is the host's text; the folder is a path, in the system set already.
        ConvertTextToWindowsCharset(name);
        // A part name or a looked-up name never leads out of the folder.
        path = folder + KeepBelowFolder(name);
        RemoveForbiddenCharactersFromFileName(path);
        path = UniqueFilePath(path + fExtension);
        RemoveForbiddenCharactersFromFileName(path);
        programName = StripFileExtension(FileNamePart(path));
        fLastProgramName = programName;
        return;
    }

    const TXString number = FormatWholeNumber(fProgramNumberFormat, fProgramNumber);
    TXString name = fProgramNamePattern;
    const TXString dosName = ContainsNoCase(name, "[?DOSFILENAME]") ? LookupNCFileName(proposedName) : TXString();
    const bool unique = name.FindExact("[?UNIQUESUFFIX]") != TXString::npos;
    ReplaceWithText(name, "[?UNIQUESUFFIX]", TXString());
    ReplaceWithText(name, "[?PRGNR]", number);
    // The unit's name (a layer's, in the system set) joins the host's texts the name is converted from.
    ReplaceWithText(name, "[?SYMBOLNAME]", unit ? MacCharsetCopy(unit->unitName) : TXString());
    ReplaceWithText(name, "[?NAME]", workpiece.GetBauteilName());
    ReplaceWithText(name, "[?NAME_AUSGABE]", workpiece.GetBauteilNameAusgabe());
    ReplaceWithText(name, "[?DOSFILENAME]", dosName);
    WerkstueckReplacer(*this, workpiece, settings, unit, MakeReplacerContext()).ReplaceCommon(name);
    name = ExpandFormulasInText(name, nullptr, fFormulaPrecision, nullptr);
    RemoveForbiddenCharacters(name);
    ConvertTextToWindowsCharset(name);
    RemoveForbiddenCharacters(name);
    name = KeepBelowFolder(name);

    path = folder + name + fExtension;
    programName = FileNamePart(name);
    if (unique) {
        path = UniqueFilePath(path);
        RemoveForbiddenCharactersFromFileName(path);
        programName = StripFileExtension(FileNamePart(path));
    }
    fProgramNumber = int16_t(fProgramNumber + 1);
    fLastProgramName = programName;
}

TXString NCMachineTemplate::BuildFolderName(const NCWerkstueck& workpiece, const NCExportSettings* settings,
                                            const NCUnitEntry* unit)
{
    TXString text = fFolderName;
    ReplaceWithText(text, "[?ARTIKELNUMMER]", workpiece.GetBauteilMaterial());
    ReplaceWithNumber(text, "[?DICKE]", workpiece.GetStaerke());
    // The catalogue is asked only when the pattern wants the group.
    if (text.FindExact("[?GRUPPE]") != TXString::npos)
        ReplaceWithText(text, "[?GRUPPE]", GetBoardField(workpiece.GetBauteilMaterial(), kBoardGroupField));
    WerkstueckReplacer(*this, workpiece, settings, unit, MakeReplacerContext()).ReplaceCommon(text);
    text = ExpandFormulasInText(text, nullptr, fFormulaPrecision, nullptr);
    // Kept below the export folder before and after the removal, which may join two dots.
    text = KeepBelowFolder(text);
    RemoveForbiddenCharacters(text);
    return KeepBelowFolder(text);
}

void NCMachineTemplate::MergeBackSidePrograms(const TXString& folder) const
{
    if (!fPostMerge)
        return;
    const TXString suffix = GetCommonString(kCommonBackSideSuffix);
    // The programs are read back from the folder: the export's batch puts them there first.
    PutBatchFilesInPlace();
    TXStringArray names;
    CollectFileNames(folder, names, 0, 0);
    for (size_t i = 0; i < names.GetSize(); ++i) {
        const TXString main = StripFileExtension(names[i]);
        if (main.GetLength() >= suffix.GetLength() && main.Right(suffix.GetLength()).EqualNoCase(suffix.view()))
            continue;
        const TXString back = main + suffix;
        for (size_t j = 0; j < names.GetSize(); ++j) {
            if (StripFileExtension(names[j]).EqualNoCase(back.view())) {
                AppendFileAndDelete(folder + names[i], folder + names[j]);
                break;
            }
        }
    }
}

void NCMachineTemplate::RunPostLaunch(const TXString& path, const TXString& baseFolder) const
{
    if (fPostLaunch.IsEmpty())
        return;
    // Logged in the export's order; started once the program is at its name, as the command reads it.
    const TXString filled = LogLaunchCommand(fPostLaunch, path, baseFolder);
    WhenFileInPlace(path, [filled] { StartLaunchCommand(filled); });
}

void NCMachineTemplate::RunFinalLaunch(const TXString& path, const TXString& baseFolder) const
{
    if (fFinalLaunch.IsEmpty())
        return;
    // The command works on the export's folder: every program is put in place first.
    PutBatchFilesInPlace();
    LaunchCommand(fFinalLaunch, path, baseFolder);
}

TXString NCMachineTemplate::LogLaunchCommand(const TXString& command, const TXString& path,
                                             const TXString& baseFolder) const
{
    TXString filled = command;
    ReplaceFileNamePlaceholders(filled, "CNC", path, baseFolder);
    LogPostLaunch(filled);
    return filled;
}

void NCMachineTemplate::StartLaunchCommand(const TXString& filled)
{
    ProcessRequest request;
    request.commandLine = charsets::Cp1252ToUtf8(filled.view().substr(0, kMaxCommandLine));
    request.wait = false;
    const ProcessResult result = Host().Environment().StartProcess(request);
    // The log said the command was started: say so when it was not.
    if (!result.started && !result.recorded)
        LogMessage("PostLaunch failed: " + filled);
}

void NCMachineTemplate::LaunchCommand(const TXString& command, const TXString& path, const TXString& baseFolder) const
{
    StartLaunchCommand(LogLaunchCommand(command, path, baseFolder));
}
