/*
 * Builds the work instruction sheets of a list run. BuildWorkInstructionSheets starts the shared
 * list course, whose callback loads the cost centres on its first call and passes each sheet's
 * parts to BuildWorkInstructionsSheet. That function fills an instruction list, lays it out in a
 * table and writes the worksheet.
 */
#include "lists/production/WorkInstructionsBuilder.h"

#include <memory>

#include "cabinet/object/Kostenstelle.h"
#include "lists/production/AnweisungenInfoListe.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "lists/cutting/ListSettings.h"
#include "lists/cutting/ListTable.h"
#include "lists/production/ProductionListBuilders.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/partlists/TeileListe.h"

void BuildWorkInstructionsSheet(const TeileListe& cuttingParts, const TeileListe& units,
                                const KostenstellenListe& costCenters, const VirtuelleBaugruppenListe& unitGroups,
                                const ListSettings& settings, const WorkshopPreferences& preferences,
                                const TXString& name)
{
    AnweisungenInfoListe list;
    // The setting says hide, so it is negated: hideLaborTime true arrives as false.
    list.Fill(costCenters, cuttingParts, units, unitGroups, !settings.hideLaborTime);
    TXString projectId, commission, construction;
    // Fills the three texts by reference, so it must run before the writer is constructed from
    // them.
    GetJobHeaderTexts(projectId, commission, construction);
    InstructionSheetWriter writer(projectId, commission, construction, cuttingParts.GetPositionNumbers());
    ListTable table;
    writer.Write(table, list, preferences, name, settings.unitGroup, settings.overwrite, settings.show);
    writer.WriteWorksheet(table);
}

void BuildWorkInstructionSheets(const ListSettings& settings)
{
    // Declared outside the callback, so all sheets share one list.
    const VirtuelleBaugruppenListe unitGroups;
    // Read once for all sheets, when the first is built.
    std::unique_ptr<KostenstellenListe> costCenters;
    RunListBuilder(settings, false, kCopyCuttingParts | kCopyUnits, [&](const ListSheetInput& in) {
        // A null pointer marks the first sheet; with no sheets the file is not read. The callback
        // captures these locals by reference and so must not outlive this function.
        if (!costCenters) {
            costCenters = std::make_unique<KostenstellenListe>(settings.basis);
            // The basis doubles as the file name: a basis of "Shop" reads "Shop.txt".
            KostenstellenListeReader(settings.basis + ".txt").ReadInto(*costCenters);
        }
        BuildWorkInstructionsSheet(in.cuttingParts, in.units, *costCenters, unitGroups, in.settings, in.preferences,
                                   in.name);
    }, !settings.perUnit);  // per cabinet, as every list: two equal cabinets are two sheets
}
