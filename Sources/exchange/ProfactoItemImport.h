#pragma once
// The ERP's item delivery into the material and fittings catalogue: when the ERP has asked (an open
// message of type 0), each kind's items become that kind's catalogue file, their table is built again
// from it, and the items leave the exchange table.

#include <vector>

#include "lists/production/AVAutoImportListe.h"
#include "sdk/TXString.h"

class AutoImportTable;

// The whole import; installed as the document preparation's ERP import step.
void ImportProfactoItems();
void InstallProfactoItemImport();
// One kind: true when its catalogue file was written whole (or there was nothing to write); only then are
// its items that landed deleted from the exchange table, by row. An item whose line the catalogue would
// not read back whole stays there, with a run-log line.
bool ImportProfactoItemKind(long itemType, const AutoImportTable& target);
bool ImportProfactoFunctionalHardware();
// The items of the type in table order, with each one's rowid when asked.
void ReadProfactoItems(AVAutoImportListe& list, long itemType, std::vector<long long>* rowids = nullptr);
// Fits an item to the catalogue line of its kind: a description too long for the line is cut (the
// note says so); false (the note says why) when the line would still not read back whole.
bool FitProfactoItemToCatalogue(AVAutoImportArtikel& item, int16_t kind, TXString& note);

// One exchange item row by column position: a missing column reads as empty, a text that is no number as 0.
AVAutoImportArtikel ProfactoItemFromColumns(const std::vector<TXString>& columns, long itemType);
// The unit when it is a known unit text (any case), else the item type's default unit.
TXString ItemUnitText(const TXString& unit, long itemType);
TXString TextOrFallback(const TXString& text, const TXString& fallback);
double RatioOrZero(double a, double b);
// The whole text as a number; 0 when it is none.
double ProfactoNumber(const TXString& text);
