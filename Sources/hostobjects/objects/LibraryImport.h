#pragma once
// Makes a named library resource present in the drawing: the document's own object first, else an
// import from the library files of the folders the library configuration names (or a folder a caller
// gives). Library folder paths are relative to the host's library folder and begin with "lw\".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/text/LWTXStringArray.h"
#include "sdk/MCObjectHandle.h"

class IHost;
class SymbolInfo;
class SymbolInfos;

// The library kind of the handle symbols (their configuration "MOHandleConfig.txt").
constexpr int16_t kHandleLibraryKind = 1;

int16_t HostResourceTypeOfKind(int16_t kind);
// The empty text, "IGNORE", "None" and "'None'" (case ignored) name no resource.
bool IsIgnoredResourceName(const TXString& name);

MCObjectHandle FindDocumentResource(int16_t kind, const TXString& name);
void CollectDocumentResources(int16_t kind, const TXStringArray& names, std::vector<MCObjectHandle>& handles);

MCObjectHandle GetLibraryResource(int16_t kind, const TXString& name);
// With several names, the answer is the document object of the last name present before the call, or
// null when names had to be imported (the imported ones stay in the document).
MCObjectHandle GetLibraryResources(int16_t kind, const TXStringArray& names);
// For companion modules: runs inside the given host's callback context.
MCObjectHandle GetLibraryResourcesEntry(IHost* context, int16_t kind, const TXStringArray& names);

// The symbol definition of the name from the libraries of the kind, looked up once per kind and name in
// `cache` (a missing one too, so a regeneration asks the libraries once); none when the name gives no
// symbol definition.
MCObjectHandle GetCachedSymbolDefinition(std::map<std::string, MCObjectHandle>& cache, int16_t kind,
                                         const TXString& name);

MCObjectHandle GetLibrarySymbol(const TXString& libraryFolderPath, const TXString& name);
// Imported names are taken out of the array.
MCObjectHandle ImportFromLibraryFolder(const TXString& libraryFolderPath, int16_t kind, LWTXStringArray& names,
                                       const TXString& targetFolderName);
MCObjectHandle ImportNamedResources(int32_t resourceList, LWTXStringArray& names, const TXString& targetFolderName);
MCObjectHandle ImportNamedResource(int32_t resourceList, const TXString& name);
MCObjectHandle FindOrCreateSymbolFolder(const TXString& name);

// The catalogue chooser's import: folder is the type name, file the supplier name, symbol the id.
MCObjectHandle ImportChosenSymbol(const SymbolInfo& info, const TXString& suffix);
// True when at least one symbol is present afterwards.
bool ImportChosenSymbols(const SymbolInfos& infos, const TXString& suffix);
