/*
 * Walks the members of one container and writes an NC program for each one that the export kind
 * admits. ExportObjects starts a counter and passes it by reference through ExportObject and
 * ExportGroup or ExportPart down to ExportNamedProgram, the one place where names are numbered and
 * programs written. Paths of written programs are added to fProgramPaths and stay there over
 * repeated calls, since nothing here clears the list.
 */
#include "LWNCBoards/NCContainerExport.h"

#include "LWNCBoards/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/NCMachineTemplate.h"
#include "LWNCBoards/NCProgramFiles.h"
#include "LWNCBoards/NCWorkpieceSearch.h"
#include "hostobjects/PIOWerkstueck.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// These numbers are compared with settings.exportKind, so they must keep their values; with any
// other number ExportObject exports nothing.
enum ExportKind : int32_t { kGroups = 2, kSelection = 3, kAllButSelection = 4 };

bool IsSelected(MCObjectHandle object) { return Host().Document().IsSelected(object); }

}  // namespace

NCContainerExport::NCContainerExport(MCObjectHandle container) : fContainer(container) { ReadName(container); }

void NCContainerExport::ReadName(MCObjectHandle object, TXString* text)
{
    (text ? *text : fName) = GetObjectName(object);
}

// Returns 0 without an installed host or a container.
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

bool NCContainerExport::ExportObjects(NCMachineTemplate& tmpl, const NCExportSettings& settings, NCProgramLists* lists)
{
    IHost* host = GetInstalledHost();
    if (!host || !fContainer)
        return false;
    // The selected parts decide the numbering for every export kind.
    int16_t counter = CountSelectedParts() > 1 ? 1 : 0;
    // The counter is 0 for no numbering, otherwise the next number to give out. One selected part
    // leaves the names plain; with two, the first program gets "-01" and the next "-02".
    bool written = false;
    IHostDocument& doc = host->Document();
    // The export call stands to the left of ||, so it runs for each member; with written first,
    // the export would end after the first success.
    for (MCObjectHandle m = doc.FirstMember(fContainer); m; m = doc.NextObject(m))
        written = ExportObject(m, counter, tmpl, settings, lists) || written;
    return written;
}

bool NCContainerExport::ExportObject(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                                     const NCExportSettings& settings, NCProgramLists* lists)
{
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
    // Two outcomes must be told apart: false means several workpieces and is logged, while true
    // with a null handle means the member has none and is passed over silently.
    if (!FindSingleWorkpiece(member, workpiece)) {
        LogMessage("More than one board part found in a group. Skip export of group!");
        return false;
    }
    if (!workpiece)
        return false;
    // Only this export kind names a program after its workpiece; ExportPart uses the name from the
    // settings directly.
    TXString name = PIOWerkstueck(workpiece).GetPartName();
    if (name.IsEmpty())
        name = settings.exportName;
    return ExportNamedProgram(member, name, counter, tmpl, settings, lists);
}

bool NCContainerExport::ExportPart(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                                   const NCExportSettings& settings, NCProgramLists* lists)
{
    if (!HasSingleNCWorkpiece(member))
        return false;
    return ExportNamedProgram(member, settings.exportName, counter, tmpl, settings, lists);
}

bool NCContainerExport::ExportNamedProgram(MCObjectHandle member, const TXString& proposedName, int16_t& counter,
                                           NCMachineTemplate& tmpl, const NCExportSettings& settings,
                                           NCProgramLists* lists)
{
    TXString name = proposedName;
    // The number is taken before the export because the name needs it, and given back if the
    // export fails, so the sequence has no gap: when "-02" fails, the next member is tried as
    // "-02" again. A counter of 0 stays 0 throughout.
    if (counter > 0) {
        name += "-" + TXString::Formatted("%02d", int(counter));
        ++counter;
    }
    NCUnitEntry unit;
    unit.unitName = GetCommonString(kCommonPart);
    unit.count = settings.amount;
    if (!ExportWorkpieceProgram(member, tmpl, settings.exportFolder, name, &settings, &unit, lists, true)) {
        if (counter > 0)
            --counter;
        return false;
    }
    // The pieces are joined without a separator, so exportFolder has to end with its own.
    fProgramPaths.push_back(settings.exportFolder + name + tmpl.GetExtension());
    return true;
}
