#pragma once
// The ERP's item delivery into the material and fittings catalogue: when the ERP has asked (an open
// message of type 0), each kind's items become that kind's catalogue file, their table is built again
// from it, and the items leave the exchange table.

#include <cstddef>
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
// An item whose numbers the article import would refuse (ProfactoItemNumbersSound) stays there too, with a
// run-log line, and counts in `refused`.
bool ImportProfactoItemKind(long itemType, const AutoImportTable& target, size_t* refused = nullptr);
bool ImportProfactoFunctionalHardware();
bool ImportProfactoFunctionalHardware(size_t& refused);
// The items of the type in table order, with each one's rowid and the fault of its numbers (empty when
// sound) when asked.
void ReadProfactoItems(AVAutoImportListe& list, long itemType, std::vector<long long>* rowids = nullptr,
                       std::vector<TXString>* faults = nullptr);
// An item row's numbers held to the article import's rules (ArticleNumberFault): the price above 0, the
// thickness of a board, covering or edge banding and an edge banding's width above 0, every other number
// not negative; each finite and no larger than an article's. False with the first fault.
bool ProfactoItemNumbersSound(const std::vector<TXString>& columns, long itemType, TXString& fault);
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
