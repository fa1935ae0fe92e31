/*
 * Runs an NC export from the dialog to the written programs and lists. RunNCExport turns the
 * dialog into settings, has CreateNCUserExport pick an exporter and passes it to
 * WriteNCExportFiles, which calls Collect, writes the lists and export formats and finishes the
 * file batch. For measured units, Collect gathers one unit's workpieces in fInfos, lets
 * WerkstueckInfos settle their program names, writes the programs and empties fInfos for the next
 * unit. The other exporter hands its layer to NCContainerExport in one step. The marker set by
 * BeginJob is removed only after both Collect and the batch have succeeded.
 */
#include "LWNCBoards/export/NCUserExport.h"

#include <string>

#include "LWNCBoards/export/AbstractNCExportDialog.h"
#include "LWNCBoards/export/NCContainerExport.h"
#include "LWNCBoards/export/NCExportFormats.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/export/NCExportTabView.h"
#include "LWNCBoards/programs/NCFileNamePlaceholders.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCProgramFiles.h"
#include "LWNCBoards/export/NCPolyLinePrecision.h"
#include "LWNCBoards/export/NCUnfinishedExports.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/machinings/NCWorkpieceSearch.h"
#include "hostobjects/pio/PIOWerkstueck.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/OutlinePolygons.h"
#include "core/files/SystemOpen.h"
#include "core/files/WinFile.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// Texts the run shows that have no number of their own.
constexpr const char* kExportUnsuccessful = "Export unsuccessful.";
constexpr const char* kExportUnsuccessfulAdvice =
    "Please check if the workpiece contains millings, was grouped and the settings of the NC output dialog (min "
    "board size, routing filter) are correct.";
constexpr const char* kMissingExportFolder =
    "The folder in which you want the files to be stored in, does not exist. Export will be terminated.";

enum : int32_t { kKindMeasured = 1, kKindLayer = 2, kKindSelection = 3, kKindAllButSelection = 4 };
// Values of folderStrategy that Collect and BuildExportFolder treat specially; with another value
// a unit's programs go straight into the export path.
enum : int32_t { kFolderPerUnit = 1, kFolderByConfiguration = 3 };

TXString BackSuffix() { return GetCommonString(kCommonBackSideSuffix); }

// Lets a caller change the bare name and put the suffix back afterwards. An empty suffix counts as
// absent, so the caller adds nothing back.
bool RemoveBackSuffix(TXString& name)
{
    const TXString back = BackSuffix();
    if (back.IsEmpty() || !name.EndsWith(back.view()))
        return false;
    name = name.Left(name.GetLength() - back.GetLength());
    return true;
}

TXString WithoutTrailingSeparator(const TXString& folder)
{
    return folder.EndsWith("\\") ? folder.Left(folder.GetLength() - 1) : folder;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The workpieces of a group

void WerkstueckInfos::Clear()
{
    while (!fEntries.empty())
        fEntries.pop_back();
}

// Ids are compared without their variant suffix. There is no early exit, so the last match wins;
// the bound on i keeps a real index from ever equalling kNotFound.
uint16_t WerkstueckInfos::FindByObjectId(const TXString& objectId, uint16_t skip) const
{
    const TXString stripped = StripVariantSuffix(objectId);
    uint16_t found = kNotFound;
    for (size_t i = 0; i < fEntries.size() && i < kNotFound; ++i)
        if (i != skip && StripVariantSuffix(fEntries[i]->objectId) == stripped)
            found = uint16_t(i);
    return found;
}

bool WerkstueckInfos::ContainsProgramName(const TXString& name) const
{
    for (const auto& e : fEntries)
        if (e->programName == name)
            return true;
    return false;
}

// The order matters: pairing may swap names, numbering compares those names, and the last step
// builds the counters into them.
void WerkstueckInfos::Finish(const NCMachineTemplate& tmpl)
{
    PairBackSides();
    NumberDuplicates();
    FinishProgramNames(tmpl);
}

// MakeProgramName gives the back suffix to whichever side is collected second. When the "-H" side
// came first, at index 0 with "Side", and its twin at index 1 got "Side" plus the suffix, the swap
// puts the suffix on the "-H" entry. Without it the two sides would carry each other's names.
void WerkstueckInfos::PairBackSides()
{
    for (size_t i = 0; i < fEntries.size(); ++i) {
        WerkstueckInfo& entry = *fEntries[i];
        if (!entry.objectId.EndsWith("-H"))
            continue;
        const TXString stripped = StripVariantSuffix(entry.objectId);
        size_t twin = fEntries.size();
        for (size_t j = 0; j < fEntries.size() && twin == fEntries.size(); ++j)
            if (j != i && StripVariantSuffix(fEntries[j]->objectId) == stripped)
                twin = j;
        // Only the "-H" entry is marked as paired, and only when another entry shares its stripped
        // id.
        entry.paired = twin < fEntries.size();
        if (entry.paired && i < twin)
            std::swap(entry.programName, fEntries[twin]->programName);
    }
}

// The counter is the number of earlier entries with the same program name, so the first one gets 0
// and keeps its plain name. Three different parts called "Door" get 0, 1 and 2.
void WerkstueckInfos::NumberDuplicates()
{
    for (size_t i = 0; i < fEntries.size(); ++i) {
        WerkstueckInfo& entry = *fEntries[i];
        // Anything but -1 was already set from an earlier entry with the same stripped id and must
        // stay.
        if (entry.counter != -1)
            continue;
        int16_t count = 0;
        for (size_t j = 0; j < i; ++j)
            if (fEntries[j]->programName == entry.programName)
                ++count;
        entry.counter = count;
        const TXString stripped = StripVariantSuffix(entry.objectId);
        // Later entries with the same stripped id take over the number, so that front and back of
        // one workpiece stay together even though their names differ by the suffix.
        for (size_t j = i + 1; j < fEntries.size(); ++j)
            if (StripVariantSuffix(fEntries[j]->objectId) == stripped)
                fEntries[j]->counter = count;
    }
}

void WerkstueckInfos::FinishProgramNames(const NCMachineTemplate& tmpl)
{
    const bool fixedFormat = !tmpl.GetDosFormat().IsEmpty();
    for (auto& e : fEntries) {
        TXString name = e->programName;
        if (fixedFormat) {
            // The suffix is taken off before the lookup so that both sides are looked up under the
            // same base name.
            const bool back = RemoveBackSuffix(name);
            name = tmpl.LookupNCFileName(name);
            if (back)
                name += BackSuffix();
            tmpl.RemoveForbiddenCharactersFromFileName(name);
        }
        // Un-numbered names are mapped by the program writer itself.
        if (e->counter > 0) {
            // The number goes between name and suffix: with counter 1, "Door" becomes "Door_01"
            // and its back side "Door_01" plus the suffix. RemoveBackSuffix in MergeBackSide-style
            // handling of such names relies on the suffix standing last.
            const bool back = RemoveBackSuffix(name);
            name += "_" + TXString::Formatted("%02d", int(e->counter));
            if (back)
                name += BackSuffix();
            tmpl.RemoveForbiddenCharactersFromFileName(name);
            e->programName = name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The exporters

NCUserExport::NCUserExport(const NCExportSettings& settings) : fSettings(&settings)
{
    // fSettings keeps the address of the caller's settings, which must therefore outlive the
    // exporter.
    fTemplate = std::make_unique<NCMachineTemplate>();
    fTemplate->Load(settings);
    const bool listTemplate = fTemplate->IsListTemplate();
    // Only the expert's settings page gives lines; they replace the template's settings whole.
    if (!listTemplate && settings.templateSettings.GetCount() > 0)
        fTemplate->ApplySettings(settings.templateSettings);
    // Decided after loading, because only the loaded template tells whether it is a list template.
    // Without a template there is no list writer either, Collect answers false and WriteList has
    // nothing to do.
    if (settings.deriridExport && !listTemplate)
        fTemplate.reset();
    if (fTemplate) {
        fTemplate->SetGenericVariables(settings.genericVariables);
        fListWriter = std::make_unique<NCProgramLists>(fTemplate->GetSectionText("ARBEITSINFO"),
                                                       fTemplate->GetSectionText("ZUSCHNITTSINFO"),
                                                       fTemplate->GetSectionText("PRODUKTIONSLISTE"), settings);
    }
}

NCUserExport::~NCUserExport()
{
    fTemplate.reset();
    fListWriter.reset();
}

TXString NCUserExport::GetExportPath() { return fSettings->exportFolder; }

TXString NCUserExport::GetListFolder()
{
    return fTemplate && fTemplate->ListsInNCCodeDirectory() ? GetExportPath() : fSettings->exportFolder;
}

// True also when there is nothing to write: list not wanted, no template or no such section. False
// comes only from the list writer itself.
bool NCUserExport::WriteList(bool wanted, const char* section, const TXString& fileName, int which)
{
    if (!wanted || fSettings->deriridExport || !fTemplate || !fListWriter || !fTemplate->HasSection(section))
        return true;
    const TXString path = UniqueFilePath(GetListFolder() + fileName);
    switch (which) {
    case 0: return fListWriter->WriteWorkInfo(path, *fTemplate);
    case 1: return fListWriter->WriteCuttingInfo(path, *fTemplate);
    default: return fListWriter->WriteProductionList(path, *fTemplate);
    }
}

bool NCUserExport::WriteArbeitsinfo()
{
    // The file name is worked out before WriteList tests fTemplate, so the null check is needed
    // here as well.
    return WriteList(fSettings->createWorkList, "ARBEITSINFO",
                     fTemplate ? fTemplate->GetWorkInfoFileName() : TXString(), 0);
}

bool NCUserExport::WriteZuschnittsinfo()
{
    return WriteList(fSettings->createCuttingInfo, "ZUSCHNITTSINFO",
                     fTemplate ? fTemplate->GetCuttingInfoFileName() : TXString(), 1);
}

bool NCUserExport::WriteProduktionsliste()
{
    // Shares the createWorkList switch with the work info; the cutting info has its own.
    return WriteList(fSettings->createWorkList, "PRODUKTIONSLISTE",
                     fTemplate ? fTemplate->GetProductionListFileName() : TXString(), 2);
}

void NCUserExport::OpenExportFolder() { OpenFileWithSystem(GetExportPath()); }

// The folder is remembered even when the marker cannot be written; that failure is logged and the
// export goes on.
void NCUserExport::BeginJob(const TXString& folder)
{
    fJobFolder = folder;
    std::string why;
    if (!MarkExportUnfinished(folder, why))
        LogCannotWriteFile(folder + kUnfinishedExportMarker + " (" + TXString(why) + ")");
}

void NCUserExport::FinishJob()
{
    // Empty when BeginJob never ran, for example because the export folder does not exist.
    if (!fJobFolder.IsEmpty())
        MarkExportFinished(fJobFolder);
}

void NCUserExport::FindEarlierUnfinished()
{
    fEarlierUnfinished = FindUnfinishedExports(fSettings->exportFolder);
    for (const TXString& folder : fEarlierUnfinished)
        LogMessage(UnfinishedExportsText({folder}));
}

// The first folder recorded for a unit stays; later calls with the same unit change nothing.
void NCUserExport::AddUnitFolder(const TXString& unit, const TXString& folder)
{
    for (const auto& known : fUnitFolders)
        if (known.first == unit)
            return;
    fUnitFolders.emplace_back(unit, folder);
}

bool NCUserExport::WriteUnitFolders() const
{
    // The list template's variant writes its programs and nothing else.
    if (fUnitFolders.empty() || fUnitFoldersBase.IsEmpty() || fSettings->deriridExport)
        return true;
    // Tab-separated UTF-8: a unit's name may hold anything but a tab or a line end, which the dialogs refuse.
    const auto utf8 = [](const TXString& text) { return TXString(charsets::Cp1252ToUtf8(text.view())); };
    // The name is appended directly, so the base folder must end in "\". A unit "Sink" whose
    // programs lie in the base folder itself gives the line "unit", "Sink" and ".", separated by
    // tabs.
    const TXString path = fUnitFoldersBase + "Units.txt";
    ReplacementFile file(path, true);
    if (file.IsOpen()) {
        file.WriteLine("export\t" + utf8(fSettings->programName));
        for (const auto& [unit, folder] : fUnitFolders)
            file.WriteLine("unit\t" + utf8(unit) + "\t" + utf8(folder));
        if (file.Commit())
            return true;
    }
    LogCannotWriteFile(path);
    return false;
}

NCUserExportObjects::NCUserExportObjects(MCObjectHandle layer, const NCExportSettings& settings)
    : NCUserExport(settings), fLayer(layer)
{
}

bool NCUserExportObjects::Collect()
{
    if (!fTemplate)
        return false;
    // Without the folder no marker is set and FinishJob later does nothing, but the objects are
    // still handed to the container export.
    if (FolderExists(fSettings->exportFolder))
        BeginJob(fSettings->exportFolder);
    NCContainerExport container(fLayer);
    const bool written = container.ExportObjects(*fTemplate, *fSettings, fListWriter.get());
    // Every program in the export folder itself, named by its workpiece's unit.
    fUnitFoldersBase = fSettings->exportFolder;
    // Read after ExportObjects, which was given the list writer. Many workpieces of one unit still
    // make a single entry, as AddUnitFolder ignores repeats.
    if (fListWriter)
        for (const auto& entry : fListWriter->GetWorkInfoList())
            if (!entry->GetUnitId().IsEmpty())
                AddUnitFolder(entry->GetUnitId(), ".");
    fTemplate->RunFinalLaunch(fSettings->exportFolder, fSettings->exportFolder);
    return written;
}

NCUserExportMeasuredKM::NCUserExportMeasuredKM(const NCExportSettings& settings, const TXString& layerNamePrefix)
    : NCUserExport(settings), fLayerNamePrefix(layerNamePrefix)
{
}

// Gives a name for one folder level, or an empty text, which the callers take as "no subfolder".
TXString MakeSubfolderName(const NCMachineTemplate& tmpl, const TXString& name)
{
    TXString text = name;
    text.Trim(" ");
    text = KeepBelowFolder(text);
    // A reference into text, so erasing here changes text itself. If ".\." gets this far, it
    // becomes "..", which the last line turns into an empty name.
    std::string& bytes = text.bytes();
    std::erase_if(bytes, [](char c) { return c == '\\' || c == '/'; });
    tmpl.RemoveForbiddenCharacters(text);
    // The removal may have joined two dots.
    return text == ".." || text == "." ? TXString() : text;
}

// Gives a folder ending in "\", or an empty text after the alert, which makes Collect fail.
// fTemplate is used unchecked because Collect tests it before calling.
TXString NCUserExportMeasuredKM::BuildExportFolder()
{
    const TXString folder = fSettings->exportFolder;
    if (folder.IsEmpty() || !FolderExists(folder)) {
        ShowCriticalAlert(kMissingExportFolder, TXString());
        return TXString();
    }
    if (fSettings->folderStrategy == kFolderByConfiguration) {
        CreateFolderPath(WithoutTrailingSeparator(folder));
        return folder;
    }
    const TXString name = MakeSubfolderName(*fTemplate, fSettings->programName);
    // Without a name the programs go into the export folder itself.
    if (name.IsEmpty())
        return folder;
    const TXString path = UniqueFilePath(folder + name);
    CreateFolderPath(path);
    // The separator is added only now, after UniqueFilePath has settled the folder name; programs
    // and unit folders are appended to it directly.
    return path + "\\";
}

TXString NCUserExportMeasuredKM::GetListName() const
{
    return fSettings->chosenUnits.size() == 1 ? fSettings->chosenUnits.front().unitName : fSettings->exportName;
}

bool NCUserExportMeasuredKM::LayerMatchesGroup(MCObjectHandle layer, size_t group) const
{
    if (group >= fSettings->chosenUnits.size())
        return false;
    return IsUnitLayer(Host().Document().GetObjectName(layer), fLayerNamePrefix, fSettings->chosenUnits[group].unitName);
}

// Depends on what fInfos holds at the moment of the call. A first "LW-Side" becomes "Side"; a
// second workpiece with the same stripped id takes that entry's name plus the back suffix,
// whatever its own part name is.
TXString NCUserExportMeasuredKM::MakeProgramName(const TXString& partName, const TXString& objectId) const
{
    TXString name = partName;
    if (name.BeginsWith("LW-"))
        name = name.Mid(3);
    const uint16_t front = fInfos.FindByObjectId(objectId);
    return front == WerkstueckInfos::kNotFound ? name : fInfos.GetAt(front).programName + BackSuffix();
}

void NCUserExportMeasuredKM::CollectLayer(MCObjectHandle layer, size_t group)
{
    if (!LayerMatchesGroup(layer, group))
        return;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle object = doc.FirstMember(layer); object; object = doc.NextObject(object)) {
        MCObjectHandle workpiece = nullptr;
        // False means several workpieces in one object; true with a null workpiece means none, and
        // such an object is passed over without a message.
        if (!FindSingleWorkpiece(object, workpiece)) {
            LogMessage("More than one workpiece found in a group. Skipping group!");
            continue;
        }
        if (!workpiece)
            continue;
        const PIOWerkstueck read(workpiece);
        auto info = std::make_unique<WerkstueckInfo>();
        // The layer's member is exported, not the workpiece found in it; the workpiece only
        // supplies the id and the part name.
        info->object = object;
        info->objectId = read.GetObjectId();
        info->partName = read.GetPartName();
        // Named before it is added, or the entry would find itself and get the back suffix.
        info->programName = MakeProgramName(info->partName, info->objectId);
        fInfos.Add(std::move(info));
    }
}

void NCUserExportMeasuredKM::DeleteGroupLayers(size_t group)
{
    IHostClasses& classes = Host().Classes();
    IHostDocument& doc = Host().Document();
    MCObjectHandle layer = classes.FirstLayer();
    while (layer) {
        // Fetched before the deletion, after which the layer can no longer be asked for its
        // successor.
        MCObjectHandle next = doc.NextObject(layer);
        if (LayerMatchesGroup(layer, group)) {
            // The active layer is moved off the one about to go: to the first layer, or to the
            // last when the first is being deleted.
            if (classes.ActiveLayer() == layer) {
                MCObjectHandle lowest = classes.FirstLayer();
                classes.SetActiveLayer(layer == lowest ? FindLastLayer() : lowest);
            }
            doc.DeleteObject(layer, false);
        }
        layer = next;
    }
}

bool NCUserExportMeasuredKM::Collect()
{
    if (!fTemplate)
        return false;
    fExportPath = BuildExportFolder();
    if (!fExportPath.IsEmpty())
        BeginJob(fExportPath);
    fUnitFoldersBase = fExportPath;
    const auto& groups = fSettings->chosenUnits;
    // No usable folder or no chosen unit makes the export fail without entering the loop.
    bool success = !fExportPath.IsEmpty() && !groups.empty();
    if (success) {
        if (fListWriter)
            fListWriter->SetListName(GetListName());
        IHostClasses& classes = Host().Classes();
        IHostDocument& doc = Host().Document();
        for (size_t i = 0; i < groups.size(); ++i) {
            // All layers are walked once for each unit, so a unit spread over several layers is
            // complete before its names are finished.
            for (MCObjectHandle layer = classes.FirstLayer(); layer; layer = doc.NextObject(layer))
                CollectLayer(layer, i);
            fInfos.Finish(*fTemplate);
            TXString folder = fExportPath;
            // Where the unit's programs go, relative to the export path; none by configuration (FOLDERNAME:).
            TXString unitFolder = fSettings->folderStrategy == kFolderByConfiguration ? TXString() : TXString(".");
            // With export path "C:\Out\Job\" and unit "Sink" the programs go to "C:\Out\Job\Sink\"
            // and the recorded folder is "Sink". A unit name that is empty after cleaning leaves
            // them in the export path, recorded as ".".
            if (fSettings->folderStrategy == kFolderPerUnit) {
                const TXString unit = MakeSubfolderName(*fTemplate, groups[i].unitName);
                if (!unit.IsEmpty()) {
                    folder += unit + "\\";
                    CreateFolderPath(WithoutTrailingSeparator(folder));
                    unitFolder = unit;
                }
            }
            std::vector<NCProgramEntry> entries;
            for (size_t e = 0; e < fInfos.GetSize(); ++e) {
                const WerkstueckInfo& info = fInfos.GetAt(e);
                entries.push_back({info.object, info.programName, info.paired});
            }
            const NCUnitEntry unit = groups[i];
            const bool written =
                ExportProgramEntries(entries, *fTemplate, folder, fSettings, &unit, fListWriter.get());
            // The unit is written before success is combined, so a failed unit does not keep the
            // following ones from being exported.
            success = success && written;
            if (written && !unitFolder.IsEmpty())
                AddUnitFolder(groups[i].unitName, unitFolder);
            // success covers all units so far: once one has failed, the layers of later units stay
            // too, even if those were written.
            if (fSettings->deletePartLayoutLayers && success)
                DeleteGroupLayers(i);
            // Duplicate numbers start over with the next unit.
            fInfos.Clear();
        }
    }
    // Runs once after all units, and also when one of them failed; it needs only the folder.
    if (!fExportPath.IsEmpty()) {
        fTemplate->MergeBackSidePrograms(fExportPath);
        fTemplate->RunFinalLaunch(fExportPath, fSettings->exportFolder);
    }
    return success;
}

// Three of the kinds share one exporter that starts from the active layer. An unknown kind gives
// null, which RunNCExport handles.
std::unique_ptr<NCUserExport> CreateNCUserExport(const NCExportSettings& settings)
{
    switch (settings.exportKind) {
    case kKindMeasured: return std::make_unique<NCUserExportMeasuredKM>(settings, settings.layerPrefix);
    case kKindLayer:
    case kKindSelection:
    case kKindAllButSelection: return std::make_unique<NCUserExportObjects>(Host().Classes().ActiveLayer(), settings);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// The run

void WriteNCLogFile(const TXString& fileName, bool askOnErrors)
{
    const TXString folder = GetUserFolder();
    CreateFolderPath(WithoutTrailingSeparator(folder));
    WriteNCLogAndClear(folder + fileName, askOnErrors);
}

bool WriteNCExportFiles(NCUserExport& exporter)
{
    // Must come before Collect sets this run's marker: a marker naming the current process counts
    // as left behind, so a later search would report this very export and remove its temporary
    // files.
    exporter.FindEarlierUnfinished();
    // Thousands of programs: their folders read once and the files synced together before success.
    FileWriteBatch batch;
    // The machinings read the run's settings (the polyline precision) while they are collected and written.
    const NCExportSettingsScope running(exporter.GetSettings());
    const bool collected = exporter.Collect();
    if (collected) {
        exporter.WriteArbeitsinfo();
        exporter.WriteProduktionsliste();
        exporter.WriteZuschnittsinfo();
        // A failed export format is logged as an error and leaves the others to run.
        ProcessExportFormats(exporter);
    }
    // The batch is finished even when Collect failed, but the marker then stays, as it does when
    // finishing fails.
    TXString unsynced;
    if (!batch.Finish(unsynced))
        LogCannotWriteFile(unsynced);
    else if (collected) {
        if (!NCLogHasErrors())
            exporter.WriteUnitFolders();  // once every program is at its name, and only for an export that succeeded
        // Errors in the log do not keep the marker, only the unit list from being written.
        exporter.FinishJob();
    }
    return collected;
}

bool RunNCExport(AbstractNCExportDialog& dialog)
{
    // Asked before the dialog, but the view changes only after the dialog is confirmed, so
    // cancelling leaves the drawing as it was.
    const bool topPlan = IsTopPlanView();
    if (!topPlan &&
        AskQuestion(GetMessageString(kMsgNCNeedsTopPlan), GetMessageString(kMsgNCSwitchToTopPlan),
                    GetMessageString(kMsgNCContinue), GetControlString(kCtlCancel), 1) != 1)
        return false;
    if (!dialog.Run())
        return false;
    if (!topPlan)
        SwitchToTopPlanView();

    // Declared before the exporter, which points to it, and therefore destroyed after it.
    const NCExportSettings settings(dialog);
    if (!settings.templateInfo.valid) {
        LogExportWithoutValidTemplate();
        WriteNCLogFile();
        ShowCriticalAlert(GetMessageString(kMsgNCInvalidTemplate), GetMessageString(kMsgNCInvalidTemplateAdvice));
        return false;
    }

    LogMessage("Creating NCUserExport...");
    std::unique_ptr<NCUserExport> exporter = CreateNCUserExport(settings);
    // No export kind chosen: nothing more is logged or shown, but the log is written and emptied.
    if (!exporter) {
        WriteNCLogFile();
        return false;
    }
    LogMessage("Starting Export...");
    if (!WriteNCExportFiles(*exporter)) {
        WriteNCLogFile();
        ShowCriticalAlert(kExportUnsuccessful, kExportUnsuccessfulAdvice);
        if (settings.openExportFolder)
            exporter->OpenExportFolder();
        return false;
    }
    // Read before WriteNCLogFile, which empties the log and with it the answer.
    const bool errors = NCLogHasErrors();
    WriteNCLogFile();
    // Opening the folder takes the place of the success message, so earlier unfinished exports are
    // then named only in the log. After errors without this option no message is shown here.
    if (settings.openExportFolder)
        exporter->OpenExportFolder();
    else if (!errors)
        ShowInformAlert(GetMessageString(kMsgNCExportSuccessful),
                        UnfinishedExportsText(exporter->GetEarlierUnfinished()));
    return !errors;
}
