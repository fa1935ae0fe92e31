/*
 * Turns the members of one container into NC programs, in document order, and records where each
 * went. ExportObjects serves the export dialog: it picks members by export kind and brings them
 * through ExportGroup or ExportPart to ExportNamedProgram, with one counter passed along by
 * reference for the numbering. The two sub group exports serve comparisons: they take group
 * members only and record path, reference path, object and success under the same index. Settings
 * written as texts in the container change the template only within ExportSubGroups, between a
 * snapshot and its restore.
 */
#include "LWNCBoards/export/NCContainerExport.h"

#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/machinings/NCMachiningCollector.h"
#include "LWNCBoards/programs/NCProgramFiles.h"
#include "LWNCBoards/programs/NCTemplateFile.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "LWNCBoards/machinings/NCWorkpieceSearch.h"
#include "hostobjects/pio/PIOBase.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// The numbers must stay as they are, since ExportObject compares them with the exportKind of the
// settings; another value exports nothing.
enum ExportKind : int32_t { kGroups = 2, kSelection = 3, kAllButSelection = 4 };

bool IsSelected(MCObjectHandle object) { return Host().Document().IsSelected(object); }

}  // namespace

NCContainerExport::NCContainerExport(MCObjectHandle container) : fContainer(container) { ReadName(container); }

void NCContainerExport::ReadName(MCObjectHandle object, TXString* text)
{
    (text ? *text : fName) = GetObjectName(object);
}

// A member is skipped when its selection differs from the wanted one: with 0, a selected member
// gives true != false and is passed over. With -1 the selection is not asked at all.
int16_t NCContainerExport::Count(int selected) const
{
    IHost* host = GetInstalledHost();
    if (!host || !fContainer)
        return 0;
    IHostDocument& doc = host->Document();
    int16_t count = 0;
    for (MCObjectHandle m = doc.FirstMember(fContainer); m; m = doc.NextObject(m)) {
        // The selection is asked first, so a group that is not counted logs nothing.
        if (selected >= 0 && doc.IsSelected(m) != (selected == 1))
            continue;
        if (HasSingleNCWorkpiece(m))
            ++count;
    }
    return count;
}

int16_t NCContainerExport::CountSelectedParts() const { return Count(1); }
int16_t NCContainerExport::CountUnselectedParts() const { return Count(0); }
int16_t NCContainerExport::CountParts() const { return Count(-1); }

// The counter is 0 for names without a number, otherwise the next number to give. Three selected
// parts start it at 1; with one or none it stays 0 for the whole run.
bool NCContainerExport::ExportObjects(NCMachineTemplate& tmpl, const NCExportSettings& settings, NCProgramLists* lists)
{
    IHost* host = GetInstalledHost();
    if (!host || !fContainer)
        return false;
    // The selected parts decide the numbering for every export kind.
    int16_t counter = CountSelectedParts() > 1 ? 1 : 0;
    bool written = false;
    IHostDocument& doc = host->Document();
    // ExportObject stands left of the ||, so one success does not keep the following members from
    // being exported.
    for (MCObjectHandle m = doc.FirstMember(fContainer); m; m = doc.NextObject(m))
        written = ExportObject(m, counter, tmpl, settings, lists) || written;
    return written;
}

bool NCContainerExport::ExportObject(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                                     const NCExportSettings& settings, NCProgramLists* lists)
{
    // Kinds 3 and 4 ask the selection before the member is searched for a workpiece; kind 2 takes
    // groups whether selected or not.
    switch (settings.exportKind) {
    case kGroups: return ExportGroup(member, counter, tmpl, settings, lists);
    case kSelection: return IsSelected(member) && ExportPart(member, counter, tmpl, settings, lists);
    case kAllButSelection: return !IsSelected(member) && ExportPart(member, counter, tmpl, settings, lists);
    default: return false;
    }
}

bool NCContainerExport::ExportGroup(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                                    const NCExportSettings& settings, NCProgramLists* lists)
{
    MCObjectHandle workpiece = nullptr;
    // False means several workpieces, which is logged. True with a null workpiece means there is
    // none, and the member is passed over without a message.
    if (!FindSingleWorkpiece(member, workpiece)) {
        LogMessage("More than one board part found in a group. Skip export of group!");
        return false;
    }
    if (!workpiece)
        return false;
    // Only the name: the collector reads the workpiece whole for its program.
    TXString name = PIOBaseHandler(workpiece).GetText("BauteilName");
    // A part without a name falls back on the export name, the one ExportPart proposes for its
    // programs.
    if (name.IsEmpty())
        name = settings.exportName;
    return ExportNamedProgram(member, name, counter, tmpl, settings, lists);
}

bool NCContainerExport::ExportPart(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                                   const NCExportSettings& settings, NCProgramLists* lists)
{
    if (!HasSingleNCWorkpiece(member))
        return false;
    // No name is read from the part itself, so only a running counter tells the programs apart.
    return ExportNamedProgram(member, settings.exportName, counter, tmpl, settings, lists);
}

bool NCContainerExport::ExportNamedProgram(MCObjectHandle member, const TXString& proposedName, int16_t& counter,
                                           NCMachineTemplate& tmpl, const NCExportSettings& settings,
                                           NCProgramLists* lists)
{
    TXString name = proposedName;
    // With the counter at 2, "Door" becomes "Door-02" and the counter moves on to 3.
    if (counter > 0) {
        name += "-" + TXString::Formatted("%02d", int(counter));
        ++counter;
    }
    NCUnitEntry unit;
    unit.unitName = GetCommonString(kCommonPart);
    unit.count = settings.amount;
    if (!ExportWorkpieceProgram(member, tmpl, settings.exportFolder, name, &settings, &unit, lists, true)) {
        // The next program takes the number again: when the second of three parts fails, the third
        // becomes "-02" and the files are numbered without a gap. A counter of 0 was never raised
        // and stays 0.
        if (counter > 0)
            --counter;
        return false;
    }
    // Only the path list grows here. Reference path and object can be asked by index only after
    // one of the sub group exports, which fill all four lists together.
    fProgramPaths.push_back(settings.exportFolder + name + tmpl.GetExtension());
    return true;
}

void NCTemplateSettingsSnapshot::Take(const NCMachineTemplate& tmpl)
{
    fStopCorner = tmpl.GetStopCorner();
    fSortGroups.CopyFrom(tmpl.GetSortGroups());
    // The shared pointer keeps this table alive until Restore, even when the template lets go of
    // it for another one.
    fTools = tmpl.SharedTools();
    fMinLochreihe = tmpl.GetMinLochreihe();
    fProgramNumber = tmpl.GetProgramNumber();
    fProgramNumberFormat = tmpl.GetProgramNumberFormat();
    fProgramNamePattern = tmpl.GetProgramNamePattern();
}

void NCTemplateSettingsSnapshot::Restore(NCMachineTemplate& tmpl) const
{
    tmpl.SetStopCorner(fStopCorner);
    tmpl.CopySortGroups(fSortGroups);
    // The same pointer means the template still holds the table it had at Take, so there is
    // nothing to set.
    if (tmpl.SharedTools() != fTools)
        tmpl.SetTools(fTools);
    tmpl.SetMinLochreihe(fMinLochreihe);
    tmpl.SetProgramNumber(fProgramNumber);
    tmpl.SetProgramNumberFormat(fProgramNumberFormat);
    tmpl.SetProgramNamePattern(fProgramNamePattern);
}

TXString NCContainerExport::GetGroupSetting(const TXString& key) const
{
    IHost* host = GetInstalledHost();
    if (!host || !fContainer)
        return {};
    IHostDocument& doc = host->Document();
    for (MCObjectHandle m = doc.FirstMember(fContainer); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) != ObjectType::kText)
            continue;
        const TXString text = doc.GetText(m);
        if (!text.view().starts_with(key.view()))
            continue;
        // The keys asked for here end in the first colon themselves, so the value may contain
        // further ones: "PRG_NAME:A:B" gives "A:B".
        const size_t colon = text.FindExact(":");
        const TXString value = colon == TXString::npos ? TXString() : text.Mid(colon + 1);
        // An empty rest does not end the search; a later text with the same key can still give the
        // value.
        if (!value.IsEmpty())
            return value;
    }
    return {};
}

void NCContainerExport::ApplyGroupSettings(NCMachineTemplate& tmpl) const
{
    // Taken as the template's own settings are: "ORDER: TOP" and "ORDER:TOP" alike.
    const auto GetGroupSetting = [this](const char* key) {
        // A rest of blanks alone counts as found, then trims to nothing, so the template keeps its
        // own value.
        TXString value = this->GetGroupSetting(key);
        return value.Trim(" \t");
    };
    const TXString x = GetGroupSetting("ANSCHLAG-X:"), y = GetGroupSetting("ANSCHLAG-Y:");
    // The stop corner needs both words, and a 0 from StopCornerFromWords leaves the template's
    // corner as it is.
    if (!x.IsEmpty() && !y.IsEmpty())
        if (const int16_t corner = StopCornerFromWords(x, y))
            tmpl.SetStopCorner(corner);
    if (const TXString order = GetGroupSetting("ORDER:"); !order.IsEmpty())
        tmpl.SetOrder(order);  // reads the group headers and footers again
    if (const TXString tools = GetGroupSetting("WERKZEUGE:"); !tools.IsEmpty())
        tmpl.LoadToolsForAcceptanceTests(tools);
    if (const TXString value = GetGroupSetting("MINLOCHREIHE:"); !value.IsEmpty())
        tmpl.SetMinLochreihe(int16_t(value.atoi()));
    if (const TXString value = GetGroupSetting("PRGNR_START:"); !value.IsEmpty())
        tmpl.SetProgramNumber(int16_t(value.atoi()));
    if (const TXString value = GetGroupSetting("PRGNR_FORMAT:"); !value.IsEmpty())
        tmpl.SetProgramNumberFormat(value);
    if (const TXString value = GetGroupSetting("PRG_NAME:"); !value.IsEmpty())
        tmpl.SetProgramNamePattern(value);
}

void NCContainerExport::ExportSubGroups(const TXString& folder, const TXString& proposedName, NCMachineTemplate& tmpl,
                                        const TXString& referenceFolder, const TXString& referenceSuffix)
{
    IHost* host = GetInstalledHost();
    if (!host || !fContainer)
        return;
    // Take has to come before the settings are applied and Restore after the last program.
    // Otherwise one container's settings would still be in the template when the next container is
    // exported.
    NCTemplateSettingsSnapshot snapshot;
    snapshot.Take(tmpl);
    ApplyGroupSettings(tmpl);
    // Members with exactly one workpiece decide whether numbers are used, but then every group
    // gets one. The number moves on even when a program is not written, so a later group keeps its
    // name whether or not an earlier one failed.
    int16_t counter = CountParts() > 1 ? 1 : 0;
    // A default record goes with every program; no choices from a dialog reach this export.
    const NCExportSettings cleared;
    IHostDocument& doc = host->Document();
    for (MCObjectHandle m = doc.FirstMember(fContainer); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) != ObjectType::kGroup)
            continue;
        TXString name = proposedName;
        if (counter > 0)
            name += TXString::Formatted("%02d", int(counter++));
        // A program that was not written keeps its proposed name, so that its comparison reports the
        // missing file instead of comparing the program before it again.
        const bool written = ExportWorkpieceProgram(m, tmpl, folder, name, &cleared, nullptr, nullptr, true);
        // A written program is recorded under the name the template last used, which can differ
        // from the proposed one.
        const TXString programName = written ? tmpl.GetLastProgramName() : name;
        fProgramPaths.push_back(folder + programName + tmpl.GetExtension());
        // Program "P01" with the suffix " Muster" is compared with "P01 Muster" plus the
        // template's extension in the reference folder.
        fReferencePaths.push_back(referenceFolder + programName + referenceSuffix + tmpl.GetExtension());
        fObjects.push_back(m);
        fWritten.push_back(written);
    }
    snapshot.Restore(tmpl);
}

// The template is used as it stands, without the container's settings, and names are not numbered.
// The object ids must therefore differ within the container, or two groups share one path.
void NCContainerExport::ExportSubGroupsToFiles(const TXString& folder, const TXString& referenceFolder,
                                               NCMachineTemplate& tmpl)
{
    IHost* host = GetInstalledHost();
    if (!host || !fContainer)
        return;
    IHostDocument& doc = host->Document();
    for (MCObjectHandle m = doc.FirstMember(fContainer); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) != ObjectType::kGroup)
            continue;
        TXString name = NCMachiningCollector(m).GetWorkpieceObjectID();
        // The id "A1-H" gets the suffix, "A1" does not. The extension may only follow after this
        // test, which looks at the end of the bare id.
        if (name.view().ends_with("-H"))
            name += GetCommonString(kCommonBackSideSuffix);
        name += tmpl.GetExtension();
        const bool written = ExportGroupToFile(m, folder + name, tmpl);
        fProgramPaths.push_back(folder + name);
        fReferencePaths.push_back(referenceFolder + name);
        fObjects.push_back(m);
        fWritten.push_back(written);
    }
}
