/*
 * Collects the parts of the document and writes them out as the workshop's lists. Most public
 * builders go through BuildList, which picks a sheet function, and RunListBuilder, which gathers
 * the rows, reads the template and preferences, and calls that function once for the whole job or
 * once per unit. The materials list calls RunListBuilder directly without a template, and the work
 * instructions use neither. Replaceable sheet functions live in static slots in this file, so one
 * has to be installed before the list it should affect is built.
 */
#include "lists/production/ProductionListBuilders.h"

#include <array>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/DataTracker.h"
#include "model/jobdata/JobData.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "lists/production/ArticleListSheets.h"
#include "lists/production/PartListSheets.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "lists/production/WorkInstructionsBuilder.h"
#include "lists/costing/MaterialCostSheet.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"

// Stops at the first tracked object; an empty selection gives false, and no message is shown.
bool SelectionHasTrackedObjects()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (IsTrackedObjectType(selection.GetAt(i).GetHandle()))
            return true;
    return false;
}

// Tests each selected object by reading its cutting list record, and tells the user itself before
// returning false, so a caller needs no message of its own.
bool SelectionHasCuttingListObjects()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        // New for each object, so nothing read from one carries over to the next; only the return
        // value counts and the contents are dropped.
        CuttingListInfo record;
        CNCInfo nc;
        if (CollectCuttingListInfo(selection.GetAt(i).GetHandle(), record, nc))
            return true;
    }
    AlertInform(GetListString(kListNoCuttingListObjects), GetListString(kListNoCuttingListObjectsAdvice));
    return false;
}

void CollectListParts(TeileListe& cuttingParts, TeileListe& materialParts, TeileListe& units,
                      const ListSettings& settings, bool& cuttingResult, bool& materialResult, bool& unitResult,
                      bool mergeUnits)
{
    // Two cabinets under one identifier would be read as one.
    SeparateSharedUnitIdentifiers();
    TeileListeReader collector;
    materialResult = collector.Collect(&materialParts, TeileListeReader::kDerivedRows);
    cuttingResult = collector.Collect(&cuttingParts, TeileListeReader::kParts);
    TeileListeReader unitCollector;
    unitResult = unitCollector.Collect(&units, TeileListeReader::kUnits);
    if (mergeUnits)
        units.MergeEqualUnits();
    // Only the two row lists are filtered by unit group. The units list keeps its entries, so in a
    // per-unit run a unit whose rows were all filtered out still gets a sheet, with an empty row
    // list.
    const VirtuelleBaugruppenListe groups;
    const VirtuelleBaugruppe group(settings.unitGroup, groups.GetGroupNames());
    materialParts.FilterByUnitGroups(group);
    cuttingParts.FilterByUnitGroups(group);
}

void GetJobHeaderTexts(TXString& projectId, TXString& commission, TXString& construction)
{
    JobData job;
    job.LoadFromDocument();
    projectId = job.GetProjectIDRaw();
    commission = job.GetProjectCommissionRaw();
    construction = job.GetProjectConstructionRaw();
    // Each text falls back on its own, so a missing commission does not hide a project id that is
    // there.
    if (projectId.IsEmpty())
        projectId = GetListString(kListProjectIdNotAvailable);
    if (commission.IsEmpty())
        commission = GetListString(kListProjectNotAvailable);
    if (construction.IsEmpty())
        construction = GetListString(kListConstructionNotAvailable);
}

// The result runs parallel to units: groups[u] holds the rows of units.GetAt(u), and
// RunListBuilder indexes it that way. Rows are cloned, so the input list stays whole. Every group
// exists, even if it is empty.
std::vector<std::unique_ptr<TeileListe>> GroupByUnit(const TeileListe& rows, const TeileListe& units)
{
    // Lower-cased unit name to the indices of the units bearing it, in ascending order. The passes
    // below try them in that order, so the lowest index wins a tie.
    std::unordered_map<std::string, std::vector<size_t>> byName;
    for (size_t u = 0; u < units.GetCount(); ++u)
        byName[TXString(units.GetAt(u)->GetUnitName()).MakeLower().bytes()].push_back(u);
    std::vector<std::unique_ptr<TeileListe>> groups(units.GetCount());
    for (auto& g : groups)
        g = std::make_unique<TeileListe>();
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const Teil& row = *rows.GetAt(i);
        const auto found = byName.find(TXString(row.GetUnitName()).MakeLower().bytes());
        if (found == byName.end())
            continue;
        // Units of one name and size kept apart are told apart by the object they were read from, else by
        // their unit ids; a unit merged into an equal one goes with it.
        const TXString source = row.GetSourceIdentifier();
        const TXString rowId = row.GetUnitId();
        // The count stands for "none chosen yet", as valid indices end one below it. The two later
        // passes run only while it still stands, so a weaker match never replaces a stronger one.
        size_t chosen = units.GetCount();
        for (size_t u : found->second)
            if (!source.IsEmpty() && units.GetAt(u)->GetSourceIdentifier() == source) {
                chosen = u;
                break;
            }
        for (size_t k = 0; chosen == units.GetCount() && k < found->second.size(); ++k)
            if (!rowId.IsEmpty() && units.GetAt(found->second[k])->GetUnitId() == rowId)
                chosen = found->second[k];
        // Last resort, by name and size. With units 0 and 2 both named "Base", a row whose source
        // and id match neither goes to groups[2] if only unit 2 has its size, and to groups[0] if
        // both have.
        for (size_t k = 0; chosen == units.GetCount() && k < found->second.size(); ++k) {
            const Teil& unit = *units.GetAt(found->second[k]);
            if (IsSameUnit(row, unit.GetUnitName(), unit.GetUnitWidth(), unit.GetUnitHeight(), unit.GetUnitDepth()))
                chosen = found->second[k];
        }
        // A row that shares a name with some unit but matches none by source, id or size is put in
        // no group.
        if (chosen < units.GetCount())
            groups[chosen]->Append(row.Clone());
    }
    return groups;
}

void RunListBuilder(const ListSettings& settings, bool readTemplate, int perUnitCopies, const ListSheetBuilder& sheet,
                    bool mergeUnits)
{
    TeileListe cuttingParts, materialParts, units;
    bool cuttingResult = false, materialResult = false, unitResult = false;
    CollectListParts(cuttingParts, materialParts, units, settings, cuttingResult, materialResult, unitResult,
                     mergeUnits);

    ListTable templateTable;
    if (readTemplate) {
        templateTable.SetSettings(settings.templateName, true, false, true, 100, 100, 600, 1000, false, false, true, 0,
                                  0, 0, 0, TXString(), TXString());
        ReadWorksheetIntoListTable(templateTable);
    }
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);

    // One failed read is enough to stop the run, even for a list that does not use those rows.
    // This comes before the first sheet call, so no partial set of sheets is left.
    if (!cuttingResult || !materialResult || !unitResult) {
        AlertCritical(GetListString(kListNoCutlistData), GetListString(kListNoCutlistDataAdvice));
        return;
    }
    // Calling an empty std::function would throw.
    if (!sheet)
        return;
    // One sheet for the whole job, named from the settings. The cutting parts are passed twice: as
    // the rows of the sheet and as the complete list, which differ only in a per-unit run.
    if (!settings.perUnit || perUnitCopies == 0) {
        sheet({templateTable, materialParts, cuttingParts, units, cuttingParts, settings, preferences, settings.name});
        return;
    }
    std::vector<std::unique_ptr<TeileListe>> cuttingByUnit, materialByUnit;
    // The bits of perUnitCopies say which lists are narrowed to the unit. A vector whose bit is
    // not set stays empty, so it may only be indexed behind the same test, as below.
    if (perUnitCopies & kCopyCuttingParts)
        cuttingByUnit = GroupByUnit(cuttingParts, units);
    if (perUnitCopies & kCopyMaterialParts)
        materialByUnit = GroupByUnit(materialParts, units);
    std::set<std::string> names;
    for (size_t u = 0; u < units.GetCount(); ++u) {
        const Teil& unit = *units.GetAt(u);
        TeileListe unitCopy;
        if (perUnitCopies & kCopyUnits)
            unitCopy.Append(unit.Clone());
        // Cabinets of one name get sheets of their own: the later ones by their number among them, "(2)".
        TXString name = unit.GetUnitName();
        // Names are compared without case. Units "Base", "base" and "Base" become "Base", "base
        // (2)" and "Base (3)": the third first tries "Base (2)", finds it taken and counts on.
        for (int n = 2; !names.insert(TXString(name).MakeLower().bytes()).second; ++n)
            name = TXString::Formatted("%s (%d)", unit.GetUnitName().c_str(), n);
        // Lists without their bit are passed whole, and the fifth entry is always the full cutting
        // parts, whichever unit is being written.
        sheet({templateTable, (perUnitCopies & kCopyMaterialParts) ? *materialByUnit[u] : materialParts,
               (perUnitCopies & kCopyCuttingParts) ? *cuttingByUnit[u] : cuttingParts,
               (perUnitCopies & kCopyUnits) ? unitCopy : units, cuttingParts, settings, preferences, name});
        // The unit's copies go as soon as its sheet is written.
        if (perUnitCopies & kCopyCuttingParts)
            cuttingByUnit[u].reset();
        if (perUnitCopies & kCopyMaterialParts)
            materialByUnit[u].reset();
    }
}

namespace {

// Indexed by the ProductionList value without a check, so a new enumerator needs a larger array.
// Being a local static, it is built on first use and can be filled during static initialisation
// elsewhere.
std::array<ListSheetBuilder, 7>& SheetBuilders()
{
    static std::array<ListSheetBuilder, 7> builders;
    return builders;
}

std::function<void(const ListSettings&)>& WorkInstructionsBuilder()
{
    static std::function<void(const ListSettings&)> builder;
    return builder;
}

// The sheet each list builds itself when no other is installed.
ListSheetBuilder OwnSheet(ProductionList list)
{
    using Build = void (*)(const ListTable&, const TeileListe&, const ListSettings&, const WorkshopPreferences&,
                           const TXString&);
    // Five lists share this signature and differ only in the function called. The fittings and
    // unit lists need other inputs and return their own lambdas.
    Build build = &BuildCuttingListSheet;
    switch (list) {
    case ProductionList::kCuttingList: build = &BuildCuttingListSheet; break;
    case ProductionList::kBoardsList: build = &BuildBoardsListSheet; break;
    case ProductionList::kEdgeSingleList: build = &BuildEdgeSingleListSheet; break;
    case ProductionList::kEdgeTotalList: build = &BuildEdgeTotalListSheet; break;
    case ProductionList::kCoveringsList: build = &BuildCoveringsListSheet; break;
    // The rows are the material parts, which may be narrowed to one unit, while the cutting parts
    // are those of the whole job.
    case ProductionList::kFittingsList:
        return [](const ListSheetInput& in) {
            BuildFittingsListSheet(in.templateTable, in.materialParts, in.allCuttingParts, in.settings,
                                   in.preferences, in.name);
        };
    case ProductionList::kUnitList:
        return [](const ListSheetInput& in) {
            BuildUnitListSheet(in.templateTable, in.units, in.cuttingParts, in.settings, in.preferences, in.name);
        };
    }
    // The pointer is captured by value, so the returned function stays valid after this call.
    return [build](const ListSheetInput& in) {
        build(in.templateTable, in.cuttingParts, in.settings, in.preferences, in.name);
    };
}

// The list's installed sheet, else its own.
void BuildList(ProductionList list, const ListSettings& settings, int perUnitCopies)
{
    // A copy, so falling back to the own sheet below does not fill the slot.
    ListSheetBuilder sheet = SheetBuilders()[size_t(list)];
    if (!sheet)
        sheet = OwnSheet(list);
    // A list per cabinet keeps each cabinet's own, even of two equal cabinets.
    RunListBuilder(settings, true, perUnitCopies, sheet, !settings.perUnit);
}

}  // namespace

// Passing an empty function brings back the list's own sheet.
void SetListSheetBuilder(ProductionList list, ListSheetBuilder sheet) { SheetBuilders()[size_t(list)] = std::move(sheet); }

// The copy flag only takes effect when settings.perUnit is set; otherwise RunListBuilder writes
// one sheet.
void BuildCuttingList(const ListSettings& settings) { BuildList(ProductionList::kCuttingList, settings, kCopyCuttingParts); }
void BuildBoardsList(const ListSettings& settings) { BuildList(ProductionList::kBoardsList, settings, kCopyCuttingParts); }
void BuildEdgeSingleList(const ListSettings& settings)
{
    BuildList(ProductionList::kEdgeSingleList, settings, kCopyCuttingParts);
}
void BuildEdgeTotalList(const ListSettings& settings)
{
    BuildList(ProductionList::kEdgeTotalList, settings, kCopyCuttingParts);
}
void BuildCoveringsList(const ListSettings& settings)
{
    BuildList(ProductionList::kCoveringsList, settings, kCopyCuttingParts);
}
void BuildFittingsList(const ListSettings& settings)
{
    // The fittings rows come from the material parts, so that is the list to split by unit.
    BuildList(ProductionList::kFittingsList, settings, kCopyMaterialParts);
}
// Never per unit.
void BuildUnitList(const ListSettings& settings)
{
    // The unit list's dialog chooses no unit group: a list without one marks and counts the parts of every
    // unit (an empty group name would keep no part at all).
    ListSettings all = settings;
    if (all.unitGroup.IsEmpty())
        all.unitGroup = GetAllUnitPartsText();
    // With no copy flags RunListBuilder writes a single sheet even if perUnit is set. That setting
    // still decides in BuildList whether equal units are merged into one row.
    BuildList(ProductionList::kUnitList, all, 0);
}

void BuildMaterialsRequiredSheet(const TeileListe& materialParts, const TeileListe& cuttingParts,
                                 const ListSettings& settings, const WorkshopPreferences& preferences,
                                 const TXString& name)
{
    MaterialInfoListen lines;
    // What the workshop orders: a material the catalogue does not price keeps its line and quantity (left
    // out and named in "Missing materials", as the costing's "Warn" does, it would not be ordered).
    lines.Collect(materialParts, preferences, true);
    TXString projectId, commission, construction;
    GetJobHeaderTexts(projectId, commission, construction);
    ListTable table;
    MaterialSheetWriter writer(projectId, commission, construction, cuttingParts.GetPositionNumbers());
    // The table is filled here first and only then written to the document.
    writer.WriteMaterialsRequired(table, lines, preferences, name, settings.unitGroup, settings.overwrite);
    writer.WriteWorksheet(table);
}

void BuildMaterialsRequiredList(const ListSettings& settings)
{
    // Both lists are split, so a unit's sheet gets its own materials and the position numbers of
    // its own parts.
    RunListBuilder(
        settings, false, kCopyCuttingParts | kCopyMaterialParts,
        [](const ListSheetInput& in) {
            BuildMaterialsRequiredSheet(in.materialParts, in.cuttingParts, in.settings, in.preferences, in.name);
        },
        !settings.perUnit);
}

void SetWorkInstructionsBuilder(std::function<void(const ListSettings&)> builder)
{
    WorkInstructionsBuilder() = std::move(builder);
}

void BuildWorkInstructionsList(const ListSettings& settings)
{
    // An installed builder replaces the built-in one entirely; an empty one leaves the built-in in
    // use.
    if (WorkInstructionsBuilder()) {
        WorkInstructionsBuilder()(settings);
        return;
    }
    BuildWorkInstructionSheets(settings);
}
