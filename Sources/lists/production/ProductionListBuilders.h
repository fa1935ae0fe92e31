#pragma once
// The production list builders: the tracked objects' parts collected into three lists, filtered by the
// list's virtual unit group and written as one worksheet, or one per unit entry. Every builder runs the
// same course (RunListBuilder); a list differs only in the sheet it builds from the lists.

#include <functional>
#include <memory>
#include <vector>

#include "lists/cutting/ListSettings.h"
#include "sdk/TXString.h"

class ListTable;
class TeileListe;
class WorkshopPreferences;

// A plug-in object of "LW Custom Part", "LW Frame", "LW Worktop" or "LW KM PIO" is selected.
bool SelectionHasTrackedObjects();
// A selected object carries cutting-list information; otherwise the information alert, false.
bool SelectionHasCuttingListObjects();

// Fills the three empty lists (material parts, cutting-list parts, unit entries); merges equal unit
// entries (unless mergeUnits is off) and filters the material and cutting-list parts by the settings' unit
// group. The results tell whether each collection could run.
void CollectListParts(TeileListe& cuttingParts, TeileListe& materialParts, TeileListe& units,
                      const ListSettings& settings, bool& cuttingResult, bool& materialResult, bool& unitResult,
                      bool mergeUnits = true);

// The job's project id, commission and construction; empty ones as their "n/a" texts.
void GetJobHeaderTexts(TXString& projectId, TXString& commission, TXString& construction);

// Per unit entry, clones of the rows of that unit (name ignoring case, sizes within 1e-13), in list
// order; one pass over the rows.
std::vector<std::unique_ptr<TeileListe>> GroupByUnit(const TeileListe& rows, const TeileListe& units);

// The lists one sheet is built from: in per-unit mode the copied lists hold that unit's rows only.
struct ListSheetInput {
    const ListTable& templateTable;
    const TeileListe& materialParts;
    const TeileListe& cuttingParts;
    const TeileListe& units;
    // The whole cutting-list parts, for the positions some sheets show in every mode.
    const TeileListe& allCuttingParts;
    const ListSettings& settings;
    const WorkshopPreferences& preferences;
    const TXString& name;
};
using ListSheetBuilder = std::function<void(const ListSheetInput&)>;

// Which lists a per-unit sheet gets as the unit's copy.
enum ListCopies : int { kCopyCuttingParts = 1, kCopyMaterialParts = 2, kCopyUnits = 4 };

// The common course: collect, read the template worksheet (when asked) and the workshop preferences;
// the critical alert and nothing written when a collection failed; then one sheet named with the
// settings' name, or with per unit set (and perUnitCopies not 0) one sheet per unit entry named with
// its unit name. The parts are grouped by unit entry once.
// mergeUnits off keeps every unit object an entry of its own (the combined costing, the lists per cabinet);
// sheets of units of one name are named apart by their number among them, "Base 60 (2)".
void RunListBuilder(const ListSettings& settings, bool readTemplate, int perUnitCopies, const ListSheetBuilder& sheet,
                    bool mergeUnits = true);

// The list kinds, each with a sheet of its own that a test or another part may replace.
enum class ProductionList {
    kCuttingList, kBoardsList, kEdgeSingleList, kEdgeTotalList, kCoveringsList, kFittingsList, kUnitList,
};
// Installs the sheet of a list in place of its own (an empty function gives the own one back).
void SetListSheetBuilder(ProductionList list, ListSheetBuilder sheet);

void BuildCuttingList(const ListSettings& settings);
void BuildBoardsList(const ListSettings& settings);
void BuildEdgeSingleList(const ListSettings& settings);
void BuildEdgeTotalList(const ListSettings& settings);
void BuildCoveringsList(const ListSettings& settings);
void BuildFittingsList(const ListSettings& settings);
void BuildUnitList(const ListSettings& settings);
void BuildMaterialsRequiredList(const ListSettings& settings);
// The work instructions: the installed builder, else the cost centre set's steps per distinct part.
void BuildWorkInstructionsList(const ListSettings& settings);
void SetWorkInstructionsBuilder(std::function<void(const ListSettings&)> builder);

void BuildMaterialsRequiredSheet(const TeileListe& materialParts, const TeileListe& cuttingParts,
                                 const ListSettings& settings, const WorkshopPreferences& preferences,
                                 const TXString& name);
