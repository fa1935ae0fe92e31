/*
 * Finds named resources in the document and brings absent ones in from library folders.
 * GetLibraryResources checks the document first, then reads the folder list configured for the
 * kind and passes the absent names to ImportFromLibraryFolder, which builds a host resource list
 * and hands it to ImportNamedResources. That step removes each imported name from the array it was
 * given, so later folders are asked only for the rest. GetLibrarySymbol and the functions built on
 * it take one given folder instead of the configured list and try several kinds there.
 */
#include "hostobjects/objects/LibraryImport.h"

#include "core/files/LibraryConfig.h"
#include "core/files/CADIndexFile.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

TXString ToHostNames(const TXString& name)
{
    // The conversion works in place, so it gets a copy and the caller's name stays as it was.
    TXString converted = name;
    ConvertTextToMacCharset(converted);
    return converted;
}

MCObjectHandle ImportFromConfiguredLibraries(int16_t kind, const LWTXStringArray& missing,
                                             const LWTXStringArray& entries)
{
    // Importing shrinks this copy, while the untouched original still supplies the count and the
    // name for the log line below.
    LWTXStringArray remaining = missing;
    MCObjectHandle result = nullptr;
    for (size_t e = 0; e < entries.GetSize() && !remaining.IsEmpty() && !result; ++e) {
        const TXString& entry = entries.GetAt(e);
        if (!IsSafeLibraryPath(entry))
            continue;
        const TXString base = "lw\\" + entry;
        // The program tree's categories only: a user's own subfolder must not hide the library's own
        // resources, which the host's list of the library folder finds in both trees.
        const LWTXStringArray subfolders = ListResourceSubFolders(entry, false);
        // A library without categories is searched directly in its folder; one with categories is
        // searched only inside them.
        if (subfolders.IsEmpty()) {
            result = ImportFromLibraryFolder(base, kind, remaining, TXString());
            continue;
        }
        for (size_t s = 0; s < subfolders.GetSize() && !remaining.IsEmpty(); ++s)
            result = ImportFromLibraryFolder(base + "\\" + subfolders.GetAt(s), kind, remaining, TXString());
    }
    // With two or more names the answer is null even after successful imports. The handles can
    // then be fetched by name with CollectDocumentResources.
    if (missing.GetSize() > 1)
        return nullptr;
    if (!result && missing.GetSize() == 1)
        LWLogger::Instance().AddFormatted("Resource <%s> Type <%d> not found", missing.GetAt(0).c_str(), kind);
    return result;
}

}  // namespace

int16_t HostResourceTypeOfKind(int16_t kind)
{
    // Kinds without a case of their own count as symbol definitions; kind 9, which
    // GetLibrarySymbol uses, arrives there.
    switch (kind) {
    case 2: return ObjectType::kTexture;
    case 4: return ObjectType::kHatch;
    case 5: return ObjectType::kLibraryResource120;
    case 6: return ObjectType::kLibraryResource119;
    case 7: return ObjectType::kWorksheet;
    case 13: return ObjectType::kLibraryResource115;
    default: return ObjectType::kSymbolDefinition;
    }
}

bool IsIgnoredResourceName(const TXString& name)
{
    return name.IsEmpty() || name.EqualNoCase("IGNORE") || name.EqualNoCase(GetCommonString(kCommonNoneResource).view()) ||
           name.EqualNoCase(GetCommonString(kCommonNone2).view());
}

MCObjectHandle FindDocumentResource(int16_t kind, const TXString& name)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle found = doc.GetNamedObject(name);
    // The converted spelling is tried only when the given one finds nothing. The lookup takes no
    // type, so the type is compared afterwards: a texture's name asked for as kind 4, a hatch,
    // gives null.
    if (!found)
        found = doc.GetNamedObject(ToHostNames(name));
    return found && doc.GetObjectType(found) == HostResourceTypeOfKind(kind) ? found : nullptr;
}

void CollectDocumentResources(int16_t kind, const TXStringArray& names, std::vector<MCObjectHandle>& handles)
{
    // Names not found leave no gap, so positions in handles need not match those in names.
    for (size_t i = 0; i < names.GetSize(); ++i)
        if (MCObjectHandle found = FindDocumentResource(kind, names.GetAt(i)))
            handles.push_back(found);
}

MCObjectHandle GetLibraryResource(int16_t kind, const TXString& name)
{
    TXStringArray names;
    names.Append(name);
    return GetLibraryResources(kind, names);
}

MCObjectHandle GetCachedSymbolDefinition(std::map<std::string, MCObjectHandle>& cache, int16_t kind,
                                         const TXString& name)
{
    // The kind is part of the key, so one name under two kinds stays apart: kind 9 and "Door" give
    // "9:Door".
    const std::string key = std::to_string(kind) + ":" + name.bytes();
    auto found = cache.find(key);
    if (found == cache.end()) {
        MCObjectHandle definition = GetLibraryResource(kind, name);
        if (definition && Host().Document().GetObjectType(definition) != ObjectType::kSymbolDefinition)
            definition = nullptr;
        // A null result is stored as well, so a name that could not be found is not searched for
        // again while the cache lives.
        found = cache.emplace(key, definition).first;
    }
    return found->second;
}

MCObjectHandle GetLibraryResources(int16_t kind, const TXStringArray& names)
{
    MCObjectHandle result = nullptr;
    LWTXStringArray missing;
    for (size_t i = 0; i < names.GetSize(); ++i) {
        const TXString& name = names.GetAt(i);
        if (IsIgnoredResourceName(name))
            continue;
        result = FindDocumentResource(kind, name);
        if (!result)
            missing.Append(name);
    }
    // With nothing to import, the answer is the handle of the last name that was not ignored, or
    // null when all were ignored.
    if (missing.IsEmpty())
        return result;
    // The library list is read only when something must come in: a front's handles ask at every rebuild.
    LWTXStringArray entries;
    const TXString configFile = LibraryConfigFileName(kind);
    if (!configFile.IsEmpty())
        ReadLibraryConfig(GetLibraryFilePath(configFile), entries);
    return ImportFromConfiguredLibraries(kind, missing, entries);
}

MCObjectHandle GetLibraryResourcesEntry(IHost* context, int16_t kind, const TXStringArray& names)
{
    // The guard must stand before the first use of Host(), which works in the installed context.
    VWCallbackContextGuard guard(context);
    const TXStringArray copy = names;
    return GetLibraryResources(kind, copy);
}

MCObjectHandle ImportFromLibraryFolder(const TXString& libraryFolderPath, int16_t kind, LWTXStringArray& names,
                                       const TXString& targetFolderName)
{
    if (names.IsEmpty() || !IsSafeLibraryPath(libraryFolderPath))
        return nullptr;
    std::vector<MCObjectHandle> present;
    CollectDocumentResources(kind, names, present);
    // When every name is already in the document no resource list is built, names keeps its
    // entries, and the last handle is the answer.
    if (present.size() == names.GetSize())
        return present.back();
    IHostResources& resources = Host().Resources();
    int32_t count = 0;
    const int32_t list = resources.BuildResourceList(HostResourceTypeOfKind(kind), libraryFolderPath, count);
    MCObjectHandle result = count > 0 ? ImportNamedResources(list, names, targetFolderName) : nullptr;
    // The list is disposed of even when it came back with a count of zero.
    resources.DisposeResourceList(list);
    return result;
}

MCObjectHandle ImportNamedResources(int32_t resourceList, LWTXStringArray& names, const TXString& targetFolderName)
{
    IHostResources& resources = Host().Resources();
    const MCObjectHandle target = targetFolderName.IsEmpty() ? nullptr : FindOrCreateSymbolFolder(targetFolderName);
    const int32_t size = resources.GetResourceListSize(resourceList);
    MCObjectHandle result = nullptr;
    for (size_t i = 0; i < names.GetSize(); ++i) {
        if (names.GetAt(i).IsEmpty())
            continue;
        const TXString converted = ToHostNames(names.GetAt(i));
        // Positions in the host's list start at 1, so the last one equals size.
        for (int32_t j = 1; j <= size; ++j) {
            if (!resources.GetResourceListName(resourceList, j).EqualNoCase(converted.view()))
                continue;
            MCObjectHandle imported = resources.ImportResourceFromList(resourceList, j);
            if (!imported)
                continue;
            result = imported;
            if (target)
                Host().Document().AddToContainer(imported, target);
            // Blanked, not removed, so the positions of the names still to come do not shift under
            // the outer loop.
            names.SetAt(i, TXString());
        }
    }
    // Running from the end keeps a removal from moving entries not yet visited, and counting one
    // above the index lets the unsigned counter stop at 0. Blank, "B", blank loses index 2, then
    // index 0, and leaves "B". Names that were blank on entry go too.
    for (size_t i = names.GetSize(); i > 0; --i)
        if (names.GetAt(i - 1).IsEmpty())
            names.RemoveAt(static_cast<ptrdiff_t>(i - 1));
    return result;
}

MCObjectHandle ImportNamedResource(int32_t resourceList, const TXString& name)
{
    LWTXStringArray names;
    names.Append(name);
    return ImportNamedResources(resourceList, names, TXString());
}

MCObjectHandle FindOrCreateSymbolFolder(const TXString& name)
{
    if (MCObjectHandle found = Host().Document().GetNamedObject(name))
        return found;
    return Host().Resources().CreateSymbolFolder(name);
}

MCObjectHandle GetLibrarySymbol(const TXString& libraryFolderPath, const TXString& name)
{
    if (libraryFolderPath.IsEmpty() || IsIgnoredResourceName(name) || !IsSafeLibraryPath(libraryFolderPath))
        return nullptr;
    // Only a symbol definition already in the document ends the search here; the other kinds are
    // checked inside ImportFromLibraryFolder.
    if (MCObjectHandle found = FindDocumentResource(9, name))
        return found;
    // Symbol definitions come first, and the first kind that yields a handle wins. The array is
    // made anew for each kind because an import removes names from it.
    for (int16_t kind : {9, 7, 2, 4, 6, 5, 13}) {
        LWTXStringArray names;
        names.Append(name);
        if (MCObjectHandle imported = ImportFromLibraryFolder(libraryFolderPath, kind, names, TXString()))
            return imported;
    }
    return nullptr;
}

MCObjectHandle ImportChosenSymbol(const SymbolInfo& info, const TXString& suffix)
{
    // Folder "Doors", file "Oak", symbol "Panel" and suffix "_L" ask for "Panel_L" in
    // lw\Doors\Oak.
    return GetLibrarySymbol("lw\\" + info.GetFolder() + "\\" + info.GetFile(), info.GetSymbolName() + suffix);
}

bool ImportChosenSymbols(const SymbolInfos& infos, const TXString& suffix)
{
    bool any = false;
    // There is no early exit: every symbol is tried, and one success is enough for true.
    for (size_t i = 0; i < infos.GetSize(); ++i)
        if (ImportChosenSymbol(*infos.GetAt(i), suffix))
            any = true;
    return any;
}
