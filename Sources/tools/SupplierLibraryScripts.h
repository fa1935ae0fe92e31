#pragma once
// Batch scripts over the symbol definitions of the open document, for the supplier libraries (handles
// and other fittings): list, delete, rename, regroup, recolour, texture, split and merge them and give
// them cutting-list records. Each builds its own list of the document's definitions at its start (the
// entries keep the handles they had then), walks it and ends with FinishScript. The listing scripts write
// what they find to the run log, the others report through the debug trace only; missing input files give
// empty lists.

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// Where the scripts' input files and template documents lie and the word that marks one supplier
// collection in symbol names: "Configurations\Maintenance\" of the data folder and its "Maintenance.txt".
struct SupplierScriptSettings {
    TXString folder;
    TXString collectionWord = "Collection";
    TXString deleteCollectionLabel;  // the label of the converter's item 14
    TXStringArray collectionSkipNames;  // the NURBS conversion's skip names that hold the collection word
    static SupplierScriptSettings Load();
    TXString File(const char* name) const { return folder + name; }
};

// The document's symbol definitions (list id and handles, entries 1 to n as index 0 to n - 1).
struct SymbolList {
    int32_t id = 0;
    std::vector<MCObjectHandle> definitions;
};
SymbolList OpenDocumentSymbolList();
// "Script Done!", the list disposed of, "ResourceList disposed".
void FinishScript(SymbolList& list);
// Every non-empty line of the file; nothing when it is missing.
void ReadNonEmptyLines(const TXString& path, TXStringArray& lines);
// Of a tab-separated list with a header: the third column's name to the fourth column's value.
std::map<TXString, TXString, TXString::LessNoCase> ReadHandleTable(const TXString& path);
// The same of a text: the first line is the header; a line of fewer than four columns or without a name
// is left out, and the first line of a name wins.
std::map<TXString, TXString, TXString::LessNoCase> ParseHandleTable(std::string_view text);
// Every row of such a list as (name, value), in file order, repeated names kept.
std::vector<std::pair<TXString, TXString>> ReadHandleRows(const TXString& path);
std::vector<std::pair<TXString, TXString>> ParseHandleRows(std::string_view text);

// The scripts of the resource converter, by its items 10 to 29.
void ListNonSolidSymbols();
void ConvertNurbsToSolids(const SupplierScriptSettings& settings);
void RemoveNestedSymbolsAndSetColors(const SupplierScriptSettings& settings);
void ListSymbolsWithNestedSymbols();
void DeleteCollectionSymbols(const SupplierScriptSettings& settings);
void ListValidSymbols(const SupplierScriptSettings& settings);
void RemoveListedSymbols(const SupplierScriptSettings& settings);
void ReplaceUnderscoresWithDots();
void SetSymbolColors();
void GroupSymbolGeometry();
void TextureSymbols(const SupplierScriptSettings& settings);
void GetSymbolColors();
void CreateLociRow();
void SplitHandlesToDocuments(const SupplierScriptSettings& settings);
void MergeSeparatedDocuments(const SupplierScriptSettings& settings);
void RemoveLociRow();
void ListHandlesWithoutSymbols(const SupplierScriptSettings& settings);
void DuplicateListedSymbols(const SupplierScriptSettings& settings);
void AssignCuttingListInfo();
void DeleteCuttingListInfo();

// Scripts no command runs.
void SplitSymbolsInHalves();
void CenterSymbolSolids();
void TextureFirstSymbolsNickel();
void PlaceSymbolColumn();
void DynaTestImport();
void RemoveDotsFromNames();
void RenameSymbolsFromList(const SupplierScriptSettings& settings);
void CheckHandleDimensions(const SupplierScriptSettings& settings);

// Definitions per document of SplitHandlesToDocuments.
constexpr size_t kHandlesPerDocument = 100;
