// The cutting-list export run and the walk over the selected drawing objects.

#include "lists/cutting/CuttingListCollector.h"

#include "fronts/division/FrontAufteilungModel.h"

#include <algorithm>
#include <cstring>

#include "model/partlists/CNCInfo.h"
#include "lists/cutting/FindEnclosingContainer.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/FileOperations.h"
#include "core/files/WinFile.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportOutput.h"
#include "formula/ExportSelectDlg.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/UuidValue.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/ExportPartList.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "model/records/RecordTag.h"
#include "model/records/UnitLinkCheck.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// Lists the parts of the selected drawing objects and has an export definition write them out. The
// menu command, the script entry and a caller with rows of its own all end in Export, which opens
// the definition, gathers and sorts the parts and picks the writer. Gathering goes through a
// recursive walk that starts afresh for each collected object, enters symbols and groups, and
// turns the records it finds into parts. The list modes and the sort mode must be set before the
// run, because the walk and the sorting read them. The current unit, its outlines and its front
// tree root are shared state and are renewed together.
constexpr uint32_t kProgTag = MakeTag('p', 'r', 'o', 'g');
constexpr uint32_t kIgnoreTag = MakeTag('I', 'G', 'C', 'L');
constexpr size_t kMaxOutputPath = 255;

// Both ends count: 2000, 2001 and 2002 are accessories, 2003 is not. Boards below run from 0 to
// 73, so a negative kind is neither.
bool IsAccessoryKind(int32_t k) { return k >= 2000 && k <= 2002; }
bool IsBoardKind(int32_t k) { return k >= 0 && k <= 73; }

// True for a record of whatever sort under the shared object tag: cutting-list, carcass and
// fitting records are told apart only later, by their own record tag. A true answer therefore does
// not mean that the object is itself a listed part.
bool HasRecords(MCObjectHandle object)
{
    return Host().Records().FindDataObject(object, CuttingListInfo::kObjectTag) != nullptr;
}

// Messages name a file by its native path, as the user finds it on the disk; the error message shows
// any backslash left in it with a blank on each side.
TXString PathForMessage(const TXString& path, bool spacedBackslashes)
{
    const std::string native = NativePathText(path).bytes();
    if (!spacedBackslashes)
        return TXString(native);
    std::string out;
    for (const char c : native) {
        if (c == '\\')
            out += " \\ ";
        else
            out += c;
    }
    return TXString(out);
}

// Puts the path in place of the first %s only. The text is replaced, not formatted, so a percent
// sign in the path stays as it is, and a message without %s comes back unchanged.
TXString WithPath(int16_t message, const TXString& path, bool spacedBackslashes)
{
    std::string text = GetMessageString(message).bytes();
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, PathForMessage(path, spacedBackslashes).bytes());
    return TXString(text);
}

// Chooses the message from the result and the output kind. Kind 'C' comes before the path: a
// clipboard run never names a file, even when an output path was handed in. An empty output gives
// the general wording.
void ShowResult(int32_t result, char outputKind, const TXString& output)
{
    // The messages and the path are system-set texts: the alerts hand them to the host in its own set.
    if (result != CuttingListCollector::kResultOk) {
        const TXString advice = GetMessageString(kMsgCuttingListExportFailedAdvice);
        if (outputKind == 'C' || output.IsEmpty())
            ShowCriticalAlert(GetMessageString(kMsgCuttingListExportFailed), advice);
        else
            ShowCriticalAlert(WithPath(kMsgCuttingListExportToFailed, output, true), advice);
        return;
    }
    const TXString advice = GetMessageString(kMsgCuttingListExportedAdvice);
    TXString text;
    if (outputKind != 'C' && !output.IsEmpty())
        text = WithPath(kMsgCuttingListExportedTo, output, false);
    else if (outputKind == 'C')
        text = GetMessageString(kMsgCuttingListExportedToClipboard);
    else
        text = GetMessageString(kMsgCuttingListExported);
    ShowInformAlert(text, advice);
}

}  // namespace

// The script sees less than the run knows: a refused path (1), an aborted check (3) and an
// unreadable definition (5) all become -1.
int32_t ScriptExportResult(int32_t result)
{
    if (result == 0)
        return 0;
    return result == 4 ? 1 : -1;
}

// Constructor and destructor are defined here, where CabinetUnit and Extended2DPoly are complete
// types; the header only declares them, and the unique_ptr members need the full types to delete
// what they hold.
CuttingListCollector::CuttingListCollector() = default;

CuttingListCollector::~CuttingListCollector() = default;

bool CuttingListCollector::RunExportCommand(int32_t unitListAllowed)
{
    // Parts read in a turned plan would be listed in turned coordinates.
    if (RefusedInRotatedPlanView(kMsgCuttingListRotatedPlan, kMsgResetPlanRotation))
        return false;
    ExportSelectDlg dialog(&Host(), unitListAllowed, 0);
    // Leaving the dialog any other way is no failure, and the modes of the collector stay as they
    // were.
    if (dialog.DoModal() != 1)
        return true;
    SetUnitListMode(dialog.IsUnitList());
    SetBoardListMode(dialog.IsBoardList());
    SetSortMode(dialog.GetGroupIndex());
    // No context and no output path: the parts come from the selection, and the destination is
    // settled by the definition or by asking.
    const int32_t result =
        Export(GetExportDefinitionsFilePath(dialog.GetDefinitionName() + ".ef"), 0, TXString(), nullptr, TXString());
    LWLogger::Instance().AddMessage(TXString::Formatted("Cutting list export \"%s\": result %d",
                                                        dialog.GetDefinitionName().c_str(), int(result)));
    return result == kResultOk || result == ExportOutput::kErrorCancelled || result == kResultCheckAborted;
}

// The script's run differs from the menu's by the scripted flag, which keeps ShowResult silent and
// turns the output of a template definition into kind 'F'. The modes stay set on the collector
// afterwards.
int32_t CuttingListCollector::ExportTo(const TXString& formatPath, const TXString& outputPath, bool unitList,
                                       int32_t sortMode, bool boardList)
{
    SetBoardListMode(boardList);
    SetUnitListMode(unitList);
    SetSortMode(sortMode);
    return Export(formatPath, 1, outputPath, nullptr, TXString());
}

// One run in fixed order: check the path, open the definition, check the unit links, parse the
// settings, gather, sort, write, report. A step that fails sets the result and skips the rest, so
// that the report at the end is reached on every ordinary path. A given context is only borrowed;
// its rows replace the gathering.
int32_t CuttingListCollector::Export(const TXString& formatPath, int16_t scripted, const TXString& outputPath,
                                     ExportDataSource* context, const TXString& /*basePath*/)
{
    fCorporaTarget = 0;
    // Set on every run, so a value from SetContourFlag does not outlast the start of an export.
    fContour = 1;
    int32_t result = kResultOk;
    // Until a parser has read the real kind, 'C' stands here: a run that fails before that shows
    // the general failure message without a path.
    char outputKind = 'C';
    TXString output;

    // A cut path would name another file: a path too long for the buffer is refused.
    if (outputPath.GetLength() > kMaxOutputPath) {
        result = kResultWriterFailed;
    } else {
        output = outputPath;
        std::unique_ptr<WinFile> file;
        // A thrown error, a null file and a file that is not open all end in the same result,
        // kResultNoFormat.
        try {
            file = OpenWinFile(formatPath, kFileRead);
        } catch (const CrossFileException&) {
            file.reset();
        }
        if (!file || !file->IsOpen()) {
            result = kResultNoFormat;
            LWLogger::Instance().AddMessage("The export definition cannot be read: <" + formatPath + ">");
        } else {
            // The links are checked before any part is gathered, since the walk relies on them to
            // list free parts with their unit.
            if (!fSkipLinkCheck && !fRowsGiven) {
                UnitLinkCheck check;
                check.Run();
            }
            ExportFileParser parser(*file);
            parser.ParseSettings();
            fCorporaTarget = parser.GetOutputName() == "Corpora" ? 1 : 0;
            // Owns the source only when the caller gave none. It is declared after the parser and
            // so destroyed before it, which matters because the source holds a pointer to the
            // parser.
            std::unique_ptr<ExportDataSource> own;
            ExportDataSource* source = context;
            if (source) {
                source->SetParser(&parser);
            } else {
                own = std::make_unique<ExportDataSource>(&parser);
                source = own.get();
            }
            bool aborted = false;
            // A caller's source or given rows: nothing is gathered from the drawing.
            if (!context && !fRowsGiven) {
                std::vector<MCObjectHandle> selected;
                const VWSelection selection;
                for (int32_t i = 0; i < selection.GetCount(); ++i)
                    selected.push_back(selection.GetAt(i).GetHandle());
                // The check sees the whole selection before the first part is collected. When it
                // fails, nothing is sorted or written.
                UnitIdentifierChecker checker;
                if (!checker.CheckObjects(selected)) {
                    aborted = true;
                    result = kResultCheckAborted;
                } else {
                    source->BuildPartList(*this, selected, parser.GetCollectMode(), false, false);
                }
            }
            if (!aborted) {
                // Rows given by the caller are sorted as well, by the mode set on this collector.
                source->SortParts(fSortMode);
                if (parser.GetOutputKind() == 'D') {
                    // The project files for the CAD/CAM program, or the production program's library.
                    // A program the system cannot write for is a failure too: nothing was written.
                    int32_t written = -1;
                    if (parser.GetOutputName() == "Corpora") {
                        parser.ReadDefaultPath(GetExportPreferencesName(formatPath));
                        written = parser.WriteProject(*source);
                        // Here the output is the program's name instead of a path, so the success
                        // message names the program.
                        output = parser.GetOutputName();
                    } else if (parser.GetOutputName() == "HokuBase") {
                        written = parser.ExportThroughDll(*source);
                    } else {
                        LWLogger::Instance().AddMessage("The export definition names no program to write for: <" +
                                                        formatPath + ">");
                    }
                    // Whatever code the writer returns, other than 0, is reported as 1; the
                    // starting value -1 makes an unknown program name end the same way.
                    result = written == 0 ? kResultOk : kResultWriterFailed;
                } else if (parser.GetCodeStart() < 0) {
                    // A definition without its code (empty, cut short or no definition at all) would write
                    // nothing and report success.
                    result = kResultNoFormat;
                    LWLogger::Instance().AddMessage("The export definition has no CODESTART section: <" + formatPath + ">");
                } else {
                    // Must come before the output is generated. The 'D' branch above is left
                    // alone, so a scripted run still writes a project there.
                    if (scripted)
                        parser.SetOutputKind('F');
                    const bool givenPath = !outputPath.IsEmpty();
                    // The name under which the output folder is remembered: the one from
                    // RunExportDefinition if there is one, otherwise one derived from the
                    // definition's path.
                    const TXString settingsName =
                        fPreferencesName.IsEmpty() ? GetExportPreferencesName(formatPath) : fPreferencesName;
                    parser.ReadDefaultPath(settingsName);
                    TXString written;
                    result = parser.GenOutput(*source, givenPath ? ExportOutput::kGivenPath : ExportOutput::kAsk,
                                              givenPath ? outputPath.c_str() : nullptr, &written);
                    // Without a written path the output keeps the path that was asked for, so a
                    // failure message can still name it.
                    if (parser.GetOutputKind() != 'C' && !written.IsEmpty())
                        output = written;
                    // Only a path the user chose in a successful file export is remembered; a path
                    // given by a script or a caller must not change the user's default.
                    if (result == kResultOk && !scripted && !givenPath && parser.GetOutputKind() == 'F')
                        parser.WriteDefaultPath(settingsName, written);
                    if (result == kResultOk && parser.GetOutputKind() == 'S' && parser.GetWorksheet())
                        Host().Document().ShowWorksheet(parser.GetWorksheet());
                }
            }
            // Read after the writing, because a scripted run may have changed the kind, and before
            // the parser goes out of scope.
            outputKind = parser.GetOutputKind();
            // The context outlives this parser, so its pointer is taken back before the parser is
            // destroyed.
            if (context)
                context->SetParser(nullptr);
        }
    }
    // A worksheet that was written is shown instead of a message.
    if (!scripted && !(result == kResultOk && outputKind == 'S'))
        ShowResult(result, outputKind, output);
    return result;
}

// Entry of the walk for one object. The cached container and front node are dropped first, since
// they belong to the previous unit, which is deleted when the new one takes its place. A unit set
// through SetUnit is replaced here too. The walk starts with unit index -1, no position and an
// empty unit name, which is what parts outside any unit are given.
void CuttingListCollector::CollectObject(MCObjectHandle object, ExportPartList& list)
{
    fContainer = nullptr;
    fFrontNode = nullptr;
    fOwnUnit = std::make_unique<CabinetUnit>(false);
    fUnit = fOwnUnit.get();
    CarcassRecord carcass(true);
    carcass.SetName("");
    char position[kPositionBufferSize] = {};
    VisitObject(Walk{object, &list, position, -1, &carcass, false});
}

// Takes the walk by value: a unit index found at an object reaches the members below it but not
// its siblings. The position buffer and the carcass are pointers, shared by the whole walk.
void CuttingListCollector::VisitObject(Walk walk)
{
    if (!walk.object)
        return;
    IHostRecords& records = Host().Records();
    // Either tag takes the object out of the lists together with everything inside it, also when
    // it is reached through a unit link.
    if (records.FindDataObject(walk.object, kProgTag) || records.FindDataObject(walk.object, kIgnoreTag))
        return;
    IHostDocument& doc = Host().Document();
    // A symbol with records of its own is treated like any other object. One without stands for
    // its definition, so the definition's parts are listed once for each instance.
    if (doc.GetObjectType(walk.object) == ObjectType::kSymbol && !HasRecords(walk.object)) {
        // A definition that holds an instance of itself is not entered again.
        const MCObjectHandle definition = doc.GetSymbolDefinition(walk.object);
        if (std::find(fOpenDefinitions.begin(), fOpenDefinitions.end(), definition) != fOpenDefinitions.end())
            return;
        fOpenDefinitions.push_back(definition);
        walk.object = definition;
        VisitObject(walk);
        // Only definitions still being walked are kept. Two instances side by side are therefore
        // both listed; only an instance inside its own definition is stopped.
        fOpenDefinitions.pop_back();
    } else {
        CollectPartsOfObject(walk);
    }
}

// Handles one object in the order the list shows it: the unit, the object's own records, front
// insertables, worktop accessories, linked free parts, and last its members. The unit comes first
// because every later step passes on its index and name.
void CuttingListCollector::CollectPartsOfObject(Walk& walk)
{
    bool worktop = false, unitFound = false, recordSeen = false;
    TXString unitText, currentWorktopName;
    IHostDocument& doc = Host().Document();
    const VWObjectHandle handle(walk.object);

    if (HasRecords(walk.object)) {
        CNCInfo nc;
        nc.Load(handle);
        worktop = handle.GetType() == ObjectType::kPluginObject && handle.IsPluginObjectNamed("LW Worktop");
        if (!worktop) {
            // Must run before AddUnitData, which takes the unit's counts from the unit loaded
            // here.
            LoadUnitOfObject(walk.object);
            if (walk.carcass && AddUnitData(walk.object, *walk.list, *walk.carcass, walk.position, walk.unitIndex)) {
                unitFound = true;
                if (fUnit && fUnit->HasUnitId()) {
                    UuidValue id;
                    // The id is parsed and written out again, so it has UuidValue's form when it
                    // is compared with the link texts further down. If it stays empty, no links
                    // are followed.
                    unitText = id.Parse(TXString(fUnit->GetCarcassRecord()->GetUnitId())).ToString();
                }
                // In unit list mode the cabinet is one row. Returning here leaves out its own
                // parts, its members and the parts linked to it.
                if (fUnitListMode) {
                    CuttingListInfo unitRow;
                    unitRow.SetFromCarcassRecord(*walk.carcass);
                    AddPart(walk.object, unitRow, &nc, *walk.list, walk.position, walk.unitIndex,
                            TXString(walk.carcass->GetName()));
                    return;
                }
            }
        }
        // A worktop is a unit of its own: its parts carry its unit name as their cabinet's.
        TXString currentName(walk.carcass ? walk.carcass->GetName() : "");
        if (worktop) {
            GetWorktopUnitName(handle, currentName);
            currentWorktopName = currentName;
            // Its unit in the list, so that what is told of the unit (the project export's furniture size)
            // is the whole worktop's, not its first piece's.
            if (!fUnitListMode && !fBoardListMode && walk.list)
                walk.unitIndex = AddWorktopUnit(*walk.list, walk.object, currentName);
        }
        const CADObject owner(walk.object);
        // A part linked to a cabinet is listed with it, its fittings too, whichever record comes first: on
        // its own it lists nothing (its fittings were once listed twice, free and with the cabinet).
        bool linkedElsewhere = false;
        // A separate pass over all records, because a fitting record may stand before the
        // cutting-list record that carries the link. Nested means the object is being visited for
        // its cabinet, so the pass is skipped and its fittings are listed.
        for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid() && !walk.nested;
             d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
            if (ReadRecordTag(d) == CuttingListInfo::kTag) {
                CuttingListInfo record;
                record.ReadFromObject(d);
                linkedElsewhere = linkedElsewhere || !record.GetAssignmentName().IsEmpty();
            }
        for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
             d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
            const uint32_t tag = ReadRecordTag(d);
            if (tag == CuttingListInfo::kTag) {
                CuttingListInfo record;
                record.ReadFromObject(d);
                const TXString link = record.GetAssignmentName();
                // Set before the link test, so the members of a linked part are not walked either
                // while the part itself waits for its cabinet.
                recordSeen = true;
                if (!link.IsEmpty() && !walk.nested)
                    continue;
                const int32_t kind = record.GetPartType();
                // A body the drawing shows but the lists do not (a catalogue runner's): no row, no workpiece.
                bool add = record.IsListedPart();
                if (fUnitListMode) {
                    // An accessory ends the reading of this object's records in a unit list; other
                    // kinds are added if they are listed parts.
                    if (IsAccessoryKind(kind))
                        break;
                } else if (fBoardListMode && add) {
                    // The filter applies to a unit's own records and to unlinked ones. Kind 100
                    // without a link is dropped, and kind 2001 stays only if the list includes
                    // accessories. A linked part visited for its cabinet skips the filter, so
                    // there kind 100 is listed.
                    if (unitFound || link.IsEmpty())
                        add = IsBoardKind(kind) || (IsAccessoryKind(kind) && walk.list->GetIncludeAccessories());
                }
                if (add)
                    AddPart(walk.object, record, &nc, *walk.list, walk.position, walk.unitIndex, currentName);
            } else if (IsFittingRecordTag(tag) && !fUnitListMode && !fBoardListMode && !linkedElsewhere) {
                AddFittingParts(d, *walk.list, walk.object, walk.position, walk.unitIndex, currentName);
            }
        }
        if (unitFound && !fUnitListMode && !fBoardListMode && walk.list)
            AddFrontSymbolParts(walk.object, *walk.list, walk.position, walk.unitIndex, currentName);
    }

    if (worktop && !fUnitListMode && !fBoardListMode && walk.list)
        AddWorktopAccessoryParts(walk.object, *walk.list, walk.position, walk.unitIndex, currentWorktopName);

    // Linked free parts follow their unit's own parts.
    if (unitFound && !unitText.IsEmpty() && !fUnitListMode && !walk.nested && walk.list) {
        UnitLinkTable& links = walk.list->GetUnitLinks();
        // The linked part gets the cabinet's index, position and carcass, and is visited as
        // nested. A nested object does not follow links itself, as the condition above shows.
        for (int32_t i = 0; i < links.GetCount(); ++i) {
            if (links.GetText(i) == unitText)
                VisitObject(Walk{links.GetObject(i), walk.list, walk.position, walk.unitIndex, walk.carcass, true});
        }
    }

    // An object with a cutting-list record is a finished part and its contents are not searched. A
    // cabinet with only a carcass record is searched, and its members inherit its unit index. A
    // worktop is searched in either case.
    if (!recordSeen || worktop) {
        for (MCObjectHandle m = doc.FirstMember(walk.object); m; m = doc.NextObject(m))
            VisitObject(Walk{m, walk.list, walk.position, walk.unitIndex, walk.carcass, false});
    }
}

// Loads the unit that encloses the object, once per container: further parts from the same
// container find the cache filled. Without a current unit, or outside a container, nothing
// changes.
void CuttingListCollector::LoadUnitOfObject(MCObjectHandle object)
{
    if (!fUnit)
        return;
    const MCObjectHandle container = FindEnclosingContainer(object);
    if (!container || container == fContainer)
        return;
    // A container without a carcass record leaves the cache as it was.
    if (!ReadUnitNameAndIdTexts(CADObject(container), nullptr, nullptr))
        return;
    fContainer = container;
    fOutline = std::make_unique<Extended2DPoly>();
    fUnit->LoadFromObject(fOutline.get(), CADObject(container), false, true);
    // The outline is filled by the load and then prepared; the build outline and the front tree
    // below both start from this prepared state, so the steps cannot be swapped.
    fUnit->PrepareOutline(fOutline.get());
    // The fittings are counted as the builders place them, on the outline they build on; the front tree is
    // laid out afresh on the unit's outline after it.
    fBuildOutline = std::make_unique<Extended2DPoly>(fUnit->BuildOutline(*fOutline));
    if (FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel())
        model->RebuildFrontTree(fOutline.get(), false, false, 0);
    // Fetched last, since the rebuild replaces the tree and a root taken earlier would belong to
    // the old one.
    fFrontNode = fUnit->GetFrontNode();
}

// Uses the first carcass record on the object and ignores later ones. The carcass, the position
// and the unit index are written only when one is found; on false they keep what the caller put
// in.
bool CuttingListCollector::AddUnitData(MCObjectHandle object, ExportPartList& list, CarcassRecord& carcass,
                                       char* position, int32_t& unitIndex)
{
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        if (ReadRecordTag(d) != CarcassRecord::kTag)
            continue;
        carcass.ReadFromObject(d);
        if (position) {
            // strncpy writes no end mark when the name fills the width, so the zero is set by
            // hand. The buffer needs kPositionWidth + 1 characters.
            std::strncpy(position, carcass.GetJobPositionName(), CuttingListInfo::kPositionWidth);
            position[CuttingListInfo::kPositionWidth] = 0;
        }
        unitIndex = list.AddUnitData(carcass);
        if (fUnit) {
            list.AddUnitCounts(*fUnit, fOutline.get());
            // Counting rebuilt the unit's tree: the cached root is the new one.
            fFrontNode = fUnit->GetFrontNode();
        }
        return true;
    }
    return false;
}

// Works on a copy because FillExportPart changes the record, while the caller's walk goes on using
// the original.
void CuttingListCollector::AddPart(MCObjectHandle object, const CuttingListInfo& record, const CNCInfo* nc,
                                   ExportPartList& list, char* position, int32_t unitIndex, const TXString& unitName)
{
    auto copy = std::make_unique<CuttingListInfo>(record);
    PartListRecord part;
    FillExportPart(object, *copy, nc, part, position, unitIndex, unitName);
    list.AddPart(part);
}

// The size comes from measuring the worktop object, not from a carcass record.
int32_t CuttingListCollector::AddWorktopUnit(ExportPartList& list, MCObjectHandle worktop, const TXString& name)
{
    const WorktopUnitSize size = GetWorktopUnitSize(VWObjectHandle(worktop));
    CarcassRecord unit(false);
    unit.SetName(name.c_str());
    unit.SetWidth(size.width);
    unit.SetHeight(size.height);
    unit.SetDepth(size.depth);
    const int32_t index = list.AddUnitData(unit);
    // Empty counts are added in the place where a cabinet would get its fitting counts.
    list.AppendUnitCounts(UnitCounts(), TXString());
    return index;
}

int32_t CuttingListCollector::AddPlaceholderUnit(ExportPartList& list, const TXString& name)
{
    return list.AddEmptyUnit(name);
}

// Does not load the unit itself: the counts are those of the unit current at the call, so the
// matching unit must be set or loaded before. The carcass read here is dropped afterwards.
int32_t CuttingListCollector::AddUnitBoxData(MCObjectHandle unit, ExportPartList& list)
{
    CarcassRecord carcass(true);
    int32_t index = -1;
    return AddUnitData(unit, list, carcass, nullptr, index) ? index : -1;
}

// Runs Export over the caller's rows by switching the rows-given flag on for the call and putting
// its old value back. In any mode but 1 the output path is ignored.
int32_t CuttingListCollector::RunExportDefinition(const TXString& formatPath, int16_t mode, const TXString& outputPath,
                                                  ExportDataSource& context, const TXString& relativeName)
{
    const bool rowsGiven = AreRowsGiven();
    SetRowsGiven(true);
    fPreferencesName = relativeName;
    const int32_t result = Export(formatPath, mode == 1 ? 1 : 0, mode == 1 ? outputPath : TXString(), &context,
                                  TXString());
    // Cleared so that the next export on this collector derives its settings name from its own
    // definition path again.
    fPreferencesName = TXString();
    SetRowsGiven(rowsGiven);
    return result;
}
