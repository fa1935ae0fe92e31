/*
 * Runs the active export formats over the programs of an NC export. The entry point that takes the
 * exporter collects the drawing's units, gathers the program lists and paths in an
 * NCExportFormatInput, and passes it on with a copy of the formats. For each active format,
 * ProcessExportFormat picks the entry list of its category, has BuildExportFormatRows turn it into
 * part rows tied to their units, and runs the export definition on them. A failed format is logged
 * and makes the overall result false, but the remaining formats still run.
 */
#include "LWNCBoards/export/NCExportFormats.h"

#include <memory>
#include <string>
#include <vector>

#include "LWNCBoards/export/NCExportFormat.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/export/NCUnitMap.h"
#include "LWNCBoards/export/NCUserExport.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/FileOperations.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportOutput.h"
#include "hostobjects/objects/CADObject.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/ExportPartList.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// The placeholders whose values every row carries, by their bare names (the row's keys). "ANSCHLAG"
// stands twice; the second write keeps the same value under the same key.
const char* const kRowPlaceholders[] = {
    "PRG_NAME", "PRG_NAMEEXT", "ANZAHL", "BAUTEIL_NAME", "BAUTEIL_NAMEAUSGABE", "MATERIAL", "MATERIALBESTELLNR",
    "BAUTEIL_NR", "LAENGE", "BREITE", "STAERKE", "FORMATIERT", "GETRENNT_FORMATIERT", "ART_KANTE_L", "ART_KANTE_R",
    "ART_KANTE_O", "ART_KANTE_U", "ART_KANTE_LBESTELLNR", "ART_KANTE_RBESTELLNR", "ART_KANTE_OBESTELLNR",
    "ART_KANTE_UBESTELLNR", "ART_BELAG_INNEN", "ART_BELAG_AUSSEN", "ART_BELAG_INNENBESTELLNR",
    "ART_BELAG_AUSSENBESTELLNR", "ART_BESCHICHTUNG_1", "ART_BESCHICHTUNG_2", "ART_BESCHICHTUNG_3",
    "ART_BESCHICHTUNG_1BESTELLNR", "ART_BESCHICHTUNG_2BESTELLNR", "ART_BESCHICHTUNG_3BESTELLNR", "BEMERKUNG",
    "BEZEICHNUNG", "ANSCHLAG", "STAERKE_KANTE_L", "STAERKE_KANTE_R", "STAERKE_KANTE_O", "STAERKE_KANTE_U",
    "OBJEKTID", "SYMBOLNAME", "CNCFILENAME", "CNCFILENAMENOEXTENSION", "CNCFILEDRIVE", "CNCFILEPATH", "CNCFILE",
    "CNCFILEWITHEXTENSION", "CNCFILEEXTENSIONONLY", "CNCPUREFILEEXTENSIONONLY", "CNCRELATIVEFILENAME",
    "CNCRELATIVEFILENAMENOEXTENSION", "CNCRELATIVEFILEPATH", "SECONDCNCFILENAME", "SECONDCNCFILENAMENOEXTENSION",
    "SECONDCNCFILEDRIVE", "SECONDCNCFILEPATH", "SECONDCNCFILE", "SECONDCNCFILEWITHEXTENSION",
    "SECONDCNCFILEEXTENSIONONLY", "SECONDCNCPUREFILEEXTENSIONONLY", "SECONDCNCRELATIVEFILENAME",
    "SECONDCNCRELATIVEFILENAMENOEXTENSION", "SECONDCNCRELATIVEFILEPATH", "FORMATCNCFILENAME",
    "FORMATCNCFILENAMENOEXTENSION", "FORMATCNCFILEDRIVE", "FORMATCNCFILEPATH", "FORMATCNCFILE",
    "FORMATCNCFILEWITHEXTENSION", "FORMATCNCFILEEXTENSIONONLY", "FORMATCNCPUREFILEEXTENSIONONLY",
    "FORMATCNCRELATIVEFILENAME", "FORMATCNCRELATIVEFILENAMENOEXTENSION", "FORMATCNCRELATIVEFILEPATH", "AUFTRAG",
    "AUFTRAG_KOMMISSION", "AUFTRAG_BAUVORHABEN", "AUFTRAG_SACHBEARBEITER", "AUFTRAG_FIXTERMIN", "AUFTRAG_LIEFERKW",
    "AUFTRAG_LIEFERJAHR", "AUFTRAG_KUNDENR", "AUFTRAG_FIRMA", "AUFTRAG_ANREDE", "AUFTRAG_VORNAME",
    "AUFTRAG_NACHNAME", "AUFTRAG_PLZ", "AUFTRAG_ORT", "AUFTRAG_STRASSE", "COUNTER", "DATE", "LONGDATE", "ISODATE",
    "TIME", "MAJORVERSION", "MINORVERSION", "AUFTRAG_POSITION", "AUFTRAG_POSITION_ANZAHL",
    "AUFTRAG_POSITION_BEZEICHNUNG", "UNITID", "PARTID", "MASERRICHTUNG_QUER", "MASERRICHTUNG", "GRAIN",
    "GRAINASNUMBER", "AUFMASS_X", "AUFMASS_Y", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y", "WSPOLYGONAL", "IS_FORMAT",
    "ANSCHLAG", "WSSEITE", "FIXINGEDGERAW1", "FIXINGEDGERAW2", "FIXINGEDGERAW3", "FIXINGEDGERAW4", "ORDEREDGERAW1",
    "ORDEREDGERAW2", "ORDEREDGERAW3", "ORDEREDGERAW4", "MATERIALDESCRIPTION", "MATERIALBEZEICHNUNG", "FUEGEN",
    "FUEGEMASSZUGABE", "AUFLAGEFERTIGHAUPTSEITE", "AUFLAGEFERTIGNEBENSEITE", "PROGRAMNAMELIST",
    "PROGRAMNAMEEXTENSIONLIST",
};
// Taken from the table itself, so an added placeholder also enters the joined text and the split
// check.
constexpr size_t kRowPlaceholderCount = sizeof kRowPlaceholders / sizeof kRowPlaceholders[0];

// Joins the placeholders of one fill; no value of a list entry holds it.
constexpr char kFieldSeparator = '\x1F';

TXString Placeholder(const char* name) { return TXString("[?") + name + "]"; }

// The bare placeholders joined once: every row fills one copy of it in a single pass.
const TXString& JoinedPlaceholders()
{
    // Built on the first call and shared by all later rows; callers copy it before filling. For
    // two names the text would be "[?PRG_NAME]", the separator, "[?PRG_NAMEEXT]".
    static const TXString joined = [] {
        TXString text;
        for (size_t i = 0; i < kRowPlaceholderCount; ++i) {
            if (i > 0)
                text += TXString(std::string(1, kFieldSeparator));
            text += Placeholder(kRowPlaceholders[i]);
        }
        return text;
    }();
    return joined;
}

// Fills all placeholders in one FillAll call and cuts the result apart again. The values are
// matched to their names by position alone, so the joined text and the loop below must use the
// same order.
void SetPlaceholderValues(const NCProgramListEntry& entry, int32_t index, const NCMachineTemplate& tmpl,
                          const TXString& baseExportPath, PartListRecord& row)
{
    row.EnsureExtras();
    TXString filled = JoinedPlaceholders();
    entry.FillAll(filled, index, tmpl, baseExportPath);
    std::vector<TXString> values;
    const std::string& bytes = filled.bytes();
    size_t from = 0;
    for (size_t at = bytes.find(kFieldSeparator); at != std::string::npos; at = bytes.find(kFieldSeparator, from)) {
        values.emplace_back(bytes.substr(from, at - from));
        from = at + 1;
    }
    // The last value has no separator after it: three placeholders hold two separators, and the
    // loop above yields only two values.
    values.emplace_back(bytes.substr(from));
    // A separator inside a value would shift each later value to a wrong name. It also raises the
    // number of pieces above the number of placeholders, and that is how it is noticed.
    const bool joined = values.size() == kRowPlaceholderCount;
    for (size_t i = 0; i < kRowPlaceholderCount; ++i) {
        TXString value;
        if (joined) {
            value = values[i];
        } else {
            // A value that brought the separator along: every placeholder on its own.
            value = Placeholder(kRowPlaceholders[i]);
            entry.FillAll(value, index, tmpl, baseExportPath);
        }
        // An empty value reads the same as none (GetExtra answers empty): a row is kept for every program of
        // the export, and most leave the order's and the second programs' fields empty.
        if (!value.IsEmpty())
            row.SetExtra(kRowPlaceholders[i], value);
    }
}

// The values every row takes from its entry.
void SetBasicValues(const NCProgramListEntry& entry, PartListRecord& row)
{
    row.SetCuttingLength(entry.GetLength());
    row.SetCuttingWidth(entry.GetWidth());
    // The spec is read, changed and written back, so whatever else the row already holds in it is
    // kept.
    NCFormatierungSpec formatting = row.GetFormattingSpec();
    formatting.SetFormatieren(entry.IsFormatted());
    formatting.SetGetrenntFormatieren(entry.IsFormattedSeparately());
    formatting.SetZugabeLaenge(entry.GetOversizeX());
    formatting.SetZugabeBreite(entry.GetOversizeY());
    row.SetFormattingSpec(formatting);
    row.SetBoardCount(entry.GetCount());
}

// For entries without a cutting-list record. The entry counts its edges 0 to 3, while the row's
// setters are named 1 to 4.
void FillRowFromEntry(const NCProgramListEntry& entry, PartListRecord& row)
{
    SetBasicValues(entry, row);
    row.SetItemId(entry.GetMaterial());
    row.SetDimensions(entry.GetLength(), entry.GetWidth(), entry.GetThickness());
    row.SetBaseDimensions(entry.GetLength(), entry.GetWidth(), entry.GetThickness());
    row.SetEdge1(entry.GetEdgeKind(0), entry.GetEdgeThickness(0));
    row.SetEdge2(entry.GetEdgeKind(1), entry.GetEdgeThickness(1));
    row.SetEdge3(entry.GetEdgeKind(2), entry.GetEdgeThickness(2));
    row.SetEdge4(entry.GetEdgeKind(3), entry.GetEdgeThickness(3));
    for (int edge = 0; edge < 4; ++edge)
        row.SetNCEdgeThickness(edge, entry.GetEdgeThickness(size_t(edge)));
    row.SetCovering1(entry.GetInnerCovering());
    row.SetCovering2(entry.GetOuterCovering());
    for (int i = 0; i < 3; ++i)
        row.SetLaminate(i, entry.GetCoating(size_t(i)));
    row.SetComment(entry.GetRemark());
    row.SetNodeText(entry.GetSymbolName());
    row.SetPosition(entry.GetPositionName());
    row.SetPartId(entry.GetPartId());
    row.SetGrain(entry.GetGrainCode());
}

// Looks for backslashes only, so forward slashes must be replaced first. "C:\Defs\list.txt" gives
// "list.txt"; a path without a backslash comes back whole.
TXString FileNameOf(const TXString& path)
{
    const size_t slash = path.bytes().rfind('\\');
    return slash == std::string::npos ? path : path.Mid(slash + 1);
}

// Removes one separator at most: "C:\NC\" becomes "C:\NC", and an empty path stays empty.
TXString WithoutTrailingSeparator(const TXString& folder)
{
    return folder.EndsWith("\\") ? folder.Left(folder.GetLength() - 1) : folder;
}

// Walks one chain of sibling objects and descends into groups by recursion. A unit is not searched
// for further units inside it, since only objects that are not units reach the group branch.
void CollectUnitsOf(MCObjectHandle first, NCUnitMap& units)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle object = first; object; object = doc.NextObject(object)) {
        const CADObject cad(object);
        if (ReadUnitNameAndIdTexts(cad, nullptr, nullptr)) {
            TXString unitId;
            CabinetUnit::GetUnitIdTextOfObject(unitId, cad);
            // The first object found with an id wins; copies of a unit with the same id are
            // ignored, and units without an id are not entered.
            if (!unitId.IsEmpty() && units.Find(unitId) < 0)
                units.Add(unitId, object);
        } else if (doc.GetObjectType(object) == ObjectType::kGroup) {
            CollectUnitsOf(doc.FirstMember(object), units);
        }
    }
}

}  // namespace

// Work list entries also serve for any value outside the known categories, in line with the
// "default" text of such a value. The result is a reference into the input, which must outlive its
// use.
const NCProgramLists::EntryList& NCExportFormatInput::GetEntries(int32_t category) const
{
    switch (category) {
    case NCExportFormatCategory::kCuttingList: return cuttingList;
    case NCExportFormatCategory::kCumulatedCuttingList: return cumulatedCuttingList;
    case NCExportFormatCategory::kCumulatedWorkList: return cumulatedWorkList;
    default: return workList;
    }
}

// Null means that no object stands for the id, whether the id is empty, unknown or stored with a
// null handle. Callers go on without the unit, so this is logged and not treated as an error.
MCObjectHandle FindUnitObject(const NCUnitMap& units, const TXString& unitId)
{
    if (unitId.IsEmpty()) {
        LogMessage("Cannot find corresponding unit for empty Unit ID");
        return nullptr;
    }
    MCObjectHandle unit = nullptr;
    if (!units.Lookup(unitId, unit) || !unit) {
        LogMessage("Cannot find corresponding unit: " + unitId);
        return nullptr;
    }
    return unit;
}

// Adds one row per entry, in list order, each tied to the unit box data it belongs to. Take
// entries with the ids "A", "A", an empty one and "B", where "B" is not in the drawing: "A" gets
// its box data once and both rows share that index, the empty id gets the free-parts placeholder,
// and "B" gets a placeholder of its own.
void BuildExportFormatRows(const NCUnitMap& units, const NCProgramLists::EntryList& entries, ExportPartList& rows,
                           const NCMachineTemplate& tmpl, bool fittings, const TXString& baseExportPath)
{
    CuttingListCollector collector;
    CabinetUnit model(true);
    collector.SetUnit(&model);
    // Maps a unit id to its box data index, so each id gets box data or a placeholder only once.
    // The fittings pass below also uses it as its list of units.
    UnitIndexCache cache;
    // Free parts have their own index outside the cache, which keeps them out of the fittings
    // pass. Below zero means that no placeholder has been added yet.
    int32_t freePartsIndex = -1;

    for (size_t i = 0; i < entries.size(); ++i) {
        const NCProgramListEntry& entry = *entries[i];
        const TXString& unitId = entry.GetUnitId();
        const MCObjectHandle unit = FindUnitObject(units, unitId);
        int32_t index = -1;
        if (unit) {
            // Runs for each entry with a unit, even when its index is already cached, because the
            // entry before it may have loaded a different unit into the collector.
            collector.LoadUnitOfObject(unit);
            if (!cache.Lookup(unitId, index)) {
                index = collector.AddUnitBoxData(unit, rows);
                cache.Add(unitId, index);
            }
        } else if (unitId.IsEmpty()) {
            if (freePartsIndex < 0) {
                freePartsIndex = collector.AddPlaceholderUnit(rows, unitId);
                LogMessage("Faking unit for free parts");
            }
            index = freePartsIndex;
        } else if (!cache.Lookup(unitId, index)) {
            index = collector.AddPlaceholderUnit(rows, unitId);
            cache.Add(unitId, index);
            LogMessage("Faking unit: " + unitId);
        }
        if (index == -1)
            LogMessage("Invalid Box Data Index for UnitID: " + unitId);

        // A part that carries its cutting-list record is listed as the cutting lists list it (its article,
        // groove, number ...), with its program's sizes, formatting and count; the others from the entry.
        PartListRecord row;
        if (const CuttingListInfo* parts = entry.GetPartsRecord()) {
            // A copy is handed to the collector, so the entry's own record is not passed on; the
            // serial number below is read from this copy.
            CuttingListInfo record = *parts;
            collector.FillExportPart(nullptr, record, nullptr, row, nullptr, index, TXString());
            // The sizes and the part id are the program's: the record's sizes are turned for the part's kind
            // only by the drawn part, which the export does not have (a door stile came out 60 x 20 x 716).
            row.SetDimensions(entry.GetLength(), entry.GetWidth(), entry.GetThickness());
            row.SetBaseDimensions(entry.GetLength(), entry.GetWidth(), entry.GetThickness());
            row.SetPartId(entry.GetPartId());
            row.SetPartNumber(record.GetSerialNumber());
            // Comes after FillExportPart so that the program's cutting sizes, formatting and count
            // replace what the record supplied.
            SetBasicValues(entry, row);
        } else {
            FillRowFromEntry(entry, row);
        }
        // The index passed on is the entry's zero-based place in this list, not the index of its
        // unit.
        SetPlaceholderValues(entry, int32_t(i), tmpl, baseExportPath, row);
        // Stores the box data index, not the id text, and for both kinds of row; this number ties
        // the part to its unit within `rows`.
        row.SetUnitId(index);
        rows.AddPart(row);
    }

    if (fittings) {
        for (int32_t i = 0; i < cache.GetCount(); ++i) {
            // Ids that only have a placeholder are in the cache too. They have no object to take
            // fittings from, so they are looked up again and skipped.
            const MCObjectHandle unit = FindUnitObject(units, cache.GetKeyAt(i));
            if (!unit)
                continue;
            collector.LoadUnitOfObject(unit);
            // Cleared for each unit, so no position text is carried over from the unit before.
            char position[CuttingListCollector::kPositionBufferSize] = {};
            collector.AddFittingPartsOfUnit(unit, rows, position, cache.GetValueAt(i), TXString());
        }
    }
    // `model` is declared after the collector and is therefore destroyed first; without this the
    // collector would still point to it during its own destruction.
    collector.SetUnit(nullptr);
}

// Checks the template file before any rows are built, so a format with a missing file costs
// little. Each way out with false has logged its reason.
bool ProcessExportFormat(const NCExportFormatInput& input, const NCExportFormat& format)
{
    if (format.templatePath.IsEmpty()) {
        LogExportFormatEmptyTemplateName();
        return false;
    }
    if (!FileExists(format.templatePath)) {
        LogExportFormatTemplateNotFound(format.templatePath);
        return false;
    }
    LogMessage("Processing EF " + format.templatePath + " ...");
    TXString path = format.templatePath;
    // FileNameOf below splits at backslashes only, so a path written with "/" would otherwise end
    // up whole in the relative name.
    path.ReplaceChar('/', '\\');

    auto rows = std::make_unique<ExportPartList>();
    BuildExportFormatRows(input.units, input.GetEntries(format.category.GetValue()), *rows, input.tmpl,
                          format.fittings, input.baseExportPath);
    ExportDataSource context;
    // Ownership of the rows passes to the context here; `rows` is null afterwards.
    context.SetPartList(std::move(rows));
    const TXString relativeName = TXString("NC Export") + "\\" + "ExportDefinitions" + "\\" + FileNameOf(path);

    // Mode 0 goes with an empty output path, and mode 1 with the path the format names.
    int16_t mode = 0;
    TXString output;
    if (!format.output.IsEmpty()) {
        output = format.output;
        // With a real export path of "D:\NC\Job", "[?NCREALEXPORTPATH]\list.txt" becomes
        // "D:\NC\Job\list.txt". The length check must come after both replacements, since they can
        // make the path longer.
        output.ReplaceExact("[?NCREALEXPORTPATH]", input.realExportPath.view());
        output.ReplaceExact("[?NCBASEEXPORTPATH]", input.baseExportPath.view());
        LogMessage("Outputing EF  to " + output);
        mode = 1;
        // The export would fail on it without saying why in this log.
        if (output.GetLength() > ExportOutput::kMaxPath) {
            LogExportFormatFailed(TXString::Formatted("its output path is %zu bytes, more than %zu: ", output.GetLength(),
                                                      ExportOutput::kMaxPath) +
                                  output);
            return false;
        }
    }
    CuttingListCollector collector;
    // A runner set in the input takes the place of the collector's own run, gets the same
    // arguments and must answer with the same result codes.
    const int32_t result = input.runner ? input.runner(collector, path, mode, output, context, relativeName)
                                        : collector.RunExportDefinition(path, mode, output, context, relativeName);
    if (result != CuttingListCollector::kResultOk) {
        LogExportFormatFailed();
        return false;
    }
    return true;
}

// An empty list counts as success, and so does a list whose formats are all switched off.
bool ProcessExportFormats(const NCExportFormatInput& input, const NCExportFormatList& formats)
{
    if (formats.GetCount() == 0) {
        LogMessage("No NC export format to process");
        return true;
    }
    bool success = true;
    for (size_t i = 0; i < formats.GetCount(); ++i) {
        const NCExportFormat& format = formats.Get(i);
        // The call stands before "&& success" on purpose: the other way round, one failure would
        // short-circuit the expression and the later formats would not run.
        if (format.active)
            success = ProcessExportFormat(input, format) && success;
        else
            LogMessage("NC export format " + format.templatePath + " skipped by user choice.");
    }
    return success;
}

// Starts at the first layer and searches the members of each one. The map is added to, not
// cleared, so ids already in it keep their object.
void CollectDrawingUnits(NCUnitMap& units)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = doc.NextObject(layer))
        CollectUnitsOf(doc.FirstMember(layer), units);
}

bool ProcessExportFormats(NCUserExport& exporter)
{
    // Stands in for the lists when the exporter has no list writer. Being static, it outlives the
    // call, so references to it stay valid.
    static const NCProgramLists::EntryList kNoEntries;
    const NCProgramLists* lists = exporter.GetListWriter();
    const NCMachineTemplate* tmpl = exporter.GetTemplate();
    // The input is built from `*tmpl`, so a missing template must end the run before that.
    if (!tmpl)
        return false;
    NCUnitMap units;
    // The drawing is walked once per run, and all formats share the resulting map.
    CollectDrawingUnits(units);
    // The paths without their last separator: an output of "[?NCREALEXPORTPATH]\list.txt" gets one.
    NCExportFormatInput input{units,
                              lists ? lists->GetWorkList() : kNoEntries,
                              lists ? lists->GetCuttingList() : kNoEntries,
                              lists ? lists->GetCumulatedCuttingList() : kNoEntries,
                              lists ? lists->GetCumulatedWorkList() : kNoEntries,
                              *tmpl,
                              WithoutTrailingSeparator(exporter.GetExportPath()),
                              WithoutTrailingSeparator(exporter.GetSettings().exportFolder),
                              nullptr};
    // The run works on its own copy of the formats.
    const NCExportFormatList formats(exporter.GetSettings().exportFormats);
    return ProcessExportFormats(input, formats);
}
