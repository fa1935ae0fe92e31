#pragma once
// The production-planning commands: the ten list commands, all documents, and the commands that edit
// cost centres, virtual unit groups, the production preferences, the catalogue prices and the article
// import. Each prepares the document, runs its dialog and on OK builds or stores; Cancel writes nothing.
// The dialogs are installed by their own parts of the lists (RunnerSetters below); a dialog nobody
// installed ends its command as Cancel does.

#include <functional>
#include <memory>
#include <vector>

#include "core/settings/WorkshopPreferences.h"
#include "lists/costing/CostingSettings.h"
#include "lists/cutting/ListSettings.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class KostenstellenListe;

enum class ListCommand {
    kMaterialsRequired, kWorkInstructions, kCuttingList, kBoardsList, kCoveringsList, kEdgeSingleList,
    kEdgeTotalList, kFittingsList, kUnitList,
};

// The whole state of the all-documents dialog after OK.
struct AllDocumentsChoices {
    TXString name;
    TXString cuttingListTemplate, boardsListTemplate, coveringsListTemplate, fittingsListTemplate,
        edgeSingleListTemplate, edgeTotalListTemplate, unitListTemplate, quoteTemplate;
    TXString instructionBasis, costingBasis;
    bool createCuttingList = false, createBoardsList = false, createCoveringsList = false,
         createFittingsList = false, createEdgeSingleList = false, createEdgeTotalList = false,
         createUnitList = false, createWorkInstructions = false, createMaterialsRequired = false,
         createCosting = false, showCosting = false, createQuote = false;
    bool overwrite = false, show = false, perUnit = false;
};

struct AllDocumentsSettings {
    // Builds every sub-record from the dialog's state: each list over "All Unit parts", supplier "All",
    // sort keys "None", with the common name and switches; the costing's sheets follow "Create costing"
    // and are shown with "Show costing", without subtotals and with missing materials warned.
    void Set(const AllDocumentsChoices& choices);

    ListSettings base;  // name and the three worksheet switches
    bool createCuttingList = false;
    bool createBoardsList = false;
    bool createCoveringsList = false;
    bool createFittingsList = false;
    bool createEdgeSingleList = false;
    bool createEdgeTotalList = false;
    bool createUnitList = false;
    bool createWorkInstructions = false;
    bool createMaterialsRequired = false;
    bool createCosting = false;
    bool createQuote = false;
    TXString quoteTemplate;
    CostingSettings costing;
    ListSettings materialsRequired, workInstructions, cuttingList, boardsList, coveringsList, fittingsList,
        edgeSingleList, edgeTotalList, unitList;
};

// What the cost centre manager hands back: every set with the name it had when the dialog opened, and
// the names of the sets deleted in it.
struct CostCentreSetEdit {
    TXString originalName;
    std::shared_ptr<KostenstellenListe> set;  // its name is the current one
};
struct CostCentresEdit {
    std::vector<CostCentreSetEdit> sets;
    TXStringArray deleted;
};

// The unit group manager: every group (stored name = name when the dialog opened, display name = the
// current one) and the names of the groups deleted in it.
struct UnitGroupsEdit {
    std::vector<VirtuelleBaugruppe> groups;
    TXStringArray deleted;
};

struct ProductionPreferencesEdit {
    WorkshopPreferences preferences;
    TXString resourceFolder;
    TXString autoImportFolder;
    TXString profactoDatabasePath;
};

enum class PriceEditor { kEdgings, kHandles };

// Dialog runners: each answers true on OK with the record filled.
void SetListDialogRunner(std::function<bool(ListCommand, ListSettings&)> run);
void SetCostingDialogRunner(std::function<bool(CostingSettings&)> run);
void SetAllDocumentsDialogRunner(std::function<bool(AllDocumentsSettings&)> run);
void SetCostCentresDialogRunner(std::function<bool(CostCentresEdit&)> run);
void SetUnitGroupsDialogRunner(std::function<bool(UnitGroupsEdit&)> run);
void SetProductionPreferencesDialogRunner(std::function<bool(ProductionPreferencesEdit&)> run);
// Runs the editor and saves what it edited; true when it ended with OK.
void SetPriceEditorRunner(PriceEditor editor, std::function<bool()> run);
void SetArticleImportRunner(std::function<bool()> run);
// Builders of the costing (an empty function restores the run-log line).
void SetCostingBuilder(std::function<void(const CostingSettings&)> builder);

// The list commands.
void RunCostingCommand();
void RunListCommand(ListCommand list);
void RunMaterialsRequiredCommand();
void RunInstructionListCommand();
void RunCuttingListCommand();
void RunBoardsListCommand();
void RunCoveringsListCommand();
void RunEdgeSingleListCommand();
void RunEdgeTotalListCommand();
void RunFunctionalHardwareListCommand();
void RunUnitListCommand();

// The all-documents command: on OK the results are the list name, create quote (costing and quote both
// chosen), the quote template and the three worksheet switches; otherwise they stay as given.
struct AllDocumentsResults {
    TXString name;
    bool createQuote = false;
    TXString quoteTemplate;
    bool overwrite = false;
    bool show = false;
    bool perUnit = false;
};
void RunAllDocumentsCommand(AllDocumentsResults& results);
void RunAllDocumentsMenuCommand();

void RunCostCentersCommand();
void RunVirtualUnitGroupsCommand();
void RunProductionPreferencesCommand();
void RunEditBoardsCommand();
void RunEditEdgingsCommand();
void RunEditCoveringsCommand();
void RunEditFinishesCommand();
void RunEditHandlesCommand();
// False when the import ran and failed (the user has been told).
bool RunArticleImportCommand();

// The silent costing and work instructions of the script functions: the settings from the arguments,
// no dialog; nothing unless the selection holds a tracked object.
CostingSettings CostingSettingsFromBits(const TXString& name, const TXString& unitGroup, const TXString& basis,
                                        int32_t bits);
ListSettings InstructionSettingsFromBits(const TXString& name, const TXString& unitGroup, const TXString& basis,
                                         int32_t bits);
void RunCostingSilent(const TXString& name, const TXString& unitGroup, const TXString& basis, int32_t bits);
void RunInstructionsSilent(const TXString& name, const TXString& unitGroup, const TXString& basis, int32_t bits);
