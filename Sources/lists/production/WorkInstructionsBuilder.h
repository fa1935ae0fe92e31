#pragma once
// The work instructions builder: the cost centre set named by the list's basis, read once, and one sheet
// of work instructions per list (or per unit entry) on the production lists' common course.

#include "sdk/TXString.h"

class KostenstellenListe;
class TeileListe;
class VirtuelleBaugruppenListe;
class WorkshopPreferences;
struct ListSettings;

// The course BuildWorkInstructionsList runs when no other builder is installed.
void BuildWorkInstructionSheets(const ListSettings& settings);

void BuildWorkInstructionsSheet(const TeileListe& cuttingParts, const TeileListe& units,
                                const KostenstellenListe& costCenters, const VirtuelleBaugruppenListe& unitGroups,
                                const ListSettings& settings, const WorkshopPreferences& preferences,
                                const TXString& name);
