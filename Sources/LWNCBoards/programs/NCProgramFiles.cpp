/*
 * Takes one workpiece object from the drawing to its NC files on disk. The workpiece is built,
 * tested against the template and given the export's formatting choice, and only then are folders
 * and names derived from it; a prepared copy yields the outputs for a main file and, if there are
 * any, a formatting file. The template is shared state: it is given the unit entry and keeps
 * vertex counters, so exports through one template have to run one after another. A list row is
 * added before its file is written, whether or not the write succeeds; a launch command follows
 * only a successful write.
 */
#include "LWNCBoards/programs/NCProgramFiles.h"

#include <algorithm>
#include <memory>
#include <string>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCFileNamePlaceholders.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/machinings/NCMachiningCollector.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/programs/NCWorkpieceOutputs.h"
#include "LWNCBoards/export/WorkpieceExportCopy.h"
#include "core/files/FileOperations.h"
#include "core/files/WinFile.h"
#include "formula/FormulaStack.h"
#include "model/materials/Platten.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kFormatSuffix = "-Format";
// The boards table's column that groups boards by material.
constexpr int16_t kBoardGroupField = 10;

// The whole file, or false when it cannot be read through.
bool ReadWholeFile(const TXString& path, std::string& bytes)
{
    WinFile file;
    if (file.Open(path, kFileRead) != 0)
        return false;
    const int32_t length = file.GetLength();
    if (length < 0)
        return false;
    bytes.assign(size_t(length), '\0');
    int32_t done = 0;
    // A read may deliver fewer bytes than asked for: with 100 wanted and 60 delivered, the next
    // call asks for 40 at offset 60. Getting nothing before the full length is a failure, so a
    // half-read file is never merged. A file of length 0 skips the loop and gives empty bytes.
    while (done < length) {
        const int32_t got = file.Read(bytes.data() + done, length - done);
        if (got <= 0)
            return false;
        done += got;
    }
    // Failed is asked after Close, so an error that shows up in closing counts too.
    file.Close();
    return !file.Failed();
}

TXString FolderOf(const TXString& path)
{
    // The last backslash is not part of the result: "C:\out\P1.nc" gives "C:\out". A bare file
    // name gives an empty folder, for which the caller creates nothing.
    const size_t slash = path.ReverseFindExact("\\");
    return slash == TXString::npos ? TXString() : path.Left(slash);
}

// The outputs a file gets, in writing order: with SORTOUTPUTBYSTRING the main outputs split into single
// texts and sorted.
std::vector<const NCBearbeitungOutput*> OrderedOutputs(const NCMachineTemplate& tmpl, const NCWorkpieceOutputs& program,
                                                       bool formatting, NCWorkpieceOutputs::OutputList& split)
{
    // The list only points at outputs: into program in the first two cases, into split in the
    // third. That is why split comes from the caller, and why both must outlive the list.
    std::vector<const NCBearbeitungOutput*> list;
    if (formatting) {
        for (int32_t i = 0; i < program.GetFormatCount(); ++i)
            list.push_back(&program.GetFormatAt(i));
        return list;
    }
    if (!tmpl.SortOutputByString()) {
        for (int32_t i = 0; i < program.GetCount(); ++i)
            list.push_back(&program.GetAt(i));
        return list;
    }
    program.SplitInto(split);
    for (const auto& output : split)
        list.push_back(output.get());
    // The sort has to be stable: outputs of kind 0 all compare as equal, and a plain sort could
    // shuffle them.
    std::stable_sort(list.begin(), list.end(), [](const NCBearbeitungOutput* a, const NCBearbeitungOutput* b) {
        return CompareOutputsByText(*a, *b) < 0;
    });
    return list;
}

// One program file, replaced whole; a failure is logged and leaves the earlier file.
bool WriteProgramFile(const NCMachineTemplate& tmpl, const NCWorkpieceOutputs& program, bool formatting,
                      const TXString& path, const NCExportSettings* settings)
{
    ReplacementFile file(path);
    // The folder is looked at only when the file cannot be started: a program folder is there but for
    // the first program, or when something removed it meanwhile.
    if (!file.IsOpen()) {
        const TXString folder = FolderOf(path);
        if (!folder.IsEmpty() && !CreateFolderPath(folder))
            LogCreatingPathFailed(folder);
        file.Open(path, kFileWrite | kFileCreate);
    }
    NCWorkpieceOutputs::OutputList split;
    const auto outputs = OrderedOutputs(tmpl, program, formatting, split);
    const NCMachiningSwitches allOn;
    const NCMachiningSwitches& flags = settings ? settings->switches : allOn;
    // One set of variables is handed from output to output in writing order; the next file starts
    // with a new one.
    FormulaVariables variables;
    bool ok = file.IsOpen();
    // The first failed Write ends the loop and Commit is then not reached, so a partly written
    // text does not take the earlier file's place.
    for (size_t i = 0; ok && i < outputs.size(); ++i)
        ok = outputs[i]->Write(file, flags, tmpl.GetTools(), tmpl.GetFormulaPrecision(), &variables);
    if (ok && file.Commit())
        return true;
    LogCannotWriteFile(path);
    return false;
}

}  // namespace

TXString MakeFormatProgramPath(const NCMachineTemplate& tmpl, const TXString& path)
{
    // "C:\out\P1.nc" becomes "C:\out\P1-Format.nc", or "C:\out\P1Format.nc" if the template
    // forbids "-". Bare program names come here as well, so a missing dot is a normal case: "P1"
    // becomes "P1-Format".
    TXString suffix = kFormatSuffix;
    tmpl.RemoveForbiddenCharacters(suffix);
    const size_t dot = path.ReverseFindExact(".");
    if (dot == TXString::npos)
        return path + suffix;
    return path.Left(dot) + suffix + path.Mid(dot);
}

bool AppendFileAndDelete(const TXString& targetPath, const TXString& sourcePath)
{
    // Both files are in memory before the replacement is started. A read failure returns without a
    // log entry from here, whereas a failed replacement is logged.
    std::string target, source;
    if (!ReadWholeFile(targetPath, target) || !ReadWholeFile(sourcePath, source))
        return false;
    // The merged program replaces the main one whole, so a failed write leaves both files as they were.
    ReplacementFile merged(targetPath);
    if (!merged.IsOpen()) {
        LogCannotWriteFile(targetPath);
        return false;
    }
    // The bytes are joined with nothing in between. Commit alone decides on success, and the
    // source may go only after it, since until then it holds the only copy of its part on disk.
    merged.Write(target.data(), int32_t(target.size()));
    merged.Write(source.data(), int32_t(source.size()));
    if (!merged.Commit()) {
        LogCannotWriteFile(targetPath);
        return false;
    }
    RemoveFile(sourcePath);
    return true;
}

NCWorkpieceFolders NCWorkpieceFolders::Make(NCMachineTemplate& tmpl, const TXString& folder,
                                            const NCWerkstueck& workpiece, const NCExportSettings* settings,
                                            const NCUnitEntry* unit)
{
    NCWorkpieceFolders folders;
    // A backslash is added only after a subfolder, so folder has to arrive with its own. "C:\out\"
    // with the subfolder "Oak" and separate folders gives "C:\out\Oak\NC\" and
    // "C:\out\Oak\Format\". Null settings and strategies other than 2 and 3 give no subfolder.
    folders.baseFolder = folder;
    const int32_t strategy = settings ? settings->folderStrategy : 0;
    TXString subfolder;
    if (strategy == 2) {
        // Catalogue text: kept below the export folder before and after the removal.
        subfolder = KeepBelowFolder(GetBoardField(workpiece.GetBauteilMaterial(), kBoardGroupField));
        // Dropping characters can form a new path step: where "?" is forbidden, ".?." shrinks to
        // "..". The text is therefore passed through KeepBelowFolder once more afterwards.
        tmpl.RemoveForbiddenCharacters(subfolder);
        subfolder = KeepBelowFolder(subfolder);
    } else if (strategy == 3) {
        subfolder = tmpl.BuildFolderName(workpiece, settings, unit);
    }
    if (!subfolder.IsEmpty())
        folders.baseFolder += subfolder + "\\";
    folders.programFolder = folders.formattingFolder = folders.baseFolder;
    if (settings && settings->formattingFolderStrategy == 1) {
        folders.programFolder += "NC\\";
        folders.formattingFolder += "Format\\";
    }
    return folders;
}

void ApplyFormattingChoice(NCWerkstueck& workpiece, const NCExportSettings* settings)
{
    if (!settings)
        return;
    // Modes outside 1 to 3 return before the first setter. With addLength 10, mode 1 gives an
    // oversize of 10 and formatted true, mode 2 gives 0 and false, and mode 3 gives 10, true and
    // the separate flag. The two finished-side flags are copied in all three modes.
    const int32_t mode = settings->formattingMode;
    if (mode != 1 && mode != 2 && mode != 3)
        return;
    const bool formatted = mode != 2;
    workpiece.SetZugabeX(formatted ? settings->addLength : 0);
    workpiece.SetZugabeY(formatted ? settings->addWidth : 0);
    workpiece.SetJointing(formatted && settings->useJointing);
    workpiece.SetJointingAdd(formatted ? settings->jointingAdd : 0);
    workpiece.SetRoutingMainSide(settings->mainSideFinishedSize);
    workpiece.SetRueckseiteFertig(settings->oppositeSideFinishedSize);
    workpiece.SetFormatiert(formatted);
    workpiece.SetGetrenntFormatiert(mode == 3);
}

bool CheckPartOrigin(const NCWerkstueck* workpiece, const NCMachineTemplate& tmpl)
{
    if (!workpiece)
        return false;
    return tmpl.IsPartOriginDefinitionAllowed(workpiece->GetUsedPartOrigin()) &&
           tmpl.IsPartOriginAllowed(workpiece->GetAnschlagPosition().Get());
}

namespace {

// The object's workpiece when the template takes its part origin; null otherwise (logged).
std::unique_ptr<NCWerkstueck> CheckedWorkpiece(MCObjectHandle object, const NCMachineTemplate& tmpl)
{
    std::unique_ptr<NCWerkstueck> workpiece = NCMachiningCollector(object).BuildWorkpiece();
    if (!workpiece) {
        LogCannotFindWorkpiece();
        return nullptr;
    }
    return CheckPartOrigin(workpiece.get(), tmpl) ? std::move(workpiece) : nullptr;
}

}  // namespace

bool ExportWorkpieceProgram(MCObjectHandle object, NCMachineTemplate& tmpl, const TXString& folder,
                            const TXString& proposedName, const NCExportSettings* settings, const NCUnitEntry* unit,
                            NCProgramLists* lists, bool sideFlag)
{
    std::unique_ptr<NCWerkstueck> workpiece = CheckedWorkpiece(object, tmpl);
    if (!workpiece)
        return false;
    // Side mode and formatting choice come first, because the folders, the program name, the list
    // rows and the prepared copy are all made from the workpiece afterwards.
    workpiece->SetBackSideMode(sideFlag);
    ApplyFormattingChoice(*workpiece, settings);

    const NCWorkpieceFolders folders = NCWorkpieceFolders::Make(tmpl, folder, *workpiece, settings, unit);
    TXString path, programName;
    tmpl.BuildProgramName(folders.programFolder, proposedName, path, programName, settings, unit, *workpiece);
    // Still the plain program name: WriteProgramFiles inserts the format suffix later, so adding
    // it here would double it.
    const TXString formatPath = folders.formattingFolder + programName + tmpl.GetExtension();
    // Has to stand before the move below, which leaves workpiece null.
    LogExportGroup(unit ? unit->unitName : TXString(), workpiece->GetBauteilName(), programName);

    // Written from a prepared copy; both records go when this scope ends, on every way out.
    WorkpieceExportCopy prepared(std::move(workpiece), tmpl);
    NCWorkpieceOutputs program;
    // Build is given the template but not the unit, so the entry must be set in the template
    // beforehand.
    tmpl.SetUnitEntry(unit);
    program.Build(*prepared.GetCopy(), tmpl, settings, programName);
    const bool written = WriteProgramFiles(tmpl, program, *prepared.GetCopy(), path, programName, formatPath,
                                           settings, unit, lists);
    // The outputs are dropped while the copy they were built from still exists.
    program.DeleteAll();
    // The machinings die with the copy; a later polyline at a reused address must not inherit a counter.
    tmpl.ForgetVertexCounters();
    prepared.Release();
    return written;
}

bool WriteProgramFiles(NCMachineTemplate& tmpl, const NCWorkpieceOutputs& program, const NCWerkstueck& workpiece,
                       const TXString& programPath, const TXString& programName, const TXString& formatPath,
                       const NCExportSettings* settings, const NCUnitEntry* unit, NCProgramLists* lists)
{
    // The row is recorded before the output count is looked at, so a workpiece without outputs
    // still appears in the lists although the call returns false.
    if (lists && settings)
        lists->AddProgram(workpiece, programName, unit, *settings, programPath, false);
    if (program.GetCount() == 0)
        return false;
    const TXString baseFolder = settings ? settings->exportFolder : TXString();
    // A file that was not written starts no command: it would work on the earlier file or on none.
    bool written = WriteProgramFile(tmpl, program, false, programPath, settings);
    if (written)
        tmpl.RunPostLaunch(programPath, baseFolder);
    if (program.HasFormat()) {
        const TXString formattingPath = MakeFormatProgramPath(tmpl, formatPath);
        if (lists && settings)
            lists->AddProgram(workpiece, MakeFormatProgramPath(tmpl, programName), unit, *settings, formattingPath,
                              true);
        // The formatting file is tried even when the main file failed; a failure of either makes
        // the result false.
        if (WriteProgramFile(tmpl, program, true, formattingPath, settings))
            tmpl.RunPostLaunch(formattingPath, baseFolder);
        else
            written = false;
    }
    return written;
}

bool ExportProgramEntries(const std::vector<NCProgramEntry>& entries, NCMachineTemplate& tmpl, const TXString& folder,
                          const NCExportSettings* settings, const NCUnitEntry* unit, NCProgramLists* lists)
{
    // The single results are not used, so a workpiece that fails does not stop the ones after it.
    for (const NCProgramEntry& entry : entries)
        ExportWorkpieceProgram(entry.object, tmpl, folder, entry.name, settings, unit, lists, entry.sideFlag);
    return true;
}

int CompareOutputsByText(const NCBearbeitungOutput& a, const NCBearbeitungOutput& b)
{
    // Kind 0 goes before the other kinds whatever its text, so a kind 0 "Z" precedes an "A" of
    // another kind. Only two outputs of other kinds are compared by text, where "B" precedes "a"
    // by byte value.
    const bool aFirst = a.GetKind() == 0;
    const bool bFirst = b.GetKind() == 0;
    if (aFirst || bFirst)
        return aFirst == bFirst ? 0 : aFirst ? -1 : 1;
    return a.GetFirstText().CompareExact(b.GetFirstText().view());
}

bool ExportGroupToFile(MCObjectHandle group, const TXString& path, NCMachineTemplate& tmpl)
{
    std::unique_ptr<NCWerkstueck> workpiece = CheckedWorkpiece(group, tmpl);
    if (!workpiece)
        return false;
    // ApplyFormattingChoice is not called on this way, so the workpiece keeps its own formatting
    // values. There are also no list rows, no launch command and no formatting file.
    const NCExportSettings cleared;
    NCUnitEntry unit;
    unit.count = 1;
    WorkpieceExportCopy prepared(std::move(workpiece), tmpl);
    NCWorkpieceOutputs program;
    tmpl.SetUnitEntry(&unit);
    program.Build(*prepared.GetCopy(), tmpl, &cleared, GetFileTitle(path));
    const bool written = program.GetCount() > 0 && WriteProgramFile(tmpl, program, false, path, &cleared);
    // The unit entry lives in this function's frame, so the template must not keep a pointer to it
    // after the return.
    tmpl.SetUnitEntry(nullptr);
    program.DeleteAll();
    tmpl.ForgetVertexCounters();
    prepared.Release();
    return written;
}

MCObjectHandle FindLastLayer()
{
    IHost* host = GetInstalledHost();
    if (!host)
        return nullptr;
    // Each later layer overwrites the one found before. The result is null without a host or when
    // the walk meets no layer.
    MCObjectHandle last = nullptr;
    for (MCObjectHandle h = host->Classes().FirstLayer(); h; h = host->Document().NextObject(h))
        if (host->Document().GetObjectType(h) == ObjectType::kLayer)
            last = h;
    return last;
}

MCObjectHandle FindLastLayerObject() { return FindLastLayer(); }

TXString GetObjectName(MCObjectHandle object)
{
    // A missing host or a null object gives an empty name, so callers need no test of their own.
    IHost* host = GetInstalledHost();
    return host && object ? host->Document().GetObjectName(object) : TXString();
}
